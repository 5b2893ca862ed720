/*
 * Draws the factory and shop sections anew each frame: a panel, a picture made of plain shapes,
 * the texts and the buttons, all worked out from what Factory, Shops and Data answer at that
 * moment. The text builders only read state, so they can be called at any time, while the two draw
 * methods also act on clicks. A click goes to Factory or Shops, and the answer picks the sound to
 * play. Each section takes the cursor position on entry as its top-left corner and places the rest
 * by absolute screen coordinates, so the caller must set the cursor first.
 */
#include "management/ui/factory_shops_view.h"

#include <algorithm>

#include "designer/product_formulas.h"
#include "management/factory.h"
#include "management/shops.h"
#include "management/ui/staff_ui_common.h"
#include "platform/numbers.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "shell/ui_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/gem_wallet.h"
#include "state/language_controller.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

using StaffUi::Cap;
using StaffUi::kCovered;
using StaffUi::kShort;
namespace Pal = Theme::Palette;

namespace {

std::string Plain(const char* key) { return LanguageController::GetString(key); }
std::string Money(int64_t v) { return CustomMath::MoneyShort(v); }
std::string Line(const char* key, const std::string& value) { return Cap(key) + ": " + value; }
// Sales bonuses are whole numbers in tenths of a percent, so 25 is handed on as 2.5.
std::string Tenths(int tenths) { return CustomMath::DecimalText(static_cast<float>(tenths) / 10.0f); }

// A wide button whose label may carry colour tags and the gem and
// research-point signs; answers true when clicked.
bool RichButton(const std::string& text, const char* id, ImVec2 size, ImVec4 textColor, bool enabled = true) {
  // Read before the button is submitted, because submitting it moves the cursor and the painting
  // below needs the old place.
  const ImVec2 p = ImGui::GetCursorScreenPos();
  ImGui::PushID(id);
  // A disabled button is still submitted, so it keeps its space in the layout and only its click
  // is dropped.
  const bool clicked = ImGui::InvisibleButton("##rich", size) && enabled;
  ImGui::PopID();
  // Must stay right behind the button, as it records whichever item came last. Colour tags are
  // stripped so the recorded name is the readable label followed by the id.
  UiProbe::RecordLastItem(RichText::Strip(text) + "##" + id, enabled);
  const bool hovered = ImGui::IsItemHovered() && enabled;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Being disabled halves the opacity of the panel and the label alike: a style alpha of 0.8 gives
  // 0.4.
  const float a = ImGui::GetStyle().Alpha * (enabled ? 1.0f : 0.5f);
  Theme::DrawGradientPanel(dl, p, ImVec2(p.x + size.x, p.y + size.y),
                           Theme::Lighten(Pal::AccentDark, hovered ? 0.25f : 0.1f), Pal::AccentDark, size.y * 0.5f, a);
  // The label is measured without its tags taking room, then centred: a 100 wide text on a 400
  // wide button starts 150 in.
  const ImVec2 ts = RichText::Measure(text);
  RichText::DrawAt(dl, ImVec2(p.x + (size.x - ts.x) * 0.5f, p.y + (size.y - ts.y) * 0.5f), text,
                   Theme::WithAlpha(textColor, textColor.w * a));
  return clicked;
}

// A factory hall with a chimney and a saw-tooth roof, drawn in `col`.
void DrawFactoryArt(ImDrawList* dl, ImVec2 p, float w, float h, float progress, bool built, float a) {
  // Before the factory is built the same shapes are drawn as a faint white silhouette.
  const ImU32 body = Theme::ToU32(built ? ImVec4(0.35f, 0.55f, 0.85f, 1) : ImVec4(1, 1, 1, 0.14f), a);
  const ImU32 line = Theme::ToU32(ImVec4(1, 1, 1, built ? 0.85f : 0.35f), a);
  // Screen y grows downwards, so everything standing on the ground subtracts its height from this
  // line.
  const float ground = p.y + h;
  // Chimney.
  dl->AddRectFilled(ImVec2(p.x + w * 0.72f, p.y + h * 0.1f), ImVec2(p.x + w * 0.8f, ground - h * 0.4f), body, 2);
  // Only a finished factory smokes. Each puff lies further right and higher, and is larger and
  // fainter than the one before: the opacity goes 0.25, 0.19, 0.13.
  if (built) {
    for (int i = 0; i < 3; ++i)
      dl->AddCircleFilled(
          ImVec2(p.x + w * (0.77f + 0.05f * static_cast<float>(i)), p.y + h * (0.06f - 0.04f * static_cast<float>(i))),
          w * (0.03f + 0.012f * static_cast<float>(i)),
          Theme::ToU32(ImVec4(1, 1, 1, 0.25f - 0.06f * static_cast<float>(i)), a));
  }
  // Hall with three roof teeth.
  dl->AddRectFilled(ImVec2(p.x + w * 0.1f, ground - h * 0.45f), ImVec2(p.x + w * 0.9f, ground), body, 3);
  // The teeth are 0.2 of the width each and cover 0.1 to 0.7, which leaves the flat end of the
  // roof to the chimney at 0.72 to 0.8.
  for (int i = 0; i < 3; ++i) {
    const float x0 = p.x + w * (0.1f + 0.2f * static_cast<float>(i));
    dl->AddTriangleFilled(ImVec2(x0, ground - h * 0.45f), ImVec2(x0 + w * 0.2f, ground - h * 0.45f),
                          ImVec2(x0 + w * 0.2f, ground - h * 0.65f), body);
  }
  // Windows and a door.
  for (int i = 0; i < 4; ++i) {
    // The windows start at 0.16, 0.33, 0.50 and 0.67 of the width; the last ends at 0.76, inside
    // the hall's right wall at 0.9.
    const float x0 = p.x + w * (0.16f + 0.17f * static_cast<float>(i));
    dl->AddRectFilled(ImVec2(x0, ground - h * 0.33f), ImVec2(x0 + w * 0.09f, ground - h * 0.2f),
                      Theme::ToU32(ImVec4(1.0f, 0.85f, 0.45f, built ? 0.9f : 0.2f), a), 2);
  }
  dl->AddRect(ImVec2(p.x + w * 0.1f, ground - h * 0.45f), ImVec2(p.x + w * 0.9f, ground), line, 3, 0, 1.5f);
  dl->AddLine(ImVec2(p.x, ground), ImVec2(p.x + w, ground), line, 2.0f);
  // Scaffolding rises with the work under way.
  if (progress > 0) {
    // At full progress the poles reach 0.7 of the height. With a height of 200 and progress 0.5
    // they rise 70, and planks every 24 give two, at 24 and 48.
    const float top = ground - h * 0.7f * progress;
    const ImU32 sc = Theme::ToU32(Pal::Warning, a);
    dl->AddLine(ImVec2(p.x + w * 0.05f, ground), ImVec2(p.x + w * 0.05f, top), sc, 2.0f);
    dl->AddLine(ImVec2(p.x + w * 0.95f, ground), ImVec2(p.x + w * 0.95f, top), sc, 2.0f);
    for (float y = ground - h * 0.12f; y > top; y -= h * 0.12f)
      dl->AddLine(ImVec2(p.x + w * 0.05f, y), ImVec2(p.x + w * 0.95f, y), sc, 1.5f);
  }
}

// A shop front with an awning and a count of open shops.
void DrawShopArt(ImDrawList* dl, ImVec2 p, float w, float h, int shops, bool unlocked, float a) {
  const float ground = p.y + h;
  const ImU32 body = Theme::ToU32(unlocked ? ImVec4(0.9f, 0.45f, 0.6f, 1) : ImVec4(1, 1, 1, 0.14f), a);
  dl->AddRectFilled(ImVec2(p.x + w * 0.15f, p.y + h * 0.35f), ImVec2(p.x + w * 0.85f, ground), body, 3);
  for (int i = 0; i < 6; ++i) {
    // Six stripes of 0.127 run from 0.12 to about 0.88 of the width, so the awning overhangs the
    // shop body, which spans 0.15 to 0.85.
    const float x0 = p.x + w * (0.12f + 0.127f * static_cast<float>(i));
    const ImU32 stripe =
        Theme::ToU32(i % 2 ? ImVec4(1, 1, 1, unlocked ? 0.95f : 0.3f) : ImVec4(1, 0.3f, 0.4f, unlocked ? 1 : 0.25f), a);
    dl->AddRectFilled(ImVec2(x0, p.y + h * 0.22f), ImVec2(x0 + w * 0.127f, p.y + h * 0.4f), stripe, 2);
  }
  dl->AddRectFilled(ImVec2(p.x + w * 0.22f, p.y + h * 0.5f), ImVec2(p.x + w * 0.55f, ground - h * 0.15f),
                    Theme::ToU32(ImVec4(0.6f, 0.85f, 1.0f, unlocked ? 0.8f : 0.2f), a), 2);
  dl->AddRectFilled(ImVec2(p.x + w * 0.62f, p.y + h * 0.5f), ImVec2(p.x + w * 0.78f, ground),
                    Theme::ToU32(ImVec4(0.2f, 0.15f, 0.2f, 0.9f), a), 2);
  dl->AddLine(ImVec2(p.x, ground), ImVec2(p.x + w, ground), Theme::ToU32(ImVec4(1, 1, 1, 0.5f), a), 2.0f);
  if (shops > 0) {
    const std::string n = "x" + std::to_string(shops);
    // Falls back to the current font while no bold one is loaded.
    ImFont* bold = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
    dl->AddText(bold, bold->FontSize * 1.2f, ImVec2(p.x + w * 0.62f, p.y), Theme::ToU32(Pal::Text, a),
                Shaped(n.c_str()));
  }
}

}  // namespace

