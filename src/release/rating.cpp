// The player's product rating and the shared rating state; see rating.h.
#include "release/rating.h"

#include <algorithm>
#include <cmath>

#include "designer/creation_tables.h"
#include "designer/product_formulas.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "simulation/time_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

namespace {

// Clamp that never lets a NaN through: an undefined term counts as its lowest value.
float ClampF(float v, float lo, float hi) {
  if (std::isnan(v)) return lo;
  return std::clamp(v, lo, hi);
}

std::string Num2(float v) { return RatingAnalysis::FloatText(CustomMath::Round(v, 2)); }

bool Finite(float v) { return std::isfinite(v); }

constexpr int kLaptop = 7;
constexpr int kPC = 9;

}  // namespace

Rating::Rating(bool checkStringsOnStart) {
  Instance = this;
  _randomValues.clear();
  TopUpRandomPool();
  LoadPhraseTable(Data::Language, checkStringsOnStart);
  _languageChanged =
      LanguageController::UpdateLanguageEvent.Subscribe([] { LoadPhraseTable(Data::Language, false); });
}

Rating::~Rating() {
  if (Instance == this) Instance = nullptr;
}

void Rating::Reset() {
  _randomValues.clear();
  _ratingAnalysis = {};
  _curOfficeID = 0;
  _curID = 0;
  _privateOS = false;
  _componentRatings.clear();
  _componentNames.clear();
  _componentFitted.clear();
  _langStrings.clear();
  _phraseUsedComponents.clear();
  _phraseLaptopComponentsUsed.clear();
}

void Rating::TopUpRandomPool() {
  while (_randomValues.size() < kRandomPoolSize) _randomValues.push_back(Random::RangeInclusive(-1.0f, 1.0f));
}

std::optional<float> Rating::TakeRandomValue() {
  if (_randomValues.empty()) return std::nullopt;
  float v = _randomValues.front();
  _randomValues.pop_front();
  return v;
}

float Rating::ProcessorHeatPenalty(int heatRelease, int maxHeatRelease) {
  // The market forgives nothing above the limit, but the loss is gentle at
  // first: 0.4 points at 10 % over, the full 2.5 from about 62 % over.
  if (heatRelease < 1 || maxHeatRelease <= 0 || heatRelease <= maxHeatRelease) return 0.0f;
  const float ratio = static_cast<float>(heatRelease) / static_cast<float>(maxHeatRelease);
  return ClampF((ratio - 1.0f) * 4.0f, 0.0f, 2.5f);
}

// One rating in progress: the product, the inputs read from the save, the
// running sum of terms and the debug text.
struct Rating::RatingWork {
  int k = 0;
  int id = 0;
  std::string K;
  std::string n;
  // The inputs (see ReadRatingInputs).
  int32_t P = 0, T = 0, C = 0;
  int cat = 0;
  float E = 0, W = 0, U = 0, AvgR = 5.0f, Mf = 1.0f;
  int64_t F = 0;
  int32_t Pop = 0, Comp = 1, M = 1;
  std::vector<int32_t> values;
  // The terms so far.
  float S = 0.0f;
  float p = 0.5f;  // the price term, which also caps the reviewers
  float L = 5.0f;  // the kind's recent ratings as read
  std::vector<int> weak;
  bool debug = false;
  std::string dbg;

  void Line(const std::string& text) {
    if (debug) dbg += "\n" + text;
  }
  // Adds a term with its analysis row.
  void Add(const std::string& key, float value, float max, float min) {
    S += value;
    _ratingAnalysis.Set(key, {value, max, min});
  }
};

