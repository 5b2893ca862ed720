// The game's memory. `Data` holds every value of the loaded save slot and the
// settings shared by all slots as typed maps under text keys, the market
// catalogue of rival products, the component database and the rival company
// names; the employee lists travel in the slot record in their saved form.
// Everything that must survive a quit goes through it. Save and LoadSave
// write and read the slot in the persistent store (data_slots.cpp: start-up,
// saving, month backups, deleting a slot, the logo, played minutes); the
// cloud copy of the whole profile is read and written in data_cloud.cpp. A stored or downloaded text that cannot be
// read is never adopted and never written over.
//
// Reads never fail: an absent key gives the caller's default, an absent
// database entry gives 0. All of it runs on the main loop only; the store's
// worker thread only makes and writes the texts a save hands it (see Save).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/event.h"
#include "platform/image_file.h"
#include "platform/routine.h"
#include "state/news_component.h"
#include "state/serializable_dictionary.h"
#include "state/value_types.h"

// An integer-array setting. Unlike save arrays these are shared on purpose:
// the store keeps the caller's array and hands out that same array, so a
// change made through either side is the setting. Never null inside the store.
// Copying a SettingsObject shares these arrays too; a record read from text
// has arrays of its own.
struct SharedIntArray {
  std::shared_ptr<std::vector<int32_t>> value = std::make_shared<std::vector<int32_t>>();
  bool operator==(const SharedIntArray& other) const {
    return (value ? *value : std::vector<int32_t>{}) == (other.value ? *other.value : std::vector<int32_t>{});
  }
};
void to_json(Json& j, const SharedIntArray& a);
bool ReadJson(const Json& value, SharedIntArray& out, std::string& error, std::string_view path);
// The stored array is shared with its holders, so a kept copy of its text
// could not tell that it changed.
template <>
struct CachesJsonText<SharedIntArray> : std::false_type {};
// A market product is written as the same text as another when every field
// is the same, its rating compared by bits (0 and -0 are written apart).
template <>
struct SameJsonText<NewsComponent> {
  bool operator()(const NewsComponent& a, const NewsComponent& b) const {
    return std::bit_cast<uint32_t>(a.rating) == std::bit_cast<uint32_t>(b.rating) &&
           std::tie(a.name, a.values_arr, a.production_cost, a.price, a.heat_release, a.technology_rate, a.popularity,
                    a.release_date, a.release_day, a.add_values_arr, a.laptop_component_companies,
                    a.laptop_component_ids, a.disks_number, a.ram_number, a.gpuNumber) ==
               std::tie(b.name, b.values_arr, b.production_cost, b.price, b.heat_release, b.technology_rate,
                        b.popularity, b.release_date, b.release_day, b.add_values_arr, b.laptop_component_companies,
                        b.laptop_component_ids, b.disks_number, b.ram_number, b.gpuNumber);
  }
};

// A week changes the popularity of the few products on sale in a list: its
// runs are kept short, so a save copies and compares few of the others.
template <>
struct JsonRunLength<NewsComponent> : std::integral_constant<size_t, 8> {};

using ColorDictionary = SerializableDictionary<Color>;
using VectorDictionary = SerializableDictionary<Vector2>;
using IntArrayDictionary = SerializableDictionary<IntArray>;
using LongArrayDictionary = SerializableDictionary<LongArray>;
using StringArrayDictionary = SerializableDictionary<StringArray>;
using SharedIntArrayDictionary = SerializableDictionary<SharedIntArray>;

class Data {
 public:
  // Number of product kinds (the kind keys of Variables::OfficeKeys) and of
  // rival companies; the catalogue is always this many lists.
  static constexpr int KIND_COUNT = 10;
  static constexpr int COMPANY_COUNT = 23;

  // ---- Saved records -------------------------------------------------------

  // The market catalogue in its saved form: per kind, per company, the list.
  struct NewsComponentsArray1D {
    std::vector<NewsComponent> value;
    // The text of the list as last written (see JsonArrayCache), the stamps
    // of the live list's runs this one was last brought up to (none: compare
    // every run), and per run the stamp it had when its products last really
    // changed here (what the text is checked against, so a run stamped in
    // the live list but found the same is not compared again).
    mutable JsonArrayCache<NewsComponent> text;
    std::vector<uint64_t> stamps;
    std::vector<uint64_t> textStamps;
    NewsComponentsArray1D() = default;
    // A copy is a list of its own: its text and stamps start anew.
    NewsComponentsArray1D(const NewsComponentsArray1D& other) : value(other.value) {}
    NewsComponentsArray1D& operator=(const NewsComponentsArray1D& other) {
      value = other.value;
      text = other.text;
      stamps.clear();
      textStamps.clear();
      return *this;
    }
    NewsComponentsArray1D(NewsComponentsArray1D&&) noexcept = default;
    NewsComponentsArray1D& operator=(NewsComponentsArray1D&&) noexcept = default;
    bool operator==(const NewsComponentsArray1D& other) const { return value == other.value; }
  };
  struct NewsComponentsArray2D {
    std::vector<NewsComponentsArray1D> value;
    NewsComponentsArray2D() = default;
    explicit NewsComponentsArray2D(size_t length) : value(length) {}
    bool operator==(const NewsComponentsArray2D&) const = default;
  };
  struct NewsComponentsArray3D {
    std::vector<NewsComponentsArray2D> value;
    NewsComponentsArray3D() = default;
    explicit NewsComponentsArray3D(size_t length) : value(length) {}
    bool operator==(const NewsComponentsArray3D&) const = default;
  };

