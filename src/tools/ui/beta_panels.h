// The beta-test panels of a test build, over the game screen: the waiting
// panel (it closes by itself after a few seconds, or by its button or Esc),
// the password panel and the contact panel (a refused input turns red; the
// close button or Esc leaves the game, since a test build cannot be played
// past its gate), the notice of a slot saved by another version, and a card
// that shows each year report's outcome.
#pragma once

#include <string>

class TestingTools;

class BetaPanels {
 public:
  explicit BetaPanels(TestingTools& tools) : tools_(tools) {}
  void Draw(float dt);

  std::string passwordInput;
  std::string telegramInput;
  // The card of the last year report (its subject, text and outcome); it
  // goes by its button or after a while.
  bool reportCard = false;
  float reportCardLeft = 0;
  std::string reportSubject;
  std::string reportBody;
  static constexpr float kReportCardSeconds = 8.0f;

 private:
  void DrawWaiting();
  void DrawPassword();
  void DrawContact();
  void LeaveGame();
  void DrawReportCard(float dt);
  void ShowReport();

  TestingTools& tools_;
  float alpha_ = 0;
  int shownNumber_ = 0;  // the report last put on the card
};
