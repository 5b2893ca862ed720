// The companies app window: the four ranking sections, the ranking with a
// bar per company, a company's details with its products, the offer panel
// for buying a rival, and the quarterly report that the game screen draws
// over the desktop while one waits to be collected. Every rule is
// CompaniesRating's; this file only draws and forwards clicks.
#pragma once

#include <imgui.h>

#include <functional>
#include <string>

#include "shell/app.h"
#include "ui_kit/widgets.h"

class CompaniesRating;
struct CompanyRow;

class CompaniesRatingApp : public App {
 public:
  explicit CompaniesRatingApp(CompaniesRating& rating);

  void Start() override;
  void Open() override;
  void Close() override;
  void OpenInfo() override;
  void Draw() override;
  void DrawInfo() override;
  // The quarterly report, a modal card over everything, while one waits.
  void DrawReport();

  // Draws a product kind's picture into a square (the game screen gives
  // the release screens' badge); empty: a plain tile with the kind's name.
  std::function<void(ImDrawList* dl, int kind, ImVec2 min, float size)> drawKindBadge;

  std::string infoText;

 private:
  CompaniesRating& rating_;
  SliderState slider_;
  SliderButtons sliderButtons_;
  SliderSound sliderSound_;
  // The ranking scrolls to the player's own row once after the app opens.
  bool scrollToPlayer_ = false;

  void DrawSections(float width);
  void DrawRanking(ImVec2 size);
  void DrawRow(const CompanyRow& row, int place, float width);
  void DrawDetails(ImVec2 size);
  void DrawProducts(ImVec2 size);
  void DrawBuyPanel(ImVec2 origin, ImVec2 size);
  void DrawLogo(ImDrawList* dl, int company, ImVec2 min, float size) const;
  void HandleEscape();
};
