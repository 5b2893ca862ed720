// The gallery's demo states of the release screens; see release_gallery.h.
#include "release/ui/release_gallery.h"

#include <algorithm>
#include <string>
#include <vector>

#include "designer/developments_list.h"
#include "market/news_feed.h"
#include "platform/random.h"
#include "release/benchmarks_controller.h"
#include "release/copies_panel.h"
#include "release/presentation.h"
#include "release/selling_component.h"
#include "state/data.h"
#include "state/ui/demo_save.h"
#include "state/variables.h"

namespace ReleaseGallery {
namespace {

// One row of the demo table. `kind` indexes Variables::OfficeKeys and CHAR_KEYS without a check,
// so it has to be valid for both.
struct DemoProduct {
  int kind;
  const char* name;
  int price;
  int cost;
  int techRate;
};

// The order matters: OpenWithFinished takes rows from the front, and the demos then click cards by
// position. A count of 1 gives only the Vortex, 2 adds the Nova Quark and 3 adds the Skylark.
const DemoProduct kFinished[] = {
    {1, "Vortex VX 580", 649, 240, 310},
    {0, "Nova Quark Q7", 389, 150, 265},
    {7, "Skylark Book 14", 1299, 610, 540},
};

std::string N(int n) { return std::to_string(n); }

// Stores the product first, because the development entry refers to it by its number. The 400
// handed to Add is written again under the generated key, so change the two together.
int AddFinishedJob(const DemoProduct& p) {
  const int n = StoreDemoProduct(p.kind, p.name, p.price, p.cost, p.techRate);
  const int d = DevelopmentsList::Add(p.kind, n, 400);
  Data::SetInt(DevelopmentsList::GeneratedKey(d), 400);
  Data::SetBool(DevelopmentsList::FinishedKey(d), true);
  return d;
}

// The slot comes first because everything after it writes into the save. The fixed seed restarts
// the random sequence at the same point on each call, and the jobs are stored before
// ReleaseComponent so that it can find them. A count above the table's size is cut to the table.
void OpenWithFinished(Presentation& presentation, size_t count) {
  EnsureSlot();
  Random::Seed(2012);
  for (size_t i = 0; i < count && i < std::size(kFinished); ++i) AddFinishedJob(kFinished[i]);
  presentation.ReleaseComponent();
}

// Advances the panel in steps of a thirtieth of a second, as frames would, instead of one large
// step. Ten seconds come to about 300 updates; zero or negative seconds do nothing.
void Play(CopiesPanel& copies, float seconds) {
  for (float t = 0; t < seconds; t += 1.0f / 30.0f) copies.Update(1.0f / 30.0f);
}

}  // namespace

// Can be called repeatedly: a company name already in the slot is kept, and only an empty one is
// replaced. Ensure has to run first, since the other calls read and write the slot.
void EnsureSlot() {
  DemoSave::Ensure();
  if (Data::GetString("CompanyName").empty()) Data::SetString("CompanyName", "Nova Computing");
  DemoSave::BalanceAtLeast(60000000);
}

// Stores a product the way a finished design does and answers its number.
int StoreDemoProduct(int kind, const std::string& name, int price, int cost, int techRate) {
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];
  // The old amount becomes the new product's number and the stored amount grows by one. With an
  // amount of 4 the product gets number 4 and the amount becomes 5, so numbers start at 0.
  const int n = Data::GetInt(K + "Amount", 0);
  Data::SetInt(K + "Amount", n + 1);
  const std::string id = N(n);
  Data::SetString(K + "Name" + id, name);
  // One level per characteristic of the kind, at two thirds of the highest, rounded down: a
  // maximum of 7 gives 14 / 3 = 4, and a maximum of 1 gives 0. A negative maximum is raised to 0.
  std::vector<int32_t> levels;
  for (size_t j = 0; j < Variables::CHAR_KEYS[static_cast<size_t>(kind)].size(); ++j)
    levels.push_back(std::max(0, Data::ComponentMaxLevel(kind, static_cast<int>(j)) * 2 / 3));
  Data::SetIntArray(K + "Values" + id, levels);
  // Kind 6 gets a licence type in place of a price, so the `price` argument is ignored for it.
  if (kind == 6) {
    Data::SetInt("OSLicenseType" + id, 1);
  } else {
    Data::SetInt(K + "Price" + id, price);
  }
  Data::SetInt(K + "ProductionCost" + id, cost);
  Data::SetInt(K + "TechnologyRate" + id, techRate);
  Data::SetInt(K + "HeatRelease" + id, kind <= 1 ? 95 : 0);
  Data::SetString(K + "Design" + id, "");
  return n;
}

