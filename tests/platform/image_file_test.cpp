// Image files from outside the game: only real PNG and JPEG pictures within
// the limits are taken; anything else is refused with its reason.
#include "platform/image_file.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <atomic>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocation hooks (its header does not ship with every compiler).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
#endif

#include "platform/files.h"
#include "test_support/temp_dir.h"

namespace {

// Builds rows from the top, four bytes per pixel. Red and green wrap at 256, so x = 37 gives 259 -
// 256 = 3. The alpha of 200 makes a lost or forced alpha channel show up in the round trip.
RgbaImage Gradient(int w, int h) {
  RgbaImage img;
  img.width = w;
  img.height = h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      img.pixels.insert(img.pixels.end(), {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5), 128, 200});
    }
  }
  return img;
}

// The callback for stb's writer, which may deliver the file in several pieces. It therefore
// appends to the string that context points to.
void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

TEST(ImageFileTest, PngRoundTripsThroughAFile) {
  TempDir dir;
  const RgbaImage img = Gradient(13, 9);
  ASSERT_TRUE(ImageFile::WritePng(dir.path() / "logo-0.png", img));
  ImageLoadResult back = ImageFile::Load(dir.path() / "logo-0.png");
  ASSERT_EQ(back.error, ImageError::None);
  ASSERT_TRUE(back.image);
  EXPECT_EQ(*back.image, img);
  // Writing again replaces the older file whole.
  ASSERT_TRUE(ImageFile::WritePng(dir.path() / "logo-0.png", Gradient(2, 2)));
  EXPECT_EQ(ImageFile::Load(dir.path() / "logo-0.png").image->width, 2);
  // An image without pixels cannot be written, and the call reports that by returning false.
  EXPECT_FALSE(ImageFile::WritePng(dir.path() / "empty.png", RgbaImage{}));
}

TEST(ImageFileTest, JpegIsDecoded) {
  const RgbaImage img = Gradient(16, 8);
  std::string jpeg;
  // The 4 is the number of bytes per source pixel and 90 the quality. JPEG is lossy and stores no
  // alpha, so the checks below compare the dimensions and not the pixels.
  ASSERT_TRUE(stbi_write_jpg_to_func(AppendBytes, &jpeg, img.width, img.height, 4, img.pixels.data(), 90));
  ImageLoadResult r =
      ImageFile::Decode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size()));
  ASSERT_EQ(r.error, ImageError::None);
  EXPECT_EQ(r.image->width, 16);
  EXPECT_EQ(r.image->height, 8);
  // Decoding gives four bytes per pixel even though the JPEG has no alpha channel.
  EXPECT_EQ(r.image->pixels.size(), 16u * 8u * 4u);
}

TEST(ImageFileTest, RefusesWhatIsNotAnAcceptableImage) {
  TempDir dir;
  const std::string png = ImageFile::EncodePng(Gradient(8, 8));
  // A BMP header: stb could read it, but the game takes only PNG and JPEG.
  std::string bmp = "BM";
  bmp.resize(64, '\0');
  struct Case {
    const char* name;
    std::string bytes;
    ImageError error;
  };
  // Every name ends in .png, so the content has to decide. The 8 bytes of header-only.png are just
  // the PNG signature, while wide.png is a well-formed picture one pixel over the side limit.
  const Case cases[] = {
      {"text.png", "just some words", ImageError::NotAnImage},
      {"empty.png", "", ImageError::NotAnImage},
      {"truncated.png", png.substr(0, png.size() / 2), ImageError::NotAnImage},
      {"header-only.png", png.substr(0, 8), ImageError::NotAnImage},
      {"picture.bmp.png", bmp, ImageError::NotAnImage},
      {"wide.png", ImageFile::EncodePng(Gradient(ImageFile::kMaxSide + 1, 1)), ImageError::TooManyPixels},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Files::WriteAtomic(dir.path() / c.name, c.bytes));
    ImageLoadResult r = ImageFile::Load(dir.path() / c.name);
    EXPECT_EQ(r.error, c.error) << c.name;
    EXPECT_FALSE(r.image) << c.name;
  }
  EXPECT_EQ(ImageFile::Load(dir.path() / "missing.png").error, ImageError::Unreadable);
  // A folder exists but is not a file to read, so it gets the same reason as a missing one.
  EXPECT_EQ(ImageFile::Load(dir.path()).error, ImageError::Unreadable);

  // A file beyond the size limit is refused before it is read.
  const std::filesystem::path big = dir.path() / "big.png";
  ASSERT_TRUE(Files::WriteAtomic(big, png));
  // Growing the file keeps the valid PNG at its start, so being one byte over the limit is the
  // only ground for refusal.
  std::filesystem::resize_file(big, ImageFile::kMaxFileBytes + 1);
  EXPECT_EQ(ImageFile::Load(big).error, ImageError::FileTooBig);
}

