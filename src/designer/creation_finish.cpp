// Storing a designed product: the one place that writes a product's keys, its
// series lists and its development job. A product of kind K and number n lives
// under keys "<K>...<n>"; its series under the series prefix P (the kind key,
// or the PC type). The designer's contracts are kept here too.
#include <algorithm>
#include <climits>
#include <cmath>

#include "designer/creation.h"
#include "designer/creation_tables.h"
#include "designer/design_unlocks.h"
#include "designer/developments_list.h"
#include "designer/product_names.h"
#include "platform/numbers.h"
#include "state/data.h"
#include "state/variables.h"

namespace {

// Kind numbers as `_officeID` holds them. The same number indexes `_officeDevMultipliers` and is
// written into the stored "Chronology", so changing one here would misread existing saves.
constexpr int GPU = 1, RAM = 3, DISK = 5, OS = 6, LAPTOP = 7, PC = 9;

std::string N(int n) { return std::to_string(n); }

}  // namespace

// Turns the technology rate into the work of the development job, growing slower than the rate.
// Laptops and PCs have rates of their own; an operating-system update counts just its added rate,
// with a steeper exponent.
int Creation::DevelopmentPointsNeeded() const {
  const float m = CreationTables::_officeDevMultipliers[_officeID];
  if (_officeID == OS && osCreationType == 1)
    return Num::FloatToInt(5.0f * Num::Pow(m * static_cast<float>(_addTechRate), 0.7f));
  const int r = _officeID == LAPTOP ? _laptopTechRate : _officeID == PC ? _pcTechRate : _technologyRate;
  // The power is made whole before it is multiplied, so the points come in steps of five: a
  // product m * r of 1000 gives 63, hence 315 points. The 64-bit product is capped at INT32_MAX
  // before it is narrowed.
  const int64_t points = 5 * static_cast<int64_t>(Num::FloatToInt(Num::Pow(m * static_cast<float>(r), 0.6f)));
  return static_cast<int>(std::min<int64_t>(points, INT32_MAX));
}

void Creation::StoreOs(int n, const std::string& design) {
  // The profit account opens in debt by the development price, so a system that cost 1000 starts
  // at -1000.
  Data::SetLong("OSProfit" + N(n), -static_cast<int64_t>(_osDevelopmentPrice));
  std::vector<std::string> designs = Data::GetStringArray("OSSeriesDesigns");
  std::vector<std::string> names = Data::GetStringArray("OSNames");
  int s = _osSelected;
  // An update whose series index lies outside the stored names falls through to the other branch
  // and is stored as a new series.
  if (osCreationType == 1 && s >= 0 && s < static_cast<int>(names.size())) {
    if (designs.size() < names.size()) designs.resize(names.size());
    designs[s] = design;
  } else {
    names.push_back(_osSeriesName);
    Data::SetStringArray("OSNames", names);
    s = static_cast<int>(names.size()) - 1;
    Data::SetString("OSVersion" + N(s), _osVersionName);
    // Pads a short list so that the pushed design lands on index s. With three older names and one
    // design, the list grows to three and the new design becomes entry 3, like its name.
    if (designs.size() < names.size() - 1) designs.resize(names.size() - 1);
    designs.push_back(design);
  }
  Data::SetInt("OSSeries" + N(n), s);
  Data::SetString("OSSeries" + N(n), names[s]);
  // Overwrites the series' previous levels; the next update of this series starts from these.
  Data::SetIntArray("OSSeriesValues" + N(s), _values);
  Data::SetStringArray("OSSeriesDesigns", designs);
  Data::SetString("OSName" + N(n), _osSeriesName + " " + _osVersionName);
  Data::SetString("OSVersionName" + N(n), _osVersionName);
  Data::SetInt("OSLicenseType" + N(n), _osLicenseType);
}

