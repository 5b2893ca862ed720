// The production-run panel: one slider (or amount field) per released
// product, the balance split shown as one stacked bar with each product's
// share and what stays in the bank, and the button that starts production.
#pragma once

class CopiesPanel;

class CopiesPanelView {
 public:
  explicit CopiesPanelView(CopiesPanel& panel) : panel_(panel) {}
  void Draw(float dt);

 private:
  CopiesPanel& panel_;
  float alpha_ = 0.0f;
  float time_ = 0.0f;
};
