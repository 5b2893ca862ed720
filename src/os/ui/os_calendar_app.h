// The calendar's window in the in-game operating system (app 5): the month
// grid with its arrows and sideways drag, and at the highest level a note per
// day kept in the save (see os/os_calendar.h and os/os_notes.h).
#pragma once

#include <functional>
#include <string>

#include "os/os_calendar.h"
#include "os/os_notes.h"
#include "os/ui/os_levelled_app.h"

class OsCalendarApp : public OsLevelledApp {
 public:
  using TodayFn = std::function<OsDate()>;
  // `today` gives the device's local date (the real clock when empty).
  explicit OsCalendarApp(TodayFn today = {});

  int AppIndex() const override;
  std::string Title() const override;
  // Closing with the editor open keeps the note, as leaving it does.
  void OnAppClosed() override;
  ImVec2 MinSize() const override { return {420, 380}; }

  // A day cell was clicked: from level 3 its note opens.
  void ClickCell(int index);
  // Leaves the note editor and keeps what it holds (an empty text deletes the note).
  void HideNotes();
  bool EditorOpen() const { return editing_; }
  std::string& EditorText() { return editorText_; }
  int Level() const { return level_; }

  OsCalendar calendar;
  OsNotes notes;

 protected:
  void Opened(OsDesktop& desktop) override;
  void DrawClient(const OsAppStyle& s, ImVec2 size) override;
  void Tick(float dt) override;

 private:
  void DrawMonth(const OsAppStyle& s, ImVec2 size);
  void DrawEditor(const OsAppStyle& s, ImVec2 size);
  TodayFn today_;
  int level_ = 1;
  bool editing_ = false;
  OsDate editDate_;
  std::string editorText_;
  // The month page's drag: its offset and whether the mouse holds it.
  float dragX_ = 0;
  bool dragging_ = false;
};

OsAppPtr MakeOsCalendarApp();
