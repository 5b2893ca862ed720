#include "platform/ui/glyph_cache.h"

#include <sys/stat.h>

#include <cstring>
#include <type_traits>

#include "platform/files.h"
#include "platform/ui/picture_digest.h"

namespace GlyphCache {
namespace {
// The file: magic, format, the key (length first), the glyph count, the
// glyphs, their pixels, and a digest of everything before it.
constexpr char kMagic[8] = {'S', 'D', 'G', 'L', 'Y', 'P', 'H', 'S'};
constexpr uint32_t kFormat = 1;
// Far above any table's needs; a count or box past these is a damaged file.
constexpr uint32_t kMaxGlyphs = 1u << 20;
constexpr uint32_t kMaxSide = 1024;

static_assert(std::is_trivially_copyable_v<Glyph> && sizeof(Glyph) == 28);

template <typename T>
void Put(std::string& out, const T& v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Reads a T at `at` when the bytes hold one, moving `at` past it.
template <typename T>
bool Take(std::string_view in, size_t& at, T& v) {
  if (in.size() - at < sizeof v) return false;
  std::memcpy(&v, in.data() + at, sizeof v);
  at += sizeof v;
  return true;
}

uint64_t DigestOf(std::string_view bytes) {
  PictureDigest d;
  d.Add(bytes.data(), bytes.size());
  return d.Value();
}
}  // namespace

std::string FileStamp(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return file.string() + " " + std::to_string(st.st_size) + " bytes, changed " + std::to_string(st.st_mtim.tv_sec) +
         "." + std::to_string(st.st_mtim.tv_nsec);
}

std::optional<Set> Read(const std::filesystem::path& file, std::string_view key) {
  std::optional<std::string> bytes = Files::ReadText(file);
  if (!bytes || bytes->size() < sizeof kMagic + sizeof(uint64_t)) return std::nullopt;
  const std::string_view all(*bytes);
  const std::string_view body = all.substr(0, all.size() - sizeof(uint64_t));
  uint64_t digest = 0;
  std::memcpy(&digest, all.data() + body.size(), sizeof digest);
  if (std::memcmp(body.data(), kMagic, sizeof kMagic) != 0 || digest != DigestOf(body)) return std::nullopt;

  size_t at = sizeof kMagic;
  uint32_t format = 0, keySize = 0, count = 0;
  if (!Take(body, at, format) || format != kFormat || !Take(body, at, keySize) || keySize != key.size() ||
      body.size() - at < keySize || body.substr(at, keySize) != key)
    return std::nullopt;
  at += keySize;
  if (!Take(body, at, count) || count > kMaxGlyphs || (body.size() - at) / sizeof(Glyph) < count) return std::nullopt;
  Set set;
  set.glyphs.resize(count);
  // An empty set has no glyph storage to copy into (memcpy takes no null).
  if (count > 0) std::memcpy(set.glyphs.data(), body.data() + at, size_t{count} * sizeof(Glyph));
  at += size_t{count} * sizeof(Glyph);
  uint64_t pixels = 0;
  for (const Glyph& g : set.glyphs) {
    if (g.width == 0 || g.height == 0 || g.width > kMaxSide || g.height > kMaxSide) return std::nullopt;
    pixels += uint64_t{g.width} * g.height;
  }
  if (pixels != body.size() - at) return std::nullopt;
  bytes->resize(body.size());
  bytes->erase(0, at);
  set.pixels = std::move(*bytes);
  return set;
}

bool Write(const std::filesystem::path& file, std::string_view key, const Set& set) {
  std::string out;
  out.reserve(64 + key.size() + set.glyphs.size() * sizeof(Glyph) + set.pixels.size());
  out.append(kMagic, sizeof kMagic);
  Put(out, kFormat);
  Put(out, static_cast<uint32_t>(key.size()));
  out.append(key);
  Put(out, static_cast<uint32_t>(set.glyphs.size()));
  out.append(reinterpret_cast<const char*>(set.glyphs.data()), set.glyphs.size() * sizeof(Glyph));
  out.append(set.pixels);
  Put(out, DigestOf(out));
  return Files::WriteAtomic(file, out);
}

}  // namespace GlyphCache
