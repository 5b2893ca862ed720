// Fuzz target: the glyph cache file kept in the data folder for the next
// start. Reading it must never crash, hang or leak; a file that reads holds
// exactly its glyphs' pixels, and writing the set again gives the same file
// byte for byte.
//
// The file ends in a digest of the rest, which almost every mutation breaks;
// so an input whose first byte is odd has the right digest added, and the
// fuzzing reaches the reading behind the check. An even first byte writes the
// rest as it stands.
#include <cstring>

#include "fuzz_support.h"
#include "platform/files.h"
#include "platform/ui/glyph_cache.h"
#include "platform/ui/picture_digest.h"

namespace {
constexpr std::string_view kKey = "fuzz";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  if (size == 0) return 0;
  std::string bytes(FuzzSupport::Text(data + 1, size - 1));
  if (data[0] & 1) {
    PictureDigest digest;
    digest.Add(bytes.data(), bytes.size());
    const uint64_t value = digest.Value();
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  const std::filesystem::path file = FuzzSupport::ScratchFolder() / "glyphs.bin";
  FuzzSupport::WriteFile(file, bytes);
  const std::optional<GlyphCache::Set> set = GlyphCache::Read(file, kKey);
  if (!set) return 0;

  size_t pixels = 0;
  for (const GlyphCache::Glyph& g : set->glyphs) {
    if (g.width == 0 || g.height == 0 || g.width > 1024 || g.height > 1024) __builtin_trap();
    pixels += size_t{g.width} * g.height;
  }
  if (pixels != set->pixels.size()) __builtin_trap();

  const std::filesystem::path again = FuzzSupport::ScratchFolder() / "glyphs-again.bin";
  if (!GlyphCache::Write(again, kKey, *set)) __builtin_trap();
  const std::optional<std::string> written = Files::ReadText(again);
  if (!written || *written != bytes) __builtin_trap();
  return 0;
}
