// The rivals' laptop and PC assembly; see rival_assembly.h.
#include "release/rival_assembly.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "designer/creation_tables.h"
#include "designer/product_formulas.h"
#include "platform/numbers.h"
#include "simulation/finance_controller.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/product_keys.h"
#include "state/variables.h"

namespace {

// These numbers index OfficeKeys and CHAR_KEYS and are passed to Data as the component kind, so
// they must match the order of those tables.
constexpr int kCpu = 0, kGpu = 1, kMotherboard = 2, kRam = 3, kPowerSupply = 4, kDisk = 5, kOS = 6, kLaptop = 7,
              kPC = 9;
// The rivals whose own systems and boards go only into their own devices.
constexpr int kOwnOSRival = 16, kOwnBoardRival = 3;

// NaN is caught first because std::clamp compares with < and would hand a NaN straight back; here
// it becomes the lower bound.
float ClampF(float v, float lo, float hi) {
  if (std::isnan(v)) return lo;
  return std::clamp(v, lo, hi);
}

// Reads past the end count as level 0, so a short or empty list from the store cannot cause an
// out-of-range access.
int32_t Level(const std::vector<int32_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }
// Turns the stored level of characteristic `ch` into its real figure through the kind's table.
// Filters that compare plain levels use Level instead.
int32_t Value(int kind, int ch, const std::vector<int32_t>& v) {
  return Data::ComponentValue(kind, ch, Level(v, static_cast<size_t>(ch)));
}

// A company of -1 marks the player's product. `mult` takes no part in the sorting; it travels on
// to SlotResult as the contract multiplier.
struct Candidate {
  int company;
  int id;
  float score;
  float mult;
};

// A product as the slot step sees it, the player's or a rival's.
struct Offer {
  std::vector<int32_t> values;
  int32_t heat = 0, tech = 0, price = 0;
  float rating = 0.0f;
};

// The limit is tested by division, so the test itself cannot overflow. Two positive factors whose
// product would not fit give the int64 maximum.
int64_t SaturatingMul(int64_t a, int64_t b) {
  if (a == 0 || b == 0) return 0;
  if (a > 0 && b > 0 && a > std::numeric_limits<int64_t>::max() / b) return std::numeric_limits<int64_t>::max();
  return a * b;
}

// The best of the player's newest finished products for a slot (index -1
// when none passes) and its score.
struct PlayerBest {
  // The score starts at 0, so a product with a negative score is never picked, while one scoring
  // exactly 0 still can be.
  int index = -1;
  float score = 0.0f;
  Offer offer;
};

// The purchase request put to the player for that product.
struct Request {
  int64_t copies = 0;
  float wanted = 1.0f, minimum = 1.0f;
};

}  // namespace

// One slot step: what the caller asks for, what the step reads from the store
// before it looks at any product, and the step's stages in the order they run:
// gather the rivals' products, find the player's best, make the player an
// offer, fill the slot.
struct RivalAssembly::Slot {
  int officeID = 0;
  bool pc = false;
  int pcType = 0;
  // The target share of the top technology rate: Score compares tech / M with it, and
  // MaxFormFactor picks the largest board of a type 0 PC from it.
  float P = 1.0f;
  int manufacturer = 0;
  int cooling = 0;  // laptop: the cooling figure; PC: the processor cooling
  bool water = false;

  // Set by ReadLimits.
  RivalAssembly* owner = nullptr;
  Carried carried;
  int k = 0;
  std::string K;
  size_t charCount = 0;
  // The highest technology rate for the kind. It is a divisor in Score, so ReadLimits keeps it at
  // 1 or more.
  float M = 1.0f;
  int32_t minRamType = 0, minRamSize = 0, minRamClock = 0;
  float u = 0.25f;
  // A PC's power budget (S), its cooling share (c), heat ceiling (H) and
  // largest board (B) for this slot; a laptop keeps S, H and B at 0.
  int32_t S = 0, c = 0;
  float H = 0.0f;
  int B = 0;
  // Whether the releasing rival is one of those that keep their own systems
  // or boards to themselves.
  bool own16 = false, own3 = false;

  void ReadLimits(RivalAssembly& assembly, const Carried& before);
  void Log(const std::string& text) const {
    if (owner->debug) CustomDebug::Log(text);
  }
  // Whether a product passes the slot's filters.
  bool Passes(const Offer& o, bool player, int company, int id) const;
  // Technology for the money, then the kind's penalties.
  float Score(const Offer& o, bool player, float mult) const;
  // The rivals' products on sale, best first.
  std::vector<Candidate> RivalCandidates() const;
  PlayerBest BestPlayerProduct() const;
  // The request for the player's best product; none when the rivals would not
  // pay enough for it.
  std::optional<Request> OfferToPlayer(const std::vector<Candidate>& components, const PlayerBest& best) const;
  int64_t CopiesAsked(const PlayerBest& best) const;
  // The head of the list fills the slot; an empty list leaves it empty.
  SlotResult FillSlot(const std::vector<Candidate>& components) const;
  // The carried values after part `v` of heat release `heat` goes in.
  Carried CarryOn(const std::vector<int32_t>& v, int32_t heat) const;
};

