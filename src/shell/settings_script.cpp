/*
 * Connects the settings rows, the welcome page and the save-slot list to the values kept in Data.
 * A row loads its stored value, and each step through its options writes back to Data and then
 * fires its event. The slot list is a copy built from Data's numbered settings, so operations that
 * renumber or restore slots rebuild it. Renaming works on the loaded slot only, which is why
 * selecting, editing and closing all settle an open rename first. Start must run before Update, as
 * it decides on the welcome page and sets the language that the row texts use.
 */
#include "shell/settings_script.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "shell/main_menu_ui.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/social_platforms_controller.h"
#include "state/utf8.h"

SettingsScript* SettingsScript::Instance = nullptr;

namespace {
// An empty string counts as blank too. The unsigned char parameter keeps bytes above 127 valid for
// isspace.
bool Blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
constexpr float kBlankFlashSeconds = 0.7f;  // 0.1 s to red, 0.5 s held, 0.1 s back
}  // namespace

// ---- Rows ---------------------------------------------------------------------------

void SettingsScript::Setting::Start() {
  float stored = 0;
  std::string storedText;
  switch (type) {
    case Type::Bool:
      // Becomes exactly 1 or 0, so a Bool row's values must hold those numbers to be matched
      // below.
      stored = Data::GetBoolSetting(key, defaultValue != 0) ? 1.0f : 0.0f;
      break;
    case Type::Int:
      stored = static_cast<float>(Data::GetIntSetting(key, static_cast<int32_t>(defaultValue)));
      break;
    case Type::Float:
      stored = Data::GetFloatSetting(key, defaultValue);
      break;
    case Type::String:
      storedText = Data::GetStringSetting(key, defaultStringValue);
      break;
  }
  // Stays -1 when no option equals the stored value; ChangeSetting(0) then wraps it to the last
  // option and stores that one.
  _selValue = -1;
  for (size_t i = 0; i < Count(); ++i) {
    const bool same =
        type == Type::String ? i < stringValues.size() && stringValues[i] == storedText : values[i] == stored;
    if (same) {
      _selValue = static_cast<int>(i);
      break;
    }
  }
  // A step of zero keeps a matched option but fills in the label, writes the value back and fires
  // changedEvent.
  ChangeSetting(0);
}

void SettingsScript::Setting::ChangeSetting(int add) {
  const int n = static_cast<int>(Count());
  if (n == 0) return;
  _selValue += add;
  // Leaving one end enters at the other: with 3 options, 2 + 1 gives 0 and 0 - 1 gives 2.
  if (_selValue < 0) _selValue = n - 1;
  if (_selValue >= n) _selValue = 0;
  const size_t i = static_cast<size_t>(_selValue);
  const std::string& label = i < valueStrings.size() ? valueStrings[i] : std::string();
  valueText = useKeys ? LanguageController::GetCapString(label) : label;
  switch (type) {
    case Type::Bool:
      Data::SetBoolSetting(key, values[i] != 0);
      break;
    case Type::Int:
      Data::SetIntSetting(key, static_cast<int32_t>(std::trunc(values[i])));
      break;
    case Type::Float:
      Data::SetFloatSetting(key, values[i]);
      break;
    case Type::String:
      if (i < stringValues.size()) Data::SetStringSetting(key, stringValues[i]);
      break;
  }
  // Fires after the value is stored, so a handler that reads Data gets the new one.
  if (changedEvent) changedEvent();
}

// ---- The screen -------------------------------------------------------------------------

SettingsScript::SettingsScript(MainMenuUI& menu) : menu_(menu) { Instance = this; }

SettingsScript::~SettingsScript() {
  if (Instance == this) Instance = nullptr;
}

void SettingsScript::Start() {
  if (!Data::HasBoolSetting("use_gameplay_videos")) Data::SetBoolSetting("use_gameplay_videos", true);
  if (Data::GetIntSetting("Language", -1) == -1) {
    // A first start chooses the language; the desktop needs no connection for it.
    menu_.ShowLanguageAfterSplash();
    // Stamping the version now keeps the welcome page away from this profile at later starts.
    Data::SetStringSetting("ProfileVersion", Device::ApplicationVersion());
  } else if (Blank(Data::GetStringSetting("ProfileVersion", "")) && Data::GetIntSetting("Minutes", 0) > 14) {
    // Reached from 15 "Minutes" on; with 14 or fewer the version is just stamped. Here it stays
    // blank until the welcome button is clicked, so an unclicked page can return at the next
    // start.
    welcomePage = true;
    updateWelcomeText.clear();
    welcomeTime_ = 0;
  } else if (Blank(Data::GetStringSetting("ProfileVersion", ""))) {
    Data::SetStringSetting("ProfileVersion", Device::ApplicationVersion());
  }
  // The language comes before the save rows, because their titles are built from translated text.
  UpdateLanguage();
  InitializeSaveButtons();
  if (blurChanged) blurChanged();
  UpdateFullScreenMode();
}

