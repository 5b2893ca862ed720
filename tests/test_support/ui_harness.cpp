// The interface tests' mouse and keyboard; see ui_harness.h.
#include "test_support/ui_harness.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "ui_kit/navigation.h"
#include "ui_kit/screen_fit.h"
#include "ui_kit/theme.h"

// The member order matters here: imgui_ is declared before frame_, so the ImGui context exists by
// the time the body asks for its IO. The key map and the theme are in place before the first frame
// runs, and no frame runs until a test asks for one.
UiHarness::UiHarness(FrameFn frame, float width, float height) : imgui_(width, height), frame_(std::move(frame)) {
  ImGuiIO& io = ImGui::GetIO();
  // The keys the screens ask for, mapped to themselves (the game maps SDL's).
  for (int k = 0; k < ImGuiKey_COUNT; ++k) io.KeyMap[k] = k;
  // Keys and a controller move the selection, as in the game's window.
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad;
  // The theme of the game, in this context and at this size.
  Theme::Apply(VirtualCanvas::For(io.DisplaySize).scale);
  UiProbe::Enable(true);
}

UiHarness::~UiHarness() { UiProbe::Enable(false); }

// Every frame the harness runs passes through here. Input goes into the IO before NewFrame,
// because ImGui reads it there, and the probe's list is cleared before anything draws. Refilling
// last_ at the end makes pointers from an earlier Find or Selected stale, so look items up again
// after each frame.
void UiHarness::Frame(float dt) {
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = mouse_;
  io.MouseDown[0] = mouseDown_;
  // What the game's window does before every frame with the controller and Enter.
  NavInput::ApplyPad(pad_, io);
  NavInput::ApplyEnterAsActivate(io);
  UiProbe::BeginFrame();
  imgui_.NewFrame(dt);
  VirtualCanvas::BeginFrame();
  if (frame_) frame_(dt);
  Navigation::EndFrame();
  imgui_.EndFrame();
  last_ = UiProbe::Items();
}

void UiHarness::RunFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Frame(dt);
}

// Rounds up to whole frames: 0.05 s at 1/30 s runs two. Zero seconds runs none, and dt must be
// above zero for the loop to end.
void UiHarness::RunSeconds(float seconds, float dt) {
  for (float t = 0; t < seconds; t += dt) Frame(dt);
}

// The condition is asked before each frame, so one that already holds costs no frame. The last
// question after the loop counts what the final frame changed.
bool UiHarness::RunUntil(const std::function<bool()>& done, float maxSeconds, float dt) {
  for (float t = 0; t < maxSeconds; t += dt) {
    if (done()) return true;
    Frame(dt);
  }
  return done();
}

// An item that is drawn but disabled keeps the wait going. One already enabled in the last frame
// answers at once.
bool UiHarness::WaitFor(std::string_view label, float maxSeconds) {
  return RunUntil(
      [&] {
        const UiProbe::Item* item = Find(label);
        return item && item->enabled;
      },
      maxSeconds);
}

// ImGui keeps its windows from back to front, so the index is the depth. A child window counts as
// its root, since only the root's place decides what covers what. An unknown window gives -1.
int UiHarness::Depth(const std::string& window) {
  ImGuiWindow* w = ImGui::FindWindowByName(window.c_str());
  if (!w) return -1;
  ImGuiContext& g = *ImGui::GetCurrentContext();
  for (int i = g.Windows.Size - 1; i >= 0; --i)
    if (g.Windows[i] == w->RootWindow) return i;
  return -1;
}

const UiProbe::Item* UiHarness::Find(std::string_view label) const {
  const UiProbe::Item* best = nullptr;
  // Starts below the -1 of an unknown window, so that an item drawn there can still be found when
  // nothing better matches.
  int bestDepth = -2;
  // Ids are tried only when no shown label matched at all, so a label in a back window wins over
  // an id in the front one.
  for (const bool byId : {false, true}) {
    for (const UiProbe::Item& item : last_) {
      if ((byId ? item.id : item.label) != label) continue;
      // The one a player sees: in the frontmost window, the last drawn there.
      const int depth = Depth(item.window);
      // Equal depths replace the earlier find, which makes the last drawn win: depths 3, 5, 5 give
      // the third item.
      if (depth >= bestDepth) {
        best = &item;
        bestDepth = depth;
      }
    }
    if (best) return best;
  }
  return nullptr;
}

// Items without a label are listed by id, and disabled ones are marked, which tells a refused
// click from a missing button.
std::string UiHarness::Drawn() const {
  std::string out;
  for (const UiProbe::Item& item : last_) {
    if (!out.empty()) out += ", ";
    out += "\"" + (item.label.empty() ? item.id : item.label) + "\"";
    if (!item.enabled) out += " (disabled)";
  }
  return out.empty() ? "nothing" : out;
}