FactoryShopsView::FactoryShopsView(Factory& factory) : factory_(factory) {}

void FactoryShopsView::RefreshReadouts() {
  UIController::UpdateMoney();
  // The research-point readout belongs to the controller object, so it is skipped while there is
  // none.
  if (UIController::Instance) UIController::Instance->UpdateResearchPoints();
}

// ---- Factory ------------------------------------------------------------------

std::string FactoryShopsView::FactoryDescription() const {
  // Three sets of figures are possible: those of the factory to be built, those of the present
  // level, and those of the next level when the upgrade view is open. The order of the tests
  // matters, since a factory at its floor must show its present figures even if the upgrade flag
  // is set.
  const Factory::State s = factory_.GetState();
  // The word is chosen by the count, so that one day and several days each get their own form.
  auto days = [](int n) { return std::to_string(n) + " " + LanguageController::GetCountString(n, "day", "days"); };
  std::vector<std::string> lines;
  // These figures come from the factory's own fields rather than from Data. The time line shows
  // the full duration before the start and the days left after it.
  if (s == Factory::State::NotBuilt || s == Factory::State::Building) {
    lines.push_back(Cap("factory"));
    lines.push_back(s == Factory::State::NotBuilt ? Line("build_duration", days(factory_._factoryBuildDays))
                                                  : Line("days_left", days(Factory::Cooldown())));
    lines.push_back(Line("production_cost", "-" + std::to_string(factory_._factoryBuildProductionCost) + "%"));
    lines.push_back(Line("service", "-" + Money(factory_._factoryBuildService) + "/" + Plain("month")));
  } else if (!factory_._factoryUpgradeClicked || s == Factory::State::AtFloor) {
    // Also reached during a running upgrade when its view is not open, so the player sees the
    // level that still applies.
    lines.push_back(Line("factory_level", std::to_string(Data::GetInt("FactoryLevel", 1))));
    lines.push_back(Line("production_cost", "-" + std::to_string(factory_.CurrentReduction()) + "%"));
    lines.push_back(Line("service", "-" + Money(Data::GetLong("FactoryService", 0)) + "/" + Plain("month")));
  } else {
    // A preview: the next level is worked out here for display and nothing is written to Data.
    lines.push_back(Line("factory_level", std::to_string(Data::GetInt("FactoryLevel", 1) + 1)));
    lines.push_back(s == Factory::State::Upgrading ? Line("days_left", days(Factory::Cooldown()))
                                                   : Line("build_duration", days(Data::GetInt("FactoryDays", 50))));
    lines.push_back(
        Line("production_cost", "-" + std::to_string(Factory::NextReduction(factory_.CurrentReduction())) + "%"));
    // The next level's monthly service is one and a half times the stored one, so 10000 is shown
    // as 15000.
    const int64_t service = Num::ToLong(static_cast<double>(Data::GetLong("FactoryService", 0)) * 1.5);
    lines.push_back(Line("service", "-" + Money(service) + "/" + Plain("month")));
  }
  std::string text;
  // The line break goes before each line but the first, so the text does not end with one.
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}

