// The game tester: the frame-rate model, the devices it measures, the best
// results kept per device, the games lists and a run from the run button to
// its results, on the real component database.
#include "os/game_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "os/game_tester_support.h"
#include "platform/ad_layer.h"
#include "platform/random.h"
#include "release/benchmarks_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

namespace {

using Fps = GameTestingUtility::Fps;
using Result = GameTestingUtility::GameTestResult;

struct GameTestingTest : ::testing::Test {
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    Data::InitializeComponentsDatabase(false);
    Random::Seed(7);
  }
  // Every characteristic of `kind` at its highest (or lowest) level.
  static std::vector<int32_t> Levels(int kind, bool highest) {
    std::vector<int32_t> v(static_cast<size_t>(Data::ComponentCharsNumber(kind)), 0);
    for (size_t i = 0; i < v.size() && highest; ++i) v[i] = Data::ComponentMaxLevel(kind, static_cast<int>(i));
    return v;
  }
  static GameTesting::DeviceAssembly Device(bool highest) {
    GameTesting::DeviceAssembly d;
    d.cpuValues = Levels(0, highest);
    d.gpuValues = Levels(1, highest);
    d.ramValues = Levels(3, highest);
    d.osValues = Levels(6, highest);
    d.ramAmount = 2;
    return d;
  }
  // A player's own part of `kind` stored with `levels`.
  static int StorePart(int kind, const std::vector<int32_t>& levels) {
    const std::string K = Variables::OfficeKeys[static_cast<size_t>(kind)];
    const int n = Data::GetInt(K + "Amount", 0);
    Data::SetIntArray(K + "Values" + std::to_string(n), levels);
    Data::SetInt(K + "Amount", n + 1);
    return n;
  }
  // The player's laptop 0 from own parts; `withOs` false leaves its system slot empty.
  static void StoreLaptop(bool withOs) {
    const int cpu = StorePart(0, Levels(0, true)), gpu = StorePart(1, Levels(1, true));
    const int ram = StorePart(3, Levels(3, true)), os = withOs ? StorePart(6, Levels(6, true)) : 5;
    Data::SetIntArray("LaptopComponentCompanies0", {-1, -1, -1, -1, -1, -1, -1, -1});
    Data::SetIntArray("LaptopComponentIDs0", {cpu, gpu, 0, ram, 0, 0, 0, os});
    Data::SetInt("LaptopRAMNumber0", 2);
    Data::SetInt("LaptopMaxCpuHeatRelease0", 91);
    Data::SetInt("LaptopMaxGpuHeatRelease0", 100);
    Data::SetInt("LaptopAmount", 1);
  }
};

// ---- The model ----------------------------------------------------------------------------------

TEST_F(GameTestingTest, TheModelFollowsTheWeakestPartAndTheSystem) {
  struct Case {
    const char* name;
    int cpuReq, gpuReq, resolution, cpu, gpu, ram, os;
    float fps;
    int cpuLoad, gpuLoad;
  };
  const Case cases[] = {
      // Processor 10000, card 20000, memory 8000, system 60 on a Medium game at
      // FHD: 12000 and 45000 points, ratios 2.4, 3.6 and 3.2, the processor limits.
      {"fhd", 5000, 12500, 1, 10000, 20000, 8000, 60, 141.14f, 100, 66},
      // A base of exactly 1 and a system of 48 points is 60 fps.
      {"base one", 1000, 1000, 3, 1000, 1000, 400, 48, 60.0f, 100, 100},
      // At HD the card counts 3.5 times, the processor 1.3 times.
      {"hd", 1300, 3500, 0, 1000, 1000, 100000, 48, 60.0f, 100, 100},
      // At 8K the card counts a third: it limits, the processor idles along.
      {"8k", 1000, 1000, 4, 2000, 2000, 100000, 48, std::pow(0.7f, 0.95f) * 60.0f, 38, 100},
      // Memory limiting: both loads stay below 100.
      {"memory", 1000, 1000, 3, 4000, 4000, 200, 48, std::pow(0.5f, 0.95f) * 60.0f, 12, 12},
      // Parts without points run nothing and divide by nothing.
      {"no points", 1000, 1000, 3, 0, 0, 0, 48, 0.0f, 100, 100},
      {"no needs", 0, 0, 3, 100, 100, 100, 48, std::pow(100.0f, 0.95f) * 60.0f, 100, 100},
  };
  for (const Case& c : cases) {
    const Fps f = GameTestingUtility::GetAverageFps(c.cpuReq, c.gpuReq, c.resolution, c.cpu, c.gpu, c.ram, c.os);
    EXPECT_NEAR(f.fps, c.fps, 0.01f) << c.name;
    EXPECT_EQ(f.cpuLoad, c.cpuLoad) << c.name;
    EXPECT_EQ(f.gpuLoad, c.gpuLoad) << c.name;
    EXPECT_TRUE(std::isfinite(f.fps)) << c.name;
  }
}

