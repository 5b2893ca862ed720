// The gallery's demo states of the release screens; see release_gallery.h.
#include "release/ui/release_gallery.h"

#include <algorithm>
#include <string>
#include <vector>

#include "designer/developments_list.h"
#include "platform/random.h"
#include "release/benchmarks_controller.h"
#include "release/copies_panel.h"
#include "release/presentation.h"
#include "release/selling_component.h"
#include "state/data.h"
#include "state/variables.h"

namespace ReleaseGallery {
namespace {

struct DemoProduct {
  int kind;
  const char* name;
  int price;
  int cost;
  int techRate;
};

const DemoProduct kFinished[] = {
    {1, "Vortex RX 580", 649, 240, 310},
    {0, "Nova Core i7", 389, 150, 265},
    {7, "Aero Book 14", 1299, 610, 540},
};

std::string N(int n) { return std::to_string(n); }

int AddFinishedJob(const DemoProduct& p) {
  const int n = StoreDemoProduct(p.kind, p.name, p.price, p.cost, p.techRate);
  const int d = DevelopmentsList::Add(p.kind, n, 400);
  Data::SetInt(DevelopmentsList::GeneratedKey(d), 400);
  Data::SetBool(DevelopmentsList::FinishedKey(d), true);
  return d;
}

void OpenWithFinished(Presentation& presentation, size_t count) {
  EnsureSlot();
  Random::Seed(2012);
  for (size_t i = 0; i < count && i < std::size(kFinished); ++i) AddFinishedJob(kFinished[i]);
  presentation.ReleaseComponent();
}

void Play(CopiesPanel& copies, float seconds) {
  for (float t = 0; t < seconds; t += 1.0f / 30.0f) copies.Update(1.0f / 30.0f);
}

}  // namespace

void EnsureSlot() {
  if (!Data::HasSaveRecord()) Data::StartFreshSave();
  if (Data::GetString("CompanyName").empty()) Data::SetString("CompanyName", "Nova Computing");
  if (Data::GetLong("Balance", 0) < 60000000) Data::SetLong("Balance", 60000000);
}

// Stores a product the way a finished design does and answers its number.
int StoreDemoProduct(int kind, const std::string& name, int price, int cost, int techRate) {
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];
  const int n = Data::GetInt(K + "Amount", 0);
  Data::SetInt(K + "Amount", n + 1);
  const std::string id = N(n);
  Data::SetString(K + "Name" + id, name);
  std::vector<int32_t> levels;
  for (size_t j = 0; j < Variables::CHAR_KEYS[static_cast<size_t>(kind)].size(); ++j)
    levels.push_back(std::max(0, Data::ComponentMaxLevel(kind, static_cast<int>(j)) * 2 / 3));
  Data::SetIntArray(K + "Values" + id, levels);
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

void PrepareSelectionDemo(Presentation& presentation) {
  OpenWithFinished(presentation, 3);
  presentation.ClickCard(0);
  presentation.ClickCard(2);
}

void PrepareTiersDemo(Presentation& presentation) {
  OpenWithFinished(presentation, 2);
  presentation.presentationsUnlocked = true;
  presentation.ClickCard(0);
  presentation.ClickCard(1);
  presentation.ContinueClick();
}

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
  if (copies.Components.size() >= 2) {
    copies.slots[0].slider = 80;
    copies.slots[1].slider = 45;
    copies.SliderValueChanged();
  }
}

void PrepareRevealDemo(Presentation& presentation, CopiesPanel& copies) {
  PrepareProductionRunDemo(presentation, copies);
  copies.ConfirmCopies();
  Play(copies, 10.0f);
}

void PrepareBenchmarksDemo(Presentation& presentation, CopiesPanel& copies) {
  if (!BenchmarksController::Instance) {
    // The gallery may run without a game screen: a ranking of its own.
    static BenchmarksController demo;
  }
  BenchmarksController& bench = *BenchmarksController::Instance;
  const int rivalScores[][2] = {{1, 41000}, {2, 30500}, {0, 18800}, {5, 12400}};
  for (const auto& s : rivalScores) {
    bench.AddBenchmarkProduct(1, s[0], 50 + s[0], s[1]);
    bench.AddBenchmarkProduct(0, s[0], 60 + s[0], s[1] * 6 / 10);
  }
  PrepareRevealDemo(presentation, copies);
  for (int guard = 0; guard < 4 && copies.stage == CopiesPanel::Stage::Rating; ++guard) {
    copies.CloseRating();
    Play(copies, 10.0f);
  }
  copies.SkipBenchmarks();
  Play(copies, 1.0f);
}

void PrepareSellingsDemo(SellingsPanel& sellings, bool saleDialog) {
  EnsureSlot();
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
      {1, "Vortex RX 480", 599, 230, 78, 180000, {120, 340, 520, 610, 580, 540, 470, 420, 380, 330}, 0},
      {0, "Nova Core i5", 249, 95, 64, 300000, {80, 150, 260, 300, 310, 280, 260, 240, 230, 210}, 20},
      {3, "Flux DDR4 16G", 89, 30, 52, 500000, {30, 55, 90, 120, 140, 150, 145, 130, 120, 110}, 0},
      {8, "Panorama 27", 329, 140, 41, 90000, {40, 70, 95, 100, 90, 80, 70, 60, 55, 50}, 0},
      {6, "Horizon OS 2", 0, 0, 88, 0, {900, 1800, 2600, 3100, 3300, 3400, 3350, 3300, 3200, 3150}, 0},
  };
  for (const OnSale& p : products) {
    const int n = StoreDemoProduct(p.kind, p.name, p.price, p.cost, 200);
    const std::string& K = Variables::OfficeKeys[static_cast<size_t>(p.kind)];
    const std::string id = N(n);
    const int64_t scale = p.kind == 6 ? 1 : 1000;
    std::vector<int64_t> weeks(p.weekly, p.weekly + 10);
    for (int64_t& w : weeks) w *= scale;
    int64_t total = 0;
    for (int64_t w : weeks) total += w;
    Data::SetInt(K + "Popularity" + id, p.popularity);
    Data::SetInt(K + "SellingWeeks" + id, 10);
    if (p.kind == 6) {
      Data::SetInt("OSSeries" + id, 40 + n);
      Data::SetLongArray(K + "WeeklyCopiesSold" + id, weeks);
      Data::SetLong(K + "WeeklyCopiesSold" + id, weeks.back());
      Data::SetLong(K + "CopiesSold" + id, total);
    } else {
      Data::SetLong(K + "CopiesMade" + id, p.made);
      Data::SetLong(K + "CopiesSold" + id, std::min<int64_t>(p.made, total / std::max(1, p.price)));
      Data::SetLongArray(K + "WeeklyRevenue" + id, weeks);
      Data::SetLong(K + "WeeklyRevenue" + id, weeks.back());
      Data::SetLong(K + "Revenue" + id, total);
      if (p.discount > 0) {
        Data::SetInt(K + "OriginalPrice" + id, p.price);
        Data::SetInt(K + "SalePercent" + id, 100 - p.discount);
      }
    }
    SellingsPanel::AddSelling(K, n);
  }
  sellings.DailyUpdate(0.0f);
  for (SellingComponent& row : sellings._sellingComponents) row.scale = 1.0f;
  if (!sellings.displayOrder.empty())
    sellings._sellingComponents[static_cast<size_t>(sellings.displayOrder[0])].Click();
  if (saleDialog && !sellings.displayOrder.empty()) sellings.OpenSaleComponent(sellings.displayOrder[0]);
}

}  // namespace ReleaseGallery
