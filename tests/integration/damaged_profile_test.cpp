// The game's start-up and quit on profiles a player may really have after a
// crash, a full disk or a hand edit: cut and random texts, text nested far
// too deep, absurd slot numbers, a damaged page of the store, and cloud
// copies that are unreadable, too big, from a newer version or no newer than
// the local profile, each online and offline. On every one the game starts
// and quits without crashing or hanging, the main menu tells the player, and
// no good copy (local slot, kept text, cloud copy) is written over.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/game_service.h"
#include "platform/key_value_store.h"
#include "shell/main_menu_ui.h"
#include "simulation/initialization.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/social_platforms_controller.h"
#include "test_support/temp_dir.h"

namespace {

// 30,000 arrays inside each other under one member: about 60 KB of text.
std::string Deep() { return std::string(30000, '[') + std::string(30000, ']'); }

std::string DeepObject() { return "{\"IntSettings\":{\"keys\":[],\"values\":[]},\"Deep\":" + Deep() + "}"; }

class DamagedProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldFolder_ = Device::DataFolder();
    oldSink_ = CustomDebug::SetPlatformLogSink([](std::string_view, bool) {});
  }
  void TearDown() override {
    GameService::Install(nullptr);
    SocialPlatformsController::Authentificated = false;
    Device::ForceInternetReachable(0);
    Device::SetDataFolder(oldFolder_);
    KeyValueStore::ReopenAt(oldFolder_ / "prefs.sqlite3");
    CustomDebug::SetPlatformLogSink(oldSink_);
    Data::ResetAll();
    Data::ResetSlotState();
    MainMenuUI::_showLogoNotLoaded = false;
  }

  // A new data folder holding a played profile of one slot ("Local", 40
  // minutes) and a cloud copy ("Cloudy", `cloudMinutes`).
  void MakeProfile(const std::filesystem::path& folder, int cloudMinutes) {
    Device::SetDataFolder(folder);
    KeyValueStore::ReopenAt(folder / "prefs.sqlite3");
    Data::ResetAll();
    Data::ResetSlotState();
    cloudBytes_ = Payload("Cloudy", cloudMinutes);
    KeyValueStore::Instance().DeleteAll();
    Data::ResetAll();
    Store("Local", 40);
    FolderGameService cloud(folder / "cloud");
    ASSERT_TRUE(cloud.WriteVersionFromElsewhere("game_data", cloudBytes_, cloudMinutes, "elsewhere"));
  }
  static void Store(const std::string& company, int minutes) {
    Data::LoadSave(0);
    Data::SetString("CompanyName", company);
    Data::SetString("SaveVersion", Device::ApplicationVersion());
    Data::SetIntSetting("SavesAmount", 1);
    Data::SetIntSetting("Minutes", minutes);
    ASSERT_TRUE(Data::MonthBackup());
  }
  static std::vector<uint8_t> Payload(const std::string& company, int minutes) {
    Store(company, minutes);
    return Data::ConvertSaveDataToBytes(Data::StoredTextsForCloud());
  }
  // Closes the store so its file can be changed by hand.
  static void CloseStore(const std::filesystem::path& folder) { KeyValueStore::ReopenAt(folder / "closed.sqlite3"); }

  // The real start-up and quit: the store, the sign-in with its cloud read,
  // the main menu, then the quit's save and cloud write.
  std::vector<std::string> StartAndQuit(const std::filesystem::path& folder, bool online) {
    Device::SetDataFolder(folder);
    KeyValueStore::ReopenAt(folder / "prefs.sqlite3");
    Data::ResetAll();
    Data::ResetSlotState();
    Device::ForceInternetReachable(online ? 1 : 0);
    GameService::Install(FolderGameService::InDataFolder());
    Data::Initialize();
    std::vector<std::string> told;
    {
      SocialPlatformsController social(true);
      MainMenuUI menu;
      menu.Start(false);
      menu.Update(0.1f);
      told = menu.storageNotices;
      Data::OnQuit();
    }
    for (const std::string& key : Data::TakeNotices()) told.push_back(key);
    return told;
  }
  // Spoils a quarter of the store file from its middle (the store is closed
  // first); answers the file.
  static std::filesystem::path SpoilStorePages(const std::filesystem::path& folder) {
    CloseStore(folder);
    const std::filesystem::path file = folder / "prefs.sqlite3";
    const uintmax_t size = std::filesystem::file_size(file);
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(size / 2));
    const std::string junk(static_cast<size_t>(size / 4), '\xA5');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    return file;
  }
  static std::vector<uint8_t> CloudNow() {
    std::vector<uint8_t> out;
    GameService& s = GameService::Current();
    s.OpenWithAutomaticConflictResolution(
        "game_data", DataSource::ReadCacheOrNetwork, [&](SavedGameStatus, SavedGameMetadata game) {
          s.ReadBinaryData(game, [&](SavedGameStatus, std::vector<uint8_t> b) { out = std::move(b); });
        });
    return out;
  }
  // The company of the cloud copy's first slot (taken, it is written back).
  static std::string CloudCompany() {
    Data::CloudPayload payload;
    Data::SaveObject slot;
    std::string error;
    const std::string* name = nullptr;
    if (Data::ReadCloudPayload(CloudNow(), payload, error) && payload.texts.size() > 1 &&
        Data::ParseSaveObject(payload.texts[1], slot, error))
      name = slot.Strings.Find("CompanyName");
    return name ? *name : "<none>";
  }
  static std::string Stored(const std::string& key) { return KeyValueStore::Instance().GetString(key, "<none>"); }
  static bool Told(const std::vector<std::string>& told, const std::string& key) {
    return std::find(told.begin(), told.end(), key) != told.end();
  }

  std::vector<uint8_t> cloudBytes_;
  std::filesystem::path oldFolder_;
  CustomDebug::Sink oldSink_;
};

