// The level track: the profile's experience ladder. Experience from play
// (a point a day, designs, releases, ratings, hires, research, offices, the
// factory) gathers in the setting "PTGCollected"; enough of it raises
// "PTGLevel" by one. Every level of the track carries two rewards, the free
// and the premium row, that the player collects by hand; they are what
// unlocks most of the game (apps, paid presentations, new offices, the
// factory, hard mode). Past the last level each level-up earns 10 and 25
// extra gems. Everything lives in the settings, shared by every save slot.
//
// The levels and their rewards are shipped content ("LevelTrack/levels").
// The window is PathToGloryApp; what it must tell the desktop (the level-up
// banner, the taskbar ping, a reward's follow-up) goes through Hooks.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct DayTickSteps;
class Employees;
class Learning;
class Upgrades;
class Factory;
class Creation;
class Presentation;

class PathToGlory {
 public:
  enum class RewardType { AddIntSetting = 0, SetIntSetting = 1, SetBoolSetting = 2 };
  // One row of a level: what it does to which setting, what follows the
  // collection ("" none, or one of kActions), the language keys of its
  // name (empty for gems and apps, which name themselves) and explanation,
  // and the name of its drawn icon (empty: gems and apps have their own).
  struct Reward {
    RewardType type = RewardType::AddIntSetting;
    std::string key;
    int32_t value = 0;
    std::string action;
    std::string titleKey;
    std::string infoKey;
    std::string iconName;
  };
  struct Level {
    Reward free;
    Reward premium;
  };
  // What may follow a collected reward: the upgrades app on its new-offices
  // or its factory section.
  static constexpr std::array<std::string_view, 2> kActions = {"OpenNewOffices", "OpenFactoryInfo"};
  // The largest amount one reward may hand out.
  static constexpr int32_t kMaxRewardValue = 1'000'000;

  struct Hooks {
    std::function<bool()> isTraining;                       // the tutorial's first part runs
    std::function<void(int level)> levelReached;            // the level-up banner
    std::function<void(bool show)> showPing;                // the app's taskbar ping
    std::function<void(const std::string& action)> follow;  // a collected reward's action
  };

  static inline PathToGlory* Instance = nullptr;

  // The threshold's base and the experience multipliers of the game modes
  // (normal, vantor, hard).
  static constexpr int kStartNeeded = 65;
  static constexpr std::array<float, 3> _xpDifficultyMultipliers = {0.75f, 1.0f, 1.25f};
  // Experience needed for the next level at the current level.
  static inline int32_t _needed = 95;

  PathToGlory();
  ~PathToGlory();
  PathToGlory(const PathToGlory&) = delete;
  PathToGlory& operator=(const PathToGlory&) = delete;

  // ---- The table ---------------------------------------------------------------

  // The shipped levels, read once from "LevelTrack/levels" (empty, and the
  // failure logged, when the file cannot be read).
  static const std::vector<Level>& Levels();
  // Replaces the table (tests); ResetLevels() has the next use read the file again.
  static void SetLevels(std::vector<Level> levels);
  static void ResetLevels();
  // Reads a table from its JSON text. A text that is no table, or a row
  // with an unknown type or action, an empty key or a value outside
  // 0..kMaxRewardValue, refuses the whole text: false, the reason in `error`.
  static bool ParseLevels(std::string_view text, std::vector<Level>& out, std::string& error);

 private:
  static bool ReadLevels(std::string_view text, std::vector<Level>& out, std::string& error);

 public:
  static int LevelCount() { return static_cast<int>(Levels().size()); }
  // The level (counted from 1) whose free or premium row sets setting `key`,
  // the first one on the track; 0 when no level does.
  static int LevelOfReward(std::string_view key);

  // ---- Experience ---------------------------------------------------------------

  // Experience needed to leave level `level`: the whole part of
  // 65 × (level + 1)^0.8, plus 30, in single precision.
  static int32_t Needed(int32_t level);
  // "PTGLevel", read below 0 as 0.
  static int32_t CurrentLevel();
  // Adds `amount` points scaled by the slot's mode and rounded up, then
  // raises the level once when they reach the threshold (not while the
  // tutorial's first part runs). A negative amount adds nothing; the
  // points stop at the largest whole number.
  static void AddXp(int amount);
  // Raises the level by one when it is below `neededLevel` (a step of the
  // upgrades app).
  void IncreaseLevel(int neededLevel);

  // ---- Rewards ------------------------------------------------------------------

  // Collects the free or premium row of level item `id`: nothing when the
  // level is not reached, the row is collected or `id` is no item. Answers
  // whether it was collected.
  bool CollectFree(int id);
  bool CollectPremium(int id);
  static bool FreeCollected(int id);
  static bool PremiumCollected(int id);
  // The extra gems past the last level: 10 (free) or 25 (premium) for each
  // level-up not collected yet. Answers whether anything was collected.
  bool ClickAdditionalFreeReward();
  bool ClickAdditionalPremiumReward();
  // An on/off reward collected and turned off since becomes collectable again.
  void CheckRewardChanged(int id);
  // Some reached level has a row to collect, or extra gems wait.
  static bool SomethingToCollect();
  // Shows or hides the taskbar ping by SomethingToCollect().
  void CheckPing();

  // The game screen's start step: the threshold, the repaired rows, the ping.
  void Start();

  // Fills the experience hooks of the parts of the game that hand it out.
  // Any of them may be absent.
  void ConnectExperience(DayTickSteps* days, Employees* staff, Learning* research, Upgrades* premises, Factory* factory,
                         Creation* designer, Presentation* release);

  Hooks hooks;

 private:
  bool Collect(int id, bool premium);
  static void Apply(const Reward& r);
};
