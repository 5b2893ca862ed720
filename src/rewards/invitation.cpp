// The invitation-code panel's live parts; see invitation.h.
#include "rewards/invitation.h"

#include <cstdint>

#include "platform/device.h"
#include "state/utf8.h"

InvitationController::InvitationController() { Instance = this; }

InvitationController::~InvitationController() {
  if (Instance == this) Instance = nullptr;
}

void InvitationController::CopyText(const std::string& text) {
  if (Device::SetClipboard) Device::SetClipboard(text);
}

bool InvitationController::CodeComplete(std::string_view typed) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!typed.empty() && blank(typed.front())) typed.remove_prefix(1);
  while (!typed.empty() && blank(typed.back())) typed.remove_suffix(1);
  // Characters, not bytes: a letter of several UTF-8 bytes counts once.
  return Utf8::Length(typed) == kCodeLength;
}

void InvitationController::InviteInputFieldValueChanged() {
  confirmFillTarget = CodeComplete(inviteCode) ? 1.0f : 0.0f;
}

std::string InvitationController::OwnCode(std::string_view seed) {
  static constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  // FNV-1a: the same company always gets the same code.
  uint64_t h = 1469598103934665603ull;
  for (char c : seed) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  std::string code;
  for (size_t i = 0; i < kCodeLength; ++i) {
    code += kLetters[h % kLetters.size()];
    h /= kLetters.size();
  }
  return code;
}
