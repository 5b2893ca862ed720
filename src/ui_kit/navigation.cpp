// Keyboard and gamepad navigation; see navigation.h.
#include "ui_kit/navigation.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ease.h"
#include "platform/ui/gamepad.h"
#include "state/data.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/theme.h"

// ---- The selection ------------------------------------------------------------

namespace Navigation {
// When set, these take the place of ImGui's navigation state in Selected and Select. The rest of
// this code then reads and restores the selection through them.
SelectionHooks hooks;

namespace {
// The scopes alive now, so that a scope's remembered neighbour that is gone
// is forgotten rather than followed.
std::vector<InputPanel*>& LivePanels() {
  // A function's static is built on first use, so a panel constructed before this file's globals
  // still finds a list to join.
  static std::vector<InputPanel*> panels;
  return panels;
}

// Compares addresses and never follows `p`, so a pointer to a destroyed panel can be passed in.
bool Alive(const InputPanel* p) {
  const auto& live = LivePanels();
  return p && std::find(live.begin(), live.end(), p) != live.end();
}

// The frame the pad's letter board last held the focus (it takes "Cancel").
int g_boardFrame = -100;

// The selection of the last frame, for the "select" sound and the highlight's pulse.
ImGuiID g_lastNav = 0;
// Seconds the present selection has stood: EndFrame resets it on a change, and DrawHighlight reads
// it for the swell of the first 0.2 s.
float g_selectedFor = 0;
// The control the pointer selected (cleared again when the pointer leaves it).
ImGuiID g_hoverSelected = 0;
// "select_on_hover", read once a frame.
bool g_hoverSetting = true;

// Scrolls in progress: the window's scroll moves to a target over 0.1 s.
struct ScrollMove {
  // `t` is the progress from 0 to 1, not seconds. An axis whose flag is off keeps its scroll,
  // whatever its from and to say.
  float fromX = 0, toX = 0, fromY = 0, toY = 0, t = 0;
  bool x = false, y = false;
};
// Keyed by window, so a new target for a window replaces the move still running there instead of
// fighting it.
std::unordered_map<ImGuiID, ScrollMove>& ScrollMoves() {
  static std::unordered_map<ImGuiID, ScrollMove> moves;
  return moves;
}
}  // namespace

Selectable Selected() {
  if (hooks.get) return hooks.get();
  ImGuiContext* g = ImGui::GetCurrentContext();
  if (!g || !g->NavWindow || g->NavId == 0) return {};
  // The window is kept beside the id so that Select can bring the selection back after another
  // window has taken the focus.
  return {g->NavId, g->NavWindow->ID};
}

void Select(Selectable s) {
  if (hooks.set) return hooks.set(s);
  ImGuiContext* g = ImGui::GetCurrentContext();
  if (!g) return;
  // An empty selection clears the id but leaves NavWindow, so the next key move still has a window
  // to select in.
  if (!s) {
    g->NavId = 0;
    g->NavFocusScopeId = 0;
    return;
  }
  // Without a window of its own the id is looked for in the window that has the navigation now. If
  // the named window no longer exists, the present selection stays.
  ImGuiWindow* window = s.window ? ImGui::FindWindowByID(s.window) : g->NavWindow;
  if (!window) return;
  ImGui::SetFocusID(s.id, window);
}

// Valid only straight after the item is submitted, since the next item overwrites LastItemData.
Selectable LastItem() {
  ImGuiContext* g = ImGui::GetCurrentContext();
  if (!g || !g->CurrentWindow) return {};
  return {g->LastItemData.ID, g->CurrentWindow->ID};
}

void MarkLetterBoardFocused() { g_boardFrame = ImGui::GetFrameCount(); }

bool CancelPressed() {
  ImGuiContext* g = ImGui::GetCurrentContext();
  if (!g) return false;
  // The letter board closes on B itself; the dialog under it stays.
  // (A mark from a later frame than now was left by another ImGui context.)
  const int sinceBoard = ImGui::GetFrameCount() - g_boardFrame;
  // The mark covers its own frame and the next: set in frame 100, it blocks "Cancel" in 100 and
  // 101 and frees it in 102. This way the press that closed the board cannot reach the dialog a
  // frame later. The starting value of -100 blocks nothing.
  if (sinceBoard >= 0 && sinceBoard <= 1) return false;
  const ImGuiIO& io = g->IO;
  // `false` turns off key repeat, so holding Escape cancels once and does not close one dialog
  // after another.
  if (ImGui::IsKeyPressed(io.KeyMap[ImGuiKey_Escape], false)) return true;
  const bool padOn =
      (io.ConfigFlags & ImGuiConfigFlags_NavEnableGamepad) && (io.BackendFlags & ImGuiBackendFlags_HasGamepad);
  // The duration is 0 only in the first frame the input is down. B is checked as well because
  // Escape can feed the same ImGui input.
  return padOn && NavInput::CurrentPad().down[PadState::B] && io.NavInputsDownDuration[ImGuiNavInput_Cancel] == 0.0f;
}

bool CancelAccepted() {
  const InputController* c = InputController::Instance;
  const InputPanel* p = c ? c->panel : nullptr;
  // A scope that was just activated refuses until its delay has run out, so the press that opened
  // it cannot close it too. Alive comes before the read of `_buttonDelay`, and with no live scope
  // there is nothing to wait for.
  return !p || !Alive(p) || p->_buttonDelay <= 0;
}

bool KeysInCharge() {
  ImGuiContext* g = ImGui::GetCurrentContext();
  // A selected id can outlast the switch to the mouse. ImGui then sets NavDisableHighlight, so
  // both have to be checked.
  return g && g->NavId != 0 && !g->NavDisableHighlight;
}

namespace {
void DrawHighlight(ImGuiContext& g) {
  ImGuiWindow* w = g.NavWindow;
  // NavIdIsAlive means the control was submitted this frame. Without that test the outline would
  // stay where a vanished control used to be.
  if (!w || !g.NavIdIsAlive || !KeysInCharge() || !w->WasActive) return;
  // The rectangle is stored relative to the window's content start, which moves with the scroll.
  // Adding CursorStartPos gives screen coordinates that follow a scrolled control.
  const ImRect rel = w->NavRectRel[g.NavLayer];
  ImVec2 min(rel.Min.x + w->DC.CursorStartPos.x, rel.Min.y + w->DC.CursorStartPos.y);
  ImVec2 max(rel.Max.x + w->DC.CursorStartPos.x, rel.Max.y + w->DC.CursorStartPos.y);
  if (max.x - min.x < 1 || max.y - min.y < 1) return;
  // Over the window it belongs to (and its parents), never over a window in front of it.
  ImDrawList* dl = w->RootWindow->DrawList;
  // Clipping to the window's visible part keeps the glow of a control at the edge of a list from
  // spilling over its surroundings.
  const ImRect clip = w->OuterRectClipped;
  dl->PushClipRect(clip.Min, clip.Max, false);
  const float s = Theme::Scale();
  const float grow = 3.0f * s;
  min = ImVec2(min.x - grow, min.y - grow);
  max = ImVec2(max.x + grow, max.y + grow);
  // Capped at half the height, so a low control gets round ends and not a radius larger than it
  // can hold.
  const float rounding = std::min(Theme::ButtonRounding * s + grow, (max.y - min.y) * 0.5f);
  // A quick swell when the selection arrives, then a slow breathing glow.
  const float arrive = 1.0f - ApplyEase(Ease::Decelerating, std::min(1.0f, g_selectedFor / 0.2f));
  const float breathe = 0.5f + 0.5f * std::sin(static_cast<float>(g.Time) * 3.0f);
  const ImVec4 accent = Theme::Palette::Accent;
  // Three rings, the widest and faintest first. At rest they stand 11, 8 and 5 units outside the
  // outline; with `arrive` at 1 they stand at 17, 14 and 11, then draw in.
  for (int i = 3; i >= 1; --i) {
    const float spread = (2.0f + 3.0f * static_cast<float>(i) + 6.0f * arrive) * s;
    dl->AddRect(ImVec2(min.x - spread, min.y - spread), ImVec2(max.x + spread, max.y + spread),
                Theme::ToU32(accent, (0.10f + 0.06f * breathe) / static_cast<float>(i)), rounding + spread, 0,
                2.0f * s);
  }
  dl->AddRectFilled(min, max, Theme::ToU32(accent, 0.10f), rounding);
  dl->AddRect(min, max, Theme::ToU32(Theme::Lighten(accent, 0.25f), 0.95f), rounding, 0, 2.5f * s);
  dl->PopClipRect();
}

void AdvanceScrolls(float dt) {
  auto& moves = ScrollMoves();
  for (auto it = moves.begin(); it != moves.end();) {
    ScrollMove& m = it->second;
    ImGuiWindow* w = ImGui::FindWindowByID(it->first);
    // The cap at 1 lets a long frame land on the target instead of passing it.
    m.t = std::min(1.0f, m.t + dt / ScrollViewNavigation::kDuration);
    const float k = ApplyEase(Ease::Smooth, m.t);
    if (w && m.x) ImGui::SetScrollX(w, m.fromX + (m.toX - m.fromX) * k);
    if (w && m.y) ImGui::SetScrollY(w, m.fromY + (m.toY - m.fromY) * k);
    // A finished move has to go, or it would hold the window at its target against the player's
    // own scrolling. A move whose window is gone is dropped as well.
    if (!w || m.t >= 1.0f)
      it = moves.erase(it);
    else
      ++it;
  }
}

}  // namespace

// A key or pad move while no window has the focus (a screen just started):
// the front window takes it, so the next move selects a control there.
void FocusAWindowOnFirstMove(ImGuiContext& g) {
  if (g.NavWindow) return;
  const ImGuiIO& io = g.IO;
  bool moved = false;
  for (int input : {ImGuiNavInput_DpadLeft, ImGuiNavInput_DpadRight, ImGuiNavInput_DpadUp, ImGuiNavInput_DpadDown,
                    ImGuiNavInput_KeyLeft_, ImGuiNavInput_KeyRight_, ImGuiNavInput_KeyUp_, ImGuiNavInput_KeyDown_,
                    ImGuiNavInput_Activate})
    if (io.NavInputsDownDuration[input] == 0.0f) moved = true;
  // With no window named to look under, ImGui starts its search at the front.
  if (moved) ImGui::FocusTopMostWindowUnderOne(nullptr, nullptr);
}

namespace {
struct ShownScope {
  std::unique_ptr<InputPanel> panel;
  int lastFrame = -1;
  int opened = 0;  // the order scopes opened in
};
// Kept for the whole run (never destroyed at exit, when the list of live
// scopes their destructors update may already be gone).
std::map<ImGuiID, ShownScope>& ShownScopes() {
  static auto* scopes = new std::map<ImGuiID, ShownScope>();
  return *scopes;
}
int g_scopesOpened = 0;

// Scopes not drawn this frame close, the latest opened first. A dialog that
// gives way to another in the same frame hands what it covered on to the
// newer one instead of taking the selection back from it.
void CloseHiddenScopes(int frame) {
  auto& scopes = ShownScopes();
  // The ids are collected first because the second loop erases from the map and changes the
  // panels' links.
  std::vector<std::pair<int, ImGuiID>> closing;
  for (auto& [id, scope] : scopes)
    if (scope.lastFrame != frame) closing.emplace_back(scope.opened, id);
  // Newest first: scopes opened as 3, 7 and 5 close as 7, 5, 3. Each gives the selection back to
  // what it covered, so the oldest one's restore comes last and stands.
  std::sort(closing.rbegin(), closing.rend());
  for (const auto& [opened, id] : closing) {
    auto it = scopes.find(id);
    InputPanel* gone = it->second.panel.get();
    bool covered = false;
    for (auto& [otherId, other] : scopes) {
      // Only a scope drawn this frame and opened later can have covered the one closing.
      if (other.lastFrame != frame || other.opened < opened) continue;
      covered = true;
      // Say A covers a page, and B opens in the frame A vanishes. B's previous scope is A, so B
      // takes over A's link to the page and A's remembered selection, and closing B later leads
      // back to the page.
      if (other.panel->_previousPanel == gone) {
        other.panel->_previousPanel = gone->_previousPanel;
        other.panel->_onCloseSelectObject = gone->_onCloseSelectObject;
      }
    }
    // With a newer scope on show, OnDisable is skipped, since it would make the scope below
    // current and move the selection out of the newer one.
    if (!covered) gone->OnDisable();
    // Erasing destroys the panel, and its destructor clears the links still pointing to it, so the
    // handover above has to come first.
    scopes.erase(it);
  }
}
}  // namespace

void ScopeShown(ImGuiID id) {
  ImGuiContext* g = ImGui::GetCurrentContext();
  if (!g || id == 0) return;
  ShownScope& scope = ShownScopes()[id];
  // The panel is made and opened only on the first showing. A scope that misses a frame is erased
  // by EndFrame and opens as a new one next time.
  if (!scope.panel) {
    scope.panel = std::make_unique<InputPanel>();
    scope.opened = ++g_scopesOpened;
    scope.panel->OnEnable();
  }
  // The caller has to come here in every frame the scope is drawn, because EndFrame closes any
  // scope without the current frame's stamp.
  scope.lastFrame = g->FrameCount;
}

void EndFrame() {
  ImGuiContext* g = ImGui::GetCurrentContext();
  if (!g) return;
  // Has to run after the frame's last ScopeShown, or that scope would count as hidden. It comes
  // before the comparison below because closing a scope can change the selection.
  CloseHiddenScopes(g->FrameCount);
  FocusAWindowOnFirstMove(*g);
  const float dt = g->IO.DeltaTime;
  g_hoverSetting = Data::GetBoolSetting("select_on_hover", true);
  if (g->NavId != g_lastNav) {
    g_selectedFor = 0;
    // The sound goes with a selection the player can notice, made with the keys in charge or by
    // the pointer. One set by code while the mouse is in charge stays silent.
    if (g->NavId != 0 && (KeysInCharge() || g->NavId == g_hoverSelected) &&
        Data::GetBoolSetting("selection_sound", true))
      AudioController::PlaySound("select");
    // Once the selection has moved elsewhere it no longer belongs to the pointer, so leaving that
    // control later clears nothing.
    if (g->NavId != g_hoverSelected) g_hoverSelected = 0;
    g_lastNav = g->NavId;
  } else {
    g_selectedFor += dt;
  }
  DrawHighlight(*g);
  AdvanceScrolls(dt);
}

void PointerSelectsLastItem() {
  ImGuiContext& g = *ImGui::GetCurrentContext();
  const ImGuiID id = g.LastItemData.ID;
  const ImGuiIO& io = g.IO;
  const bool moved = io.MouseDelta.x != 0 || io.MouseDelta.y != 0;
  // A resting mouse must not take the selection back from the keys, for example when a list
  // scrolls under it. While a control is held or edited (ActiveId), hovering others changes
  // nothing either.
  if (id == 0 || !moved || g.ActiveId != 0) return;
  const bool cursorVisible = !(InputController::Instance && InputController::Instance->CursorHidden());
  const HoverSelect rules;
  if (ImGui::IsItemHovered()) {
    // Items kept out of navigation, such as BackgroundButton, are not selected by the pointer
    // either.
    if (g.NavId != id && rules.SelectsOnEnter(g_hoverSetting, cursorVisible) &&
        (g.LastItemData.InFlags & ImGuiItemFlags_NoNav) == 0) {
      ImGui::SetFocusID(id, g.CurrentWindow);
      g_hoverSelected = id;
    }
  } else if (g_hoverSelected == id && rules.ClearsOnExit(g_hoverSetting, g.NavId == id)) {
    // Reached only for the selection the pointer made, so one made by keys survives the mouse
    // moving away.
    Select({});
    g_hoverSelected = 0;
  }
}

bool BackgroundButton(const char* id, ImVec2 size) {
  // Neither a move nor a window's first selection lands on it.
  ImGui::PushItemFlag(ImGuiItemFlags_NoNav | ImGuiItemFlags_NoNavDefaultFocus, true);
  const bool clicked = ImGui::InvisibleButton(id, size);
  ImGui::PopItemFlag();
  return clicked;
}

bool SelectionArrivedAtLastItem() {
  ImGuiContext* g = ImGui::GetCurrentContext();
  // `g_lastNav` is brought up to date in EndFrame, so this holds for the one frame in which the
  // selection changed. Call it straight after submitting the item and before EndFrame.
  return g && g->NavId != 0 && g->NavId != g_lastNav && g->LastItemData.ID == g->NavId && KeysInCharge();
}

int MoveRequested(bool vertical) {
  ImGuiContext* g = ImGui::GetCurrentContext();
  // Nonzero only in a frame with a move request: 1 for down or right, -1 for up or left. A move
  // across the asked direction gives 0, so a vertical list ignores left and right.
  if (!g || !g->NavMoveSubmitted) return 0;
  const ImGuiDir dir = g->NavMoveDir;
  if (dir == (vertical ? ImGuiDir_Down : ImGuiDir_Right)) return 1;
  if (dir == (vertical ? ImGuiDir_Up : ImGuiDir_Left)) return -1;
  return 0;
}
}  // namespace Navigation

