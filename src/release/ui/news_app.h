// The news app: the feed of the market's events (rival presentations, the
// player's presentations, new memory types), newest first and filtered by
// product kind; an item opened beside the feed, with its products; and the
// preview of one rival product, paged through the products of a
// presentation. The preview is the product browser's view of the product
// (product_view.h) on a list of its own: the same card, sections (info,
// characteristics, parts, system requirements, game tests), full screen and
// power buttons.
// The preview also opens from outside the app (a company's page), and then
// closing it closes the app. Everything shown is read from the store; a
// record that names a product that no longer exists shows nothing for it.
#pragma once

#include <string>
#include <vector>

#include "release/created_list.h"
#include "release/ui/news_feed_list.h"
#include "release/ui/product_view.h"
#include "shell/app.h"
#include "state/news_component.h"

class NewsApp : public App {
 public:
  static inline NewsApp* Instance = nullptr;

  // One product line of an opened item.
  struct ProductLine {
    int kind = 0;
    int company = -1;  // -1 the player's (not clickable)
    int id = 0;
    std::string title;  // "name\nprice$  |  rating★"
  };
  // At most this many product lines are listed in an item.
  static constexpr int kLines = 4;

  NewsApp();
  ~NewsApp() override;

  void Start() override;
  void Open() override;
  void Close() override {}
  void OpenInfo() override;
  void Draw() override;
  void DrawInfo() override;

  // ---- Item view ----
  void OpenNew(int id);
  void CloseNew();
  // A notification's click: the item opens with the next opening of the window.
  void OpenNewFromMenu(int newID);

  // ---- Preview ----
  // Product `j` of the open item.
  void OpenComponentPreview(int j, bool openPanel = true);
  void OpenComponentPreview(int officeID, int company, int id, int page, int maxPage, bool openPanel);
  // A preview asked for from outside the app: shown as page 1 of 1.
  void OpenComponentPreviewFromMenu(int officeID, int id, int company);
  void ClosePreview();
  void SwitchPreviewPage(int step);
  // 0 info, 1 characteristics, 2 parts (laptops and PCs), 3 system
  // requirements (operating systems), 4 game tests (laptops and PCs).
  void SelectPreviewSection(int id);
  void FullScreen() { preview_.FullScreen(); }
  // The previewed product's list and view (the game screen wires the device
  // to the game tester and the in-game system).
  CreatedList& Preview() { return preview_; }
  DeviceView& Device() { return view_.Device(); }
  ProductView& View() { return view_; }

  // Extra lines in the debug log (set by hand).
  bool debug = false;
  // The taskbar info line.
  std::string lastNewInfoText;
  NewsFeedList feed;

  // Screen state (nothing of it is saved).
  bool newOpen = false;
  int _selNew = -1;
  int _newFromMenu = -1;
  std::string newTitle, newText, newDate;
  int newLogoCompany = -1;  // whose logo the item shows
  std::vector<ProductLine> lines;
  // The rival products of the open presentation that exist, in its order.
  std::vector<ProductLine> _newComponents;
  int _companyID = 0;
  bool previewOpen = false;
  bool _previewFromApp = true;
  int _openedPreview = 0;
  bool _openMenuPreview = false;
  int _officeID = 0;
  int _id = 0;
  int page = 0, maxPage = 1;
  // The previewed record; empty when it does not exist.
  bool previewValid = false;
  NewsComponent _previewComponent;

 private:
  void DrawFeed(float width, float height);
  void DrawFeedRow(const NewsFeedItem& item, float width, float height);
  void DrawItemView(float width, float height);
  // Answers whether Esc was pressed and left to the app.
  bool DrawPreview(float width, float height);
  void DrawPreviewTop(ImVec2 min, ImVec2 max);
  // A rival's bar reaches down to 1 %, so even a product without technology shows a sliver.
  CreatedList preview_{CreatedList::Unlisted{0.01f}};
  ProductView view_{preview_};
};
