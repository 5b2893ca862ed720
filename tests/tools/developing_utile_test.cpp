// The developer console's commands: each reads or writes what it names, a
// bad argument answers with an error line and stores nothing, and every
// value it writes marks the slot as sandboxed.
#include "tools/developing_utile.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/device.h"
#include "state/data.h"
#include "test_support/fresh_game.h"

namespace {

// Drives the developer console one command line at a time on a fresh game, and compares the text
// it answers with what ends up in the slot or the settings. Most checks go through Run, which
// empties the output before launching a line, so they see that line's answer alone; Failed builds
// on it. SetUp fills the hooks before Start, and these only record into scene, logShown and tint,
// so the tests need no real scene or panel. The slot's SandboxUsed flag tells commands that
// changed a game value from those that read or were refused.
class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console.hooks.loadScene = [this](const std::string& s) { scene = s; };
    console.hooks.showLogPanel = [this] { ++logShown; };
    console.hooks.colorChanged = [this](Color c) { tint = c; };
    console.Start();
  }
  // The output one line adds.
  std::string Run(const std::string& line) {
    console.outputText.clear();
    console.Launch(line);
    return console.outputText;
  }
  // With position 0, rfind can match only at the very start, so this is a prefix test. The wording
  // after the colon is left free, while the answer to an unknown command does not count as a
  // failure.
  bool Failed(const std::string& line) { return Run(line).rfind("\n\n> Exception occured: ", 0) == 0; }

  // Members are built in this order and destroyed in reverse, so the fresh game exists before the
  // console and outlives it.
  FreshGame game;
  DevellopingUtile console;
  std::string scene;
  int logShown = 0;
  Color tint{};
};

TEST_F(ConsoleTest, GettersReadTheSlotAndTheSettingsWithTheirDefaults) {
  Data::SetInt("ResearchPoints", 42);
  Data::SetBool("Flag", true);
  Data::SetIntArray("Arr", {1, 2, 3});
  Data::SetStringArray("Names", {"a", "b"});
  // Nine billion does not fit in 32 bits, so a getter that narrowed the value on its way to the
  // text would show up below.
  Data::SetLongSetting("Big", 9000000000LL);
  // The command is case-insensitive, the key is not.
  EXPECT_EQ(Run("GETINT.ResearchPoints"), "\n\n> ResearchPoints: 42");
  EXPECT_EQ(Run("getint.researchpoints"), "\n\n> researchpoints: 0");
  EXPECT_EQ(Run("getbool.Flag"), "\n\n> Flag: True");
  EXPECT_EQ(Run("getstring.Nothing"), "\n\n> Nothing: not initialized");
  EXPECT_EQ(Run("getlongsetting.Big"), "\n\n> Big: 9000000000");
  EXPECT_EQ(Run("getstringsetting.Nothing"), "\n\n> Nothing: not initialized");
  EXPECT_EQ(Run("getintarray.Arr"), "\n\n> Array Arr: [1, 2, 3]");
  EXPECT_EQ(Run("getstringarray.Names"), "\n\n Array Names: [\"a\", \"b\"]");
  EXPECT_EQ(Run("getlongarray.None"), "\n\n> Array None is empty");
  EXPECT_EQ(Run("hasint.ResearchPoints"), "\n\n> Int ResearchPoints exists: [True]");
  EXPECT_FALSE(Data::GetBool("SandboxUsed", false)) << "reading marks nothing";
}

TEST_F(ConsoleTest, SettersStoreTheValueAndMarkTheSlotAsSandboxed) {
  EXPECT_EQ(Run("setint.ResearchPoints.250"), "\n\n> Variable ResearchPoints set to 250");
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 250);
  EXPECT_TRUE(Data::GetBool("SandboxUsed", false));
  // A value is cut at the next point.
  Run("setfloat.FactoryMultiplier.1.5");
  EXPECT_FLOAT_EQ(Data::GetFloat("FactoryMultiplier"), 1.0f);
  Run("setbool.Flag.TRUE");
  EXPECT_TRUE(Data::GetBool("Flag"));
  // This value lies below the 32-bit range and carries a minus sign, so it checks both the 64-bit
  // parse and the sign.
  Run("setlong.Balance.-5000000000");
  EXPECT_EQ(Data::GetLong("Balance"), -5000000000LL);
  Run("setstringsetting.Name.Chip");
  EXPECT_EQ(Data::GetStringSetting("Name"), "Chip");
  // The point already separates the arguments, so array elements are split at the bar. The answer
  // repeats the list as typed, not as stored.
  EXPECT_EQ(Run("setintarray.Arr.4|5|6"), "\n\n> Int array Arr set to 4|5|6");
  EXPECT_EQ(Data::GetIntArray("Arr"), (std::vector<int32_t>{4, 5, 6}));
  Run("setlongarray.L.7|8");
  EXPECT_EQ(Data::GetLongArray("L"), (std::vector<int64_t>{7, 8}));
  Run("start");
  for (int i = 5; i <= 8; ++i) EXPECT_TRUE(Data::GetBoolSetting("AppUnlocked" + std::to_string(i)));
}