// ---- Named inputs -----------------------------------------------------------------

namespace NamedInput {
namespace {
int KeyIndex(const std::string& name) {
  // A name leads to ImGui's key, and KeyMap turns that into the backend's index. Unknown names and
  // unmapped keys both give a negative index, which KeyPressed takes as not pressed.
  static const std::pair<const char*, ImGuiKey> kKeys[] = {
      {"Tab", ImGuiKey_Tab},           {"LeftArrow", ImGuiKey_LeftArrow}, {"RightArrow", ImGuiKey_RightArrow},
      {"UpArrow", ImGuiKey_UpArrow},   {"DownArrow", ImGuiKey_DownArrow}, {"PageUp", ImGuiKey_PageUp},
      {"PageDown", ImGuiKey_PageDown}, {"Home", ImGuiKey_Home},           {"End", ImGuiKey_End},
      {"Delete", ImGuiKey_Delete},     {"Backspace", ImGuiKey_Backspace}, {"Space", ImGuiKey_Space},
      {"Enter", ImGuiKey_Enter},       {"Escape", ImGuiKey_Escape},
  };
  for (const auto& [n, key] : kKeys)
    if (name == n) return ImGui::GetIO().KeyMap[key];
  return -1;
}

bool NavPressed(ImGuiNavInput input) {
  const ImGuiIO& io = ImGui::GetIO();
  // ImGui keeps the duration negative while the input is up, 0 in its first frame down and growing
  // after that, so holding it counts once.
  return io.NavInputsDownDuration[input] == 0.0f;
}
}  // namespace

float Axis(const std::string& name) {
  if (!ImGui::GetCurrentContext()) return 0;
  const ImGuiIO& io = ImGui::GetIO();
  if (name == "Horizontal") return NavInput::Horizontal(io);
  if (name == "Vertical") return NavInput::Vertical(io);
  // This is the pointer's travel in this frame in pixels, not the position of a stick. Unknown
  // names read as an axis at rest.
  if (name == "Mouse X") return io.MouseDelta.x;
  return 0;
}

bool ButtonPressed(const std::string& name) {
  if (!ImGui::GetCurrentContext()) return false;
  // Goes through the same check as the dialogs, so "Cancel" is withheld here too while the letter
  // board has the focus.
  if (name == "Cancel") return Navigation::CancelPressed();
  if (name == "Submit") return NavPressed(ImGuiNavInput_Activate);
  // The pad's Start, on the frame it goes down (ImGui gives it no input of its own).
  if (name == "Menu")
    return NavInput::CurrentPad().down[PadState::Start] && !NavInput::PreviousPad().down[PadState::Start];
  return false;
}

bool KeyPressed(const std::string& name) {
  const int key = ImGui::GetCurrentContext() ? KeyIndex(name) : -1;
  return key >= 0 && ImGui::IsKeyPressed(key, false);
}
}  // namespace NamedInput

