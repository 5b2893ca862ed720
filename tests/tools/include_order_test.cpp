// The order of the source folders. Every `#include "folder/..."` in src/ must
// name the including file's own folder or one lower in the order below; a
// folder of the logic (game_core) never includes a window library. Where a
// lower folder must tell a higher one something, it raises an Event or calls a
// hook that the higher one fills in, so no two folders include each other.
// The README's section for contributors lists the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "build_paths.h"
#include "test_support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Lowest first. Folders that do not exist yet have their place already, so a
// new subsystem knows where it stands.
const std::vector<std::string> kOrder = {
    "platform",      "state",    "market",     "designer",    "simulation",    "release",
    "management",    "os",       "rewards",    "shell",       "tools",         "platform/ui",
    "ui_kit",        "state/ui", "market/ui",  "designer/ui", "simulation/ui", "release/ui",
    "management/ui", "os/ui",    "rewards/ui", "shell/ui",    "tools/ui",      "app",
};

// The first folder of the interface: everything before it is game_core.
const std::string kFirstInterfaceFolder = "platform/ui";

// Still running against the order, until state keeps these records in their
// saved form. The test fails once an entry is no longer needed.
const std::vector<std::string> kPendingExceptions = {
};

int Rank(const std::string& folder) {
  auto it = std::find(kOrder.begin(), kOrder.end(), folder);
  return it == kOrder.end() ? -1 : static_cast<int>(it - kOrder.begin());
}

bool IsSource(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".cc";
}

bool IsWindowLibrary(const std::string& header) {
  return header.rfind("imgui", 0) == 0 || header.rfind("SDL", 0) == 0 || header.rfind("backends/", 0) == 0;
}

struct Findings {
  std::vector<std::string> violations;  // "file: include ..." lines
  std::vector<std::string> excused;     // pending exceptions that were met
};

// Every include of the tree at `src` that runs against the order.
Findings CheckTree(const fs::path& src) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  const int firstInterface = Rank(kFirstInterfaceFolder);
  Findings out;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(src))
    if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
  std::sort(files.begin(), files.end());

  for (const fs::path& path : files) {
    const std::string file = fs::relative(path, src).generic_string();
    const std::string folder = fs::path(file).parent_path().generic_string();
    const int rank = Rank(folder);
    if (rank < 0) {
      out.violations.push_back(file + ": folder " + folder + " has no place in the order");
      continue;
    }
    std::ifstream in(path);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
      ++lineNo;
      if (line.find("include") == std::string::npos) continue;
      std::smatch m;
      if (!std::regex_search(line, m, kInclude)) continue;
      const std::string header = m[2].str();
      const std::string where =
          file + ":" + std::to_string(lineNo) + ": #include " + m[1].str() + header + (m[1].str() == "<" ? ">" : "\"");
      if (rank < firstInterface && IsWindowLibrary(header)) {
        out.violations.push_back(where + " (the game logic never includes a window library)");
        continue;
      }
      if (m[1].str() != "\"" || header.find('/') == std::string::npos) continue;
      const std::string target = fs::path(header).parent_path().generic_string();
      const int targetRank = Rank(target);
      if (targetRank < 0 || !fs::exists(src / header)) continue;  // not one of our folders
      if (targetRank <= rank) continue;
      const std::string edge = file + " -> " + header;
      if (std::find(kPendingExceptions.begin(), kPendingExceptions.end(), edge) != kPendingExceptions.end()) {
        out.excused.push_back(edge);
        continue;
      }
      out.violations.push_back(where + " (" + folder + " is below " + target + ")");
    }
  }
  return out;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  return text;
}

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

}  // namespace

TEST(IncludeOrder, EveryIncludeOfTheGameFollowsTheOrder) {
  const Findings found = CheckTree(fs::path(SD_SOURCE_DIR) / "src");
  EXPECT_TRUE(found.violations.empty()) << Joined(found.violations);
  for (const auto& pending : kPendingExceptions)
    EXPECT_NE(std::find(found.excused.begin(), found.excused.end(), pending), found.excused.end())
        << pending << " no longer runs against the order: drop it from the exceptions";
}

TEST(IncludeOrder, ReportsEachIncludeThatRunsUpwardsWithFileAndLine) {
  TempDir dir;
  const fs::path src = dir.path() / "src";
  Write(src / "platform/random.h", "#pragma once\n");
  Write(src / "ui_kit/theme.h", "#pragma once\n#include \"platform/random.h\"\n");
  Write(src / "release/rating.h", "#pragma once\n");
  Write(src / "simulation/clock.h",
        "#pragma once\n#include \"simulation/clock.h\"\n#include \"platform/random.h\"\n"
        "#include \"release/rating.h\"\n#include \"ui_kit/theme.h\"\n#include <imgui.h>\n#include \"missing/x.h\"\n");
  Write(src / "gadgets/gadget.h", "#pragma once\n");

  const Findings found = CheckTree(src);
  const std::vector<std::string> expected = {
      "gadgets/gadget.h: folder gadgets has no place in the order",
      "simulation/clock.h:4: #include \"release/rating.h\" (simulation is below release)",
      "simulation/clock.h:5: #include \"ui_kit/theme.h\" (simulation is below ui_kit)",
      "simulation/clock.h:6: #include <imgui.h> (the game logic never includes a window library)",
  };
  EXPECT_EQ(found.violations, expected) << Joined(found.violations);
}

TEST(IncludeOrder, TheReadmeListsTheSameOrder) {
  std::ifstream in(fs::path(SD_SOURCE_DIR) / "README.md");
  ASSERT_TRUE(in) << "README.md not found";
  std::string line;
  bool inSection = false, inBlock = false;
  std::vector<std::string> listed;
  while (std::getline(in, line)) {
    if (line.rfind("## ", 0) == 0) {
      if (inSection) break;
      inSection = line == "## For contributors";
      continue;
    }
    if (!inSection) continue;
    if (line.rfind("```", 0) == 0) {
      if (inBlock) break;
      inBlock = true;
      continue;
    }
    if (inBlock && !line.empty()) listed.push_back(line.substr(0, line.find(' ')));
  }
  EXPECT_EQ(listed, kOrder) << "the order in README.md's \"For contributors\" differs from this test's";
}