TEST_F(ConsoleTest, BadArgumentsAnswerWithAnErrorAndStoreNothing) {
  Data::SetInt("Kept", 7);
  Data::SetIntArray("Arr", {1});
  // The cases are a missing key or value, text that is no number, a number beyond 32 bits, a word
  // that is no bool, one bad element among good ones, an unknown colour, frame rates below 1, and
  // dates with a part missing, a month outside 1 to 12 or a day that is no number.
  for (const char* line : {"getint", "setint.Kept", "setint.Kept.abc", "setint.Kept.99999999999", "setbool.Kept.yes",
                           "setfloat.Kept.x", "setintarray.Arr.1|x|3", "setcolor.pink", "fps", "fps.0", "fps.-5",
                           "totaldays.1.3", "totaldays.1.13.2012", "totaldays.1.0.2012", "totaldays.x.1.2012"})
    EXPECT_TRUE(Failed(line)) << line << " gave " << console.outputText;
  EXPECT_EQ(Data::GetInt("Kept"), 7);
  // One bad element refuses the whole list: 1|x|3 is stored neither with x read as 0 nor with x
  // left out.
  EXPECT_EQ(Data::GetIntArray("Arr"), (std::vector<int32_t>{1}));
  EXPECT_FALSE(Data::GetBool("SandboxUsed", false)) << "a refused line changes nothing";
  EXPECT_EQ(Run(""), "\n\n> This command doesn't exists! Type \"commands\" to see commands list");
  EXPECT_EQ(Run("nosuch.x"), "\n\n> This command doesn't exists! Type \"commands\" to see commands list");
}

TEST_F(ConsoleTest, TotalDaysCountsFromTheFirstDayOfTheGame) {
  EXPECT_EQ(Run("totaldays.1.1.2012"), "\n\n> Total days: 1");
  // The arguments are day, month, year, and 1 January counts as day 1. February has 28 days even
  // in 2012: 31 + 28 + 1 = 60, and the last of December is therefore 365, not 366.
  EXPECT_EQ(Run("totaldays.1.3.2012"), "\n\n> Total days: 60");
  EXPECT_EQ(Run("totaldays.31.12.2012"), "\n\n> Total days: 365");
}

TEST_F(ConsoleTest, TheConsoleItselfAndTheGameAroundIt) {
  Run("setcolor.Yellow");
  EXPECT_FLOAT_EQ(tint.g, 0.9215686f);
  EXPECT_EQ(DevellopingUtile::CurrentColor(), tint);
  EXPECT_FALSE(Data::GetBool("SandboxUsed", false)) << "the console's tint is no game value";
  EXPECT_EQ(Run("debug"), "\n\n> Debug: true");
  EXPECT_TRUE(Data::GetBoolSetting("debug"));
  EXPECT_EQ(Run("debug.false"), "\n\n> Debug: false");
  EXPECT_FALSE(Data::GetBoolSetting("debug"));
  Run("log");
  EXPECT_EQ(logShown, 1);
  EXPECT_EQ(Run("fps.90"), "\n\n> Target frame rate: 90");
  EXPECT_EQ(Data::GetIntSetting("Fps"), 90);
  EXPECT_EQ(Run("persistentdatapath"), "\n\n> " + Device::DataFolder().string());
  EXPECT_EQ(Run("home"), "\n\n> Success");
  EXPECT_EQ(scene, "SampleScene");
  EXPECT_EQ(Run("steamachievement"), "");
  // Launch is called directly from here on, because Run empties the output first and would hide
  // whether these commands replace the old text or add to it.
  console.commandsList = "help";
  console.outputText = "old";
  console.Launch("commands");
  EXPECT_EQ(console.outputText, "help");
  console.Launch("clear");
  EXPECT_EQ(console.outputText, "> Cleared");
}

}  // namespace