TEST_F(DamagedProfileTest, DamagedLocalTextsStartQuitTellAndOverwriteNothing) {
  struct Case {
    const char* name;
    std::string key;   // the stored text replaced
    std::string text;  // by this
    const char* notice;
  };
  std::string random;
  for (int i = 0; i < 4000; ++i) random += static_cast<char>((i * 7919 + 13) % 256);
  const std::vector<Case> cases = {
      {"cut settings", "settings", "{\"IntSettings\":{\"keys\":[\"Min", "notice_settings_unreadable"},
      {"deep settings", "settings", DeepObject(), "notice_settings_unreadable"},
      {"random slot", "save-0", random, "notice_slot_damaged"},
      {"cut slot", "save-0", "{\"Ints\":{\"keys\":[\"day\"],\"val", "notice_slot_damaged"},
      {"deep slot", "save-0", DeepObject(), "notice_slot_damaged"},
  };
  for (const Case& c : cases) {
    for (bool online : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (online ? ", online" : ", offline"));
      TempDir folder;
      // The cloud copy has played less: it must not be taken, nor overwritten
      // by a profile that could not be read.
      MakeProfile(folder.path(), 30);
      const std::string backup = Stored("month_backup-0");
      ASSERT_TRUE(KeyValueStore::Instance().SetString(c.key, c.text));

      const std::vector<std::string> told = StartAndQuit(folder.path(), online);
      EXPECT_TRUE(Told(told, c.notice));
      EXPECT_TRUE(Told(told, "notice_cloud_write_held"));
      EXPECT_EQ(Stored("unreadable-" + c.key), c.text);
      EXPECT_EQ(Data::GetString("CompanyName"), c.key == "settings" ? "Local" : "");
      if (online && c.key == "settings") {
        // The local minutes are unknown: the cloud copy is kept aside, not taken.
        EXPECT_TRUE(Told(told, "notice_cloud_kept"));
        EXPECT_EQ(Stored("kept-cloud"), std::string(cloudBytes_.begin(), cloudBytes_.end()));
      }
      EXPECT_EQ(Stored("month_backup-0"), backup);
      EXPECT_EQ(CloudNow(), cloudBytes_);
      if (c.key == "save-0") {
        EXPECT_EQ(Stored(c.key), c.text);
        EXPECT_TRUE(Data::SlotDamaged(0));
        EXPECT_FALSE(Data::HasSaveRecord());
        // Continue says what the slot is instead of calling it an old save.
        Initialization menu;
        menu.loadScene = [](const std::string&) { FAIL() << "a damaged slot was played"; };
        EXPECT_EQ(menu.OnPlayClick(), Initialization::PlayResult::RefusedDamagedSave);
      }
    }
  }
}

