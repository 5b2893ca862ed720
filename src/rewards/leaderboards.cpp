/*
 * Compares the player's current records with the bests the game service has confirmed and reports
 * those that beat them. Update() paces the passes and ends them for good once the slot may not
 * report; CheckLeaderboards() picks the boards and Report() sends the values. A best is written
 * here only when the service answers with success, so after a failed report the next pass compares
 * against the same best again.
 */
#include "rewards/leaderboards.h"

#include "management/statistic.h"
#include "platform/game_service.h"
#include "rewards/sandbox_use.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/data.h"

namespace {
bool IsCompletionBoard(int board) {
  return board == LeaderboardsController::kCompletionDays || board == LeaderboardsController::kCompletionDaysHard;
}
}  // namespace

bool LeaderboardsController::SlotReports() { return SandboxUse::SlotCounts(); }

// Level and day bests are 32-bit settings, money bests 64-bit ones. Report() writes each board
// with the same width, so both have to change together.
int64_t LeaderboardsController::Best(int board) {
  if (board < 0 || board >= kBoardCount) return 0;
  const char* key = kBestKeys[static_cast<size_t>(board)];
  if (board == kLevel || IsCompletionBoard(board)) return Data::GetIntSetting(key, 0);
  return Data::GetLongSetting(key, 0);
}

void LeaderboardsController::Update(float dt) {
  if (stopped_) return;
  delay_ -= dt;
  if (delay_ > 0.0f) return;
  delay_ = kPassSeconds;
  // A slot that has used the sandbox, or the vantor mode, never reports
  // again while the screen lives.
  if (!SlotReports()) {
    stopped_ = true;
    return;
  }
  CheckLeaderboards();
}

void LeaderboardsController::Report(int board, int64_t value, bool completion) {
  // The answer may arrive after this call has returned, so the callback copies what it needs and
  // touches no member of the controller.
  GameService::Current().ReportScore(kKeys[static_cast<size_t>(board)], value, [board, value, completion](bool ok) {
    if (!ok) return;  // tried again in the next pass while it still beats the best
    const char* key = kBestKeys[static_cast<size_t>(board)];
    if (completion) {
      // The day count when the confirmation arrives.
      Data::SetIntSetting(key, TimeController::TotalDays);
      // Kept in the save slot, not in the settings: it ends the completion reports of this slot,
      // while the bests span all slots.
      Data::SetBool("EndGameReported", true);
    } else if (board == kLevel) {
      Data::SetIntSetting(key, static_cast<int32_t>(value));
    } else {
      Data::SetLongSetting(key, value);
    }
  });
}

void LeaderboardsController::CheckLeaderboards() {
  const bool hard = FinanceController::Difficulty == 2;
  const int64_t level = Data::GetIntSetting("PTGLevel", 0);
  // A level a sandbox wrote into the profile counts on no board.
  if (Best(kLevel) < level && !SandboxUse::ProfileValueTouched("PTGLevel")) Report(kLevel, level, false);
  const int64_t price = hooks.companyPrice ? hooks.companyPrice() : FinanceController::GetCompanyPrice();
  if (Best(kCompanyValue) < price) Report(kCompanyValue, price, false);
  if (hard && Best(kCompanyValueHard) < price) Report(kCompanyValueHard, price, false);
  const int64_t earned = Data::GetLong("TotalEarned", 0);
  if (Best(kTotalEarned) < earned) Report(kTotalEarned, earned, false);
  if (hard && Best(kTotalEarnedHard) < earned) Report(kTotalEarnedHard, earned, false);
  const float progress = hooks.gameProgress ? hooks.gameProgress() : Statistic::GetGameProgress();
  if (progress < 1.0f || Data::GetBool("EndGameReported", false)) return;
  const int64_t days = TimeController::TotalDays;
  // Fewer days are better here and 0 means no best yet: against a best of 400, a game of 380 days
  // is reported and one of 400 is not.
  const int64_t best = Best(kCompletionDays);
  if (best == 0 || days < best) Report(kCompletionDays, days, true);
  const int64_t bestHard = Best(kCompletionDaysHard);
  if (hard && (bestHard == 0 || days < bestHard)) Report(kCompletionDaysHard, days, true);
}