// ---- The controller -------------------------------------------------------------

InputController* InputController::Instance = nullptr;
std::function<bool()> InputController::isTraining;

InputController::InputController() { Instance = this; }

InputController::~InputController() {
  // The newest controller takes Instance, so destroying an older one must not clear the pointer to
  // its successor.
  if (Instance == this) Instance = nullptr;
}

void InputController::Start() {
  UpdateKeypadNavigationState();
  // A scope that opened before Start keeps its place; the default only fills a gap.
  if (!panel && defaultPanel) SelectInputPanel(defaultPanel);
}

void InputController::UpdateKeypadNavigationState() {
  keypadNavigation = Data::GetBoolSetting("keypad_navigation", true);
  hideCursor = Data::GetBoolSetting("hide_cursor", true);
  // With hiding switched off, a pointer hidden earlier comes back at once, without waiting for the
  // mouse to move.
  if (!hideCursor) cursorHidden_ = false;
  if (!ImGui::GetCurrentContext()) return;
  ImGuiIO& io = ImGui::GetIO();
  constexpr ImGuiConfigFlags kNav = ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad;
  // Both flags are cleared first, so switching the setting off really takes navigation away and a
  // keyboard flag set earlier does not linger.
  io.ConfigFlags &= ~kNav;
  if (!keypadNavigation) return;
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableGamepad;
  // A context without a keyboard (its keys unmapped) has none to navigate with.
  if (io.KeyMap[ImGuiKey_Space] >= 0) io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
}

