// The typed store of the loaded slot and of the settings, and the hand-over
// of the employee lists that travel with the slot record.
#include "state/data.h"

#include <algorithm>

#include "platform/numbers.h"

// Keeps one slot record and one settings record as static state, and answers reads, writes and
// erases on their typed maps: slot values go to _save, settings to _settings. Rival products exist
// twice, as the live lists in _newsComponents and in saved form inside _save. AdoptSaveRecord
// copies the record into the live lists, and StoreLiveStateInRecord copies changes back before the
// record is written. Stamps per run of products tell the second step which runs it may skip.
// Employee lists cross the same boundary through the two hooks, so live changes to them reach the
// record only when the store hook runs.
Data::SaveObject Data::_save;
// Null unless a day is held. The functions here that replace _save as a whole release it first,
// because the kept record belongs to the slot being left.
std::unique_ptr<Data::SaveObject> Data::_heldDay;
Data::SettingsObject Data::_settings;
// _save exists even when no slot is loaded, so this flag is what tells an empty fresh slot from no
// slot at all.
bool Data::_saveLoaded = false;
int Data::_saveId = 0;
bool Data::Inited = false;
bool Data::LockSave = false;
int Data::Language = 0;
Event<> Data::ON_SAVE_ACTION;

namespace {
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Find gives a null pointer for an absent key, so a stored 0 is returned as 0 and does not fall
// back to def. D is deduced apart from V, which lets the default have another type that converts
// to V. The result is a copy, so later changes to the map do not reach the caller.
template <typename V, typename K, typename D>
V GetOr(const SerializableDictionary<V>& map, const K& key, D def) {
  const V* v = map.Find(key);
  return v ? *v : V(def);
}
}  // namespace

// ---- Records in memory ---------------------------------------------------------

Data::EmployeeRecordHooks& Data::EmployeeHooks() {
  static EmployeeRecordHooks hooks;
  return hooks;
}

namespace {
// Calling an empty std::function throws std::bad_function_call, hence the test. With no hook set,
// the lists simply stay in the record.
void AdoptEmployeeLists(const Data::SaveObject& record) {
  if (Data::EmployeeHooks().adopt) Data::EmployeeHooks().adopt(record);
}
}  // namespace

// The order matters: the record is moved into _save first, then the employee hook runs, then the
// catalogue is rebuilt from it, and last both sides get equal stamps. Each step reads what the one
// before it left.
void Data::AdoptSaveRecord(SaveObject record) {
  ReleaseHeldDay();
  _save = std::move(record);
  _saveLoaded = true;
  // Runs after _save and _saveLoaded are set, so a hook that reads values through Data sees the
  // new slot and not the old one.
  AdoptEmployeeLists(_save);
  // The loops below index _newsComponents[k][c] without sizing it, so they rely on the full grid
  // of kinds and companies being in place after this call.
  ResetCatalogue();
  const auto& kinds = _save.NewsComponents.value;
  // Bounded on both sides: a record with 8 kinds fills lists 0 to 7 and leaves the others as the
  // reset made them, while in one with 12 kinds the last two are not copied.
  for (size_t k = 0; k < kinds.size() && k < static_cast<size_t>(KIND_COUNT); ++k) {
    const auto& companies = kinds[k].value;
    for (size_t c = 0; c < companies.size() && c < static_cast<size_t>(COMPANY_COUNT); ++c)
      _newsComponents[k][c] = companies[c].value;
  }
  // The record's lists are the live ones now: both get the same stamps.
  auto& stored = _save.NewsComponents.value;
  constexpr size_t kRun = JsonArrayCache<NewsComponent>::kRun;
  for (size_t k = 0; k < stored.size() && k < static_cast<size_t>(KIND_COUNT); ++k) {
    for (size_t c = 0; c < stored[k].value.size() && c < static_cast<size_t>(COMPANY_COUNT); ++c) {
      // One call per run, made with the id of its first product. With runs of 8, a list of 20
      // products is stamped at ids 0, 8 and 16.
      for (size_t id = 0; id < _newsComponents[k][c].size(); id += kRun) StampCatalogueRun(k, c, id);
      // With equal stamps on both sides, the next StoreLiveStateInRecord passes over this list
      // until one of its runs is stamped anew.
      stored[k].value[c].stamps = _catalogueStamps[k][c];
      stored[k].value[c].textStamps = _catalogueStamps[k][c];
    }
  }
}

