// Drawing the gem shop and feeding its clicks to ShopController.
#include "rewards/ui/shop_app.h"

#include <imgui.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/ui/text_shaping.h"
#include "release/ui/release_art.h"
#include "rewards/shop.h"
#include "rewards/ui/app_ping.h"
#include "shell/app_table.h"
#include "shell/ui_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/gem_wallet.h"
#include "state/language_controller.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/icons.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace {
namespace Pal = Theme::Palette;
std::string Cap(std::string_view key) { return LanguageController::GetCapString(key); }

// A readout's colour during its gain flash: in over 0.25 s, held, out over 0.25 s.
ImVec4 FlashColor(float left) {
  // `left` is the time remaining, so it runs from the full length down to 0. The smallest of the
  // three terms wins: 0.125 s after the start the first ramp gives 0.5, half way to the gain
  // colour; with 0.1 s left the last ramp gives 0.4. In between, the 1.0 holds the full colour.
  // The clamp catches values outside the flash, where a ramp turns negative.
  const float total = ShopController::kFlashSeconds;
  const float t = std::min({1.0f, (total - left) / 0.25f, left / 0.25f});
  return Theme::Mix(Pal::Text, Pal::Positive, std::clamp(t, 0.0f, 1.0f));
}
}  // namespace

// Keeps a reference and hands the shop a ping hook for this app's id, so appID has to be set
// before the hook is made.
ShopApp::ShopApp(ShopController& shop) : shop_(shop) {
  appID = AppTable::kShop;
  appKey = std::string(AppTable::TitleKey(appID));
  hasInfoPanel = true;
  shop_.hooks.showPing = RewardsUi::PingHook(appID);
}

// Takes the hook back so the shop does not go on pinging for a window that is gone. The shop must
// therefore outlive this object.
ShopApp::~ShopApp() { shop_.hooks.showPing = nullptr; }

void ShopApp::Start() {
  App::Start();
  Data::SetBoolSetting("AppUnlocked" + std::to_string(appID), true);
}

// Closing the ping asks the shop to check again instead of just clearing it.
void ShopApp::ClosePing() { shop_.CheckPing(); }

void ShopApp::Open() { shop_.Open(); }

// The text is fetched when the info panel opens and DrawInfo() shows the stored copy, so a
// language change appears at the next opening.
void ShopApp::OpenInfo() { giftStatusInfoText = Cap("no_internet"); }

void ShopApp::DrawInfo() { ImGui::TextUnformatted(Shaped(giftStatusInfoText.c_str())); }

void ShopApp::CloseWindow() {
  if (UIController::Instance && UIController::Instance->IsOnTop(appID)) UIController::Instance->CloseApp();
}

void ShopApp::Draw() {
  // Runs before the readouts, which use the shop's flash times in this same frame.
  shop_.Update(ImGui::GetIO().DeltaTime);
  const float width = ImGui::GetContentRegionAvail().x;
  DrawReadouts(width);
  ImGui::Dummy(ImVec2(0, 6));
  Widgets::Heading(Cap("shop_offers").c_str());
  const float cardW = (width - 3 * Theme::ItemSpacing) / 3;
  DrawOffer(0, cardW, 250);
  ImGui::SameLine(0, Theme::ItemSpacing);
  DrawOffer(1, cardW, 250);
  ImGui::SameLine(0, Theme::ItemSpacing);
  // The free-gems card.
  Widgets::BeginCard("##shop_free", ImVec2(cardW, 250), Theme::WithAlpha(Pal::Gem, 0.08f));
  Widgets::Caption(Cap("shop_free_gems").c_str());
  ImGui::Dummy(ImVec2(0, 10));
  Icons::Inline(Icon::Gem, 72, Theme::ToU32(Pal::Gem));
  // The amount is fixed text, not read from the shop, so it has to be kept in step with what
  // ClickAdsGems() gives.
  RichText::Draw("+10^");
  if (Widgets::PillButton(Cap("shop_free_gems_button").c_str(), ImVec2(cardW - 2 * Theme::Padding, 40))) {
    shop_.ClickAdsGems();
    AudioController::PlaySound("success");
  }
  Widgets::EndCard();
  ImGui::Dummy(ImVec2(0, 6));
  DrawExchanges(width);
  // While the confirmation is up, Esc is left to DrawConfirmation(); otherwise one press could
  // cancel the question and close the shop as well. The focus test keeps Esc meant for another
  // window from closing this one.
  if (!shop_.ConfirmationOpen() && ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) &&
      Widgets::EscapePressed())
    CloseWindow();
}

