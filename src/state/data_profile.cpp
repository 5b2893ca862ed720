// The health of the stored profile: which slots cannot be read, whether the
// profile as a whole may write over the cloud copy, how many slots the store
// really holds, copies kept aside, and the notices the menu shows about all
// of it. Nothing here writes over a player's text.
#include <algorithm>
#include <cctype>
#include <map>

#include "platform/files.h"
#include "platform/key_value_store.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/language_controller.h"

std::vector<int> Data::_damagedSlots;
std::vector<std::string> Data::_notices;
bool Data::_cloudOverwriteAllowed = false;

void Data::AllowCloudOverwrite() {
  _cloudOverwriteAllowed = true;
  ForgetUnresolvedDamage();
}

void Data::ForgetUnresolvedDamage() {
  if (!_damageUnresolved) return;
  _damageUnresolved = false;
  KeyValueStore::Instance().DeleteKey(kDamageUnresolvedKey);
}

namespace {
// The slot number of a key "save-<n>", or -1 for any other key.
int SlotOfKey(const std::string& key) {
  constexpr std::string_view prefix = "save-";
  if (key.size() <= prefix.size() || key.size() > prefix.size() + 9 || key.compare(0, prefix.size(), prefix) != 0)
    return -1;
  int n = 0;
  for (size_t i = prefix.size(); i < key.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(key[i]))) return -1;
    n = n * 10 + (key[i] - '0');
  }
  return n;
}
}  // namespace

void Data::KeepTextAside(const std::string& name, const std::string& text) {
  // One copy of each kind: a crash after every start must not pile up a
  // whole profile each time. The newest text is the one worth keeping.
  KeyValueStore& store = KeyValueStore::Instance();
  const std::optional<std::string> kept = store.GetString(name);
  if (kept && *kept == text) return;
  if (!store.SetString(name, text)) CustomDebug::LogFailure("Could not keep a copy as " + name);
}

namespace {
bool AllDigits(std::string_view text) {
  return !text.empty() && text.size() <= 9 &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Whether `name` is a kind of kept copy: the cloud's, the settings' or a slot's.
bool IsKeptKind(std::string_view name) {
  if (name == "kept-cloud" || name == "unreadable-cloud" || name == "unreadable-settings") return true;
  for (std::string_view prefix : {"unreadable-save-", "unreadable-month_backup-"})
    if (name.substr(0, prefix.size()) == prefix) return AllDigits(name.substr(prefix.size()));
  return false;
}

// The kind of a kept copy's key and its number: "kept-cloud" is number 0,
// "kept-cloud-3" number 3 of "kept-cloud" (as older versions numbered them).
// False for every other key.
bool KeptCopyOf(const std::string& key, std::string& kind, int& number) {
  if (IsKeptKind(key)) {
    kind = key;
    number = 0;
    return true;
  }
  const size_t dash = key.rfind('-');
  if (dash == std::string::npos || !AllDigits(std::string_view(key).substr(dash + 1)) ||
      !IsKeptKind(std::string_view(key).substr(0, dash)))
    return false;
  kind = key.substr(0, dash);
  number = std::stoi(key.substr(dash + 1));
  return true;
}
}  // namespace

void Data::CompactKeptCopies() {
  KeyValueStore& store = KeyValueStore::Instance();
  if (store.Damaged()) return;
  std::map<std::string, std::vector<std::pair<int, std::string>>> kinds;
  for (const std::string& key : store.Keys()) {
    std::string kind;
    int number = 0;
    if (KeptCopyOf(key, kind, number)) kinds[kind].emplace_back(number, key);
  }
  for (const auto& entry : kinds) {
    // Named apart: a lambda cannot take a structured binding with clang 14.
    const std::string& kind = entry.first;
    const std::vector<std::pair<int, std::string>>& copies = entry.second;
    if (copies.size() == 1 && copies[0].second == kind) continue;
    const auto newest = std::max_element(copies.begin(), copies.end());
    const std::optional<std::string> text = store.GetString(newest->second);
    if (!text) continue;
    const bool ok = store.Transaction([&] {
      for (const auto& [number, key] : copies)
        if (key != kind && !store.DeleteKey(key)) return false;
      return store.SetString(kind, *text);
    });
    CustomDebug::Log((ok ? "Kept copies folded into the newest: " : "Kept copies could not be folded: ") + kind + " (" +
                     std::to_string(copies.size()) + ")");
  }
}

std::vector<std::string> Data::KeptCloudCopies() {
  std::vector<std::string> out;
  KeyValueStore& store = KeyValueStore::Instance();
  for (const char* key : {"kept-cloud", "unreadable-cloud"})
    if (store.HasKey(key)) out.emplace_back(key);
  return out;
}

bool Data::DeleteKeptCopy(const std::string& key) {
  const std::vector<std::string> kept = KeptCloudCopies();
  if (std::find(kept.begin(), kept.end(), key) == kept.end()) return false;
  return KeyValueStore::Instance().DeleteKey(key);
}

int Data::RestoreKeptCopy(const std::string& key) {
  const std::vector<std::string> kept = KeptCloudCopies();
  KeyValueStore& store = KeyValueStore::Instance();
  const std::optional<std::string> text =
      std::find(kept.begin(), kept.end(), key) != kept.end() ? store.GetString(key) : std::nullopt;
  CloudPayload payload;
  std::string error;
  if (!text || !ReadCloudPayload(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text->data()), text->size()),
                                 payload, error)) {
    CustomDebug::LogFailure("The kept copy " + key + " cannot be restored: " + (text ? error : "it is not there"));
    return -1;
  }
  const SettingsObject before = _settings;
  const int first = GetIntSetting("SavesAmount", 0);
  std::vector<int> added;
  for (size_t k = 0; k < payload.slotPresent.size(); ++k) {
    if (!payload.slotPresent[k]) continue;
    SaveObject slot;
    if (!ParseSaveObject(payload.texts[k + 1], slot, error)) continue;
    const int n = first + static_cast<int>(added.size());
    SetSlotSummary(n, slot);
    added.push_back(static_cast<int>(k));
  }
  if (added.empty()) {
    _settings = before;
    CustomDebug::LogFailure("The kept copy " + key + " holds no slot");
    return -1;
  }
  SetIntSetting("SavesAmount", first + static_cast<int>(added.size()));
  const std::string settingsText = SettingsObjectToJson(_settings);
  const bool written = store.Transaction([&] {
    for (size_t i = 0; i < added.size(); ++i) {
      const int n = first + static_cast<int>(i);
      if (!store.SetString(Data::SaveKey(n), payload.texts[static_cast<size_t>(added[i]) + 1]) ||
          !store.DeleteKey(Data::MonthBackupKey(n)))
        return false;
    }
    return store.SetString("settings", settingsText) && store.DeleteKey(key);
  });
  if (!written) {
    _settings = before;
    CustomDebug::LogFailure("The kept copy " + key + " could not be restored; nothing was changed");
    return -1;
  }
  for (size_t i = 0; i < added.size(); ++i) Files::Delete(LogoFilePath(first + static_cast<int>(i)));
  return static_cast<int>(added.size());
}

