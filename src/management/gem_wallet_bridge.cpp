// Gem payments on the profile-wide setting "Gems".
#include "management/gem_wallet_bridge.h"

#include "state/data.h"

bool GemWalletBridge::RemoveGems(int amount) {
  if (amount < 0) return false;
  const int gems = Gems();
  if (gems < amount) return false;
  Data::SetIntSetting("Gems", gems - amount);
  return true;
}

int GemWalletBridge::Gems() { return Data::GetIntSetting("Gems", 0); }