void InputController::SelectInputPanel(InputPanel* p) {
  // The old scope is inactivated before the new one is activated. If `p` is already the current
  // scope, it therefore ends up active, with its button delay started again.
  if (panel && Navigation::Alive(panel)) panel->Inactivate();
  // Null means back to the default scope. If there is none either, no scope is current and
  // "Cancel" closes nothing.
  if (!p) p = defaultPanel;
  panel = p;
  if (p) p->Activate();
}

void InputController::SelectDefaultInputPanelObject() {
  if (IsMobile || !panel) return;
  // A scope without an object to select on opening passes an empty one, which clears the
  // selection.
  Navigation::Select(panel->onOpenSelectObject);
}

void InputController::Update(float dt, float horizontal, float vertical, float mouseX, bool cancelPressed) {
  if (keypadNavigation && hideCursor && (std::abs(horizontal) > 0.5f || std::abs(vertical) > 0.5f))
    cursorHidden_ = true;
  // Tested after the stick, so the mouse wins when both move: a stick at 0.8 with 3 pixels of
  // mouse travel leaves the pointer visible. Drift of up to 0.5 on either side changes nothing.
  if (!hideCursor || std::abs(mouseX) > 0.5f) cursorHidden_ = false;
  if (panel && !Navigation::Alive(panel)) panel = nullptr;
  if (panel) panel->Update(dt, cancelPressed);
}

