/*
 * Reads the table of levels, turns experience into levels and pays out the rewards of the levels
 * reached. The hooks set by ConnectExperience() lead into AddXp(), which stores the points, raises
 * the level and refreshes the ping; Collect() then applies a row and sets its collected flag.
 * Progress lives in the settings, while the table and the threshold _needed are shared static
 * state. Start() has to run before experience arrives, because _needed otherwise keeps its initial
 * value instead of the one for the stored level.
 */
#include "rewards/path_to_glory.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "designer/creation.h"
#include "management/employees.h"
#include "management/factory.h"
#include "management/learning.h"
#include "management/upgrades.h"
#include "platform/numbers.h"
#include "platform/resources.h"
#include "platform/safe_json.h"
#include "release/presentation.h"
#include "release/rating.h"
#include "rewards/daily_quests.h"
#include "simulation/day_tick_steps.h"
#include "simulation/finance_controller.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/gem_wallet.h"

namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
// Extra gems per uncollected level-up past the last level.
constexpr int64_t kExtraFreeGems = 10;
constexpr int64_t kExtraPremiumGems = 25;

std::optional<std::vector<PathToGlory::Level>> g_levels;

std::string FreeKey(int id) { return "FreeRewardCollected" + std::to_string(id); }
std::string PremiumKey(int id) { return "PremiumRewardCollected" + std::to_string(id); }

// The sum is formed in 64 bits and then clamped, so a counter near the 32-bit limit stays at the
// limit instead of wrapping to a negative number.
int32_t AddSaturated(int32_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int32_t>::min(), kIntMax));
}

bool ParseReward(const nlohmann::json& j, PathToGlory::Reward& r, std::string& error) {
  if (!j.is_object()) {
    error = "a reward is not an object";
    return false;
  }
  // Text members may be absent, but one that is present with another type refuses the reward. The
  // key and the type are still required by the checks further down.
  for (const char* member : {"type", "key", "action", "title", "info", "icon"}) {
    const auto it = j.find(member);
    if (it != j.end() && !it->is_string()) {
      error = std::string("the reward's \"") + member + "\" is not a text";
      return false;
    }
  }
  const std::string type = SafeJson::Text(j, "type");
  if (type == "AddIntSetting") {
    r.type = PathToGlory::RewardType::AddIntSetting;
  } else if (type == "SetIntSetting") {
    r.type = PathToGlory::RewardType::SetIntSetting;
  } else if (type == "SetBoolSetting") {
    r.type = PathToGlory::RewardType::SetBoolSetting;
  } else {
    error = "unknown reward type \"" + type + "\"";
    return false;
  }
  r.key = SafeJson::Text(j, "key");
  if (r.key.empty()) {
    error = "a reward without a key";
    return false;
  }
  const auto value = j.find("value");
  // The order matters: the type is tested before get() converts. A number written as 5.0 is no
  // integer in JSON terms and is refused, and the upper bound makes the later cast to 32 bits
  // lossless.
  if (value == j.end() || !value->is_number_integer() || value->get<int64_t>() < 0 ||
      value->get<int64_t>() > PathToGlory::kMaxRewardValue) {
    error = "the reward of \"" + r.key + "\" has no value within 0.." + std::to_string(PathToGlory::kMaxRewardValue);
    return false;
  }
  r.value = static_cast<int32_t>(value->get<int64_t>());
  r.action = SafeJson::Text(j, "action");
  if (!r.action.empty() &&
      std::find(PathToGlory::kActions.begin(), PathToGlory::kActions.end(), r.action) == PathToGlory::kActions.end()) {
    error = "unknown action \"" + r.action + "\"";
    return false;
  }
  r.titleKey = SafeJson::Text(j, "title");
  r.infoKey = SafeJson::Text(j, "info");
  r.iconName = SafeJson::Text(j, "icon");
  return true;
}

}  // namespace

PathToGlory::PathToGlory() { Instance = this; }

PathToGlory::~PathToGlory() {
  if (Instance != this) return;
  Instance = nullptr;
  // The ratings' hooks are the game's own, not the screen's.
  Rating::hooks.addXp = nullptr;
}

