// A new game: the start values a new slot is written with, the rivals' start
// table, the continue button's rules and the new-game panel's choices.
#include "simulation/initialization.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/image_file.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "simulation/rival_start_table.h"
#include "state/data.h"
#include "state/variables.h"

namespace {

// Both units are 64-bit integers, so table values compare exactly and do not overflow an int. A
// fraction of a billion is written in millions: 6.5 billion is 6500 * kM.
const int64_t kB = 1'000'000'000;
const int64_t kM = 1'000'000;

// Drives the new-game panel without a real scene change: the loadScene hook only records the
// scene's name, so a test tells whether a game was started from what is in `scenes`. SetUp empties
// the key-value store and resets Data, which is static and shared between tests, so the first game
// a test creates goes into slot 0 unless it sets SavesAmount itself.
class InitializationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KeyValueStore::Instance().DeleteAll();
    Data::ResetAll();
    Data::LockSave = false;
    // A fixed seed makes the random values of a new slot, such as the category shares, the same on
    // every run.
    Random::Seed(7);
    init.loadScene = [this](const std::string& scene) { scenes.push_back(scene); };
    init.Start(20);
  }
  // Logo pictures are files on disk, which SetUp's DeleteAll on the key-value store does not
  // reach. Slots 0 to 4 are covered; a test that stores a picture in a higher slot has to delete
  // it itself.
  void TearDown() override {
    for (int slot = 0; slot < 5; ++slot) Files::Delete(Data::LogoFilePath(slot));
  }

  // Walks the panel to a new game as a player does, with the settings left
  // as they are (no length choice, no first-office choice by default).
  void CreateGame(const std::string& name = "Acme", int mode = 0) {
    // The walk goes name, logo, mode. If the settings offer a length or first-office choice, it
    // stops at that step with no scene loaded, and the calling test carries on from there.
    init.OpenNewGame();
    // A failed ASSERT here returns from this helper only; the calling test goes on running.
    ASSERT_TRUE(init.ApplyCompanyName(name));
    init.ConfirmLogo();
    // The first click on a mode highlights it and a second click on the same mode confirms it,
    // hence the two calls.
    ASSERT_EQ(init.ClickMode(mode), Initialization::ClickResult::Highlighted);
    init.ClickMode(mode);
  }

  // Builds a picture whose pixels all differ for the small sizes used here: the second byte counts
  // the pixel index and the first alternates between 10 and 255. A stored copy that is shifted,
  // flipped or has its channels swapped therefore does not compare equal.
  static RgbaImage Checker(int w, int h) {
    RgbaImage img;
    img.width = w;
    img.height = h;
    for (int i = 0; i < w * h; ++i) {
      const uint8_t v = (i % 2) ? 255 : 10;
      // Four bytes are added per pixel. The remainder by 251 keeps the counter within a byte:
      // pixel 250 gets 250 and pixel 251 starts again at 0.
      img.pixels.insert(img.pixels.end(), {v, static_cast<uint8_t>(i % 251), 80, 255});
    }
    return img;
  }

  Initialization init;
  std::vector<std::string> scenes;
};

// ---- Saved-version rule --------------------------------------------------------

TEST(SaveVersionTest, RefusesOldAndMisshapenVersionsOnly) {
  struct Case {
    const char* version;
    bool refused;
  };
  // A version is refused when its middle number is 1 and its last is 0 to 32, whatever the first
  // number is: 1.1.7 is refused, 1.0.0 is not. The parts are compared as numbers, so 3.10.4 does
  // not count as 3.1. Text that does not give three plain numbers is refused too, and so is
  // 3.1.99999999999, whose last part does not fit in 32 bits although it is above 32.
  const Case cases[] = {
      {"3.1.32", true},  {"3.1.0", true},  {"1.1.7", true},   {"", true},       {"   ", true},
      {"3.1", true},     {"3.1.x", true},  {"abc", true},     {"3..5", true},   {"3.1.-4", true},
      {"3.1.33", false}, {"3.2.5", false}, {"3.10.4", false}, {"1.0.0", false}, {"3.1.99999999999", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Initialization::IsRefusedSaveVersion(c.version), c.refused) << "'" << c.version << "'";
  }
}

TEST(SaveVersionTest, SavesOfThisBuildAreAccepted) {
  // A release numbered x.1.0 .. x.1.32 would refuse its own saves.
  EXPECT_FALSE(Initialization::IsRefusedSaveVersion(Device::ApplicationVersion())) << Device::ApplicationVersion();
}

