// The file explorer's window in the in-game operating system (app 1): the
// folder pane, the sections bar and the listing of the made-up tree (see
// os/os_file_tree.h).
#pragma once

#include <string>
#include <string_view>

#include "os/os_file_tree.h"
#include "os/ui/os_levelled_app.h"

class OsFilesApp : public OsLevelledApp {
 public:
  int AppIndex() const override;
  std::string Title() const override;

  OsFileTree tree;

 protected:
  void Opened(OsDesktop& desktop) override;
  void DrawClient(const OsAppStyle& s, ImVec2 size) override;
  void Tick(float dt) override;

 private:
  void DrawPane(const OsAppStyle& s, float height);
  void DrawSections(const OsAppStyle& s, float width);
  void DrawListing(const OsAppStyle& s, ImVec2 size);
};

OsAppPtr MakeOsFilesApp();

// A file's size as the tree keeps it ("1,21mb") in the player's language:
// "1.21 MB" in English, "1,21 MB" in German.
std::string OsFileSizeText(std::string_view kept);
