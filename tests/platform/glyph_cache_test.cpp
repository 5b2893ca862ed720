// The Chinese glyphs drawn at the first start are kept in the data folder
// and used again at the next: the atlas comes out the same byte for byte,
// and a kept file that is damaged or was made for other characters or
// another font file is drawn afresh.
#include "build_paths.h"
#include "platform/ui/glyph_cache.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/ui/fonts.h"
#include "platform/ui/headless.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/utf8.h"
#include "test_support/temp_dir.h"

namespace fs = std::filesystem;

namespace {
// The same number names the lang-10.json table written below and is handed to Data::SetLanguage,
// so the two cannot drift apart.
constexpr int kChinese = 10;

// Holds copies, not pointers into ImGui, so that two starts can be compared after the interface of
// each has gone out of scope.
struct Atlas {
  std::vector<unsigned char> pixels;
  std::vector<float> glyphs;  // every glyph of every font: code, box, texture place, advance
  bool kept = false;
};

// The shipped content with a small Chinese table, and a data folder of its own.
class KeptGlyphsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // FileStamp gives an empty string for a file that is not there. The check comes before any
    // folder is switched, which TearDown relies on.
    if (GlyphCache::FileStamp(std::string(SD_NOTO_CJK_FONT_DIR) + "/NotoSansCJK-Regular.ttc").empty())
      GTEST_SKIP() << "the Noto CJK font is not installed (scripts/install-deps)";
    previousAssets = Resources::AssetsDir();
    previousData = Device::DataFolder();
    // The tests rewrite a language table, so they work on a copy and leave the source tree as it
    // is.
    fs::copy(fs::path(SD_SOURCE_DIR) / "assets", dir.path() / "assets", fs::copy_options::recursive);
    // These texts would add characters of their own to those of the table written next.
    for (const std::string file : {"Reviews/lang-", "Reviews/grammar-", "Training/lang-"})
      fs::remove(dir.path() / "assets" / (file + std::to_string(kChinese) + ".json"));
    WriteTable(150);
    Resources::SetAssetsDir(dir.path() / "assets");
    Device::SetDataFolder(dir.path() / "data");
    // The folders are switched first, so that the resets and the language choice already work with
    // the temporary ones.
    Data::ResetAll();
    LanguageController::Reset();
    Data::SetLanguage(kChinese);
  }
  void TearDown() override {
    // TearDown runs even when SetUp skips. The path is then still empty, and there is nothing to
    // put back.
    if (previousAssets.empty()) return;
    Data::ResetAll();
    Resources::SetAssetsDir(previousAssets);
    Device::SetDataFolder(previousData);
    LanguageController::Reset();
  }

  // A Chinese table whose one text holds `count` ideographs.
  void WriteTable(int count) {
    std::string text;
    // The step of 11 keeps the code points distinct: 150 of them run from 0x4E00 to 0x5467, and a
    // count of 151 adds just 0x5472.
    for (int i = 0; i < count; ++i) Utf8::Append(text, 0x4E00 + static_cast<uint32_t>(i) * 11);
    std::ofstream(dir.path() / "assets" / "Languages" / ("lang-" + std::to_string(kChinese) + ".json"))
        << R"({"values": [{"id": "menu_new_game", "value": ")" << text << R"("}]})";
  }

  fs::path KeptFile() const { return dir.path() / "data" / "cache" / "glyphs-zh-CN.bin"; }

  // Starts the interface as the game does and takes its font atlas.
  static Atlas Start() {
    HeadlessImGui imgui;
    const ImFontAtlas* fonts = ImGui::GetIO().Fonts;
    Atlas a;
    // The atlas has one byte of coverage per pixel, so width times height is its size in bytes. It
    // must be copied while imgui is alive.
    a.pixels.assign(fonts->TexPixelsAlpha8, fonts->TexPixelsAlpha8 + fonts->TexWidth * fonts->TexHeight);
    // Ten floats per glyph, in a fixed order, let one vector comparison cover every font. A float
    // holds any Unicode code point exactly.
    for (const ImFont* f : {Fonts::Regular, Fonts::Bold, Fonts::Large, Fonts::Huge, Fonts::Small})
      for (const ImFontGlyph& g : f->Glyphs)
        a.glyphs.insert(a.glyphs.end(),
                        {static_cast<float>(g.Codepoint), g.X0, g.Y0, g.X1, g.Y1, g.U0, g.V0, g.U1, g.V1, g.AdvanceX});
    a.kept = Fonts::LastAtlas().chineseKept;
    return a;
  }

  TempDir dir;
  fs::path previousAssets, previousData;
};