// ---- Continue ------------------------------------------------------------------

TEST_F(InitializationTest, ContinueWithoutSlotOrWithFinishedSlotOpensNewGame) {
  EXPECT_EQ(init.OnPlayClick(), Initialization::PlayResult::OpenedNewGame);
  EXPECT_EQ(init.CurrentStep(), Initialization::Step::Name);

  init.Close();
  Data::SetIntSetting("SavesAmount", 1);
  Data::LoadSave(0);
  // This version passes the version rule, so the finished flag alone is what sends the player to a
  // new game here.
  Data::SetString("SaveVersion", "1.0.0");
  Data::SetInt("GameFinished", 1);
  EXPECT_EQ(init.OnPlayClick(), Initialization::PlayResult::OpenedNewGame);
  EXPECT_TRUE(scenes.empty());
}

TEST_F(InitializationTest, OldSaveIsRefusedAndLeftUntouched) {
  Data::SetIntSetting("SavesAmount", 1);
  Data::LoadSave(0);
  Data::SetString("SaveVersion", "3.1.20");
  // The whole record is taken as JSON, so the comparison after the click catches any key the
  // refusal might write, including the rival start values that an accepted continue adds.
  const std::string before = Data::SaveObjectToJson(Data::SaveRecord());
  EXPECT_EQ(init.OnPlayClick(), Initialization::PlayResult::RefusedOldSave);
  EXPECT_EQ(Data::SaveObjectToJson(Data::SaveRecord()), before);
  EXPECT_TRUE(scenes.empty());
  EXPECT_EQ(init.CurrentStep(), Initialization::Step::Closed);
}

TEST_F(InitializationTest, FirstContinueOfAnOlderSlotWritesTheRivalFloorsOnce) {
  Data::SetIntSetting("SavesAmount", 1);
  Data::LoadSave(0);
  // 40 is above the refused range that ends at 32, so this slot is continued although it lacks the
  // rival start values.
  Data::SetString("SaveVersion", "3.1.40");
  Data::SetLong("CompanyPrice0", 123);  // the slot's own value is not touched
  EXPECT_EQ(init.OnPlayClick(), Initialization::PlayResult::Continued);
  EXPECT_EQ(scenes, std::vector<std::string>{"MainScene"});
  // This flag marks the start values as written; the second continue below depends on it.
  EXPECT_TRUE(Data::GetBool("StartCompaniesValuesSet"));
  EXPECT_EQ(Data::GetLong("CompanyStartPrice0"), 200 * kB);
  EXPECT_EQ(Data::GetLong("CompanyStartMonthlyRevenue0"), 9 * kB);
  EXPECT_EQ(Data::GetLong("CompanyStartMonthlyRevenue9"), 20 * kM);
  EXPECT_EQ(Data::GetLong("CompanyStartMonthlyRevenue22"), 67'500'000);
  EXPECT_EQ(Data::GetLong("CompanyPrice0"), 123);
  // Continuing fills in the CompanyStart keys only. The monthly history belongs to a new game and
  // stays empty here.
  EXPECT_TRUE(Data::GetLongArray("CompanyMonthlyRevenue0").empty());

  // A value that differs from the table shows whether the second continue writes again: with the
  // flag set, the 5 has to survive.
  Data::SetLong("CompanyStartPrice0", 5);
  EXPECT_EQ(init.OnPlayClick(), Initialization::PlayResult::Continued);
  EXPECT_EQ(Data::GetLong("CompanyStartPrice0"), 5);
}

// ---- New game ------------------------------------------------------------------

