// The cloud payload and its adoption on the real store: what a payload
// holds, which copies are adopted, and that a payload that cannot be read
// whole changes nothing at all.
#include <gtest/gtest.h>

#include "build_paths.h"
#include "management/employee_lists.h"
#include "platform/files.h"
#include "platform/image_file.h"
#include "platform/key_value_store.h"
#include "state/custom_debug.h"
#include "state/data.h"

namespace {

std::string FixturePath(const std::string& name) { return std::string(SD_TEST_FIXTURES) + "/saves/" + name; }

// Data and the store are shared static state, so each test starts from an emptied store and
// freshly reset Data, and leaves the same behind. The tests then build a local profile, a payload
// from another profile, or both, and offer the payload to Data::LoadFromCloud.
class CloudCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KeyValueStore::Instance().DeleteAll();
    Data::ResetAll();
    Data::ResetSlotState();
    Data::hooks = {};
    // The log sink is shared too. The silent one keeps expected refusals out of the test output,
    // and the previous one is kept so that TearDown can put it back.
    oldSink_ = CustomDebug::SetPlatformLogSink([](std::string_view, bool) {});
  }
  void TearDown() override {
    CustomDebug::SetPlatformLogSink(oldSink_);
    KeyValueStore::Instance().DeleteAll();
    // Logos are files on disk, which emptying the store does not remove. Slots 0 to 3 cover the
    // slots whose logos these tests write.
    for (int k = 0; k < 4; ++k) Files::Delete(Data::LogoFilePath(k));
    Data::ResetAll();
    Data::ResetSlotState();
    // Hooks set by a test may hold references to its local counters, which ended with the test
    // body, so they must not reach the next test.
    Data::hooks = {};
  }

  // A profile of `count` slots, each with "Tag" and "CompanyName", and
  // `minutes` played; saved to the store.
  static void MakeProfile(int count, int minutes, const std::string& company = "Local") {
    // Saves once per slot and once more at the end, so one slot means two saves and two slots mean
    // three. Tests that compare save counters depend on this.
    for (int n = 0; n < count; ++n) {
      Data::LoadSave(n);
      Data::SetInt("Tag", n);
      Data::SetString("CompanyName", company + std::to_string(n));
      Data::Save();
    }
    Data::SetIntSetting("SavesAmount", count);
    Data::SetIntSetting("Minutes", minutes);
    // The amount and the minutes are set after the loop, so this last save is what brings them
    // into the stored settings. It also leaves slot 0 as the current one.
    Data::LoadSave(0);
    Data::Save();
  }
  // The payload of the profile now stored; the store is emptied afterwards.
  static std::vector<uint8_t> TakePayload() {
    // The texts come from the store, not from memory, so a change that was not saved is missing
    // from the payload. Data is reset as well, so the next profile counts its minutes and saves
    // afresh.
    std::vector<uint8_t> bytes = Data::ConvertSaveDataToBytes(Data::StoredTextsForCloud());
    KeyValueStore::Instance().DeleteAll();
    Data::ResetAll();
    return bytes;
  }
  // The fallback tells a missing key apart from a stored empty text.
  static std::string Stored(const std::string& key) { return KeyValueStore::Instance().GetString(key, "<none>"); }
  static std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

  CustomDebug::Sink oldSink_;
};

TEST_F(CloudCopyTest, APayloadHoldsTheStoredSettingsAndEverySlotAndSurvivesNonAsciiNames) {
  MakeProfile(2, 5);
  Data::SetCompanyName(3, "Škoda Électronique 東京");
  Data::Save();
  std::vector<std::string> texts = Data::StoredTextsForCloud();
  // The settings come first and slot n sits at index n + 1, so two slots give three texts.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], Stored("settings"));
  EXPECT_EQ(texts[2], Stored("save-1"));

  std::vector<uint8_t> bytes = Data::ConvertSaveDataToBytes(texts);
  std::vector<std::string> back;
  std::string error;
  ASSERT_TRUE(Data::ConvertBytesToSaveData(bytes, back, error)) << error;
  EXPECT_EQ(back, texts);

  // With both the store and the memory emptied, the name and the slot checked below can only have
  // come from the bytes.
  KeyValueStore::Instance().DeleteAll();
  Data::ResetAll();
  ASSERT_EQ(Data::LoadFromCloud(bytes), Data::CloudLoad::Adopted);
  EXPECT_EQ(Data::COMPANY_NAMES[3], "Škoda Électronique 東京");
  EXPECT_EQ(Stored("save-1"), texts[2]);
}

