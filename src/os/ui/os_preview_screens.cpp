// The in-game desktop's screens before the desktop: the installer in its
// three looks, the log-in screen in its three looks, and the boot cover.
#include <algorithm>
#include <cmath>

#include "os/ui/os_preview.h"
#include "os/ui/os_preview_parts.h"
#include "ui_kit/theme.h"

using namespace OsPreviewParts;

namespace {
// Paints what the player sees before the desktop, straight into an ImGui draw list. Each method
// works out its picture afresh from a phase or a clock (installPhase_ with installTime_,
// logInTime_, bootTime_) that it only reads, so nothing here advances time. The installer and the
// log-in screen share one pattern: the branch for the chosen look paints its background and fills
// in rectangles, then common code after the branches draws the button or the progress into them
// and handles the click. Layout is in canvas units, with P turning points and Px turning lengths
// into screen pixels. Smooth and Envelope supply the easing for the timed parts.
constexpr float kPi = 3.14159265f;
// Eases with the curve 3t² - 2t³, which starts and ends flat. The clamp lets callers pass times
// before the start or after the end: they simply get 0 or 1.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}
// 0 until `in0`, rising smoothly to 1 at `in1`, held until `out0`, falling
// smoothly to 0 at `out1`: the fade of a boot screen's element.
float Envelope(float t, float in0, float in1, float out0, float out1) {
  // The bounds must rise, in0 < in1 <= out0 < out1, or a division by zero or a jump follows. With
  // the boot logo's 0.25, 0.75, 2.75, 3.0, a time of 0.5 is half way up: Smooth(0.5) = 0.5. A time
  // of 2.9375 is three quarters of the way out: 1 - 0.84 = 0.16.
  if (t < in1) return Smooth((t - in0) / (in1 - in0));
  if (t < out0) return 1.0f;
  return 1.0f - Smooth((t - out0) / (out1 - out0));
}
}  // namespace

