// The controller and the navigation keys; see gamepad.h.
#include "platform/ui/gamepad.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace NavInput {
namespace {
// The last two states given to ApplyPad, so that a press can be told from a button still held.
PadState g_pad;
PadState g_previousPad;

// The part of a stick's travel beyond the dead zone, 0..1.
float Beyond(float v) { return std::clamp((v - kStickDeadZone) / (1.0f - kStickDeadZone), 0.0f, 1.0f); }

// ImGui marks an unmapped key with -1, so the index is checked before it is used.
bool KeyDown(const ImGuiIO& io, int key) { return key >= 0 && key < IM_ARRAYSIZE(io.KeysDown) && io.KeysDown[key]; }

// Opposite keys held together cancel out to 0.
float KeyAxis(const ImGuiIO& io, int negative, int positive) {
  return (KeyDown(io, positive) ? 1.0f : 0.0f) - (KeyDown(io, negative) ? 1.0f : 0.0f);
}

// On a tie in size the first argument wins, so callers pass the source that takes priority first.
float Furthest(float a, float b) { return std::abs(a) >= std::abs(b) ? a : b; }
}  // namespace

void ApplyPad(const PadState& pad, ImGuiIO& io) {
  // The old state must be saved before it is overwritten. Both are updated ahead of the early
  // return below, so CurrentPad also follows the pad while ImGui's gamepad navigation is off. A
  // second call in the same frame would make the two states equal and lose the press.
  g_previousPad = g_pad;
  g_pad = pad;
  if (pad.connected)
    io.BackendFlags |= ImGuiBackendFlags_HasGamepad;
  else
    io.BackendFlags &= ~ImGuiBackendFlags_HasGamepad;
  if (!pad.connected || (io.ConfigFlags & ImGuiConfigFlags_NavEnableGamepad) == 0) return;
  // Writes presses only, never a 0, so a released button leaves a value already in NavInputs as it
  // was.
  auto button = [&](ImGuiNavInput input, PadState::Button b) {
    if (pad.down[b]) io.NavInputs[input] = 1.0f;
  };
  button(ImGuiNavInput_Activate, PadState::A);
  button(ImGuiNavInput_Cancel, PadState::B);
  button(ImGuiNavInput_Input, PadState::Y);
  button(ImGuiNavInput_Menu, PadState::X);
  button(ImGuiNavInput_DpadLeft, PadState::DpadLeft);
  button(ImGuiNavInput_DpadRight, PadState::DpadRight);
  button(ImGuiNavInput_DpadUp, PadState::DpadUp);
  button(ImGuiNavInput_DpadDown, PadState::DpadDown);
  button(ImGuiNavInput_FocusPrev, PadState::LeftShoulder);
  button(ImGuiNavInput_FocusNext, PadState::RightShoulder);
  // The shoulders feed two inputs each: ImGui reads the focus pair while its menu button is held
  // and the tweak pair while a value is being edited.
  button(ImGuiNavInput_TweakSlow, PadState::LeftShoulder);
  button(ImGuiNavInput_TweakFast, PadState::RightShoulder);
  // Each direction has its own input from 0 to 1, so the axis is negated for left and up. SDL's
  // vertical axis grows downwards.
  io.NavInputs[ImGuiNavInput_LStickLeft] = Beyond(-pad.leftX);
  io.NavInputs[ImGuiNavInput_LStickRight] = Beyond(pad.leftX);
  io.NavInputs[ImGuiNavInput_LStickUp] = Beyond(-pad.leftY);
  io.NavInputs[ImGuiNavInput_LStickDown] = Beyond(pad.leftY);
  // A stick pushed most of the way moves the selection as the pad does
  // (ImGui's stick input only scrolls).
  if (pad.leftX < -0.5f) io.NavInputs[ImGuiNavInput_DpadLeft] = 1.0f;
  if (pad.leftX > 0.5f) io.NavInputs[ImGuiNavInput_DpadRight] = 1.0f;
  if (pad.leftY < -0.5f) io.NavInputs[ImGuiNavInput_DpadUp] = 1.0f;
  if (pad.leftY > 0.5f) io.NavInputs[ImGuiNavInput_DpadDown] = 1.0f;
}

const PadState& CurrentPad() { return g_pad; }
const PadState& PreviousPad() { return g_previousPad; }

void ApplyEnterAsActivate(ImGuiIO& io) {
  // While a text field takes input, Enter belongs to that field and must not also activate the
  // selected item.
  if ((io.ConfigFlags & ImGuiConfigFlags_NavEnableKeyboard) == 0 || io.WantTextInput) return;
  const int enter = io.KeyMap[ImGuiKey_Enter], pad = io.KeyMap[ImGuiKey_KeyPadEnter];
  if (KeyDown(io, enter) || KeyDown(io, pad)) io.NavInputs[ImGuiNavInput_Activate] = 1.0f;
}

