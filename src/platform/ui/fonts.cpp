#include "platform/ui/fonts.h"

#include <fcntl.h>
#include <imgui.h>
#include <stb_truetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/device.h"
#include "platform/resources.h"
#include "platform/safe_json.h"
#include "platform/ui/glyph_cache.h"
#include "platform/ui/text_shaping.h"
#include "state/data.h"
#include "state/language_controller.h"

ImFont* Fonts::Regular = nullptr;
ImFont* Fonts::Bold = nullptr;
ImFont* Fonts::Large = nullptr;
ImFont* Fonts::Huge = nullptr;
ImFont* Fonts::Small = nullptr;

namespace {
// Body sizes carry the symbols the interface uses (arrows, shapes, signs);
// the big title sizes only need letters, which keeps the atlas small. Both
// hold the Latin-1, Latin Extended-A (Polish, Czech, Turkish) and Cyrillic
// (Russian, Ukrainian) letters; any other letter a table uses is added.
const ImWchar kFullRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x0400, 0x045F, 0x0490, 0x0491, 0x2000, 0x206F,
                               0x20A0, 0x20CF, 0x2190, 0x21FF, 0x2500, 0x25FF, 0x2600, 0x26FF, 0};
const ImWchar kLetterRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x0400, 0x045F, 0x0490, 0x0491, 0x2000, 0x206F, 0};

// DejaVu's em is this part of ImGui's pixel size (which spans its ascent to
// its descent); the other scripts' fonts are drawn at the same em.
constexpr float kDejaVuEmPerPixel = 2048.0f / (1901.0f + 483.0f);
// Noto Sans CJK SC in the Debian collection.
constexpr int kCjkScIndex = 2;
// The sizes the Chinese characters are drawn at (the others share their pixels).
constexpr float kCjkSizes[] = {18.0f, 28.0f, 14.0f};
// Raised whenever the way the Chinese glyphs are placed or drawn changes, so
// that glyphs kept from an older game are drawn afresh.
constexpr int kCjkLayoutVersion = 1;
// A handful of characters (the languages' own names) draws faster than a
// kept file is read and checked; a Chinese table's thousand do not.
constexpr size_t kCjkKeptFrom = 100;

Fonts::AtlasFigures g_figures;
int g_builtFor = -1;
bool g_pending = false;
Subscription g_languageChanged;

// Ranges handed to ImGui must live until the atlas is built.
std::vector<ImWchar> g_full, g_letters;

// A font file mapped into memory: of the 20 MB CJK collection only a few
// tables and the glyphs used are ever read.
class MappedFile {
 public:
  ~MappedFile() { Close(); }
  void Open(const std::string& path) {
    Close();
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return;
    struct stat st {};
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
      void* p = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (p != MAP_FAILED) {
        data_ = static_cast<unsigned char*>(p);
        size_ = static_cast<size_t>(st.st_size);
      }
    }
    ::close(fd);
  }
  void Close() {
    if (data_) munmap(data_, size_);
    data_ = nullptr;
    size_ = 0;
  }
  bool empty() const { return data_ == nullptr; }
  unsigned char* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  unsigned char* data_ = nullptr;
  size_t size_ = 0;
};

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// The language's tables, read the way the game reads them: their raw texts
// (for the characters they use) and, when they hold a script that needs
// shaping, each text in them.
struct Tables {
  std::vector<std::string> raw;
  std::vector<std::string> texts;
};

Tables ReadTables(int language) {
  Tables t;
  const std::string n = std::to_string(language);
  for (const std::string& name :
       {"Languages/lang-" + n, "Reviews/lang-" + n, "Training/lang-" + n, "Reviews/grammar-" + n}) {
    auto text = Resources::LoadText(name);
    if (!text) continue;
    // Escaped characters only show once parsed.
    if (TextShaping::NeedsShaping(*text) || text->find("\\u") != std::string::npos) {
      for (std::string& s : SafeJson::Strings(*text)) t.texts.push_back(std::move(s));
    }
    t.raw.push_back(std::move(*text));
  }
  // The language picker shows every language by its own name.
  for (int i = 0; i < LanguageController::kLanguageCount; ++i)
    t.texts.emplace_back(LanguageController::LanguageName(i));
  return t;
}

