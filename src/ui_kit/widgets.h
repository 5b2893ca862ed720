// The game's widgets: themed buttons, panels, toggles, progress bars and
// sliders for every screen, plus the small components the screens place on
// their elements: slider add-ons (fill, step buttons, change sound), pagers,
// the keyed sprite (icon) table, the frame-rate counter, clock texts, the
// animated vertical list layout, the ASCII-only text filter and the rotating
// gradient. Sizes are in pixels of the current frame (use Px(units) from
// screen_fit.h to size them in layout units).
#pragma once

#include <imgui.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui_kit/animations.h"
#include "ui_kit/icons.h"

struct InputFieldAscii;

namespace Widgets {
enum class ButtonKind { Primary, Secondary, Danger, Ghost };

// A rounded pill button with a hover lift; answers true when clicked.
bool PillButton(const char* label, ImVec2 size = ImVec2(0, 0), ButtonKind kind = ButtonKind::Primary,
                bool enabled = true);
// A square button showing an icon (and an optional tooltip).
bool IconButton(const char* id, Icon icon, float size, const char* tooltip = nullptr, bool enabled = true,
                bool selected = false);
// A taskbar-style app tile: coloured rounded square with its glyph; answers true when clicked.
bool AppTileButton(const char* id, Icon icon, float size, bool selected = false);
// Starts a rounded card the size of `size` (child window); EndCard() closes it.
bool BeginCard(const char* id, ImVec2 size, ImVec4 base = ImVec4(0, 0, 0, 0), bool border = true);
void EndCard();
// Title line in the large font. In a right-to-left language a heading that
// starts its line lines up at the line's right end (one put after another
// item on its line with SameLine keeps its place).
void Heading(const char* text);
// A heading that other items follow on its line (SameLine): it keeps its
// place at the line's start in every language.
void RowHeading(const char* text);
// A dimmed caption line.
void Caption(const char* text);
// Icon followed by a value text, e.g. money 1,234$.
void IconValue(Icon icon, ImVec4 iconColor, const char* text, float iconSize = 0.0f);
// An on/off switch; answers true when toggled.
bool Toggle(const char* id, bool* value);
// A rounded bar filled by `fraction` (0..1).
void ProgressBar(float fraction, ImVec2 size, ImVec4 color = ImVec4(0, 0, 0, 0), const char* overlay = nullptr);
// A themed text field; answers true when the text changed.
bool TextField(const char* id, std::string& text, float width, const char* hint = nullptr, size_t maxLength = 64);
// A text field that keeps only 7-bit ASCII (company and product names) and
// shows `warning` under it while letters were dropped; answers true when changed.
bool AsciiTextField(const char* id, std::string& text, float width, InputFieldAscii& state, const char* hint = nullptr,
                    const char* warning = nullptr, size_t maxLength = 64);
// A centered spinner (loading).
void Spinner(float radius, float time, ImVec4 color = ImVec4(0, 0, 0, 0));
// A themed tooltip for the last item.
void Tooltip(const char* text);
// A full-screen translucent dimmer behind a modal panel.
void Dimmer(float alpha);
// Call right after Begin() of a modal window: it takes the focus when it
// appears and stays in front of every other window after that, without
// taking the focus again each frame (which would cancel every click on it).
void KeepModalOnTop();
// A modal window kept on top this frame or the last: what is drawn over
// every window (the desktop's toasts) waits while it is up.
bool ModalShown();
// A window over the whole screen, without background or padding, in front of
// every other window (so nothing under it takes a click); end it with ImGui::End().
// `title` names it in the window list (Ctrl+Tab); see DialogWindowName.
void BeginScreenOverlay(const char* id, std::string_view title = {});
// The same over the rectangle at `pos` of `size` (screen pixels).
void BeginOverlay(const char* id, ImVec2 pos, ImVec2 size, std::string_view title = {});
// A panel centred over the current window: a dimmed backdrop over the whole
// window that takes every click meant for what lies under it, and a card of
// `size` (narrowed to fit the window). Answers the card's top-left corner;
// end it with ImGui::End().
ImVec2 BeginPanelOverWindow(const char* id, ImVec2& size, std::string_view title = {});
// A centred card of `size` over a dark backdrop that holds every click meant
// for what lies under it, faded by `alpha`; the card's contents follow, then
// EndModal(). Backdrop and card are one window, so the card's buttons are
// never taken by the backdrop.
void BeginModal(const char* id, ImVec2 size, float alpha, std::string_view title = {});
void EndModal();
// "Cancel" went down this frame (Esc or the pad's B; a held one does not
// repeat) and the focus scope in front takes it: a dialog ignores it for
// its first quarter second, and so does the one under it once it closes.
bool EscapePressed();
// The name of a window that the window list (Ctrl+Tab) shows as `title`;
// `id` keeps it the same window whatever the language.
std::string WindowName(std::string_view title, std::string_view id);
// The window name of a dialog drawn with the hidden name `id` ("##x"): listed
// as `title`, or as the generic "Dialog" without one, and still the window
// "###x" in every language. A name that already shows a title, or already
// fixes its id with "###", is kept as it stands.
std::string DialogWindowName(std::string_view id, std::string_view title = {});
// `text` cut between whole letters and ended with "..." so that it is at
// most `maxPixels` wide in `font` at `size` pixels (the text itself when it fits).
std::string FitText(ImFont* font, float size, std::string_view text, float maxPixels);
// One line of `text` (logical order) on a draw list, from `pos` to `maxX`:
// shaped, cut with "..." when too long, and lined up at `maxX` in a
// right-to-left language (a list row's title, a table cell). `font` null:
// the current font; `size` 0: its current size.
void LineText(ImDrawList* dl, ImFont* font, float size, ImVec2 pos, float maxX, ImU32 color, std::string_view text);
// The largest font size up to `size` at which `text` is at most `maxPixels`
// wide: numbers shrink rather than lose digits.
float FitFontSize(ImFont* font, float size, std::string_view text, float maxPixels);

// How a control's label sits in its box: the font size it is drawn at, its
// one or two lines and whether it still had to be cut.
struct LabelFit {
  float size = 0;
  std::string line1, line2;  // line2 empty: one line
  bool shrunk = false;       // drawn smaller than asked, or on two lines
  bool cut = false;
  // The label as it was: it fits at the size asked for.
  bool Unchanged() const { return !shrunk; }
};
// `text` laid into a box `box` big (padding taken off already) in `font` at
// `size`: as it is when it fits; else shrunk, down to 70% of `size`; else on
// two lines when the box is tall enough for them; only then cut with "...".
LabelFit FitLabel(ImFont* font, float size, std::string_view text, ImVec2 box);
// Draws `fit` centred in the box from `min` to `max`.
void DrawLabel(ImDrawList* dl, ImFont* font, const LabelFit& fit, ImVec2 min, ImVec2 max, ImU32 color);
}  // namespace Widgets

