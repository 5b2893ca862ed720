// The list of the player's products on sale, kept in the save: "Sellings"
// rows, each naming a product by its kind ("SellingOffice<i>") and its number
// within the kind ("SellingId<i>"). The daily sales and the weekly popularity
// walk it in index order; the main screen shows one row per entry and listens
// to OnRemoved to drop its row when a product leaves the market.
#pragma once

#include <string>

#include "platform/event.h"

class SellingsList {
 public:
  // Number of rows (save integer "Sellings").
  static int Count();
  // Kind index and product number of row `i`.
  static int Office(int i);
  static int Id(int i);
  // The store keys of row `i`.
  static std::string OfficeKey(int i) { return "SellingOffice" + std::to_string(i); }
  static std::string IdKey(int i) { return "SellingId" + std::to_string(i); }

  // Appends a row for product `id` of kind `office` (a release put on sale)
  // and answers its index.
  static int Add(int office, int id);
  // Removes row `id`: every later row moves down one index and "Sellings"
  // falls by one. An index outside the list is logged and changes nothing
  // (answers false). Raises OnRemoved(id) after the store has changed.
  static bool Remove(int id);

  // Whether the company has released any product yet (a kind's
  // "<K>RealAmount" above 0): an empty list then means everything sold out
  // or left the market, not that nothing was ever on sale.
  static bool AnyReleased();

  // Raised with the removed index once the rows have moved down.
  static Event<int> OnRemoved;
};
