// The shipped level track: it reads, every setting it grants is one the
// game reads, every text it shows exists, and it is paced so that a new
// player's first apps come with the first level while every lock of the
// game opens somewhere on the track.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "build_paths.h"
#include "platform/resources.h"
#include "rewards/path_to_glory.h"
#include "shell/app_table.h"
#include "state/language_controller.h"
#include "ui_kit/icons.h"

namespace fs = std::filesystem;

namespace {

// Every source of the game outside the level track itself, as one text.
const std::string& GameSources() {
  static const std::string all = [] {
    std::string text;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(SD_SOURCE_DIR) / "src")) {
      const fs::path& p = e.path();
      if (!e.is_regular_file() || p.extension() != ".cpp") continue;
      if (p.parent_path().filename() == "rewards" || p.string().find("/rewards/") != std::string::npos) continue;
      if (p.filename().string().find("gallery") != std::string::npos) continue;
      std::ifstream in(p);
      std::stringstream s;
      s << in.rdbuf();
      text += s.str();
    }
    return text;
  }();
  return all;
}

class LevelTrackContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = Resources::AssetsDir();
    Resources::SetAssetsDir(fs::path(SD_SOURCE_DIR) / "assets");
    const auto text = Resources::LoadText("LevelTrack/levels");
    ASSERT_TRUE(text);
    std::string error;
    ASSERT_TRUE(PathToGlory::ParseLevels(*text, levels, error)) << error;
    languageWasLoaded_ = LanguageController::Inited();
    LanguageController::UpdateLanguage();
  }
  void TearDown() override {
    Resources::SetAssetsDir(previous_);
    if (!languageWasLoaded_) LanguageController::Reset();
  }
  // The first level (1-based) whose row sets `key`, 0 when none does.
  int LevelOf(const std::string& key) const {
    for (size_t i = 0; i < levels.size(); ++i)
      if (levels[i].free.key == key || levels[i].premium.key == key) return static_cast<int>(i) + 1;
    return 0;
  }
  std::vector<PathToGlory::Level> levels;
  fs::path previous_;
  bool languageWasLoaded_ = false;
};

TEST_F(LevelTrackContentTest, EveryGrantedSettingIsOneTheGameReads) {
  ASSERT_GE(levels.size(), 20u);
  for (const auto& level : levels) {
    for (const PathToGlory::Reward* r : {&level.free, &level.premium}) {
      if (r->key.rfind("AppUnlocked", 0) == 0) {
        const int slot = std::stoi(r->key.substr(11));
        EXPECT_NE(AppTable::Find(slot), nullptr) << r->key;
        EXPECT_GE(slot, AppTable::kStartUnlocked) << r->key << " is unlocked by every new game";
        EXPECT_EQ(r->type, PathToGlory::RewardType::SetBoolSetting) << r->key;
        continue;
      }
      EXPECT_NE(GameSources().find("\"" + r->key + "\""), std::string::npos) << r->key << " is read nowhere";
      if (r->key != "Gems") {
        EXPECT_EQ(r->type, PathToGlory::RewardType::SetBoolSetting) << r->key;
      }
    }
  }
}

TEST_F(LevelTrackContentTest, EveryRowNamesAndExplainsItself) {
  for (const auto& level : levels) {
    for (const PathToGlory::Reward* r : {&level.free, &level.premium}) {
      const bool namesItself = r->key == "Gems" || r->key.rfind("AppUnlocked", 0) == 0;
      if (!namesItself) {
        ASSERT_FALSE(r->titleKey.empty()) << r->key;
        EXPECT_TRUE(LanguageController::HasKey(r->titleKey)) << r->titleKey;
        EXPECT_NE(Icons::FromName(r->iconName), Icon::None) << r->key << " " << r->iconName;
      }
      if (!r->infoKey.empty()) {
        EXPECT_TRUE(LanguageController::HasKey(r->infoKey)) << r->infoKey;
      }
      if (!namesItself || r->key != "Gems") {
        EXPECT_FALSE(r->infoKey.empty()) << r->key << " has no explanation";
      }
    }
  }
}

TEST_F(LevelTrackContentTest, TheFirstAppsComeFirstAndEveryLockOpens) {
  // The first level brings the marketing and upgrades apps the first year needs.
  EXPECT_EQ(LevelOf("AppUnlocked" + std::to_string(AppTable::kMarketing)), 1);
  EXPECT_EQ(LevelOf("AppUnlocked" + std::to_string(AppTable::kUpgrades)), 1);
  // A second office kind, the statistics and the achievements within the
  // levels an ordinary first year reaches.
  EXPECT_LE(LevelOf("NewOfficesUnlocked"), 3);
  EXPECT_LE(LevelOf("AppUnlocked" + std::to_string(AppTable::kStatistics)), 3);
  EXPECT_LE(LevelOf("AppUnlocked" + std::to_string(AppTable::kAchievements)), 3);
  // Hard mode on the track no later than the level that offers it anyway.
  EXPECT_GE(LevelOf("HardModeUnlocked"), 1);
  EXPECT_LE(LevelOf("HardModeUnlocked"), 13);
  for (const char* key : {"PresentationsUnlocked", "FactoriesUnlocked", "HaloweenMenuUnlocked"})
    EXPECT_GT(LevelOf(key), 0) << key;
  // Every app a new game does not unlock, but for the level track itself,
  // the sandbox editor and the shop (which no screen opens).
  for (const AppTableEntry& app : AppTable::kApps) {
    if (app.id < AppTable::kStartUnlocked || app.id == AppTable::kLevelTrack || app.id == AppTable::kSandbox ||
        app.id == AppTable::kShop)
      continue;
    EXPECT_GT(LevelOf("AppUnlocked" + std::to_string(app.id)), 0) << app.titleKey;
  }
  // Everything unlocks within the first fifteen levels, reached in a
  // normal game's first years (about 5,400 points).
  int points = 0;
  for (int l = 0; l < 15; ++l) points += PathToGlory::Needed(l);
  EXPECT_LT(points, 5500);
  for (size_t i = 15; i < levels.size(); ++i) {
    EXPECT_EQ(levels[i].free.key, "Gems");
    EXPECT_EQ(levels[i].premium.key, "Gems");
  }
}

}  // namespace
