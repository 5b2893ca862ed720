// The player's records on the game service's seven leaderboards: the level
// track's level, the company's value and its total earnings (each with a
// board of its own for hard mode) and the days a game took to complete
// (with its hard-mode board). Every 30 seconds of the game screen a pass
// reports each record that beats the best the service has confirmed; the
// confirmed bests live in the settings, so they span every save slot. A
// slot that has used the sandbox, and the vantor mode, report nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class LeaderboardsController {
 public:
  enum Board {
    kLevel = 0,
    kCompanyValue,
    kCompanyValueHard,
    kTotalEarned,
    kTotalEarnedHard,
    kCompletionDays,
    kCompletionDaysHard,
    kBoardCount
  };
  // The service's identifiers of the boards, by board.
  static constexpr std::array<const char*, kBoardCount> kKeys = {
      "board_level_track",       "board_company_value",   "board_company_value_hard",  "board_total_earned",
      "board_total_earned_hard", "board_completion_days", "board_completion_days_hard"};
  // The settings that hold the confirmed best of each board.
  static constexpr std::array<const char*, kBoardCount> kBestKeys = {
      "PTGLeaderboardLevel",      "CompanyPriceLeaderboard",         "CompanyPriceHardLevelLeaderboard",
      "TotalEarnedLeaderboard",   "TotalEarnedHardLevelLeaderboard", "MinCompletionDays",
      "MinCompletionDaysHardMode"};
  static constexpr float kPassSeconds = 30.0f;

  // Unset: the company's value and the game's progress as the game has them.
  struct Hooks {
    std::function<int64_t()> companyPrice;
    std::function<float()> gameProgress;
  };
  Hooks hooks;

  // Once a frame; the first pass runs in the first frame.
  void Update(float dt);
  // One report pass.
  void CheckLeaderboards();
  // The confirmed best of a board (0 when none yet).
  static int64_t Best(int board);
  // Whether the slot may report at all: no sandbox use, not the vantor mode.
  static bool SlotReports();
  bool Stopped() const { return stopped_; }

 private:
  // Reports `value` to `board` and, once the service confirms, stores
  // `store()` as the board's best.
  void Report(int board, int64_t value, bool completion);

  float delay_ = 0.0f;
  bool stopped_ = false;
};
