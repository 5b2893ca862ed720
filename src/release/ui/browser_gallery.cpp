// The product browser's demo company; see browser_gallery.h.
#include "release/ui/browser_gallery.h"

#include <string>
#include <vector>

#include "designer/ui/design_string.h"
#include "release/created_list.h"
#include "release/rating_analysis.h"
#include "release/ui/release_gallery.h"
#include "state/data.h"
#include "state/news_component.h"
#include "state/variables.h"

namespace BrowserGallery {
namespace {

// Fills a save slot with a made-up company and opens the product browser on it. PrepareBrowserDemo
// stores the products one after another, and Release adds their sales figures under keys made of
// the kind's key, a field name and the product number. Later products refer to earlier ones by the
// numbers those calls answer, so the order of the calls matters. ShowSection and ShowDevice then
// drive a CreatedList over the stored data, so PrepareBrowserDemo has to run first. For some kinds
// and variants ShowDevice also rewrites the look of product 0 before it opens the list.
std::string N(int n) { return std::to_string(n); }

// Marks product `n` of `kind` released: rating, popularity, date and figures.
void Release(int kind, int n, float rating, int popularity, int64_t copies, const std::vector<int64_t>& weekly,
             int weeks) {
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];
  const std::string id = N(n);
  // Price and cost are read back from the stored record, so the product must be stored before this
  // runs; a missing price counts as 0 and gives no revenue.
  const int price = Data::GetInt(K + "Price" + id, 0);
  const int cost = Data::GetInt(K + "ProductionCost" + id, 0);
  Data::SetBool(K + "DevFinished" + id, true);
  Data::SetString(K + "ReleaseDate" + id, "14.03.2013");
  Data::SetFloat(K + "Rating" + id, rating);
  Data::SetInt(K + "Popularity" + id, popularity);
  Data::SetInt(K + "SellingWeeks" + id, weeks);
  // The totals are summed from the weekly list, so they agree with the weeks. The processor's ten
  // figures add up to 48,200 copies.
  int64_t revenue = 0, sold = 0;
  std::vector<int64_t> revenues;
  for (int64_t w : weekly) {
    revenues.push_back(w * price);
    revenue += w * price;
    sold += w;
  }
  Data::SetLongArray(K + "WeeklyCopiesSold" + id, weekly);
  Data::SetLongArray(K + "WeeklyRevenue" + id, revenues);
  Data::SetLong(K + "CopiesMade" + id, copies);
  Data::SetLong(K + "CopiesSold" + id, sold);
  Data::SetLong(K + "Revenue" + id, revenue);
  // The cost counts the copies made, sold or not. The system is released with 0 copies, so its
  // profit equals its revenue.
  Data::SetLong(K + "Profit" + id, revenue - copies * cost);
}

// A rival's product in the market catalogue; answers its number.
int RivalProduct(int kind, int company, const std::string& name, int price, int rate, int heat) {
  NewsComponent c;
  c.name = name;
  // One level per component of the kind, half the highest one rounded down: a maximum of 9 gives
  // 4. The lower bound of 0 keeps a negative maximum from giving a negative level.
  for (size_t j = 0; j < Variables::CHAR_KEYS[static_cast<size_t>(kind)].size(); ++j)
    c.values_arr.value.push_back(std::max(0, Data::ComponentMaxLevel(kind, static_cast<int>(j)) / 2));
  c.price = price;
  c.production_cost = price / 2;
  c.technology_rate = rate;
  c.heat_release = heat;
  c.rating = 7.4f;
  c.popularity = 61;
  c.release_date = "02.02.2013";
  if (kind == 1) c.add_values_arr.value = {price - 40};
  // Numbers run from 0, so the count before the insertion is the new product's number: with 5
  // products stored, it becomes 5.
  const int n = Data::GetComponentsNumber(kind, company);
  Data::SetNewComponent(kind, company, n, c);
  return n;
}

}  // namespace