// Leaves _saveId alone, so the number under which the empty record will be saved has to be set by
// the caller.
void Data::StartFreshSave() {
  ReleaseHeldDay();
  _save = SaveObject{};
  _saveLoaded = true;
  AdoptEmployeeLists(_save);
  ResetCatalogue();
}

// Works on each list in three steps: cut it to the live length, compare the products both sides
// have in runs whose stamps differ, then append what the live list has gained. Two sets of stamps
// come out of it: stamps says which live state was last looked at, textStamps says when the
// content last really differed.
void Data::StoreLiveStateInRecord() {
  if (EmployeeHooks().store) EmployeeHooks().store(_save);
  // Updated in place and only where a list changed, so each list keeps the
  // text it was last saved as (a save writes anew only what changed).
  auto& kinds = _save.NewsComponents.value;
  // Brings the saved form to the full grid even if the record came from a shorter text. Entries
  // added here have no stamps yet.
  kinds.resize(KIND_COUNT);
  for (int k = 0; k < KIND_COUNT; ++k) {
    auto& companies = kinds[static_cast<size_t>(k)].value;
    companies.resize(COMPANY_COUNT);
    for (int c = 0; c < COMPANY_COUNT; ++c) {
      auto& entry = companies[static_cast<size_t>(c)];
      const auto& stamps = _catalogueStamps[static_cast<size_t>(k)][static_cast<size_t>(c)];
      // The vectors are compared with their lengths, so a list that gained a run counts as changed
      // even when all its earlier stamps agree.
      if (entry.stamps == stamps) continue;  // unchanged since it was last brought up to date
      // Only the runs stamped since, and in them only the products that
      // differ, are compared and copied (a week moves the popularity of a
      // few products on sale). A run whose products all compare the same
      // keeps its text stamp, so its text is not compared again.
      const auto& live = _newsComponents[static_cast<size_t>(k)][static_cast<size_t>(c)];
      auto& list = entry.value;
      // Kept because the resize and the insert below both change list.size(), while the last loop
      // must know whether the list grew or shrank.
      const size_t before = list.size();
      if (list.size() > live.size()) list.resize(live.size());
      constexpr size_t kRun = JsonArrayCache<NewsComponent>::kRun;
      // Rounds up so that a partly filled last run counts: with runs of 8, 17 products give (17 +
      // 7) / 8 = 3 runs.
      const size_t runs = (live.size() + kRun - 1) / kRun;
      // 0 stands for "no stamp", the same value that new textStamps entries are filled with.
      auto stampOf = [&](size_t r) { return r < stamps.size() ? stamps[r] : 0; };
      entry.textStamps.resize(runs, 0);
      for (size_t r = 0; r * kRun < list.size(); ++r) {
        // A run is skipped only when both sides have a stamp for it and the two agree. A run
        // without a saved stamp is compared product by product.
        if (r < entry.stamps.size() && r < stamps.size() && entry.stamps[r] == stamps[r]) continue;
        bool changed = false;
        for (size_t i = r * kRun; i < list.size() && i < (r + 1) * kRun; ++i) {
          // Comparing the rating by its bits also means a NaN rating equals itself, so it does not
          // count as a change at each save.
          if (SameJsonText<NewsComponent>{}(list[i], live[i])) continue;
          list[i] = live[i];
          changed = true;
        }
        // A run that compared equal still takes a stamp if it had none, otherwise it would keep
        // the 0 that marks it as unstamped.
        if (changed || entry.textStamps[r] == 0) entry.textStamps[r] = stampOf(r);
      }
      // The list is no longer than the live one after the cut above, so the range is valid, and
      // empty when nothing was added. With 5 stored and 7 live products it copies those at 5 and
      // 6.
      list.insert(list.end(), live.begin() + static_cast<std::ptrdiff_t>(list.size()), live.end());
      // The runs that gained products were stamped when they did; a list
      // that lost some (never in play) is compared at every write.
      for (size_t r = std::min(before, live.size()) / kRun; before != live.size() && r < runs; ++r)
        entry.textStamps[r] = before < live.size() ? stampOf(r) : 0;
      // Must come last: the loop above reads the old stamps, and taking the new ones earlier would
      // make each changed run look unchanged.
      entry.stamps = stamps;
    }
  }
}

