// The component database on a small made-up content folder (with a missing
// and a broken kind), the market catalogue's append/replace rule, rival
// renaming, and the in-memory save step with its listeners.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "management/employee_lists.h"
#include "platform/resources.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/variables.h"
#include "test_support/temp_dir.h"

namespace {

// Builds a characteristic with one entry per level in each table, so max_level is levels - 1. Each
// table scales base by a factor of its own, so that a lookup reading the wrong one shows: base 50
// at level 2 has value 52, heat 102, technology rate 152, price 502 and research price 5002.
Data::Characteristic MakeChar(const std::string& key, int levels, int base) {
  Data::Characteristic c;
  c.key = key;
  c.max_level = levels - 1;
  for (int i = 0; i < levels; ++i) {
    c.string_values.push_back(key + " " + std::to_string(i));
    c.values.push_back(base + i);
    c.prices.push_back(base * 10 + i);
    c.research_prices.push_back(base * 100 + i);
    c.heat_release.push_back(base * 2 + i);
    c.technology_rate.push_back(base * 3 + i);
    // Beyond 32 bits, so an amount narrowed on its way through the file or the lookup would be
    // noticed.
    c.research_money.push_back((int64_t{1} << 40) + i);
  }
  return c;
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// Points the resource lookup at a small temporary content folder and collects the error lines.
// SetUp does not load the database: the tests that need it call InitializeComponentsDatabase
// themselves, after changing whatever files they want.
class DataDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldAssets_ = Resources::AssetsDir();
    Data::ResetAll();
    // ResetAll leaves no slot loaded; the catalogue and the stored numbers need a save record to
    // live in.
    Data::StartFreshSave();
    CustomDebug::Reset();
    CustomDebug::SetDevelopmentEnvironment(true);
    // The sink holds this, so TearDown must put the old one back before the fixture goes away.
    oldSink_ = CustomDebug::SetPlatformLogSink([this](std::string_view line, bool error) {
      if (error) errors_.emplace_back(line);
    });

    // Normal length: Cpu has two characteristics (6 and 3 levels), Gpu's
    // file is broken, the other kinds are missing. Long mode has its own Cpu.
    Data::CharacteristicArray cpu{{MakeChar("cores_number", 6, 1), MakeChar("base_frequency", 3, 50)}};
    WriteFile(dir_.path() / "Database" / "Cpu.json", Json(cpu).dump());
    WriteFile(dir_.path() / "Database" / "Gpu.json", "{\"value\":[{\"key\":\"memory_size\",\"max_level\":");
    Data::CharacteristicArray longCpu{{MakeChar("cores_number", 2, 500)}};
    WriteFile(dir_.path() / "DatabaseLongMode" / "Cpu.json", Json(longCpu).dump());
    Resources::SetAssetsDir(dir_.path());
  }
  void TearDown() override {
    Resources::SetAssetsDir(oldAssets_);
    CustomDebug::SetPlatformLogSink(oldSink_);
    CustomDebug::Reset();
    Data::ResetAll();
  }
  bool Logged(const std::string& text) const {
    for (const auto& e : errors_)
      if (e.find(text) != std::string::npos) return true;
    return false;
  }

  TempDir dir_;
  std::filesystem::path oldAssets_;
  CustomDebug::Sink oldSink_;
  std::vector<std::string> errors_;
};

TEST_F(DataDatabaseTest, LookupsReadTheLevelClampedFromAbove) {
  Data::InitializeComponentsDatabase(false);
  ASSERT_TRUE(Data::IsDatabaseLoaded());
  EXPECT_EQ(Data::ComponentCharsNumber(0), 2);
  EXPECT_EQ(Data::ComponentMaxLevel(0, 0), 5);
  // Level 5 is the last of six, 6 the first past it and 100 far past; each reads level 5: value 1
  // + 5 = 6, price 1 * 10 + 5 = 15.
  for (int level : {5, 6, 100}) {
    EXPECT_EQ(Data::ComponentValue(0, 0, level), 6);
    EXPECT_EQ(Data::ComponentPrice(0, 0, level), 15);
    EXPECT_EQ(Data::ComponentStringValue(0, 0, level), "cores_number 5");
  }
  EXPECT_EQ(Data::ComponentValue(0, 1, 1), 51);
  EXPECT_EQ(Data::ComponentPrice(0, 1, 0), 500);
  EXPECT_EQ(Data::ComponentResearchPrice(0, 1, 2), 5002);
  EXPECT_EQ(Data::ComponentHeatRelease(0, 1, 2), 102);
  EXPECT_EQ(Data::ComponentTechnologyRate(0, 1, 2), 152);
  EXPECT_EQ(Data::ComponentResearchMoney(0, 1, 9), (int64_t{1} << 40) + 2);
  // The load has already logged the broken and missing kinds, so the list need not be empty; what
  // counts is that no lookup missed.
  EXPECT_TRUE(errors_.empty() || !Logged("Tried to get"));
}

