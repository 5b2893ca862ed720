// The settings rows and the save-slot list on the real store: stepping a
// row's choices, full screen and the window size, the menu's start step and
// its welcome page, deleting everything, and choosing, copying, renaming and
// deleting slots (with a damaged slot among them).
#include "shell/settings_script.h"

#include <gtest/gtest.h>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/image_file.h"
#include "platform/key_value_store.h"
#include "shell/main_menu_ui.h"
#include "simulation/initialization.h"
#include "state/data.h"
#include "state/language_controller.h"

namespace {

// Runs the settings rows, the menu's start step and the save-slot list against the real key-value
// store and real logo files, with only the two window calls of Device replaced by recorders. Tests
// usually store slots first, then build a SettingsScript on the fixture's menu, open the list and
// act on rows by index. Results are checked in three places that must agree: the rows, the loaded
// Data and the stored text. All of this is shared static state, so setup and teardown both clear
// it, and slot writes must be finished before the store is read.
class SettingsScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KeyValueStore::Instance().DeleteAll();
    Data::ResetAll();
    Data::ResetSlotState();
    Data::hooks = {};
    languageWasLoaded = LanguageController::Inited();
    LanguageController::UpdateLanguage();
    oldFull = Device::SetFullScreen;
    oldSize = Device::SetWindowSize;
    // The recorders capture this fixture, so TearDown has to put the old functions back before the
    // fixture is gone.
    Device::SetFullScreen = [this](bool on) { fullScreenCalls.push_back(on); };
    Device::SetWindowSize = [this](int w, int h) { sizes.emplace_back(w, h); };
  }
  void TearDown() override {
    Device::SetFullScreen = oldFull;
    Device::SetWindowSize = oldSize;
    KeyValueStore::Instance().DeleteAll();
    // Logos are files of their own, which clearing the key-value store does not remove.
    for (int k = 0; k < 6; ++k) Files::Delete(Data::LogoFilePath(k));
    Data::LockSave = false;
    Data::ResetAll();
    Data::ResetSlotState();
    if (!languageWasLoaded) LanguageController::Reset();
  }

  // Stores slots 0..count-1, each with "Tag" = its number, as saves do.
  static void MakeSlots(int count) {
    // Each slot is loaded before it is filled, so the last one, count - 1, is still the loaded
    // game when this returns; tests that need another one load it themselves.
    for (int n = 0; n < count; ++n) {
      Data::LoadSave(n);
      Data::SetInt("Tag", n);
      Data::SetString("CompanyName", "Company " + std::to_string(n));
      Data::Save();
    }
    Data::SetIntSetting("SavesAmount", count);
    Data::Save();
    // Waits for the slot writes, since the tests go on to read and change the stored texts
    // directly.
    Data::FinishWrites();
  }
  // Damages the stored text of slot `n` and checks the profile as a start does.
  static void DamageSlot(int n) {
    // The text breaks off inside a JSON string, so it cannot be parsed, yet the key exists and the
    // slot is not taken for an empty one.
    KeyValueStore::Instance().SetString(Data::SaveKey(n), "{\"Ints\":{\"keys\":[\"da");
    Data::Initialize();
    // Takes out the notices that the check may have left, so they do not reach the test itself.
    Data::TakeNotices();
  }

  MainMenuUI menu;
  std::function<void(bool)> oldFull;
  std::function<void(int, int)> oldSize;
  std::vector<bool> fullScreenCalls;
  std::vector<std::pair<int, int>> sizes;
  bool languageWasLoaded = false;
};

using Setting = SettingsScript::Setting;

Setting Row(Setting::Type type, std::vector<float> values, float def = 0) {
  Setting s;
  s.key = "TestRow";
  s.type = type;
  s.useKeys = false;
  s.values = std::move(values);
  // Each value needs a text at the same index, because a row picks both with one selected index.
  for (float v : s.values) s.valueStrings.push_back(std::to_string(v));
  s.defaultValue = def;
  return s;
}

