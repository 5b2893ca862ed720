// The designer's gallery states.
#include "designer/ui/designer_gallery.h"

#include <algorithm>
#include <string>

#include "designer/ui/creation_app.h"
#include "state/data.h"
#include "state/news_component.h"
#include "state/ui/demo_save.h"
#include "state/variables.h"

namespace DesignerGallery {
namespace {

// Passes the short input locks between two navigation clicks.
void Settle(CreationApp& app) { app.Designer().Update(1.0f); }

// Opens page `page` of section `section`, each click settled.
void OpenSectionPage(CreationApp& app, int section, int page) {
  app.OpenSection(section);
  // The section click has to settle before the page click, which could otherwise fall within the
  // input lock and be lost.
  Settle(app);
  app.OpenPage(page);
  Settle(app);
}

// Leaves a design whose pages are open for the name page, settled.
void BackToNamePage(CreationApp& app) {
  Creation& c = app.Designer();
  // Cancel is called only for a started design that is past its name page; on the name page there
  // is nothing to go back from.
  if (c.CreationStarted() && c.Page() != 0) app.Cancel();
  Settle(app);
}

// Starts (or continues) the demo processor and opens the given section.
void StartDemo(CreationApp& app) {
  PrepareDemo();
  Creation& c = app.Designer();
  // A demo processor already under design is kept with its settings. Any other state, including a
  // design of another kind or name, is built afresh. The name compared is the series and the model
  // joined by a space.
  if (!c.InCreation() || c.OfficeID() != 0 || c.ProductName() != "Falcon X200") {
    app.SelectKind(0);
    app.TypeSeries("Falcon");
    app.TypeModel("X200");
    app.Confirm();
    Settle(app);
    // Each level is at or below the entry for the same characteristic in PrepareDemo's researched
    // table, for example 9 against 14 for index 2. Raising one here may call for raising it there
    // too.
    const int levels[11] = {3, 6, 9, 2, 1, 1, 2, 3, 2, 2, 2};
    for (int i = 0; i < 11; ++i) app.SetLevel(i, levels[i]);
    // A warm orange box with a dark band, and a bright marking.
    app.SetDesignValue(2, 1);
    app.SetColor(1, Color{0.10f, 0.11f, 0.14f, 1});
    app.SetColor(2, Color{1.0f, 0.52f, 0.16f, 1});
    app.SetColor(3, Color{0.98f, 0.20f, 0.26f, 1});
  } else if (c.Page() == 0) {
    // The demo design exists but stands on its name page; confirming takes it on to its pages,
    // which the callers open next.
    app.Confirm();
  }
  Settle(app);
  app.DismissNotice();
}

}  // namespace

// Repeated calls are harmless to existing progress because values are filled in where they are
// missing: the company name if empty, rates if below 2, rivals if none are listed. The unlock
// flags are simply written as true again.
void PrepareDemo() {
  DemoSave::Ensure();
  if (Data::GetString("CompanyName").empty()) Data::SetString("CompanyName", "Nova Computing");
  Data::SetBool("CpuUnlocked", true);
  Data::SetBool("GpuUnlocked", true);
  DemoSave::AtLeast("OfficesUnlocked", 2);
  // The best processor on the market so far, and how buyers split over the
  // three price categories.
  if (Data::GetInt("CpuMaxTechRate", 1) < 2) Data::SetInt("CpuMaxTechRate", 420);
  // The split is written only when all three shares are zero, so a split the save already has is
  // left whole. The demo shares add up to 100.
  if (Data::GetInt("CpuCategoryPopularity0") + Data::GetInt("CpuCategoryPopularity1") +
          Data::GetInt("CpuCategoryPopularity2") ==
      0) {
    Data::SetInt("CpuCategoryPopularity0", 38);
    Data::SetInt("CpuCategoryPopularity1", 44);
    Data::SetInt("CpuCategoryPopularity2", 18);
  }
  // One researched level per processor characteristic. The best released level is taken two
  // higher, so index 0 with level 6 stores the technology rate of level 8.
  const int researched[11] = {6, 12, 14, 3, 1, 2, 4, 6, 3, 3, 4};
  for (int i = 0; i < 11; ++i) {
    const std::string key = "CpuCharLevel" + std::to_string(i);
    DemoSave::AtLeast(key, researched[i]);
    // The best level of each characteristic released so far.
    const std::string best = "CpuMaxTechRate" + std::to_string(i);
    // A stored rate below 2 counts as not set. The floor of 2 keeps a very low rate from looking
    // unset on the next call.
    if (Data::GetInt(best, 1) < 2)
      Data::SetInt(best, std::max(2, Data::ComponentTechnologyRate(0, i, researched[i] + 2)));
  }
  for (int i = 0; i < 17; ++i) {
    const std::string key = "GpuCharLevel" + std::to_string(i);
    DemoSave::AtLeast(key, 3);
  }
  // The company list doubles as the sign that rivals exist; without this test every call would add
  // three more products.
  if (Data::GetIntArray("CpuCompanies").empty()) {
    struct Rival {
      int company;
      const char* model;
      int price, rate;
      float rating;
    };
    // The model text starts with a space because it is appended directly to the company name.
    const Rival rivals[3] = {
        {0, " Kore Q4", 189, 260, 7.2f}, {3, " Ryzo 5", 176, 241, 7.8f}, {5, " Atlas 2", 205, 233, 6.4f}};
    std::vector<int> companies;
    for (const Rival& r : rivals) {
      NewsComponent n;
      n.name = Data::COMPANY_NAMES[static_cast<size_t>(r.company)] + r.model;
      n.price = r.price;
      // Integer division: a price of 189 gives a cost of 94.
      n.production_cost = r.price / 2;
      n.technology_rate = r.rate;
      n.rating = r.rating;
      // The company's present product count serves as the index of the new one, so it is read
      // before the product is stored. The same index then goes on the company's on-sale list.
      const int id = Data::GetComponentsNumber(0, r.company);
      // A product that could not be stored is left out of both lists, so neither refers to a
      // missing entry.
      if (!Data::SetNewComponent(0, r.company, id, n)) continue;
      companies.push_back(r.company);
      std::vector<int> onSale = Data::GetIntArray("Company" + std::to_string(r.company) + "CpuOnSale");
      onSale.push_back(id);
      Data::SetIntArray("Company" + std::to_string(r.company) + "CpuOnSale", onSale);
    }
    // Written after the loop with the companies that succeeded. If none did, the list stays empty
    // and the next call tries again.
    Data::SetIntArray("CpuCompanies", companies);
  }
}

// Confirm is not called here, so the typed name stays on the name page.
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
  // Pages count from zero, so 1 is the second page of the section.
  OpenSectionPage(app, Creation::SectionCharacteristics, 1);
}

