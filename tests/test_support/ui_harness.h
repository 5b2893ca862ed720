// A player's hands for interface tests: a real Dear ImGui context without a
// window, with the game's fonts and theme, into which a mouse and a keyboard
// are fed frame by frame. The screens record what they draw (UiProbe), so a
// test finds a button by the label a player reads, clicks it as a mouse
// does (move there, press, release, each on its own frame) and checks what
// happened:
//
//   UiHarness ui([&](float dt) { scenes.Frame(dt); });
//   ASSERT_TRUE(ui.Click("New game"));
//   EXPECT_TRUE(ui.Has("Next"));
//
// The keyboard and a game controller can play alone as well: NavigateTo
// walks the selection to an item with the arrow keys or the pad and Submit
// presses it (Space, or the pad's A):
//
//   ASSERT_TRUE(ui.Press("New game", UiHarness::Hands::Pad));
//
// A click is refused (answers false) when no enabled item of that label was
// drawn in the last frame, and the failure message lists what was drawn.
#pragma once

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/gamepad.h"
#include "platform/ui/headless.h"
#include "ui_kit/ui_probe.h"

class UiHarness {
 public:
  using FrameFn = std::function<void(float dt)>;
  // One frame of a real frame rate.
  static constexpr float kFrameSeconds = 1.0f / 30.0f;

  // `frame` draws one frame between ImGui's NewFrame and Render.
  explicit UiHarness(FrameFn frame = {}, float width = 1600, float height = 900);
  ~UiHarness();
  UiHarness(const UiHarness&) = delete;
  UiHarness& operator=(const UiHarness&) = delete;

  void SetFrame(FrameFn frame) { frame_ = std::move(frame); }

  // Runs frames with the input as it stands (the mouse where it is).
  void RunFrames(int frames, float dt = kFrameSeconds);
  void RunSeconds(float seconds, float dt = kFrameSeconds);
  // Runs frames until `done` holds, at most `maxSeconds`; answers whether it held.
  bool RunUntil(const std::function<bool()>& done, float maxSeconds = 20.0f, float dt = kFrameSeconds);
  // Runs frames until an item of `label` is drawn and enabled.
  bool WaitFor(std::string_view label, float maxSeconds = 20.0f);

  // The frontmost item of `label` drawn in the last frame (matched against
  // the shown label, then against the whole id), or nullptr.
  const UiProbe::Item* Find(std::string_view label) const;
  bool Has(std::string_view label) const { return Find(label) != nullptr; }
  // The shown labels of the last frame, for failure messages.
  std::string Drawn() const;

  // Moves the mouse onto the item's middle, presses and releases it, one
  // frame each, then lets one more frame pass. Answers false when no enabled
  // item of that label was drawn.
  bool Click(std::string_view label);
  // The same at a point of the screen.
  void ClickAt(ImVec2 point);
  // Presses at `from`, moves to `to` in `steps` frames with the button held, releases.
  void Drag(ImVec2 from, ImVec2 to, int steps = 6);
  void MoveMouse(ImVec2 point);
  // Esc goes down for a frame and up the next.
  // A player reads a dialog before leaving it: Esc comes once the dialog in
  // front takes it (it ignores Esc for its first quarter second).
  void PressEscape() {
    WaitUntilCancelTaken();
    PressKey(ImGuiKey_Escape);
  }
  // Esc at once, however new the dialog in front is.
  void PressEscapeAtOnce() { PressKey(ImGuiKey_Escape); }
  // Runs frames until the dialog in front takes Esc (at most half a second).
  void WaitUntilCancelTaken();
  void PressKey(ImGuiKey key);
  // Types text into whatever field has the keyboard (click the field first).
  void Type(std::string_view text);

  ImVec2 Mouse() const { return mouse_; }

  // ---- Keys and controller -------------------------------------------------
  enum class Hands { Keys, Pad };
  // Holds a key down for one frame together with Ctrl or Shift.
  void PressKeyWith(ImGuiKey key, bool ctrl, bool shift = false);
  // A controller plugged in (at rest) or pulled out.
  void PlugPad(bool connected = true);
  // The controller's state from now on (plugged in).
  void SetPad(const PadState& pad);
  // A pad button goes down for a frame and up the next.
  void PressPad(PadState::Button button);
  // The stick held at (x, y) for `frames` frames, then let go.
  void HoldStick(float x, float y, int frames);
  // The item the keys or the pad have selected in the last frame, or nullptr.
  const UiProbe::Item* Selected() const;
  // Moves the selection onto the item of `label` with the arrow keys (or the
  // pad), switching windows as a player does when it lies in another one;
  // answers whether it got there.
  bool NavigateTo(std::string_view label, Hands hands = Hands::Keys);
  // Presses the selected item: Space (or the pad's A).
  void Submit(Hands hands = Hands::Keys);
  // Waits until `label` is there, navigates onto it and presses it.
  ::testing::AssertionResult Press(std::string_view label, Hands hands, float wait = 5.0f);
  // Types `text` into the selected field: the keyboard types it; the pad
  // opens the letter board, picks each letter and closes it with "Done".
  ::testing::AssertionResult TypeInto(std::string_view field, std::string_view text, Hands hands);
  // "Cancel": Esc or the pad's B.
  void Cancel(Hands hands = Hands::Keys);

 private:
  void Frame(float dt);
  // The place of a window in the stacking order (higher is in front).
  static int Depth(const std::string& window);

  HeadlessImGui imgui_;
  FrameFn frame_;
  ImVec2 mouse_{-10000, -10000};
  bool mouseDown_ = false;
  PadState pad_;
  void Step(Hands hands, ImGuiDir dir);
  std::vector<UiProbe::Item> last_;
};
