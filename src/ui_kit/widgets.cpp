// Themed widgets and the small interface components of the screens.
#include "ui_kit/widgets.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <numbers>

#include "platform/numbers.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/utf8.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/navigation.h"
#include "ui_kit/navigation_letter_board.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"

namespace {
using namespace Theme;

// A per-item value that eases towards `target` (hover glow, toggle knob).
float Approach(ImGuiID id, float target, float speed = 12.0f) {
  ImGuiStorage* st = ImGui::GetStateStorage();
  // On first use the stored value starts at the target, so a freshly shown widget appears settled
  // instead of animating in.
  float* v = st->GetFloatRef(id, target);
  // At 60 frames a second and the default speed, 12/60 = 0.2 of the remaining distance is covered
  // each frame. The cap at 1 keeps a very long frame from overshooting the target.
  float dt = ImGui::GetIO().DeltaTime;
  *v += (target - *v) * std::min(1.0f, dt * speed);
  // Moving by a share of the distance only creeps closer, so the last thousandth is closed in one
  // go.
  if (std::abs(*v - target) < 0.001f) *v = target;
  return *v;
}

float StyleAlpha() { return ImGui::GetStyle().Alpha; }

struct KindColors {
  ImVec4 top, bottom, text;
  bool border;
};

KindColors ColorsFor(Widgets::ButtonKind kind) {
  using Widgets::ButtonKind;
  switch (kind) {
    case ButtonKind::Primary:
      return {Lighten(Palette::Accent, 0.1f), Palette::AccentDark, ImVec4(1, 1, 1, 1), false};
    case ButtonKind::Secondary:
      return {Lighten(Palette::PanelLight, 0.08f), Palette::PanelLight, Palette::Text, true};
    case ButtonKind::Danger:
      return {Lighten(Palette::Negative, 0.1f), Mix(Palette::Negative, ImVec4(0, 0, 0, 1), 0.3f), ImVec4(1, 1, 1, 1),
              false};
    case ButtonKind::Ghost:
      // The fill is fully transparent here; PillButton replaces it with a faint white that grows
      // with hovering.
      return {ImVec4(1, 1, 1, 0.0f), ImVec4(1, 1, 1, 0.0f), Palette::Text, true};
  }
  return {Palette::Accent, Palette::AccentDark, ImVec4(1, 1, 1, 1), false};
}
}  // namespace

namespace Widgets {

bool PillButton(const char* label, ImVec2 size, ButtonKind kind, bool enabled) {
  ImGuiStyle& style = ImGui::GetStyle();
  const std::string_view shown =
      TextShaping::ShapedView(std::string_view(label, ImGui::FindRenderedTextEnd(label) - label));
  ImVec2 textSize = ImGui::CalcTextSize(shown.data(), shown.data() + shown.size());
  // A size of 0 or less on either axis is taken from the label plus padding.
  if (size.x <= 0) size.x = textSize.x + style.FramePadding.x * 4;
  if (size.y <= 0) size.y = textSize.y + style.FramePadding.y * 2.4f;
  // Takes the unshaped label, since FitLabel has to cut and break the text in its logical order
  // and measures through TextWidth, which does its own shaping.
  const LabelFit fit = FitLabel(ImGui::GetFont(), ImGui::GetFontSize(),
                                std::string_view(label, ImGui::FindRenderedTextEnd(label) - label),
                                ImVec2(size.x - style.FramePadding.x * 2, size.y - style.FramePadding.y));
  ImVec2 pos = ImGui::GetCursorScreenPos();
  // The label scopes both the invisible button's id and the stored hover value, so two buttons
  // with the same text in one window need different "##" endings.
  ImGui::PushID(label);
  if (!enabled) ImGui::BeginDisabled();
  bool clicked = ImGui::InvisibleButton("##pill", size);
  // Has to follow the button directly, since the probe reads ImGui's last item.
  UiProbe::RecordLastItem(label, enabled, fit.cut);
  Navigation::PointerSelectsLastItem();
  bool hovered = ImGui::IsItemHovered(), held = ImGui::IsItemActive();
  if (!enabled) ImGui::EndDisabled();
  // Looked up before PopID, otherwise every pill button in the window would share one hover value.
  float hover = Approach(ImGui::GetID("##hover"), hovered ? 1.0f : 0.0f);
  ImGui::PopID();

  ImDrawList* dl = ImGui::GetWindowDrawList();
  float a = StyleAlpha() * (enabled ? 1.0f : 0.45f);
  // Only the picture rises, by up to 1.5 pixels; the clickable area stays at `pos`, so the button
  // cannot slip out from under the pointer at its edge.
  float lift = held ? 0.0f : -1.5f * hover;
  ImVec2 min(pos.x, pos.y + lift), max(pos.x + size.x, pos.y + size.y + lift);
  float r = size.y * 0.5f;
  KindColors c = ColorsFor(kind);
  if (kind != ButtonKind::Ghost) DrawShadow(dl, min, max, r, 6.0f + 4.0f * hover, a * 0.8f);
  ImVec4 top = Lighten(c.top, 0.12f * hover), bottom = Lighten(c.bottom, 0.12f * hover);
  if (kind == ButtonKind::Ghost) top = bottom = ImVec4(1, 1, 1, 0.08f * hover);
  if (held) top = bottom = Mix(c.bottom, ImVec4(0, 0, 0, 1), 0.15f);
  DrawGradientPanel(dl, min, max, top, bottom, r, a);
  if (c.border) dl->AddRect(min, max, ToU32(ImVec4(1, 1, 1, 0.14f + 0.1f * hover), a), r, 0, 1.0f);
  if (fit.Unchanged()) {
    ImVec2 tp(min.x + (size.x - textSize.x) * 0.5f, min.y + (size.y - textSize.y) * 0.5f);
    dl->AddText(tp, ToU32(c.text, a), shown.data(), shown.data() + shown.size());
  } else {
    DrawLabel(dl, ImGui::GetFont(), fit, min, max, ToU32(c.text, a));
  }
  return clicked && enabled;
}

bool IconButton(const char* id, Icon icon, float size, const char* tooltip, bool enabled, bool selected) {
  ImVec2 pos = ImGui::GetCursorScreenPos();
  ImGui::PushID(id);
  if (!enabled) ImGui::BeginDisabled();
  bool clicked = ImGui::InvisibleButton("##icon", ImVec2(size, size));
  // The probe gets the tooltip when there is one, because that is the text a player can read on an
  // icon.
  UiProbe::RecordLastItem(tooltip ? tooltip : id, enabled);
  Navigation::PointerSelectsLastItem();
  // Asked while the item is still disabled: ImGui then answers false, so a disabled icon shows
  // neither glow nor tooltip.
  bool hovered = ImGui::IsItemHovered();
  if (!enabled) ImGui::EndDisabled();
  float hover = Approach(ImGui::GetID("##hover"), hovered ? 1.0f : 0.0f);
  ImGui::PopID();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  float a = StyleAlpha() * (enabled ? 1.0f : 0.4f);
  float r = size * 0.28f;
  ImVec4 bg = selected ? WithAlpha(Palette::Accent, 0.35f) : ImVec4(1, 1, 1, 0.05f + 0.10f * hover);
  dl->AddRectFilled(pos, ImVec2(pos.x + size, pos.y + size), ToU32(bg, a), r);
  float pad = size * 0.22f;
  ImVec4 fg = selected ? ImVec4(1, 1, 1, 1) : Mix(Palette::TextDim, Palette::Text, hover);
  Icons::Draw(dl, icon, ImVec2(pos.x + pad, pos.y + pad), size - 2 * pad, ToU32(fg, a));
  if (tooltip && hovered) Tooltip(tooltip);
  return clicked && enabled;
}

bool AppTileButton(const char* id, Icon icon, float size, bool selected) {
  ImVec2 pos = ImGui::GetCursorScreenPos();
  ImGui::PushID(id);
  // The clickable area is 12% taller than the tile to take in the selection dot. With size 100 it
  // is 100 by 112, and the dot is centred at 107 with radius 6.
  bool clicked = ImGui::InvisibleButton("##tile", ImVec2(size, size + size * 0.12f));
  UiProbe::RecordLastItem(id);
  Navigation::PointerSelectsLastItem();
  bool hovered = ImGui::IsItemHovered(), held = ImGui::IsItemActive();
  float hover = Approach(ImGui::GetID("##hover"), hovered ? 1.0f : 0.0f);
  ImGui::PopID();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Full hover adds 6% on each side, and holding reduces that to 30% of it. The corner moves out
  // by the same amount, so the tile grows about its centre, while the extra 4% lifts it.
  float grow = size * 0.06f * hover * (held ? 0.3f : 1.0f);
  ImVec2 min(pos.x - grow, pos.y - grow - size * 0.04f * hover);
  Icons::DrawAppTile(dl, icon, min, size + 2 * grow, StyleAlpha());
  if (selected) {
    float d = size * 0.06f;
    dl->AddCircleFilled(ImVec2(pos.x + size * 0.5f, pos.y + size + size * 0.07f), d,
                        ToU32(Palette::Accent, StyleAlpha()));
  }
  return clicked;
}

bool BeginCard(const char* id, ImVec2 size, ImVec4 base, bool border) {
  ImVec2 avail = ImGui::GetContentRegionAvail();
  // 0 takes all the remaining width, and a negative size leaves that much free: with 300
  // available, -20 gives 280.
  if (size.x <= 0) size.x = std::max(1.0f, avail.x + size.x);
  if (size.y <= 0) size.y = std::max(1.0f, avail.y + size.y);
  // A base colour with alpha 0 means the caller did not choose one.
  if (base.w <= 0) base = Palette::PanelLight;
  ImVec2 pos = ImGui::GetCursorScreenPos();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  float r = PanelRounding * Theme::Scale();
  ImVec2 max(pos.x + size.x, pos.y + size.y);
  if (border) {
    DrawPanel(dl, pos, max, base, r, StyleAlpha());
  } else {
    DrawShadow(dl, pos, max, r, 14.0f * Theme::Scale(), StyleAlpha());
    DrawGradientPanel(dl, pos, max, Lighten(base, 0.05f), base, r, StyleAlpha());
  }
  // The card has been painted on the parent's draw list, so the child's own background must be
  // transparent or it would cover the gradient.
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(Padding * Theme::Scale(), Padding * Theme::Scale()));
  bool open =
      ImGui::BeginChild(id, size, false, ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NavFlattened);
  // EndCard has to be called even when this is false: the style pushes above are unconditional,
  // and ImGui wants EndChild after every BeginChild.
  return open;
}

