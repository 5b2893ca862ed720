// Save slots in the persistent store: the start-up load, saving and loading a
// slot, the month backup and its restore, deleting a slot with the shifting
// of the later ones, the slot's logo and the played minutes.
//
// Nothing here may lose a player's game. A save is one transaction, so a
// crash leaves the old save or the new one. A stored text that cannot be read
// is never written over: it is copied under a key of its own, the slot is
// refused (the menu says so) and the rest of the profile keeps working.
#include <cmath>
#include <cstdio>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/json_writer.h"
#include "state/language_controller.h"

std::string Data::_loadError;
std::string Data::_unreadableSettingsKey;
float Data::_timeSpent = 0;
int Data::_sessionMinutes = 0;
int Data::_logoRevision = 0;
bool Data::_restoreGuard = false;
bool Data::_damageUnresolved = false;
bool Data::_restoreChangeSeen = false;
bool Data::_writeWatched = false;
Scheduler Data::_routines;
Data::StoreHooks Data::hooks;
Data::LogoImage Data::LogoSprite;
std::function<void()> Data::SetLogoOnLoadImage;

namespace {
// The laptop's keypad-backlight characteristic, whose level texts 1 and 2
// are localised at start-up.
constexpr int kLaptopKind = 7;
constexpr int kKeypadBacklight = 17;

std::string DateSummary(int day, int month, int year) {
  char buf[48];
  std::snprintf(buf, sizeof(buf), "%02d.%02d.%d", day, month, year);
  return buf;
}
}  // namespace

// ---- Start-up ---------------------------------------------------------------------

void Data::KeepUnreadableText(const std::string& key, const std::string& text) {
  KeepTextAside("unreadable-" + key, text);
}

void Data::LoadSettingsAtStart() {
  KeyValueStore& store = KeyValueStore::Instance();
  _unreadableSettingsKey.clear();
  const std::optional<std::string> text = store.GetString("settings");
  if (!text) {
    // A failed read (store.Damaged()) is not a first start either; the store
    // then refuses every write, and start-up tells the player.
    _settings = SettingsObject{};
    return;
  }
  SettingsObject record;
  std::string error;
  if (ParseSettingsObject(*text, record, error)) {
    _settings = std::move(record);
    return;
  }
  // Keep the player's settings text as it is and start fresh ones. The slots
  // are still in the store: the slot list is rebuilt from them, so they stay
  // reachable and no new game takes the number of an existing one.
  CustomDebug::LogFailure("The settings cannot be read: " + error);
  KeepUnreadableText("settings", *text);
  _unreadableSettingsKey = "unreadable-settings";
  AddNotice("notice_settings_unreadable");
  _settings = SettingsObject{};
  int count = 0;
  while (store.HasKey(Data::SaveKey(count))) ++count;
  SetIntSetting("SavesAmount", count);
  // The profile's played minutes are at least those of its slots together,
  // so a cloud copy of a few minutes is not taken for a newer one later.
  int64_t minutes = 0;
  for (int n = 0; n < count; ++n) {
    SaveObject slot;
    std::string slotError;
    if (!ParseSaveObject(store.GetString(Data::SaveKey(n), ""), slot, slotError)) continue;
    SetSlotSummary(n, slot);
    const int32_t* played = slot.Ints.Find("Minutes");
    minutes += played ? std::max(*played, 0) : 0;
  }
  SetIntSetting("Minutes", static_cast<int32_t>(std::min<int64_t>(minutes, INT32_MAX)));
}

void Data::SetSlotSummary(int n, const SaveObject& slot) {
  auto intOf = [&](const char* key, int32_t def) {
    const int32_t* v = slot.Ints.Find(key);
    return v ? *v : def;
  };
  const int64_t* balance = slot.Longs.Find("Balance");
  SetStringSetting("SaveDate" + std::to_string(n),
                   DateSummary(intOf("day", 1), intOf("month", 1), intOf("year", 2012)));
  SetStringSetting("SaveBalance" + std::to_string(n), CustomMath::Money(balance ? *balance : 0));
  SetIntSetting("SaveGameMode" + std::to_string(n), intOf("GameMode", 0));
}

