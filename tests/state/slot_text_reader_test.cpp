// The quick reader of slot and settings texts against the tree reader: the
// game's own texts (and harmless variations of them) are taken by the quick
// reader, and every text, damaged or not, reads to the same record or is
// refused with the same reason either way.
#include "state/slot_text_reader.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "management/employee_lists.h"
#include "state/data.h"

namespace {

// Runs the same text through two readers, Data::ParseSaveObject and Data::ParseSaveObjectByTree
// with their settings twins, and requires the same answer, error reason and record. GameText and
// SettingsText fill Data's static state with edge values and write it out; Replaced swaps one
// piece of such a text and ExpectSameRead compares the results. The first test also calls
// SlotTextReader directly, to show that it takes the game's own texts itself. Replaced searches
// for exact pieces of GameText, so the values and their order there are part of the tests.
class SlotTextReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EmployeeLists::Connected());
    Data::ResetAll();
    Data::StartFreshSave();
  }
  void TearDown() override { Data::ResetAll(); }

  // A slot with every map, several runs of entries, edge numbers, texts
  // that need escapes, staff and a catalogue.
  static std::string GameText() {
    // Gives 150 prices from -2000 to 3513. The first has to stay at the head of its list, because
    // both tests search for "values":[-2000, to change it.
    for (int i = 0; i < 150; ++i) Data::SetInt("Product" + std::to_string(i) + "Price", i * 37 - 2000);
    Data::SetInt("Min", std::numeric_limits<int32_t>::min());
    Data::SetBool("IsLongMode", true);
    // The second test searches for the keys in the order Zero, Big, Tiny, Third. Negative zero is
    // written as -0 and compares equal to 0.
    Data::SetFloat("Zero", -0.0f);
    Data::SetFloat("Big", std::numeric_limits<float>::max());
    Data::SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
    Data::SetFloat("Third", 1.0f / 3.0f);
    // Mixes characters that JSON must escape (quote, newline, tab and the control byte 1) with
    // two-byte letters and a four-byte emoji. The space after \x01 ends the hex escape.
    Data::SetString("CompanyName", "Ünïcode \"Co\"\n\t\x01 ТЕКСТ \xF0\x9F\x98\x80");
    Data::SetColor("Theme", {0.25f, 0.5f, 0.75f, 1});
    Data::SetVector2("Window", {1.5f, -2});
    Data::SetLong("Balance", std::numeric_limits<int64_t>::min());
    // The largest 64-bit value has no exact double, so it survives just if it is read as an
    // integer.
    Data::SetLong("Gems", std::numeric_limits<int64_t>::max());
    Data::SetIntArray("Contracts", {1, -2, 0});
    Data::SetLongArray("Revenues", {std::numeric_limits<int64_t>::max(), 0});
    Data::SetStringArray("Names", {"a", "", "\\slash"});
    for (int i = 0; i < 3; ++i) {
      Employee e;
      e.name = "Staff " + std::to_string(i);
      e.energy = 12.5f * static_cast<float>(i);
      e.study = i - 1;
      EmployeeLists::MyEmployees.push_back(e);
    }
    EmployeeLists::PayedSearchEmployees = EmployeeLists::MyEmployees;
    for (int id = 0; id < 3; ++id) {
      NewsComponent c;
      c.name = "Infel Core " + std::to_string(id);
      c.values_arr.value = {id, 2, 3};
      c.rating = 0.1f * static_cast<float>(id);
      c.add_values_arr.value = {7};
      Data::SetNewComponent(2, 5, id, c);
    }
    // The staff were added to EmployeeLists, outside the record, so they are stored in it before
    // it is written out.
    Data::StoreLiveStateInRecord();
    return Data::SaveObjectToJson(Data::SaveRecord());
  }

  static std::string SettingsText() {
    for (int slot = 0; slot < 3; ++slot) {
      Data::SetStringSetting("SaveDate" + std::to_string(slot), "0" + std::to_string(slot + 1) + ".01.2030");
      Data::SetIntSetting("SaveGameMode" + std::to_string(slot), slot);
    }
    Data::SetLongSetting("SaveCounter", -(1LL << 50));
    Data::SetFloatSetting("MusicVolume", 1e-7f);
    Data::SetColorSetting("Accent", {1, 0.5f, 0.25f, 0});
    Data::SetIntArraySetting("apps", std::vector<int32_t>{});
    Data::SetIntArraySetting("quests", std::vector<int32_t>{-1, 0, 7});
    return Data::SettingsObjectToJson(Data::SettingsRecord());
  }

  // Reads `text` both ways into records that hold something already, and
  // compares the answers, the reasons and the records (also as text).
  static void ExpectSameRead(const std::string& text) {
    // Both records start with the same entry, so a difference in how the readers treat old
    // contents, also after a refusal, shows up in the comparison.
    Data::SaveObject quick, tree;
    quick.Ints.Set("kept", 1);
    tree.Ints.Set("kept", 1);
    std::string quickError, treeError;
    const bool quickRead = Data::ParseSaveObject(text, quick, quickError);
    const bool treeRead = Data::ParseSaveObjectByTree(text, tree, treeError);
    ASSERT_EQ(quickRead, treeRead) << text;
    EXPECT_EQ(quickError, treeError) << text;
    EXPECT_EQ(quick, tree) << text;
    // Equal records can still print differently: 0 and -0 compare equal as floats but do not give
    // the same text.
    EXPECT_EQ(Data::SaveObjectToJson(quick), Data::SaveObjectToJson(tree)) << text;

    Data::SettingsObject quickSettings, treeSettings;
    // The reasons from the slot reading are cleared so that they do not pass for reasons of this
    // one. The text is read as settings whatever it was built as.
    quickError.clear();
    treeError.clear();
    ASSERT_EQ(Data::ParseSettingsObject(text, quickSettings, quickError),
              Data::ParseSettingsObjectByTree(text, treeSettings, treeError))
        << text;
    EXPECT_EQ(quickError, treeError) << text;
    EXPECT_EQ(Data::SettingsObjectToJson(quickSettings), Data::SettingsObjectToJson(treeSettings)) << text;
  }

  // Changes the first match in its own copy. A missing piece fails the test, since the unchanged
  // text would otherwise pass for a variation.
  static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  }
};

