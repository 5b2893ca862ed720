// The desktop's hooks, its wallpaper, the top bar of readouts and the two
// side panels (developments on the left, products on sale on the right).
#include "shell/ui/desktop_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "designer/developments_list.h"
#include "management/ui/office_view.h"
#include "platform/ui/text_shaping.h"
#include "release/menu_development.h"
#include "release/selling_component.h"
#include "release/ui/release_art.h"
#include "shell/scene_controller.h"
#include "shell/ui/desktop_common.h"
#include "shell/ui/menu_art.h"
#include "shell/ui_controller.h"
#include "simulation/finance_controller.h"
#include "simulation/sellings_list.h"
#include "simulation/time_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/utf8.h"
#include "state/variables.h"
#include "ui_kit/animations.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/builtin_logos.h"
#include "ui_kit/icons.h"
#include "ui_kit/navigation.h"
#include "ui_kit/screen_fit.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

using namespace DesktopDraw;
namespace Pal = Theme::Palette;

// ---- Shared helpers ---------------------------------------------------------

namespace DesktopDraw {
// Pixels per layout unit. Sizes in these files are written in units and turned into pixels when
// drawn.
float Scale() { return MenuArt::CurrentCanvas().scale; }
// The screen's size in units: 1920 pixels at scale 1.5 are 1280 units.
ImVec2 UnitsSize() {
  const ImVec2 d = ImGui::GetIO().DisplaySize;
  return ImVec2(d.x / Scale(), d.y / Scale());
}
// Draws the text and returns the size it took, measured with the same font, size and wrap width,
// so a caller can place things behind it. TextSize passes the font through F a second time, so F
// has to leave a font it returned unchanged.
ImVec2 Text(ImDrawList* dl, ImFont* font, float units, ImVec2 pos, ImU32 color, std::string_view text,
            float wrapPixels) {
  font = F(font);
  TextShaping::AddTextWrapped(dl, font, S(units), pos, color, text, wrapPixels);
  return TextSize(font, units, text, wrapPixels);
}
// A box sized with this fits only if Text is then given the same font, units and wrap width.
ImVec2 TextSize(ImFont* font, float units, std::string_view text, float wrapPixels) {
  return TextShaping::MeasureWrapped(F(font), S(units), text, wrapPixels);
}
std::string Fit(ImFont* font, float units, std::string_view text, float maxPixels) {
  return Widgets::FitText(F(font), S(units), text, maxPixels);
}
// The order is the layering: shadow, body, outline, then the light line along the top. That line
// stops short of both ends by the rounding, so it does not run out over the curved corners. alpha
// scales all four, so the glass fades as one piece.
void Glass(ImDrawList* dl, ImVec2 min, ImVec2 max, ImVec4 base, float rounding, float alpha) {
  Theme::DrawShadow(dl, min, max, rounding, S(14), 0.8f * alpha);
  Theme::DrawGradientPanel(dl, min, max, Theme::Lighten(base, 0.06f), base, rounding, alpha);
  dl->AddRect(min, max, Col(ImVec4(1, 1, 1, 0.09f), alpha), rounding, 0, S(1.2f));
  dl->AddLine(ImVec2(min.x + rounding, min.y + S(1)), ImVec2(max.x - rounding, min.y + S(1)),
              Col(ImVec4(1, 1, 1, 0.14f), alpha), S(1));
}
// Returns a string by value. T(...).c_str() is good inside the call it is passed to, but the
// pointer must not be kept beyond that statement.
std::string T(std::string_view key) { return LanguageController::GetCapString(key); }
}  // namespace DesktopDraw

namespace {
ImVec4 ToVec(const Color& c) { return ImVec4(c.r, c.g, c.b, c.a); }
// The top bar's height and the side panels' width (units).
constexpr float kTopBar = 64.0f;
// The office in the middle is fitted between the panels with this same width, so a change here
// moves both.
constexpr float kSideWidth = 360.0f;

// A readout chip: an icon in a coloured disc and its value.
float Chip(ImDrawList* dl, ImVec2 min, float h, Icon icon, ImVec4 tint, const std::string& value, const char* tooltipId,
           const std::string& tooltip) {
  // The chip is as wide as its value needs. At a height of 40 units the icon is 26, and the width
  // is 10 + 26 + 8 + text + 14, that is the text plus 58. The width is returned without a gap, so
  // the caller adds its own before the next chip.
  const float pad = S(10);
  const float iconSize = h - S(14);
  const ImVec2 ts = TextSize(Fonts::Bold, 18, value);
  const float w = pad + iconSize + S(8) + ts.x + pad * 1.4f;
  const ImVec2 max(min.x + w, min.y + h);
  dl->AddRectFilled(min, max, Col(ImVec4(1, 1, 1, 0.06f)), h * 0.5f);
  dl->AddRect(min, max, Col(ImVec4(tint.x, tint.y, tint.z, 0.35f)), h * 0.5f, 0, S(1));
  const ImVec2 ic(min.x + pad, min.y + (h - iconSize) * 0.5f);
  // The radius is 0.62 of the icon's size, so the disc reaches past the icon: about 16 units for
  // an icon of 26, which still fits the chip's height of 40.
  dl->AddCircleFilled(ImVec2(ic.x + iconSize * 0.5f, ic.y + iconSize * 0.5f), iconSize * 0.62f,
                      Col(ImVec4(tint.x, tint.y, tint.z, 0.18f)));
  Icons::Draw(dl, icon, ic, iconSize, Col(tint));
  Text(dl, Fonts::Bold, 18, ImVec2(ic.x + iconSize + S(8), min.y + (h - ts.y) * 0.5f), Col(Pal::Text), value);
  ImGui::SetCursorScreenPos(min);
  // An item is needed here only so that the hover can be asked for. tooltipId is its ImGui id, so
  // chips in the same window need different ones.
  Navigation::BackgroundButton(tooltipId, ImVec2(w, h));
  if (ImGui::IsItemHovered()) Widgets::Tooltip(tooltip.c_str());
  return w;
}
}  // namespace