// The hook gets the emptied record, so the live employee lists are reset along with the store. The
// hooks themselves and the listeners of ON_SAVE_ACTION stay registered.
void Data::ResetAll() {
  ReleaseHeldDay();
  _save = SaveObject{};
  _saveLoaded = false;
  _settings = SettingsObject{};
  _saveId = 0;
  _loadError.clear();
  Inited = false;
  LockSave = false;
  Language = 0;
  AdoptEmployeeLists(_save);
  ResetCatalogue();
  // Clearing the flag with the lists makes IsDatabaseLoaded answer false until
  // InitializeComponentsDatabase runs again.
  _chars.clear();
  _charsLoaded = false;
  COMPANY_NAMES = COMPANY_NAMES_BUILT_IN;
}

// ---- Save values -----------------------------------------------------------------

int32_t Data::GetInt(std::string_view key, int32_t def) { return GetOr(_save.Ints, key, def); }
void Data::SetInt(std::string_view key, int32_t value) { _save.Ints.Set(key, value); }
// Edit answers false when the key is absent, and only then does defValue count. With add 5 and
// defValue 10, a stored 3 becomes 8, while an absent key is stored as 15. The lambda also sets v,
// so the new total is returned without a second lookup.
int32_t Data::AddInt(std::string_view key, int32_t add, int32_t defValue) {
  int32_t v = 0;
  if (_save.Ints.Edit(key, [&](int32_t& stored) { v = stored = Num::WrapAdd(stored, add); })) return v;
  v = Num::WrapAdd(defValue, add);
  SetInt(key, v);
  return v;
}
bool Data::HasInt(std::string_view key) { return _save.Ints.Contains(key); }
void Data::DeleteInt(std::string_view key) { _save.Ints.Erase(key); }

int64_t Data::GetLong(std::string_view key, int64_t def) { return GetOr(_save.Longs, key, def); }
void Data::SetLong(std::string_view key, int64_t value) { _save.Longs.Set(key, value); }
int64_t Data::AddLong(std::string_view key, int64_t add, int64_t defValue) {
  int64_t v = 0;
  if (_save.Longs.Edit(key, [&](int64_t& stored) { v = stored = Num::WrapAdd64(stored, add); })) return v;
  v = Num::WrapAdd64(defValue, add);
  SetLong(key, v);
  return v;
}
void Data::DeleteLong(std::string_view key) { _save.Longs.Erase(key); }

float Data::GetFloat(std::string_view key, float def) { return GetOr(_save.Floats, key, def); }
void Data::SetFloat(std::string_view key, float value) { _save.Floats.Set(key, value); }
// Ordinary float addition, so small steps vanish on large totals: 16777216 + 1 stays 16777216.
void Data::AddFloat(std::string_view key, float add, float defValue) { SetFloat(key, GetFloat(key, defValue) + add); }
void Data::DeleteFloat(std::string_view key) { _save.Floats.Erase(key); }

std::string Data::GetString(std::string_view key, std::string_view def) {
  const std::string* v = _save.Strings.Find(key);
  return v ? *v : std::string(def);
}
void Data::SetString(std::string_view key, std::string_view value) { _save.Strings.Set(key, std::string(value)); }
void Data::DeleteString(std::string_view key) { _save.Strings.Erase(key); }

