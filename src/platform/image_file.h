// Image files the player brings in from outside the game (a company logo
// picked from the computer): checking and decoding PNG and JPEG files with
// stb_image, listing a folder's image files for the picker, and writing an
// image back out as PNG. A file from outside is never trusted: it must be a
// PNG or JPEG by its content, no bigger than the limits below, and decode
// cleanly; anything else is refused with a reason and changes nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Decoded pixels, four bytes (red, green, blue, alpha) per pixel, rows top down.
struct RgbaImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;
  bool Empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
  bool operator==(const RgbaImage&) const = default;
};

// Why a file was refused.
enum class ImageError {
  None,
  Unreadable,     // missing, a folder, or cannot be opened
  FileTooBig,     // more bytes than kMaxFileBytes
  NotAnImage,     // not a PNG or JPEG by its content, or damaged
  TooManyPixels,  // wider or taller than kMaxSide
};

struct ImageLoadResult {
  std::optional<RgbaImage> image;  // set exactly when error is None
  ImageError error = ImageError::None;
};

// One entry of a folder as the picker shows it.
struct ImageFolderEntry {
  std::string name;
  std::filesystem::path path;
  bool isFolder = false;
};

namespace ImageFile {

// Limits on an image from outside: a logo needs nothing near them, and they
// keep a huge or hostile file from eating memory or the data folder.
constexpr uintmax_t kMaxFileBytes = 20u * 1024u * 1024u;
constexpr int32_t kMaxSide = 4096;

// Reads and decodes an image file (PNG or JPEG only).
ImageLoadResult Load(const std::filesystem::path& path);
// Decodes image bytes already in memory under the same rules.
ImageLoadResult Decode(std::span<const uint8_t> bytes);
// PNG bytes of an image; empty when the image is empty.
std::string EncodePng(const RgbaImage& image);
// Writes the image as a PNG file through a temporary file, so an older file
// at `path` is replaced whole or kept. False when nothing could be written.
bool WritePng(const std::filesystem::path& path, const RgbaImage& image);

// Whether a file name ends in .png, .jpg or .jpeg (any case).
bool HasImageExtension(const std::filesystem::path& path);
// The visible sub-folders and image files of `folder`, folders first, each
// group sorted by name without regard to case. A folder that cannot be read
// gives an empty list and sets `readable` to false.
std::vector<ImageFolderEntry> ListFolder(const std::filesystem::path& folder, bool& readable);

}  // namespace ImageFile
