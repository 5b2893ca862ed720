// Fuzz target: an image file the player picks as a company logo. Decoding it
// must never crash, hang or leak; a picture that decodes is within the size
// limits and has all its pixels, and (when small) writes a PNG that decodes to
// the same.
#include "fuzz_support.h"
#include "platform/image_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  const ImageLoadResult result = ImageFile::Decode(std::span<const uint8_t>(data, size));
  if (result.image.has_value() != (result.error == ImageError::None)) __builtin_trap();
  if (!result.image) return 0;
  const RgbaImage& image = *result.image;
  if (image.width <= 0 || image.height <= 0 || image.width > ImageFile::kMaxSide || image.height > ImageFile::kMaxSide)
    __builtin_trap();
  if (image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4u)
    __builtin_trap();
  if (static_cast<size_t>(image.width) * static_cast<size_t>(image.height) > 256u * 256u) return 0;  // keeps runs quick
  const std::string png = ImageFile::EncodePng(image);
  const ImageLoadResult again =
      ImageFile::Decode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
  if (!again.image || !(*again.image == image)) __builtin_trap();
  return 0;
}