// The whole part of the multiplier is the PC type and the remainder the performance multiplier. A
// remainder of 0 is read as 1, so 2.0 gives type 2 at full performance rather than type 2 at none.
std::pair<int, float> RivalAssembly::SplitPcMultiplier(float multiplier) {
  const int type = Num::FloatToInt(multiplier);
  float rest = multiplier - static_cast<float>(type);
  if (rest == 0.0f) rest = 1.0f;
  return {type, rest};
}

// The result is the highest board level Passes lets through. Types from 1 up take level 0 alone;
// for type 0 a multiplier of 0.6 gives 1, 0.7 gives 2 and 0.9 gives 3.
int RivalAssembly::MaxFormFactor(int pcType, float performanceMultiplier) {
  if (pcType >= 1) return 0;
  if (performanceMultiplier <= 0.6f) return 1;
  if (performanceMultiplier <= 0.8f) return 2;
  return 3;
}

std::string RivalAssembly::UsedCpusText() const {
  std::string text = "used_cpus: [";
  for (size_t i = 0; i < _usedCpus.size(); ++i) {
    if (i) text += ", ";
    text += "(" + std::to_string(_usedCpus[i].first) + ", " + std::to_string(_usedCpus[i].second) + ")";
  }
  return text + "]";
}

// `pc` stays false here, which makes Passes, Score and CarryOn take their laptop branches.
Task<RivalAssembly::SlotResult> RivalAssembly::InstallLaptopComponent(int officeID, float performanceMultiplier,
                                                                      Carried carried, int manufacturerCompany,
                                                                      int cooling) {
  Slot s;
  s.officeID = officeID;
  s.P = performanceMultiplier;
  s.manufacturer = manufacturerCompany;
  s.cooling = cooling;
  co_return co_await InstallComponent(s, carried);
}

Task<RivalAssembly::SlotResult> RivalAssembly::InstallPcComponent(int officeID, int pcType, float performanceMultiplier,
                                                                  Carried carried, int manufacturerCompany,
                                                                  int cpuCooling, bool gpuWaterCooling) {
  CustomDebug::Log("PC component installment started: " + std::to_string(officeID));
  Slot s;
  s.officeID = officeID;
  s.pc = true;
  s.pcType = pcType;
  s.P = performanceMultiplier;
  s.manufacturer = manufacturerCompany;
  s.cooling = cpuCooling;
  s.water = gpuWaterCooling;
  co_return co_await InstallComponent(s, carried);
}

// Has to run before the other stages: they read the limits set here, and Log goes through `owner`.
void RivalAssembly::Slot::ReadLimits(RivalAssembly& assembly, const Carried& before) {
  owner = &assembly;
  carried = before;
  k = officeID;
  K = Variables::OfficeKeys[static_cast<size_t>(std::clamp(k, 0, 9))];
  charCount = Variables::CHAR_KEYS[static_cast<size_t>(std::clamp(k, 0, 9))].size();
  M = static_cast<float>(std::max(Data::GetInt(K + "MaxTechRate", 1), 1));
  minRamType = Data::GetInt("MinRAMType", 0);
  minRamSize = Data::GetInt("MinRAMSize", 0);
  minRamClock = Data::GetInt("MinRAMClock", 0);
  // A laptop's heat penalties divide by this figure. Cooling of 600 gives 0.6, while 100 gives the
  // floor of 0.25, which also keeps the divisor away from zero.
  u = ClampF(static_cast<float>(cooling) / 1000.0f, 0.25f, 1.0f);
  c = cooling;
  if (pc) {
    S = Data::GetInt("MaxPowerSupply", 0);
    // Zero is taken to mean that no figure has been stored yet, so the price categories for power
    // supplies are updated and the key is read again.
    if (S == 0) {
      FinanceController::UpdatePriceCategories(kPowerSupply);
      S = Data::GetInt("MaxPowerSupply", 0);
    }
    // The graphics card and the processor split the power budget: of 1000, the card gets 600 and
    // the processor 400. Other kinds see the whole budget, which the power supply filter relies
    // on.
    if (k == kGpu) S = S * 3 / 5;
    if (k == kCpu) S = S * 2 / 5;
    // With water cooling the two parts also share the cooling: 2000 becomes 1200 for the card and
    // 800 for the processor. Without it the processor keeps the full figure.
    if (water && k == kGpu) c = c * 3 / 5;
    if (water && k == kCpu) c = c * 2 / 5;
    // Taken after the split, so a processor share of 400 allows a heat release of up to 600.
    H = 1.5f * static_cast<float>(S);
    B = MaxFormFactor(pcType, P);
  }
  own16 = manufacturer == kOwnOSRival;
  own3 = manufacturer == kOwnBoardRival;
}

