// The rows of the products on sale, the list's operations and the sale
// dialog; see selling_component.h.
#include "release/selling_component.h"

#include <algorithm>
#include <numeric>

#include "release/release_reveal.h"
#include "simulation/sellings_list.h"
#include "simulation/time_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/product_keys.h"
#include "state/variables.h"

namespace {

std::string N(int n) { return std::to_string(n); }

// The clamp keeps a kind number read from the save inside the key table: -1 gives the first kind's
// key and a number past the end gives the last one's.
const std::string& KindKey(int office) {
  return Variables::OfficeKeys[static_cast<size_t>(std::clamp(office, 0, Variables::KIND_COUNT - 1))];
}

constexpr int kOS = 6;

}  // namespace

// ---- The row ----------------------------------------------------------------------

void SellingComponent::Initialize(int i, bool popIn) {
  _optimizedAnimations = Data::GetBoolSetting("OptimizedGraphAnimations", true);
  _isNewGraph = Data::GetBoolSetting("use_new_graphs", true);
  // Everything below is read from the store by this index, so calling the method again with
  // another index rebinds the row. OnRemoved and OnAdded depend on that.
  _devID = i;
  _officeID = SellingsList::Office(i);
  _id = SellingsList::Id(i);
  _key = KindKey(_officeID);
  const std::string n = N(_id);
  if (_officeID == kOS) {
    listButton = true;
    saleButton = false;
    saleLabel = false;
    // Licence types 0 and 1 count as free, and so does a system with no stored type. The flag
    // decides which figures UpdateRevenue reads and whether RevenueText shows money.
    _isFree = Data::GetInt("OSLicenseType" + n, 0) < 2;
  } else {
    listButton = false;
    // The stored figure is the share of the price still charged, not the discount: 80 gives the
    // label "-20%", and a missing figure reads as 100, which offers the sale button instead.
    const int s = Data::GetInt(_key + "SalePercent" + n, 100);
    if (s < 100) {
      saleLabel = true;
      saleText = "-" + N(100 - s) + "%";
      saleButton = false;
    } else {
      saleLabel = false;
      saleButton = true;
    }
    _isFree = false;
  }
  stockShown = _officeID != kOS;
  title = Data::GetString(_key + "Name" + n, "Name not found");
  // Must follow the kind, number and free flag set above, since they choose the keys. The 0 puts
  // the stock bar straight at its level instead of sliding it from the previous product's.
  UpdateRevenue(0.0f);
  scale = popIn ? 0.0f : 1.0f;
  removing = false;
}

void SellingComponent::UpdateRevenue(float t) {
  // By the kind's number when it has one: the same keys, found without
  // comparing the kind's text with every kind key.
  const ProductKeys& keys = _officeID >= 0 && _officeID < Variables::KIND_COUNT && KindKey(_officeID) == _key
                                ? ProductKeys::Of(_officeID, _id)
                                : ProductKeys::Of(_key, _id);
  if (_isFree) {
    // For a free product this field counts copies, and SortRows compares it as it stands with the
    // money figures of other rows.
    weeklyRevenue = Data::GetLong(keys.WeeklyCopiesSold, 0);
    totalRevenue = Data::GetLong(keys.CopiesSold, 0);
    SetHistory(Data::FindLongArray(keys.WeeklyCopiesSold));
  } else {
    weeklyRevenue = Data::GetLong(keys.WeeklyRevenue, 0);
    totalRevenue = Data::GetLong(keys.Revenue, 0);
    const int64_t made = Data::GetLong(keys.CopiesMade, 0);
    const int64_t sold = Data::GetLong(keys.CopiesSold, 0);
    // No copies made (a product without a production run) shows an empty stock.
    const double left = made > 0 ? 1.0 - static_cast<double>(sold) / static_cast<double>(made) : 0.0;
    // With 1000 copies made and 250 sold the target is 0.75. The clamp holds the bar at empty if
    // more copies are recorded as sold than made.
    stockTarget = static_cast<float>(std::clamp(left, 0.0, 1.0));
    if (t > 0.0f) {
      // The speed spreads the remaining distance over the whole time: from 0.75 to 0.6 in half a
      // second is 0.3 per second. Update then spends it frame by frame.
      stockSpeed = std::abs(stockTarget - stockFill) / t;
    } else {
      stockFill = stockTarget;
      stockSpeed = 0.0f;
    }
    SetHistory(Data::FindLongArray(keys.WeeklyRevenue));
  }
  popularityPercent = Data::GetInt(keys.Popularity, 10);
  // The colour scale takes ratings out of ten, so a popularity of 45 % is looked up as 4.5.
  popularityColor = ReleaseReveal::GetRatingColor(static_cast<float>(popularityPercent) / 10.0f, 1.0f);
}

