// The rating of a rival's product, given when its market record is built.
// A sibling of the player's rating with its own constants and fewer terms:
// no reviewers, no analysis, no memory of earlier ratings, and the price
// category scales the result instead of adding to it.
#include <algorithm>
#include <cmath>

#include "designer/creation_tables.h"
#include "platform/numbers.h"
#include "release/rating.h"
#include "state/data.h"
#include "state/variables.h"

namespace {

float ClampF(float v, float lo, float hi) {
  if (std::isnan(v)) return lo;
  return std::clamp(v, lo, hi);
}

constexpr int kCpu = 0, kRam = 3, kDisk = 5, kLaptop = 7, kPC = 9;

}  // namespace

float Rating::GetCompetitorRating(int officeID, const NewsComponent& c, int companyID) {
  if (officeID < 0 || officeID >= Variables::KIND_COUNT) return 1.0f;
  const int k = officeID;
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(k)];
  const int cat = Variables::PriceCategory(k, c.price);
  const std::string catText = std::to_string(cat);

  // Price per technology point against the competitors'. A record without
  // technology is as dear per point as a product can be.
  float g;
  if (c.technology_rate <= 0) {
    g = 0.5f + 1.0f;
  } else {
    const float E = static_cast<float>(c.price) / static_cast<float>(c.technology_rate);
    const float A = Data::GetFloat(K + "PriceToTech" + catText, -1.0f);
    const float B = Data::GetFloat(K + "PriceToTech", 1.5f * E);
    float W = (A < 0.0f || !std::isfinite(A)) ? B : (A + B) / 2.0f;
    if (!std::isfinite(W)) W = 1.5f * E;
    g = ClampF((W / E - 1.0f) * 5.0f + 3.0f, 0.5f, 5.0f) + 1.0f;
  }
  g += 0.5f;

  const int64_t fans = Data::GetLong("Company" + std::to_string(companyID) + "Fans", 10000000);
  g += ClampF(Num::Pow(static_cast<float>(std::max<int64_t>(fans, 0)), 0.05f) - 1.0f, 0.0f, 2.0f);

  const int32_t M = std::max(Data::GetInt(K + "MaxTechRate", 1), 1);
  const float Mf = static_cast<float>(M);
  if (c.technology_rate > M) g += ClampF((static_cast<float>(c.technology_rate) / Mf - 1.0f) * 5.0f, 0.1f, 2.5f);

  if (std::optional<float> luck = TakeRandomValue()) g += *luck;

  if (k == kCpu && c.heat_release > 0) g -= ProcessorHeatPenalty(c.heat_release, Data::GetInt(K + "MaxHeatRelease", 1));

  const std::vector<int32_t>& values = c.values_arr.value;
  if (k == kRam && !values.empty() && Data::GetInt("MaxRamType", 0) < values[0]) g += 1.0f;

  if (k != kDisk) {
    const float D = ClampF(static_cast<float>(c.technology_rate) / Mf, 0.01f, 9.99f);
    for (size_t j = 0; j < values.size(); ++j) {
      const int ji = static_cast<int>(j);
      const int32_t maxJ = std::max(Data::GetInt(K + "MaxTechRate" + std::to_string(j), 1), 1);
      const float r = ClampF(
          static_cast<float>(Data::ComponentTechnologyRate(k, ji, values[j])) / static_cast<float>(maxJ), 0.01f, 9.99f);
      if (r > 0.0f && r / D < 0.5f) g -= 0.05f;
    }
  }

  if (k == kLaptop || k == kPC) {
    const bool laptop = k == kLaptop;
    const std::vector<int32_t>& add = c.add_values_arr.value;
    const int pcType = laptop || add.empty() ? 0 : add[0];
    int osCompany = -2, osId = -1;
    const float R = RateParts(laptop, c.laptop_component_companies.value, c.laptop_component_ids.value, c.disks_number,
                              pcType, osCompany, osId);
    // The maker's own system, whether or not its record can still be read.
    const std::vector<int32_t>& companies = c.laptop_component_companies.value;
    const size_t osSlot = laptop ? CreationTables::LAPTOP_OS_SLOT : CreationTables::PC_OS_SLOT;
    if (osSlot < companies.size() && companies[osSlot] == companyID) g += 0.25f;
    if (g > 0.0f) {
      g += ClampF((R / g - 1.0f) * 5.0f, -0.5f, 1.0f);
    } else {
      g += R > 0.0f ? 1.0f : -0.5f;
    }
  }

  const int32_t Pop = Data::GetInt(K + "CategoryPopularity" + catText, 0);
  const int32_t Comp = Data::GetInt(K + "CategoryCompetition" + catText, 1);
  float AvgR = Data::GetFloat(K + "CategoryAverageRating" + catText, 5.0f);
  if (!std::isfinite(AvgR)) AvgR = 5.0f;
  float ratio;
  if (Comp > 0) {
    ratio = static_cast<float>(Pop) / static_cast<float>(Comp);
  } else {
    ratio = Pop > 0 ? 1.0e6f : 1.0f;  // nobody competes in the category
  }
  const float o = Num::Pow(std::max(ratio, 0.0f), 0.75f);
  if (g >= AvgR || Pop >= Comp) {
    g *= ClampF(o, 1.05f, 1.25f);
  } else {
    g *= ClampF(o, 0.85f, 1.0f);
  }
  return ClampF(g, 1.0f, 10.0f);
}