void Data::Initialize() {
  InitializeComponentsDatabase(false);
  CompactKeptCopies();
  LoadSettingsAtStart();
  CheckStoredSlots();
  LoadSave(GetIntSetting("SaveId", 0));
  KeyValueStore& store = KeyValueStore::Instance();
  if (store.Damaged() || !store.MovedAsideFile().empty()) AddNotice("notice_store_damaged");
  // A fresh store started beside an unreadable one, or settings made anew,
  // read fine at the next start, yet hold nothing of what could not be read:
  // such a profile must not replace the cloud copy at this quit nor any
  // later one, until a cloud copy is taken or the player chooses it.
  if (!store.MovedAsideFile().empty() || SettingsWereUnreadable())
    store.SetString(kDamageUnresolvedKey,
                    store.MovedAsideFile().empty() ? UnreadableSettingsKey() : store.MovedAsideFile().string());
  _damageUnresolved = store.HasKey(kDamageUnresolvedKey);
  Language = GetIntSetting("Language", 0);
  LanguageController::UpdateLanguage();
  if (IsDatabaseLoaded() && ComponentCharsNumber(kLaptopKind) > kKeypadBacklight) {
    SetComponentStringValue(kLaptopKind, kKeypadBacklight, 1, LanguageController::GetCapString("one_color"));
    SetComponentStringValue(kLaptopKind, kKeypadBacklight, 2, LanguageController::GetCapString("multicolor"));
  } else {
    CustomDebug::LogError("Chars is null");
  }
  ApplyCompanyNameSettings();
  Inited = true;
}

// ---- Played minutes, focus and quit --------------------------------------------------

void Data::Update(float dt) {
  if (std::isfinite(dt) && dt > 0) {
    _timeSpent += dt;
    while (_timeSpent >= 60.0f) {
      _timeSpent -= 60.0f;
      AddInt("Minutes", 1);
      AddIntSetting("Minutes", 1);
      ++_sessionMinutes;
      SetIntSetting("LongestSession", std::max(GetIntSetting("LongestSession", 0), _sessionMinutes));
      if (hooks.progressDailyQuest) hooks.progressDailyQuest(3, 1, -1);
    }
  }
  UpdateRestoreGuard();
  _routines.Update(std::isfinite(dt) && dt > 0 ? dt : 0.0f);
  // A background write that has ended is checked here, so a failed one is
  // logged within a frame of its end.
  if (_writeWatched && !KeyValueStore::Instance().BackgroundWritePending()) FinishWrites();
}

void Data::OnFocusLost() {
  Save();
  if (GetIntSetting("cloud_saves", 1) == 1) SaveToCloud();
}

void Data::OnQuit() {
  OnFocusLost();
  FinishWrites();
}

bool Data::FinishWrites() {
  _writeWatched = false;
  if (KeyValueStore::Instance().FinishBackgroundWrites()) return true;
  CustomDebug::LogFailure("Save failed: the slot could not be written to storage");
  return false;
}

// ---- Saving and loading a slot ----------------------------------------------------------

// The restore of a month backup holds the game screen's on-save listeners off
// until its change of screen has started and ended.
void Data::UpdateRestoreGuard() {
  if (!_restoreGuard) return;
  if (hooks.sceneChanging && hooks.sceneChanging())
    _restoreChangeSeen = true;
  else if (_restoreChangeSeen)
    _restoreGuard = false;
}