// Needs all three products: the cards at 0 and 2 are clicked and the middle one stays unselected.
void PrepareSelectionDemo(Presentation& presentation) {
  OpenWithFinished(presentation, 3);
  presentation.ClickCard(0);
  presentation.ClickCard(2);
}

// The flag is set before ContinueClick, so the presentations are already unlocked when the page
// changes. PrepareProductionRunDemo makes the same clicks but leaves the flag alone.
void PrepareTiersDemo(Presentation& presentation) {
  OpenWithFinished(presentation, 2);
  presentation.presentationsUnlocked = true;
  presentation.ClickCard(0);
  presentation.ClickCard(1);
  presentation.ContinueClick();
}

// Goes through the screen's own click handlers in the order a player would: select, continue, pick
// a presentation, then skip its animation. The overview lies one page further, so
// PresentationContinueClick has to come before SkipOverview.
void PreparePresentationDemo(Presentation& presentation, bool overview) {
  OpenWithFinished(presentation, 1);
  presentation.presentationsUnlocked = true;
  presentation.ClickCard(0);
  presentation.ContinueClick();
  presentation.PresentationClick(2);
  presentation.SkipPresentationAnimation();
  if (overview) {
    presentation.PresentationContinueClick();
    presentation.SkipOverview();
  }
}

void PrepareProductionRunDemo(Presentation& presentation, CopiesPanel& copies) {
  OpenWithFinished(presentation, 2);
  presentation.ClickCard(0);
  presentation.ClickCard(1);
  presentation.ContinueClick();
  // Slots 0 and 1 are indexed directly, so with fewer than two components the sliders stay as they
  // are. The sliders are written as plain fields, which is why SliderValueChanged is called by
  // hand, once, after both are set.
  if (copies.Components.size() >= 2) {
    copies.slots[0].slider = 80;
    copies.slots[1].slider = 45;
    copies.SliderValueChanged();
  }
}

// Builds on the production run, confirms it, then lets ten seconds pass without drawing so that
// the reveal's timeline moves on.
void PrepareRevealDemo(Presentation& presentation, CopiesPanel& copies) {
  PrepareProductionRunDemo(presentation, copies);
  copies.ConfirmCopies();
  Play(copies, 10.0f);
}

void PrepareBenchmarksDemo(Presentation& presentation, CopiesPanel& copies) {
  // The dereference below relies on constructing the controller to set Instance. The object is
  // static so that the pointer stays valid after this function returns.
  if (!BenchmarksController::Instance) {
    // The gallery may run without a game screen: a ranking of its own.
    static BenchmarksController demo;
  }
  BenchmarksController& bench = *BenchmarksController::Instance;
  // Pairs of company index and score. Each pair is entered for kind 1 as it stands and for kind 0
  // at six tenths, so 41000 becomes 24600. The product numbers 50 + company and 60 + company keep
  // the entries of a kind apart.
  const int rivalScores[][2] = {{1, 41000}, {2, 30500}, {0, 18800}, {5, 12400}};
  for (const auto& s : rivalScores) {
    bench.AddBenchmarkProduct(1, s[0], 50 + s[0], s[1]);
    bench.AddBenchmarkProduct(0, s[0], 60 + s[0], s[1] * 6 / 10);
  }
  // Runs after the rivals are entered, so the rankings already hold them when the player's
  // products are revealed.
  PrepareRevealDemo(presentation, copies);
  // Each pass closes one product's rating and plays ten seconds for whatever follows. The loop
  // ends when the stage leaves Rating; the guard stops it after four passes, so a stage that does
  // not move on cannot hang the gallery.
  for (int guard = 0; guard < 4 && copies.stage == CopiesPanel::Stage::Rating; ++guard) {
    copies.CloseRating();
    Play(copies, 10.0f);
  }
  copies.SkipBenchmarks();
  Play(copies, 1.0f);
}