// ---- The table ---------------------------------------------------------------------

bool PathToGlory::ParseLevels(std::string_view text, std::vector<Level>& out, std::string& error) {
  return SafeJson::ReadGuarded([&] { return ReadLevels(text, out, error); }, error);
}

bool PathToGlory::ReadLevels(std::string_view text, std::vector<Level>& out, std::string& error) {
  nlohmann::json doc;
  if (!SafeJson::Parse(text, doc, error)) return false;
  const auto levels = doc.is_object() ? doc.find("levels") : doc.end();
  if (!doc.is_object() || levels == doc.end() || !levels->is_array()) {
    error = "the text has no list \"levels\"";
    return false;
  }
  std::vector<Level> read;
  for (const auto& row : *levels) {
    Level level;
    if (!row.is_object() || !row.contains("free") || !row.contains("premium")) {
      error = "level " + std::to_string(read.size() + 1) + " lacks a free or a premium row";
      return false;
    }
    if (!ParseReward(row["free"], level.free, error) || !ParseReward(row["premium"], level.premium, error)) {
      // The list holds only finished rows, so its size plus one is the number of the row being
      // read: with two rows done, the message starts with "level 3: ".
      error = "level " + std::to_string(read.size() + 1) + ": " + error;
      return false;
    }
    read.push_back(std::move(level));
  }
  // The caller's table is replaced only after every row has passed; a refused text leaves it
  // untouched.
  out = std::move(read);
  return true;
}

// The returned reference points into the shared table, so it must not be kept across SetLevels()
// or ResetLevels().
const std::vector<PathToGlory::Level>& PathToGlory::Levels() {
  if (!g_levels) {
    // The empty table is put in place before reading. If reading fails it stays, so the failure is
    // logged once and later calls do not load the file again until ResetLevels().
    g_levels.emplace();
    const auto text = Resources::LoadText("LevelTrack/levels");
    std::string error = "the file is missing";
    if (!text || !ParseLevels(*text, *g_levels, error))
      CustomDebug::LogError("The level track could not be read: " + error, "LevelTrack/levels");
  }
  return *g_levels;
}

void PathToGlory::SetLevels(std::vector<Level> levels) { g_levels = std::move(levels); }

void PathToGlory::ResetLevels() { g_levels.reset(); }

// ---- Experience ------------------------------------------------------------------

int PathToGlory::LevelOfReward(std::string_view key) {
  // Answers a level counted from 1, while Collect() takes an item counted from 0: a key found in
  // the second row gives 2, and that row is collected with id 1.
  const std::vector<Level>& levels = Levels();
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i].free.key == key || levels[i].premium.key == key) return static_cast<int>(i) + 1;
  return 0;
}

int32_t PathToGlory::Needed(int32_t level) {
  // Level 0 gives a base of 1, so 65 + 30 = 95, the initial value of _needed. Level 1 gives 65 ×
  // 2^0.8, about 113.2, cut to 113, so 143.
  const float base = static_cast<float>(std::max(level, 0)) + 1.0f;
  return AddSaturated(Num::FloatToInt(std::floor(static_cast<float>(kStartNeeded) * Num::Pow(base, 0.8f))), 30);
}

int32_t PathToGlory::CurrentLevel() { return std::max(Data::GetIntSetting("PTGLevel", 0), 0); }