TEST_F(CloudCopyTest, OnlyANewerCopyIsAdoptedAndEqualMinutesAskTheSaveCounter) {
  MakeProfile(1, 120, "Cloud");
  const std::vector<uint8_t> payload = TakePayload();  // saved twice

  // TakePayload reset the counter, so this profile also ends at two saves. Only the minutes
  // differ, 121 here against 120 in the payload, until the test makes them equal.
  MakeProfile(1, 121);
  const std::string local = Stored("save-0");
  EXPECT_EQ(Data::LoadFromCloud(payload), Data::CloudLoad::LocalIsNewer);
  EXPECT_EQ(Stored("save-0"), local);

  // The same minute and as many saves: which is newer cannot be told, so
  // the local slot stays and the other copy is kept aside.
  Data::SetIntSetting("Minutes", 120);
  // Nothing is saved between setting the minutes and this call, so the comparison uses the value
  // just set. 120 meets 120 and two saves meet two.
  EXPECT_EQ(Data::LoadFromCloud(payload), Data::CloudLoad::NotNewer);
  EXPECT_EQ(Stored("save-0"), local);
  EXPECT_EQ(Stored("kept-cloud"), std::string(payload.begin(), payload.end()));
  EXPECT_EQ(Data::Notices(), std::vector<std::string>{"notice_cloud_kept"});

  // Fewer saves here than in the copy: it is the newer one.
  Data::SetLongSetting("SaveCounter", 1);
  int icons = 0, menuReloads = 0;
  Data::hooks.mainMenuExists = [] { return true; };
  // A success adds 1 and a failure 100, so a total of exactly 1 proves one success and no failure;
  // one of each would give 101.
  Data::hooks.showCloudSaveIcon = [&](bool ok) { icons += ok ? 1 : 100; };
  Data::hooks.currentScene = [] { return 1; };
  Data::hooks.loadScene = [&](const std::string& scene) { menuReloads += scene == "SampleScene"; };
  ASSERT_EQ(Data::LoadFromCloud(payload), Data::CloudLoad::Adopted);
  // No LoadSave is called here: adoption itself has to bring the current slot in memory up to the
  // adopted text.
  EXPECT_EQ(Data::GetString("CompanyName"), "Cloud0");
  EXPECT_EQ(icons, 1);
  EXPECT_EQ(menuReloads, 1);
  EXPECT_TRUE(Data::CloudLoadError().empty());
}

TEST_F(CloudCopyTest, PayloadsThatAreRefusedChangeNothing) {
  MakeProfile(1, 0, "Cloud");
  const std::vector<uint8_t> good = TakePayload();
  MakeProfile(2, 0);
  const std::string settings = Stored("settings");
  const std::string slot0 = Stored("save-0");

  Data::hooks.currentScene = [] { return 2; };
  EXPECT_EQ(Data::LoadFromCloud(good), Data::CloudLoad::GameScreenOpen);
  // The payload above was readable, and scene 2 alone was enough to turn it away. The hook is
  // cleared so that the cases below get past that check and are judged by their own text.
  Data::hooks.currentScene = nullptr;

  struct Case {
    std::string payload;
    Data::CloudLoad expected;
  };
  // The first text in "value" is the settings, so "{}" there parses but has no minutes, while
  // "[1]" is no object and counts as unreadable. The order matters: the check after the loop takes
  // cases[8], counted from 0, which is payload-broken-slot.json, so a case inserted before it
  // would shift that index.
  const std::vector<Case> cases = {
      {"", Data::CloudLoad::NoBytes},
      {"   ", Data::CloudLoad::NoBytes},
      {"{\"value\":[]}", Data::CloudLoad::Empty},
      {"{\"value\":[\"{}\"]}", Data::CloudLoad::NoMinutes},
      {"{\"value\":[\"[1]\"]}", Data::CloudLoad::Unreadable},
      {"\xff\xfe{", Data::CloudLoad::Unreadable},
      {"[1,2,3]", Data::CloudLoad::Unreadable},
      {*Files::ReadText(FixturePath("payload-truncated.json")), Data::CloudLoad::Unreadable},
      {*Files::ReadText(FixturePath("payload-broken-slot.json")), Data::CloudLoad::Unreadable},
      {*Files::ReadText(FixturePath("payload-no-minutes.json")), Data::CloudLoad::NoMinutes},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Data::LoadFromCloud(std::string_view(c.payload)), c.expected) << c.payload.substr(0, 60);
    // Compared after every case, so that a refusal which still wrote something is tied to the
    // payload that caused it.
    EXPECT_EQ(Stored("settings"), settings);
    EXPECT_EQ(Stored("save-0"), slot0);
  }
  // The whole payload is refused for one bad slot: its good first slot is not taken either.
  EXPECT_EQ(Data::LoadFromCloud(std::string_view(cases[8].payload)), Data::CloudLoad::Unreadable);
  // Slots are numbered from 0 in the message, so "slot 1" is the second slot.
  EXPECT_NE(Data::CloudLoadError().find("slot 1"), std::string::npos) << Data::CloudLoadError();
  EXPECT_EQ(Data::GetString("CompanyName"), "Local0");
}