void ShowDesignPage(CreationApp& app) {
  StartDemo(app);
  OpenSectionPage(app, Creation::SectionDesign, 1);
}

void ShowPricePage(CreationApp& app) {
  StartDemo(app);
  app.OpenSection(Creation::SectionPrice);
  Settle(app);
  // The multiple applies to the production cost: a cost of 100 would be priced at 160. It lies
  // inside the page's slider range of 1 to 5.
  app.SetPriceMultiple(1.6f);
}

namespace {

// The player's released parts of every kind a device takes, one each, so
// the picker has the player's own column as well as the rivals'.
void PrepareOwnParts() {
  struct Own {
    int kind;
    const char* name;
    int cost, price, heat, rate;
    float rating;
  };
  // Kinds 7 and 9 are absent because they are the laptop and the PC that take these parts. The
  // operating system has no cost, price or heat.
  const Own parts[] = {{0, "Falcon X100", 92, 164, 95, 210, 7.4f}, {1, "Vireo G2", 120, 210, 140, 190, 6.9f},
                       {2, "Base B1", 40, 70, 0, 120, 6.1f},       {3, "Stream 8", 22, 39, 0, 80, 7.0f},
                       {4, "Volt 650", 35, 60, 0, 60, 6.6f},       {5, "Vault 1T", 30, 55, 0, 70, 7.1f},
                       {6, "Nova OS 1", 0, 0, 0, 150, 7.7f},       {8, "Vantage 24", 95, 160, 0, 110, 6.8f}};
  for (const Own& o : parts) {
    const std::string& K = Variables::OfficeKeys[static_cast<size_t>(o.kind)];
    // A kind in which the player already has a product is skipped whole, since the writes below
    // all go to index 0 and would replace that product.
    if (Data::GetInt(K + "RealAmount") > 0) continue;
    Data::SetInt(K + "Amount", 1);
    Data::SetInt(K + "RealAmount", 1);
    Data::SetBool(K + "DevFinished0", true);
    Data::SetString(K + "Name0", o.name);
    Data::SetInt(K + "ProductionCost0", o.cost);
    Data::SetInt(K + "Price0", o.price);
    // A graphics card carries a second cost and price without its cooling: 120 and 210 become 100
    // and 180.
    if (o.kind == 1) {
      Data::SetInt("GpuProductionCostNoCooling0", o.cost - 20);
      Data::SetInt("GpuPriceNoCooling0", o.price - 30);
    }
    Data::SetInt(K + "HeatRelease0", o.heat);
    Data::SetInt(K + "TechnologyRate0", o.rate);
    Data::SetFloat(K + "Rating0", o.rating);
    // One level for each of the kind's characteristics, all 1, so the array's length follows the
    // key list.
    Data::SetIntArray(K + "Values0", std::vector<int>(Variables::ComponentKeys(o.kind).size(), 1));
    if (Data::GetInt(K + "MaxTechRate", 1) < 2) Data::SetInt(K + "MaxTechRate", o.rate + 60);
  }
  for (int k : {7, 9}) Data::SetBool(Variables::OfficeKeys[static_cast<size_t>(k)] + "Unlocked", true);
}

// Unlike StartDemo, this starts over on each call. The parts are put in the save before the kind
// is chosen and confirmed, so the part picker finds them. The PC type counts for kind 9 alone; a
// laptop passes 0 and it is ignored.
void StartDevice(CreationApp& app, int kind, int pcType, const char* series, const char* model) {
  PrepareDemo();
  PrepareOwnParts();
  Creation& c = app.Designer();
  BackToNamePage(app);
  app.SelectKind(kind);
  if (kind == 9) c.SelectPCType(pcType);
  app.TypeSeries(series);
  app.TypeModel(model);
  app.Confirm();
  Settle(app);
  app.DismissNotice();
}

}  // namespace