void PathToGlory::AddXp(int amount) {
  // Zero has to pass, since IncreaseLevel() calls this with 0 to trigger the level-up.
  if (amount < 0) return;
  // A damaged mode of the slot counts as normal.
  const float m = _xpDifficultyMultipliers[FinanceController::ModeIndex()];
  // Rounding up means that a positive amount always earns at least one point: in normal mode
  // (0.75) 1 point stays 1 and 10 points become 8.
  const int32_t x = Num::FloatToInt(std::ceil(static_cast<double>(amount) * static_cast<double>(m)));
  const int32_t collected = AddSaturated(std::max(Data::GetIntSetting("PTGCollected", 0), 0), x);
  Data::SetIntSetting("PTGCollected", collected);
  PathToGlory* self = Instance;
  // The points are already stored at this line, so those earned during the tutorial are kept, and
  // the first call after it can raise the level.
  if (collected < _needed) return;
  if (self && self->hooks.isTraining && self->hooks.isTraining()) return;

  const int32_t level = AddSaturated(CurrentLevel(), 1);
  Data::SetIntSetting("PTGLevel", level);
  // Level-ups past the table have no rows to collect, so they are counted instead. With a table of
  // 3 levels, reaching level 4 adds one to each counter, which CollectExtra() later turns into
  // gems.
  if (level > LevelCount()) {
    Data::SetIntSetting("ptg_free_rewards", AddSaturated(std::max(Data::GetIntSetting("ptg_free_rewards", 0), 0), 1));
    Data::SetIntSetting("ptg_premium_rewards",
                        AddSaturated(std::max(Data::GetIntSetting("ptg_premium_rewards", 0), 0), 1));
  }
  // Has to come before _needed is recomputed, as the old threshold is what was paid. From level 0
  // with 98 points, 3 remain and the next threshold is 143. A remainder above the new threshold
  // waits for the next call, since one call raises one level at most.
  Data::SetIntSetting("PTGCollected", collected - _needed);
  _needed = Needed(level);
  if (self) {
    if (self->hooks.levelReached) self->hooks.levelReached(level);
    self->CheckPing();
  }
}

void PathToGlory::IncreaseLevel(int neededLevel) {
  if (CurrentLevel() >= neededLevel) return;
  // Replaces the gathered points with exactly the threshold, so that AddXp(0) raises one level and
  // leaves 0 points. While the tutorial blocks level-ups, the full bar stays stored for a later
  // call.
  Data::SetIntSetting("PTGCollected", _needed);
  AddXp(0);
}

// ---- Rewards ------------------------------------------------------------------------

bool PathToGlory::FreeCollected(int id) { return Data::GetBoolSetting(FreeKey(id), false); }
bool PathToGlory::PremiumCollected(int id) { return Data::GetBoolSetting(PremiumKey(id), false); }

void PathToGlory::Apply(const Reward& r) {
  if (r.key == "Gems") {
    // The wallet's own rules: the balance saturates and never goes below 0.
    if (r.type == RewardType::AddIntSetting) {
      GemWallet::Add(r.value);
    } else {
      // A reward that sets the balance bypasses GemWallet::Add(), so the wallet's range is applied
      // here.
      Data::SetIntSetting("Gems", std::clamp(r.value, 0, GemWallet::kMaxGems));
    }
    if (DailyQuests::Instance) DailyQuests::Instance->UpdateGems();
    return;
  }
  switch (r.type) {
    case RewardType::AddIntSetting:
      Data::SetIntSetting(r.key, AddSaturated(Data::GetIntSetting(r.key, 0), r.value));
      break;
    case RewardType::SetIntSetting:
      Data::SetIntSetting(r.key, r.value);
      break;
    case RewardType::SetBoolSetting:
      Data::SetBoolSetting(r.key, r.value != 0);
      break;
  }
}

bool PathToGlory::Collect(int id, bool premium) {
  // Item `id` is open once the level exceeds it: at level 2, items 0 and 1 can be collected and
  // item 2 cannot. This check also guards the table access below.
  if (id < 0 || id >= LevelCount() || id >= CurrentLevel()) return false;
  const std::string flag = premium ? PremiumKey(id) : FreeKey(id);
  if (Data::GetBoolSetting(flag, false)) return false;
  const Level& level = Levels()[static_cast<size_t>(id)];
  const Reward& r = premium ? level.premium : level.free;
  Apply(r);
  // Set before the follow-up hook and the ping run, so both already see the row as collected and
  // it cannot be paid twice from there.
  Data::SetBoolSetting(flag, true);
  if (!r.action.empty() && hooks.follow) hooks.follow(r.action);
  CheckPing();
  return true;
}

bool PathToGlory::CollectFree(int id) { return Collect(id, false); }
bool PathToGlory::CollectPremium(int id) { return Collect(id, true); }