void InputController::Update(float dt) {
  if (!ImGui::GetCurrentContext()) return;
  const ImGuiIO& io = ImGui::GetIO();
  // Gathers the live input for the overload above, which takes plain values and makes the
  // decisions.
  Update(dt, NavInput::Horizontal(io), NavInput::Vertical(io), io.MouseDelta.x, Navigation::CancelPressed());
  // ImGui goes back to the arrow at the start of a frame, so the hidden cursor has to be asked for
  // again each time.
  if (cursorHidden_) ImGui::SetMouseCursor(ImGuiMouseCursor_None);
}

// ---- Scopes ---------------------------------------------------------------------

InputPanel::InputPanel() { Navigation::LivePanels().push_back(this); }

InputPanel::~InputPanel() {
  auto& live = Navigation::LivePanels();
  // The panel leaves the list first, so Alive is false for it from here on and the loop below
  // visits only the others.
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  // A scope opened over this one would otherwise return to a destroyed panel when it closes.
  for (InputPanel* p : live)
    if (p->_previousPanel == this) p->_previousPanel = nullptr;
  if (InputController* c = InputController::Instance) {
    if (c->panel == this) c->panel = nullptr;
    if (c->defaultPanel == this) c->defaultPanel = nullptr;
  }
}

void InputPanel::Activate() {
  _active = true;
  // The delay also restarts when a dialog above closes and this scope becomes current again, so
  // the press that closed the dialog does not close this one as well.
  _buttonDelay = kButtonDelay;
}

