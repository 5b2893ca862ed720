// The typed store of a slot and of the settings, and the JSON of the two
// records: defaults, separate key spaces, on/off rules, array sharing, and
// stored texts that must round-trip exactly or be refused without a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "management/employee_lists.h"
#include "state/data.h"
#include "state/product_keys.h"
#include "state/variables.h"

namespace {

class DataStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
  }
  void TearDown() override { Data::ResetAll(); }
};

TEST_F(DataStoreTest, AbsentKeysGiveTheCallersDefaultAndAddBuildsOnIt) {
  EXPECT_EQ(Data::GetInt("X", 7), 7);
  EXPECT_FALSE(Data::HasInt("X"));
  EXPECT_TRUE(Data::SaveRecord().Ints.Empty());
  EXPECT_EQ(Data::AddInt("X", 3, 7), 10);
  EXPECT_EQ(Data::GetInt("X", 0), 10);

  EXPECT_EQ(Data::GetLong("L", -5), -5);
  EXPECT_EQ(Data::GetFloat("F", 2.5f), 2.5f);
  EXPECT_EQ(Data::GetString("S", "none"), "none");
  EXPECT_TRUE(Data::GetBool("B", true));
  EXPECT_EQ(Data::GetColor("C"), (Color{1, 1, 1, 1}));
  EXPECT_EQ(Data::GetColorSetting("C"), (Color{1, 1, 1, 1}));
  EXPECT_EQ(Data::GetVector2("V", 3, 4), (Vector2{3, 4}));
  EXPECT_TRUE(Data::GetIntArray("A").empty());
  EXPECT_EQ(Data::GetIntSetting("X", 9), 9);

  Data::AddFloat("F", 0.5f, 1.0f);
  EXPECT_EQ(Data::GetFloat("F"), 1.5f);
  EXPECT_EQ(Data::AddLong("L", 10, 5), 15);
  EXPECT_EQ(Data::AddIntSetting("Gems", 4, 1), 5);
}

TEST_F(DataStoreTest, AddWrapsInsteadOfOverflowing) {
  Data::SetInt("I", std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Data::AddInt("I", 1), std::numeric_limits<int32_t>::min());
  Data::SetLong("L", std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Data::AddLong("L", 1), std::numeric_limits<int64_t>::min());
}

TEST_F(DataStoreTest, EveryMapIsItsOwnKeySpace) {
  Data::SetInt("Minutes", 5);
  EXPECT_EQ(Data::GetIntSetting("Minutes", -1), -1);
  Data::SetIntSetting("A", 3);
  Data::SetInt("A", 1);
  Data::SetString("A", "x");
  EXPECT_EQ(Data::GetInt("A"), 1);
  Data::SetLong("A", 2);
  Data::SetBool("A", true);
  Data::SetIntArray("A", {1});

  Data::DeleteKey("A");
  EXPECT_FALSE(Data::HasInt("A"));
  EXPECT_EQ(Data::GetString("A", "gone"), "gone");
  EXPECT_EQ(Data::GetLong("A", -1), -1);
  EXPECT_FALSE(Data::GetBool("A"));
  EXPECT_TRUE(Data::GetIntArray("A").empty());
  EXPECT_EQ(Data::GetIntSetting("A"), 3);  // settings untouched

  Data::DeleteInt("never-there");  // deleting an absent key does nothing
}

TEST_F(DataStoreTest, DeleteSettingLeavesOnOffAndArraySettings) {
  Data::SetIntSetting("K", 1);
  Data::SetStringSetting("K", "t");
  Data::SetLongSetting("K", 2);
  Data::SetFloatSetting("K", 3);
  Data::SetColorSetting("K", {0, 0, 0, 1});
  Data::SetBoolSetting("K", true);
  Data::SetIntArraySetting("K", std::vector<int32_t>{4});
  Data::DeleteSetting("K");
  EXPECT_EQ(Data::GetIntSetting("K", -1), -1);
  EXPECT_EQ(Data::GetStringSetting("K", "-"), "-");
  EXPECT_EQ(Data::GetLongSetting("K", -1), -1);
  EXPECT_EQ(Data::GetFloatSetting("K", -1), -1);
  EXPECT_EQ(Data::GetColorSetting("K"), (Color{1, 1, 1, 1}));
  EXPECT_TRUE(Data::HasBoolSetting("K"));
  EXPECT_EQ(*Data::GetIntArraySetting("K"), std::vector<int32_t>{4});
}

TEST_F(DataStoreTest, OnOffValuesReadDifferentlyInSaveAndSettings) {
  Data::SaveObject save;
  save.Bools.Set("Flag", 2);
  Data::AdoptSaveRecord(save);
  Data::SettingsObject settings;
  settings.BoolSettings.Set("Flag", 2);
  Data::AdoptSettingsRecord(settings);
  EXPECT_TRUE(Data::GetBool("Flag", false));
  EXPECT_FALSE(Data::GetBoolSetting("Flag", true));

  Data::SetBool("Flag", true);
  Data::SetBoolSetting("Flag", true);
  EXPECT_EQ(*Data::SaveRecord().Bools.Find("Flag"), 1);
  EXPECT_EQ(*Data::SettingsRecord().BoolSettings.Find("Flag"), 1);
}