// installPhase_ is 0 while the button waits for a click, 1 while the bar fills and 2 once done. It
// also indexes three-element arrays below, so it must stay within 0 to 2.
void OSPreview::DrawInstaller(ImDrawList* dl) {
  const float a = ImGui::GetStyle().Alpha;
  const float W = canvas_.x, H = canvas_.y;
  const int level = look_.installLevel;
  float progress = 0.0f;
  if (installPhase_ == 1) {
    // With animations off the bar grows evenly. Otherwise it rests at 0 for the first quarter
    // second and eases up, reaching 1 at kInstallSeconds in both cases.
    progress = look_.animationsLevel == 0 ? installTime_ / kInstallSeconds
                                          : Smooth((installTime_ - 0.25f) / (kInstallSeconds - 0.25f));
  } else if (installPhase_ == 2) {
    progress = 1.0f;
  }
  // Smooth already stays within 0 and 1, but the even fill passes 1 if installTime_ runs beyond
  // kInstallSeconds, and the bar would then overshoot its track.
  progress = std::clamp(progress, 0.0f, 1.0f);
  const ImU32 white = WithAlpha(IM_COL32_WHITE, a), dim = WithAlpha(IM_COL32(255, 255, 255, 170), a);
  const std::string heading = installPhase_ == 0   ? Cap("os_install_title")
                              : installPhase_ == 1 ? Cap("os_installing")
                                                   : Cap("os_installed");
  const std::string install = Cap("os_install");
  // Every branch below must set all of these, since the code after them reads them without a
  // default. b0 and b1 hold the button and later the tick, bar0 and bar1 the progress track, and
  // icon is the centre of the logo.
  ImVec2 b0, b1, bar0, bar1, icon;
  float iconSize;
  if (level == 0) {
    // A card in the middle of the dimmed wallpaper.
    dl->AddRectFilled(P(0, 0), P(W, H), WithAlpha(IM_COL32(0, 0, 0, 110), a));
    const ImVec2 c0(W * 0.5f - 300, H * 0.5f - 210), c1(W * 0.5f + 300, H * 0.5f + 210);
    Theme::DrawShadow(dl, P(c0), P(c1), Px(16), Px(24), a);
    dl->AddRectFilled(P(c0), P(c1), WithAlpha(IM_COL32(250, 250, 252, 255), a), Px(16));
    icon = ImVec2(W * 0.5f, c0.y + 100), iconSize = 110;
    TextCentered(dl, ImVec2(W * 0.5f, c0.y + 196), 28, WithAlpha(IM_COL32(20, 20, 24, 255), a), look_.title, true);
    TextCentered(dl, ImVec2(W * 0.5f, c0.y + 236), 17, WithAlpha(IM_COL32(90, 90, 100, 255), a), heading);
    b0 = ImVec2(W * 0.5f - 110, c1.y - 100), b1 = ImVec2(W * 0.5f + 110, c1.y - 48);
    bar0 = ImVec2(c0.x + 70, c1.y - 80), bar1 = ImVec2(c1.x - 70, c1.y - 68);
  } else if (level == 1) {
    // A coloured band on the left, the steps on the right.
    const ImVec4 c1(look_.logoColor1.r, look_.logoColor1.g, look_.logoColor1.b, 1);
    const ImVec4 c2(look_.logoColor2.r, look_.logoColor2.g, look_.logoColor2.b, 1);
    Theme::DrawAngledGradient(dl, P(0, 0), P(W * 0.42f, H), c1, c2, look_.logoGradientAngle + 90, 0, a);
    dl->AddRectFilled(P(W * 0.42f, 0), P(W, H), WithAlpha(IM_COL32(24, 26, 32, 250), a));
    const float phaseX[] = {W * 0.21f, W * 0.21f, W * 0.21f};
    // The mark shrinks from 190 to 150 while installing and grows back once the phase moves on.
    icon = ImVec2(phaseX[installPhase_], H * 0.45f), iconSize = installPhase_ == 1 ? 150 : 190;
    TextCentered(dl, ImVec2(W * 0.21f, H * 0.45f + 140), 30, white, look_.title, true);
    Text(dl, ImVec2(W * 0.5f, H * 0.3f), 38, white, heading, true, W * 0.45f);
    Text(dl, ImVec2(W * 0.5f, H * 0.3f + 60), 18, dim, Cap("os_install_hint"), false, W * 0.45f);
    b0 = ImVec2(W * 0.5f, H * 0.62f), b1 = ImVec2(W * 0.5f + 240, H * 0.62f + 56);
    bar0 = ImVec2(W * 0.5f, H * 0.62f + 20), bar1 = ImVec2(W * 0.92f, H * 0.62f + 32);
  } else {
    // Black, with the mark rising as the system installs.
    dl->AddRectFilled(P(0, 0), P(W, H), WithAlpha(IM_COL32(6, 6, 10, 255), a));
    static const float kIconY[] = {0.4f, 0.33f, 0.42f};
    static const float kIconSize[] = {180, 120, 220};
    icon = ImVec2(W * 0.5f, H * kIconY[installPhase_]), iconSize = kIconSize[installPhase_];
    // The finished message takes the place of the title here, while the installing message goes on
    // a smaller line beneath it. In phase 0 this look shows no heading, only the title and the
    // button.
    TextCentered(dl, ImVec2(W * 0.5f, H * 0.62f), 30, white, installPhase_ == 2 ? heading : look_.title, true);
    if (installPhase_ == 1) TextCentered(dl, ImVec2(W * 0.5f, H * 0.62f + 44), 17, dim, heading);
    b0 = ImVec2(W * 0.5f - 120, H * 0.72f), b1 = ImVec2(W * 0.5f + 120, H * 0.72f + 56);
    bar0 = ImVec2(W * 0.5f - 220, H * 0.7f), bar1 = ImVec2(W * 0.5f + 220, H * 0.7f + 8);
  }
  // DrawLogo takes the top left corner, so half the size comes off the centre: a 110 mark starts
  // 55 left of and above it.
  DrawLogo(dl, P(icon.x - iconSize * 0.5f, icon.y - iconSize * 0.5f), Px(iconSize), a);
  if (installPhase_ == 0) {
    // A corner radius of half the height gives fully round ends; the card's button is 52 high, so
    // its radius is 26.
    dl->AddRectFilled(P(b0), P(b1), WithAlpha(IM_COL32(40, 110, 240, 255), a), Px((b1.y - b0.y) * 0.5f));
    TextCentered(dl, ImVec2((b0.x + b1.x) * 0.5f, (b0.y + b1.y) * 0.5f), 19, white, install, true);
    // The button is clickable only in phase 0, because the region is submitted in this branch
    // alone. The text after ## keeps the id apart from others with the same caption.
    if (Region(install + "##os_install", b0, b1)) ClickInstall();
  } else if (installPhase_ == 1) {
    const float r = (bar1.y - bar0.y) * 0.5f;
    dl->AddRectFilled(P(bar0), P(bar1), WithAlpha(level == 0 ? IM_COL32(0, 0, 0, 30) : IM_COL32(255, 255, 255, 40), a),
                      Px(r));
    // The fill shares the track's left edge and height, and only its right edge moves with the
    // progress.
    dl->AddRectFilled(P(bar0), P(bar0.x + (bar1.x - bar0.x) * progress, bar1.y),
                      WithAlpha(IM_COL32(40, 120, 246, 255), a), Px(r));
  } else {
    // The tick is centred where the button was. Its two strokes share the point (c.x - 2, c.y +
    // 8), so moving one end means moving both.
    const ImVec2 c((b0.x + b1.x) * 0.5f, (b0.y + b1.y) * 0.5f);
    dl->AddCircleFilled(P(c), Px(24), WithAlpha(IM_COL32(52, 190, 100, 255), a), 24);
    dl->AddLine(P(c.x - 10, c.y), P(c.x - 2, c.y + 8), white, Px(4));
    dl->AddLine(P(c.x - 2, c.y + 8), P(c.x + 12, c.y - 8), white, Px(4));
  }
}

