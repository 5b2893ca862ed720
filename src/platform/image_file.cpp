// PNG/JPEG checks and decoding on stb_image, PNG encoding on stb_image_write.
// The stb implementations come from the system's libstb.
#include "platform/image_file.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "platform/files.h"

namespace {

// The size test comes first because the comparison reads eight bytes; shorter or empty input is
// simply not a PNG.
bool IsPng(std::span<const uint8_t> b) {
  static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  return b.size() >= 8 && std::equal(sig, sig + 8, b.begin());
}

// Each byte is widened before its shift, as a plain byte would become a signed int and could
// overflow at 24 bits. Bytes 00 00 00 0D give 13.
uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Whether every chunk of a PNG fits in the file and IHDR comes first. The
// decoder sizes its buffers from the lengths the chunks claim, so a tiny
// file claiming a 2 GiB chunk would make it ask for that much memory.
bool PngChunksFit(std::span<const uint8_t> b) {
  // Chunks start after the eight signature bytes, which the caller has already matched with IsPng.
  size_t at = 8;
  bool first = true;
  while (at < b.size()) {
    if (b.size() - at < 12) return false;  // length, type and checksum at least
    const uint32_t length = BigEndian32(b.data() + at);
    // Subtracting from what remains, instead of adding to the claimed length, cannot wrap. In a
    // 100-byte file the chunk at 8 has room for 80 data bytes, so a claim of 81 is refused.
    if (length > b.size() - at - 12) return false;
    const bool header = std::equal(b.begin() + static_cast<std::ptrdiff_t>(at) + 4,
                                   b.begin() + static_cast<std::ptrdiff_t>(at) + 8, "IHDR");
    // Refuses both a first chunk that is not IHDR and a second IHDR later on.
    if (first != header) return false;
    first = false;
    if (std::equal(b.begin() + static_cast<std::ptrdiff_t>(at) + 4, b.begin() + static_cast<std::ptrdiff_t>(at) + 8,
                   "IEND"))
      return true;
    // Steps over length, type, data and checksum: a 13-byte IHDR at 8 leads to the next chunk at
    // 33. The check above keeps this within the file.
    at += 12 + static_cast<size_t>(length);
  }
  return false;  // no end chunk: the file is cut
}

// Looks at the opening bytes only; damage further in is left for the decoder to find.
bool IsJpeg(std::span<const uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

ImageLoadResult Fail(ImageError error) { return ImageLoadResult{std::nullopt, error}; }

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The PNG writer may deliver its output in several pieces, so each is added to the end of the
// string.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::string*>(context);
  if (size > 0) out->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

namespace ImageFile {

ImageLoadResult Decode(std::span<const uint8_t> bytes) {
  // This limit comes first, which also guarantees that the size fits the int that stb_image takes.
  if (bytes.size() > kMaxFileBytes) return Fail(ImageError::FileTooBig);
  if (!IsPng(bytes) && !IsJpeg(bytes)) return Fail(ImageError::NotAnImage);
  if (IsPng(bytes) && !PngChunksFit(bytes)) return Fail(ImageError::NotAnImage);
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  // Read the header first so an enormous picture is refused before any
  // memory is spent on its pixels.
  if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) return Fail(ImageError::NotAnImage);
  if (w <= 0 || h <= 0) return Fail(ImageError::NotAnImage);
  if (w > kMaxSide || h > kMaxSide) return Fail(ImageError::TooManyPixels);
  // The final 4 asks for RGBA whatever the file stores, while `channels` receives the file's own
  // count. With both sides at 4096 the pixels take 67,108,864 bytes.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
  if (!pixels) return Fail(ImageError::NotAnImage);
  RgbaImage image;
  image.width = w;
  image.height = h;
  image.pixels.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4u);
  stbi_image_free(pixels);
  return ImageLoadResult{std::move(image), ImageError::None};
}

ImageLoadResult Load(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return Fail(ImageError::Unreadable);
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return Fail(ImageError::Unreadable);
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (size > kMaxFileBytes) return Fail(ImageError::FileTooBig);
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(ImageError::Unreadable);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  // An empty file skips the read and is refused by Decode as NotAnImage. A file that shrank since
  // its size was taken fails the read and counts as Unreadable.
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    return Fail(ImageError::Unreadable);
  }
  return Decode(bytes);
}

std::string EncodePng(const RgbaImage& image) {
  std::string out;
  // The encoder trusts the dimensions and reads width * height * 4 bytes, so a shorter pixel
  // buffer must be turned away here.
  if (image.Empty() ||
      image.pixels.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4u) {
    return out;
  }
  if (!stbi_write_png_to_func(AppendBytes, &out, image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
    // Drops any partial output, since WritePng takes a non-empty string as success.
    out.clear();
  }
  return out;
}

bool WritePng(const std::filesystem::path& path, const RgbaImage& image) {
  const std::string bytes = EncodePng(image);
  if (bytes.empty()) return false;
  return Files::WriteAtomic(path, bytes);
}

// Judges the name alone: "logo.PNG" passes, "logo.png.txt" does not, and neither does a file named
// just ".png", which has no extension.
bool HasImageExtension(const std::filesystem::path& path) {
  const std::string ext = Lower(path.extension().string());
  return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

std::vector<ImageFolderEntry> ListFolder(const std::filesystem::path& folder, bool& readable) {
  std::vector<ImageFolderEntry> folders, files;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, std::filesystem::directory_options::skip_permission_denied, ec);
  readable = !ec;
  if (ec) return {};
  for (const auto end = std::filesystem::directory_iterator(); it != end; it.increment(ec)) {
    if (ec) break;
    const std::filesystem::path& p = it->path();
    std::string name = p.filename().string();
    if (name.empty() || name[0] == '.') continue;
    // A separate error code lets one entry whose type cannot be read, such as a broken link, be
    // skipped without ending the listing.
    std::error_code typeError;
    if (it->is_directory(typeError)) {
      folders.push_back({name, p, true});
    } else if (it->is_regular_file(typeError) && HasImageExtension(p)) {
      files.push_back({name, p, false});
    }
  }
  auto byName = [](const ImageFolderEntry& a, const ImageFolderEntry& b) {
    const std::string la = Lower(a.name), lb = Lower(b.name);
    // Names equal but for case fall back to an exact comparison, so "A.png" comes before "a.png"
    // whatever order the folder was read in.
    return la != lb ? la < lb : a.name < b.name;
  };
  std::sort(folders.begin(), folders.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  folders.insert(folders.end(), files.begin(), files.end());
  return folders;
}

}  // namespace ImageFile
