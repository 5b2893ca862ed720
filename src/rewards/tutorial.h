// The tutorial: a new profile's first game explained in 25 step panels, in
// two parts. Part one (steps 0 to 17) starts on the first game screen and
// makes the player name, design, develop, present and release a first
// product, let days pass and research three technologies. Part two (steps 18
// to 24) starts on the first day the level track reaches level 1 and shows the
// track, its rewards and two more taskbar apps. Both parts run once per
// profile; that they ran lives in the settings, shared by every save slot.
//
// The same object owns the one-off info pages other apps open the first time
// the player meets a feature. Nothing here draws: TutorialView draws the
// panels from this state. What the tutorial must do on the desktop (the
// taskbar, the open window, the readouts, the level track's list) goes
// through Hooks; the designer, the release, research and the clock are
// reached through their Instance.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/event.h"

class TrainingController {
 public:
  // The running game screen's tutorial, or null.
  static inline TrainingController* Instance = nullptr;
  // Set while part one runs: days pass faster, no random events, no level-ups.
  static inline bool IsTraining = false;

  static constexpr int kSteps = 25;       // step panels 0..24
  static constexpr int kTexts = 26;       // texts 0..25 (25 is the last panel's second text)
  static constexpr int kPartOneEnd = 17;  // also the step kept while part two waits
  static constexpr int kPartTwoStart = 18;
  static constexpr int kCreateStep = 3;         // "press the Create button under the names"
  static constexpr int kStartStep = 5;          // "choose the price, then press Start development"
  static constexpr int kResearchRowsStep = 15;  // "press Go on three times"
  static constexpr int kLastStep = 24;
  // Copies the first production run must be within (both included).
  static constexpr int64_t kMinCopies = 100000;
  static constexpr int64_t kMaxCopies = 200000;
  // The apps part two puts on the taskbar.
  static constexpr int kPartTwoFirstApp = 4;
  static constexpr int kPartTwoSecondApp = 5;
  // The slot's record of the step reached in part one.
  static constexpr std::string_view kStepKey = "TrainingStep";

  enum class Page {
    Presentation,
    NewOffice,
    Factory,
    SellingEnding,
    HeatRelease,
    AddResearchPrice,
    Marketing,
    Companies,
    OS,
    PriceCategory,
  };
  static constexpr int kPageCount = 10;
  // The text keys of a page: one, or two (marketing's two texts, the price
  // category's two pages).
  static std::array<std::string_view, 2> PageKeys(Page page);

  struct Hooks {
    std::function<void()> startApps;                // rebuild the taskbar from the settings
    std::function<void(int)> addApp;                // put an app on the taskbar
    std::function<void()> closeApp;                 // close the window on top
    std::function<void()> updateResearchPoints;     // refresh the readout
    std::function<void(bool)> showAddAppsButton;    // the taskbar's add-apps button
    std::function<void()> scrollLevelTrackToStart;  // the level track's list to its first card
    // Whether the window of taskbar app `id` is open on top.
    std::function<bool(int id)> appOnTop;
  };
  // The taskbar apps the steps that open one wait for: once the app's window
  // is up, its button is under it, so the step goes on by itself.
  static constexpr int kDesignerApp = 0;
  static constexpr int kResearchApp = 1;
  static constexpr int kLevelTrackApp = 11;
  // The app step `step` waits for, or -1.
  static int AppOfStep(int step);
  Hooks hooks;

  TrainingController();
  ~TrainingController();
  TrainingController(const TrainingController&) = delete;
  TrainingController& operator=(const TrainingController&) = delete;

  // ---- Steps -------------------------------------------------------------------

  // When the game screen starts: the texts, then part one, the wait for part
  // two or nothing, by the profile's settings.
  void Start();
  // The continue button of every step panel (and the daily step on 7 and 13).
  void NextPage();
  // The gate of NextPage for the current step; steps 10, 14, 15 and 20 act too.
  bool CheckCanContinue();
  // Once a game day, after the desktop's and the factory's daily steps.
  void DailyUpdate();
  // The skip button of the step panels: ends both parts.
  void SkipTutorialClick();
  // Once a frame with the frame time: the delayed actions and step 4's pulse.
  void Update(float dt);
  // Shows step `step` (0..24) at once, as if the steps before it had been
  // done, without their entry actions (the screenshot gallery's pictures).
  void ShowStep(int step);