TEST_F(SlotTextReaderTest, TheGamesOwnTextsAreReadQuicklyToTheSameRecord) {
  const std::string slot = GameText();
  const std::string settings = SettingsText();
  Data::SaveObject record;
  ASSERT_TRUE(SlotTextReader::ReadSaveObject(slot, record));
  // The same values ("-0" reads as 0, as it always did).
  EXPECT_EQ(record, Data::SaveRecord());
  Data::SettingsObject settingsRecord;
  ASSERT_TRUE(SlotTextReader::ReadSettingsObject(settings, settingsRecord));
  EXPECT_EQ(Data::SettingsObjectToJson(settingsRecord), settings);
  ExpectSameRead(slot);
  ExpectSameRead(settings);

  // Harmless variations are still the quick reader's.
  const std::string variations[] = {
      " \n" + slot + "\t\r\n",
      Replaced(slot, "\"Ints\":{\"keys\":[", "\"Ints\" : { \"keys\" : [ "),
      Replaced(slot, "{\"Ints\":", "{\"Extra\":null,\"Ints\":"),
      Replaced(slot, "\"MyEmployees\":[", "\"MyEmployees\":null,\"Spare\":["),
      Replaced(slot, "\"Colors\":{", "\"Colors\":null,\"Unused\":{"),
      Replaced(slot, "\"Staff 0\"", "\"Gr\\u00e1ce\\/\\\\ \\u0000\""),
      Replaced(slot, "\"values\":[-2000,", "\"values\":[-0,"),
  };
  for (const std::string& text : variations) ExpectSameRead(text);
  Data::SaveObject out;
  // The numbers are places in variations, so a new entry belongs at the end. Outer blanks, inner
  // blanks, escapes and an integer -0 must be taken by the quick reader itself; the entries with
  // null or unknown sections are held to the same result just above.
  EXPECT_TRUE(SlotTextReader::ReadSaveObject(variations[0], out));
  EXPECT_TRUE(SlotTextReader::ReadSaveObject(variations[1], out));
  EXPECT_TRUE(SlotTextReader::ReadSaveObject(variations[5], out));
  EXPECT_TRUE(SlotTextReader::ReadSaveObject(variations[6], out));
}