void EndCard() {
  ImGui::EndChild();
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
}

namespace {
// In a right-to-left language a text that starts its line (not one put
// after another item with SameLine) moves to the line's right end.
void LineUpAtLanguageEdge(const char* shown) {
  if (!TextShaping::RightToLeftLayout()) return;
  const ImGuiWindow* w = ImGui::GetCurrentWindow();
  // Where a fresh line would begin in this window, with indent and column. A cursor more than half
  // a pixel to its right means another item already stands on the line, and the text stays next to
  // it.
  const float lineStart = IM_FLOOR(w->Pos.x + w->DC.Indent.x + w->DC.ColumnsOffset.x);
  if (w->DC.CursorPos.x > lineStart + 0.5f) return;
  const float width = ImGui::CalcTextSize(shown).x, avail = ImGui::GetContentRegionAvail().x;
  // With 300 pixels available and a text of 120, the cursor moves 180 to the right. A text wider
  // than the line keeps its place.
  if (width < avail) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + avail - width);
}

void HeadingText(const char* text, bool lineUp) {
  // The font is pushed before the width is measured, so lining up uses the large glyphs. The null
  // test covers a font that has not been loaded.
  if (Fonts::Large) ImGui::PushFont(Fonts::Large);
  const char* shown = Shaped(text);
  if (lineUp) LineUpAtLanguageEdge(shown);
  ImGui::TextUnformatted(shown);
  if (Fonts::Large) ImGui::PopFont();
}
}  // namespace

void Heading(const char* text) { HeadingText(text, true); }

// Stays at the cursor in every language, unlike Heading.
void RowHeading(const char* text) { HeadingText(text, false); }

void Caption(const char* text) {
  if (Fonts::Small) ImGui::PushFont(Fonts::Small);
  ImGui::PushStyleColor(ImGuiCol_Text, Palette::TextDim);
  TextShaping::TextWrapped(text);
  ImGui::PopStyleColor();
  if (Fonts::Small) ImGui::PopFont();
}

void IconValue(Icon icon, ImVec4 iconColor, const char* text, float iconSize) {
  if (iconSize <= 0) iconSize = ImGui::GetTextLineHeight();
  Icons::Inline(icon, iconSize, ToU32(iconColor, StyleAlpha()));
  ImGui::SameLine(0, ImGui::GetStyle().ItemInnerSpacing.x);
  ImGui::TextUnformatted(Shaped(text));
}