TEST_F(CloudCopyTest, AdoptingFewerSlotsLeavesLaterLocalSlotsAndClearsStaleBackups) {
  MakeProfile(2, 10, "Cloud");
  const std::vector<uint8_t> payload = TakePayload();

  // One minute fewer than the payload, so the payload counts as newer. The company names differ
  // too, Local0 against Cloud0, which marks the slots as other games.
  MakeProfile(2, 9);
  KeyValueStore& store = KeyValueStore::Instance();
  // Any text will do as a backup here, since only the presence of the key is checked.
  store.SetString("month_backup-0", "old month of Local0");
  store.SetString("month_backup-1", "old month of Local1");
  RgbaImage img{1, 1, {1, 2, 3, 255}};
  ASSERT_TRUE(ImageFile::WritePng(Data::LogoFilePath(0), img));
  ASSERT_TRUE(ImageFile::WritePng(Data::LogoFilePath(2), img));
  store.SetString("save-2", "local slot beyond the payload");

  ASSERT_EQ(Data::LoadFromCloud(payload), Data::CloudLoad::Adopted);
  // Slots 0 and 1 now hold other games: their backups and logo files are gone.
  EXPECT_FALSE(store.HasKey("month_backup-0"));
  EXPECT_FALSE(store.HasKey("month_backup-1"));
  EXPECT_FALSE(Files::Exists(Data::LogoFilePath(0)));
  // Beyond the payload's slots everything stays; "SavesAmount" decides what shows.
  EXPECT_EQ(Stored("save-2"), "local slot beyond the payload");
  EXPECT_TRUE(Files::Exists(Data::LogoFilePath(2)));
  EXPECT_EQ(Data::GetIntSetting("SavesAmount"), 2);
}

TEST_F(CloudCopyTest, AdoptingTheSameOrAContinuedGameKeepsItsBackupAndLogo) {
  MakeProfile(2, 10);
  KeyValueStore& store = KeyValueStore::Instance();
  const std::vector<uint8_t> same = Data::ConvertSaveDataToBytes(Data::StoredTextsForCloud());
  // Without this step both sides would stand at 10 minutes with equal save counters, and the copy
  // would be put aside instead of adopted.
  Data::SetIntSetting("Minutes", 9);  // the copy is a minute further along
  store.SetString("month_backup-0", "month of Local0");
  RgbaImage img{1, 1, {1, 2, 3, 255}};
  ASSERT_TRUE(ImageFile::WritePng(Data::LogoFilePath(1), img));

  ASSERT_EQ(Data::LoadFromCloud(same), Data::CloudLoad::Adopted);
  EXPECT_EQ(Stored("month_backup-0"), "month of Local0");

  // Slot 1 played on elsewhere by the same company: its logo stays.
  Data::LoadSave(1);
  Data::SetInt("Tag", 99);
  Data::SetIntSetting("Minutes", 11);
  Data::Save();
  const std::vector<uint8_t> continued = Data::ConvertSaveDataToBytes(Data::StoredTextsForCloud());
  // The local slot is set back to Tag 1 and 10 minutes after the copy with Tag 99 and 11 minutes
  // was taken. The two texts of slot 1 now differ while the company is still Local1, so a changed
  // text alone must not cost the slot its logo.
  Data::LoadSave(1);
  Data::SetInt("Tag", 1);
  Data::SetIntSetting("Minutes", 10);
  Data::Save();
  ASSERT_EQ(Data::LoadFromCloud(continued), Data::CloudLoad::Adopted);
  EXPECT_TRUE(Files::Exists(Data::LogoFilePath(1)));
  EXPECT_EQ(Stored("month_backup-0"), "month of Local0");
}

