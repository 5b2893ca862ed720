// The screenshot gallery's script and the game's table of demo states must
// agree: a picture whose state the game does not know fails the whole run.
#include "app/gallery_states.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "test_support/source_tree.h"

TEST(GalleryStates, EveryPictureOfTheScriptIsAKnownStateAndNoStateIsListedTwice) {
  const std::vector<std::string> names = GalleryStates::Names();
  const std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size());
  for (const std::string& name : names) EXPECT_TRUE(GalleryStates::Has(name)) << name;
  EXPECT_FALSE(GalleryStates::Has("no-such-state"));

  std::ifstream script(SourceTree::Assets().parent_path() / "scripts" / "screenshots");
  ASSERT_TRUE(script) << "scripts/screenshots";
  // A picture's line: "NAME  SCREEN  SECONDS [LANGUAGE]".
  const std::regex shot(R"re(^\s*"\d+-\S+\s+(\S+)\s+[\d.]+)re");
  const std::set<std::string> startScreens = {"boot", "menu", "newgame", "game", "loading", "settings", "saves"};
  int pictures = 0;
  for (std::string line; std::getline(script, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, shot)) continue;
    ++pictures;
    const std::string screen = m[1];
    EXPECT_TRUE(startScreens.count(screen) || GalleryStates::Has(screen)) << screen;
  }
  EXPECT_GT(pictures, 100);
}
