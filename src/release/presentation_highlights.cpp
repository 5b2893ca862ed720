// The highlight texts of a paid release presentation: which facts about a
// product earn a highlight card or an overview row, in what order (technology
// lead, new technologies by importance, price advantage, best parts of a
// laptop or PC, upgrades, other characteristics, then plain facts), and how
// each is worded. See rating.h.
#include <algorithm>
#include <cmath>

#include "designer/creation_tables.h"
#include "platform/numbers.h"
#include "release/phrase_grammar.h"
#include "release/rating.h"
#include "release/text_format.h"
#include "simulation/time_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/text_escape.h"
#include "state/variables.h"

namespace {

constexpr std::string_view kAccent = "#40CAFF";
constexpr int kOS = 6, kLaptop = 7, kPC = 9;

std::string Cap(const std::string& key) { return LanguageController::GetCapString(key); }
std::string Upper(const std::string& key) { return LanguageController::GetUpperString(key); }
std::string Accent(const std::string& s) { return CustomMath::ColorString(s, kAccent); }

bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// One product's highlights in the making: the product, the cards and rows
// filled so far, and the characteristics already shown.
struct HighlightWork {
  // `officeID` has to be in range already, because it indexes the tables here unchecked;
  // GetPresentationHighlights tests it first.
  HighlightWork(int officeID, int id)
      : k(officeID),
        K(Variables::OfficeKeys[static_cast<size_t>(officeID)]),
        n(std::to_string(id)),
        keys(Variables::ComponentKeys(officeID)),
        importance(Variables::CHAR_IMPORTANCE[static_cast<size_t>(officeID)]) {
    T = Data::GetInt(K + "TechnologyRate" + n, 0);
    M = Data::GetInt(K + "MaxTechRate", 0);
    // Read before the loop below, since `level` and `diskSkipped` both work from `values`.
    values = Data::GetIntArray(K + "Values" + n);
    maxValues = Data::GetIntArray(K + "MaxValues");
    // Without a stored record every earlier level counts as 0, so AddUpgrades treats any level
    // above 0 as an upgrade.
    if (maxValues.empty()) maxValues.assign(values.size(), 0);
    price = Data::GetInt(K + "Price" + n, 0);
    cat = Variables::PriceCategory(k, price);
    // The characteristics above the market's best so far.
    for (int j = 0; j < static_cast<int>(values.size()); ++j) {
      if (diskSkipped(j)) continue;
      // A characteristic that only equals the market's best is not new, and a missing best counts
      // as 0. The list is in index order; the steps bring in importance by walking `importance`.
      if (Data::ComponentTechnologyRate(k, j, level(j)) > Data::GetInt(K + "MaxTechRate" + std::to_string(j), 0))
        newTechs.push_back(j);
    }
  }

  // The steps, in their order.
  void AddTechnologyLead();
  void AddNewTechnologies();
  void AddBestPrice();
  void AddRemainingNewTechnologies();
  void AddBestParts();
  void AddUpgrades();
  void AddOtherCharacteristics();
  void AddPriceOrLicence();
  void AddPlainFacts();
  void AddHeatRelease();