// ---- Construction -----------------------------------------------------------

DesktopView::DesktopView(UIController& ui, FinanceController* finance) : ui_(ui), finance_(finance) {
  // An x of -1 means that nothing has been laid out yet, and ButtonCenter and the flying icons
  // test for it. The drawing code writes to both lists by slot id without a bounds check, so
  // SlotCount must not grow during the view's life.
  buttonCenters_.assign(static_cast<size_t>(ui.SlotCount()), ImVec2(-1, -1));
  rowIconPos_.assign(static_cast<size_t>(ui.SlotCount()), ImVec2(-1, -1));
  // Full-screen changes go through the black screen; one asked for while
  // another runs waits for its turn instead of being lost.
  ui.blackTransition = [](std::function<void()> change) {
    // With no Animations object there is no black screen to wait for, and the change is made at
    // once instead of being dropped.
    if (Animations::Instance)
      Animations::Instance->BlackTransitionQueued({}, {}, std::move(change));
    else
      change();
  };
  ui.playSound = [](const std::string& key) { AudioController::PlaySound(key); };
  if (finance) {
    FinanceHooks& h = finance->hooks;
    // The finance hooks capture nothing and go through UIController when they are called, so none
    // of them holds a pointer to this view.
    h.moneyChanged = [] { UIController::UpdateMoney(); };
    h.fansChanged = [] { UIController::UpdateFans(); };
    h.showExpenses = [](const std::string& title, int64_t amount) {
      if (UIController::Instance) UIController::Instance->ShowExpenses(title, amount);
    };
    h.showNotification = [](const std::string& title, const std::string& text, int icon) {
      // Only the error icon needs translating, as finance and the UI have different values for it.
      // Other icon numbers are passed on as they are.
      if (UIController::Instance)
        UIController::Instance->ShowNotification(
            {title, text, icon == FinanceHooks::kErrorIcon ? UIController::kIconError : icon});
    };
    // Set only if nobody has put a loader there before. The destructor leaves this hook alone,
    // unlike the four above.
    if (!h.loadScene) h.loadScene = [](const std::string& scene) { SceneController::LoadScene(scene); };
  }
}

// Takes back the hooks set in the constructor. ui_ is a reference and is written to here, so the
// controller has to outlive the view.
DesktopView::~DesktopView() {
  ui_.blackTransition = nullptr;
  ui_.playSound = nullptr;
  // finance_ is a plain pointer that the view does not own. It is followed only while it is still
  // the current instance, so a controller that has been replaced is not written to.
  if (finance_ && FinanceController::Instance == finance_) {
    FinanceHooks& h = finance_->hooks;
    h.moneyChanged = nullptr;
    h.fansChanged = nullptr;
    h.showExpenses = nullptr;
    h.showNotification = nullptr;
  }
}

// Where an app window ends up when fully open: 12 units from the sides and the bottom, and 64 + 8
// = 72 from the top, which keeps the top bar free.
void DesktopView::FullRect(ImVec2& min, ImVec2& max) const {
  min = ImVec2(S(12), S(kTopBar + 8));
  max = ImVec2(display_.x - S(12), display_.y - S(12));
}

// Answers for any id. One out of range, or one whose button has not been laid out yet, gets the
// middle of the screen 70 units above the bottom, so windows and icons always have a place to
// start from.
ImVec2 DesktopView::ButtonCenter(int id) const {
  if (id >= 0 && id < static_cast<int>(buttonCenters_.size()) && buttonCenters_[static_cast<size_t>(id)].x >= 0)
    return buttonCenters_[static_cast<size_t>(id)];
  return ImVec2(display_.x * 0.5f, display_.y - S(70));
}

