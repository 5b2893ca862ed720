// The save that the gallery's demo states stage their pictures in: the
// profile's own, or a fresh one when it has none, with the amounts a picture
// needs raised to at least what it shows and never lowered below what the
// profile already has.
#pragma once

#include <cstdint>
#include <string_view>

namespace DemoSave {
// Starts a fresh save when the profile has none to stage the picture in.
void Ensure();
// Raises the whole number `key` to `value` where it is lower.
void AtLeast(std::string_view key, int32_t value);
// Tops the balance up to `money` where it is lower.
void BalanceAtLeast(int64_t money);
}  // namespace DemoSave