namespace {
bool CollectExtra(const char* key, int64_t perLevel) {
  const int32_t c = Data::GetIntSetting(key, 0);
  if (c <= 0) return false;
  // The product is formed in 64 bits and capped at the wallet's maximum before it is narrowed: 3
  // premium level-ups give 75 gems, and a huge counter cannot overflow.
  const int64_t gems = std::min<int64_t>(int64_t{c} * perLevel, GemWallet::kMaxGems);
  if (DailyQuests::Instance) {
    DailyQuests::Instance->AddGems(static_cast<int32_t>(gems));
  } else {
    GemWallet::Add(static_cast<int32_t>(gems));
  }
  Data::SetIntSetting(key, 0);
  return true;
}
}  // namespace

bool PathToGlory::ClickAdditionalFreeReward() {
  if (!CollectExtra("ptg_free_rewards", kExtraFreeGems)) return false;
  CheckPing();
  return true;
}

bool PathToGlory::ClickAdditionalPremiumReward() {
  if (!CollectExtra("ptg_premium_rewards", kExtraPremiumGems)) return false;
  CheckPing();
  return true;
}

void PathToGlory::CheckRewardChanged(int id) {
  if (id < 0 || id >= LevelCount()) return;
  const Level& level = Levels()[static_cast<size_t>(id)];
  // Only on/off rewards can be checked this way: their setting shows whether the reward still
  // holds, whereas an amount that was spent looks the same as one never given.
  if (level.free.type == RewardType::SetBoolSetting && FreeCollected(id) &&
      !Data::GetBoolSetting(level.free.key, false))
    Data::SetBoolSetting(FreeKey(id), false);
  if (level.premium.type == RewardType::SetBoolSetting && PremiumCollected(id) &&
      !Data::GetBoolSetting(level.premium.key, false))
    Data::SetBoolSetting(PremiumKey(id), false);
}

bool PathToGlory::SomethingToCollect() {
  const int32_t level = CurrentLevel();
  const int n = LevelCount();
  // Both bounds are needed: rows above the current level are not open yet, and a level past the
  // end of the table has no row.
  for (int i = 0; i < std::min(n, level); ++i)
    if (!FreeCollected(i) || !PremiumCollected(i)) return true;
  return level >= n &&
         (Data::GetIntSetting("ptg_free_rewards", 0) > 0 || Data::GetIntSetting("ptg_premium_rewards", 0) > 0);
}

void PathToGlory::CheckPing() {
  if (hooks.showPing) hooks.showPing(SomethingToCollect());
}

void PathToGlory::Start() {
  // The threshold is not saved, so it is derived again from the stored level. The rows are
  // repaired before the ping, which thereby counts the ones that became collectable again.
  _needed = Needed(CurrentLevel());
  for (int i = 0; i < LevelCount(); ++i) CheckRewardChanged(i);
  CheckPing();
}

void PathToGlory::ConnectExperience(DayTickSteps* days, Employees* staff, Learning* research, Upgrades* premises,
                                    Factory* factory, Creation* designer, Presentation* release) {
  // Captures nothing and calls a static method, so experience is still counted when no PathToGlory
  // object exists; only the banner and the ping are then left out.
  const auto add = [](int amount) { AddXp(amount); };
  if (days) days->addXp = add;
  if (staff) staff->hooks.addXp = add;
  if (research) research->hooks.addXp = add;
  if (factory) factory->hooks.addXp = add;
  if (designer) designer->hooks.addXp = add;
  if (release) release->hooks.addXp = add;
  Rating::hooks.addXp = add;
  if (premises) {
    premises->hooks.addXp = add;
    // The office's third level lifts the track to its second level and
    // collects that level's free reward.
    premises->hooks.secondOfficeLevelReached = [] {
      // The instance is looked up when the hook fires, not when it is connected, so the hook does
      // nothing after the track has been destroyed.
      if (!Instance) return;
      Instance->IncreaseLevel(2);
      Instance->CollectFree(1);
    };
  }
}
