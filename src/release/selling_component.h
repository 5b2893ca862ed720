// The player's products on sale as the main screen shows them: one row
// (`SellingComponent`) per entry of the sellings list with its revenue, stock,
// popularity and ten-week history, and the list's own operations
// (`SellingsPanel`): putting a released product on sale (a new version of an
// operating system takes its series' place), taking one off, the daily
// refresh that orders the rows by this week's revenue, and the sale dialog
// that gives a product its one discount.
//
// The list itself lives in the save (SellingsList); the rows mirror it and
// follow every removal, including the daily sales' own.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/event.h"
#include "state/value_types.h"

// One row of the sellings list.
class SellingComponent {
 public:
  int _devID = 0;  // entry index
  int _officeID = 0;
  int _id = 0;
  std::string _key;
  int64_t weeklyRevenue = 0;
  bool _isFree = false;
  bool _isNewGraph = true;
  bool _optimizedAnimations = true;
  bool _sidePanelActive = false;

  // What the row shows. The figures are kept as numbers and made into text
  // only when the row is drawn: the daily refresh touches every row, the
  // screen shows a few of them.
  std::string title;
  int64_t totalRevenue = 0;  // copies given away for a free product
  int32_t popularityPercent = 10;
  Color popularityColor{1, 1, 1, 1};
  bool stockShown = true;        // the stock bar's background
  float stockFill = 1.0f;        // shown fill of the stock bar
  float stockTarget = 1.0f;      // where the fill is moving
  float stockSpeed = 0.0f;       // fill per second while moving
  std::vector<int64_t> history;  // ten weeks, oldest first
  bool listButton = false;       // operating systems: open in the product browser
  bool saleButton = true;
  bool saleLabel = false;
  std::string saleText;  // "-20%"
  float scale = 1.0f;    // pop-in and removal
  bool removing = false;

  // "1.2M$ / +34K$" (a free product: copies, without the dollar signs).
  std::string RevenueText() const;
  // "40%".
  std::string PopularityText() const;

  // Binds the row to entry `i`; with `popIn` it grows in from nothing.
  void Initialize(int i, bool popIn);
  // Refreshes the figures; the stock bar moves over `t` seconds.
  void UpdateRevenue(float t);
  // A click on the row shows or hides its side panel.
  void Click() { _sidePanelActive = !_sidePanelActive; }
  // Per frame: the stock bar and the pop-in.
  void Update(float dt);

 private:
  // The ten-week history from the stored weekly figures (nullptr: none yet).
  void SetHistory(const std::vector<int64_t>* stored);
};

// The result of a discount of `percent` on a product.
struct SaleDiscount {
  int32_t price = 0;
  int32_t popularity = 0;
};

class SellingsPanel {
 public:
  static inline SellingsPanel* Instance = nullptr;

  // The discounts the sale dialog offers, in percent.
  static constexpr std::array<int, 4> kSalePercents = {10, 20, 30, 50};

  // What the panel asks of the rest of the game; empty hooks do nothing.
  struct Hooks {
    std::function<void(int, int)> openInBrowser;  // CreatedList.OpenAppComponent(kind, number)
  };

  // Creates one row per entry already on sale and follows the list's removals.
  SellingsPanel();
  ~SellingsPanel();
  SellingsPanel(const SellingsPanel&) = delete;
  SellingsPanel& operator=(const SellingsPanel&) = delete;

  Hooks hooks;

  // Rows in entry order: row i shows entry i.
  std::vector<SellingComponent> _sellingComponents;
  // Entry indices in the order the screen shows them (highest weekly revenue first).
  std::vector<int> displayOrder;
  // Rows on their way out (shrinking), drawn until they vanish.
  std::vector<SellingComponent> leaving;
  int _saleComponent = -1;
  bool saleDialogOpen = false;

  // Puts product `id` of kind key `key` on sale (an operating system takes
  // over the entry of an earlier version of its series). Works without a
  // panel; the panel's rows follow when there is one.
  static void AddSelling(const std::string& key, int id);
  // Takes entry `i` off sale; later entries move down. An index outside the
  // list changes nothing.
  static void RemoveSelling(int i);

  // The main screen's daily refresh: every row's figures (the stock bar
  // moving over `t` seconds), then the display order.
  void DailyUpdate(float t);
  void Update(float dt);

  // The sale dialog for entry `i` (not for operating systems or a product
  // already discounted). Pauses the game while it is open.
  void OpenSaleComponent(int i);
  // Gives the dialog's product a discount of `p` percent and closes the dialog.
  void SelectSalePercent(int p);
  // Closes the dialog without a discount.
  void CloseSaleDialog();

  // The discount maths: price x (100 - p) / 100 and popularity
  // q + p / 10 + 2 x p x q / 100, whole numbers, in a width that cannot
  // overflow (the popularity is not capped at 100).
  static SaleDiscount Discount(int32_t price, int32_t popularity, int p);

 private:
  void OnAdded(int index, bool tookOver);
  void OnRemoved(int index);
  void SortRows();
  Subscription removedSubscription_;
};
