// The product browser's screen state, card and sections; see created_list.h.
// The parts section of laptops and PCs is in created_list_parts.cpp.
#include "release/created_list.h"

#include <algorithm>
#include <cmath>

#include "designer/creation_tables.h"
#include "release/phrase_grammar.h"
#include "release/release_reveal.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/news_component.h"
#include "state/variables.h"

namespace {

std::string N(int64_t n) { return std::to_string(n); }
std::string Cap(const std::string& key) { return LanguageController::GetCapString(key); }

// Kind numbers double as indexes into Variables::OfficeKeys and CreationTables::HAS_HEAT_RELEASE,
// so they have to match the order of those tables.
constexpr int kOS = 6, kLaptop = 7, kMonitor = 8, kPC = 9;
// The order matters to ShowStatistics: entries 0 and 1 are read as ints and shown before release,
// 3 and 4 are counts, and the rest are money. The title keys below run in the same order.
constexpr const char* kStatisticKeys[6] = {"ProductionCost", "Price", "Profit", "CopiesMade", "CopiesSold", "Revenue"};
constexpr const char* kStatisticTitleKeys[6] = {"production_cost", "price",       "profit",
                                                "copies_made",     "copies_sold", "revenue"};
// The colours of the price categories' signs: cheap, medium, expensive.
const Color kPriceCategoryColors[3] = {{0.45f, 0.9f, 0.55f, 1}, {1.0f, 0.82f, 0.3f, 1}, {1.0f, 0.45f, 0.45f, 1}};

// Guards the lookups that use a kind as an index, because ids also arrive from outside through
// OpenAppComponent.
bool ValidKind(int id) { return id >= 0 && id < Variables::KIND_COUNT; }
bool ValidCompany(int c) { return c >= 0 && c < Data::COMPANY_COUNT; }

// A heat limit of 0 counts as none.
int HeatLimit(int stored) { return stored == 0 ? 100 : stored; }

}  // namespace

// Only this constructor registers the object as Instance; one built from Unlisted gets the same
// setup without replacing the registered browser.
CreatedList::CreatedList() : CreatedList(Unlisted{}) { Instance = this; }

// The power hooks set here capture `this`, so the object has to stay at the same address for as
// long as they can be called.
CreatedList::CreatedList(Unlisted unlisted) : minPerformanceFill(unlisted.minPerformanceFill) {
  // The three extra rows are for technology rate, heat release and bandwidth, which ShowChars puts
  // after the characteristics.
  rows.resize(static_cast<size_t>(Variables::MaxCharsNumber() + 3));
  // Every product in the browser is complete, so its power buttons always work.
  power.hooks.switchedOn = [this] {
    // The installed system is read before deviceOn is called, so the hook already finds
    // installedOs and the preview look of the shown product.
    ReadPowerOS();
    if (hooks.deviceOn && (_officeID == kLaptop || _officeID == kPC)) hooks.deviceOn(_officeID, _company, _page);
  };
  power.hooks.switchedOff = [this] {
    if (hooks.deviceOff) hooks.deviceOff();
  };
}

CreatedList::~CreatedList() {
  // An unlisted browser, or one that has since been replaced as Instance, must not clear the
  // pointer to the current one.
  if (Instance == this) Instance = nullptr;
}

// ---- Bars ------------------------------------------------------------------------------

CreatedList::Bar CreatedList::RatingBar(float value, float max, float minFill) {
  // With a best of 0 the ratio goes straight to the upper limit instead of dividing by zero.
  float x = max != 0.0f ? value / max : 9.99f;
  // Only NaN differs from itself. It has to go before the clamp, which would let it through to the
  // integer conversion.
  if (!(x == x)) x = 0.01f;
  x = std::clamp(x, 0.01f, 9.99f);
  const float fill = std::clamp(x, minFill, 1.0f);
  return {N(static_cast<int>(100.0f * x)) + "%", fill, ReleaseReveal::GetRatingColor(10.0f * fill, 1.0f)};
}

