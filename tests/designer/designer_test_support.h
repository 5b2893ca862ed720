// A small component database for the designer's tests: every characteristic
// of every kind has levels 0 to 3 with all figures 0 unless a test sets them,
// so the worked numbers of a test are the only numbers in play. Install()
// writes it as the game's database files into a throw-away content folder
// and loads it; the fixture gives each test a fresh, empty save slot.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "test_support/temp_dir.h"

class DesignerDb {
 public:
  static constexpr int kMaxLevel = 3;

  DesignerDb() {
    for (int kind = 0; kind < Variables::KIND_COUNT; ++kind) {
      for (const std::string& key : Variables::CHAR_KEYS[kind]) {
        Data::Characteristic c;
        c.key = key;
        c.max_level = kMaxLevel;
        for (int l = 0; l <= kMaxLevel; ++l) {
          c.string_values.push_back(std::to_string(l));
          c.values.push_back(0);
          c.prices.push_back(0);
          c.research_prices.push_back(0);
          c.heat_release.push_back(0);
          c.technology_rate.push_back(0);
          c.research_money.push_back(0);
        }
        kinds_[kind].value.push_back(c);
      }
    }
  }

  // Sets the figures of one level.
  DesignerDb& Set(int kind, int id, int level, int value, int price = 0, int heat = 0, int rate = 0) {
    Data::Characteristic& c = kinds_[kind].value[id];
    c.values[level] = value;
    c.prices[level] = price;
    c.heat_release[level] = heat;
    c.technology_rate[level] = rate;
    return *this;
  }
  // Sets the displayed value of every level.
  DesignerDb& Values(int kind, int id, std::vector<int> values) {
    kinds_[kind].value[id].values = std::move(values);
    return *this;
  }

  void Install(const std::filesystem::path& folder) const {
    for (int kind = 0; kind < Variables::KIND_COUNT; ++kind) {
      const auto path = folder / "Database" / (Variables::OfficeKeys[kind] + ".json");
      std::filesystem::create_directories(path.parent_path());
      Json j;
      to_json(j, kinds_[kind]);
      std::ofstream(path) << j.dump();
    }
    Resources::SetAssetsDir(folder);
    Data::InitializeComponentsDatabase(false);
  }

 private:
  Data::CharacteristicArray kinds_[Variables::KIND_COUNT];
};

class DesignerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousAssets_ = Resources::AssetsDir();
    Data::ResetAll();
    Data::StartFreshSave();
    // The designer's texts are checked by key: no table loaded by an earlier test may answer them.
    LanguageController::Reset();
  }
  void TearDown() override {
    Resources::SetAssetsDir(previousAssets_);
    Data::ResetAll();
  }
  void Install() { db.Install(assets_.path()); }
  // A database where every level costs and rates something, so the numbers
  // move, and the smallest processor and board are valid; then installed.
  void InstallPlayable() {
    for (int kind = 0; kind < Variables::KIND_COUNT; ++kind)
      for (int id = 0; id < static_cast<int>(Variables::CHAR_KEYS[kind].size()); ++id)
        for (int l = 0; l <= DesignerDb::kMaxLevel; ++l) db.Set(kind, id, l, l + 1, 10 * (l + 1), l, 5 * (l + 1));
    // Processors: the maximum frequency must not be below the base one.
    db.Values(0, 1, {1000, 1100, 1200, 1300}).Values(0, 2, {1000, 1100, 1200, 1300});
    // Motherboards: slot and port counts from 0, so the smallest board fits.
    for (int id = 0; id < static_cast<int>(Variables::CHAR_KEYS[2].size()); ++id) db.Values(2, id, {0, 1, 2, 3});
    Install();
  }

  // A released product of the player's: number 0 of `kind`.
  static void AddOwnPart(int kind, const std::string& name, int cost, int price, int heat, int rate,
                         std::vector<int> values) {
    const std::string& K = Variables::OfficeKeys[kind];
    Data::SetInt(K + "Amount", 1);
    Data::SetInt(K + "RealAmount", 1);
    Data::SetBool(K + "DevFinished0", true);
    Data::SetString(K + "Name0", name);
    Data::SetInt(K + "ProductionCost0", cost);
    Data::SetInt(K + "Price0", price);
    Data::SetInt(K + "HeatRelease0", heat);
    Data::SetInt(K + "TechnologyRate0", rate);
    Data::SetIntArray(K + "Values0", std::move(values));
  }
  // A device's worth of the player's parts, each fitting the others in the
  // playable database (DeviceDb).
  static void AddOwnDeviceParts() {
    AddOwnPart(0, "Core A", 100, 150, 40, 30, std::vector<int>(11, 0));
    AddOwnPart(1, "Vision A", 80, 120, 60, 20, std::vector<int>(17, 0));
    Data::SetInt("GpuProductionCostNoCooling0", 50);
    Data::SetInt("GpuPriceNoCooling0", 90);
    std::vector<int> board(21, 0);
    board[6] = 1;  // one SATA port
    AddOwnPart(2, "Board A", 30, 45, 0, 10, board);
    AddOwnPart(3, "Stick A", 20, 30, 0, 8, std::vector<int>(4, 0));
    AddOwnPart(5, "Drive A", 10, 15, 0, 4, std::vector<int>(7, 0));
    AddOwnPart(6, "System A", 0, 0, 0, 12, std::vector<int>(28, 0));
    AddOwnPart(4, "Power A", 25, 40, 0, 6, std::vector<int>(7, 0));
    AddOwnPart(8, "Screen A", 60, 90, 0, 9, std::vector<int>(17, 0));
  }
  // The playable database with room for a device: chassis cooling and
  // power, PC case fans and cooler, a memory type the board takes and a
  // board with room for the memory; then installed, every kind unlocked
  // and a device's worth of the player's parts released.
  void InstallDeviceDb() {
    InstallPlayable();
    db.Values(7, 25, {50, 100, 150, 200}).Values(7, 26, {50, 100, 150, 200});
    db.Values(9, 1, {150, 300, 450, 600}).Values(9, 3, {1, 2, 3, 4}).Values(9, 4, {60, 80, 100, 120});
    db.Values(4, 0, {500, 600, 700, 800}).Values(3, 0, {0, 1, 2, 3}).Values(2, 4, {64, 128, 256, 512});
    Install();
    Data::SetInt("LaptopCharLevel25", 2);
    Data::SetInt("LaptopCharLevel26", 2);
    Data::SetInt("PCCharLevel4", 3);
    Data::SetInt("PCCharLevel3", 3);
    for (const std::string& K : Variables::OfficeKeys) Data::SetBool(K + "Unlocked", true);
    AddOwnDeviceParts();
  }

  DesignerDb db;

 private:
  TempDir assets_;
  std::filesystem::path previousAssets_;
};
