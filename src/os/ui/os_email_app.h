// The e-mail app's window in the in-game operating system (app 4): the
// section buttons, the mail rows with their favourite marks and the preview
// of one mail (see os/os_mailbox.h).
#pragma once

#include "os/os_mailbox.h"
#include "os/ui/os_app_content.h"

class OsEmailApp : public OsAppContent {
 public:
  int AppIndex() const override;
  std::string Title() const override;
  void OnAppOpened(int appsDesignLevel, bool isLight) override;
  void Draw(OsDesktop& desktop, ImVec2 size) override;
  void Update(OsDesktop& desktop, float dt) override;

  OsMailbox mailbox;

 private:
  void ApplyOpening(OsDesktop& desktop);
  void DrawSections(const OsAppStyle& s);
  void DrawList(const OsAppStyle& s, ImVec2 size);
  void DrawPreview(const OsAppStyle& s, ImVec2 size);
  bool opening_ = true;
};

OsAppPtr MakeOsEmailApp();
