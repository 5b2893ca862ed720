// Store logic of the products-on-sale list; see sellings_list.h.
#include "simulation/sellings_list.h"

#include <memory>
#include <vector>

#include "state/custom_debug.h"
#include "state/data.h"
#include "state/variables.h"

Event<int> SellingsList::OnRemoved;

namespace {

// The row keys, built once per row index for the run: the daily and weekly
// steps read every row several times a day.
struct RowKeys {
  StoreKey office, id;
};
const RowKeys& KeysOf(int i) {
  static std::vector<std::unique_ptr<RowKeys>> rows;
  const size_t at = static_cast<size_t>(i);
  while (rows.size() <= at) {
    const int n = static_cast<int>(rows.size());
    rows.push_back(
        std::make_unique<RowKeys>(RowKeys{StoreKey(SellingsList::OfficeKey(n)), StoreKey(SellingsList::IdKey(n))}));
  }
  return *rows[at];
}

const StoreKey& CountKey() {
  static const StoreKey key("Sellings");
  return key;
}

}  // namespace

int SellingsList::Count() { return Data::GetInt(CountKey(), 0); }

int SellingsList::Office(int i) { return i < 0 ? Data::GetInt(OfficeKey(i), 0) : Data::GetInt(KeysOf(i).office, 0); }

int SellingsList::Id(int i) { return i < 0 ? Data::GetInt(IdKey(i), 0) : Data::GetInt(KeysOf(i).id, 0); }

bool SellingsList::AnyReleased() {
  for (const std::string& K : Variables::OfficeKeys)
    if (Data::GetInt(K + "RealAmount", 0) > 0) return true;
  return false;
}

int SellingsList::Add(int office, int id) {
  int index = Count();
  Data::SetInt(OfficeKey(index), office);
  Data::SetInt(IdKey(index), id);
  Data::SetInt("Sellings", index + 1);
  return index;
}

bool SellingsList::Remove(int id) {
  int count = Count();
  if (id < 0 || id >= count) {
    CustomDebug::LogError("Remove selling error: " + std::to_string(id));
    return false;
  }
  for (int i = id; i + 1 < count; ++i) {
    Data::SetInt(KeysOf(i).office, Office(i + 1));
    Data::SetInt(KeysOf(i).id, Id(i + 1));
  }
  // The freed last row no longer names a product.
  Data::DeleteInt(OfficeKey(count - 1));
  Data::DeleteInt(IdKey(count - 1));
  Data::SetInt("Sellings", count - 1);
  OnRemoved.Invoke(id);
  return true;
}