// Draws one frame. The order matters: the taskbar notes its button centres before the add-apps
// list, flying icons, app windows and info panels read them, so these follow the bar without
// lagging a frame behind.
void DesktopView::Draw() {
  ImGuiIO& io = ImGui::GetIO();
  time_ += io.DeltaTime;
  // The graphs are advanced once per frame here, before DrawSellingRows follows and draws them row
  // by row.
  if (ui_.sellings) saleGraphs_.Update(*ui_.sellings, io.DeltaTime);
  // scale_ and display_ are refreshed before anything is drawn, because the other methods read
  // them instead of asking ImGui, and a resized window would otherwise be laid out with the old
  // size.
  scale_ = Scale();
  display_ = io.DisplaySize;
  ui_.screenRatio = ScreenFit::Aspect(display_.x, display_.y);

  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(display_);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  // NoBringToFrontOnFocus keeps the desktop behind the app windows when it is clicked. It covers
  // the whole screen and would hide them otherwise.
  ImGui::Begin(Widgets::WindowName(T("window_desktop"), kDesktopWindow).c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                   ImGuiWindowFlags_NoScrollWithMouse);
  // With this off, the wallpaper, office, side panels, taskbar and list are left out, while the
  // top bar and app windows go on. The button centres then stay as they were last noted.
  if (ui_.menuCanvasesDrawn) {
    DrawWallpaper();
    if (office) {
      // The space between the side panels. Each panel ends 16 + 360 = 376 units from its edge of
      // the screen and the office starts at 400, which leaves 24 units between them.
      const ImVec2 min(S(kSideWidth + 40), S(kTopBar + 40));
      const ImVec2 max(display_.x - S(kSideWidth + 40), display_.y - S(ui_.sidePanelsBottom + 150));
      // On a small screen the margins can meet or cross. The office is skipped then rather than
      // given a negative size.
      if (max.x > min.x && max.y > min.y) office->Draw(min, ImVec2(max.x - min.x, max.y - min.y));
    }
    DrawLeftPanel();
    DrawRightPanel();
    DrawTaskbar();
    DrawAddAppsPanel();
  }
  DrawFlyingIcons();
  DrawTopBar();
  ImGui::End();
  // Popped before the app windows are drawn, so that the desktop's zero padding and border do not
  // carry over to them.
  ImGui::PopStyleVar(2);
  DrawWindows();
  DrawInfoPanels();
}

// ---- Wallpaper ------------------------------------------------------------------

void DesktopView::DrawWallpaper() {
  // The background list lies behind all windows. It shows through because the desktop window
  // itself is opened without a background.
  ImDrawList* dl = ImGui::GetBackgroundDrawList();
  const ImVec2 d = display_;
  dl->AddRectFilledMultiColor(ImVec2(0, 0), d, Col(ImVec4(0.07f, 0.10f, 0.19f, 1)), Col(ImVec4(0.10f, 0.08f, 0.20f, 1)),
                              Col(ImVec4(0.03f, 0.05f, 0.09f, 1)), Col(ImVec4(0.02f, 0.04f, 0.08f, 1)));
  // Two slow colour glows and a faint board pattern give the desk depth.
  const float t = time_ * 0.05f;
  // Time runs at a twentieth here, so this glow needs about 126 seconds to swing between 25% and
  // 35% of the width and back. The second one runs 1.3 times as fast, so the two do not move in
  // step.
  Theme::DrawGlow(dl, ImVec2(d.x * (0.30f + 0.05f * std::sin(t)), d.y * 0.42f), S(620), ImVec4(0.15f, 0.45f, 0.85f, 1),
                  0.22f);
  Theme::DrawGlow(dl, ImVec2(d.x * (0.74f + 0.04f * std::cos(t * 1.3f)), d.y * 0.62f), S(540),
                  ImVec4(0.55f, 0.25f, 0.85f, 1), 0.18f);
  MenuArt::DrawCircuitBackdrop(dl, ImVec2(0, 0), d, scale_, time_ * 0.4f, 0.35f);
  // The company's mark, large and quiet, where no office stands in front of
  // it (behind the office its edges would peek out as ghost shapes).
  if (!office) MenuArt::DrawLogo(dl, ImVec2(d.x * 0.5f, d.y * 0.47f), S(300), 0.06f);
}

// ---- Top bar ----------------------------------------------------------------------

