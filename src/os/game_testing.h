// The game tester of the in-game operating system: the player runs one of
// sixteen well-known games on a laptop or PC and watches a simulated frame
// rate and processor and graphics-card load. This holds the games, the
// device under test, the frame-rate model, the stored best results per
// device and the run itself (loading, running, quitting, finishing); the
// window that shows it is the game tester app (os/ui/game_tester_app).
//
// Who sets the device: the designer when a laptop or PC design is powered on
// (its working values, never stored), the product browser and the news app
// when a released laptop or PC of the player or of a rival is powered on.
// Everything runs on the main loop: Update advances the run by the frame
// time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameTesting {
 public:
  static inline GameTesting* Instance = nullptr;

  // One well-known game. Its position in Games() is its identity everywhere
  // (the stored lists and results, the list rows).
  struct Game {
    std::string id;     // names its logo and preview picture
    std::string title;  // shown in the list, on its page and in the release notice
    std::string logoLink;
    std::string gameplayVideoLink;
    int price = 0;                         // in gems; 0 is free to run
    std::array<int, 4> cpuRequirements{};  // processor points per graphics level
    std::array<int, 4> gpuRequirements{};  // graphics points per graphics level
    int releaseOrder = 0;
    std::string previewImageLink;
  };

  // The device under test, replaced whole by every SetDeviceAssembly.
  struct DeviceAssembly {
    std::vector<int32_t> cpuValues, gpuValues, ramValues, osValues;
    int ramAmount = 0;
    int cpuMaxHeatRelease = 100;  // share of the heat the cooling takes; 100 or more loses nothing
    int gpuMaxHeatRelease = 100;
    int gpuNumber = 1;
    // The kind (0 processor, 1 graphics card, 3 memory, 6 system) of a part
    // the device lacks, or -1: a device with a hole runs no game.
    int missingKind = -1;
  };

  // The built-in list as JSON ("values": the 16 game records).
  static const char* const DefaultGamesString;
  // The built-in list, parsed once.
  static const std::vector<Game>& Games();
  // Parses a list text like DefaultGamesString; a text that cannot be read gives no games.
  static std::vector<Game> ParseGames(std::string_view text);
  static constexpr std::array<std::string_view, 4> GRAPHICS_LEVELS = {"Low", "Medium", "High", "Ultra"};
  static constexpr std::array<std::string_view, 5> RESOLUTIONS = {"HD | 1280x720", "FHD | 1920x1080", "2K | 2560x1440",
                                                                  "4K | 3840x2160", "8K | 7680x4320"};
  // The games' logos are drawn by the game, so they are there once the game
  // screen has started; the game-release event waits for this.
  static inline bool LogosLoaded = false;

  // ---- The device -----------------------------------------------------------------

  // The designer's working design: shown, never stored.
  static void SetDeviceAssembly(std::vector<int32_t> cpuValues, std::vector<int32_t> gpuValues,
                                std::vector<int32_t> ramValues, std::vector<int32_t> osValues, int ramAmount,
                                int cpuMaxHeatRelease, int gpuMaxHeatRelease, int gpuNumber);
  // The player's released laptop (office 7) or PC (office 9) number `id`.
  static void SetDeviceAssembly(int office, int id);
  // Rival `company`'s released laptop or PC number `id`.
  static void SetDeviceAssembly(int office, int company, int id);
  // The devices those two build, from the save and the market catalogue.
  static DeviceAssembly PlayerDevice(int office, int id);
  static DeviceAssembly RivalDevice(int office, int company, int id);
  // The parts' levels of a laptop (office 7) or PC (9) from its part lists
  // (company -1: the player's own part); counts and heat stay at their defaults.
  static DeviceAssembly PartsDevice(int office, const std::vector<int32_t>& companies, const std::vector<int32_t>& ids);

  DeviceAssembly deviceAssembly;
  bool deviceSet = false;
  int _officeId = 7;  // 7 laptop, 9 PC
  int _company = -1;  // -1 the player's own product, else the rival's index
  int _id = 0;
  bool _recordResults = false;  // a finished run is stored (released products only)

  // ---- The games lists ------------------------------------------------------------

  // Positions of the games the manager offers: the save's "games_released",
  // with fewer than four entries read as the first four; positions outside
  // the list are left out.
  static std::vector<int> ReleasedGames();
  // Whether game `id` was bought with gems (setting "games_bought", every slot).
  static bool Bought(int id);

  // ---- The screen ------------------------------------------------------------------

  // What the tester asks of the rest of the game; empty hooks refuse or do nothing.
  struct Hooks {
    std::function<bool(int gems)> removeGems;  // the wallet: pays, or refuses with its sound
    // The ad layer's rewarded ad: runs `reward` once an ad has been watched.
    std::function<void(std::function<void()> reward)> showRewardedAds;
  };
  Hooks hooks;

  enum class Phase { Idle, Loading, Running, Ending };

  // The per-run figures shown at the end.
  struct Results {
    int game = -1;
    float avgFps = 0, avgCpu = 0, avgGpu = 0;
    int minFps = 0, maxFps = 0, minCpu = 0, maxCpu = 0, minGpu = 0, maxGpu = 0;
  };

  static constexpr float kLoadingSeconds = 2.5f;  // under the cover before the run starts
  static constexpr float kEndingSeconds = 0.25f;  // the cover over a quit or finished run
  static constexpr float kErrorSeconds = 1.75f;   // the page's error text, fading at the end

  GameTesting();
  ~GameTesting();
  GameTesting(const GameTesting&) = delete;
  GameTesting& operator=(const GameTesting&) = delete;

  // When the game screen starts: the list is there and the logos with it.
  void Start();

  void OpenGameManager(bool fromOs);
  // Back from a game's page to the list, or closes the manager.
  void CloseGameManager();
  void ClickGame(int id);
  void ClickGraphicsLevelButton(int step);
  void ClickResolutionButton(int step);
  void ClickBuyGame();
  void ClickFreeRun();
  void ClickRunButton();
  // Starts the run of the open game on the device (2.5 s after the run button).
  void StartGameTesting();
  // The player's quit: refused while no run is in progress and in the last
  // second of the nominal time (then only the finish button ends the run).
  // Answers whether the run stops.
  bool QuitGameTesting();
  // The game's own stop (a device switched off, the system rebuilt, the
  // screen left): ends a run in any phase at once, storing nothing.
  void ForceStopGameTesting();
  // The finish button: ends the run, shows and stores its results.
  void FinishGameTesting();
  void CloseResults();
  // Per frame, paused or not.
  void Update(float dt);

  // Whether the open game's page offers its run (free, bought or a free run granted).
  bool RunOffered() const;
  const Game* OpenGame() const;
  int ShownCpu() const;
  int ShownGpu() const;

  bool managerOpen = false;
  bool _fromOs = true;
  bool _infoOpened = false;
  int _selGraphicsLevel = 0;
  int _selResolution = 0;
  int _runningGameId = -1;
  int _runGame = -1;  // the game of the run in progress
  bool _freeRun = false;
  Phase phase = Phase::Idle;
  bool gameRunning = false;
  float totalTestingTime = 5.0f;
  float targetFps = 0;
  int _targetCpuUsage = 0, _targetGpuUsage = 0;
  int _fps = 60, _cpu = 50, _gpu = 95;
  float _testingTime = 0;
  int _frames = 0;
  int64_t _totalFps = 0, _totalCpuUsage = 0, _totalGpuUsage = 0;
  int _minFps = 100000, _maxFps = 0;
  int _minCpuUsage = 100, _maxCpuUsage = 0, _minGpuUsage = 100, _maxGpuUsage = 0;
  bool _finishButtonShown = false;
  // Seconds since the run button (the loading cover's clock) and since the
  // end of a run (the ending cover's clock).
  float coverTime = 0, endingTime = 0;
  bool coverShown = false;
  // Frames of the game's picture shown so far: one more every 1 / fps seconds.
  int pictureFrame = 0;
  float _lastFrameUpdate = 0;
  std::string statisticsText;
  float progressFill = 0;
  std::string progressText;
  std::string errorText;
  float errorTime = 0;
  bool resultsOpen = false;
  Results results;

 private:
  void ShowError(const std::string& text);
  void CheckGameRunning(float dt);
};