bool Toggle(const char* id, bool* value) {
  float h = ImGui::GetFrameHeight() * 0.9f, w = h * 1.8f;
  ImVec2 pos = ImGui::GetCursorScreenPos();
  ImGui::PushID(id);
  bool clicked = ImGui::InvisibleButton("##toggle", ImVec2(w, h));
  UiProbe::RecordLastItem(id);
  // Flipped before the knob's position is eased, so the knob sets off in the same frame as the
  // click.
  if (clicked) *value = !*value;
  float t = Approach(ImGui::GetID("##knob"), *value ? 1.0f : 0.0f, 14.0f);
  bool hovered = ImGui::IsItemHovered();
  ImGui::PopID();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  float a = StyleAlpha();
  ImVec4 track = Mix(ImVec4(1, 1, 1, 0.14f), Palette::Accent, t);
  if (hovered) track = Lighten(track, 0.08f);
  dl->AddRectFilled(pos, ImVec2(pos.x + w, pos.y + h), ToU32(track, a), h * 0.5f);
  float r = h * 0.5f - 3.0f;
  // The centre travels from half a height inside the left end to half a height inside the right
  // one: for a 36 by 20 track, from x 10 to x 26.
  ImVec2 c(pos.x + h * 0.5f + (w - h) * t, pos.y + h * 0.5f);
  dl->AddCircleFilled(ImVec2(c.x, c.y + 1.5f), r, ToU32(ImVec4(0, 0, 0, 0.25f), a));
  dl->AddCircleFilled(c, r, ToU32(ImVec4(1, 1, 1, 1), a));
  return clicked;
}

void ProgressBar(float fraction, ImVec2 size, ImVec4 color, const char* overlay) {
  // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
  if (!(fraction >= 0)) fraction = 0;
  fraction = std::min(fraction, 1.0f);
  if (size.x <= 0) size.x = std::max(1.0f, ImGui::GetContentRegionAvail().x + size.x);
  if (size.y <= 0) size.y = ImGui::GetFrameHeight() * 0.5f;
  if (color.w <= 0) color = Palette::Accent;
  ImVec2 pos = ImGui::GetCursorScreenPos();
  ImGui::Dummy(size);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  float a = StyleAlpha();
  float r = size.y * 0.5f;
  dl->AddRectFilled(pos, ImVec2(pos.x + size.x, pos.y + size.y), ToU32(ImVec4(1, 1, 1, 0.08f), a), r);
  if (fraction > 0) {
    // Never narrower than it is high, so the rounded ends keep their shape: a 200 by 10 bar at 1%
    // draws 10 pixels, not 2. An empty bar draws no fill at all.
    float w = std::max(size.y, size.x * fraction);
    DrawGradientPanel(dl, pos, ImVec2(pos.x + w, pos.y + size.y), Lighten(color, 0.2f), color, r, a);
  }
  if (overlay) {
    ImVec2 ts = ImGui::CalcTextSize(Shaped(overlay));
    dl->AddText(ImVec2(pos.x + (size.x - ts.x) * 0.5f, pos.y + (size.y - ts.y) * 0.5f), ToU32(Palette::Text, a),
                Shaped(overlay));
  }
}

namespace {
int ResizeCallback(ImGuiInputTextCallbackData* data) {
  // ImGui asks here for a buffer that fits the new text. Resizing may move the string's memory, so
  // the new address is handed back; without that ImGui would go on writing to the old one.
  if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
    auto* s = static_cast<std::string*>(data->UserData);
    s->resize(static_cast<size_t>(data->BufTextLen));
    data->Buf = s->data();
  }
  return 0;
}
}  // namespace

bool TextField(const char* id, std::string& text, float width, const char* hint, size_t maxLength) {
  if (width > 0) ImGui::SetNextItemWidth(width);
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, ButtonRounding * Theme::Scale());
  ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(1, 1, 1, 0.07f));
  // ImGui edits the string's own memory. The buffer size counts the terminator, hence capacity
  // plus one, and the callback keeps the string's length in step with what was typed.
  bool changed = ImGui::InputTextWithHint(id, hint ? hint : "", text.data(), text.capacity() + 1,
                                          ImGuiInputTextFlags_CallbackResize, ResizeCallback, &text);
  UiProbe::RecordLastItem(id);
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  // Comes before the length check, so text it changes is held to `maxLength` as well.
  if (LetterBoard::AfterTextField(text, maxLength)) changed = true;
  // The limit counts bytes, not letters: two 2-byte letters under a limit of 3 are cut back to one
  // letter of 2 bytes.
  if (text.size() > maxLength) {
    // Cut at a character boundary so no half of a multibyte letter remains.
    text.resize(Utf8::FloorBoundary(text, maxLength));
    changed = true;
  }
  return changed;
}

bool AsciiTextField(const char* id, std::string& text, float width, InputFieldAscii& state, const char* hint,
                    const char* warning, size_t maxLength) {
  // Without a warning text the state neither starts nor fades a warning, but non-ASCII letters are
  // still removed.
  state._hasIncompatibleSymbolsText = warning != nullptr;
  bool changed = TextField(id, text, width, hint, maxLength);
  // Filters `text` in place, so the caller never sees the rejected letters once this returns.
  if (changed) state.OnTextChanged(text);
  state.Update(ImGui::GetIO().DeltaTime);
  if (warning && state.warningAlpha > 0) {
    ImGui::PushStyleColor(ImGuiCol_Text, WithAlpha(Palette::Warning, state.warningAlpha * StyleAlpha()));
    ImGui::TextUnformatted(Shaped(warning));
    ImGui::PopStyleColor();
  }
  return changed;
}

void Spinner(float radius, float time, ImVec4 color) {
  if (color.w <= 0) color = Palette::Accent;
  ImVec2 pos = ImGui::GetCursorScreenPos();
  ImGui::Dummy(ImVec2(radius * 2, radius * 2));
  ImDrawList* dl = ImGui::GetWindowDrawList();
  ImVec2 c(pos.x + radius, pos.y + radius);
  // Turns at 5 radians a second of the caller's `time`. The arc spans 1.4 pi, or 252 degrees,
  // leaving a gap of 108 that makes the turning visible.
  float start = time * 5.0f;
  dl->PathArcTo(c, radius * 0.8f, start, start + std::numbers::pi_v<float> * 1.4f, 32);
  dl->PathStroke(ToU32(color, StyleAlpha()), 0, std::max(2.0f, radius * 0.18f));
}

void Tooltip(const char* text) {
  // Padding and rounding are pushed before BeginTooltip, because a window takes them when it
  // begins.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(10, 6));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 8);
  ImGui::BeginTooltip();
  ImGui::TextUnformatted(Shaped(text));
  ImGui::EndTooltip();
  ImGui::PopStyleVar(2);
}

void Dimmer(float alpha) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // The window's own clip rectangle would otherwise limit the dark layer to the window.
  dl->PushClipRectFullScreen();
  dl->AddRectFilled(ImVec2(0, 0), ImGui::GetIO().DisplaySize, ToU32(ImVec4(0, 0, 0, 0.55f), alpha));
  dl->PopClipRect();
}