// Cases that return have a label of their own. Those that break share the finish-now offer at the
// end: a running build, and a running upgrade whose view is open.
std::string FactoryShopsView::FactoryButtonText() const {
  switch (factory_.GetState()) {
    case Factory::State::NotBuilt: {
      // Being short of money changes only the colour. The button stays clickable and ClickFactory
      // then plays the refusal sound.
      const bool covered = Data::GetLong("Balance", 0) >= factory_._factoryBuildPrice;
      return CustomMath::ColorString(Cap("build") + "  |  " + Money(factory_._factoryBuildPrice),
                                     covered ? "#C8FFC8" : "#FFC8C8");
    }
    case Factory::State::Building:
      break;
    case Factory::State::AtFloor:
      return Cap("maximum");
    case Factory::State::Upgrading:
      if (!factory_._factoryUpgradeClicked) return Cap("upgrading");
      break;
    case Factory::State::Built:
      // The label without a price comes first; the price appears once the upgrade view is open.
      if (!factory_._factoryUpgradeClicked) return Cap("upgrade");
      {
        const bool covered = Data::GetLong("Balance", 0) >= Factory::UpgradePrice();
        return CustomMath::ColorString(Cap("upgrade") + "  |  " + Money(Factory::UpgradePrice()),
                                       covered ? "#C8FFC8" : "#FFC8C8");
      }
  }
  // The "^" after the number is drawn as the gem sign by the rich text, so this label must go
  // through RichButton and not a plain one.
  const int g = Factory::FinishNowGems();
  const bool covered = GemWallet::Balance() >= g;
  return CustomMath::ColorString(Cap("finish_now") + "  |  " + std::to_string(g) + "^",
                                 covered ? "#C8FFC8" : "#FFC8C8");
}

