// The e-mail app's window in the in-game operating system (app 4): the
// section buttons, the mail rows with their favourite marks and the preview
// of one mail (see os/os_mailbox.h).
#pragma once

#include "os/os_mailbox.h"
#include "os/ui/os_levelled_app.h"

class OsEmailApp : public OsLevelledApp {
 public:
  int AppIndex() const override;
  std::string Title() const override;

  OsMailbox mailbox;

 protected:
  void Opened(OsDesktop& desktop) override;
  void DrawClient(const OsAppStyle& s, ImVec2 size) override;

 private:
  void DrawSections(const OsAppStyle& s);
  void DrawList(const OsAppStyle& s, ImVec2 size);
  void DrawPreview(const OsAppStyle& s, ImVec2 size);
};

OsAppPtr MakeOsEmailApp();