TEST_F(GameTestingTest, HeatTheCoolingCannotTakeCostsProcessorAndCardPoints) {
  GameTesting::DeviceAssembly d = Device(true);
  const auto full = GameTestingUtility::DevicePoints(d);
  ASSERT_GT(full[0], 0);
  ASSERT_GT(full[1], 0);
  d.cpuMaxHeatRelease = d.gpuMaxHeatRelease = 150;
  EXPECT_EQ(GameTestingUtility::DevicePoints(d), full);
  // 91 % takes ((100 - 91) / 100)^1.5 = 2.7 % away: 10000 points become 9730.
  d.cpuMaxHeatRelease = d.gpuMaxHeatRelease = 91;
  const auto hot = GameTestingUtility::DevicePoints(d);
  EXPECT_EQ(hot[0], full[0] - static_cast<int>(std::pow(0.09f, 1.5f) * static_cast<float>(full[0])));
  EXPECT_EQ(hot[1], full[1] - static_cast<int>(std::pow(0.09f, 1.5f) * static_cast<float>(full[1])));
  // Two cards count 2^0.65 times one; memory counts per module; the system
  // adds its performance and lightness.
  d = Device(true);
  d.gpuNumber = 2;
  EXPECT_EQ(GameTestingUtility::DevicePoints(d)[1],
            static_cast<int>(std::pow(2.0f, 0.65f) * static_cast<float>(full[1])));
  EXPECT_EQ(full[2], 2 * BenchmarksController::GetBenchmarkPoints(3, d.ramValues));
  EXPECT_EQ(full[3], d.osValues[9] + d.osValues[11]);
  d.osValues.resize(11);
  EXPECT_EQ(GameTestingUtility::DevicePoints(d)[3], 0);
}

TEST_F(GameTestingTest, TheGamesFitTheParts) {
  const std::vector<GameTesting::Game>& games = GameTesting::Games();
  ASSERT_EQ(games.size(), 16u);
  const GameTesting::DeviceAssembly best = Device(true), worst = Device(false);
  for (size_t i = 0; i < games.size(); ++i) {
    const GameTesting::Game& g = games[i];
    EXPECT_EQ(g.releaseOrder, static_cast<int>(i));
    EXPECT_FALSE(g.title.empty());
    for (size_t l = 1; l < 4; ++l) {
      EXPECT_GT(g.cpuRequirements[l], g.cpuRequirements[l - 1]) << g.title;
      EXPECT_GT(g.gpuRequirements[l], g.gpuRequirements[l - 1]) << g.title;
    }
    // Two of the best memory modules with the best processor and card run
    // every game at Ultra in full HD.
    const Fps top = GameTestingUtility::GetAverageFps(g.cpuRequirements[3], g.gpuRequirements[3], 1, best);
    EXPECT_GE(top.fps, 30.0f) << g.title;
  }
  // The weakest parts run the first game smoothly at Low and the last not at Ultra.
  const GameTesting::Game& first = games.front();
  const GameTesting::Game& last = games.back();
  EXPECT_GE(GameTestingUtility::GetAverageFps(first.cpuRequirements[0], first.gpuRequirements[0], 1, worst).fps, 30.0f);
  EXPECT_LT(GameTestingUtility::GetAverageFps(last.cpuRequirements[3], last.gpuRequirements[3], 1, worst).fps, 3.0f);
  EXPECT_TRUE(GameTesting::ParseGames("{\"values\": [{\"price\": \"free\"}]}").empty());
  EXPECT_TRUE(GameTesting::ParseGames("not json").empty());
}

