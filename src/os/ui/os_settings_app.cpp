// The in-game system's settings app; see os_settings_app.h.
#include "os/ui/os_settings_app.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "os/ui/os_preview.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "ui_kit/ui_probe.h"

namespace {
// Indexed by Row, like kIconColors below, so both arrays must keep the enum's order. DrawRows
// passes each key to GetCapString for the row's title.
const char* const kTitleKeys[OsSettingsApp::kRows] = {"dark_theme",       "wifi",           "bluetooth",    "os_sounds",
                                                      "os_notifications", "os_night_shift", "os_wallpapers"};
// Used only at design level 2, where a row's colour fills its icon tile and is also handed to
// RowGlyph as `base`.
const ImU32 kIconColors[OsSettingsApp::kRows] = {
    IM_COL32(88, 86, 214, 255), IM_COL32(40, 130, 246, 255), IM_COL32(30, 110, 230, 255), IM_COL32(255, 70, 90, 255),
    IM_COL32(255, 60, 50, 255), IM_COL32(255, 150, 30, 255), IM_COL32(50, 180, 200, 255)};

// The row's little picture in `ink` around c, h its half size.
void RowGlyph(ImDrawList* dl, int row, ImVec2 c, float h, ImU32 ink, ImU32 base) {
  // Strokes scale with the glyph but never get thinner than one pixel. DrawRows passes h = 12 *
  // scale, so the floor takes over below a scale of about 0.52.
  const float t = std::max(1.0f, h * 0.16f);
  switch (row) {
    case OsSettingsApp::kDarkTheme:
      dl->AddCircleFilled(c, h * 0.62f, ink, 20);
      // The crescent is a disc with a second disc in `base` laid over its upper right. `base`
      // therefore has to be opaque and close to what lies behind the glyph, or the cut shows as a
      // spot.
      dl->AddCircleFilled(ImVec2(c.x + h * 0.3f, c.y - h * 0.24f), h * 0.5f, base, 20);
      break;
    case OsSettingsApp::kWifi:
      for (int k = 0; k < 3; ++k) {
        // The angles run from about -135 to -45 degrees, which points upwards because y grows
        // down. The three arcs share a centre below the middle, with radii of 0.3, 0.6 and 0.9
        // times h.
        dl->PathArcTo(ImVec2(c.x, c.y + h * 0.5f), h * (0.3f + 0.3f * k), -2.36f, -0.78f, 12);
        dl->PathStroke(ink, 0, t);
      }
      break;
    case OsSettingsApp::kBluetooth:
      dl->AddLine(ImVec2(c.x, c.y - h * 0.7f), ImVec2(c.x, c.y + h * 0.7f), ink, t);
      dl->AddLine(ImVec2(c.x, c.y - h * 0.7f), ImVec2(c.x + h * 0.4f, c.y - h * 0.35f), ink, t);
      dl->AddLine(ImVec2(c.x + h * 0.4f, c.y - h * 0.35f), ImVec2(c.x - h * 0.4f, c.y + h * 0.35f), ink, t);
      dl->AddLine(ImVec2(c.x, c.y + h * 0.7f), ImVec2(c.x + h * 0.4f, c.y + h * 0.35f), ink, t);
      dl->AddLine(ImVec2(c.x + h * 0.4f, c.y + h * 0.35f), ImVec2(c.x - h * 0.4f, c.y - h * 0.35f), ink, t);
      break;
    case OsSettingsApp::kSounds:
      dl->AddRectFilled(ImVec2(c.x - h * 0.6f, c.y - h * 0.22f), ImVec2(c.x - h * 0.25f, c.y + h * 0.22f), ink);
      dl->AddTriangleFilled(ImVec2(c.x - h * 0.3f, c.y), ImVec2(c.x + h * 0.15f, c.y - h * 0.55f),
                            ImVec2(c.x + h * 0.15f, c.y + h * 0.55f), ink);
      dl->PathArcTo(c, h * 0.55f, -0.8f, 0.8f, 8);
      dl->PathStroke(ink, 0, t);
      break;
    case OsSettingsApp::kNotifications:
      dl->AddTriangleFilled(ImVec2(c.x, c.y - h * 0.6f), ImVec2(c.x + h * 0.5f, c.y + h * 0.35f),
                            ImVec2(c.x - h * 0.5f, c.y + h * 0.35f), ink);
      dl->AddCircleFilled(ImVec2(c.x, c.y - h * 0.1f), h * 0.36f, ink, 12);
      dl->AddCircleFilled(ImVec2(c.x, c.y + h * 0.52f), h * 0.14f, ink, 8);
      break;
    case OsSettingsApp::kNightShift:
      dl->AddCircleFilled(c, h * 0.32f, ink, 16);
      for (int k = 0; k < 8; ++k) {
        // 0.785 is about a quarter of pi, so the eight rays go once round the disc.
        const float a = k * 0.785f;
        dl->AddLine(ImVec2(c.x + std::cos(a) * h * 0.45f, c.y + std::sin(a) * h * 0.45f),
                    ImVec2(c.x + std::cos(a) * h * 0.68f, c.y + std::sin(a) * h * 0.68f), ink, t);
      }
      break;
    // The wallpaper row lands here: a framed picture with a hill and a sun.
    default:
      dl->AddRect(ImVec2(c.x - h * 0.62f, c.y - h * 0.48f), ImVec2(c.x + h * 0.62f, c.y + h * 0.48f), ink, h * 0.1f, 0,
                  t);
      dl->AddTriangleFilled(ImVec2(c.x - h * 0.5f, c.y + h * 0.4f), ImVec2(c.x - h * 0.1f, c.y - h * 0.1f),
                            ImVec2(c.x + h * 0.3f, c.y + h * 0.4f), ink);
      dl->AddCircleFilled(ImVec2(c.x + h * 0.3f, c.y - h * 0.18f), h * 0.13f, ink, 8);
      break;
  }
}
}  // namespace

