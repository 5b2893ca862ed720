// The keyboard's and the gamepad's part in moving the selection: an
// SDL game controller read into a plain state each frame, and that state
// (with Enter as a second "press") written into ImGui's navigation inputs.
// The mapping is a pure function of the state so that interface tests feed
// the very same path with made-up controller states.
#pragma once

#include <array>

struct ImGuiIO;
typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

// What a standard controller reports in one frame.
struct PadState {
  enum Button { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight, kButtons };
  std::array<bool, kButtons> down{};
  // The left stick, -1..1 each (y grows downwards, as SDL reports it).
  float leftX = 0, leftY = 0;
  // The triggers, 0..1.
  float leftTrigger = 0, rightTrigger = 0;
  bool connected = false;
};

namespace NavInput {
// Below this much of its travel a stick counts as resting.
inline constexpr float kStickDeadZone = 0.25f;

// Writes the controller's state into io.NavInputs (A press, B cancel, Y text
// entry, X menu, the pad and the stick move, the shoulders switch windows)
// and tells ImGui whether a controller is there. Call after the platform
// backend's NewFrame and before ImGui::NewFrame.
void ApplyPad(const PadState& pad, ImGuiIO& io);
// The state ApplyPad wrote last (at rest before the first).
const PadState& CurrentPad();
// The state before it (a button that is down now but was not went down this frame).
const PadState& PreviousPad();
// Enter presses the selected control as Space does, except while a text
// field takes the typing (where Enter ends the typing).
void ApplyEnterAsActivate(ImGuiIO& io);
// The named axes of the game's input: -1..1 from the arrow keys, the pad
// and the stick (whichever is furthest out). "Horizontal" grows to the
// right, "Vertical" grows upwards.
float Horizontal(const ImGuiIO& io, const PadState& pad = CurrentPad());
float Vertical(const ImGuiIO& io, const PadState& pad = CurrentPad());
}  // namespace NavInput

// The first game controller plugged in, opened and closed as it comes and goes.
class Gamepad {
 public:
  Gamepad() = default;
  ~Gamepad();
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;
  // Starts SDL's controller system and opens a controller already plugged in.
  void Open();
  // Takes plugging events; answers true when the event was one.
  bool ProcessEvent(const SDL_Event& e);
  // The state of this frame (all at rest without a controller).
  PadState Read() const;

 private:
  void OpenFirst();
  SDL_GameController* pad_ = nullptr;
  int instance_ = -1;
  bool started_ = false;
};