void OSPreview::DrawLogIn(ImDrawList* dl) {
  const float a = ImGui::GetStyle().Alpha;
  const float W = canvas_.x, H = canvas_.y;
  const int level = look_.loginLevel;
  const ImU32 white = WithAlpha(IM_COL32_WHITE, a), dim = WithAlpha(IM_COL32(255, 255, 255, 190), a);
  const std::string label = Cap("os_log_in");
  // A negative logInTime_ means that logging in hasn't begun; from 0 on it counts the seconds
  // since.
  const bool loading = logInTime_ >= 0.0f;
  const float t = loading ? logInTime_ : 0.0f;
  const bool anim = look_.animationsLevel > 0;
  // Once loading starts the button fades over a quarter of a second, or goes at once with
  // animations off.
  const float buttonAlpha = loading ? (anim ? 1.0f - Smooth(t / 0.25f) : 0.0f) : 1.0f;
  // load is the middle of the button in each look, so the spinner or the bar appears exactly where
  // the button fades. In the first look the button is 50 high and load lies 25 below its top; keep
  // the two in step when moving either.
  ImVec2 b0, b1, load;
  bool bar = false;
  if (level == 0) {
    dl->AddRectFilled(P(0, 0), P(W, H), WithAlpha(IM_COL32(0, 0, 0, 70), a));
    const ImVec2 c(W * 0.5f, H * 0.36f);
    dl->AddCircleFilled(P(c), Px(74), WithAlpha(IM_COL32(255, 255, 255, 60), a), 48);
    DrawLogo(dl, P(c.x - 44, c.y - 44), Px(88), a);
    TextCentered(dl, ImVec2(W * 0.5f, H * 0.36f + 110), 30, white, look_.title, true);
    b0 = ImVec2(W * 0.5f - 110, H * 0.62f), b1 = ImVec2(W * 0.5f + 110, H * 0.62f + 50);
    load = ImVec2(W * 0.5f, H * 0.62f + 25);
  } else if (level == 1) {
    // The time large in a corner and a card at the bottom, with a bar.
    TextCentered(dl, ImVec2(W * 0.5f, H * 0.24f), 110, white, ClockText(), true);
    TextCentered(dl, ImVec2(W * 0.5f, H * 0.24f + 80), 22, dim, look_.title);
    const ImVec2 c0(W * 0.5f - 220, H - 250), c1(W * 0.5f + 220, H - 90);
    dl->AddRectFilled(P(c0), P(c1), WithAlpha(IM_COL32(0, 0, 0, 110), a), Px(18));
    DrawLogo(dl, P(c0.x + 24, c0.y + 24), Px(48), a);
    Text(dl, ImVec2(c0.x + 88, c0.y + 34), 20, white, look_.title, true, 300);
    b0 = ImVec2(c0.x + 24, c1.y - 70), b1 = ImVec2(c1.x - 24, c1.y - 24);
    load = ImVec2(W * 0.5f, c1.y - 47);
    bar = true;
  } else {
    // A frosted panel with the mark.
    const ImVec2 c0(W * 0.5f - 230, H * 0.5f - 220), c1(W * 0.5f + 230, H * 0.5f + 200);
    Theme::DrawShadow(dl, P(c0), P(c1), Px(28), Px(30), a * 0.6f);
    dl->AddRectFilled(P(c0), P(c1), WithAlpha(IM_COL32(255, 255, 255, 48), a), Px(28));
    dl->AddRect(P(c0), P(c1), WithAlpha(IM_COL32(255, 255, 255, 90), a), Px(28), 0, Px(1.5f));
    DrawLogo(dl, P(W * 0.5f - 60, c0.y + 50), Px(120), a);
    TextCentered(dl, ImVec2(W * 0.5f, c0.y + 214), 30, white, look_.title, true);
    b0 = ImVec2(W * 0.5f - 120, c1.y - 110), b1 = ImVec2(W * 0.5f + 120, c1.y - 56);
    load = ImVec2(W * 0.5f, c1.y - 83);
  }
  if (buttonAlpha > 0.0f) {
    const float ba = a * buttonAlpha;
    dl->AddRectFilled(P(b0), P(b1), WithAlpha(IM_COL32(255, 255, 255, 235), ba), Px((b1.y - b0.y) * 0.5f));
    TextCentered(dl, ImVec2((b0.x + b1.x) * 0.5f, (b0.y + b1.y) * 0.5f), 19, WithAlpha(IM_COL32(20, 20, 24, 255), ba),
                 label, true);
  }
  // While loading, the fading button is still painted but has no region, so it can't be clicked
  // twice. Before that, the tests in front of Region also withhold it when another screen is
  // current or the boot is running.
  if (!loading) {
    if (screen_ == Screen::LogIn && !Booting() && Region(label + "##os_log_in", b0, b1)) ClickLogInButton();
    return;
  }
  if (bar) {
    // With animations the bar waits 0.4 seconds and then eases to full over 2 seconds, so it is
    // done at 2.4. At 1.4 it is half full: 176 of its 352 units. Without them it fills evenly over
    // kLogInSeconds.
    const float fill = anim ? Smooth((t - 0.4f) / 2.0f) : std::clamp(t / kLogInSeconds, 0.0f, 1.0f);
    const ImVec2 p0(b0.x + 20, load.y - 4), p1(b1.x - 20, load.y + 4);
    dl->AddRectFilled(P(p0), P(p1), WithAlpha(IM_COL32(255, 255, 255, 30), a), Px(4));
    dl->AddRectFilled(P(p0), P(p0.x + (p1.x - p0.x) * fill, p1.y), white, Px(4));
  } else {
    float size = 1.0f;
    // The spinner grows in during the first quarter second and shrinks away between 2.25 and 2.5.
    // Radius and stroke scale together, so it keeps its proportions.
    if (anim) size = Envelope(t, 0.0f, 0.25f, 2.25f, 2.5f);
    // The arc turns 1400 degrees every 3 seconds. Screen y points down, so the negative sign makes
    // it turn anticlockwise. It spans 4.4 radians, about 252 degrees, and the gap is what makes
    // the turning visible.
    const float start = -t / 3.0f * 1400.0f * kPi / 180.0f;
    dl->PathArcTo(P(load), Px(20 * size), start, start + 4.4f, 28);
    dl->PathStroke(white, 0, Px(4 * size));
  }
}