// Hard limits that drop a product outright; milder shortfalls only lower its Score. For the
// player's products `company` is -1, the same mark that _usedCpus and _usedDisk hold.
bool RivalAssembly::Slot::Passes(const Offer& o, bool player, int company, int id) const {
  const std::vector<int32_t>& v = o.values;
  // The checks below index into the values, so a list shorter than the kind's characteristics is
  // refused first.
  if (v.size() < charCount) {
    if (!player) Log("Values length incorrect: " + std::to_string(k));
    return false;
  }
  // The player's product must support twice the minimum RAM size: with a minimum of 8, a rival's
  // part passes at 8 and the player's at 16.
  const int32_t sizeFloor = player ? 2 * minRamSize : minRamSize;
  switch (k) {
    case kCpu: {
      // A processor already tried for this device is refused, which makes the next attempt of the
      // assembly loop choose another one.
      const auto& used = owner->_usedCpus;
      if (std::find(used.begin(), used.end(), std::make_pair(company, id)) != used.end()) return false;
      if (pc ? static_cast<float>(o.heat) > H : o.heat > 450) {
        Log("Cpu heat release too high");
        return false;
      }
      if (Level(v, 4) < minRamType) {
        Log("No support ram type");
        return false;
      }
      if (Value(kCpu, 6, v) < sizeFloor) {
        Log("No support ram size");
        return false;
      }
      return true;
    }
    case kGpu:
      if (pc ? static_cast<float>(o.heat) > H : o.heat > 750) {
        Log("Gpu heat release too high");
        return false;
      }
      return true;
    case kMotherboard:
      if (pc ? Level(v, 0) > B : Level(v, 0) != 0) {
        Log(pc ? "Too big motherboard" : "Motherboard not mini-itx");
        return false;
      }
      if (Level(v, 2) < minRamType) {
        Log("No support ram type");
        return false;
      }
      if (Value(kMotherboard, 4, v) < sizeFloor) {
        Log("No support ram size: " + std::to_string(Value(kMotherboard, 4, v)));
        return false;
      }
      return true;
    case kRam:
      // The carried RAM type and size are what the processor and the board both support, so those
      // two slots must be filled before the RAM.
      if (carried.ramType < Level(v, 0)) {
        Log("RAM type not supported: " + std::to_string(carried.ramType) + "/" + std::to_string(Level(v, 0)));
        return false;
      }
      if (Value(kRam, 1, v) > carried.maxRamSize) {
        Log("RAM size too big");
        return false;
      }
      return true;
    case kDisk:
      // The first disk chosen for the device is refused in a later disk slot.
      return std::make_pair(company, id) != owner->_usedDisk;
    case kPowerSupply: {
      // A supply fails only when the heat is more than twice its power and it is also below the
      // budget S. With heat 900 and S 800, 400 fails and 450 passes. The 64-bit doubling cannot
      // overflow.
      const int32_t w = Value(kPowerSupply, 0, v);
      return !(static_cast<int64_t>(carried.heatRelease) > 2LL * w && w < S);
    }
    case kOS:
      // A licence type of 0 keeps the player's system out; a missing key counts as 1 and lets it
      // through.
      return !player || Data::GetInt("OSLicenseType" + std::to_string(id), 1) != 0;
    default:
      return true;
  }
}

