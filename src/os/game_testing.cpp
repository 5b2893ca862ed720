/*
 * Simulates running a game on a device: the player picks a game and settings, and the run plays
 * out frame rates and loads around computed targets. ClickRunButton leaves Idle for Loading, and
 * from there Update, called with the frame time, drives the phases: StartGameTesting works out the
 * targets, CheckGameRunning takes a sample per call, and Ending leads back to Idle.
 * FinishGameTesting turns the collected totals into results, while quitting or a forced stop gives
 * none. The games come from the built-in JSON text, and a game's position in that list is its id
 * throughout, also in the stored released and bought lists.
 */
#include "os/game_testing.h"

#include <algorithm>
#include <cmath>

#include "designer/product_formulas.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/safe_json.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/json_fields.h"
#include "state/language_controller.h"

// The sixteen games, in the order the calendar releases them. Their names
// are the game's own; the demands are benchmark points of the processor and
// the graphics card at Low, Medium, High and Ultra. Memory scores far fewer
// points than processors in this game's parts, so it is the memory that
// holds the best devices back: the demands are set so that the first
// year's weakest parts run the first games smoothly and not the last one at
// Ultra, and two of the best memory modules with the best processor and card
// run every game at Ultra in full HD.
const char* const GameTesting::DefaultGamesString = R"({"values":[
{"id":"lambda_station","title":"Lambda Station","logoLink":"","gameplayVideoLink":"","price":0,
 "cpuRequirements":[450,560,670,760],"gpuRequirements":[1600,1800,2000,2150],"releaseOrder":0,"previewImageLink":""},
{"id":"neon_boulevard","title":"Neon Boulevard","logoLink":"","gameplayVideoLink":"","price":25,
 "cpuRequirements":[560,730,880,1000],"gpuRequirements":[1800,2150,2300,2500],"releaseOrder":1,"previewImageLink":""},
{"id":"block_frontier","title":"Block Frontier","logoLink":"","gameplayVideoLink":"","price":0,
 "cpuRequirements":[1350,1550,1750,1950],"gpuRequirements":[2150,2800,3350,3850],"releaseOrder":2,"previewImageLink":""},
{"id":"mirror_labs","title":"Mirror Labs","logoLink":"","gameplayVideoLink":"","price":25,
 "cpuRequirements":[3750,4350,4900,5400],"gpuRequirements":[10000,13250,15000,17750],"releaseOrder":3,"previewImageLink":""},
{"id":"dragonspine","title":"Dragonspine Saga","logoLink":"","gameplayVideoLink":"","price":25,
 "cpuRequirements":[2100,2450,2750,3000],"gpuRequirements":[5000,6900,8050,9300],"releaseOrder":4,"previewImageLink":""},
{"id":"strike_protocol","title":"Strike Protocol","logoLink":"","gameplayVideoLink":"","price":0,
 "cpuRequirements":[2450,2750,3000,3250],"gpuRequirements":[6900,9300,10750,12000],"releaseOrder":5,"previewImageLink":""},
{"id":"harbor_heist","title":"Harbor Heist","logoLink":"","gameplayVideoLink":"","price":50,
 "cpuRequirements":[3150,3750,4350,4900],"gpuRequirements":[10750,14500,16500,18750],"releaseOrder":6,"previewImageLink":""},
{"id":"witchwood","title":"Hunter of Witchwood","logoLink":"","gameplayVideoLink":"","price":50,
 "cpuRequirements":[3750,4350,4900,5400],"gpuRequirements":[13750,18250,20000,22000],"releaseOrder":7,"previewImageLink":""},
{"id":"last_drop","title":"Last Drop Royale","logoLink":"","gameplayVideoLink":"","price":25,
 "cpuRequirements":[3750,4350,4900,5400],"gpuRequirements":[14500,18750,20500,22250],"releaseOrder":8,"previewImageLink":""},
{"id":"skybuild_arena","title":"Skybuild Arena","logoLink":"","gameplayVideoLink":"","price":0,
 "cpuRequirements":[3750,4350,4900,5400],"gpuRequirements":[12000,15500,17250,18750],"releaseOrder":9,"previewImageLink":""},
{"id":"dust_and_iron","title":"Dust and Iron","logoLink":"","gameplayVideoLink":"","price":50,
 "cpuRequirements":[5400,5850,6300,6750],"gpuRequirements":[20500,26500,29000,31250],"releaseOrder":10,"previewImageLink":""},
{"id":"after_the_bloom","title":"After the Bloom","logoLink":"","gameplayVideoLink":"","price":50,
 "cpuRequirements":[5400,5850,6300,6750],"gpuRequirements":[21500,27750,30500,33250],"releaseOrder":11,"previewImageLink":""},
{"id":"chrome_skyline","title":"Chrome Skyline 2099","logoLink":"","gameplayVideoLink":"","price":50,
 "cpuRequirements":[5850,6300,6750,7550],"gpuRequirements":[25750,33250,36750,40000],"releaseOrder":12,"previewImageLink":""},
{"id":"coastline_rally","title":"Coastline Rally","logoLink":"","gameplayVideoLink":"","price":50,
 "cpuRequirements":[4900,5400,5850,6300],"gpuRequirements":[16500,21500,23750,25750],"releaseOrder":13,"previewImageLink":""},
{"id":"zone_of_echoes","title":"Zone of Echoes","logoLink":"","gameplayVideoLink":"","price":50,
 "cpuRequirements":[7550,8350,9100,9800],"gpuRequirements":[33250,43000,47250,51750],"releaseOrder":14,"previewImageLink":""},
{"id":"harbor_heist_2","title":"Harbor Heist II","logoLink":"","gameplayVideoLink":"","price":50,
 "cpuRequirements":[9100,9800,10500,11750],"gpuRequirements":[40000,51750,57000,64000],"releaseOrder":15,"previewImageLink":""}
]})";