bool IsShapedOrPrivate(unsigned c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0x0900 && c <= 0x097F) || (c >= 0xE000 && c <= 0xF8FF) ||
         (c >= 0xFB50 && c <= 0xFEFF);
}

std::vector<ImWchar> BuildRanges(const ImWchar* base, const ImVector<ImWchar>& extra) {
  ImFontGlyphRangesBuilder b;
  b.AddRanges(base);
  for (ImWchar c : extra) b.AddChar(c);
  ImVector<ImWchar> r;
  b.BuildRanges(&r);
  return std::vector<ImWchar>(r.begin(), r.end());
}

std::string DejaVu(const char* file) { return std::string(SD_FONT_DIR) + "/" + file; }

// A script font file read once and kept for rasterising by glyph id.
struct ScriptFace {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  bool ok = false;
  bool tried = false;
};

ScriptFace& FaceOf(TextShaping::Script script, bool bold) {
  static std::array<ScriptFace, TextShaping::kScriptCount * 2> faces;
  ScriptFace& f = faces[static_cast<size_t>(script) * 2 + (bold ? 1 : 0)];
  if (!f.tried) {
    f.tried = true;
    const std::string file = TextShaping::ScriptFontFile(script, bold);
    if (!file.empty()) f.data = ReadFile(file);
    f.ok = !f.data.empty() && stbtt_InitFont(&f.info, f.data.data(), stbtt_GetFontOffsetForIndex(f.data.data(), 0));
  }
  return f;
}

// A custom glyph of the atlas whose pixels are drawn once the atlas is packed.
struct PendingGlyph {
  int rect = 0;
  ImFont* font = nullptr;
  ImWchar code = 0;
  const stbtt_fontinfo* face = nullptr;  // null: an empty glyph (a space), or kept pixels
  float scale = 0;
  int glyph = 0;
  const unsigned char* pixels = nullptr;  // the glyph's kept pixels, when drawn in an earlier run
  GlyphCache::Glyph box;                  // its box from the baseline (offset aside) and its advance
};

// Adds glyph `glyph` of `face` at `scale` to `font` as the custom glyph `code`,
// `offset` (font pixels) from where it would sit alone.
// `box` is the glyph's box in font units when known (outlines of the CJK
// font are slow to read, and each character is added at five sizes).
void AddCustomGlyph(ImFont* font, ImWchar code, const stbtt_fontinfo& face, int glyph, float scale, float advance,
                    ImVec2 offset, std::vector<PendingGlyph>& pending, const std::array<int, 4>* box = nullptr) {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (box) {
    // As stbtt_GetGlyphBitmapBox computes it.
    x0 = static_cast<int>(std::floor(static_cast<float>((*box)[0]) * scale));
    y0 = static_cast<int>(std::floor(static_cast<float>(-(*box)[3]) * scale));
    x1 = static_cast<int>(std::ceil(static_cast<float>((*box)[2]) * scale));
    y1 = static_cast<int>(std::ceil(static_cast<float>(-(*box)[1]) * scale));
  } else {
    stbtt_GetGlyphBitmapBox(&face, glyph, scale, scale, &x0, &y0, &x1, &y1);
  }
  const int w = std::max(1, x1 - x0), h = std::max(1, y1 - y0);
  // Offsets from the baseline; the font's ascent is added once it is known.
  const ImVec2 at(static_cast<float>(x0) + offset.x, static_cast<float>(y0) + offset.y);
  const int rect = ImGui::GetIO().Fonts->AddCustomRectFontGlyph(font, code, w, h, advance, at);
  pending.push_back({rect,
                     font,
                     code,
                     (x1 > x0 && y1 > y0) ? &face : nullptr,
                     scale,
                     glyph,
                     nullptr,
                     {0, code, x0, y0, static_cast<uint32_t>(w), static_cast<uint32_t>(h), advance}});
}