void OSPreview::DrawBootCover(ImDrawList* dl) {
  // The three envelopes are nested: black cover, then logo, then spinner on the way in, and the
  // reverse on the way out. Each fade out begins as the one inside it ends, at 2.75 and 3.0, so
  // the desktop shows through only after the logo has gone.
  const float t = bootTime_;
  const float cover = Envelope(t, 0.0f, 0.25f, 3.0f, 3.5f);
  const ImVec2 a = P(0, 0), b = P(canvas_.x, canvas_.y);
  // The opacity comes from the envelope alone and not from the ImGui style, unlike on the other
  // screens, so a fading style doesn't thin the cover.
  dl->AddRectFilled(a, b, IM_COL32(0, 0, 0, static_cast<int>(255 * cover)));
  const float logo = Envelope(t, 0.25f, 0.75f, 2.75f, 3.0f);
  const float W = canvas_.x, H = canvas_.y;
  if (logo > 0) DrawLogo(dl, P(W * 0.5f - 70, H * 0.4f - 70), Px(140), logo);
  const float spin = Envelope(t, 0.75f, 1.25f, 2.25f, 2.75f);
  if (spin > 0) {
    // Two full anticlockwise turns, eased over the 2 seconds from 0.75 to 2.75, which is just the
    // time the spinner is visible. At 1.75 it has made one turn.
    const float turn = -720.0f * Smooth((t - 0.75f) / 2.0f) * kPi / 180.0f;
    dl->PathArcTo(P(W * 0.5f, H * 0.7f), Px(22), turn, turn + 4.2f, 28);
    dl->PathStroke(IM_COL32(255, 255, 255, static_cast<int>(230 * spin)), 0, Px(4));
  }
}