namespace {

// The notice for a device without a part of `kind`, naming that one part.
const char* MissingPartKey(int kind) {
  // The processor is the default, so kind 0 and any kind not listed give its notice.
  switch (kind) {
    case 1:
      return "game_tester_no_video_card";
    case 3:
      return "game_tester_no_ram";
    case 6:
      return "game_tester_no_os";
    default:
      return "game_tester_no_processor";
  }
}

bool ReadGame(const Json& j, GameTesting::Game& g, std::string& error) {
  std::vector<int32_t> cpu, gpu;
  // Stops at the first member that cannot be read, with `error` describing it. `g` may then be
  // half filled, so the caller has to discard it.
  if (!j.is_object() || !ReadJsonMember(j, "id", g.id, error, "id") ||
      !ReadJsonMember(j, "title", g.title, error, "title") ||
      !ReadJsonMember(j, "logoLink", g.logoLink, error, "logoLink") ||
      !ReadJsonMember(j, "gameplayVideoLink", g.gameplayVideoLink, error, "gameplayVideoLink") ||
      !ReadJsonMember(j, "price", g.price, error, "price") ||
      !ReadJsonMember(j, "cpuRequirements", cpu, error, "cpuRequirements") ||
      !ReadJsonMember(j, "gpuRequirements", gpu, error, "gpuRequirements") ||
      !ReadJsonMember(j, "releaseOrder", g.releaseOrder, error, "releaseOrder") ||
      !ReadJsonMember(j, "previewImageLink", g.previewImageLink, error, "previewImageLink"))
    return false;
  // Brings both lists to exactly four demands, one per graphics level: [450, 560] becomes 450,
  // 560, 0, 0, and entries past the fourth are dropped.
  for (size_t i = 0; i < 4; ++i) {
    g.cpuRequirements[i] = i < cpu.size() ? cpu[i] : 0;
    g.gpuRequirements[i] = i < gpu.size() ? gpu[i] : 0;
  }
  return true;
}

std::string Cap(const char* key) { return LanguageController::GetCapString(key); }

}  // namespace

