// The invitation-code panel: a player's own code to hand to friends, a field
// for a friend's code and the rewards for invited friends. Invitations are
// switched off in this game: only copying a text to the clipboard and the
// check of a typed code's length work; entering a code, confirming it,
// inviting and collecting a reward do nothing. The level track keeps asking
// ConfirmInviteLevel and reads "invite_reward_sent", which nothing writes.
#pragma once

#include <array>
#include <string>
#include <string_view>

class InvitationController {
 public:
  static inline InvitationController* Instance = nullptr;
  // The length of a code (own and friend's).
  static constexpr size_t kCodeLength = 6;
  // One reward row: friends invited and the gems it would bring.
  struct RewardRow {
    int friends;
    int gems;
  };
  static constexpr std::array<RewardRow, 4> kRewards = {{{1, 25}, {3, 60}, {5, 120}, {10, 300}}};

  InvitationController();
  ~InvitationController();
  InvitationController(const InvitationController&) = delete;
  InvitationController& operator=(const InvitationController&) = delete;

  // Puts `text` on the desktop's clipboard (an empty text too).
  static void CopyText(const std::string& text);
  // The friend's-code field changed: lights the confirm button when the
  // text, without blanks at its ends, has exactly six characters.
  void InviteInputFieldValueChanged();
  // Whether a typed code has the length of a code (blanks at the ends ignored).
  static bool CodeComplete(std::string_view typed);
  // The player's own code, made from `seed` (the company's name): six
  // letters and digits without look-alikes (no 0/O, no 1/I).
  static std::string OwnCode(std::string_view seed);

  // Invitations are off: these do nothing.
  void ShowReferalCodePanel() {}
  void EnterInviteCode() {}
  void ClickInviteButton() {}
  void ClickRewardPrefab(int /*id*/) {}
  static void ConfirmInviteLevel() {}

  // The panel is showing (nothing in the game opens it; the gallery does).
  bool panelOpen = false;
  std::string inviteCode;  // the friend's-code field
  // The confirm button's fill: where it heads (0 dark, 1 lit).
  float confirmFillTarget = 0;
};
