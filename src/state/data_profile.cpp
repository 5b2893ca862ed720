// The health of the stored profile: which slots cannot be read, whether the
// profile as a whole may write over the cloud copy, how many slots the store
// really holds, copies kept aside, and the notices the menu shows about all
// of it. Nothing here writes over a player's text.
#include <algorithm>
#include <cctype>

#include "platform/key_value_store.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/language_controller.h"

std::vector<int> Data::_damagedSlots;
std::vector<std::string> Data::_notices;
bool Data::_cloudOverwriteAllowed = false;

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
  // One copy per distinct text: reading the same broken text again does not
  // pile up copies, and a different one never replaces a kept one.
  KeyValueStore& store = KeyValueStore::Instance();
  for (int i = 0; i < 1000; ++i) {
    std::string copy = name;
    if (i > 0) copy += '-' + std::to_string(i);
    const std::optional<std::string> kept = store.GetString(copy);
    if (kept && *kept == text) return;
    if (!kept && !store.HasKey(copy)) {
      if (!store.SetString(copy, text)) CustomDebug::LogFailure("Could not keep a copy as " + name);
      return;
    }
  }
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
  return KeyValueStore::Instance().Damaged() || SettingsWereUnreadable() || !_damagedSlots.empty() ||
         LoadedSlotUnreadable();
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