std::vector<GameTesting::Game> GameTesting::ParseGames(std::string_view text) {
  std::vector<Game> games;
  Json j;
  std::string error;
  // The tests run from left to right, so "values" is looked up only in an object that has it.
  if (!SafeJson::Parse(text, j, error) || !j.is_object() || !j.contains("values") || !j["values"].is_array()) {
    CustomDebug::LogError("The game tester's games could not be read: " + error);
    return games;
  }
  for (const Json& v : j["values"]) {
    Game g;
    if (!ReadGame(v, g, error)) {
      CustomDebug::LogError("A game of the game tester could not be read: " + error);
      // One unreadable game gives up the whole list. Leaving out just that game would shift the
      // later ones, and their positions are the ids that saves refer to.
      return {};
    }
    games.push_back(std::move(g));
  }
  return games;
}

const std::vector<GameTesting::Game>& GameTesting::Games() {
  // Parsed once, on the first call. The list never changes afterwards, so pointers to its games,
  // such as OpenGame's, stay valid.
  static const std::vector<Game> games = ParseGames(DefaultGamesString);
  return games;
}

std::vector<int> GameTesting::ReleasedGames() {
  std::vector<int32_t> stored = Data::GetIntArray("games_released", {0, 1, 2, 3});
  // A stored list with fewer than four entries is replaced by the first four games.
  if (stored.size() < 4) stored = {0, 1, 2, 3};
  // Keeps the stored order but drops ids outside the list and repeats: {0, 1, 1, 20, 5} gives {0,
  // 1, 5}. The answer can therefore be shorter than four.
  std::vector<int> out;
  const int count = static_cast<int>(Games().size());
  for (int32_t g : stored)
    if (g >= 0 && g < count && std::find(out.begin(), out.end(), g) == out.end()) out.push_back(g);
  return out;
}

bool GameTesting::Bought(int id) {
  // The setting may not exist yet, which means nothing has been bought.
  const auto bought = Data::GetIntArraySetting("games_bought");
  return bought && std::find(bought->begin(), bought->end(), id) != bought->end();
}

// ---- The manager --------------------------------------------------------------------------------

GameTesting::GameTesting() { Instance = this; }

GameTesting::~GameTesting() {
  // A newer manager may already have taken over Instance, and its pointer must survive.
  if (Instance == this) Instance = nullptr;
}

void GameTesting::Start() {
  const std::vector<Game>& games = Games();
  CustomDebug::PlatformLog("Game tester: " + std::to_string(games.size()) + " games" +
                           (games.empty() ? std::string() : ", the first " + games.front().title));
  // No gameplay videos come with the game: every run shows the game's
  // picture and lasts until the finish button, shown after five seconds.
  totalTestingTime = 5.0f;
  LogosLoaded = !games.empty();
}

void GameTesting::OpenGameManager(bool fromOs) {
  _fromOs = fromOs;
  managerOpen = true;
  // The manager opens on the list, even if a game's page was showing before.
  _infoOpened = false;
}

void GameTesting::CloseGameManager() {
  // The first close only leaves the game's page; the manager itself closes on the next one.
  if (_infoOpened) {
    _infoOpened = false;
    return;
  }
  managerOpen = false;
}

// Gives the selected game, or null while the id lies outside the list. The callers use that null
// as their test for a selection.
const GameTesting::Game* GameTesting::OpenGame() const {
  const std::vector<Game>& games = Games();
  return _runningGameId >= 0 && _runningGameId < static_cast<int>(games.size())
             ? &games[static_cast<size_t>(_runningGameId)]
             : nullptr;
}

void GameTesting::ClickGame(int id) {
  if (id < 0 || id >= static_cast<int>(Games().size())) return;
  _infoOpened = true;
  _runningGameId = id;
  errorText.clear();
  // A step of 0 keeps the previous choice and only brings it within bounds, so the settings carry
  // over from game to game.
  ClickGraphicsLevelButton(0);
  ClickResolutionButton(0);
}

bool GameTesting::RunOffered() const {
  const Game* g = OpenGame();
  // Three ways to a run: the game costs nothing, a rewarded ad has granted one, or the game is
  // bought.
  return g && (g->price <= 0 || _freeRun || Bought(_runningGameId));
}

