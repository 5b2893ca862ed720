// Draws the tutorial over the game screen: the step panel with its typed
// text, Go on and Skip buttons; the spotlight that points at the control a
// step asks for (found through the UI probe's watch list, so it follows the
// real control wherever it is drawn); and the one-off info pages, each a
// small modal card closed by its button or Esc. Drawn after every other part
// of the desktop so nothing covers it; the step panel never takes clicks
// meant for the rest of the screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rewards/tutorial.h"
#include "ui_kit/animations.h"

class TutorialView {
 public:
  explicit TutorialView(TrainingController& tutorial);
  ~TutorialView();
  TutorialView(const TutorialView&) = delete;
  TutorialView& operator=(const TutorialView&) = delete;

  void Draw(float dt);

  // The names of the controls step `step` points at, in order of preference
  // (the first one drawn is the one pointed at); empty for steps that point
  // at nothing.
  static std::vector<std::string> Targets(int step, int highlightRow);
  // The control the spotlight stands on now (empty: none).
  const std::string& PointedAt() const { return pointedAt_; }
  // Where the step panel was drawn last (screen pixels).
  ImVec2 PanelMin() const { return panelMin_; }
  ImVec2 PanelMax() const { return panelMax_; }

 private:
  void SyncStep();
  void SyncPages();
  void DrawStepPanel(float dt);
  void DrawSpotlight(float dt);
  void DrawPage(TrainingController::Page page);

  TrainingController& t_;
  UiGroup panel_;
  UiText text_, secondText_;
  int shownStep_ = -1;
  bool panelShown_ = false;
  int seenRefused_ = 0;
  float refusedTime_ = 0;
  std::vector<std::string> watched_;
  std::string pointedAt_;
  // The spotlight's rectangle, moved smoothly between rows.
  ImVec2 lightMin_{0, 0}, lightMax_{0, 0}, fromMin_{0, 0}, fromMax_{0, 0}, toMin_{0, 0}, toMax_{0, 0};
  float moveTime_ = -1;
  bool lightShown_ = false;
  float time_ = 0;
  // Step 4's pulse of the designer's continue button: seconds since it began.
  int seenPulses_ = 0;
  float pulseTime_ = -1;
  // Panel placement: at the top while the target sits low, else at the bottom.
  bool panelAtTop_ = false;
  ImVec2 panelMin_{}, panelMax_{};

  struct PageView {
    UiGroup group;
    UiText text, text2;
    bool shown = false;
    int pageShown = 0;
  };
  std::array<PageView, TrainingController::kPageCount> pages_;
};
