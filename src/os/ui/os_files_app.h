// The file explorer's window in the in-game operating system (app 1): the
// folder pane, the sections bar and the listing of the made-up tree (see
// os/os_file_tree.h).
#pragma once

#include "os/os_file_tree.h"
#include "os/ui/os_app_content.h"

class OsFilesApp : public OsAppContent {
 public:
  int AppIndex() const override;
  std::string Title() const override;
  void OnAppOpened(int appsDesignLevel, bool isLight) override;
  void Draw(OsDesktop& desktop, ImVec2 size) override;
  void Update(OsDesktop& desktop, float dt) override;

  OsFileTree tree;

 private:
  void ApplyOpening(OsDesktop& desktop);
  void DrawPane(const OsAppStyle& s, float height);
  void DrawSections(const OsAppStyle& s, float width);
  void DrawListing(const OsAppStyle& s, ImVec2 size);
  bool opening_ = true;
};

OsAppPtr MakeOsFilesApp();