namespace {
struct ModalMark {
  // The mark is static and can outlive an ImGui context. Keeping the context with it stops a frame
  // number from one context being taken for a modal in another.
  ImGuiContext* context = nullptr;
  int frame = -1;
};
ModalMark& LastModal() {
  static ModalMark mark;
  return mark;
}
}  // namespace

bool ModalShown() {
  const ModalMark& m = LastModal();
  const int age = ImGui::GetFrameCount() - m.frame;
  // An age of 1 counts too, so code running before the modal is drawn in this frame still knows of
  // it. A negative age means the frame count started over, and the mark is stale.
  return m.context == ImGui::GetCurrentContext() && age >= 0 && age <= 1;
}

void KeepModalOnTop() {
  LastModal() = {ImGui::GetCurrentContext(), ImGui::GetFrameCount()};
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  // Every modal window is a focus scope: the newest takes "Cancel" after
  // its short delay, and closing it hands "Cancel" back to the one it covered.
  Navigation::ScopeShown(window->ID);
  // Keyboard focus is taken only in the frame the window appears. Afterwards it is merely raised
  // in the drawing order, so focus is not pulled back every frame.
  if (ImGui::IsWindowAppearing())
    ImGui::FocusWindow(window);
  else
    ImGui::BringWindowToDisplayFront(window);
}

void BeginScreenOverlay(const char* id, std::string_view title) {
  BeginOverlay(id, ImVec2(0, 0), ImGui::GetIO().DisplaySize, title);
}

void BeginOverlay(const char* id, ImVec2 pos, ImVec2 size, std::string_view title) {
  ImGui::SetNextWindowPos(pos);
  ImGui::SetNextWindowSize(size);
  // Zero padding is meant for this window alone: it is read by Begin and popped straight after, so
  // the contents use the normal style. The caller closes the window with ImGui::End, as EndModal
  // does.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::Begin(DialogWindowName(id, title).c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PopStyleVar();
  KeepModalOnTop();
}

ImVec2 BeginPanelOverWindow(const char* id, ImVec2& size, std::string_view title) {
  // Read before BeginOverlay, which makes the overlay the current window.
  const ImVec2 wp = ImGui::GetWindowPos(), ws = ImGui::GetWindowSize();
  BeginOverlay(id, wp, ws, title);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled(wp, ImVec2(wp.x + ws.x, wp.y + ws.y), IM_COL32(4, 6, 10, 150), 20.0f);
  ImGui::SetCursorScreenPos(wp);
  // A button over the whole area takes the clicks that miss the panel, so they do not reach the
  // window below.
  ImGui::InvisibleButton((std::string(id) + "_backdrop").c_str(), ws);
  ImGui::SetItemAllowOverlap();  // the panel's buttons lie on it
  // `size` is changed for the caller: the panel leaves at least 20 pixels on each side. In a
  // window 900 wide, a request for 1000 becomes 860, starting at x 20. The height is not limited.
  size.x = std::min(size.x, ws.x - 40);
  const ImVec2 p(wp.x + (ws.x - size.x) * 0.5f, wp.y + (ws.y - size.y) * 0.5f);
  Theme::DrawPanel(dl, p, ImVec2(p.x + size.x, p.y + size.y), Theme::Palette::PanelLight);
  return p;
}

// A centred card over a dark backdrop that holds every click meant for what
// lies under it. Backdrop and card are one window, so the card's buttons
// are never taken by the backdrop.
void BeginModal(const char* id, ImVec2 size, float alpha, std::string_view title) {
  const ImVec2 d = ImGui::GetIO().DisplaySize;
  BeginScreenOverlay(id, title);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // The backdrop and card shapes multiply in `alpha` themselves, since the style alpha is pushed
  // only further down, for the card's contents.
  dl->AddRectFilled(ImVec2(0, 0), d, Theme::ToU32(ImVec4(0, 0, 0, 0.55f), alpha));
  Navigation::BackgroundButton("##block", d);
  const ImVec2 p((d.x - size.x) * 0.5f, (d.y - size.y) * 0.5f);
  dl->AddRectFilled(p, ImVec2(p.x + size.x, p.y + size.y), Theme::ToU32(Theme::Palette::PanelNoBlur, alpha), 18.0f);
  dl->AddRect(p, ImVec2(p.x + size.x, p.y + size.y), Theme::ToU32(Theme::Palette::Border, alpha), 18.0f);
  // Placing the backdrop button moved the cursor, so it is set to the card's corner before the
  // child begins.
  ImGui::SetCursorScreenPos(p);
  // The two style variables and the colour pushed here stay in force for the card's contents until
  // EndModal pops them, so every BeginModal needs its EndModal.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, alpha);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(28, 24));
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0));
  std::string child = std::string(id) + "_card";
  ImGui::BeginChild(child.c_str(), size, false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                        ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NavFlattened);
}

void EndModal() {
  // Closes in reverse order: the card, then its colour and the two variables (alpha and padding),
  // and last the overlay window.
  ImGui::EndChild();
  ImGui::PopStyleColor();
  ImGui::PopStyleVar(2);
  ImGui::End();
}

bool EscapePressed() { return Navigation::CancelPressed() && Navigation::CancelAccepted(); }

std::string WindowName(std::string_view title, std::string_view id) {
  // ImGui takes a window's identity from the part starting at "###", so the visible title can
  // change with the language while the window keeps its state.
  return TextShaping::Display(title) + "###" + std::string(id);
}

std::string DialogWindowName(std::string_view id, std::string_view title) {
  // "##shop" with the title "Shop" becomes "Shop###shop". An id that does not start with "##", or
  // that already has a "###" part, is used as it stands.
  if (!id.starts_with("##") || id.find("###") != std::string_view::npos) return std::string(id);
  return WindowName(title.empty() ? LanguageController::GetCapString("window_dialog") : std::string(title),
                    id.substr(2));
}

namespace {
float TextWidth(ImFont* font, float size, std::string_view text) {
  // A null font means ImGui's current one. The huge width limit below keeps the measuring from
  // stopping early.
  ImFont* f = font ? font : ImGui::GetFont();
  // Boxes fit what is drawn: the shaped text.
  if (TextShaping::NeedsShaping(text)) {
    const std::string shown = TextShaping::Display(text);
    return f->CalcTextSizeA(size, 1e6f, 0.0f, shown.data(), shown.data() + shown.size()).x;
  }
  return f->CalcTextSizeA(size, 1e6f, 0.0f, text.data(), text.data() + text.size()).x;
}
}  // namespace

