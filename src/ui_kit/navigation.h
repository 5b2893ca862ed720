// Working the interface with the keyboard or a gamepad. ImGui moves the
// selection from control to control (its nav id is "the selected element")
// and presses it; what the game adds is here:
//
// - InputController, one per screen: switches the keys' and the pad's
//   navigation on or off ("keypad_navigation"), hides the mouse cursor while
//   they are used ("hide_cursor") and knows the current focus scope.
// - InputPanel, the focus scope of a dialog, app window or menu page: while
//   it is the current one, "Cancel" (Esc, the pad's B) presses its close
//   button or runs its close action; it chooses the control selected when it
//   opens and gives the earlier selection and scope back when it closes.
//   Scopes form a chain: each remembers the scope and the control it covered.
// - ButtonClickOnKey: a button pressed by a named key, input button or axis.
// - The selection's look and the list and scroll helpers: the highlight of
//   the selected control in the game's colours, selecting what the pointer
//   points at ("select_on_hover"), the "select" sound ("selection_sound"),
//   lists whose ends wrap round, and keeping the selected row of a scrolled
//   list inside its margins.
#pragma once

#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

// A control that can be selected: ImGui's id of the item and of its window.
struct Selectable {
  ImGuiID id = 0;
  ImGuiID window = 0;
  bool operator==(const Selectable&) const = default;
  explicit operator bool() const { return id != 0; }
};

namespace Navigation {
// The selected control (none when the mouse is in charge and nothing is).
Selectable Selected();
// Selects `s` (none clears the selection).
void Select(Selectable s);
// The item ImGui made last, as a Selectable.
Selectable LastItem();
// Where interface tests replace the selection with their own.
struct SelectionHooks {
  std::function<Selectable()> get;
  std::function<void(Selectable)> set;
};
extern SelectionHooks hooks;

// "Cancel" went down this frame: Esc or the pad's B, unless the pad's letter
// board (which B closes) had the focus.
bool CancelPressed();
// Whether the focus scope in front takes "Cancel" now: its delay after it
// opened or became current again has run out (true without a scope).
bool CancelAccepted();
// Whether the selection is being moved with keys or a pad (the highlight
// shows) rather than pointed at with the mouse.
bool KeysInCharge();

// Draws the highlight of the selected control over its window in the game's
// accent colour and plays "select" when the selection moved (with
// "selection_sound"). Call once a frame after the screens drew.
void EndFrame();

// An invisible button behind other controls (a backdrop that holds clicks,
// a bar dragged by its background, a readout's tooltip area): the pointer
// uses it, the keys and the pad pass over it. Answers whether it was clicked.
bool BackgroundButton(const char* id, ImVec2 size);

// Call after a control: the pointer entering it selects it (with
// "select_on_hover", while the cursor shows), leaving it clears that again.
void PointerSelectsLastItem();
// The pad's letter board has the focus this frame ("Cancel" is its own).
void MarkLetterBoardFocused();

// A dialog drawn this frame is a focus scope: the first frame it shows it
// becomes the current scope and remembers the control it covers; the first
// frame it is not drawn, the scope and the selection under it come back
// (a dialog opened by keys gives the keys back to the button that opened it).
void ScopeShown(ImGuiID id);

// Whether the selection moved to the item ImGui made last, in this frame,
// with the keys or the pad: a list's row then scrolls into sight.
bool SelectionArrivedAtLastItem();

// The direction the keys or the pad asked the selection to move this frame
// along a list: +1 down (or right), -1 up (or left), 0 none.
int MoveRequested(bool vertical);
}  // namespace Navigation

class InputPanel;

class InputController {
 public:
  // The controller of the current screen.
  static InputController* Instance;
  // Phones and tablets have no keys to navigate with; the desktop game never runs there.
  static constexpr bool IsMobile = false;
  // Whether the tutorial runs (then "Cancel" and key clicks do nothing); the game screen fills it in.
  static std::function<bool()> isTraining;
  static bool Training() { return isTraining && isTraining(); }

  bool keypadNavigation = true;
  bool hideCursor = true;
  InputPanel* panel = nullptr;
  InputPanel* defaultPanel = nullptr;

  InputController();
  ~InputController();
  InputController(const InputController&) = delete;
  InputController& operator=(const InputController&) = delete;

  // After the screen's elements exist: reads the settings, makes the default scope current.
  void Start();
  // Reads "keypad_navigation" and "hide_cursor" and switches ImGui's keyboard
  // and pad navigation to match.
  void UpdateKeypadNavigationState();
  // Makes `p` (or, for none, the default scope) the current scope.
  void SelectInputPanel(InputPanel* p);
  // Selects the current scope's opening control (or nothing).
  void SelectDefaultInputPanelObject();
  // Every frame: the cursor hides while "Vertical" or "Horizontal" is pushed
  // beyond half way and comes back with a sideways mouse movement ("Mouse X"
  // in pixels this frame); then the current scope's "Cancel".
  void Update(float dt, float horizontal, float vertical, float mouseX, bool cancelPressed);
  // The same with the game's own inputs (keys, pad, mouse); hides the cursor through ImGui.
  void Update(float dt);
  bool CursorHidden() const { return cursorHidden_; }

 private:
  bool cursorHidden_ = false;
};

