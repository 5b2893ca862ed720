// The designer's price page: the price, its category and competitors, and the
// negotiation settings of the product.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "designer/creation.h"
#include "platform/numbers.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

namespace {

// Keeps a product's price, its multiple of the production cost and its price category in step, and
// rebuilds the competitor list when the category changes. Slider moves, price steps and category
// picks all end in PriceSliderChanged, where the _changePrice flag decides whether the slider
// value rewrites the price. Office 6 takes its own path there and gets a score against a
// recommended price instead of a category. The negotiation setters store their values in one
// settings struct, and UpdateNegotiationSettingsPanel then clamps it to the current price and
// cost.
constexpr int OS = 6;

// Value for money that cannot be computed (no price, no rate) counts as none,
// so that the competitors sort stays well ordered.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

std::string ReplaceFirst(std::string text, std::string_view from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

void Creation::SetPriceSlider(float multiple) {
  // A NaN or infinity stored here would carry on into the price product and the percent text.
  if (!std::isfinite(multiple)) return;
  _priceSliderValue = multiple;
  PriceSliderChanged();
}

void Creation::PriceSliderChanged() {
  if (!_inCreation) return;
  if (_officeID == OS) {
    OsPriceSliderChanged(static_cast<float>(_price));
    return;
  }
  // With a cost of 300 and a slider value of 1.5 the price becomes 450. AddPrice switches this
  // step off because it has already set the exact price.
  if (_changePrice) _price = Num::FloatToInt(_priceSliderValue * static_cast<float>(_productionCost));
  const int c = Variables::PriceCategory(_officeID, _price);
  if (c != _priceCategory) {
    // The new category must be stored first, since UpdatePriceCompetitors filters by
    // _priceCategory.
    _priceCategory = c;
    UpdatePriceCompetitors();
  }
}

void Creation::OsPriceSliderChanged(float dollars) {
  if (!_inCreation) return;
  _price = Num::FloatToInt(dollars);
  // Without a hook the recommendation is 0, which gives any positive price the lowest score.
  const float r = static_cast<float>(hooks.osRecommendedPrice ? hooks.osRecommendedPrice(_technologyRate) : 0);
  // A price equal to the recommendation scores 5, and each tenth that the recommendation lies
  // above the price adds a point: 120 against a price of 100 gives 0.2 * 10 + 5 = 7.
  const float s = (r / static_cast<float>(_price) - 1.0f) * 10.0f + 5.0f;
  // 0 / 0 is NaN, which clamp would pass through, so it gets the middle score. A positive
  // recommendation over a price of 0 is infinite and clamps to 10.
  _osPriceScore = std::isnan(s) ? 5.0f : std::clamp(s, 1.0f, 10.0f);
}

// Adds the signed amount `id` to the price and holds the result between one and five times the
// cost. With cost 200, price 950 and `id` 100 the multiple is 5.25, so the price stops at 1000 and
// the slider at 5.
void Creation::AddPrice(int id) {
  const int p = _price + id;
  const float x = static_cast<float>(p) / static_cast<float>(_productionCost);
  if (x > 5.0f) {
    _price = Num::FloatToInt(5.0 * _productionCost);
  } else if (x < 1.0f) {
    _price = _productionCost;
  } else if (std::isnan(x)) {
    _price = _productionCost;  // 0 / 0: nothing to sell yet
  } else {
    _price = p;
  }
  // While this is false, PriceSliderChanged still refreshes the category but leaves the price
  // alone; a trip through the float slider value could round it. It must be set back afterwards or
  // the slider would stop moving the price.
  _changePrice = false;
  // The slider keeps its value within its own range of 1 to 5 times the cost.
  if (std::isfinite(x)) _priceSliderValue = std::clamp(x, 1.0f, 5.0f);
  PriceSliderChanged();
  _changePrice = true;
}

// Cuts the category's price range down to one to five times the cost and returns the middle, or -1
// when nothing is left. With a best price of 1000 and a cost of 200, medium runs from 501 to 750
// and gives 501 + 249 / 2 = 625.
int Creation::PriceInCategory(int category) const {
  if (!_inCreation || _officeID < 0 || _officeID == OS || category < 0 || category > 2) return -1;
  const int64_t best = Data::GetInt(Variables::OfficeKeys[static_cast<size_t>(_officeID)] + "MaxPrice", 0);
  // Up to half the best price is cheap, up to three quarters medium, above it expensive.
  const int64_t cheapTop = best / 2, mediumTop = best * 3 / 4;
  const int64_t bottoms[3] = {0, cheapTop + 1, mediumTop + 1};
  const int64_t tops[3] = {cheapTop, mediumTop, INT64_MAX};
  const int64_t lo = std::max<int64_t>(bottoms[category], _productionCost);
  const int64_t hi = std::min<int64_t>(tops[category], 5LL * _productionCost);
  // An empty overlap means the category is out of reach at this cost; the second test keeps the
  // later cast to int in range.
  if (lo > hi || hi > INT32_MAX) return -1;
  const int price = static_cast<int>(lo + (hi - lo) / 2);
  // The rest of the page classifies prices with Variables::PriceCategory, so a midpoint it puts
  // elsewhere is refused.
  return Variables::PriceCategory(_officeID, price) == category ? price : -1;
}

bool Creation::SelectPriceCategory(int category) {
  const int price = PriceInCategory(category);
  if (price < 0) return false;
  // AddPrice expects a difference, not a target price.
  AddPrice(price - _price);
  return true;
}

std::string Creation::PriceText() const { return CustomMath::Money(_price); }

// Shows the price as a share of the cost, so a slider value of 1.5 reads "150%", while
// PriceAddText shows only the money above or below cost.
std::string Creation::PriceAddPercentText() const {
  return std::to_string(Num::FloatToInt(_priceSliderValue * 100.0f)) + "%";
}

std::string Creation::PriceAddText() const {
  // Widening before the subtraction keeps the difference from overflowing int.
  const int64_t d = static_cast<int64_t>(_price) - _productionCost;
  return CustomMath::SignedMoney(d);
}

std::vector<std::string> Creation::PriceCategoryTexts() const {
  static const char* const kSigns[] = {"$", "$$", "$$$"};
  std::vector<std::string> texts;
  for (int i = 0; i < 3; ++i)
    texts.push_back(std::string(kSigns[i]) + " | " +
                    std::to_string(Data::GetInt(_officeKey + "CategoryPopularity" + std::to_string(i))) + "%");
  return texts;
}

// Value for money is rating times technology rate over price: rating 80, rate 50 and price 200
// give 80 / (200 / 50) = 20. A price of 0 ends up as 0 through Finite.
float Creation::GetRate(const NewsComponent& c) {
  return Finite(c.rating / (static_cast<float>(c.price) / static_cast<float>(c.technology_rate)));
}

float Creation::GetRate(const std::string& key, int id, int price) {
  const float rating = Data::GetFloat(key + "Rating" + std::to_string(id));
  const float rate = static_cast<float>(Data::GetInt(key + "TechnologyRate" + std::to_string(id)));
  return Finite(rating / (static_cast<float>(price) / rate));
}

// Gathers products of the current category from two sources, the companies' on-sale lists and the
// numbered records under the office key, then sorts them by value and writes the summary text.
void Creation::UpdatePriceCompetitors() {
  _competitors.clear();
  if (_officeID < 0) return;
  const std::string& K = _officeKey;
  for (int c : Data::GetIntArray(K + "Companies")) {
    // Company and product ids come from stored lists, so both are range-checked before they select
    // a record.
    if (c < 0 || c >= Data::COMPANY_COUNT) continue;
    for (int id : Data::GetIntArray("Company" + std::to_string(c) + K + "OnSale")) {
      if (id < 0 || id >= Data::GetComponentsNumber(_officeID, c)) continue;
      const NewsComponent& record = Data::GetNewComponent(_officeID, c, id);
      if (Variables::PriceCategory(_officeID, record.price) == _priceCategory)
        _competitors.push_back({record.name, record.price, GetRate(record)});
    }
  }
  const int amount = Data::GetInt(K + "Amount");
  // Walks back over at most the ten highest-numbered records: an amount of 25 reads 24 down to 15,
  // an amount of 4 reads 3 down to 0.
  for (int n = amount - 1; n >= 0 && n >= amount - 10; --n) {
    const int p = Data::GetInt(K + "Price" + std::to_string(n));
    if (Variables::PriceCategory(_officeID, p) == _priceCategory)
      _competitors.push_back({Data::GetString(K + "Name" + std::to_string(n)), p, GetRate(K, n, p)});
  }
  // Best value comes first. Products with equal rates keep the order they were added in, company
  // products ahead of the numbered records.
  std::stable_sort(_competitors.begin(), _competitors.end(),
                   [](const Competitor& a, const Competitor& b) { return a.rate > b.rate; });

  const auto entry = [](const Competitor& c) { return c.name + " (" + CustomMath::Money(c.price) + ")"; };
  if (_competitors.empty()) {
    _priceCompetitorsText = LanguageController::GetCapString("no_products");
    return;
  }
  std::string list;
  const size_t shown = std::min<size_t>(_competitors.size(), 3);
  for (size_t i = 0; i < shown; ++i) list += (i ? ", " : "") + entry(_competitors[i]);
  // Up to three products are simply listed; with five, the text is the count phrase, the best
  // three and an ellipsis.
  if (_competitors.size() <= 3) {
    _priceCompetitorsText = list;
  } else {
    _priceCompetitorsText = ReplaceFirst(LanguageController::GetCapString(LanguageController::CountKey(
                                             "products_number", static_cast<int64_t>(_competitors.size()))),
                                         "{0}", std::to_string(_competitors.size())) +
                            ": " + list + "...";
  }
}

// ---- Negotiation settings ----------------------------------------------------------

void Creation::UpdateNegotiationSettingsPanel() {
  _currentNegotiationsSettings = ClampNegotiationsSettings(_currentNegotiationsSettings, _price, _productionCost);
}

void Creation::SetNegotiationsEnabled(bool on) { _currentNegotiationsSettings.enabled = on; }

// Turning this on always works, but turning it off is ignored while negotiations are disabled.
void Creation::SetDenyAll(bool on) {
  if (on) {
    _currentNegotiationsSettings.denyAll = true;
  } else if (_currentNegotiationsSettings.enabled) {
    _currentNegotiationsSettings.denyAll = false;
  }
}

void Creation::SetMinimalAcceptedMult(float v) {
  if (std::isfinite(v)) _currentNegotiationsSettings.minimalAcceptedMult = v;
}

void Creation::SetNegotiationsRequestedMult(float v) {
  if (std::isfinite(v)) _currentNegotiationsSettings.negotiationsRequestedMult = v;
}

// A price of 200 and a multiple of 0.75 show the money text for 150 followed by "(75%)".
std::string Creation::NegotiationMultText(float v) const {
  return CustomMath::Money(Num::FloatToInt(static_cast<float>(_price) * v)) + " (" +
         std::to_string(Num::FloatToInt(v * 100.0f)) + "%)";
}
