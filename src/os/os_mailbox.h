// The e-mail app of the in-game operating system: a fixed mailbox of seven
// made-up mails in three sections (incoming, sent, favourites), one mail open
// at a time. Nothing can be written or sent; favourite marks last as long as
// the app object. Every listing is built afresh from its section, so a row
// always opens and marks the very mail it shows.
#pragma once

#include <array>
#include <string>
#include <vector>

struct OsMail {
  const char* address;   // the other party's address
  const char* nickname;  // the other party's name
  const char* title;
  const char* text;
  bool incoming;
};

class OsMailbox {
 public:
  static constexpr int kIncomingCount = 5;
  static constexpr int kSentCount = 2;
  static constexpr int kMailCount = kIncomingCount + kSentCount;
  static constexpr int kIncoming = 0, kSent = 1, kFavourites = 2;
  // The player's side of every mail, whatever the company is called in play.
  static constexpr const char* kCompanyName = "Quorvane Inc.";
  static constexpr const char* kCompanyAddress = "office@quorvane.example";
  // Mails 0..4 are the incoming folder, 5..6 the sent one.
  static const std::array<OsMail, kMailCount>& Mails();

  // The window opened: the incoming section, the mail list shown.
  void Open(int level);
  int Level() const { return level_; }
  int SectionCount() const { return level_ >= 3 ? 3 : level_ >= 2 ? 2 : 1; }
  bool HasFavourites() const { return level_ >= 3; }
  // Answers false when `id` is already shown or not offered.
  bool SelectSection(int id);
  int Section() const { return section_; }
  // The mails of the shown section, by number, row by row.
  const std::vector<int>& Listing() const { return listing_; }

  // Opens the row's mail in the preview; CloseMail goes back to the list.
  void OpenMail(int row);
  void CloseMail() { openMail_ = -1; }
  int OpenedMail() const { return openMail_; }
  // "From: name  -  address\nTo: name  -  address", the company on its side.
  static std::string Header(int mail);

  // Flips the row's mark (level 3); unmarked in the favourites it leaves the list.
  void ToggleFavourite(int row);
  bool IsFavourite(int mail) const;
  const std::vector<int>& Favourites() const { return favourites_; }

 private:
  void Fill();
  int level_ = 1;
  int section_ = -1;
  int openMail_ = -1;
  std::vector<int> listing_;
  std::vector<int> favourites_;  // in the order marked
};
