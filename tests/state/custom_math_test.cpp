// Number formatting and the overflow-aware sums the money screens rely on.
#include "state/custom_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/language_controller.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
// Sum answers this value when a total wraps, and CorrectedMaxValue accepts nothing larger; it lies
// about 2.2e17 below kMax.
constexpr int64_t kLimit = 9'000'000'000'000'000'000LL;
constexpr int64_t kAboveLimit = 9'100'000'000'000'000'000LL;

// The formatting depends on process-wide state: Data::Language, the number_separator setting and
// the loaded language table. Each test therefore starts from a reset, and may leave its last
// language in place.
class CustomMathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    LanguageController::Reset();
    CustomDebug::Reset();
  }
  void TearDown() override {
    Data::ResetAll();
    LanguageController::Reset();
  }
};

TEST_F(CustomMathTest, FormatIntGroupsDigitsWithTheSeparatorSetting) {
  struct Case {
    int64_t value;
    const char* expected;
  };
  const Case defaults[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {-1000, "-1,000"},
      {100000, "100,000"},
      {1234567, "1,234,567"},
      {-999, "-999"},
      {kMax, "9,223,372,036,854,775,807"},
      {kMin, "-9,223,372,036,854,775,808"},
  };
  for (const auto& c : defaults) EXPECT_EQ(CustomMath::FormatInt(c.value), c.expected) << c.value;

  // A space the player chose is a no-break space, so an amount never breaks.
  Data::SetStringSetting("number_separator", " ");
  EXPECT_EQ(CustomMath::FormatInt(1234567), "1\u00A0234\u00A0567");
  EXPECT_EQ(CustomMath::FormatInt(-1234567), "-1\u00A0234\u00A0567");
  Data::SetStringSetting("number_separator", "'.");  // any text works, several characters too
  EXPECT_EQ(CustomMath::FormatInt(1234567), "1'.234'.567");
}