// The frame-rate model and the stored best results per device.
class GameTestingUtility {
 public:
  struct GameTestResult {
    int gameId = 0;         // position in GameTesting::Games()
    int graphicsLevel = 0;  // index into GRAPHICS_LEVELS
    int resolution = 0;     // index into RESOLUTIONS
    float fps = 0;          // the best average frame rate measured
    bool operator==(const GameTestResult&) const = default;
  };
  struct Fps {
    float fps = 0;
    int cpuLoad = 1, gpuLoad = 1;
  };

  // Turns the device into points and runs the model.
  static Fps GetAverageFps(int cpuRequirements, int gpuRequirements, int resolution,
                           const GameTesting::DeviceAssembly& device);
  // The model: the weakest of processor, graphics card and memory against
  // the game's needs sets the frame rate; the system nudges it.
  static Fps GetAverageFps(int cpuRequirements, int gpuRequirements, int resolution, int cpuPoints, int gpuPoints,
                           int ramPoints, int osPoints);
  // The device's points: processor, graphics card, memory, system.
  static std::array<int, 4> DevicePoints(const GameTesting::DeviceAssembly& device);

  // "PCGameTestsResult0.3": the player's PC 3; rival 4's laptop 12 is "LaptopGameTestsResult5.12".
  static std::string ResultsKey(bool isPc, int company, int id);
  // Stores a measured average, keeping the best per game, level and resolution.
  static void AddGameTestData(bool isPc, int company, int id, int gameId, int graphicsLevel, int resolution, float fps);
  // The device's stored results in the order first stored; results naming
  // no game, level or resolution of the lists are left out.
  static std::vector<GameTestResult> GetGameTestResults(bool isPc, int company, int id);
};
