// Save slots on the real SQLite store in the test's data folder: saving and
// loading, the start-up load, month backups and their restore, deleting a
// slot with the shifting of the later ones, logo files, played minutes, texts
// that cannot be read (never written over). A process killed while it saves
// is in killed_saves_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>

#include "management/employee_lists.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/image_file.h"
#include "platform/key_value_store.h"
#include "state/custom_debug.h"
#include "state/data.h"

namespace {

// Runs against the real key-value store, so SetUp and TearDown both wipe it. ResetAll and
// ResetSlotState are called as a pair, and the hooks are emptied so that a test hears only the
// callbacks it installs itself.
class DataSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KeyValueStore::Instance().DeleteAll();
    Data::ResetAll();
    Data::ResetSlotState();
    Data::hooks = {};
    oldSink_ = CustomDebug::SetPlatformLogSink([this](std::string_view line, bool) { log_.emplace_back(line); });
  }
  void TearDown() override {
    CustomDebug::SetPlatformLogSink(oldSink_);
    KeyValueStore::Instance().DeleteAll();
    for (int k = 0; k < 6; ++k) Files::Delete(Data::LogoFilePath(k));
    Data::ResetAll();
    Data::ResetSlotState();
    Data::hooks = {};
  }
  bool Logged(std::string_view line) const { return std::find(log_.begin(), log_.end(), line) != log_.end(); }
  // The fallback text sets a missing key apart from an empty one, and it does not parse as a save
  // either, which TagOf relies on.
  static std::string Stored(const std::string& key) { return KeyValueStore::Instance().GetString(key, "<none>"); }

  // Stores slots 0..count-1, each with "Tag" = its number, as saves do.
  static void MakeSlots(int count) {
    for (int n = 0; n < count; ++n) {
      Data::LoadSave(n);
      Data::SetInt("Tag", n);
      Data::Save();
    }
    // The count is a setting and is set after the loop, so one more save is needed to store it.
    // Slot count - 1 stays loaded.
    Data::SetIntSetting("SavesAmount", count);
    Data::Save();
  }
  // Reads the stored text and not the live record. -1 means an unreadable or missing text, or no
  // tag; real tags start at 0.
  static int TagOf(const std::string& key) {
    Data::SaveObject s;
    std::string error;
    if (!Data::ParseSaveObject(Stored(key), s, error)) return -1;
    const int32_t* tag = s.Ints.Find("Tag");
    return tag ? *tag : -1;
  }
  static void WriteLogo(int slot, uint8_t shade) {
    // 2 x 2 pixels of four bytes make 16; all bytes are the same, so LogoShade can recognise a
    // file by its first byte.
    RgbaImage img{2, 2, std::vector<uint8_t>(16, shade)};
    ASSERT_TRUE(ImageFile::WritePng(Data::LogoFilePath(slot), img));
  }
  static int LogoShade(int slot) {
    ImageLoadResult r = ImageFile::Load(Data::LogoFilePath(slot));
    return r.image ? r.image->pixels[0] : -1;
  }

  CustomDebug::Sink oldSink_;
  std::vector<std::string> log_;
};

TEST_F(DataSlotsTest, SaveWritesSlotAndSummaryAndLoadReadsThemBack) {
  Data::LoadSave(1);
  EXPECT_EQ(Data::GetIntSetting("SaveId"), 1);
  Data::SetInt("day", 5);
  Data::SetInt("month", 3);
  Data::SetInt("year", 2014);
  Data::SetLong("Balance", 1234567);
  Data::SetInt("GameMode", 2);
  Employee e;
  e.name = "Kept Person";
  EmployeeLists::MyEmployees.push_back(e);
  EXPECT_TRUE(Data::Save());

  KeyValueStore& store = KeyValueStore::Instance();
  const std::string first = store.GetString("save-1", "");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(Data::GetStringSetting("SaveDate1"), "05.03.2014");
  EXPECT_EQ(Data::GetStringSetting("SaveBalance1"), "1,234,567$");
  EXPECT_EQ(Data::GetIntSetting("SaveGameMode1"), 2);
  // The stored settings already hold this save's summary.
  Data::SettingsObject settings;
  std::string error;
  ASSERT_TRUE(Data::ParseSettingsObject(store.GetString("settings", ""), settings, error)) << error;
  EXPECT_EQ(*settings.StringSettings.Find("SaveDate1"), "05.03.2014");

  Data::Save();
  EXPECT_EQ(store.GetString("save-1", ""), first);  // no change, same text

  Data::ResetAll();
  Data::LoadSave(1);
  EXPECT_EQ(Data::GetLong("Balance"), 1234567);
  ASSERT_EQ(EmployeeLists::MyEmployees.size(), 1u);
  EXPECT_EQ(EmployeeLists::MyEmployees[0].name, "Kept Person");
  EXPECT_TRUE(Data::LoadError().empty());
}

