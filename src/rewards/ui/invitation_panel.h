// The invitation-code panel: the player's code with a copy button, the field
// for a friend's code whose confirm button lights at six characters, the
// invite button and the reward rows. Invitations are off in this game, so
// the panel says so and only the copy and the length check do anything; it
// closes by its button or Esc.
#pragma once

#include <string>

#include "rewards/invitation.h"

class InvitationPanel {
 public:
  explicit InvitationPanel(InvitationController& controller) : c_(controller) {}

  // The company whose code the panel shows.
  std::string companyName;

  void Draw(float dt);
  // The confirm button's fill opacity, as drawn (heads to the controller's target over 0.25 s).
  float ConfirmFill() const { return fill_; }

 private:
  InvitationController& c_;
  float fill_ = 0;
  float fillFrom_ = 0, fillTo_ = 0, fillTime_ = -1;
  float copiedTime_ = 0;
};