TEST_F(DataStoreTest, SaveArraysAreCopiesSettingArraysAreShared) {
  std::vector<int32_t> in{1, 2, 3};
  Data::SetIntArray("A", in);
  in[0] = 99;
  auto out = Data::GetIntArray("A");
  out[1] = 99;
  EXPECT_EQ(Data::GetIntArray("A"), (std::vector<int32_t>{1, 2, 3}));

  auto shared = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 2});
  Data::SetIntArraySetting("S", shared);
  (*shared)[0] = 7;
  EXPECT_EQ((*Data::GetIntArraySetting("S"))[0], 7);
  (*Data::GetIntArraySetting("S"))[1] = 8;
  EXPECT_EQ((*shared)[1], 8);

  auto def = std::make_shared<std::vector<int32_t>>();
  EXPECT_EQ(Data::GetIntArraySetting("absent", def), def);  // the very default, not a copy
}

TEST_F(DataStoreTest, SettersKeepTheOrderOfFirstInsertion) {
  Data::SetInt("b", 1);
  Data::SetInt("a", 2);
  Data::SetInt("c", 3);
  Data::SetInt("b", 4);
  Data::DeleteInt("a");
  Data::SetInt("a", 5);
  EXPECT_EQ(Data::SaveRecord().Ints.Keys(), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(Data::SaveRecord().Ints.Values(), (std::vector<int32_t>{4, 3, 5}));
  EXPECT_EQ(Data::GetInt("c"), 3);  // lookups still right after the shift
}

// A slot with something in every map and every list.
void FillSlot() {
  Data::SetInt("day", 5);
  Data::SetBool("IsLongMode", true);
  Data::SetFloat("AverageExtraCharge", 0.1f);
  Data::SetString("CompanyName", "Quote \" and ünicode");
  Data::SetColor("CpuColor0", {0.25f, 0.5f, 0.75f, 1});
  Data::SetVector2("CpuSize0", {1.5f, -2});
  Data::SetLong("Balance", std::numeric_limits<int64_t>::min());
  Data::SetIntArray("Contracts", {1, -2});
  Data::SetLongArray("Revenues", {std::numeric_limits<int64_t>::max()});
  Data::SetStringArray("Names", {"a", ""});
  Employee e;
  e.name = "Ada Lovelace";
  e.development = 61.3f;
  e.salary = 15000000;
  e.hired = true;
  e.special_skill = 3;
  e.special_skill_value = 19;
  EmployeeLists::MyEmployees.push_back(e);
  EmployeeLists::FreeSearchEmployees.push_back(e);
  NewsComponent c;
  c.name = "Infel Core";
  c.values_arr.value = {1, 2, 3};
  c.rating = 7.7f;
  c.release_date = "01.02.2013";
  c.laptop_component_companies.value = {-1, 4};
  Data::SetNewComponent(9, 22, 0, c);
  Data::StoreLiveStateInRecord();
}

// A slot read back from its text can lose keys at once: erasing from a map
// filled in one step from a text must neither crash nor shift its neighbours.
TEST_F(DataStoreTest, KeysErasedAfterALoadLeaveTheOthersInOrder) {
  Data::SetIntArray("First", {1});
  Data::SetIntArray("Second", {2});
  Data::SetIntArray("Third", {3});
  Data::SaveObject back;
  std::string error;
  ASSERT_TRUE(Data::ParseSaveObject(Data::SaveObjectToJson(Data::SaveRecord()), back, error)) << error;
  Data::AdoptSaveRecord(back);
  Data::DeleteIntArray("Second");
  Data::DeleteIntArray("First");
  EXPECT_TRUE(Data::GetIntArray("First").empty());
  EXPECT_EQ(Data::GetIntArray("Third"), (std::vector<int32_t>{3}));
  Data::SetIntArray("Fourth", {4});
  const std::string text = Data::SaveObjectToJson(Data::SaveRecord());
  EXPECT_LT(text.find("\"Third\""), text.find("\"Fourth\""));
  EXPECT_EQ(text.find("\"Second\""), std::string::npos);
}

// The weekly update changes only a rival product's popularity; the next
// save must carry it, not the text the product was last saved with.
TEST_F(DataStoreTest, APopularityChangeReachesTheNextSave) {
  NewsComponent c;
  c.name = "Rival One";
  c.popularity = 100;
  ASSERT_TRUE(Data::SetNewComponent(0, 3, 0, c));
  Data::StoreLiveStateInRecord();
  (void)Data::SaveObjectToJson(Data::SaveRecord());
  ASSERT_TRUE(Data::SetNewComponentPopularity(0, 3, 0, 24));
  Data::StoreLiveStateInRecord();
  const Json j = Json::parse(Data::SaveObjectToJson(Data::SaveRecord()));
  EXPECT_EQ(j["NewsComponents"]["value"][0]["value"][3]["value"][0]["popularity"], 24);
}

TEST_F(DataStoreTest, SaveRecordRoundTripsExactlyWithMembersInOrder) {
  FillSlot();
  const std::string text = Data::SaveObjectToJson(Data::SaveRecord());
  EXPECT_EQ(text, Data::SaveObjectToJson(Data::SaveRecord()));  // same state, same text

  Json j = Json::parse(text);
  std::vector<std::string> members;
  for (auto it = j.begin(); it != j.end(); ++it) members.push_back(it.key());
  EXPECT_EQ(members,
            (std::vector<std::string>{"Ints", "Bools", "Floats", "Strings", "Colors", "Vectors", "Longs", "IntArrays",
                                      "LongArrays", "StringArrays", "MyEmployees", "FreeSearchEmployees",
                                      "PayedSearchEmployees", "PayedSearchGeneratedEmployees", "NewsComponents"}));
  std::vector<std::string> employeeFields;
  for (auto it = j["MyEmployees"][0].begin(); it != j["MyEmployees"][0].end(); ++it) employeeFields.push_back(it.key());
  EXPECT_EQ(employeeFields.front(), "name");
  EXPECT_EQ(employeeFields[17], "hired");
  EXPECT_EQ(employeeFields.back(), "special_skill_value");
  EXPECT_TRUE(j["MyEmployees"][0]["hired"].is_boolean());
  EXPECT_EQ(j["NewsComponents"]["value"].size(), 10u);
  EXPECT_EQ(j["NewsComponents"]["value"][9]["value"].size(), 23u);
  EXPECT_EQ(j["NewsComponents"]["value"][9]["value"][22]["value"][0].begin().key(), "name");
  EXPECT_NE(text.find("\"values\":[0.1]"), std::string::npos);  // shortest float digits

  Data::SaveObject back;
  std::string error;
  ASSERT_TRUE(Data::ParseSaveObject(text, back, error)) << error;
  EXPECT_EQ(back, Data::SaveRecord());
  EXPECT_EQ(Data::SaveObjectToJson(back), text);

  Data::StartFreshSave();
  Data::AdoptSaveRecord(back);
  EXPECT_EQ(Data::GetFloat("AverageExtraCharge"), 0.1f);
  EXPECT_EQ(Data::GetLong("Balance"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(EmployeeLists::MyEmployees.at(0).name, "Ada Lovelace");
  EXPECT_EQ(Data::GetNewComponent(9, 22, 0).laptop_component_companies.value, (std::vector<int32_t>{-1, 4}));
}

TEST_F(DataStoreTest, DirectTextAndJsonTreeOfARecordAgree) {
  // The save text is written directly; the tree form (to_json) serves the
  // tools. Both must describe the same record, member for member.
  FillSlot();
  Data::SetIntArraySetting("apps", std::vector<int32_t>{0, 1, 2});
  Data::SetFloatSetting("vol", 0.7f);
  EXPECT_EQ(Json::parse(Data::SaveObjectToJson(Data::SaveRecord())), Json(Data::SaveRecord()));
  EXPECT_EQ(Json::parse(Data::SettingsObjectToJson(Data::SettingsRecord())), Json(Data::SettingsRecord()));
  const NewsComponent& c = Data::GetNewComponent(9, 22, 0);
  EXPECT_EQ(Json::parse(c.ToString()), Json(c));
}

TEST_F(DataStoreTest, TextCutInsideACharacterStillSaves) {
  std::string name = "Ünicode\n\"Co\"\x01";
  name += std::string("\xC3");  // half of a two-byte character
  Data::SetString("CompanyName", name);
  const std::string text = Data::SaveObjectToJson(Data::SaveRecord());
  Data::SaveObject back;
  std::string error;
  ASSERT_TRUE(Data::ParseSaveObject(text, back, error)) << error;
  EXPECT_EQ(*back.Strings.Find("CompanyName"), "Ünicode\n\"Co\"\x01\xEF\xBF\xBD");
}

TEST_F(DataStoreTest, FreshSlotIsWrittenWithEmptyMapsAndFullCatalogueShape) {
  Data::StoreLiveStateInRecord();
  const std::string text = Data::SaveObjectToJson(Data::SaveRecord());
  Json j = Json::parse(text);
  EXPECT_EQ(j["Ints"], Json::parse(R"({"keys":[],"values":[]})"));
  EXPECT_TRUE(j["PayedSearchGeneratedEmployees"].empty());
  for (const auto& kind : j["NewsComponents"]["value"]) {
    ASSERT_EQ(kind["value"].size(), 23u);
    for (const auto& company : kind["value"]) EXPECT_TRUE(company["value"].empty());
  }
  Data::SaveObject back;
  std::string error;
  ASSERT_TRUE(Data::ParseSaveObject(text, back, error)) << error;
  EXPECT_EQ(back, Data::SaveRecord());
}

TEST_F(DataStoreTest, SettingsRecordRoundTrips) {
  Data::SetIntSetting("SaveId", 2);
  Data::SetBoolSetting("debug", true);
  Data::SetLongSetting("Gems", 1LL << 40);
  Data::SetFloatSetting("SoundsVolume", 0.3f);
  Data::SetStringSetting("SaveDate0", "05.03.2014");
  Data::SetColorSetting("Theme", {0, 0.1f, 0.2f, 0.3f});
  Data::SetIntArraySetting("report_achievements", std::vector<int32_t>{3, 1});
  const std::string text = Data::SettingsObjectToJson(Data::SettingsRecord());
  EXPECT_EQ(text.rfind("{\"IntSettings\":", 0), 0u);
  Data::SettingsObject back;
  std::string error;
  ASSERT_TRUE(Data::ParseSettingsObject(text, back, error)) << error;
  EXPECT_EQ(back, Data::SettingsRecord());
  EXPECT_EQ(Data::SettingsObjectToJson(back), text);
}

TEST_F(DataStoreTest, UnreadableTextsAreRefusedWithAReasonAndNoChange) {
  struct Case {
    const char* text;
    const char* reason;  // part of the error text
  };
  const Case cases[] = {
      {"", "not valid JSON"},
      {"{\"Ints\":{\"keys\":[\"a\"", "not valid JSON"},
      {"[1,2]", "expected an object"},
      {R"({"Ints":{"keys":["a","b"],"values":[1]}})",
       "there are 2 keys and 1 values after deserialization. Make sure that both key and value types are "
       "serializable."},
      {R"({"Ints":{"keys":["a","a"],"values":[1,2]}})", "same key"},
      {R"({"Ints":{"keys":["a"],"values":["1"]}})", "Ints.values[0]: expected a number"},
      {R"({"Ints":{"keys":["a"],"values":[4294967296]}})", "out of range"},
      {R"({"Ints":{"keys":["a"],"values":[1.5]}})", "whole number"},
      {R"({"Longs":{"keys":["a"],"values":[18446744073709551615]}})", "out of range"},
      {R"({"Floats":{"keys":["a"],"values":[1e300]}})", "out of range"},
      {R"({"MyEmployees":[{"hired":"yes"}]})", "MyEmployees[0].hired"},
      {R"({"NewsComponents":{"value":[{"value":[{"value":[{"values_arr":5}]}]}]}})", "values_arr"},
      {R"({"Colors":{"keys":["c"],"values":[[1,2]]}})", "expected an object"},
  };
  for (const Case& c : cases) {
    Data::SaveObject out;
    out.Ints.Set("kept", 1);
    std::string error;
    EXPECT_FALSE(Data::ParseSaveObject(c.text, out, error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    EXPECT_EQ(out.Ints.Keys(), std::vector<std::string>{"kept"});
  }
  Data::SettingsObject settings;
  std::string error;
  EXPECT_FALSE(
      Data::ParseSettingsObject(R"({"IntArraySettings":{"keys":["x"],"values":[{"value":[true]}]}})", settings, error));
}

TEST_F(DataStoreTest, MissingMembersReadAsDefaults) {
  // An old record: no special-skill fields, no catalogue, unknown extra member.
  const char* text = R"({"Ints":{"keys":["day"],"values":[3]},"MyEmployees":[{"name":"Bo","salary":10000}],
                        "Retired":true,"NewsComponents":{"value":[{"value":[{"value":[{"name":"X"}]}]}]}})";
  Data::SaveObject out;
  std::string error;
  ASSERT_TRUE(Data::ParseSaveObject(text, out, error)) << error;
  ASSERT_EQ(out.MyEmployees.size(), 1u);
  // The record keeps the list as the staff's records write it: every field.
  EXPECT_EQ(out.MyEmployees[0]["special_skill"], 0);
  EXPECT_EQ(out.MyEmployees[0]["special_skill_value"], 0);
  EXPECT_EQ(out.MyEmployees[0]["study"], -1);  // no key, no study running: a working day, not a study day
  EXPECT_TRUE(out.Strings.Empty());

  // A catalogue shorter than 10 kinds by 23 companies still loads whole.
  Data::AdoptSaveRecord(out);
  EXPECT_EQ(EmployeeLists::MyEmployees.at(0).study, -1);
  EXPECT_EQ(Data::GetInt("day"), 3);
  EXPECT_EQ(Data::GetComponentsNumber(0, 0), 1);
  EXPECT_EQ(Data::GetNewComponent(0, 0, 0).name, "X");
  EXPECT_EQ(Data::GetComponentsNumber(9, 22), 0);
  EXPECT_TRUE(Data::SetNewComponent(9, 22, 0, NewsComponent{}));
}

TEST_F(DataStoreTest, EmployeeFloatsKeepTheDigitsOfTheFloatWriter) {
  // The record holds the staff as JSON (floats widened to doubles); the
  // save text must still carry each float's own shortest digits.
  for (float f : {0.1f, 61.3f, 1.0f / 3.0f, 1e-45f, -0.0f, 7.038531e-26f, std::numeric_limits<float>::max(),
                  -std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(), std::nanf("")}) {
    Employee e;
    e.development = f;
    EmployeeLists::MyEmployees = {e};
    Data::StoreLiveStateInRecord();
    JsonWriter digits;
    digits.Float(f);
    EXPECT_NE(Data::SaveObjectToJson(Data::SaveRecord()).find("\"development\":" + digits.Text() + ","),
              std::string::npos)
        << digits.Text();
  }
}

TEST_F(DataStoreTest, WithoutTheStaffsHooksTheRecordKeepsItsLists) {
  ASSERT_TRUE(EmployeeLists::Connected());
  const Data::EmployeeRecordHooks connected = Data::EmployeeHooks();
  Data::EmployeeHooks() = {};
  const std::string text = R"({"MyEmployees":[{"name":"Bo","odd":[1,-2,0.5,null,true]}],"FreeSearchEmployees":[]})";
  Data::SaveObject out;
  std::string error;
  const bool read = Data::ParseSaveObject(text, out, error);
  Data::SaveObject notAList;
  const bool refused = !Data::ParseSaveObject(R"({"MyEmployees":{}})", notAList, error);
  Data::AdoptSaveRecord(out);
  Data::StoreLiveStateInRecord();
  const Json kept = Data::SaveRecord().MyEmployees;
  Data::EmployeeHooks() = connected;
  ASSERT_TRUE(read);
  EXPECT_TRUE(refused);
  EXPECT_EQ(error, "MyEmployees: expected an array");
  EXPECT_EQ(kept, Json::parse(text)["MyEmployees"]);
}

TEST_F(DataStoreTest, FloatsThatJsonCannotHoldStayReadable) {
  Data::SetFloat("nan", std::nanf(""));
  Data::SetFloat("inf", std::numeric_limits<float>::infinity());
  Data::SetFloat("tiny", 1e-45f);
  Data::SaveObject back;
  std::string error;
  ASSERT_TRUE(Data::ParseSaveObject(Data::SaveObjectToJson(Data::SaveRecord()), back, error)) << error;
  EXPECT_EQ(*back.Floats.Find("nan"), 0.0f);
  EXPECT_EQ(*back.Floats.Find("inf"), std::numeric_limits<float>::max());
  EXPECT_EQ(*back.Floats.Find("tiny"), 1e-45f);
}

TEST_F(DataStoreTest, NewsComponentTextIsItsFieldsInOrder) {
  NewsComponent c;
  c.name = "AND Ryzer 5";
  c.values_arr.value = {0, 1};
  c.price = 250;
  c.rating = 6.5f;
  EXPECT_EQ(c.ToString(),
            R"({"name":"AND Ryzer 5","values_arr":{"value":[0,1]},"production_cost":0,"price":250,"heat_release":0,)"
            R"("technology_rate":0,"rating":6.5,"popularity":0,"release_date":"","release_day":0,)"
            R"("add_values_arr":{"value":[]},"laptop_component_companies":{"value":[]},)"
            R"("laptop_component_ids":{"value":[]},"disks_number":0,"ram_number":0,"gpuNumber":0})");
  auto copy = c.Values();
  copy[0] = 9;
  EXPECT_EQ(c.values_arr.value[0], 0);
}

}  // namespace

namespace {

// A save writes again only the runs of entries that changed since the last
// write; the text must be the one a fresh record of the same state gives,
// whatever changed: a value in place, an insert, an erase in the middle, a
// float turned from 0 to -0, a product of the catalogue.
TEST_F(DataStoreTest, TextWrittenAgainAfterChangesIsTheTextOfAFreshRecord) {
  for (int i = 0; i < 300; ++i) {
    Data::SetInt("I" + std::to_string(i), i);
    Data::SetFloat("F" + std::to_string(i), 0.0f);
    Data::SetString("S" + std::to_string(i), "text \"" + std::to_string(i) + "\"\n");
    Data::SetLongArray("L" + std::to_string(i), {i, -i});
  }
  NewsComponent product;
  product.name = "Infel Core";
  product.rating = 0.0f;
  for (int id = 0; id < 70; ++id) ASSERT_TRUE(Data::SetNewComponent(3, 5, id, product));
  auto fresh = [] {
    Data::SaveObject copy = Data::SaveRecord();  // a copy keeps no written text
    return Data::SaveObjectToJson(copy);
  };
  const std::vector<std::function<void()>> changes = {
      [] { Data::SetInt("I150", -1); },
      [] { Data::SetFloat("F299", -0.0f); },
      [] { Data::DeleteString("S10"); },
      [] { Data::SetString("S299", "\xC3\xA9t\xC3\xA9 \x01"); },
      [] { Data::SetInt("new key", 5); },
      [] {
        Data::SetLongArray("L0", {1, 2, 3});
      },
      [] { Data::EditLongArray(StoreKey("L200"), {}, [](std::vector<int64_t>& v) { v.push_back(9); }); },
      [] {
        Data::EditLongArray(StoreKey("L new"), {4, 5}, [](std::vector<int64_t>& v) { v[0] = -4; });
      },
      [] { Data::SetNewComponentPopularity(3, 5, 12, 77); },
      [] {
        NewsComponent changed = Data::GetNewComponent(3, 5, 66);
        changed.rating = -0.0f;
        Data::SetNewComponent(3, 5, 66, changed);
      },
      [] { Data::SetNewComponent(3, 5, 70, NewsComponent{}); },
      [] {},
      // A loaded record, then changes of it.
      [] { Data::AdoptSaveRecord(Data::SaveRecord()); },
      [] {
        NewsComponent changed = Data::GetNewComponent(3, 5, 3);
        changed.popularity = 77;
        Data::SetNewComponent(3, 5, 3, changed);
      },
      [] { Data::SetNewComponent(2, 1, 0, NewsComponent{}); },
  };
  // A save hands its kept runs over as parts of the text, joined later.
  auto inParts = [] {
    JsonWriter w;
    w.KeepParts();
    WriteJson(w, Data::SaveRecord());
    return w.TakeParts().Join();
  };
  Data::StoreLiveStateInRecord();
  ASSERT_EQ(Data::SaveObjectToJson(Data::SaveRecord()), fresh());
  for (size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    Data::StoreLiveStateInRecord();
    EXPECT_EQ(inParts(), fresh()) << "after change " << i;
    EXPECT_EQ(Data::SaveObjectToJson(Data::SaveRecord()), fresh()) << "after change " << i;
  }
}

}  // namespace

namespace {

// Keys built once find exactly the entries their text finds, through growth
// of the index and erasures in the middle; product keys are the store's own.
TEST_F(DataStoreTest, KeysBuiltOnceFindTheEntriesTheirTextFinds) {
  IntDictionary map;
  for (int i = 0; i < 2000; ++i) map.Set("K" + std::to_string(i), i);
  for (int i = 0; i < 2000; i += 3) ASSERT_TRUE(map.Erase("K" + std::to_string(i)));
  map.Set(StoreKey("K0"), -7);  // again, now at the end
  for (int i = 0; i < 2000; ++i) {
    const StoreKey key("K" + std::to_string(i));
    const int32_t* byText = map.Find(key.Text());
    ASSERT_EQ(byText, map.Find(key)) << i;
    if (i == 0)
      EXPECT_EQ(*byText, -7);
    else if (i % 3 == 0)
      EXPECT_EQ(byText, nullptr) << i;
    else
      EXPECT_EQ(*byText, i);
  }
  EXPECT_EQ(map.Keys().back(), "K0");
  EXPECT_EQ(map.Size(), 2000u - 667u + 1u);

  // Erasing anywhere, setting and editing in any mix leave every key found
  // at its value and the entries in their order of first insertion.
  IntDictionary mixed;
  std::vector<std::pair<std::string, int32_t>> model;
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) % 300; };
  for (int step = 0; step < 20000; ++step) {
    const std::string key = "k" + std::to_string(next());
    auto at = std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == key; });
    switch (next() % 3) {
      case 0:
        EXPECT_EQ(mixed.Erase(key), at != model.end());
        if (at != model.end()) model.erase(at);
        break;
      case 1:
        mixed.Set(key, step);
        if (at == model.end())
          model.emplace_back(key, step);
        else
          at->second = step;
        break;
      default:
        EXPECT_EQ(mixed.Edit(StoreKey(key), [](int32_t& v) { v = -v; }), at != model.end());
        if (at != model.end()) at->second = -at->second;
    }
  }
  ASSERT_EQ(mixed.Size(), model.size());
  for (size_t i = 0; i < model.size(); ++i) {
    EXPECT_EQ(mixed.Keys()[i], model[i].first);
    ASSERT_NE(mixed.Find(model[i].first), nullptr) << model[i].first;
    EXPECT_EQ(*mixed.Find(model[i].first), model[i].second);
  }
  for (int i = 0; i < 300; ++i) {
    const std::string key = "k" + std::to_string(i);
    const bool present = std::any_of(model.begin(), model.end(), [&](const auto& e) { return e.first == key; });
    EXPECT_EQ(mixed.Contains(key), present) << key;
  }

  EXPECT_EQ(ProductKeys::Of(3, 12).Price.Text(), Variables::ProductKey(Variables::OfficeKeys[3], "Price", 12));
  EXPECT_EQ(&ProductKeys::Of(3, 12), &ProductKeys::Of(Variables::OfficeKeys[3], 12));
  EXPECT_EQ(ProductKeys::Of("NoKind", 5).WeeklyRevenue.Text(), "NoKindWeeklyRevenue5");
  EXPECT_EQ(ProductKeys::Of(2, 1 << 20).Rating.Text(),
            Variables::ProductKey(Variables::OfficeKeys[2], "Rating", 1 << 20));
  EXPECT_EQ(ProductKeys::Of(2, -1).Rating.Text(), Variables::ProductKey(Variables::OfficeKeys[2], "Rating", -1));
  EXPECT_EQ(KindKeys::Of(4).CompanyOnSale[22].Text(), "Company22" + Variables::OfficeKeys[4] + "OnSale");

  Data::SetLong(Variables::ProductKey(Variables::OfficeKeys[1], "CopiesSold", 4), 40);
  EXPECT_EQ(Data::AddLong(ProductKeys::Of(1, 4).CopiesSold, 2), 42);
  EXPECT_EQ(Data::GetLong(Variables::ProductKey(Variables::OfficeKeys[1], "CopiesSold", 4)), 42);
}