// A week's saves of a big slot: keys erased early in big maps, values set,
// new keys, rival products whose popularity moves. Each stored text reads
// back as exactly the store it was saved from.
TEST_F(DataSlotsTest, SavesAfterEarlyErasesLoadBackExactlyTheStore) {
  Data::LoadSave(0);
  for (int i = 0; i < 3000; ++i) {
    Data::SetInt("Weekly" + std::to_string(i), i);
    Data::SetLong("Revenue" + std::to_string(i), i * 1000LL);
  }
  NewsComponent product;
  product.name = "Rival Chip";
  for (int id = 0; id < 30; ++id) ASSERT_TRUE(Data::SetNewComponent(2, 4, id, product));
  ASSERT_TRUE(Data::Save());
  for (int week = 0; week < 4; ++week) {
    Data::DeleteInt("Weekly" + std::to_string(week));
    // Erased near the front and set again below, this key changes its place: after week 1 Revenue7
    // stands last instead of eighth or so. The order of the keys has to survive the save as well
    // as their values.
    Data::DeleteLong("Revenue" + std::to_string(week * 7));
    Data::SetInt("Weekly2999", week);
    Data::SetLong("Revenue" + std::to_string(week * 7), -week);  // back, at the end
    ASSERT_TRUE(Data::SetNewComponentPopularity(2, 4, 20 + week, 40 + week));
    if (week == 2) {
      ASSERT_TRUE(Data::SetNewComponent(2, 4, 30, product));
    }
    ASSERT_TRUE(Data::Save());
    ASSERT_TRUE(Data::FinishWrites());
    // Both copies are taken before LoadSave replaces the record: comparing the records checks the
    // contents, comparing the texts also the order in which they are written.
    const std::string saved = Data::SaveObjectToJson(Data::SaveRecord());
    const Data::SaveObject live = Data::SaveRecord();
    Data::LoadSave(0);
    EXPECT_TRUE(Data::SaveRecord() == live) << "week " << week;
    EXPECT_EQ(Data::SaveObjectToJson(Data::SaveRecord()), saved) << "week " << week;
  }
  // Week 0 erased this key for good, so the fallback comes back. Week 3 accounts for the next two
  // checks: Revenue21 is -3, and product 20 + 3 has popularity 40 + 3. Week 2 appended the 31st
  // product.
  EXPECT_EQ(Data::GetInt("Weekly0", -5), -5);
  EXPECT_EQ(Data::GetLong("Revenue21"), -3);
  EXPECT_EQ(Data::GetNewComponent(2, 4, 23).popularity, 43);
  EXPECT_EQ(Data::GetComponentsNumber(2, 4), 31);
}

TEST_F(DataSlotsTest, AFreshSlotSavedAtOnceHasTheWholeEmptyShape) {
  Data::LoadSave(0);
  Data::Save();
  Data::SaveObject s;
  std::string error;
  ASSERT_TRUE(Data::ParseSaveObject(Stored("save-0"), s, error)) << error;
  // An empty save still holds every list: 10 kinds with 23 companies each. The last lookup of the
  // test reads the far corner, kind 9 and company 22.
  ASSERT_EQ(s.NewsComponents.value.size(), 10u);
  for (const auto& kind : s.NewsComponents.value) {
    ASSERT_EQ(kind.value.size(), 23u);
    for (const auto& company : kind.value) EXPECT_TRUE(company.value.empty());
  }
  EXPECT_TRUE(s.MyEmployees.empty() && s.PayedSearchGeneratedEmployees.empty());
  Data::ResetAll();
  Data::LoadSave(0);
  EXPECT_EQ(Data::GetComponentsNumber(9, 22), 0);
}