// One damaged game refuses the whole list, as if the list were missing: the
// tester then offers no games instead of stopping the game.
TEST_F(GameTestingTest, ADamagedGameListIsNoGames) {
  Json good = Json::parse(GameTesting::DefaultGamesString);
  ASSERT_EQ(GameTesting::ParseGames(good.dump()).size(), 16u);
  struct Case {
    const char* what;
    std::function<void(Json&)> damage;
  };
  const std::vector<Case> cases = {
      {"a text where a number belongs", [](Json& j) { j["values"][3]["price"] = "free"; }},
      {"a number where a text belongs", [](Json& j) { j["values"][0]["title"] = 12; }},
      {"a number where a list belongs", [](Json& j) { j["values"][2]["cpuRequirements"] = 4; }},
      {"a game that is not a table",
       [](Json& j) {
         j["values"][1] = Json::array({1, 2});
       }},
      {"a table where the list belongs",
       [](Json& j) {
         j["values"] = Json{{"id", 0}};
       }},
      {"no list at all", [](Json& j) { j.erase("values"); }},
      {"a list where the table belongs", [](Json& j) { j = j["values"]; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json damaged = good;
    c.damage(damaged);
    EXPECT_TRUE(GameTesting::ParseGames(damaged.dump()).empty());
  }
  // A missing member takes the empty game's value; the others stay read.
  good["values"][5].erase("price");
  const std::vector<GameTesting::Game> games = GameTesting::ParseGames(good.dump());
  ASSERT_EQ(games.size(), 16u);
  EXPECT_EQ(games[5].price, GameTesting::Game{}.price);
  EXPECT_EQ(games[5].releaseOrder, 5);
}

// ---- The devices --------------------------------------------------------------------------------

TEST_F(GameTestingTest, APlayersLaptopIsReadFromItsPartsAndAHoleIsNamed) {
  StoreLaptop(true);
  GameTesting::DeviceAssembly d = GameTesting::PlayerDevice(7, 0);
  EXPECT_EQ(d.missingKind, -1);
  EXPECT_EQ(d.cpuValues, Levels(0, true));
  EXPECT_EQ(d.osValues, Levels(6, true));
  EXPECT_EQ(d.ramAmount, 2);
  EXPECT_EQ(d.cpuMaxHeatRelease, 91);
  EXPECT_EQ(d.gpuNumber, 1);
  // A heat figure the save lacks takes nothing away (as the browser shows it).
  Data::DeleteKey("LaptopMaxGpuHeatRelease0");
  EXPECT_EQ(GameTesting::PlayerDevice(7, 0).gpuMaxHeatRelease, 100);

  Data::ResetAll();
  Data::StartFreshSave();
  Data::InitializeComponentsDatabase(false);
  StoreLaptop(false);
  d = GameTesting::PlayerDevice(7, 0);
  EXPECT_EQ(d.missingKind, 6);
  EXPECT_EQ(GameTestingUtility::GetAverageFps(350, 1250, 1, d).fps, 0.0f);
  EXPECT_EQ(GameTesting::PlayerDevice(7, 4).missingKind, 0);  // no such laptop
  EXPECT_EQ(GameTesting::RivalDevice(9, 3, 0).missingKind, 0);
  EXPECT_EQ(GameTesting::RivalDevice(9, 99, 0).missingKind, 0);
}

TEST_F(GameTestingTest, ARivalsPcIsReadFromTheCatalogueWithItsHeatAndCards) {
  const int ownCpu = StorePart(0, Levels(0, true));
  auto part = [](int kind, std::vector<int32_t> values) {
    NewsComponent c;
    c.name = "Part";
    c.values_arr.value = std::move(values);
    Data::SetNewComponent(kind, 2, Data::GetComponentsNumber(kind, 2), c);
  };
  part(1, Levels(1, true));
  part(3, Levels(3, false));
  part(6, Levels(6, false));
  NewsComponent pc;
  pc.name = "Rival PC";
  pc.laptop_component_companies.value = {2, 2, -1, 2, 2, 2, 2, 2, 2, 2};
  pc.laptop_component_ids.value = {0, 0, ownCpu, 0, 0, 0, 0, 0, 0, 0};
  pc.ram_number = 4;
  pc.gpuNumber = 2;
  pc.add_values_arr.value = {0, 3, 80, 70};
  Data::SetNewComponent(9, 2, 0, pc);
  const GameTesting::DeviceAssembly d = GameTesting::RivalDevice(9, 2, 0);
  EXPECT_EQ(d.missingKind, -1);
  EXPECT_EQ(d.cpuValues, Levels(0, true));  // the player's own processor
  EXPECT_EQ(d.gpuValues, Levels(1, true));
  EXPECT_EQ(d.ramAmount, 4);
  EXPECT_EQ(d.cpuMaxHeatRelease, 80);
  EXPECT_EQ(d.gpuMaxHeatRelease, 70);
  EXPECT_EQ(d.gpuNumber, 2);
  // A part the catalogue lacks makes a hole, not an error.
  pc.laptop_component_ids.value[3] = 9;
  Data::SetNewComponent(9, 2, 0, pc);
  EXPECT_EQ(GameTesting::RivalDevice(9, 2, 0).missingKind, 1);
}

// ---- Stored results -----------------------------------------------------------------------------

TEST_F(GameTestingTest, EachDeviceKeepsItsBestResultPerGameLevelAndResolution) {
  EXPECT_EQ(GameTestingUtility::ResultsKey(true, -1, 3), "PCGameTestsResult0.3");
  EXPECT_EQ(GameTestingUtility::ResultsKey(true, 0, 3), "PCGameTestsResult1.3");
  EXPECT_EQ(GameTestingUtility::ResultsKey(false, 4, 12), "LaptopGameTestsResult5.12");
  EXPECT_TRUE(GameTestingUtility::GetGameTestResults(true, -1, 3).empty());

  GameTestingUtility::AddGameTestData(true, -1, 3, 4, 1, 1, 80.5f);
  GameTestingUtility::AddGameTestData(true, -1, 3, 4, 1, 1, 60.0f);   // worse: kept 80.5
  GameTestingUtility::AddGameTestData(true, -1, 3, 4, 1, 2, 50.25f);  // another resolution
  GameTestingUtility::AddGameTestData(true, -1, 3, 4, 1, 1, 90.0f);   // better
  GameTestingUtility::AddGameTestData(true, 0, 3, 0, 0, 0, 200.0f);   // rival 0's PC 3
  EXPECT_EQ(GameTestingUtility::GetGameTestResults(true, -1, 3),
            (std::vector<Result>{{4, 1, 1, 90.0f}, {4, 1, 2, 50.25f}}));
  EXPECT_EQ(GameTestingUtility::GetGameTestResults(true, 0, 3), (std::vector<Result>{{0, 0, 0, 200.0f}}));
  EXPECT_EQ(Data::GetString("PCGameTestsResult1.3"),
            R"({"results":[{"gameId":0,"graphicsLevel":0,"resolution":0,"fps":200.0}]})");
}

TEST_F(GameTestingTest, DamagedResultsAreNoResultsAndAreStartedAfresh) {
  const std::string key = "LaptopGameTestsResult0.0";
  for (const char* text : {"{not json", "[1,2]", R"({"results": 5})", R"({"results":[{"gameId":"x"}]})"}) {
    Data::SetString(key, text);
    EXPECT_TRUE(GameTestingUtility::GetGameTestResults(false, -1, 0).empty()) << text;
  }
  GameTestingUtility::AddGameTestData(false, -1, 0, 2, 3, 4, 33.0f);
  EXPECT_EQ(GameTestingUtility::GetGameTestResults(false, -1, 0), (std::vector<Result>{{2, 3, 4, 33.0f}}));
  // Results naming no game, level or resolution of the lists are not shown.
  Data::SetString(key, R"({"results":[{"gameId":99,"graphicsLevel":0,"resolution":0,"fps":1},)"
                       R"({"gameId":1,"graphicsLevel":7,"resolution":0,"fps":1},)"
                       R"({"gameId":1,"graphicsLevel":0,"resolution":-1,"fps":1},)"
                       R"({"gameId":1,"graphicsLevel":2,"resolution":1,"fps":12.5}]})");
  EXPECT_EQ(GameTestingUtility::GetGameTestResults(false, -1, 0), (std::vector<Result>{{1, 2, 1, 12.5f}}));
}

TEST_F(GameTestingTest, TheOfferedGamesComeFromTheReleasedList) {
  EXPECT_EQ(GameTesting::ReleasedGames(), (std::vector<int>{0, 1, 2, 3}));
  Data::SetIntArray("games_released", {0, 1});
  EXPECT_EQ(GameTesting::ReleasedGames(), (std::vector<int>{0, 1, 2, 3}));
  Data::SetIntArray("games_released", {0, 1, 2, 3, 5, 40, -1, 5});
  EXPECT_EQ(GameTesting::ReleasedGames(), (std::vector<int>{0, 1, 2, 3, 5}));
}

// ---- A run ----------------------------------------------------------------------------------------

struct GameRunTest : GameTestingTest {
  void SetUp() override {
    GameTestingTest::SetUp();
    tester.Start();
    ConnectTestWallet(tester, wallet);
    StoreLaptop(true);
    GameTesting::SetDeviceAssembly(7, 0);
    tester.OpenGameManager(true);
  }
  // Frames of `dt` for `seconds`.
  void Run(float seconds, float dt = 1.0f / 30.0f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) tester.Update(dt);
  }
  // The run button on game `game`, then the loading cover until the run starts.
  void StartRun(int game) {
    tester.ClickGame(game);
    ASSERT_TRUE(tester.RunOffered());
    tester.ClickRunButton();
    Run(GameTesting::kLoadingSeconds + 0.05f);
    ASSERT_TRUE(tester.gameRunning) << tester.errorText;
  }
  GameTesting tester;
  int wallet = 30;
};

TEST_F(GameRunTest, ARunEndsInItsResultsAndStoresTheBestAverage) {
  StartRun(0);
  EXPECT_EQ(tester.phase, GameTesting::Phase::Running);
  Run(5.0f);
  ASSERT_TRUE(tester._finishButtonShown);
  EXPECT_EQ(tester.progressText, "100%");
  EXPECT_NE(tester.statisticsText.find("FPS: "), std::string::npos);
  EXPECT_FALSE(tester.QuitGameTesting());  // past the nominal time only the finish button ends it
  const int64_t total = tester._totalFps;
  const int frames = tester._frames;
  tester.FinishGameTesting();
  tester.FinishGameTesting();  // the ending quarter second does not finish it again
  ASSERT_TRUE(tester.resultsOpen);
  EXPECT_EQ(tester.results.game, 0);
  EXPECT_NEAR(tester.results.avgFps, static_cast<float>(total) / static_cast<float>(frames), 0.05f);
  EXPECT_LE(tester.results.minFps, tester.results.maxFps);
  EXPECT_GE(tester.results.minCpu, 1);
  EXPECT_LE(tester.results.maxGpu, 100);
  Run(0.3f);
  EXPECT_FALSE(tester.gameRunning);
  EXPECT_EQ(tester.phase, GameTesting::Phase::Idle);
  const std::vector<Result> stored = GameTestingUtility::GetGameTestResults(false, -1, 0);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].gameId, 0);
  EXPECT_NEAR(stored[0].fps, static_cast<float>(total) / static_cast<float>(frames), 0.01f);
  tester.CloseResults();
  EXPECT_FALSE(tester.resultsOpen);

  // The designer's working values are measured and never stored.
  GameTesting::SetDeviceAssembly(Levels(0, true), Levels(1, true), Levels(3, true), Levels(6, true), 2, 100, 100, 1);
  StartRun(2);
  Run(5.0f);
  tester.FinishGameTesting();
  EXPECT_TRUE(tester.resultsOpen);
  EXPECT_EQ(GameTestingUtility::GetGameTestResults(false, -1, 0).size(), 1u);
}

