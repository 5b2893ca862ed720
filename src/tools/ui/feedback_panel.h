// The feedback form: three subject buttons, the message and the contact
// information. "Review" shows exactly what will be sent (the text and, for a
// bug report, the attached files with their sizes) and only "Send" on that
// page sends it; the last page says whether the mail arrived. While no mail
// account is set the form says so and offers the account's fields (the
// password field is masked and never filled back). Close or Esc leaves from
// every page; a mail on its way still finishes and its files are removed.
#pragma once

#include <string>
#include <vector>

#include "tools/feedback.h"

class FeedbackPanel {
 public:
  enum Page { kForm, kAccount, kReview, kSending, kResult };
  static inline FeedbackPanel* Instance = nullptr;

  FeedbackPanel();
  ~FeedbackPanel();
  FeedbackPanel(const FeedbackPanel&) = delete;
  FeedbackPanel& operator=(const FeedbackPanel&) = delete;

  void Open();
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }
  void Draw(float dt);

  // The form's steps, as their buttons run them.
  void Review();
  void Send();
  void SaveAccount();

  Feedback form;
  Page page = kForm;
  // The account fields (the password is only ever typed).
  std::string serverInput, accountInput, recipientInput, passwordInput;
  std::string resultText;
  bool resultOk = false;
  // Seconds left of the red flash of a too-short message.
  float flash = 0;

 private:
  void DrawForm(float width);
  void DrawAccount(float width);
  void DrawReview(float width);

  bool open_ = false;
  float alpha_ = 0;
  std::vector<std::string> attachments_;
  MailOutbox outbox_;
};