// A Chinese character of the CJK font: its glyph, box (font units) and advance.
struct CjkChar {
  ImWchar code = 0;
  int glyph = 0;
  std::array<int, 4> box{};
  int advance = 0;
};

std::vector<CjkChar> CjkChars(const stbtt_fontinfo& cjk, const ImVector<ImWchar>& chars) {
  std::vector<CjkChar> out;
  for (ImWchar c : chars) {
    CjkChar k;
    k.code = c;
    k.glyph = stbtt_FindGlyphIndex(&cjk, c);
    if (k.glyph == 0) continue;
    int lsb = 0;
    stbtt_GetGlyphHMetrics(&cjk, k.glyph, &k.advance, &lsb);
    if (!stbtt_GetGlyphBox(&cjk, k.glyph, &k.box[0], &k.box[1], &k.box[2], &k.box[3])) k.box = {};
    out.push_back(k);
  }
  return out;
}

// Adds the Chinese characters the tables use to `font`, at DejaVu's em.
void AddCjkGlyphs(ImFont* font, float size, const stbtt_fontinfo& cjk, const std::vector<CjkChar>& chars,
                  std::vector<PendingGlyph>& pending) {
  const float scale = stbtt_ScaleForMappingEmToPixels(&cjk, size * kDejaVuEmPerPixel);
  for (const CjkChar& c : chars)
    AddCustomGlyph(font, c.code, cjk, c.glyph, scale, std::round(static_cast<float>(c.advance) * scale), ImVec2(0, 0),
                   pending, &c.box);
}

// Everything that decides the Chinese glyphs' pixels and places; empty when
// the font file cannot be looked at.
std::string CjkKey(const std::string& fontFile, const ImVector<ImWchar>& chars) {
  const std::string stamp = GlyphCache::FileStamp(fontFile);
  if (stamp.empty()) return {};
  std::string key = "layout " + std::to_string(kCjkLayoutVersion) + ", game " + Device::ApplicationVersion() +
                    ", font " + stamp + " face " + std::to_string(kCjkScIndex) + ", em " +
                    std::to_string(std::bit_cast<uint32_t>(kDejaVuEmPerPixel)) + ", sizes";
  for (float size : kCjkSizes) key += " " + std::to_string(std::bit_cast<uint32_t>(size));
  key += ", characters ";
  key.append(reinterpret_cast<const char*>(chars.Data), sizeof(ImWchar) * static_cast<size_t>(chars.Size));
  return key;
}

// Where a language's drawn Chinese glyphs are kept between runs.
std::filesystem::path CjkKeptFile(int language) {
  return Device::DataFolder() / "cache" /
         ("glyphs-" + std::string(LanguageController::LanguageCode(language)) + ".bin");
}

using CjkFonts = std::array<ImFont*, std::size(kCjkSizes)>;

// Whether a kept set holds only glyphs of these fonts and characters, each
// font's in the order they are added in.
bool Fits(const GlyphCache::Set& kept, const ImVector<ImWchar>& chars) {
  std::array<int, std::size(kCjkSizes)> next{};
  for (const GlyphCache::Glyph& g : kept.glyphs) {
    if (g.font >= next.size()) return false;
    int& i = next[g.font];
    while (i < chars.Size && chars[i] != g.code) ++i;
    if (i == chars.Size) return false;
    ++i;
  }
  return true;
}