void UiHarness::MoveMouse(ImVec2 point) {
  mouse_ = point;
  Frame(kFrameSeconds);
}

// Takes four frames: hover, press, release, and one more so that last_ already shows what the
// click changed.
void UiHarness::ClickAt(ImVec2 point) {
  MoveMouse(point);
  mouseDown_ = true;
  Frame(kFrameSeconds);
  mouseDown_ = false;
  Frame(kFrameSeconds);
  Frame(kFrameSeconds);
}

void UiHarness::Drag(ImVec2 from, ImVec2 to, int steps) {
  MoveMouse(from);
  mouseDown_ = true;
  Frame(kFrameSeconds);
  // Zero or negative steps become one, which keeps the division below valid and still brings the
  // mouse to the end point.
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
    // Runs from 1/steps to 1, so the last move lands on the end point. From x 100 to 220 in 6
    // steps, the mouse moves 20 a frame.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    mouse_ = ImVec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    Frame(kFrameSeconds);
  }
  mouseDown_ = false;
  Frame(kFrameSeconds);
  Frame(kFrameSeconds);
}

bool UiHarness::Click(std::string_view label) {
  const UiProbe::Item* item = Find(label);
  if (!item || !item->enabled) return false;
  MoveMouse(ImVec2((item->min.x + item->max.x) * 0.5f, (item->min.y + item->max.y) * 0.5f));
  // A button that moved as the mouse came over it (a hover lift, a layout
  // that settled) is followed, as a player's hand follows it.
  item = Find(label);
  // The hover frame refilled last_, so the first pointer is no longer usable. The click is also
  // refused when hovering made the item vanish or turn disabled.
  if (!item || !item->enabled) return false;
  ClickAt(ImVec2((item->min.x + item->max.x) * 0.5f, (item->min.y + item->max.y) * 0.5f));
  return true;
}

void UiHarness::PressKey(ImGuiKey key) {
  ImGuiIO& io = ImGui::GetIO();
  // KeysDown can be indexed by the ImGuiKey itself because the constructor mapped each key to
  // itself.
  io.KeysDown[key] = true;
  Frame(kFrameSeconds);
  io.KeysDown[key] = false;
  Frame(kFrameSeconds);
}

void UiHarness::Type(std::string_view text) {
  // The copy into a string gives ImGui the closing zero that a string_view need not have. The
  // first frame hands the characters to the active field; with none active they are lost.
  ImGui::GetIO().AddInputCharactersUTF8(std::string(text).c_str());
  Frame(kFrameSeconds);
  Frame(kFrameSeconds);
}

// ---- Keys and controller ---------------------------------------------------------

void UiHarness::PressKeyWith(ImGuiKey key, bool ctrl, bool shift) {
  ImGuiIO& io = ImGui::GetIO();
  io.KeyCtrl = ctrl;
  io.KeyShift = shift;
  io.KeysDown[key] = true;
  Frame(kFrameSeconds);
  io.KeysDown[key] = false;
  Frame(kFrameSeconds);
  // The modifiers outlast the key by a frame. ImGui's Ctrl+Tab changes the window only when Ctrl
  // is let go, so the closing frame completes the switch.
  io.KeyCtrl = io.KeyShift = false;
  Frame(kFrameSeconds);
}

void UiHarness::PlugPad(bool connected) {
  // Starts from a fresh state, so buttons and sticks held before do not carry over.
  pad_ = PadState{};
  pad_.connected = connected;
  Frame(kFrameSeconds);
}

void UiHarness::SetPad(const PadState& pad) {
  pad_ = pad;
  pad_.connected = true;
  Frame(kFrameSeconds);
}

// Touches only this button: others set through SetPad stay held, and the pad remains plugged in
// afterwards.
void UiHarness::PressPad(PadState::Button button) {
  pad_.connected = true;
  pad_.down[button] = true;
  Frame(kFrameSeconds);
  pad_.down[button] = false;
  Frame(kFrameSeconds);
}

void UiHarness::HoldStick(float x, float y, int frames) {
  pad_.connected = true;
  pad_.leftX = x;
  pad_.leftY = y;
  RunFrames(frames);
  pad_.leftX = pad_.leftY = 0;
  Frame(kFrameSeconds);
}

const UiProbe::Item* UiHarness::Selected() const {
  ImGuiContext& g = *ImGui::GetCurrentContext();
  // An id of 0 means nothing is selected. The answer is also nullptr when the selected item was
  // not recorded by the probe in the last frame.
  if (g.NavId == 0) return nullptr;
  for (const UiProbe::Item& item : last_)
    if (item.imguiId == g.NavId) return &item;
  return nullptr;
}

