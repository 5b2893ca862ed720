// The reviews of a rated product and the reviewers' nicknames: an opinion
// sentence by score, a technology sentence for a clear lead, and one phrase
// per reviewer drawn by weight from what applies to the product (its best
// characteristics, price against rivals, rival products it beats or trails,
// its parts, memory support, upgrades...). See rating.h.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <iterator>

#include "designer/creation_tables.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "release/phrase_grammar.h"
#include "release/rating.h"
#include "release/text_format.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

// Word pairs that read like the handles people pick online: "lazy.owl",
// "CrimsonPilot", "turbo_fox42". No word names a real brand or a placeholder.
const std::array<std::string, 18> Rating::NicknameFirst = {"Pixel",  "Vexlo", "Neon",  "Techno",   "Electro", "Turbo",
                                                           "Silent", "Cyber", "Retro", "Midnight", "Quantum", "Old",
                                                           "Binary", "Lazy",  "Mega",  "Frosty",   "Crimson", "Rusty"};
const std::array<std::string, 19> Rating::NicknameSecond = {
    "Byte",  "Lover", "Fox",    "Bear", "Wolf",  "Guy",   "Dude",  "Finder", "Owl", "Critic",
    "Hound", "Pilot", "Wizard", "Fan",  "Ninja", "Gamer", "Rider", "Smith",  "Ogre"};

namespace {

constexpr int kCpu = 0, kMotherboard = 2, kOS = 6, kLaptop = 7, kPC = 9;

bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

int32_t At(const std::vector<int32_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }

std::string Lower(const std::string& s) { return Variables::ToLower(s); }

// The kind of part slot `s` of a laptop (kind 7) or PC.
int SlotKind(int k, int s) {
  return k == kLaptop ? CreationTables::LAPTOP_COMPONENT_OFFICE_IDS[static_cast<size_t>(s)]
                      : CreationTables::PC_COMPONENT_OFFICE_IDS[static_cast<size_t>(s)];
}

// Whether a processor or motherboard takes the newest memory on sale.
bool TakesNewestMemory(int k, const std::vector<int32_t>& values) {
  // Sizes are compared in 64 bits: the required size is a product of two
  // stored values and must not wrap.
  int64_t size, required;
  int32_t clock, type;
  const int64_t maxSize = Data::GetInt("MaxRamSize", 0);
  if (k == kCpu) {
    size = Data::ComponentValue(0, 6, At(values, 6));
    required = 2 * maxSize;
    clock = Data::ComponentValue(0, 7, At(values, 7));
    type = At(values, 4);
  } else {
    size = Data::ComponentValue(2, 4, At(values, 4));
    required = maxSize * Data::ComponentValue(2, 1, At(values, 1));
    clock = Data::ComponentValue(2, 5, At(values, 5));
    type = At(values, 2);
  }
  const int32_t maxType = Data::GetInt("MaxRamType", 0);
  return size >= required && clock >= Data::GetInt("MaxRamClock", 0) && static_cast<int64_t>(maxType) - type <= 1 &&
         !(type < maxType && Data::GetInt("MaxRamTypeUpgradeDays", 0) > 200);
}

// The weak-characteristic phrase key; its wordings agree with the name's
// number ("the core count lags", "the speakers lag").
std::string PayMoreAttentionKey(int k, int j) {
  return PhraseGrammar::ThePlural(k, j) ? "review.pay_more_attention_plural" : "review.pay_more_attention";
}

// " " + the capitalised wording of `key` filled with `args`, its grammar
// marks agreeing with `kind` (the kind it speaks of) and characteristic `id`.
std::string PhraseText(const std::string& key, const std::vector<std::string>& args, int kind, int id = -1) {
  return " " + TextFormat::Format(PhraseGrammar::Inflect(Rating::GetCapString(key), kind, id), args);
}

}  // namespace

// ---- Phrase table ----------------------------------------------------------------

bool Rating::LoadPhraseTable(int language, bool checkStrings) {
  PhraseGrammar::Load(language);
  _recentOpinions.clear();
  auto text = Resources::LoadText("Reviews/lang-" + std::to_string(language));
  if (!text && language != 0) text = Resources::LoadText("Reviews/lang-0");
  if (!text) {
    _langStrings.clear();
    CustomDebug::LogFailure("Review phrases could not be read: Reviews/lang-" + std::to_string(language));
    return false;
  }
  return LoadPhraseTableText(*text, checkStrings);
}

