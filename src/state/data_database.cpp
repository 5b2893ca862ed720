// The component database (per kind, per characteristic, per level), the
// market catalogue of rival products and the rival company names.
#include <algorithm>
#include <array>
#include <optional>

#include "platform/resources.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/variables.h"

// Holds three tables and the functions that read and change them: component characteristics parsed
// from resources, rival products, and company names. Reading the database fills the
// characteristics, and the per-level getters go through one bounds-checked lookup that logs a miss
// and yields an empty value. Changes to rival products also stamp the run they fall in, and the
// save uses those stamps to decide what to rewrite. Company names start from a built-in list and
// are overlaid with the names kept in the settings.
std::vector<std::vector<Data::Characteristic>> Data::_chars;
bool Data::_charsLoaded = false;
// Indexed by kind, company and product id. Both outer levels have their full size from the start,
// so only the id needs a check against a list's length.
std::vector<std::vector<std::vector<NewsComponent>>> Data::_newsComponents(
    Data::KIND_COUNT, std::vector<std::vector<NewsComponent>>(Data::COMPANY_COUNT));

// The position is the company id: it selects the country below and forms the "CompanyName" setting
// key, so reordering entries would attach stored names to other companies.
const std::array<std::string, Data::COMPANY_COUNT> Data::COMPANY_NAMES_BUILT_IN = {
    "Infel",   "AND",        "Mvidia",   "NSI",          "Gygabite", "Asos",    "BDATA",   "Kinkston",
    "G.Skull", "AeroCoal",   "Deepcoal", "CoalerMaster", "VD",       "Sigate",  "Doshiba", "Miscrocoft",
    "Appel",   "Canonicool", "Hewpak",   "Lemovo",       "Acur",     "Samsumg", "AOQ"};

// Copied from the list above during static initialisation, which runs in definition order within a
// file, so this must stay below COMPANY_NAMES_BUILT_IN.
std::array<std::string, Data::COMPANY_COUNT> Data::COMPANY_NAMES = Data::COMPANY_NAMES_BUILT_IN;

// Parallel to the names by index: entry 14 is Tokyo and entry 21 is Seoul. Insert or move entries
// in both lists together.
const std::array<std::string, Data::COMPANY_COUNT> Data::COMPANY_COUNTRIES = {
    "California, USA",         "California, USA",         "California, USA",
    "New Taipei City, Taiwan", "New Taipei City, Taiwan", "New Taipei City, Taiwan",
    "New Taipei City, Taiwan", "California, USA",         "New Taipei City, Taiwan",
    "New Taipei City, Taiwan", "Beijing, China",          "New Taipei City, Taiwan",
    "California, USA",         "California, USA",         "Tokyo, Japan",
    "California, USA",         "California, USA",         "London, UK",
    "California, USA",         "Beijing, China",          "New Taipei City, Taiwan",
    "Seoul, South Korea",      "New Taipei City, Taiwan"};

namespace {

static_assert(Variables::KIND_COUNT == Data::KIND_COUNT, "one catalogue list per product kind");

// The kind key of a kind index ("" outside the table); a kind's database
// resource is named after it.
std::string KindKey(int kind) {
  // CatalogueError passes kinds that have already failed the range check, so the table must not be
  // indexed before this test.
  return kind >= 0 && kind < Data::KIND_COUNT ? Variables::OfficeKeys[kind] : std::string();
}

std::string LookupError(const char* what, int kind, int id, int level) {
  return std::string("Tried to get ") + what + " " + std::to_string(kind) + "." + std::to_string(id) + ": " +
         std::to_string(level);
}

// The entry of one per-level table at the clamped level, or nullptr (logged).
template <typename T>
const T* LevelEntry(const Data::Characteristic* c, const std::vector<T> Data::Characteristic::*table, const char* what,
                    int kind, int id, int level) {
  if (c) {
    // Only the upper end is clamped. With max_level 4, level 9 reads entry 4, while level -1 stays
    // -1 and ends in the error below.
    const int clamped = std::min(level, static_cast<int>(c->max_level));
    const auto& entries = c->*table;
    // The table's own length is checked as well, because a characteristic whose tables do not
    // match its max_level is logged at load but still kept.
    if (clamped >= 0 && static_cast<size_t>(clamped) < entries.size()) return &entries[clamped];
    // The message then names the entry that was really looked for: level 9 with max_level 4 and a
    // three-entry table is logged as 4.
    level = clamped;
  }
  CustomDebug::LogError(LookupError(what, kind, id, level));
  return nullptr;
}

}  // namespace