std::string FitText(ImFont* font, float size, std::string_view text, float maxPixels) {
  // Returns unshaped text, because cutting has to happen in logical order; callers shape the
  // result when they draw it. If not even one letter fits beside the dots, the dots alone come
  // back, whatever their width.
  if (TextWidth(font, size, text) <= maxPixels) return std::string(text);
  std::string s(text);
  while (!s.empty()) {
    // One whole character at a time, so the longest text that fits is kept.
    s.resize(Utf8::PrevBoundary(s, s.size()));
    if (TextWidth(font, size, s + "...") <= maxPixels) return s + "...";
  }
  return "...";
}

void LineText(ImDrawList* dl, ImFont* font, float size, ImVec2 pos, float maxX, ImU32 color, std::string_view text) {
  ImFont* f = font ? font : ImGui::GetFont();
  if (size <= 0) size = font ? f->FontSize : ImGui::GetFontSize();
  const std::string line = FitText(f, size, text, std::max(0.0f, maxX - pos.x));
  // Right-aligned text ends at `maxX`: from 10 to 210 with a width of 80 it starts at 130. It
  // never starts left of `pos.x`.
  const float x = TextShaping::AlignsRight(line) ? std::max(pos.x, maxX - TextWidth(f, size, line)) : pos.x;
  const std::string_view shown = TextShaping::ShapedView(line);
  dl->AddText(f, size, ImVec2(x, pos.y), color, shown.data(), shown.data() + shown.size());
}

float FitFontSize(ImFont* font, float size, std::string_view text, float maxPixels) {
  float fs = size;
  // Glyph widths do not scale quite linearly, so shrink until it fits.
  for (int i = 0; i < 8; ++i) {
    const float w = TextWidth(font, fs, text);
    if (w <= maxPixels || w <= 0.0f) return fs;
    // Scales by the ratio that is missing, but by at least 3% a round so that a near miss still
    // makes progress: 200 pixels of text for a room of 150 takes size 20 to 15. The loop ends
    // after eight rounds.
    fs = std::max(1.0f, fs * std::min(0.97f, maxPixels / w));
  }
  return fs;
}

namespace {
// Where a label may break onto a second line: after its spaces, or between
// any two letters of a text written without spaces (Chinese).
std::vector<size_t> BreakPoints(std::string_view text) {
  std::vector<size_t> at;
  // The first and last characters are left out as breaks, so a space there cannot produce an empty
  // line.
  for (size_t i = 1; i + 1 < text.size(); ++i)
    if (text[i] == ' ') at.push_back(i);
  // In UTF-8 a first byte of 0xE3 or more starts a character from U+3000 upwards. A single word
  // beginning below that gets no break points and is never split in the middle.
  if (!at.empty() || text.empty() || static_cast<unsigned char>(text[0]) < 0xE3) return at;
  for (size_t i = Utf8::NextBoundary(text, 0); i < text.size(); i = Utf8::NextBoundary(text, i)) at.push_back(i);
  return at;
}
}  // namespace

LabelFit FitLabel(ImFont* font, float size, std::string_view text, ImVec2 box) {
  LabelFit fit;
  fit.size = size;
  fit.line1 = std::string(text);
  // The attempts run from least to most damage: full size, one line shrunk to no less than 70%,
  // two lines no smaller than that, and last a cut with dots.
  if (TextWidth(font, size, text) <= box.x) return fit;
  const float smallest = size * 0.7f;
  fit.shrunk = true;
  fit.size = FitFontSize(font, size, text, box.x);
  if (fit.size >= smallest) return fit;
  // Two lines: the break that makes the longer line shortest.
  float best = 1e9f;
  size_t bestAt = 0;
  for (size_t at : BreakPoints(text)) {
    // A space at the break belongs to neither line; between letters written without spaces nothing
    // is dropped.
    const size_t next = text[at] == ' ' ? at + 1 : at;
    // Both halves are measured at full size, which is enough to compare breaks with each other;
    // the real size is worked out afterwards for the winner.
    const float w = std::max(TextWidth(font, size, text.substr(0, at)), TextWidth(font, size, text.substr(next)));
    if (w < best) best = w, bestAt = at;
  }
  // Break points start at 1, so 0 means that none was found.
  if (bestAt > 0) {
    const std::string_view a = text.substr(0, bestAt), b = text.substr(text[bestAt] == ' ' ? bestAt + 1 : bestAt);
    // Both lines share one size, and each may take at most half the box height. For size 20 the
    // smallest allowed is 14: a box 30 high gives up to 15 and passes, while one 26 high gives 13
    // and falls through to the cut.
    const float fs = std::min({FitFontSize(font, size, a, box.x), FitFontSize(font, size, b, box.x), box.y * 0.5f});
    if (fs >= smallest) {
      fit.size = fs;
      fit.line1 = std::string(a);
      fit.line2 = std::string(b);
      return fit;
    }
  }
  fit.size = smallest;
  fit.line1 = FitText(font, smallest, text, box.x);
  fit.cut = true;
  return fit;
}

void DrawLabel(ImDrawList* dl, ImFont* font, const LabelFit& fit, ImVec2 min, ImVec2 max, ImU32 color) {
  ImFont* f = font ? font : ImGui::GetFont();
  const int lines = fit.line2.empty() ? 1 : 2;
  // Centres the block of lines: two lines of size 15 in a box 40 high start 5 below its top.
  // Rounding puts glyphs on whole pixels.
  float y = std::round((min.y + max.y - fit.size * static_cast<float>(lines)) * 0.5f);
  for (const std::string* line : {&fit.line1, &fit.line2}) {
    if (line->empty()) continue;
    const float w = TextWidth(f, fit.size, *line);
    // The fit holds unshaped lines, so each is shaped here; TextWidth measured the shaped form, so
    // the centring matches what is drawn.
    dl->AddText(f, fit.size, ImVec2(std::round((min.x + max.x - w) * 0.5f), y), color, Shaped(*line));
    y += fit.size;
  }
}
}  // namespace Widgets

// ---- Slider add-ons -------------------------------------------------------

bool SliderState::Set(float v) {
  if (!(v == v)) return false;  // NaN
  // The range may be given with its ends swapped, while std::clamp needs the lower bound first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  // The answer tells callers whether the stored value moved, so pushing against an end of the
  // range triggers no follow-up.
  if (v == value) return false;
  value = v;
  return true;
}

float SlicedFilledSlider::Fill(const SliderState& s) {
  // A swapped range works as well, since both differences change sign: from 10 to 0 with value 2
  // gives -8 / -10 = 0.8.
  return Num::SafeDiv(s.value - s.minValue, s.maxValue - s.minValue, 0.0f);
}

