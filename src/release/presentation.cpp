// The release screen's steps; see presentation.h.
#include "release/presentation.h"

#include <algorithm>

#include "designer/developments_list.h"
#include "release/copies_panel.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

namespace {

std::string N(int n) { return std::to_string(n); }

const std::string& KindKey(int office) {
  // An office number outside the table is clamped to the nearest valid kind, so the lookup stays
  // in bounds whatever the saved job holds.
  return Variables::OfficeKeys[static_cast<size_t>(std::clamp(office, 0, Variables::KIND_COUNT - 1))];
}

void Pause(bool open) {
  if (TimeController::Instance) TimeController::Instance->Panel(open);
}

}  // namespace

// The job gives a kind and a product number; the card's texts are then read from keys made of the
// kind's key, a field name and that number ("Price3" for product 3). Binding also clears the
// selection mark, which DeletePresentationComponent counts on when it rebinds cards.
void PresentationComponent::Initialize(int d) {
  _devID = d;
  _officeID = Data::GetInt(DevelopmentsList::OfficeKey(d), 0);
  _id = Data::GetInt(DevelopmentsList::ComponentKey(d), 0);
  _key = KindKey(_officeID);
  title = Data::GetString(_key + "Name" + N(_id));
  price = CustomMath::Money(Data::GetInt(_key + "Price" + N(_id), 0));
  technologyRate =
      LanguageController::GetString("technology_rate") + ": " + N(Data::GetInt(_key + "TechnologyRate" + N(_id), 0));
  _selected = false;
}

Presentation::Presentation(CopiesPanel& panel) : copiesPanel(panel) { Instance = this; }

Presentation::~Presentation() {
  // The game screen closed in the middle of a release (a quit to the menu):
  // the release is gone with the screen, so its flag and its save lock must
  // not outlive it, or no later game could release or save.
  if (InPresentation) {
    InPresentation = false;
    // Lifts only a lock that PublishClick set; a lock held for another reason stays.
    if (lockedSave_) Data::LockSave = false;
  }
  // If a newer screen has already registered itself, its pointer is left alone.
  if (Instance == this) Instance = nullptr;
}

void Presentation::SetPage(Page p) {
  if (page != p) ++pageChanges;
  page = p;
}

void Presentation::ReleaseComponent() {
  if (InPresentation) return;
  InPresentation = true;
  // The balance is sampled once at opening; the notice does not follow later changes.
  presentationNoMoney = Data::GetLong("Balance", 0) < kLowMoney;
  presentationsUnlocked = Data::GetBoolSetting("PresentationsUnlocked", false);
  companyName = Data::GetString("CompanyName");
  _presentation = 0;
  Pause(true);
  selectedComponents.clear();
  _components.clear();
  for (int d = 0; d < DevelopmentsList::Count(); ++d) {
    if (!Data::GetBool(DevelopmentsList::FinishedKey(d), false)) continue;
    // Card and job indices differ once an unfinished job is skipped: with jobs 0 and 2 finished,
    // cards 0 and 1 hold `_devID` 0 and 2.
    _components.emplace_back();
    _components.back().Initialize(d);
  }
  // The page has to change before the empty check, because CloseComponentSelection returns early
  // on a closed page and the game would stay paused.
  SetPage(Page::Selection);
  // Nothing finished to release (the row was stale): give the pause back.
  if (_components.empty()) CloseComponentSelection();
}

void Presentation::ClickCard(size_t card) {
  if (page != Page::Selection || card >= _components.size()) return;
  PresentationComponent& c = _components[card];
  if (c._selected) {
    c._selected = false;
    RemovePresentationComponent(c._devID);
  } else if (AddPresentationComponent(c._devID)) {
    c._selected = true;
  } else if (hooks.playSound) {
    hooks.playSound("error");
  }
}

bool Presentation::AddPresentationComponent(int devID) {
  // The limit is tested before the duplicate check, so with three chosen even a job already in the
  // list answers false.
  if (selectedComponents.size() >= kMaxSelected) return false;
  if (std::find(selectedComponents.begin(), selectedComponents.end(), devID) != selectedComponents.end()) return true;
  // Selection order is kept: the show and the news item present the products in this order.
  selectedComponents.push_back(devID);
  return true;
}

void Presentation::RemovePresentationComponent(int devID) { std::erase(selectedComponents, devID); }

void Presentation::DeleteClick(size_t card) {
  if (page != Page::Selection || card >= _components.size()) return;
  if (_components[card]._selected) ClickCard(card);
  DeletePresentationComponent(_components[card]._devID);
}

void Presentation::DeletePresentationComponent(int devID) {
  auto it = std::find_if(_components.begin(), _components.end(),
                         [devID](const PresentationComponent& c) { return c._devID == devID; });
  if (it == _components.end()) return;
  // Copied before the erase, which invalidates `it`; both are needed for the cancel mark below.
  const std::string key = it->_key;
  const int id = it->_id;
  _components.erase(it);
  RemovePresentationComponent(devID);
  Data::SetBool(key + "DevCanceled" + N(id), true);
  DevelopmentsList::Remove(devID);
  if (_components.empty()) {
    CloseComponentSelection();
    return;
  }
  // Later jobs moved down one index: their cards follow, unselected.
  for (PresentationComponent& c : _components) {
    // Runs after DevelopmentsList::Remove, since Initialize reads the list again. If job 2 of
    // cards 0, 2 and 3 is deleted, card 3 is rebound to job 2, and its old index 3 leaves the
    // selection because it no longer names that job. Jobs below the deleted one keep their
    // selection.
    if (c._devID <= devID) continue;
    RemovePresentationComponent(c._devID);
    c.Initialize(c._devID - 1);
  }
}

