// Helpers the in-game desktop's files share (os_preview*.cpp): colours,
// texts, the apps' titles, the clock, and where each taskbar variant puts
// its bars, start panel and banner on the canvas. Not for use elsewhere.
#pragma once

#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "os/os_look.h"
#include "os/ui/os_preview.h"
#include "state/language_controller.h"

namespace OsPreviewParts {
inline std::string Cap(const char* key) { return LanguageController::GetCapString(key); }

inline ImU32 U(const Color& c, float alpha = 1.0f) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)));
}
inline ImU32 WithAlpha(ImU32 c, float alpha) {
  const int a = static_cast<int>(((c >> IM_COL32_A_SHIFT) & 0xFF) * std::clamp(alpha, 0.0f, 1.0f));
  return (c & ~IM_COL32_A_MASK) | (static_cast<ImU32>(a) << IM_COL32_A_SHIFT);
}

inline bool Inside(ImVec2 p, ImVec2 a, ImVec2 b) { return p.x >= a.x && p.y >= a.y && p.x < b.x && p.y < b.y; }

inline constexpr const char* kAppKeys[OSPreview::kWindows] = {
    "clock_app", "file_explorer", "web_browser", "settings_app", "email",   "calendar",      "apps_market",
    "music_app", "antivirus",     "calculator",  "movies",       "weather", "os_game_tester"};

inline std::string AppTitle(int i) { return Cap(kAppKeys[std::clamp(i, 0, OSPreview::kWindows - 1)]); }

inline std::string ClockText() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", tm.tm_hour, tm.tm_min);
  return buf;
}

// The taskbar of a variant on a canvas: its bars, where its buttons sit and
// the area left for windows.
struct Bar {
  ImVec2 min, max;        // the bar with the buttons
  ImVec2 topMin, topMax;  // a top bar (variants 5 and 6)
  bool hasTop = false;
  bool vertical = false;
  bool startInBar = true;  // variant 5 starts from its top bar
  float icon = 40, step = 56, rounding = 0;
  float alpha = 0.92f;
  ImVec2 start;             // the start button's centre
  ImVec2 first;             // the first app button's centre
  ImVec2 tray;              // where the clock sits (its right or centre)
  ImVec2 workMin, workMax;  // the area the windows use
};
Bar BarFor(int v, ImVec2 canvas, int buttons);

// The start panel's rectangle, rounding and layout (grid or list) per variant.
struct Panel {
  ImVec2 min, max;
  float rounding;
  bool grid;
};
Panel StartPanelFor(int v, ImVec2 c);
// The notification banner's rectangle and rounding per variant.
Panel BannerFor(int v, ImVec2 c);
}  // namespace OsPreviewParts