// More heat fills the bar but lowers the colour's rating. 50 against 100 gives "50%", fill 0.5 and
// colour value 10 * (1.1 - 0.5) = 6; a full bar gets 1 and the shortest, 0.1, gets 10. The text
// isn't capped, so 150 against 100 reads "150%".
CreatedList::Bar CreatedList::HeatBar(int heat, int max) {
  // A kind without a best heat so far reads against the usual 100.
  const float y = static_cast<float>(heat) / static_cast<float>(max > 0 ? max : 100);
  const float fill = std::clamp(y, 0.1f, 1.0f);
  return {N(static_cast<int64_t>(100.0f * y)) + "%", fill, ReleaseReveal::GetRatingColor(10.0f * (1.1f - fill), 1.0f)};
}

void CreatedList::SetBar(Row& row, const Bar& bar) {
  row.progressText = bar.text;
  row.fill = bar.fill;
  row.color = bar.color;
}

// Rates one characteristic against the best rate stored for that same characteristic, under the
// kind's key + "MaxTechRate" + j. If `j` is past the known keys, the lookup uses an empty key
// instead of reading out of range.
void CreatedList::CharRow(Row& row, int kind, int j, int level) {
  const std::vector<std::string>& keys = Variables::ComponentKeys(kind);
  const size_t i = static_cast<size_t>(j);
  row.title = Cap(i < keys.size() ? keys[i] : "") + ": " + PhraseGrammar::ValueText(kind, j, level);
  SetBar(row, RatingBar(static_cast<float>(Data::ComponentTechnologyRate(kind, j, level)),
                        static_cast<float>(
                            Data::GetInt(Variables::OfficeKeys[static_cast<size_t>(kind)] + "MaxTechRate" + N(j), 1))));
}

// Takes the lowest-numbered kind that has products. Amount depends on _company, so the caller sets
// _company first to choose whose products are searched.
bool CreatedList::ChooseFirstKind() {
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    if (HasProducts(k)) {
      SelectOffice(k);
      return true;
    }
  }
  return false;
}

// Gives, for each component slot, the maker's company and the product id. A missing rival's
// product leaves both arrays empty, and the two can differ in length, so callers check the slot
// against both.
void CreatedList::SlotArrays(std::vector<int32_t>& companies, std::vector<int32_t>& ids) const {
  companies.clear();
  ids.clear();
  if (_company < 0) {
    companies = Data::GetIntArray(_officeKey + "ComponentCompanies" + N(_page));
    ids = Data::GetIntArray(_officeKey + "ComponentIDs" + N(_page));
  } else if (Exists()) {
    const NewsComponent& rec = Data::GetNewComponent(_officeID, _company, _page);
    companies = rec.laptop_component_companies.value;
    ids = rec.laptop_component_ids.value;
  }
}

// ---- Reading the shown product --------------------------------------------------------------

int CreatedList::Amount(int id) const {
  if (!ValidKind(id)) return 0;
  if (_company >= 0) return Data::GetComponentsNumber(id, _company);
  return std::max(0, Data::GetInt(Variables::OfficeKeys[static_cast<size_t>(id)] + "Amount", 0));
}

bool CreatedList::HasProducts(int id) const { return Amount(id) > 0; }

// An own product still in development, or cancelled, gives an empty string; rivals' products count
// as released.
std::string CreatedList::ShownReleaseDate() const {
  const bool released = _company >= 0 || Data::GetBool(_officeKey + "DevFinished" + N(_page), false);
  return released ? ReadString("ReleaseDate", "") : std::string();
}

bool CreatedList::Exists() const { return _page >= 0 && _page < Amount(_officeID); }

