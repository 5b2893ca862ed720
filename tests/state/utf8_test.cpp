// Where text may be cut: boundaries between code points, with a broken,
// cut-short or overlong sequence counting as one stray byte per byte.
#include "state/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Utf8, BoundariesFallBetweenWholeCodePointsAndStrayBytesStandAlone) {
  struct Case {
    std::string text;
    std::vector<size_t> boundaries;  // every place a cut may fall, the end included
  };
  const Case cases[] = {
      {"", {0}},
      {"abc", {0, 1, 2, 3}},
      {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z", {0, 1, 3, 6, 10, 11}},  // a é € 😀 z
      {"a\x80\x80z", {0, 1, 2, 3, 4}},                                   // stray continuation bytes
      {"a\xE2\x82", {0, 1, 2, 3}},                                       // a sequence cut short
      {"\xC0\x80z", {0, 1, 2, 3}},                                       // an overlong form
      {"\xF0\x9F\x98\x80\x80\x80", {0, 4, 5, 6}},                        // continuations past a whole letter
      {"\xED\xA0\x80", {0, 1, 2, 3}},                                    // a surrogate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    std::vector<size_t> walked{0};
    for (size_t i = 0; i < c.text.size(); i = Utf8::NextBoundary(c.text, i))
      walked.push_back(Utf8::NextBoundary(c.text, i));
    EXPECT_EQ(walked, c.boundaries);
    EXPECT_EQ(Utf8::Length(c.text), c.boundaries.size() - 1);
    for (size_t i = 0; i <= c.text.size() + 2; ++i) {
      size_t floor = 0;
      for (size_t b : c.boundaries)
        if (b <= i) floor = b;
      EXPECT_EQ(Utf8::FloorBoundary(c.text, i), floor) << "at " << i;
    }
    for (size_t k = 1; k < c.boundaries.size(); ++k)
      EXPECT_EQ(Utf8::PrevBoundary(c.text, c.boundaries[k]), c.boundaries[k - 1]);
  }
}