// The runs of a map's text follow its entries: an erase early in a big map
// rewrites only the run it falls in, and the later runs go over as the very
// texts of the last write. Through any mix of erasing, setting and adding,
// with writes between, the text stays that of a fresh map of the same
// entries and reads back as the map.
TEST_F(DataStoreTest, AnEraseEarlyInABigMapRewritesOnlyItsRun) {
  IntDictionary map;
  for (int i = 0; i < 5000; ++i) map.Set("K" + std::to_string(i), i);
  auto write = [&map] {
    JsonWriter w;
    w.KeepParts();
    WriteJson(w, map);
    return w.TakeParts();
  };
  const TextParts before = write();
  std::set<const LazyText*> kept;
  for (const auto& part : before.inserts) kept.insert(part.second.get());
  ASSERT_TRUE(map.Erase("K3"));
  map.Set("K4000", -1);
  map.Set("K4001", 4001);  // the same value again
  map.Set("late", 7);
  const TextParts after = write();
  const auto made = std::count_if(after.inserts.begin(), after.inserts.end(),
                                  [&](const auto& part) { return !kept.count(part.second.get()); });
  // The erased entry's run (keys and values), the changed value's run and
  // the last run, which took the new key (keys and values).
  EXPECT_EQ(made, 5);

  std::vector<std::pair<std::string, int32_t>> model;
  for (size_t i = 0; i < map.Keys().size(); ++i) model.emplace_back(map.Keys()[i], map.Values()[i]);
  uint32_t seed = 777;
  auto next = [&seed](uint32_t range) { return seed = seed * 1103515245u + 12345u, (seed >> 8) % range; };
  for (int round = 0; round < 12; ++round) {
    for (int step = 0; step < 400; ++step) {
      const uint32_t what = next(10);
      if (what < 4 && !model.empty()) {
        // Erasures bunch early in the map, where they shift the most.
        const size_t at = next(static_cast<uint32_t>(std::min<size_t>(model.size(), what < 2 ? 200 : 100000)));
        ASSERT_TRUE(map.Erase(model[at].first));
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
      } else if (what < 7 && !model.empty()) {
        auto& entry = model[next(static_cast<uint32_t>(model.size()))];
        entry.second = static_cast<int32_t>(next(3)) - 1;
        map.Set(entry.first, entry.second);
      } else {
        const std::string key = "N" + std::to_string(round) + "." + std::to_string(step);
        model.emplace_back(key, step);
        map.Set(key, step);
      }
    }
    IntDictionary fresh;
    for (const auto& [key, value] : model) fresh.Set(key, value);
    JsonWriter plain;
    WriteJson(plain, fresh);
    ASSERT_EQ(write().Join(), plain.Text()) << "round " << round;
    IntDictionary back;
    std::string error;
    ASSERT_TRUE(ReadJson(Json::parse(plain.Text()), back, error, "")) << error;
    ASSERT_TRUE(back == map) << "round " << round;
  }
}

}  // namespace