TEST_F(SettingsScriptTest, RowsWrapAroundStoreByTypeAndTakeTheLastChoiceForAStrangeValue) {
  Setting fps = Row(Setting::Type::Int, {30, 60, 120}, 60);
  int changed = 0;
  fps.changedEvent = [&] { ++changed; };
  fps.Start();  // an absent key reads as the default and is stored
  EXPECT_EQ(fps._selValue, 1);
  EXPECT_EQ(Data::GetIntSetting("TestRow", -1), 60);
  // The index goes from 1 to 2, wraps to 0, and the step back below wraps it to 2 again, which
  // stores 120, 30 and 120.
  fps.ChangeSetting(1);
  fps.ChangeSetting(1);  // past the last: the first
  EXPECT_EQ(Data::GetIntSetting("TestRow", -1), 30);
  fps.ChangeSetting(-1);  // before the first: the last
  EXPECT_EQ(Data::GetIntSetting("TestRow", -1), 120);
  // Three steps and Start itself: the event is also raised when the row first applies its value.
  EXPECT_EQ(changed, 4);

  Setting whole = Row(Setting::Type::Int, {5, 2.9f});
  whole.key = "Whole";
  // Index 1 is taken, and its 2.9 goes into an int setting as 2.
  whole.Start();                                   // an absent key reads 0, no choice: the last one
  EXPECT_EQ(Data::GetIntSetting("Whole", -1), 2);  // truncated

  Data::SetFloatSetting("Volume", 0.3f);
  Setting volume = Row(Setting::Type::Float, {0, 0.5f, 1}, 1);
  volume.key = "Volume";
  volume.Start();
  // 0.3 is none of 0, 0.5 and 1, so the last index is chosen and the stored volume is replaced by
  // 1.
  EXPECT_EQ(volume._selValue, 2);
  EXPECT_FLOAT_EQ(Data::GetFloatSetting("Volume", -1), 1.0f);

  Setting onOff = Row(Setting::Type::Bool, {1, 0}, 1);
  onOff.key = "Flag";
  Data::SetIntSetting("Flag", 2);  // a settings bool is on only when exactly 1
  Data::DeleteIntSetting("Flag");
  onOff.Start();
  EXPECT_TRUE(Data::GetBoolSetting("Flag", false));
  onOff.ChangeSetting(1);
  EXPECT_FALSE(Data::GetBoolSetting("Flag", true));

  Setting text;
  text.key = "number_separator";
  text.type = Setting::Type::String;
  text.useKeys = false;
  // These are the texts shown; what is stored comes from stringValues at the same index, so the
  // row shows 1.000 while the setting holds a single dot.
  text.valueStrings = {"1,000", "1.000"};
  text.stringValues = {",", "."};
  text.values = {0, 1};
  text.defaultStringValue = ",";
  text.Start();
  text.ChangeSetting(1);
  EXPECT_EQ(Data::GetStringSetting("number_separator", ""), ".");
  EXPECT_EQ(text.valueText, "1.000");
}

TEST_F(SettingsScriptTest, FullScreenAndWindowSizeAreAppliedAndKeptForTheNextStart) {
  SettingsScript::UpdateFullScreenMode();  // default on
  ASSERT_EQ(fullScreenCalls, std::vector<bool>{true});
  // Read from the store itself and not through Data, because the value is kept there under a key
  // of its own beside the settings.
  EXPECT_EQ(KeyValueStore::Instance().GetInt("FullScreen", -1), 1);
  EXPECT_TRUE(sizes.empty());

  Data::SetStringSetting("WindowSize", "1280x720");
  SettingsScript::ToggleFullScreen();  // F11
  EXPECT_FALSE(Data::GetBoolSetting("FullScreen", true));
  EXPECT_EQ(fullScreenCalls.back(), false);
  EXPECT_EQ(KeyValueStore::Instance().GetInt("FullScreen", -1), 0);
  EXPECT_EQ(KeyValueStore::Instance().GetString("WindowSize", ""), "1280x720");
  // The size is applied only on leaving full screen; the first call, with full screen on, recorded
  // none.
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_EQ(sizes[0], std::make_pair(1280, 720));
  SettingsScript::ToggleFullScreen();
  EXPECT_TRUE(Data::GetBoolSetting("FullScreen", false));

  int w = 0, h = 0;
  // Besides broken texts the list has two well-formed sizes, 10x10 and 99999x720, that are refused
  // for being too small and too large. A text after the height is refused as well.
  for (const char* bad : {"", "1280", "1280x", "10x10", "1280x720x", "axb", "99999x720"})
    EXPECT_FALSE(SettingsScript::ParseSize(bad, w, h)) << bad;
  EXPECT_TRUE(SettingsScript::ParseSize("1920x1080", w, h));
  EXPECT_EQ(w, 1920);
}

