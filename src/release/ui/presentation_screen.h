// The release screens drawn over the game's desktop: the selection of
// finished products, the presentation tiers, the staged show of each product
// (highlight and overview pages), then the production run, the rating reveal
// and the benchmarks (drawn by their own views). One object lives with the
// game screen; it draws whatever stage the release is at and turns clicks
// into the operations of Presentation and CopiesPanel.
#pragma once

#include "designer/ui/component_designs.h"
#include "release/ui/copies_panel_view.h"
#include "release/ui/reveal_view.h"

class Presentation;
class CopiesPanel;

class PresentationScreen {
 public:
  PresentationScreen(Presentation& presentation, CopiesPanel& copies);

  // Whether any release screen is shown (the desktop should not take clicks).
  bool Active() const;
  // Advances the release's timelines by `dt` real seconds and draws it.
  void Draw(float dt);
  // Whether the selection asks before it drops a finished product.
  bool CancelConfirmOpen() const { return confirmCancelDev_ >= 0; }

  // Where the confirm's buttons stand, in reference units (x, y, w, h).
  static constexpr float kConfirmKeep[4] = {590, 500, 200, 52};
  static constexpr float kConfirmDrop[4] = {810, 500, 200, 52};

 private:
  void DrawSelection(float alpha);
  // The small question over the selection after a card's cross was pressed.
  void DrawCancelConfirm();
  void DrawTiers(float alpha);
  void DrawHighlight();
  void DrawOverview();
  // The product drawing of the show pages.
  void DrawShowProduct(ImVec2 center, float size, float alpha);
  void UpdateShowDesign();

  Presentation& presentation_;
  CopiesPanel& copies_;
  CopiesPanelView copiesView_;
  RevealView revealView_;
  ComponentDesigns design_;
  int designFor_[2] = {-1, -1};
  float time_ = 0.0f;
  float pageAlpha_ = 0.0f;
  float black_ = 0.0f;
  int lastPageChanges_ = 0;
  int lastPage_ = 0;
  int confirmCancelDev_ = -1;  // the job whose product the player asked to drop
};