TEST_F(KeptGlyphsTest, TheNextStartDrawsTheSameAtlasFromTheKeptGlyphs) {
  const Atlas first = Start();
  EXPECT_FALSE(first.kept);
  // A lower bound, because the table supplies 150 ideographs and other characters may be counted
  // too.
  EXPECT_GE(Fonts::LastAtlas().chineseChars, 150);
  ASSERT_TRUE(Files::Exists(KeptFile()));

  const Atlas next = Start();
  EXPECT_TRUE(next.kept);
  // Compared inside EXPECT_TRUE so that a failure does not print both pixel arrays.
  EXPECT_TRUE(next.pixels == first.pixels);
  EXPECT_EQ(next.glyphs, first.glyphs);
}

TEST_F(KeptGlyphsTest, ADamagedKeptFileIsDrawnAfreshAndReplaced) {
  const Atlas fresh = Start();
  // Read after the first start, which wrote the file. Each damage below begins from these intact
  // bytes, not from the result of the previous one.
  const std::string good = *Files::ReadText(KeptFile());
  const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damages = {
      {"cut in half", [](std::string b) { return b.substr(0, b.size() / 2); }},
      {"last byte missing", [](std::string b) { return b.substr(0, b.size() - 1); }},
      {"a pixel changed",
       [](std::string b) {
         // Flips one bit three quarters of the way in. The length stays right, so only a check of
         // the content can notice it.
         b[b.size() * 3 / 4] ^= 0x40;
         return b;
       }},
      {"another file", [](std::string) { return std::string("{\"values\": []}"); }},
      {"empty", [](std::string) { return std::string(); }},
  };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    ASSERT_TRUE(Files::WriteAtomic(KeptFile(), damage(good)));
    const Atlas again = Start();
    EXPECT_FALSE(again.kept);
    EXPECT_TRUE(again.pixels == fresh.pixels);
    EXPECT_EQ(again.glyphs, fresh.glyphs);
    // The start before this one drew the glyphs afresh and must also have replaced the bad file,
    // or this one could not use it.
    EXPECT_TRUE(Start().kept);
  }
}

TEST_F(KeptGlyphsTest, OtherCharactersAreDrawnAfresh) {
  Start();
  // One character more than the kept file was made for is enough to make it unusable.
  WriteTable(151);
  const Atlas other = Start();
  EXPECT_FALSE(other.kept);
  const Atlas next = Start();
  EXPECT_TRUE(next.kept);
  EXPECT_TRUE(next.pixels == other.pixels);
}

TEST(GlyphCacheTest, AKeptSetAnswersOnlyTheKeyOfTheFontFileItWasMadeFrom) {
  TempDir dir;
  const fs::path font = dir.path() / "font.otf", kept = dir.path() / "kept.bin";
  ASSERT_TRUE(Files::WriteAtomic(font, "outlines"));
  EXPECT_EQ(GlyphCache::FileStamp(dir.path() / "missing.otf"), "");
  const std::string before = GlyphCache::FileStamp(font);
  // Only the time changes here, by a step large enough for file systems with coarse timestamps.
  // The size and content stay the same.
  fs::last_write_time(font, fs::last_write_time(font) + std::chrono::seconds(5));
  const std::string touched = GlyphCache::FileStamp(font);
  ASSERT_TRUE(Files::WriteAtomic(font, "other outlines"));
  const std::string rewritten = GlyphCache::FileStamp(font);
  EXPECT_NE(before, touched);
  EXPECT_NE(touched, rewritten);

  // One glyph of 2 by 3 pixels, matched by the six bytes of "abcdef". The negative offsets show
  // that signs survive the file.
  const GlyphCache::Set set{{{1, 0x4E00, -1, -12, 2, 3, 14.0f}}, "abcdef"};
  ASSERT_TRUE(GlyphCache::Write(kept, before, set));
  const auto back = GlyphCache::Read(kept, before);
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->glyphs.size(), 1u);
  const GlyphCache::Glyph& g = back->glyphs[0];
  EXPECT_EQ(std::vector<int>({int(g.font), int(g.code), g.x0, g.y0, int(g.width), int(g.height)}),
            std::vector<int>({1, 0x4E00, -1, -12, 2, 3}));
  EXPECT_EQ(g.advance, 14.0f);
  EXPECT_EQ(back->pixels, "abcdef");
  // The file itself is intact and was read with its own key above, so the differing key alone
  // makes Read return nothing.
  EXPECT_FALSE(GlyphCache::Read(kept, touched).has_value());
  EXPECT_FALSE(GlyphCache::Read(kept, rewritten).has_value());
}

// A language whose tables need no kept glyphs keeps an empty set, and reads it back.
TEST(GlyphCacheTest, AnEmptySetReadsBackEmpty) {
  TempDir dir;
  const fs::path kept = dir.path() / "kept.bin";
  ASSERT_TRUE(GlyphCache::Write(kept, "key", GlyphCache::Set{}));
  const auto back = GlyphCache::Read(kept, "key");
  // An empty set is a valid answer, distinct from the missing value that Read returns for a file
  // it refuses.
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(back->glyphs.empty());
  EXPECT_TRUE(back->pixels.empty());
}

}  // namespace