// Own products are read from keys made of the kind, the field and the page. Rivals' records answer
// only the fields listed here, and other names give `def`: a rival's PC thus reads "Type" as 0 and
// its heat limits as the 100 that SwitchPage passes.
int CreatedList::ReadInt(const std::string& field, int def) const {
  if (_company < 0) return Data::GetInt(_officeKey + field + N(_page), def);
  if (!Exists()) return def;
  const NewsComponent& c = Data::GetNewComponent(_officeID, _company, _page);
  if (field == "TechnologyRate") return c.technology_rate;
  if (field == "Price") return c.price;
  if (field == "ProductionCost") return c.production_cost;
  if (field == "HeatRelease") return c.heat_release;
  if (field == "Popularity") return c.popularity;
  if (field == "DisksNumber") return std::max(1, c.disks_number);
  if (field == "RAMNumber") return std::max(1, c.ram_number);
  if (field == "GpuNumber") return c.gpuNumber;
  return def;
}

std::string CreatedList::ReadString(const std::string& field, const std::string& def) const {
  if (_company < 0) return Data::GetString(_officeKey + field + N(_page), def);
  if (!Exists()) return def;
  const NewsComponent& c = Data::GetNewComponent(_officeID, _company, _page);
  if (field == "Name") return c.name;
  if (field == "ReleaseDate") return c.release_date;
  return def;
}

// The characteristic levels in index order, so that position j belongs to key j in CharRow. A
// missing rival's product gives an empty list.
std::vector<int32_t> CreatedList::Levels() const {
  if (_company < 0) return Data::GetIntArray(_officeKey + "Values" + N(_page));
  if (!Exists()) return {};
  return Data::GetNewComponent(_officeID, _company, _page).Values();
}

// ---- Entry points ----------------------------------------------------------------------------

void CreatedList::Start() {
  _company = -1;
  _hasComponents = ChooseFirstKind();
  noComponents = !_hasComponents;
}

void CreatedList::Open() {
  // A product chosen by OpenAppComponent survives exactly one opening; after that the browser
  // returns to the player's own products.
  if (!_openAppComponent) _company = -1;
  if (!_hasComponents) _hasComponents = ChooseFirstKind();
  noComponents = !_hasComponents;
  if (!_hasComponents) return;
  // The kind's products may have gone (a different slot was loaded).
  if (!_openAppComponent) {
    if (HasProducts(_officeID)) {
      SelectOffice(_officeID);
    } else {
      _hasComponents = false;
      // This recurses once at most: with _hasComponents cleared, the second pass either selects a
      // kind that has products or finds none and returns early.
      Open();
      return;
    }
  }
  _openAppComponent = false;
}

// Shows one given product, own (negative `company`) or a rival's, then asks for the browser to be
// opened. The app is opened even when the product doesn't exist; the browser is then set back to
// the player's own products.
void CreatedList::OpenAppComponent(int office, int id, int company) {
  const bool valid = ValidKind(office) && id >= 0 && (company < 0 || ValidCompany(company));
  // Set before the Amount check below, which counts this company's products. Negative companies
  // are all stored as -1.
  _company = valid ? std::max(company, -1) : -1;
  if (valid && id < Amount(office)) {
    // A rival's product is shown only while the browser has something of
    // its own to fall back to on the next opening; it needs no own product.
    _hasComponents = _hasComponents || _company >= 0;
    SelectOffice(office);
    // SelectOffice lands on the newest product, so the wanted page is set afterwards and the
    // display refreshed with a step of 0.
    _page = id;
    SwitchPage(0);
    _openAppComponent = true;
  } else {
    _company = -1;
  }
  if (hooks.openApp) hooks.openApp(kAppId);
}

// ---- Kinds, pages and sections ------------------------------------------------------------

void CreatedList::SwitchScreensOff() { power.SwitchScreensOff(); }

void CreatedList::SelectOffice(int id) {
  // Nothing changes for a kind without products, so the kind and page shown before stay.
  if (!HasProducts(id)) return;
  osBackground = id == kOS;
  osSystemRequirementsButton = id == kOS;
  gameTestingResultsButton = componentsButton = id == kLaptop || id == kPC;
  SwitchScreensOff();
  power.pcPreviewOn = false;
  _componentKeys = Variables::ComponentKeys(id);
  // The key and kind must be in place before SwitchPage, which builds its storage keys from them.
  _officeKey = Variables::OfficeKeys[static_cast<size_t>(id)];
  _officeID = id;
  // Opens on the newest product: with three products this is page 2, shown as "3 / 3".
  _page = Amount(id) - 1;
  SwitchPage(0);
  SelectSection(kInfo);
}