void ShowLaptopParts(CreationApp& app) {
  StartDevice(app, 7, 0, "Aero", "14");
  // The processor slot with a rival's offer and the heat limit lowered.
  Creation& c = app.Designer();
  // Supplier 1 is the second entry, so it is chosen only when the list has at least two.
  if (c.ComponentTypeCompanies().size() > 1) app.ChooseSupplier(1);
  c.MaxHeatReleaseSliderChanged(70);
  Settle(app);
}

void ShowPcParts(CreationApp& app) {
  StartDevice(app, 9, 0, "Tower", "T5");
  Creation& c = app.Designer();
  app.OpenPartSlot(4);  // memory
  Settle(app);
  c.RAMSliderChanged(1);
}

namespace {

// A researched operating system office and one released system, so that
// both paths are offered; then "Horizon 2" named as a new system.
void StartOs(CreationApp& app) {
  PrepareDemo();
  Data::SetBool("OSUnlocked", true);
  const int researched[28] = {2, 2, 2, 2, 1, 3, 2, 2, 2, 3, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1};
  for (int i = 0; i < 28; ++i) {
    const std::string key = "OSCharLevel" + std::to_string(i);
    DemoSave::AtLeast(key, researched[i]);
  }
  // Only a save without any system gets this one. Its series number 0 points at the first entry of
  // OSNames, and its full name is that series followed by the version.
  if (Data::GetInt("OSAmount") == 0) {
    Data::SetInt("OSAmount", 1);
    Data::SetStringArray("OSNames", {"Skyline"});
    Data::SetString("OSVersion0", "1");
    Data::SetString("OSName0", "Skyline 1");
    Data::SetInt("OSSeries0", 0);
  }
  if (Data::GetInt("OSMaxTechRate", 1) < 2) Data::SetInt("OSMaxTechRate", 900);
  Creation& c = app.Designer();
  // A "Horizon" design already under way is left as it stands; going on would cancel it and type
  // the name again.
  if (c.OfficeID() == 6 && c.InCreation() && c.OsSeriesName() == "Horizon") return;
  BackToNamePage(app);
  app.SelectKind(6);
  // Path 0 is the new system. It is chosen only when another path is active.
  if (c.OsCreationType() != 0) app.ChooseOsPath(0);
  app.TypeOsName("Horizon");
  app.TypeOsVersion("2");
}

void StartOsDesign(CreationApp& app) {
  StartOs(app);
  Creation& c = app.Designer();
  // StartOs leaves either a typed name not yet confirmed, which is built here, or a design under
  // way. The latter keeps its look and is at most confirmed off its name page.
  if (!c.InCreation()) {
    app.Confirm();
    Settle(app);
    // Sets every characteristic to 2. The single change of level 4 must come after this loop,
    // which would otherwise undo it.
    for (int i = 0; i < 28; ++i) app.SetLevel(i, 2);
    // A dark theme on a deep blue wallpaper, the second built-in logo on a
    // round background, the series and version under it.
    app.SetLevel(4, 1);
    app.SetDesignValue(0, 1);
    app.SetColor(0, Color{0.16f, 0.30f, 0.78f, 1});
    app.SetColor(1, Color{0.05f, 0.07f, 0.16f, 0.8f});
    app.SetDesignValue(3, 7);
    app.SetColor(3, Color{0.18f, 0.22f, 0.42f, 1});
    app.SetColor(4, Color{0.05f, 0.06f, 0.14f, 1});
    app.SetDesignValue(5, 2);
    app.SetColor(5, Color{0.35f, 0.85f, 1.0f, 1});
    app.SetColor(6, Color{0.75f, 0.45f, 1.0f, 1});
    app.SetDesignValue(7, 4);
  } else if (c.Page() == 0) {
    app.Confirm();
  }
  Settle(app);
  app.DismissNotice();
}

}  // namespace