TEST_F(SettingsScriptTest, MenuStartChoosesTheLanguageOnceAndWelcomesOnlyAfterFourteenMinutes) {
  {
    SettingsScript s(menu);
    s.Start();  // first start: no language stored yet
    EXPECT_TRUE(menu.languagePanel.active);
    EXPECT_TRUE(MainMenuUI::FirstOpen);
    EXPECT_EQ(Data::GetStringSetting("ProfileVersion", ""), Device::ApplicationVersion());
    EXPECT_TRUE(Data::GetBoolSetting("use_gameplay_videos", false));
    EXPECT_FALSE(s.welcomePage);
    menu.CloseLanguagePanel();
  }
  // The two sides of the limit. At 14 minutes the new version is stored at once; at 15 the page
  // opens and the old version stays stored until its button is clicked.
  for (int minutes : {14, 15}) {
    // A stored language keeps this from being a first start, and the blank version below differs
    // from the running one, as after an update.
    Data::SetIntSetting("Language", 0);
    Data::SetStringSetting("ProfileVersion", " ");
    Data::SetIntSetting("Minutes", minutes);
    SettingsScript s(menu);
    s.Start();
    EXPECT_EQ(s.welcomePage, minutes == 15);
    EXPECT_EQ(Data::GetStringSetting("ProfileVersion", "") == Device::ApplicationVersion(), minutes == 14);
  }
}

TEST_F(SettingsScriptTest, TheWelcomeButtonPaysOnceAndKeepsEverySlot) {
  MakeSlots(2);
  Data::SetIntSetting("Language", 0);
  Data::SetIntSetting("Minutes", 40);
  Data::SetIntSetting("Gems", 10);
  SettingsScript s(menu);
  s.Start();
  ASSERT_TRUE(s.welcomePage);
  // One long step is enough for the whole welcome text to be shown.
  s.Update(4.0f);
  EXPECT_EQ(s.updateWelcomeText, LanguageController::GetCapString("welcome_text"));
  s.ClickUpdateWelcomeButton();
  // The second click must not pay again: 10 gems and one payment of 250 make 260, two would make
  // 510.
  s.ClickUpdateWelcomeButton();
  EXPECT_EQ(Data::GetIntSetting("Gems", 0), 260);
  EXPECT_FALSE(s.welcomePage);
  EXPECT_EQ(Data::GetStringSetting("ProfileVersion", ""), Device::ApplicationVersion());
  EXPECT_EQ(Data::GetIntSetting("SavesAmount", 0), 2);
  EXPECT_TRUE(KeyValueStore::Instance().HasKey(Data::SaveKey(1)));
}

TEST_F(SettingsScriptTest, DeletingAllDataAsksFirstThenWipesTheStoreAndWritesNoCloudCopyOnTheWayOut) {
  MakeSlots(1);
  // The logo files go too, also one of a slot the list no longer counts;
  // files of other names in the folder stay.
  std::vector<uint8_t> px(16, 200);
  // A picture of 2 x 2 pixels with four bytes each, hence the 16 bytes. Slot 7 lies outside the
  // list of one, so the wipe has to find logos by file name and not by counting slots.
  for (int slot : {0, 7}) ASSERT_TRUE(ImageFile::WritePng(Data::LogoFilePath(slot), RgbaImage{2, 2, px}));
  const auto other = Device::DataFolder() / "logo-notes.png";
  ASSERT_TRUE(Files::WriteAtomic(other, "x"));
  SettingsScript s(menu);
  // The first call only raises the question; the checks after it show that files and store are
  // still untouched.
  s.DeleteAllData();
  EXPECT_TRUE(s.deleteAllConfirm);
  EXPECT_TRUE(Files::Exists(Data::LogoFilePath(0)));
  EXPECT_TRUE(KeyValueStore::Instance().HasKey("settings"));
  s.DeleteAllData();  // confirmed; no cloud controller exists here
  EXPECT_TRUE(KeyValueStore::Instance().Keys().empty());
  EXPECT_FALSE(Files::Exists(Data::LogoFilePath(0)));
  EXPECT_FALSE(Files::Exists(Data::LogoFilePath(7)));
  EXPECT_TRUE(Files::Exists(other));
  // TearDown removes only logo files, so this one is deleted here.
  Files::Delete(other);
  EXPECT_TRUE(Device::QuitRequested());
  EXPECT_FALSE(Data::Save());  // the quit's save writes nothing back
  // The default asked for is 1, so an answer of 0 means the setting was really switched off and is
  // not just absent after the wipe.
  EXPECT_EQ(Data::GetIntSetting("cloud_saves", 1), 0);
  EXPECT_TRUE(KeyValueStore::Instance().Keys().empty());
}