void UiHarness::Step(Hands hands, ImGuiDir dir) {
  if (hands == Hands::Keys) {
    // Both tables follow ImGuiDir's own order (left 0, right 1, up 2, down 3), so the direction is
    // the index. ImGuiDir_None, being -1, must not be passed.
    static constexpr ImGuiKey kKeys[] = {ImGuiKey_LeftArrow, ImGuiKey_RightArrow, ImGuiKey_UpArrow, ImGuiKey_DownArrow};
    PressKey(kKeys[dir]);
  } else {
    static constexpr PadState::Button kButtons[] = {PadState::DpadLeft, PadState::DpadRight, PadState::DpadUp,
                                                    PadState::DpadDown};
    PressPad(kButtons[dir]);
  }
}

bool UiHarness::NavigateTo(std::string_view label, Hands hands) {
  ImGuiContext& g = *ImGui::GetCurrentContext();
  int stuck = 0;
  ImGuiID before = 0;
  // Each round looks at the current frame and makes one move, so a layout that shifts on the way
  // is followed. The limit ends a walk that circles without arriving.
  for (int step = 0; step < 80; ++step) {
    const UiProbe::Item* target = Find(label);
    if (!target) return false;
    if (g.NavId == target->imguiId && g.NavId != 0) return true;
    ImGuiWindow* targetWindow = ImGui::FindWindowByName(target->window.c_str());
    ImGuiWindow* navWindow = g.NavWindow;
    if (!navWindow) {
      // No window has the focus yet: the first move gives it to the front one.
      Step(hands, ImGuiDir_Down);
      continue;
    }
    if (targetWindow && navWindow->RootWindow != targetWindow->RootWindow) {
      // The target lies in another window: the player switches windows
      // (Ctrl+Tab, or X held with a shoulder button) until that one is in front.
      if (hands == Hands::Keys) {
        PressKeyWith(ImGuiKey_Tab, true);
      } else {
        // X must be down before the shoulder button and released after it: ImGui goes to the
        // picked window only when X comes up.
        pad_.down[PadState::X] = true;
        RunFrames(2);
        pad_.down[PadState::RightShoulder] = true;
        Frame(kFrameSeconds);
        pad_.down[PadState::RightShoulder] = false;
        Frame(kFrameSeconds);
        pad_.down[PadState::X] = false;
        RunFrames(2);
      }
      continue;
    }
    if (g.NavId == 0) {
      // Nothing selected yet: the first press selects a control of the window.
      Step(hands, ImGuiDir_Down);
      continue;
    }
    // Where the selection is: the item drawn there, or ImGui's own record of it.
    ImVec2 fromMin, fromMax;
    if (const UiProbe::Item* from = Selected()) {
      fromMin = from->min;
      fromMax = from->max;
    } else {
      // ImGui's record is relative to the window, while the probe's rectangles are compared on the
      // screen, so the window's start position is added.
      const ImRect rel = navWindow->NavRectRel[g.NavLayer];
      fromMin = ImVec2(rel.Min.x + navWindow->DC.CursorStartPos.x, rel.Min.y + navWindow->DC.CursorStartPos.y);
      fromMax = ImVec2(rel.Max.x + navWindow->DC.CursorStartPos.x, rel.Max.y + navWindow->DC.CursorStartPos.y);
    }
    const ImVec2 a((fromMin.x + fromMax.x) * 0.5f, (fromMin.y + fromMax.y) * 0.5f);
    const ImVec2 b((target->min.x + target->max.x) * 0.5f, (target->min.y + target->max.y) * 0.5f);
    // Any overlap in height counts as one row: a selection from y 100 to 140 and a target from 130
    // to 170 go sideways. If the target starts at 140, the move is down.
    const bool sameRow = target->min.y < fromMax.y && fromMin.y < target->max.y;
    ImGuiDir dir = sameRow ? (b.x < a.x ? ImGuiDir_Left : ImGuiDir_Right) : (b.y < a.y ? ImGuiDir_Up : ImGuiDir_Down);
    // A move that does not get anywhere tries across.
    stuck = g.NavId == before ? stuck + 1 : 0;
    before = g.NavId;
    // With a selection that never moves, this gives two tries along the first axis, three across,
    // then one along and three across again, until the steps run out.
    if (stuck >= 2) {
      if (dir == ImGuiDir_Up || dir == ImGuiDir_Down)
        dir = b.x < a.x ? ImGuiDir_Left : ImGuiDir_Right;
      else
        dir = b.y < a.y ? ImGuiDir_Up : ImGuiDir_Down;
      if (stuck >= 4) stuck = 0;
    }
    Step(hands, dir);
  }
  // The last move may have arrived just as the loop ended, so the place is checked once more.
  const UiProbe::Item* target = Find(label);
  return target && g.NavId == target->imguiId;
}