// Moves by `step` and reloads everything that depends on the page; a step of 0 only refreshes.
// Pages stop at both ends without wrapping: from page 2 of 3, a step of 1 gives 3 and is pulled
// back to 2. It ends by refilling the open section, or falls back to info when the product lacks
// that section.
void CreatedList::SwitchPage(int step) {
  const int amount = Amount(_officeID);
  noComponents = amount <= 0 && !_hasComponents;
  _page += step;
  if (_page < 0) _page = 0;
  if (_page >= amount) _page = std::max(0, amount - 1);
  const std::string n = N(_page);
  pageText = N(_page + 1) + " / " + N(amount);
  nameText = ReadString("Name", "");
  const int maxRate = Data::GetInt(_officeKey + "MaxTechRate", 1);
  const Bar perf =
      RatingBar(static_cast<float>(ReadInt("TechnologyRate", 1)), static_cast<float>(maxRate), minPerformanceFill);
  performanceText = perf.text;
  performanceFill = perf.fill;
  performanceColor = perf.color;
  // Weekly sales, statistics and the rating analysis are read only for own products, so rivals get
  // none of these buttons.
  const int weeks = _company < 0 ? Data::GetInt(_officeKey + "SellingWeeks" + n, 0) : 0;
  graphsButton = weeks > 1;
  statisticsButton = _company < 0;
  std::string analysis = _company < 0 ? Data::GetString(_officeKey + "RatingAnalysis" + n, "") : "";
  // An analysis made only of white space counts as absent.
  ratingAnalysisButton = analysis.find_first_not_of(" \t\r\n") != std::string::npos;

  // Reset for each page, so a kind without these fields doesn't keep the last PC's or laptop's
  // values.
  _maxCpuHeatRelease = _maxGpuHeatRelease = 100;
  _disksNumber = 1;
  if (_officeID == kPC) {
    _pcType = ReadInt("Type", 0);
    _disksNumber = std::max(1, ReadInt("DisksNumber", 1));
    gpuNumberText = "x" + N(std::max(ReadInt("GpuNumber", 1), 1));
    ramNumberText = "x" + N(ReadInt("RAMNumber", 1));
    disksNumberText = "x" + N(_disksNumber);
    _maxCpuHeatRelease = HeatLimit(ReadInt("MaxCpuHeatRelease", 100));
    _maxGpuHeatRelease = HeatLimit(ReadInt("MaxGpuHeatRelease", 100));
    if (power.monitorOn) ClickMonitorPowerButton();
  } else if (_officeID == kMonitor) {
    if (power.monitorOn) ClickMonitorPowerButton();
  } else if (_officeID == kLaptop) {
    _disksNumber = std::max(1, ReadInt("DisksNumber", 1));
    ramNumberText = "x" + N(ReadInt("RAMNumber", 1));
    disksNumberText = "x" + N(_disksNumber);
    _maxCpuHeatRelease = HeatLimit(ReadInt("MaxCpuHeatRelease", 100));
    _maxGpuHeatRelease = HeatLimit(ReadInt("MaxGpuHeatRelease", 100));
    if (power.laptopOn) ClickLaptopPowerButton();
  }
  // The cap comes after disksNumberText is made: a product with five disks still reads "x5" while
  // _disksNumber is 3.
  _disksNumber = std::min(_disksNumber, 3);

  // The drawing.
  look = Look{};
  // Past the last product the look stays empty, as it was just reset.
  if (Exists()) {
    look.kind = _officeID;
    look.name = nameText;
    look.company = _company;
    if (_company >= 0) {
      // Rivals' products show their kind's own look.
      const NewsComponent& c = Data::GetNewComponent(_officeID, _company, _page);
      if (_officeID == kOS) {
        look.os = true;
        // A rival's record holds the system's name as one string, while own systems store series
        // and version separately.
        SplitOsName(c.name, look.osSeries, look.osVersion);
      }
    } else if (_officeID == kOS) {
      look.os = true;
      const std::vector<std::string> names = Data::GetStringArray("OSNames");
      const int series = Data::GetInt("OSSeries" + n, 0);
      // A series index outside the saved names gives an empty series instead of an out-of-range
      // read.
      look.osSeries = series >= 0 && series < static_cast<int>(names.size()) ? names[static_cast<size_t>(series)] : "";
      look.osVersion = Data::GetString("OSVersionName" + n, "");
      look.design = Data::GetString("OSDesign" + n, "");
    } else if (_officeID == kPC && _pcType == 2) {
      // An own PC of type 2 is drawn as a monitor, using the PC's design and its additional
      // values.
      look.kind = kMonitor;
      look.design = Data::GetString("PCDesign" + n, "");
      look.hasAddValues = true;
      look.addValues = Data::GetIntArray("PCAddValues" + n);
    } else {
      look.design = Data::GetString(_officeKey + "Design" + n, "");
    }
    if (_company < 0 && _officeID == 3) look.backlight = Data::GetBool("RAMBacklightAnimation" + n, false);
    if (_company < 0 && _officeID == 1) look.backlight = Data::GetBool("GpuBacklightAnimation" + n, false);
  }

  // The section open on the last product may not exist for this one. SelectSection fills info
  // itself, so nothing remains to be done after it.
  if (_section == kGraph && !graphsButton) {
    SelectSection(kInfo);
    return;
  }
  if (_section == kStatistics && !statisticsButton) {
    SelectSection(kInfo);
    return;
  }
  int section = _section;
  if (section == kParts && _officeID != kLaptop && _officeID != kPC) section = kInfo;
  if ((section == kRequirements && _officeID != kOS) ||
      (section == kTesting && _officeID != kLaptop && _officeID != kPC))
    section = kInfo;
  // Refresh the open section (a move to info closes the old one first).
  if (section != _section) {
    // Leaving the parts section makes SelectSection call SwitchPage again. By then _section is
    // already info, so the nested call just refills it and the recursion ends.
    SelectSection(section);
  } else {
    // Selecting the same section again reruns its fill for the new page. With _section at -1 the
    // branch for leaving parts can't be taken, so this doesn't loop back into SwitchPage.
    const int keep = _section;
    _section = -1;
    SelectSection(keep);
  }
}