void PrepareSellingsDemo(SellingsPanel& sellings, bool saleDialog) {
  EnsureSlot();
  // `weekly` has two meanings: copies sold for kind 6, and revenue in thousands for the other
  // kinds. `made` and `discount` are read only for the other kinds.
  struct OnSale {
    int kind;
    const char* name;
    int price;
    int cost;
    int popularity;
    int64_t made;
    int64_t weekly[10];
    int discount;
  };
  const OnSale products[] = {
      {1, "Vortex VX 480", 599, 230, 78, 180000, {120, 340, 520, 610, 580, 540, 470, 420, 380, 330}, 0},
      {0, "Nova Quark Q5", 249, 95, 64, 300000, {80, 150, 260, 300, 310, 280, 260, 240, 230, 210}, 20},
      {3, "Flux DDR4 16G", 89, 30, 52, 500000, {30, 55, 90, 120, 140, 150, 145, 130, 120, 110}, 0},
      {8, "Panorama 27", 329, 140, 41, 90000, {40, 70, 95, 100, 90, 80, 70, 60, 55, 50}, 0},
      {6, "Meridian OS 2", 0, 0, 88, 0, {900, 1800, 2600, 3100, 3300, 3400, 3350, 3300, 3200, 3150}, 0},
  };
  for (const OnSale& p : products) {
    const int n = StoreDemoProduct(p.kind, p.name, p.price, p.cost, 200);
    const std::string& K = Variables::OfficeKeys[static_cast<size_t>(p.kind)];
    const std::string id = N(n);
    // Turns the table's figures into stored ones: 120 becomes a revenue of 120000, while 900 for
    // kind 6 stays 900 copies.
    const int64_t scale = p.kind == 6 ? 1 : 1000;
    std::vector<int64_t> weeks(p.weekly, p.weekly + 10);
    for (int64_t& w : weeks) w *= scale;
    int64_t total = 0;
    for (int64_t w : weeks) total += w;
    Data::SetInt(K + "Popularity" + id, p.popularity);
    Data::SetInt(K + "SellingWeeks" + id, 10);
    // Kind 6 has no price and no production run, so its history is kept in copies. The other kinds
    // keep revenue and derive the copies from it.
    if (p.kind == 6) {
      Data::SetInt("OSSeries" + id, 40 + n);
      Data::SetLongArray(K + "WeeklyCopiesSold" + id, weeks);
      Data::SetLong(K + "WeeklyCopiesSold" + id, weeks.back());
      Data::SetLong(K + "CopiesSold" + id, total);
    } else {
      Data::SetLong(K + "CopiesMade" + id, p.made);
      // Copies follow from revenue and price, and cannot exceed the copies made. The first product
      // earns 4310000 in ten weeks, which at 599 gives 7195 copies out of 180000. The lower bound
      // of 1 on the price prevents a division by zero.
      Data::SetLong(K + "CopiesSold" + id, std::min<int64_t>(p.made, total / std::max(1, p.price)));
      Data::SetLongArray(K + "WeeklyRevenue" + id, weeks);
      // The latest week is also stored as a single value beside the array, so both have to agree;
      // for the first product it is 330000.
      Data::SetLong(K + "WeeklyRevenue" + id, weeks.back());
      Data::SetLong(K + "Revenue" + id, total);
      // SalePercent holds the share of the price that remains, not the reduction: a discount of 20
      // is stored as 80. Products without a discount get neither key.
      if (p.discount > 0) {
        Data::SetInt(K + "OriginalPrice" + id, p.price);
        Data::SetInt(K + "SalePercent" + id, 100 - p.discount);
      }
    }
    // Comes last in the pass, when the product's sales records are complete.
    SellingsPanel::AddSelling(K, n);
  }
  // Runs with no elapsed time after all products are added; the rows and displayOrder are read
  // only after it. Setting each scale to 1 then shows the rows at full size at once.
  sellings.DailyUpdate(0.0f);
  for (SellingComponent& row : sellings._sellingComponents) row.scale = 1.0f;
  // displayOrder holds indices into _sellingComponents, so its first entry is the row at the top
  // of the list, not necessarily row 0. The check covers an empty list.
  if (!sellings.displayOrder.empty())
    sellings._sellingComponents[static_cast<size_t>(sellings.displayOrder[0])].Click();
  if (saleDialog && !sellings.displayOrder.empty()) sellings.OpenSaleComponent(sellings.displayOrder[0]);
}