// Adds the kept Chinese glyphs to their fonts as custom glyphs drawn from
// the kept pixels; answers the characters, for the fonts that share them.
std::vector<CjkChar> AddKeptCjkGlyphs(const GlyphCache::Set& kept, const CjkFonts& fonts,
                                      std::vector<PendingGlyph>& pending) {
  std::vector<CjkChar> chars;
  const auto* pixels = reinterpret_cast<const unsigned char*>(kept.pixels.data());
  size_t at = 0;
  for (const GlyphCache::Glyph& g : kept.glyphs) {
    ImFont* font = fonts[g.font];
    const auto code = static_cast<ImWchar>(g.code);
    const int w = static_cast<int>(g.width), h = static_cast<int>(g.height);
    const ImVec2 offset(static_cast<float>(g.x0), static_cast<float>(g.y0));
    const int rect = ImGui::GetIO().Fonts->AddCustomRectFontGlyph(font, code, w, h, g.advance, offset);
    pending.push_back({rect, font, code, nullptr, 0, 0, pixels + at, g});
    at += static_cast<size_t>(w) * static_cast<size_t>(h);
    if (g.font == 0) chars.push_back({code, 0, {}, 0});
  }
  return chars;
}

// Keeps the Chinese glyphs just drawn (pending from `first` on) for the next run.
void KeepCjkGlyphs(const std::filesystem::path& file, const std::string& key, const std::vector<PendingGlyph>& pending,
                   size_t first, const CjkFonts& fonts) {
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  if (!atlas->TexPixelsAlpha8) return;
  GlyphCache::Set kept;
  for (size_t i = first; i < pending.size(); ++i) {
    const PendingGlyph& p = pending[i];
    GlyphCache::Glyph g = p.box;
    g.font = static_cast<uint32_t>(std::find(fonts.begin(), fonts.end(), p.font) - fonts.begin());
    const ImFontAtlasCustomRect* r = atlas->GetCustomRectByIndex(p.rect);
    for (int y = 0; y < r->Height; ++y)
      kept.pixels.append(reinterpret_cast<const char*>(atlas->TexPixelsAlpha8) + (r->Y + y) * atlas->TexWidth + r->X,
                         r->Width);
    kept.glyphs.push_back(g);
  }
  if (!GlyphCache::Write(file, key, kept))
    std::fprintf(stderr, "The Chinese glyphs could not be kept in %s; they are drawn afresh next time.\n",
                 file.c_str());
}

// Gives `to` the Chinese characters of `from`, drawn `times` as big from the
// same pixels (the CJK font has one weight, so bold shares the body's).
void ShareCjkGlyphs(ImFont* from, ImFont* to, float times, const std::vector<CjkChar>& chars) {
  const float fromAscent = std::round(from->Ascent), toAscent = std::round(to->Ascent);
  for (const CjkChar& c : chars) {
    const ImFontGlyph* g = from->FindGlyphNoFallback(c.code);
    if (!g) continue;
    to->AddGlyph(nullptr, c.code, g->X0 * times, (g->Y0 - fromAscent) * times + toAscent, g->X1 * times,
                 (g->Y1 - fromAscent) * times + toAscent, g->U0, g->V0, g->U1, g->V1, g->AdvanceX * times);
  }
  to->BuildLookupTable();
}

// Draws the custom glyphs into the packed atlas, on several threads: a
// Chinese table needs thousands of them.
void DrawCustomGlyphs(const std::vector<PendingGlyph>& pending) {
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  unsigned char* pixels = atlas->TexPixelsAlpha8;
  const int stride = atlas->TexWidth;
  if (!pixels) return;
  auto draw = [&](size_t first, size_t step) {
    for (size_t i = first; i < pending.size(); i += step) {
      const PendingGlyph& p = pending[i];
      const ImFontAtlasCustomRect* r = atlas->GetCustomRectByIndex(p.rect);
      if (p.pixels) {
        for (int y = 0; y < r->Height; ++y)
          std::memcpy(pixels + (r->Y + y) * stride + r->X, p.pixels + y * r->Width, r->Width);
      } else if (p.face) {
        stbtt_MakeGlyphBitmap(p.face, pixels + r->Y * stride + r->X, r->Width, r->Height, stride, p.scale, p.scale,
                              p.glyph);
      }
    }
  };
  // Kept pixels are only copied: threads pay off for glyphs drawn afresh.
  const auto drawn = std::count_if(pending.begin(), pending.end(), [](const PendingGlyph& p) { return p.face; });
  const size_t threads = drawn < 256 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
  std::vector<std::thread> workers;
  for (size_t k = 1; k < threads; ++k) workers.emplace_back(draw, k, threads);
  draw(0, threads);
  for (std::thread& t : workers) t.join();
  // Custom glyphs were placed from the baseline: ImGui's glyphs hang from the line's top.
  for (const PendingGlyph& p : pending) {
    if (auto* g = const_cast<ImFontGlyph*>(p.font->FindGlyphNoFallback(p.code))) {
      const float ascent = std::round(p.font->Ascent);
      g->Y0 += ascent;
      g->Y1 += ascent;
    }
  }
}

