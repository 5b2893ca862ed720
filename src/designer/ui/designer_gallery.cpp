// The designer's gallery states.
#include "designer/ui/designer_gallery.h"

#include <algorithm>
#include <string>

#include "designer/ui/creation_app.h"
#include "state/news_component.h"
#include "state/data.h"
#include "state/variables.h"

namespace DesignerGallery {
namespace {

// Passes the short input locks between two navigation clicks.
void Settle(CreationApp& app) { app.Designer().Update(1.0f); }

// Starts (or continues) the demo processor and opens the given section.
void StartDemo(CreationApp& app) {
  PrepareDemo();
  Creation& c = app.Designer();
  if (!c.InCreation() || c.OfficeID() != 0 || c.ProductName() != "Falcon X200") {
    app.SelectKind(0);
    app.TypeSeries("Falcon");
    app.TypeModel("X200");
    app.Confirm();
    Settle(app);
    const int levels[11] = {3, 6, 9, 2, 1, 1, 2, 3, 2, 2, 2};
    for (int i = 0; i < 11; ++i) app.SetLevel(i, levels[i]);
    // A warm orange box with a dark band, and a bright marking.
    app.SetDesignValue(2, 1);
    app.SetColor(1, Color{0.10f, 0.11f, 0.14f, 1});
    app.SetColor(2, Color{1.0f, 0.52f, 0.16f, 1});
    app.SetColor(3, Color{0.98f, 0.20f, 0.26f, 1});
  } else if (c.Page() == 0) {
    app.Confirm();
  }
  Settle(app);
  app.DismissNotice();
}

}  // namespace

void PrepareDemo() {
  if (!Data::HasSaveRecord()) Data::StartFreshSave();
  if (Data::GetString("CompanyName").empty()) Data::SetString("CompanyName", "Nova Computing");
  Data::SetBool("CpuUnlocked", true);
  Data::SetBool("GpuUnlocked", true);
  if (Data::GetInt("OfficesUnlocked", 1) < 2) Data::SetInt("OfficesUnlocked", 2);
  // The best processor on the market so far, and how buyers split over the
  // three price categories.
  if (Data::GetInt("CpuMaxTechRate", 1) < 2) Data::SetInt("CpuMaxTechRate", 420);
  if (Data::GetInt("CpuCategoryPopularity0") + Data::GetInt("CpuCategoryPopularity1") +
          Data::GetInt("CpuCategoryPopularity2") ==
      0) {
    Data::SetInt("CpuCategoryPopularity0", 38);
    Data::SetInt("CpuCategoryPopularity1", 44);
    Data::SetInt("CpuCategoryPopularity2", 18);
  }
  const int researched[11] = {6, 12, 14, 3, 1, 2, 4, 6, 3, 3, 4};
  for (int i = 0; i < 11; ++i) {
    const std::string key = "CpuCharLevel" + std::to_string(i);
    if (Data::GetInt(key) < researched[i]) Data::SetInt(key, researched[i]);
    // The best level of each characteristic released so far.
    const std::string best = "CpuMaxTechRate" + std::to_string(i);
    if (Data::GetInt(best, 1) < 2)
      Data::SetInt(best, std::max(2, Data::ComponentTechnologyRate(0, i, researched[i] + 2)));
  }
  for (int i = 0; i < 17; ++i) {
    const std::string key = "GpuCharLevel" + std::to_string(i);
    if (Data::GetInt(key) < 3) Data::SetInt(key, 3);
  }
  if (Data::GetIntArray("CpuCompanies").empty()) {
    struct Rival {
      int company;
      const char* model;
      int price, rate;
      float rating;
    };
    const Rival rivals[3] = {
        {0, " Core Q4", 189, 260, 7.2f}, {3, " Ryzo 5", 176, 241, 7.8f}, {5, " Atlas 2", 205, 233, 6.4f}};
    std::vector<int> companies;
    for (const Rival& r : rivals) {
      NewsComponent n;
      n.name = Data::COMPANY_NAMES[static_cast<size_t>(r.company)] + r.model;
      n.price = r.price;
      n.production_cost = r.price / 2;
      n.technology_rate = r.rate;
      n.rating = r.rating;
      const int id = Data::GetComponentsNumber(0, r.company);
      if (!Data::SetNewComponent(0, r.company, id, n)) continue;
      companies.push_back(r.company);
      std::vector<int> onSale = Data::GetIntArray("Company" + std::to_string(r.company) + "CpuOnSale");
      onSale.push_back(id);
      Data::SetIntArray("Company" + std::to_string(r.company) + "CpuOnSale", onSale);
    }
    Data::SetIntArray("CpuCompanies", companies);
  }
}

void ShowNamePage(CreationApp& app) {
  PrepareDemo();
  app.DismissNotice();
  Creation& c = app.Designer();
  if (c.CreationStarted() && c.Page() != 0) app.Cancel();
  app.SelectKind(0);
  app.TypeSeries("Falcon");
  app.TypeModel("X200");
  Settle(app);
}

void ShowCharacteristicsPage(CreationApp& app) {
  StartDemo(app);
  app.OpenSection(Creation::SectionCharacteristics);
  Settle(app);
  app.OpenPage(1);
  Settle(app);
}

void ShowDesignPage(CreationApp& app) {
  StartDemo(app);
  app.OpenSection(Creation::SectionDesign);
  Settle(app);
  app.OpenPage(1);
  Settle(app);
}

void ShowPricePage(CreationApp& app) {
  StartDemo(app);
  app.OpenSection(Creation::SectionPrice);
  Settle(app);
  app.SetPriceMultiple(1.6f);
}

}  // namespace DesignerGallery