// Rivals' and player's products are scored on the same scale so that OfferToPlayer can compare
// them, but `player` changes some of the heat thresholds and caps.
float RivalAssembly::Slot::Score(const Offer& o, bool player, float mult) const {
  const float t = static_cast<float>(o.tech);
  const float r = o.rating;
  // Systems are ranked on rating times technology alone; price, target share and heat play no
  // part.
  if (k == kOS) return r * t;
  // Price paid per point of technology: 200 for 400 points gives 0.5. A product with no technology
  // gets the worst value, 100, which also avoids dividing by zero.
  const float perPoint = o.tech > 0 ? ClampF(mult * static_cast<float>(o.price) / t, 0.01f, 100.0f) : 100.0f;
  // The first factor is 1 when the technology share equals the target and loses 0.2 for each 0.1
  // of distance. With M 1000, tech 600 and P 0.8 it is 0.6; past a distance of 0.5 it turns
  // negative.
  float x = (1.0f - 2.0f * std::fabs(t / M - P)) * r / perPoint;
  const float h = static_cast<float>(o.heat);
  const float Sf = static_cast<float>(S), cf = static_cast<float>(c);
  const std::vector<int32_t>& v = o.values;
  // A clock below the minimum scales the score in proportion: 2400 against 3200 multiplies it by
  // 0.75. A minimum of 0 switches the rule off.
  auto clockFactor = [&](int32_t clock) {
    if (clock < minRamClock && minRamClock > 0) x *= static_cast<float>(clock) / static_cast<float>(minRamClock);
  };
  if (k == kCpu) {
    if (pc) {
      // The penalty starts above the smaller of cooling and power, but a rival's heat is measured
      // against the larger. With cooling 400, power 600 and heat 800, the player's score is
      // divided by 3 (the cap) and a rival's by about 1.58.
      const float lo = std::min(cf, Sf), hi = std::max(cf, Sf);
      if (h > lo) x /= ClampF(Num::Pow(h / (player ? lo : hi), 1.6f), 1.0f, player ? 3.0f : 5.0f);
    } else if (h > (player ? 300.0f : 300.0f * u)) {
      // With u at 0.5, a heat of 330 gives 180 / 75, so the score is divided by 2.4. A rival's
      // penalty starts at 300 * u, the player's at 300 whatever the cooling.
      x /= ClampF((h - 150.0f) / (150.0f * u), 1.0f, 3.0f);
    }
    clockFactor(Value(kCpu, 7, v));
  } else if (k == kGpu) {
    if (pc) {
      if (water) {
        // Only a water-cooled card is measured against its share of the cooling; otherwise the
        // power share alone decides.
        const float lo = std::min(cf, Sf);
        if (h > lo) x /= ClampF(Num::Pow(h / lo, 1.6f), 1.0f, player ? 3.0f : 5.0f);
      } else if (h > Sf) {
        x /= ClampF(Num::Pow(h / Sf, 1.6f), 1.0f, 3.0f);
      }
    } else if (h > (player ? 500.0f : 500.0f * u)) {
      // The player's card has a larger allowance: at heat 600 and u of 1 its score is divided by
      // 1.4, a rival's by 1.8.
      x /= ClampF((h - (player ? 250.0f : 150.0f)) / (250.0f * u), 1.0f, 3.0f);
    }
  } else if (k == kMotherboard) {
    // These comparisons matter for laptops, where the processor is already in. In a PC the board
    // comes before the processor, so the carried limits are still 0.
    if (Level(v, 2) < carried.ramType) x /= 2.0f;
    const int32_t size = Value(kMotherboard, 4, v), clock = Value(kMotherboard, 5, v);
    if (size < carried.maxRamSize)
      x /= ClampF(3.0f * static_cast<float>(carried.maxRamSize) / static_cast<float>(size), 1.0f, 2.0f);
    if (clock < carried.maxRamClock)
      x /= ClampF(3.0f * static_cast<float>(carried.maxRamClock) / static_cast<float>(clock), 1.0f, 2.0f);
    clockFactor(clock);
  } else if (k == kPowerSupply) {
    const float w = static_cast<float>(Value(kPowerSupply, 0, v));
    const float need = static_cast<float>(carried.heatRelease);
    // The shortfall counts squared: 400 of power against a heat of 600 divides the score by 2.25,
    // and the division stops at 10.
    if (w < need) x /= ClampF((need / w) * (need / w), 1.0f, 10.0f);
  }
  return x;
}

