// The news app's feed: the items of the news feed, newest at the top. The
// list starts with the newest eight and grows as the player scrolls towards
// the bottom; a new item goes straight to the top. The kind filter hides and
// shows items without removing any. The window draws only the rows in view,
// so a feed of many years costs no more to show than a short one.
#pragma once

#include <deque>
#include <string>
#include <vector>

// One item of the list as it reads from the feed.
struct NewsFeedItem {
  int id = 0;  // feed index
  // 0 one product kind (a rival's presentation, or the player's of one
  // kind), 1 the player's presentation of several kinds, 2 a new memory
  // type, -1 an item whose record cannot be shown (only its date).
  int type = -1;
  int office = -1;      // the kind of a type-0 item
  int background = -1;  // the kind whose colour it wears, kPlayerBackground, or -1 none
  std::string title;
  std::string date;
  bool shown = true;
};

class NewsFeedList {
 public:
  // The player's presentations of several kinds wear their own colour.
  static constexpr int kPlayerBackground = 10;
  // How many items the first page holds, and how many a scroll keeps shown.
  static constexpr int kFirstPage = 8;

  // Builds the first page from the store's "NewId".
  void GenerateNews();
  // The newest feed entry goes to the top.
  void AddNew();
  // The scroll position changed: 1 is the top, 0 the bottom.
  void OnScrollViewValueChanged(float position);
  // The kind filter: 0 all, k > 0 kind k - 1.
  void FilterDropdownValueChanged(int option);
  // Scroll to the top on the next drawing.
  void OpenNews() { scrollToTop = true; }

  // Reads feed entry `id` into an item (the filter applied).
  NewsFeedItem Initialize(int id) const;
  // Whether an item shows under filter option `option`.
  static bool Passes(const NewsFeedItem& item, int option);

  // The list positions of the shown items, top first.
  const std::vector<int>& ShownRows();
  bool EntriesRemain() const { return generatedNewID < newID; }

  std::deque<NewsFeedItem> items;  // in list order, top first
  int generatedNewID = 0;
  int newID = 0;
  int activeNews = 0;
  int filter = 0;
  bool scrollToTop = false;

 private:
  void CreateAtEnd();
  void Count(const NewsFeedItem& item) { activeNews += item.shown ? 1 : 0; }
  std::vector<int> shownRows_;
  bool shownDirty_ = true;
};