TEST_F(SettingsScriptTest, DeletingASlotShiftsTheLaterOnesAndTheChosenGameStaysChosen) {
  MakeSlots(3);
  std::vector<uint8_t> px(16, 200);
  ASSERT_TRUE(ImageFile::WritePng(Data::LogoFilePath(2), RgbaImage{2, 2, px}));
  // Slot 2 gets a month backup as well as a logo, to show that everything belonging to a slot
  // moves down with it.
  KeyValueStore::Instance().SetString(Data::MonthBackupKey(2), KeyValueStore::Instance().GetString("save-2", ""));
  SettingsScript s(menu);
  s.OpenSaves();
  s.OnSaveClick(2);
  ASSERT_EQ(Data::GetInt("Tag", -1), 2);
  EXPECT_FALSE(s.OnSaveDeleteClick(5));  // no such row
  ASSERT_TRUE(s.OnSaveDeleteClick(0));
  EXPECT_FALSE(Data::LockSave);
  ASSERT_EQ(s._savePrefabsList.size(), 2u);
  // Slots 1 and 2 became 0 and 1, so the chosen id has to drop from 2 to 1 for the same game to
  // stay chosen.
  EXPECT_EQ(Data::GetIntSetting("SaveId", -1), 1);
  EXPECT_EQ(Data::GetInt("Tag", -1), 2);  // still the game the player chose
  EXPECT_FALSE(s._savePrefabsList[0].selected);
  EXPECT_TRUE(s._savePrefabsList[1].selected);
  // Titles count from 1, so the row with index 1 is called 2.
  EXPECT_EQ(s._savePrefabsList[1].titleText, LanguageController::GetCapString("save_title") + " 2");
  EXPECT_TRUE(KeyValueStore::Instance().HasKey(Data::MonthBackupKey(1)));
  EXPECT_FALSE(KeyValueStore::Instance().HasKey(Data::SaveKey(2)));
  EXPECT_TRUE(Files::Exists(Data::LogoFilePath(1)));
  EXPECT_FALSE(Files::Exists(Data::LogoFilePath(2)));

  // Deleting the chosen game itself ends on slot 0; the last slot stays.
  ASSERT_TRUE(s.OnSaveDeleteClick(1));
  EXPECT_EQ(Data::GetIntSetting("SaveId", -1), 0);
  // After the first deletion the slots held tags 1 and 2; removing the second leaves the game with
  // tag 1 in slot 0.
  EXPECT_EQ(Data::GetInt("Tag", -1), 1);
  EXPECT_TRUE(s._savePrefabsList[0].selected);
  EXPECT_FALSE(s.OnSaveDeleteClick(0));
  EXPECT_EQ(Data::GetIntSetting("SavesAmount", 0), 1);
}

TEST_F(SettingsScriptTest, ADamagedSlotIsShownDamagedKeptAndRefusedByContinueAlsoAfterTheListShifts) {
  MakeSlots(3);
  DamageSlot(2);
  // Kept to compare byte for byte later: a damaged text may move to another key but must not be
  // rewritten.
  const std::string damagedText = KeyValueStore::Instance().GetString("save-2", "");
  SettingsScript s(menu);
  s.OpenSaves();
  EXPECT_FALSE(s._savePrefabsList[1].damaged);
  EXPECT_TRUE(s._savePrefabsList[2].damaged);
  s.EditClick(2);  // a damaged slot cannot be renamed
  EXPECT_FALSE(s._savePrefabsList[2].inEdit);

  ASSERT_TRUE(s.OnSaveDeleteClick(0));
  ASSERT_EQ(s._savePrefabsList.size(), 2u);
  EXPECT_FALSE(s._savePrefabsList[0].damaged);
  EXPECT_TRUE(s._savePrefabsList[1].damaged);  // it moved up with its text
  EXPECT_EQ(KeyValueStore::Instance().GetString("save-1", ""), damagedText);

  s.OnSaveClick(1);
  Initialization init;
  // Choosing a damaged row is possible; it is starting the game that is refused, before anything
  // can be saved over the text.
  EXPECT_EQ(init.OnPlayClick(), Initialization::PlayResult::RefusedDamagedSave);
  EXPECT_EQ(KeyValueStore::Instance().GetString("save-1", ""), damagedText);  // never written over
  s.OnSaveClick(0);
  // Row 0 now holds the game that was slot 1, and it still loads after the refusal.
  EXPECT_EQ(Data::GetInt("Tag", -1), 1);
}

