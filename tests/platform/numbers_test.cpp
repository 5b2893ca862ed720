/*
 * Pins down the results of number helpers for inputs where plain C++ casts, divisions or signed
 * additions would be undefined.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Numbers, FloatToIntHasDefinedResultsForEveryInput) {
  struct Case {
    double in;
    int32_t out;
  } cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), std::numeric_limits<int32_t>::max()},
      {-std::numeric_limits<double>::infinity(), std::numeric_limits<int32_t>::min()},
      {3e10, std::numeric_limits<int32_t>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(Num::FloatToInt(c.in), c.out) << c.in;
  EXPECT_EQ(Num::ToLong(1e30), std::numeric_limits<int64_t>::max());
}

TEST(Numbers, SafeDivAndSaturation) {
  EXPECT_EQ(Num::SafeDiv(7, 0), 0);
  EXPECT_EQ(Num::SafeDiv(7, 0, -1), -1);
  // The true quotient, 2147483648, is one more than an int holds, so the result stops at the
  // maximum.
  EXPECT_EQ(Num::SafeDiv(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::max());
  EXPECT_EQ(Num::SaturatingAdd(std::numeric_limits<int64_t>::max(), 5), std::numeric_limits<int64_t>::max());
  // Unlike SaturatingAdd, this goes round: 2147483647 + 1 gives -2147483648.
  EXPECT_EQ(Num::WrapAdd(std::numeric_limits<int32_t>::max(), 1), std::numeric_limits<int32_t>::min());
}