void Presentation::ContinueClick() {
  if (page != Page::Selection || selectedComponents.empty()) return;
  // Without the tier page the release goes out with `_presentation` at 0, as ReleaseComponent left
  // it.
  if (!presentationsUnlocked) {
    PublishClick();
    return;
  }
  if (!Data::GetBoolSetting("PresentationInfoShown", false)) {
    Data::SetBoolSetting("PresentationInfoShown", true);
    if (hooks.showPresentationInfo) hooks.showPresentationInfo();
  }
  SetPage(Page::Tiers);
}

void Presentation::ClosePresentationSelection() {
  if (page == Page::Tiers) SetPage(Page::Selection);
}

void Presentation::CloseComponentSelection() {
  // Closing works only before the show: once a tier is paid or the release is published, the pages
  // have to run to their end.
  if (!InPresentation || (page != Page::Selection && page != Page::Tiers)) return;
  InPresentation = false;
  Pause(false);
  selectedComponents.clear();
  _components.clear();
  SetPage(Page::Closed);
}

bool Presentation::PresentationClick(int t) {
  if (page != Page::Tiers || selectedComponents.empty() || t < 0 || t > 3) return false;
  // The free tier costs nothing, so nothing can refuse it (a payment of 0 is
  // refused on a negative balance).
  const int64_t price = _presentationPrices[static_cast<size_t>(t)];
  if (price > 0 && !FinanceController::RemoveMoney(price, "N", "Presentation", true, false)) {
    if (hooks.playSound) hooks.playSound("error");
    return false;
  }
  if (hooks.addXp && t > 0) hooks.addXp(t * 10);
  // Kept until PublishClick hands the tier to the copies panel, so it is set only after the
  // payment went through.
  _presentation = t;
  if (t == 0) {
    PublishClick();
    return true;
  }
  highlightFirst = true;
  // Reset before UpdatePresentationComponent, which uses it to pick the product.
  _presentationID = 0;
  UpdatePresentationComponent();
  highlightTime = 0.0f;
  SetPage(Page::Highlight);
  // Called once for the whole show, not again for each product.
  if (hooks.addPlayerPresentationNew) {
    std::vector<std::pair<int, int>> products;
    for (int d : selectedComponents)
      products.emplace_back(Data::GetInt(DevelopmentsList::OfficeKey(d), 0),
                            Data::GetInt(DevelopmentsList::ComponentKey(d), 0));
    hooks.addPlayerPresentationNew(products);
  }
  return true;
}

void Presentation::UpdatePresentationComponent() {
  // An index outside the selection leaves the previously bound product in place.
  if (_presentationID < 0 || _presentationID >= static_cast<int>(selectedComponents.size())) return;
  const int d = selectedComponents[static_cast<size_t>(_presentationID)];
  showOfficeID = Data::GetInt(DevelopmentsList::OfficeKey(d), 0);
  showID = Data::GetInt(DevelopmentsList::ComponentKey(d), 0);
  productName = Data::GetString(KindKey(showOfficeID) + "Name" + N(showID));
  highlights = Rating::GetPresentationHighlights(showOfficeID, showID);
}

void Presentation::PresentationContinueClick() {
  if (page != Page::Highlight) return;
  // Two taps leave the page early: the first moves the clock to 9.5 s, past the 9 s hint, and the
  // second finds the hint shown and goes on.
  if (!HighlightCloseHintShown()) {
    SkipPresentationAnimation();
    return;
  }
  overviewTime = 0.0f;
  SetPage(Page::Overview);
}

void Presentation::ClosePresentationClick() {
  if (page != Page::Overview) return;
  if (!OverviewCloseHintShown()) {
    SkipOverview();
    return;
  }
  // With two products selected the index goes 0, 1, 2: at 1 the second product's highlight page
  // opens, at 2 the release is published.
  ++_presentationID;
  if (_presentationID < static_cast<int>(selectedComponents.size())) {
    highlightFirst = false;
    UpdatePresentationComponent();
    highlightTime = 0.0f;
    SetPage(Page::Highlight);
    return;
  }
  PublishClick();
}

void Presentation::PublishClick() {
  // The page test makes a repeated publish click harmless: the run opens once per release.
  if (selectedComponents.empty() || page == Page::Published || page == Page::Closed) return;
  // Saved before the lock goes on, so the save holds the game as it was before the production run.
  Data::Save();
  Data::LockSave = true;
  lockedSave_ = true;
  SetPage(Page::Published);
  copiesPanel.Initialize(selectedComponents, _presentation);
}

float Presentation::StripeX(int i) const {
  const float P = _backgroundPositions[static_cast<size_t>(std::clamp(showOfficeID, 0, 9))];
  const float start = static_cast<float>(i) * 1.5f + 0.5f;
  // Stripes start 1.5 s apart and each slides for one second. For stripe 1 at rest distance 500,
  // the start is 2.0 s; at 2.5 s `t` is 0.5, `eased` 0.75 and the offset 750. Stripe 5 comes to
  // rest at 9.0 s, exactly where SkipOverview puts the clock.
  const float t = std::clamp(overviewTime - start, 0.0f, 1.0f);
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // decelerating
  const float x = 1500.0f + (P - 1500.0f) * eased;
  // Even stripes come in from the negative side, odd ones from the positive side.
  return i % 2 == 0 ? -x : x;
}

void Presentation::Update(float dt) {
  // Only the clock of the page on show runs, so the other page's timeline waits until it is reset
  // and opened.
  if (page == Page::Highlight)
    highlightTime += dt;
  else if (page == Page::Overview)
    overviewTime += dt;
}
