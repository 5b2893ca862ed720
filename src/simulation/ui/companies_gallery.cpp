// The gallery's demo states of the companies app; see companies_gallery.h.
#include "simulation/ui/companies_gallery.h"

#include <string>
#include <vector>

#include "shell/app_table.h"
#include "simulation/companies_rating.h"
#include "simulation/initialization.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/ui/demo_save.h"
#include "state/variables.h"

namespace CompaniesGallery {
namespace {

std::string N(int n) { return std::to_string(n); }

// `kind` picks the key prefix in Variables::OfficeKeys for own products, so it must be a valid
// index there; for a rival it goes to the Data component calls as it is.
struct DemoProduct {
  int kind;
  const char* name;
  int price;
};

// The demo company's products and the shown rival's, oldest first.
const DemoProduct kOwn[] = {{0, "Quark X2", 249}, {3, "Velocity 8GB", 59}, {0, "Quark X4", 329}};
const DemoProduct kRival[] = {
    {0, "Kore Nova 3", 189}, {1, "Radiant 460", 279}, {0, "Kore Nova 5", 259}, {5, "Stream SSD 512", 99}};

// The current amount serves as the new product's number, so numbers run from 0 without gaps.
// Starting from an empty store, Quark X2 gets number 0 and Quark X4 number 1 of kind 0, whose
// amount ends at 2.
void AddOwn(const DemoProduct& p) {
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(p.kind)];
  const int n = Data::GetInt(K + "Amount", 0);
  Data::SetInt(K + "Amount", n + 1);
  Data::SetString(K + "Name" + N(n), p.name);
  Data::SetInt(K + "Price" + N(n), p.price);
  std::vector<int32_t> chronology = Data::GetIntArray("Chronology");
  // Inserting at the front turns the oldest-first table into a newest-first chronology.
  chronology.insert(chronology.begin(), p.kind);
  Data::SetIntArray("Chronology", chronology);
}

// Appends behind the rival's existing components of that kind, while the chronology grows at the
// front: kRival's kinds 0, 1, 0, 5 end up stored as 5, 0, 1, 0.
void AddRival(int c, const DemoProduct& p) {
  NewsComponent record;
  record.name = p.name;
  record.price = p.price;
  record.rating = 7.5f;
  Data::SetNewComponent(p.kind, c, Data::GetComponentsNumber(p.kind, c), record);
  const std::string key = "Company" + N(c) + "Chronology";
  std::vector<int32_t> chronology = Data::GetIntArray(key);
  chronology.insert(chronology.begin(), p.kind);
  Data::SetIntArray(key, chronology);
}

}  // namespace

void PrepareDemo() {
  DemoSave::Ensure();
  if (Data::GetString("CompanyName").empty()) Data::SetString("CompanyName", "Nova Computing");
  Data::SetString("CompanyLocation", "Tallinn, Estonia");
  if (!Data::GetBool("StartCompaniesValuesSet", false)) Initialization::InitializeCompanies();
  Data::SetLong("Balance", 48250000);
  Data::SetLong("Fans", 186400);
  Data::SetLongArray("MonthlyRevenue", {2100000, 3300000, 4200000, 4100000, 3900000, 5200000});
  // AddOwn only ever appends, so a filled chronology skips it; otherwise a repeated call would add
  // the same products again.
  if (Data::GetIntArray("Chronology").empty())
    for (const DemoProduct& p : kOwn) AddOwn(p);
  if (Data::GetIntArray("Company" + N(kShownRival) + "Chronology").empty())
    for (const DemoProduct& p : kRival) AddRival(kShownRival, p);
  // Replaces the whole list, which also drops companies that PrepareReport added.
  Data::SetIntArray("companies_bought", {kOwnedRival});
  Data::SetBoolSetting("CompaniesInfo", true);
  const std::string id = N(AppTable::kCompaniesRating);
  Data::SetBoolSetting("AppUnlocked" + id, true);
  Data::SetBoolSetting("AppAdded" + id, true);
}

void ShowCompanyPage(CompaniesRating& rating, bool products) {
  rating.UpdateCompanies();
  rating.OpenCompanyInfo(kShownRival);
  if (products) rating.OpenCompanyComponents();
}

void ShowOffer(CompaniesRating& rating) {
  ShowCompanyPage(rating, false);
  // Overwrites the balance from PrepareDemo before the click, and the larger sum stays in the
  // store afterwards.
  Data::SetLong("Balance", 400000000000);
  rating.ClickBuyCompany();
}

// Figures rise with the position in the list: the first company gets revenue 1,850,000 and RP 120,
// the second 2,580,000 and 165.
void PrepareReport(CompaniesRating& rating) {
  std::vector<int32_t> bought = CompaniesRating::Bought();
  for (int c : {kOwnedRival, 11})
    if (!CompaniesRating::IsBought(c)) bought.push_back(c);
  Data::SetIntArray("companies_bought", bought);
  for (size_t i = 0; i < bought.size(); ++i) {
    const std::string c = N(bought[i]);
    Data::SetLong("Company" + c + "QuarterRevenue", 1850000 + 730000 * static_cast<int64_t>(i));
    Data::SetInt("Company" + c + "QuarterRP", 120 + 45 * static_cast<int>(i));
  }
  // The report comes at the end of a quarter's last month.
  const int month = TimeController::Month;
  // Month is shared by the whole program, so the real value is put back after the update; the day
  // and year stay untouched.
  TimeController::Month = 3;
  rating.MonthlyUpdate();
  TimeController::Month = month;
}

}  // namespace CompaniesGallery