  // An index past the end of the stored array reads as level 0, so a short or missing array is
  // harmless here. `maxLevel` and `key` guard their lists the same way.
  int level(int j) const { return j >= 0 && j < static_cast<int>(values.size()) ? values[static_cast<size_t>(j)] : 0; }
  int maxLevel(int j) const {
    return j >= 0 && j < static_cast<int>(maxValues.size()) ? maxValues[static_cast<size_t>(j)] : 0;
  }
  std::string key(int j) const {
    return j >= 0 && j < static_cast<int>(keys.size()) ? keys[static_cast<size_t>(j)] : std::string();
  }
  std::string value(int j) const { return PhraseGrammar::ValueText(k, j, level(j)); }
  bool diskSkipped(int j) const { return CreationTables::DiskCharSkipped(k, j, values); }
  // Characteristic j is shown: it is no longer new, nor free for another place.
  void use(int j) {
    used.push_back(j);
    newTechs.erase(std::remove(newTechs.begin(), newTechs.end(), j), newTechs.end());
  }
  static std::string newMark() { return "<color=\"#40CAFF\">" + Upper("presentation_new") + "</color> "; }
  std::string newCard(int j) const { return newMark() + Cap(key(j)) + ": " + value(j); }
  std::string labelCard(const std::string& label, int j) const {
    return "<color=\"#40CAFF\">" + Cap(label) + "</color>\n" + Cap(key(j)) + ": " + value(j);
  }
  // A row's title names the characteristic; its text is the value alone.
  void newRow(int j) {
    // Writes row `t` without advancing it: the caller moves `t` on, and must have checked that the
    // row is one of 0 to 4. The same holds for `plainRow`.
    out.titles[static_cast<size_t>(t)] = newMark() + Upper(key(j));
    out.texts[static_cast<size_t>(t)] = Accent(value(j));
  }
  void plainRow(int j) {
    out.titles[static_cast<size_t>(t)] = Upper(key(j));
    out.texts[static_cast<size_t>(t)] = Accent(value(j));
  }