// Registers every shaped glyph instance in `font` as a custom glyph; its
// pixels are drawn once the atlas is packed.
void AddShapedGlyphs(ImFont* font, float size, bool bold, std::vector<PendingGlyph>& pending) {
  const auto& glyphs = TextShaping::RegisteredGlyphs();
  const float em = size * kDejaVuEmPerPixel;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const TextShaping::Glyph& g = glyphs[i];
    ScriptFace& face = FaceOf(g.script, bold);
    ScriptFace& regular = FaceOf(g.script, false);
    if (!face.ok || !regular.ok) continue;
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, em);
    float advance = g.advance;
    if (bold) {
      // The bold face is wider: its own advance, with the shaper's adjustment kept.
      int boldAdvance = 0, regularAdvance = 0, lsb = 0;
      stbtt_GetGlyphHMetrics(&face.info, g.id, &boldAdvance, &lsb);
      stbtt_GetGlyphHMetrics(&regular.info, g.id, &regularAdvance, &lsb);
      advance += static_cast<float>(boldAdvance - regularAdvance);
    }
    AddCustomGlyph(font, static_cast<ImWchar>(TextShaping::kFirstCode + i), face.info, g.id, scale, advance * scale,
                   ImVec2(g.xOffset * scale, -g.yOffset * scale), pending);
  }
}

ImFont* Add(const char* file, float size, const std::vector<ImWchar>& ranges) {
  ImGuiIO& io = ImGui::GetIO();
  const std::string path = DejaVu(file);
  if (std::filesystem::exists(path)) return io.Fonts->AddFontFromFileTTF(path.c_str(), size, nullptr, ranges.data());
  ImFontConfig cfg;
  cfg.SizePixels = size;
  return io.Fonts->AddFontDefault(&cfg);
}
}  // namespace