TEST_F(CloudCopyTest, AnEmptySlotTextStandsForASlotNeverWritten) {
  MakeProfile(2, 3);
  // "SavesAmount" still says 2, so the payload carries an empty text in the place of slot 0.
  // Adopting it must remove the local key rather than leave the local game there.
  KeyValueStore::Instance().DeleteKey("save-0");  // slot 0 counted but never saved
  const std::vector<uint8_t> payload = TakePayload();
  KeyValueStore::Instance().SetString("save-0", "a local game");
  ASSERT_EQ(Data::LoadFromCloud(payload), Data::CloudLoad::Adopted);
  EXPECT_FALSE(KeyValueStore::Instance().HasKey("save-0"));
  Data::LoadSave(0);
  // True although the store has no key for this slot: a slot without a text loads as usable and is
  // not taken for a failed load.
  EXPECT_TRUE(Data::HasSaveRecord());
}

TEST_F(CloudCopyTest, TheFirstReleasesSaveStillLoads) {
  const std::optional<std::string> text = Files::ReadText(FixturePath("save-1.0.0.json"));
  ASSERT_TRUE(text);
  // Put into the store directly, without Data::Save, so that the loader meets the text just as the
  // fixture holds it.
  KeyValueStore::Instance().SetString("save-0", *text);
  Data::LoadSave(0);
  ASSERT_TRUE(Data::HasSaveRecord()) << Data::LoadError();
  EXPECT_EQ(Data::GetString("CompanyName"), "Fixture Works");
  EXPECT_EQ(Data::GetLong("Balance"), 15000000);
  EXPECT_EQ(EmployeeLists::MyEmployees.size(), 1u);
  EXPECT_EQ(Data::GetComponentsNumber(0, 0), 1);
}

TEST_F(CloudCopyTest, EachKindKeepsOneCopyTheNewestAndOlderPilesAreFolded) {
  // A copy of the same minute is kept aside at every start after a crash:
  // only the newest stays.
  std::vector<std::vector<uint8_t>> payloads;
  for (int k = 0; k < 3; ++k) {
    MakeProfile(1, 50, "Cloud" + std::to_string(k));
    payloads.push_back(TakePayload());
  }
  MakeProfile(1, 50);
  // Each payload was saved twice. With equal minutes the counter decides, and 1000 against 2 makes
  // every one of them not newer.
  Data::SetLongSetting("SaveCounter", 1000);
  for (const auto& payload : payloads) EXPECT_EQ(Data::LoadFromCloud(payload), Data::CloudLoad::NotNewer);
  EXPECT_EQ(Stored("kept-cloud"), std::string(payloads.back().begin(), payloads.back().end()));
  EXPECT_EQ(Data::KeptCloudCopies(), std::vector<std::string>{"kept-cloud"});

  // A store left by older versions, which numbered one copy more each time.
  KeyValueStore& store = KeyValueStore::Instance();
  // The highest number wins, compared as a number: 12 beats 3, though it sorts before it as text,
  // and it also replaces the unnumbered copy left by the steps above. "unreadable-save-1" is the
  // copy of slot 1, not a numbered copy of something else, whereas "unreadable-save-0-1" is a
  // later copy of slot 0. "kept-cloudy-2" only shares the first letters and must stay untouched.
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{{"kept-cloud-1", "one"},
                                                                                  {"kept-cloud-12", "twelve"},
                                                                                  {"kept-cloud-3", "three"},
                                                                                  {"unreadable-save-0", "a"},
                                                                                  {"unreadable-save-0-1", "b"},
                                                                                  {"unreadable-save-1", "own slot"},
                                                                                  {"unreadable-settings-2", "s"},
                                                                                  {"kept-cloudy-2", "not a copy"}})
    ASSERT_TRUE(store.SetString(key, text));
  Data::CompactKeptCopies();
  std::vector<std::string> kept;
  // The result is compared in the order Keys() returns, and the expected list is in alphabetical
  // order.
  for (const std::string& key : store.Keys())
    if (key.rfind("kept-", 0) == 0 || key.rfind("unreadable-", 0) == 0) kept.push_back(key + "=" + Stored(key));
  EXPECT_EQ(kept, (std::vector<std::string>{"kept-cloud=twelve", "kept-cloudy-2=not a copy", "unreadable-save-0=b",
                                            "unreadable-save-1=own slot", "unreadable-settings=s"}));
}

