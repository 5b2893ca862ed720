// Drawing the upgrades app and feeding its clicks to Upgrades.
#include "management/ui/upgrades_app.h"

#include <imgui.h>

#include <algorithm>

#include "management/ui/office_view.h"
#include "management/ui/portrait.h"
#include "management/ui/staff_ui_common.h"
#include "management/upgrades.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "release/ui/release_art.h"
#include "rewards/path_to_glory.h"
#include "shell/ui_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/gem_wallet.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/icons.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

using namespace StaffUi;

namespace {

std::string Money3(int64_t v) { return CustomMath::MoneyShort(v); }

// A price part coloured by whether it is covered.
std::string Priced(const std::string& text, bool covered) {
  // An uncovered part is wrapped in colour markup, so the result has to go through RichText::Draw;
  // plain text drawing would show the markup.
  return covered ? text : CustomMath::ColorString(text, "#FF7A7A");
}

}  // namespace

// Just a reference is kept, so the Upgrades object must outlive this window.
UpgradesApp::UpgradesApp(Upgrades& upgrades) : upgrades_(upgrades) {
  appID = Upgrades::kAppId;
  appKey = "upgrades";
  hasInfoPanel = true;
}

void UpgradesApp::Start() {
  App::Start();
  // The app is a level-track reward; while the track is not part of the
  // game nothing could hand it out, so every profile has it to add.
  const std::string unlocked = "AppUnlocked" + std::to_string(appID);
  if (!Upgrades::levelTrackInGame && !Data::GetBoolSetting(unlocked, false)) Data::SetBoolSetting(unlocked, true);
}

void UpgradesApp::Open() {
  upgrades_.Open();
  // Clears a fade left from the last visit, so the preview starts at full strength.
  switchFade = 0;
}

void UpgradesApp::OpenInfo() { infoText = upgrades_.InfoText(); }

void UpgradesApp::DrawInfo() { RichText::Draw(infoText, 420.0f); }

void UpgradesApp::CloseWindow() {
  // Closes the top app just when that is this one; CloseApp takes no ID, so without the check it
  // could close another window.
  if (UIController::Instance && UIController::Instance->IsOnTop(appID)) UIController::Instance->CloseApp();
}

// Advances the logic and the fade timer first, then draws the section bar and the chosen section.
// A click in the bar changes _selSection before the switch reads it, so the new section appears in
// the same frame.
void UpgradesApp::Draw() {
  const float dt = ImGui::GetIO().DeltaTime;
  upgrades_.Update(dt);
  switchFade = std::max(0.0f, switchFade - dt);
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  DrawSectionBar(avail.x);
  ImGui::Dummy(ImVec2(0, 6));
  // Measured after the bar and the spacer, so the section gets just the height that is left.
  const float h = ImGui::GetContentRegionAvail().y;
  switch (upgrades_._selSection) {
    case Upgrades::kNewOfficesSection:
      DrawNewOfficesSection(avail.x, h);
      break;
    case Upgrades::kFactorySection:
      // Calling an empty std::function throws, and the selection can name this section without its
      // button being offered, so the hook is tested here as well.
      if (drawFactory) drawFactory();
      break;
    case Upgrades::kShopsSection:
      if (drawShops) drawShops();
      break;
    default:
      // Besides the office section itself, an unknown section number also ends up here.
      DrawOfficeSection(avail.x, h);
      break;
  }
  if (ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) && Widgets::EscapePressed()) CloseWindow();
}

void UpgradesApp::DrawSectionBar(float width) {
  struct Section {
    int id;
    const char* key;
    Icon icon;
    bool offered;
  };
  // Rebuilt for each frame, so a section's button appears as soon as its hook is filled and goes
  // when it is emptied.
  const Section sections[] = {
      {Upgrades::kOfficeSection, "office", Icon::Employees, true},
      {Upgrades::kNewOfficesSection, "new_offices", Icon::Plus, true},
      {Upgrades::kFactorySection, "factory", Icon::Settings, static_cast<bool>(drawFactory)},
      {Upgrades::kShopsSection, "shops", Icon::Shop, static_cast<bool>(drawShops)},
  };
  bool first = true;
  for (const Section& s : sections) {
    if (!s.offered) continue;
    // The flag, not the index, decides whether to stay on the line, because entries that are not
    // offered are skipped.
    if (!first) ImGui::SameLine(0, 8);
    first = false;
    const bool shown = upgrades_._selSection == s.id;
    const std::string label = Cap(s.key);
    // A button grows with its translated label but is at least 150 wide: a text of 130 gives 170,
    // one of 90 gives 150.
    if (Widgets::PillButton(label.c_str(),
                            ImVec2(std::max(150.0f, ImGui::CalcTextSize(Shaped(label.c_str())).x + 40), 40),
                            shown ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Secondary))
      upgrades_.SelectSection(s.id);
  }
  ImGui::SameLine(std::max(ImGui::GetCursorPosX() + 20, width - 430));
  DrawReadouts();
}

