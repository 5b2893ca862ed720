// The research app window: a button per product kind (locked kinds show a
// padlock and open the office offer), the research-point and money readouts
// after what is staged, the characteristic rows of the kind in a grid of
// three rows per column, and the confirm and cancel buttons. A kind without
// an office answers with a panel that sends the player to the upgrades app
// (or, while new offices are not earned yet, to the level track). A click stages
// one level; holding a row stages faster and faster. Every rule is Learning's.
#pragma once

#include <string>

#include "shell/app.h"

class Learning;

class LearningApp : public App {
 public:
  explicit LearningApp(Learning& research);
  ~LearningApp() override;
  LearningApp(const LearningApp&) = delete;
  LearningApp& operator=(const LearningApp&) = delete;

  void Start() override;
  void Open() override;
  void Close() override;
  void OpenInfo() override;
  void Draw() override;
  void DrawInfo() override;

  std::string infoText;
  // The characteristic whose description panel is open (-1 none).
  int infoRow = -1;
  // The description that panel shows (empty while it is closed).
  std::string DescriptionShown() const;
  // A row's texts: the characteristic with the value researched (what the
  // designer offers), its level (staged levels in brackets), and the value the
  // next research gives, staged or one more level ("" at the top or for a
  // feature that is only there or not).
  std::string RowTitle(int row) const;
  std::string RowLevelText(int row) const;
  std::string RowNextText(int row) const;
  // The kind whose office is not open, while its panel shows (-1 none).
  int closedKind = -1;

 private:
  Learning& research_;
  void DrawKindButtons(float width);
  void DrawReadouts();
  void DrawRow(int row, float width, float height);
  void DrawConfirm(float width);
  void DrawInfoPanel();
};