TEST_F(CloudCopyTest, AKeptCopyIsRestoredAsNewSlotsOrDeleted) {
  MakeProfile(2, 50, "Cloud");
  const std::vector<uint8_t> payload = TakePayload();
  MakeProfile(1, 60);
  const std::string local = Stored("save-0");
  KeyValueStore& store = KeyValueStore::Instance();
  ASSERT_TRUE(store.SetString("kept-cloud", std::string(payload.begin(), payload.end())));
  ASSERT_TRUE(store.SetString("unreadable-cloud", "{\"value\":["));

  EXPECT_EQ(Data::RestoreKeptCopy("unreadable-cloud"), -1);
  // This key exists in the store, so the refusal rests on its name and not on a missing text.
  EXPECT_EQ(Data::RestoreKeptCopy("settings"), -1);  // only kept copies
  EXPECT_EQ(Data::DeleteKeptCopy("save-0"), false);
  // The payload's two slots are added behind the single local one, as slots 1 and 2. That makes
  // three in all, and Cloud1 is found in slot 2.
  ASSERT_EQ(Data::RestoreKeptCopy("kept-cloud"), 2);
  EXPECT_EQ(Data::GetIntSetting("SavesAmount"), 3);
  EXPECT_EQ(Stored("save-0"), local);
  Data::LoadSave(2);
  EXPECT_EQ(Data::GetString("CompanyName"), "Cloud1");
  // A restored copy leaves the list, while one that could not be restored stays until it is
  // deleted.
  EXPECT_EQ(Data::KeptCloudCopies(), std::vector<std::string>{"unreadable-cloud"});
  EXPECT_TRUE(Data::DeleteKeptCopy("unreadable-cloud"));
  EXPECT_TRUE(Data::KeptCloudCopies().empty());
  // What was restored is in the settings the next start reads.
  Data::ResetAll();
  // Memory was just reset, so the amount of 3 must come from the store; the restore has to save
  // the settings itself.
  Data::Initialize();
  EXPECT_EQ(Data::GetIntSetting("SavesAmount"), 3);
}

TEST_F(CloudCopyTest, APayloadIsWrittenCompressedAndAPlainOneFromBeforeStillReads) {
  MakeProfile(1, 50, "Cloud");
  // Half a million equal letters make the slot text long and easy to pack, so the limit of a
  // twentieth below is passed only if the payload really is compressed.
  Data::SetString("Filler", std::string(500000, 'f'));
  Data::Save();
  const std::vector<std::string> texts = Data::StoredTextsForCloud();
  const std::vector<uint8_t> packed = Data::ConvertSaveDataToBytes(texts);
  EXPECT_LT(packed.size(), texts[1].size() / 20);
  std::vector<std::string> back;
  std::string error;
  ASSERT_TRUE(Data::ConvertBytesToSaveData(packed, back, error)) << error;
  EXPECT_EQ(back, texts);
  // As versions before wrote it: the JSON text itself.
  std::string plain = "[";
  // dump() quotes and escapes each text, so the array holds strings that contain JSON, not nested
  // objects.
  for (size_t k = 0; k < texts.size(); ++k) plain += (k ? "," : "") + Json(texts[k]).dump();
  plain = "{\"value\":" + plain + "]}";
  back.clear();
  ASSERT_TRUE(Data::ConvertBytesToSaveData(Bytes(plain), back, error)) << error;
  EXPECT_EQ(back, texts);
  // A frame cut short or one claiming more than any profile holds is refused.
  std::vector<uint8_t> cut(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
  EXPECT_FALSE(Data::ConvertBytesToSaveData(cut, back, error));
  const std::vector<uint8_t> bomb = {0x28, 0xB5, 0x2F, 0xFD, 0xE0, 0, 0, 0, 0, 0x10, 0, 0, 0};  // 64 GB unpacked
  EXPECT_FALSE(Data::ConvertBytesToSaveData(bomb, back, error));
  // Without a local profile there are no minutes to compete with, so the plain payload is adopted
  // on its own merits.
  KeyValueStore::Instance().DeleteAll();
  Data::ResetAll();
  EXPECT_EQ(Data::LoadFromCloud(Bytes(plain)), Data::CloudLoad::Adopted);
  EXPECT_EQ(Data::GetString("CompanyName"), "Cloud0");
}

}  // namespace
