// The upgrades app window: the section buttons with the balance, research
// and gem readouts; the office section (the previewed level's room with its
// desks, arrows to the other levels, its seats, rent and price, and the buy
// button of the next level); the new-offices section (a button per product
// kind, the selected kind's price and its open button, a lock while the
// section is not earned). The factory and the shops are drawn by whoever
// fills their hooks; without them their sections are not offered.
#pragma once

#include <functional>
#include <string>

#include "shell/app.h"

class Upgrades;

class UpgradesApp : public App {
 public:
  explicit UpgradesApp(Upgrades& upgrades);

  void Start() override;
  void Open() override;
  void OpenInfo() override;
  void Draw() override;
  void DrawInfo() override;

  // The factory's and the shops' sections; a section whose hook is empty is
  // not offered.
  std::function<void()> drawFactory;
  std::function<void()> drawShops;

  std::string infoText;
  // Seconds left of the preview's fade after a level switch.
  float switchFade = 0;

 private:
  Upgrades& upgrades_;
  void DrawSectionBar(float width);
  void DrawReadouts();
  void DrawOfficeSection(float width, float height);
  void DrawNewOfficesSection(float width, float height);
  void CloseWindow();
};