void CreatedList::SelectSection(int id) {
  if (id < 0 || id >= kSectionCount) return;
  const int s = _section;
  // The parts section changes the name, performance bar and buttons, so leaving it needs the whole
  // page reloaded. _section is set first: SwitchPage then sees the new section, fills it, and
  // doesn't come through this branch again.
  if (id != s && s == kParts) {
    _section = id;
    laptopComponentButtons = pcComponentButtons = laptopComponentPreview = false;
    nameSwitchButtons = false;
    performanceBarBg = true;
    SwitchPage(0);
    return;
  }
  _section = id;
  switch (id) {
    case kInfo:
      ShowInfo();
      break;
    case kChars:
      ShowChars();
      break;
    case kStatistics:
      ShowStatistics();
      break;
    case kGraph:
      ShowGraphs();
      break;
    case kParts:
      ShowComponents();
      break;
    case kRequirements:
      // The window works the requirements out from ShownLevels().
      break;
    case kTesting:
      FillTestDevice();
      break;
    default:
      break;
  }
}

// ---- Info, characteristics, statistics --------------------------------------------------------

void CreatedList::ShowInfo() {
  const int p = ReadInt("Price", 0);
  if (_officeID == kOS && _company < 0) {
    // Licence 0 shows as private and 1 as free; only other values show the price.
    const int licence = Data::GetInt("OSLicenseType" + N(_page), 0);
    priceText = licence == 0 ? Cap("private") : licence == 1 ? Cap("free") : CustomMath::Money(p);
  } else if (_officeID == kOS) {
    // A rival's system: its price alone, 0 for a free one.
    priceText = CustomMath::Money(p);
  } else {
    // Clamped because it indexes three colours and sets the number of signs: category 1 gives "$$"
    // in the middle colour.
    const int c = std::clamp(Variables::PriceCategory(_officeID, p), 0, 2);
    const std::string signs =
        CustomMath::ColorString(std::string(static_cast<size_t>(c + 1), '$'), kPriceCategoryColors[c]);
    // An original price of 0 means none is stored; otherwise it follows the current price in
    // brackets.
    const int original = _company < 0 ? Data::GetInt(_officeKey + "OriginalPrice" + N(_page), 0) : 0;
    priceText = original != 0 ? CustomMath::Money(p) + " (" + CustomMath::Money(original) + ")  |  " + signs
                              : CustomMath::Money(p) + "  |  " + signs;
  }
  const bool finished = _company >= 0 || Data::GetBool(_officeKey + "DevFinished" + N(_page), false);
  developmentObjects = finished;
  // Cleared before the early returns, so an unfinished product, or a rival's without profit,
  // doesn't show the last product's texts.
  ratingText = popularityText = profitText = "";
  ratingFill = popularityFill = 0.0f;
  if (!finished) {
    const bool canceled = Data::GetBool(_officeKey + "DevCanceled" + N(_page), false);
    releaseDateText = Cap(canceled ? "development_canceled" : "in_development");
    return;
  }
  releaseDateText = Cap("release_date") + ": " + ReadString("ReleaseDate", "Not set");
  const float rating = _company < 0 ? Data::GetFloat(_officeKey + "Rating" + N(_page), 1.0f)
                                    : Data::GetNewComponent(_officeID, _company, _page).rating;
  const float shown = CustomMath::Round(rating, 1);
  // The shortest text of the rounded rating ("7.5", "10").
  ratingText = Cap("rating") + ": " + CustomMath::DecimalText(shown);
  // The bar uses the unrounded rating: 7.46 reads "7.5" but fills 0.746.
  ratingFill = std::clamp(rating / 10.0f, 0.0f, 1.0f);
  const int popularity = ReadInt("Popularity", 0);
  popularityText = Cap("popularity") + ": " + N(popularity) + "%";
  popularityFill = std::clamp(static_cast<float>(popularity) / 100.0f, 0.0f, 1.0f);
  if (_company >= 0) return;
  const int64_t profit = Data::GetLong(_officeKey + "Profit" + N(_page), 0);
  if (profit > 0) {
    profitText = Cap("profit") + ": " + CustomMath::SignedMoney(profit);
    profitColor = Color{140.0f / 255.0f, 1.0f, 140.0f / 255.0f, 1.0f};
  } else if (profit < 0) {
    profitText = Cap("profit") + ": " + CustomMath::Money(profit);
    profitColor = Color{1.0f, 140.0f / 255.0f, 140.0f / 255.0f, 1.0f};
  } else {
    profitText = Cap("profit") + ": " + CustomMath::Money(0);
    profitColor = Color{1, 1, 1, 1};
  }
}

