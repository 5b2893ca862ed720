// The company's premises: the office, which rises one level at a time (more
// seats, a higher rent), and the offices of further product kinds, without
// which the designer and the research app do not work on a kind. Everything
// decided here is stored in the save slot ("OfficeLevel", "OfficeCapacity",
// "OfficeRent", "OfficesUnlocked", "<K>Unlocked"); the profile remembers the
// kinds it has ever opened and its one free opening, which set the gem price
// of later openings.
//
// One object lives with the game screen (Instance). It holds the prices of
// the game's mode and the app's screen state; the upgrades window in
// management/ui draws it. The factory and the shops are sections of the same
// window that come from elsewhere.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class Upgrades {
 public:
  // The upgrades app's slot on the taskbar.
  static constexpr int kAppId = 5;
  static constexpr int kLevels = 10;
  // The window's sections.
  static constexpr int kOfficeSection = 0, kNewOfficesSection = 1, kFactorySection = 2, kShopsSection = 3;
  static inline Upgrades* Instance = nullptr;

  // Price of reaching each office level in a normal game (entry 0 is the
  // office a game starts with). Hard mode doubles the money and takes half
  // as many research points again.
  static constexpr std::array<int64_t, kLevels> kOfficeMoney = {0,           2'000'000,    8'000'000,   25'000'000,
                                                                60'000'000,  130'000'000,  250'000'000, 450'000'000,
                                                                750'000'000, 1'200'000'000};
  static constexpr std::array<int32_t, kLevels> kOfficeResearchPoints = {0,   10,  40,  100,  200,
                                                                         350, 550, 800, 1100, 1500};

  // What the upgrades ask of the rest of the game; every hook may be empty.
  struct Hooks {
    std::function<void(int amount)> addXp;
    // The office reached `level`: the main screen shows that office and its colours.
    std::function<void(int level)> officeChanged;
    // "ResearchPoints" changed: refresh the main screen's readout.
    std::function<void()> researchPointsChanged;
    // The office reached level index 2: the level track's own step for it.
    std::function<void()> secondOfficeLevelReached;
    // Kind `kind` was opened: the app that sent the player here shows its icon.
    std::function<void(int kind)> officeOpened;
    // The tutorial's pages on new offices and on the factory (first time only).
    std::function<void()> showNewOfficeInfo;
    std::function<void()> showFactoryInfo;
  };
  Hooks hooks;

  Upgrades();
  ~Upgrades();
  Upgrades(const Upgrades&) = delete;
  Upgrades& operator=(const Upgrades&) = delete;

  // Prices and rents of the game's mode (set by Start).
  std::array<int64_t, kLevels> officeUpgradeNeededMoney = kOfficeMoney;
  std::array<int32_t, kLevels> officeUpgradeNeededRP = kOfficeResearchPoints;
  std::array<int64_t, kLevels> OfficeExpenses{};

  // Screen state.
  int _selSection = kOfficeSection;
  int _selOfficeLevel = 1;  // the level previewed
  int _selOpenOffice = -1;  // the kind selected in the new-offices section
  float _delay = 0;         // section switches are ignored while it runs

  // ---- Stored values, bounded ---------------------------------------------------

  // "OfficeLevel" within 0..9. A stored level outside is brought to the
  // nearest level (with that level's seats and rent) and logged.
  static int OfficeLevel();
  // "OfficesUnlocked" within 1..10. A stored count outside is replaced by
  // the number of kinds whose office is open (at least 1) and logged.
  static int OfficesUnlocked();
  // The office of kind `kind` is open in this game.
  static bool KindOpen(int kind);
  // The new-offices section is available: a level-track reward, or no level
  // track in the game yet (then nothing could ever open it).
  static bool NewOfficesAvailable();
  static bool FactoriesAvailable();
  // Set by the game screen: whether the level track, which hands out the
  // two sections, is part of the game.
  static inline bool levelTrackInGame = false;
  // Set by the game screen: whether any part of the game hands out gems
  // (the level track, the achievements, the shop). Without one, openings
  // ask for no gems, since the player could never earn them.
  static inline bool gemsInGame = false;

  // ---- The app's steps --------------------------------------------------------------

  // When the game screen starts: the mode's prices and rents, the previewed
  // level (the next one), kind 0 selected.
  void Start();
  // The window opens: the tutorial pages of sections opened for the first time.
  void Open();
  // A section button. Ignored for the shown section and while _delay runs.
  bool SelectSection(int id);
  // Once a frame with the frame time.
  void Update(float deltaSeconds);

  // ---- Office levels ------------------------------------------------------------------

  // The previous and next arrows (-1, +1); held to the first and last level.
  void SwitchUpgradeOffice(int move);
  bool CanAffordMoney(int level) const;
  bool CanAffordResearch(int level) const;
  enum class BuyResult { Bought, NotNextLevel, NotEnough, Refused };
  // Buys the previewed level when it is the next one and both prices are
  // covered; nothing is taken or granted otherwise.
  BuyResult UpgradeOfficeClick();

  // ---- Offices of new kinds --------------------------------------------------------

  struct OpenPrice {
    int64_t money = 0;
    int32_t researchPoints = 0;
    int32_t gems = 0;
  };
  // What opening kind `kind` costs now.
  static OpenPrice OfficeOpenPrice(int kind);
  // Selects kind `kind` in the new-offices section.
  void SelectNewOffice(int kind);
  // The new-offices section with kind `kind` selected, at once (the
  // closed-office panel sends the player here).
  void ShowNewOffice(int kind);
  enum class OpenResult { Opened, AlreadyOpen, Locked, NotEnough, Refused };
  // Opens the selected kind when the section is available and money,
  // research points and gems cover it; nothing is taken or granted otherwise.
  OpenResult OpenOfficeClick();

  // The taskbar icon's info: the next level's prices, or the top level.
  std::string InfoText() const;

 private:
  static void StoreLevel(int level);
};
