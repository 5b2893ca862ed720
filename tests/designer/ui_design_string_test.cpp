// The design string: what the writer makes of each kind's look, what the
// reader accepts, and that a damaged string never reaches a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>

#include "designer/creation_tables.h"
#include "designer/ui/design_string.h"

namespace {

TEST(DesignStringTest, BuiltInLooksReadAndWriteBackInTheWritersPrecision) {
  for (int kind = 0; kind < 10; ++kind) {
    const std::string& builtIn = CreationTables::DefaultDesignString(kind);
    ASSERT_TRUE(DesignString::IsValidForKind(kind, builtIn)) << kind;
    const ProductDesign d = DesignString::ParseForKind(kind, builtIn);
    const std::string written = DesignString::Write(kind, d);
    // Written once, the string is a fixed point of reading and writing.
    EXPECT_EQ(DesignString::Write(kind, DesignString::ParseForKind(kind, written)), written) << kind;
    EXPECT_EQ(written.find_first_of(" ,[]"), std::string::npos) << written;
  }
  const std::string gpu = DesignString::Write(1, DesignString::ParseForKind(1, CreationTables::DefaultDesignString(1)));
  // "1" comes back as "1.000", "-115" as "-115.00".
  EXPECT_NE(gpu.find("0.976;0.976;0.976;1.000"), std::string::npos) << gpu;
  EXPECT_NE(gpu.find("|0.00;-115.00;0.00;50.00|0"), std::string::npos) << gpu;
}

TEST(DesignStringTest, EachKindWritesItsOwnParts) {
  ProductDesign pc = *DesignString::Parse("0|0.2;0.2;0.2;1;1;1;1;1|||0;1;0;1;1");
  EXPECT_TRUE(pc.sizes.empty());
  EXPECT_TRUE(pc.positions.empty());
  EXPECT_EQ(pc.addValues, (std::vector<int>{0, 1, 0, 1, 1}));
  EXPECT_EQ(DesignString::Write(9, pc), "0|0.200;0.200;0.200;1.000;1.000;1.000;1.000;1.000|||0;1;0;1;1");

  ProductDesign gpu = DesignString::ParseForKind(1, CreationTables::DefaultDesignString(1));
  gpu.addValues = {2, 7, 9};
  const std::string gpuText = DesignString::Write(1, gpu);
  EXPECT_EQ(gpuText.substr(gpuText.rfind('|')), "|2");
  EXPECT_EQ(DesignString::Parse(gpuText)->addValues, std::vector<int>{2});

  ProductDesign cpu = DesignString::ParseForKind(0, CreationTables::DefaultDesignString(0));
  cpu.addValues = {4};
  const std::string cpuText = DesignString::Write(0, cpu);
  EXPECT_EQ(std::count(cpuText.begin(), cpuText.end(), '|'), 3);
  EXPECT_TRUE(DesignString::Parse(cpuText)->addValues.empty());
  // The processor's built-in look carries a seventh colour; it is kept.
  EXPECT_EQ(cpu.colors.size(), 7u);
}

TEST(DesignStringTest, NumbersAreInvariantWhateverTheLocale) {
  const char* before = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = before ? before : "C";
  const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  const ProductDesign d = *DesignString::Parse("1|0.5;0.25;1;1|-180.88;3|0.5;-0.001");
  EXPECT_FLOAT_EQ(d.colors[0].g, 0.25f);
  EXPECT_FLOAT_EQ(d.sizes[0].x, -180.88f);
  EXPECT_EQ(DesignString::Write(5, d), "1|0.500;0.250;1.000;1.000|-180.88;3.00|0.50;0.00");
  std::setlocale(LC_NUMERIC, saved.c_str());
  if (!switched) GTEST_LOG_(INFO) << "no German locale here; checked in the C locale only";
}

TEST(DesignStringTest, DamagedStringsGiveTheBuiltInLook) {
  const ProductDesign builtIn = DesignString::ParseForKind(0, CreationTables::DefaultDesignString(0));
  const char* damaged[] = {
      "",                                                           // nothing stored
      "garbage",                                                    // not numbers
      "0;4;9;8|0.1;0.2;0.3|1;1|1;1",                                // half a colour
      "0;4;9;8|0.1;0.2;0.3;1|1|1;1",                                // half a vector
      "0;4|1;1;1;1;1;1;1;1",                                        // too few choices and colours
      "0;x;9;8|1;1;1;1|||",                                         // a choice that is not a number
      "0;4;9;8|nan;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1",  // not a finite number
      "1|2|3|4|5|6",                                                // too many parts
      "99999999999999999999;4;9;8|1;1;1;1",                         // out of range
  };
  for (const char* text : damaged) {
    EXPECT_FALSE(DesignString::IsValidForKind(0, text)) << text;
    EXPECT_EQ(DesignString::ParseForKind(0, text), builtIn) << text;
  }
  // A good look whose geometry is missing keeps its choices and colours and
  // takes the built-in geometry.
  const ProductDesign partial =
      DesignString::ParseForKind(0, "1;2;3;4|0;0;0;1;0;0;0;1;0;0;0;1;0;0;0;1;0;0;0;1;0;0;0;1");
  EXPECT_EQ(partial.designValues, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(partial.sizes, builtIn.sizes);
  EXPECT_EQ(partial.positions, builtIn.positions);
}

}  // namespace