void UpgradesApp::DrawReadouts() {
  ImGui::AlignTextToFramePadding();
  // The three amounts are read from their stores in each frame. The bar is drawn before the
  // sections, so a purchase made below shows here from the next frame.
  Widgets::IconValue(Icon::Money, Theme::Palette::Money, Money3(Data::GetLong("Balance", 0)).c_str());
  ImGui::SameLine(0, 20);
  Widgets::IconValue(Icon::ResearchPoints, Theme::Palette::Research,
                     std::to_string(Data::GetInt("ResearchPoints", 0)).c_str());
  ImGui::SameLine(0, 20);
  Widgets::IconValue(Icon::Gem, Theme::Palette::Accent, std::to_string(GemWallet::Balance()).c_str());
}

// ---- Office levels --------------------------------------------------------------

void UpgradesApp::DrawOfficeSection(float width, float height) {
  // Levels count from zero, both the previewed one and the owned one. With L at 1, levels 0 and 1
  // are bought, level 2 is for sale and higher ones are locked. Both are copied here, so a click
  // on an arrow or on the buy button changes the picture from the next frame and this one stays
  // consistent.
  const int s = upgrades_._selOfficeLevel;
  const int L = Upgrades::OfficeLevel();
  const size_t si = static_cast<size_t>(s);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const float previewW = width * 0.62f, arrow = 44.0f;
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const ImVec2 q(p.x + previewW, p.y + height - 8);
  Theme::DrawPanel(dl, p, q, Theme::Palette::Panel, 16.0f, a);
  // The level's room; a level switch fades it in.
  const float fade = 1.0f - std::clamp(switchFade / 0.25f, 0.0f, 1.0f);
  // The room is inset by an arrow's width and a margin on both sides, so it does not lie under the
  // buttons.
  OfficeView::DrawPreview(dl, ImVec2(p.x + arrow + 24, p.y + 20), ImVec2(previewW - 2 * arrow - 48, q.y - p.y - 40), s,
                          a * (0.3f + 0.7f * fade));
  // Arrows to the previous and next level.
  ImGui::SetCursorScreenPos(ImVec2(p.x + 12, p.y + (q.y - p.y - arrow) * 0.5f));
  // The last argument turns the arrow off at the first level, as the matching one below does at
  // the last, so s stays a valid index into the level tables.
  if (Widgets::IconButton("##office_previous", Icon::ArrowLeft, arrow, nullptr, s > 0)) {
    upgrades_.SwitchUpgradeOffice(-1);
    switchFade = 0.25f;
  }
  ImGui::SetCursorScreenPos(ImVec2(q.x - arrow - 12, p.y + (q.y - p.y - arrow) * 0.5f));
  if (Widgets::IconButton("##office_next", Icon::ArrowRight, arrow, nullptr, s < Upgrades::kLevels - 1)) {
    upgrades_.SwitchUpgradeOffice(1);
    switchFade = 0.25f;
  }
  // The level's figures.
  const int64_t rent = upgrades_.OfficeExpenses[si];
  const int seats = Variables::OfficeCapacities[si];
  // The capacity line is left without a line break, because the next level's gain is appended to
  // it.
  std::string text =
      Cap("level") + ": " + std::to_string(s + 1) + "\n" + Cap("capacity") + ": " + std::to_string(seats);
  const std::string expenses = Cap("expenses") + ": " + Money3(rent) + " " + LanguageController::GetString("per_month");
  const bool next = s == L + 1;
  const bool money = upgrades_.CanAffordMoney(s), research = upgrades_.CanAffordResearch(s);
  if (next) {
    // The next level is compared with the one before it; the clamp keeps the index valid should s
    // be 0.
    const size_t prev = static_cast<size_t>(std::max(s - 1, 0));
    // The gains are differences to the previous level: going from 6 seats to 10 adds "(+4)" after
    // the capacity. Just this branch colours the price parts, each by its own check, so the player
    // sees which one is short.
    text += " (+" + std::to_string(seats - Variables::OfficeCapacities[prev]) + ")\n" + expenses + " (+" +
            Money3(rent - upgrades_.OfficeExpenses[prev]) + ")\n" + Cap("price") + ": " +
            Priced(Money3(upgrades_.officeUpgradeNeededMoney[si]), money) + "  &  " +
            Priced(std::to_string(upgrades_.officeUpgradeNeededRP[si]) + "`", research);
  } else {
    // Bought and locked levels show plain prices, since they cannot be bought now. Level 0 has no
    // research part.
    text += "\n" + expenses + "\n" + Cap("price") + ": " + Money3(upgrades_.officeUpgradeNeededMoney[si]);
    if (s > 0) text += "  &  " + std::to_string(upgrades_.officeUpgradeNeededRP[si]) + "`";
  }
  ImGui::SetCursorScreenPos(ImVec2(q.x + 24, p.y + 10));
  ImGui::BeginGroup();
  Heading(Cap("office") + " " + std::to_string(s + 1) + " / " + std::to_string(Upgrades::kLevels));
  ImGui::Dummy(ImVec2(0, 6));
  RichText::Draw(text, width - previewW - 40);
  ImGui::Dummy(ImVec2(0, 14));
  const float bw = std::min(260.0f, width - previewW - 40);
  // The order matters: levels up to the owned one are settled first, so the second branch catches
  // just those beyond the next.
  if (s <= L) {
    Widgets::PillButton(Cap("bought").c_str(), ImVec2(bw, 46), Widgets::ButtonKind::Secondary, false);
  } else if (!next) {
    // The colour is pushed for the locked label alone and popped before the caption, which would
    // otherwise take it on.
    ImGui::PushStyleColor(ImGuiCol_Text, kShort);
    Widgets::PillButton(Cap("locked").c_str(), ImVec2(bw, 46), Widgets::ButtonKind::Secondary, false);
    ImGui::PopStyleColor();
    // The wrap position is an x inside the window, so the button's width is added to the cursor to
    // wrap the hint at the button's right edge.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + bw);
    Caption(Cap("office_buy_previous_first"));
    ImGui::PopTextWrapPos();
  } else {
    // Short of a price the button stays pressable and answers with the error sound.
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, a * (money && research ? 1.0f : 100 / 255.0f));
    // The click is stored so that the style is popped on every path before it is handled.
    const bool clicked = Widgets::PillButton(Cap("buy").c_str(), ImVec2(bw, 46));
    ImGui::PopStyleVar();
    if (clicked) {
      // The sound follows the result of the purchase, not the two flags above, so it also fits a
      // refusal for another reason.
      if (upgrades_.UpgradeOfficeClick() == Upgrades::BuyResult::Bought) {
        AudioController::PlaySound("building");
        switchFade = 0.25f;
      } else {
        AudioController::PlaySound("error");
      }
    }
  }
  ImGui::EndGroup();
  // The two columns end at different heights, so the cursor is set under the panel, and an empty
  // item makes ImGui count that position as content.
  ImGui::SetCursorScreenPos(ImVec2(p.x, q.y + 4));
  ImGui::Dummy(ImVec2(width, 0));
}

