#include "platform/ui/fonts.h"

#include <imgui.h>

#include <filesystem>

ImFont* Fonts::Regular = nullptr;
ImFont* Fonts::Bold = nullptr;
ImFont* Fonts::Large = nullptr;
ImFont* Fonts::Huge = nullptr;
ImFont* Fonts::Small = nullptr;

namespace {
// Body sizes carry the symbols the interface uses (arrows, shapes, signs);
// the big title sizes only need letters, which keeps the atlas small.
const ImWchar kFullRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x0400, 0x044F, 0x2000, 0x206F, 0x20A0, 0x20CF,
                               0x2190, 0x21FF, 0x2500, 0x25FF, 0x2600, 0x26FF, 0};
const ImWchar kLetterRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x0400, 0x044F, 0x2000, 0x206F, 0};

ImFont* Add(const char* file, float size, const ImWchar* ranges = kFullRanges) {
  ImGuiIO& io = ImGui::GetIO();
  std::string path = std::string(SD_FONT_DIR) + "/" + file;
  if (std::filesystem::exists(path)) return io.Fonts->AddFontFromFileTTF(path.c_str(), size, nullptr, ranges);
  ImFontConfig cfg;
  cfg.SizePixels = size;
  return io.Fonts->AddFontDefault(&cfg);
}
}  // namespace

void Fonts::Load() {
  Regular = Add("DejaVuSans.ttf", 18.0f);
  Bold = Add("DejaVuSans-Bold.ttf", 18.0f);
  Large = Add("DejaVuSans-Bold.ttf", 28.0f, kLetterRanges);
  Huge = Add("DejaVuSans-Bold.ttf", 56.0f, kLetterRanges);
  Small = Add("DejaVuSans.ttf", 14.0f);
  ImGui::GetIO().FontDefault = Regular;
}
