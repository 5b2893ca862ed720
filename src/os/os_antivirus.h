// The antivirus of the in-game operating system: scenery with three tools.
// A fast scan types out six check lines while its bar fills, a switch turns
// cloud security on and off, and a cleaning run fills a bar for three
// seconds. Nothing is scanned, found or saved. The tools run on the app's own
// routines, advanced by Update with the real frame time; a run still going
// when the window closes finishes while it is hidden, so a tool is never
// left stuck for the next opening.
#pragma once

#include <array>
#include <string>

#include "platform/routine.h"
#include "platform/value_tween.h"

class OsAntivirus {
 public:
  static constexpr int kScanLineCount = 6;
  static const std::array<const char*, kScanLineCount> kScanLines;
  // Which tool each section holds.
  static constexpr int kFastScanSection = 0;
  static constexpr int kCloudSection = 1;
  static constexpr int kCleaningSection = 2;
  static constexpr float kCleaningSeconds = 3.0f;

  // The window opened: the app's level and the system's animation level
  // (0 instant, 1 fades, 2 also pulses and typing); section 0 is chosen.
  void Open(int level, int animationsLevel);
  int Level() const { return level_; }
  // The section buttons are offered from level 2, the third from level 3.
  int SectionCount() const { return level_ >= 3 ? 3 : level_ >= 2 ? 2 : 1; }
  // Answers false when `id` is already chosen or not offered.
  bool SelectSection(int id);
  int Section() const { return section_; }
  // 0..1: how far the chosen section has faded in (1 at animation level 0).
  float SectionAlpha() const { return sectionAlpha_; }

  // A press while the tool runs is ignored (answers false).
  bool FastScan();
  bool Scanning() const { return fastScan_; }
  bool ScanFinishedShown() const { return finishedShown_; }
  const std::string& ScanText() const { return scanText_; }
  float ScanFill() const { return scanFill_; }
  float ScanTextAlpha() const { return scanTextAlpha_; }
  float FinishedAlpha() const { return finishedAlpha_; }
  // The scan button's sideways offset: 0 at first, -150 after the first scan.
  float ScanButtonOffset() const { return buttonX_; }
  float ScanButtonScale() const { return scanPulse_; }

  void CloudSecurity();
  bool CloudEnabled() const { return cloudOn_; }
  // 0 shows the "off" colour, 1 the "on" colour; fades between them.
  float CloudMix() const { return cloudMix_; }
  float CloudButtonScale() const { return cloudPulse_; }
  static const char* CloudText(bool on) { return on ? "Cloud security enabled" : "Cloud security disabled"; }

  bool Cleaning();
  bool CleaningRunning() const { return cleaning_; }
  float CleaningFill() const { return cleaningFill_; }
  // 0 the "in progress" colour, 1 the finished (accent) colour.
  float CleaningDoneMix() const { return cleaningDoneMix_; }
  float CleaningButtonScale() const { return cleaningPulse_; }

  void Update(float dt);

 private:
  Routine FastScanRoutine();
  Routine PulseRoutine(float* scale);
  float Time(float seconds) const { return animationsLevel_ == 0 ? 0.0f : seconds; }

  int level_ = 1;
  int animationsLevel_ = 0;
  int section_ = -1;
  float sectionAlpha_ = 1;
  ValueTween<float> sectionFade_;

  bool fastScan_ = false;
  bool finishedShown_ = false;
  std::string scanText_;
  std::string typingPrefix_, typingLine_;  // the line being typed after what stands
  float typingElapsed_ = 0;
  float scanFill_ = 0, scanTarget_ = 0;
  float scanTextAlpha_ = 1, finishedAlpha_ = 0;
  float buttonX_ = 0;
  float scanPulse_ = 1, cloudPulse_ = 1, cleaningPulse_ = 1;
  ValueTween<float> scanFillTween_, buttonTween_, scanTextFade_, finishedFade_;

  bool cloudOn_ = false;
  float cloudMix_ = 0;
  ValueTween<float> cloudTween_;

  bool cleaning_ = false;
  float cleaningFill_ = 0, cleaningDoneMix_ = 1;
  ValueTween<float> cleaningFillTween_, cleaningDoneTween_;

  std::array<ValueTween<float>, 3> pulses_;
  Scheduler scheduler_;
};
