// Store logic of the products-on-sale list; see sellings_list.h.
#include "simulation/sellings_list.h"

#include "state/custom_debug.h"
#include "state/data.h"
#include "state/variables.h"

Event<int> SellingsList::OnRemoved;

int SellingsList::Count() { return Data::GetInt("Sellings", 0); }

int SellingsList::Office(int i) { return Data::GetInt(OfficeKey(i), 0); }

int SellingsList::Id(int i) { return Data::GetInt(IdKey(i), 0); }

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
    Data::SetInt(OfficeKey(i), Office(i + 1));
    Data::SetInt(IdKey(i), Id(i + 1));
  }
  // The freed last row no longer names a product.
  Data::DeleteInt(OfficeKey(count - 1));
  Data::DeleteInt(IdKey(count - 1));
  Data::SetInt("Sellings", count - 1);
  OnRemoved.Invoke(id);
  return true;
}