// ---- Offices of new kinds ----------------------------------------------------------

void UpgradesApp::DrawNewOfficesSection(float width, float height) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const bool available = Upgrades::NewOfficesAvailable();
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  // A button per kind; an open kind shows its colour, a closed one a dim tile.
  const float size = std::min(74.0f, (width - 9 * 10.0f) / 10.0f);
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    if (k > 0) ImGui::SameLine(0, 10);
    // Read before the button is placed, since placing it moves the cursor and the tile is painted
    // at this spot.
    const ImVec2 b = ImGui::GetCursorScreenPos();
    const std::string id = "##open_kind" + std::to_string(k);
    // The button is invisible and handles just the mouse; its look is painted over the same square
    // below.
    const bool clicked = ImGui::InvisibleButton(id.c_str(), ImVec2(size, size));
    // Has to follow the button directly, because it records ImGui's last item.
    UiProbe::RecordLastItem(id, available);
    const bool hovered = ImGui::IsItemHovered();
    if (hovered) Widgets::Tooltip(Variables::OfficeTitle(k, true).c_str());
    const bool open = Upgrades::KindOpen(k), selected = upgrades_._selOpenOffice == k;
    const ImVec4 kc = Portrait::KindColor(k);
    const ImVec2 e(b.x + size, b.y + size);
    // Selection wins over the open and hover looks: a selected tile is nearly white whether its
    // kind is open or not.
    if (selected)
      dl->AddRectFilled(b, e, Theme::ToU32(ImVec4(1, 1, 1, 0.95f), a), 14.0f);
    else
      Theme::DrawGradientPanel(dl, b, e, Theme::WithAlpha(kc, open ? 0.5f : (hovered ? 0.2f : 0.12f)),
                               Theme::WithAlpha(kc, open ? 0.3f : 0.08f), 14.0f, a);
    // A left offset of 0.22 and a width of 0.56 leave 0.22 on the right, so the badge is centred
    // across the tile.
    ReleaseArt::DrawKindBadge(dl, k, ImVec2(b.x + size * 0.22f, b.y + size * 0.14f), size * 0.56f,
                              a * (open || selected ? 1.0f : 0.45f));
    if (open) Icons::Draw(dl, Icon::Check, ImVec2(e.x - 22, b.y + 4), 18, Theme::ToU32(Theme::Palette::Positive, a));
    // While the section is locked, hovering still shows the title but a click selects nothing.
    if (clicked && available) upgrades_.SelectNewOffice(k);
  }
  ImGui::Dummy(ImVec2(0, 10));

  // The selected kind: its title, what the office is for, the price and the button.
  const int k = upgrades_._selOpenOffice;
  const ImVec2 p = ImGui::GetCursorScreenPos();
  // The bottom corner comes from the section's origin, not from the cursor, so the panel fills
  // what the buttons leave. The lock below covers the same corner to corner area, buttons
  // included.
  const ImVec2 q(origin.x + width, origin.y + height - 8);
  Theme::DrawPanel(dl, p, q, Theme::Palette::Panel, 16.0f, a);
  // A negative selection means no kind is chosen, and the panel stays empty.
  if (k >= 0) {
    // The badge leaves 30 above and below it and stops growing at 220: a panel 200 high gives 140.
    // The text column starts 40 to its right.
    const float badge = std::min(q.y - p.y - 60, 220.0f);
    ReleaseArt::DrawKindBadge(dl, k, ImVec2(p.x + 40, p.y + (q.y - p.y - badge) * 0.5f), badge, a);
    ImGui::SetCursorScreenPos(ImVec2(p.x + badge + 80, p.y + 24));
    ImGui::BeginGroup();
    Heading(Variables::OfficeTitle(k, true));
    ImGui::PushTextWrapPos(q.x - 30);
    Caption(Cap("new_office_text"));
    ImGui::PopTextWrapPos();
    ImGui::Dummy(ImVec2(0, 10));
    if (Upgrades::KindOpen(k)) {
      Widgets::PillButton(Cap("opened").c_str(), ImVec2(260, 46), Widgets::ButtonKind::Secondary, false);
    } else {
      const Upgrades::OpenPrice price = Upgrades::OfficeOpenPrice(k);
      // Each part is coloured by its own balance. This is for display; whether the office opens is
      // decided in OpenOfficeClick.
      std::string line1 = Priced("-" + Money3(price.money), Data::GetLong("Balance", 0) >= price.money);
      std::string line2 = Priced("-" + std::to_string(price.researchPoints) + "`",
                                 Data::GetInt("ResearchPoints", 0) >= price.researchPoints);
      // A price without gems leaves the part out instead of showing a zero.
      if (price.gems > 0)
        line2 += "  &  " + Priced("-" + std::to_string(price.gems) + "^", GemWallet::Balance() >= price.gems);
      RichText::Draw(line1 + "\n" + line2, q.x - ImGui::GetCursorScreenPos().x - 30);
      ImGui::Dummy(ImVec2(0, 8));
      // Unlike the office's buy button, this one is not dimmed when a price is short; the click is
      // answered with the error sound.
      if (Widgets::PillButton(Cap("open").c_str(), ImVec2(260, 46), Widgets::ButtonKind::Primary, available)) {
        const Upgrades::OpenResult r = upgrades_.OpenOfficeClick();
        AudioController::PlaySound(r == Upgrades::OpenResult::Opened ? "success" : "error");
      }
    }
    ImGui::EndGroup();
  }
  // Drawn after the rest so that it lies on top. The cover is paint and stops no clicks; that is
  // done by the checks of the same flag at the kind buttons and the open button.
  if (!available) {
    // Earned on the level track; until then the section is behind glass.
    dl->AddRectFilled(origin, q, Theme::ToU32(ImVec4(0.03f, 0.04f, 0.06f, 0.72f), a), 16.0f);
    // The level is looked up by the reward's name, so the text follows the track if the reward
    // moves.
    const std::string lock =
        Format(Cap("reach_path_to_glory_level"), std::to_string(PathToGlory::LevelOfReward("NewOfficesUnlocked")));
    ImFont* f = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
    const ImVec2 ts = f->CalcTextSizeA(f->FontSize, 1e9f, 0, Shaped(lock.c_str()));
    const ImVec2 c((origin.x + q.x) * 0.5f, (origin.y + q.y) * 0.5f);
    Icons::Draw(dl, Icon::Warning, ImVec2(c.x - 20, c.y - 60), 40, Theme::ToU32(Theme::Palette::Warning, a));
    dl->AddText(f, f->FontSize, ImVec2(c.x - ts.x * 0.5f, c.y), Theme::ToU32(Theme::Palette::Text, a),
                Shaped(lock.c_str()));
  }
  ImGui::SetCursorScreenPos(ImVec2(origin.x, q.y + 4));
  ImGui::Dummy(ImVec2(width, 0));
}