  const int k;
  const std::string& K;
  const std::string n;
  const std::vector<std::string>& keys;
  const std::vector<int32_t>& importance;
  // The product's technology rate, the market's best rate for the kind, and the product's price.
  int32_t T = 0, M = 0, price = 0;
  int cat = 0;
  std::vector<int32_t> values, maxValues;
  std::vector<int> newTechs;  // new technologies not yet shown
  std::vector<int> used;      // characteristics shown
  PresentationHighlights out;
  int t = 0;  // the next overview row
  // Whether each card is taken. Together with `t` and `used` they carry the state from one step to
  // the next.
  bool card0 = false, card1 = false;
};

// Technology lead over the whole market.
void HighlightWork::AddTechnologyLead() {
  // The lead must be strict: a rate of 120 against a best of 120 earns nothing, 121 does. Card 1
  // is taken here before any new technology can claim it.
  if (T > M) {
    // The kind number only picks which of two phrases is used; the text is filled in the same way
    // for both.
    const bool first = k == 0 || k == 4 || k == 5 || k == 7 || k == 8 || k == 9;
    const std::string leadKey = first ? "most_technologically_advanced_1" : "most_technologically_advanced_2";
    out.cards[1] = Accent(TextFormat::FormatOrRaw(
                       PhraseGrammar::Inflect(Rating::GetCapString(leadKey), k),
                       {PhraseGrammar::KindNoun(k), PhraseGrammar::KindWithArticle(k), PhraseGrammar::KindPlural(k)})) +
                   "\n" + Cap("technology_rate") + ": " + std::to_string(T);
    card1 = true;
  }
}

// New technologies, most important first.
void HighlightWork::AddNewTechnologies() {
  // The loop walks `importance` rather than `newTechs` because `use` erases from `newTechs` on the
  // way.
  for (int j : importance) {
    if (!Contains(newTechs, j)) continue;
    // Without a technology lead, three new technologies go to card 1, card 0 and row 0; with a
    // lead on card 1, the first two go to card 0 and row 0.
    if (!card1) {
      out.cards[1] = labelCard("innovational_technology", j);
      card1 = true;
      use(j);
    } else if (!card0) {
      out.cards[0] = newCard(j);
      card0 = true;
      use(j);
    } else {
      newRow(j);
      use(j);
      // Only one row is given out in this step. The break holds the other new technologies back,
      // so a price advantage can take row 1 ahead of them.
      t = 1;
      break;
    }
  }
}

// Best price per technology point.
void HighlightWork::AddBestPrice() {
  // A missing rate counts as 1, and the division below also replaces a stored zero or negative
  // rate by 1.
  const int32_t techDiv = Data::GetInt(K + "TechnologyRate" + n, 1);
  const float competitors = Data::GetFloat(K + "PriceToTech" + std::to_string(cat), -1.0f);
  // A missing average reads as -1 and skips the step, as does a zero or non-finite one, so the
  // division is always by a positive number.
  if (competitors > 0.0f && std::isfinite(competitors)) {
    const float ratio = static_cast<float>(price) / static_cast<float>(techDiv > 0 ? techDiv : 1) / competitors;
    // The product must be at least about 10% cheaper per technology point. A price of 300 at rate
    // 100 is 3 per point; against a stored 4 the ratio is 0.75, which passes and shows "25%".
    if (ratio - 1.0f <= -0.1f) {
      const std::string pct = std::to_string(Num::FloatToInt(100.0f - 100.0f * ratio)) + "%";
      const std::string pattern =
          PhraseGrammar::Inflect(Rating::GetCapString("presentation.cheaper_than_competitors"), k);
      // A free card 1 gets the price advantage; otherwise it goes to the next row, which is 0 or 1
      // at this point.
      if (card1) {
        if (t <= 5) {
          out.titles[static_cast<size_t>(t)] = Upper("best_price");
          out.texts[static_cast<size_t>(t)] = TextFormat::FormatOrRaw(pattern, {Accent(pct)});
          ++t;
        }
      } else {
        out.cards[1] =
            "<color=\"#40CAFF\">" + Cap("best_price") + "</color>\n" + TextFormat::FormatOrRaw(pattern, {pct});
      }
      card1 = true;
    }
  }
}

// The remaining new technologies.
void HighlightWork::AddRemainingNewTechnologies() {
  for (int j : importance) {
    // Picks up what AddNewTechnologies left after its break. Technologies already shown have gone
    // from `newTechs`, so none appears twice.
    if (!Contains(newTechs, j)) continue;
    if (!card0) {
      out.cards[0] = newCard(j);
      use(j);
    } else if (!card1) {
      out.cards[1] = labelCard("innovational_technology", j);
      card1 = true;
      use(j);
    } else if (t <= 4) {
      newRow(j);
      use(j);
      ++t;
    }
    card0 = true;
  }
}

// The best parts of a laptop or PC.
void HighlightWork::AddBestParts() {
  if (k == kLaptop || k == kPC) {
    const bool laptop = k == kLaptop;
    const std::vector<int32_t> companies = Data::GetIntArray(K + "ComponentCompanies" + n);
    const std::vector<int32_t> ids = Data::GetIntArray(K + "ComponentIDs" + n);
    const int32_t pcType = Data::GetInt("PCType" + n, 0);
    // The order in which parts get their chance, by kind number. It is not sorted by rating, so an
    // early part rated 7 comes before a later one rated 9.
    static constexpr std::array<int, 10> kPartOrder = {1, 0, 4, 2, 7, 6, 3, 8, 5, 9};
    for (int partKind : kPartOrder) {
      // Parts fill rows up to 3 at most, which leaves row 4 for the steps after this one.
      if (t > 3) break;
      // Kind 8 is considered only for a PC whose stored type is 2.
      if (partKind == 8 && (laptop || pcType != 2)) continue;
      int slot = -1;
      const size_t count = laptop ? 8 : 10;
      for (size_t s = 0; s < count; ++s) {
        const int kindOfSlot =
            laptop ? CreationTables::LAPTOP_COMPONENT_OFFICE_IDS[s] : CreationTables::PC_COMPONENT_OFFICE_IDS[s];
        // Finds the slot that holds this kind, since `companies` and `ids` are ordered by slot.
        // Only the first matching slot is looked at.
        if (kindOfSlot == partKind) {
          slot = static_cast<int>(s);
          break;
        }
      }
      if (slot < 0 || slot >= static_cast<int>(companies.size()) || slot >= static_cast<int>(ids.size())) continue;
      const int company = companies[static_cast<size_t>(slot)];
      const int m = ids[static_cast<size_t>(slot)];
      const std::string& S = Variables::OfficeKeys[static_cast<size_t>(partKind)];
      float rating = 0.0f;
      std::string name;
      // A negative company means the part is read from the plain rating and name keys under its
      // number; otherwise it comes from that company's component record, after both indices are
      // checked. A part that fits neither is skipped.
      if (company < 0) {
        rating = Data::GetFloat(S + "Rating" + std::to_string(m), 0.0f);
        name = Data::GetString(S + "Name" + std::to_string(m), "");
      } else if (company < Data::COMPANY_COUNT && m >= 0 && m < Data::GetComponentsNumber(partKind, company)) {
        const NewsComponent& rec = Data::GetNewComponent(partKind, company, m);
        rating = rec.rating;
        name = rec.name;
      } else {
        continue;
      }
      // The unrounded rating is compared, so 6.96 is dropped although it would display as 7. A
      // missing rating reads as 0 and drops out too.
      if (!std::isfinite(rating) || rating < 7.0f) continue;
      out.titles[static_cast<size_t>(t)] =
          Accent(CustomMath::DecimalText(CustomMath::Round(rating, 1)) + "\xE2\x98\x85") + " " +
          LanguageController::ToUpper(Variables::ComponentTitle(partKind, false));
      // The name is put into tagged text, so its own tag characters are escaped.
      out.texts[static_cast<size_t>(t)] = EscapeTags(name);
      ++t;
    }
  }
}

// Upgrades over the player's earlier products.
void HighlightWork::AddUpgrades() {
  const int levels = std::min(static_cast<int>(values.size()), static_cast<int>(importance.size()));
  // Nothing to do once both cards and rows 0 to 4 are filled.
  if (!(t >= 5 && card0 && card1)) {
    for (int i = 0; i < levels; ++i) {
      // Card 0 needs no test here: `t` gets past 4 only through a branch that runs when both cards
      // are taken.
      if (t >= 5 && card1) break;
      const int j = importance[static_cast<size_t>(i)];
      // The level must be above the stored maximum, and a characteristic already shown as a new
      // technology is not repeated as an upgrade.
      if (level(j) <= maxLevel(j) || Contains(used, j) || diskSkipped(j)) continue;
      if (!card0) {
        out.cards[0] = newCard(j);
        use(j);
      } else if (!card1) {
        out.cards[1] = labelCard("technology_upgrade", j);
        use(j);
        card1 = true;
      } else if (t <= 4) {
        newRow(j);
        use(j);
        ++t;
      }
      // These two lines depend on their order. The pass that fills card 0 still sees `card0` false
      // and leaves card 1 open for the next upgrade; swapped, they would mark card 1 as taken with
      // no text in it.
      if (card0) card1 = true;
      card0 = true;
    }
  }
}

// The other characteristics, by importance.
void HighlightWork::AddOtherCharacteristics() {
  const int levels = std::min(static_cast<int>(values.size()), static_cast<int>(importance.size()));
  if (t < 5 || !card0 || !card1) {
    for (int i = 0; i < levels; ++i) {
      if (t >= 5 && card1) break;
      const int j = importance[static_cast<size_t>(i)];
      // Takes what the earlier steps left, whether or not its level improved, so rows written here
      // carry no "new" mark.
      if (Contains(used, j) || diskSkipped(j)) continue;
      if (!card0) {
        out.cards[0] = Cap(key(j)) + ": " + Accent(value(j));
        use(j);
      } else if (!card1) {
        out.cards[1] = "<color=\"#40CAFF\">" + Cap("technology_upgrade") + "</color>\n" + Cap(key(j));
        use(j);
        card1 = true;
      } else if (t <= 4) {
        plainRow(j);
        use(j);
        ++t;
      }
      // As in AddUpgrades, `card0` is tested before it is set, so filling card 0 does not close
      // card 1.
      if (card0) card1 = true;
      card0 = true;
    }
  }
}

// Price or licence.
void HighlightWork::AddPriceOrLicence() {
  const int32_t license = Data::GetInt("OSLicenseType" + n, 0);
  // Row 5 is written directly and does not move `t`. A missing licence reads as 0 and shows as
  // private; an operating system with a licence other than 0 or 1 shows its price like the other
  // kinds.
  if (k == kOS && license == 0) {
    out.titles[5] = Upper("license_type");
    out.texts[5] = Accent(Upper("private"));
  } else if (k == kOS && license == 1) {
    out.titles[5] = Upper("price");
    out.texts[5] = Accent(Upper("free"));
  } else {
    out.titles[5] = Upper("price");
    out.texts[5] = Accent(CustomMath::Money(price));
  }
}

// Plain facts fill what is left; a heat kind keeps row 4 for its heat.
void HighlightWork::AddPlainFacts() {
  const bool heatKind = CreationTables::HAS_HEAT_RELEASE[static_cast<size_t>(k)];
  bool factsEnded = false;
  // Adds one fact at row `t` if there is room. Writing row 4 sets `factsEnded` instead of
  // advancing, so `t` never goes past 4 in here.
  auto fact = [&](const std::string& title, const std::string& text) {
    if (factsEnded || t > 4) return;
    if (t == 4 && heatKind) return;
    out.titles[static_cast<size_t>(t)] = title;
    out.texts[static_cast<size_t>(t)] = text;
    if (t == 4)
      factsEnded = true;
    else
      ++t;
  };
  if (t <= 4) {
    fact(Upper("release_date"), Accent(TimeController::GetDateString()));
    fact(Upper("technology_rate"), Accent(std::to_string(T)));
    // The name row needs a free row to push the others into. With `t` at 2 and no heat, the date
    // and rate take rows 2 and 3 and the shift fills row 4; for a heat kind that would run into
    // the heat row, so the name is left out.
    if (!factsEnded && (t < 4 || !heatKind) && t <= 4) {
      // Moves rows from the bottom up, so each is copied before it is overwritten, and frees row 0
      // for the product and company names.
      for (int r = 4; r >= 1; --r) {
        out.titles[static_cast<size_t>(r)] = out.titles[static_cast<size_t>(r - 1)];
        out.texts[static_cast<size_t>(r)] = out.texts[static_cast<size_t>(r - 1)];
      }
      out.titles[0] = EscapeTags(Data::GetString(K + "Name" + n, ""));
      out.texts[0] = Accent(EscapeTags(Data::GetString("CompanyName", "")));
    }
  }
}

// Heat release, always, for the kinds that have one.
void HighlightWork::AddHeatRelease() {
  const bool heatKind = CreationTables::HAS_HEAT_RELEASE[static_cast<size_t>(k)];
  if (heatKind) {
    // Runs last because an earlier step may have put a characteristic in row 4; the heat value
    // replaces it.
    out.titles[4] = Upper("heat_release");
    out.texts[4] = Accent(CustomMath::WattsString(Data::GetInt(K + "HeatRelease" + n, 0)));
  }
}

}  // namespace

// An unknown kind gives empty highlights. The order of the steps is the priority of the facts:
// each takes the next free card or row, so moving one changes what the later ones can still show.
PresentationHighlights Rating::GetPresentationHighlights(int officeID, int id) {
  if (officeID < 0 || officeID >= Variables::KIND_COUNT) return {};
  HighlightWork w(officeID, id);
  w.AddTechnologyLead();
  w.AddNewTechnologies();
  w.AddBestPrice();
  w.AddRemainingNewTechnologies();
  w.AddBestParts();
  w.AddUpgrades();
  w.AddOtherCharacteristics();
  w.AddPriceOrLicence();
  w.AddPlainFacts();
  w.AddHeatRelease();
  return w.out;
}