// Any non-zero integer reads as on, so a stored 2 is true here, unlike in GetBoolSetting. A stored
// 0 is false even when def is true.
bool Data::GetBool(std::string_view key, bool def) {
  const int32_t* v = _save.Bools.Find(key);
  return v ? *v != 0 : def;
}
void Data::SetBool(std::string_view key, bool value) { _save.Bools.Set(key, value ? 1 : 0); }
void Data::DeleteBool(std::string_view key) { _save.Bools.Erase(key); }

Color Data::GetColor(std::string_view key) { return GetColor(key, kWhite); }
Color Data::GetColor(std::string_view key, Color def) { return GetOr(_save.Colors, key, def); }
void Data::SetColor(std::string_view key, Color value) { _save.Colors.Set(key, value); }
void Data::DeleteColor(std::string_view key) { _save.Colors.Erase(key); }

Vector2 Data::GetVector2(std::string_view key, float defX, float defY) { return GetVector2(key, Vector2{defX, defY}); }
Vector2 Data::GetVector2(std::string_view key, Vector2 def) { return GetOr(_save.Vectors, key, def); }
void Data::SetVector2(std::string_view key, Vector2 value) { _save.Vectors.Set(key, value); }
void Data::DeleteVector(std::string_view key) { _save.Vectors.Erase(key); }

std::vector<int32_t> Data::GetIntArray(std::string_view key) { return GetIntArray(key, {}); }
std::vector<int32_t> Data::GetIntArray(std::string_view key, const std::vector<int32_t>& def) {
  const IntArray* v = _save.IntArrays.Find(key);
  return v ? v->value : def;
}
void Data::SetIntArray(std::string_view key, const std::vector<int32_t>& value) {
  _save.IntArrays.Set(key, IntArray{value});
}
void Data::DeleteIntArray(std::string_view key) { _save.IntArrays.Erase(key); }

std::vector<int64_t> Data::GetLongArray(std::string_view key) { return GetLongArray(key, {}); }
std::vector<int64_t> Data::GetLongArray(std::string_view key, const std::vector<int64_t>& def) {
  const LongArray* v = _save.LongArrays.Find(key);
  return v ? v->value : def;
}
void Data::SetLongArray(std::string_view key, const std::vector<int64_t>& value) {
  _save.LongArrays.Set(key, LongArray{value});
}
void Data::DeleteLongArray(std::string_view key) { _save.LongArrays.Erase(key); }
// With cap 3, {5, 7, 9} becomes {7, 9, 0}, and an absent key becomes {0, 0}: the starting period
// and the new one. At most one entry goes per call, so an array already longer than cap keeps its
// length and does not shrink to it. cap must be at least 1, so that there is an entry to erase
// whenever the test holds.
void Data::RollLongArray(std::string_view key, size_t cap) {
  std::vector<int64_t> values = GetLongArray(key, {0});
  if (values.size() >= cap) values.erase(values.begin());
  values.push_back(0);
  SetLongArray(key, values);
}

std::vector<std::string> Data::GetStringArray(std::string_view key) { return GetStringArray(key, {}); }
std::vector<std::string> Data::GetStringArray(std::string_view key, const std::vector<std::string>& def) {
  const StringArray* v = _save.StringArrays.Find(key);
  return v ? v->value : def;
}
void Data::SetStringArray(std::string_view key, const std::vector<std::string>& value) {
  _save.StringArrays.Set(key, StringArray{value});
}
void Data::DeleteStringArray(std::string_view key) { _save.StringArrays.Erase(key); }

// Each type has a map of its own, so one text key can hold an integer and a 64-bit value at the
// same time, and GetLong does not find what SetInt stored. Removing a key whatever its type
// therefore means erasing it from each map.
void Data::DeleteKey(std::string_view key) {
  _save.Ints.Erase(key);
  _save.Strings.Erase(key);
  _save.Floats.Erase(key);
  _save.Longs.Erase(key);
  _save.Bools.Erase(key);
  _save.Vectors.Erase(key);
  _save.Colors.Erase(key);
  _save.IntArrays.Erase(key);
  _save.LongArrays.Erase(key);
  _save.StringArrays.Erase(key);
}