void GameTesting::ClickGraphicsLevelButton(int step) {
  // Held within the list, since StartGameTesting uses the level as an index into the game's
  // demands.
  _selGraphicsLevel = std::clamp(_selGraphicsLevel + step, 0, static_cast<int>(GRAPHICS_LEVELS.size()) - 1);
}

void GameTesting::ClickResolutionButton(int step) {
  _selResolution = std::clamp(_selResolution + step, 0, static_cast<int>(RESOLUTIONS.size()) - 1);
}

void GameTesting::ClickBuyGame() {
  const Game* g = OpenGame();
  // Nothing is sold while the game can be run anyway, which includes a free run still waiting to
  // be used.
  if (!g || RunOffered()) return;
  // The gems go first, and the game is stored only if the hook reports success. With no hook
  // connected nothing can be bought.
  if (!hooks.removeGems || !hooks.removeGems(g->price)) return;
  auto bought = Data::GetIntArraySetting("games_bought");
  std::vector<int32_t> list = bought ? *bought : std::vector<int32_t>{};
  // No repeat can arise here, because RunOffered has already ruled out a game that is in the list.
  list.push_back(_runningGameId);
  Data::SetIntArraySetting("games_bought", std::move(list));
}

void GameTesting::ClickFreeRun() {
  if (!OpenGame() || RunOffered() || !hooks.showRewardedAds) return;
  // The grant belongs to the manager: it opens any game's run until a game
  // that is not bought is run.
  hooks.showRewardedAds([this] { _freeRun = true; });
}

void GameTesting::ClickRunButton() {
  // A click during loading, running or ending is ignored, so one run cannot start over another.
  if (phase != Phase::Idle || !RunOffered()) return;
  phase = Phase::Loading;
  coverShown = true;
  // The cover's time doubles as the loading clock: Update starts the run once it reaches
  // kLoadingSeconds.
  coverTime = 0;
  errorText.clear();
  resultsOpen = false;
  // A bought game does not use up the grant, which then remains for another game.
  if (!Bought(_runningGameId)) _freeRun = false;
}

void GameTesting::ShowError(const std::string& text) {
  // Returning to Idle ends the attempt, so the run button works again while the notice is still
  // showing.
  phase = Phase::Idle;
  coverShown = false;
  errorText = text;
  // Starting from 0 gives a new notice its full kErrorSeconds, even when it replaces an older one.
  errorTime = 0;
}

void GameTesting::StartGameTesting() {
  const Game* g = OpenGame();
  if (!g) {
    ShowError(Cap("could_not_run_the_game"));
    return;
  }
  // Fixes the game for this run. The results use this id, so selecting another game meanwhile does
  // not relabel them.
  _runGame = _runningGameId;
  // A negative missingKind means the device is complete. With no device set at all, kind 0 is
  // passed and the notice names the processor.
  if (!deviceSet || deviceAssembly.missingKind >= 0) {
    // A device without one of the four parts has nothing to run the game on.
    ShowError(Cap(MissingPartKey(deviceSet ? deviceAssembly.missingKind : 0)));
    return;
  }
  const size_t level = static_cast<size_t>(_selGraphicsLevel);
  const GameTestingUtility::Fps f = GameTestingUtility::GetAverageFps(
      g->cpuRequirements[level], g->gpuRequirements[level], _selResolution, deviceAssembly);
  targetFps = f.fps;
  _targetCpuUsage = f.cpuLoad;
  _targetGpuUsage = f.gpuLoad;
  // Below 3 frames per second the game counts as not running at all, and no results are made.
  if (targetFps < 3.0f) {
    ShowError(Cap("could_not_run_the_game"));
    return;
  }
  phase = Phase::Running;
  gameRunning = true;
  _lastFrameUpdate = 0;
  pictureFrame = 0;
  _testingTime = 0;
  // A count of 0 also makes the first CheckGameRunning pick new loads at once. `_cpu` and `_gpu`
  // are not reset, so the loads start from where they last stood.
  _frames = 0;
  _totalFps = _totalCpuUsage = _totalGpuUsage = 0;
  // The lows start at or above any possible sample and the highs at 0, so the first frame sets
  // them: the frame rate stays within 10000 and the shown loads within 100.
  _minFps = 100000;
  _maxFps = 0;
  _minCpuUsage = _minGpuUsage = 100;
  _maxCpuUsage = _maxGpuUsage = 0;
  _finishButtonShown = false;
  progressFill = 0;
  progressText = "0%";
}

