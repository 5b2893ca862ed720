// A data folder of its own for a benchmark run, so the figures never touch
// a player's saves; removed again at the end.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/device.h"
#include "platform/key_value_store.h"
#include "state/custom_debug.h"

struct BenchFolder {
  std::filesystem::path path;
  BenchFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "sd-bench-XXXXXX").string();
    path = mkdtemp(tmpl.data()) ? std::filesystem::path(tmpl) : std::filesystem::temp_directory_path();
    Device::SetDataFolder(path);
    KeyValueStore::ReopenAt(path / "prefs.sqlite3");
    CustomDebug::SetPlatformLogSink([](std::string_view, bool) {});
  }
  ~BenchFolder() {
    KeyValueStore::ReopenAt(path / "closed.sqlite3");
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};