void FactoryShopsView::ClickFactory() {
  // The call itself carries out the action; the switch only maps its outcome to a sound. Both
  // kinds of shortage sound the same, and Nothing stays silent.
  switch (factory_.ClickFactoryButton()) {
    case Factory::ClickResult::Started:
      AudioController::PlaySound("building");
      break;
    case Factory::ClickResult::Finished:
      AudioController::PlaySound("success");
      break;
    case Factory::ClickResult::NotEnoughMoney:
    case Factory::ClickResult::NotEnoughGems:
      AudioController::PlaySound("error");
      break;
    case Factory::ClickResult::UpgradeShown:
      AudioController::PlaySound("select");
      break;
    case Factory::ClickResult::Nothing:
      break;
  }
}

void FactoryShopsView::DrawFactory(ImVec2 size) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const ImVec2 q(p.x + size.x, p.y + size.y);
  Theme::DrawPanel(dl, p, q, Pal::Panel, 14.0f, a);
  const Factory::State s = factory_.GetState();
  // Fixed for the whole frame, so a click on the back button changes the layout from the next
  // frame on. At the floor the flag is ignored, just as in FactoryDescription.
  const bool upgradeView = factory_._factoryUpgradeClicked && s != Factory::State::AtFloor;
  const float pad = 20;
  // The picture grows with the panel up to a cap: a 900 by 500 panel gives 300 by 200, a 700 by
  // 360 one gives 252 by 180.
  const float artW = std::min(size.x * 0.36f, 300.0f), artH = std::min(size.y * 0.5f, 200.0f);
  // One value feeds both the scaffolding and the bar below. Outside running work and the upgrade
  // view it is zero, which hides the scaffolding and leaves the bar empty.
  const float bar = upgradeView || s == Factory::State::Building ? factory_.Progress()
                    : s == Factory::State::Upgrading             ? factory_.Progress()
                                                                 : 0.0f;
  DrawFactoryArt(dl, ImVec2(p.x + pad, p.y + pad + 10), artW, artH, bar, factory_._factoryBuilt, a);

  // The description and the hint.
  const float tx = p.x + pad * 2 + artW;
  ImGui::SetCursorScreenPos(ImVec2(tx, p.y + pad));
  // The group keeps every following line at this left edge; without it each new line would return
  // to the window's own margin.
  ImGui::BeginGroup();
  StaffUi::Heading(Cap("factory"));
  // The wrap position is local to the window, so the window's screen position is taken off the
  // panel's right edge.
  ImGui::PushTextWrapPos(q.x - pad - ImGui::GetWindowPos().x);
  TextShaping::TextWrapped(Cap("factory_hint").c_str(), Pal::TextDim);
  ImGui::PopTextWrapPos();
  ImGui::Dummy(ImVec2(0, 8));
  ImGui::TextUnformatted(Shaped(FactoryDescription().c_str()));
  ImGui::EndGroup();

  // The progress bar of the running work.
  const float by = p.y + pad + artH + 30;
  const float bw = size.x - pad * 2;
  dl->AddRectFilled(ImVec2(p.x + pad, by), ImVec2(p.x + pad + bw, by + 10), Theme::ToU32(ImVec4(1, 1, 1, 0.08f), a), 5);
  dl->AddRectFilled(ImVec2(p.x + pad, by), ImVec2(p.x + pad + bw * bar, by + 10), Theme::ToU32(Pal::Warning, a), 5);

  // The main button, with the back button beside it while the upgrade view shows.
  const float bh = ImGui::GetFrameHeight() * 1.5f;
  const float backW = upgradeView ? 140.0f : 0.0f;
  ImGui::SetCursorScreenPos(ImVec2(p.x + pad, q.y - pad - bh));
  if (upgradeView) {
    if (Widgets::PillButton((Cap("back") + "##factory_back").c_str(), ImVec2(backW, bh),
                            Widgets::ButtonKind::Secondary)) {
      AudioController::PlaySound("select");
      factory_.ClickFactoryBackButton();
    }
    ImGui::SameLine(0, 10);
  }
  // The main button fills what the back button leaves: in a 900 wide panel that is 860 alone, or
  // 710 beside a back button of 140 and a gap of 10.
  const float mainW = size.x - pad * 2 - (upgradeView ? backW + 10 : 0);
  if (RichButton(FactoryButtonText(), "factory_button", ImVec2(mainW, bh), Pal::Text, s != Factory::State::AtFloor)) {
    ClickFactory();
    // Runs after every click whatever the outcome, so the readouts follow both money and gem
    // actions without looking at the result.
    RefreshReadouts();
  }
  // Shapes put in the draw list do not count as window content. An empty item at the far corner
  // makes the window reckon with the whole panel.
  ImGui::SetCursorScreenPos(q);
  ImGui::Dummy(ImVec2(0, 0));
}

