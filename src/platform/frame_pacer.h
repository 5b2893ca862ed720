// Paces the frame loop. While something moves on screen or the player is
// using the mouse or keys, frames come at the frame-rate cap (the setting
// "Fps"); once the picture has stood still for a moment and no input has
// arrived, they slow to a few a second, so a game left open on the desktop
// costs almost nothing. "Something moves" is judged from the picture itself:
// a frame whose drawing differs from the one before counts as animating,
// whatever made it change (a tween, a routine, the clock of a running game).
//
// No clock is read here: the loop passes the time of each frame's start.
#pragma once

class FramePacer {
 public:
  static constexpr int kDefaultCap = 60;
  static constexpr int kHighestCap = 1000;
  // Frames a second while nothing moves.
  static constexpr int kIdleRate = 10;
  // Full rate lasts this long after the last input, and after the last
  // change of the picture (so the frame after a change comes promptly).
  static constexpr double kInputHoldSeconds = 0.5;
  static constexpr double kChangeHoldSeconds = 0.1;

  // The cap a stored "Fps" value stands for: values below 1 (a damaged
  // setting) mean the default, values above the highest cap that cap.
  static int CapFromSetting(int fps);

  void SetCap(int fps) { cap_ = CapFromSetting(fps); }
  int Cap() const { return cap_; }

  // Called once a frame has been built, with the time its frame began (in
  // seconds of any steady clock), whether input arrived for it and whether
  // its picture differed from the last one. Answers when the next frame may
  // begin, on the same clock.
  double NextFrameAt(double frameStart, bool input, bool pictureChanged);
  // Whether the last answer was the slow, idle pace.
  bool Idle() const { return idle_; }

 private:
  int cap_ = kDefaultCap;
  double lastInput_ = -1e9;
  double lastChange_ = -1e9;
  bool idle_ = false;
};