TEST_F(GameRunTest, QuittingIsRefusedInTheLastSecondButTheGameCanAlwaysStopARun) {
  tester.totalTestingTime = 20.0f;
  StartRun(0);
  Run(18.5f);
  EXPECT_TRUE(tester.QuitGameTesting());
  EXPECT_FALSE(tester.gameRunning);
  Run(0.3f);
  EXPECT_EQ(tester.phase, GameTesting::Phase::Idle);
  EXPECT_FALSE(tester.resultsOpen);

  StartRun(0);
  Run(19.2f);
  EXPECT_FALSE(tester.QuitGameTesting());
  EXPECT_TRUE(tester.gameRunning);
  // The device switched off: the run stops at once and nothing is stored.
  tester.ForceStopGameTesting();
  EXPECT_FALSE(tester.gameRunning);
  EXPECT_EQ(tester.phase, GameTesting::Phase::Idle);
  EXPECT_FALSE(tester.coverShown);
  EXPECT_TRUE(GameTestingUtility::GetGameTestResults(false, -1, 0).empty());
  // Also under the loading cover, before the run has started.
  tester.ClickRunButton();
  Run(1.0f);
  tester.ForceStopGameTesting();
  Run(2.0f);
  EXPECT_FALSE(tester.gameRunning);
  EXPECT_EQ(tester.phase, GameTesting::Phase::Idle);
}