class InputPanel {
 public:
  // What "Cancel" does when the scope has no close button.
  std::function<void()> closeAction;
  // The close button "Cancel" presses: `usable` says whether it is shown and
  // takes clicks (without, "Cancel" does nothing), `click` presses it.
  struct Button {
    std::function<bool()> usable;
    std::function<void()> click;
    explicit operator bool() const { return static_cast<bool>(click); }
  };
  Button closeButton;
  // The control selected when the scope opens.
  Selectable onOpenSelectObject;
  // Search the opening control among `children` the first time the scope opens.
  bool selectChild = false;
  // The scope's children in order, each with whether it is shown.
  std::function<std::vector<std::pair<Selectable, bool>>()> children;
  bool canBeDisabled = true;
  // Runs two frames after the scope opened with a selection, on the opening
  // control (its highlight, sound and scroll play again).
  std::function<void(Selectable)> onSelectEvent;

  Selectable _onCloseSelectObject;
  InputPanel* _previousPanel = nullptr;
  float _buttonDelay = 0;
  bool _active = false;

  InputPanel();
  ~InputPanel();
  InputPanel(const InputPanel&) = delete;
  InputPanel& operator=(const InputPanel&) = delete;

  // The dialog, window or page is shown / hidden.
  void OnEnable();
  void OnDisable();
  void Activate();
  void Inactivate() { _active = false; }
  // Every frame while shown.
  void Update(float dt, bool cancelPressed);

  static constexpr float kButtonDelay = 0.25f;

 private:
  int selectEventFrames_ = -1;
};

// A button pressed by a key, a named input button or a named input axis.
struct ButtonClickOnKey {
  enum class Type { Axis = 0, Button = 1, Key = 2 };
  std::string button;
  Type type = Type::Key;
  int neededValue = 0;
  float _delay = 0;
  // The named inputs it reads; by default the game's own.
  struct Inputs {
    std::function<float(const std::string&)> axis;
    std::function<bool(const std::string&)> buttonPressed;
    std::function<bool(const std::string&)> keyPressed;
  };
  static Inputs inputs;
  static constexpr float kRepeatDelay = 0.25f;
  // Every frame; answers true when the button is to be pressed.
  bool Update(float dt);
};

// The named inputs: axes "Horizontal", "Vertical" (-1..1) and "Mouse X"
// (the mouse's sideways movement this frame); buttons "Submit", "Cancel" and
// "Menu"; keys by their ImGui name ("Escape", "Space", "Tab" ...).
namespace NamedInput {
float Axis(const std::string& name);
bool ButtonPressed(const std::string& name);
bool KeyPressed(const std::string& name);
}  // namespace NamedInput

// When pointing selects: a plain highlighted control selects itself when the
// pointer enters, unless it takes its pointing from a child region, the
// setting is off, or the cursor is hidden and only a visible one counts.
struct HoverSelect {
  bool onlyVisibleCursor = true;
  bool selectOnHover = true;
  bool useChildHoverTrigger = false;
  bool SelectsOnEnter(bool settingOn, bool cursorVisible) const;
  bool ClearsOnExit(bool settingOn, bool isSelected) const;
  // The child region's own trigger ignores the hover switches.
  bool ChildTriggerSelects(bool cursorVisible) const;
};

// The rows of a list that the selection walks round: the shown items in
// order, each with its neighbours before and after (the first's before is
// the last, a single item is its own neighbour).
struct ListRing {
  struct Link {
    int index = -1;
    int previous = -1;
    int next = -1;
  };
  static std::vector<Link> Build(const std::vector<bool>& shown);
  // The item the selection goes to when it reaches the list: item 0, or the
  // last selected when asked and that one is still there and shown.
  static int Target(const std::vector<bool>& shown, bool selectLastSelected, int lastSelected);
  // Call after a list's last row: `rows` holds each row's first control
  // (none for a row not shown), `selectedRow` the row whose control is
  // selected (-1 for none). Moving on past the last shown row selects the
  // first and back from the first the last.
  static void Walk(const std::vector<Selectable>& rows, int selectedRow, bool vertical);
};

// Keeps a selected item of a scrolled list inside the visible area with a
// margin on each side. All values are in the list's layout units: the
// item's centre (x, y) from the content's top-left with y growing upward,
// its size (w, h), the content's position (cx, cy: cy grows as the list
// scrolls down, cx falls as it scrolls right) and the visible size (W, H).
struct ScrollViewNavigation {
  bool vertical = true;
  bool horizontal = false;
  float topBorder = 0, bottomBorder = 0, leftBorder = 0, rightBorder = 0;
  struct Move {
    bool moveX = false, moveY = false;
    float cx = 0, cy = 0;
  };
  Move ShowObject(ImVec2 centre, ImVec2 size, ImVec2 content, ImVec2 visible) const;
  // The same for the last item drawn in the current scrolled window: scrolls
  // it (over 0.1 s, smooth) so the item keeps its margins.
  void ShowLastItem() const;
  // Keeps a list's row in sight: call with the row's rectangle as the last
  // item (end its group first) and whether the selection came to one of its
  // controls this frame.
  void FollowRow(bool selectionArrived) const {
    if (selectionArrived) ShowLastItem();
  }
  static constexpr float kDuration = 0.1f;
};