// Every shipped language writes an amount its own way: the group separator,
// the sign's place and a no-break space wherever a space stands, so that a
// wrapped line never splits "10 000 000 $".
TEST_F(CustomMathTest, MoneyFollowsTheLanguage) {
  struct Case {
    int language;
    int64_t amount;
    std::string expected;
  };
  const std::string s = "\u00A0";
  // Rows of one language stand together, so the loop loads each table at most once. In language 5
  // the currency mark comes first and a minus stays with the digits behind it: -1000 reads $, a
  // no-break space, then -1.000.
  const Case cases[] = {
      {0, 0, "0$"},
      {0, -1500, "-1,500$"},
      {0, 10'000'000, "10,000,000$"},
      {0, kMax, "9,223,372,036,854,775,807$"},
      {0, kMin, "-9,223,372,036,854,775,808$"},
      {1, 0, "0" + s + "$"},
      {1, 2'016'000, "2" + s + "016" + s + "000" + s + "$"},
      {1, -999, "-999" + s + "$"},
      {2, 10'000'000, "10.000.000" + s + "$"},
      {2, kMin, "-9.223.372.036.854.775.808" + s + "$"},
      {3, 25'000'000, "25" + s + "000" + s + "000" + s + "$"},
      {5, -1'000, "$" + s + "-1.000"},
      {5, kMax, "$" + s + "9.223.372.036.854.775.807"},
      {12, 1'500, "$1.500"},
      {13, 1'000'000, "1" + s + "000" + s + "000" + s + "$"},
      {14, 1'000'000, "1,000,000$"},
  };
  for (const Case& c : cases) {
    if (c.language != Data::Language) {
      Data::Language = c.language;
      LanguageController::UpdateLanguage();
    }
    EXPECT_EQ(CustomMath::Money(c.amount), c.expected) << c.language << " " << c.amount;
  }

  // Every table says where the sign goes, and no text writes a sign of its
  // own: the amounts it is filled with carry theirs.
  for (int language : LanguageController::AvailableLanguages()) {
    LanguageController::Language table;
    const auto text = Resources::LoadText("Languages/lang-" + std::to_string(language));
    ASSERT_TRUE(text && LanguageController::ParseLanguage(*text, table)) << language;
    int formats = 0;
    for (const LanguageController::LangString& entry : table.values) {
      if (entry.id == "format_money") {
        EXPECT_NE(entry.value.find("{0}"), std::string::npos) << language;
      }
      if (entry.id.rfind("format_", 0) == 0) ++formats;
      if (entry.id != "format_money") {
        EXPECT_EQ(entry.value.find('$'), std::string::npos) << language << " " << entry.id;
      }
    }
    EXPECT_EQ(formats, 4) << language;
  }
}

TEST_F(CustomMathTest, ThePlayersSeparatorWinsOverTheLanguage) {
  Data::Language = 2;  // German groups with "."
  LanguageController::UpdateLanguage();
  EXPECT_EQ(CustomMath::Money(1'234'567), "1.234.567\u00A0$");
  Data::SetStringSetting("number_separator", ",");
  EXPECT_EQ(CustomMath::Money(1'234'567), "1,234,567\u00A0$");
  Data::SetStringSetting("number_separator", "");  // "as the language writes it"
  EXPECT_EQ(CustomMath::FormatInt(1'234'567), "1.234.567");
}

TEST_F(CustomMathTest, ShortAmountsAndDecimalsUseTheLanguagesDecimalMark) {
  struct Case {
    int language;
    const char* shortMoney;   // 1,234,567
    const char* signedMoney;  // +1,500
    const char* value;        // "1.6 nm, 2.3 GHz, 7.5" shown
    const char* cents;        // 123,456 cents
  };
  // 1,234,567 shortens to three figures, 1.23 million, and then takes the table's decimal mark and
  // suffix. 123,456 cents split into 1,234 and 56.
  const Case cases[] = {
      {0, "1.23m$", "+1,500$", "1.6 nm, 2.3 GHz, 7.5", "1,234.56$"},
      {2, "1,23\u00A0Mio.\u00A0$", "+1.500\u00A0$", "1,6 nm, 2,3 GHz, 7,5", "1.234,56\u00A0$"},
      {13, "1,23\u00A0mil.\u00A0$", "+1\u00A0500\u00A0$", "1,6 nm, 2,3 GHz, 7,5", "1\u00A0234,56\u00A0$"},
      {10, "1.23百万$", "+1,500$", "1.6 nm, 2.3 GHz, 7.5", "1,234.56$"},
  };
  for (const Case& c : cases) {
    Data::Language = c.language;
    LanguageController::UpdateLanguage();
    EXPECT_EQ(CustomMath::MoneyShort(1'234'567), c.shortMoney) << c.language;
    EXPECT_EQ(CustomMath::SignedMoney(1'500), c.signedMoney) << c.language;
    EXPECT_EQ(CustomMath::LocalDecimals("1.6 nm, 2.3 GHz, 7.5"), c.value) << c.language;
    EXPECT_EQ(CustomMath::MoneyCents(123'456), c.cents) << c.language;
  }
  // The loop has left language 10 loaded, and the checks down to the next change of language run
  // with it. -5 / 100 is 0 in whole numbers and has no sign, so the minus has to come from the
  // cents.
  EXPECT_EQ(CustomMath::MoneyCents(-5), "-0.05$");  // a loss below one dollar keeps its sign
  // The magnitude does not fit in int64_t, so a plain negation would overflow; the 8 cents left
  // over are padded to two digits, 08.
  EXPECT_EQ(CustomMath::MoneyCents(std::numeric_limits<int64_t>::min()), "-92,233,720,368,547,758.08$");
  EXPECT_EQ(CustomMath::SignedMoney(0), "0$");
  EXPECT_EQ(CustomMath::SignedMoney(-5), "-5$");
  EXPECT_EQ(CustomMath::FormatInt3Symbols(-1'500), "-1.5千");
  EXPECT_EQ(CustomMath::LocalDecimals(".5 and 5."), ".5 and 5.");  // a point at either end is not a decimal
  // German writes a comma for the decimal mark, so a point that was replaced can be told from one
  // that was kept.
  Data::Language = 2;
  LanguageController::UpdateLanguage();
  // A figure after a name is a version; one right after a mark is a value.
  for (const char* version : {"USB 3.1", "Shader Model 7.5", "NVMe PCIe 4.0 SSD"})
    EXPECT_EQ(CustomMath::LocalDecimals(version), version);
  EXPECT_EQ(CustomMath::LocalDecimals("x1.5"), "x1,5");
  EXPECT_EQ(CustomMath::DecimalText(-0.0f), "0");
  EXPECT_EQ(CustomMath::DecimalText(12.5f), "12,5");
}

TEST_F(CustomMathTest, FormatInt3SymbolsShowsThreeFiguresAndASuffix) {
  struct Case {
    int64_t value;
    const char* expected;
  };
  // Three figures are shown and trailing zeros dropped: 12345 gives 12.3k, 1500 gives 1.5k. With
  // three whole digits the rest is cut off, so 999999 gives 999k and not 1000k. Case matters in
  // the suffix: q is 10^15, Q is 10^18.
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {-999, "-999"},
      {1000, "1k"},
      {1500, "1.5k"},
      {10250, "10.2k"},  // halves go to the even neighbour
      {10350, "10.4k"},
      {12345, "12.3k"},
      {99990, "100k"},  // rounding up to the next figure
      {123456, "123k"},
      {999999, "999k"},
      {1000000, "1m"},
      {1234567, "1.23m"},
      {-2500000, "-2.5m"},
      {1'000'000'000LL, "1b"},
      {1'000'000'000'000LL, "1t"},
      {1'000'000'000'000'000LL, "1q"},
      {999'999'999'999'999'999LL, "999q"},
      {1'000'000'000'000'000'000LL, "1Q"},
      {kMax, "9.22Q"},
      {kMin, "-9.22Q"},
  };
  for (const auto& c : cases) EXPECT_EQ(CustomMath::FormatInt3Symbols(c.value), c.expected) << c.value;
}

TEST_F(CustomMathTest, RoundGoesHalfToEven) {
  // 1.25, 10.75 and 2.5 are exact in binary, so they are true ties: 12.5 goes to 12 and 107.5 to
  // 108. 1.236 is no tie and rounds to the nearer 1.24.
  EXPECT_FLOAT_EQ(CustomMath::Round(1.25f, 1), 1.2f);
  EXPECT_FLOAT_EQ(CustomMath::Round(10.75f, 1), 10.8f);
  EXPECT_FLOAT_EQ(CustomMath::Round(2.5f, 0), 2.0f);
  EXPECT_FLOAT_EQ(CustomMath::Round(-2.5f, 0), -2.0f);
  EXPECT_FLOAT_EQ(CustomMath::Round(1.236f, 2), 1.24f);
}

TEST_F(CustomMathTest, SumTurnsAWrappedOverflowIntoTheLimit) {
  EXPECT_EQ(CustomMath::Sum(std::vector<int64_t>{kMax, 1}), kLimit);
  EXPECT_EQ(CustomMath::Sum(std::vector<int64_t>{kMax, kMax}), -2);  // wraps only to -2: not an overflow by the rule
  // An honest total of -2, the same number as the wrapped one above, so the result alone cannot
  // tell them apart.
  EXPECT_EQ(CustomMath::Sum(std::vector<int64_t>{-5, 3}), -2);
  EXPECT_EQ(CustomMath::Sum(std::vector<int64_t>{}), 0);
  // The 32-bit overload adds up in 64 bits: 2 * 2147483647 - 5 = 4294967289, well past int32_t.
  EXPECT_EQ(CustomMath::Sum(std::vector<int32_t>{2147483647, 2147483647, -5}), 4294967289LL);
  EXPECT_EQ(CustomMath::Sum(std::vector<int32_t>{}), 0);
}

TEST_F(CustomMathTest, MaxMinAndClampAtTheEndsOfTheRange) {
  EXPECT_EQ(CustomMath::Max(std::vector<int64_t>{}), kMin);
  EXPECT_EQ(CustomMath::Min(std::vector<int64_t>{}), kMax);
  EXPECT_EQ(CustomMath::Max(std::vector<int64_t>{-3, 7, 2}), 7);
  EXPECT_EQ(CustomMath::Min(std::vector<int64_t>{-3, 7, 2}), -3);
  EXPECT_EQ(CustomMath::Max(-1, -2), -1);
  EXPECT_EQ(CustomMath::Clamp(5, 10, 20), 10);
  EXPECT_EQ(CustomMath::Clamp(25, 10, 20), 20);
  EXPECT_EQ(CustomMath::Clamp(15, 10, 20), 15);
}

TEST_F(CustomMathTest, CorrectedMaxValueIgnoresValuesAboveTheLimit) {
  // With no value above the limit the answer does not fall below 0, even for a list of negatives.
  EXPECT_EQ(CustomMath::CorrectedMaxValue(std::vector<int64_t>{-5, -7}), 0);
  EXPECT_EQ(CustomMath::CorrectedMaxValue(std::vector<int64_t>{5, kAboveLimit}), 5);
  // Once a value above the limit has been dropped, that floor no longer applies and the largest
  // remaining value comes back, here -5.
  EXPECT_EQ(CustomMath::CorrectedMaxValue(std::vector<int64_t>{-5, kAboveLimit}), -5);
  EXPECT_EQ(CustomMath::CorrectedMaxValue(std::vector<int64_t>{kAboveLimit}), 0);
  // -kAboveLimit is out of range on the other side and does not count either, so nothing remains
  // and the answer is 0. Adding -3 in the next check gives -3.
  EXPECT_EQ(CustomMath::CorrectedMaxValue(std::vector<int64_t>{kAboveLimit, -kAboveLimit}), 0);
  EXPECT_EQ(CustomMath::CorrectedMaxValue(std::vector<int64_t>{kAboveLimit, -kAboveLimit, -3}), -3);
  EXPECT_EQ(CustomMath::CorrectedMaxValue(std::vector<int64_t>{kLimit, 3}), kLimit);  // the limit itself counts
  EXPECT_EQ(CustomMath::CorrectedMaxValue(std::vector<int64_t>{}), 0);
}

TEST_F(CustomMathTest, AveragesTruncateTowardZero) {
  // Passing true leaves the zeros out of both total and count: 30 / 2 = 15. Without it 30 / 4 =
  // 7.5 is cut to 7, and -7 / 2 = -3.5 to -3.
  EXPECT_EQ(CustomMath::Average(std::vector<int64_t>{0, 10, 0, 20}, true), 15);
  EXPECT_EQ(CustomMath::Average(std::vector<int64_t>{0, 10, 0, 20}), 7);
  EXPECT_EQ(CustomMath::Average(std::vector<int64_t>{-7, 0}), -3);
  EXPECT_EQ(CustomMath::Average(std::vector<int64_t>{}), 0);
  EXPECT_EQ(CustomMath::Average(std::vector<int64_t>{0, 0}, true), 0);
  // Near the top of the range the plain total would wrap; the mean must not.
  EXPECT_EQ(CustomMath::Average(std::vector<int64_t>{kMax, kMax}), kMax);
  EXPECT_FLOAT_EQ(CustomMath::Average(std::vector<float>{1.0f, 2.0f}), 1.5f);
  EXPECT_FLOAT_EQ(CustomMath::Average(std::vector<float>{}), 0.0f);
}

TEST_F(CustomMathTest, ColorStringWritesTheRichTextTag) {
  EXPECT_EQ(CustomMath::ColorString("hot", "#FF0000FF"), "<color=\"#FF0000FF\">hot</color>");
  // Each channel is scaled to 0..255 and written as two hex digits: 0.5 * 255 = 127.5 rounds to
  // 128, which is 80.
  EXPECT_EQ(CustomMath::ColorString("x", Color{1.0f, 0.5f, 0.0f, 1.0f}), "<color=\"#FF8000FF\">x</color>");
  EXPECT_EQ(CustomMath::ColorString("x", Color{2.0f, -1.0f, 0.0f, 0.0f}), "<color=\"#FF000000\">x</color>");
}

TEST_F(CustomMathTest, YearsStringFollowsTheLanguage) {
  Data::Language = 1;
  struct Case {
    int years;
    const char* expected;
  };
  // The last digit picks the form: 1 takes год, 2 to 4 take года, the rest лет. Endings 11 to 14
  // take лет whatever the last digit, which is why 111 differs from 21.
  const Case russian[] = {{1, "год"},  {21, "год"}, {3, "года"}, {12, "лет"}, {22, "года"},
                          {10, "лет"}, {11, "лет"}, {14, "лет"}, {5, "лет"},  {111, "лет"}};
  for (const auto& c : russian) EXPECT_EQ(CustomMath::YearsString(c.years), c.expected) << c.years;

  Data::Language = 0;
  LanguageController::UpdateLanguage();  // the shipped English table
  EXPECT_EQ(CustomMath::YearsString(3), "years");
  EXPECT_EQ(CustomMath::YearsString(1), "year");
}

TEST_F(CustomMathTest, AngleOfAVectorIsInZeroTo360) {
  // The usual atan2 result lies between -180 and 180, so a negative angle needs 360 added: -90
  // becomes 270.
  EXPECT_FLOAT_EQ(CustomMath::GetAngleFromVectorFloat({0.0f, -1.0f}), 270.0f);
  EXPECT_FLOAT_EQ(CustomMath::GetAngleFromVectorFloat({1.0f, 0.0f}), 0.0f);
  EXPECT_FLOAT_EQ(CustomMath::GetAngleFromVectorFloat({0.0f, 2.0f}), 90.0f);
  EXPECT_FLOAT_EQ(CustomMath::GetAngleFromVectorFloat({-3.0f, 0.0f}), 180.0f);
  EXPECT_FLOAT_EQ(CustomMath::GetAngleFromVectorFloat({0.0f, 0.0f}), 0.0f);
  // A hair below the x axis must not come out as 360.
  float a = CustomMath::GetAngleFromVectorFloat({1.0f, -1e-9f});
  // -1e-9 radians is about -5.7e-8 degrees. Adding 360 in float rounds to exactly 360, as
  // neighbouring floats there are about 3e-5 apart, so that case must be folded back into the
  // range.
  EXPECT_GE(a, 0.0f);
  EXPECT_LT(a, 360.0f);
}

TEST_F(CustomMathTest, ToLimitedStringKeepsOnlyValidCharacters) {
  EXPECT_EQ(CustomMath::ToLimitedString("a1-b2", "0123456789"), "12");
  EXPECT_EQ(CustomMath::ToLimitedString("", "abc"), "");
  // Cyrillic letters take two bytes in UTF-8 and share their lead bytes, so a filter working byte
  // by byte would let through halves of letters that are not in the list.
  EXPECT_EQ(CustomMath::ToLimitedString("Привет, мир", "Пвт"), "Пвт");  // whole UTF-8 characters
}

TEST_F(CustomMathTest, ShuffleKeepsTheElementsAndIsRepeatableUnderASeed) {
  std::vector<int> original(20);
  std::iota(original.begin(), original.end(), 0);
  auto a = original;
  auto b = original;
  Random::Seed(7);
  CustomMath::Shuffle(a);
  // Shuffle draws from the shared Random generator, so the seed has to be set again for the second
  // run to repeat the first.
  Random::Seed(7);
  CustomMath::Shuffle(b);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, original);
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, original);

  std::vector<int> one{42};
  CustomMath::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{42});
}

}  // namespace
