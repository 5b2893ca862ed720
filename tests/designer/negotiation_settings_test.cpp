// The negotiation-settings record's stored form, its reading of damaged
// texts, and the range that keeps a deal above the production cost.
#include "designer/negotiation_settings.h"

#include <gtest/gtest.h>

#include "designer/contracts.h"
#include "designer/designer_test_support.h"

namespace {

// The whole text is compared, so a renamed or reordered member fails here. The round trip also
// needs 0.9f and 0.8f to come back as the very same floats.
TEST(NegotiationsSettingsTest, StoredFormHasTheFourMembersInOrder) {
  EXPECT_EQ(NegotiationsSettings{}.ToJson(),
            R"({"enabled":false,"denyAll":false,"minimalAcceptedMult":0.75,"negotiationsRequestedMult":0.75})");
  const NegotiationsSettings s{true, false, 0.9f, 0.8f};
  EXPECT_EQ(NegotiationsSettings::FromJson(s.ToJson()), s);
}

// One member of the wrong type rejects the whole record, while an absent member is no damage.
TEST(NegotiationsSettingsTest, MissingOrDamagedTextMeansNoSettings) {
  for (const char* text : {"", "   ", "{", "[]", "null", R"({"enabled":"yes"})", R"({"minimalAcceptedMult":[1]})"})
    EXPECT_FALSE(NegotiationsSettings::FromJson(text).has_value()) << text;
  // Members a text lacks keep their defaults.
  EXPECT_EQ(NegotiationsSettings::FromJson(R"({"enabled":true})"), (NegotiationsSettings{true, false, 0.75f, 0.75f}));
}

TEST(NegotiationsSettingsTest, LowerBoundKeepsADealAboveCost) {
  EXPECT_FLOAT_EQ(NegotiationLowerBound(0, 500), 1.0f);
  // Price comes first, then cost. Adding 0.001 to cost over price lifts the deal past break-even;
  // for 1000 and 100 that sum is only 0.101, so the floor of 0.5 wins.
  EXPECT_FLOAT_EQ(NegotiationLowerBound(1001, 1000), 1000.0f / 1001.0f + 0.001f);
  EXPECT_FLOAT_EQ(NegotiationLowerBound(1000, 100), 0.5f);
  // The fresh record's 0.75 on a product priced at 1.1 times its cost is raised.
  const NegotiationsSettings s = ClampNegotiationsSettings({true, false, 0.75f, 0.75f}, 1100, 1000);
  // The bound is 1000 / 1100 + 0.001 = 0.9101, which sells at about 1001.
  EXPECT_GT(s.minimalAcceptedMult * 1100, 1000.0f);
  EXPECT_GT(s.negotiationsRequestedMult * 1100, 1000.0f);
}

class ContractMapTest : public DesignerTest {};

TEST_F(ContractMapTest, LinesRoundTripAndDamagedOnesAreSkipped) {
  ContractMap map;
  map.Set({0, 3, 7}, 0.5f);
  map.Set({1, 22, 0}, 0.85f);
  EXPECT_EQ(map.ToStrings(), (std::vector<std::string>{"0|3|7|0.5", "1|22|0|0.85"}));
  EXPECT_FLOAT_EQ(map.Get({1, 22, 0}), 0.85f);
  // A key without a contract reads as 1, the full price.
  EXPECT_FLOAT_EQ(map.Get({1, 22, 1}), 1.0f);

  std::vector<std::string> lines = map.ToStrings();
  // Company 22 is accepted above and 23 is not; kind 10, a decimal comma, a fifth field and a
  // negative multiplier also cost a line its place.
  lines.insert(lines.end(), {"", "1|2|3", "x|1|1|0.5", "0|23|1|0.5", "10|0|0|0.5", "0|1|1|nan", "0|1|1|0,5",
                             "0|1|1|0.5|9", "0|1|1|-2"});
  const ContractMap read = ContractMap::FromStrings(lines, false);
  EXPECT_EQ(read.ToStrings(), map.ToStrings());
}

TEST_F(ContractMapTest, ContractsForPartsNoLongerOnSaleAreDropped) {
  // Only kind 0 of company 3 has a sale list, so id 8 and the kind 1 line both go.
  Data::SetIntArray("Company3CpuOnSale", {7});
  const ContractMap read = ContractMap::FromStrings({"0|3|7|0.5", "0|3|8|0.5", "1|3|7|0.5"}, true);
  EXPECT_EQ(read.ToStrings(), std::vector<std::string>{"0|3|7|0.5"});
}

}  // namespace
