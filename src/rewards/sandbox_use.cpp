/*
 * Keeps the slot's mark as a flag in the save and the mark of each shared value as a profile
 * setting of its own.
 */
#include "rewards/sandbox_use.h"

#include <string>

#include "state/data.h"

namespace {
constexpr std::string_view kFlag = "SandboxUsed";
// One settings flag per touched key.
std::string TouchedKey(std::string_view key) { return "SandboxTouched." + std::string(key); }
}  // namespace

namespace SandboxUse {

bool Used() { return Data::GetBool(kFlag, false); }

void Mark() { Data::SetBool(kFlag, true); }

bool SlotCounts() { return !Used() && Data::GetInt("GameMode", 0) != 1; }

void MarkProfileValue(std::string_view key) {
  // An empty key would store the bare prefix as a flag.
  if (!key.empty()) Data::SetBoolSetting(TouchedKey(key), true);
}

bool ProfileValueTouched(std::string_view key) { return !key.empty() && Data::GetBoolSetting(TouchedKey(key), false); }

}  // namespace SandboxUse
