// The production run of a release; see copies_panel.h.
#include "release/copies_panel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <span>

#include "designer/developments_list.h"
#include "platform/numbers.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

namespace {

std::string N(int n) { return std::to_string(n); }

// a * b / c without an intermediate overflow; c must not be 0.
int64_t MulDiv(int64_t a, int64_t b, int64_t c) {
  const __int128 r = static_cast<__int128>(a) * b / c;
  if (r > INT64_MAX) return INT64_MAX;
  if (r < INT64_MIN) return INT64_MIN;
  return static_cast<int64_t>(r);
}

// Reads the digits of a typed amount; a number too long for 64 bits reads as
// the largest one (the limit of what the balance pays then applies).
std::optional<int64_t> ReadDigits(const std::string& text) {
  const std::string digits = CustomMath::ToLimitedString(text, "0123456789");
  if (digits.empty()) return std::nullopt;
  int64_t a = 0;
  for (char ch : digits) {
    const int d = ch - '0';
    if (a > (INT64_MAX - d) / 10) return INT64_MAX;
    a = a * 10 + d;
  }
  return a;
}

bool Blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

CopiesPanel::CopiesPanel() { Instance = this; }

CopiesPanel::~CopiesPanel() {
  scheduler_.StopAll();
  if (Instance == this) Instance = nullptr;
}

void CopiesPanel::Initialize(std::vector<int> devIDs, int tier) {
  if (_initialized) return;
  _initialized = true;
  std::sort(devIDs.begin(), devIDs.end());
  if (devIDs.size() > 3) devIDs.resize(3);
  _presentation = tier;
  _componentsNumber = 0;
  inputPage = false;
  Components.clear();
  _rateID = 0;
  totalBudjetUsed = 0;
  for (Slot& s : slots) s = Slot{};
  for (size_t i = 0; i < devIDs.size(); ++i) {
    const int d = devIDs[i];
    Component c;
    c.OfficeID = Data::GetInt(DevelopmentsList::OfficeKey(d), 0);
    c.Key = Variables::OfficeKeys[static_cast<size_t>(std::clamp(c.OfficeID, 0, Variables::KIND_COUNT - 1))];
    c.ID = Data::GetInt(DevelopmentsList::ComponentKey(d), 0);
    c.DevID = d;
    c.ProductionCost = Data::GetInt(c.Key + "ProductionCost" + N(c.ID), 1);
    c.Name = Data::GetString(c.Key + "Name" + N(c.ID));
    Slot& s = slots[i];
    s.slider = 50.0f;
    s.shown = !IsOS(c);
    s.inputTitle = c.Name;
    s.input = "1,000";
    if (!IsOS(c)) ++_componentsNumber;
    Components.push_back(std::move(c));
  }
  slots[3].shown = true;
  _inputExpenses = {0, 0, 0};
  SliderValueChanged();

  if (_componentsNumber == 0) {
    // Operating systems need no copies: straight to the reveal, nothing paid.
    stage = Stage::Rating;
    ReleaseProducts(false);
    AnimateRating(false);
  } else {
    stage = Stage::Production;
  }
  const bool training = hooks.isTraining && hooks.isTraining();
  inputButtonShown = !training && Data::GetLong("Balance", 0) > kInputPageBalance - 1;
}

void CopiesPanel::SliderValueChanged() {
  if (Components.empty()) return;
  float maxSlider = 0.0f;
  float sum = 0.0f;
  for (size_t i = 0; i < Components.size(); ++i) {
    const float v = IsOS(Components[i]) ? 50.0f : slots[i].slider;
    maxSlider = std::max(maxSlider, v);
    sum += v;
  }
  const int m = Num::FloatToInt(maxSlider);
  const int64_t balance = Data::GetLong("Balance", 0);
  totalBudjetUsed = 0;
  int rest = 100;
  for (size_t i = 0; i < Components.size(); ++i) {
    Component& c = Components[i];
    if (IsOS(c)) continue;
    Slot& s = slots[i];
    const int share = sum > 0.0f ? Num::FloatToInt(s.slider / sum * static_cast<float>(m)) : 0;
    rest -= share;
    s.percentText = N(share) + "%";
    s.barWidth = static_cast<float>(kBarsWidth - 10 * _componentsNumber) / 100.0f * static_cast<float>(share);
    // share x (balance / 100) stays within the balance, so it cannot overflow;
    // a negative balance buys nothing.
    const int64_t budget = static_cast<int64_t>(share) * (balance / 100);
    c.Copies = c.ProductionCost > 0 ? std::max<int64_t>(budget / c.ProductionCost, 0) : 0;
    const int64_t spent = c.Copies * c.ProductionCost;
    s.usageText = CustomMath::MoneyShort(spent);
    totalBudjetUsed += spent;
    s.sliderLabel = c.Name + ": " + CustomMath::FormatInt(c.Copies) + " " + LanguageController::GetString("copies");
  }
  ShowRest(rest);
}

void CopiesPanel::ShowRest(int rest) {
  Slot& r = slots[3];
  r.barWidth = static_cast<float>(kBarsWidth - 10 * _componentsNumber) / 100.0f * static_cast<float>(rest);
  r.usageText = CustomMath::MoneyShort(Data::GetLong("Balance", 0) - totalBudjetUsed);
  r.percentText = N(rest) + "%";
}

void CopiesPanel::InputFieldValueChanged(int i) {
  if (i < 0 || i >= static_cast<int>(Components.size()) || IsOS(Components[static_cast<size_t>(i)])) return;
  Component& c = Components[static_cast<size_t>(i)];
  Slot& s = slots[static_cast<size_t>(i)];
  if (!Blank(s.input)) {
    // A text without a digit keeps the copies the slot had.
    if (std::optional<int64_t> typed = ReadDigits(s.input)) {
      _inputExpenses[static_cast<size_t>(i)] = 0;
      const int64_t balance = Data::GetLong("Balance", 0);
      const int64_t others = CustomMath::Sum(std::span<const int64_t>(_inputExpenses.data(), _inputExpenses.size()));
      const int64_t limit = c.ProductionCost > 0 ? (balance - others) / c.ProductionCost : 0;
      // The lower bound comes first, so an unaffordable request gives the
      // limit; copies are never negative.
      const int64_t a = std::max<int64_t>(CustomMath::Clamp(*typed, 1, limit), 0);
      c.Copies = a;
      _inputExpenses[static_cast<size_t>(i)] = a * c.ProductionCost;
      s.input = CustomMath::FormatInt(a);
    }
  }
  ComputeDisplay(false);
}

void CopiesPanel::ComputeDisplay(bool) {
  const int64_t balance = Data::GetLong("Balance", 0);
  totalBudjetUsed = 0;
  int rest = 100;
  for (size_t j = 0; j < Components.size(); ++j) {
    Component& c = Components[j];
    if (IsOS(c)) continue;
    Slot& s = slots[j];
    // spending x 100 may pass 64 bits on a huge balance: a wide product.
    const int share =
        balance > 0 ? static_cast<int>(std::clamp<int64_t>(MulDiv(_inputExpenses[j], 100, balance), 0, 100)) : 0;
    rest -= share;
    s.percentText = N(share) + "%";
    s.barWidth = static_cast<float>(kBarsWidth - 10 * _componentsNumber) / 100.0f * static_cast<float>(share);
    const int64_t spent = c.Copies * c.ProductionCost;
    s.usageText = CustomMath::MoneyShort(spent);
    totalBudjetUsed += spent;
    s.sliderLabel = c.Name + ": " + CustomMath::FormatInt(c.Copies) + " " + LanguageController::GetString("copies");
  }
  ShowRest(rest);
}

void CopiesPanel::ClickInputFieldsButton() {
  inputPage = true;
  for (size_t j = 0; j < Components.size(); ++j) {
    const Component& c = Components[j];
    if (IsOS(c)) continue;
    _inputExpenses[j] = c.Copies * c.ProductionCost;
    slots[j].input = CustomMath::FormatInt(c.Copies);
  }
}

void CopiesPanel::ClickSlidersButton() {
  inputPage = false;
  SliderValueChanged();
}

bool CopiesPanel::ConfirmCopies() {
  if (stage != Stage::Production) return false;
  // The run is paid before anything is booked: a refused payment leaves the
  // products in development and the panel open.
  if (totalBudjetUsed > 0 && !FinanceController::RemoveMoney(totalBudjetUsed, "N", "Copies creation", true, false)) {
    if (hooks.playSound) hooks.playSound("error");
    SliderValueChanged();
    return false;
  }
  ReleaseProducts(true);
  stage = Stage::Rating;
  AnimateRating(false);
  return true;
}

void CopiesPanel::ReleaseProducts(bool withCopies) {
  const std::string date = TimeController::GetDateString();
  // From the highest job index down, so the lower ones stay valid while the
  // developments list shifts.
  for (size_t k = Components.size(); k-- > 0;) {
    const Component& c = Components[k];
    const std::string n = N(c.ID);
    if (withCopies && !IsOS(c)) {
      Data::SetLong(c.Key + "CopiesMade" + n, c.Copies);
      Data::SetLong(c.Key + "Profit" + n, -(c.Copies * c.ProductionCost));
    }
    Data::SetBool(c.Key + "DevFinished" + n, true);
    Data::SetString(c.Key + "ReleaseDate" + n, date);
    DevelopmentsList::Remove(c.DevID);
  }
}