namespace {
// A rival's product in the catalogue, its levels at `share` of the highest;
// answers its number.
int StoreRivalProduct(int kind, int company, const std::string& name, int price, float rating, int popularity,
                      int techRate, float share, const std::string& date) {
  NewsComponent r;
  r.name = name;
  // Levels are cut towards zero: a maximum of 10 at a share of 0.35 gives 3.
  for (size_t j = 0; j < Variables::CHAR_KEYS[static_cast<size_t>(kind)].size(); ++j)
    r.values_arr.value.push_back(
        std::max(0, static_cast<int>(static_cast<float>(Data::ComponentMaxLevel(kind, static_cast<int>(j))) * share)));
  r.price = price;
  r.production_cost = price / 2;
  // Only kinds 0 and 1 give off heat. A technology rate of 180 gives 65 + 22 = 87.
  r.heat_release = kind <= 1 ? 65 + techRate / 8 : 0;
  r.technology_rate = techRate;
  r.rating = rating;
  r.popularity = popularity;
  r.release_date = date;
  if (kind == 1) r.add_values_arr.value = {0, 3200};
  // The current count is the next free number, so it must be read before the component is stored.
  const int n = Data::GetComponentsNumber(kind, company);
  Data::SetNewComponent(kind, company, n, r);
  // The market's best of each characteristic, as the releases record it.
  for (size_t j = 0; j < r.values_arr.value.size(); ++j) {
    // Uses the rate of the highest level, not of the level this product reached, and only raises
    // the stored value, so the order of the rivals does not matter.
    const std::string best = Variables::OfficeKeys[static_cast<size_t>(kind)] + "MaxTechRate" + N(static_cast<int>(j));
    const int32_t top =
        Data::ComponentTechnologyRate(kind, static_cast<int>(j), Data::ComponentMaxLevel(kind, static_cast<int>(j)));
    if (Data::GetInt(best, 0) < top) Data::SetInt(best, top);
  }
  // The overall best is kept a tenth above the product's rate, 198 for a rate of 180, and is only
  // ever raised here.
  const std::string key = Variables::OfficeKeys[static_cast<size_t>(kind)] + "MaxTechRate";
  if (Data::GetInt(key, 0) < techRate * 11 / 10) Data::SetInt(key, techRate * 11 / 10);
  Variables::UpdateMaxPrice(kind, price * 5 / 4);
  // The score is made up from rate and price: 180 and 129 give 17460 + 387 = 17847. Without a
  // controller the product is stored but not ranked.
  if (BenchmarksController::Instance)
    BenchmarksController::Instance->AddBenchmarkProduct(kind, company, n, techRate * 97 + price * 3);
  return n;
}

// The form in which the feed's presentations name a product: the kind's key, a semicolon, then the
// number.
std::string Entry(int kind, int n) { return Variables::OfficeKeys[static_cast<size_t>(kind)] + ";" + N(n); }
}  // namespace