bool Data::SaveSlot(bool withMonthBackup) {
  KeyValueStore& store = KeyValueStore::Instance();
  if (LockSave) {
    CustomDebug::PlatformLog("Save locked");
    return false;
  }
  if (!_saveLoaded) {
    CustomDebug::PlatformLog("Save locked");
    // The loaded slot could not be read: its text stays untouched, but the
    // settings (language, volume, the other slots' list) are still kept.
    if (LoadedSlotUnreadable() && !store.SetString("settings", SettingsObjectToJson(_settings)))
      CustomDebug::LogFailure("Save failed: the settings could not be written to storage");
    return false;
  }
  UpdateRestoreGuard();
  if (!_restoreGuard) {
    ON_SAVE_ACTION.Invoke();
    CustomDebug::Log("On save action invoked");
  }
  StoreLiveStateInRecord();

  const int n = _saveId;
  // The runs of entries kept from earlier saves (and those written anew)
  // go over shared: the main loop copies none of the megabytes, the store's
  // worker joins them into the text.
  JsonWriter writer;
  writer.KeepParts();
  // Room for as many parts and bytes as the last save had, so the lists of
  // a slot's thousands of runs are not grown step by step.
  static size_t lastParts = 0, lastBytes = 0;
  writer.ReserveParts(lastParts + lastParts / 8);
  writer.Reserve(lastBytes + lastBytes / 8);
  WriteJson(writer, _save);
  auto slotShared = std::make_shared<const TextParts>(writer.TakeParts());
  lastParts = slotShared->inserts.size();
  lastBytes = slotShared->own.size();
  SetStringSetting("SaveDate" + std::to_string(n),
                   DateSummary(GetInt("day", 1), GetInt("month", 1), GetInt("year", 2012)));
  SetStringSetting("SaveBalance" + std::to_string(n), CustomMath::Money(GetLong("Balance", 0)));
  SetIntSetting("SaveGameMode" + std::to_string(n), GetInt("GameMode", 0));
  // Counts the saves, so a cloud copy of the same played minutes can still
  // be told older or newer than this profile.
  SetLongSetting("SaveCounter", GetLongSetting("SaveCounter", 0) + 1);
  std::string settingsText = SettingsObjectToJson(_settings);

  // The slot, the settings and the backup go to the store's worker as one
  // transaction, so a kill at any moment leaves the previous save or this one.
  KeyValueStore::TextWrites texts{{Data::SaveKey(n), slotShared},
                                  {"settings", std::make_shared<const TextParts>(std::move(settingsText))}};
  if (withMonthBackup) texts.emplace_back(Data::MonthBackupKey(n), slotShared);
  if (!store.WriteInBackground(std::move(texts))) {
    CustomDebug::LogFailure("Save failed: the slot could not be written to storage");
    return false;
  }
  _writeWatched = true;
  if (GetIntSetting("cloud_saves", 1) == 2) SaveToCloud();
  return true;
}

bool Data::Save() { return SaveSlot(false); }

void Data::LoadSave(int id) {
  if (id < 0) {
    // No slot has a negative number ("save--4" would be a new key).
    CustomDebug::LogError("No save " + std::to_string(id) + "; slot 0 is loaded");
    id = 0;
  }
  SetIntSetting("SaveId", id);
  _saveId = id;
  _loadError.clear();

  KeyValueStore& store = KeyValueStore::Instance();
  const std::optional<std::string> text = store.GetString(Data::SaveKey(id));
  if (!text && store.Damaged()) {
    // The slot may well be there: it could not be read.
    StartFreshSave();
    _saveLoaded = false;
    _loadError = "the save file could not be read";
    CustomDebug::LogFailure("Save " + std::to_string(id) + " cannot be read: " + _loadError);
  } else if (!text) {
    StartFreshSave();
  } else {
    SaveObject record;
    std::string error;
    if (ParseSaveObject(*text, record, error)) {
      AdoptSaveRecord(std::move(record));
    } else {
      // An empty slot in memory that Save() refuses to write, and a copy of
      // the text under a key of its own, so the game can still be recovered.
      StartFreshSave();
      _saveLoaded = false;
      _loadError = error.empty() ? "unreadable" : error;
      KeepUnreadableText(Data::SaveKey(id), *text);
      CustomDebug::LogFailure("Save " + std::to_string(id) + " cannot be read: " + _loadError);
    }
  }

  ReloadLogo();
  InitializeComponentsDatabase(GetBool("IsLongMode", false));
}

Data::SlotState Data::CheckSlot(int n) {
  SlotState state;
  const std::optional<std::string> text = KeyValueStore::Instance().GetString(Data::SaveKey(n));
  if (!text) return state;
  state.stored = true;
  SaveObject record;
  state.readable = ParseSaveObject(*text, record, state.error);
  return state;
}

// ---- Month backup ---------------------------------------------------------------------

bool Data::MonthBackup() { return SaveSlot(true); }

bool Data::LastMonthBackupAvailable() { return KeyValueStore::Instance().HasKey(Data::MonthBackupKey(_saveId)); }