RatingResult Rating::GetRating(int officeID, int id) {
  RatingResult result;
  if (officeID < 0 || officeID >= Variables::KIND_COUNT) return result;
  RatingWork w;
  w.k = officeID;
  w.id = id;
  w.K = Variables::OfficeKeys[static_cast<size_t>(officeID)];
  w.n = std::to_string(id);

  StartRating(officeID, id);
  ReadRatingInputs(w);
  AddPriceTerms(w);
  AddMarketStandingTerms(w);
  AddCharacteristicTerms(w);
  AddPartsTerms(w);
  AddHistoryTerms(w);
  AddCategoryAndModeTerms(w);
  if (!Finite(w.S)) w.S = 0.0f;
  ScoreReviewers(w, result);
  FinishRating(w, result);
  return result;
}

// Fresh state, pool topped up.
void Rating::StartRating(int officeID, int id) {
  _curOfficeID = officeID;
  _curID = id;
  _ratingAnalysis = {};
  _privateOS = false;
  TopUpRandomPool();
}

// The inputs, and the head of the debug text.
void Rating::ReadRatingInputs(RatingWork& w) {
  const std::string& K = w.K;
  const std::string& n = w.n;
  w.P = Data::GetInt(K + "Price" + n, 0);
  w.T = Data::GetInt(K + "TechnologyRate" + n, 0);
  w.C = Data::GetInt(K + "ProductionCost" + n, 0);
  w.cat = Variables::PriceCategory(w.k, w.P);
  const std::string catText = std::to_string(w.cat);
  // Own price per technology point. A product without technology is as dear
  // as a product can be per point; it is rated that way below.
  w.E = static_cast<float>(std::max(w.P, 1)) / static_cast<float>(std::max(w.T, 1));
  const float A = Data::GetFloat(K + "PriceToTech" + catText, -1.0f);
  const float B = Data::GetFloat(K + "PriceToTech", 1.5f * w.E);
  w.W = (A < 0.0f || !Finite(A)) ? B : (A + B) / 2.0f;
  if (!Finite(w.W)) w.W = 1.5f * w.E;
  w.F = Data::GetLong("Fans", 0);
  w.Pop = Data::GetInt(K + "CategoryPopularity" + catText, 0);
  w.Comp = Data::GetInt(K + "CategoryCompetition" + catText, 1);
  w.AvgR = Data::GetFloat(K + "CategoryAverageRating" + catText, 5.0f);
  if (!Finite(w.AvgR)) w.AvgR = 5.0f;
  w.M = Data::GetInt(K + "MaxTechRate", 1);
  const int32_t Mc = Data::GetInt(K + "CompanyMaxTechRate", 1);
  w.U = static_cast<float>(w.T) / static_cast<float>(Mc > 0 ? Mc : 1);
  w.Mf = static_cast<float>(w.M > 0 ? w.M : 1);

  w.debug = Data::GetBoolSetting("debug", false);
  if (w.debug) {
    using RatingAnalysis::FloatText;
    w.dbg = "upgrades_progress: " + FloatText(w.U) + "\n\nprice_to_tech: " + FloatText(w.E) +
            "\ncompetitors_price_to_tech: " + FloatText(w.W) + "\nfans: " + std::to_string(w.F) +
            "\nmax_tech_rate: " + std::to_string(w.M) + "\n\nprice_category: " + std::to_string(w.cat) +
            "\ncategory_popularity: " + std::to_string(w.Pop) + "\ncategory_competition: " + std::to_string(w.Comp) +
            "\ncategory_average_rating: " + FloatText(w.AvgR);
  }
}

// Terms 1 and 2: price per technology point against the competitors', and
// the mark-up over production cost.
void Rating::AddPriceTerms(RatingWork& w) {
  const bool freeOS = w.k == 6 && w.P == 0;
  float p;
  if (freeOS) {
    p = static_cast<float>(Data::GetInt("OSLicenseType" + w.n, 0) + 4);
  } else if (w.T <= 0) {
    p = 0.5f;
  } else {
    p = ClampF((w.W / w.E - 1.0f) * 6.0f + 3.0f, 0.5f, 5.0f);
  }
  if (!Finite(p)) p = 0.5f;
  w.p = p;
  w.Add("price_to_technology_rate", p, 5.0f, 0.5f);
  if (w.debug) w.dbg += "\n";
  w.Line("price_addition_points: " + Num2(p) + "/5");

  float x;
  if (freeOS) {
    x = 1.0f;
  } else if (w.k == 6) {
    x = ClampF((p - 3.0f) / 3.0f, -1.0f, 1.0f);
  } else {
    x = ClampF(2.0f - static_cast<float>(w.P) / static_cast<float>(std::max(w.C, 1)), -1.0f, 1.0f);
  }
  w.Add("extra_charge", x, 1.0f, -1.0f);
  w.Line("extra_charge_points: " + Num2(x) + "/1");
}

