// The boot screen's logic: it fades in from black, spins a loading ring,
// follows the sign-in to the game service with a cloud icon and a status
// line, writes the first-run defaults that depend on the machine's memory,
// and ends the splash after at least 2.5 s once no sign-in attempt runs (20 s
// at most). Then it fades to black and hands over to the main menu without
// saving. The drawing lives in the boot screen view; this holds the state it
// draws from, so the timing can be tested without a window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/value_tween.h"
#include "state/value_types.h"

class InitializationController {
 public:
  // Written by the sign-in and cloud code while its step runs; read here.
  static inline bool CloudConnectionStarted = false;  // a step runs and its result is not shown yet
  static inline bool CloudConnectionFailed = false;
  static inline bool CloudConnectionSucceded = false;  // the cloud copy was read and handed to the store
  static inline bool CloudConnectionCanceled = false;  // ended without reading the cloud copy
  static inline std::string ConnectionStatus;

  // The splash ends no sooner than this once no sign-in runs...
  static constexpr float kMinimumSplash = 2.5f;
  // ...and never later than this.
  static constexpr float kMaximumSplash = 20.0f;

  // The creation step: black cover opaque and fading out, ring at 0.75.
  InitializationController();

  // The start step: the first-run defaults from the machine's memory.
  void Start(int64_t memoryMegabytes);
  // Writes "disable_app_open_animation" (on below 2048 MB) and
  // "use_new_graphs" (on above 4095 MB) only when they do not exist yet; a
  // value the player chose later is never overwritten.
  static void ApplyFirstRunDefaults(int64_t memoryMegabytes);

  // One frame: the splash step, then the indicator step.
  void Update(float dt);

  // Runs once the black cover has closed at the end of the splash.
  std::function<void()> onSplashFinished;

  // Indicator colours (the screen's choice).
  Color cloudSuccessColor{0.35f, 0.85f, 0.55f, 1.0f};
  Color cloudFailColor{0.95f, 0.35f, 0.35f, 1.0f};

  // ---- What the view draws ----
  bool blackVisible = true;
  float blackAlpha = 1.0f;  // the black cover over everything
  float ringFill = 0.75f;   // fill of the loading ring
  float ringAngle = 0.0f;   // degrees; falls by 700 a second (clockwise)
  float checkmarkAlpha = 0.0f;
  Color cloudIconColor{1, 1, 1, 0};
  std::string statusText;

  bool SplashFinished() const { return _splashFinished; }
  float TimePassed() const { return _timePassed; }

 private:
  void EndSplash();

  bool _cloudColorUp = true;
  float _timePassed = 0;
  bool _splashFinished = false;
  bool handedOver_ = false;
  ValueTween<float> blackTween_;
  ValueTween<float> ringTween_;
  ValueTween<float> checkTween_;
  ValueTween<Color> cloudTween_;
};