namespace {
void Tint(UiImage& img, ImVec4 color, float time, bool animate) {
  // The image must be an element whose `color` is its own member, as the tween finds it again by
  // its offset. Without an Animations object, or with no time, the colour is set at once.
  if (animate && Animations::Instance && time > 0)
    Animations::Instance->Tweens().To(img, img.color, color, time);
  else
    img.color = color;
}
float Trunc(float v) { return static_cast<float>(Num::FloatToInt(std::trunc(v))); }
}  // namespace

// The first colours are set without a tween, so the buttons do not fade when the slider first
// shows.
void SliderButtons::Awake(const SliderState& s) { OnValueChanged(s, false); }

void SliderButtons::OnValueChanged(const SliderState& s, bool animate) {
  bool atMin, atMax;
  if (s.wholeNumbers) {
    atMin = Trunc(s.value) == Trunc(s.minValue);
    atMax = Trunc(s.value) == Trunc(s.maxValue);
  } else {
    // Fractional sliders compare with a tolerance, because steps and drags can stop a rounding
    // error short of the end.
    atMin = std::abs(s.value - s.minValue) < Tolerance;
    atMax = std::abs(s.value - s.maxValue) < Tolerance;
  }
  Tint(downButton, atMin ? inactiveColor : activeColor, transitionTime, animate);
  Tint(upButton, atMax ? inactiveColor : activeColor, transitionTime, animate);
}

void SliderButtons::ClickButton(SliderState& s, int id) {
  // `id` is the direction, -1 or 1 from GameSlider. A whole-number slider also steps by whole
  // amounts: an `addValue` of 2.7 moves it by 2.
  float step = s.wholeNumbers ? Trunc(addValue) : addValue;
  if (s.Set(s.value + step * static_cast<float>(id))) OnValueChanged(s);
}

bool SliderSound::PlaySound = true;

bool SliderSound::OnValueChanged(const SliderState& s) {
  if (!PlaySound || !enabled || _delay > 0) return false;
  // The comparison is with the value at the last sound, not the last change, so a slow drag adds
  // up until it is far enough for the next one.
  if (s.wholeNumbers ? Trunc(s.value) == Trunc(_lastValue) : std::abs(s.value - _lastValue) < MinFloatChange)
    return false;
  AudioController::PlaySound("slider");
  _delay = MinDelay;
  _lastValue = s.value;
  return true;
}

void SliderSound::Update(float deltaSeconds) {
  if (_delay > 0) _delay -= deltaSeconds;
}