// Terms 3 to 6: the company's fans, progress over the player's own best, a
// technology lead over the whole market and the reviewers' mood.
void Rating::AddMarketStandingTerms(RatingWork& w) {
  const float fans = ClampF(Num::Pow(static_cast<float>(std::max<int64_t>(w.F, 0)), 0.03f) - 1.0f, 0.0f, 1.5f);
  w.Add("fans_bonus", fans, 1.5f, 0.0f);
  w.Line("fans_points: " + Num2(fans) + "/1.5");

  const float upgrades = ClampF((w.U - 1.0f) * 2.0f, 0.0f, 0.5f);
  w.Add("upgrades", upgrades, 0.5f, 0.0f);
  w.Line("upgrades_points: " + Num2(upgrades) + "/0.5");

  if (w.T > w.M) {
    const float lead = ClampF((static_cast<float>(w.T) / w.Mf - 1.0f) * 10.0f, 0.1f, 3.0f);
    w.Add("technology_rate", lead, 3.0f, 0.0f);
    w.Line("technology_rate_points: " + Num2(lead) + "/3");
  }

  const float luck = Random::RangeInclusive(-0.5f, 0.5f);
  w.Add("random_points", luck, 0.5f, -0.5f);
  w.Line("random_points: " + Num2(luck) + "/0.5");
}

// Terms 7 to 9: a processor hotter than the market's limit, characteristics
// far behind the product's own technology level, and memory of a type newer
// than any on sale.
void Rating::AddCharacteristicTerms(RatingWork& w) {
  const int k = w.k;
  const std::string& K = w.K;
  if (k == 0) {
    const int32_t H = Data::GetInt(K + "HeatRelease" + w.n, 0);
    const int32_t Hm = Data::GetInt(K + "MaxHeatRelease", 1);
    if (H >= 1 && H > Hm) {
      const float heat = ProcessorHeatPenalty(H, Hm);
      w.S -= heat;
      w.Line("heat_release_points: -" + Num2(heat) + "/-2.5");
    }
  }

  w.values = Data::GetIntArray(K + "Values" + w.n);
  const std::vector<int32_t>& values = w.values;
  if (k != 5) {
    const float D = ClampF(static_cast<float>(w.T) / w.Mf, 0.01f, 9.99f);
    for (size_t j = 0; j < values.size(); ++j) {
      const int ji = static_cast<int>(j);
      if ((k == 0 && ji == 0) || (k == 1 && ji >= 8 && ji <= 10) || (k == 3 && ji == 3) || (k == kPC && ji == 2))
        continue;
      const int32_t maxJ = Data::GetInt(K + "MaxTechRate" + std::to_string(j), 1);
      const float r = ClampF(
          static_cast<float>(Data::ComponentTechnologyRate(k, ji, values[j])) / static_cast<float>(maxJ > 0 ? maxJ : 1),
          0.01f, 9.99f);
      if (r > 0.0f && r / D < 0.5f) w.weak.push_back(ji);
    }
    if (!w.weak.empty()) {
      w.Add("obsolete_technologies", -0.05f * static_cast<float>(w.weak.size()), 0.0f, 0.0f);
      for (size_t i = 0; i < w.weak.size(); ++i) w.Line("characteristic_too_low: -0.05");
    }
  }

  if (k == 3 && !values.empty() && Data::GetInt("MaxRamType", 0) < values[0]) {
    w.Add("new_ram_type", 1.0f, 0.0f, 0.0f);
    w.Line("new_ram_type: +1");
  }
}