// ---- Component database -------------------------------------------------------------

namespace {
// The last database read wholly without fault for each game length, with the
// texts it was read from. Every slot loaded reads the files again, but
// parses them only when a text is not the one read before.
struct ReadDatabase {
  std::vector<std::optional<std::string>> texts;
  std::vector<std::vector<Data::Characteristic>> chars;
};
// Slot 0 is the normal game and slot 1 the long mode, so switching between them does not push out
// the other's parsed copy.
std::array<std::optional<ReadDatabase>, 2> readDatabases;
}  // namespace

void Data::InitializeComponentsDatabase(bool isLongMode) {
  const std::string folder = isLongMode ? "DatabaseLongMode/" : "Database/";
  std::vector<std::optional<std::string>> texts(KIND_COUNT);
  for (int kind = 0; kind < KIND_COUNT; ++kind) texts[kind] = Resources::LoadText(folder + Variables::OfficeKeys[kind]);
  std::optional<ReadDatabase>& read = readDatabases[isLongMode ? 1 : 0];
  // A stored copy never contains a missing text, since a missing file prevents storing, so a match
  // means every kind was found and parsed.
  if (read && read->texts == texts) {
    // Copied rather than shared: SetComponentStringValue edits _chars in place, and the next load
    // must start again from the texts as parsed.
    _chars = read->chars;
    _charsLoaded = true;
    return;
  }
  // Dropped before parsing, so if this read has a fault nothing is remembered and the next call
  // parses and logs again.
  read.reset();
  bool clean = true;
  std::vector<std::vector<Characteristic>> chars(KIND_COUNT);
  for (int kind = 0; kind < KIND_COUNT; ++kind) {
    const std::string name = folder + Variables::OfficeKeys[kind];
    const std::optional<std::string>& text = texts[kind];
    if (!text) {
      CustomDebug::LogFailure("Component database not found: " + name);
      clean = false;
      // The kind keeps an empty list, so its characteristic count is 0 and lookups in it miss,
      // while the other kinds still load.
      continue;
    }
    Json j;
    CharacteristicArray array;
    std::string error;
    if (!JsonFields::ParseText(*text, j, error) || !ReadJson(j, array, error, "")) {
      error = JsonFields::TopLevelError(error);
      CustomDebug::LogFailure("Component database " + name + " cannot be read: " + error);
      clean = false;
      continue;
    }
    for (size_t i = 0; i < array.value.size(); ++i) {
      const Characteristic& c = array.value[i];
      // Levels run from 0 to max_level inclusive, so max_level 4 needs 5 entries in each table; a
      // negative max_level needs none.
      const size_t levels = c.max_level >= 0 ? static_cast<size_t>(c.max_level) + 1 : 0;
      if (c.string_values.size() != levels || c.values.size() != levels || c.prices.size() != levels ||
          c.research_prices.size() != levels || c.heat_release.size() != levels || c.technology_rate.size() != levels ||
          c.research_money.size() != levels) {
        CustomDebug::LogFailure("Component database " + name + ": characteristic " + std::to_string(i) + " (" + c.key +
                                ") does not have " + std::to_string(levels) + " entries in every table");
        clean = false;
      }
    }
    chars[kind] = std::move(array.value);
  }
  // Stored before the move below, which empties chars. The texts are no longer needed here and can
  // be moved.
  if (clean) read = ReadDatabase{std::move(texts), chars};
  _chars = std::move(chars);
  _charsLoaded = true;
}

int Data::ComponentCharsNumber(int officeKey) {
  if (officeKey < 0 || static_cast<size_t>(officeKey) >= _chars.size()) return 0;
  return static_cast<int>(_chars[officeKey].size());
}

// The pointer leads into _chars and is invalid once InitializeComponentsDatabase replaces it, so
// use it at once and do not keep it. Before the first load every lookup gives nullptr.
const Data::Characteristic* Data::FindCharacteristic(int officeKey, int id) {
  if (officeKey < 0 || static_cast<size_t>(officeKey) >= _chars.size()) return nullptr;
  const auto& kind = _chars[officeKey];
  if (id < 0 || static_cast<size_t>(id) >= kind.size()) return nullptr;
  return &kind[id];
}

