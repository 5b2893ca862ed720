// Page tables and built-in looks of the product designer.
#include "designer/creation_tables.h"

#include <algorithm>

#include "state/variables.h"

namespace CreationTables {

namespace {

// Holds the page layouts and starting looks of the designer and serves them through lookups by
// kind. The page and look lookups return references, to a table entry or, for a kind outside the
// table, to a shared empty object. Kind 9, the PC, is split further by PC type for its
// characteristic pages and its series prefix. Form-factor levels are clamped to the table instead
// of giving an empty result.
const std::array<std::vector<int>, 9> kPageChars = {{
    {4, 4, 3},
    {4, 4, 4, 5},
    {3, 3, 4, 3, 5, 3},
    {4},
    {4, 3},
    {1, 3},
    {3, 3, 3, 4, 3, 4, 4, 4},
    {5, 4, 3, 3, 5, 4, 5},
    {5, 5, 4, 3},
}};
// Indexed by PC type: type 0 spreads 5 + 5 + 3 = 13 rows over three pages, types 1 and 2 use two
// pages each.
const std::array<std::vector<int>, 3> kPcPageChars = {{{5, 5, 3}, {5, 5}, {5, 4}}};

// Nested as kind, page, row: kind 0 has two pages, with three and five rows, and each number is
// the type of one row.
const std::array<std::vector<std::vector<int>>, 10> kDesignChars = {{
    {{0, 0, 1}, {0, 2, 0, 1, 1}},
    {{0, 1, 1}, {5, 4, 0}, {1, 0, 0, 1}, {0, 2, 0, 1, 1}},
    {{0, 2}, {0, 1, 1}},
    {{0, 1, 1}, {5, 4, 0}, {1, 0, 1}, {0, 2, 0, 1, 1}},
    {{0, 2}, {0, 1, 1}},
    {{0, 2}, {0, 1, 1}},
    {{0, 0, 1, 1, 1}, {0, 0, 4, 0}, {0, 4, 0}, {0, 0, 1}},
    {{2, 1, 4, 0}, {0, 5, 1}, {5, 1}, {0, 2, 0, 1, 1}},
    {{0, 1, 1}, {0, 0, 1, 1}},
    {{0, 1, 1}},
}};

// Shared by kinds 2 and 4. The parts between bars are two design values, five colours of four
// numbers each, two sizes and two positions. It must stay above kDefaultDesignStrings, which
// copies it during start-up in order of definition.
const std::string kBoxDesign =
    "4;7|0.165;0.165;0.165;1;0.25;0.25;0.25;1;0.35;0.35;0.35;1;0.976;0.976;0.976;1;0.976;0.976;0.976;0.698|250;100;50;"
    "50|0;0;110;-110";

// Indexed by kind. DesignString::ParseForKind falls back on these, so each must parse and hold at
// least the design values and colours that Shape asks of its kind.
const std::array<std::string, 10> kDefaultDesignStrings = {
    "0;4;9;8|0.078;0.078;0.078;1.000;0.165;0.165;0.165;1.000;1.000;0.637;0.189;1.000;1.000;0.198;0.214;1.000;1.000;1."
    "000;1.000;1.000;0.976;0.976;0.976;1.000;0.976;0.976;0.976;0.698|300.00;100.00;226.63;142.40;84.60;84.60|0.00;0."
    "00;0.00;0.00;182.92;-180.88",
    "0;0;145;9;19;0;9|0.192;0.192;0.192;1;0.275;0.275;0.275;1;0.976;0.255;0.078;1;0.976;0.078;0.078;1;0.976;0.976;0."
    "976;1;0.976;0.976;0.976;1;0.200;0.200;0.200;1.000;0.255;0.255;0.255;1;0.165;0.165;0.165;1;0.976;0.976;0.976;1;0."
    "976;0.976;0.976;1|500.00;60.00;150.00;150.00|0.00;-115;0;50|0",
    kBoxDesign,
    "4;0;240;9;1;9|0.14;0.14;0.14;1;0.2;0.2;0.2;1;0;0.6;1;1;1;0.2;1;1;1;1;1;1;1;1;1;1;0.14;0.14;0.14;1;0.2;0.2;0.2;1;0."
    "25;0.25;0.25;1;1;1;1;1;1;1;1;0.8|400;40;35;35;500;80;50;50|0;-25;330;73;0;0;350;150",
    kBoxDesign,
    "1;7|0.165;0.165;0.165;1;0.25;0.25;0.25;1;0.35;0.35;0.35;1;0.976;0.976;0.976;1;0.976;0.976;0.976;0.698|250;100;50;"
    "50|0;0;110;-110",
    "0;0;9;0;45;0;45;0;9|1;1;1;1;0;0;0;0.1;1;1;1;1;1;1;1;0.1;1;1;1;0.1;0;0.6;1;1;0.2;0.8;1;1;1;1;1;1|200;200;200;35;"
    "200;"
    "35;75;75|0;0;0;-115;0;-115;0;0|0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0",
    "0;7;0;0;0;7|0.75;0.75;0.75;1;0.75;0.75;0.75;1;0.75;0.75;0.75;1;0.2;0.2;0.2;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;0.9;"
    "0.9;0.9;1;0.8;0.8;0.8;1;0.7;0.7;0.7;1;0.1;0.1;0.1;1;0.1;0.1;0.1;1|280;65;100;100;600;120;125;125|0;-200;0;0;0;0;"
    "500;-295|0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0",
    "0;0;9|0.95;0.95;0.95;1;0.6;0.6;0.6;1;0.2;0.2;0.2;1;0.2;0.2;0.2;1|300;40;40;40|0;0;200;0|0;0;0;0;0;0;0;0;0",
    "0|0.2;0.2;0.2;1;1;1;1;1|||0;0;0;0;0",
};

// The lookups hand these out by reference, so they have to outlive the call and cannot be local
// temporaries.
const std::vector<int> kNoPages;
const std::vector<std::vector<int>> kNoDesignPages;
const std::string kNoDesign;

}  // namespace

const std::vector<int>& PageChars(int kind, int pcType) {
  // This has to come before the range check, because kPageChars ends at kind 8 and a PC would
  // otherwise get no pages. A type outside 0 to 2 reads the nearest row.
  if (kind == 9) return kPcPageChars[std::clamp(pcType, 0, 2)];
  if (kind < 0 || kind >= static_cast<int>(kPageChars.size())) return kNoPages;
  return kPageChars[kind];
}

const std::vector<std::vector<int>>& DesignChars(int kind) {
  if (kind < 0 || kind >= static_cast<int>(kDesignChars.size())) return kNoDesignPages;
  return kDesignChars[kind];
}

const std::string& DefaultDesignString(int kind) {
  if (kind < 0 || kind >= static_cast<int>(kDefaultDesignStrings.size())) return kNoDesign;
  return kDefaultDesignStrings[kind];
}

const FormFactorLimits& FormFactor(int level) {
  // With four rows, level -1 reads row 0 and level 9 reads row 3.
  return MotherboardFormFactors[std::clamp(level, 0, static_cast<int>(MotherboardFormFactors.size()) - 1)];
}

// Any PC type other than 1 or 2 counts as a standard PC, and an unknown kind gives an empty
// prefix. The result is part of stored keys, so changing a name here would lose touch with lists
// saved under the old one.
std::string SeriesPrefix(int kind, int pcType) {
  if (kind == 9) {
    if (pcType == 1) return "MiniPC";
    if (pcType == 2) return "AllInOnePC";
    return "StandardPC";
  }
  if (kind < 0 || kind >= Variables::KIND_COUNT) return {};
  return Variables::OfficeKeys[kind];
}

}  // namespace CreationTables
