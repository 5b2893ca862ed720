// The release screen: where finished developments leave the developments
// list. The player picks one to three finished products, may buy a staged
// presentation for them (a show of each product with its highlights, a news
// item and a start-popularity bonus) and publishes: the game is saved, saving
// is locked and the production run opens (copies_panel.h). The screen can
// also cancel a finished product.
//
// One object lives with the game screen (`Instance`). The game stays paused
// from opening to the end of the release's bookkeeping; `InPresentation`
// holds the main screen's notifications back meanwhile. The show pages'
// timelines are kept here as elapsed seconds, so the screen draws every
// element from them and a skip simply jumps to their end.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "release/rating.h"

class CopiesPanel;

// One card of the selection page: a finished job.
struct PresentationComponent {
  int _devID = 0;
  int _officeID = 0;
  int _id = 0;
  std::string _key;
  bool _selected = false;
  std::string title;
  std::string price;           // "999$"
  std::string technologyRate;  // "Technology rate: 120"

  // Binds the card to job `d`.
  void Initialize(int d);
};

class Presentation {
 public:
  static inline Presentation* Instance = nullptr;
  // A release is under way (from opening the screen to the end of its bookkeeping).
  static inline bool InPresentation = false;

  // Price of each presentation tier.
  static constexpr std::array<int64_t, 4> _presentationPrices = {0, 10000000, 25000000, 100000000};
  // Resting distance of the overview page's stripes from the centre, by kind.
  static constexpr std::array<float, 10> _backgroundPositions = {435, 500, 435, 500, 435, 435, 500, 500, 500, 500};
  // At most this many products go into one release.
  static constexpr size_t kMaxSelected = 3;
  // The low-money notice shows below this balance.
  static constexpr int64_t kLowMoney = 10000;

  // Seconds into each show page when its close hint appears.
  static constexpr float kHighlightCloseHint = 9.0f;
  static constexpr float kOverviewCloseHint = 8.5f;

  enum class Page { Closed, Selection, Tiers, Highlight, Overview, Published };

  // What the screen asks of the rest of the game; empty hooks do nothing.
  struct Hooks {
    std::function<void(int)> addXp;              // PathToGlory.AddXp
    std::function<void()> showPresentationInfo;  // TrainingController.ShowPresentationInfo
    // News.AddPlayerPresentationNew: the presented products (kind, number) in selection order.
    std::function<void(const std::vector<std::pair<int, int>>&)> addPlayerPresentationNew;
    std::function<void(const std::string&)> playSound;
  };

  explicit Presentation(CopiesPanel& copiesPanel);
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  Hooks hooks;
  CopiesPanel& copiesPanel;

  // ---- Selection page -------------------------------------------------------------

  // A click on a finished development row: opens the screen (nothing while a
  // release is under way).
  void ReleaseComponent();
  // A click on card `card`: selects or deselects it.
  void ClickCard(size_t card);
  // The card's delete button: cancels that finished product.
  void DeleteClick(size_t card);
  // Adds job `devID` to the selection; false when three are selected already.
  bool AddPresentationComponent(int devID);
  void RemovePresentationComponent(int devID);
  // Removes the card of job `devID` and cancels its job.
  void DeletePresentationComponent(int devID);
  // The continue button: publishes, or opens the tier page.
  void ContinueClick();
  // The tier page's back button.
  void ClosePresentationSelection();
  // The selection page's close button: closes without a release.
  void CloseComponentSelection();

  // ---- Tiers and the show ---------------------------------------------------------

  // A tier button: pays the tier and starts the show, or publishes for tier 0.
  // Answers false when the payment was refused (nothing changes).
  bool PresentationClick(int t);
  // A tap on the highlight page: skips its timeline, or goes on to the overview.
  void PresentationContinueClick();
  // A tap on the overview page: skips its timeline, or goes on to the next
  // product, or publishes after the last.
  void ClosePresentationClick();
  // Saves, locks saving and opens the production run.
  void PublishClick();
  // Binds the show pages to the selected product at `_presentationID`.
  void UpdatePresentationComponent();
  void SkipPresentationAnimation() { highlightTime = std::max(highlightTime, kHighlightCloseHint + 0.5f); }
  void SkipOverview() { overviewTime = std::max(overviewTime, kOverviewCloseHint + 0.5f); }
  bool HighlightCloseHintShown() const { return highlightTime >= kHighlightCloseHint; }
  bool OverviewCloseHintShown() const { return overviewTime >= kOverviewCloseHint; }
  // Horizontal offset of overview stripe `i` (0..5) at the page's current time.
  float StripeX(int i) const;

  // The end of the release's bookkeeping (CopiesPanel::CloseBenchmarks).
  void ReleaseFinished() {
    page = Page::Closed;
    lockedSave_ = false;
  }

  // Once a frame with the real frame time: the show timelines.
  void Update(float dt);

  // ---- State the screen reads -----------------------------------------------------

  std::vector<PresentationComponent> _components;
  std::vector<int> selectedComponents;
  int _presentation = 0;
  int _presentationID = 0;
  Page page = Page::Closed;
  bool presentationNoMoney = false;
  bool presentationsUnlocked = false;  // the tier page is offered
  // The product the show pages present.
  int showOfficeID = 0;
  int showID = 0;
  std::string productName;
  std::string companyName;
  PresentationHighlights highlights;
  bool highlightFirst = true;  // the first product of the show (page image fades in)
  float highlightTime = 0.0f;
  float overviewTime = 0.0f;
  // Counts every change of page, so the screen can run its black transition.
  int pageChanges = 0;

 private:
  void SetPage(Page p);
  void Rebind(size_t from);
  bool lockedSave_ = false;  // publishing locked saving and the bookkeeping has not released it
};