TEST_F(DataSlotsTest, AnUnreadableSlotIsRefusedKeptAndTheProfileStillSaves) {
  KeyValueStore& store = KeyValueStore::Instance();
  // Well-formed JSON, but two keys with one value cannot be paired, so the slot is refused by the
  // count and not by the parser.
  const std::string broken = R"({"Ints":{"keys":["a","b"],"values":[1]}})";
  store.SetString("save-0", broken);
  Data::LoadSave(0);
  EXPECT_FALSE(Data::HasSaveRecord());
  EXPECT_TRUE(Data::LoadedSlotUnreadable());
  EXPECT_NE(Data::LoadError().find("2 keys and 1 values"), std::string::npos);
  EXPECT_EQ(Stored("unreadable-save-0"), broken);

  Data::SetInt("a", 9);  // the store still answers, in memory
  Data::SetIntSetting("Language", 3);
  // Answers false for the slot, yet the settings are written in the same call; the broken text
  // itself stays as it was.
  EXPECT_FALSE(Data::Save());
  EXPECT_EQ(Stored("save-0"), broken);
  EXPECT_TRUE(Logged("Save locked"));
  // The settings are kept all the same.
  Data::SettingsObject settings;
  std::string error;
  ASSERT_TRUE(Data::ParseSettingsObject(Stored("settings"), settings, error));
  EXPECT_EQ(*settings.IntSettings.Find("Language"), 3);

  // Loading it again keeps one copy; another broken text, the newer one, takes its place.
  Data::LoadSave(0);
  EXPECT_FALSE(store.HasKey("unreadable-save-0-1"));
  store.SetString("save-0", "{not json");
  Data::LoadSave(0);
  EXPECT_EQ(Stored("unreadable-save-0"), "{not json");
  EXPECT_FALSE(store.HasKey("unreadable-save-0-1"));

  EXPECT_FALSE(Data::CheckSlot(0).readable);
  EXPECT_TRUE(Data::CheckSlot(0).stored);
  // Loading does not store anything by itself, so slot 1 opens as an empty game and still counts
  // as not stored.
  Data::LoadSave(1);  // another slot loads normally again
  EXPECT_TRUE(Data::HasSaveRecord());
  EXPECT_TRUE(Data::LoadError().empty());
  EXPECT_FALSE(Data::CheckSlot(1).stored);
}

TEST_F(DataSlotsTest, StartUpReadsSettingsSlotAndRivalNames) {
  MakeSlots(2);
  Data::LoadSave(1);
  // The player's own name goes into the slot and a rival's into the settings, so start-up has to
  // read both to find them.
  Data::SetString("CompanyName", "Ours");
  Data::SetCompanyName(4, "Renamed Rival");
  Data::Save();
  Data::ResetAll();

  Data::Initialize();
  EXPECT_TRUE(Data::Inited);
  EXPECT_EQ(Data::SaveId(), 1);
  EXPECT_EQ(Data::GetString("CompanyName"), "Ours");
  EXPECT_EQ(Data::COMPANY_NAMES[4], "Renamed Rival");
  EXPECT_FALSE(Data::SettingsWereUnreadable());
}

TEST_F(DataSlotsTest, UnreadableSettingsAreKeptAsideAndTheSlotListIsRebuilt) {
  MakeSlots(3);
  Data::LoadSave(2);
  Data::SetInt("day", 9);
  Data::SetLong("Balance", 5000);
  Data::Save();
  const std::string brokenSettings = "{\"IntSettings\":";
  KeyValueStore::Instance().SetString("settings", brokenSettings);
  Data::ResetAll();

  Data::Initialize();
  EXPECT_TRUE(Data::SettingsWereUnreadable());
  EXPECT_EQ(Stored("unreadable-settings"), brokenSettings);
  // The slots stay reachable, so a new game never takes one of their numbers.
  EXPECT_EQ(Data::GetIntSetting("SavesAmount"), 3);
  // The summaries are rebuilt from the slot texts: day 9 was saved, month and year were not, so
  // their defaults fill in 01 and 2012.
  EXPECT_EQ(Data::GetStringSetting("SaveDate2"), "09.01.2012");
  EXPECT_EQ(Data::GetStringSetting("SaveBalance2"), "5,000$");
  // The number of the last slot was lost with the settings, so slot 0 is opened instead of slot 2.
  EXPECT_EQ(Data::SaveId(), 0);
  EXPECT_TRUE(Data::HasSaveRecord());
}