bool GameSlider(const char* id, SliderState& state, SliderButtons* buttons, SliderSound* sound, float width,
                const char* format) {
  ImGui::PushID(id);
  float h = ImGui::GetFrameHeight();
  float a = StyleAlpha();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  bool changed = false;
  // Runs every frame, moved or not, because this is what counts down the pause between two sounds.
  if (sound) sound->Update(ImGui::GetIO().DeltaTime);
  auto stepButton = [&](const char* bid, Icon icon, UiImage& img, int dir) {
    ImVec2 p = ImGui::GetCursorScreenPos();
    const bool stepped = ImGui::InvisibleButton(bid, ImVec2(h, h));
    UiProbe::RecordLastItem(std::string(id) + bid);
    if (stepped) {
      float before = state.value;
      // Uses `buttons` unchecked, so the lambda may only be called when it is set, as both calls
      // below ensure.
      buttons->ClickButton(state, dir);
      if (state.value != before) changed = true;
    }
    bool hov = ImGui::IsItemHovered();
    ImVec4 c = img.color;
    dl->AddRectFilled(p, ImVec2(p.x + h, p.y + h), ToU32(ImVec4(1, 1, 1, hov ? 0.14f : 0.07f), a * c.w), h * 0.5f);
    Icons::Draw(dl, icon, ImVec2(p.x + h * 0.2f, p.y + h * 0.2f), h * 0.6f, ToU32(c, a));
    ImGui::SameLine();
  };
  if (buttons) stepButton("##down", Icon::Minus, buttons->downButton, -1);
  float trackW = width;
  if (buttons) trackW -= 2 * (h + ImGui::GetStyle().ItemSpacing.x);
  // Room for four digits is kept free beside the track. With width 400, height 30, spacing 10 and
  // a label of 40, the track gets 400 - 80 - 40 = 280, and never less than two heights.
  float labelW = ImGui::CalcTextSize("0000").x;
  trackW = std::max(h * 2, trackW - labelW);
  ImVec2 p = ImGui::GetCursorScreenPos();
  ImGui::InvisibleButton("##track", ImVec2(trackW, h));
  UiProbe::RecordLastItem(id);
  ImGuiContext& g = *ImGui::GetCurrentContext();
  // Only a held mouse drags the knob (a key or pad press on the track is not a position).
  if (ImGui::IsItemActive() && g.ActiveIdSource == ImGuiInputSource_Mouse) {
    // The knob's centre travels between points 0.3 heights inside each end, and `knobX` below uses
    // the same mapping, so the knob lands under the mouse. On a track of 280 by 30 that is 262
    // pixels starting at 9.
    float t = std::clamp((ImGui::GetIO().MousePos.x - p.x - h * 0.3f) / std::max(1.0f, trackW - h * 0.6f), 0.0f, 1.0f);
    if (state.Set(state.minValue + (state.maxValue - state.minValue) * t)) changed = true;
  }
  // Selected with the keys or the pad, left and right move the knob a
  // twentieth of the way (a whole step at least) instead of leaving the slider.
  if (ImGui::IsItemFocused() && g.NavMoveSubmitted && g.NavWindow == ImGui::GetCurrentWindow() &&
      (g.NavMoveDir == ImGuiDir_Left || g.NavMoveDir == ImGuiDir_Right)) {
    float step = (state.maxValue - state.minValue) / 20.0f;
    // A whole-number range of 0 to 4 gives 0.2, which would round to 0 and leave the knob stuck,
    // so the step is at least 1.
    if (state.wholeNumbers) step = std::max(1.0f, std::round(step));
    if (state.Set(state.value + (g.NavMoveDir == ImGuiDir_Right ? step : -step))) changed = true;
    // Withdraws the request ImGui has already noted; otherwise the same key press would also carry
    // the selection off to a neighbour.
    ImGui::NavMoveRequestCancel();
  }
  bool hovered = ImGui::IsItemHovered() || ImGui::IsItemActive() || ImGui::IsItemFocused();
  float fill = std::clamp(SlicedFilledSlider::Fill(state), 0.0f, 1.0f);
  float th = h * 0.32f;
  ImVec2 tmin(p.x, p.y + (h - th) * 0.5f), tmax(p.x + trackW, p.y + (h + th) * 0.5f);
  dl->AddRectFilled(tmin, tmax, ToU32(ImVec4(1, 1, 1, 0.10f), a), th * 0.5f);
  float knobX = p.x + h * 0.3f + (trackW - h * 0.6f) * fill;
  // Keeps the filled part at least as wide as it is high, so its rounded end survives at the
  // lowest value.
  DrawGradientPanel(dl, tmin, ImVec2(std::max(tmin.x + th, knobX), tmax.y), Lighten(Palette::Accent, 0.2f),
                    Palette::Accent, th * 0.5f, a);
  float kr = h * (hovered ? 0.34f : 0.30f);
  dl->AddCircleFilled(ImVec2(knobX, p.y + h * 0.5f + 1.5f), kr, ToU32(ImVec4(0, 0, 0, 0.3f), a));
  dl->AddCircleFilled(ImVec2(knobX, p.y + h * 0.5f), kr, ToU32(ImVec4(1, 1, 1, 1), a));
  ImGui::SameLine();
  if (format) {
    char buf[32];
    // `format` has to take exactly one double, such as "%.0f". Longer results are cut to the 31
    // characters the buffer holds.
    std::snprintf(buf, sizeof buf, format, static_cast<double>(state.value));
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(Shaped(buf));
    UiProbe::RecordShown(std::string(buf) + "##" + id + "_value", ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    ImGui::SameLine();
  }
  if (buttons) stepButton("##up", Icon::Plus, buttons->upButton, 1);
  // Both the value text and the buttons leave the line open with SameLine; this closes it so the
  // next widget starts below.
  ImGui::NewLine();
  if (changed) {
    if (buttons) buttons->OnValueChanged(state);
    if (sound) sound->OnValueChanged(state);
  }
  ImGui::PopID();
  return changed;
}

// ---- Pagers -----------------------------------------------------------------

namespace {
void TintQuick(UiImage& img, ImVec4 c) { Tint(img, c, 0.25f, true); }
void MoveContent(Animatable& owner, float& x, float to) {
  // `x` must be a member of `owner`, since the tween stores it as an offset into that object.
  if (Animations::Instance)
    Animations::Instance->Tweens().To(owner, x, to, 0.25f);
  else
    x = to;
}
}  // namespace

void SnapArrows::OnSnapped(int positionX) {
  // Positions are negated page numbers, as the content slides left: page 2 arrives as -2. The
  // first button is live except on page 0, the second until the last page.
  _xPos = -positionX;
  TintQuick(buttons[0], positionX != 0 ? buttonActiveColor : buttonInactiveColor);
  TintQuick(buttons[1], _xPos < pages - 1 ? buttonActiveColor : buttonInactiveColor);
}

void SnapArrows::ClickButton(int id) {
  if (id < 0 && _xPos <= 0) return;
  if (id > 0 && _xPos >= pages - 1) return;
  int page = _xPos + id;
  // The page is set before the content has finished sliding, so a quick second click counts on
  // from the new page.
  OnSnapped(-page);
  MoveContent(*this, contentX, -step * static_cast<float>(page));
}

void SnapSelector::OnSnapped(int positionX) {
  // Reporting the page already shown does nothing, so the marker tweens are not started again.
  if (_selXPos == -positionX) return;
  auto marker = [this](int i) -> UiImage* {
    // Null for a page without a marker image, so there may be fewer images than pages.
    return i >= 0 && i < static_cast<int>(selectorImages.size()) ? &selectorImages[static_cast<size_t>(i)] : nullptr;
  };
  if (UiImage* old = marker(_selXPos)) TintQuick(*old, selectorInactiveColor);
  _selXPos = -positionX;
  if (UiImage* now = marker(_selXPos)) TintQuick(*now, selectorActiveColor);
  if (useButtons) {
    TintQuick(buttons[0], positionX != 0 ? buttonActiveColor : buttonInactiveColor);
    TintQuick(buttons[1], _selXPos < pages - 1 ? buttonActiveColor : buttonInactiveColor);
  }
}

void SnapSelector::ClickButton(int id) {
  if (id < 0 && _selXPos <= 0) return;
  if (id > 0 && _selXPos >= pages - 1) return;
  int page = _selXPos + id;
  OnSnapped(-page);
  // A page is 1600 layout units wide, so page 2 puts the content at -3200.
  MoveContent(*this, contentX, -1600.0f * static_cast<float>(page));
}

// ---- Sprite table -------------------------------------------------------------

std::unordered_map<std::string, Icon> SpritesList::_dictionary;
Icon SpritesList::_defaultSprite = Icon::None;

void SpritesList::Awake() {
  _dictionary.clear();
  // Pairs the lists up to the shorter one. emplace does not overwrite, so the first of two equal
  // keys wins.
  for (size_t i = 0; i < keys.size() && i < sprites.size(); ++i) _dictionary.emplace(keys[i], sprites[i]);
  _defaultSprite = defaultSprite;
}

Icon SpritesList::Get(std::string_view key) {
  auto it = _dictionary.find(std::string(key));
  // An unknown key gives the default icon; until Awake has run that is the answer for every key,
  // and the icon is Icon::None.
  return it == _dictionary.end() ? _defaultSprite : it->second;
}

// ---- Frame-rate counter -------------------------------------------------------

void ShowFPS::UpdateFPS() {
  frameCap = Data::GetIntSetting("Fps", 60);
  _showFPS = Data::GetBoolSetting("ShowFps", false);
  _countAverageFPS = Data::GetBoolSetting("count_average_fps", false);
}

void ShowFPS::Update(float frameSeconds) {
  if (!_showFPS || _frame <= 4) return;
  _frame = 0;
  // Also turns away NaN, which would otherwise stay in the smoothed time for good.
  if (!(frameSeconds > 0)) return;
  // Start the smoothing from a real frame time rather than 0, which would show ten times the rate.
  if (deltaTime <= 0)
    deltaTime = frameSeconds;
  else
    deltaTime += (frameSeconds - deltaTime) * 0.1f;
  // Rounds up, so a smoothed time of 0.0168 seconds, 59.5 a second, reads as 60.
  int fps = Num::FloatToInt(std::ceil(1.0f / deltaTime));
  if (!_countAverageFPS) {
    text = std::to_string(fps);
  } else if (_startFrames < 30) {
    // The first 30 readings are shown but kept out of the average, so start-up hitches do not
    // weigh on it.
    ++_startFrames;
    text = std::to_string(fps);
  } else {
    _totalFPS += fps;
    ++_totalFrames;
    // The frame count was raised just above, so the division cannot meet a 0.
    text = "Avg: " + std::to_string(_totalFPS / _totalFrames) + "\n" + std::to_string(fps);
  }
}

void ShowFPS::Draw() const {
  if (!_showFPS || text.empty()) return;
  ImDrawList* dl = ImGui::GetForegroundDrawList();
  ImVec2 ts = ImGui::CalcTextSize(Shaped(text.c_str()));
  // The text starts at (12, 10) in a box from (6, 6), so adding 18 and 14 leaves 6 pixels to its
  // right and 4 below.
  const ImVec2 max(18 + ts.x, 14 + ts.y);
  dl->AddRectFilled(ImVec2(6, 6), max, ToU32(ImVec4(0, 0, 0, 0.5f)), 6);
  dl->AddText(ImVec2(12, 10), ToU32(Palette::Positive), Shaped(text.c_str()));
  UiProbe::RecordShown(text + "##fps_counter", ImVec2(6, 6), max);
}

ShowFPS& ShowFPS::Shared() {
  static ShowFPS counter;
  return counter;
}

void ShowFPS::Frame(float dt) {
  const int frame = ImGui::GetFrameCount();
  // May be called several times in one ImGui frame: each call draws, but only the first moves time
  // on.
  if (frame != lastFrame_) {
    lastFrame_ = frame;
    fixedTime_ += std::max(dt, 0.0f);
    // Runs one tick for every full `kFixedTick` gathered and keeps the remainder for the next
    // frame, so the tick rate does not depend on the frame rate.
    for (; fixedTime_ >= kFixedTick; fixedTime_ -= kFixedTick) FixedTick();
    Update(dt);
  }
  Draw();
}

// ---- Clock texts -----------------------------------------------------------

const char* const TimeTextsController::Months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};