void Creation::StoreSeries(int n, const std::string& design) {
  const std::string P = SeriesPrefix();
  std::vector<std::string> series = ProductNames::Series(P);
  std::vector<int> order = ProductNames::SeriesOrder(P);
  std::vector<std::string> models = Data::GetStringArray(P + "SeriesLastModels");
  std::vector<std::string> designs = Data::GetStringArray(P + "SeriesDesigns");
  // Lists a damaged save left short are padded so that index s is this series.
  models.resize(series.size());
  // Resizing also cuts surplus entries, so in the new-series branch the push_back below lands
  // exactly on index s.
  designs.resize(series.size());
  int s = _selSeries;
  // A selection outside the stored series means that a new one is being named.
  if (s < 0 || s >= static_cast<int>(series.size())) {
    s = static_cast<int>(series.size());
    series.push_back(_seriesInput);
    order.insert(order.begin(), s);
    designs.push_back(design);
    models.push_back(_modelInput);
  } else {
    // Removing s before putting it in front keeps the order free of duplicates, latest used first:
    // [2, 0, 1] with s = 0 becomes [0, 2, 1].
    order.erase(std::remove(order.begin(), order.end(), s), order.end());
    order.insert(order.begin(), s);
    models[s] = _modelInput;
    designs[s] = design;
  }
  Data::SetStringArray(P + "Series", series);
  Data::SetStringArray(P + "SeriesLastModels", models);
  Data::SetStringArray(P + "SeriesDesigns", designs);
  Data::SetIntArray(P + "SeriesValues" + N(s), _values);
  Data::SetIntArray(P + "SeriesOrder", order);
  Data::SetString(_officeKey + "Name" + N(n), _productName);
  Data::SetInt(_officeKey + "ProductionCost" + N(n), _productionCost);
}