void ShopApp::DrawReadouts(float width) {
  // Three cards and the two gaps between them fill the width: at 620 wide with gaps of 10, each
  // card gets 200.
  const float w = (width - 2 * Theme::ItemSpacing) / 3;
  struct Readout {
    const char* id;
    Icon icon;
    ImVec4 color;
    std::string text;
    float flash;
  };
  // Rebuilt each frame from the stored values, so a purchase or an exchange shows up without any
  // notification.
  const Readout rows[] = {
      {"##shop_balance", Icon::Money, Pal::Money, CustomMath::Money(Data::GetLong("Balance", 0)), shop_.balanceFlash},
      {"##shop_rp", Icon::ResearchPoints, Pal::Research, std::to_string(Data::GetInt("ResearchPoints", 0)) + "`",
       shop_.rpFlash},
      {"##shop_gems", Icon::Gem, Pal::Gem, std::to_string(GemWallet::Balance()) + "^", shop_.gemsFlash},
  };
  bool first = true;
  for (const Readout& r : rows) {
    if (!first) ImGui::SameLine(0, Theme::ItemSpacing);
    first = false;
    Widgets::BeginCard(r.id, ImVec2(w, 58));
    Icons::Inline(r.icon, 26, Theme::ToU32(r.color));
    ImGui::SameLine(0, 10);
    RichText::Draw(r.text, -1.0f, r.flash > 0 ? FlashColor(r.flash) : Pal::Text);
    Widgets::EndCard();
  }
}

void ShopApp::DrawOffer(int slot, float width, float height) {
  const std::string id = "##shop_offer" + std::to_string(slot);
  // A negative index means the slot has no offer. It must be tested before the cast to size_t
  // below, which would turn -1 into a huge index.
  const int index = shop_.Offer(slot);
  Widgets::BeginCard(id.c_str(), ImVec2(width, height));
  const float inner = width - 2 * Theme::Padding;
  if (index < 0) {
    ImGui::Dummy(ImVec2(0, 60));
    Icons::Inline(Icon::Close, 40, Theme::ToU32(Pal::TextDisabled));
    ImGui::TextColored(Pal::TextDisabled, "%s", Shaped(Cap("shop_no_offer").c_str()));
    // This early return needs its own EndCard() to match the BeginCard() above.
    Widgets::EndCard();
    return;
  }
  const ShopItem& item = shop_.Items()[static_cast<size_t>(index)];
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  Icons::DrawAppTile(dl, Icons::FromName(item.iconName), at, 72, ImGui::GetStyle().Alpha);
  // A negative label means the item has no office kind, and so no badge.
  if (item.officeLabel >= 0)
    ReleaseArt::DrawKindBadge(dl, item.officeLabel, ImVec2(at.x + 52, at.y + 52), 28, ImGui::GetStyle().Alpha);
  // Draw-list calls do not move the layout cursor. This reserves the picture's space, 8 more than
  // the 72 of the tile, so the title starts below it.
  ImGui::Dummy(ImVec2(80, 80));
  RichText::Draw(Cap(item.titleKey), inner);
  // Pins the price row to the card's foot, at 190 for a height of 250, whether the title takes one
  // line or several.
  ImGui::SetCursorPosY(height - 60);
  if (shop_.Bought(slot)) {
    Icons::Inline(Icon::Check, 24, Theme::ToU32(Pal::Positive));
    ImGui::SameLine(0, 8);
    ImGui::TextColored(Pal::Positive, "%s", Shaped(Cap("shop_owned").c_str()));
  } else {
    // The colour is a hint only: the button stays active, and BuyShopItem() decides whether the
    // purchase goes through.
    const ImVec4 priceColor = shop_.PriceTooHigh(slot) ? Pal::Negative : Pal::Positive;
    RichText::Draw(std::to_string(item.price) + "^", -1.0f, priceColor);
    ImGui::SameLine(inner - 120);
    const std::string label = Cap("buy") + "##shop_buy" + std::to_string(slot);
    // The && order matters: BuyShopItem() runs only on a click, and the sound plays only when it
    // reports success.
    if (Widgets::PillButton(label.c_str(), ImVec2(120, 38)) && shop_.BuyShopItem(slot))
      AudioController::PlaySound("success");
  }
  Widgets::EndCard();
}

