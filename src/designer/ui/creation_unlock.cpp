// The unlock panel of a locked look: its price in gems against the wallet,
// the purchase, and a plain notice for a look that cannot be bought.
#include <algorithm>

#include "designer/ui/creation_app.h"
#include "platform/ui/text_shaping.h"
#include "rewards/daily_quests.h"
#include "state/gem_wallet.h"
#include "state/language_controller.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace {

std::string Cap(std::string_view key) { return LanguageController::GetCapString(key); }

// The look value of `part` in the design shown.
int LookValue(const ProductDesign& d, DesignUnlocks::Part part) {
  const size_t i = static_cast<size_t>(DesignUnlocks::Info(part).designValue);
  return i < d.designValues.size() ? d.designValues[i] : 0;
}

}  // namespace

void CreationApp::OpenUnlock(DesignUnlocks::Part part) {
  if (!creation_.InCreation() || part < 0 || part >= DesignUnlocks::kPartCount) return;
  unlockPart_ = part;
  unlockValue_ = LookValue(preview_.Design(), part);
}

bool CreationApp::BuyUnlock() {
  if (unlockPart_ < 0) return false;
  const auto part = static_cast<DesignUnlocks::Part>(unlockPart_);
  // The game screen's wallet refreshes every gem readout and sounds a refusal.
  const DesignUnlocks::BuyResult r = DesignUnlocks::Buy(part, unlockValue_, [](int gems) {
    return DailyQuests::Instance ? DailyQuests::Instance->RemoveGems(gems) : GemWallet::Remove(gems);
  });
  if (r != DesignUnlocks::BuyResult::Bought && r != DesignUnlocks::BuyResult::AlreadyUnlocked) return false;
  unlockPart_ = -1;
  // The look redraws as available and the rules run again.
  preview_.RefreshUnlocks();
  ReportPreviewFlags();
  return true;
}

void CreationApp::DrawUnlockPanel() {
  if (unlockPart_ < 0) return;
  if (!creation_.InCreation()) {
    unlockPart_ = -1;
    return;
  }
  const auto part = static_cast<DesignUnlocks::Part>(unlockPart_);
  const int price = DesignUnlocks::Price(part, unlockValue_);
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  if (!ImGui::IsPopupOpen("##unlock_look")) ImGui::OpenPopup("##unlock_look");
  ImGui::SetNextWindowPos(ImVec2(display.x * 0.5f, display.y * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(460, 0));
  ImGui::PushStyleColor(ImGuiCol_PopupBg, Theme::Palette::PanelNoBlur);
  ImGui::PushStyleColor(ImGuiCol_ModalWindowDimBg, ImVec4(0, 0, 0, 0.55f));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(20, 18));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, Theme::PanelRounding);
  if (ImGui::BeginPopupModal("##unlock_look", nullptr,
                             ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_AlwaysAutoResize)) {
    Widgets::Heading(Cap("designer.unlock_title").c_str());
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 420);
    bool close = false;
    if (price <= 0) {
      // Nothing to buy: the look is not for sale.
      TextShaping::TextWrapped(Cap("designer.cannot_unlock").c_str(), Theme::Palette::TextDim);
      ImGui::PopTextWrapPos();
      ImGui::Dummy(ImVec2(0, 6));
      close = Widgets::PillButton(Cap("designer.done").c_str(), ImVec2(420, 42));
    } else {
      ImGui::TextColored(Theme::Palette::TextDim, "%s", Shaped(Cap("designer.unlock_caption").c_str()));
      ImGui::PopTextWrapPos();
      const int balance = GemWallet::Balance();
      const std::string have = Cap("designer.your_gems") + ": " + std::to_string(balance);
      Widgets::IconValue(Icon::Gem, Theme::Palette::Gem, have.c_str());
      ImGui::Dummy(ImVec2(0, 6));
      // Too few gems: the panel says so, and the purchase is refused.
      if (balance < price)
        ImGui::TextColored(Theme::Palette::Negative, "%s", Shaped(Cap("designer.not_enough_gems").c_str()));
      ImGui::Dummy(ImVec2(0, 4));
      const std::string buy =
          Cap("unlock") + " (-" + std::to_string(price) + " " + LanguageController::GetString("gems") + ")";
      if (Widgets::PillButton(buy.c_str(), ImVec2(420, 44))) BuyUnlock();
      close = Widgets::PillButton(Cap("cancel").c_str(), ImVec2(420, 40), Widgets::ButtonKind::Secondary);
    }
    if (close || Widgets::EscapePressed()) unlockPart_ = -1;
    if (unlockPart_ < 0) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
  }
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(2);
}