// The refusals come before the first write here, with payment as the last of them, so a design
// with errors is not charged. An operating system with no payment hook set is refused too.
Creation::FinishResult Creation::FinishCreation() {
  if (!_inCreation || _officeID < 0) return FinishResult::NotInCreation;
  const bool device = _officeID == LAPTOP || _officeID == PC;
  // A device with an empty required slot would be stored pointing at a part
  // that does not exist.
  if (device && !CheckComponentsSelected()) return FinishResult::PartsMissing;
  // The rules run with a fresh computation: a level they raise is costed
  // before anything is stored. The price the player set stays unless the
  // cost it was set against has changed.
  const int costBefore = _productionCost;
  const int priceBefore = _price;
  UpdateParametrs();
  if (_productionCost == costBefore) _price = priceBefore;
  if (_compatibility.HasError()) return FinishResult::CompatibilityError;
  if (_officeID == OS && !(hooks.payOsDevelopment && hooks.payOsDevelopment(_osDevelopmentPrice)))
    return FinishResult::PaymentRefused;

  const std::string& K = _officeKey;
  const std::string P = SeriesPrefix();
  // The count before this product is its number: with 4 stored, it is written under 4 and the
  // count becomes 5 near the end.
  const int n = Data::GetInt(K + "Amount");
  const std::string design = _designString;

  if (_officeID == PC && _pcType == 2) {
    Data::SetString("PCDesign" + N(n), _pcMonitorDesign);
    Data::SetIntArray("PCAddValues" + N(n), _pcMonitorAddValues);
  } else {
    // The prefix keys remember the last look for the next design, while the numbered key below
    // belongs to this product.
    Data::SetBool(P + "Design", true);
    Data::SetString(P + "Design", design);
    Data::SetString(K + "Design" + N(n), design);
  }

  if (_officeID == RAM) Data::SetBool("RAMBacklightAnimation" + N(n), _backlightAnimation);
  if (_officeID == GPU) {
    const int b = static_cast<int>(std::clamp<int64_t>(Bandwidth(), INT32_MIN, INT32_MAX));
    Data::SetInt("GpuBandwidth" + N(n), b);
    Data::SetInt("GpuMaxBandwidth", std::max(Data::GetInt("GpuMaxBandwidth"), b));
    Data::SetBool("GpuBacklightAnimation" + N(n), _backlightAnimation);
  }
  // The loop reaches index 6, hence the size check. It must run before the levels are written,
  // because both the product and its series store `_values`.
  if (_officeID == DISK && _values.size() >= 7) {
    for (int i = 1; i <= 6; ++i)
      if (CreationTables::DiskCharSkipped(_values[0], i)) _values[i] = 0;
  }
  Data::SetIntArray(K + "Values" + N(n), _values);

  const NegotiationsSettings settings =
      ClampNegotiationsSettings(_currentNegotiationsSettings, _price, _productionCost);
  Data::SetString(P + "NegotiationSettings" + N(n), settings.ToJson());

  if (_officeID == OS) {
    StoreOs(n, design);
  } else {
    StoreSeries(n, design);
  }

  // A private or free system gets no price key.
  if (_officeID != OS || _osLicenseType == 2) Data::SetInt(K + "Price" + N(n), _price);
  Data::SetInt(K + "TechnologyRate" + N(n), _technologyRate);
  // Experience is the square root of the rate, so a rate of 400 earns 20; a negative rate counts
  // as zero.
  if (hooks.addXp) hooks.addXp(Num::FloatToInt(std::fabs(std::sqrt(static_cast<float>(std::max(_technologyRate, 0))))));
  if (_heatRelease > 0) Data::SetInt(K + "HeatRelease" + N(n), _heatRelease);

  if (device) {
    Data::SetIntArray(K + "ComponentCompanies" + N(n), _componentCompanies);
    Data::SetIntArray(K + "ComponentIDs" + N(n), _componentIDs);
    Data::SetInt(K + "DisksNumber" + N(n), _disksNumber);
    Data::SetInt(K + "RAMNumber" + N(n), _ramNumber);
    Data::SetInt(K + "MaxRAMClockLevel" + N(n), _maxRAMClockLevel);
    Data::SetInt(K + "MaxCpuHeatRelease" + N(n), _maxCpuHeatRelease);
    Data::SetInt(K + "MaxGpuHeatRelease" + N(n), _maxGpuHeatRelease);
    if (_officeID == PC) {
      Data::SetInt("PCType" + N(n), _pcType);
      Data::SetInt("PCGpuNumber" + N(n), _gpuNumber);
    }
  }

  if (_officeID == GPU) {
    // The card without its cooler, which a PC with water cooling leaves out.
    const int64_t cooler = Data::ComponentPrice(GPU, 15, GetValue(15));
    const float factory = Data::GetFloat("FactoryMultiplier", 1.0f);
    // The cooler's share of the cost: at factory multiplier 1, a cooler of 20 with level 1 at
    // index 14 gives 20 * 2 = 40.
    const int e = Num::FloatToInt(factory * static_cast<float>(cooler * (GetValue(14) + 1)));
    Data::SetInt("GpuProductionCostNoCooling" + N(n), _productionCost - e);
    // Price over cost, so that the card without cooler keeps the same markup. Cost 200, price 300
    // and a cooler share of 40 store 160 and 240, both at 1.5. A zero cost uses 1 instead of
    // dividing.
    const float share = _productionCost > 0 ? static_cast<float>(_price) / static_cast<float>(_productionCost) : 1.0f;
    Data::SetInt("GpuPriceNoCooling" + N(n), _price - Num::FloatToInt(share * static_cast<float>(e)));
  }

  // The job has to be in the list before the hook runs, since the hook adds a row for the newest
  // job.
  DevelopmentsList::Add(_officeID, n, DevelopmentPointsNeeded());
  if (hooks.addDevelopment) hooks.addDevelopment();

  std::vector<int> chronology = Data::GetIntArray("Chronology");
  // Newest first, one kind number per stored product.
  chronology.insert(chronology.begin(), _officeID);
  Data::SetIntArray("Chronology", chronology);
  const int amount = Data::AddInt(K + "Amount", 1);
  // Keeps the largest count reached by a single kind, so a kind with fewer products does not lower
  // it.
  Data::SetIntSetting("OneTypeComponents", std::max(Data::GetIntSetting("OneTypeComponents"), amount));

  // Cleared before the hook closes the app; a repeated call now returns NotInCreation instead of
  // storing the product twice.
  _inCreation = false;
  _creationStarted = false;
  if (hooks.closeApp) hooks.closeApp();
  DesignUnlocks::freeDesignUnlocked = false;
  if (hooks.clearFreeDesign) hooks.clearFreeDesign();
  return FinishResult::Stored;
}

// ---- Contracts --------------------------------------------------------------------------

void Creation::LoadContracts() { Contracts = ContractMap::FromStrings(Data::GetStringArray("Contracts"), true); }

// Writes the whole map under the key LoadContracts reads, so contracts changed in memory last
// beyond the session once this has run.
void Creation::SaveContracts() const { Data::SetStringArray("Contracts", Contracts.ToStrings()); }