// Only the shown flag is cleared; hidden rows keep their old text until they are filled again.
void CreatedList::HideAllRows(size_t from) {
  for (size_t i = from; i < rows.size(); ++i) rows[i].shown = false;
}

// Fills the rows in a fixed order: characteristics, technology rate, heat if there is any, then
// bandwidth for own products of kind 1. It reuses the performance bar SwitchPage worked out, so
// the page has to be loaded first.
void CreatedList::ShowChars() {
  const std::vector<int32_t> v = Levels();
  // Leaves three rows free however many levels are stored, so the rows added below stay within the
  // vector.
  const size_t count = std::min(v.size(), rows.size() - 3);
  for (size_t i = 0; i < count; ++i) {
    Row& row = rows[i];
    const int j = static_cast<int>(i);
    bool hidden = false;
    // Type 1 hides characteristics from 10 on, type 2 from 9 on.
    if (_officeID == kPC && (_pcType == 1 || _pcType == 2) && j >= 11 - _pcType) hidden = true;
    // Reading v[0] needs no check, since the loop runs only when there is at least one level.
    if (_officeID == 5 && CreationTables::DiskCharSkipped(v[0], j)) hidden = true;
    row.shown = !hidden;
    if (hidden) continue;
    CharRow(row, _officeID, j, v[i]);
  }
  Row& tech = rows[count];
  tech.shown = true;
  tech.title = Cap("technology_rate") + ": " + N(ReadInt("TechnologyRate", 0));
  SetBar(tech, Bar{performanceText, performanceFill, performanceColor});
  const int heat = ReadInt("HeatRelease", 0);
  size_t next = count + 1;
  if (heat > 0 && CreationTables::HAS_HEAT_RELEASE[static_cast<size_t>(_officeID)]) {
    Row& row = rows[next++];
    row.shown = true;
    row.title = Cap("heat_release") + ": " + CustomMath::WattsString(heat);
    SetBar(row, HeatBar(heat, Data::GetInt(_officeKey + "MaxHeatRelease", 100)));
  }
  // Must come before the bandwidth row, which uses rows[next] and would otherwise be hidden again.
  HideAllRows(next);
  if (_officeID == 1 && _company < 0) {
    Row& row = rows[next];
    const int b = Data::GetInt("GpuBandwidth" + N(_page), 0);
    row.shown = true;
    // Whole-number division drops the remainder: 2560 shows as "2gb/s", while 1023 is still in
    // mb/s.
    row.title = Cap("bandwidth") + ": " + (b < 1024 ? N(b) + "mb/s" : N(b / 1024) + "gb/s");
    // With no stored maximum the product is measured against itself, so a bandwidth above 0 fills
    // the bar.
    const int max = Data::GetInt("GpuMaxBandwidth", b);
    // Without any bandwidth so far the bar stays empty.
    row.fill = max > 0 ? std::clamp(static_cast<float>(b) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
    row.color = ReleaseReveal::GetRatingColor(10.0f * row.fill, 1.0f);
    row.progressText = "";
  }
}

void CreatedList::ShowStatistics() {
  const bool finished = Data::GetBool(_officeKey + "DevFinished" + N(_page), false);
  releaseStatistics = finished;
  for (int i = 0; i < 6; ++i) {
    const size_t k = static_cast<size_t>(i);
    // Production cost and price are known during development; the sales figures appear once it is
    // finished.
    statisticShown[k] = finished || i < 2;
    if (!statisticShown[k]) {
      statisticTexts[k].clear();
      continue;
    }
    const std::string key = _officeKey + kStatisticKeys[i] + N(_page);
    // The first two are stored as ints and the totals as 64-bit values, so the getter has to match
    // the entry.
    const int64_t amount = i < 2 ? Data::GetInt(key, 0) : Data::GetLong(key, 0);
    const std::string value = i != 3 && i != 4 ? CustomMath::Money(amount) : CustomMath::FormatInt(amount);
    statisticTexts[k] = Cap(kStatisticTitleKeys[i]) + ": " + value;
  }
}

// ---- Sales graph ---------------------------------------------------------------------------------

void CreatedList::SelectGraphType(int id) {
  // Values other than 1 select revenue.
  _graphType = id == 1 ? 1 : 0;
  ShowGraphs();
}

// Shows the first weeks of the chosen series, nine at most. With SellingWeeks 4 and ten stored
// values, the first four remain. The revision goes up on every refill, even when the values are
// the same.
void CreatedList::ShowGraphs() {
  graphMarkerX = _graphType == 1 ? 200.0f : -200.0f;
  const std::string n = N(_page);
  std::vector<int64_t> weekly =
      Data::GetLongArray(_officeKey + (_graphType == 1 ? "WeeklyCopiesSold" : "WeeklyRevenue") + n);
  // Without stored data the graph gets zeros, so the resize below still leaves one point per
  // selling week.
  if (weekly.empty()) weekly.assign(10, 0);
  const int k = std::clamp(Data::GetInt(_officeKey + "SellingWeeks" + n, 0), 0, 9);
  // The smaller size is taken so that resizing only shortens the series and never adds weeks that
  // weren't stored.
  weekly.resize(std::min(weekly.size(), static_cast<size_t>(k)));
  graphValues = std::move(weekly);
  ++graphRevision;
}

// ---- Full screen and power --------------------------------------------------------------------------

void CreatedList::FullScreen() { power.FullScreen(); }

void CreatedList::FullScreenEvent(bool on) { power.FullScreenEvent(on); }

void CreatedList::ClickLaptopFullScreen() { power.ClickLaptopFullScreen(); }

void CreatedList::ClickMonitorFullScreen() { power.ClickMonitorFullScreen(); }

// Finds the system installed in the shown laptop or PC. The results are cleared first, so each
// early return leaves no system found rather than the last product's.
void CreatedList::ReadPowerOS() {
  osPreviewFound = false;
  osPreviewName.clear();
  osPreviewLook = Look{};
  installedOs = InstalledOs{};
  if (_officeID != kLaptop && _officeID != kPC) return;
  const int slot = _officeID == kLaptop ? CreationTables::LAPTOP_OS_SLOT : CreationTables::PC_OS_SLOT;
  std::vector<int32_t> companies, ids;
  SlotArrays(companies, ids);
  const size_t s = static_cast<size_t>(slot);
  if (s >= companies.size() || s >= ids.size()) return;
  const InstalledOs os = FindInstalledOs(companies[s], ids[s]);
  installedOs = os;
  if (!os.found) return;
  osPreviewLook.kind = kOS;
  osPreviewLook.os = true;
  osPreviewLook.osSeries = os.series;
  osPreviewLook.osVersion = os.version;
  osPreviewLook.design = os.design;
  osPreviewLook.company = os.company;
  osPreviewLook.name = osPreviewName = os.name;
  osPreviewFound = true;
}

void CreatedList::ClickLaptopPowerButton() { power.ClickLaptopPowerButton(); }

void CreatedList::ClickMonitorPowerButton() { power.ClickMonitorPowerButton(); }

void CreatedList::ClickPcPowerButton() { power.ClickPcPowerButton(); }

void CreatedList::ClosePcPreview() {
  power.ClosePcPreview();
  // Closing the preview reloads the page, which rebuilds the look and refills the open section.
  SwitchPage(0);
}

// ---- The game tester's device -------------------------------------------------------

void CreatedList::FillTestDevice() {
  testDevice.clear();
  if (_officeID != kLaptop && _officeID != kPC) return;
  const bool laptop = _officeID == kLaptop;
  const int count = laptop ? 8 : 10;
  std::vector<int32_t> companies, ids;
  SlotArrays(companies, ids);
  // The processor, graphics card, memory and disk the games would run on.
  for (int slot = 0; slot < count; ++slot) {
    const int kind = laptop ? CreationTables::LAPTOP_COMPONENT_OFFICE_IDS[static_cast<size_t>(slot)]
                            : CreationTables::PC_COMPONENT_OFFICE_IDS[static_cast<size_t>(slot)];
    if (kind != 0 && kind != 1 && kind != 3 && kind != 5) continue;
    // Of several disk slots only the first is listed, so the device has one disk entry at most.
    if (kind == 5 && slot != FirstDiskSlot()) continue;
    const size_t s = static_cast<size_t>(slot);
    std::string name;
    if (s < companies.size() && s < ids.size()) {
      const int c = companies[s], m = ids[s];
      const std::string& key = Variables::OfficeKeys[static_cast<size_t>(kind)];
      // A negative company means an own part, otherwise a rival's. Either way the id is checked
      // against the current number of products; an empty slot or unknown id leaves the name empty,
      // and the part is left out of the list.
      if (c < 0 && m >= 0 && m < Data::GetInt(key + "Amount", 0))
        name = Data::GetString(key + "Name" + N(m), "");
      else if (ValidCompany(c) && m >= 0 && m < Data::GetComponentsNumber(kind, c))
        name = Data::GetNewComponent(kind, c, m).name;
    }
    if (!name.empty()) testDevice.emplace_back(Variables::OfficeTitle(kind, true), name);
  }
}
