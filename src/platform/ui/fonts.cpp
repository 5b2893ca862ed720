#include "platform/ui/fonts.h"

#include <fcntl.h>
#include <imgui.h>
#include <stb_truetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "platform/safe_json.h"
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
const ImWchar kFullRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x0400, 0x04FF, 0x2000, 0x206F, 0x20A0,
                               0x20CF, 0x2190, 0x21FF, 0x2500, 0x25FF, 0x2600, 0x26FF, 0};
const ImWchar kLetterRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x0400, 0x04FF, 0x2000, 0x206F, 0};

// DejaVu's em is this part of ImGui's pixel size (which spans its ascent to
// its descent); the other scripts' fonts are drawn at the same em.
constexpr float kDejaVuEmPerPixel = 2048.0f / (1901.0f + 483.0f);
// Noto Sans CJK SC in the Debian collection.
constexpr int kCjkScIndex = 2;

Fonts::AtlasFigures g_figures;
int g_builtFor = -1;
bool g_pending = false;
Subscription g_languageChanged;

// Ranges handed to ImGui must live until the atlas is built.
std::vector<ImWchar> g_full, g_letters, g_cjk;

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

void CollectStrings(const nlohmann::json& j, std::vector<std::string>& out) {
  if (j.is_string()) {
    out.push_back(j.get<std::string>());
  } else if (j.is_structured()) {
    for (const auto& v : j) CollectStrings(v, out);
  }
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
      nlohmann::json j;
      std::string error;
      if (SafeJson::Parse(*text, j, error)) CollectStrings(j, t.texts);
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

struct PendingGlyph {
  int rect = 0;
  ImFont* font = nullptr;
  ImWchar code = 0;
  ScriptFace* face = nullptr;
  float scale = 0;
  int glyph = 0;
};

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
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face.info, g.id, scale, scale, &x0, &y0, &x1, &y1);
    const int w = std::max(1, x1 - x0), h = std::max(1, y1 - y0);
    const auto code = static_cast<ImWchar>(TextShaping::kFirstCode + i);
    // Offsets from the baseline; the font's ascent is added once it is known.
    const ImVec2 offset(static_cast<float>(x0) + g.xOffset * scale, static_cast<float>(y0) - g.yOffset * scale);
    const int rect = ImGui::GetIO().Fonts->AddCustomRectFontGlyph(font, code, w, h, advance * scale, offset);
    pending.push_back({rect, font, code, (x1 > x0 && y1 > y0) ? &face : nullptr, scale, g.id});
  }
}

ImFont* Add(const MappedFile& cjk, const char* file, float size, const std::vector<ImWchar>& ranges) {
  ImGuiIO& io = ImGui::GetIO();
  const std::string path = DejaVu(file);
  ImFont* font = nullptr;
  if (std::filesystem::exists(path)) {
    font = io.Fonts->AddFontFromFileTTF(path.c_str(), size, nullptr, ranges.data());
  } else {
    ImFontConfig cfg;
    cfg.SizePixels = size;
    font = io.Fonts->AddFontDefault(&cfg);
  }
  if (!cjk.empty() && g_cjk.size() > 1) {
    ImFontConfig cfg;
    cfg.MergeMode = true;
    cfg.FontNo = kCjkScIndex;
    cfg.FontDataOwnedByAtlas = false;
    // Ideographs need no horizontal oversampling, and thousands of them would make start-up slow.
    cfg.OversampleH = 1;
    cfg.OversampleV = 1;
    // ImGui sizes a font by ascent to descent; this keeps the CJK em equal to DejaVu's.
    stbtt_fontinfo info;
    float pixels = size;
    if (stbtt_InitFont(&info, cjk.data(), stbtt_GetFontOffsetForIndex(cjk.data(), kCjkScIndex))) {
      int ascent = 0, descent = 0, gap = 0;
      stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
      pixels = size * kDejaVuEmPerPixel * static_cast<float>(ascent - descent) *
               stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
    }
    io.Fonts->AddFontFromMemoryTTF(cjk.data(), static_cast<int>(cjk.size()), pixels, &cfg, g_cjk.data());
  }
  return font;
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
  const ImWchar none[] = {0};
  g_cjk = BuildRanges(none, cjkChars);

  // The CJK collection is read once for every size, and only when the tables use it.
  static MappedFile cjk;
  cjk.Close();
  if (g_cjk.size() > 1) cjk.Open(std::string(SD_NOTO_CJK_FONT_DIR) + "/NotoSansCJK-Regular.ttc");

  TextShaping::BeginGlyphSet(LanguageController::LanguageCode(language) == "ar");
  for (const std::string& t : tables.texts) TextShaping::RegisterText(t);

  Regular = Add(cjk, "DejaVuSans.ttf", 18.0f, g_full);
  Bold = Add(cjk, "DejaVuSans-Bold.ttf", 18.0f, g_full);
  Large = Add(cjk, "DejaVuSans-Bold.ttf", 28.0f, g_letters);
  Huge = Add(cjk, "DejaVuSans-Bold.ttf", 56.0f, g_letters);
  Small = Add(cjk, "DejaVuSans.ttf", 14.0f, g_full);
  ImGuiIO& io = ImGui::GetIO();
  io.FontDefault = Regular;

  std::vector<PendingGlyph> pending;
  AddShapedGlyphs(Regular, 18.0f, false, pending);
  AddShapedGlyphs(Bold, 18.0f, true, pending);
  AddShapedGlyphs(Large, 28.0f, true, pending);
  AddShapedGlyphs(Huge, 56.0f, true, pending);
  AddShapedGlyphs(Small, 14.0f, false, pending);

  io.Fonts->Build();
  unsigned char* pixels = io.Fonts->TexPixelsAlpha8;
  const int stride = io.Fonts->TexWidth;
  for (const PendingGlyph& p : pending) {
    const ImFontAtlasCustomRect* r = io.Fonts->GetCustomRectByIndex(p.rect);
    if (pixels && p.face)
      stbtt_MakeGlyphBitmap(&p.face->info, pixels + r->Y * stride + r->X, r->Width, r->Height, stride, p.scale, p.scale,
                            p.glyph);
    // Custom glyphs were placed from the baseline: ImGui's glyphs hang from the line's top.
    if (auto* g = const_cast<ImFontGlyph*>(p.font->FindGlyphNoFallback(p.code))) {
      const float ascent = std::round(p.font->Ascent);
      g->Y0 += ascent;
      g->Y1 += ascent;
    }
  }

  g_figures = AtlasFigures{io.Fonts->TexWidth, io.Fonts->TexHeight, static_cast<int>(cjkChars.size()),
                           static_cast<int>(TextShaping::RegisteredGlyphs().size())};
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