// ---- Save values by keys built once ------------------------------------------------

int32_t Data::GetInt(const StoreKey& key, int32_t def) { return GetOr(_save.Ints, key, def); }
void Data::SetInt(const StoreKey& key, int32_t value) { _save.Ints.Set(key, value); }
// The adders look a stored key up once (the daily sales add to a dozen
// counters per product); an absent key is stored as GetInt(key, defValue) +
// add would be.
int32_t Data::AddInt(const StoreKey& key, int32_t add, int32_t defValue) {
  int32_t v = 0;
  if (_save.Ints.Edit(key, [&](int32_t& stored) { v = stored = Num::WrapAdd(stored, add); })) return v;
  v = Num::WrapAdd(defValue, add);
  SetInt(key, v);
  return v;
}
int64_t Data::GetLong(const StoreKey& key, int64_t def) { return GetOr(_save.Longs, key, def); }
void Data::SetLong(const StoreKey& key, int64_t value) { _save.Longs.Set(key, value); }
int64_t Data::AddLong(const StoreKey& key, int64_t add, int64_t defValue) {
  int64_t v = 0;
  if (_save.Longs.Edit(key, [&](int64_t& stored) { v = stored = Num::WrapAdd64(stored, add); })) return v;
  v = Num::WrapAdd64(defValue, add);
  SetLong(key, v);
  return v;
}
float Data::GetFloat(const StoreKey& key, float def) { return GetOr(_save.Floats, key, def); }
bool Data::GetBool(const StoreKey& key, bool def) {
  const int32_t* v = _save.Bools.Find(key);
  return v ? *v != 0 : def;
}
std::string Data::GetString(const StoreKey& key, std::string_view def) {
  const std::string* v = _save.Strings.Find(key);
  return v ? *v : std::string(def);
}
std::vector<int32_t> Data::GetIntArray(const StoreKey& key) {
  const IntArray* v = _save.IntArrays.Find(key);
  return v ? v->value : std::vector<int32_t>{};
}
std::vector<int64_t> Data::GetLongArray(const StoreKey& key) { return GetLongArray(key, {}); }
std::vector<int64_t> Data::GetLongArray(const StoreKey& key, const std::vector<int64_t>& def) {
  const LongArray* v = _save.LongArrays.Find(key);
  return v ? v->value : def;
}
// The null pointer lets a caller tell an absent key from a stored empty array, which GetLongArray
// without a default cannot do.
const std::vector<int64_t>* Data::FindLongArray(const StoreKey& key) {
  const LongArray* v = _save.LongArrays.Find(key);
  return v ? &v->value : nullptr;
}
const std::vector<int32_t>* Data::FindIntArray(const StoreKey& key) {
  const IntArray* v = _save.IntArrays.Find(key);
  return v ? &v->value : nullptr;
}
void Data::SetLongArray(const StoreKey& key, const std::vector<int64_t>& value) {
  _save.LongArrays.Set(key, LongArray{value});
}
// Chosen for temporaries and moved vectors. It takes over the buffer, so the caller must not count
// on the contents of its vector afterwards.
void Data::SetLongArray(const StoreKey& key, std::vector<int64_t>&& value) {
  _save.LongArrays.Set(key, LongArray{std::move(value)});
}

// ---- Settings ------------------------------------------------------------------

int32_t Data::GetIntSetting(std::string_view key, int32_t def) { return GetOr(_settings.IntSettings, key, def); }
void Data::SetIntSetting(std::string_view key, int32_t value) { _settings.IntSettings.Set(key, value); }
// An absent key starts from defValue: with defValue 1 and add 1 the setting becomes 2.
int32_t Data::AddIntSetting(std::string_view key, int32_t add, int32_t defValue) {
  const int32_t v = Num::WrapAdd(GetIntSetting(key, defValue), add);
  SetIntSetting(key, v);
  return v;
}
void Data::DeleteIntSetting(std::string_view key) { _settings.IntSettings.Erase(key); }