int OsSettingsApp::AppIndex() const { return OsApps::kSettings; }
std::string OsSettingsApp::Title() const { return LanguageController::GetCapString("settings_app"); }

// Runs when the app opens and takes the desktop's present look. Only the dark theme switch is set
// from outside; the other switches keep what this object last stored. A wallpaper list left open
// is closed, so the app starts on its rows.
void OsSettingsApp::OnAppOpened(int appsDesignLevel, bool isLight) {
  designLevel_ = appsDesignLevel;
  isLight_ = isLight;
  toggles_[kDarkTheme] = !isLight;
  wallpaperList_ = false;
}

// Stores the switch first, then passes the change to the preview. Wi-Fi and Bluetooth reach the
// default case, so for them the stored value is the whole effect. Ids outside the rows are
// ignored, which also protects the array index.
void OsSettingsApp::ToggleEnable(int id, bool on) {
  if (id < 0 || id >= kRows) return;
  toggles_[static_cast<size_t>(id)] = on;
  switch (id) {
    case kDarkTheme:
      // The switch asks for the other theme: the desktop is rebuilt and this
      // window stays, restyled.
      if (on == isLight_) {
        // The close has to be blocked before EditTheme starts the rebuild, or this window would
        // not be covered by it.
        preview_.BlockClose(OsApps::kSettings);
        // Updated before the call because EditTheme takes the new value. Turning the switch on in
        // the light theme makes isLight_ false and calls EditTheme(false). Turning it on when the
        // theme is already dark never gets here, so nothing is rebuilt.
        isLight_ = !on;
        preview_.EditTheme(isLight_);
      }
      break;
    case kSounds:
      preview_.EnableSounds(on);
      break;
    case kNotifications:
      preview_.EnableNotifications(on);
      break;
    case kNightShift:
      preview_.SetNightShift(on);
      break;
    default:
      break;
  }
}