TEST_F(SlotTextReaderTest, UnusualAndDamagedTextsReadAsTheTreeReadsThem) {
  const std::string slot = GameText();
  const std::string intValue = "\"values\":[-2000,";
  // Ends in -0, and the entries below cut those last three characters and add another number, so
  // [-0, turns into [1e400, with the keys untouched.
  const std::string floatValue = "\"Floats\":{\"keys\":[\"Zero\",\"Big\",\"Tiny\",\"Third\"],\"values\":[-0,";
  std::vector<std::string> texts = {
      "",
      "null",
      "[]",
      "\xEF\xBB\xBF" + slot,  // a byte-order mark
      slot + "x",
      slot + "{}",
      slot.substr(0, slot.size() - 1),
      Replaced(slot, intValue, "\"values\":[-2000.0,"),
      Replaced(slot, intValue, "\"values\":[-2e3,"),
      Replaced(slot, intValue, "\"values\":[-2000.5,"),
      Replaced(slot, intValue, "\"values\":[-02000,"),
      Replaced(slot, intValue, "\"values\":[+2000,"),
      Replaced(slot, intValue, "\"values\":[\"-2000\","),
      Replaced(slot, intValue, "\"values\":[true,"),
      Replaced(slot, intValue, "\"values\":[null,"),
      Replaced(slot, intValue, "\"values\":[2147483648,"),
      Replaced(slot, intValue, "\"values\":[-2147483649,"),
      Replaced(slot, intValue, "\"values\":[18446744073709551616,"),
      Replaced(slot, floatValue, floatValue.substr(0, floatValue.size() - 3) + "1e-400,"),
      Replaced(slot, floatValue, floatValue.substr(0, floatValue.size() - 3) + "1e400,"),
      Replaced(slot, floatValue, floatValue.substr(0, floatValue.size() - 3) + "-0.0,"),
      Replaced(slot, floatValue, floatValue.substr(0, floatValue.size() - 3) + "3.4028235677973366e38,"),
      Replaced(slot, floatValue, floatValue.substr(0, floatValue.size() - 3) + "3.4028236e38,"),
      Replaced(slot, floatValue, floatValue.substr(0, floatValue.size() - 3) + "-99999999999999999999,"),
      Replaced(slot, floatValue, floatValue.substr(0, floatValue.size() - 3) + "1.,"),
      Replaced(slot, "\"Staff 0\"", "\"\\ud83d\\ude00\""),
      Replaced(slot, "\"Staff 0\"", "\"\\ud83d\""),
      Replaced(slot, "\"Staff 0\"", "\"\\x\""),
      Replaced(slot, "\"Staff 0\"", "\"\xC3(\""),
      Replaced(slot, "\"Staff 0\"", "\"\xED\xA0\x80\""),  // an encoded surrogate
      Replaced(slot, "\"Staff 0\"", "\"tab\there\""),
      Replaced(slot, "\"Infel Core 0\"", "\"\\u00"),
      Replaced(slot, "\"Ints\":", "\"Ints\":{\"keys\":[],\"values\":[]},\"Ints\":"),
      Replaced(slot, "\"Product1Price\",", "\"Product1Price\",\"Product1Price\","),
      Replaced(slot, "\"keys\":[\"Theme\"]", "\"keys\":[\"Theme\"],\"keys\":[\"Theme\"]"),
      Replaced(slot, "{\"Ints\":", "{\"In\\u0074s\":{\"keys\":[],\"values\":[]},\"Ints\":"),
      Replaced(slot, "\"rating\":", "\"rating\":\"7\",\"x\":"),
      Replaced(slot, "\"MyEmployees\":[", "\"MyEmployees\":[{\"hired\":\"yes\"},"),
      Replaced(slot, "\"MyEmployees\":[", "\"MyEmployees\":{},\"Unused\":["),
      Replaced(slot, "\"MyEmployees\":[", "\"MyEmployees\":[" + std::string(254, '[') + std::string(254, ']') + ","),
      Replaced(slot, "\"MyEmployees\":[", "\"MyEmployees\":[" + std::string(255, '[') + std::string(255, ']') + ","),
      Replaced(slot, "\"MyEmployees\":[", "\"MyEmployees\":\"[\",\"Unused\":["),
      Replaced(slot, "\"MyEmployees\":[", "\"MyEmployees\":[\"]\"],\"Unused\":["),
      Replaced(slot, "\"MyEmployees\":[", "\"MyEmployees\":[}],\"Unused\":["),
      Replaced(slot, "\"MyEmployees\":[", "\"MyEmployees\":nul,\"Unused\":["),
      R"({"Ints":{"keys":["a","b"],"values":[1]}})",
      R"({"Ints":{"values":[1]}})",
      R"({"Colors":{"keys":["c"],"values":[[1,2]]}})",
      R"({"IntArraySettings":{"keys":["x"],"values":[{"value":[true]}]}})",
      R"({"IntArraySettings":{"keys":["x"],"values":[{"value":[1,2]}]},"FloatSettings":null})",
  };
  // Cut short anywhere, and bytes changed at random places.
  for (size_t cut = 0; cut < slot.size(); cut += slot.size() / 60 + 1) texts.push_back(slot.substr(0, cut));
  // std::mt19937 gives the same sequence for a seed on every standard library, and the plain
  // remainders below keep it so; a failing text therefore comes back on the next run.
  std::mt19937 random(20260101);
  // The list adds no terminator, so sizeof counts its 16 entries, among them a real zero byte and
  // 0x80, which is not valid UTF-8 on its own.
  const char bytes[] = {'"', ',', ':', '[', ']', '{', '}', '0', '-', '.', 'e', '\\', ' ', 'n', '\x80', '\0'};
  for (int i = 0; i < 150; ++i) {
    std::string text = slot;
    text[random() % text.size()] = bytes[random() % sizeof bytes];
    texts.push_back(std::move(text));
  }
  for (const std::string& text : texts) ExpectSameRead(text);
}

}  // namespace
