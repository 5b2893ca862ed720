// The in-game operating system's clock app: a clock face with the device's
// local time, and, as the system's clock level grows, a stopwatch, a
// countdown timer and a list of alarms behind a column of section buttons.
// The timer's end and each alarm ring through the desktop's notification,
// which stays open and repeats its sound until the player clicks it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "os/os_clock.h"
#include "os/ui/os_app_content.h"

// The device's steady and local time, read when the clock asks for it.
using OsClockSource = std::function<OsClockNow()>;
OsClockNow DeviceClockNow();

class OsClockApp : public OsAppContent {
 public:
  static constexpr int kFace = 0, kStopwatch = 1, kTimer = 2, kAlarms = 3;

  explicit OsClockApp(OsClockSource source = DeviceClockNow);
  int AppIndex() const override;
  std::string Title() const override;
  void OnAppOpened(int appsDesignLevel, bool isLight) override;
  void OnAppClosed() override;
  void Draw(OsDesktop& desktop, ImVec2 size) override;
  void Update(OsDesktop& desktop, float dt) override;
  ImVec2 MinSize() const override { return {420, 300}; }

  void OpenSection(int id);
  int Section() const { return section_; }
  const OsClock& Clock() const { return clock_; }
  OsClock& Clock() { return clock_; }

 private:
  // One alarm row's field texts, beside its record.
  struct AlarmRow {
    std::array<char, 8> hours{}, minutes{};
    std::array<char, 64> title{};
  };
  void DrawSections(const OsAppStyle& style, int level, float width, float height);
  void DrawFace(const OsAppStyle& style, const OsClockNow& now, ImVec2 size);
  void DrawStopwatch(const OsAppStyle& style, const OsClockNow& now, ImVec2 size);
  void DrawTimer(const OsAppStyle& style, const OsClockNow& now, ImVec2 size);
  void DrawAlarms(const OsAppStyle& style, ImVec2 size);
  void SyncAlarmRow(int id);

  OsClockSource source_;
  OsClock clock_;
  OsDesktop* desktop_ = nullptr;  // the desktop of the last frame, for the rings
  bool open_ = false;
  int section_ = kFace;
  int appsDesignLevel_ = 0;
  bool isLight_ = true;
  bool stopwatchResetShown_ = false;
  bool timerResetShown_ = false;
  std::array<std::array<char, 8>, 3> timerInputs_{};
  std::vector<AlarmRow> rows_;
};

OsAppPtr MakeOsClockApp();
OsAppPtr MakeOsClockApp(OsClockSource source);