void OsSettingsApp::ButtonClick(int id) {
  if (id != kWallpapers) return;
  wallpaperList_ = true;
  // Read afresh at each opening, so the tick in the list follows the wallpaper the preview reports
  // at that moment.
  selWallpaper_ = preview_.WallpaperID();
}

// Closes the list and hands the choice to the preview. selWallpaper_ is left alone here; the next
// ButtonClick reads it again.
void OsSettingsApp::SelectWallpaper(int id) {
  wallpaperList_ = false;
  preview_.EditWallpaper(id);
}

void OsSettingsApp::Draw(OsDesktop& desktop, ImVec2 size) {
  if (wallpaperList_)
    DrawWallpaperList(desktop, size);
  else
    DrawRows(desktop, size);
}

void OsSettingsApp::DrawRows(OsDesktop& desktop, ImVec2 size) {
  const OsAppStyle& st = desktop.Style();
  const float u = st.scale;
  const bool light = st.isLight;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const float pad = 18 * u, rowH = 52 * u, gap = 8 * u;
  // Rows fill the window less the padding, up to 640 units, and are then centred. At scale 1 a
  // content width of 800 gives min(764, 640) = 640, with 80 left free on each side.
  const float width = std::min(size.x - 2 * pad, 640 * u);
  const float x0 = origin.x + (size.x - width) * 0.5f;
  const ImU32 rowBg = light ? IM_COL32(0, 0, 0, 30) : IM_COL32(255, 255, 255, 20);
  const ImU32 title = !light ? IM_COL32_WHITE : (designLevel_ > 0 ? IM_COL32(50, 50, 50, 255) : IM_COL32_BLACK);
  const ImU32 arrow = light ? IM_COL32(0, 0, 0, 50) : IM_COL32(255, 255, 255, 40);
  const float rounding = designLevel_ > 0 ? 12 * u : 2 * u;
  ImFont* font = ImGui::GetFont();
  float y = origin.y + 6 * u;
  for (int i = 0; i < kRows; ++i) {
    // Skipping happens before y advances, so the next row moves up and leaves no hole. `i` still
    // counts the hidden row, so the other rows keep their keys, colours and ids.
    if (i == kDarkTheme && !desktop.Look().darkThemeAvailable) continue;
    const ImVec2 a(x0, y), b(x0 + width, y + rowH);
    dl->AddRectFilled(a, b, rowBg, rounding);
    const ImVec2 ic(a.x + 30 * u, (a.y + b.y) * 0.5f);
    const float ih = 15 * u;
    if (designLevel_ == 2) {
      dl->AddRectFilled(ImVec2(ic.x - ih, ic.y - ih), ImVec2(ic.x + ih, ic.y + ih), kIconColors[i], 7 * u);
      RowGlyph(dl, i, ic, ih * 0.8f, IM_COL32_WHITE, kIconColors[i]);
    } else {
      const ImU32 ink = !light ? IM_COL32_WHITE : (designLevel_ == 1 ? IM_COL32(50, 50, 50, 255) : IM_COL32_BLACK);
      // rowBg is translucent and could not cover the moon's first disc, so an opaque grey is
      // passed as `base` instead.
      RowGlyph(dl, i, ic, ih * 0.8f, ink, light ? IM_COL32(229, 229, 232, 255) : IM_COL32(52, 53, 58, 255));
    }
    const std::string text = LanguageController::GetCapString(kTitleKeys[i]);
    const float fs = 17 * u;
    // Text under 3 pixels high is skipped, which at 17 units means a scale below about 0.18.
    if (fs >= 3) dl->AddText(font, fs, ImVec2(a.x + 60 * u, (a.y + b.y - fs) * 0.5f), title, Shaped(text.c_str()));
    ImGui::SetCursorScreenPos(a);
    // ImGui shows nothing after "##" but hashes the whole string, so the row number keeps ids
    // distinct even if two titles translate to the same word.
    const std::string label = text + "##os_setting_" + std::to_string(i);
    // The button spans the whole row, so a click anywhere on it works the switch. ImGui asserts on
    // a zero-sized InvisibleButton, and `width` can fall to zero or below in a narrow window,
    // hence the floor of 1.
    const bool clicked = ImGui::InvisibleButton(label.c_str(), ImVec2(std::max(1.0f, width), std::max(1.0f, rowH)));
    UiProbe::RecordLastItem(label);
    // This asks about the last submitted item, so no other item may come between the button and
    // this check. The tint covers the icon and title but lies under the switch or arrow, which are
    // drawn later.
    if (ImGui::IsItemHovered())
      dl->AddRectFilled(a, b, light ? IM_COL32(0, 0, 0, 10) : IM_COL32(255, 255, 255, 10), rounding);
    if (i == kWallpapers) {
      const ImVec2 c(b.x - 24 * u, (a.y + b.y) * 0.5f);
      dl->AddLine(ImVec2(c.x - 4 * u, c.y - 7 * u), ImVec2(c.x + 3 * u, c.y), arrow, 2.5f * u);
      dl->AddLine(ImVec2(c.x + 3 * u, c.y), ImVec2(c.x - 4 * u, c.y + 7 * u), arrow, 2.5f * u);
      // This only raises the flag that Draw tests, so the list replaces the rows from the next
      // Draw.
      if (clicked) ButtonClick(i);
    } else {
      // The switch: rounded at a design level above 0, square at level 0.
      const bool on = toggles_[static_cast<size_t>(i)];
      // The switch is 48 by 26 units, centred on the row's height and ending 18 units from its
      // right edge.
      const ImVec2 s1(b.x - 18 * u, (a.y + b.y) * 0.5f + 13 * u), s0(s1.x - 48 * u, s1.y - 26 * u);
      const float r = designLevel_ > 0 ? 13 * u : 2 * u;
      dl->AddRectFilled(s0, s1, on ? st.accent : (light ? IM_COL32(0, 0, 0, 60) : IM_COL32(255, 255, 255, 50)), r);
      // The knob's centre sits 13 units in from the end it rests at, so it jumps 48 - 26 = 22
      // units when the switch changes.
      const float kx = on ? s1.x - 13 * u : s0.x + 13 * u;
      if (designLevel_ > 0)
        dl->AddCircleFilled(ImVec2(kx, (s0.y + s1.y) * 0.5f), 10 * u, IM_COL32_WHITE, 16);
      else
        dl->AddRectFilled(ImVec2(kx - 10 * u, s0.y + 3 * u), ImVec2(kx + 10 * u, s1.y - 3 * u), IM_COL32_WHITE, 1 * u);
      // `on` was read before the click is handled, so this frame still shows the old position and
      // the new one appears with the next Draw.
      if (clicked) ToggleEnable(i, !on);
    }
    y += rowH + gap;
    // Rows that would start below the content area are neither drawn nor clickable. At scale 1
    // rows start 60 apart from 6, so a height of 300 stops after five rows, when y reaches 306. A
    // row that is partly visible is still drawn.
    if (y > origin.y + size.y) break;
  }
}

