/*
 * Tests a table of goals against saved values at a fixed interval, records the ones reached, pays
 * their rewards and reports progress to the platform's game service. Start must run first: it
 * loads the retry list and sets the timer that Update counts down to each CheckAchievements.
 * Results are kept twice: in the loaded slot, which decides what counts as reached there, and in
 * the profile settings, which let gems be paid only once. A report stays on the retry list until
 * the service confirms it. Gems wait in a profile counter, which also drives the ping, until
 * GetAchievementGem moves them to the wallet.
 */
#include "rewards/achievements.h"

#include <algorithm>
#include <cmath>

#include "management/statistic.h"
#include "platform/game_service.h"
#include "platform/numbers.h"
#include "rewards/daily_quests.h"
#include "rewards/path_to_glory.h"
#include "rewards/sandbox_use.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"

namespace {
// Key("Achievement", 3) gives "Achievement3". Saved flags therefore belong to a position in the
// table, and moving or inserting entries would hand them to other achievements.
std::string Key(const char* prefix, int i) { return prefix + std::to_string(i); }
constexpr const char* kRetryKey = "report_achievements";
// The count a title's fill holds ("10000"), or -1 for a fill that is no count.
int64_t FillCount(const std::string& fill) {
  // Eighteen digits always fit in 64 bits, so stoll can't overflow. A sign, a space or a decimal
  // point makes the fill plain text.
  if (fill.empty() || fill.size() > 18 ||
      !std::all_of(fill.begin(), fill.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return std::stoll(fill);
}
// A number put into a title is grouped as the player chose; other fills stay as they are.
std::string FillText(const std::string& fill) {
  const int64_t n = FillCount(fill);
  return n < 0 ? fill : CustomMath::FormatInt(n);
}
}  // namespace

// Built at the first call and shared from then on. "all_research" needs 1,000 because
// CheckAchievements saves the research share in thousandths; "ten_years" needs 10 × 365 = 3,650
// days.
const std::vector<Achievements::Entry>& Achievements::Table() {
  // key, fill, tested key, type, needed, gems, secret, service id, icon
  static const std::vector<Entry> table = {
      {"company_value", "100000000", "CompanyPrice", SaveLong, 100'000'000, 10, false, "company_value_1", "money"},
      {"company_value", "1000000000", "CompanyPrice", SaveLong, 1'000'000'000, 25, false, "company_value_2", "money"},
      {"company_value", "10000000000", "CompanyPrice", SaveLong, 10'000'000'000, 50, false, "company_value_3", "money"},
      {"fans", "10000", "Fans", SaveLong, 10'000, 10, false, "fans_1", "fans"},
      {"fans", "1000000", "Fans", SaveLong, 1'000'000, 30, false, "fans_2", "fans"},
      {"research_points", "1000", "ResearchPoints", SaveInt, 1'000, 15, false, "research_points", "research"},
      {"all_research", "", "ResearchesProgress", SaveInt, 1'000, 60, false, "all_research", "research"},
      {"office_level", "5", "OfficeLevel", SaveInt, 5, 20, false, "office_level", "upgrades"},
      {"shops", "5", "ShopsNumber", SaveInt, 5, 25, false, "shops", "shop"},
      {"ten_years", "", "TotalDays", SaveInt, 3'650, 40, false, "ten_years", "calendar"},
      {"track_level", "10", "PTGLevel", SettingInt, 10, 20, false, "track_level_1", "level_track"},
      {"track_level", "30", "PTGLevel", SettingInt, 30, 50, false, "track_level_2", "level_track"},
      {"night_owl", "", "HaloweenMenuUnlocked", SettingBool, 1, 15, true, "night_owl", "music"},
  };
  return table;
}

Achievements::Achievements(DailyQuests& wallet) : wallet_(wallet), table_(Table()) {
  Instance = this;
  SetTable({});
}

Achievements::~Achievements() {
  if (Instance == this) Instance = nullptr;
  Statistic::achievements.clear();
}

void Achievements::SetTable(std::vector<Entry> table) {
  // An empty table stands for the built-in one, which is how the constructor fills it.
  table_ = table.empty() ? Table() : std::move(table);
  Statistic::achievements.clear();
  // Statistic gets one record per entry in the same order, so an index means the same achievement
  // in both.
  for (const Entry& e : table_) Statistic::achievements.push_back({e.secret, e.type});
}

// A service set on this object takes precedence over the game's current one.
GameService& Achievements::Service() const { return service ? *service : GameService::Current(); }

void Achievements::Start() {
  // The retry list as saved: only indices of the table, each once.
  _achievementsToReport.clear();
  const auto stored = Data::GetIntArraySetting(kRetryKey);
  for (int32_t i : *stored)
    if (i >= 0 && i < Count()) Enlist(i);
  // A shorter list means that something was dropped: with the built-in table, [2, 2, 99] becomes
  // [2].
  if (_achievementsToReport.size() != stored->size()) CustomDebug::Log("Achievements: retry list repaired");
  onSave_ = Data::ON_SAVE_ACTION.Subscribe([this] { SaveRetryList(); });
  // The first check comes a full interval after the start, not at once.
  _delay = updateRate;
  if (Data::GetInt("GameMode", 0) == 1) return;
  CheckPing();
  // A sandbox slot reports nothing, not even what the profile earned elsewhere.
  if (!SandboxUse::SlotCounts()) return;
  // Everything the profile has earned is unlocked again at each start, which also covers
  // achievements reached while signed out.
  auto reportUnlocked = [this] {
    for (int i = 0; i < Count(); ++i)
      if (Data::GetBoolSetting(Key("Achievement", i), false)) Service().UnlockAchievement(At(i).cloudKey, nullptr);
  };
  if (Service().IsSignedIn()) {
    reportUnlocked();
  } else {
    Service().Authenticate(true, [reportUnlocked](SignInStatus s) {
      if (s == SignInStatus::Success) reportUnlocked();
    });
  }
}

void Achievements::Update(float dt) {
  _delay -= dt;
  if (_delay > 0) return;
  _delay = updateRate;
  if (!SandboxUse::SlotCounts()) {
    // A slot that doesn't count can stop checking altogether: this delay won't run out in play,
    // and Start sets a normal one again.
    _delay = std::numeric_limits<float>::max();
    return;
  }
  CheckAchievements();
}

// Save types read the loaded slot and Setting types the profile. Booleans become 0 or 1, so an
// entry that needs 1 works like a count.
int64_t Achievements::ReadValue(const Entry& e) {
  switch (e.type) {
    case SaveInt:
      return Data::GetInt(e.charKey, 0);
    case SaveFloat:
      // A damaged float (not a number, beyond 64 bits) is cut without undefined behaviour.
      return Num::ToLong(Data::GetFloat(e.charKey, 0.0f));
    case SaveLong:
      return Data::GetLong(e.charKey, 0);
    case SaveBool:
      return Data::GetBool(e.charKey, false) ? 1 : 0;
    case SettingInt:
      return Data::GetIntSetting(e.charKey, 0);
    case SettingBool:
      return Data::GetBoolSetting(e.charKey, false) ? 1 : 0;
    default:
      return 0;
  }
}

float Achievements::ProgressOf(int64_t v, int64_t needed) {
  // A goal of zero or less is settled here, before it could be divided by.
  if (needed <= 0 || v <= 0) return v > 0 ? 100.0f : 0.0f;
  if (v >= needed) return 100.0f;
  // v < needed here, so v × 100 fits in 128 bits and the quotient below 100.
  const __int128 scaled = static_cast<__int128>(v) * 100'000'000 / needed;
  return static_cast<float>(static_cast<double>(scaled) / 1'000'000.0);
}

void Achievements::CheckAchievements() {
  const int mode = Data::GetInt("GameMode", 0);
  if (mode == 1) return;
  // Stored before the loop because the "all_research" entry reads it back: half of the research is
  // saved as 500.
  Data::SetInt("ResearchesProgress", static_cast<int32_t>(Statistic::GetResearchesProgress() * 1000.0f));
  if (mode == 2) Data::SetIntSetting("HardModeProgress", static_cast<int32_t>(Statistic::GetGameProgress() * 1000.0f));
  // The retries walk a copy: an answer given at once removes entries meanwhile.
  if (!_achievementsToReport.empty() && Service().IsSignedIn()) {
    const std::vector<int> retries = _achievementsToReport;
    // A retry sends the profile's best progress, which may come from another slot than the loaded
    // one.
    for (int i : retries) Report(i, Data::GetFloatSetting(Key("AchievementProgress", i), 0.0f));
  }
  for (int i = 0; i < Count(); ++i) {
    if (Reached(i)) continue;
    const Entry& e = At(i);
    // A profile-wide value a sandbox wrote counts nowhere.
    if (e.type >= SettingInt && SandboxUse::ProfileValueTouched(e.charKey)) continue;
    const int64_t v = ReadValue(e);
    const float p = ProgressOf(v, e.needed);
    if (v >= e.needed) {
      // From here on Reached is true for this slot, so later checks skip the entry.
      Data::SetBool(Key("Achievement", i), true);
      const bool granted = Data::GetBoolSetting(Key("Achievement", i), false);
      // A goal on slot values gives experience and its message once in every slot. A goal on a
      // profile value that was already granted gives neither, since any new slot would meet it
      // straight away.
      if (!(e.type >= SettingInt && granted)) {
        // Ten experience points per gem: a reward of 25 gems adds 250.
        PathToGlory::AddXp(e.rewardGems * 10);
        if (hooks.reached) hooks.reached(Title(i));
      }
      // Gems are granted once per profile. They are only added to the waiting counter here and
      // reach the wallet when the player collects them.
      if (!granted) {
        Data::SetBoolSetting(Key("Achievement", i), true);
        Data::AddIntSetting("AchievementGems", e.rewardGems);
        CheckPing();
        // Listed before it is reported, because an answer given at once takes it off the list; the
        // other way round, a delivered report would be listed again.
        Enlist(i);
        Report(i, 100.0f);
      }
    }
    // Progress only rises: falling from 80 to 50 percent changes nothing. The slot keeps its own
    // best, and only a new best for the whole profile is reported. Secret entries store no
    // progress.
    if (!e.secret && p > Data::GetFloat(Key("AchievementProgress", i), 0.0f)) {
      Data::SetFloat(Key("AchievementProgress", i), p);
      if (p > Data::GetFloatSetting(Key("AchievementProgress", i), 0.0f)) {
        Data::SetFloatSetting(Key("AchievementProgress", i), p);
        Enlist(i);
        Report(i, p);
      }
    }
  }
}

void Achievements::Report(int i, float percent) {
  if (i < 0 || i >= Count()) return;
  // A damaged value that is no finite number is sent as 0, the rest within 0 to 100.
  const float p = std::clamp(std::isfinite(percent) ? percent : 0.0f, 0.0f, 100.0f);
  Service().ReportAchievementProgress(At(i).cloudKey, p, [this, i](bool ok) {
    // A failed report stays listed, and the next check made while signed in sends it again.
    if (ok) Unlist(i);
  });
}

void Achievements::Enlist(int i) {
  if (std::find(_achievementsToReport.begin(), _achievementsToReport.end(), i) == _achievementsToReport.end())
    _achievementsToReport.push_back(i);
}

void Achievements::Unlist(int i) {
  _achievementsToReport.erase(std::remove(_achievementsToReport.begin(), _achievementsToReport.end(), i),
                              _achievementsToReport.end());
}

void Achievements::SaveRetryList() {
  Data::SetIntArraySetting(kRetryKey, std::vector<int32_t>(_achievementsToReport.begin(), _achievementsToReport.end()));
}

bool Achievements::GetAchievementGem(int id) {
  if (Data::GetInt("GameMode", 0) == 1 || id < 0 || id >= Count()) return false;
  // The goal must be reached in the loaded slot, but the collected flag belongs to the profile, so
  // gems taken in one slot are gone for the others too.
  if (!Reached(id) || Collected(id)) return false;
  // The flag is set before the gems are paid, so a repeated call is turned away above.
  Data::SetBoolSetting(Key("AchievementGemCollected", id), true);
  wallet_.AddGems(At(id).rewardGems);
  // With 35 gems waiting, taking 25 leaves 10; a counter that is too low stops at zero.
  Data::SetIntSetting("AchievementGems", std::max(0, Data::GetIntSetting("AchievementGems", 0) - At(id).rewardGems));
  CheckPing();
  return true;
}

void Achievements::CheckPing() {
  if (hooks.showPing) hooks.showPing(Data::GetIntSetting("AchievementGems", 0) > 0);
}

bool Achievements::Reached(int i) { return Data::GetBool(Key("Achievement", i), false); }
bool Achievements::Collected(int i) { return Data::GetBoolSetting(Key("AchievementGemCollected", i), false); }
float Achievements::Progress(int i) {
  const float p = Data::GetFloat(Key("AchievementProgress", i), 0.0f);
  return std::isfinite(p) ? std::clamp(p, 0.0f, 100.0f) : 0.0f;
}

int Achievements::ReachedCount() const {
  int n = 0;
  for (int i = 0; i < Count(); ++i) n += Reached(i) ? 1 : 0;
  return n;
}

std::vector<int> Achievements::RowOrder() const {
  // Rewards ready to collect come first, then open goals, then finished ones; each group keeps the
  // table's order.
  std::vector<int> toCollect, open, done;
  for (int i = 0; i < Count(); ++i) {
    if (!Reached(i)) {
      open.push_back(i);
    } else if (Collected(i)) {
      done.push_back(i);
    } else {
      toCollect.push_back(i);
    }
  }
  toCollect.insert(toCollect.end(), open.begin(), open.end());
  toCollect.insert(toCollect.end(), done.begin(), done.end());
  return toCollect;
}

std::string Achievements::Title(int i) const {
  const Entry& e = At(i);
  // A secret achievement hides its title until this slot has reached it.
  if (e.secret && !Reached(i)) return LanguageController::GetCapString("secret_achievement");
  // A title about a count takes the count's form ("10 000 фанатов").
  const int64_t count = FillCount(e.fillValue);
  const std::string key = "ach." + e.key;
  // A fill that is a count picks the wording for that number, while an empty or textual fill uses
  // the plain key.
  std::string t = LanguageController::GetCapString(count < 0 ? key : LanguageController::CountKey(key, count));
  const size_t at = t.find("{0}");
  // Only the first {0}, three characters long, is replaced; a title without it stays as it is.
  if (!e.fillValue.empty() && at != std::string::npos) t.replace(at, 3, FillText(e.fillValue));
  return t;
}
