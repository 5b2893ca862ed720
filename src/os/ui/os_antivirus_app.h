// The antivirus's window in the in-game operating system: the section
// buttons down the left, and the fast scan, cloud security and cleaning
// tools (see os/os_antivirus.h).
#pragma once

#include "os/os_antivirus.h"
#include "os/ui/os_levelled_app.h"

class OsAntivirusApp : public OsLevelledApp {
 public:
  int AppIndex() const override;
  std::string Title() const override;

  OsAntivirus antivirus;

 protected:
  void Opened(OsDesktop& desktop) override;
  void DrawClient(const OsAppStyle& s, ImVec2 size) override;
  void Tick(float dt) override;

 private:
  void DrawSections(const OsAppStyle& s, float height);
  void DrawFastScan(const OsAppStyle& s, ImVec2 size);
  void DrawCloud(const OsAppStyle& s, ImVec2 size);
  void DrawCleaning(const OsAppStyle& s, ImVec2 size);
};

OsAppPtr MakeOsAntivirusApp();
