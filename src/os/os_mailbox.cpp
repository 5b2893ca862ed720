// The e-mail app's mailbox and sections; see os_mailbox.h.
#include "os/os_mailbox.h"

#include <algorithm>

// Position and flag must agree: Fill picks the sections by position, the first five incoming and
// the last two sent, while Header reads the incoming flag. Listings and favourites hold these
// positions, so a new mail has to go into its own block and the counts must follow.
const std::array<OsMail, OsMailbox::kMailCount>& OsMailbox::Mails() {
  // Every company, person and address is made up; the domains are reserved
  // example names that reach nobody.
  static const std::array<OsMail, kMailCount> kMails = {{
      {"partners@orchard-devices.example", "Orchard Devices", "Partnership",
       "We would like to install your processors in our laptops. Please answer us for further partnership. "
       "\n\nBest regards,\nThe Orchard Devices team",
       true},
      {"contact@vexel-graphics.example", "Vexel", "Partnership",
       "We would like to install your graphic cards in our laptops. Please answer us for further "
       "partnership.\n\nBest regards,\nVexel team",
       true},
      {"no-reply@appvault-connect.example", "Appvault Connect", "Financial reports are now available for April 2023.",
       "Financial reports for 73 regions are now available. \nTo view and download your reports, go to Payments "
       "and Financial Reports.\n\nIf you have any questions, contact us.\n\nBest regards,\nThe Appvault Team",
       true},
      {"feedback@quorvane.example", "Rigmaster feedback", "Rigmaster feedback",
       "Today you have received 103 suggestions, 3 bug reports and 10 other messages. You can view it in the "
       "console.",
       true},
      {"m.lindqvist@quorvane.example", "Mira Lindqvist", "Daily report", "Hey, boss! I'm sending you a daily report",
       true},
      {"partners@orchard-devices.example", "Orchard Devices", "re: Partnership",
       "We are ready to meet and discuss our partnership on Friday, 28th of April.\n\nBest regards,\nThe Quorvane "
       "Inc. team",
       false},
      {"m.lindqvist@quorvane.example", "Mira Lindqvist", "Meeting with Orchard",
       "Please, add meeting with Orchard team in our timetable.", false},
  }};
  return kMails;
}

// The level is set first because SectionCount depends on it. Clearing section_ makes SelectSection
// rebuild the list even when the incoming section was already the one shown.
void OsMailbox::Open(int level) {
  level_ = level;
  section_ = -1;
  SelectSection(kIncoming);
}

bool OsMailbox::SelectSection(int id) {
  // SectionCount grows with the level, so sent mails need level 2 and favourites level 3.
  if (id == section_ || id < 0 || id >= SectionCount()) return false;
  section_ = id;
  Fill();
  return true;
}

void OsMailbox::Fill() {
  listing_.clear();
  if (section_ == kFavourites) {
    // A copy, in the order of marking. ToggleFavourite therefore has to remove an unmarked mail
    // from both lists.
    listing_ = favourites_;
  } else {
    // Sent mails start right after the incoming ones: first is 5 and count 2, which lists mails 5
    // and 6.
    const int first = section_ == kSent ? kIncomingCount : 0;
    const int count = section_ == kSent ? kSentCount : kIncomingCount;
    for (int i = 0; i < count; ++i) listing_.push_back(first + i);
  }
}

void OsMailbox::OpenMail(int row) {
  if (row < 0 || row >= static_cast<int>(listing_.size())) return;
  // Keeps the mail's number and not its row, so the preview stays on the same mail when the
  // listing changes. Row 1 of the sent section opens mail 6.
  openMail_ = listing_[static_cast<size_t>(row)];
}

// The table holds only the other party, and the incoming flag decides which side it takes. Mail 5
// is sent, so the company stands after "From:" and Orchard Devices after "To:".
std::string OsMailbox::Header(int mail) {
  if (mail < 0 || mail >= kMailCount) return {};
  const OsMail& m = Mails()[static_cast<size_t>(mail)];
  const std::string other = std::string(m.nickname) + "  -  " + m.address;
  const std::string company = std::string(kCompanyName) + "  -  " + kCompanyAddress;
  return "From: " + (m.incoming ? other : company) + "\nTo: " + (m.incoming ? company : other);
}

bool OsMailbox::IsFavourite(int mail) const {
  return std::find(favourites_.begin(), favourites_.end(), mail) != favourites_.end();
}

void OsMailbox::ToggleFavourite(int row) {
  if (!HasFavourites() || row < 0 || row >= static_cast<int>(listing_.size())) return;
  // The number is read before anything is erased, since the row may be gone afterwards.
  const int mail = listing_[static_cast<size_t>(row)];
  if (!IsFavourite(mail)) {
    favourites_.push_back(mail);
    return;
  }
  std::erase(favourites_, mail);
  // The row leaves at once, without a collapse, and the rows below move up by one.
  if (section_ == kFavourites) listing_.erase(listing_.begin() + row);
}