void InputPanel::OnEnable() {
  InputController* c = InputController::Instance;
  // Opening the current scope again would make it its own previous scope, and closing it would
  // lead nowhere.
  if (!c || c->panel == this) return;
  if (selectChild) {
    // The search runs once in the scope's life.
    selectChild = false;
    if (children) {
      // Takes the first child that is shown, or the last child if none is: hidden, shown, shown
      // gives the second, and three hidden ones give the third.
      for (const auto& [child, shown] : children()) {
        onOpenSelectObject = child;
        if (shown) break;
      }
    }
  }
  // Read before SelectInputPanel replaces it; afterwards the scope to return to would be lost.
  _previousPanel = c->panel;
  c->SelectInputPanel(this);
  _onCloseSelectObject = Navigation::Selected();
  // With the mouse in charge (nothing selected) opening selects nothing.
  if (onOpenSelectObject && _onCloseSelectObject) {
    Navigation::Select(onOpenSelectObject);
    selectEventFrames_ = 2;
  }
}

void InputPanel::OnDisable() {
  InputController* c = InputController::Instance;
  if (!canBeDisabled || !c) return;
  // Cancels a select event still counting down, so it does not fire for a scope that has closed.
  selectEventFrames_ = -1;
  // Making a scope current does not move the selection, so the remembered object is selected
  // separately, after it. If nothing was selected at opening, the present selection is left alone.
  if (_previousPanel && Navigation::Alive(_previousPanel)) c->SelectInputPanel(_previousPanel);
  if (_onCloseSelectObject) Navigation::Select(_onCloseSelectObject);
}