void DesktopView::DrawTopBar() {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float w = display_.x, h = S(kTopBar);
  dl->AddRectFilledMultiColor(ImVec2(0, 0), ImVec2(w, h), Col(ImVec4(0.08f, 0.10f, 0.16f, 0.94f)),
                              Col(ImVec4(0.08f, 0.10f, 0.16f, 0.94f)), Col(ImVec4(0.05f, 0.07f, 0.11f, 0.94f)),
                              Col(ImVec4(0.05f, 0.07f, 0.11f, 0.94f)));
  dl->AddLine(ImVec2(0, h), ImVec2(w, h), Col(ImVec4(Pal::Accent.x, Pal::Accent.y, Pal::Accent.z, 0.30f)), S(1.5f));

  // The company.
  float x = S(16);
  CompanyLogo::Draw(dl, ImVec2(x, S(10)), S(44));
  x += S(54);
  // Cut to 200 units, so a long company name cannot push the chips into the date.
  const std::string name = Fit(Fonts::Bold, 20, Data::GetString("CompanyName", ""), S(200));
  Text(dl, Fonts::Bold, 20, ImVec2(x, S(20)), Col(Pal::Text), name);
  // A short name still takes 120 units, which keeps the chips from sliding far to the left. A name
  // 90 wide gives 120, and one 200 wide gives 222.
  x += std::max(S(120), TextSize(Fonts::Bold, 20, name).x + S(22));

  // Readout chips.
  const float chipH = S(40), chipY = (h - chipH) * 0.5f;
  // Each chip starts where the one before ended plus 10 units, so a longer balance moves the fans
  // and research chips to the right.
  x += Chip(dl, ImVec2(x, chipY), chipH, Icon::Money, Pal::Money, ui_.balanceText, "##chip_money",
            T("desktop_balance")) +
       S(10);
  x += Chip(dl, ImVec2(x, chipY), chipH, Icon::Fans, Pal::Fans, ui_.fansText, "##chip_fans", T("desktop_fans")) + S(10);
  Chip(dl, ImVec2(x, chipY), chipH, Icon::ResearchPoints, Pal::Research, ui_.researchPointsText, "##chip_rp",
       T("desktop_research"));

  // The date with the weekday marks, in the middle.
  const std::string date = ui_.dateText.empty() ? TimeController::GetDateString() : ui_.dateText;
  const ImVec2 ds = TextSize(Fonts::Large, 26, date);
  // The shared centre of the date and the weekday marks, 90 units right of the screen's middle.
  // The chips take up room on the left.
  const float cx = w * 0.5f + S(90);
  Icons::Draw(dl, Icon::Calendar, ImVec2(cx - ds.x * 0.5f - S(32), S(9)), S(24), Col(Pal::Accent));
  Text(dl, Fonts::Large, 26, ImVec2(cx - ds.x * 0.5f, S(5)), Col(Pal::Text), date);
  // Marks from Monday to Sunday; mark index 2 is the first day of the game (a Sunday).
  static constexpr int kOrder[7] = {3, 4, 5, 6, 0, 1, 2};
  // Seven marks of 26 units make 182, so the first starts 91 units left of the centre.
  const float markW = S(26);
  float mx = cx - markW * 3.5f;
  for (int k : kOrder) {
    // The number is the mark's index and not its place in the row. The first mark drawn has index
    // 3, so it takes the text weekday_3 and is lit when weekdayLit is 3.
    const bool lit = k == ui_.weekdayLit;
    const std::string label = T("weekday_" + std::to_string(k));
    const ImVec2 ls = TextSize(Fonts::Small, 12, label);
    if (lit)
      dl->AddRectFilled(ImVec2(mx + S(2), S(40)), ImVec2(mx + markW - S(2), S(58)), Col(Pal::Accent, 0.25f), S(5));
    Text(dl, Fonts::Small, 12, ImVec2(mx + (markW - ls.x) * 0.5f, S(42)),
         Col(ImVec4(1, 1, 1, lit ? 1.0f : 100.0f / 255.0f)), label);
    mx += markW;
  }

  // Speed buttons and the menu button on the right.
  const float bs = S(40);
  const float menuW = S(110);
  // Worked out from the right edge: 16 margin, 110 menu, 14 gap, three buttons of 40 and two gaps
  // of 6, 272 units in all. The 6 is repeated in DrawSpeedButtons and has to stay the same in both
  // places.
  DrawSpeedButtons(ImVec2(w - S(16) - menuW - S(14) - 3 * bs - 2 * S(6), chipY), bs);
  ImVec2 mmin(w - S(16) - menuW, chipY);
  ImGui::SetCursorScreenPos(mmin);
  ImGui::PushID("##menu_button");
  const bool clicked = ImGui::InvisibleButton("menu", ImVec2(menuW, bs));
  UiProbe::RecordLastItem(T("desktop_menu"));
  const bool hovered = ImGui::IsItemHovered();
  ImGui::PopID();
  dl->AddRectFilled(mmin, ImVec2(mmin.x + menuW, mmin.y + bs), Col(ImVec4(1, 1, 1, hovered ? 0.14f : 0.07f)),
                    bs * 0.5f);
  Icons::Draw(dl, Icon::Settings, ImVec2(mmin.x + S(12), mmin.y + S(9)), S(22), Col(Pal::Text));
  Text(dl, Fonts::Bold, 17, ImVec2(mmin.x + S(42), mmin.y + S(10)), Col(Pal::Text), T("desktop_menu"));
  // The pad's Start presses the menu button too.
  if (menuKey_.Update(ImGui::GetIO().DeltaTime) || clicked) {
    // The key's Update stands first in the condition, so it runs in each frame, also in one with a
    // click, and does not miss any time.
    AudioController::PlaySound("select");
    ui_.ClickMenuButton();
  }
}