void OsSettingsApp::DrawWallpaperList(OsDesktop& desktop, ImVec2 size) {
  const OsAppStyle& st = desktop.Style();
  const float u = st.scale;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const ImU32 ink = st.text;
  ImFont* font = ImGui::GetFont();
  // The back control and the heading.
  const std::string back = LanguageController::GetCapString("back");
  ImGui::SetCursorScreenPos(ImVec2(origin.x + 6 * u, origin.y + 4 * u));
  const std::string backLabel = back + "##os_wallpapers_back";
  const float bw = std::max(1.0f, 90 * u), bh = std::max(1.0f, 32 * u);
  // Only clears the flag: the rest of the list is still drawn this frame, and the rows return with
  // the next Draw.
  if (ImGui::InvisibleButton(backLabel.c_str(), ImVec2(bw, bh))) CloseWallpaperSelection();
  UiProbe::RecordLastItem(backLabel);
  const ImVec2 bc(origin.x + 18 * u, origin.y + 20 * u);
  dl->AddLine(ImVec2(bc.x + 5 * u, bc.y - 7 * u), ImVec2(bc.x - 2 * u, bc.y), ink, 2.5f * u);
  dl->AddLine(ImVec2(bc.x - 2 * u, bc.y), ImVec2(bc.x + 5 * u, bc.y + 7 * u), ink, 2.5f * u);
  if (16 * u >= 3) dl->AddText(font, 16 * u, ImVec2(bc.x + 14 * u, bc.y - 9 * u), ink, Shaped(back.c_str()));
  const std::string heading = LanguageController::GetCapString("os_wallpapers");
  if (20 * u >= 3)
    dl->AddText(font, 20 * u, ImVec2(origin.x + 120 * u, origin.y + 8 * u), ink, Shaped(heading.c_str()));

  // WallpapersAvailable is used as the highest index on offer, hence the + 1: a value of 0 still
  // lists one picture. The cap keeps `i` below OSPreview::kWallpapers, which is not the Row value
  // of the same name.
  const int count = std::min(preview_.WallpapersAvailable(), OSPreview::kWallpapers - 1) + 1;
  const int cols = 3;
  const float gap = 14 * u;
  // Three columns and two gaps share the width less 20 units, and pictures are 16:9. At scale 1 a
  // width of 648 gives (648 - 20 - 28) / 3 = 200 by 112.5.
  const float tw = (size.x - 20 * u - gap * (cols - 1)) / cols, th = tw * 9.0f / 16.0f;
  const float rounding = designLevel_ > 0 ? 10 * u : 0.0f;
  for (int i = 0; i < count; ++i) {
    // Fills row by row: index 4 lands in the second column of the second row. The 50 units leave
    // room for the back control and heading.
    const ImVec2 a(origin.x + (i % cols) * (tw + gap), origin.y + 50 * u + (i / cols) * (th + gap));
    const ImVec2 b(a.x + tw, a.y + th);
    const OSPreview::Wallpaper& w = OSPreview::WallpaperRecord(i);
    const Color& tint = st.isLight ? w.lightTint : w.darkTint;
    const ImU32 t = ImGui::ColorConvertFloat4ToU32(ImVec4(tint.r, tint.g, tint.b, 1));
    // Confines the picture to its cell; passing true also keeps it inside the clip already in
    // force.
    dl->PushClipRect(a, b, true);
    OSPreview::DrawWallpaper(dl, i, a, b, t);
    dl->PopClipRect();
    // The soft mask rounds the picture at a design level above 0.
    if (rounding > 0) dl->AddRect(a, b, st.windowBackground, rounding, 0, rounding * 0.6f);
    ImGui::SetCursorScreenPos(a);
    // The visible number counts from 1, while the id and the value given to SelectWallpaper count
    // from 0.
    const std::string label = LanguageController::GetCapString("os_wallpaper") + " " + std::to_string(i + 1) +
                              "##os_wallpaper_" + std::to_string(i);
    if (ImGui::InvisibleButton(label.c_str(), ImVec2(std::max(1.0f, tw), std::max(1.0f, th)))) SelectWallpaper(i);
    UiProbe::RecordLastItem(label);
    if (ImGui::IsItemHovered()) dl->AddRect(a, b, st.accent, rounding, 0, 2.5f * u);
    // Compares with the value ButtonClick stored on opening; the initial -1 matches no picture.
    if (i == selWallpaper_) {
      const ImVec2 c(b.x - 20 * u, a.y + 20 * u);
      dl->AddCircleFilled(c, 12 * u, st.accent, 16);
      dl->AddLine(ImVec2(c.x - 5 * u, c.y), ImVec2(c.x - 1 * u, c.y + 4 * u), IM_COL32_WHITE, 2.5f * u);
      dl->AddLine(ImVec2(c.x - 1 * u, c.y + 4 * u), ImVec2(c.x + 6 * u, c.y - 4 * u), IM_COL32_WHITE, 2.5f * u);
    }
  }
}