TEST_F(DataDatabaseTest, MissesAnswerZeroAndAreLogged) {
  Data::InitializeComponentsDatabase(false);
  // Broken and missing kinds are reported at load and stay empty.
  EXPECT_TRUE(Logged("Component database Database/Gpu cannot be read"));
  EXPECT_TRUE(Logged("Component database not found: Database/PC"));
  EXPECT_EQ(Data::ComponentCharsNumber(1), 0);

  // Drops the messages of the load, so that the checks below can match only what the lookups
  // write.
  errors_.clear();
  EXPECT_EQ(Data::ComponentValue(1, 40, 0), 0);
  EXPECT_TRUE(Logged("Tried to get value 1.40: 0"));
  // Levels above the end are clamped, but a negative one is a miss. The message reads
  // kind.characteristic: level.
  EXPECT_EQ(Data::ComponentPrice(0, 0, -1), 0);
  EXPECT_TRUE(Logged("Tried to get value 0.0: -1"));
  EXPECT_EQ(Data::ComponentHeatRelease(1, 40, 0), 0);
  EXPECT_EQ(Data::ComponentTechnologyRate(12, 0, 0), 0);
  EXPECT_EQ(Data::ComponentResearchMoney(-1, 0, 0), 0);
  // Cpu has characteristics 0 and 1, so 2 is the first past the end.
  EXPECT_EQ(Data::ComponentResearchPrice(0, 2, 0), 0);
  EXPECT_EQ(Data::ComponentStringValue(0, 0, -3), "");
  EXPECT_EQ(Data::ComponentMaxLevel(9, 0), 0);
}