bool Rating::LoadPhraseTableText(std::string_view text, bool checkStrings) {
  LanguageController::Language table;
  _langStrings.clear();
  int skipped = 0;
  if (!LanguageController::ParseLanguage(text, table, &skipped)) {
    CustomDebug::LogFailure("Review phrases could not be read");
    return false;
  }
  if (skipped > 0)
    CustomDebug::LogFailure("Review phrases: " + std::to_string(skipped) +
                            " damaged entries (no text id or wording) are passed over");
  // Wordings of one key stand together; a key that comes back in a later run
  // adds its wordings to the earlier ones, so a misplaced variant still counts.
  std::string current;
  std::vector<std::string> group;
  auto flush = [&] {
    bool blank = std::all_of(current.begin(), current.end(), [](unsigned char c) { return std::isspace(c); });
    if (!blank) {
      auto& dst = _langStrings[current];
      dst.insert(dst.end(), group.begin(), group.end());
    }
    group.clear();
  };
  bool firstEntry = true;
  for (const auto& entry : table.values) {
    std::string key = entry.id.substr(0, entry.id.find('/'));
    if (firstEntry || key != current) {
      if (!firstEntry) flush();
      current = key;
      firstEntry = false;
    }
    group.push_back(entry.value);
  }
  if (!firstEntry) flush();

  if (checkStrings) {
    for (const auto& [key, wordings] : _langStrings) {
      for (size_t i = 0; i < wordings.size(); ++i) {
        try {
          (void)TextFormat::Format(wordings[i], {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
        } catch (const std::exception& e) {
          CustomDebug::LogError("Error formatting phrase: " + key + " [" + std::to_string(i) + "]");
          CustomDebug::LogError(e);
        }
      }
    }
    CustomDebug::Log("Review checked");
  }
  return true;
}

std::string Rating::GetString(const std::string& key) {
  auto it = _langStrings.find(key);
  if (it == _langStrings.end() || it->second.empty()) return key;
  const auto& list = it->second;
  return list[static_cast<size_t>(Random::RangeExclusive(0, static_cast<int>(list.size())))];
}

std::string Rating::DrawOpinion(const std::string& key) {
  // Three sets of four reviewers.
  constexpr size_t kRemembered = 12;
  auto it = _langStrings.find(key);
  if (it == _langStrings.end() || it->second.empty()) return key;
  const auto recent = [](size_t last) {
    return [last](const std::string& w) {
      const size_t from = _recentOpinions.size() > last ? _recentOpinions.size() - last : 0;
      return std::find(_recentOpinions.begin() + static_cast<std::ptrdiff_t>(from), _recentOpinions.end(), w) !=
             _recentOpinions.end();
    };
  };
  // Wordings none of the last sets used; failing that, none of this set's
  // reviewers; failing that, any.
  std::vector<std::string> fresh;
  for (size_t last : {kRemembered, size_t{3}, size_t{0}}) {
    fresh.clear();
    std::copy_if(it->second.begin(), it->second.end(), std::back_inserter(fresh),
                 [&](const std::string& w) { return !recent(last)(w); });
    if (!fresh.empty()) break;
  }
  std::string chosen = fresh[static_cast<size_t>(Random::RangeExclusive(0, static_cast<int>(fresh.size())))];
  _recentOpinions.push_back(chosen);
  while (_recentOpinions.size() > kRemembered) _recentOpinions.pop_front();
  return chosen;
}

std::string Rating::GetCapString(const std::string& key) {
  std::string s = GetString(key);
  if (s.empty()) return s;
  return LanguageController::CapitalizeFirst(s);
}

size_t Rating::WordingCount(const std::string& key) {
  auto it = _langStrings.find(key);
  return it == _langStrings.end() ? 0 : it->second.size();
}

int Rating::CountOccurrences(const std::vector<int>& list, int value) {
  return static_cast<int>(std::count(list.begin(), list.end(), value));
}

// ---- Reviews -----------------------------------------------------------------------

namespace {
// Whether characteristic j of kind k is a size (a laptop's width, depth,
// corner radius): its values are lengths. A size is a matter of taste, so
// critics never hail it as a first or blame it as a weak spot.
bool IsSize(int k, int j) {
  for (int level = 0; level <= Data::ComponentMaxLevel(k, j); ++level) {
    const std::string v = Data::ComponentStringValue(k, j, level);
    if (v.size() > 3 && (v.ends_with(" cm") || v.ends_with(" mm"))) return true;
  }
  return false;
}
}  // namespace

std::array<std::string, 4> Rating::GetRatingReviews(int officeID, int id, const std::string& key, int technologyRate,
                                                    float upgradesProgress, const std::array<float, 4>& ratings,
                                                    std::vector<int> badChars) {
  std::array<std::string, 4> reviews;
  const int k = officeID;
  const std::string n = std::to_string(id);
  ReviewWork work;
  work.badChars = std::move(badChars);
  std::erase_if(work.badChars, [k](int j) { return IsSize(k, j); });
  work.priceCategory = Variables::PriceCategory(k, Data::GetInt(key + "Price" + n, 0));

  // Opinion sentences.
  const std::string company = Data::GetString("CompanyName", "");
  for (size_t i = 0; i < 4; ++i) {
    const int o = std::clamp(Num::FloatToInt(ratings[i]), 1, 9);
    reviews[i] = TextFormat::FormatOrRaw(
        PhraseGrammar::Inflect(LanguageController::CapitalizeFirst(DrawOpinion("review_opinion." + std::to_string(o))),
                               k),
        {company});
  }

  // A clear technology lead is the first reviewer's headline.
  size_t firstPhrase = 0;
  const int32_t maxTech = Data::GetInt(key + "MaxTechRate", 0);
  if (ratings[0] >= 7.5f && maxTech < technologyRate) {
    if (maxTech <= 1) {
      // The record still holds its starting value: nothing of the kind has
      // been released, and a lead over it would read as thousands of percent.
      reviews[0] += " " + PhraseGrammar::Inflect(GetCapString("review.technology_first"), k);
    } else {
      const float lead = static_cast<float>(technologyRate) / static_cast<float>(maxTech) * 100.0f - 100.0f;
      reviews[0] +=
          " " + TextFormat::FormatOrRaw(PhraseGrammar::Inflect(GetCapString("review.technologically_advanced"), k),
                                        {std::to_string(Num::FloatToInt(lead))});
    }
    firstPhrase = 1;
  }

  // What is new and what is better than before.
  work.values = Data::GetIntArray(key + "Values" + n);
  work.maxValues = Data::GetIntArray(key + "MaxValues");
  if (work.maxValues.empty()) work.maxValues.assign(work.values.size(), 0);
  std::vector<std::pair<float, int>> sorted;
  for (size_t j = 0; j < work.values.size(); ++j) {
    const int ji = static_cast<int>(j);
    if (CreationTables::DiskCharSkipped(k, ji, work.values)) continue;
    const int32_t rate = Data::ComponentTechnologyRate(k, ji, work.values[j]);
    if (rate > Data::GetInt(key + "MaxTechRate" + std::to_string(j), 0)) {
      sorted.emplace_back(static_cast<float>(rate) * Random::RangeInclusive(0.75f, 1.25f), ji);
      ++work.upgrades;
    } else if (work.values[j] > At(work.maxValues, j)) {
      ++work.upgrades;
    }
  }
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& s : sorted)
    if (!IsSize(k, s.second)) work.bestTechs.push_back(s.second);

  _phraseUsedComponents.clear();
  _phraseLaptopComponentsUsed.assign(k == kLaptop ? 8 : 10, false);

  for (size_t i = firstPhrase; i < 4; ++i) {
    try {
      auto [text, phraseId] = GetPhrase(k, id, key, upgradesProgress, ratings[i], work);
      if (phraseId < 0 || !text) break;
      reviews[i] += *text;
      work.addedPhrases.push_back(phraseId);
    } catch (const std::exception& e) {
      CustomDebug::LogError(e);
      break;
    }
  }
  _phraseUsedComponents.clear();
  return reviews;
}

// What one reviewer's phrase choice reads of the product and its market.
struct Rating::PhraseContext {
  PhraseContext(int k, int id, const std::string& key, float U, float r, ReviewWork& work)
      : k(k), id(id), key(key), U(U), r(r), work(work) {}
  int k = 0;
  int id = 0;
  const std::string& key;
  float U = 0;  // progress over the player's best so far
  float r = 0;  // the reviewer's score
  ReviewWork& work;
  float J = 0;         // own price per technology point
  float I = -1;        // the rivals' price per point in the category
  bool haveI = false;  // no comparison without one
  int32_t Pop = 0, Comp = 1, H = 0, realAmount = 0;
  bool device = false;
  std::string companyName;
  int32_t battery = 0;  // a laptop's battery life
};

// A phrase that applies, its weight, and what choosing it uses up.
struct Rating::PhraseCandidate {
  std::string text;
  int weight;
  int id;
  std::function<void()> chosen;
};

std::pair<std::optional<std::string>, int> Rating::GetPhrase(int officeID, int id, const std::string& key,
                                                             float upgradesProgress, float r, ReviewWork& work) {
  PhraseContext x = ReadPhraseContext(officeID, id, key, upgradesProgress, r, work);
  std::vector<PhraseCandidate> list;
  ListPraisePhrases(x, list);
  ListCriticismPhrases(x, list);
  return DrawPhrase(list);
}

Rating::PhraseContext Rating::ReadPhraseContext(int officeID, int id, const std::string& key, float upgradesProgress,
                                                float r, ReviewWork& work) {
  const int k = officeID;
  const std::string n = std::to_string(id);
  PhraseContext x(k, id, key, upgradesProgress, r, work);
  const int32_t price = Data::GetInt(key + "Price" + n, 0);
  const int32_t tech = Data::GetInt(key + "TechnologyRate" + n, 1);
  x.J = static_cast<float>(price) / static_cast<float>(tech > 0 ? tech : 1);
  const std::string catText = std::to_string(work.priceCategory);
  x.I = Data::GetFloat(key + "PriceToTech" + catText, -1.0f);
  x.haveI = x.I > 0.0f && std::isfinite(x.I);
  x.Pop = Data::GetInt(key + "CategoryPopularity" + catText, 0);
  x.Comp = Data::GetInt(key + "CategoryCompetition" + catText, 1);
  x.H = Data::GetInt(key + "HeatRelease" + n, 0);
  x.realAmount = Data::GetInt(key + "RealAmount", 0);
  x.device = k == kLaptop || k == kPC;
  x.companyName = Data::GetString("CompanyName", "");
  x.battery = k == kLaptop ? Data::ComponentValue(7, 24, At(work.values, 24)) : 0;
  return x;
}

// The best rival product this one beats (phrase 2) or trails (phrase 7),
// not yet named in this product's reviews: its company, number and name.
std::optional<std::pair<std::pair<int, int>, std::string>> Rating::FindRivalProduct(const PhraseContext& x,
                                                                                    bool better) {
  const int k = x.k;
  const std::string& key = x.key;
  const float r = x.r;
  const float J = x.J;
  const ReviewWork& work = x.work;
  std::optional<std::pair<std::pair<int, int>, std::string>> best;
  float bestScore = 0.0f;
  for (int company : Data::GetIntArray(key + "Companies")) {
    for (int m : Data::GetIntArray("Company" + std::to_string(company) + key + "OnSale")) {
      if (std::find(_phraseUsedComponents.begin(), _phraseUsedComponents.end(), std::make_pair(company, m)) !=
          _phraseUsedComponents.end())
        continue;
      if (company < 0 || company >= Data::COMPANY_COUNT || m < 0 || m >= Data::GetComponentsNumber(k, company)) {
        CustomDebug::LogError("Review better competitor error");
        return best;
      }
      const NewsComponent& rec = Data::GetNewComponent(k, company, m);
      if (rec.technology_rate <= 0 || !std::isfinite(rec.rating)) continue;
      const float L = static_cast<float>(std::max(rec.price, 1)) / static_cast<float>(rec.technology_rate);
      const bool sameCategory = k == kOS || Variables::PriceCategory(k, rec.price) == work.priceCategory;
      if (!sameCategory) continue;
      if (better) {
        if (!(rec.rating <= r && L >= J)) continue;
      } else {
        if (!(rec.price > 0 && rec.rating > r && L < J)) continue;
      }
      const float score = rec.rating / L;
      if (!best || score > bestScore) {
        best = std::make_pair(std::make_pair(company, m), rec.name);
        bestScore = score;
      }
    }
  }
  return best;
}

// The part slot of the laptop or PC rated last that is not yet named, the
// best excellent one (or the worst poor one); -1 when there is none.
int Rating::FindPartSlot(bool good) {
  int found = -1;
  for (size_t s = 0; s < _componentRatings.size() && s < _phraseLaptopComponentsUsed.size(); ++s) {
    if (_phraseLaptopComponentsUsed[s] || (s < _componentFitted.size() && !_componentFitted[s])) continue;
    const float rt = _componentRatings[s];
    if (good ? rt >= 7.5f : (rt > 0.0f && rt <= 5.0f)) {
      if (found < 0 || (good ? rt > _componentRatings[static_cast<size_t>(found)]
                             : rt < _componentRatings[static_cast<size_t>(found)]))
        found = static_cast<int>(s);
    }
  }
  return found;
}

// The phrases that praise the product, for good scores, in the table's order.
void Rating::ListPraisePhrases(PhraseContext& x, std::vector<PhraseCandidate>& list) {
  const int k = x.k;
  const float r = x.r;
  ReviewWork& work = x.work;
  auto c = [&](int i) { return CountOccurrences(work.addedPhrases, i); };
  auto fresh = [&](int i) { return !Contains(work.addedPhrases, i); };
  auto title = [](int kind) { return PhraseGrammar::KindNoun(kind); };
  auto about = [&](int j) {
    return PhraseGrammar::CharacteristicArgs(x.companyName, k, j, At(work.values, static_cast<size_t>(j)));
  };
  auto add = [&](int weight, int pid, std::string text, std::function<void()> chosen = {}) {
    list.push_back({std::move(text), weight, pid, std::move(chosen)});
  };
  const float U = x.U;
  const float J = x.J, I = x.I;
  const bool haveI = x.haveI, device = x.device;
  const int32_t Pop = x.Pop, Comp = x.Comp, H = x.H, realAmount = x.realAmount;
  const std::string& companyName = x.companyName;
  const int id = x.id;
  // 0: a characteristic ahead of anything the market has seen.
  if (r >= 7.0f && !work.bestTechs.empty()) {
    const int j = work.bestTechs.front();
    add(20 / (c(0) + 1), 0, PhraseText("review.best_tech_ever", about(j), k, j), [&work, j] {
      work.bestTechs.erase(work.bestTechs.begin());
      work.charsAdded.push_back(j);
    });
  }
  // 1: cheaper per point than the rivals.
  if (r >= 7.0f && haveI && J / I - 1.0f <= -0.1f && fresh(1)) {
    add(15, 1,
        PhraseText("review.cheaper_than_concurents", {std::to_string(Num::FloatToInt(100.0f - 100.0f * J / I))}, k));
  }
  // 2: a rival product it outclasses.
  if (r >= 6.0f) {
    if (auto rival = FindRivalProduct(x, true)) {
      auto pair = rival->first;
      add(10 / (c(2) + 1), 2, PhraseText("review.better_than_competitor", {rival->second}, k),
          [pair] { _phraseUsedComponents.push_back(pair); });
    }
  }
  // 4: better than the company's own earlier products.
  if (r > 6.0f && realAmount > 0) {
    for (size_t j = 0; j < work.values.size(); ++j) {
      const int ji = static_cast<int>(j);
      if (CreationTables::DiskCharSkipped(k, ji, work.values) || work.values[j] <= At(work.maxValues, j) ||
          Contains(work.charsAdded, ji) || IsSize(k, ji))
        continue;
      add(2 / (c(4) + 1), 4, PhraseText("review.best_tech_company", about(ji), k, ji),
          [&work, ji] { work.charsAdded.push_back(ji); });
      break;
    }
  }
  // 10: an excellent part.
  if (device && r > 5.0f) {
    const int s = FindPartSlot(true);
    if (s >= 0) {
      add(4 / (c(10) + 1), 10,
          PhraseText("review.good_component", {_componentNames[static_cast<size_t>(s)], title(SlotKind(k, s))},
                     SlotKind(k, s)),
          [s] { _phraseLaptopComponentsUsed[static_cast<size_t>(s)] = true; });
    }
  }
  // 12: runs the maker's own operating system.
  if (device && r > 6.0f && fresh(12) && _privateOS) {
    const size_t os = k == kLaptop ? 7 : 9;
    if (os < _phraseLaptopComponentsUsed.size() && !_phraseLaptopComponentsUsed[os] && os < _componentRatings.size() &&
        _componentRatings[os] >= 6.5f) {
      add(6, 12, PhraseText("review.laptop_private_os", {_componentNames[os]}, k),
          [os] { _phraseLaptopComponentsUsed[os] = true; });
    }
  }
  // 13: a real step up from the company's previous best.
  if (U >= 1.05f && work.upgrades >= 1 && fresh(13) && r >= 6.0f && realAmount >= 1) {
    add(5, 13, PhraseText("review.upgrades", {std::to_string(Num::FloatToInt(U * 100.0f - 100.0f)), companyName}, k));
  }
  // 14: the company's first product of the kind.
  if (id == 0 && fresh(14)) {
    add(5, 14,
        PhraseText(r >= 6.0f ? "review.new_manufacturer_good" : "review.new_manufacturer_bad", {companyName}, k));
  }
  const bool ramKind = k == kCpu || k == kMotherboard;
  // 15: takes the newest memory.
  if (ramKind && fresh(15) && r >= 6.0f && TakesNewestMemory(k, work.values))
    add(2, 15, PhraseText("review.new_ram_support", {}, k));
  // 17: sits in a price category buyers want.
  if (k != kOS && fresh(17) && r >= 6.0f && Pop >= Comp) add(3, 17, PhraseText("review.good_price_category", {}, k));
  const int32_t battery = x.battery;
  // 19: long battery life.
  if (k == kLaptop && fresh(19) && r >= 6.0f && battery / 3 > H) add(5, 19, PhraseText("review.good_autonomy", {}, k));
}

// The phrases that criticise it, for poor scores, and the weak
// characteristic, in the table's order.
void Rating::ListCriticismPhrases(PhraseContext& x, std::vector<PhraseCandidate>& list) {
  const int k = x.k;
  const std::string& key = x.key;
  const float r = x.r;
  ReviewWork& work = x.work;
  auto c = [&](int i) { return CountOccurrences(work.addedPhrases, i); };
  auto fresh = [&](int i) { return !Contains(work.addedPhrases, i); };
  auto title = [](int kind) { return PhraseGrammar::KindNoun(kind); };
  auto add = [&](int weight, int pid, std::string text, std::function<void()> chosen = {}) {
    list.push_back({std::move(text), weight, pid, std::move(chosen)});
  };
  const float J = x.J, I = x.I;
  const bool haveI = x.haveI, device = x.device;
  const int32_t Pop = x.Pop, Comp = x.Comp, H = x.H, realAmount = x.realAmount;
  const bool ramKind = k == kCpu || k == kMotherboard;
  const int32_t battery = x.battery;
  // 5: dearer per point than the rivals.
  if (r < 6.0f && haveI && J > 0.0f && I / J < 0.9f && fresh(5)) {
    add(15, 5,
        PhraseText("review.more_expensive_than_concurents", {std::to_string(Num::FloatToInt(100.0f - 100.0f * I / J))},
                   k) +
            "!");
  }
  // 6: a hot processor.
  if (r < 6.0f && H != 0 && k == kCpu && fresh(6)) {
    const int32_t maxHeat = Data::GetInt(key + "MaxHeatRelease", 0);
    if (maxHeat > 0 && static_cast<float>(H) / static_cast<float>(maxHeat) > 1.1f)
      add(10, 6, PhraseText("review.high_heat_release", {}, k) + "!");
  }
  // 7: a rival product that does better.
  if (r < 6.0f) {
    if (auto rival = FindRivalProduct(x, false)) {
      auto pair = rival->first;
      add(8 / (c(7) + 1), 7, PhraseText("review.worse_than_competitor", {rival->second}, k),
          [pair] { _phraseUsedComponents.push_back(pair); });
    }
  }
  // 8: a weak characteristic.
  if (!work.badChars.empty()) {
    const size_t at = static_cast<size_t>(Random::RangeExclusive(0, static_cast<int>(work.badChars.size())));
    const int j = work.badChars[at];
    add(1, 8,
        PhraseText(PayMoreAttentionKey(k, j),
                   PhraseGrammar::CharacteristicArgs(x.companyName, k, j, At(work.values, static_cast<size_t>(j))), k,
                   j),
        [&work, at] { work.badChars.erase(work.badChars.begin() + static_cast<std::ptrdiff_t>(at)); });
  }
  // 9: nothing new since the last product.
  if (work.upgrades == 0 && r < 6.0f && fresh(9) && realAmount >= 1) add(4, 9, PhraseText("review.no_upgrades", {}, k));
  // 11: a poor part.
  if (device && r < 6.0f) {
    const int s = FindPartSlot(false);
    if (s >= 0) {
      add(4 / (c(11) + 1), 11,
          PhraseText("review.bad_component", {_componentNames[static_cast<size_t>(s)], title(SlotKind(k, s))},
                     SlotKind(k, s)),
          [s] { _phraseLaptopComponentsUsed[static_cast<size_t>(s)] = true; });
    }
  }
  // 16: behind on memory.
  if (ramKind && fresh(16) && r < 6.0f && !TakesNewestMemory(k, work.values))
    add(1, 16, PhraseText("review.new_ram_no_support", {}, k));
  // 18: a category buyers avoid.
  if (k != kOS && fresh(18) && r < 6.0f && Pop < Comp) add(4, 18, PhraseText("review.bad_price_category", {}, k));
  // 20: short battery life.
  if (k == kLaptop && fresh(20) && r < 6.0f && battery < H / 2) add(5, 20, PhraseText("review.bad_autonomy", {}, k));
}

// Draws one of the listed phrases by weight and does its bookkeeping;
// (none, -1) when nothing is listed or every weight is 0.
std::pair<std::optional<std::string>, int> Rating::DrawPhrase(std::vector<PhraseCandidate>& list) {
  int total = 0;
  for (const auto& cand : list) total += cand.weight;
  if (list.empty() || total <= 0) return {std::nullopt, -1};
  const int x = Random::RangeExclusive(0, total);
  int running = 0;
  for (auto& cand : list) {
    running += cand.weight;
    if (running > x) {
      if (cand.chosen) cand.chosen();
      return {std::move(cand.text), cand.id};
    }
  }
  return {std::nullopt, -1};
}

// ---- Nicknames ---------------------------------------------------------------------

std::string Rating::GenerateNickname() {
  auto pick = [](const auto& arr) {
    return arr[static_cast<size_t>(Random::RangeExclusive(0, static_cast<int>(arr.size())))];
  };
  const std::string a = pick(NicknameFirst);
  const std::string b = pick(NicknameSecond);
  std::string name;
  switch (Random::RangeExclusive(0, 7)) {
    case 0:
      name = a + b;
      break;
    case 1:
      name = a + " " + b;
      break;
    case 2:
      name = a + " " + Lower(b);
      break;
    case 3:
      name = Lower(a) + "_" + Lower(b);
      break;
    case 4:
      name = Lower(a) + "-" + Lower(b);
      break;
    case 5:
      name = Lower(a) + "." + Lower(b);
      break;
    default:
      name = a + "." + b;
      break;
  }
  auto digit = [] { return std::to_string(Random::RangeExclusive(0, 10)); };
  auto number = [] { return std::to_string(Random::RangeExclusive(10, 100)); };
  switch (Random::RangeExclusive(0, 16)) {
    case 10:
      name += "0" + digit();
      break;
    case 11:
      name += number();
      break;
    case 12:
      name += "_0" + digit();
      break;
    case 13:
      name += "_" + number();
      break;
    case 14:
      name += ".0" + digit();
      break;
    case 15:
      name += "." + number();
      break;
    default:
      break;
  }
  return name;
}

std::string Rating::GetReviewOutlet() { return GetString("reviewer.outlet"); }

std::array<ReviewEntry, 4> Rating::MakeReviewEntries(const RatingResult& result) {
  std::array<ReviewEntry, 4> entries;
  std::vector<std::string> outlets;
  if (auto it = _langStrings.find("reviewer.outlet"); it != _langStrings.end()) outlets = it->second;
  Random::Shuffle(outlets);
  for (size_t i = 0; i < entries.size(); ++i) {
    entries[i].outlet = i < outlets.size() ? outlets[i] : GetReviewOutlet();
    entries[i].author = GenerateNickname();
    entries[i].score = result.ratings[i];
    entries[i].text = result.reviews[i];
  }
  return entries;
}