float Horizontal(const ImGuiIO& io, const PadState& pad) {
  float keys = KeyAxis(io, io.KeyMap[ImGuiKey_LeftArrow], io.KeyMap[ImGuiKey_RightArrow]);
  float dpad = (pad.down[PadState::DpadRight] ? 1.0f : 0.0f) - (pad.down[PadState::DpadLeft] ? 1.0f : 0.0f);
  // Keys come before the d-pad and the stick on a tie: right arrow (1) against a stick fully left
  // (-1) gives 1. The stick enters as it is, without the dead zone that ApplyPad takes off.
  return std::clamp(Furthest(Furthest(keys, dpad), pad.leftX), -1.0f, 1.0f);
}

float Vertical(const ImGuiIO& io, const PadState& pad) {
  float keys = KeyAxis(io, io.KeyMap[ImGuiKey_DownArrow], io.KeyMap[ImGuiKey_UpArrow]);
  float dpad = (pad.down[PadState::DpadUp] ? 1.0f : 0.0f) - (pad.down[PadState::DpadDown] ? 1.0f : 0.0f);
  // Up is positive here, so the stick is negated: leftY of -0.8, pushed up, gives 0.8.
  return std::clamp(Furthest(Furthest(keys, dpad), -pad.leftY), -1.0f, 1.0f);
}
}  // namespace NavInput

Gamepad::~Gamepad() {
  // The controller is closed while its subsystem is still running; the subsystem is quit only if
  // Open started it.
  if (pad_) SDL_GameControllerClose(pad_);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepad::Open() {
  if (started_) return;
  // A failed start leaves started_ false, so events are ignored and a later Open tries again.
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (started_) OpenFirst();
}

void Gamepad::OpenFirst() {
  // Stops at the first controller that opens; joysticks SDL has no controller mapping for are
  // skipped, and a failed open moves on to the next.
  for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i) {
    if (!SDL_IsGameController(i)) continue;
    pad_ = SDL_GameControllerOpen(i);
    // i is only a position in the current device list. The instance id stays with this device, and
    // removal events carry it.
    if (pad_) instance_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
  }
}

bool Gamepad::ProcessEvent(const SDL_Event& e) {
  if (!started_) return false;
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    // A controller found by Open can be announced here too, so a pad already in use is kept.
    if (!pad_) OpenFirst();
    return true;
  }
  if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    if (pad_ && e.cdevice.which == instance_) {
      SDL_GameControllerClose(pad_);
      pad_ = nullptr;
      instance_ = -1;
      // Switches to another connected controller, if there is one. pad_ must be null by now, or
      // the loop in OpenFirst would not run.
      OpenFirst();
    }
    return true;
  }
  return false;
}

PadState Gamepad::Read() const {
  PadState s;
  // Without an attached controller the caller gets a default PadState.
  if (!pad_ || !SDL_GameControllerGetAttached(pad_)) return s;
  s.connected = true;
  // A button's place in this table is its index in down, so the order must match PadState::Button.
  static constexpr SDL_GameControllerButton kButtons[PadState::kButtons] = {
      SDL_CONTROLLER_BUTTON_A,
      SDL_CONTROLLER_BUTTON_B,
      SDL_CONTROLLER_BUTTON_X,
      SDL_CONTROLLER_BUTTON_Y,
      SDL_CONTROLLER_BUTTON_BACK,
      SDL_CONTROLLER_BUTTON_START,
      SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
      SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
      SDL_CONTROLLER_BUTTON_DPAD_UP,
      SDL_CONTROLLER_BUTTON_DPAD_DOWN,
      SDL_CONTROLLER_BUTTON_DPAD_LEFT,
      SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
  };
  for (int b = 0; b < PadState::kButtons; ++b)
    s.down[static_cast<size_t>(b)] = SDL_GameControllerGetButton(pad_, kButtons[b]) != 0;
  auto axis = [&](SDL_GameControllerAxis a) {
    // SDL's axes run from -32768 to 32767, so the lowest value comes out slightly below -1 and the
    // clamps below bring it back.
    return static_cast<float>(SDL_GameControllerGetAxis(pad_, a)) / 32767.0f;
  };
  s.leftX = std::clamp(axis(SDL_CONTROLLER_AXIS_LEFTX), -1.0f, 1.0f);
  s.leftY = std::clamp(axis(SDL_CONTROLLER_AXIS_LEFTY), -1.0f, 1.0f);
  s.leftTrigger = std::clamp(axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT), 0.0f, 1.0f);
  s.rightTrigger = std::clamp(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), 0.0f, 1.0f);
  return s;
}