bool Data::LoadMonthBackup() {
  KeyValueStore& store = KeyValueStore::Instance();
  const int n = _saveId;
  const std::optional<std::string> backup = store.GetString(Data::MonthBackupKey(n));
  if (!backup) {
    CustomDebug::LogError("No month backup of save " + std::to_string(n));
    return false;
  }
  SaveObject check;
  std::string error;
  if (!ParseSaveObject(*backup, check, error)) {
    // The player keeps the game they have rather than a broken one.
    CustomDebug::LogFailure("The month backup of save " + std::to_string(n) + " cannot be read: " + error);
    return false;
  }
  if (!store.SetString(Data::SaveKey(n), *backup)) {
    CustomDebug::LogFailure("The month backup could not be restored");
    return false;
  }
  LoadSave(n);
  // The change of screen below saves first. The game screen's objects of the
  // lost month are still alive then; their on-save listeners would write
  // their live state over the slot just restored.
  _restoreGuard = true;
  _restoreChangeSeen = false;
  if (hooks.loadScene) hooks.loadScene("MainScene");
  if (hooks.sceneChanging && hooks.sceneChanging())
    _restoreChangeSeen = true;
  else
    _restoreGuard = false;  // no change of screen started: nothing to hold off
  return true;
}

// ---- Deleting a slot ------------------------------------------------------------------------

std::filesystem::path Data::LogoFilePath(int slot) {
  return Device::DataFolder() / ("logo-" + std::to_string(slot) + ".png");
}

bool Data::DeleteSave(int id) {
  CustomDebug::PlatformLog("Deleting save: " + std::to_string(id));
  const int oldCount = GetIntSetting("SavesAmount", 0);
  if (id < 0 || id >= oldCount) {
    // Lowering the count for a slot that is not in the list would drop the
    // real last slot.
    CustomDebug::LogError("No save " + std::to_string(id) + " to delete");
    return false;
  }
  const int N = oldCount - 1;
  // The settings written with the texts already hold the shifted slot list
  // and the loaded slot's new number, so a crash right after the delete
  // reopens the same game.
  const SettingsObject before = _settings;
  SetIntSetting("SavesAmount", N);
  ShiftSlotSummaries(id, oldCount);
  const int loaded = _saveId > id ? _saveId - 1 : (_saveId == id ? 0 : _saveId);
  SetIntSetting("SaveId", loaded);
  const std::string settingsText = SettingsObjectToJson(_settings);

  KeyValueStore& store = KeyValueStore::Instance();
  const bool moved = store.Transaction([&] {
    for (int k = id; k < N; ++k) {
      const std::optional<std::string> next = store.GetString(Data::SaveKey(k + 1));
      if (!(next ? store.SetString(Data::SaveKey(k), *next) : store.DeleteKey(Data::SaveKey(k)))) return false;
      const std::optional<std::string> backup = store.GetString(Data::MonthBackupKey(k + 1));
      if (!(backup ? store.SetString(Data::MonthBackupKey(k), *backup) : store.DeleteKey(Data::MonthBackupKey(k))))
        return false;
    }
    return store.DeleteKey(Data::SaveKey(N)) && store.DeleteKey(Data::MonthBackupKey(N)) &&
           store.SetString("settings", settingsText);
  });
  if (!moved) {
    _settings = before;
    CustomDebug::LogFailure("Deleting save " + std::to_string(id) + " failed; nothing was changed");
    return false;
  }
  for (int k = id; k < N; ++k) {
    Files::Delete(LogoFilePath(k));
    if (Files::Exists(LogoFilePath(k + 1))) Files::Move(LogoFilePath(k + 1), LogoFilePath(k));
  }
  // The former last number keeps no logo, so a later slot of that number
  // never shows a picture of a deleted company.
  Files::Delete(LogoFilePath(N));

  // The slots found damaged move down with their texts; the deleted one is gone.
  std::vector<int> damaged;
  for (int n : _damagedSlots)
    if (n != id) damaged.push_back(n > id ? n - 1 : n);
  _damagedSlots = std::move(damaged);

  if (_saveId > id) {
    // The loaded slot moved down with the others, its logo file too.
    _saveId = loaded;
    ReloadLogo();
  } else if (_saveId == id) {
    LoadSave(0);
  }
  return true;
}