std::string SellingComponent::RevenueText() const {
  const auto amount = [this](const std::string& figure) { return _isFree ? figure : CustomMath::MoneyText(figure); };
  return amount(CustomMath::FormatInt3Symbols(totalRevenue)) + " / " +
         amount("+" + CustomMath::FormatInt3Symbols(weeklyRevenue));
}

std::string SellingComponent::PopularityText() const { return N(popularityPercent) + "%"; }

void SellingComponent::SetHistory(const std::vector<int64_t>* stored) {
  // Into the row's own list, which keeps its room from day to day.
  if (stored)
    history.assign(stored->begin(), stored->end());
  else
    history.clear();
  // The list leaves here with exactly ten entries: three stored weeks are followed by seven zeros,
  // and entries after the tenth are cut.
  history.resize(10, 0);
}

void SellingComponent::Update(float dt) {
  if (stockFill != stockTarget) {
    // Without a speed the step is 1, the bar's full range, so the gap closes in a single frame.
    const float step = stockSpeed > 0.0f ? stockSpeed * dt : 1.0f;
    // The last step assigns the target itself. Adding a full step there could overshoot, and the
    // bar would then swing around its target without ever meeting the exact comparison above.
    if (std::abs(stockTarget - stockFill) <= step)
      stockFill = stockTarget;
    else
      stockFill += stockTarget > stockFill ? step : -step;
  }
  // Rows grow in and shrink away over a quarter of a second.
  if (removing)
    scale = std::max(0.0f, scale - dt / 0.25f);
  else if (scale < 1.0f)
    scale = std::min(1.0f, scale + dt / 0.25f);
}

// ---- The list -----------------------------------------------------------------------

SellingsPanel::SellingsPanel() {
  Instance = this;
  // Rows are appended in entry order, which sets up the rule that row i shows entry i. They start
  // at full size, as these products were already on sale.
  for (int i = 0; i < SellingsList::Count(); ++i) {
    _sellingComponents.emplace_back();
    _sellingComponents.back().Initialize(i, false);
  }
  SortRows();
  // The callback holds this panel's address, which stays right because the panel can be neither
  // copied nor moved.
  removedSubscription_ = SellingsList::OnRemoved.Subscribe([this](int i) { OnRemoved(i); });
}

SellingsPanel::~SellingsPanel() {
  // Releases the pause that OpenSaleComponent took, in case the panel goes away with its dialog
  // still open.
  if (saleDialogOpen && TimeController::Instance) TimeController::Instance->Panel(false);
  // If a newer panel was built before this one is destroyed, the pointer already names the newer
  // one and must be left alone.
  if (Instance == this) Instance = nullptr;
}

void SellingsPanel::AddSelling(const std::string& key, int id) {
  if (key == "OS") {
    const int series = Data::GetInt("OSSeries" + N(id), 0);
    for (int i = 0; i < SellingsList::Count(); ++i) {
      if (SellingsList::Office(i) == kOS && Data::GetInt("OSSeries" + N(SellingsList::Id(i)), 0) == series) {
        // The new version takes its series' place; the old one leaves the market.
        Data::SetInt(SellingsList::IdKey(i), id);
        // The number of entries has not changed, so the existing row is rebound in place rather
        // than a new one appended.
        if (Instance) Instance->OnAdded(i, true);
        return;
      }
    }
  }
  const int office = Variables::OfficeId(key);
  if (office < 0) return;
  const int index = SellingsList::Add(office, id);
  if (Instance) Instance->OnAdded(index, false);
}

// The rows are not touched here. The panel hears of the removal through its subscription and drops
// the row in OnRemoved, as it does for removals made elsewhere.
void SellingsPanel::RemoveSelling(int i) { SellingsList::Remove(i); }

void SellingsPanel::OnAdded(int index, bool tookOver) {
  if (tookOver) {
    if (index >= 0 && index < static_cast<int>(_sellingComponents.size()))
      _sellingComponents[static_cast<size_t>(index)].Initialize(index, false);
  } else if (index == static_cast<int>(_sellingComponents.size())) {
    // An index equal to the row count means the store grew by one entry at its end, so one new row
    // restores the match.
    _sellingComponents.emplace_back();
    _sellingComponents.back().Initialize(index, true);
  } else {
    // The rows lost step with the store (an edited save): bind them afresh.
    _sellingComponents.assign(static_cast<size_t>(SellingsList::Count()), SellingComponent{});
    for (size_t i = 0; i < _sellingComponents.size(); ++i) _sellingComponents[i].Initialize(static_cast<int>(i), false);
  }
  SortRows();
}

