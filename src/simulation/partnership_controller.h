// Deals with rivals. A rival building a laptop or PC may ask to buy copies of
// one of the player's products as a part: the product's negotiation settings
// answer at once, or a request panel puts it to the player, who accepts,
// refuses or names a price, and the rival's assembly (and with it the day)
// waits for that answer. Deals answered automatically are gathered and shown
// once a day as a deals report whose money the player collects. In the
// designer the same object runs the one-time haggle over the price of a
// rival's part.
//
// What a deal earns is in the save from the moment it is earned: the
// gathered and the reported deals are kept in the slot ("DealReports",
// "DealReportRows"), and while a day waits for the player every booking also
// goes into the held day (Data::HoldDay), with a note that the request was
// answered, so a reload that plays the day again books nothing twice.
//
// One object lives on the game screen (`Instance`). The panels' presentation
// lives in simulation/ui/partnership_panel; this holds every state they show.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designer/negotiation_settings.h"
#include "platform/routine.h"
#include "state/news_component.h"

struct DayTickSteps;

// One automatic deal of the day, as the deals report lists it.
struct DealReport {
  int Office = 0;       // kind of the sold product
  std::string Title;    // the product's name
  int64_t Revenue = 0;  // the deal's profit (negative for a deal at a loss)
  DealReport() = default;
  DealReport(int office, std::string title, int64_t revenue)
      : Office(office), Title(std::move(title)), Revenue(revenue) {}
  bool operator==(const DealReport&) const = default;

  // The saved form: one JSON object {"Office", "Title", "Revenue"}.
  std::string ToJson() const;
  // A damaged line (not JSON, wrong types, no real kind) gives nothing.
  static std::optional<DealReport> FromJson(std::string_view text);
};

// One row of the open deals report.
struct DealReportRow {
  int office = 0;  // its icon is the kind's
  std::string title;
  std::string revenue;  // "+1,234$", or "-1,234$" for a loss
};

class PartnershipController {
 public:
  static inline PartnershipController* Instance = nullptr;
  using NegotiationsSettings = ::NegotiationsSettings;

  // Ways the request's answer is shown in the conversation panels.
  enum class Outcome { None, Accepted, Denied };

  PartnershipController();
  ~PartnershipController();
  PartnershipController(const PartnershipController&) = delete;
  PartnershipController& operator=(const PartnershipController&) = delete;

  // Fills the day tick's deals-report step.
  void ConnectDayTick(DayTickSteps& steps);
  // When the game screen starts: a report left uncollected in the save opens again.
  void Start();
  // Each frame: opens or closes the request panel as asked.
  void Update();

  // ---- Purchase requests --------------------------------------------------------
  // Asks the player to sell `copies` copies of product `id` of kind `officeID`
  // to rival `company`, who offers `wantedMult` of the price first and accepts
  // up to `minimumMult`. Answers the agreed share of the price, or 0.
  Task<float> RequestPartnership(int company, int officeID, int id, int64_t copies, float wantedMult, float minimumMult,
                                 bool isPc);
  void ConfirmRequest();
  void DenyRequest();
  void ConversationClick();
  void OnConversationSliderChanged(float value);
  void ConfirmConversationOffer();
  void CloseConversation();
  // Esc on the conversation before an offer was made: back to the request,
  // still waiting for an answer.
  void LeaveConversation();
  void ClosePartnership() { _closePartnership = true; }
  void ForceClosePartnership();

  // ---- Deals report -----------------------------------------------------------
  void UpdateDealReports();
  void CollectDealsMoney();

  // ---- Price of a rival's part in the designer ----------------------------------
  // Opens the haggle over part `id` of rival `companyID`, kind `officeID`;
  // `appendPriceText` adds the agreed price to the part row's price text.
  void StartCreationConversation(int officeID, int companyID, int id,
                                 std::function<void(const std::string&)> appendPriceText = {});
  void CreationConversationSliderChanged(float share);
  void ConfirmCreationOffer();
  void CloseCreationConversation();
  // The share of the part's price a rival accepts: the rival's random mood
  // `R` (-0.1..0.1), the part's rating and popularity and the player's fans.
  static float CreationThreshold(float R, float rating, int32_t popularity, int64_t fans);
  // The base price of a rival's part: the price without cooler for a graphics card.
  static int32_t CreationBasePrice(int officeID, const NewsComponent& component);

  // What else the screens of the game do when these happen; empty hooks do nothing.
  struct Hooks {
    std::function<void()> hidePartnershipButton;  // the designer's part row offers no second haggle
    std::function<void(const std::string&)> playSound;
  };
  Hooks hooks;

  // ---- State the panels show ------------------------------------------------------
  bool RequestPanelShown() const { return _requestPanelShown; }
  bool RequestWaiting() const { return _requestStatus == -1; }
  int RequestStatus() const { return _requestStatus; }
  bool RequestButtonsUsable() const { return _requestButtonsUsable; }
  bool ConversationButtonUsable() const { return _conversationButtonUsable; }
  float ConversationButtonAlpha() const { return _conversationButtonAlpha; }
  const std::string& RequestText() const { return _requestStr; }
  int RequestCompany() const { return _requestCompany; }
  int RequestOffice() const { return _requestOfficeID; }
  float RequestMult() const { return _requestMult; }
  int64_t RequestRevenue() const { return _requestRevenue; }

