// The app store's window in the in-game operating system: the catalogue's
// rows with their drawn logos, the category filter, an app's information
// page and the pretend installation (see os/os_app_store.h).
#pragma once

#include "os/os_app_store.h"
#include "os/ui/os_app_content.h"

class OsAppStoreApp : public OsAppContent {
 public:
  int AppIndex() const override;
  std::string Title() const override;
  void OnAppOpened(int appsDesignLevel, bool isLight) override;
  void Draw(OsDesktop& desktop, ImVec2 size) override;
  void Update(OsDesktop& desktop, float dt) override;

  OsAppStore store;

 private:
  void DrawCategories(const OsAppStyle& s);
  void DrawRow(const OsAppStyle& s, int id, float width);
  void DrawInstallControls(const OsAppStyle& s, int id, const char* suffix, float width, bool removable);
  void DrawInfoPage(const OsAppStyle& s, ImVec2 size);
  // The level is read from the desktop at the first frame after an opening.
  void ApplyOpening(OsDesktop& desktop);
  bool opening_ = true;
};

OsAppPtr MakeOsAppStoreApp();