// ---- Shops --------------------------------------------------------------------

std::string FactoryShopsView::ShopsInfoText() const {
  const int n = Shops::ShopsNumber();
  if (n <= 0) return Cap("no_shops_opened");
  // Stored in tenths of a percent. Fans gain half of what sales gain: a stored 40 shows as 4% more
  // sales and 2% more fans.
  const int sales = Data::GetInt("ShopSalesMultiplier", 0);
  return Cap("shops_opened") + ": x" + std::to_string(n) + "\n\n" + Cap("sales") + ": +" + Tenths(sales) + "%\n\n" +
         Cap("fans") + ": +" + CustomMath::DecimalText(static_cast<float>(sales) / 10.0f * 0.5f) + "%\n\n" +
         Cap("monthly_expenses") + ": " + CustomMath::Money(Data::GetLong("ShopMonthlyExpenses", 0));
}

std::string FactoryShopsView::UnlockOfferText() const {
  std::string money = CustomMath::MoneyText("-" + CustomMath::FormatInt3Symbols(Shops::kUnlockMoney));
  std::string rp = "-" + std::to_string(Shops::kUnlockResearchPoints) + "`";
  // Each price is coloured by itself, so the player sees which of the two is short. The tag wraps
  // the finished text, so the minus sign turns red with it.
  if (Data::GetLong("Balance", 0) < Shops::kUnlockMoney) money = CustomMath::ColorString(money, "#FF6464FF");
  if (Data::GetInt("ResearchPoints", 0) < Shops::kUnlockResearchPoints) rp = CustomMath::ColorString(rp, "#FF6464FF");
  return Cap("unlock") + " | " + money + " & " + rp;
}

std::string FactoryShopsView::OpenOfferText() const {
  // Shops are numbered from zero, so the present count is also the number of the next shop: with
  // two open, the terms of shop 2 are shown.
  const int n = Shops::ShopsNumber();
  return "-" + CustomMath::Money(Shops::GetShopOpenPrice(n)) + "\n-" + CustomMath::Money(Shops::GetShopExpenses(n)) +
         " " + Plain("per_month") + "\n+" + Tenths(Shops::GetShopAddSales(n)) + "% " + Plain("sales");
}