TEST_F(GameRunTest, LoadsWanderAroundTheirTargetsWithinBounds) {
  // The first frame of the first run moves the loads halfway from 50 and 95
  // toward their targets, give or take a tenth of the target.
  tester.ClickGame(0);
  tester.StartGameTesting();
  ASSERT_TRUE(tester.gameRunning);
  const int cpuTarget = tester._targetCpuUsage, gpuTarget = tester._targetGpuUsage;
  tester.Update(1.0f / 60.0f);
  EXPECT_GE(tester._cpu, std::clamp(50 + (cpuTarget - 50) / 2 - cpuTarget / 10, cpuTarget - 25, cpuTarget + 25));
  EXPECT_LE(tester._cpu, std::clamp(50 + (cpuTarget - 50) / 2 + cpuTarget / 10, cpuTarget - 25, cpuTarget + 25));
  EXPECT_GE(tester._gpu, std::clamp(95 + (gpuTarget - 95) / 2 - gpuTarget / 10, gpuTarget - 25, gpuTarget + 25));
  EXPECT_LE(tester._gpu, std::clamp(95 + (gpuTarget - 95) / 2 + gpuTarget / 10, gpuTarget - 25, gpuTarget + 25));
  // A target of 100 from 100 moves by -10..9 every tenth frame.
  tester._targetCpuUsage = tester._targetGpuUsage = 100;
  tester._cpu = tester._gpu = 100;
  for (int f = 0; f < 600; ++f) {
    const int before = tester._cpu;
    const bool step = tester._frames % 10 == 0;
    tester.Update(1.0f / 60.0f);
    if (step) {
      const int half = (100 - before) / 2;
      EXPECT_GE(tester._cpu, std::clamp(before + half - 10, 75, 125));
      EXPECT_LE(tester._cpu, std::clamp(before + half + 9, 75, 125));
    }
    EXPECT_GE(tester.ShownCpu(), 1);
    EXPECT_LE(tester.ShownGpu(), 100);
    EXPECT_GE(tester._fps, 1);
  }
  // A target below 10 has no spread and still moves.
  tester._targetCpuUsage = tester._targetGpuUsage = 4;
  tester._frames = 0;
  tester._cpu = tester._gpu = 20;
  tester.Update(1.0f / 60.0f);
  EXPECT_EQ(tester._cpu, 12);
}

