// What the fuzz targets share: a silent log (a reader reports every text it
// cannot read, and printing those would drown the fuzzer's own output), a
// scratch folder and plain file writes for readers that read files, and the
// input as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "state/custom_debug.h"
#include "test_support/temp_dir.h"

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

// One folder per fuzzing process, removed when it ends. It lies in memory
// where the system has a memory file system: the game's atomic writes wait
// for the disk, and a file reader's run would be mostly waiting.
inline const std::filesystem::path& ScratchFolder() {
  static const bool inMemory = [] {
    std::error_code ec;
    if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm", ec))
      setenv("TMPDIR", "/dev/shm", 0);
    return true;
  }();
  (void)inMemory;
  static const TempDir folder;
  return folder.path();
}

// A plain write: the readers do not care how a file came to be, and the
// game's own atomic writes wait for the disk.
inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) __builtin_trap();
}

}  // namespace FuzzSupport
