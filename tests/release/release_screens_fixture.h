// Shared set-up of the release screens' tests: a new game (tests/test_support)
// with the release screen and its production-run panel on it, and finished
// products seeded with the keys the designer stores.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "designer/developments_list.h"
#include "release/copies_panel.h"
#include "release/presentation.h"
#include "release/selling_component.h"
#include "state/data.h"
#include "state/variables.h"
#include "test_support/game_fixture.h"

class ReleaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NewGameOptions options;
    options.balance = 15000000;
    game.StartNewGame(options);
    Presentation::InPresentation = false;
    copies = std::make_unique<CopiesPanel>();
    presentation = std::make_unique<Presentation>(*copies);
    copies->hooks.playSound = [this](const std::string& key) { sounds.push_back(key); };
    presentation->hooks.playSound = [this](const std::string& key) { sounds.push_back(key); };
  }
  void TearDown() override {
    presentation.reset();
    copies.reset();
    sellings.reset();
    Presentation::InPresentation = false;
    Data::LockSave = false;
  }

  // A finished development of a product of `kind` stored as the designer
  // stores it; answers the job index.
  int SeedFinished(int kind, const std::string& name, int price = 500, int cost = 200, int techRate = 40) {
    const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];
    const int n = Data::GetInt(K + "Amount", 0);
    Data::SetInt(K + "Amount", n + 1);
    const std::string id = std::to_string(n);
    Data::SetString(K + "Name" + id, name);
    Data::SetIntArray(K + "Values" + id,
                      std::vector<int32_t>(Variables::CHAR_KEYS[static_cast<size_t>(kind)].size(), 1));
    if (kind != 6) Data::SetInt(K + "Price" + id, price);
    Data::SetInt(K + "ProductionCost" + id, cost);
    Data::SetInt(K + "TechnologyRate" + id, techRate);
    Data::SetString(K + "Design" + id, "");
    const int d = DevelopmentsList::Add(kind, n, 100);
    Data::SetInt(DevelopmentsList::GeneratedKey(d), 100);
    Data::SetBool(DevelopmentsList::FinishedKey(d), true);
    return d;
  }

  // Plays the panels' routines for `seconds` in frames of 1/30 s.
  void Play(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 30.0f) {
      copies->Update(1.0f / 30.0f);
      presentation->Update(1.0f / 30.0f);
    }
  }

  // Lets every product's reveal run out and closes it, then closes the benchmarks.
  void FinishReveal() {
    for (int guard = 0; guard < 10 && copies->stage == CopiesPanel::Stage::Rating; ++guard) {
      Play(8.0f);
      ASSERT_TRUE(copies->reveal.closeShown);
      copies->CloseRating();
    }
    Play(1.0f);
    copies->SkipBenchmarks();
    Play(1.0f);
    copies->CloseBenchmarks();
  }

  GameFixture game;
  std::unique_ptr<CopiesPanel> copies;
  std::unique_ptr<Presentation> presentation;
  std::unique_ptr<SellingsPanel> sellings;
  std::vector<std::string> sounds;
};