void DesktopView::DrawSpeedButtons(ImVec2 min, float h) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // The position in these lists is also the speed itself: 0 pauses, 1 plays, 2 runs fast. It is
  // compared with TactSpeed and passed to TimeScaleButton, so icons, tips and speeds have to keep
  // the same order.
  static constexpr Icon kIcons[3] = {Icon::Pause, Icon::Play, Icon::Fast};
  static constexpr const char* kTips[3] = {"desktop_pause", "desktop_play", "desktop_fast"};
  // After a lost game the buttons are still drawn and show their tips, but a click does nothing.
  const bool lost = Data::GetBool("GameLost", false);
  for (int i = 0; i < 3; ++i) {
    const ImVec2 bmin(min.x + i * (h + S(6)), min.y);
    const ImVec2 bmax(bmin.x + h, bmin.y + h);
    ImGui::SetCursorScreenPos(bmin);
    ImGui::PushID(i);
    const bool clicked = ImGui::InvisibleButton("##speed", ImVec2(h, h));
    UiProbe::RecordLastItem(T(kTips[i]));
    const bool hovered = ImGui::IsItemHovered();
    ImGui::PopID();
    const bool selected = TimeController::TactSpeed == i;
    const ImVec4 fill = selected ? Theme::WithAlpha(Pal::Accent, 0.85f) : ImVec4(1, 1, 1, hovered ? 0.14f : 0.07f);
    dl->AddRectFilled(bmin, bmax, Col(fill), S(10));
    Icons::Draw(dl, kIcons[i], ImVec2(bmin.x + S(9), bmin.y + S(9)), h - S(18),
                Col(selected ? ImVec4(0.03f, 0.06f, 0.1f, 1) : Pal::Text));
    if (hovered) Widgets::Tooltip(T(kTips[i]).c_str());
    if (clicked && !lost && TimeController::Instance) {
      AudioController::PlaySound("select");
      TimeController::Instance->TimeScaleButton(i);
    }
  }
}

// ---- Side panels -------------------------------------------------------------------

void DesktopView::DrawLeftPanel() {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 min(S(16), S(kTopBar + 16));
  const ImVec2 max(S(16 + kSideWidth), display_.y - S(ui_.sidePanelsBottom));
  // With less than 120 units of height there is no room for the title and a row, so the panel is
  // left out altogether.
  if (max.y - min.y < S(120)) return;
  Glass(dl, min, max, ToVec(ui_._backgroundElementsColor), S(Theme::PanelRounding));
  const float pad = S(16);

  // While an OS patch or a government order is under way, its progress takes the place of the
  // developments list. This branch returns early, so the rows are neither drawn nor clickable and
  // their bars stand still.
  if (ui_.leftPanel != UIController::LeftPanel::Developments) {
    const bool patch = ui_.leftPanel == UIController::LeftPanel::OSPatch;
    Text(dl, Fonts::Bold, 20, ImVec2(min.x + pad, min.y + pad), Col(Pal::Text),
         T(patch ? "desktop_os_patch" : "desktop_government_order"));
    const ImVec2 bmin(min.x + pad, min.y + pad + S(44));
    const ImVec2 bmax(max.x - pad, bmin.y + S(18));
    dl->AddRectFilled(bmin, bmax, Col(ImVec4(1, 1, 1, 0.08f)), S(9));
    const float fill = std::clamp(ui_.progressPanelFill, 0.0f, 1.0f);
    // At 0 the bar has no width, so only the empty track is drawn.
    if (fill > 0)
      Theme::DrawAngledGradient(dl, bmin, ImVec2(bmin.x + (bmax.x - bmin.x) * fill, bmax.y), Pal::AccentDark,
                                Pal::Accent, 0, S(9));
    Text(dl, Fonts::Large, 28, ImVec2(bmin.x, bmax.y + S(10)), Col(Pal::Accent), ui_.progressPanelText);
    return;
  }

  Text(dl, Fonts::Bold, 20, ImVec2(min.x + pad, min.y + pad), Col(Pal::Text), T("desktop_developments"));
  if (ui_.developmentsSpeedShown) {
    const ImVec2 ts = TextSize(Fonts::Bold, 15, ui_.developmentsSpeedText);
    // The badge is as wide as its text plus 10 units on either side and is placed from the right,
    // so a longer text grows towards the title.
    const ImVec2 cmin(max.x - pad - ts.x - S(20), min.y + pad);
    dl->AddRectFilled(cmin, ImVec2(max.x - pad, cmin.y + S(26)), Col(Pal::Positive, 0.18f), S(13));
    Text(dl, Fonts::Bold, 15, ImVec2(cmin.x + S(10), cmin.y + S(4)), Col(Pal::Positive), ui_.developmentsSpeedText);
  }
  DrawDevelopmentRows(ImVec2(min.x + pad, min.y + pad + S(40)), ImVec2(max.x - pad, max.y - pad));
}