// An unknown characteristic gives 0, the same as one that has only level 0; the log entry tells
// them apart.
int32_t Data::ComponentMaxLevel(int officeKey, int id) {
  const Characteristic* c = FindCharacteristic(officeKey, id);
  if (!c) {
    CustomDebug::LogError(LookupError("max level", officeKey, id, 0));
    return 0;
  }
  return c->max_level;
}

std::string Data::ComponentStringValue(int officeKey, int id, int level) {
  const auto* v =
      LevelEntry(FindCharacteristic(officeKey, id), &Characteristic::string_values, "text", officeKey, id, level);
  return v ? *v : std::string();
}

// Like the getters after it, returns 0 for a miss, which a caller cannot tell from a stored 0.
// Levels above the maximum read the last level.
int32_t Data::ComponentValue(int officeKey, int id, int level) {
  const auto* v = LevelEntry(FindCharacteristic(officeKey, id), &Characteristic::values, "value", officeKey, id, level);
  return v ? *v : 0;
}

int32_t Data::ComponentPrice(int officeKey, int id, int level) {
  const auto* v = LevelEntry(FindCharacteristic(officeKey, id), &Characteristic::prices, "value", officeKey, id, level);
  return v ? *v : 0;
}

int32_t Data::ComponentResearchPrice(int officeKey, int id, int level) {
  const auto* v = LevelEntry(FindCharacteristic(officeKey, id), &Characteristic::research_prices, "research price",
                             officeKey, id, level);
  return v ? *v : 0;
}

int32_t Data::ComponentHeatRelease(int officeKey, int id, int level) {
  const auto* v = LevelEntry(FindCharacteristic(officeKey, id), &Characteristic::heat_release, "heat release",
                             officeKey, id, level);
  return v ? *v : 0;
}

int32_t Data::ComponentTechnologyRate(int officeKey, int id, int level) {
  const auto* v = LevelEntry(FindCharacteristic(officeKey, id), &Characteristic::technology_rate, "technology rate",
                             officeKey, id, level);
  return v ? *v : 0;
}

int64_t Data::ComponentResearchMoney(int officeKey, int id, int level) {
  const auto* v = LevelEntry(FindCharacteristic(officeKey, id), &Characteristic::research_money, "research money",
                             officeKey, id, level);
  return v ? *v : 0;
}

// Unlike the getters, this does not clamp: a level past the table is refused without a log entry,
// so a write never lands on the last level by accident. The change lasts until the database is
// next initialised.
bool Data::SetComponentStringValue(int officeKey, int id, int level, std::string text) {
  if (officeKey < 0 || static_cast<size_t>(officeKey) >= _chars.size()) return false;
  auto& kind = _chars[officeKey];
  if (id < 0 || static_cast<size_t>(id) >= kind.size()) return false;
  auto& texts = kind[id].string_values;
  if (level < 0 || static_cast<size_t>(level) >= texts.size()) return false;
  texts[level] = std::move(text);
  return true;
}

// ---- Market catalogue -----------------------------------------------------------------

std::vector<std::vector<std::vector<uint64_t>>> Data::_catalogueStamps(
    Data::KIND_COUNT, std::vector<std::vector<uint64_t>>(Data::COMPANY_COUNT));
// Raised before each use, so real stamps start at 1 and 0 marks a run that has not been stamped.
uint64_t Data::_catalogueStamp = 0;

// Lists and stamps are cleared together to keep their runs matched. The counter is left running,
// so a stamp given afterwards never equals one given before.
void Data::ResetCatalogue() {
  _newsComponents.assign(KIND_COUNT, std::vector<std::vector<NewsComponent>>(COMPANY_COUNT));
  _catalogueStamps.assign(KIND_COUNT, std::vector<std::vector<uint64_t>>(COMPANY_COUNT));
}

