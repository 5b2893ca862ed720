// Fuzz target: the store file itself (prefs.sqlite3), as a crash, a full
// disk or another program may leave it. Opening it, its check, reading every
// key and a write must never crash, hang or leak; a store found damaged
// refuses the write.
#include "fuzz_support.h"
#include "platform/key_value_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  namespace fs = std::filesystem;
  const fs::path folder = FuzzSupport::ScratchFolder() / "store";
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
  FuzzSupport::WriteFile(folder / "prefs.sqlite3", FuzzSupport::Text(data, size));
  KeyValueStore store(folder / "prefs.sqlite3");
  if (!store.IsOpen()) return 0;
  for (const std::string& key : store.Keys()) {
    (void)store.GetString(key);
    (void)store.GetInt(key);
  }
  const bool damaged = store.Damaged();
  if (store.SetString("settings", "{}") && damaged) __builtin_trap();
  return 0;
}