// Only 1 reads as on: a stored 2 or -1 is false here, though GetBool would call it true.
bool Data::GetBoolSetting(std::string_view key, bool def) {
  const int32_t* v = _settings.BoolSettings.Find(key);
  return v ? *v == 1 : def;
}
void Data::SetBoolSetting(std::string_view key, bool value) { _settings.BoolSettings.Set(key, value ? 1 : 0); }
bool Data::HasBoolSetting(std::string_view key) { return _settings.BoolSettings.Contains(key); }
void Data::DeleteBoolSetting(std::string_view key) { _settings.BoolSettings.Erase(key); }

int64_t Data::GetLongSetting(std::string_view key, int64_t def) { return GetOr(_settings.LongSettings, key, def); }
void Data::SetLongSetting(std::string_view key, int64_t value) { _settings.LongSettings.Set(key, value); }
void Data::DeleteLongSetting(std::string_view key) { _settings.LongSettings.Erase(key); }

float Data::GetFloatSetting(std::string_view key, float def) { return GetOr(_settings.FloatSettings, key, def); }
void Data::SetFloatSetting(std::string_view key, float value) { _settings.FloatSettings.Set(key, value); }
void Data::DeleteFloatSetting(std::string_view key) { _settings.FloatSettings.Erase(key); }

std::string Data::GetStringSetting(std::string_view key, std::string_view def) {
  const std::string* v = _settings.StringSettings.Find(key);
  return v ? *v : std::string(def);
}
void Data::SetStringSetting(std::string_view key, std::string_view value) {
  _settings.StringSettings.Set(key, std::string(value));
}
void Data::DeleteStringSetting(std::string_view key) { _settings.StringSettings.Erase(key); }

Color Data::GetColorSetting(std::string_view key) { return GetColorSetting(key, kWhite); }
Color Data::GetColorSetting(std::string_view key, Color def) { return GetOr(_settings.ColorSettings, key, def); }
void Data::SetColorSetting(std::string_view key, Color value) { _settings.ColorSettings.Set(key, value); }
void Data::DeleteColorSetting(std::string_view key) { _settings.ColorSettings.Erase(key); }

// The empty array made for an absent key is not stored. Filling it changes no setting until it is
// passed to SetIntArraySetting, whereas an array found in the store is changed directly.
std::shared_ptr<std::vector<int32_t>> Data::GetIntArraySetting(std::string_view key) {
  return GetIntArraySetting(key, std::make_shared<std::vector<int32_t>>());
}
// When the key is absent the caller gets its own pointer back, so a null def comes back as null.
std::shared_ptr<std::vector<int32_t>> Data::GetIntArraySetting(std::string_view key,
                                                               std::shared_ptr<std::vector<int32_t>> def) {
  const SharedIntArray* v = _settings.IntArraySettings.Find(key);
  return v ? v->value : def;
}
// The caller keeps a share of the stored array, so what it writes there later changes the setting
// without another call.
void Data::SetIntArraySetting(std::string_view key, std::shared_ptr<std::vector<int32_t>> value) {
  // Keeps the rule that a stored array is never null, on which GetIntArraySetting's callers depend
  // when they use a found array directly.
  if (!value) value = std::make_shared<std::vector<int32_t>>();
  _settings.IntArraySettings.Set(key, SharedIntArray{std::move(value)});
}
// Moves the values into a new shared array, so the setting is not tied to any vector the caller
// still holds.
void Data::SetIntArraySetting(std::string_view key, std::vector<int32_t> value) {
  SetIntArraySetting(key, std::make_shared<std::vector<int32_t>>(std::move(value)));
}
void Data::DeleteIntArraySetting(std::string_view key) { _settings.IntArraySettings.Erase(key); }

// To clear an on/off or integer-array setting of the same key as well, call DeleteBoolSetting or
// DeleteIntArraySetting too.
void Data::DeleteSetting(std::string_view key) {
  _settings.IntSettings.Erase(key);
  _settings.LongSettings.Erase(key);
  _settings.FloatSettings.Erase(key);
  _settings.StringSettings.Erase(key);
  _settings.ColorSettings.Erase(key);
}