  // One save slot. Members in their saved (JSON) order.
  struct SaveObject {
    IntDictionary Ints;
    IntDictionary Bools;  // on/off values as 0 / 1
    FloatDictionary Floats;
    StringDictionary Strings;
    ColorDictionary Colors;
    VectorDictionary Vectors;
    LongDictionary Longs;
    IntArrayDictionary IntArrays;
    LongArrayDictionary LongArrays;
    StringArrayDictionary StringArrays;
    // The employee lists as management writes them (see EmployeeHooks).
    Json MyEmployees = Json::array();
    Json FreeSearchEmployees = Json::array();
    Json PayedSearchEmployees = Json::array();
    Json PayedSearchGeneratedEmployees = Json::array();  // nothing fills it; kept for the saved form
    NewsComponentsArray3D NewsComponents;
    bool operator==(const SaveObject&) const = default;
  };

  // The settings shared by all slots. Members in their saved order.
  struct SettingsObject {
    IntDictionary IntSettings;
    IntDictionary BoolSettings;  // on/off values as 0 / 1
    LongDictionary LongSettings;
    FloatDictionary FloatSettings;
    StringDictionary StringSettings;
    ColorDictionary ColorSettings;
    SharedIntArrayDictionary IntArraySettings;
    bool operator==(const SettingsObject&) const = default;
  };

  // JSON text of a record (compact, members in order). The same record always
  // gives the same text.
  static std::string SaveObjectToJson(const SaveObject& record);
  static std::string SettingsObjectToJson(const SettingsObject& record);
  // Reads a stored text. A text that is not JSON, holds a wrong type, or has a
  // map whose key and value lists differ (or repeat a key) answers false with
  // the reason in `error` and leaves `out` untouched; it never throws.
  static bool ParseSaveObject(std::string_view text, SaveObject& out, std::string& error);
  static bool ParseSettingsObject(std::string_view text, SettingsObject& out, std::string& error);
  // The same reads through a JSON tree of the whole text, the way that
  // decides every text the quick reader does not take; tests compare the two.
  static bool ParseSaveObjectByTree(std::string_view text, SaveObject& out, std::string& error);
  static bool ParseSettingsObjectByTree(std::string_view text, SettingsObject& out, std::string& error);

  // ---- Records in memory (used by loading and saving a slot) ----------------

  // Makes `record` the loaded slot: the live employee lists become those of
  // its lists (EmployeeHooks().adopt) and the catalogue its NewsComponents
  // (missing kinds or companies of an older text become empty lists).
  static void AdoptSaveRecord(SaveObject record);
  // Makes a fresh, empty slot the loaded one (no stored text yet, no staff).
  static void StartFreshSave();
  // Writes the live employee lists (EmployeeHooks().store) and the catalogue
  // into the loaded record, as the save does right before it writes it.
  static void StoreLiveStateInRecord();
  // Whether a slot record is loaded (a save before that writes nothing).
  static bool HasSaveRecord() { return _saveLoaded; }
  static const SaveObject& SaveRecord() { return _save; }
  static void AdoptSettingsRecord(SettingsObject record) { _settings = std::move(record); }
  static const SettingsObject& SettingsRecord() { return _settings; }

  // ---- Save values (the loaded slot) ----------------------------------------
  // Each getter and setter also takes a StoreKey, a key built once with its
  // hash (the daily steps' product keys): the same entry, looked up without
  // building or hashing its text again.

  static int32_t GetInt(std::string_view key, int32_t def = 0);
  static void SetInt(std::string_view key, int32_t value);
  static int32_t GetInt(const StoreKey& key, int32_t def = 0);
  static void SetInt(const StoreKey& key, int32_t value);
  static int32_t AddInt(const StoreKey& key, int32_t add, int32_t defValue = 0);
  // Stores and returns GetInt(key, defValue) + add, wrapping at 32 bits.
  static int32_t AddInt(std::string_view key, int32_t add, int32_t defValue = 0);
  static bool HasInt(std::string_view key);
  static void DeleteInt(std::string_view key);

  static int64_t GetLong(std::string_view key, int64_t def = 0);
  static void SetLong(std::string_view key, int64_t value);
  static int64_t GetLong(const StoreKey& key, int64_t def = 0);
  static void SetLong(const StoreKey& key, int64_t value);
  static int64_t AddLong(const StoreKey& key, int64_t add, int64_t defValue = 0);
  // Stores and returns GetLong(key, defValue) + add, wrapping at 64 bits.
  static int64_t AddLong(std::string_view key, int64_t add, int64_t defValue = 0);
  static void DeleteLong(std::string_view key);