bool GameTesting::QuitGameTesting() {
  // Refused in the last second before the finish button is due. With a total of 5 s, quitting
  // works up to 4 s into the run.
  if (phase != Phase::Running || !gameRunning || totalTestingTime - _testingTime < 1.0f) return false;
  gameRunning = false;
  phase = Phase::Ending;
  endingTime = 0;
  return true;
}

// Skips the Ending phase and goes straight to Idle, with no results. It works during loading as
// well.
void GameTesting::ForceStopGameTesting() {
  if (phase == Phase::Idle && !gameRunning) return;
  gameRunning = false;
  phase = Phase::Idle;
  coverShown = false;
}

void GameTesting::FinishGameTesting() {
  // Only a run in progress finishes, and only once: the quarter second in
  // which it ends does not finish it again.
  if (phase != Phase::Running || !gameRunning) return;
  phase = Phase::Ending;
  endingTime = 0;
  // At least 1, so finishing before the first sample does not divide by zero.
  const float frames = static_cast<float>(std::max(1, _frames));
  results = Results{};
  results.game = _runGame;
  // A total of 603 over 10 frames gives 60.3.
  results.avgFps = CustomMath::Round(static_cast<float>(_totalFps) / frames, 1);
  results.avgCpu = CustomMath::Round(static_cast<float>(_totalCpuUsage) / frames, 1);
  results.avgGpu = CustomMath::Round(static_cast<float>(_totalGpuUsage) / frames, 1);
  // Without a sample the low would still hold its starting value of 100000, so 0 is given instead.
  // The lows of both loads are treated the same way.
  results.minFps = _frames > 0 ? _minFps : 0;
  results.maxFps = _maxFps;
  results.minCpu = _frames > 0 ? _minCpuUsage : 0;
  results.maxCpu = _maxCpuUsage;
  results.minGpu = _frames > 0 ? _minGpuUsage : 0;
  results.maxGpu = _maxGpuUsage;
  resultsOpen = true;
  // The recorded average is the unrounded one; the results shown to the player are rounded to one
  // decimal.
  if (_recordResults && _frames > 0)
    GameTestingUtility::AddGameTestData(_officeId == 9, _company, _id, _runGame, _selGraphicsLevel, _selResolution,
                                        static_cast<float>(_totalFps) / frames);
}

void GameTesting::CloseResults() { resultsOpen = false; }

// The simulated load may leave the range of a percentage: around a target of 95 it can reach 120,
// and around 10 it can fall to -15.
int GameTesting::ShownCpu() const { return std::clamp(_cpu, 1, 100); }
int GameTesting::ShownGpu() const { return std::clamp(_gpu, 1, 100); }

void GameTesting::Update(float dt) {
  // A frame time that is negative or not a number counts as 0. Added to the timers, NaN would stay
  // there and no phase would ever end.
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  if (!errorText.empty()) {
    errorTime += dt;
    if (errorTime >= kErrorSeconds) errorText.clear();
  }
  if (coverShown) coverTime += dt;
  switch (phase) {
    case Phase::Loading:
      // StartGameTesting moves on to Running, or back to Idle with a notice. The first sample is
      // taken on the next Update, since one call handles one phase.
      if (coverTime >= kLoadingSeconds) StartGameTesting();
      break;
    case Phase::Running:
      CheckGameRunning(dt);
      break;
    case Phase::Ending:
      endingTime += dt;
      if (endingTime >= kEndingSeconds) {
        // FinishGameTesting leaves this flag set, unlike QuitGameTesting, so it is cleared here
        // for both.
        gameRunning = false;
        phase = Phase::Idle;
        coverShown = false;
      }
      break;
    case Phase::Idle:
      break;
  }
  // The loading cover lifts a second after the run has started.
  if (coverShown && phase != Phase::Loading && coverTime >= kLoadingSeconds + 1.0f) coverShown = false;
}