void UiHarness::Submit(Hands hands) {
  if (hands == Hands::Keys)
    PressKey(ImGuiKey_Space);
  else
    PressPad(PadState::A);
  Frame(kFrameSeconds);
}

void UiHarness::Cancel(Hands hands) {
  // PressPad does not wait by itself as PressEscape does, so the wait here is what the pad needs.
  // For the keys, the second wait normally ends at once.
  WaitUntilCancelTaken();
  if (hands == Hands::Keys)
    PressEscape();
  else
    PressPad(PadState::B);
}

void UiHarness::WaitUntilCancelTaken() {
  // Gives up after about 15 frames without reporting it, so the caller's press is sent either way.
  for (float t = 0; t < 0.5f && !Navigation::CancelAccepted(); t += kFrameSeconds) Frame(kFrameSeconds);
}

::testing::AssertionResult UiHarness::Press(std::string_view label, Hands hands, float wait) {
  if (!WaitFor(label, wait)) return ::testing::AssertionFailure() << "no \"" << label << "\" in " << Drawn();
  if (!NavigateTo(label, hands)) {
    // Both lookups may come back empty after a failed walk, for instance when the target vanished,
    // so the message has a fallback for each.
    const UiProbe::Item* at = Selected();
    const UiProbe::Item* target = Find(label);
    ImGuiContext& g = *ImGui::GetCurrentContext();
    return ::testing::AssertionFailure() << "the selection did not reach \"" << label << "\" in window "
                                         << (target ? target->window : "?") << " (it is on "
                                         << (at ? "\"" + at->id + "\"" : std::string("nothing")) << " in window "
                                         << (g.NavWindow ? g.NavWindow->Name : "none") << " at "
                                         << (g.NavWindow ? g.NavWindow->NavRectRel[0].Min.x : 0) << ","
                                         << (g.NavWindow ? g.NavWindow->NavRectRel[0].Min.y : 0) << ") in " << Drawn();
  }
  Submit(hands);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult UiHarness::TypeInto(std::string_view field, std::string_view text, Hands hands) {
  if (!WaitFor(field)) return ::testing::AssertionFailure() << "no \"" << field << "\" in " << Drawn();
  if (!NavigateTo(field, hands)) return ::testing::AssertionFailure() << "the selection did not reach " << field;
  if (hands == Hands::Keys) {
    // Enter starts typing into the selected field (unless it already takes the typing).
    const UiProbe::Item* item = Find(field);
    // Enter in a field that is already being edited would end the typing, so it is pressed only
    // when the field is not active.
    if (!item || ImGui::GetActiveID() != item->imguiId) PressKey(ImGuiKey_Enter);
    Type(text);
    PressKey(ImGuiKey_Enter);  // and ends it
    return ::testing::AssertionSuccess();
  }
  // A field its screen gives the typing to opens the board by itself.
  if (!Has("Done")) Submit(hands);
  if (!Has("Done")) return ::testing::AssertionFailure() << "the letter board did not open: " << Drawn();
  for (char c : text) {
    const std::string letter(1, c == ' ' ? ' ' : c);
    // Digits, spaces and signs are neither, so they never touch the shift key. On a board showing
    // capitals, "Ab" picks A directly, then presses "abc" before b.
    const bool lower = c >= 'a' && c <= 'z';
    const bool upper = c >= 'A' && c <= 'Z';
    // The board shows capitals or small letters; its shift key switches.
    if ((lower && Has("abc")) || (upper && Has("ABC"))) {
      if (!NavigateTo(lower ? "abc" : "ABC", hands)) return ::testing::AssertionFailure() << "no shift key";
      Submit(hands);
    }
    const std::string key = c == ' ' ? "Space" : letter;
    if (!NavigateTo(key, hands)) {
      ImGuiContext& g = *ImGui::GetCurrentContext();
      const UiProbe::Item* at = Selected();
      return ::testing::AssertionFailure()
             << "the selection did not reach \"" << key << "\" on the board (it is on "
             << (at ? at->id : std::string("nothing")) << " in " << (g.NavWindow ? g.NavWindow->Name : "none")
             << ", id " << g.NavId << ") in " << Drawn();
    }
    Submit(hands);
  }
  // An empty text comes straight here and just closes the board.
  if (!NavigateTo("Done", hands)) return ::testing::AssertionFailure() << "no Done on the board";
  Submit(hands);
  return ::testing::AssertionSuccess();
}