std::vector<Candidate> RivalAssembly::Slot::RivalCandidates() const {
  std::vector<Candidate> components;
  for (int32_t rival : Data::GetIntArray(K + "Companies")) {
    if (rival < 0 || rival >= Data::COMPANY_COUNT) continue;
    // This works both ways: rival 16 takes its own system and no other, and everyone else is never
    // offered it. The next check does the same for rival 3's boards, in PCs only.
    if (k == kOS && ((rival == kOwnOSRival) != own16)) continue;
    if (pc && k == kMotherboard && ((rival == kOwnBoardRival) != own3)) continue;
    for (int32_t id : Data::GetIntArray(KindKeys::Of(std::clamp(k, 0, 9)).CompanyOnSale[static_cast<size_t>(rival)])) {
      // Identifiers outside the company's component count are skipped before the record is
      // fetched.
      if (id < 0 || id >= Data::GetComponentsNumber(k, rival)) continue;
      const NewsComponent& rec = Data::GetNewComponent(k, rival, id);
      Offer o;
      o.values = rec.Values();
      o.heat = rec.heat_release;
      o.tech = rec.technology_rate;
      o.rating = rec.rating;
      // A graphics card is judged on its first additional value when it has one, the counterpart
      // of the PriceNoCooling key read for the player's cards.
      o.price = (k == kGpu && !rec.add_values_arr.value.empty()) ? rec.add_values_arr.value[0] : rec.price;
      if (!Passes(o, false, rival, id)) continue;
      // The hook is asked once per product that passes the filters, so moving this above Passes
      // would change how often it is called. A lower multiplier cuts the price per point and so
      // raises the score; with no hook it is 1.
      const float mult = ClampF(owner->hooks.contractValue ? owner->hooks.contractValue() : 1.0f, 0.75f, 1.0f);
      const float x = Score(o, false, mult);
      // A score that is not a number cannot be ranked; such a product is left out.
      if (!std::isfinite(x)) continue;
      components.push_back({rival, id, x, mult});
    }
  }
  // Equal scores keep the order the rivals were visited in.
  std::stable_sort(components.begin(), components.end(),
                   [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
  return components;
}

PlayerBest RivalAssembly::Slot::BestPlayerProduct() const {
  PlayerBest best;
  // The player is shut out of the slots that rivals 16 and 3 keep for their own products.
  const bool playerAllowed = !((k == kOS && own16) || (pc && k == kMotherboard && own3));
  const int n = Data::GetInt(K + "Amount", 0);
  if (!playerAllowed || n <= 0) return best;
  const bool gpu = k == kGpu;
  // Looks at no more than the ten newest, newest first: with 25 products, indices 24 down to 15.
  // Since the comparison below is >=, the older of two equal products wins.
  for (int i = n - 1; i >= std::max(n - 10, 0); --i) {
    const std::string id = std::to_string(i);
    if (!Data::GetBool(K + "DevFinished" + id, false)) continue;
    Offer o;
    o.values = Data::GetIntArray(K + "Values" + id);
    o.heat = Data::GetInt(K + "HeatRelease" + id, 0);
    o.tech = Data::GetInt(K + "TechnologyRate" + id, 0);
    o.rating = Data::GetFloat(K + "Rating" + id, 0.0f);
    o.price = Data::GetInt(K + (gpu ? "PriceNoCooling" : "Price") + id, 0);
    if (!Passes(o, true, -1, i)) continue;
    const float x = Score(o, true, 1.0f);
    if (std::isfinite(x) && x >= best.score) {
      best.score = x;
      best.index = i;
      best.offer = std::move(o);
    }
  }
  return best;
}

// The size of the request grows with the copies already made and the rating, between a floor set
// by the rating and a ceiling of a million.
int64_t RivalAssembly::Slot::CopiesAsked(const PlayerBest& best) const {
  const int64_t N = Data::GetLong(K + "CopiesMade" + std::to_string(best.index), 0);
  const int64_t R = Num::FloatToInt(best.offer.rating);
  // Dividing first rounds down to steps of 10000 and keeps a saturated product from overflowing.
  // 500000 copies at rating 8 give 4000000 / 200000 = 20, so 200000.
  const int64_t bulk = SaturatingMul(N, R) / 200000 * 10000;
  int64_t copies;
  if (pc) {
    copies = CustomMath::Clamp(bulk, R * 20000, 1000000);
  } else {
    const int64_t A = CustomMath::Clamp(bulk, R * 10000, 1000000);
    // For laptops the request is also held to the best month's sales, but not below the rating's
    // floor: with rating 8 and a best month of 150000, a bulk of 200000 comes down to 150000.
    const int64_t Bmax = CustomMath::Max(R * 10000, CustomMath::Max(Data::GetLongArray("MonthCopiesSold")));
    // Compared in 64 bits: a month of more than two billion copies must not
    // turn the request negative.
    copies = std::min(A, Bmax);
  }
  // The rating's floor can itself pass a million or be negative, so the bounds are applied once
  // more.
  return std::clamp<int64_t>(copies, 0, 1000000);
}

std::optional<Request> RivalAssembly::Slot::OfferToPlayer(const std::vector<Candidate>& components,
                                                          const PlayerBest& best) const {
  const std::string id = std::to_string(best.index);
  const float r = best.offer.rating;
  const int32_t p = best.offer.price;
  const int32_t cost = Data::GetInt(K + (k == kGpu ? "ProductionCostNoCooling" : "ProductionCost") + id, 0);
  Request request;
  request.copies = CopiesAsked(best);
  // With no price or no rival product there is nothing to compare, so the request goes out with
  // both factors at 1.
  if (p == 0 || components.empty()) return request;
  // A price above three times the production cost is turned down, for example 310 against 100.
  // Treating a cost of 0 as 1 avoids dividing by zero.
  if (static_cast<float>(p) / static_cast<float>(std::max(cost, 1)) > 3.0f) return std::nullopt;
  const float top = components.front().score;
  if (top < best.score) {
    request.wanted = 0.9f;
    return request;
  }
  // Lower the price factor until the player's product beats the rivals' best.
  const float t = static_cast<float>(best.offer.tech);
  // Each step takes 0.02 off the price factor, which lowers the price per point and raises a
  // positive score. Writing the test as !(x > top) treats an equal score or a NaN as not yet
  // winning.
  float F = 1.0f;
  float x = best.score;
  while (F > 0.7f && !(x > top)) {
    F -= 0.02f;
    const float perPoint = best.offer.tech > 0 ? ClampF(F * static_cast<float>(p) / t, 0.01f, 100.0f) : 100.0f;
    x = r / perPoint * (1.0f - 2.0f * std::fabs(t / M - P));
  }
  // Even the lowest factor did not beat the rivals, so the player is not asked. Otherwise a win at
  // 0.9 sends 0.8 as `wanted` and 0.9 as `minimum`.
  if (!(x > top)) return std::nullopt;
  request.wanted = F - 0.1f;
  request.minimum = F;
  return request;
}

RivalAssembly::SlotResult RivalAssembly::Slot::FillSlot(const std::vector<Candidate>& components) const {
  SlotResult result;
  result.carried = carried;
  // The carried values go back unchanged and no product is set; the assembly loops recognise the
  // failure by a negative id.
  if (components.empty()) {
    CustomDebug::Log("No components: " + std::to_string(k));
    return result;
  }
  const Candidate head = components.front();
  // The player's product is read from the store by key, a rival's from its component record; both
  // then go through the same CarryOn.
  if (head.company == -1) {
    const std::string id = std::to_string(head.id);
    result.carried = CarryOn(Data::GetIntArray(K + "Values" + id), Data::GetInt(K + "HeatRelease" + id, 0));
  } else {
    const NewsComponent& rec = Data::GetNewComponent(k, head.company, head.id);
    result.carried = CarryOn(rec.Values(), rec.heat_release);
  }
  // Only the first disk is remembered: once _usedDisk is set, later disk slots leave it alone.
  if (k == kDisk && owner->_usedDisk == std::make_pair(-1, -1)) owner->_usedDisk = {head.company, head.id};
  result.company = head.company;
  result.id = head.id;
  result.contractMult = head.mult;
  if (pc) CustomDebug::Log("PC component installment finished: " + std::to_string(k));
  return result;
}

// Works on a copy, so the slot's own carried values stay as they were when the step began.
RivalAssembly::Carried RivalAssembly::Slot::CarryOn(const std::vector<int32_t>& v, int32_t heat) const {
  Carried cv = carried;
  switch (k) {
    case kCpu:
      // The processor sets the heat and the graphics card adds to it, so a card placed first would
      // have its heat overwritten.
      cv.heatRelease = heat;
      // In a PC the board has already set the RAM limits and the processor narrows them; in a
      // laptop the processor sets them and the board narrows them. Taking the minimum in the slot
      // that comes first would leave the limits at the 0 they start from.
      if (pc) {
        cv.ramType = std::min(cv.ramType, Level(v, 4));
        cv.maxRamSize = std::min(cv.maxRamSize, Value(kCpu, 6, v));
        cv.maxRamClock = std::min(cv.maxRamClock, Value(kCpu, 7, v));
      } else {
        cv.ramType = Level(v, 4);
        cv.maxRamSize = Value(kCpu, 6, v);
        cv.maxRamClock = Value(kCpu, 7, v);
      }
      break;
    case kGpu:
      cv.heatRelease = Num::WrapAdd(cv.heatRelease, heat);
      break;
    case kMotherboard:
      if (pc) {
        cv.maxRamSize = Value(kMotherboard, 4, v);
        cv.maxRamClock = Value(kMotherboard, 5, v);
        cv.ramType = Level(v, 2);
      } else {
        cv.maxRamSize = std::min(cv.maxRamSize, Value(kMotherboard, 4, v));
        cv.maxRamClock = std::min(cv.maxRamClock, Value(kMotherboard, 5, v));
        cv.ramType = std::min(cv.ramType, Level(v, 2));
      }
      cv.ramAmount = Value(kMotherboard, 1, v);
      break;
    case kRam: {
      // Halves the number of modules until the total fits: 4 modules of 16 against a limit of 32
      // become 2. It stops at one module, and the 64-bit size keeps the product from overflowing.
      const int64_t size = Value(kRam, 1, v);
      while (cv.ramAmount > 1 && cv.ramAmount * size > cv.maxRamSize) cv.ramAmount /= 2;
      break;
    }
    default:
      break;
  }
  return cv;
}

// A slot step gathers the rivals' products, then the player's best, asks the
// player to sell it when it beats them (waiting for the answer), and fills the
// slot from the head of the list.
Task<RivalAssembly::SlotResult> RivalAssembly::InstallComponent(Slot slot, Carried carried) {
  // The slot is taken by value, so it lives in the coroutine's own frame and stays valid while the
  // player's answer is awaited.
  slot.ReadLimits(*this, carried);
  std::vector<Candidate> components = slot.RivalCandidates();
  const PlayerBest best = slot.BestPlayerProduct();
  if (best.index >= 0) {
    const std::optional<Request> request = slot.OfferToPlayer(components, best);
    // Without a request or a hook the player's product is left out altogether, even if it scores
    // higher than the rivals' best.
    if (request && hooks.requestPartnership) {
      const float answer = co_await hooks.requestPartnership(_curReleaseCompany, slot.k, best.index, request->copies,
                                                             request->wanted, request->minimum, slot.pc);
      // An accepted product goes to the head whatever its score, and the answer becomes its
      // contract multiplier. Zero, a negative number, NaN or infinity leaves the slot to the
      // rivals.
      if (answer > 0.0f && std::isfinite(answer))
        components.insert(components.begin(), Candidate{-1, best.index, best.score, answer});
    }
  }
  co_return slot.FillSlot(components);
}

// Clears what the slot steps share through the object. They keep using it across awaits, so one
// object must finish a device before it starts the next.
RivalAssembly::Device RivalAssembly::BeginDevice(int company, size_t slots, float contractMult) {
  _curReleaseCompany = company;
  _usedCpus.clear();
  _usedDisk = {-1, -1};
  Device d;
  d.companies.assign(slots, 0);
  d.ids.assign(slots, 0);
  d.contractMults.assign(slots, contractMult);
  return d;
}

// Throws std::runtime_error when no processor is left to try, so the caller has to be ready for
// it.
Task<RivalAssembly::Device> RivalAssembly::AssembleLaptop(int company, std::vector<int32_t> values,
                                                          float performanceMultiplier) {
  constexpr size_t kSlots = CreationTables::LAPTOP_COMPONENT_OFFICE_IDS.size();
  Device d = BeginDevice(company, kSlots, 1.0f);
  // The stronger of the two cooling levels counts, and both are read on the scale of
  // characteristic 25.
  const int32_t coolingLevel = std::max(Level(values, 25), Level(values, 26));
  const int32_t cooling = Data::ComponentValue(kLaptop, 25, coolingLevel);
  Carried carried;
  bool installed = false;
  // Any failed slot after the processor restarts the whole device. Each attempt rules out one more
  // processor, so the loop ends with a full set of parts or with the exception.
  while (!installed) {
    installed = true;
    // Limits left over from a failed attempt would restrict the next one. The number of RAM
    // modules needs no reset, since the board sets it again.
    carried.ramType = carried.maxRamSize = carried.maxRamClock = carried.heatRelease = 0;
    for (size_t s = 0; s < kSlots; ++s) {
      const SlotResult r = co_await InstallLaptopComponent(CreationTables::LAPTOP_COMPONENT_OFFICE_IDS[s],
                                                           performanceMultiplier, carried, company, cooling);
      d.companies[s] = r.company;
      d.ids[s] = r.id;
      d.contractMults[s] = r.contractMult;
      carried = r.carried;
      // The first laptop slot is the processor. With none found there is nothing left to vary, so
      // any open partnership request is closed before the throw.
      if (s == 0) {
        if (r.id < 0) {
          if (hooks.forceClosePartnership) hooks.forceClosePartnership();
          throw std::runtime_error("Couldn't install laptop components\n" + UsedCpusText());
        }
        _usedCpus.emplace_back(r.company, r.id);
      }
      if (r.id < 0) {
        if (debug) CustomDebug::Log("Couldn't install components successfully");
        installed = false;
        break;
      }
    }
  }
  d.ramAmount = carried.ramAmount;

  // The heat rule: the processor's share falls until the laptop stays at
  // 1000 or below, but not past a floor: a laptop whose other parts are too
  // hot keeps its heat instead of looping for ever.
  const std::vector<float> ones(kSlots, 1.0f);
  // If the formulas throw, the parts are logged and the device is still returned, with the heat
  // share reached so far.
  try {
    for (;;) {
      const AssembledParametrs a =
          ProductFormulas::GetLaptopParametrs(company, values, d.companies, d.ids, d.ramAmount, 2, 1.0f, false, ones,
                                              d.maxHeatReleasePercent, d.maxHeatReleasePercent, 100);
      // The floor is checked against the next value, so the share never drops below
      // kMinHeatReleasePercent.
      if (a.heat <= 1000 || d.maxHeatReleasePercent - 2 < kMinHeatReleasePercent) break;
      d.maxHeatReleasePercent -= 2;
    }
  } catch (const std::exception&) {
    std::string text = "Companies: [";
    for (size_t i = 0; i < d.companies.size(); ++i) text += (i ? ", " : "") + std::to_string(d.companies[i]);
    text += "], ids: [";
    for (size_t i = 0; i < d.ids.size(); ++i) text += (i ? ", " : "") + std::to_string(d.ids[i]);
    CustomDebug::LogError(text + "]");
  }
  co_return d;
}

// `values` is both read and changed, and it is used again after the awaits, so it must not be null
// and the caller must keep it alive until the task ends.
Task<RivalAssembly::Device> RivalAssembly::AssemblePc(int company, int pcType, float performanceMultiplier,
                                                      std::vector<int32_t>* values) {
  std::vector<int32_t>& v = *values;
  constexpr size_t kSlots = CreationTables::PC_COMPONENT_OFFICE_IDS.size();
  // Slots a PC leaves out (the monitor of a PC without one) keep a multiplier of 0.
  Device d = BeginDevice(company, kSlots, 0.0f);
  // Level 0 gives a third of the cooling figure and level 2 doubles it, so a figure of 1000 at
  // level 2 becomes 2000.
  const float k = Level(v, 0) == 0 ? 0.3333f : (Level(v, 0) == 2 ? 2.0f : 1.0f);
  const int32_t cooling = Num::FloatToInt(static_cast<float>(Value(kPC, 1, v)) * k);
  // Water cooling needs all of these at once; when one is missing, the choice is also cleared in
  // the caller's values so that they match the device built. A type 0 PC therefore never keeps it.
  const bool water = pcType != 0 && performanceMultiplier != 0.0f && Level(v, 2) == 1 && cooling > 1500;
  if (!water && v.size() > 2) v[2] = 0;
  Carried carried;
  bool installed = false;
  while (!installed) {
    installed = true;
    carried.ramType = carried.maxRamSize = carried.maxRamClock = carried.heatRelease = 0;
    for (size_t s = 0; s < kSlots; ++s) {
      // Only type 2 has a monitor; other types keep the zeros BeginDevice put in that slot.
      if (static_cast<int>(s) == CreationTables::PC_MONITOR_SLOT && pcType != 2) continue;
      const int kind = CreationTables::PC_COMPONENT_OFFICE_IDS[s];
      const SlotResult r =
          co_await InstallPcComponent(kind, pcType, performanceMultiplier, carried, company, cooling, water);
      d.companies[s] = r.company;
      d.ids[s] = r.id;
      d.contractMults[s] = r.contractMult;
      carried = r.carried;
      // The monitor and the board come before the processor: when one of
      // them (or the processor) finds nothing, another attempt would find the
      // same, since only the processor changes between attempts.
      if (static_cast<int>(s) <= CreationTables::PC_CPU_SLOT && r.id < 0) {
        if (hooks.forceClosePartnership) hooks.forceClosePartnership();
        throw std::runtime_error("Couldn't install PC components\n" + UsedCpusText());
      }
      // Noted before the later slots are tried, so that if one of them fails the next attempt
      // skips this processor.
      if (kind == kCpu) _usedCpus.emplace_back(r.company, r.id);
      if (r.id < 0) {
        if (debug) CustomDebug::Log("Couldn't install PC components successfully");
        installed = false;
        break;
      }
    }
  }
  d.ramAmount = carried.ramAmount;
  // Only type 0 can hold more than one graphics card. A board with level 2 in characteristic 10
  // counts as 3, and at a multiplier of 0.8 the 2.4 rounds down to 2 cards; the result stays
  // between 1 and 4.
  if (pcType == 0 && Level(v, 2) != 1) {
    const int mbCompany = d.companies[CreationTables::PC_MOTHERBOARD_SLOT];
    const int mbId = d.ids[CreationTables::PC_MOTHERBOARD_SLOT];
    // The chosen board may be the player's, marked by company -1, and then its values come from
    // the store rather than from a rival's record.
    const std::vector<int32_t> board = mbCompany == -1 ? Data::GetIntArray("MotherboardValues" + std::to_string(mbId))
                                                       : Data::GetNewComponent(kMotherboard, mbCompany, mbId).Values();
    const float count = std::floor(performanceMultiplier * static_cast<float>(Level(board, 10) + 1));
    d.gpuNumber = std::clamp(Num::FloatToInt(count), 1, 4);
  }
  co_return d;
}