// Parts are stored before the devices built from them: the laptop takes the processor, the rival
// graphics card and the system, and the PC takes the monitor as well. A repeated call adds another
// "Meridian" to the series list and two more rival products.
int PrepareBrowserDemo() {
  ReleaseGallery::EnsureSlot();
  // RivalProduct asks the catalogue for levels and counts, so the database has to be loaded before
  // it is called.
  if (!Data::IsDatabaseLoaded()) Data::InitializeComponentsDatabase(Data::GetBool("IsLongMode", false));
  // Rates are raised but not lowered, so a slot that is further on keeps its progress: a Cpu rate
  // of 350 stays, while 1 becomes 300.
  for (const auto& [K, best] : std::vector<std::pair<std::string, int>>{{"Cpu", 300}, {"Gpu", 380}, {"Laptop", 700}})
    if (Data::GetInt(K + "MaxTechRate", 1) < best) Data::SetInt(K + "MaxTechRate", best);

  const int cpu = ReleaseGallery::StoreDemoProduct(0, "Nova Quark Q7 Extreme Edition 9800XT", 389, 150, 265);
  Release(0, cpu, 8.4f, 73, 400000, {1200, 2600, 4100, 5200, 6100, 6400, 6300, 5900, 5400, 5000}, 12);
  Data::SetInt("CpuOriginalPrice" + N(cpu), 449);
  RatingAnalysisMap analysis;
  analysis.Set("technology_rate", {2.4f, 3.0f, 0.0f});
  analysis.Set("price", {-0.4f, 2.0f, -2.0f});
  analysis.Set("popularity", {0.6f, 1.0f, 0.0f});
  Data::SetString("CpuRatingAnalysis" + N(cpu), RatingAnalysis::ToString(analysis));

  const int gpu = ReleaseGallery::StoreDemoProduct(1, "Vortex VX 580", 649, 240, 310);
  Release(1, gpu, 7.9f, 66, 150000, {300, 800, 1300, 1500, 1450, 1300, 1100, 0, 0, 0}, 7);
  Data::SetInt("GpuBandwidth" + N(gpu), 2304);
  Data::SetInt("GpuMaxBandwidth", 3072);
  Data::SetInt("GpuProductionCostNoCooling" + N(gpu), 205);
  Data::SetBool("GpuBacklightAnimation" + N(gpu), true);

  std::vector<std::string> series = Data::GetStringArray("OSNames");
  series.push_back("Meridian");
  Data::SetStringArray("OSNames", series);
  const int os = ReleaseGallery::StoreDemoProduct(6, "Meridian 3", 0, 0, 420);
  // The series is stored as an index into OSNames; the name was just appended, so it is the last
  // one.
  Data::SetInt("OSSeries" + N(os), static_cast<int>(series.size()) - 1);
  Data::SetString("OSSeries" + N(os), "Meridian");
  Data::SetString("OSVersionName" + N(os), "3");
  Data::SetString("OSName" + N(os), "Meridian 3");
  Data::SetInt("OSLicenseType" + N(os), 2);
  // Release multiplies by the stored price, so it has to be written first: 94,000 copies at 99
  // bring 9,306,000.
  Data::SetInt("OSPrice" + N(os), 99);
  Release(6, os, 8.1f, 80, 0, {9000, 21000, 30000, 34000, 0, 0, 0, 0, 0, 0}, 4);

  const int rivalGpu = RivalProduct(1, 2, "Mvidia Tessera Z", 899, 360, 210);
  const int rivalCpu = RivalProduct(0, 0, "Infel Corvex Ultra", 429, 290, 125);
  (void)rivalCpu;

  const int laptop = ReleaseGallery::StoreDemoProduct(7, "Skylark Book 14 Pro", 1299, 610, 540);
  Release(7, laptop, 8.0f, 58, 60000, {400, 900, 1400, 1700, 1800, 1750, 1600, 1500, 1450, 1400}, 10);
  Data::SetInt("LaptopHeatRelease" + N(laptop), 140);
  Data::SetInt("LaptopDisksNumber" + N(laptop), 2);
  Data::SetInt("LaptopRAMNumber" + N(laptop), 2);
  Data::SetInt("LaptopMaxCpuHeatRelease" + N(laptop), 80);
  // The two arrays run in parallel: a company, with -1 for the player, and that company's product
  // number. Place 1 holds company 2 and rivalGpu, so it must name the company RivalProduct was
  // given.
  Data::SetIntArray("LaptopComponentCompanies" + N(laptop), {-1, 2, -1, -1, -1, -1, -1, -1});
  Data::SetIntArray("LaptopComponentIDs" + N(laptop), {cpu, rivalGpu, 0, 0, 0, 0, 0, os});
  for (int kind : {2, 3, 5})
    ReleaseGallery::StoreDemoProduct(kind, Variables::OfficeTitle(kind, true) + " One", 99, 40, 120);

  const int pc = ReleaseGallery::StoreDemoProduct(9, "Studio One All-in-One", 1899, 900, 610);
  Release(9, pc, 7.6f, 47, 20000, {100, 250, 400, 520, 560, 590, 600, 610, 590, 580}, 10);
  Data::SetInt("PCType" + N(pc), 2);
  Data::SetInt("PCGpuNumber" + N(pc), 1);
  Data::SetInt("PCHeatRelease" + N(pc), 420);
  const int monitor = ReleaseGallery::StoreDemoProduct(8, "Panorama 27", 329, 140, 160);
  // Same pairing as for the laptop but with other places: the monitor is at 0, the processor at 2,
  // the rival graphics card at 3 and the system at 9.
  Data::SetIntArray("PCComponentCompanies" + N(pc), {-1, -1, -1, 2, -1, -1, -1, -1, -1, -1});
  Data::SetIntArray("PCComponentIDs" + N(pc), {monitor, 0, cpu, rivalGpu, 0, 0, 0, 0, 0, os});
  return cpu;
}

