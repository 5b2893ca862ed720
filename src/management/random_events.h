// The surprises of the company's life. Once a game day, after a quiet spell,
// a growing chance draws one of 26 events from a weighted table: a plain
// message (a fire, a tax refund, a strike's end ...), or a dilemma whose
// choice buttons decide what happens. The event just shown becomes rarer and
// every other one more frequent; effects that last (a changed demand, a
// downtime, a strike, team building, an economic crisis) count down here and
// end with a message.
//
// Everything that must survive is in the save slot: the weights, the quiet
// days, today's chance, the last five events, every effect counter, and a
// dilemma still waiting for the player's choice, which opens again when the
// game screen starts.
//
// One object lives with the game screen (Instance). The panels' presentation
// lives in management/ui/random_events_panel; this holds every state they show.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct DayTickSteps;

class RandomEvents {
 public:
  static inline RandomEvents* Instance = nullptr;

  static constexpr int kEventCount = 26;
  // Event numbers: their places in the table, also in the stored weights.
  enum Index {
    kFire = 0,
    kEcologicalCatastrophy,
    kHackerAtack,
    kDemand,
    kDowntime,
    kDefect,
    kMicrowaveRebel,
    kTaxDeduction,
    kEconomicalCrysis,
    kOSBug,
    kEmployeeQuit,
    kCharity,
    kDataLeak,
    kExhibition,
    kBigInvestor,
    kHighLaborMarketCompetition,
    kFinancialScandal,
    kEcologicalCertification,
    kEmployeesStrike,
    kOrganizeConference,
    kInvestStartup,
    kSocialMedia,
    kGovernmentalOrder,
    kTeambuilding,
    kEmployeeMistake,
    kCryptoCurrency
  };
  // Stored weights above this are scaled down a hundredfold.
  static constexpr int32_t kRescaleTotal = 100'000'000;
  // The highest salary any rise gives.
  static constexpr int64_t kMaxSalary = 15'000'000;
  // A developer switch in the settings: an event number to force on the first
  // day after the game screen starts (the hacker attack starts its mini-game).
  static constexpr const char* kDebugEventSetting = "DebugRandomEvent";

  // One entry of the table.
  struct Event {
    int32_t Chance = 0;            // current weight in the draw
    std::function<bool()> Action;  // applies the event, or answers false (refused)
    bool IsDilemma = false;
    int32_t DilemmaVariants = 0;  // choice buttons 0..4; 0 shows the close button
    bool MiniGame = false;
    int32_t Background = 0;  // picture of the event's panel
    Event() = default;
    Event(int32_t chance, std::function<bool()> action, bool isDilemma, int32_t dilemmaVariants, bool miniGame,
          int32_t bg)
        : Chance(chance),
          Action(std::move(action)),
          IsDilemma(isDilemma),
          DilemmaVariants(dilemmaVariants),
          MiniGame(miniGame),
          Background(bg) {}
  };

  // A well-known game that the game tester may announce.
  struct KnownGame {
    std::string title;
    int releaseOrder = 0;
    int64_t cpuRequirement = 0;  // the benchmark score it needs (twice the best must reach it)
    int64_t gpuRequirement = 0;
  };

  // What the events ask of the rest of the game; every hook may be empty.
  struct Hooks {
    std::function<bool()> isTraining;  // the tutorial runs: no events at all
    std::function<void(const std::string&)> playSound;
    std::function<void()> uiDailyUpdate;  // the main screen's readouts after a dilemma's change
    // The game tester's games once its logos are loaded (empty before).
    std::function<std::vector<KnownGame>()> knownGames;
    // The best processor (0) and graphics-card (1) benchmark score on the market.
    std::function<int64_t(int kind)> bestBenchmark;
    // The hacker attack's developer switch: starts the mini-game.
    std::function<void()> startHackerAttack;
    // A message about a kind the company does not make yet: passed on
    // without holding the day (the kind's name and the message).
    std::function<void(int kind, const std::string& text)> showNotice;
  };
  Hooks hooks;

  RandomEvents();
  ~RandomEvents();
  RandomEvents(const RandomEvents&) = delete;
  RandomEvents& operator=(const RandomEvents&) = delete;

  // Fills the day tick's random-event step.
  void ConnectDayTick(DayTickSteps& steps);
  // When the game screen starts: the stored weights and counters, and a
  // dilemma left waiting in the save opens again.
  void Start();
  // The daily step.
  void DailyUpdate();

  void CloseRandomEvent();
  void CloseDilemma();
  void CloseGameRelease();
  // A choice button (0..3) of the dilemma on screen.
  void ClickDilemmaButton(int id);
  // The money choice `id` of the dilemma on screen takes (0 when it takes
  // none); the panel draws a choice the balance cannot pay as disabled.
  int64_t ChoicePrice(int id) const;
  bool ChoiceAffordable(int id) const;
  void InitializeDilemma(const std::string& title, const std::vector<std::string>& buttonTexts,
                         std::function<void(int)> dilemmaAction);
  // Hides the choices and shows the close button (a result is on screen).
  void CloseDilemmaButtons();

  bool UpdateDemandTimers();
  bool UpdateDowntimeTimer();
  bool UpdateEmployeesStrikeTimer();
  bool UpdateEmployeesTeambuildingTimer();
  bool UpdateCrysisTimer();
  bool CheckGameRelease();

