// The app store's window in the in-game operating system: the catalogue's
// rows with their drawn logos, the category filter, an app's information
// page and the pretend installation (see os/os_app_store.h).
#pragma once

#include "os/os_app_store.h"
#include "os/ui/os_levelled_app.h"

class OsAppStoreApp : public OsLevelledApp {
 public:
  int AppIndex() const override;
  std::string Title() const override;

  OsAppStore store;

 protected:
  void Opened(OsDesktop& desktop) override;
  void DrawClient(const OsAppStyle& s, ImVec2 size) override;
  void Tick(float dt) override;

 private:
  void DrawCategories(const OsAppStyle& s);
  void DrawRow(const OsAppStyle& s, int id, float width);
  void DrawInstallControls(const OsAppStyle& s, int id, const char* suffix, float width, bool removable);
  void DrawInfoPage(const OsAppStyle& s, ImVec2 size);
};

OsAppPtr MakeOsAppStoreApp();
