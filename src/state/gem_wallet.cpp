/*
 * Keeps the gem balance in one stored setting, read again through Balance before every change.
 */
#include "state/gem_wallet.h"

#include <algorithm>

#include "state/data.h"

int32_t GemWallet::Balance() { return std::max<int32_t>(Data::GetIntSetting("Gems", 0), 0); }

bool GemWallet::Add(int32_t amount) {
  if (amount < 0) return false;
  const int32_t gems = Balance();
  // Comparing with the room left means the sum is only formed when it fits.
  Data::SetIntSetting("Gems", amount > kMaxGems - gems ? kMaxGems : gems + amount);
  return true;
}

bool GemWallet::Remove(int32_t amount) {
  if (amount < 0) return false;
  const int32_t gems = Balance();
  if (gems < amount) return false;
  Data::SetIntSetting("Gems", gems - amount);
  return true;
}
