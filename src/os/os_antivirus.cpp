// The antivirus's three tools and their timings; see os_antivirus.h.
#include "os/os_antivirus.h"

#include <algorithm>

#include "state/utf8.h"

// Runs three make-believe tools by moving a few numbers and one text that the window reads back. A
// press sets its tool's state and starts tweens or coroutines; Update then carries the motion,
// typing the current line, resuming the coroutines and writing the tweens into their fields. The
// fast scan is one long coroutine, while a cleaning run ends in its tween's callback. The
// animation level is read step by step, so a change reaches a scan already under way.
const std::array<const char*, OsAntivirus::kScanLineCount> OsAntivirus::kScanLines = {
    "\u2022 Updating database...\n",
    "\u2022 Checking local files...\n",
    "\u2022 Analyzing system files...\n",
    "\u2022 Checking the system registry...\n",
    "\u2022 Scanning network connections...\n",
    "\u2022 Checking running services...",
};

namespace {
// Characters typed per second at the fullest animation level.
constexpr float kTypingRate = 50.0f;
}  // namespace

// The level comes first because SelectSection checks against it, and -1 keeps section 0 from being
// refused as already chosen. Stopping the fade afterwards shows the section at full strength at
// once.
void OsAntivirus::Open(int level, int animationsLevel) {
  level_ = level;
  animationsLevel_ = animationsLevel;
  section_ = -1;
  SelectSection(0);
  sectionFade_.Stop();
  sectionAlpha_ = 1;
}

bool OsAntivirus::SelectSection(int id) {
  if (id == section_ || id < 0 || id >= SectionCount()) return false;
  section_ = id;
  const float t = Time(0.25f);
  sectionAlpha_ = 0;
  sectionFade_.Start(1.0f, t, animationsLevel_ == 2 ? t : 0.0f);
  return true;
}

bool OsAntivirus::FastScan() {
  if (fastScan_) return false;
  fastScan_ = true;
  scanFill_ = scanTarget_ = 0;
  scanFillTween_.Stop();
  finishedShown_ = false;
  finishedAlpha_ = 0;
  scanTextAlpha_ = 1;
  scanText_.clear();
  scheduler_.Start(FastScanRoutine());
  return true;
}

// The pointer only picks the tween, in the order in which Update writes them back. The 0.2 s wait
// outlasts the 0.15 s growth, so the shrinking starts after it.
Routine OsAntivirus::PulseRoutine(float* scale) {
  ValueTween<float>& tween = pulses_[scale == &scanPulse_ ? 0 : scale == &cloudPulse_ ? 1 : 2];
  tween.Start(1.05f, 0.15f, 0, Ease::Accelerating);
  co_await WaitSeconds(0.2f);
  tween.Start(1.0f, 0.15f, 0, Ease::Decelerating);
}

Routine OsAntivirus::FastScanRoutine() {
  if (animationsLevel_ == 2) {
    scheduler_.Start(PulseRoutine(&scanPulse_));
    co_await WaitSeconds(0.35f);
  }
  // Once a scan has moved the button to -150, later scans skip this half second.
  if (buttonX_ > -100) {
    buttonTween_.Start(-150.0f, Time(0.5f));
    if (animationsLevel_ == 0) buttonX_ = -150;
    co_await WaitSeconds(Time(0.5f));
  }
  for (const char* line : kScanLines) {
    scanTarget_ += 1.0f / kScanLineCount;
    if (animationsLevel_ == 0) {
      scanFill_ = scanTarget_;
      scanFillTween_.Stop();
    } else {
      scanFillTween_.Start(scanTarget_, 0.5f);
    }
    const std::string text = line;
    if (animationsLevel_ == 2) {
      // Typed letter by letter by Update; the routine waits out the typing.
      typingPrefix_ = scanText_;
      typingLine_ = text;
      typingElapsed_ = 0;
      // Counts bytes, so the wait covers the typing: the first line's 25 bytes take 0.5 s, its 23
      // letters are out by 0.44 s.
      const float typing = static_cast<float>(text.size()) / kTypingRate;
      co_await WaitSeconds(typing);
      typingLine_.clear();
      scanText_ = typingPrefix_ + text;
      if (0.5f - typing > 0) co_await WaitSeconds(0.5f - typing);
    } else {
      scanText_ += text;
      co_await WaitSeconds(0.5f);
    }
  }
  finishedShown_ = true;
  if (animationsLevel_ == 0) {
    scanTextAlpha_ = 0;
    finishedAlpha_ = 1;
  } else {
    scanTextFade_.Start(0.0f, 0.25f);
    finishedFade_.Start(1.0f, 0.25f, 0.25f);
  }
  // Keeps the tool busy while both fades play, since FastScan resets their alphas without stopping
  // these tweens.
  co_await WaitSeconds(0.5f);
  fastScan_ = false;
}

void OsAntivirus::CloudSecurity() {
  cloudOn_ = !cloudOn_;
  const float target = cloudOn_ ? 1.0f : 0.0f;
  if (animationsLevel_ == 0) {
    cloudTween_.Stop();
    cloudMix_ = target;
  } else {
    cloudTween_.Start(target, 0.5f);
  }
  if (animationsLevel_ == 2) scheduler_.Start(PulseRoutine(&cloudPulse_));
}

bool OsAntivirus::Cleaning() {
  if (cleaning_) return false;
  cleaning_ = true;
  cleaningFill_ = 0;
  // cleaning_ clears as this fade begins, so a quick new press can meet it still running and must
  // stop it before the reset.
  cleaningDoneTween_.Stop();
  cleaningDoneMix_ = 0;
  if (animationsLevel_ == 2) scheduler_.Start(PulseRoutine(&cleaningPulse_));
  cleaningFillTween_.Start(1.0f, kCleaningSeconds, 0, Ease::Smooth, [this] {
    if (animationsLevel_ == 0) {
      cleaningDoneMix_ = 1;
    } else {
      cleaningDoneTween_.Start(1.0f, 0.25f);
    }
    cleaning_ = false;
  });
  return true;
}

void OsAntivirus::Update(float dt) {
  if (!typingLine_.empty() && dt > 0) {
    typingElapsed_ += dt;
    // One letter per tick of the typing rate, the first at once.
    size_t letters = static_cast<size_t>(typingElapsed_ * kTypingRate) + 1, end = 0;
    // At 0.05 s three letters are due: the bullet, the space and the U, which puts end at byte 5.
    while (end < typingLine_.size() && letters > 0) {
      end = Utf8::NextBoundary(typingLine_, end);  // the bullet is one letter of three bytes
      --letters;
    }
    scanText_ = typingPrefix_ + typingLine_.substr(0, std::min(end, typingLine_.size()));
  }
  scheduler_.Update(dt);
  sectionFade_.Advance(dt, sectionAlpha_);
  scanFillTween_.Advance(dt, scanFill_);
  buttonTween_.Advance(dt, buttonX_);
  scanTextFade_.Advance(dt, scanTextAlpha_);
  finishedFade_.Advance(dt, finishedAlpha_);
  cloudTween_.Advance(dt, cloudMix_);
  cleaningFillTween_.Advance(dt, cleaningFill_);
  cleaningDoneTween_.Advance(dt, cleaningDoneMix_);
  pulses_[0].Advance(dt, scanPulse_);
  pulses_[1].Advance(dt, cloudPulse_);
  pulses_[2].Advance(dt, cleaningPulse_);
}