void PrepareNewsDemo() {
  EnsureSlot();
  // The levels stored below are read from this database, so it has to be loaded first. One that is
  // already loaded is kept.
  if (!Data::IsDatabaseLoaded()) Data::InitializeComponentsDatabase(Data::GetBool("IsLongMode", false));
  // Must exist before the first rival is stored, because StoreRivalProduct skips the ranking when
  // there is no controller.
  if (!BenchmarksController::Instance) {
    static BenchmarksController demo;
  }
  // A few years of the market, oldest first.
  const int a = StoreRivalProduct(0, 0, Data::COMPANY_NAMES[0] + " Kore 3", 129, 6.4f, 38, 180, 0.35f, "14.03.2014");
  const int b = StoreRivalProduct(0, 0, Data::COMPANY_NAMES[0] + " Kore 5", 219, 7.3f, 52, 240, 0.5f, "14.03.2014");
  const int c = StoreRivalProduct(0, 0, Data::COMPANY_NAMES[0] + " Kore 7", 349, 8.6f, 71, 310, 0.65f, "14.03.2014");
  // The entries refer to products by number, so the three are stored before they are announced
  // together.
  NewsFeed::AddRivalPresentation(0, 0, "14.03.2014", {Entry(0, a), Entry(0, b), Entry(0, c)});
  const int g = StoreRivalProduct(1, 1, Data::COMPANY_NAMES[1] + " Radiant 7850 Extreme Edition", 1899, 8.1f, 64, 420,
                                  0.7f, "02.06.2014");
  NewsFeed::AddRivalPresentation(1, 1, "02.06.2014", {Entry(1, g)});
  NewsFeed::AddRamType(3, 4, "20.08.2014");
  // These parts are stored ahead of the laptop because it needs their numbers. They get no
  // presentation of their own.
  const int board = StoreRivalProduct(2, 2, Data::COMPANY_NAMES[2] + " Z-Pro", 189, 7.0f, 44, 150, 0.5f, "01.04.2014");
  const int ram = StoreRivalProduct(3, 4, Data::COMPANY_NAMES[4] + " Flux 16GB", 89, 6.9f, 40, 120, 0.5f, "20.08.2014");
  const int disk = StoreRivalProduct(5, 5, Data::COMPANY_NAMES[5] + " Swift 1TB", 99, 6.2f, 35, 90, 0.5f, "11.09.2014");
  const int os = StoreRivalProduct(6, 6, "Meridian OS 9", 0, 7.7f, 60, 200, 0.6f, "05.10.2014");
  NewsFeed::AddRivalPresentation(6, 6, "05.10.2014", {Entry(6, os)});
  // A laptop of rival parts (its three disk slots share one disk).
  NewsComponent laptop;
  const int lap =
      StoreRivalProduct(7, 7, Data::COMPANY_NAMES[7] + " Air Book 14", 1299, 7.9f, 58, 380, 0.55f, "18.11.2014");
  // StoreRivalProduct fills only the fields common to all kinds, so the record is read back, given
  // its laptop fields and written again under the same number.
  laptop = Data::GetNewComponent(7, 7, lap);
  // The two lists run in parallel: position i of one gives the company and of the other the
  // product number, so the third part is company 2's `board`. Keep them the same length and order.
  laptop.laptop_component_companies.value = {0, 1, 2, 4, 5, 5, 5, 6};
  laptop.laptop_component_ids.value = {c, g, board, ram, disk, disk, disk, os};
  laptop.ram_number = 2;
  laptop.disks_number = 1;
  laptop.add_values_arr.value = {0, 85};
  Data::SetNewComponent(7, 7, lap, laptop);
  NewsFeed::AddRivalPresentation(7, 7, "18.11.2014", {Entry(7, lap)});
  // The player's own release, which the rankings list beside the rivals'.
  const int own = StoreDemoProduct(0, "Nova Quark X8", 299, 120, 330);
  // StoreDemoProduct writes no rating, so it is set here. The ranking entry uses company -1 in
  // place of a rival's index, with a score of 32010 + 900 = 32910.
  Data::SetFloat("CpuRating" + N(own), 8.2f);
  if (BenchmarksController::Instance) BenchmarksController::Instance->AddBenchmarkProduct(0, -1, own, 330 * 97 + 900);
  NewsFeed::AddPlayerPresentation({0}, {own}, "03.02.2015");
  // Fills the catalogue with cheaper, older processors and no feed entries. The factor 5 moves
  // from company to company, and the remainder keeps the index in range. For i = 3 the product is
  // Series 5 at 153, rated about 7.1.
  for (int i = 0; i < 14; ++i)
    StoreRivalProduct(0, (i * 5) % Data::COMPANY_COUNT,
                      Data::COMPANY_NAMES[static_cast<size_t>((i * 5) % Data::COMPANY_COUNT)] + " Series " + N(i + 2),
                      90 + i * 21, 5.0f + static_cast<float>(i % 5) * 0.7f, 20 + i * 3, 120 + i * 14, 0.3f,
                      "01.01.2013");
}

}  // namespace ReleaseGallery