void InputPanel::Update(float dt, bool cancelPressed) {
  // Counts updates, not time: from 2, the first update leaves 1, the second 0, and the third fires
  // the event and leaves -1, which is idle.
  if (selectEventFrames_ >= 0 && selectEventFrames_-- == 0 && onSelectEvent) onSelectEvent(onOpenSelectObject);
  if (!_active) return;
  // The update that uses up the delay still returns: with 0.01 s left and a step of 0.016 the
  // delay becomes 0, and "Cancel" counts from the next update on.
  if (_buttonDelay > 0) {
    _buttonDelay = std::clamp(_buttonDelay - dt, 0.0f, 5.0f);
    return;
  }
  if (!cancelPressed || InputController::Training()) return;
  if (closeButton) {
    // A close button that cannot be used now swallows the press. It does not fall through to
    // `closeAction`, which serves only scopes without a close button.
    if (!closeButton.usable || closeButton.usable()) closeButton.click();
  } else if (closeAction) {
    closeAction();
  }
}

// ---- Key clicks -------------------------------------------------------------------

ButtonClickOnKey::Inputs ButtonClickOnKey::inputs{NamedInput::Axis, NamedInput::ButtonPressed, NamedInput::KeyPressed};

bool ButtonClickOnKey::Update(float dt) {
  if (InputController::IsMobile || InputController::Training()) return false;
  switch (type) {
    case Type::Axis: {
      // After a click the axis is not read until the delay is over, so a held stick clicks once
      // per kRepeatDelay and not once per frame.
      if (_delay > 0) {
        _delay -= dt;
        return false;
      }
      const float v = inputs.axis ? inputs.axis(button) : 0.0f;
      // Whole steps of the axis, cut towards zero.
      const int whole = std::isfinite(v) ? static_cast<int>(std::clamp(v, -1e6f, 1e6f)) : 0;
      // Because of the cut, 0.99 counts as 0 and a needed value of 1 takes the full 1.0. NaN and
      // infinity count as 0, and the clamp keeps the conversion to int within range.
      if (whole == neededValue) {
        _delay = kRepeatDelay;
        return true;
      }
      _delay = 0;
      return false;
    }
    case Type::Button:
      return inputs.buttonPressed && inputs.buttonPressed(button);
    case Type::Key:
      return inputs.keyPressed && inputs.keyPressed(button);
  }
  return false;
}

// ---- Pointing, lists and scrolling -------------------------------------------------

bool HoverSelect::SelectsOnEnter(bool settingOn, bool cursorVisible) const {
  // With `useChildHoverTrigger` set, the control leaves hovering to its child, which asks
  // ChildTriggerSelects instead.
  return selectOnHover && !useChildHoverTrigger && settingOn && (cursorVisible || !onlyVisibleCursor);
}

bool HoverSelect::ClearsOnExit(bool settingOn, bool isSelected) const {
  // The cursor's visibility plays no part here, so a selection made by hovering can still be
  // cleared after the cursor was hidden.
  return selectOnHover && !useChildHoverTrigger && settingOn && isSelected;
}

bool HoverSelect::ChildTriggerSelects(bool cursorVisible) const { return cursorVisible || !onlyVisibleCursor; }

std::vector<ListRing::Link> ListRing::Build(const std::vector<bool>& shown) {
  std::vector<Link> ring;
  for (int i = 0; i < static_cast<int>(shown.size()); ++i)
    if (shown[static_cast<size_t>(i)]) ring.push_back({i, -1, -1});
  const size_t n = ring.size();
  for (size_t k = 0; k < n; ++k) {
    // Adding n before subtracting keeps the unsigned index from wrapping at k = 0. With rows 0, 2
    // and 3 shown, row 0 gets previous 3 and next 2, and row 3 gets previous 2 and next 0. A
    // single row is its own neighbour on both sides.
    ring[k].previous = ring[(k + n - 1) % n].index;
    ring[k].next = ring[(k + 1) % n].index;
  }
  return ring;
}