// Describes undoing the shop opened last, number n - 1, so the signs are turned round: its
// expenses come back and its sales go. At least one shop must be open, which DrawShops checks
// before calling.
std::string FactoryShopsView::CloseOfferText() const {
  const int n = Shops::ShopsNumber();
  return "+" + CustomMath::Money(Shops::GetShopExpenses(n - 1)) + " " + Plain("per_month") + "\n-" +
         Tenths(Shops::GetShopAddSales(n - 1)) + "% " + Plain("sales");
}

void FactoryShopsView::DrawShops(ImVec2 size) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const ImVec2 q(p.x + size.x, p.y + size.y);
  Theme::DrawPanel(dl, p, q, Pal::Panel, 14.0f, a);
  const float pad = 20;
  const bool unlocked = Shops::Unlocked();
  const int n = Shops::ShopsNumber();
  const float artW = std::min(size.x * 0.36f, 300.0f), artH = std::min(size.y * 0.5f, 200.0f);
  DrawShopArt(dl, ImVec2(p.x + pad, p.y + pad + 10), artW, artH, n, unlocked, a);

  const float tx = p.x + pad * 2 + artW;
  ImGui::SetCursorScreenPos(ImVec2(tx, p.y + pad));
  ImGui::BeginGroup();
  StaffUi::Heading(Cap("shops"));
  ImGui::PushTextWrapPos(q.x - pad - ImGui::GetWindowPos().x);
  TextShaping::TextWrapped(Cap(unlocked ? "shops_hint" : "shops_locked_hint").c_str(), Pal::TextDim);
  ImGui::PopTextWrapPos();
  ImGui::Dummy(ImVec2(0, 8));
  // While locked, the hint above stands alone and no figures are shown.
  if (unlocked) ImGui::TextUnformatted(Shaped(ShopsInfoText().c_str()));
  ImGui::EndGroup();

  const float bh = ImGui::GetFrameHeight() * 1.5f;
  const float bw = size.x - pad * 2;
  if (!unlocked) {
    ImGui::SetCursorScreenPos(ImVec2(p.x + pad, q.y - pad - bh));
    // Always enabled, even when a price is not covered; UnlockShops decides, and its refusal is
    // heard as the error sound.
    if (RichButton(UnlockOfferText(), "shops_unlock", ImVec2(bw, bh), Pal::Text)) {
      if (Shops::UnlockShops()) {
        AudioController::PlaySound("success");
        RefreshReadouts();
      } else {
        AudioController::PlaySound("error");
      }
    }
  } else {
    // Each offer lists what it changes over its button; the button says what it costs.
    const bool canClose = n > 0;
    // With no shop to close, opening takes the full width. Otherwise the two buttons share it
    // around a gap of 10: 860 gives 425 each.
    const float openW = canClose ? (bw - 10) * 0.5f : bw;
    const float lh = ImGui::GetTextLineHeightWithSpacing();
    // Leaves three text lines and a gap of 8 above the button, which is what the opening offer
    // needs.
    const float offerY = q.y - pad - bh - lh * 3 - 8;
    RichText::DrawAt(dl, ImVec2(p.x + pad + 6, offerY), OpenOfferText(), Pal::TextDim);
    const int price = Shops::GetShopOpenPrice(n);
    const bool covered = Data::GetLong("Balance", 0) >= price;
    ImGui::SetCursorScreenPos(ImVec2(p.x + pad, q.y - pad - bh));
    if (RichButton(Cap("open_shop") + "  |  -" + CustomMath::Money(price), "shop_open", ImVec2(openW, bh),
                   covered ? kCovered : kShort)) {
      if (Shops::OpenNewShop()) {
        AudioController::PlaySound("success");
        RefreshReadouts();
      } else {
        AudioController::PlaySound("error");
      }
    }
    if (canClose) {
      // This offer has two lines against three for opening, so it starts one line lower and both
      // end level above their buttons.
      RichText::DrawAt(dl, ImVec2(p.x + pad + openW + 16, offerY + lh), CloseOfferText(), Pal::TextDim);
      ImGui::SetCursorScreenPos(ImVec2(p.x + pad + openW + 10, q.y - pad - bh));
      // CloseShop stands behind the click test, so it runs only when the button was pressed.
      if (RichButton(Cap("close_shop"), "shop_close", ImVec2(bw - 10 - openW, bh), Pal::Text) && Shops::CloseShop())
        AudioController::PlaySound("select");
    }
  }
  ImGui::SetCursorScreenPos(q);
  ImGui::Dummy(ImVec2(0, 0));
}