void GameTesting::CheckGameRunning(float dt) {
  // New loads are drawn every tenth frame, starting with the first. The frames between repeat the
  // same values but still count in the averages.
  if (_frames % 10 == 0) {
    // The loads move halfway to their targets, give or take a tenth of the
    // target; the frame rate follows the busier of the two.
    auto step = [](int target, int current) {
      // For a target of 80 and a load of 40, half is 20 and the spread 8, so the load rises by
      // something between 12 and 28.
      const int half = (target - current) / 2, spread = target / 10;
      // Targets below 10 have a spread of 0, which leaves no range to draw from, so the load moves
      // by exactly half.
      return current + (spread > 0 ? Random::RangeExclusive(half - spread, half + spread) : half);
    };
    const int cpu = step(_targetCpuUsage, _cpu);
    const int gpu = step(_targetGpuUsage, _gpu);
    // At least 1, because it divides the frame rate below and both loads can be 0 or less.
    const float busiest = static_cast<float>(std::max(1, std::max(cpu, gpu)));
    const float target = static_cast<float>(std::max(_targetCpuUsage, _targetGpuUsage));
    // The rate is inverse to the load: with targetFps 60 and a target of 80, a busiest load of 100
    // gives 48 and one of 64 gives 75. The lower bound of 1 also keeps 1 / _fps below defined.
    _fps = std::clamp(Num::FloatToInt(targetFps * target / busiest), 1, 10000);
    // Keeps the load within 25 of its target: starting from 0 with a target of 90, a draw of 45 is
    // lifted to 65. The frame rate was taken from the load before this bound.
    _cpu = std::clamp(cpu, _targetCpuUsage - 25, _targetCpuUsage + 25);
    _gpu = std::clamp(gpu, _targetGpuUsage - 25, _targetGpuUsage + 25);
  }
  // The picture moves on at most the simulated frame rate.
  _lastFrameUpdate += dt;
  // At 50 frames per second the picture moves on after 0.02 s. It advances by at most one per
  // call, however long the frame was.
  if (_lastFrameUpdate >= 1.0f / static_cast<float>(_fps)) {
    _lastFrameUpdate = 0;
    ++pictureFrame;
  }
  _totalFps += _fps;
  _minFps = std::min(_minFps, _fps);
  _maxFps = std::max(_maxFps, _fps);
  // The statistics use the bounded values, so the results agree with the percentages the player
  // saw during the run.
  const int cpu = ShownCpu(), gpu = ShownGpu();
  _minCpuUsage = std::min(_minCpuUsage, cpu);
  _maxCpuUsage = std::max(_maxCpuUsage, cpu);
  _minGpuUsage = std::min(_minGpuUsage, gpu);
  _maxGpuUsage = std::max(_maxGpuUsage, gpu);
  _totalCpuUsage += cpu;
  _totalGpuUsage += gpu;
  _testingTime += dt;
  ++_frames;
  const float avg = CustomMath::Round(static_cast<float>(_totalFps) / static_cast<float>(_frames), 1);
  statisticsText = "FPS: " + std::to_string(_fps) + "\nAVG: " + ProductFormulas::FloatText(avg) +
                   "\nCPU: " + std::to_string(cpu) + "%\nGPU: " + std::to_string(gpu) + "%";
  // The run goes on past its total time until it is finished, so the bar is held at full. 2.5 s of
  // 5 s give 0.5 and "50%"; a total of 0 counts as complete.
  progressFill = std::clamp(totalTestingTime > 0 ? _testingTime / totalTestingTime : 1.0f, 0.0f, 1.0f);
  progressText = std::to_string(Num::FloatToInt(progressFill * 100.0f)) + "%";
  // Reaching the time only offers the finish button. Sampling continues, and the results are made
  // when FinishGameTesting is called.
  if (!_finishButtonShown && _testingTime >= totalTestingTime) _finishButtonShown = true;
}