// A shipped kind file with one damaged characteristic is refused whole,
// logged, and answers like a missing file; the other kinds still load.
TEST_F(DataDatabaseTest, ADamagedEntryRefusesItsKindLikeAMissingFile) {
  const Json good = Json(Data::CharacteristicArray{{MakeChar("cores_number", 3, 1), MakeChar("tdp", 3, 9)}});
  struct Case {
    const char* what;
    std::function<void(Json&)> damage;
  };
  // Each damage changes the type of one node and leaves well-formed JSON, so the refusal comes
  // from reading the fields and not from the parser.
  const std::vector<Case> cases = {
      {"a text where a number belongs", [](Json& j) { j["value"][1]["max_level"] = "two"; }},
      {"a number where a text belongs", [](Json& j) { j["value"][0]["key"] = 5; }},
      {"a text where a list belongs", [](Json& j) { j["value"][0]["values"] = "many"; }},
      {"a list entry of the wrong kind", [](Json& j) { j["value"][1]["string_values"][0] = 3; }},
      {"an entry that is not a table", [](Json& j) { j["value"][1] = 7; }},
      {"a table where the list belongs",
       [](Json& j) {
         j["value"] = Json{{"key", "x"}};
       }},
      {"a list where the table belongs",
       [](Json& j) {
         j = Json::array({1, 2});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json damaged = good;
    c.damage(damaged);
    WriteFile(dir_.path() / "Database" / "Cpu.json", damaged.dump());
    errors_.clear();
    Data::InitializeComponentsDatabase(false);
    EXPECT_TRUE(Logged("Component database Database/Cpu cannot be read"));
    // In some cases characteristic 0 is intact, and it is dropped along with the damaged one.
    EXPECT_EQ(Data::ComponentCharsNumber(0), 0);  // as a missing file
    EXPECT_EQ(Data::ComponentValue(0, 0, 0), 0);
    EXPECT_EQ(Data::ComponentStringValue(0, 0, 0), "");
  }
  // A missing table of a characteristic reads as empty: logged, and its
  // lookups answer zero while the rest of the kind still serves.
  Json missing = good;
  missing["value"][1].erase("prices");
  WriteFile(dir_.path() / "Database" / "Cpu.json", missing.dump());
  errors_.clear();
  Data::InitializeComponentsDatabase(false);
  EXPECT_TRUE(Logged("Database/Cpu: characteristic 1 (tdp) does not have 3 entries"));
  // Level 2 is in range for max_level, but the price table is empty; the value table still gives 9
  // + 2 = 11.
  EXPECT_EQ(Data::ComponentPrice(0, 1, 2), 0);
  EXPECT_EQ(Data::ComponentValue(0, 1, 2), 11);
  // Mended, the kind loads again.
  WriteFile(dir_.path() / "Database" / "Cpu.json", good.dump());
  Data::InitializeComponentsDatabase(false);
  EXPECT_EQ(Data::ComponentCharsNumber(0), 2);
  EXPECT_EQ(Data::ComponentValue(0, 1, 2), 11);
}

TEST_F(DataDatabaseTest, LookupsBeforeAnyLoadAnswerZero) {
  EXPECT_FALSE(Data::IsDatabaseLoaded());
  EXPECT_EQ(Data::ComponentValue(0, 0, 0), 0);
  EXPECT_EQ(Data::ComponentStringValue(0, 0, 0), "");
}

TEST_F(DataDatabaseTest, ShortTablesInAFileAreBoundsChecked) {
  Data::Characteristic bad = MakeChar("cores_number", 4, 1);
  bad.prices.resize(2);  // claims 4 levels, prices only 2
  WriteFile(dir_.path() / "Database" / "RAM.json", Json(Data::CharacteristicArray{{bad}}).dump());
  Data::InitializeComponentsDatabase(false);
  EXPECT_TRUE(Logged("Database/RAM: characteristic 0 (cores_number)"));
  // Clamping goes by max_level, not by the length of a table: level 3 has value 1 + 3 = 4, but
  // lies past the two prices and answers 0 instead of the last price, 11.
  EXPECT_EQ(Data::ComponentValue(3, 0, 3), 4);
  EXPECT_EQ(Data::ComponentPrice(3, 0, 3), 0);
  EXPECT_EQ(Data::ComponentPrice(3, 0, 1), 11);
}

TEST_F(DataDatabaseTest, EachLoadReplacesTheWholeDatabase) {
  Data::InitializeComponentsDatabase(false);
  ASSERT_TRUE(Data::SetComponentStringValue(0, 0, 1, "one colour"));
  EXPECT_EQ(Data::ComponentStringValue(0, 0, 1), "one colour");
  // Writing is stricter than reading: level 6 of a six-level table is refused, not clamped to 5.
  EXPECT_FALSE(Data::SetComponentStringValue(0, 0, 6, "past the end"));

  Data::InitializeComponentsDatabase(true);
  EXPECT_EQ(Data::ComponentCharsNumber(0), 1);
  // The long-mode file has one characteristic with two levels starting at 500, so level 9 is
  // clamped to 1: 500 + 1.
  EXPECT_EQ(Data::ComponentValue(0, 0, 9), 501);

  Data::InitializeComponentsDatabase(false);
  EXPECT_EQ(Data::ComponentStringValue(0, 0, 1), "cores_number 1");
}

TEST_F(DataDatabaseTest, CatalogueAppendsAtTheCountReplacesBelowAndRefusesBeyond) {
  EXPECT_EQ(Data::GetComponentsNumber(3, 7), 0);
  NewsComponent a;
  a.name = "A";
  NewsComponent b;
  b.name = "B";
  // The arguments are kind, company and index. An index equal to the count appends, one below it
  // replaces and leaves the count alone; index 3 at a count of 2 is refused further down, since it
  // would leave a gap.
  EXPECT_TRUE(Data::SetNewComponent(3, 7, 0, a));
  EXPECT_TRUE(Data::SetNewComponent(3, 7, 1, a));
  EXPECT_TRUE(Data::SetNewComponent(3, 7, 0, b));
  EXPECT_EQ(Data::GetComponentsNumber(3, 7), 2);
  EXPECT_EQ(Data::GetNewComponent(3, 7, 0).name, "B");
  EXPECT_EQ(Data::GetNewComponent(3, 7, 1).name, "A");

  Data::SetInt("Company7RAMAmount", 2);
  EXPECT_FALSE(Data::SetNewComponent(3, 7, 3, a));
  EXPECT_TRUE(Logged("Tried to set component: 3.7.3, components number: 2, components length: 2"));
  EXPECT_EQ(Data::GetComponentsNumber(3, 7), 2);

  // A miss answers a blank component, so a caller cannot tell it from a stored one without a name.
  EXPECT_EQ(Data::GetNewComponent(3, 7, 2).name, "");
  EXPECT_TRUE(Logged("Tried to get component: 3.7.2, components number: 2, components length: 2"));
  EXPECT_EQ(Data::GetNewComponent(10, 0, 0).name, "");
  EXPECT_EQ(Data::GetNewComponent(0, 23, 0).name, "");
  EXPECT_FALSE(Data::SetNewComponent(-1, 0, 0, a));
  EXPECT_EQ(Data::GetComponentsNumber(0, -1), 0);
}

TEST_F(DataDatabaseTest, LoadingAnotherSlotReplacesTheCatalogue) {
  Data::SetNewComponent(0, 0, 0, NewsComponent{});
  // The catalogue is part of the save record, so a new record starts without components.
  Data::StartFreshSave();
  EXPECT_EQ(Data::GetComponentsNumber(0, 0), 0);
}

TEST_F(DataDatabaseTest, RenamedRivalsComeBackFromTheSettings) {
  EXPECT_EQ(Data::COMPANY_NAMES[3], "NSI");
  EXPECT_EQ(Data::COMPANY_COUNTRIES[21], "Seoul, South Korea");
  EXPECT_EQ(Data::COMPANY_NAMES.size(), 23u);
  // Changes the name table and also stores the name in the settings under CompanyName plus the
  // index, which is what brings it back later.
  Data::SetCompanyName(3, "Nova");
  EXPECT_EQ(Data::COMPANY_NAMES[3], "Nova");
  EXPECT_EQ(Data::GetStringSetting("CompanyName3"), "Nova");
  Data::SetCompanyName(23, "nobody");  // outside the table: logged, nothing stored

  const Data::SettingsObject settings = Data::SettingsRecord();
  Data::ResetAll();
  EXPECT_EQ(Data::COMPANY_NAMES[3], "NSI");
  // The order matters: the adopted record holds the stored names, and ApplyCompanyNameSettings
  // then writes them over the built-in table.
  Data::AdoptSettingsRecord(settings);
  Data::ApplyCompanyNameSettings();
  EXPECT_EQ(Data::COMPANY_NAMES[3], "Nova");
  EXPECT_EQ(Data::COMPANY_NAMES[4], "Gygabite");
}

TEST_F(DataDatabaseTest, SaveRaisesListenersFirstAndIsRefusedWhileLocked) {
  int calls = 0;
  Subscription sub = Data::ON_SAVE_ACTION.Subscribe([&] {
    ++calls;
    Data::SetInt("Written", calls);
  });
  // The employees live in EmployeeLists and reach the save record during Save, which is why the
  // record still has none after the refused call.
  EmployeeLists::MyEmployees.push_back(Employee{});

  Data::LockSave = true;
  // The lock has to be tested before the listeners are called and before the lists are copied, so
  // that a refused save does neither.
  Data::Save();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(Data::SaveRecord().MyEmployees.empty());

  Data::LockSave = false;
  Data::Save();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Data::GetInt("Written"), 1);
  EXPECT_EQ(Data::SaveRecord().MyEmployees.size(), 1u);

  sub.Reset();  // a listener whose object is gone is skipped
  Data::Save();
  EXPECT_EQ(calls, 1);

  Data::ResetAll();  // no slot loaded: nothing happens
  Data::Save();
}

}  // namespace

