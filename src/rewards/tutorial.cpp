// The tutorial's steps, gates and info pages; see tutorial.h.
#include "rewards/tutorial.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "designer/creation.h"
#include "management/learning.h"
#include "platform/resources.h"
#include "release/copies_panel.h"
#include "release/presentation.h"
#include "rewards/path_to_glory.h"
#include "simulation/time_controller.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/language_controller.h"

namespace {

constexpr int kTaskbarSlots = 12;  // the app flags the tutorial rewrites
constexpr int kFirstApps = 4;      // the apps part one and part two start with
constexpr float kLayerOff = 0.5f;  // the layer stays on while the last panel fades
constexpr float kPulseEvery = 5.0f;

std::string AddedKey(int id) { return "AppAdded" + std::to_string(id); }

bool Blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool ReadTable(int language, std::unordered_map<std::string, std::string>& out) {
  const std::string name = "Training/lang-" + std::to_string(language);
  const auto text = Resources::LoadText(name);
  if (!text) {
    CustomDebug::LogFailure("Tutorial texts missing: " + name);
    return false;
  }
  LanguageController::Language table;
  if (!LanguageController::ParseLanguage(*text, table)) {
    CustomDebug::LogFailure("Tutorial texts unreadable: " + name);
    return false;
  }
  // File order: a later entry of the same id replaces the earlier text.
  for (auto& row : table.values) out[row.id] = std::move(row.value);
  return true;
}

}  // namespace

std::array<std::string_view, 2> TrainingController::PageKeys(Page page) {
  switch (page) {
    case Page::Presentation:
      return {"presentation_info", ""};
    case Page::NewOffice:
      return {"new_office_introduction", ""};
    case Page::Factory:
      return {"factory_info", ""};
    case Page::SellingEnding:
      return {"100_weeks_selling_info", ""};
    case Page::HeatRelease:
      return {"heat_release_info", ""};
    case Page::AddResearchPrice:
      return {"research_add_price_info", ""};
    case Page::Marketing:
      return {"marketing_info_general", "marketing_info_sections"};
    case Page::Companies:
      return {"companies_info", ""};
    case Page::OS:
      return {"os_info", ""};
    case Page::PriceCategory:
      return {"price_category_info_1", "price_category_info_2"};
  }
  return {"", ""};
}

TrainingController::TrainingController() {
  Instance = this;
  _languageChanged = LanguageController::UpdateLanguageEvent.Subscribe([this] { LoadTexts(Data::Language); });
}

TrainingController::~TrainingController() {
  if (Instance == this) Instance = nullptr;
  // A screen left in the middle of part one leaves neither the flag nor the
  // save lock behind for the next screen.
  if (IsTraining) {
    IsTraining = false;
    Data::LockSave = false;
  }
}

std::string TrainingController::StepKey(int i) { return "training_step_" + std::to_string(i); }

int TrainingController::AppOfStep(int step) {
  switch (step) {
    case 1:
      return kDesignerApp;
    case 14:
      return kResearchApp;
    case 18:
      return kLevelTrackApp;
    default:
      return -1;
  }
}

std::string TrainingController::StepText(int i) const {
  if (i == 16) {
    // The three presses stage only the levels the points and money cover.
    const int staged = Learning::Instance ? Learning::Instance->StagedLevels() : 0;
    if (staged == 0) return Text("training_step_16_none");
    if (staged < 3) {
      std::string text = Text("training_step_16_some");
      const size_t at = text.find("{0}");
      if (at != std::string::npos) text.replace(at, 3, std::to_string(staged));
      return text;
    }
  }
  return Text(StepKey(i));
}

void TrainingController::LoadTexts(int language) {
  _strings.clear();
  _english.clear();
  ReadTable(0, _english);
  if (language != 0) ReadTable(language, _strings);
}

bool TrainingController::HasText(std::string_view key) const {
  const std::string k(key);
  return _strings.count(k) != 0 || _english.count(k) != 0;
}

std::string TrainingController::Text(std::string_view key) const {
  const std::string k(key);
  if (auto it = _strings.find(k); it != _strings.end()) return it->second;
  if (auto it = _english.find(k); it != _english.end()) return it->second;
  return {};
}

int TrainingController::ResumeStep(int stored, int developments, int sellings) {
  // Each stage starts where its work starts: the design (0), the wait for
  // the staff (7), the release (8), the first sales (11), research (14).
  int step = std::clamp(stored, 0, kPartOneEnd);
  if (step < 7) {
    step = 0;
  } else if (step < 8) {
    step = 7;
  } else if (step < 11) {
    step = 8;
  } else if (step < 14) {
    step = 11;
  } else if (step < kPartOneEnd) {
    step = 14;
  }
  // A product already on sale needs no new release; a product already in
  // the works needs no new design.
  if (sellings > 0 && step < 11) step = 11;
  if (developments > 0 && step < 7) step = 7;
  // Nothing in the works and nothing on sale: the release steps have no
  // product to show, so the design starts again.
  if (developments <= 0 && sellings <= 0 && step >= 7 && step < 11) step = 0;
  return step;
}