int Data::StoredSlotCount() {
  const int amount = GetIntSetting("SavesAmount", 0);
  if (amount <= 0) return 0;
  int bound = 0;
  for (const std::string& key : KeyValueStore::Instance().Keys()) bound = std::max(bound, SlotOfKey(key) + 1);
  return std::min(amount, bound);
}

void Data::CheckStoredSlots() {
  _damagedSlots.clear();
  const int count = StoredSlotCount();
  if (count != GetIntSetting("SavesAmount", 0)) {
    // A count past the stored slots (a damaged setting, an adopted copy)
    // would have every quit walk slots that do not exist.
    CustomDebug::LogFailure("The slot count " + std::to_string(GetIntSetting("SavesAmount", 0)) +
                            " is not what the store holds; it is now " + std::to_string(count));
    SetIntSetting("SavesAmount", count);
  }
  KeyValueStore& store = KeyValueStore::Instance();
  for (int n = 0; n < count; ++n) {
    const SlotState state = CheckSlot(n);
    if (!state.stored || state.readable) continue;
    _damagedSlots.push_back(n);
    const std::string key = "save-" + std::to_string(n);
    if (const std::optional<std::string> text = store.GetString(key)) KeepTextAside("unreadable-" + key, *text);
    CustomDebug::LogFailure("Save " + std::to_string(n) + " cannot be read: " + state.error);
  }
  if (!_damagedSlots.empty()) AddNotice("notice_slot_damaged");
}

bool Data::SlotDamaged(int n) {
  return std::find(_damagedSlots.begin(), _damagedSlots.end(), n) != _damagedSlots.end() ||
         (n == _saveId && LoadedSlotUnreadable());
}

bool Data::ProfileDamaged() {
  return KeyValueStore::Instance().Damaged() || _damageUnresolved || SettingsWereUnreadable() ||
         !_damagedSlots.empty() || LoadedSlotUnreadable();
}

void Data::AddNotice(const std::string& key) {
  if (std::find(_notices.begin(), _notices.end(), key) == _notices.end()) _notices.push_back(key);
}

std::vector<std::string> Data::TakeNotices() {
  std::vector<std::string> out;
  out.swap(_notices);
  return out;
}

void Data::SetLanguage(int id) {
  SetIntSetting("Language", id);
  Language = GetIntSetting("Language", 0);
  LanguageController::UpdateLanguage();
}
