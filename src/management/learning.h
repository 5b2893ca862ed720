// Research: research points and money buy technology levels. Every product
// kind has its characteristics, each with a ladder of levels in the component
// database; the level researched ("<K>CharLevel<i>") is the highest the
// product designer offers. The research app shows the characteristics of one
// kind as rows; the player stages next levels on any rows (the reserved points
// and money are subtracted from what may still be staged), then confirms or
// cancels all of them at once. Each kind has a price multiplier; in hard mode
// one-sided research makes a kind dearer.
//
// One object lives with the game screen (Instance). It holds the rows and
// the reservations; the view in management/ui draws them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One characteristic row of the research app.
struct TechnologyItem {
  int officeID = 0;        // kind of the row
  int id = 0;              // characteristic index
  int _level = 0;          // level the row stands at, staged levels included
  int upgrades = 0;        // staged levels
  bool _isToggle = false;  // a feature that is absent ("X") or present ("V")
  int _addPrice = 100;     // the kind's price percent
  // Hold to repeat.
  bool _isClicked = false;
  bool _upgradedDuringClick = false;
  float _clickDelay = 0.0f;
  float _nextDelay = 0.5f;
  // Length of the flash of the last staged level; the view plays and clears it.
  float flash = 0.0f;
};

class Learning {
 public:
  // The research app's slot on the taskbar.
  static constexpr int kAppId = 1;
  static inline Learning* Instance = nullptr;

  // What research asks of the rest of the game; every hook may be empty.
  struct Hooks {
    // The kind has no office: show the panel that offers one.
    std::function<void(int kind)> showClosedOfficePanel;
    std::function<void(int amount)> addXp;
    // The first time a kind's research costs more than the database price.
    std::function<void()> showAddResearchPriceInfo;
    // "ResearchPoints" changed: refresh the main screen's readout.
    std::function<void()> researchPointsChanged;
  };
  Hooks hooks;

  // Creates the rows (as many as the largest kind has characteristics).
  Learning();
  ~Learning();
  Learning(const Learning&) = delete;
  Learning& operator=(const Learning&) = delete;

  std::vector<TechnologyItem> technologyItems;
  int _selectedOffice = -1;
  std::vector<std::string> _keys;  // characteristic keys of the kind shown
  int neededResearchPoints = 0;
  int64_t neededMoney = 0;
  // Set by the view while the research window is open.
  bool appOpen = false;

  // ---- Store keys and prices ------------------------------------------------

  static std::string CharLevelKey(int kind, int id);
  static std::string MultiplierKey(int kind);
  // The level researched (what the designer offers), never above the ladder.
  static int ResearchedLevel(int kind, int id);
  // The kind's research-price multiplier (default 50) and its percent (100..300).
  static int Multiplier(int kind);
  static int PricePercent(int kind);
  // Research points and money of level `level` at percent `p`.
  static int ResearchPrice(int kind, int id, int level, int p);
  static int64_t MoneyPrice(int kind, int id, int level, int p);

  // ---- The app's steps ---------------------------------------------------------

  // When the game screen starts: the PC's first level at least 1, and the
  // first office's kind shown.
  void Start();
  // How often Start has run: once per game screen.
  int StartCount() const { return _startCount; }
  // The window opens: the rows of the kind are rebuilt (staged levels dropped).
  void OpenApp();
  // Shows kind k; a kind without an office opens the closed-office panel
  // instead. Answers whether the kind is shown now.
  bool SelectOffice(int k);
  // Rebinds the rows to the kind shown and drops every staged level.
  void UpdateChars();
  // Number of rows used by the kind shown.
  int RowCount() const { return static_cast<int>(_keys.size()); }

  // Whether row `row` waits for a feature that is not researched or staged.
  bool IsUnavailable(int row) const;
  bool IsAtMaximum(int row) const;
  // The staged price of the row's next level.
  int NextResearchPrice(int row) const;
  int64_t NextMoneyPrice(int row) const;
  // Whether the next level fits in what is left after the reservations.
  bool CanAffordResearch(int row) const;
  bool CanAffordMoney(int row) const;

  // Stages one more level of row `row` when possible; answers whether it did.
  bool Upgrade(int row, float animLength = 0.3f);
  // Adds a staged level's prices to the reservations.
  void UpgradeTechnology(int researchPoints, int64_t money);
  // Pays and stores every staged level of the kind. Refused (not enough money
  // or points) nothing changes and the levels stay staged.
  bool ApplyUpgrades();
  // Takes every staged level back.
  void CancelUpdates();
  // Staged levels over all rows.
  int StagedLevels() const;

  // Pointer held on a row (hold to repeat) and released; a click stages one
  // level unless a repeat already did during the press.
  void PointerDown(int row);
  void PointerUp(int row);
  void OnClick(int row);
  // Once a frame with the frame time: runs the repeats of a held row.
  void Update(float deltaSeconds);

  // Next levels affordable on their own, over every kind with an office.
  int CountAffordableUpgrades() const;
  // The characteristic that (kind, id) needs researched or staged first, or -1.
  static int RequiredCharacteristic(int kind, int id);
  // The description text key of a characteristic, or "" when it has none.
  static std::string DescriptionKey(int kind, int id);

 private:
  int _startCount = 0;
  void InitializeTechnology(TechnologyItem& item, int kind, int id);
  bool ValidRow(int row) const { return row >= 0 && row < RowCount(); }
};