void SettingsScript::Update(float dt) {
  if (welcomePage && welcomeTime_ >= 0) {
    // The text types itself out over 3 s after a quarter of a second.
    welcomeTime_ += dt;
    const std::string full = LanguageController::GetCapString("welcome_text");
    const float f = std::clamp((welcomeTime_ - 0.25f) / 3.0f, 0.0f, 1.0f);
    // Counts bytes, not letters: at 1.75 s, f is 0.5 and half the bytes show. A cut inside a
    // multi-byte letter is moved forward to its end.
    size_t n = static_cast<size_t>(static_cast<float>(full.size()) * f);
    while (n < full.size() && Utf8::IsContinuation(static_cast<unsigned char>(full[n]))) ++n;  // whole letters
    updateWelcomeText = full.substr(0, n);
  }
  for (SaveRow& row : _savePrefabsList) row.blankFlash = std::max(0.0f, row.blankFlash - dt);
}

void SettingsScript::OpenSettings() {
  for (Setting& row : rows) row.Start();
  settingsOpen = true;
}

void SettingsScript::CloseSettings() {
  settingsOpen = false;
  deleteAllConfirm = false;
  // The settings are kept at once, not only at the next save of a game.
  Data::Save();
}

void SettingsScript::SelectLanguage(int id) {
  Data::SetLanguage(id);
  // Rows not loaded yet must be skipped: ChangeSetting(0) would turn their negative index into the
  // last option and store it.
  for (Setting& row : rows)
    if (row._selValue >= 0) row.ChangeSetting(0);  // the labels in the new language
  InitializeSaveButtons();
}

void SettingsScript::UpdateLanguage() {
  Data::Language = Data::GetIntSetting("Language", 0);
  LanguageController::UpdateLanguage();
}

// "1.2" becomes "v1.2", while a version containing lowercase "beta" or "alfa" is returned
// unchanged.
std::string SettingsScript::VersionText() {
  const std::string v = Device::ApplicationVersion();
  if (v.find("beta") != std::string::npos || v.find("alfa") != std::string::npos) return v;
  return "v" + v;
}

const std::vector<std::string>& SettingsScript::WindowSizes() {
  static const std::vector<std::string> sizes{"1600x900", "1280x720", "1920x1080", "2560x1440"};
  return sizes;
}

bool SettingsScript::ParseSize(const std::string& text, int& w, int& h) {
  int a = 0, b = 0;
  char rest = 0;
  // The extra %c catches trailing text: "1280x720" converts 2 items and passes, "1280x720p"
  // converts 3 and fails. On failure w and h keep the caller's values.
  if (std::sscanf(text.c_str(), "%dx%d%c", &a, &b, &rest) != 2 || a < 320 || b < 240 || a > 16384 || b > 16384)
    return false;
  w = a;
  h = b;
  return true;
}

void SettingsScript::UpdateFullScreenMode() {
  if (!Device::IsDesktop()) return;
  const bool on = Data::GetBoolSetting("FullScreen", true);
  KeyValueStore& store = KeyValueStore::Instance();
  store.SetInt("FullScreen", on ? 1 : 0);
  int w = 1600, h = 900;
  const std::string size = Data::GetStringSetting("WindowSize", WindowSizes().front());
  // A size that does not parse leaves the 1600x900 defaults in w and h and is not copied to the
  // store.
  if (ParseSize(size, w, h)) store.SetString("WindowSize", size);
  Device::SetFullScreen(on);
  if (!on) Device::SetWindowSize(w, h);
}

void SettingsScript::ToggleFullScreen() {
  Data::SetBoolSetting("FullScreen", !Data::GetBoolSetting("FullScreen", true));
  UpdateFullScreenMode();
  // The toggle also works without a settings screen. A loaded row is read again so that its label
  // follows.
  if (Instance)
    for (Setting& row : Instance->rows)
      if (row.key == "FullScreen" && row._selValue >= 0) row.Start();
}

