// The antivirus's window in the in-game operating system: the section
// buttons down the left, and the fast scan, cloud security and cleaning
// tools (see os/os_antivirus.h).
#pragma once

#include "os/os_antivirus.h"
#include "os/ui/os_app_content.h"

class OsAntivirusApp : public OsAppContent {
 public:
  int AppIndex() const override;
  std::string Title() const override;
  void OnAppOpened(int appsDesignLevel, bool isLight) override;
  void Draw(OsDesktop& desktop, ImVec2 size) override;
  void Update(OsDesktop& desktop, float dt) override;

  OsAntivirus antivirus;

 private:
  void ApplyOpening(OsDesktop& desktop);
  void DrawSections(const OsAppStyle& s, float height);
  void DrawFastScan(const OsAppStyle& s, ImVec2 size);
  void DrawCloud(const OsAppStyle& s, ImVec2 size);
  void DrawCleaning(const OsAppStyle& s, ImVec2 size);
  bool opening_ = true;
};

OsAppPtr MakeOsAntivirusApp();
