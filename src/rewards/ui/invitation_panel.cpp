// Draws the invitation-code panel; see invitation_panel.h.
#include "rewards/ui/invitation_panel.h"

#include <imgui.h>

#include <algorithm>

#include "platform/ease.h"
#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "ui_kit/icons.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace Pal = Theme::Palette;

namespace {
constexpr float kWidth = 560;
constexpr float kHeight = 700;
std::string Cap(std::string_view key) { return LanguageController::GetCapString(key); }
}  // namespace

void InvitationPanel::Draw(float dt) {
  // While the panel is closed its timers stand still too, since both are advanced below this line.
  if (!c_.panelOpen) return;
  // The confirm button's fill eases to its target over a quarter second.
  if (c_.confirmFillTarget != fillTo_) {
    // The ease starts from the opacity drawn last, so a target that changes half way causes no
    // jump.
    fillFrom_ = fill_;
    fillTo_ = c_.confirmFillTarget;
    fillTime_ = 0;
  }
  // A negative fillTime_ means no ease is running. The time is held at 0.25, so the last step asks
  // for the curve at exactly 1 before the timer is switched off.
  if (fillTime_ >= 0) {
    fillTime_ = std::min(fillTime_ + dt, 0.25f);
    fill_ = fillFrom_ + (fillTo_ - fillFrom_) * ApplyEase(Ease::Smooth, fillTime_ / 0.25f);
    if (fillTime_ >= 0.25f) fillTime_ = -1;
  }
  if (copiedTime_ > 0) copiedTime_ -= dt;

  Widgets::BeginModal("##invitation", ImVec2(kWidth, kHeight), 1.0f, Cap("invite_title"));
  const float w = kWidth - 56;
  Widgets::Heading(Cap("invite_title").c_str());
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + w);
  TextShaping::TextWrapped(Cap("invite_switched_off").c_str(), Pal::TextDim);
  ImGui::PopTextWrapPos();
  ImGui::Spacing();

  // The own code, large, with its copy button.
  const std::string code = InvitationController::OwnCode(companyName);
  Widgets::Caption(Cap("invite_own_code").c_str());
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 p = ImGui::GetCursorScreenPos();
  Theme::DrawPanel(dl, p, ImVec2(p.x + w - 140, p.y + 52), Pal::PanelLight, 12.0f);
  // The larger scale has to be set before the code is measured and drawn, as CalcTextSize and
  // GetFontSize both follow it. It goes back to 1 before the copy button.
  ImGui::SetWindowFontScale(1.6f);
  const ImVec2 ts = ImGui::CalcTextSize(Shaped(code.c_str()));
  dl->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(p.x + (w - 140 - ts.x) * 0.5f, p.y + (52 - ts.y) * 0.5f),
              Theme::ToU32(Pal::Accent), Shaped(code.c_str()));
  ImGui::SetWindowFontScale(1.0f);
  // The panel and the code are draw-list shapes that take no room in the layout. This Dummy
  // reserves it: 364 wide, then a gap of 12 and the 128 button make up the full 504.
  ImGui::Dummy(ImVec2(w - 140, 52));
  UiProbe::RecordLastItem(code);
  ImGui::SameLine(0, 12);
  // For 1.5 seconds after a copy the button shows the other label; copying again restarts the
  // time.
  if (Widgets::PillButton(Cap(copiedTime_ > 0 ? "invite_copied" : "invite_copy").c_str(), ImVec2(128, 52),
                          Widgets::ButtonKind::Secondary)) {
    InvitationController::CopyText(code);
    copiedTime_ = 1.5f;
  }
  ImGui::Spacing();

  // A friend's code: the confirm button lights once six characters are typed.
  Widgets::Caption(Cap("invite_enter_code").c_str());
  if (Widgets::TextField("##invite_code", c_.inviteCode, w - 200, Cap("invite_code_hint").c_str(), 16))
    c_.InviteInputFieldValueChanged();
  ImGui::SameLine(0, 12);
  const ImVec2 q = ImGui::GetCursorScreenPos();
  // The fill is drawn first and the ghost button on top of it, at the same place and size. It is
  // only a picture: a press reaches EnterInviteCode whatever the fill shows.
  dl->AddRectFilled(q, ImVec2(q.x + 188, q.y + 40), Theme::ToU32(Theme::WithAlpha(Pal::Accent, 0.35f), fill_),
                    Theme::ButtonRounding);
  if (Widgets::PillButton(Cap("invite_confirm").c_str(), ImVec2(188, 40), Widgets::ButtonKind::Ghost))
    c_.EnterInviteCode();
  ImGui::Spacing();
  if (Widgets::PillButton(Cap("invite_button").c_str(), ImVec2(w, 44))) c_.ClickInviteButton();
  ImGui::Spacing();

  // The reward rows.
  Widgets::Caption(Cap("invite_rewards").c_str());
  for (size_t i = 0; i < InvitationController::kRewards.size(); ++i) {
    const auto& r = InvitationController::kRewards[i];
    const ImVec2 r0 = ImGui::GetCursorScreenPos();
    Theme::DrawPanel(dl, r0, ImVec2(r0.x + w, r0.y + 44), Pal::Panel, 10.0f);
    const std::string left = std::to_string(r.friends) + " " +
                             LanguageController::GetCountString(r.friends, "invite_friend", "invite_friends");
    dl->AddText(ImVec2(r0.x + 14, r0.y + 12), Theme::ToU32(Pal::Text), Shaped(left.c_str()));
    Icons::Draw(dl, Icon::Gem, ImVec2(r0.x + w * 0.45f, r0.y + 10), 24, Theme::ToU32(Pal::Gem));
    const std::string gems = std::to_string(r.gems);
    dl->AddText(ImVec2(r0.x + w * 0.45f + 30, r0.y + 12), Theme::ToU32(Pal::Gem), Shaped(gems.c_str()));
    ImGui::SetCursorScreenPos(ImVec2(r0.x + w - 130, r0.y + 4));
    // The rows share one label, so the index after ## gives each button its own ImGui id.
    const std::string label = Cap("invite_collect") + "##invite_reward" + std::to_string(i);
    if (Widgets::PillButton(label.c_str(), ImVec2(124, 36), Widgets::ButtonKind::Secondary))
      c_.ClickRewardPrefab(static_cast<int>(i));
    // Placing the button moved the cursor to the right, so it is set back to the left edge, 50
    // below the row's top: 44 for the panel and 6 between rows.
    ImGui::SetCursorScreenPos(ImVec2(r0.x, r0.y + 50));
  }
  ImGui::SetCursorPosY(kHeight - 24 - 44);
  ImGui::SetCursorPosX((kWidth - 200) * 0.5f);
  // Closing only clears the flag. The frame still runs to EndModal, which BeginModal needs as its
  // partner, and the next Draw returns at once.
  if (Widgets::PillButton((Cap("close") + "##invitation_close").c_str(), ImVec2(200, 44)) || Widgets::EscapePressed())
    c_.panelOpen = false;
  Widgets::EndModal();
}