TEST_F(DataSlotsTest, MonthBackupCopiesTheFreshSaveAndARefusedSaveCopiesNothing) {
  Data::LoadSave(0);
  EXPECT_FALSE(Data::LastMonthBackupAvailable());
  Data::SetLong("Balance", 100);
  // Saves first and then copies the stored text, which is how the 100 gets into the backup without
  // a separate Save. While saving is refused, the older backup stays.
  EXPECT_TRUE(Data::MonthBackup());
  EXPECT_TRUE(Data::LastMonthBackupAvailable());
  EXPECT_EQ(Stored("month_backup-0"), Stored("save-0"));

  const std::string backup = Stored("month_backup-0");
  Data::SetLong("Balance", 200);
  Data::LockSave = true;
  EXPECT_FALSE(Data::MonthBackup());
  Data::LockSave = false;
  EXPECT_EQ(Stored("month_backup-0"), backup);
}

TEST_F(DataSlotsTest, RestoringTheMonthBackupIsNotOverwrittenByTheAbandonedScreen) {
  Data::LoadSave(0);
  Data::SetLong("Balance", 1000);
  Data::MonthBackup();
  Data::SetLong("Balance", -5000);
  Data::SetBool("GameLost", true);
  Data::Save();

  // An object of the game screen that writes its live state on every save.
  Subscription stale = Data::ON_SAVE_ACTION.Subscribe([] { Data::SetLong("Balance", -5000); });
  bool changing = false;
  int screenChanges = 0;
  Data::hooks.sceneChanging = [&] { return changing; };
  Data::hooks.loadScene = [&](const std::string& scene) {
    EXPECT_EQ(scene, "MainScene");
    ++screenChanges;
    // The changing flag is still false at this point, so the sceneChanging hook cannot silence the
    // stale listener yet: LoadMonthBackup has to mute the listeners itself before it asks for the
    // new screen. Otherwise -5000 would be written over the restored 1000.
    Data::Save();  // the change of screen saves first
    changing = true;
  };
  ASSERT_TRUE(Data::LoadMonthBackup());
  EXPECT_EQ(screenChanges, 1);
  EXPECT_EQ(Data::GetLong("Balance"), 1000);
  EXPECT_FALSE(Data::GetBool("GameLost"));
  Data::Update(0.016f);
  Data::Save();  // a focus loss while the screen still changes
  Data::SaveObject s;
  std::string error;
  ASSERT_TRUE(Data::ParseSaveObject(Stored("save-0"), s, error));
  EXPECT_EQ(*s.Longs.Find("Balance"), 1000);

  // Once the new screen is up, its listeners are heard again.
  stale.Reset();
  // With sceneChanging answering false again, the next Save calls the listeners, without an Update
  // in between.
  changing = false;
  int heard = 0;
  Subscription fresh = Data::ON_SAVE_ACTION.Subscribe([&] { ++heard; });
  Data::Save();
  EXPECT_EQ(heard, 1);
}

TEST_F(DataSlotsTest, AMissingOrUnreadableMonthBackupChangesNothing) {
  Data::LoadSave(0);
  Data::SetLong("Balance", 77);
  Data::Save();
  int changes = 0;
  Data::hooks.loadScene = [&](const std::string&) { ++changes; };
  EXPECT_FALSE(Data::LoadMonthBackup());
  KeyValueStore::Instance().SetString("month_backup-0", "{broken");
  EXPECT_FALSE(Data::LoadMonthBackup());
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Data::GetLong("Balance"), 77);
  EXPECT_TRUE(Data::CheckSlot(0).readable);
}

