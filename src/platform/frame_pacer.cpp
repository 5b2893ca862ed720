#include "platform/frame_pacer.h"

int FramePacer::CapFromSetting(int fps) {
  if (fps < 1) return kDefaultCap;
  return fps > kHighestCap ? kHighestCap : fps;
}

double FramePacer::NextFrameAt(double frameStart, bool input, bool pictureChanged) {
  if (input) lastInput_ = frameStart;
  if (pictureChanged) lastChange_ = frameStart;
  const bool active = frameStart - lastInput_ < kInputHoldSeconds || frameStart - lastChange_ < kChangeHoldSeconds;
  // A cap below the idle rate is kept when idle too.
  const int rate = active || cap_ < kIdleRate ? cap_ : kIdleRate;
  idle_ = !active;
  return frameStart + 1.0 / rate;
}