namespace {

// A look of `kind` from the built-in one with these choices, colours and levels.
std::string DemoLook(int kind, const std::vector<int>& values, const std::vector<Color>& colors,
                     const std::vector<int>& add) {
  ProductDesign d = DesignString::ParseForKind(kind, "");
  // Surplus choices are ignored and places not given keep the built-in value, so a list may be
  // short: the PC passes one value and two colours. The add values are replaced as a whole.
  for (size_t i = 0; i < values.size() && i < d.designValues.size(); ++i) d.designValues[i] = values[i];
  for (size_t i = 0; i < colors.size() && i < d.colors.size(); ++i) d.colors[i] = colors[i];
  d.addValues = add;
  return DesignString::Write(kind, d);
}

}  // namespace

void ShowDevice(CreatedList& list, int kind, int variant, bool on, bool fullScreen) {
  // The demo's first product of the kind is the one shown.
  const std::string n = N(0);
  const Color silver{0.80f, 0.82f, 0.85f, 1}, graphite{0.20f, 0.21f, 0.24f, 1}, blue{0.16f, 0.42f, 0.86f, 1},
      teal{0.10f, 0.75f, 0.70f, 1}, white{0.97f, 0.97f, 0.97f, 1}, dark{0.08f, 0.08f, 0.10f, 1},
      orange{1.0f, 0.52f, 0.16f, 1};
  if (kind == 7) {
    const int m = Data::ComponentMaxLevel(7, 10);
    Data::SetString("LaptopDesign" + n,
                    variant == 0
                        ? DemoLook(7, {2, 3, 1, 1, 5, 3},
                                   {silver, blue, teal, dark, teal, blue, white, white, white, blue, teal, dark, blue},
                                   {7, 7, 6, 8, 6, 9, 9, 4, m, 6, 1, 2, 4, 4, 2, 1, 4, 4, 4, 1, 1, 3})
                        : DemoLook(7, {6, 1, 0, 0, 8, 1},
                                   {graphite, orange, dark, dark, orange, orange, orange, orange, dark, orange,
                                    graphite, white, orange},
                                   {2, 3, 1, 2, 2, 3, 3, 1, 0, 2, 2, 0, 2, 2, 1, 0, 1, 2, 1, 0, 1, 0}));
  } else if (kind == 9 && variant > 0) {
    // Variant 0 writes nothing, so the PC keeps type 2 from PrepareBrowserDemo unless an earlier
    // call has changed it.
    Data::SetInt("PCType" + n, variant == 1 ? 0 : 1);
    Data::SetString("PCDesign" + n, DemoLook(9, {variant == 1 ? 3 : 1}, {variant == 1 ? graphite : white, teal},
                                             {variant == 1 ? 0 : 1, 1, 1, 1, 1}));
  } else if (kind == 8) {
    const auto M = [](int c) { return Data::ComponentMaxLevel(8, c); };
    Data::SetString("MonitorDesign" + n,
                    variant == 0 ? DemoLook(8, {4, 3, 1}, {graphite, silver, white, teal},
                                            {M(0), M(1), M(2), M(3), M(4) / 2, M(5), M(6), 1, 1})
                                 : DemoLook(8, {0, 1, 0}, {white, silver, dark, dark}, {0, 0, 0, 0, 0, 1, 1, 2, 0}));
  }
  // The look is stored before the list is opened, so that what the list loads is already the new
  // one.
  ShowSection(list, kind, CreatedList::kInfo);
  if (fullScreen) list.FullScreen();
  if (on) {
    // Which button is pressed depends on the type the list holds for the PC, so the product must
    // be selected by now. The boot time is set after the click and lies one second past the end of
    // the boot.
    if (kind == 7) list.ClickLaptopPowerButton();
    if (kind == 9 && list._pcType == 2) list.ClickMonitorPowerButton();
    if (kind == 9 && list._pcType != 2) list.ClickPcPowerButton();
    list.power.bootTime = DevicePower::kBootSeconds + 1.0f;
  }
}

void ShowSection(CreatedList& list, int kind, int section) {
  list.Open();
  // Company -1 is the player's own, whose products the demo shows.
  list._company = -1;
  list.SelectOffice(kind);
  // The demo's first product of the kind (the newest of the processors).
  list.SwitchPage(-100);
  if (kind == 0) list.SwitchPage(0);
  list.SelectSection(section);
}

}  // namespace BrowserGallery