void TrainingController::Start() {
  LoadTexts(Data::Language);
  _delayed.clear();
  _panelShown = false;
  if (Data::GetBoolSetting("TrainingFinished", false)) {
    _id = 0;
    if (hooks.showAddAppsButton) hooks.showAddAppsButton(true);
    return;
  }
  if (hooks.showAddAppsButton) hooks.showAddAppsButton(false);
  if (Data::GetBoolSetting("BaseTrainingPassed", false)) {
    _id = kPartOneEnd;  // waiting for part two
    return;
  }
  IsTraining = true;
  Data::LockSave = true;
  _id = ResumeStep(Data::GetInt(kStepKey, -1), Data::GetInt("Developments", 0), Data::GetInt("Sellings", 0));
  _layerOn = true;
  _panelShown = true;
  LimitTaskbar();
  for (const char* key : {"CpuCharLevel1", "CpuCharLevel2"}) Data::SetInt(key, std::max(Data::GetInt(key, 0), 1));
  if (_id != 0) EnterStep(_id);
  StoreStep();
}

void TrainingController::LimitTaskbar() {
  for (int i = 0; i < kTaskbarSlots; ++i) {
    if (i < kFirstApps) {
      Data::SetBoolSetting(AddedKey(i), true);
    } else {
      Data::DeleteBoolSetting(AddedKey(i));
    }
  }
  if (hooks.startApps) hooks.startApps();
}

void TrainingController::StoreStep() {
  if (IsTraining) Data::SetInt(kStepKey, _id);
}

void TrainingController::After(float seconds, std::function<void()> action) {
  _delayed.push_back({seconds, std::move(action)});
}

void TrainingController::LayerOffLater() {
  // Once the last panel has faded, unless something opened meanwhile.
  After(kLayerOff, [this] {
    if (!_panelShown && std::none_of(_pages.begin(), _pages.end(), [](const PageState& p) { return p.open; }))
      _layerOn = false;
  });
}

void TrainingController::EndPart(bool finished) {
  _panelShown = false;
  LayerOffLater();
  if (finished) {
    if (hooks.showAddAppsButton) hooks.showAddAppsButton(true);
    Data::SetBoolSetting("TrainingFinished", true);
  }
  Data::SetBoolSetting("BaseTrainingPassed", true);
  Data::DeleteKey(kStepKey);
  Data::LockSave = false;
  IsTraining = false;
}

void TrainingController::NextPage() {
  if (!_panelShown) return;
  if (_id == kLastStep) {
    EndPart(true);
    return;
  }
  if (_id == kPartOneEnd) {
    EndPart(false);
    return;
  }
  if (!CheckCanContinue()) {
    // The research step's first presses are what it asks for: each picks a
    // row, so they are no refusal to warn about.
    if (_id != kResearchRowsStep) ++_refused;
    return;
  }
  ++_id;
  EnterStep(_id);
  StoreStep();
}

void TrainingController::EnterStep(int step) {
  TimeController* clock = TimeController::Instance;
  switch (step) {
    case 5:
      // The price decides the first rating: the price categories are
      // explained before the first price is chosen, not after a flop.
      Data::SetBoolSetting("PriceCategoryInfo", true);
      ShowPage(Page::PriceCategory);
      break;
    case 8:
      // The release is explained with the calendar standing still.
      if (clock) clock->TimeScaleButton(0);
      break;
    case 13:
      _daysLeft = 0;
      After(0.5f, [this] {
        if (_id == 13 && TimeController::Instance) TimeController::Instance->TimeScaleButton(1);
      });
      break;
    case 14:
      _highlightRow = 0;
      _technologiesResearched = 0;
      break;
    case 19:
      if (hooks.scrollLevelTrackToStart) hooks.scrollLevelTrackToStart();
      break;
    case 20:
      if (hooks.closeApp) hooks.closeApp();
      // The app comes from level 1's free reward; a player who has not
      // collected it yet gets it now, so the new button opens a real app.
      if (PathToGlory::Instance) PathToGlory::Instance->CollectFree(0);
      if (hooks.addApp) hooks.addApp(kPartTwoFirstApp);
      break;
    case 22:
      if (hooks.addApp) hooks.addApp(kPartTwoSecondApp);
      // Level 1's row is the one the track has reached (the row above it
      // cannot be collected yet); its second app is collected here.
      if (PathToGlory::Instance) PathToGlory::Instance->CollectPremium(0);
      if (hooks.closeApp) hooks.closeApp();
      break;
    default:
      break;
  }
}