namespace {
// The points a job still needs, as the row's status line ("4,100 points
// left"); the row keeps them as a plain count, shown as it is when it is
// not one.
std::string PointsLeftText(const std::string& count) {
  // The whole text has to be a number that fits 64 bits: "4100" is formatted, while an empty text,
  // "12a" or too large a number is returned unchanged. A negative count is shown as 0.
  int64_t left = 0;
  const char* end = count.data() + count.size();
  const auto [at, error] = std::from_chars(count.data(), end, left);
  if (error != std::errc() || at != end) return count;
  left = std::max<int64_t>(left, 0);
  // The key is picked by the count, so that a language can have its own wording for one point and
  // for several.
  std::string text = T(LanguageController::CountKey("desktop_points_left", left));
  const size_t slot = text.find("{0}");
  const std::string number = CustomMath::FormatInt(left);
  // The 3 is the length of "{0}". A translation without that slot gets the number put in front of
  // it, so the count is not lost.
  return slot == std::string::npos ? number + " " + text : text.replace(slot, 3, number);
}
}  // namespace

void DesktopView::DrawDevelopmentRows(ImVec2 min, ImVec2 max) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const auto* rows = ui_.developments ? &ui_.developments->Rows() : nullptr;
  if (!rows || rows->empty()) {
    Text(dl, Fonts::Regular, 16, min, Col(Pal::TextDim), T("desktop_no_developments"), max.x - min.x);
    return;
  }
  // The fills belong to positions in the list, not to jobs. A new position starts at 0, so its bar
  // runs up from empty; when the list gets shorter, the values at the end are dropped.
  devFill_.resize(rows->size(), 0.0f);
  const float rowH = S(76), gap = S(10);
  float y = min.y;
  const float dt = ImGui::GetIO().DeltaTime;
  // The list does not scroll. It ends before the first row that would not fit completely.
  for (size_t i = 0; i < rows->size() && y + rowH <= max.y; ++i) {
    MenuDevelopment& row = *(*rows)[i];
    const ImVec2 rmin(min.x, y), rmax(max.x, y + rowH);
    ImGui::SetCursorScreenPos(rmin);
    ImGui::PushID(static_cast<int>(i));
    const bool clicked = ImGui::InvisibleButton("##dev", ImVec2(rmax.x - rmin.x, rowH));
    const bool hovered = ImGui::IsItemHovered();
    ImGui::PopID();
    // The product's name, from the saved job.
    std::string name;
    // The office id is checked before it is used as an index, and a row without a valid one keeps
    // an empty name. Otherwise the key is the office's key, "Name" and the component's number,
    // such as 3 in "...Name3".
    if (row.officeId >= 0 && row.officeId < static_cast<int>(Variables::OfficeKeys.size())) {
      const int component = Data::GetInt(DevelopmentsList::ComponentKey(row._id), -1);
      name = Data::GetString(
          Variables::OfficeKeys[static_cast<size_t>(row.officeId)] + "Name" + std::to_string(component), "");
    }
    UiProbe::RecordLastItem(name);
    dl->AddRectFilled(rmin, rmax, Col(ImVec4(1, 1, 1, hovered ? 0.10f : 0.05f)), S(12));
    if (row.officeId >= 0) ReleaseArt::DrawKindBadge(dl, row.officeId, ImVec2(rmin.x + S(10), rmin.y + S(12)), S(40));
    const float tx = rmin.x + S(60);
    // The 70 units kept free on the right are for the progress text drawn next.
    Text(dl, Fonts::Bold, 16, ImVec2(tx, rmin.y + S(10)), Col(Pal::Text),
         Fit(Fonts::Bold, 16, name, rmax.x - tx - S(70)));
    Text(dl, Fonts::Bold, 15, ImVec2(rmax.x - S(10) - TextSize(Fonts::Bold, 15, row.progressText).x, rmin.y + S(10)),
         Col(Pal::Accent), row.progressText);
    // The bar moves to its target over half a second.
    float& fill = devFill_[i];
    // The speed is twice the target per second, so a target of 0.6 is reached from 0 in half a
    // second. The floor of 0.05 keeps a tiny target moving too. A target below the current fill is
    // taken at once, so bars glide up but not down.
    fill = std::min(row.progressTarget, fill + dt * 2.0f * std::max(0.05f, row.progressTarget));
    if (fill > row.progressTarget) fill = row.progressTarget;
    const ImVec2 bmin(tx, rmin.y + S(38)), bmax(rmax.x - S(10), rmin.y + S(48));
    dl->AddRectFilled(bmin, bmax, Col(ImVec4(1, 1, 1, 0.08f)), S(5));
    // Finished is tested before paused, here and for the status line, so a job with both flags
    // shows as finished in colour and text alike.
    const ImVec4 barColor = row._devFinished ? Pal::Positive : (row._devPaused ? Pal::TextDisabled : Pal::Accent);
    if (fill > 0)
      dl->AddRectFilled(bmin, ImVec2(bmin.x + (bmax.x - bmin.x) * std::clamp(fill, 0.0f, 1.0f), bmax.y), Col(barColor),
                        S(5));
    std::string status = row._devFinished ? T("desktop_finished_dev")
                         : row._devPaused ? T("desktop_paused_dev")
                                          : PointsLeftText(row.pointsText);
    Text(dl, Fonts::Small, 13, ImVec2(tx, rmin.y + S(54)), Col(row._devFinished ? Pal::Positive : Pal::TextDim),
         status);
    if (clicked) {
      AudioController::PlaySound("select");
      // Runs before _buttonsActive is read below, so if the click changes that flag the buttons
      // follow in the same frame.
      row.Click();
    }
    y += rowH + gap;
    // The two buttons appear only for an unfinished job and only if their 36 units still fit. They
    // start 5 units below the row, are 32 high, and the next row begins 14 units below them.
    if (row._buttonsActive && !row._devFinished && y + S(36) <= max.y) {
      ImGui::SetCursorScreenPos(ImVec2(min.x, y - gap * 0.5f));
      // The offset of 1000 keeps these ids apart from the rows' own, which count up from 0 in the
      // same window.
      ImGui::PushID(static_cast<int>(i) + 1000);
      const float bw = (max.x - min.x - S(8)) * 0.5f;
      if (Widgets::PillButton(T("desktop_pause_dev").c_str(), ImVec2(bw, S(32)), Widgets::ButtonKind::Secondary))
        row.PauseDevelopment();
      ImGui::SameLine(0, S(8));
      if (Widgets::PillButton(T("desktop_cancel_dev").c_str(), ImVec2(bw, S(32)), Widgets::ButtonKind::Danger))
        row.CancelDevelopment();
      ImGui::PopID();
      y += S(36) + gap * 0.5f;
    }
  }
  // Emptied only here, once the loop has finished with its references to rows.
  if (!ui_.developments->removedRows.empty()) ui_.developments->removedRows.clear();
}