namespace {

// The shipped content: both game lengths load every kind whole, one record per
// characteristic key in key order, with a full table for every level.
TEST(ShippedDatabaseTest, EveryKindLoadsWithItsKeysInOrder) {
  // A plain TEST without the fixture, so it reads the assets folder the program is set up with;
  // the fixture's TearDown has to restore that folder for this to hold.
  Data::ResetAll();
  CustomDebug::Reset();
  std::vector<std::string> failures;
  auto old = CustomDebug::SetPlatformLogSink([&](std::string_view line, bool error) {
    if (error) failures.emplace_back(line);
  });
  for (bool longMode : {false, true}) {
    Data::InitializeComponentsDatabase(longMode);
    for (int k = 0; k < Data::KIND_COUNT; ++k) {
      const auto& keys = Variables::CHAR_KEYS[k];
      ASSERT_EQ(Data::ComponentCharsNumber(k), static_cast<int>(keys.size())) << Variables::OfficeKeys[k];
      for (size_t i = 0; i < keys.size(); ++i) {
        const Data::Characteristic* c = Data::FindCharacteristic(k, static_cast<int>(i));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->key, keys[i]);
        EXPECT_GE(c->max_level, 0);
        EXPECT_FALSE(Data::ComponentStringValue(k, static_cast<int>(i), c->max_level).empty()) << c->key;
      }
    }
  }
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(failures.empty()) << failures.front();
  CustomDebug::SetPlatformLogSink(old);
  Data::ResetAll();
}

}  // namespace