void ShowOsNamePage(CreationApp& app) {
  StartOs(app);
  Settle(app);
  app.DismissNotice();
}

void ShowOsDesignPage(CreationApp& app) {
  StartOsDesign(app);
  OpenSectionPage(app, Creation::SectionDesign, 2);  // the logo page
}

void ShowOsRequirements(CreationApp& app) {
  StartOsDesign(app);
  app.OpenSystemRequirements();
  Settle(app);
}

void ShowOsPricePage(CreationApp& app) {
  StartOsDesign(app);
  app.OpenSection(Creation::SectionPrice);
  Settle(app);
  // The paid licence is picked before the price that belongs to it.
  app.ChooseLicense(2);
  app.SetOsPrice(59);
}

void ShowLockedLook(CreationApp& app, bool panel) {
  StartDemo(app);
  // The flag is cleared before the look is chosen, so look 6 is already locked when the design
  // takes it. The digit in the key is that look's value.
  Data::SetBoolSetting("CpuDesignUnlocked6", false);
  OpenSectionPage(app, Creation::SectionDesign, 0);
  app.SetDesignValue(0, 6);
  // OpenUnlock reads the look from the design shown, so it has to come after look 6 is set.
  if (panel) app.OpenUnlock(DesignUnlocks::CpuDesign);
}

void ShowUnlockedLook(CreationApp& app) {
  ShowLockedLook(app, false);
  // The locked state is built first and the flag is then turned on. Going to look 5 and back to 6
  // makes both calls real changes; setting 6 again alone would pass the value the design already
  // has.
  Data::SetBoolSetting("CpuDesignUnlocked6", true);
  app.SetDesignValue(0, 5);
  app.SetDesignValue(0, 6);
}

bool Show(CreationApp& app, const std::string& name) {
  // The table holds plain function pointers. ShowLockedLook takes a second argument, so it is
  // wrapped in lambdas without captures, which convert to that pointer type.
  struct State {
    const char* name;
    void (*show)(CreationApp&);
  };
  static const State kStates[] = {
      {"designer-name", ShowNamePage},
      {"designer-chars", ShowCharacteristicsPage},
      {"designer-design", ShowDesignPage},
      {"designer-price", ShowPricePage},
      {"designer-laptop-parts", ShowLaptopParts},
      {"designer-pc-parts", ShowPcParts},
      {"designer-os-name", ShowOsNamePage},
      {"designer-os-design", ShowOsDesignPage},
      {"designer-os-requirements", ShowOsRequirements},
      {"designer-os-price", ShowOsPricePage},
      {"designer-locked-look", [](CreationApp& a) { ShowLockedLook(a, false); }},
      {"designer-unlock-panel", [](CreationApp& a) { ShowLockedLook(a, true); }},
      {"designer-unlocked-look", ShowUnlockedLook},
  };
  for (const State& s : kStates) {
    // Names must match exactly. An unknown name runs no state and leaves the designer untouched.
    if (name != s.name) continue;
    s.show(app);
    return true;
  }
  return false;
}

}  // namespace DesignerGallery