void DesktopView::DrawRightPanel() {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Mirrors the left panel: the same width, margin, top and bottom, measured from the right edge.
  const ImVec2 min(display_.x - S(16 + kSideWidth), S(kTopBar + 16));
  const ImVec2 max(display_.x - S(16), display_.y - S(ui_.sidePanelsBottom));
  if (max.y - min.y < S(120)) return;
  Glass(dl, min, max, ToVec(ui_._backgroundElementsColor), S(Theme::PanelRounding));
  const float pad = S(16);
  Text(dl, Fonts::Bold, 20, ImVec2(min.x + pad, min.y + pad), Col(Pal::Text), T("desktop_on_sale"));
  if (ui_.sellingsSpeedShown) {
    const ImVec2 ts = TextSize(Fonts::Bold, 15, ui_.sellingsSpeedText);
    const ImVec2 cmin(max.x - pad - ts.x - S(20), min.y + pad);
    dl->AddRectFilled(cmin, ImVec2(max.x - pad, cmin.y + S(26)), Col(Pal::Negative, 0.18f), S(13));
    Text(dl, Fonts::Bold, 15, ImVec2(cmin.x + S(10), cmin.y + S(4)), Col(Pal::Negative), ui_.sellingsSpeedText);
  }
  DrawSellingRows(ImVec2(min.x + pad, min.y + pad + S(40)), ImVec2(max.x - pad, max.y - pad));
}

