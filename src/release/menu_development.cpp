// Development job rows; see menu_development.h.
#include "release/menu_development.h"

#include "designer/developments_list.h"
#include "release/rating_analysis.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/variables.h"

float MenuDevelopment::ProgressFill(int32_t done, int32_t need) {
  if (need <= 0) return 1.0f;
  return static_cast<float>(done) / static_cast<float>(need);
}

std::string MenuDevelopment::ProgressText(int32_t done, int32_t need) {
  const float pct = need <= 0 ? 100.0f : static_cast<float>(done) / static_cast<float>(need) * 100.0f;
  return CustomMath::DecimalText(CustomMath::Round(pct, 1)) + "%";
}

void MenuDevelopment::Initialize(int d) {
  _id = d;
  officeId = Data::GetInt(DevelopmentsList::OfficeKey(d), -1);
  // The row may have shown another job (or this job before a removal moved
  // it): drop whatever look the job's saved state no longer has, and replay
  // no fade for a look it keeps.
  const bool finished = Data::GetBool(DevelopmentsList::FinishedKey(d), false);
  const bool paused = !finished && Data::GetBool(DevelopmentsList::PausedKey(d), false);
  if (_buttonsActive) {
    _buttonsActive = false;
    ++panelFadeOuts;
  }
  rightNeighbourIsPauseButton = false;
  if (_devPaused && !paused) {
    _devPaused = false;
    ++overlayFadeOuts;
  }
  if (!finished) _devFinished = false;
  UpdateProgressBar();  // shows the finished look when the job is finished
  if (paused && !_devPaused) PauseDevelopment();
}

void MenuDevelopment::UpdateProgressBar() {
  const int32_t need = Data::GetInt(DevelopmentsList::NeededKey(_id), 0);
  const int32_t done = Data::GetInt(DevelopmentsList::GeneratedKey(_id), 0);
  pointsText = std::to_string(static_cast<int64_t>(need) - done);
  progressTarget = ProgressFill(done, need);
  progressText = ProgressText(done, need);
  // The staff's daily points may have finished the job since the last refresh.
  if (!_devFinished && Data::GetBool(DevelopmentsList::FinishedKey(_id), false)) FinishDevelopment();
}

void MenuDevelopment::FinishDevelopment() {
  if (_devFinished) return;
  ++finishedAnimations;
  Data::SetBool(DevelopmentsList::FinishedKey(_id), true);
  if (_buttonsActive) {
    // Click still sees a running job here, so it only hides the buttons.
    Click();
  }
  _devFinished = true;
}

void MenuDevelopment::PauseDevelopment() {
  if (_buttonsActive) Click();
  _devPaused = true;
  Data::SetBool(DevelopmentsList::PausedKey(_id), true);
  ++overlayFadeIns;
}

void MenuDevelopment::CancelDevelopment() {
  const int office = Data::GetInt(DevelopmentsList::OfficeKey(_id), -1);
  const int component = Data::GetInt(DevelopmentsList::ComponentKey(_id), -1);
  if (office >= 0 && office < Variables::KIND_COUNT) {
    Data::SetBool(Variables::OfficeKeys[static_cast<size_t>(office)] + "DevCanceled" + std::to_string(component), true);
  }
  if (_owner) {
    _owner->RemoveDevelopment(_id);
  } else {
    DevelopmentsList::Remove(_id);
  }
}

void MenuDevelopment::Click() {
  if (_devPaused) {
    _devPaused = false;
    Data::SetBool(DevelopmentsList::PausedKey(_id), false);
    ++overlayFadeOuts;
    return;
  }
  if (_devFinished) {
    if (_owner && _owner->hooks.openRelease) _owner->hooks.openRelease();
    return;
  }
  _buttonsActive = !_buttonsActive;
  rightNeighbourIsPauseButton = _buttonsActive;
  if (_buttonsActive)
    ++panelFadeIns;
  else
    ++panelFadeOuts;
}

DevelopmentsPanel::DevelopmentsPanel() {
  _removedSubscription = DevelopmentsList::OnRemoved.Subscribe([this](int d) { OnRemoved(d); });
}

void DevelopmentsPanel::Start() {
  const int count = DevelopmentsList::Count();
  while (static_cast<int>(_developments.size()) < count)
    _developments.push_back(std::make_unique<MenuDevelopment>(this));
  for (int i = 0; i < static_cast<int>(_developments.size()); ++i) _developments[static_cast<size_t>(i)]->Initialize(i);
}

void DevelopmentsPanel::AddDevelopment() {
  auto row = std::make_unique<MenuDevelopment>(this);
  row->Initialize(DevelopmentsList::Count() - 1);
  _developments.push_back(std::move(row));
}

MenuDevelopment* DevelopmentsPanel::Row(int d) {
  if (d < 0 || d >= static_cast<int>(_developments.size())) return nullptr;
  return _developments[static_cast<size_t>(d)].get();
}

void DevelopmentsPanel::FinishDevelopment(int d) {
  if (auto* row = Row(d)) row->FinishDevelopment();
}

void DevelopmentsPanel::RemoveDevelopment(int d) {
  if (!Row(d)) {
    CustomDebug::LogError("Remove development error: " + std::to_string(d));
    return;
  }
  // The list shifts the later jobs down and tells every listener, this panel
  // included (OnRemoved), which drops the row and re-binds the rest.
  DevelopmentsList::Remove(d);
}

void DevelopmentsPanel::OnRemoved(int d) {
  if (d < 0 || d >= static_cast<int>(_developments.size())) return;
  removedRows.push_back(std::move(_developments[static_cast<size_t>(d)]));
  _developments.erase(_developments.begin() + d);
  for (int a = d; a < static_cast<int>(_developments.size()); ++a) _developments[static_cast<size_t>(a)]->Initialize(a);
}

void DevelopmentsPanel::UpdateProgressBars() {
  for (auto& row : _developments) row->UpdateProgressBar();
}
