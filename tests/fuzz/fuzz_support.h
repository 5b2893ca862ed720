// What the fuzz targets share: a silent log (a reader reports every text it
// cannot read, and printing those would drown the fuzzer's own output), a
// scratch folder for readers that read files, and the input as text.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "state/custom_debug.h"

namespace FuzzSupport {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

inline void QuietLog() {
  static const bool once = [] {
    CustomDebug::SetPlatformLogSink([](std::string_view, bool) {});
    return true;
  }();
  (void)once;
}

// One folder per fuzzing process, removed when it ends.
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "sd-fuzz-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    const std::filesystem::path path = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
    static const struct Remover {
      std::filesystem::path path;
      ~Remover() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
      }
    } remover{path};
    return path;
  }();
  return folder;
}

}  // namespace FuzzSupport