  // ---- Info pages ----------------------------------------------------------------

  void ShowPresentationInfo() { ShowPage(Page::Presentation); }
  void ShowNewOffice() { ShowPage(Page::NewOffice); }
  void ShowFactoryInfo() { ShowPage(Page::Factory); }
  // Once per profile ("selling_ending_info"), kept by the page itself.
  void ShowSellingEndingInfo();
  void ShowHeatReleaseInfo() { ShowPage(Page::HeatRelease); }
  // Opens 0.1 s after the call, once the research app has laid its rows out.
  void ShowAddResearchPriceInfo();
  void ShowMarketingInfo() { ShowPage(Page::Marketing); }
  void ShowCompaniesInfo() { ShowPage(Page::Companies); }
  void ShowOSInfo() { ShowPage(Page::OS); }
  void ShowPriceCategoryInfo() { ShowPage(Page::PriceCategory); }
  // The first price-category page's button: its second page.
  void SwitchPriceCategoryPage();
  // A page's own close button.
  void ClosePage(Page page);
  // The screenshot gallery's pictures of other screens show no info page.
  static inline bool QuietPages = false;
  bool PageOpen(Page page) const { return _pages[Index(page)].open; }
  // The price-category page shown (0 or 1).
  int PriceCategoryPage() const { return _priceCategoryPage; }

  // ---- State the screen reads -------------------------------------------------------

  int Step() const { return _id; }
  // A step panel is showing.
  bool StepPanelShown() const { return _panelShown; }
  // The tutorial layer is on (a panel or a page shows, or one just closed).
  bool LayerOn() const { return _layerOn; }
  int DaysCounted() const { return _daysLeft; }
  int TechnologiesResearched() const { return _technologiesResearched; }
  // The research row the highlight stands on during steps 14 and 15 (0..2).
  int HighlightRow() const { return _highlightRow; }
  // Raised by every pulse of the designer's continue button during step 4.
  int PulseCount() const { return _pulses; }
  // Raised by every press that the step's gate refused.
  int RefusedPresses() const { return _refused; }

  // The text of `key` in the tutorial table: the current language's, then
  // English, then empty (never the key: the player must not read keys).
  std::string Text(std::string_view key) const;
  bool HasText(std::string_view key) const;
  // The key of step text `i` ("training_step_" + i).
  static std::string StepKey(int i);
  // The text step `i`'s panel shows: its key's text, except where the step
  // speaks of the state (the research levels staged for the confirm step).
  std::string StepText(int i) const;
  // Loads the tutorial table of `language` (English where it is missing).
  void LoadTexts(int language);

  // Where part one resumes in a slot: the step stored there, moved back to
  // the first step of its stage and on past stages the game has left behind
  // (a product designed, a product released), so that the step shown can be
  // done. `stored` is the slot's record, -1 when it has none.
  static int ResumeStep(int stored, int developments, int sellings);

 private:
  // Reloads the texts when the player picks another language.
  Subscription _languageChanged;
  struct PageState {
    bool open = false;
  };
  static size_t Index(Page p) { return static_cast<size_t>(p); }
  void ShowPage(Page page);
  void EnterStep(int step);
  void LimitTaskbar();
  void EndPart(bool finished);
  void LayerOffLater();
  void StoreStep();
  void After(float seconds, std::function<void()> action);

  int _id = 0;
  bool _panelShown = false;
  bool _layerOn = false;
  int _daysLeft = 0;
  int _technologiesResearched = 0;
  int _highlightRow = 0;
  float _lastCreationClick = 0;
  int _pulses = 0;
  int _refused = 0;
  int _priceCategoryPage = 0;
  std::array<PageState, kPageCount> _pages{};
  std::unordered_map<std::string, std::string> _strings, _english;
  struct Delayed {
    float left;
    std::function<void()> action;
  };
  std::vector<Delayed> _delayed;
};
