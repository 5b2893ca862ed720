// The player's product rating and the shared rating state; see rating.h.
#include "release/rating.h"

#include <algorithm>
#include <cmath>

#include "designer/creation_tables.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "simulation/time_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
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

RatingResult Rating::GetRating(int officeID, int id) {
  RatingResult result;
  if (officeID < 0 || officeID >= Variables::KIND_COUNT) return result;
  const int k = officeID;
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(k)];
  const std::string n = std::to_string(id);

  // 1-2. Fresh state, pool topped up.
  _curOfficeID = officeID;
  _curID = id;
  _ratingAnalysis = {};
  _privateOS = false;
  TopUpRandomPool();

  // 3. Inputs.
  const int32_t P = Data::GetInt(K + "Price" + n, 0);
  const int32_t T = Data::GetInt(K + "TechnologyRate" + n, 0);
  const int32_t C = Data::GetInt(K + "ProductionCost" + n, 0);
  const int cat = Variables::PriceCategory(k, P);
  const std::string catText = std::to_string(cat);
  // Own price per technology point. A product without technology is as dear
  // as a product can be per point; it is rated that way below.
  const float E = static_cast<float>(std::max(P, 1)) / static_cast<float>(std::max(T, 1));
  const float A = Data::GetFloat(K + "PriceToTech" + catText, -1.0f);
  const float B = Data::GetFloat(K + "PriceToTech", 1.5f * E);
  float W = (A < 0.0f || !Finite(A)) ? B : (A + B) / 2.0f;
  if (!Finite(W)) W = 1.5f * E;
  const int64_t F = Data::GetLong("Fans", 0);
  const int32_t Pop = Data::GetInt(K + "CategoryPopularity" + catText, 0);
  const int32_t Comp = Data::GetInt(K + "CategoryCompetition" + catText, 1);
  float AvgR = Data::GetFloat(K + "CategoryAverageRating" + catText, 5.0f);
  if (!Finite(AvgR)) AvgR = 5.0f;
  const int32_t M = Data::GetInt(K + "MaxTechRate", 1);
  const int32_t Mc = Data::GetInt(K + "CompanyMaxTechRate", 1);
  const float U = static_cast<float>(T) / static_cast<float>(Mc > 0 ? Mc : 1);
  const float Mf = static_cast<float>(M > 0 ? M : 1);

  const bool debug = Data::GetBoolSetting("debug", false);
  std::string dbg;
  if (debug) {
    using RatingAnalysis::FloatText;
    dbg = "upgrades_progress: " + FloatText(U) + "\n\nprice_to_tech: " + FloatText(E) +
          "\ncompetitors_price_to_tech: " + FloatText(W) + "\nfans: " + std::to_string(F) +
          "\nmax_tech_rate: " + std::to_string(M) + "\n\nprice_category: " + std::to_string(cat) +
          "\ncategory_popularity: " + std::to_string(Pop) + "\ncategory_competition: " + std::to_string(Comp) +
          "\ncategory_average_rating: " + FloatText(AvgR);
  }
  auto line = [&](const std::string& text) {
    if (debug) dbg += "\n" + text;
  };

  float S = 0.0f;

  // Term 1: price per technology point against the competitors'.
  const bool freeOS = k == 6 && P == 0;
  float p;
  if (freeOS) {
    p = static_cast<float>(Data::GetInt("OSLicenseType" + n, 0) + 4);
  } else if (T <= 0) {
    p = 0.5f;
  } else {
    p = ClampF((W / E - 1.0f) * 6.0f + 3.0f, 0.5f, 5.0f);
  }
  if (!Finite(p)) p = 0.5f;
  S += p;
  _ratingAnalysis.Set("price_to_technology_rate", {p, 5.0f, 0.5f});
  if (debug) dbg += "\n";
  line("price_addition_points: " + Num2(p) + "/5");

  // Term 2: the mark-up over production cost.
  float x;
  if (freeOS) {
    x = 1.0f;
  } else if (k == 6) {
    x = ClampF((p - 3.0f) / 3.0f, -1.0f, 1.0f);
  } else {
    x = ClampF(2.0f - static_cast<float>(P) / static_cast<float>(std::max(C, 1)), -1.0f, 1.0f);
  }
  S += x;
  _ratingAnalysis.Set("extra_charge", {x, 1.0f, -1.0f});
  line("extra_charge_points: " + Num2(x) + "/1");

  // Term 3: the company's fans.
  const float fans = ClampF(Num::Pow(static_cast<float>(std::max<int64_t>(F, 0)), 0.03f) - 1.0f, 0.0f, 1.5f);
  S += fans;
  _ratingAnalysis.Set("fans_bonus", {fans, 1.5f, 0.0f});
  line("fans_points: " + Num2(fans) + "/1.5");

  // Term 4: progress over the player's own best.
  const float upgrades = ClampF((U - 1.0f) * 2.0f, 0.0f, 0.5f);
  S += upgrades;
  _ratingAnalysis.Set("upgrades", {upgrades, 0.5f, 0.0f});
  line("upgrades_points: " + Num2(upgrades) + "/0.5");

  // Term 5: technology lead over the whole market.
  if (T > M) {
    const float lead = ClampF((static_cast<float>(T) / Mf - 1.0f) * 10.0f, 0.1f, 3.0f);
    S += lead;
    _ratingAnalysis.Set("technology_rate", {lead, 3.0f, 0.0f});
    line("technology_rate_points: " + Num2(lead) + "/3");
  }

  // Term 6: the reviewers' mood.
  const float luck = Random::RangeInclusive(-0.5f, 0.5f);
  S += luck;
  _ratingAnalysis.Set("random_points", {luck, 0.5f, -0.5f});
  line("random_points: " + Num2(luck) + "/0.5");

  // Term 7: a processor hotter than the market's limit.
  if (k == 0) {
    const int32_t H = Data::GetInt(K + "HeatRelease" + n, 0);
    const int32_t Hm = Data::GetInt(K + "MaxHeatRelease", 1);
    if (H >= 1 && H > Hm) {
      const float heat = ProcessorHeatPenalty(H, Hm);
      S -= heat;
      line("heat_release_points: -" + Num2(heat) + "/-2.5");
    }
  }

  // Term 8: characteristics far behind the product's own technology level.
  const std::vector<int32_t> values = Data::GetIntArray(K + "Values" + n);
  std::vector<int> weak;
  if (k != 5) {
    const float D = ClampF(static_cast<float>(T) / Mf, 0.01f, 9.99f);
    for (size_t j = 0; j < values.size(); ++j) {
      const int ji = static_cast<int>(j);
      if ((k == 0 && ji == 0) || (k == 1 && ji >= 8 && ji <= 10) || (k == 3 && ji == 3) || (k == kPC && ji == 2))
        continue;
      const int32_t maxJ = Data::GetInt(K + "MaxTechRate" + std::to_string(j), 1);
      const float r = ClampF(
          static_cast<float>(Data::ComponentTechnologyRate(k, ji, values[j])) / static_cast<float>(maxJ > 0 ? maxJ : 1),
          0.01f, 9.99f);
      if (r > 0.0f && r / D < 0.5f) weak.push_back(ji);
    }
    if (!weak.empty()) {
      const float v = -0.05f * static_cast<float>(weak.size());
      S += v;
      _ratingAnalysis.Set("obsolete_technologies", {v, 0.0f, 0.0f});
      for (size_t i = 0; i < weak.size(); ++i) line("characteristic_too_low: -0.05");
    }
  }

  // Term 9: memory of a type newer than any on sale.
  if (k == 3 && !values.empty() && Data::GetInt("MaxRamType", 0) < values[0]) {
    S += 1.0f;
    _ratingAnalysis.Set("new_ram_type", {1.0f, 0.0f, 0.0f});
    line("new_ram_type: +1");
  }

  // Terms 10 and 11: the parts of a laptop or PC.
  if (k == kLaptop || k == kPC) {
    const bool laptop = k == kLaptop;
    const size_t slots = laptop ? 8 : 10;
    const std::vector<int32_t> companies = Data::GetIntArray(K + "ComponentCompanies" + n);
    const std::vector<int32_t> ids = Data::GetIntArray(K + "ComponentIDs" + n);
    const int32_t d = Data::GetInt(K + "DisksNumber" + n, 1);
    const int32_t pcType = laptop ? 0 : Data::GetInt("PCType" + n, 0);
    _componentRatings.assign(slots, 0.0f);
    _componentNames.assign(slots, std::string());
    _componentFitted.assign(slots, false);
    const int osSlot = laptop ? CreationTables::LAPTOP_OS_SLOT : CreationTables::PC_OS_SLOT;
    float sum = 0.0f;
    for (size_t s = 0; s < slots; ++s) {
      const int si = static_cast<int>(s);
      if (!CreationTables::SlotFitted(laptop, s, pcType, d) || s >= companies.size() || s >= ids.size()) continue;
      const int slotKind =
          laptop ? CreationTables::LAPTOP_COMPONENT_OFFICE_IDS[s] : CreationTables::PC_COMPONENT_OFFICE_IDS[s];
      const std::string& S_key =
          laptop ? CreationTables::LAPTOP_COMPONENT_KEYS[s] : CreationTables::PC_COMPONENT_KEYS[s];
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
      if (si == osSlot && company == -1 && Data::GetInt("OSLicenseType" + std::to_string(m), 0) == 0) _privateOS = true;
    }
    if (_privateOS) {
      S += 0.25f;
      _ratingAnalysis.Set("private_os", {0.25f, 0.0f, 0.0f});
      line("private_os_points: +0.25");
    }
    const int divisor = std::max(1, laptop ? d + 5 : d + 6 + (pcType == 2 ? 1 : 0));
    const float R = sum / static_cast<float>(divisor) + 1.0f;
    float parts;
    if (S > 0.0f) {
      parts = ClampF((R / S - 1.0f) * 5.0f, -0.5f, 1.0f);
    } else {
      parts = R > 0.0f ? 1.0f : -0.5f;  // any working part beats a product with no merit
    }
    S += parts;
    _ratingAnalysis.Set("components_rating", {parts, 1.0f, -0.5f});
    line("components_points: " + Num2(parts) + "/1");
  }

  // Term 12: a new maker's first products get a head start.
  const float b = 3.0f * Num::Pow(static_cast<float>(std::max(id, 0) + 2), -1.5f);
  S += b;
  if (b >= 0.1f) _ratingAnalysis.Set("beginner_bonus", {b, 0.0f, 0.0f});
  line("new_component_points: " + Num2(b));

  // Term 13: the kind's recent ratings (expectations follow success).
  float L = Data::GetFloat(K + "LastRatings", 5.0f);
  if (!Finite(L)) L = 5.0f;
  const float last = (L - 7.0f) * -0.25f;
  S += last;
  _ratingAnalysis.Set("last_ratings", {last, 1.5f, -0.75f});
  line("last_ratings_points: " + Num2(last));

  // Term 14: time since the kind's last release.
  const int64_t since = static_cast<int64_t>(TimeController::TotalDays) - Data::GetInt(K + "LastReleaseDay", 0) - 20;
  const float lastRelease = ClampF(static_cast<float>(since) * 0.15f, -0.3f, 0.5f);
  S += lastRelease;
  _ratingAnalysis.Set("last_release", {lastRelease, 0.5f, -0.3f});
  line("last_release_points: " + Num2(lastRelease));

  // Term 15: demand for the price category against the rivals' hold on it.
  if (k != 6) {
    float ratio;
    if (Comp > 0) {
      ratio = static_cast<float>(Pop) / static_cast<float>(Comp);
    } else {
      ratio = Pop > 0 ? 1.0e6f : 1.0f;  // no rival in the category
    }
    const float c = (Num::Pow(std::max(ratio, 0.0f), 0.6f) - 1.0f) * 10.0f;
    std::optional<float> term;
    if (Pop >= Comp || S >= AvgR) {
      term = ClampF(c, 0.0f, 2.0f);
    } else if (E > W && U < 1.1f && T < M) {
      term = ClampF(c, -1.5f, 0.0f);
    }
    if (term) {
      S += *term;
      _ratingAnalysis.Set("price_category", {*term, 2.0f, -1.5f});
    }
  }

  // Term 16: hard mode.
  if (Data::GetInt("GameMode", 0) == 2) {
    S -= 1.0f;
    _ratingAnalysis.Set("hard_mode", {-1.0f, 0.0f, 0.0f});
  }

  if (!Finite(S)) S = 0.0f;

  // 5-6. Reviewers and the rating; the price term caps what they can give.
  const float base = ClampF(S, 0.0f, 5.0f * p);
  float total = 0.0f;
  for (float& score : result.ratings) {
    const float f = Random::RangeInclusive(0.8f, 1.2f);
    score = CustomMath::Round(ClampF(base * f, 1.0f, 10.0f), 1);
    total += score;
  }
  result.rating = CustomMath::Round(ClampF(total / 4.0f, 1.0f, 10.0f), 1);

  // 7. The kind's memory of recent ratings moves a third of the way.
  Data::SetFloat(K + "LastRatings", (2.0f * L + result.rating) / 3.0f);

  // 8. Reviews.
  result.reviews = GetRatingReviews(k, id, K, T, U, result.ratings, weak);

  // 9-10. Rewards.
  if (hooks.addXp) hooks.addXp(Num::FloatToInt(result.rating * 3.0f));
  if (result.rating >= static_cast<float>(Data::GetIntSetting("quest_needed_value_10", 0)) && hooks.progressDailyQuest)
    hooks.progressDailyQuest(10, 10, -1);

  // 11. The analysis is stored with the product.
  Data::SetString(K + "RatingAnalysis" + n, RatingAnalysisToString(_ratingAnalysis));

  if (debug) result.debugText = dbg;
  return result;
}
