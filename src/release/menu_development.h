// The development jobs on the main screen: one row per job of the saved
// developments list (developments_list.h), showing the points still missing
// and the share done, and the player's operations on a job: pause, resume,
// cancel, and open the release screen once it is finished.
//
// `MenuDevelopment` is one row's state and rules; `DevelopmentsPanel` keeps
// the rows in job order (row i shows job i) and follows every removal from
// the list, whoever makes it, so rows and jobs never drift apart. Drawing
// and tweening are the screen's: it reads the flags and targets here and
// restarts a fade when the matching counter changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/event.h"

class DevelopmentsPanel;

class MenuDevelopment {
 public:
  explicit MenuDevelopment(DevelopmentsPanel* owner = nullptr) : _owner(owner) {}

  // Index of the job the row shows.
  int _id = 0;
  bool _devFinished = false;
  bool _devPaused = false;
  bool _buttonsActive = false;

  // What the row shows.
  int officeId = -1;         // kind of the job (its icon)
  std::string pointsText;    // points still missing
  std::string progressText;  // "12.5%"
  float progressTarget = 0;  // the bar moves here over 0.5 s
  // The pause button is the row's right neighbour while the buttons show.
  bool rightNeighbourIsPauseButton = false;
  // Fades the screen plays; each counter rises when its fade must (re)start.
  int finishedAnimations = 0;  // finished bar 0.5 s after 0.25 s, label 0.5 s after 0.65 s
  int overlayFadeIns = 0;      // paused overlay to 1 over 0.25 s
  int overlayFadeOuts = 0;     // paused overlay to 0 over 0.25 s, then hidden
  int panelFadeIns = 0;        // button panel to 1 over 0.25 s
  int panelFadeOuts = 0;       // button panel to 0 over 0.25 s, then hidden

  // Binds the row to job `d` and shows its state.
  void Initialize(int d);
  // Points, bar and percentage from the store (once per game day).
  void UpdateProgressBar();
  // Shows the finished look and stores the finished flag (once).
  void FinishDevelopment();
  // The pause button.
  void PauseDevelopment();
  // The cancel button: the product is cancelled (no refund) and the job removed.
  void CancelDevelopment();
  // A click on the row: resume a paused job, open the release screen for a
  // finished one, else show or hide the pause and cancel buttons.
  void Click();

  // Percentage text of `done` of `need` points: one decimal, halves to even,
  // shortest form ("12.5%", "100%"). A job that needs no points reads 100%.
  static std::string ProgressText(int32_t done, int32_t need);
  static float ProgressFill(int32_t done, int32_t need);

 private:
  DevelopmentsPanel* _owner;
};

class DevelopmentsPanel {
 public:
  // What a row's click asks of the rest of the game.
  struct Hooks {
    std::function<void()> openRelease;  // Presentation.ReleaseComponent
  };
  Hooks hooks;

  DevelopmentsPanel();
  DevelopmentsPanel(const DevelopmentsPanel&) = delete;
  DevelopmentsPanel& operator=(const DevelopmentsPanel&) = delete;

  // The main screen's start: one row per saved job, bound in order.
  void Start();
  // The designer appended a job: a row for the last one.
  void AddDevelopment();
  // The daily progress finished job `d`.
  void FinishDevelopment(int d);
  // Removes job `d` (cancel, deletion on the release screen, release). A
  // missing row logs "Remove development error: <d>" and changes nothing.
  void RemoveDevelopment(int d);
  // The daily refresh of every row.
  void UpdateProgressBars();

  const std::vector<std::unique_ptr<MenuDevelopment>>& Rows() const { return _developments; }
  MenuDevelopment* Row(int d);
  // Rows removed this frame, for the screen's 0.25 s shrink; the screen
  // clears the list once it has taken them.
  std::vector<std::unique_ptr<MenuDevelopment>> removedRows;

 private:
  void OnRemoved(int d);
  std::vector<std::unique_ptr<MenuDevelopment>> _developments;
  Subscription _removedSubscription;
};