  bool ConversationOpen() const { return _conversationOpen; }
  const std::string& ConversationTitle() const { return _conversationTitle; }
  const std::string& CompanyOfferText() const { return _companyOfferText; }
  const std::string& PlayerOfferText() const { return _playerOfferText; }
  const std::string& ConversationResultText() const { return _conversationResultText; }
  Outcome ConversationOutcome() const { return _conversationOutcome; }
  bool ConversationSliderUsable() const { return _conversationSliderUsable; }
  bool ConversationCloseShown() const { return _conversationCloseShown; }
  float SliderValue() const { return _sliderValue; }
  float SliderMin() const { return _sliderMin; }
  float SliderMax() const { return _sliderMax; }

  bool DealsReportOpen() const { return _dealsReportOpen; }
  const std::vector<DealReportRow>& DealReportRows() const { return _dealReportRows; }
  int64_t TotalDealsMoney() const { return _totalDealsMoney; }
  std::string DealReportSummary() const;

  bool CreationConversationOpen() const { return _creationConversationOpen; }
  const std::string& CreationTitle() const { return _creationTitle; }
  const std::string& CreationOfferText() const { return _creationOfferText; }
  const std::string& CreationResultText() const { return _creationResultText; }
  Outcome CreationOutcome() const { return _creationOutcome; }
  bool CreationSliderUsable() const { return _creationSliderUsable; }
  bool CreationCloseShown() const { return _creationCloseShown; }
  float CreationSliderValue() const { return _creationSliderValue; }
  // The offer slider's range: from half the part's price to the full price.
  static constexpr float kCreationSliderMin = 0.5f;
  static constexpr float kCreationSliderMax = 1.0f;

  // Formats a deal's profit with its sign: "+1,234$" or "-1,234$".
  static std::string SignedMoney(int64_t amount);
  // The share kept with an answered request for the day's booking (the
  // text after "day|company|office|id|"); nothing unless it is in (0, 1].
  static std::optional<float> AnsweredMult(std::string_view text);

 private:
  // What one deal books, fixed when it is made so it can be booked twice
  // (in the live day and in the held day) alike.
  struct Deal {
    int office = 0, id = 0, company = 0;
    int64_t copies = 0;
    int32_t price = 0;
    float mult = 0;
    int64_t revenue = 0;
  };
  Deal CurrentDeal(float mult) const;
  void BookDeal(float mult);
  static void ApplyDeal(const Deal& d);
  void AddDealReport(const DealReport& report, float mult);
  static void NoteAnswered(int company, int office, int id, float mult);
  static std::optional<float> TakeAnswered(int company, int office, int id);
  static std::vector<DealReport> ReadReports(std::string_view key);
  static void WriteReports(std::string_view key, const std::vector<DealReport>& reports);
  static void BookMoney(int64_t amount, std::string_view reason);
  void BuildReportRows();
  void OpenReport();

  // The request in progress.
  bool _showPartnership = false;
  bool _closePartnership = false;
  bool _requestPanelShown = false;
  int _requestCompany = 0;
  int _requestOfficeID = 0;
  int _requestID = 0;
  int64_t _requestCopies = 0;
  int32_t _requestProductPrice = 0;
  int32_t _requestProductProductionCost = 0;
  float _wantedMult = 1.0f;
  float _minimumMult = 1.0f;
  int64_t _requestRevenue = 0;
  int _requestStatus = 0;
  float _requestMult = 0.0f;
  std::string _requestStr;
  bool _requestButtonsUsable = false;
  bool _conversationButtonUsable = false;
  float _conversationButtonAlpha = 1.0f;

  // The conversation over a request.
  bool _conversationOpen = false;
  std::string _conversationTitle, _companyOfferText, _playerOfferText, _conversationResultText;
  Outcome _conversationOutcome = Outcome::None;
  bool _conversationSliderUsable = false;
  bool _conversationCloseShown = false;
  float _sliderValue = 0, _sliderMin = 0, _sliderMax = 0;

  // The deals report.
  bool _dealsReportOpen = false;
  int64_t _totalDealsMoney = 0;
  std::vector<DealReportRow> _dealReportRows;

  // The haggle in the designer.
  bool _creationConversationOpen = false;
  int _creatonOffice = 0;
  int _creationCompany = 0;
  int _creationID = 0;
  NewsComponent _creationComponent;
  std::function<void(const std::string&)> _creationText;
  std::string _creationTitle, _creationOfferText, _creationResultText;
  Outcome _creationOutcome = Outcome::None;
  bool _creationSliderUsable = false;
  bool _creationCloseShown = false;
  float _creationSliderValue = kCreationSliderMax;
};
