// The in-game system's browser (app 2): a search field, up to three tabs
// from level 2, favourites at level 3, and a back button. It has no network
// and opens nothing outside the game: whatever is entered shows the
// no-internet page, titled with the text. Nothing is saved.
#pragma once

#include <array>
#include <string>

#include "os/ui/os_app_content.h"

class OsBrowserApp : public OsAppContent {
 public:
  static constexpr int kMaxTabs = 3;
  struct Tab {
    std::string title, link;
    bool page = false;  // shows the no-internet page
  };

  int AppIndex() const override;
  std::string Title() const override;
  void OnAppOpened(int appsDesignLevel, bool isLight) override;
  void OnAppClosed() override;
  void Draw(OsDesktop& desktop, ImVec2 size) override;

  void SearchEnter();
  void BackButtonClick();
  void ClickTab(int id);
  void AddTabClick();
  // Closing the last tab closes the window through `desktop`.
  void CloseTabClick(int id, OsDesktop& desktop);
  void FavouriteClick(const std::string& link);

  int Tabs() const { return tabs_; }
  int SelectedTab() const { return sel_; }
  const Tab& TabAt(int i) const { return tab_[static_cast<size_t>(i < 0 ? 0 : (i >= kMaxTabs ? kMaxTabs - 1 : i))]; }
  std::string& SearchText() { return search_; }
  bool ShowsPage() const { return TabAt(sel_).page; }
  int Level() const { return level_; }

 private:
  void ResetTabs();
  static std::string NewTabTitle();

  std::array<Tab, kMaxTabs> tab_;
  int tabs_ = 1, sel_ = 0;
  std::string search_;
  bool isLight_ = true;
  int designLevel_ = 0;
  int level_ = 1;
  float pageFade_ = 0.0f;
};