void ShopApp::DrawExchanges(float width) {
  Widgets::Caption(Cap("shop_exchange_note").c_str());
  // Four buttons and three gaps fill the width exactly.
  const float buttonW = (width - 3 * Theme::ItemSpacing) / 4;
  // A row of four buttons: the heading, each button's label and its click.
  auto row = [buttonW](const char* headingKey, const std::function<std::string(int)>& label,
                       const std::function<void(int)>& click) {
    Widgets::Heading(Cap(headingKey).c_str());
    for (int id = 0; id < 4; ++id) {
      if (id > 0) ImGui::SameLine(0, Theme::ItemSpacing);
      if (Widgets::PillButton(label(id).c_str(), ImVec2(buttonW, 40), Widgets::ButtonKind::Secondary)) click(id);
    }
  };
  // Labels are asked for every frame, so the amounts follow the shop's current figures. The part
  // after ## is ImGui's hidden id text; the button number in it keeps two buttons apart even if
  // their amounts are equal.
  row(
      "shop_money",
      [this](int id) { return "+" + CustomMath::Money(shop_.MoneyAmount(id)) + "##shop_money" + std::to_string(id); },
      [this](int id) { shop_.ClickMoneyButton(id); });
  // Buttons draw their labels plainly: the heading names the points.
  row(
      "shop_research_points",
      [this](int id) {
        return "+" + std::to_string(shop_.ResearchPointsAmount(id)) + "##shop_rp" + std::to_string(id);
      },
      [this](int id) { shop_.ClickResearchPointsButton(id); });
}

// Kept out of Draw(), so the question can be shown without the shop's own contents. The sandbox
// editor watches the same ConfirmationOpen() state before it reacts to Esc.
void ShopApp::DrawConfirmation() {
  if (!shop_.ConfirmationOpen()) return;
  const ImVec2 size(600, 290);
  Widgets::BeginModal("##sandbox_confirm", size, 1.0f, Cap("sandbox_confirm_title"));
  const float inner = size.x - 56;
  Icons::Inline(Icon::Warning, 34, Theme::ToU32(Pal::Warning));
  ImGui::SameLine(0, 12);
  Widgets::Heading(Cap("sandbox_confirm_title").c_str());
  ImGui::Dummy(ImVec2(0, 6));
  // The wrap position is measured from the window's left edge, not from the cursor, so the
  // cursor's x is added to the width. It stays in force until the matching pop.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + inner);
  TextShaping::TextWrapped(LanguageController::GetString("sandbox_confirm_text").c_str());
  ImGui::PopTextWrapPos();
  ImGui::SetCursorPosY(size.y - 70);
  const float w = (inner - Theme::ItemSpacing) / 2;
  if (Widgets::PillButton((Cap("cancel") + "##sandbox_cancel").c_str(), ImVec2(w, 42), Widgets::ButtonKind::Secondary))
    shop_.CancelSandboxUsage();
  ImGui::SameLine(0, Theme::ItemSpacing);
  if (Widgets::PillButton((Cap("confirm") + "##sandbox_confirm").c_str(), ImVec2(w, 42), Widgets::ButtonKind::Danger))
    shop_.ConfirmSandboxUsage();
  // Asked again because a button above may have closed the question in this frame; Esc pressed at
  // the same moment must not cancel after a confirm.
  if (shop_.ConfirmationOpen() && Widgets::EscapePressed()) shop_.CancelSandboxUsage();
  Widgets::EndModal();
}