void Fonts::Load() {
  const int language = Data::Language;
  const Tables tables = ReadTables(language);
  ImFontGlyphRangesBuilder used;
  for (const std::string& t : tables.raw) used.AddText(t.c_str(), t.c_str() + t.size());
  for (const std::string& t : tables.texts) used.AddText(t.c_str(), t.c_str() + t.size());
  ImVector<ImWchar> usedRanges;
  used.BuildRanges(&usedRanges);
  ImVector<ImWchar> plain, cjkChars;
  for (int i = 0; i + 1 < usedRanges.Size; i += 2)
    for (unsigned c = usedRanges[i]; c <= usedRanges[i + 1]; ++c) {
      if (IsShapedOrPrivate(c) || c < 0x20) continue;
      (c >= 0x2E80 ? cjkChars : plain).push_back(static_cast<ImWchar>(c));
    }
  g_full = BuildRanges(kFullRanges, plain);
  g_letters = BuildRanges(kLetterRanges, plain);

  // A Chinese table's glyphs drawn in an earlier run are used again while
  // nothing that decides them has changed; a damaged or outdated file is
  // drawn afresh and replaced.
  const std::string cjkFile = std::string(SD_NOTO_CJK_FONT_DIR) + "/NotoSansCJK-Regular.ttc";
  const std::string keptKey =
      static_cast<size_t>(cjkChars.Size) >= kCjkKeptFrom ? CjkKey(cjkFile, cjkChars) : std::string();
  const std::filesystem::path keptFile = CjkKeptFile(language);
  std::optional<GlyphCache::Set> kept;
  if (!keptKey.empty()) kept = GlyphCache::Read(keptFile, keptKey);
  if (kept && !Fits(*kept, cjkChars)) kept.reset();

  // The CJK collection is mapped once for every size, and only when the tables use it.
  static MappedFile cjk;
  static stbtt_fontinfo cjkInfo;
  cjk.Close();
  if (!cjkChars.empty() && !kept) cjk.Open(cjkFile);
  std::vector<CjkChar> sharedCjk;
  const bool drawCjk = !cjk.empty() && cjk.size() > 12 &&
                       stbtt_InitFont(&cjkInfo, cjk.data(), stbtt_GetFontOffsetForIndex(cjk.data(), kCjkScIndex));
  const bool haveCjk = kept || drawCjk;

  TextShaping::BeginGlyphSet(LanguageController::LanguageCode(language) == "ar");
  for (const std::string& t : tables.texts) TextShaping::RegisterText(t);

  Regular = Add("DejaVuSans.ttf", 18.0f, g_full);
  Bold = Add("DejaVuSans-Bold.ttf", 18.0f, g_full);
  Large = Add("DejaVuSans-Bold.ttf", 28.0f, g_letters);
  Huge = Add("DejaVuSans-Bold.ttf", 56.0f, g_letters);
  Small = Add("DejaVuSans.ttf", 14.0f, g_full);
  ImGuiIO& io = ImGui::GetIO();
  io.FontDefault = Regular;

  std::vector<PendingGlyph> pending;
  AddShapedGlyphs(Regular, 18.0f, false, pending);
  AddShapedGlyphs(Bold, 18.0f, true, pending);
  AddShapedGlyphs(Large, 28.0f, true, pending);
  AddShapedGlyphs(Huge, 56.0f, true, pending);
  AddShapedGlyphs(Small, 14.0f, false, pending);
  const CjkFonts cjkFonts = {Regular, Large, Small};
  const size_t firstCjk = pending.size();
  if (kept) {
    sharedCjk = AddKeptCjkGlyphs(*kept, cjkFonts, pending);
  } else if (drawCjk) {
    sharedCjk = CjkChars(cjkInfo, cjkChars);
    for (size_t i = 0; i < cjkFonts.size(); ++i) AddCjkGlyphs(cjkFonts[i], kCjkSizes[i], cjkInfo, sharedCjk, pending);
  }

  // Heights need not be a power of two, which keeps a big atlas a third smaller.
  io.Fonts->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
  io.Fonts->Build();
  DrawCustomGlyphs(pending);
  if (drawCjk && !keptKey.empty()) KeepCjkGlyphs(keptFile, keptKey, pending, firstCjk, cjkFonts);
  if (haveCjk) {
    // The huge size shows numbers, prices and product names, seldom an
    // ideograph: its ideographs are the large size's, drawn twice as big,
    // which keeps a Chinese start-up close to an English one.
    ShareCjkGlyphs(Regular, Bold, 1.0f, sharedCjk);
    ShareCjkGlyphs(Large, Huge, 2.0f, sharedCjk);
  }
  // The atlas is built and its glyphs placed: the copies of the font files
  // and the packing rectangles it held for that are megabytes nothing reads
  // again (a language change clears the atlas and loads the files afresh).
  io.Fonts->ClearInputData();

  g_figures = AtlasFigures{io.Fonts->TexWidth, io.Fonts->TexHeight, static_cast<int>(cjkChars.size()),
                           static_cast<int>(TextShaping::RegisteredGlyphs().size()), kept.has_value()};
  g_builtFor = language;
  g_pending = false;
  static bool subscribed = false;
  if (!subscribed) {
    subscribed = true;
    g_languageChanged = LanguageController::UpdateLanguageEvent.Subscribe([] { g_pending = true; });
  }
}

bool Fonts::TakeRebuild() {
  if (!g_pending) return false;
  g_pending = false;
  return Data::Language != g_builtFor;
}

void Fonts::Reload() {
  ImGui::GetIO().Fonts->Clear();
  Load();
}

Fonts::AtlasFigures Fonts::LastAtlas() { return g_figures; }