bool TrainingController::CheckCanContinue() {
  switch (_id) {
    case 2: {
      const Creation* c = Creation::Instance;
      return c && !Blank(c->SeriesInputDisplay()) && !Blank(c->ModelText());
    }
    case 4:
      // A player who ran ahead and started the development has walked the pages.
      return (Creation::Instance && Creation::Instance->Page() >= 5) || Data::GetInt("Developments", 0) > 0;
    case 9:
      return Presentation::Instance && !Presentation::Instance->selectedComponents.empty();
    case 10: {
      CopiesPanel* run = CopiesPanel::Instance;
      if (!run || run->Components.empty()) return false;
      // A run the player has started by its own button is the first run.
      if (run->stage != CopiesPanel::Stage::Production) return run->stage != CopiesPanel::Stage::Closed;
      const int64_t cost = run->Components.front().ProductionCost;
      const int64_t copies = cost > 0 ? run->totalBudjetUsed / cost : 0;
      if (copies < kMinCopies || copies > kMaxCopies) return false;
      return run->ConfirmCopies();
    }
    case 14:
      _highlightRow = 0;
      return true;
    case kResearchRowsStep: {
      ++_technologiesResearched;
      const int row = std::min(_technologiesResearched, 3) - 1;
      if (Learning* research = Learning::Instance; research && row < static_cast<int>(research->technologyItems.size()))
        research->Upgrade(row, 0.3f);
      if (_technologiesResearched >= 3) return true;
      _highlightRow = _technologiesResearched;
      return false;
    }
    case 20:
      if (Data::GetInt("ResearchPoints", 0) <= 9) {
        Data::SetInt("ResearchPoints", 10);
        if (hooks.updateResearchPoints) hooks.updateResearchPoints();
      }
      return true;
    default:
      return true;
  }
}

void TrainingController::DailyUpdate() {
  switch (_id) {
    case 7:
      if (_panelShown && Data::GetBool("DevelopmentFinished0", false)) NextPage();
      break;
    case 13: {
      if (!_panelShown) break;
      ++_daysLeft;
      if (_daysLeft < 10 && Data::GetInt("ResearchPoints", 0) < 22 && Data::GetInt("Sellings", 0) != 0) break;
      Data::SetInt("ResearchPoints", std::max(Data::GetInt("ResearchPoints", 0), 22));
      if (hooks.updateResearchPoints) hooks.updateResearchPoints();
      if (TimeController::Instance) TimeController::Instance->TimeScaleButton(0);
      NextPage();
      break;
    }
    case kPartOneEnd:
      if (_panelShown || !Data::GetBoolSetting("BaseTrainingPassed", false) ||
          Data::GetBoolSetting("TrainingFinished", false) || Data::GetIntSetting("PTGLevel", 0) < 1)
        break;
      Data::LockSave = true;
      if (TimeController::Instance) TimeController::Instance->TimeScaleButton(0);
      _layerOn = true;
      _id = kPartTwoStart;
      _panelShown = true;
      LimitTaskbar();
      break;
    default:
      break;
  }
}

void TrainingController::ShowStep(int step) {
  _id = std::clamp(step, 0, kLastStep);
  IsTraining = _id <= kPartOneEnd;
  Data::LockSave = true;
  _panelShown = true;
  _layerOn = true;
  StoreStep();
}

void TrainingController::SkipTutorialClick() {
  if (!_panelShown) return;
  EndPart(true);
}

void TrainingController::Update(float dt) {
  if (_panelShown && AppOfStep(_id) >= 0 && hooks.appOnTop && hooks.appOnTop(AppOfStep(_id))) NextPage();
  // The step that asks for the designer's Create button goes on once it is
  // pressed: its text names no Go on, and a player waits for it to change.
  if (_panelShown && _id == kCreateStep && Creation::Instance && Creation::Instance->Page() > 0) NextPage();
  // So does the step that asks for Start development, once a development runs.
  if (_panelShown && _id == kStartStep && Data::GetInt("Developments", 0) > 0) NextPage();
  if (_panelShown && _id == 4) {
    _lastCreationClick += dt;
    if (_lastCreationClick >= kPulseEvery) {
      _lastCreationClick = 0;
      ++_pulses;
    }
  }
  if (_delayed.empty()) return;
  // Actions may add new ones: run the due ones from a copy.
  std::vector<std::function<void()>> due;
  for (auto it = _delayed.begin(); it != _delayed.end();) {
    it->left -= dt;
    if (it->left <= 0) {
      due.push_back(std::move(it->action));
      it = _delayed.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& action : due) action();
}

void TrainingController::ShowPage(Page page) {
  if (QuietPages) return;
  _layerOn = true;
  _pages[Index(page)].open = true;
  if (page == Page::PriceCategory) _priceCategoryPage = 0;
}

void TrainingController::ShowSellingEndingInfo() {
  if (Data::GetBoolSetting("selling_ending_info", false)) return;
  Data::SetBoolSetting("selling_ending_info", true);
  ShowPage(Page::SellingEnding);
}

void TrainingController::ShowAddResearchPriceInfo() {
  After(0.1f, [this] { ShowPage(Page::AddResearchPrice); });
}

void TrainingController::SwitchPriceCategoryPage() {
  if (PageOpen(Page::PriceCategory)) _priceCategoryPage = 1;
}

void TrainingController::ClosePage(Page page) {
  _pages[Index(page)].open = false;
  LayerOffLater();
}