// ---- Slider add-ons -----------------------------------------------------

// The logical slider the add-ons work on (the screen draws it).
struct SliderState : UiObject {
  float value = 0, minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  // Sets the value clamped to the range (rounded for whole-number sliders);
  // answers true when it changed.
  bool Set(float v);
};

// The sliced fill: fill amount = (value - min) / (max - min).
struct SlicedFilledSlider {
  static float Fill(const SliderState& s);
};

// Two step buttons beside a slider; each fades to inactiveColor at its end of the range.
struct SliderButtons {
  UiImage downButton, upButton;
  ImVec4 activeColor{1, 1, 1, 1};
  ImVec4 inactiveColor{1, 1, 1, 100.0f / 255.0f};
  float transitionTime = 0.25f;
  float addValue = 1.0f;
  static constexpr float Tolerance = 0.0001f;

  // The creation step: colours once (at once, without a transition).
  void Awake(const SliderState& s);
  // After every value change: tints the buttons.
  void OnValueChanged(const SliderState& s, bool animate = true);
  // Moves the slider by id steps (-1 down, +1 up).
  void ClickButton(SliderState& s, int id);
};

// The "slider" sound while a slider moves, at most every 0.05 s.
struct SliderSound {
  static bool PlaySound;
  static constexpr float MinDelay = 0.05f;
  static constexpr float MinFloatChange = 0.005f;
  float _delay = 0;
  float _lastValue = 0;
  bool enabled = true;
  // After every value change; answers true when it played.
  bool OnValueChanged(const SliderState& s);
  void Update(float deltaSeconds);
};

// A themed slider with its fill, step buttons and sound; answers true when the value changed.
bool GameSlider(const char* id, SliderState& state, SliderButtons* buttons, SliderSound* sound, float width,
                const char* format = "%.0f");

// ---- Pagers --------------------------------------------------------------