TEST_F(GameRunTest, PaidGamesAreBoughtOnceForEverySlotAndAdsGrantNothing) {
  tester.ClickGame(1);  // 25 gems
  EXPECT_FALSE(tester.RunOffered());
  tester.ClickRunButton();
  EXPECT_EQ(tester.phase, GameTesting::Phase::Idle);
  // No advertisement plays, so the free run never comes.
  tester.ClickFreeRun();
  EXPECT_FALSE(tester._freeRun);
  EXPECT_FALSE(tester.RunOffered());
  bool rewarded = false;
  AdsController::ShowRewardedAds([&] { rewarded = true; });
  EXPECT_FALSE(rewarded);
  EXPECT_TRUE(AdsController::ShowInterstitialAd());

  wallet = 10;
  tester.ClickBuyGame();  // refused: nothing changes
  EXPECT_FALSE(tester.RunOffered());
  EXPECT_EQ(wallet, 10);
  wallet = 30;
  tester.ClickBuyGame();
  EXPECT_EQ(wallet, 5);
  EXPECT_TRUE(tester.RunOffered());
  EXPECT_TRUE(GameTesting::Bought(1));
  Data::StartFreshSave();  // another slot: the game stays bought
  EXPECT_TRUE(GameTesting::Bought(1));
  tester.ClickBuyGame();
  EXPECT_EQ(wallet, 5);

  // The choices stay when another game's page opens, within their ranges.
  tester.ClickGraphicsLevelButton(5);
  tester.ClickResolutionButton(-1);
  tester.ClickGame(0);
  EXPECT_EQ(tester._selGraphicsLevel, 3);
  EXPECT_EQ(tester._selResolution, 0);
  tester.CloseGameManager();
  EXPECT_FALSE(tester._infoOpened);
  EXPECT_TRUE(tester.managerOpen);
  tester.CloseGameManager();
  EXPECT_FALSE(tester.managerOpen);
}

