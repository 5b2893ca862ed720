// The outside-text JSON reader: what it refuses, and the texts the fonts
// collect from a table.
#include "platform/safe_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SafeJsonTest, StringsAreTheValuesInOrderAndNoneOfAnUnreadableText) {
  EXPECT_EQ(SafeJson::Strings(R"([{"id": "play", "value": "Play"}, {"n": 3, "list": ["a", {"b": "c"}]}])"),
            (std::vector<std::string>{"play", "Play", "a", "c"}));
  EXPECT_EQ(SafeJson::Strings(R"("\u0627\u0644")"), (std::vector<std::string>{"\xD8\xA7\xD9\x84"}));
  for (const std::string& bad : {std::string(R"([{"id": "cut)"), std::string(), std::string(300, '[') + "\"deep\""})
    EXPECT_TRUE(SafeJson::Strings(bad).empty()) << bad.substr(0, 20);
}

}  // namespace