TEST_F(DamagedProfileTest, AProfileThatCouldNotBeReadNeverWritesACloudCopyOfNoMinutes) {
  std::string random;
  for (int i = 0; i < 4000; ++i) random += static_cast<char>((i * 7919 + 13) % 256);
  const std::vector<std::pair<std::string, std::string>> damage = {
      {"settings", "{\"IntSettings\":{\"keys\":[\"Min"},
      {"settings", DeepObject()},
      {"save-0", random},
      {"save-0", "{\"Ints\":{\"keys\":[\"day\"],\"val"},
      {"save-0", DeepObject()},
      {"", "a damaged page"},
      {"", "an unreadable file"},
  };
  for (const auto& [key, text] : damage) {
    for (bool online : {false, true}) {
      SCOPED_TRACE((key.empty() ? text : key + " " + text.substr(0, 12)) + (online ? ", online" : ", offline"));
      TempDir folder;
      MakeProfile(folder.path(), 0);
      if (!key.empty()) {
        ASSERT_TRUE(KeyValueStore::Instance().SetString(key, text));
      } else if (text == "a damaged page") {
        Data::SetString("Padding", std::string(256 * 1024, 'p'));
        ASSERT_TRUE(Data::Save());
        SpoilStorePages(folder.path());
      } else {
        CloseStore(folder.path());
        std::ofstream(folder.path() / "prefs.sqlite3", std::ios::binary | std::ios::trunc) << random;
      }
      // Twice: what the first run stored must not count as read at the next.
      StartAndQuit(folder.path(), online);
      StartAndQuit(folder.path(), false);
      EXPECT_EQ(CloudCompany(), "Cloudy");
    }
  }
}

TEST_F(DamagedProfileTest, AbsurdSlotNumbersNeitherHangNorMakeKeys) {
  TempDir folder;
  MakeProfile(folder.path(), 30);
  Data::SetIntSetting("SavesAmount", 2000000000);
  Data::SetIntSetting("SaveId", -4);
  ASSERT_TRUE(KeyValueStore::Instance().SetString("settings", Data::SettingsObjectToJson(Data::SettingsRecord())));

  StartAndQuit(folder.path(), false);
  EXPECT_EQ(Data::GetIntSetting("SavesAmount"), 1);
  EXPECT_EQ(Data::SaveId(), 0);
  EXPECT_FALSE(KeyValueStore::Instance().HasKey("save--4"));
  EXPECT_EQ(Data::StoredTextsForCloud().size(), 2u);
  EXPECT_EQ(Data::GetString("CompanyName"), "Local");
}

TEST_F(DamagedProfileTest, ADamagedPageOfTheStoreIsAReadErrorAndNothingIsWrittenOverIt) {
  for (bool online : {false, true}) {
    SCOPED_TRACE(online ? "online" : "offline");
    TempDir folder;
    MakeProfile(folder.path(), 30);
    // A slot large enough to live on pages of its own, then those pages spoilt.
    Data::SetString("Padding", std::string(256 * 1024, 'p'));
    ASSERT_TRUE(Data::Save());
    const std::filesystem::path file = SpoilStorePages(folder.path());
    const std::string before = *Files::ReadText(file);

    const std::vector<std::string> told = StartAndQuit(folder.path(), online);
    EXPECT_TRUE(KeyValueStore::Instance().Damaged());
    EXPECT_TRUE(Told(told, "notice_store_damaged"));
    EXPECT_TRUE(Data::SlotDamaged(0));
    EXPECT_FALSE(KeyValueStore::Instance().DamagedCopy().empty());
    EXPECT_EQ(CloudNow(), cloudBytes_);
    CloseStore(folder.path());
    EXPECT_EQ(*Files::ReadText(file), before);
  }
}