float Rating::RateParts(bool laptop, const std::vector<int32_t>& companies, const std::vector<int32_t>& ids,
                        int disksNumber, int pcType, int& osSlotCompany, int& osSlotId) {
  const int d = disksNumber;
  const size_t slots = laptop ? 8 : 10;
  _componentRatings.assign(slots, 0.0f);
  _componentNames.assign(slots, std::string());
  _componentFitted.assign(slots, false);
  osSlotCompany = -2;
  osSlotId = -1;
  const int osSlot = laptop ? CreationTables::LAPTOP_OS_SLOT : CreationTables::PC_OS_SLOT;
  float sum = 0.0f;
  for (size_t s = 0; s < slots; ++s) {
    const int si = static_cast<int>(s);
    if (!CreationTables::SlotFitted(laptop, s, pcType, d) || s >= companies.size() || s >= ids.size()) continue;
    const int slotKind =
        laptop ? CreationTables::LAPTOP_COMPONENT_OFFICE_IDS[s] : CreationTables::PC_COMPONENT_OFFICE_IDS[s];
    const std::string& S_key = laptop ? CreationTables::LAPTOP_COMPONENT_KEYS[s] : CreationTables::PC_COMPONENT_KEYS[s];
    const int company = companies[s];
    const int m = ids[s];
    float partRating = 0.0f;
    std::string partName;
    if (company == -1) {
      partRating = Data::GetFloat(S_key + "Rating" + std::to_string(m), 5.0f);
      partName = Data::GetString(S_key + "Name" + std::to_string(m), "");
    } else if (company >= 0 && company < Data::COMPANY_COUNT && m >= 0 &&
               m < Data::GetComponentsNumber(slotKind, company)) {
      const NewsComponent& rec = Data::GetNewComponent(slotKind, company, m);
      partRating = rec.rating;
      partName = rec.name;
    } else {
      // A part whose record is gone counts as an empty slot; the rest of the
      // device is still rated.
      continue;
    }
    if (!Finite(partRating)) partRating = 0.0f;
    _componentRatings[s] = partRating;
    _componentNames[s] = partName;
    _componentFitted[s] = true;
    sum += partRating;
    if (si == osSlot) {
      osSlotCompany = company;
      osSlotId = m;
    }
  }
  const int divisor = std::max(1, laptop ? d + 5 : d + 6 + (pcType == 2 ? 1 : 0));
  return sum / static_cast<float>(divisor) + 1.0f;
}

// Terms 10 and 11: the parts of a laptop or PC, with the player's own
// private operating system.
void Rating::AddPartsTerms(RatingWork& w) {
  const int k = w.k;
  if (k != kLaptop && k != kPC) return;
  const std::string& K = w.K;
  const std::string& n = w.n;
  const bool laptop = k == kLaptop;
  const std::vector<int32_t> companies = Data::GetIntArray(K + "ComponentCompanies" + n);
  const std::vector<int32_t> ids = Data::GetIntArray(K + "ComponentIDs" + n);
  const int32_t d = ProductFormulas::StoredDeviceCounts(k, w.id).disks;
  const int32_t pcType = laptop ? 0 : Data::GetInt("PCType" + n, 0);
  int osCompany = -2, osId = -1;
  const float R = RateParts(laptop, companies, ids, d, pcType, osCompany, osId);
  _privateOS = osCompany == -1 && Data::GetInt("OSLicenseType" + std::to_string(osId), 0) == 0;
  if (_privateOS) {
    w.Add("private_os", 0.25f, 0.0f, 0.0f);
    w.Line("private_os_points: +0.25");
  }
  float parts;
  if (w.S > 0.0f) {
    parts = ClampF((R / w.S - 1.0f) * 5.0f, -0.5f, 1.0f);
  } else {
    parts = R > 0.0f ? 1.0f : -0.5f;  // any working part beats a product with no merit
  }
  w.Add("components_rating", parts, 1.0f, -0.5f);
  w.Line("components_points: " + Num2(parts) + "/1");
}

