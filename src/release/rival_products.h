// The market records of the rivals' products, priced, tuned and rated as
// they are released: a single part or operating system, a laptop, or a PC.
// Laptops and PCs get their cooling, power and memory clock fitted to the
// parts they were assembled from before their final figures are taken.
//
// Every tuning loop here has a floor or a ceiling: levels rise only to the
// characteristic's highest level and fall only to level 0, and heat shares
// fall only to 0 %, so a device whose parts cannot be cooled or powered
// keeps its figures instead of looping.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/data.h"

class RivalProducts {
 public:
  // The recommended price of an operating system of a technology rate. While
  // no one fills it, a system is priced like any other product (at the
  // average mark-up over its production cost).
  static inline std::function<int32_t(int32_t technologyRate)> osRecommendedPrice;

  // A part or operating system of kind `officeID` (0..6 or 8), dated
  // `releaseDate` ("dd.MM.yyyy").
  static NewsComponent Part(int officeID, std::string name, std::vector<int32_t> values, int companyID,
                            const std::string& releaseDate);
  // A laptop (kind 7) from the parts in `companies`/`ids`, one per slot,
  // dated today. `maxHeatRelease` is the processor's heat share in percent.
  static NewsComponent Laptop(std::string name, std::vector<int32_t> values, int companyID,
                              std::vector<int32_t> companies, std::vector<int32_t> ids, int disksNumber, int ramNumber,
                              const std::vector<float>& contractMults, int maxHeatRelease);
  // A PC (kind 9) of type `pcType`, dated today.
  static NewsComponent Pc(std::string name, int pcType, std::vector<int32_t> values, int companyID,
                          std::vector<int32_t> companies, std::vector<int32_t> ids, int gpuNumber, int ramNumber,
                          int disksNumber, const std::vector<float>& contractMults);

  // The maker's production-cost factor and the market's average mark-up.
  static float FactoryMultiplier(int companyID);
  static float AverageExtraCharge();
};
