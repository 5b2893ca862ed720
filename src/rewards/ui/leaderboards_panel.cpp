/*
 * Draws a fading modal that lists one row per leaderboard with the player's best value. Draw moves
 * the opacity towards open or closed, and while any is left it asks LeaderboardsController for
 * each board's best and lets BoardValue turn the number into days, a level or money. Below the
 * rows comes a warning when the current slot does not report. Nothing is kept between frames but
 * the open flag and the opacity.
 */
#include "rewards/ui/leaderboards_panel.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "platform/ui/text_shaping.h"
#include "rewards/leaderboards.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "ui_kit/icons.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace {

namespace Pal = Theme::Palette;
constexpr float kWidth = 720.0f, kHeight = 600.0f;

std::string Cap(const char* key) { return LanguageController::GetCapString(key); }

// Picks the unit by board. A completion board with 0 or less has no finished game, so it gets
// words instead of a day count.
std::string BoardValue(int board, int64_t best) {
  using B = LeaderboardsController;
  if (board == B::kCompletionDays || board == B::kCompletionDaysHard) {
    if (best <= 0) return Cap("leaderboards.not_completed");
    return CustomMath::FormatInt(best) + " " +
           LanguageController::GetCountString(best, "leaderboards.day", "leaderboards.days");
  }
  if (board == B::kLevel) return Cap("level") + " " + CustomMath::FormatInt(best);
  return CustomMath::Money(best);
}

}  // namespace

void LeaderboardsPanel::Draw(float dt) {
  // Opacity changes by 4 per second, a quarter second for the whole way. After Close the panel is
  // still drawn until it reaches 0.
  alpha_ = std::clamp(alpha_ + (open_ ? dt : -dt) * 4.0f, 0.0f, 1.0f);
  if (alpha_ <= 0.0f) return;
  Widgets::BeginModal("##leaderboards", ImVec2(kWidth, kHeight), alpha_, Cap("leaderboards.title"));
  Widgets::Heading(Cap("leaderboards.title").c_str());
  ImGui::TextColored(Pal::TextDim, "%s", Shaped(Cap("leaderboards.kept_here").c_str()));
  ImGui::Dummy(ImVec2(0, 6));
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float w = kWidth - 56, rowH = 46;
  const ImVec2 top = ImGui::GetCursorScreenPos();
  for (int b = 0; b < LeaderboardsController::kBoardCount; ++b) {
    const ImVec2 a(top.x, top.y + static_cast<float>(b) * (rowH + 6));
    const ImVec2 z(a.x + w, a.y + rowH);
    dl->AddRectFilled(a, z, Theme::ToU32(Pal::PanelLight, ImGui::GetStyle().Alpha), 12);
    const bool hard = b == LeaderboardsController::kCompanyValueHard || b == LeaderboardsController::kTotalEarnedHard ||
                      b == LeaderboardsController::kCompletionDaysHard;
    Icons::Draw(dl, Icon::Achievements, ImVec2(a.x + 14, a.y + 9), 28,
                Theme::ToU32(hard ? Pal::Warning : Pal::Accent, ImGui::GetStyle().Alpha));
    const std::string title = Cap(LeaderboardsController::kKeys[static_cast<size_t>(b)]);
    dl->AddText(ImVec2(a.x + 56, a.y + 13), Theme::ToU32(Pal::Text, ImGui::GetStyle().Alpha), Shaped(title.c_str()));
    const int64_t best = LeaderboardsController::Best(b);
    // An empty board shows "-", but from kCompletionDays upwards BoardValue is asked even for
    // zero, so that it can say the game is not completed. This relies on the order of the board
    // numbers.
    const std::string value = best > 0 || b >= LeaderboardsController::kCompletionDays ? BoardValue(b, best) : "-";
    const ImVec2 vs = ImGui::CalcTextSize(Shaped(value.c_str()));
    dl->AddText(ImVec2(z.x - vs.x - 16, a.y + 13),
                Theme::ToU32(best > 0 ? Pal::Money : Pal::TextDim, ImGui::GetStyle().Alpha), Shaped(value.c_str()));
  }
  // The rows were drawn on the draw list and did not move the cursor, so it is put below them by
  // hand.
  ImGui::SetCursorScreenPos(
      ImVec2(top.x, top.y + static_cast<float>(LeaderboardsController::kBoardCount) * (rowH + 6) + 4));
  if (!LeaderboardsController::SlotReports()) {
    const char* why =
        Data::GetBool("SandboxUsed", false) ? "leaderboards.slot_not_reported" : "leaderboards.mode_not_reported";
    ImGui::TextColored(Pal::Warning, "%s", Shaped(Cap(why).c_str()));
  }
  ImGui::SetCursorPos(ImVec2(28 + w - 160, kHeight - 24 - 46));
  // The panel is still drawn while it fades out; checking open_ keeps it from taking an Esc in
  // that time.
  if (Widgets::PillButton(Cap("close").c_str(), ImVec2(160, 46), Widgets::ButtonKind::Secondary) ||
      (open_ && Widgets::EscapePressed()))
    Close();
  Widgets::EndModal();
}