int ListRing::Target(const std::vector<bool>& shown, bool selectLastSelected, int lastSelected) {
  if (shown.empty()) return -1;
  // The remembered row may be gone or hidden by now: a last row of 5 in a list cut to 3 falls back
  // to row 0.
  if (selectLastSelected && lastSelected >= 0 && lastSelected < static_cast<int>(shown.size()) &&
      shown[static_cast<size_t>(lastSelected)])
    return lastSelected;
  return 0;
}

void ListRing::Walk(const std::vector<Selectable>& rows, int selectedRow, bool vertical) {
  if (selectedRow < 0) return;
  const int step = Navigation::MoveRequested(vertical);
  if (step == 0) return;
  std::vector<bool> shown;
  // A row without an id counts as hidden, so the ring passes over it.
  for (const Selectable& r : rows) shown.push_back(static_cast<bool>(r));
  for (const Link& link : Build(shown)) {
    if (link.index != selectedRow) continue;
    // Only the ends come round: between rows the usual move goes on.
    const int to = step > 0 ? link.next : link.previous;
    // A neighbour that does not lie further on in the direction of the move means the ring came
    // round. With rows 0 to 3, moving down from 3 gives 0 and selects it; from 1 it gives 2, which
    // is left to ImGui's own move.
    if (step > 0 ? to <= selectedRow : to >= selectedRow) Navigation::Select(rows[static_cast<size_t>(to)]);
    return;
  }
}

ScrollViewNavigation::Move ScrollViewNavigation::ShowObject(ImVec2 centre, ImVec2 size, ImVec2 content,
                                                            ImVec2 visible) const {
  Move m;
  m.cx = content.x;
  m.cy = content.y;
  const float x = centre.x, y = centre.y, w = size.x, h = size.y;
  if (vertical) {
    // `y` runs upward from the content's top, so items lie at negative values, while `content.y`
    // grows as the list scrolls down. Without borders, a view 100 high at scroll 0 and an item 20
    // high centred at -150 give 160 > 100, and the new position is 60.
    if (bottomBorder + h / 2 - y > visible.y + content.y) {
      m.moveY = true;
      m.cy = bottomBorder + h / 2 - y - visible.y;
    } else if (content.y > -h / 2 - y - topBorder) {
      m.moveY = true;
      m.cy = -h / 2 - y - topBorder;
    }
  }
  if (horizontal) {
    // `content.x` is the negative of the scroll. Without borders, a view 100 wide at 0 and an item
    // 20 wide centred at 150 give 160 > 100, so `cx` becomes -60, a scroll of 60 to the right.
    if (rightBorder + x + w / 2 > visible.x - content.x) {
      m.moveX = true;
      m.cx = visible.x - x - w / 2 - rightBorder;
    } else if (x - w / 2 - leftBorder < -content.x) {
      m.moveX = true;
      m.cx = w / 2 - x + leftBorder;
    }
  }
  return m;
}

void ScrollViewNavigation::ShowLastItem() const {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  // The lower limit keeps the divisions below from dividing by zero.
  const float s = std::max(Theme::Scale(), 0.001f);
  // The item in the content's layout units, y upward from the content's top
  // (where the window starts its content: its scroll already taken off).
  const ImVec2 origin = w->DC.CursorStartPos;
  const ImVec2 centre(((min.x + max.x) * 0.5f - origin.x) / s, -((min.y + max.y) * 0.5f - origin.y) / s);
  const ImVec2 size((max.x - min.x) / s, (max.y - min.y) / s);
  const ImVec2 visible(w->InnerRect.GetWidth() / s, w->InnerRect.GetHeight() / s);
  const Move m = ShowObject(centre, size, ImVec2(-w->Scroll.x / s, w->Scroll.y / s), visible);
  // An item already in full view leaves the window's running scroll, if there is one, to finish.
  if (!m.moveX && !m.moveY) return;
  Navigation::ScrollMove move;
  // Starting from the present scroll lets a new target take over halfway through a move without a
  // jump.
  move.fromX = w->Scroll.x;
  move.fromY = w->Scroll.y;
  move.x = m.moveX;
  move.y = m.moveY;
  // Turns layout units back into pixels and `cx` back into a positive scroll. The borders can ask
  // for more than the content has, so the target is held between 0 and the window's furthest
  // scroll.
  move.toX = std::clamp(-m.cx * s, 0.0f, w->ScrollMax.x);
  move.toY = std::clamp(m.cy * s, 0.0f, w->ScrollMax.y);
  Navigation::ScrollMoves()[w->ID] = move;
}