  // ---- Plain events -------------------------------------------------------------
  bool FireEvent();
  bool EcologicalCatastrophyEvent();
  bool HackerAtackEvent();
  bool DemandEvent();
  bool DowntimeEvent();
  bool DefectEvent();
  bool MicrowaveRebelEvent();
  bool TaxDeductionEvent();
  bool BigInvestorEvent();
  bool HighLaborMarketCompetitionEvent();
  bool SocialMediaEvent();
  bool EmployeeMistakeEvent();

  // ---- Dilemmas and their choices -----------------------------------------------
  bool EconomicalCrysisEvent();
  bool OSBugEvent();
  bool EmployeeQuitEvent();
  bool CharityEvent();
  bool DataLeakEvent();
  bool ExhibitionEvent();
  bool FinancialScandalEvent();
  bool EcologicalCertificationEvent();
  bool EmployeesStrikeEvent();
  bool OrganizeConferenceEvent();
  bool InvestStartupEvent();
  bool GovernmentalOrderEvent();
  bool TeambuildingEvent();
  bool CryptoCurrencyEvent();

  void ClickCrysisDilemmaButton(int id);
  void ClickOSBugDilemmaButton(int id);
  void ClickEmployeeQuitDilemmaButton(int id);
  void ClickCharityDilemmaButton(int id);
  void ClickDataLeakDilemmaButton(int id);
  void ClickExhibitionDilemmaAction(int id);
  void ClickFinancialScandalDilemmaButton(int id);
  void ClickEcologicalCertificationDilemmaButton(int id);
  void ClickEmployeesStrikeDilemmaButton(int id);
  void ClickOrganizeConferenceDilemmaButton(int id);
  void ClickStartupDilemmaButton(int id);
  void ClickGovernmentalOrderDilemmaButton(int id);
  void ClickTeambuildingDilemmaButton(int id);
  void ClickCryptocurrencyDilemmaButton(int id);

  // ---- Weights ---------------------------------------------------------------
  // ceil(w x f) in single precision: w and f as 32-bit floats, multiplied, rounded up.
  static int32_t Ceil32(int32_t w, float f);
  // The event just shown loses half its weight, every other gains 30 percent.
  void AdaptWeights(int shown);
  // Sets an event's weight (in the table, the stored weights and the total)
  // and stores the weights.
  void SetWeight(int event, int32_t weight);
  // The event the draw picks for r (1..total-1), or -1.
  int Pick(int32_t r) const;
  const std::array<Event, kEventCount>& Events() const { return _events; }
  std::array<Event, kEventCount>& EventsForTest() { return _events; }
  int32_t TotalChance() const { return totalChance; }
  static const std::array<int32_t, kEventCount>& StartWeights();

  // ---- State the panels show ------------------------------------------------------
  bool randomEventOpen = false;
  std::string randomEventText;
  int randomEventBackground = 0;
  bool dilemmaOpen = false;
  std::string dilemmaText;
  std::array<std::string, 4> dilemmaButtonTexts;
  int dilemmaButtonsShown = 0;  // the first n choice buttons are shown
  bool dilemmaCloseShown = false;
  int dilemmaBackground = 0;
  int dilemmaEvent = -1;  // the event of the dilemma on screen
  bool gameReleaseOpen = false;
  std::string gameReleaseText;
  std::string gameReleaseTitle;
  // Whether the panel's last choice was refused for want of money (the panel
  // says so instead of doing anything).
  bool choiceRefused = false;
  // The event just drawn went out as a notice instead of a panel.
  bool quietEvent_ = false;

  // An event number to try on the next day whatever the chances; -1 none.
  int testEvent = -1;
  float eventChance = 0.0f;
  int32_t timer = 100;

  // The state of the dilemma on screen.
  int32_t _osID = 0;
  int32_t _employeeID = 0;
  int64_t _compensationPrice = 0;
  int64_t _hushUpPrice = 0;
  int64_t _investigationPrice = 0;
  int32_t _wantedSalariesIncrease = 0;
  int32_t _startupMinInvestment = 0;
  int64_t _governmentalReward = 0;

 private:
  void BuildTable();
  void Rescale();
  void StoreChances();
  // Steps 9 to 15 of the day: the drawn event shown, the weights adapted.
  void TryEvent(int a, int32_t r, int32_t sum);
  void ShowPlain(const std::string& text, int background);
  void ShowCounterMessage(const std::string& text, int background);
  // A message about `kind`: a panel that holds the day when the company
  // makes the kind, a notice that does not otherwise. True for the panel.
  bool ShowKindMessage(int kind, const std::string& text);
  void Pause();
  void Sound(const char* key);
  // A payment of a choice; false (and the panel says so) when refused.
  bool Pay(int64_t amount, const char* reason);
  // The three paid choices of an event that draws a crowd.
  struct CrowdChoices {
    std::array<int64_t, 3> cost;
    std::array<int64_t, 3> fans;
    std::array<float, 3> lift;
  };
  void CrowdEventChoice(int id, const CrowdChoices& choices, const char* expense, const char* resultKey);
  void ShowResult(const std::string& text);
  std::function<void(int)> ChoiceAction(int event);
  // The waiting dilemma in the save, written when one is shown and removed
  // once it is answered.
  void StorePendingDilemma();
  void ClearPendingDilemma();
  void RestorePendingDilemma();
  bool AskInvestment(const char* questionKey, int event);
  // Startup and cryptocurrency share their choice.
  void Invest(int id, const char* failedKey, const char* succeededKey, bool crypto);
  // Popularity of every product on sale times `f`, rounded up, within 1..100.
  static void ScalePopularities(float f);

  std::array<Event, kEventCount> _events;
  std::vector<int32_t> chances;
  int32_t totalChance = 0;
  std::function<void(int)> _dilemmaAction;
};
