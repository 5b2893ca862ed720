// The panels of deals with rivals, drawn over the desktop: a rival's purchase
// request with its accept, refuse and negotiate buttons, the conversation
// in which the player names a price per copy, the day's deals report with
// its collect button, and the designer's haggle over a rival part's price.
// Each is modal while shown; every one can be left with its buttons or Esc
// (Esc refuses a request, steps back out of a conversation not yet offered,
// closes a finished one, and collects the report).
#pragma once

class PartnershipController;

class PartnershipPanel {
 public:
  explicit PartnershipPanel(PartnershipController& controller) : c_(controller) {}

  // Once a frame, above the desktop's windows: the controller's per-frame
  // step, then whichever panels are open.
  void Draw(float dt);

 private:
  void DrawRequest();
  void DrawConversation();
  void DrawReport();
  void DrawCreationConversation();

  PartnershipController& c_;
  float requestAlpha_ = 0.0f;
  float conversationAlpha_ = 0.0f;
  float reportAlpha_ = 0.0f;
  float creationAlpha_ = 0.0f;
  float resultAlpha_ = 0.0f;
  float creationResultAlpha_ = 0.0f;
};