// Back/forward arrows of a paged area; the page is -position.x.
struct SnapArrows : Animatable {
  int pages = 1;
  float step = 1600.0f;
  UiImage buttons[2];  // back, forward
  ImVec4 buttonActiveColor{1, 1, 1, 1};
  ImVec4 buttonInactiveColor{1, 1, 1, 0};
  int _xPos = 0;
  float contentX = 0;  // the dragged content's horizontal offset (units)

  void OnSnapped(int positionX);
  void ClickButton(int id);
};

// Page markers (and optional buttons) of a paged area with a fixed 1600-unit page.
struct SnapSelector : Animatable {
  std::vector<UiImage> selectorImages;
  ImVec4 selectorActiveColor{1, 1, 1, 1};
  ImVec4 selectorInactiveColor{1, 1, 1, 0};
  bool useButtons = false;
  UiImage buttons[2];
  ImVec4 buttonActiveColor{1, 1, 1, 1};
  ImVec4 buttonInactiveColor{0.7254902f, 0.7254902f, 0.7254902f, 1};
  int pages = 1;
  int _selXPos = 0;
  float contentX = 0;

  void OnSnapped(int positionX);
  void ClickButton(int id);
};

// ---- Sprite table ---------------------------------------------------------

// Keyed pictures: in this game a picture is a drawn icon.
struct SpritesList {
  std::vector<std::string> keys;
  std::vector<Icon> sprites;
  Icon defaultSprite = Icon::None;
  // The creation step: fills the shared table (the last list created wins).
  void Awake();
  static Icon Get(std::string_view key);

 private:
  static std::unordered_map<std::string, Icon> _dictionary;
  static Icon _defaultSprite;
};

// ---- Frame-rate counter ---------------------------------------------------

struct ShowFPS {
  float deltaTime = 0;
  bool _showFPS = false;
  bool _countAverageFPS = false;
  int _frame = 0;
  int64_t _totalFPS = 0;
  int _totalFrames = 0;
  int _startFrames = 0;
  std::string text;
  int frameCap = 60;

  // Reads "Fps", "ShowFps" and "count_average_fps".
  void UpdateFPS();
  void FixedTick() { ++_frame; }
  // Every frame: refreshes the text at most every fifth fixed tick.
  void Update(float frameSeconds);
  // Draws the counter in the top-left corner when shown.
  void Draw() const;

  // The one counter of the game, which every screen shows.
  static ShowFPS& Shared();
  // Once a frame from the screen in front: counts the fixed ticks of the
  // frame's time, refreshes the text and draws it. A second call in the
  // same frame (over the loading cover) only draws it again.
  void Frame(float dt);
  // The fixed tick that paces the refreshes (50 a second).
  static constexpr float kFixedTick = 0.02f;

 private:
  float fixedTime_ = 0;
  int lastFrame_ = -1;
};

// ---- Clock texts ----------------------------------------------------------

struct TimeTextsController {
  std::string minutesText, secondsText, dateText, stringDateText;
  float _delay = 0;
  static const char* const Months[12];
  void Awake();
  void Update(float deltaSeconds);
  // "{month} {day:d2}" for month 1..12.
  static std::string StringDate(int month, int day);
};

// ---- Animated vertical list layout ------------------------------------------

struct AnimatedLayoutVertical : UiRect {
  struct Child : UiRect {};
  std::vector<Child*> children;  // in order; the screen keeps them alive
  bool autoUpdate = true;
  bool countOnlyActive = false;
  float defaultUpdateTime = 0.5f;
  float paddingUp = 0, paddingDown = 0, spacing = 0;
  bool fitContentSize = false;
  int _lastChildCount = 0;

  int ChildCount() const;
  // Lays the children out, moving them over `time` (at once when 0).
  void ListUpdate(float time);
  // Every frame: re-lays out when the child count changed.
  void Update();
};

// ---- ASCII-only text field -------------------------------------------------

struct InputFieldAscii {
  bool _hasIncompatibleSymbolsText = true;
  float _incompatibleSymbolsDelay = 0;
  float warningAlpha = 0;
  // Drops every character outside 7-bit ASCII; answers the filtered text.
  static std::string Filter(std::string_view text);
  // On a text change: filters `text` in place, starting the warning when it changed.
  void OnTextChanged(std::string& text);
  void Update(float deltaSeconds);
};

// ---- Rotating gradient --------------------------------------------------

struct GradientAnimator {
  bool animate = true;
  float speed = 100.0f;
  float angle = 0;
  void Update(float deltaSeconds);
  void Disable() { animate = false; }
};