// Terms 12 to 14: a new maker's head start, the kind's recent ratings
// (expectations follow success) and the time since its last release.
void Rating::AddHistoryTerms(RatingWork& w) {
  const float b = 3.0f * Num::Pow(static_cast<float>(std::max(w.id, 0) + 2), -1.5f);
  w.S += b;
  if (b >= 0.1f) _ratingAnalysis.Set("beginner_bonus", {b, 0.0f, 0.0f});
  w.Line("new_component_points: " + Num2(b));

  w.L = Data::GetFloat(w.K + "LastRatings", 5.0f);
  if (!Finite(w.L)) w.L = 5.0f;
  const float last = (w.L - 7.0f) * -0.25f;
  w.Add("last_ratings", last, 1.5f, -0.75f);
  w.Line("last_ratings_points: " + Num2(last));

  const int64_t since = static_cast<int64_t>(TimeController::TotalDays) - Data::GetInt(w.K + "LastReleaseDay", 0) - 20;
  const float lastRelease = ClampF(static_cast<float>(since) * 0.15f, -0.3f, 0.5f);
  w.Add("last_release", lastRelease, 0.5f, -0.3f);
  w.Line("last_release_points: " + Num2(lastRelease));
}

// Terms 15 and 16: demand for the price category against the rivals' hold
// on it, and hard mode.
void Rating::AddCategoryAndModeTerms(RatingWork& w) {
  if (w.k != 6) {
    float ratio;
    if (w.Comp > 0) {
      ratio = static_cast<float>(w.Pop) / static_cast<float>(w.Comp);
    } else {
      ratio = w.Pop > 0 ? 1.0e6f : 1.0f;  // no rival in the category
    }
    const float c = (Num::Pow(std::max(ratio, 0.0f), 0.6f) - 1.0f) * 10.0f;
    std::optional<float> term;
    if (w.Pop >= w.Comp || w.S >= w.AvgR) {
      term = ClampF(c, 0.0f, 2.0f);
    } else if (w.E > w.W && w.U < 1.1f && w.T < w.M) {
      term = ClampF(c, -1.5f, 0.0f);
    }
    if (term) w.Add("price_category", *term, 2.0f, -1.5f);
  }

  if (Data::GetInt("GameMode", 0) == 2) w.Add("hard_mode", -1.0f, 0.0f, 0.0f);
}

// The four reviewers and the rating; the price term caps what they can give.
void Rating::ScoreReviewers(RatingWork& w, RatingResult& result) {
  const float base = ClampF(w.S, 0.0f, 5.0f * w.p);
  float total = 0.0f;
  for (float& score : result.ratings) {
    const float f = Random::RangeInclusive(0.8f, 1.2f);
    score = CustomMath::Round(ClampF(base * f, 1.0f, 10.0f), 1);
    total += score;
  }
  result.rating = CustomMath::Round(ClampF(total / 4.0f, 1.0f, 10.0f), 1);
}

// The kind's memory of recent ratings moves a third of the way; then the
// reviews, the rewards and the stored analysis.
void Rating::FinishRating(RatingWork& w, RatingResult& result) {
  Data::SetFloat(w.K + "LastRatings", (2.0f * w.L + result.rating) / 3.0f);

  result.reviews = GetRatingReviews(w.k, w.id, w.K, w.T, w.U, result.ratings, w.weak);

  if (hooks.addXp) hooks.addXp(Num::FloatToInt(result.rating * 3.0f));
  if (result.rating >= static_cast<float>(Data::GetIntSetting("quest_needed_value_10", 0)) && hooks.progressDailyQuest)
    hooks.progressDailyQuest(10, 10, -1);

  Data::SetString(w.K + "RatingAnalysis" + w.n, RatingAnalysisToString(_ratingAnalysis));

  if (w.debug) result.debugText = w.dbg;
}
