// The sale dialog: a product's one discount. It shows the product, its price
// now and with each offered discount, and a cancel button; the game stays
// paused while it is open.
#pragma once

class SellingsPanel;

class SaleDialog {
 public:
  explicit SaleDialog(SellingsPanel& panel) : panel_(panel) {}
  // Draws the dialog while it is open.
  void Draw(float dt);

 private:
  SellingsPanel& panel_;
  float alpha_ = 0.0f;
};