std::string TimeTextsController::StringDate(int month, int day) {
  // A month outside 1 to 12 would read past the table, so it falls back to January. Month 3, day 5
  // gives "Mar 05".
  if (month < 1 || month > 12) month = 1;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%s %02d", Months[month - 1], day);
  return buf;
}

namespace {
std::tm LocalNow(int* millisecond) {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  if (millisecond)
    *millisecond =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}
std::string Format(const std::tm& tm, const char* fmt) {
  char buf[64];
  size_t n = std::strftime(buf, sizeof buf, fmt, &tm);
  // strftime returns 0 when the result does not fit, which gives an empty string here instead of a
  // half-filled buffer.
  return std::string(buf, n);
}
}  // namespace

void TimeTextsController::Awake() {
  int ms = 0;
  std::tm tm = LocalNow(&ms);
  minutesText = Format(tm, "%H:%M");
  secondsText = Format(tm, "%X");
  dateText = Format(tm, "%x");
  _delay = static_cast<float>(100 - ms) / 100.0f;
}

void TimeTextsController::Update(float deltaSeconds) {
  // Only the wait is counted in frame time. The texts themselves are read from the system clock,
  // so they do not drift when frames run long.
  if (_delay > 0) {
    _delay -= deltaSeconds;
    return;
  }
  std::tm tm = LocalNow(nullptr);
  minutesText = Format(tm, "%H:%M");
  secondsText = Format(tm, "%X");
  dateText = Format(tm, "%x");
  // `tm_mon` counts from 0, while StringDate expects 1 to 12.
  stringDateText = StringDate(tm.tm_mon + 1, tm.tm_mday);
  _delay = 1.0f;
}

// ---- Animated vertical list layout -------------------------------------------

int AnimatedLayoutVertical::ChildCount() const {
  // Without `countOnlyActive` every entry counts, empty pointers included.
  if (!countOnlyActive) return static_cast<int>(children.size());
  int n = 0;
  for (const Child* c : children)
    if (c && c->active) ++n;
  return n;
}

void AnimatedLayoutVertical::ListUpdate(float time) {
  _lastChildCount = ChildCount();
  float cursor = paddingUp;
  std::vector<ImVec2> targets;
  targets.reserve(children.size());
  for (const Child* c : children) {
    bool counts = c && (!countOnlyActive || c->active);
    if (!counts) {
      // Skipped children still get an entry, so `targets` keeps the same indices as `children` for
      // the loop below.
      targets.emplace_back(0.0f, 0.0f);
      continue;
    }
    // Positions are centres, and y runs negative downwards. With padding 10, spacing 5 and two
    // children 40 high, the centres are at -30 and -75.
    targets.emplace_back(0.0f, -(cursor + c->size.y / 2));
    cursor += c->size.y + spacing;
  }
  // The cursor has passed one spacing too many after the last child. In the same example it stands
  // at 100, so a lower padding of 10 gives a height of 105.
  if (fitContentSize) size.y = std::max(0.0f, cursor - spacing + paddingDown);
  for (size_t i = 0; i < children.size(); ++i) {
    Child* c = children[i];
    if (!c) continue;
    if (time > 0 && Animations::Instance)
      Animations::Instance->Tweens().To(*c, c->position, targets[i], time);
    else
      c->position = targets[i];
  }
}

void AnimatedLayoutVertical::Update() {
  // Only a changed count triggers a new layout; after reordering or resizing children the caller
  // has to run ListUpdate itself.
  if (autoUpdate && ChildCount() != _lastChildCount) ListUpdate(defaultUpdateTime);
}

// ---- ASCII-only text field ----------------------------------------------------

std::string InputFieldAscii::Filter(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x80) out.push_back(c);  // every byte of a non-ASCII letter is >= 0x80
  return out;
}

void InputFieldAscii::OnTextChanged(std::string& text) {
  std::string filtered = Filter(text);
  // Compared before the filtered text replaces the original. Each rejected letter sets the wait
  // back to a full second, so the warning stays up while wrong input goes on.
  if (_hasIncompatibleSymbolsText && filtered != text) _incompatibleSymbolsDelay = 1.0f;
  text = std::move(filtered);
}

void InputFieldAscii::Update(float deltaSeconds) {
  if (!_hasIncompatibleSymbolsText) return;
  // At 2 per second the warning is fully visible after half a second, holds until its one-second
  // wait is over, then takes another half second to fade.
  if (_incompatibleSymbolsDelay > 0) {
    _incompatibleSymbolsDelay -= deltaSeconds;
    warningAlpha = std::min(1.0f, warningAlpha + 2.0f * deltaSeconds);
  } else {
    warningAlpha = std::max(0.0f, warningAlpha - 2.0f * deltaSeconds);
  }
}

// ---- Rotating gradient ----------------------------------------------------------

void GradientAnimator::Update(float deltaSeconds) {
  if (!animate) return;
  angle -= deltaSeconds * speed;
  // Keeps the angle above -180 by adding one full turn: -181 becomes 179, which is the same
  // direction.
  if (angle <= -180.0f) angle += 360.0f;
}