TEST_F(DamagedProfileTest, CloudCopiesThatAreNotTakenAreKeptAndNotOverwritten) {
  auto slotOfVersion = [](const std::string& version) {
    Data::ResetAll();
    Data::LoadSave(0);
    Data::SetString("SaveVersion", version);
    Data::SetIntSetting("Minutes", 90);
    Data::SetIntSetting("SavesAmount", 1);
    return std::vector<std::string>{Data::SettingsObjectToJson(Data::SettingsRecord()),
                                    Data::SaveObjectToJson(Data::SaveRecord())};
  };
  struct Case {
    const char* name;
    std::vector<uint8_t> payload;
    const char* keptAs;
    const char* notice;
  };
  const std::string deep = "{\"value\":[\"{}\"],\"x\":" + Deep() + "}";
  std::vector<Case> cases = {
      {"deep payload", std::vector<uint8_t>(deep.begin(), deep.end()), "unreadable-cloud", "notice_cloud_refused"},
      {"cut payload",
       Data::ConvertSaveDataToBytes({"{\"IntSettings\":{\"keys\":[\"Minutes\"],\"values\":[90]}}", "{\"Ints\":"}),
       "unreadable-cloud", "notice_cloud_refused"},
      {"newer version", Data::ConvertSaveDataToBytes(slotOfVersion("999.0.0")), "unreadable-cloud",
       "notice_cloud_refused"},
      {"too big", std::vector<uint8_t>(Data::kMaxCloudPayloadBytes + 1, ' '), "unreadable-cloud",
       "notice_cloud_refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir folder;
    MakeProfile(folder.path(), 30);
    const std::string local = Stored("save-0");
    {
      FolderGameService cloud(folder.path() / "cloud");
      ASSERT_TRUE(cloud.WriteVersionFromElsewhere("game_data", c.payload, 90, "bad"));
    }
    const std::vector<std::string> told = StartAndQuit(folder.path(), true);
    EXPECT_TRUE(Told(told, c.notice));
    EXPECT_EQ(Stored(c.keptAs), std::string(c.payload.begin(), c.payload.end()));
    EXPECT_EQ(Stored("save-0"), local);
    EXPECT_EQ(Data::GetString("CompanyName"), "Local");
  }
}

TEST_F(DamagedProfileTest, ACloudCopyOfTheSameMinuteNeverRollsTheSlotBack) {
  for (bool laterSave : {true, false}) {
    SCOPED_TRACE(laterSave ? "a save after the last cloud write" : "no save since");
    TempDir folder;
    MakeProfile(folder.path(), 40);
    // The cloud copy was written at the last focus loss; the game then went
    // on within the same minute and saved once more before it was killed.
    std::vector<uint8_t> atFocusLoss = Data::ConvertSaveDataToBytes(Data::StoredTextsForCloud());
    {
      FolderGameService cloud(folder.path() / "cloud");
      ASSERT_TRUE(cloud.WriteVersionFromElsewhere("game_data", atFocusLoss, 40, "focus loss"));
    }
    if (laterSave) {
      Data::SetLong("Balance", 777);
      ASSERT_TRUE(Data::MonthBackup());
    }
    const std::string local = Stored("save-0");
    const std::string backup = Stored("month_backup-0");

    const std::vector<std::string> told = StartAndQuit(folder.path(), true);
    EXPECT_EQ(Stored("save-0"), local);
    EXPECT_EQ(Stored("month_backup-0"), backup);
    EXPECT_EQ(Data::GetLong("Balance"), laterSave ? 777 : 0);
    // Only a copy that differs is worth keeping and telling about.
    EXPECT_EQ(Told(told, "notice_cloud_kept"), laterSave);
    EXPECT_EQ(Stored("kept-cloud"), laterSave ? std::string(atFocusLoss.begin(), atFocusLoss.end()) : "<none>");
  }
}

TEST_F(DamagedProfileTest, AnEmptyProfileNeverWritesOverAPlayedCloudCopy) {
  for (bool online : {false, true}) {
    SCOPED_TRACE(online ? "online" : "offline");
    TempDir folder;
    MakeProfile(folder.path(), 90);
    KeyValueStore::Instance().DeleteAll();  // the profile was lost, the cloud copy is all that is left

    const std::vector<std::string> told = StartAndQuit(folder.path(), online);
    if (online) {
      EXPECT_EQ(Data::GetString("CompanyName"), "Cloudy");  // taken at sign-in
    } else {
      // Without a game it writes no copy at all, so nothing needs holding.
      EXPECT_FALSE(Told(told, "notice_cloud_write_held"));
      EXPECT_EQ(CloudNow(), cloudBytes_);
    }
  }
}

TEST_F(DamagedProfileTest, ThePlayerMayChooseThisProfileForTheCloud) {
  TempDir folder;
  MakeProfile(folder.path(), 90);
  KeyValueStore::Instance().DeleteAll();
  StartAndQuit(folder.path(), false);
  ASSERT_EQ(CloudNow(), cloudBytes_);

  SocialPlatformsController social(false);
  MainMenuUI menu;
  Data::AddNotice("notice_cloud_write_held");
  menu.Start(false);
  ASSERT_TRUE(menu.CloudWriteHeldNotice());
  menu.UseThisProfileForCloud();
  EXPECT_NE(CloudNow(), cloudBytes_);
  EXPECT_TRUE(menu.storageNotices.empty());
}

}  // namespace