void SellingsPanel::OnRemoved(int index) {
  if (index < 0 || index >= static_cast<int>(_sellingComponents.size())) return;
  // Copied before the erase, which moves later rows into this slot. The copy lives on in the
  // leaving list only to shrink away.
  SellingComponent gone = _sellingComponents[static_cast<size_t>(index)];
  gone.removing = true;
  leaving.push_back(std::move(gone));
  _sellingComponents.erase(_sellingComponents.begin() + index);
  for (size_t a = static_cast<size_t>(index); a < _sellingComponents.size(); ++a) {
    // Initialize resets the scale to 1, so the old value is put back afterwards; otherwise a row
    // still growing in would jump to full size.
    const float kept = _sellingComponents[a].scale;
    _sellingComponents[a].Initialize(static_cast<int>(a), false);
    _sellingComponents[a].scale = kept;
  }
  if (saleDialogOpen) {
    // If the dialog's own product has gone, the dialog closes and the pause ends. If an earlier
    // entry went, the index follows its product: with the dialog on entry 4, removing entry 2
    // makes it 3.
    if (_saleComponent == index)
      CloseSaleDialog();
    else if (_saleComponent > index)
      --_saleComponent;
  }
  SortRows();
}

void SellingsPanel::SortRows() {
  displayOrder.resize(_sellingComponents.size());
  std::iota(displayOrder.begin(), displayOrder.end(), 0);
  // Only the indices are sorted, so row i still shows entry i. Equal revenues keep entry order:
  // 50, 80, 50 gives 1, 0, 2.
  std::stable_sort(displayOrder.begin(), displayOrder.end(), [this](int a, int b) {
    return _sellingComponents[static_cast<size_t>(a)].weeklyRevenue >
           _sellingComponents[static_cast<size_t>(b)].weeklyRevenue;
  });
}

void SellingsPanel::DailyUpdate(float t) {
  for (SellingComponent& row : _sellingComponents) row.UpdateRevenue(t);
  // Sorted after the refresh, because the comparison uses the weekly figures just read.
  SortRows();
}

void SellingsPanel::Update(float dt) {
  for (SellingComponent& row : _sellingComponents) row.Update(dt);
  for (SellingComponent& row : leaving) row.Update(dt);
  std::erase_if(leaving, [](const SellingComponent& r) { return r.scale <= 0.0f; });
}

// ---- The sale dialog ---------------------------------------------------------------

SaleDiscount SellingsPanel::Discount(int32_t price, int32_t popularity, int p) {
  p = std::clamp(p, 0, 100);
  // The division drops the fraction: a price of 999 at 20 % off becomes 79920 / 100 = 799.
  const int64_t newPrice = static_cast<int64_t>(price) * (100 - p) / 100;
  const int64_t q = popularity;
  // A popularity of 40 at 20 % off becomes 40 + 2 + 16 = 58. Each division is cut separately, so p
  // = 15 adds only 1 in the middle term.
  const int64_t newPopularity = q + p / 10 + 2 * p * q / 100;
  return {static_cast<int32_t>(newPrice),
          static_cast<int32_t>(std::clamp<int64_t>(newPopularity, INT32_MIN, INT32_MAX))};
}

void SellingsPanel::OpenSaleComponent(int i) {
  if (saleDialogOpen || i < 0 || i >= static_cast<int>(_sellingComponents.size())) return;
  const SellingComponent& row = _sellingComponents[static_cast<size_t>(i)];
  if (row._officeID == kOS || !row.saleButton) return;
  _saleComponent = i;
  saleDialogOpen = true;
  if (TimeController::Instance) TimeController::Instance->Panel(true);
}

void SellingsPanel::SelectSalePercent(int p) {
  if (!saleDialogOpen || _saleComponent < 0 || _saleComponent >= static_cast<int>(_sellingComponents.size())) return;
  // Both ends are kept out: 0 would store a sale percent of 100, which Initialize reads as no
  // sale, and 100 would make the price 0.
  p = std::clamp(p, 1, 99);
  SellingComponent& row = _sellingComponents[static_cast<size_t>(_saleComponent)];
  const std::string& K = row._key;
  const std::string n = N(row._id);
  const int32_t price = Data::GetInt(K + "Price" + n, 0);
  // The full price has to be saved before the discounted one overwrites it below.
  Data::SetInt(K + "OriginalPrice" + n, price);
  const SaleDiscount d = Discount(price, Data::GetInt(K + "Popularity" + n, 1), p);
  Data::SetInt(K + "Price" + n, d.price);
  Data::SetInt(K + "Popularity" + n, d.popularity);
  row.saleButton = false;
  row.saleLabel = true;
  row.saleText = "-" + N(p) + "%";
  // Stored as the share still charged, so 20 % off is kept as 80 and Initialize can rebuild the
  // same label later.
  Data::SetInt(K + "SalePercent" + n, 100 - p);
  row.UpdateRevenue(0.0f);
  CloseSaleDialog();
}

void SellingsPanel::CloseSaleDialog() {
  // A second close does nothing, so each Panel(false) here answers one opening of the dialog.
  if (!saleDialogOpen) return;
  saleDialogOpen = false;
  _saleComponent = -1;
  if (TimeController::Instance) TimeController::Instance->Panel(false);
}