TEST_F(InitializationTest, NewSlotHoldsTheStartValues) {
  // With two saves counted, the new game takes the next number, 2, and the count goes up to 3.
  Data::SetIntSetting("SavesAmount", 2);
  CreateGame("Acme Computing");
  EXPECT_EQ(scenes, std::vector<std::string>{"MainScene"});
  EXPECT_EQ(Data::SaveId(), 2);
  EXPECT_EQ(Data::GetIntSetting("SaveId"), 2);
  EXPECT_EQ(Data::GetIntSetting("SavesAmount"), 3);

  EXPECT_EQ(Data::GetLong("Balance"), 15'000'000);
  // Where the expected value is 0 or false, the fallback passed in is a different one (-1 or
  // true), so a key that was not written fails the check instead of passing by default.
  EXPECT_EQ(Data::GetInt("ResearchPoints", -1), 0);
  EXPECT_EQ(Data::GetString("CompanyName"), "Acme Computing");
  EXPECT_EQ(Data::GetInt("OfficeCapacity"), 1);
  EXPECT_EQ(Data::GetLong("OfficeRent"), 100'000);
  EXPECT_EQ(Data::GetInt("OfficesUnlocked"), 1);
  EXPECT_EQ(Data::GetInt("GameFinished", -1), 0);
  EXPECT_EQ(Data::GetInt("GameMode", -1), 0);
  EXPECT_FALSE(Data::GetBool("IsLongMode", true));
  EXPECT_FLOAT_EQ(Data::GetFloat("AverageExtraCharge"), 2.0f);
  EXPECT_TRUE(Data::GetBool("CpuUnlocked"));
  EXPECT_EQ(Data::GetInt("FirstComponent", -1), 0);
  EXPECT_EQ(Data::GetInt("LogoFromGallery", -1), 0);
  EXPECT_EQ(Data::GetInt("LogoID", -1), 0);
  EXPECT_EQ(Data::GetString("SaveVersion"), Device::ApplicationVersion());
  EXPECT_EQ(Data::GetInt("PCCharLevel0"), 1);
  EXPECT_EQ(Data::GetInt("CpuMaxHeatRelease"), 500);
  EXPECT_EQ(Data::GetInt("GpuMaxHeatRelease"), 850);
  // These unlocks are settings, kept apart from the slot's own values. CpuUnlocked exists in both
  // places: in the slot for this game and in the settings for later ones.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Data::GetBoolSetting("AppUnlocked" + std::to_string(i)));
  EXPECT_TRUE(Data::GetBoolSetting("CpuUnlocked"));

  const std::vector<std::pair<std::string, int>> maxPrices = {
      {"CpuMaxPrice", 75}, {"GpuMaxPrice", 150},        {"MotherboardMaxPrice", 100},
      {"RAMMaxPrice", 30}, {"PowerSupplyMaxPrice", 40}, {"DiskMaxPrice", 20},
      {"OSMaxPrice", 5},   {"LaptopMaxPrice", 750},     {"MonitorMaxPrice", 200},
      {"PCMaxPrice", 750}};
  for (const auto& [key, value] : maxPrices) EXPECT_EQ(Data::GetInt(key), value) << key;
}

TEST_F(InitializationTest, NewSlotHoldsTheRivalTable) {
  CreateGame();
  // Company-wide values, spot checks typed from the design table.
  EXPECT_EQ(Data::GetLong("CompanyPrice2"), 350 * kB);
  // The rival's number ends some keys (CompanyPrice2) and follows "Company" in others
  // (Company15Fans). Mixing up the two forms addresses a different key.
  EXPECT_EQ(Data::GetLong("Company15Fans"), 200 * kM);
  EXPECT_EQ(Data::GetLong("Company1AddFans"), 1'500'000);
  EXPECT_FLOAT_EQ(Data::GetFloat("Company2FactoryMultiplier"), 0.55f);
  EXPECT_FLOAT_EQ(Data::GetFloat("Company15FactoryMultiplier"), 1.0f);
  // Twelve months: five of 6 billion, six of 6.5 billion and one of 7 billion. The last equals the
  // start revenue checked for this rival below.
  EXPECT_EQ(Data::GetLongArray("CompanyMonthlyRevenue1"),
            (std::vector<int64_t>{6 * kB, 6 * kB, 6 * kB, 6 * kB, 6 * kB, 6500 * kM, 6500 * kM, 6500 * kM, 6500 * kM,
                                  6500 * kM, 6500 * kM, 7 * kB}));
  std::vector<int64_t> rising;
  // Grows by 100 million a month, from 29.9 billion to 31 billion in the twelfth entry.
  for (int i = 0; i < 12; ++i) rising.push_back(29'900 * kM + i * 100 * kM);
  EXPECT_EQ(Data::GetLongArray("CompanyMonthlyRevenue16"), rising);
  EXPECT_EQ(Data::GetLongArray("CompanyMonthlyRevenue8"),
            (std::vector<int64_t>{15 * kM, 16 * kM, 17 * kM, 18 * kM, 19 * kM, 20 * kM, 20 * kM, 21 * kM, 22 * kM,
                                  23 * kM, 24 * kM, 25 * kM}));
  EXPECT_EQ(Data::GetLong("CompanyStartMonthlyRevenue1"), 7 * kB);
  EXPECT_EQ(Data::GetLong("CompanyStartMonthlyRevenue9"), 20 * kM);
  EXPECT_EQ(Data::GetLong("CompanyStartMonthlyRevenue21"), 16'100 * kM);
  // In a new game the start price equals the current price for all 23 rivals, unlike a continued
  // older slot, whose current price may already have moved away from it.
  for (int c = 0; c < 23; ++c) {
    const std::string n = std::to_string(c);
    EXPECT_EQ(Data::GetLong("CompanyStartPrice" + n), Data::GetLong("CompanyPrice" + n)) << c;
    EXPECT_EQ(Data::GetLongArray("CompanyMonthlyRevenue" + n).size(), 12u) << c;
  }
  EXPECT_TRUE(Data::GetBool("StartCompaniesValuesSet"));

  // Research and start levels.
  EXPECT_EQ(Data::GetInt("Company1CpuAddResearchPoints"), 85);
  EXPECT_EQ(Data::GetInt("Company1CpuResearchPoints"), 225);
  EXPECT_EQ(Data::GetInt("Company8RAMResearchPoints"), 35);
  EXPECT_EQ(Data::GetInt("Company16OSAddResearchPoints"), 65);
  EXPECT_EQ(Data::GetInt("Company3PCAddResearchPoints"), 85);
  EXPECT_EQ(Data::GetIntArray("Company7RAMValues"), (std::vector<int32_t>{0, 4, 5, 0}));
  // One entry per laptop characteristic, 29 in all; the whole array is compared, so the zeros are
  // checked as well as the three levels set here.
  std::vector<int32_t> laptop18(29, 0);
  laptop18[19] = 1;
  laptop18[25] = 2;
  laptop18[26] = 2;
  EXPECT_EQ(Data::GetIntArray("Company18LaptopValues"), laptop18);
  EXPECT_EQ(Data::GetIntArray("Company3PCValues"), (std::vector<int32_t>{1, 5, 0, 1, 5, 1, 0, 0, 0, 0, 0, 0, 0}));

  // Makers of each kind, in their order.
  const std::vector<std::vector<int32_t>> makers = {{0, 1},           {1, 2},       {3, 4, 5},    {6, 7, 8},
                                                    {9, 10, 11},      {12, 13, 14}, {15, 16, 17}, {16, 18, 19, 20},
                                                    {18, 20, 21, 22}, {16, 19, 3}};
  // The order within a row counts: rival 3 comes after 16 and 19 in the last one. The table has
  // ten rows, one for each kind, so a new kind needs a new row or makers[k] reads past the end.
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    EXPECT_EQ(Data::GetIntArray(Variables::OfficeKeys[k] + "Companies"), makers[k]) << Variables::OfficeKeys[k];
  }
}

TEST_F(InitializationTest, RentFollowsTheMode) {
  // Level 13 is the step between the two unlocks: 12 leaves hard mode closed, and 14 adds the
  // length choice, at which CreateGame would stop before starting the game.
  Data::SetIntSetting("PTGLevel", 13);  // hard mode open, no length choice
  for (int mode = 0; mode < 3; ++mode) {
    // SetUp called Start before the level was set, and each round needs a freshly started panel.
    // The three games fill slots 0, 1 and 2.
    init.Start(20);
    CreateGame("Mode", mode);
    EXPECT_EQ(Data::GetInt("GameMode"), mode);
    EXPECT_EQ(Data::GetLong("OfficeRent"), mode == 2 ? 150'000 : 100'000) << mode;
  }
}

TEST_F(InitializationTest, CategorySharesAreBalancedForEveryKind) {
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    Random::Seed(seed);
    // ResetAll writes the start values straight into a fresh record, so sixty seeds can be tried
    // without walking the panel each time.
    Data::StartFreshSave();
    init.ResetAll();
    for (const std::string& k : Variables::OfficeKeys) {
      const int c0 = Data::GetInt(k + "CategoryPopularity0");
      const int c1 = Data::GetInt(k + "CategoryPopularity1");
      const int c2 = Data::GetInt(k + "CategoryPopularity2");
      // Together with the limits below, the sum also caps the second and third share at 40: with a
      // first share of 40 and one of the others at 20, 40 is left. A first share of 60 forces 20
      // and 20.
      EXPECT_EQ(c0 + c1 + c2, 100) << k;
      EXPECT_GE(c0, 40);
      EXPECT_LE(c0, 60);
      EXPECT_GE(c1, 20);
      EXPECT_GE(c2, 20);
    }
  }
}

TEST_F(InitializationTest, NewGameInAUsedSlotNumberLeavesNothingOfTheOldGame) {
  KeyValueStore& store = KeyValueStore::Instance();
  // One save is counted, so the new game gets number 1, where the lines below plant a save, a
  // monthly backup and a logo of an earlier game.
  Data::SetIntSetting("SavesAmount", 1);
  store.SetString("save-1", "{\"old\":true}");
  store.SetString("month_backup-1", "{\"old\":true}");
  ASSERT_TRUE(ImageFile::WritePng(Data::LogoFilePath(1), Checker(4, 4)));

  CreateGame();
  EXPECT_EQ(Data::SaveId(), 1);
  EXPECT_EQ(Data::GetIntSetting("SavesAmount"), 2);
  EXPECT_FALSE(store.HasKey("month_backup-1"));
  EXPECT_FALSE(Files::Exists(Data::LogoFilePath(1)));
  // The save itself is replaced rather than removed, as the new game is stored under the same key.
  EXPECT_NE(store.GetString("save-1", ""), "{\"old\":true}");
}

TEST_F(InitializationTest, NewSlotIsStoredAndReadsBack) {
  CreateGame("Stored Inc");
  ASSERT_TRUE(KeyValueStore::Instance().HasKey("save-0"));
  // Drops the values held in memory, so what is read after LoadSave has to come from the store.
  Data::ResetAll();
  Data::LoadSave(0);
  EXPECT_EQ(Data::GetString("CompanyName"), "Stored Inc");
  EXPECT_EQ(Data::GetLong("CompanyPrice16"), 750 * kB);
}

// ---- Start table ---------------------------------------------------------------

TEST(RivalStartTableTest, LevelsMatchTheCharacteristicCountOfEachKind) {
  // Holds the (kind, company) pairs met so far. insert() reports false for a pair already present,
  // which catches a rival listed twice for the same kind.
  std::set<std::pair<int, int>> seen;
  for (const RivalKindStart& s : RivalStartTable::KindStarts()) {
    // The range checks are ASSERTs because the kind is used as an index into CHAR_KEYS and
    // OfficeKeys right after.
    ASSERT_GE(s.kind, 0);
    ASSERT_LT(s.kind, Variables::KIND_COUNT);
    ASSERT_GE(s.company, 0);
    ASSERT_LT(s.company, 23);
    EXPECT_EQ(s.levels.size(), Variables::CHAR_KEYS[s.kind].size())
        << "Company" << s.company << Variables::OfficeKeys[s.kind] << "Values";
    EXPECT_TRUE(seen.insert({s.kind, s.company}).second) << "twice: " << s.company << " " << s.kind;
    EXPECT_GT(s.addResearchPoints, 0);
    EXPECT_GT(s.researchPoints, 0);
  }
  // Every rival makes something.
  std::set<int> makers;
  for (const auto& [kind, company] : seen) makers.insert(company);
  // Company numbers were checked to lie in 0..22, so 23 different ones mean that no rival is left
  // out.
  EXPECT_EQ(makers.size(), 23u);
  for (const RivalStart& r : RivalStartTable::Rivals()) {
    EXPECT_GT(r.price, 0);
    EXPECT_GT(r.fans, 0);
    EXPECT_GT(r.factoryMultiplier, 0.0f);
    EXPECT_LE(r.factoryMultiplier, 1.0f);
    for (int64_t v : r.monthlyRevenue) EXPECT_GT(v, 0);
  }
}

TEST(RivalStartTableTest, StartLevelsExistInBothDatabases) {
  for (bool isLong : {false, true}) {
    // Loads the normal or the long set of characteristics in place of the one before. The start
    // table is the same for both, so its levels must fit the limits of each.
    Data::InitializeComponentsDatabase(isLong);
    for (int k = 0; k < Variables::KIND_COUNT; ++k) {
      ASSERT_EQ(Data::ComponentCharsNumber(k), static_cast<int>(Variables::CHAR_KEYS[k].size()))
          << Variables::OfficeKeys[k] << (isLong ? " long" : " normal");
    }
    for (const RivalKindStart& s : RivalStartTable::KindStarts()) {
      for (size_t i = 0; i < s.levels.size(); ++i) {
        const Data::Characteristic* ch = Data::FindCharacteristic(s.kind, static_cast<int>(i));
        // Stops the test before the pointer is used: a start level without a matching
        // characteristic would give null.
        ASSERT_NE(ch, nullptr);
        EXPECT_LE(s.levels[i], ch->max_level) << "Company" << s.company << Variables::OfficeKeys[s.kind] << "Values["
                                              << i << "] " << (isLong ? "long" : "normal");
      }
    }
  }
  // The database is shared static state; without this the tests that run later would find the long
  // one loaded.
  Data::InitializeComponentsDatabase(false);
}

// ---- Panel choices -------------------------------------------------------------

TEST_F(InitializationTest, EmptyNameIsRefusedButSpacesAreAName) {
  init.OpenNewGame();
  EXPECT_FALSE(init.ApplyCompanyName(""));
  EXPECT_TRUE(init.NameError());
  EXPECT_EQ(init.CurrentStep(), Initialization::Step::Name);
  // Spaces are accepted and kept untrimmed as the player's own name, whereas RenameRival refuses a
  // blank name for a rival.
  EXPECT_TRUE(init.ApplyCompanyName("   "));
  EXPECT_FALSE(init.NameError());
  EXPECT_EQ(init.CurrentStep(), Initialization::Step::Logo);
  EXPECT_EQ(init.CompanyName(), "   ");
}

TEST_F(InitializationTest, LevelTrackOpensHardModeAndTheLengthChoice) {
  struct Case {
    int level;
    bool hardUnlockedSetting;
    bool hardAvailable;
    bool lengthOffered;
  };
  // Level 13 opens hard mode and level 14 the length choice as well. The HardModeUnlocked setting
  // opens hard mode even at level 0 but does not bring the length choice with it.
  const Case cases[] = {
      {12, false, false, false}, {13, false, true, false}, {14, false, true, true}, {0, true, true, false}};
  for (const Case& c : cases) {
    Data::ResetAll();
    Data::SetIntSetting("PTGLevel", c.level);
    Data::SetBoolSetting("HardModeUnlocked", c.hardUnlockedSetting);
    scenes.clear();
    init.Start(20);
    EXPECT_EQ(init.HardModeAvailable(), c.hardAvailable) << c.level;
    init.OpenNewGame();
    init.ApplyCompanyName("X");
    init.ConfirmLogo();
    if (!c.hardAvailable) {
      EXPECT_EQ(init.ClickMode(2), Initialization::ClickResult::Ignored);
      // The ignored click must leave nothing selected, so that the clicks on mode 0 below start
      // from a clean choice: one to highlight, one to confirm.
      EXPECT_EQ(init.SelectedMode(), -1);
    }
    init.ClickMode(0);
    EXPECT_EQ(init.ClickMode(0), Initialization::ClickResult::Confirmed);
    if (c.lengthOffered) {
      EXPECT_EQ(init.CurrentStep(), Initialization::Step::Length);
      EXPECT_TRUE(scenes.empty());
      // Length 1 is the long game. It follows the same two-click rule as the modes, and the scene
      // is loaded after the second click only.
      EXPECT_EQ(init.ClickLength(1), Initialization::ClickResult::Highlighted);
      EXPECT_EQ(init.ClickLength(1), Initialization::ClickResult::Confirmed);
      EXPECT_TRUE(Data::GetBool("IsLongMode"));
    } else {
      EXPECT_EQ(scenes.size(), 1u) << c.level;
      // Without the length choice the game is a normal one.
      EXPECT_FALSE(Data::GetBool("IsLongMode"));
    }
  }
}

TEST_F(InitializationTest, LengthStepCanBeLeftBackToTheModes) {
  Data::SetIntSetting("PTGLevel", 20);
  init.Start(20);
  CreateGame();
  ASSERT_EQ(init.CurrentStep(), Initialization::Step::Length);
  init.ClickLength(1);
  init.CloseLengthSelection();
  EXPECT_EQ(init.CurrentStep(), Initialization::Step::Mode);
  // Going back also drops the highlight. If it stayed, a single click on the same length after
  // returning could confirm it.
  EXPECT_EQ(init.SelectedLength(), -1);
}

TEST_F(InitializationTest, FirstOfficeCostsGemsUnlessUnlockedBefore) {
  Data::SetBoolSetting("NewOfficesUnlocked", true);
  // One gem short of the price of 50, to test the limit from below; further down, exactly 50 is
  // enough and leaves 0.
  Data::SetIntSetting("Gems", 49);
  CreateGame();
  ASSERT_EQ(init.CurrentStep(), Initialization::Step::Component);
  EXPECT_EQ(init.SelectedComponent(), 0);
  init.SelectComponent(1);  // graphics cards: open multiplier 2
  EXPECT_EQ(Initialization::ComponentGemPrice(1), 50);
  // When the gems do not suffice, the text carries a colour tag, so its parts are searched for
  // separately. With enough gems it is plain and can be compared whole.
  const std::string text = Initialization::ComponentConfirmText(1);
  EXPECT_NE(text.find("<color="), std::string::npos);
  EXPECT_NE(text.find("50^"), std::string::npos);
  EXPECT_NE(text.find(" / 49^"), std::string::npos);
  EXPECT_FALSE(init.SelectComponentClick());
  EXPECT_TRUE(scenes.empty());
  EXPECT_EQ(Data::GetIntSetting("Gems"), 49);

  Data::SetIntSetting("Gems", 50);
  EXPECT_EQ(Initialization::ComponentConfirmText(1), "50^ / 50^");
  EXPECT_TRUE(init.SelectComponentClick());
  EXPECT_EQ(Data::GetIntSetting("Gems"), 0);
  // The purchase is kept in the settings as well as in the slot; the settings entry is what makes
  // the office free in later games.
  EXPECT_TRUE(Data::GetBoolSetting("GpuUnlocked"));
  EXPECT_EQ(Data::GetInt("FirstComponent"), 1);
  EXPECT_TRUE(Data::GetBool("GpuUnlocked"));
  EXPECT_EQ(scenes.size(), 1u);
  // Unlocked for good: the next game may take it for nothing.
  EXPECT_TRUE(Initialization::ComponentUnlocked(1));
}

TEST_F(InitializationTest, WithoutNewOfficesTheGameStartsWithProcessors) {
  Data::SetBoolSetting("NewOfficesUnlocked", false);
  CreateGame();
  EXPECT_EQ(scenes.size(), 1u);
  EXPECT_EQ(Data::GetInt("FirstComponent", -1), 0);
  EXPECT_TRUE(Data::GetBool("CpuUnlocked"));
}

TEST_F(InitializationTest, GalleryLogoIsStoredAsTheSlotsLogoFile) {
  init.OpenNewGame();
  init.ApplyCompanyName("Pics");
  EXPECT_TRUE(init.SelectLogo(4));
  // The picture replaces the look of the logo but not the selected number, which stays 4. That is
  // why the next click on 4 counts as no change and returns false.
  init.SetGalleryLogo(Checker(6, 3));
  // Clicking the logo selected before only moves the focus: the image stays.
  EXPECT_FALSE(init.SelectLogo(4));
  EXPECT_TRUE(init.FromGallery());
  init.ConfirmLogo();
  init.ClickMode(0);
  init.ClickMode(0);
  EXPECT_EQ(Data::GetInt("LogoFromGallery"), 1);
  // Read back from disk and compared pixel by pixel. The 6 by 3 size also shows up a swap of width
  // and height.
  ImageLoadResult back = ImageFile::Load(Data::LogoFilePath(0));
  ASSERT_TRUE(back.image);
  EXPECT_EQ(*back.image, Checker(6, 3));
}

TEST_F(InitializationTest, AnotherBuiltInLogoAfterAGalleryImageWins) {
  init.OpenNewGame();
  init.ApplyCompanyName("Pics");
  init.SetGalleryLogo(Checker(2, 2));
  // Logo 9 differs from the selected one, so this is a real change and discards the gallery
  // picture; no logo file may be written for the slot.
  EXPECT_TRUE(init.SelectLogo(9));
  EXPECT_FALSE(init.FromGallery());
  init.ConfirmLogo();
  init.ClickMode(0);
  init.ClickMode(0);
  EXPECT_EQ(Data::GetInt("LogoFromGallery", -1), 0);
  EXPECT_EQ(Data::GetInt("LogoID"), 9);
  EXPECT_FALSE(Files::Exists(Data::LogoFilePath(0)));
}

TEST_F(InitializationTest, EditModeChangesTheSlotsLogoAndStartsNoGame) {
  CreateGame();
  // CreateGame has recorded one scene already; it is cleared so that any entry found at the end
  // comes from the edit.
  scenes.clear();
  const int amount = Data::GetIntSetting("SavesAmount");
  Data::SetInt("LogoID", 7);
  init.Start(20);
  init.EditLogoClick(Data::SaveId());
  EXPECT_TRUE(init.EditLogo());
  EXPECT_EQ(init.LogoId(), 7);  // starts from the slot's own logo
  init.SelectLogo(3);
  // In edit mode the confirmation writes to the existing slot and closes the panel instead of
  // going on to the mode step.
  init.ConfirmLogo();
  EXPECT_EQ(Data::GetInt("LogoID"), 3);
  EXPECT_FALSE(init.EditLogo());
  EXPECT_EQ(init.CurrentStep(), Initialization::Step::Closed);
  EXPECT_TRUE(scenes.empty());
  EXPECT_EQ(Data::GetIntSetting("SavesAmount"), amount);
}

TEST_F(InitializationTest, EditModeKeepsAGalleryLogoConfirmedUnchanged) {
  init.OpenNewGame();
  init.ApplyCompanyName("Pics");
  init.SetGalleryLogo(Checker(5, 5));
  init.ConfirmLogo();
  init.ClickMode(0);
  init.ClickMode(0);
  ASSERT_EQ(Data::GetInt("LogoFromGallery"), 1);

  // Restarts the panel, after which no picture is handed in again: the gallery choice has to come
  // from the slot, and confirming it must keep the file already there.
  init.Start(20);
  init.EditLogoClick(Data::SaveId());
  EXPECT_TRUE(init.FromGallery());
  init.ConfirmLogo();
  EXPECT_EQ(Data::GetInt("LogoFromGallery"), 1);
  EXPECT_TRUE(Files::Exists(Data::LogoFilePath(Data::SaveId())));
}

TEST_F(InitializationTest, UnreadableLogoFileChangesNothing) {
  init.OpenNewGame();
  init.ApplyCompanyName("Pics");
  init.SelectLogo(2);
  // The name ends in .png but the content is text, so the picture is judged by its content. A file
  // that cannot be read at all gives a different error, Unreadable.
  const std::filesystem::path bogus = Device::DataFolder() / "not-a-picture.png";
  ASSERT_TRUE(Files::WriteAtomic(bogus, "hello, I am text"));
  EXPECT_EQ(init.LoadLogo(bogus), ImageError::NotAnImage);
  EXPECT_EQ(init.LoadLogo(Device::DataFolder() / "missing.png"), ImageError::Unreadable);
  EXPECT_FALSE(init.FromGallery());
  EXPECT_EQ(init.LogoId(), 2);
  // TearDown deletes the slots' logo files only, so this file has to be removed here.
  Files::Delete(bogus);
}

TEST(LogoGridTest, KeyboardWrapsRoundTheGrid) {
  using D = Initialization::Direction;
  struct Case {
    int from;
    D dir;
    int to;
  };
  // The 20 logos form four rows of five. Up and down move by 5 and wrap within the column: 2 - 5 +
  // 20 = 17, and 17 + 5 - 20 = 2. Left and right wrap within the row, so 5 goes left to 9 and 19
  // goes right to 15, not on to the neighbouring row.
  const Case cases[] = {{7, D::Up, 2},   {2, D::Up, 17},   {7, D::Down, 12}, {17, D::Down, 2},
                        {5, D::Left, 9}, {6, D::Left, 5},  {9, D::Right, 5}, {8, D::Right, 9},
                        {0, D::Up, 15},  {19, D::Down, 4}, {0, D::Left, 4},  {19, D::Right, 15}};
  for (const Case& c : cases) {
    EXPECT_EQ(Initialization::LogoGridNeighbour(c.from, 20, c.dir), c.to) << c.from << " " << static_cast<int>(c.dir);
  }
}

TEST(RivalNamesTest, BlankNamesAreNotStored) {
  Data::ResetAll();
  // A copy, not a reference, since the array entry itself is what a wrong rename would change.
  const std::string before = Data::COMPANY_NAMES[5];
  EXPECT_FALSE(Initialization::RenameRival(5, ""));
  EXPECT_FALSE(Initialization::RenameRival(5, " \t "));
  EXPECT_EQ(Data::COMPANY_NAMES[5], before);
  EXPECT_TRUE(Initialization::RenameRival(5, "Nimbus Boards"));
  EXPECT_EQ(Data::COMPANY_NAMES[5], "Nimbus Boards");
  // The new name is stored as a setting too, not in a slot.
  EXPECT_EQ(Data::GetStringSetting("CompanyName5"), "Nimbus Boards");
  // The rivals are numbered 0 to 22, so 23 is the first number past the end and must be refused.
  EXPECT_FALSE(Initialization::RenameRival(23, "Nobody"));
  // The names are static and shared, so they are reset here as well to keep the renamed rival out
  // of later tests.
  Data::ResetAll();
}

}  // namespace