// Expects indices already checked, and the product already in the list: the stamp count is the
// list size divided by kRun, rounded up. With kRun + 1 products there are 2 stamps, and id kRun
// marks the second.
void Data::StampCatalogueRun(size_t kind, size_t company, size_t id) {
  constexpr size_t kRun = JsonArrayCache<NewsComponent>::kRun;
  auto& stamps = _catalogueStamps[kind][company];
  stamps.resize((_newsComponents[kind][company].size() + kRun - 1) / kRun, 0);
  stamps[id / kRun] = ++_catalogueStamp;
}

namespace {
bool InCatalogue(int kind, int company) {
  return kind >= 0 && kind < Data::KIND_COUNT && company >= 0 && company < Data::COMPANY_COUNT;
}

std::string CatalogueError(const char* verb, int kind, int company, int id, int count) {
  // The stored amount is reported beside the list's real length, so the log shows whether the two
  // disagree.
  const int amount = Data::GetInt("Company" + std::to_string(company) + KindKey(kind) + "Amount", 0);
  return std::string("Tried to ") + verb + " component: " + std::to_string(kind) + "." + std::to_string(company) + "." +
         std::to_string(id) + ", components number: " + std::to_string(amount) +
         ", components length: " + std::to_string(count);
}
}  // namespace

int Data::GetComponentsNumber(int officeId, int company) {
  if (!InCatalogue(officeId, company)) return 0;
  return static_cast<int>(_newsComponents[officeId][company].size());
}

// The reference points into the company's list: an append to that list or ResetCatalogue can
// invalidate it. Copy the product if it must outlive such a call.
const NewsComponent& Data::GetNewComponent(int officeID, int company, int id) {
  // Gives a failed lookup something lasting to refer to; all misses share this one default
  // product.
  static const NewsComponent kNone;
  const int count = GetComponentsNumber(officeID, company);
  if (!InCatalogue(officeID, company) || id < 0 || id >= count) {
    CustomDebug::LogError(CatalogueError("get", officeID, company, id, count));
    return kNone;
  }
  return _newsComponents[officeID][company][id];
}

bool Data::SetNewComponent(int officeID, int company, int id, NewsComponent component) {
  const int count = GetComponentsNumber(officeID, company);
  // An id equal to the count is allowed and appends, so ids stay without gaps. InCatalogue must be
  // tested too: an unknown company also has count 0, and id 0 would otherwise pass.
  if (!InCatalogue(officeID, company) || id < 0 || id > count) {
    CustomDebug::LogError(CatalogueError("set", officeID, company, id, count));
    return false;
  }
  auto& list = _newsComponents[officeID][company];
  if (id == count)
    list.push_back(std::move(component));
  else
    list[id] = std::move(component);
  // Must follow the append, because the stamp table is sized from the list's new length.
  StampCatalogueRun(static_cast<size_t>(officeID), static_cast<size_t>(company), static_cast<size_t>(id));
  return true;
}

bool Data::SetNewComponentPopularity(int officeID, int company, int id, int32_t popularity) {
  const int count = GetComponentsNumber(officeID, company);
  // Here id equal to the count is refused, as there is no product yet whose popularity could
  // change.
  if (!InCatalogue(officeID, company) || id < 0 || id >= count) {
    CustomDebug::LogError(CatalogueError("set", officeID, company, id, count));
    return false;
  }
  _newsComponents[officeID][company][id].popularity = popularity;
  // The save rewrites only stamped runs: an unstamped change would be lost.
  StampCatalogueRun(static_cast<size_t>(officeID), static_cast<size_t>(company), static_cast<size_t>(id));
  return true;
}

// ---- Rival companies -------------------------------------------------------------------

void Data::SetCompanyName(int id, std::string_view name) {
  if (id < 0 || id >= COMPANY_COUNT) {
    CustomDebug::LogError("Tried to rename company " + std::to_string(id));
    return;
  }
  COMPANY_NAMES[id] = std::string(name);
  // Written beside the live name so that ApplyCompanyNameSettings can restore it under the same
  // key.
  SetStringSetting("CompanyName" + std::to_string(id), name);
}

// Run this after the settings are replaced, as LoadFromCloud does. A company without a stored name
// keeps the one it currently has.
void Data::ApplyCompanyNameSettings() {
  for (int i = 0; i < COMPANY_COUNT; ++i)
    COMPANY_NAMES[i] = GetStringSetting("CompanyName" + std::to_string(i), COMPANY_NAMES[i]);
}
