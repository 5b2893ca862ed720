// The companies rating: the player's company ranked among the 23 rivals by
// value, annual revenue, monthly revenue or fans; a company's details and the
// list of its products; buying a rival; and the quarterly report in which the
// bought rivals hand over the money and research points they earned.
//
// What a quarterly report pays is written into the save the moment the
// quarter ends (the report's lines and totals, see kReport* keys), in the same
// step that clears the rivals' quarter figures. So a quit, a crash or a lost
// focus with the report open keeps the money and points for the next run, and
// collecting takes them out of the save in the same step that books them, so
// nothing can be collected twice.
//
// One object lives with the game screen (Instance). It holds the ranking
// rows and the state of the panels; the view in simulation/ui draws them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct DayTickSteps;

// One row of the ranking.
struct CompanyRow {
  int id = -1;             // rival number, or -1 for the player
  int64_t budjet = 0;      // the value of the current section
  std::string title;       // company name
  std::string budjetText;  // the value as shown ("1.23m$")
  float progressBar = 0;   // the bar as drawn, moving towards targetFill
  float targetFill = 0;    // the value over the first row's value, 0..1
  float barFrom = 0;       // where the bar started its move
  bool bought = false;     // drawn in the owned colour (the player's row too)
  // Sets budjet and budjetText for `section`.
  void UpdateValue(int section);
};

// One product of the products list.
struct CompanyComponentButton {
  int _company = -1;  // -1 the player
  int _officeID = 0;  // product kind
  int _id = 0;        // product number within its kind
  std::string title;
  std::string price;
  // Fills the row from the store (player) or the market catalogue (rival).
  void Initialize(int company, std::string_view key, int id);
};

// One line of the quarterly report.
struct QuarterlyReportCompany {
  std::string title;
  std::string revenueText;
};

// The details panel of the selected company.
struct CompanyDetails {
  int id = -1;
  std::string title, home;
  std::string priceLine, annualLine, monthlyLine, fansLine;
  bool buyShown = false;    // a rival not bought yet
  bool ownedShown = false;  // a rival the player owns
};

class CompaniesRating {
 public:
  // Sections of the ranking: value, annual revenue, monthly revenue, fans.
  static constexpr int kSectionCount = 4;
  // Range and start of the buy slider, as a share of the company's value.
  // An offer at 0.65 of the value or less is always refused, one at 1.65 or
  // more always accepted.
  static constexpr float kSliderMin = 0.5f;
  static constexpr float kSliderMax = 1.7f;
  static constexpr float kSliderStart = 1.0f;
  // Days a refused rival waits before it hears a new offer.
  static constexpr int kNegotiationCooldown = 14;

  // Save keys of the report that waits to be collected.
  static constexpr const char* kReportTitle = "QuarterlyReportTitle";
  static constexpr const char* kReportCompanies = "QuarterlyReportCompanies";
  static constexpr const char* kReportRevenues = "QuarterlyReportRevenues";
  static constexpr const char* kReportPoints = "QuarterlyReportRP";

  static inline CompaniesRating* Instance = nullptr;

  // What the rating asks of the rest of the game; every hook may be empty.
  struct Hooks {
    // A player's product row: open it in the product browser (kind, number).
    std::function<void(int kind, int id)> openPlayerProduct;
    // A rival's product row: open it in the news app's preview.
    std::function<void(int kind, int id, int company)> openRivalProduct;
    // The first opening ever: the tutorial's page about the app.
    std::function<void()> showCompaniesInfo;
    // "ResearchPoints" changed: refresh the main screen's readout.
    std::function<void()> researchPointsChanged;
    std::function<void(const std::string& key)> playSound;
  };
  Hooks hooks;

  CompaniesRating();
  ~CompaniesRating();
  CompaniesRating(const CompaniesRating&) = delete;
  CompaniesRating& operator=(const CompaniesRating&) = delete;

  // The quarterly report runs at every month end of the day tick.
  void ConnectDayTick(DayTickSteps& steps);
  // When the game screen starts: one row per rival, the player's last; a
  // report the save still holds opens again (and pauses time).
  void Start();

  // ---- Ranking ---------------------------------------------------------------

  std::vector<CompanyRow> _rows;
  int _amount = 0;      // number of rivals
  int _selSection = 0;  // 0 value, 1 annual revenue, 2 monthly revenue, 3 fans

  // The window opens: refresh; the first time ever, the tutorial's page.
  void Open();
  // The line of the taskbar's info panel: value "   |   " place " / " rows.
  std::string OpenInfo();
  void SelectSection(int section);
  // Recomputes, sorts (largest first) and sets every bar's target.
  void UpdateCompanies();
  // The value of company `id` (-1 the player) in `section`.
  static int64_t RowValue(int id, int section);
  // The player's place, counting from 1.
  int PlayerPlace() const;
  // Moves the bars towards their targets and runs a section switch (the
  // view calls it once a frame).
  void Update(float dt);
  // Opacity of the rows: a section switch fades them out and back in.
  float rowsAlpha = 1;

  // ---- Details and products ----------------------------------------------------

  int _selCompany = -1;
  int64_t _price = 0;  // the selected rival's value, the base of an offer
  bool detailsOpen = false;
  CompanyDetails details;
  void OpenCompanyInfo(int id);
  void CloseCompanyInfo();

  bool componentsOpen = false;
  std::vector<CompanyComponentButton> components;
  // The products of the selected company, newest first; each keeps its
  // number within its kind counted in release order.
  void OpenCompanyComponents();
  void CloseCompanyComponents() { componentsOpen = false; }
  // A product row was clicked.
  void ClickComponent(size_t row);

  // ---- Buying a rival --------------------------------------------------------------

  enum class BuyState { Closed, Negotiating, ReturnLater, Accepted, Denied };
  BuyState buyState = BuyState::Closed;
  float sliderValue = kSliderStart;
  std::string profitLine;  // predicted monthly profit
  std::string offerText;   // the offer button's text
  std::string chanceText;  // the success chance line
  std::string resultText;  // accepted, denied or come back later
  bool offerAboveBalance = false;

  static std::vector<int32_t> Bought();
  static bool IsBought(int company);
  // Whether an offer on the selected rival can be made today.
  bool CanNegotiate() const;
  // The offer for slider value `v`: the value times v, truncated.
  int64_t OfferFor(float v) const;
  void ClickBuyCompany();
  void BuySliderChanged(float v);
  // Makes the offer. Answers false when nothing happened (no money, no
  // negotiation possible, already owned); otherwise the state is Accepted or Denied.
  bool ConfirmBuyOffer();
  void CloseBuyPanel() { buyState = BuyState::Closed; }

  // ---- Quarterly report ------------------------------------------------------------

  // At every month end; at the end of March, June, September and December it
  // moves what the bought rivals earned into the waiting report.
  void MonthlyUpdate();
  // Whether a report waits to be collected (it is shown while it does).
  static bool ReportPending();
  std::string reportTitle;
  std::vector<QuarterlyReportCompany> reportLines;
  std::string totalLine;
  int64_t _totalRevenue = 0;
  int32_t _totalRP = 0;
  // Books the waiting report's money and points and closes it.
  void CollectQuarterlyRevenue();

 private:
  // Fills the report's texts and totals from the save.
  void LoadReport();
  void Sound(const std::string& key) const;
  bool reportShown_ = false;  // the report holds a pause of the clock
  float barTime_ = 1;         // seconds into the bars' move
  float switchTime_ = -1;     // seconds into a section switch, -1 none
};