#if defined(__SANITIZE_ADDRESS__)
// The largest allocation made while watching (the sanitizer's hook sees the
// decoder's allocations too).
std::atomic<bool> watching{false};
// Atomic, like the flag, because the hook runs on whichever thread allocates.
std::atomic<size_t> largest{0};
// Runs inside every allocation of the process, so it must not allocate anything itself. Sizes
// count only while the flag is set.
void OnMalloc(const volatile void*, size_t size) {
  if (watching && size > largest) largest = size;
}
// The hooks are installed as a pair, but frees have no bearing on the largest size.
void OnFree(const volatile void*) {}
#endif

TEST(ImageFileTest, APngWhoseChunksClaimMoreThanTheFileIsRefusedBeforeDecoding) {
#if defined(__SANITIZE_ADDRESS__)
  // A small picture whose data chunk claims almost 2 GiB: the decoder would
  // size its buffer from that claim.
  std::string png = ImageFile::EncodePng(Gradient(8, 8));
  // In a PNG the four bytes before a chunk's type hold its length, highest byte first. They become
  // 0x7FF0F0F0 here, just below 2 GiB.
  const size_t idat = png.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  png[idat - 4] = '\x7f';
  png[idat - 3] = png[idat - 2] = png[idat - 1] = '\xf0';
  ASSERT_LT(png.size(), 1000u);
  // A static, so that repeating the test in one process does not install the hooks again. They
  // stay in place afterwards, with the flag keeping them quiet.
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
  ASSERT_TRUE(installed);
  largest = 0;
  watching = true;
  const ImageLoadResult r =
      ImageFile::Decode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
  // Cleared before the checks, so that allocations made by the test framework are not counted.
  watching = false;
  EXPECT_EQ(r.error, ImageError::NotAnImage);
  // One MiB leaves ample room for decoding a file of under 1000 bytes, yet is far below the
  // claimed length.
  EXPECT_LT(largest.load(), size_t{1} << 20);
#else
  GTEST_SKIP() << "needs the sanitizer build's allocation hooks";
#endif
}

TEST(ImageFileTest, FolderListsSubfoldersThenPicturesByName) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "holiday");
  std::filesystem::create_directory(dir.path() / "Archive");
  std::filesystem::create_directory(dir.path() / ".hidden");
  // The content is just "x", so the listing goes by name and extension without decoding. An
  // extension in capitals counts, while other types and names starting with a dot are left out.
  for (const char* name : {"b.PNG", "a.jpeg", "C.jpg", "notes.txt", ".secret.png"}) {
    ASSERT_TRUE(Files::WriteAtomic(dir.path() / name, "x"));
  }
  bool readable = false;
  std::vector<ImageFolderEntry> entries = ImageFile::ListFolder(dir.path(), readable);
  EXPECT_TRUE(readable);
  std::vector<std::string> names;
  for (const auto& e : entries) names.push_back(e.name + (e.isFolder ? "/" : ""));
  // Sorting ignores case: in plain byte order "C.jpg" would come before "a.jpeg".
  EXPECT_EQ(names, (std::vector<std::string>{"Archive/", "holiday/", "a.jpeg", "b.PNG", "C.jpg"}));

  // The flag is still true from the listing above, so the call itself must set it to false.
  ImageFile::ListFolder(dir.path() / "nowhere", readable);
  EXPECT_FALSE(readable);
}

}  // namespace