void DesktopView::DrawSellingRows(ImVec2 min, ImVec2 max) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  SellingsPanel* panel = ui_.sellings.get();
  // An empty list has two texts, depending on whether anything has been released so far or nothing
  // is on sale just now.
  if (!panel || panel->_sellingComponents.empty()) {
    Text(dl, Fonts::Regular, 16, min, Col(Pal::TextDim),
         T(SellingsList::AnyReleased() ? "desktop_no_sellings_now" : "desktop_no_sellings"), max.x - min.x);
    return;
  }
  // A copy, so that a click handled inside the loop may reorder the panel's own list without
  // disturbing the loop.
  std::vector<int> order = panel->displayOrder;
  // An order that does not match the number of products is out of date and is replaced by the
  // plain one. With three products and two entries, the rows come as 0, 1, 2.
  if (order.size() != panel->_sellingComponents.size()) {
    order.clear();
    for (int i = 0; i < static_cast<int>(panel->_sellingComponents.size()); ++i) order.push_back(i);
  }
  const float rowH = S(84), gap = S(10);
  float y = min.y;
  for (int idx : order) {
    // An order of the right length can still hold an index that is out of range, and such an entry
    // is passed over.
    if (idx < 0 || idx >= static_cast<int>(panel->_sellingComponents.size())) continue;
    if (y + rowH > max.y) break;
    SellingComponent& row = panel->_sellingComponents[static_cast<size_t>(idx)];
    const ImVec2 rmin(min.x, y), rmax(max.x, y + rowH);
    ImGui::SetCursorScreenPos(rmin);
    // The id comes from the product's index and not from its place on the screen, so a new sort
    // order does not move a press in progress to another product.
    ImGui::PushID(idx);
    const bool clicked = ImGui::InvisibleButton("##sell", ImVec2(rmax.x - rmin.x, rowH));
    UiProbe::RecordLastItem(row.title);
    const bool hovered = ImGui::IsItemHovered();
    ImGui::PopID();
    dl->AddRectFilled(rmin, rmax, Col(ImVec4(1, 1, 1, hovered ? 0.10f : 0.05f)), S(12));
    ReleaseArt::DrawKindBadge(dl, row._officeID, ImVec2(rmin.x + S(10), rmin.y + S(12)), S(40));
    const float tx = rmin.x + S(60);
    // Cut at 170 units, so that the title stays clear of the revenue on the right of the same
    // line.
    Text(dl, Fonts::Bold, 16, ImVec2(tx, rmin.y + S(8)), Col(Pal::Text), Fit(Fonts::Bold, 16, row.title, S(170)));
    const std::string rev = row.RevenueText();
    Text(dl, Fonts::Bold, 15, ImVec2(rmax.x - S(10) - TextSize(Fonts::Bold, 15, rev).x, rmin.y + S(8)), Col(Pal::Money),
         rev);
    Text(dl, Fonts::Small, 13, ImVec2(tx, rmin.y + S(30)), Col(ToVec(row.popularityColor)), row.PopularityText());
    if (row.saleLabel) {
      const ImVec2 ss = TextSize(Fonts::Bold, 13, row.saleText);
      // Sized from the text with 6 units on either side and placed from the right, below the
      // revenue.
      const ImVec2 smin(rmax.x - S(10) - ss.x - S(12), rmin.y + S(30));
      dl->AddRectFilled(smin, ImVec2(rmax.x - S(10), smin.y + S(20)), Col(Pal::Warning, 0.25f), S(10));
      Text(dl, Fonts::Bold, 13, ImVec2(smin.x + S(6), smin.y + S(2)), Col(Pal::Warning), row.saleText);
    }
    // Ten weeks of revenue, and the stock bar.
    saleGraphs_.Follow(row, true);
    saleGraphs_.Draw(row, dl, ImVec2(tx, rmin.y + S(50)), ImVec2(rmax.x - S(10), rmin.y + S(68)), Pal::Accent, 0.9f);
    if (row.stockShown) {
      const ImVec2 bmin(tx, rmin.y + S(72)), bmax(rmax.x - S(10), rmin.y + S(77));
      dl->AddRectFilled(bmin, bmax, Col(ImVec4(1, 1, 1, 0.08f)), S(3));
      // The fill is clamped, so a stock value outside 0 to 1 can neither leave the track nor run
      // backwards.
      dl->AddRectFilled(bmin, ImVec2(bmin.x + (bmax.x - bmin.x) * std::clamp(row.stockFill, 0.0f, 1.0f), bmax.y),
                        Col(Pal::Positive, 0.9f), S(3));
    }
    if (hovered) Widgets::Tooltip(T("desktop_stock").c_str());
    if (clicked) {
      AudioController::PlaySound("select");
      row.Click();
    }
    y += rowH + gap;
    // The buttons need the row to be opened, at least one of them to be offered, and 36 units of
    // room. The browser button is drawn even when no openInBrowser hook is set, since the hook is
    // tested after it; a click then does nothing.
    if (row._sidePanelActive && (row.saleButton || row.listButton) && y + S(36) <= max.y) {
      ImGui::SetCursorScreenPos(ImVec2(min.x, y - gap * 0.5f));
      // Set apart from the rows' own ids by 1000, as in the developments list.
      ImGui::PushID(idx + 1000);
      if (row.saleButton &&
          Widgets::PillButton(T("desktop_sale").c_str(), ImVec2(max.x - min.x, S(32)), Widgets::ButtonKind::Secondary))
        panel->OpenSaleComponent(idx);
      // An operating system opens in the product browser instead.
      if (row.listButton &&
          Widgets::PillButton(T("open_in_list").c_str(), ImVec2(max.x - min.x, S(32)),
                              Widgets::ButtonKind::Secondary) &&
          panel->hooks.openInBrowser)
        panel->hooks.openInBrowser(row._officeID, row._id);
      ImGui::PopID();
      y += S(36) + gap * 0.5f;
    }
  }
}