// A device short of a part names that one part, in the singular, and a
// tester with no device at all asks for its processor first.
TEST_F(GameRunTest, ADeviceWithoutAPartNamesThatPart) {
  const bool languageWasLoaded = LanguageController::Inited();
  LanguageController::UpdateLanguage();
  const std::pair<int, const char*> cases[] = {
      {0, "processor"}, {1, "graphics card"}, {3, "memory"}, {6, "operating system"}, {-1, "processor"}};
  for (const auto& [kind, part] : cases) {
    SCOPED_TRACE(part);
    tester.deviceSet = kind >= 0;
    tester.deviceAssembly.missingKind = kind;
    tester.ClickGame(0);
    tester.ClickRunButton();
    Run(GameTesting::kLoadingSeconds + 0.05f);
    EXPECT_FALSE(tester.gameRunning);
    EXPECT_EQ(tester.errorText, std::string("This device has no ") + part + ", so no game can run on it.");
  }
  if (!languageWasLoaded) LanguageController::Reset();
}

TEST_F(GameRunTest, AGameTheDeviceCannotRunSaysSoOnItsPage) {
  Data::ResetAll();
  Data::StartFreshSave();
  Data::InitializeComponentsDatabase(false);
  StoreLaptop(false);
  GameTesting::SetDeviceAssembly(7, 0);
  tester.ClickGame(0);
  tester.ClickRunButton();
  Run(GameTesting::kLoadingSeconds + 0.05f);
  EXPECT_FALSE(tester.gameRunning);
  EXPECT_EQ(tester.phase, GameTesting::Phase::Idle);
  EXPECT_FALSE(tester.coverShown);
  EXPECT_FALSE(tester.errorText.empty());
  EXPECT_NE(tester.errorText, LanguageController::GetCapString("could_not_run_the_game"));
  // The weakest parts cannot run a later game at Ultra in 8K.
  GameTesting::SetDeviceAssembly(Levels(0, false), Levels(1, false), Levels(3, false), Levels(6, false), 1, 100, 100,
                                 1);
  tester.ClickGame(15);
  tester.ClickGraphicsLevelButton(3);
  tester.ClickResolutionButton(4);
  tester._freeRun = true;
  tester.ClickRunButton();
  Run(GameTesting::kLoadingSeconds + 0.05f);
  EXPECT_FALSE(tester.gameRunning);
  EXPECT_EQ(tester.errorText, LanguageController::GetCapString("could_not_run_the_game"));
  Run(GameTesting::kErrorSeconds);
  EXPECT_TRUE(tester.errorText.empty());
}

}  // namespace
