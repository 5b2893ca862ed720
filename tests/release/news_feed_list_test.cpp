// The news feed's list: the first page, paging at the bottom, new items at
// the top, the kind filter, and items whose records a damaged save spoils.
#include "release/ui/news_feed_list.h"

#include <gtest/gtest.h>

#include "market/news_feed.h"
#include "state/data.h"
#include "state/language_controller.h"

namespace {
class NewsFeedListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    LanguageController::UpdateLanguage();
  }
  void TearDown() override { Data::ResetAll(); }
  // `n` rival presentations; item i is of kind i % 10.
  static void Write(int n) {
    for (int i = 0; i < n; ++i) NewsFeed::AddRivalPresentation(i % 10, i % 23, "01.01.2013", {"Cpu;0"});
  }
  static std::vector<int> Ids(const NewsFeedList& list) {
    std::vector<int> ids;
    for (const NewsFeedItem& item : list.items) ids.push_back(item.id);
    return ids;
  }
};
}  // namespace

TEST_F(NewsFeedListTest, TheFirstPageHoldsTheNewestEightNewestFirst) {
  struct Case {
    int entries;
    std::vector<int> ids;
  };
  for (const Case& c : {Case{0, {}}, Case{5, {4, 3, 2, 1, 0}}, Case{30, {29, 28, 27, 26, 25, 24, 23, 22}}}) {
    Data::ResetAll();
    Data::StartFreshSave();
    Write(c.entries);
    NewsFeedList list;
    list.GenerateNews();
    EXPECT_EQ(Ids(list), c.ids) << c.entries;
    EXPECT_EQ(list.activeNews, static_cast<int>(c.ids.size()));
    // Scrolling a list that holds every entry adds nothing.
    if (c.entries <= 8) {
      list.OnScrollViewValueChanged(0.0f);
      EXPECT_EQ(list.items.size(), c.ids.size());
    }
  }
}

TEST_F(NewsFeedListTest, ScrollingToTheBottomAddsOlderItemsInEvenSteps) {
  Write(30);
  NewsFeedList list;
  list.GenerateNews();
  list.OnScrollViewValueChanged(0.5f);  // not near the bottom yet
  EXPECT_EQ(list.items.size(), 8u);
  list.OnScrollViewValueChanged(0.1f);
  ASSERT_EQ(list.items.size(), 10u);
  EXPECT_EQ(list.items.back().id, 20);
  list.OnScrollViewValueChanged(0.0f);
  EXPECT_EQ(list.items.size(), 12u);

  // An odd count (after a new item at the top) is made even again.
  NewsFeed::AddRivalPresentation(0, 0, "02.01.2013", {"Cpu;0"});
  list.AddNew();
  ASSERT_EQ(list.items.size(), 13u);
  EXPECT_EQ(list.items.front().id, 30);
  list.OnScrollViewValueChanged(0.0f);
  EXPECT_EQ(list.items.size(), 16u);
  // A second AddNew without a new entry (the list already shows it) adds nothing.
  list.AddNew();
  EXPECT_EQ(list.items.size(), 16u);
}

TEST_F(NewsFeedListTest, TheFilterHidesOtherKindsAndScrollingFillsItUp) {
  Write(100);
  NewsFeedList list;
  list.GenerateNews();
  list.FilterDropdownValueChanged(1 + 3);  // memory
  EXPECT_EQ(list.activeNews, 1);           // entry 93 of the newest eight
  list.OnScrollViewValueChanged(0.0f);
  EXPECT_EQ(list.activeNews, 8);
  for (int row : list.ShownRows()) EXPECT_EQ(list.items[static_cast<size_t>(row)].office, 3);
  // A new entry of another kind arrives hidden; one of the kind shows.
  NewsFeed::AddRivalPresentation(5, 0, "02.01.2013", {"Disk;0"});
  list.AddNew();
  EXPECT_FALSE(list.items.front().shown);
  NewsFeed::AddRivalPresentation(3, 0, "02.01.2013", {"RAM;0"});
  list.AddNew();
  EXPECT_TRUE(list.items.front().shown);
  EXPECT_EQ(list.activeNews, 9);
  list.FilterDropdownValueChanged(0);
  EXPECT_EQ(list.activeNews, static_cast<int>(list.items.size()));
}

TEST_F(NewsFeedListTest, PlayerAndMemoryItemsFollowTheirKinds) {
  Data::SetString("CompanyName", "Nova");
  NewsFeed::AddPlayerPresentation({2}, {0}, "01.01.2013");        // one kind
  NewsFeed::AddPlayerPresentation({0, 1}, {0, 0}, "01.01.2013");  // several kinds
  NewsFeed::AddRamType(3, -1, "01.01.2013");
  NewsFeedList list;
  list.GenerateNews();
  const NewsFeedItem& memory = list.items[0];
  const NewsFeedItem& several = list.items[1];
  const NewsFeedItem& single = list.items[2];
  EXPECT_EQ(single.type, 0);
  EXPECT_EQ(single.background, 2);
  EXPECT_NE(single.title.find("Nova"), std::string::npos);
  EXPECT_EQ(several.type, 1);
  EXPECT_EQ(several.background, NewsFeedList::kPlayerBackground);
  EXPECT_EQ(memory.type, 2);
  EXPECT_EQ(memory.title, LanguageController::GetCapString("new_ram_type_title"));
  list.FilterDropdownValueChanged(1 + 2);
  EXPECT_EQ(list.ShownRows(), std::vector<int>{2});
  list.FilterDropdownValueChanged(1 + 3);  // a memory item is listed only under "all"
  EXPECT_TRUE(list.ShownRows().empty());
}

TEST_F(NewsFeedListTest, ADamagedItemShowsItsDateOnly) {
  NewsFeed::AddRivalPresentation(0, 0, "01.01.2013", {"Cpu;0"});
  Data::SetInt("NewCompany0", 99);
  NewsFeed::AddRivalPresentation(0, 0, "02.01.2013", {"Cpu;0"});
  Data::SetInt("NewOffice1", -7);
  NewsFeed::AddRivalPresentation(0, 0, "03.01.2013", {"Cpu;0"});
  Data::SetInt("NewType2", 42);
  NewsFeedList list;
  list.GenerateNews();
  ASSERT_EQ(list.items.size(), 3u);
  for (const NewsFeedItem& item : list.items) {
    EXPECT_EQ(item.type, -1);
    EXPECT_TRUE(item.title.empty());
    EXPECT_FALSE(item.date.empty());
    EXPECT_EQ(item.background, -1);
  }
  list.FilterDropdownValueChanged(1);
  EXPECT_TRUE(list.ShownRows().empty());
}