TEST_F(DataSlotsTest, DeletingASlotShiftsTextsBackupsAndLogosDown) {
  MakeSlots(4);
  KeyValueStore& store = KeyValueStore::Instance();
  // Slot 1 has no backup. The texts are not JSON, since a shift moves them as they are without
  // reading them.
  for (int n : {0, 2, 3}) store.SetString("month_backup-" + std::to_string(n), "backup " + std::to_string(n));
  WriteLogo(1, 11);
  WriteLogo(3, 33);
  Data::LoadSave(3);
  Data::SetInt("LogoFromGallery", 1);
  Data::ReloadLogo();
  // Set in memory alone, with no save after it, so finding it in the stored settings later shows
  // that DeleteSave writes them itself.
  Data::SetStringSetting("SaveDate2", "02.02.2022");
  const int revision = Data::LogoSpriteRevision();

  ASSERT_TRUE(Data::DeleteSave(1));
  EXPECT_EQ(Data::GetIntSetting("SavesAmount"), 3);
  // Each tag is the slot's old number: 0 stays, 1 is gone, 2 has moved to 1 and 3 to 2.
  EXPECT_EQ(TagOf("save-0"), 0);
  EXPECT_EQ(TagOf("save-1"), 2);
  EXPECT_EQ(TagOf("save-2"), 3);
  EXPECT_FALSE(store.HasKey("save-3"));
  EXPECT_EQ(Stored("month_backup-0"), "backup 0");
  EXPECT_EQ(Stored("month_backup-1"), "backup 2");
  EXPECT_EQ(Stored("month_backup-2"), "backup 3");
  EXPECT_FALSE(store.HasKey("month_backup-3"));
  // The deleted slot's own picture must not pass to the game that moved into its number.
  EXPECT_EQ(LogoShade(1), -1);  // old slot 2 had no logo file
  EXPECT_EQ(LogoShade(2), 33);
  EXPECT_FALSE(Files::Exists(Data::LogoFilePath(3)));
  // The loaded slot moved with its text and its logo; the count, its new
  // number and the shifted summaries are stored with the texts, so a restart
  // before the next save opens the same game.
  EXPECT_EQ(Data::SaveId(), 2);
  EXPECT_EQ(Data::GetInt("Tag"), 3);
  EXPECT_GT(Data::LogoSpriteRevision(), revision);
  EXPECT_EQ(Data::LogoSprite.image.pixels.at(0), 33);
  Data::SettingsObject settings;
  std::string error;
  ASSERT_TRUE(Data::ParseSettingsObject(Stored("settings"), settings, error));
  EXPECT_EQ(*settings.IntSettings.Find("SavesAmount"), 3);
  EXPECT_EQ(*settings.IntSettings.Find("SaveId"), 2);
  EXPECT_EQ(*settings.StringSettings.Find("SaveDate1"), "02.02.2022");
  // The next save must go to the slot's new number; writing to save-3 would bring the removed
  // entry back.
  Data::Save();
  EXPECT_EQ(TagOf("save-2"), 3);

  // The last slot: its text, backup and logo file all go.
  WriteLogo(2, 44);
  ASSERT_TRUE(Data::DeleteSave(2));
  EXPECT_FALSE(store.HasKey("save-2"));
  EXPECT_FALSE(store.HasKey("month_backup-2"));
  EXPECT_FALSE(Files::Exists(Data::LogoFilePath(2)));
  EXPECT_EQ(Data::SaveId(), 0);  // the loaded slot was deleted: slot 0 is loaded
  EXPECT_EQ(Data::GetInt("Tag"), 0);
  ASSERT_TRUE(Data::ParseSettingsObject(Stored("settings"), settings, error));
  EXPECT_EQ(*settings.IntSettings.Find("SaveId"), 0);
}

TEST_F(DataSlotsTest, DeletingASlotOutsideTheListChangesNothing) {
  MakeSlots(2);
  for (int id : {-1, 2, 7}) EXPECT_FALSE(Data::DeleteSave(id)) << id;
  EXPECT_EQ(Data::GetIntSetting("SavesAmount"), 2);
  EXPECT_EQ(TagOf("save-1"), 1);
}

