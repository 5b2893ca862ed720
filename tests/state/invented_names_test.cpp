// The game's makers and products are invented: no shipped text, table or
// string of the code names a real hardware or software brand or product line.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.h"

namespace {

// Real makers and product lines a computer-hardware game is tempted to use.
// Generic and standard terms (HDMI, DisplayPort, USB, Bluetooth, Wi-Fi,
// Molex, 80 Plus, PCIe, SATA) are no brands of a rival and stay.
const char* const kRealBrands[] = {
    "Intel",    "AMD",         "Nvidia",   "NVIDIA",  "GeForce",   "Radeon",  "Ryzen",   "Threadripper",
    "Xeon",     "Pentium",     "Celeron",  "Athlon",  "Core i3",   "Core i5", "Core i7", "Core i9",
    "MSI",      "Gigabyte",    "AORUS",    "ASUS",    "Asus",      "Strix",   "ASRock",  "ADATA",
    "Kingston", "HyperX",      "Corsair",  "Seagate", "Toshiba",   "Samsung", "Crucial", "Microsoft",
    "Windows",  "Xbox",        "Apple",    "MacBook", "iMac",      "Mac OS",  "macOS",   "Mac Pro",
    "Mac Mini", "Canonical",   "Ubuntu",   "HP",      "Hewlett",   "Victus",  "Omen",    "Pavilion",
    "Lenovo",   "IdeaPad",     "ThinkPad", "Legion",  "Acer",      "Aspire",  "Nitro",   "Predator",
    "AOC",      "Agon",        "Odyssey",  "Dell",    "Alienware", "Sony",    "BenQ",    "Cooler Master",
    "Noctua",   "Thermaltake", "EVGA",     "Zotac",   "MPG",       "MEG",     "Cubi",    "Western Digital",
    "Qualcomm", "Snapdragon",  "Huawei",   "Xiaomi",  "SanDisk",   "Micron",  "Hynix",   "Realtek"};

// The cast matters because std::isalnum has undefined behaviour for negative values, which a plain
// char of UTF-8 text can hold. Digits count as word characters, an underscore does not.
bool WordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The first real brand `text` names as a word of its own, or empty.
std::string BrandIn(const std::string& text) {
  // The order of the list decides, not the place in the text: "Acer or HP" yields "HP", which is
  // listed earlier. The comparison is case-sensitive.
  for (const std::string brand : kRealBrands) {
    // A hit inside a longer word does not end the search. In "HPQ HP" the hit at 0 fails because Q
    // follows, and the one at 4 counts.
    for (size_t at = text.find(brand); at != std::string::npos; at = text.find(brand, at + 1)) {
      const bool startsWord = at == 0 || !WordChar(text[at - 1]);
      const size_t end = at + brand.size();
      const bool endsWord = end == text.size() || !WordChar(text[end]);
      if (startsWord && endsWord) return brand;
    }
  }
  return {};
}

// Binary mode keeps the bytes as they are on disk. An empty file gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The string literals of a C++ source, without its comments.
std::vector<std::string> StringLiterals(const std::string& code) {
  std::vector<std::string> out;
  // Each branch that consumes a comment or literal leaves i on its last character, so the loop's
  // own step moves just past it. Comments and literals are consumed whole, so a quote in a comment
  // opens nothing and a // in a string starts no comment.
  for (size_t i = 0; i < code.size(); ++i) {
    if (code.compare(i, 2, "//") == 0) {
      i = code.find('\n', i);
      if (i == std::string::npos) break;
    } else if (code.compare(i, 2, "/*") == 0) {
      i = code.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
    } else if (code[i] == '\'') {
      // A character literal, or a digit separator (1'000).
      if (i + 2 < code.size() && code[i + 1] == '\\')
        i += 3;
      else if (i + 2 < code.size() && code[i + 2] == '\'')
        i += 2;
    } else if (code[i] == '"' && i > 0 && code[i - 1] == 'R') {
      // A raw string: R"delimiter( ... )delimiter".
      const size_t open = code.find('(', i);
      if (open == std::string::npos) break;
      // For R"x(a)x" the delimiter is x and the end mark is )x". With an empty delimiter it is )",
      // so quotes inside the raw text do not end it.
      const std::string close = ")" + code.substr(i + 1, open - i - 1) + "\"";
      const size_t end = code.find(close, open);
      if (end == std::string::npos) break;
      out.push_back(code.substr(open + 1, end - open - 1));
      i = end + close.size() - 1;
    } else if (code[i] == '"') {
      std::string literal;
      for (++i; i < code.size() && code[i] != '"'; ++i) {
        // Takes the backslash here and the escaped character below, so an escaped quote does not
        // end the literal. Escapes stay undecoded in the result.
        if (code[i] == '\\' && i + 1 < code.size()) literal += code[i++];
        literal += code[i];
      }
      out.push_back(literal);
    }
  }
  return out;
}

TEST(InventedNames, TheCheckFindsBrandsAsWordsOnly) {
  EXPECT_EQ(BrandIn("Orbitek Nova and HP Envy"), "HP");
  EXPECT_EQ(BrandIn("a Core i7 inside"), "Core i7");
  // "HPQ" and "Acerca" contain listed names but run on with a letter; the other words only
  // resemble one.
  EXPECT_EQ(BrandIn("HPQ, Acerca de, Nitrate, Hewpak"), "");
  // Dell and Sony stand in comments and must not appear. The quote in the character literal must
  // not open a string, or the literals after it would be cut wrongly.
  const auto literals = StringLiterals(
      "a = \"Acer\"; // \"Dell\"\n/* \"Sony\" */ b = '\"'; c = \"x\\\"HP\\\"\"; d = R\"({\"AOC\": 1})\";");
  ASSERT_EQ(literals.size(), 3u);
  EXPECT_EQ(literals[0], "Acer");
  EXPECT_EQ(BrandIn(literals[1]), "HP");
  EXPECT_EQ(BrandIn(literals[2]), "AOC");
}

TEST(InventedNames, NoShippedTextNamesARealBrand) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SD_DEFAULT_ASSETS_DIR)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".json" && ext != ".csv" && ext != ".txt")) continue;
    std::istringstream lines(ReadFile(entry.path()));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      const std::string brand = BrandIn(line);
      // EXPECT rather than ASSERT lets one run report every offending line, each with the first
      // brand found in it.
      EXPECT_TRUE(brand.empty()) << brand << " in " << entry.path() << ":" << number;
    }
  }
}

TEST(InventedNames, NoStringOfTheCodeNamesARealBrand) {
  // Only src is walked, so the brand names in this test's own list and samples are not scanned.
  const std::filesystem::path src = std::filesystem::path(SD_SOURCE_DIR) / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    for (const std::string& literal : StringLiterals(ReadFile(entry.path()))) {
      const std::string brand = BrandIn(literal);
      EXPECT_TRUE(brand.empty()) << brand << " in " << entry.path() << ": \"" << literal << "\"";
    }
  }
}

}  // namespace
