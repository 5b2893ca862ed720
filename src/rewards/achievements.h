// Achievements: goals of one form, "a stored value reaches a needed
// amount". Every few seconds each goal still open in this slot is tested
// against the store; a goal reached is marked in the slot (save
// "Achievement" + i), brings experience and a banner, and the first time in
// the profile (setting "Achievement" + i) a gem reward that the player
// collects by hand. Progress and unlocks are reported to the game service;
// reports it has not confirmed wait on a retry list that survives restarts
// ("report_achievements").
//
// Nothing is checked in a slot that confirmed sandbox use or plays vantor
// mode (SandboxUse::SlotCounts), and a profile-wide value that a sandbox
// wrote never counts.
//
// The window is AchievementsApp; the banner, the ping and the jump to the
// app go through Hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/event.h"

class DailyQuests;
class GameService;

class Achievements {
 public:
  // Where a goal's value is read: save int, save float (cut to a whole
  // number), save 64-bit int, save bool, settings int, settings bool.
  enum Type { SaveInt = 0, SaveFloat = 1, SaveLong = 2, SaveBool = 3, SettingInt = 4, SettingBool = 5 };
  struct Entry {
    std::string key;        // title: the text of "ach." + key
    std::string fillValue;  // put in for "{0}" in the title when not empty
    std::string charKey;    // the store key tested
    int type = SaveInt;
    int64_t needed = 1;  // above 0
    int rewardGems = 0;  // also the experience: 10 per gem
    bool secret = false;
    std::string cloudKey;  // identifier on the game service
    std::string iconName;  // drawn icon of the row
  };
  struct Hooks {
    std::function<void(const std::string& title)> reached;  // the banner
    std::function<void(bool show)> showPing;                // the app's taskbar ping
  };

  static inline Achievements* Instance = nullptr;
  static constexpr float kUpdateRate = 10.0f;

  // The shipped table.
  static const std::vector<Entry>& Table();

  explicit Achievements(DailyQuests& wallet);
  ~Achievements();
  Achievements(const Achievements&) = delete;
  Achievements& operator=(const Achievements&) = delete;

  // The game screen's start step: the retry list, the save hook, the ping,
  // and the unlocks the service may have missed.
  void Start();
  // Once a frame: the check timer.
  void Update(float dt);
  // One check of every goal still open in this slot.
  void CheckAchievements();
  // The collect button of row `id`: nothing unless reached here and not
  // collected yet. Answers whether gems were paid.
  bool GetAchievementGem(int id);
  void CheckPing();

  // The rows in the order they are shown: reached with gems to collect,
  // open, collected.
  std::vector<int> RowOrder() const;
  // Title of goal `i` in the current language (secret ones hidden until reached here).
  std::string Title(int i) const;
  static bool Reached(int i);    // in this slot
  static bool Collected(int i);  // gems collected in the profile
  static float Progress(int i);  // best progress in this slot, percent
  int ReachedCount() const;
  int Count() const { return static_cast<int>(table_.size()); }
  const Entry& At(int i) const { return table_[static_cast<size_t>(i)]; }
  // Checks stopped for good on this screen (sandbox slot or vantor mode).
  bool Stopped() const { return _delay == std::numeric_limits<float>::max(); }
  const std::vector<int>& RetryList() const { return _achievementsToReport; }

  // The value of goal `e` as the store holds it now.
  static int64_t ReadValue(const Entry& e);
  // v × 100 / needed, exact for every 64-bit value, within 0..100.
  static float ProgressOf(int64_t v, int64_t needed);

  // Tests: a table of their own (empty: the shipped one), a service of their own.
  void SetTable(std::vector<Entry> table);
  GameService* service = nullptr;
  Hooks hooks;
  float updateRate = kUpdateRate;
  float _delay = kUpdateRate;

 private:
  GameService& Service() const;
  void Report(int i, float percent);
  void Enlist(int i);
  void Unlist(int i);
  void SaveRetryList();

  DailyQuests& wallet_;
  std::vector<Entry> table_;
  std::vector<int> _achievementsToReport;
  Subscription onSave_;
};