TEST_F(DataSlotsTest, SlotSummariesShiftWithDefaults) {
  Data::SetStringSetting("SaveDate1", "02.02.2013");
  Data::SetStringSetting("SaveBalance2", "5$");
  Data::SetIntSetting("SaveGameMode2", 2);
  // Removes slot 0 of three: summary 1 moves to 0 and 2 to 1. A part that was not set moves as its
  // default, so slot 1's missing balance arrives as 0$.
  Data::ShiftSlotSummaries(0, 3);
  EXPECT_EQ(Data::GetStringSetting("SaveDate0"), "02.02.2013");
  EXPECT_EQ(Data::GetStringSetting("SaveBalance0"), "0$");
  EXPECT_EQ(Data::GetStringSetting("SaveDate1"), "01.01.2012");
  EXPECT_EQ(Data::GetStringSetting("SaveBalance1"), "5$");
  EXPECT_EQ(Data::GetIntSetting("SaveGameMode1"), 2);
}

TEST_F(DataSlotsTest, PlayedMinutesCountEverySixtySecondsOfRealTime) {
  Data::LoadSave(0);
  int quests = 0;
  Data::hooks.progressDailyQuest = [&](int quest, int64_t amount, int office) {
    EXPECT_EQ(quest, 3);
    EXPECT_EQ(amount, 1);
    EXPECT_EQ(office, -1);
    ++quests;
  };
  for (int i = 0; i < 599; ++i) Data::Update(0.1f);  // 59.9 s
  EXPECT_EQ(Data::GetInt("Minutes"), 0);
  Data::ResetSlotState();
  Data::SetIntSetting("LongestSession", 1);
  Data::Update(60.0f);
  // 60.5 s complete the second minute and leave 0.5 s, which the later steps continue: 0.5 + 59.4
  // = 59.9 is still short, and 0.2 more makes 60.1.
  Data::Update(60.5f);
  EXPECT_EQ(Data::GetInt("Minutes"), 2);
  // The slot, the settings and the session each keep their own count; LongestSession rises from 1
  // once the session passes it.
  EXPECT_EQ(Data::GetIntSetting("Minutes"), 2);
  EXPECT_EQ(Data::SessionMinutes(), 2);
  EXPECT_EQ(Data::GetIntSetting("LongestSession"), 2);
  EXPECT_EQ(quests, 2);
  Data::Update(59.4f);  // the 0.5 s left over carries
  EXPECT_EQ(Data::GetInt("Minutes"), 2);
  Data::Update(0.2f);
  EXPECT_EQ(Data::GetInt("Minutes"), 3);
  Data::Update(-5.0f);
  // A NaN added to the running time would stay there, and every later comparison with 60 would be
  // false, so no further minute would count.
  Data::Update(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(Data::GetInt("Minutes"), 3);
}

TEST_F(DataSlotsTest, TheSlotLogoIsItsFileOrTheFirstBuiltInLogoWithANotice) {
  int notices = 0;
  Data::hooks.showLogoNotLoaded = [&] { ++notices; };
  WriteLogo(0, 200);
  Data::LoadSave(0);
  // The flag is stored with the slot, so it is the second LoadSave that looks for the logo file.
  Data::SetInt("LogoFromGallery", 1);
  Data::Save();
  Data::LoadSave(0);
  EXPECT_EQ(Data::LogoSprite.image.pixels.at(0), 200);
  EXPECT_EQ(notices, 0);

  Data::LoadSave(1);
  Data::SetInt("LogoID", 4);
  Data::Save();
  Data::LoadSave(1);
  EXPECT_TRUE(Data::LogoSprite.image.Empty());
  EXPECT_EQ(Data::LogoSprite.builtInLogo, 4);

  // Slot 0 still asks for its file, but the content is no picture: built-in logo 0 stands in, the
  // notice is shown once, and the revision rises so that users of the old sprite can see it
  // changed.
  Files::WriteAtomic(Data::LogoFilePath(0), "not a picture");
  const int before = Data::LogoSpriteRevision();
  Data::LoadSave(0);
  EXPECT_TRUE(Data::LogoSprite.image.Empty());
  EXPECT_EQ(Data::LogoSprite.builtInLogo, 0);
  EXPECT_EQ(notices, 1);
  EXPECT_GT(Data::LogoSpriteRevision(), before);
}

}  // namespace