int Data::CopySave(int id) {
  const int count = GetIntSetting("SavesAmount", 0);
  KeyValueStore& store = KeyValueStore::Instance();
  const std::optional<std::string> text = id >= 0 && id < count ? store.GetString(Data::SaveKey(id)) : std::nullopt;
  if (!text) {
    CustomDebug::LogError("No stored save " + std::to_string(id) + " to copy");
    return -1;
  }
  const int n = count;
  const SettingsObject before = _settings;
  const std::string from = std::to_string(id), to = std::to_string(n);
  SetStringSetting("SaveDate" + to, GetStringSetting("SaveDate" + from, "01.01.2012"));
  SetStringSetting("SaveBalance" + to, GetStringSetting("SaveBalance" + from, CustomMath::Money(15'000'000)));
  SetIntSetting("SaveGameMode" + to, GetIntSetting("SaveGameMode" + from, 0));
  SetIntSetting("SavesAmount", n + 1);
  const std::string settingsText = SettingsObjectToJson(_settings);
  const std::optional<std::string> backup = store.GetString(Data::MonthBackupKey(id));
  // A number that held a game before (left by a cloud copy) keeps nothing of
  // it: the copy has the source's backup or none.
  const bool written = store.Transaction([&] {
    return store.SetString(Data::SaveKey(n), *text) &&
           (backup ? store.SetString(Data::MonthBackupKey(n), *backup) : store.DeleteKey(Data::MonthBackupKey(n))) &&
           store.SetString("settings", settingsText);
  });
  if (!written) {
    _settings = before;
    CustomDebug::LogFailure("Copying save " + from + " failed; nothing was changed");
    return -1;
  }
  Files::Delete(LogoFilePath(n));
  if (Files::Exists(LogoFilePath(id)) && !Files::Copy(LogoFilePath(id), LogoFilePath(n)))
    CustomDebug::LogError("The logo of save " + from + " could not be copied");
  if (SlotDamaged(id)) _damagedSlots.push_back(n);
  return n;
}

void Data::ShiftSlotSummaries(int id, int oldCount) {
  for (int k = std::max(id, 0); k + 1 < oldCount; ++k) {
    const std::string next = std::to_string(k + 1);
    const std::string here = std::to_string(k);
    SetStringSetting("SaveDate" + here, GetStringSetting("SaveDate" + next, "01.01.2012"));
    SetStringSetting("SaveBalance" + here, GetStringSetting("SaveBalance" + next, CustomMath::Money(0)));
    SetIntSetting("SaveGameMode" + here, GetIntSetting("SaveGameMode" + next, 0));
  }
}

// ---- Logo ---------------------------------------------------------------------------------

void Data::ReloadLogo() {
  if (GetInt("LogoFromGallery", 0) == 1) {
    _routines.Start(DownloadLogo());
  } else {
    LogoSprite = LogoImage{GetInt("LogoID", 0), {}};
    ++_logoRevision;
  }
}

Routine Data::DownloadLogo() {
  LogoSprite = LogoImage{};
  ++_logoRevision;
  // The logo is a file of this machine, so it is read at once; the first
  // built-in logo stands in when it cannot be.
  ImageLoadResult result = ImageFile::Load(LogoFilePath(_saveId));
  if (result.image) {
    LogoSprite.image = std::move(*result.image);
    ++_logoRevision;
    if (SetLogoOnLoadImage) SetLogoOnLoadImage();
  } else {
    if (hooks.showLogoNotLoaded) hooks.showLogoNotLoaded();
    CustomDebug::Log("Logo not loaded");
  }
  co_return;
}

void Data::ResetSlotState() {
  _unreadableSettingsKey.clear();
  _damagedSlots.clear();
  _notices.clear();
  _cloudOverwriteAllowed = false;
  _damageUnresolved = false;
  _cloudLoadError.clear();
  _timeSpent = 0;
  _sessionMinutes = 0;
  _restoreGuard = false;
  _restoreChangeSeen = false;
  _writeWatched = false;
  LogoSprite = LogoImage{};
  ++_logoRevision;
  SetLogoOnLoadImage = nullptr;
  _routines.StopAll();
}
