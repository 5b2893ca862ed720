/*
 * Each helper asks Data first and writes only on a missing record or a strictly lower amount.
 */
#include "state/ui/demo_save.h"

#include "state/data.h"

namespace DemoSave {

void Ensure() {
  if (!Data::HasSaveRecord()) Data::StartFreshSave();
}

void AtLeast(std::string_view key, int32_t value) {
  if (Data::GetInt(key) < value) Data::SetInt(key, value);
}

void BalanceAtLeast(int64_t money) {
  if (Data::GetLong("Balance", 0) < money) Data::SetLong("Balance", money);
}

}  // namespace DemoSave