  static float GetFloat(std::string_view key, float def = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(const StoreKey& key, float def = 0.0f);
  // Stores GetFloat(key, defValue) + add.
  static void AddFloat(std::string_view key, float add, float defValue = 0.0f);
  static void DeleteFloat(std::string_view key);

  static std::string GetString(std::string_view key, std::string_view def = "");
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(const StoreKey& key, std::string_view def = "");
  static void DeleteString(std::string_view key);

  // On when the stored integer is not 0.
  static bool GetBool(std::string_view key, bool def = false);
  static void SetBool(std::string_view key, bool value);
  static bool GetBool(const StoreKey& key, bool def = false);
  static void DeleteBool(std::string_view key);

  // Absent: opaque white.
  static Color GetColor(std::string_view key);
  static Color GetColor(std::string_view key, Color def);
  static void SetColor(std::string_view key, Color value);
  static void DeleteColor(std::string_view key);

  static Vector2 GetVector2(std::string_view key, float defX, float defY);
  static Vector2 GetVector2(std::string_view key, Vector2 def);
  static void SetVector2(std::string_view key, Vector2 value);
  static void DeleteVector(std::string_view key);

  // Save arrays are copies both ways: changing a returned array, or the array
  // passed in, never changes the stored value.
  static std::vector<int32_t> GetIntArray(std::string_view key);
  // Absent: a copy of `def`.
  static std::vector<int32_t> GetIntArray(std::string_view key, const std::vector<int32_t>& def);
  static void SetIntArray(std::string_view key, const std::vector<int32_t>& value);
  static std::vector<int32_t> GetIntArray(const StoreKey& key);
  static void DeleteIntArray(std::string_view key);

  static std::vector<int64_t> GetLongArray(std::string_view key);
  static std::vector<int64_t> GetLongArray(std::string_view key, const std::vector<int64_t>& def);
  static void SetLongArray(std::string_view key, const std::vector<int64_t>& value);
  static std::vector<int64_t> GetLongArray(const StoreKey& key);
  static std::vector<int64_t> GetLongArray(const StoreKey& key, const std::vector<int64_t>& def);
  static void SetLongArray(const StoreKey& key, const std::vector<int64_t>& value);
  static void SetLongArray(const StoreKey& key, std::vector<int64_t>&& value);
  static void DeleteLongArray(std::string_view key);
  // The stored array itself, or nullptr when the key is absent, for a reader
  // that needs no copy; valid until the store next changes.
  static const std::vector<int64_t>* FindLongArray(const StoreKey& key);
  static const std::vector<int32_t>* FindIntArray(const StoreKey& key);
  // Changes the stored array in place with `edit(std::vector<int64_t>&)`;
  // when the key is absent, `edit` changes `def` and the result is stored.
  // The same as GetLongArray, editing the copy and SetLongArray, without
  // the copies (the daily sales book into a dozen arrays per product).
  template <typename F>
  static void EditLongArray(const StoreKey& key, std::vector<int64_t> def, F&& edit) {
    if (_save.LongArrays.Edit(key, [&](LongArray& a) { edit(a.value); })) return;
    edit(def);
    _save.LongArrays.Set(key, LongArray{std::move(def)});
  }
  // Opens a new period in a history of sums ({0} when there is none yet):
  // once it holds `cap` entries the oldest goes, then a 0 is appended.
  static void RollLongArray(std::string_view key, size_t cap);

  static std::vector<std::string> GetStringArray(std::string_view key);
  static std::vector<std::string> GetStringArray(std::string_view key, const std::vector<std::string>& def);
  static void SetStringArray(std::string_view key, const std::vector<std::string>& value);
  static void DeleteStringArray(std::string_view key);

  // Removes the key from all ten save maps.
  static void DeleteKey(std::string_view key);

  // ---- Settings (all slots) -------------------------------------------------

  static int32_t GetIntSetting(std::string_view key, int32_t def = 0);
  static void SetIntSetting(std::string_view key, int32_t value);
  static int32_t AddIntSetting(std::string_view key, int32_t add, int32_t defValue = 0);
  static void DeleteIntSetting(std::string_view key);

  // On only when the stored integer is exactly 1.
  static bool GetBoolSetting(std::string_view key, bool def = false);
  static void SetBoolSetting(std::string_view key, bool value);
  static bool HasBoolSetting(std::string_view key);
  static void DeleteBoolSetting(std::string_view key);

  static int64_t GetLongSetting(std::string_view key, int64_t def = 0);
  static void SetLongSetting(std::string_view key, int64_t value);
  static void DeleteLongSetting(std::string_view key);

  static float GetFloatSetting(std::string_view key, float def = 0.0f);
  static void SetFloatSetting(std::string_view key, float value);
  static void DeleteFloatSetting(std::string_view key);

  static std::string GetStringSetting(std::string_view key, std::string_view def = "");
  static void SetStringSetting(std::string_view key, std::string_view value);
  static void DeleteStringSetting(std::string_view key);

  static Color GetColorSetting(std::string_view key);
  static Color GetColorSetting(std::string_view key, Color def);
  static void SetColorSetting(std::string_view key, Color value);
  static void DeleteColorSetting(std::string_view key);

  // The stored array itself (shared, see SharedIntArray), or a new empty one.
  static std::shared_ptr<std::vector<int32_t>> GetIntArraySetting(std::string_view key);
  // The stored array itself, or `def` itself.
  static std::shared_ptr<std::vector<int32_t>> GetIntArraySetting(std::string_view key,
                                                                  std::shared_ptr<std::vector<int32_t>> def);
  // Keeps the caller's array itself (a null pointer stores an empty array).
  static void SetIntArraySetting(std::string_view key, std::shared_ptr<std::vector<int32_t>> value);
  // Stores a new array holding `value`.
  static void SetIntArraySetting(std::string_view key, std::vector<int32_t> value);
  static void DeleteIntArraySetting(std::string_view key);

  // Removes the key from the integer, 64-bit, float, text and colour settings;
  // on/off and integer-array settings of the key stay.
  static void DeleteSetting(std::string_view key);

  // ---- Component database ---------------------------------------------------

  // One characteristic of one product kind: per level (0..max_level) its
  // shown text and the figures the product formulas use.
  struct Characteristic {
    std::string key;
    int32_t max_level = 0;
    std::vector<std::string> string_values;
    std::vector<int32_t> values;
    std::vector<int32_t> prices;
    std::vector<int32_t> research_prices;
    std::vector<int32_t> heat_release;
    std::vector<int32_t> technology_rate;
    std::vector<int64_t> research_money;
    bool operator==(const Characteristic&) const = default;
  };
  // A kind's characteristics in the order of its keys (the "Database/<K>"
  // resource holds one as JSON).
  struct CharacteristicArray {
    std::vector<Characteristic> value;
    bool operator==(const CharacteristicArray&) const = default;
  };

  // Loads all ten kinds from "DatabaseLongMode/<K>" or "Database/<K>". A kind
  // whose resource is missing or unreadable is logged and left empty; its
  // lookups then answer 0.
  static void InitializeComponentsDatabase(bool isLongMode);
  // Whether a database load has run (all kinds may still be empty after one).
  static bool IsDatabaseLoaded() { return _charsLoaded; }
  // Number of characteristics loaded for a kind (0 for an unknown kind).
  static int ComponentCharsNumber(int officeKey);
  // The loaded record, or nullptr.
  static const Characteristic* FindCharacteristic(int officeKey, int id);

  // Lookups by kind index, characteristic number and level. A level above
  // max_level reads max_level. Any other miss (unknown kind or characteristic,
  // negative level, no database) is logged and answers 0 (or "").
  static int32_t ComponentMaxLevel(int officeKey, int id);
  static std::string ComponentStringValue(int officeKey, int id, int level);
  static int32_t ComponentValue(int officeKey, int id, int level);
  static int32_t ComponentPrice(int officeKey, int id, int level);
  static int32_t ComponentResearchPrice(int officeKey, int id, int level);
  static int32_t ComponentHeatRelease(int officeKey, int id, int level);
  static int32_t ComponentTechnologyRate(int officeKey, int id, int level);
  static int64_t ComponentResearchMoney(int officeKey, int id, int level);
  // Replaces a level's shown text until the next load (start-up localises two
  // laptop texts this way). Answers false when the level does not exist.
  static bool SetComponentStringValue(int officeKey, int id, int level, std::string text);

  // ---- Market catalogue -----------------------------------------------------

  // Number of products company `company` released of kind `officeId`.
  static int GetComponentsNumber(int officeId, int company);
  // The product at position `id`. Outside the catalogue the error "Tried to
  // get component: ..." is logged and an empty record comes back. The
  // reference lasts until the next change of that company's list: copy the
  // record before storing another.
  static const NewsComponent& GetNewComponent(int officeID, int company, int id);
  // Appends when `id` is the count, replaces below it. Anything else logs
  // "Tried to set component: ..." and answers false without storing.
  static bool SetNewComponent(int officeID, int company, int id, NewsComponent component);
  // Sets only the popularity of an existing record (the weekly update);
  // false, logged, when there is no record `id`.
  static bool SetNewComponentPopularity(int officeID, int company, int id, int32_t popularity);

  // ---- Rival companies ------------------------------------------------------

  static std::array<std::string, COMPANY_COUNT> COMPANY_NAMES;
  static const std::array<std::string, COMPANY_COUNT> COMPANY_NAMES_BUILT_IN;
  static const std::array<std::string, COMPANY_COUNT> COMPANY_COUNTRIES;
  // Renames rival `id` now and in the setting "CompanyName<id>".
  static void SetCompanyName(int id, std::string_view name);
  // Takes each rival's name from its "CompanyName<i>" setting (start-up).
  static void ApplyCompanyNameSettings();

  // ---- Live state of the loaded slot ----------------------------------------

  // The staff and the candidate lists are management's records: the slot
  // record keeps them in their saved form, and management fills these hooks
  // as the program starts. Without them the record keeps the lists it read.
  struct EmployeeRecordHooks {
    // Checks one stored list and gives it as management writes it; false
    // with the reason as a list reader gives it ("[2].salary: ..."). Never throws.
    std::function<bool(const Json& stored, Json& written, std::string& error)> readList;
    // The record's lists become the live lists (a loaded, fresh or reset slot).
    std::function<void(const SaveObject& record)> adopt;
    // The live lists into the record.
    std::function<void(SaveObject& record)> store;
  };
  // Made on first use, so management may fill it before main().
  static EmployeeRecordHooks& EmployeeHooks();
  // One stored (non-null) employee list read as a slot's reader reads it:
  // through readList, or kept as it stands when management is not built in.
  static bool ReadEmployeeList(const Json& stored, Json& written, std::string& error);

  // Raised at the start of every save; listeners write their live state into
  // the store. Keep the Subscription for as long as the listener lives.
  static Event<> ON_SAVE_ACTION;

  // ---- Slot life cycle (save slots and persistence) --------------------------

  // Store keys of slot `slot`: its text, and the copy kept from the last month.
  static std::string SaveKey(int slot) { return "save-" + std::to_string(slot); }
  static std::string MonthBackupKey(int slot) { return "month_backup-" + std::to_string(slot); }

  static bool Inited;    // initialisation has finished
  static bool LockSave;  // while set, Save() writes nothing
  static int Language;   // index of the current language
  // The player's choice of language: stored as the setting "Language", then
  // the texts of that language are loaded and every label refreshes.
  static void SetLanguage(int id);
  static int SaveId() { return _saveId; }

  // What the store asks of the screens (the shell fills these at start-up;
  // empty hooks do nothing).
  struct StoreHooks {
    std::function<void(const std::string& scene)> loadScene;  // SceneController::LoadScene (saves first)
    std::function<int()> currentScene;                        // SceneController::CurrentScene: 0 boot, 1 menu, 2 game
    // SceneController::Instance->IsChanging(): a change of screen runs.
    std::function<bool()> sceneChanging;
    std::function<bool()> mainMenuExists;                 // MainMenuUI::Instance != nullptr
    std::function<void(bool success)> showCloudSaveIcon;  // MainMenuUI::ShowCloudSaveIcon
    std::function<void()> showLogoNotLoaded;              // MainMenuUI::ShowLogoNotLoaded
    std::function<void()> showSaveFileTooBig;             // MainMenuUI::ShowSaveFileTooBig
    // DailyQuests.ProgressDailyQuest (one played minute is quest 3).
    std::function<void(int quest, int64_t amount, int office)> progressDailyQuest;
  };
  static StoreHooks hooks;

  // Start-up of the store, once per run before the first screen: the normal
  // database, the settings record ("settings"; an unreadable text is kept
  // aside and fresh settings start, with the slot list rebuilt from the
  // stored slots), the slot of "SaveId", the language, the two localised
  // laptop keypad texts, the rival names, then Inited.
  static void Initialize();
  // Every frame on every screen (also paused): counts played minutes per
  // 60 s of real time ("Minutes" of the slot and of the profile,
  // "LongestSession") and runs the store's own routines (the logo loader).
  static void Update(float dt);
  static int SessionMinutes() { return _sessionMinutes; }
  // The window lost focus / the game quits: save, then write the cloud copy
  // when "cloud_saves" is 1.
  static void OnFocusLost();
  static void OnQuit();

  // Saves the loaded slot: refused (logged "Save locked") while LockSave is
  // set or no slot is loaded; otherwise raises ON_SAVE_ACTION, gathers the
  // live lists and the catalogue into the slot record, writes the slot
  // summary ("SaveDate<n>", "SaveBalance<n>", "SaveGameMode<n>") into the
  // settings and stores "save-<n>" and "settings" in one transaction, then
  // writes the cloud copy when "cloud_saves" is 2. While the loaded slot is
  // one that could not be read, only the settings are written. Here the
  // save only takes a snapshot: the slot's runs of entries go over shared
  // (copies of those that changed), and the store's worker makes and joins
  // the text and writes it (see KeyValueStore), so the frame never waits
  // for the text or the disk. Answers whether the slot's write was
  // handed over; FinishWrites tells whether it landed.
  static bool Save();
  // Waits until the writes of every save handed over have ended (a quit
  // does so) and answers whether all of them were stored; a failure is logged.
  static bool FinishWrites();
  // Makes slot `id` the loaded one ("SaveId" := id): from its stored text, or
  // fresh when there is none; then its logo and the database of its game
  // length. A stored text that cannot be read leaves no slot loaded (so
  // nothing writes over it), is copied under a key of its own
  // ("unreadable-save-<n>") and its reason is in LoadError().
  static void LoadSave(int id);
  // Why the last LoadSave could not read its slot; empty when it could.
  static const std::string& LoadError() { return _loadError; }
  // Whether the loaded slot is one whose stored text could not be read.
  static bool LoadedSlotUnreadable() { return !_loadError.empty(); }

  // Save(), and in the same transaction "month_backup-<n>" := the slot text
  // just written. Nothing is copied when the save was refused, so a good
  // backup is never replaced by anything but a fresh save.
  static bool MonthBackup();
  // ---- A day that waits for the player --------------------------------------
  // A day on which a rival waits for the player's answer keeps saving locked,
  // so half a day is never stored; yet what the player earns while it waits
  // must be in the store at once. HoldDay saves the slot as the day starts
  // and keeps that record; AmendHeldDay runs `change` against the kept record
  // (every getter and setter reads and writes it meanwhile) and stores it
  // straight away, so the store always holds the day before plus what was
  // earned since. ReleaseHeldDay forgets it once the day has ended; loading
  // or starting a slot forgets it too. HoldDay answers false when nothing
  // could be kept (no slot loaded, or none stored and the save refused).
  static bool HoldDay();
  static bool DayHeld() { return _heldDay != nullptr; }
  static bool AmendHeldDay(const std::function<void()>& change);
  static void ReleaseHeldDay() { _heldDay.reset(); }

  // Whether the loaded slot has a month backup.
  static bool LastMonthBackupAvailable();
  // The slot becomes its month backup again and the game screen is loaded
  // anew. Until that change of screen has ended, saves do not raise
  // ON_SAVE_ACTION, so the abandoned game screen's objects cannot write their
  // live state of the lost month over the restored slot.
  // False (nothing changed) when there is no backup or it cannot be read.
  static bool LoadMonthBackup();

  // Removes slot `id` (0 <= id < "SavesAmount"): "SavesAmount" falls by one,
  // the later slots' texts, month backups and logo files move down one
  // number, and those of the former last number are removed, all texts and
  // the settings in one transaction. A loaded slot after `id` keeps being
  // the loaded one under its new number; deleting the loaded slot loads
  // slot 0. The slot summaries shift (ShiftSlotSummaries) and "SaveId" takes
  // the loaded slot's new number in the settings written by that same
  // transaction. False (and nothing changed) for a slot number outside the
  // list or a store that refuses the change.
  static bool DeleteSave(int id);
  // Moves the summaries "SaveDate", "SaveBalance" and "SaveGameMode" of the
  // slots after `id` down one number, up to `oldCount` - 1 (DeleteSave's
  // step; a missing summary moves as "01.01.2012", "0$", 0).
  static void ShiftSlotSummaries(int id, int oldCount);
  // Copies slot `id` as last stored (its text, month backup, logo file and
  // summaries) into a new last slot; "SavesAmount" grows by one. The loaded
  // slot stays loaded and nothing is saved. The texts and the settings are
  // written in one transaction. Answers the new slot's number, or -1 (and
  // nothing changed) for a slot outside the list, one never stored, or a
  // store that refuses the change. A copy of a damaged slot is damaged too.
  static int CopySave(int id);

  // What the slot list shows of a stored slot. Parses the slot's text: ask
  // when the list opens, not every frame.
  struct SlotState {
    bool stored = false;    // "save-<n>" exists
    bool readable = false;  // and can be read
    std::string error;      // why not
  };
  static SlotState CheckSlot(int n);
  // True when the stored settings could not be read at start-up (kept
  // aside under UnreadableSettingsKey(); the menu tells the player).
  static bool SettingsWereUnreadable() { return !_unreadableSettingsKey.empty(); }
  static const std::string& UnreadableSettingsKey() { return _unreadableSettingsKey; }
  // Whether stored slot `n` could not be read when the profile was checked
  // (at start-up and after adopting a cloud copy). Its text is kept as it
  // is, and a copy of it under "unreadable-save-<n>".
  static bool SlotDamaged(int n);
  // Whether any part of the profile could not be read: the store itself,
  // the settings or a slot. Such a profile never writes over the cloud copy
  // by itself (see SaveToCloud).
  static bool ProfileDamaged();
  // "SavesAmount", bounded by the slots the store holds: never below 0 and
  // never past the highest stored "save-<n>", whatever the setting says.
  static int StoredSlotCount();

  // ---- Kept copies -------------------------------------------------------------

  // The kept copies of the cloud the player may act on: "kept-cloud" (a
  // readable copy that was not taken) and "unreadable-cloud" (one refused),
  // those stored, in that order.
  static std::vector<std::string> KeptCloudCopies();
  // Adds every slot of the kept copy `key` after the stored slots (nothing
  // stored is written over) and drops the kept copy, in one transaction.
  // Answers the number of slots added, or -1 (nothing changed) when the copy
  // cannot be read, holds no slot or the store refuses.
  static int RestoreKeptCopy(const std::string& key);
  // Removes the kept copy `key` (one of KeptCloudCopies()).
  static bool DeleteKeptCopy(const std::string& key);
  // Folds several kept copies of one kind (left by older versions, which
  // kept one more after every start) into the newest of them.
  static void CompactKeptCopies();

  // ---- Notices for the player -------------------------------------------------

  // Text keys of what the menu must tell the player about the profile (an
  // unreadable store, settings or slot; a cloud copy kept aside, refused or
  // not written over). Each key is held once until the menu takes them.
  static void AddNotice(const std::string& key);
  static const std::vector<std::string>& Notices() { return _notices; }
  static std::vector<std::string> TakeNotices();

  // ---- Logo of the loaded slot ------------------------------------------------

  // The player's logo: a built-in logo by number, or the slot's logo file.
  struct LogoImage {
    int builtInLogo = 0;  // used while `image` is empty
    RgbaImage image;      // the picture from the slot's logo file
  };
  // The one decoded logo of the loaded slot. Screens draw it and never read
  // the logo file themselves; the interface keeps one texture per revision.
  static LogoImage LogoSprite;
  // Rises whenever LogoSprite changes, so pictures of it can refresh.
  static int LogoSpriteRevision() { return _logoRevision; }
  // Takes LogoSprite again from the loaded slot ("LogoFromGallery", "LogoID",
  // the slot's logo file): loading a slot, adopting a cloud copy, deleting a
  // slot and storing a new logo all end with it.
  static void ReloadLogo();
  // Runs once when a gallery logo has finished loading (a slot card's picture).
  static std::function<void()> SetLogoOnLoadImage;
  // The logo file of slot `slot`: "logo-<slot>.png" in the data folder.
  static std::filesystem::path LogoFilePath(int slot);
  // Loads the slot's logo file into LogoSprite; until it has, and when it
  // cannot (missing file, not an image), the first built-in logo is used, the
  // main menu's logo notice is raised and "Logo not loaded" is logged.
  static Routine DownloadLogo();

  // ---- Cloud copy ---------------------------------------------------------------

  // The payload: the stored texts as the JSON of a StringArray, in UTF-8,
  // compressed as one zstd frame (a payload without the frame, as older
  // versions wrote it, reads as that JSON text).
  static std::vector<uint8_t> ConvertSaveDataToBytes(const std::vector<std::string>& files);
  // Payload bytes back to the list of texts; false (with the reason) for
  // bytes that are not such a text.
  static bool ConvertBytesToSaveData(std::span<const uint8_t> bytes, std::vector<std::string>& files,
                                     std::string& error);
  // The stored "settings" and "save-0" .. "save-<SavesAmount-1>" as they are
  // stored (a missing one as an empty text).
  static std::vector<std::string> StoredTextsForCloud();
  // A payload read and checked whole: every text parsed.
  struct CloudPayload {
    std::vector<std::string> texts;  // as received: settings first, then slots
    SettingsObject settings;
    std::vector<bool> slotPresent;  // per slot: false for an empty text (no slot)
  };
  // Decodes and parses every text of a payload; false with the reason at the
  // first text that cannot be read. Never throws.
  static bool ReadCloudPayload(std::span<const uint8_t> bytes, CloudPayload& out, std::string& error);

  // How an offered cloud copy was handled.
  enum class CloudLoad {
    Adopted,
    NoBytes,         // nothing offered
    GameScreenOpen,  // never during play
    Unreadable,      // not a payload, or a text of it cannot be read: refused whole
    Empty,           // a payload of no texts
    NoMinutes,       // its settings hold no played minutes
    LocalIsNewer,    // fewer played minutes than this profile
    NotNewer,        // as many minutes and no later save: the local profile stays, the copy is kept aside
    TooBig,          // larger than any copy this game writes: refused whole
    NewerVersion,    // written by a newer version of the game: refused whole
    WriteFailed,     // the store could not take it; nothing changed
  };
  // Payloads above this size are refused unread (the service takes at most
  // about 3 MB, so no copy of this game comes near it).
  static constexpr size_t kMaxCloudPayloadBytes = 32u << 20;
  // Adopts a payload further advanced than the local profile (more played
  // minutes, or as many and a later save by "SaveCounter"; a profile
  // without any slot takes a copy of equal minutes): every
  // text is parsed first, then the settings and slot texts are written in one
  // transaction; month backups (and logo files of another company) of slots
  // whose text changed are removed; the slot and the language are reloaded,
  // the menu's cloud icon shows success and the menu is loaded again.
  static CloudLoad LoadFromCloud(std::span<const uint8_t> bytes);
  // The same for a payload given as text; a blank text counts as no bytes.
  static CloudLoad LoadFromCloud(std::string_view text);
  // Why the last adoption refused a payload (empty after an adoption).
  static const std::string& CloudLoadError() { return _cloudLoadError; }
  // Builds the payload from the stored texts and hands it to the game
  // service through SocialPlatformsController (does not save first). Held
  // (nothing written, the menu tells the player) while the profile is
  // damaged; the controller also keeps a cloud copy that has played longer
  // than this profile. Until the player chooses this profile with
  // AllowCloudOverwrite.
  static void SaveToCloud();
  // The player chose to write this profile over the cloud copy (this run).
  static void AllowCloudOverwrite();
  static bool CloudOverwriteAllowed() { return _cloudOverwriteAllowed; }

  // Back to a first start in memory: no slot loaded, empty settings, built-in
  // rival names, empty catalogue and database. For tests and "delete all".
  static void ResetAll();
  // Also forgets the slot life cycle's own state (minute counter, logo,
  // notices of unreadable texts, the restore guard); tests call it with ResetAll.
  static void ResetSlotState();

 private:
  static SaveObject _save;
  static std::unique_ptr<SaveObject> _heldDay;
  static SettingsObject _settings;
  static bool _saveLoaded;
  static int _saveId;
  static std::string _loadError;
  static std::string _unreadableSettingsKey;
  static std::string _cloudLoadError;
  static std::vector<int> _damagedSlots;
  static std::vector<std::string> _notices;
  static bool _cloudOverwriteAllowed;
  // Part of the profile could not be read at a start (the store file, which
  // was started afresh, or the settings, which were made anew), in this run
  // or an earlier one (noted under kDamageUnresolvedKey, since what was made
  // anew reads fine at the next start): the profile counts as damaged until
  // a cloud copy is adopted or the player chooses this profile.
  static bool _damageUnresolved;
  static constexpr const char* kDamageUnresolvedKey = "profile-damage-unresolved";
  static void ForgetUnresolvedDamage();
  // Finds the stored slots that cannot be read, keeping a copy of each.
  static void CheckStoredSlots();
  // Keeps `text` under `name`: one copy of each kind, the newest text
  // replacing the one kept before.
  static void KeepTextAside(const std::string& name, const std::string& text);
  // Writes the slot list's summaries of slot number `n` (date, balance, game
  // mode) from the slot record `slot`.
  static void SetSlotSummary(int n, const SaveObject& slot);
  static float _timeSpent;
  static int _sessionMinutes;
  static int _logoRevision;
  static Scheduler _routines;
  static bool _restoreGuard;
  static bool _restoreChangeSeen;
  static bool _writeWatched;  // a save's background write has not been checked yet
  static void UpdateRestoreGuard();

  static bool SaveSlot(bool withMonthBackup);
  static void KeepUnreadableText(const std::string& key, const std::string& text);
  static void LoadSettingsAtStart();
  static std::vector<std::vector<Characteristic>> _chars;
  static bool _charsLoaded;
  static std::vector<std::vector<std::vector<NewsComponent>>> _newsComponents;
  // The stamps of each live list's runs of products (as the text cache cuts
  // them), new at every change of a run, so a save compares only the runs
  // changed since the last one.
  static std::vector<std::vector<std::vector<uint64_t>>> _catalogueStamps;
  static uint64_t _catalogueStamp;
  static void StampCatalogueRun(size_t kind, size_t company, size_t id);

  static void ResetCatalogue();
};

// JSON of the records, in declaration order, and their careful readers.
void to_json(Json& j, const Data::Characteristic& c);
void to_json(Json& j, const Data::CharacteristicArray& a);
void to_json(Json& j, const Data::NewsComponentsArray1D& a);
void to_json(Json& j, const Data::NewsComponentsArray2D& a);
void to_json(Json& j, const Data::NewsComponentsArray3D& a);
void to_json(Json& j, const Data::SaveObject& s);
void to_json(Json& j, const Data::SettingsObject& s);
void WriteJson(JsonWriter& w, const SharedIntArray& a);
void WriteJson(JsonWriter& w, const Data::NewsComponentsArray1D& a);
void WriteJson(JsonWriter& w, const Data::NewsComponentsArray2D& a);
void WriteJson(JsonWriter& w, const Data::NewsComponentsArray3D& a);
void WriteJson(JsonWriter& w, const Data::SaveObject& s);
void WriteJson(JsonWriter& w, const Data::SettingsObject& s);
bool ReadJson(const Json& value, Data::Characteristic& out, std::string& error, std::string_view path);
bool ReadJson(const Json& value, Data::CharacteristicArray& out, std::string& error, std::string_view path);
bool ReadJson(const Json& value, Data::NewsComponentsArray1D& out, std::string& error, std::string_view path);
bool ReadJson(const Json& value, Data::NewsComponentsArray2D& out, std::string& error, std::string_view path);
bool ReadJson(const Json& value, Data::NewsComponentsArray3D& out, std::string& error, std::string_view path);
bool ReadJson(const Json& value, Data::SaveObject& out, std::string& error, std::string_view path);
bool ReadJson(const Json& value, Data::SettingsObject& out, std::string& error, std::string_view path);