TEST_F(SettingsScriptTest, ACopyIsTheNewLastRowUnmarkedWithItsBackupAndLogo) {
  MakeSlots(2);
  // MakeSlots leaves slot 1 loaded. Choosing slot 0 makes the source of the copy a game that is
  // not the chosen one, so the checks can show that copying changes neither the choice nor the
  // loaded game's id.
  Data::LoadSave(0);
  KeyValueStore::Instance().SetString(Data::MonthBackupKey(1), KeyValueStore::Instance().GetString("save-1", ""));
  std::vector<uint8_t> px(16, 90);
  ASSERT_TRUE(ImageFile::WritePng(Data::LogoFilePath(1), RgbaImage{2, 2, px}));
  // Leftovers of a former slot 2 must not reach the copy.
  KeyValueStore::Instance().SetString(Data::MonthBackupKey(2), "old");
  // Without a stored date and balance for slot 1, the copied row has to show the values of a new
  // game.
  Data::DeleteStringSetting("SaveDate1");
  Data::DeleteStringSetting("SaveBalance1");
  SettingsScript s(menu);
  s.OpenSaves();
  ASSERT_TRUE(s.OnCopySaveClick(1));
  ASSERT_EQ(s._savePrefabsList.size(), 3u);
  const SettingsScript::SaveRow& copy = s._savePrefabsList[2];
  EXPECT_EQ(copy.id, 2);
  EXPECT_FALSE(copy.selected);
  EXPECT_EQ(copy.dateText, "01.01.2012");
  EXPECT_EQ(copy.balanceText, "15,000,000$");
  EXPECT_EQ(Data::GetIntSetting("SavesAmount", 0), 3);
  EXPECT_EQ(Data::GetIntSetting("SaveId", -1), 0);
  EXPECT_EQ(KeyValueStore::Instance().GetString("save-2", ""), KeyValueStore::Instance().GetString("save-1", "x"));
  // The backup is that of slot 1, which replaced the leftover text stored under the same key
  // above.
  EXPECT_EQ(KeyValueStore::Instance().GetString(Data::MonthBackupKey(2), ""),
            KeyValueStore::Instance().GetString("save-1", "x"));
  EXPECT_TRUE(Files::Exists(Data::LogoFilePath(2)));
  // A copy of a slot never stored, or outside the list, is refused.
  EXPECT_FALSE(s.OnCopySaveClick(7));
  // The copy is a game of its own.
  s.OnSaveClick(2);
  // The tag comes from slot 1, the source, which shows that the copy is loaded from its own text
  // with the right content.
  EXPECT_EQ(Data::GetInt("Tag", -1), 1);
}

TEST_F(SettingsScriptTest, RenamingRefusesABlankNameAndChoosingAnotherSlotPutsTheStoredNameBack) {
  MakeSlots(2);
  SettingsScript s(menu);
  s.OpenSaves();
  s.EditClick(1);
  ASSERT_TRUE(s._savePrefabsList[1].inEdit);
  EXPECT_EQ(s._savePrefabsList[1].companyName, "Company 1");
  // Spaces alone count as blank. The row stays in edit and flashes, so the player can go on
  // typing.
  s._savePrefabsList[1].companyName = "   ";
  EXPECT_FALSE(s.ConfirmEditClick(1));
  EXPECT_GT(s._savePrefabsList[1].blankFlash, 0.0f);
  EXPECT_TRUE(s._savePrefabsList[1].inEdit);
  // Choosing another row ends the edit without storing the spaces, as the reload of slot 1 below
  // shows.
  s.OnSaveClick(0);
  EXPECT_FALSE(s._savePrefabsList[1].inEdit);
  s.OnSaveClick(1);
  EXPECT_EQ(Data::GetString("CompanyName", ""), "Company 1");

  s.EditClick(1);
  s._savePrefabsList[1].companyName = "Orbit Labs";
  EXPECT_TRUE(s.ConfirmEditClick(1));
  Data::FinishWrites();
  // Going to another slot and back makes the name come from the stored slot and not from the data
  // still in memory.
  Data::LoadSave(0);
  Data::LoadSave(1);
  EXPECT_EQ(Data::GetString("CompanyName", ""), "Orbit Labs");
}

}  // namespace