namespace {
// Deletes every slot's logo file, also of slots the count no longer lists;
// false if one stays.
bool DeleteLogoFiles() {
  const std::string first = Data::LogoFilePath(0).filename().string();  // "logo-0.png"
  const std::string prefix = first.substr(0, first.find('0')), suffix = first.substr(first.find('0') + 1);
  std::error_code ec;
  // Paths are collected first, so that the folder is not changed while it is being walked. A
  // folder that cannot be opened yields no paths, and the result is true.
  std::vector<std::filesystem::path> logos;
  for (const auto& entry : std::filesystem::directory_iterator(Data::LogoFilePath(0).parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    // Demands at least one character between prefix and suffix; the digit test below then accepts
    // "logo-12.png" and leaves "logo-old.png" alone.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) continue;
    const std::string number = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (number.find_first_not_of("0123456789") == std::string::npos) logos.push_back(entry.path());
  }
  bool all = true;
  // Delete stands before "&& all" so that it still runs for the remaining files after one has
  // failed.
  for (const auto& path : logos) all = Files::Delete(path) && all;
  return all;
}
}  // namespace

void SettingsScript::SaveToCloudNow() {
  // A profile without stored slots raises a notice instead of writing to the cloud, unless
  // overwriting has been allowed.
  if (Data::StoredSlotCount() == 0 && !Data::CloudOverwriteAllowed()) {
    Data::AddNotice("notice_cloud_no_game");
    return;
  }
  Data::SaveToCloud();
}

void SettingsScript::DeleteAllData() {
  // The first call only arms the confirmation and the second one deletes; CloseSettings disarms
  // it.
  if (!deleteAllConfirm) {
    deleteAllConfirm = true;
    return;
  }
  deleteAllConfirm = false;
  // Captures nothing, so it does not depend on this screen still existing when it is called.
  auto wipe = [] {
    // Locked before the deletion, so that no later save puts the old data back. A failed step is
    // logged and the rest still runs, ending in the quit.
    Data::LockSave = true;
    // The quit that follows writes no cloud copy of the emptied store.
    Data::SetIntSetting("cloud_saves", 0);
    if (!KeyValueStore::Instance().DeleteAll()) CustomDebug::LogFailure("The stored data could not be deleted");
    if (!DeleteLogoFiles()) CustomDebug::LogFailure("A company logo file could not be deleted");
    Device::Quit();
  };
  if (SocialPlatformsController::Instance)
    SocialPlatformsController::Instance->DeleteData(wipe);
  else
    wipe();
}

void SettingsScript::ClickUpdateWelcomeButton() {
  welcomePage = false;
  welcomeTime_ = -1;
  if (_welcomeBonusClicked) return;  // the page closes; the bonus came once
  _welcomeBonusClicked = true;
  Data::AddIntSetting("Gems", 250);
  // With the version stamped, Start no longer offers the page; the save below stores stamp and
  // gems together.
  Data::SetStringSetting("ProfileVersion", Device::ApplicationVersion());
  Data::Save();
}

// ---- Save slots ---------------------------------------------------------------------------

void SettingsScript::FillRow(SaveRow& row, int i) const {
  // Slot numbers start at 0 in the setting keys and at 1 on screen: slot 0 reads "SaveDate0" and
  // its title ends in 1.
  const std::string n = std::to_string(i);
  row.id = i;
  row.dateText = Data::GetStringSetting("SaveDate" + n, "");
  row.balanceText = Data::GetStringSetting("SaveBalance" + n, CustomMath::Money(0));
  row.titleText = LanguageController::GetCapString("save_title") + " " + std::to_string(i + 1);
  row.gameMode = std::clamp(Data::GetIntSetting("SaveGameMode" + n, 0), 0, 2);
  row.selected = i == Data::GetIntSetting("SaveId", 0);
  row.damaged = Data::SlotDamaged(i);
  row.inEdit = false;
}

// The pointer leads into _savePrefabsList, so rebuilding or extending the list invalidates it.
// Fetch it again afterwards.
SettingsScript::SaveRow* SettingsScript::Row(int id) {
  if (id < 0 || id >= static_cast<int>(_savePrefabsList.size())) return nullptr;
  return &_savePrefabsList[static_cast<size_t>(id)];
}

// Rebuilding drops any open rename and its typed name. A negative stored count is treated as 0.
void SettingsScript::InitializeSaveButtons() {
  _savePrefabsList.clear();
  const int count = std::max(Data::GetIntSetting("SavesAmount", 0), 0);
  for (int i = 0; i < count; ++i) {
    SaveRow row;
    FillRow(row, i);
    _savePrefabsList.push_back(std::move(row));
  }
  keptCopies = Data::KeptCloudCopies();
}

bool SettingsScript::ConfirmKeptCopy() {
  // The pending key is taken and cleared in one step, so the question is closed whether or not the
  // action succeeds.
  const std::string key = std::exchange(pendingKept, std::string());
  const bool done = pendingKeptRestore ? Data::RestoreKeptCopy(key) > 0 : Data::DeleteKeptCopy(key);
  InitializeSaveButtons();
  return done;
}

void SettingsScript::OpenSaves() {
  InitializeSaveButtons();
  pendingDelete = -1;
  pendingKept.clear();
  savesOpen = true;
}

void SettingsScript::CloseSaves() {
  const int c = Data::GetIntSetting("SaveId", 0);
  if (SaveRow* row = Row(c); row && row->inEdit) {
    // An open rename ends as the selection does: the typed name, or the stored one.
    if (!ConfirmEditClick(c)) row->inEdit = false;
  }
  pendingDelete = -1;
  pendingKept.clear();
  savesOpen = false;
}

void SettingsScript::OnSaveClick(int id) {
  if (!Row(id)) return;
  const int c = Data::GetIntSetting("SaveId", 0);
  if (SaveRow* row = Row(c)) {
    // The rename must end before another slot is loaded, as it writes to the current one. A blank
    // name is replaced by the stored name and confirmed again; if that is blank too, editing just
    // stops.
    if (row->inEdit && !ConfirmEditClick(c)) {
      row->companyName = Data::GetString("CompanyName", "");
      if (!ConfirmEditClick(c)) row->inEdit = false;
    }
    row->selected = false;
  }
  Row(id)->selected = true;
  if (id == c && Data::HasSaveRecord()) return;  // already the current slot
  // The current game is saved before LoadSave switches to the other slot.
  Data::Save();
  Data::LoadSave(id);
  Row(id)->damaged = Data::SlotDamaged(id);
}

bool SettingsScript::OnCopySaveClick(int id) {
  const int n = Data::CopySave(id);
  if (n < 0) return false;
  SaveRow row;
  FillRow(row, n);
  // Copying does not change the current slot, so the mark stays where it was. Row looks rows up by
  // position, which is why the copy goes at the end.
  row.selected = false;
  _savePrefabsList.push_back(std::move(row));
  return true;
}

bool SettingsScript::OnSaveDeleteClick(int id) {
  pendingDelete = -1;
  // The last remaining slot cannot be deleted.
  if (Data::GetIntSetting("SavesAmount", 0) < 2 || !Row(id)) return false;
  Data::Save();
  // The current game is saved first, then saving is locked while slots are removed. The lock is
  // lifted before the result is checked, so a failure does not leave it on.
  Data::LockSave = true;
  const bool deleted = Data::DeleteSave(id);
  Data::LockSave = false;
  if (!deleted) return false;
  // Every later row moves up a number; the mark stays on the chosen game.
  InitializeSaveButtons();
  return true;
}

void SettingsScript::EditClick(int id) {
  if (!Row(id) || Row(id)->damaged) return;
  OnSaveClick(id);
  SaveRow* row = Row(id);
  // Checked again because loading the slot may have marked it damaged. The name is read only now,
  // since "CompanyName" belongs to the loaded slot.
  if (!row || row->damaged) return;
  row->inEdit = true;
  row->companyName = Data::GetString("CompanyName", "");
}

bool SettingsScript::ConfirmEditClick(int id) {
  SaveRow* row = Row(id);
  if (!row || !row->inEdit) return false;
  if (Blank(row->companyName)) {
    // Editing stays open after a blank name, and Update counts the flash down.
    row->blankFlash = kBlankFlashSeconds;
    return false;
  }
  row->inEdit = false;
  Data::SetString("CompanyName", row->companyName);
  Data::Save();
  return true;
}

void SettingsScript::EditLogoClick(int id) {
  if (!Row(id) || Row(id)->damaged) return;
  // The current slot is not selected again, so a rename open on it stays open.
  if (id != Data::GetIntSetting("SaveId", 0)) OnSaveClick(id);
  if (editLogo) editLogo(id);
}