namespace {

// A map that takes another's entries by a move answers a kept key from its
// new entries, not from where the key found it before.
TEST(StoreKeyMemoryTest, AMoveIntoAMapForgetsWhereKeptKeysFoundItsOldEntries) {
  const StoreKey key("second");
  IntDictionary into, from;
  into.Set("first", 1);
  into.Set("second", 2);
  ASSERT_EQ(*into.Find(key), 2);  // kept: position 1
  from.Set("other", 10);
  from.Set("more", 20);
  into = std::move(from);
  EXPECT_EQ(into.Find(key), nullptr);
  IntDictionary moved(std::move(into));
  moved.Set("second", 30);
  ASSERT_NE(moved.Find(key), nullptr);
  EXPECT_EQ(*moved.Find(key), 30);
}

// Keys built once and kept, as the daily steps keep theirs, must follow a
// map through every change: erases (and the compaction that moves the later
// entries), clears, texts read back, copies, moves and swaps, and the same
// key asked of several maps in turn.
TEST(StoreKeyMemoryTest, KeysKeptAcrossChangesFindWhatTheirTextFinds) {
  constexpr int kNames = 120;
  std::vector<StoreKey> keys;
  for (int i = 0; i < kNames; ++i) keys.emplace_back("k" + std::to_string(i));
  IntDictionary a, b;
  IntDictionary* maps[] = {&a, &b};
  uint32_t seed = 777;
  auto next = [&seed](uint32_t n) { return seed = seed * 1103515245u + 12345u, (seed >> 8) % n; };
  auto check = [&](const IntDictionary& map, int step) {
    for (int i = 0; i < kNames; ++i) {
      const int32_t* byText = map.Find(keys[static_cast<size_t>(i)].Text());
      const int32_t* byKey = map.Find(keys[static_cast<size_t>(i)]);
      ASSERT_EQ(byKey, byText) << "key " << i << " at step " << step;
    }
  };
  for (int step = 0; step < 6000; ++step) {
    IntDictionary& map = *maps[next(2)];
    IntDictionary& other = &map == &a ? b : a;
    const StoreKey& key = keys[next(kNames)];
    switch (next(12)) {
      case 0:
      case 1:
        map.Erase(key.Text());
        break;
      case 2:
        (void)map.Keys();  // closes the gaps of earlier erases
        break;
      case 3:
        if (next(8) == 0) map.Clear();
        break;
      case 4:
        if (next(4) == 0) map = other;
        break;
      case 5:
        if (next(6) == 0) {
          IntDictionary moved = std::move(other);
          other = std::move(map);
          map = std::move(moved);
        }
        break;
      case 6:
        if (next(6) == 0) std::swap(map, other);
        break;
      case 7:
        if (next(6) == 0) {
          // Read back from its text, in the same order or another.
          std::vector<std::string> names;
          std::vector<int32_t> values;
          for (size_t i = 0; i < other.Keys().size(); ++i) {
            names.push_back(other.Keys()[i]);
            values.push_back(other.Values()[i]);
          }
          if (next(2) == 0) {
            std::reverse(names.begin(), names.end());
            std::reverse(values.begin(), values.end());
          }
          std::string repeated;
          ASSERT_TRUE(map.Assign(std::move(names), std::move(values), repeated));
        }
        break;
      case 8:
        map.Edit(key, [step](int32_t& v) { v = step; });
        break;
      default:
        if (next(2) == 0)
          map.Set(key, step);
        else
          map.Set(key.Text(), step);
    }
    check(a, step);
    check(b, step);
    if (HasFatalFailure()) return;
  }
}

// The store's own maps are replaced whole by a load, a new game and a reset,
// and a waiting day swaps the kept record in and out: a key kept by the
// daily steps reads the slot that is loaded now, never the one before.
TEST_F(DataStoreTest, KeysKeptByTheDailyStepsReadTheSlotLoadedNow) {
  const StoreKey price("CpuPrice3"), weekly("CpuWeeklyRevenue3"), absent("CpuRating3");
  Data::SetInt("Padding", 1);
  Data::SetInt(price, 100);
  Data::SetLong(weekly, 5);
  Data::SetLongArray(weekly, {1, 2, 3});
  EXPECT_EQ(Data::GetInt(price), 100);
  EXPECT_EQ(Data::GetLong(weekly), 5);
  ASSERT_NE(Data::FindLongArray(weekly), nullptr);
  EXPECT_EQ(*Data::FindLongArray(weekly), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(Data::GetFloat(absent, -1.0f), -1.0f);

  // Another slot, where the same keys stand elsewhere or not at all.
  Data::SaveObject other;
  other.Ints.Set("CpuPrice3", 250);
  other.Floats.Set("Unrelated", 1.0f);
  other.Floats.Set("CpuRating3", 7.5f);
  Data::AdoptSaveRecord(std::move(other));
  EXPECT_EQ(Data::GetInt(price, -1), 250);
  EXPECT_EQ(Data::GetLong(weekly, -1), -1);
  EXPECT_EQ(Data::FindLongArray(weekly), nullptr);
  EXPECT_EQ(Data::GetFloat(absent, -1.0f), 7.5f);

  // Erased, then stored again at the end.
  Data::DeleteInt("CpuPrice3");
  EXPECT_EQ(Data::GetInt(price, -1), -1);
  Data::SetInt("CpuPrice3", 300);
  EXPECT_EQ(Data::GetInt(price, -1), 300);

  // A new game, then a reset.
  Data::StartFreshSave();
  EXPECT_EQ(Data::GetInt(price, -1), -1);
  EXPECT_EQ(Data::GetFloat(absent, -1.0f), -1.0f);
  Data::SetInt(price, 9);
  Data::ResetAll();
  Data::StartFreshSave();
  EXPECT_EQ(Data::GetInt(price, -1), -1);
}

}  // namespace
