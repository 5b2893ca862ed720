// The rules of the in-game system's store, antivirus, calendar and notes,
// file explorer and mailbox, without any window: what each level offers,
// the timings of the pretend tools, the month grid's edges, the notebook's
// way through the save (damaged texts included) and the listings' marks.
#include <gtest/gtest.h>

#include <string>

#include "os/os_antivirus.h"
#include "os/os_app_store.h"
#include "os/os_calendar.h"
#include "os/os_file_tree.h"
#include "os/os_mailbox.h"
#include "os/os_notes.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/fresh_game.h"

namespace {

// Advances `update` in frames of 1/20 s for `seconds`.
// Whether the slot holds text under `key`.
bool Stored(const char* key) { return Data::GetString(key, "\x01none") != "\x01none"; }

template <typename T>
void Advance(T& tool, float seconds) {
  for (float t = 0; t < seconds; t += 0.05f) tool.Update(0.05f);
}

TEST(OsAppStoreTest, LevelsDecidePageFilterAndRating) {
  FreshGame game;  // the category names come from the English table
  OsAppStore store;
  store.Open(1);
  store.OpenInfo(2);
  EXPECT_EQ(store.InfoId(), -1);  // level 1: rows only
  store.Open(2);
  store.OpenInfo(2);
  EXPECT_EQ(store.InfoId(), 2);
  EXPECT_FALSE(store.HasCategories());
  EXPECT_EQ(store.AdditionalInfo(2), "Wirelet Labs \u2022 Apps");
  store.Open(3);
  EXPECT_EQ(store.InfoId(), -1);  // every opening starts on the list
  EXPECT_EQ(store.AdditionalInfo(2), "Wirelet Labs \u2022 Apps \u2022 9.5\u2605");
  EXPECT_EQ(store.AdditionalInfo(3), "Nimbus Corp \u2022 Apps \u2022 9\u2605");
  EXPECT_EQ(store.AdditionalInfo(-1), "");
  EXPECT_EQ(store.AdditionalInfo(7), "Brightplay Studios \u2022 Games \u2022 8.2\u2605");

  store.SelectCategory(1);
  int shown = 0;
  for (int id = 0; id < OsAppStore::kAppCount; ++id) shown += store.Shown(id);
  EXPECT_EQ(shown, 5);
  EXPECT_FALSE(store.Shown(2));
  store.SelectCategory(1);  // the same category again shows all ten
  EXPECT_EQ(store.SelectedCategory(), -1);
  for (int id = 0; id < OsAppStore::kAppCount; ++id) EXPECT_TRUE(store.Shown(id));
  store.SelectCategory(7);  // no such category
  EXPECT_EQ(store.SelectedCategory(), -1);
}

TEST(OsAppStoreTest, PricesDescriptionsAndRatingsFollowTheLanguage) {
  FreshGame game;
  EXPECT_EQ(OsAppStore::PriceText(2), "Free");
  EXPECT_EQ(OsAppStore::PriceText(8), "4.99$");
  EXPECT_EQ(OsAppStore::Description(2), "Secure messenger");
  EXPECT_EQ(OsAppStore::Description(9), LanguageController::GetString("os_store_no_description"));
  EXPECT_EQ(OsAppStore::PriceText(-1), "");
  Data::Language = 2;  // German: a decimal comma, the sign after a space
  LanguageController::UpdateLanguage();
  EXPECT_EQ(OsAppStore::PriceText(9), "2,99\u00A0$");
  EXPECT_EQ(OsAppStore::PriceText(2), "Kostenlos");
  OsAppStore store;
  store.Open(3);
  EXPECT_EQ(store.AdditionalInfo(2), "Wirelet Labs \u2022 Apps \u2022 9,5\u2605");
  EXPECT_EQ(store.AdditionalInfo(3), "Nimbus Corp \u2022 Apps \u2022 9\u2605");
}

TEST(OsAppStoreTest, InstallationTimelineAndRemoval) {
  OsAppStore store;
  store.Open(3);
  store.Install(4);
  EXPECT_TRUE(store.Installed(4));  // marked at once
  EXPECT_EQ(store.Fill(4), 0.0f);
  Advance(store, 1.25f);
  EXPECT_GT(store.Fill(4), 0.3f);
  EXPECT_LT(store.Fill(4), 0.7f);
  EXPECT_EQ(store.InstalledButtonsAlpha(4), 0.0f);
  store.Install(4);  // already installed: the bar is not restarted
  EXPECT_GT(store.InstallClock(4), 1.0f);
  Advance(store, 2.0f);
  EXPECT_EQ(store.Fill(4), 1.0f);
  EXPECT_EQ(store.BarAlpha(4), 0.0f);
  EXPECT_EQ(store.InstalledButtonsAlpha(4), 1.0f);
  EXPECT_EQ(store.GetButtonAlpha(4), 0.0f);
  store.Remove(4);
  EXPECT_FALSE(store.Installed(4));
  EXPECT_EQ(store.Fill(4), 0.0f);
  EXPECT_EQ(store.GetButtonAlpha(4), 1.0f);
  EXPECT_EQ(store.InstalledButtonsAlpha(4), 0.0f);
  store.Install(99);  // unknown apps are ignored
  EXPECT_FALSE(store.Installed(99));
}

TEST(OsAntivirusTest, LevelsOfferSections) {
  OsAntivirus av;
  for (auto [level, sections] : {std::pair{1, 1}, {2, 2}, {3, 3}, {5, 3}}) {
    av.Open(level, 0);
    EXPECT_EQ(av.SectionCount(), sections) << level;
    EXPECT_EQ(av.Section(), 0);
    EXPECT_EQ(av.SelectSection(2), sections == 3) << level;
    EXPECT_FALSE(av.SelectSection(av.Section()));  // the shown one again does nothing
  }
}

TEST(OsAntivirusTest, FastScanWithoutAnimationsAppendsWholeLines) {
  OsAntivirus av;
  av.Open(1, 0);
  ASSERT_TRUE(av.FastScan());
  EXPECT_FALSE(av.FastScan());  // a second press while scanning is ignored
  av.Update(0.01f);
  EXPECT_EQ(av.ScanText(), OsAntivirus::kScanLines[0]);
  EXPECT_FLOAT_EQ(av.ScanFill(), 1.0f / 6);
  EXPECT_EQ(av.ScanButtonOffset(), -150.0f);  // moved at once
  Advance(av, 3.0f);
  std::string all;
  for (const char* line : OsAntivirus::kScanLines) all += line;
  EXPECT_EQ(av.ScanText(), all);
  EXPECT_NEAR(av.ScanFill(), 1.0f, 1e-5f);
  EXPECT_TRUE(av.ScanFinishedShown());
  EXPECT_EQ(av.FinishedAlpha(), 1.0f);
  EXPECT_TRUE(av.Scanning());  // half a second more
  Advance(av, 0.6f);
  EXPECT_FALSE(av.Scanning());
  ASSERT_TRUE(av.FastScan());  // again from an empty bar and text: its first line at once
  EXPECT_EQ(av.ScanText(), OsAntivirus::kScanLines[0]);
  EXPECT_FLOAT_EQ(av.ScanFill(), 1.0f / 6);
}

TEST(OsAntivirusTest, FullAnimationsTypeLetterByLetter) {
  OsAntivirus av;
  av.Open(3, 2);
  av.FastScan();
  Advance(av, 0.35f + 0.5f + 0.1f);  // the pulse, the slide, a tenth of a second of typing
  EXPECT_GT(av.ScanText().size(), 2u);
  EXPECT_LT(av.ScanText().size(), std::string(OsAntivirus::kScanLines[0]).size());
  EXPECT_EQ(av.ScanButtonOffset(), -150.0f);
  Advance(av, 6.0f);
  EXPECT_FALSE(av.Scanning());
  EXPECT_TRUE(av.ScanFinishedShown());
}

TEST(OsAntivirusTest, CloudSwitchAndCleaning) {
  OsAntivirus av;
  av.Open(3, 0);
  av.CloudSecurity();
  EXPECT_TRUE(av.CloudEnabled());
  EXPECT_EQ(av.CloudMix(), 1.0f);
  av.CloudSecurity();
  EXPECT_FALSE(av.CloudEnabled());
  EXPECT_EQ(av.CloudMix(), 0.0f);
  EXPECT_STREQ(OsAntivirus::CloudText(av.CloudEnabled()), "Cloud security disabled");

  ASSERT_TRUE(av.Cleaning());
  EXPECT_FALSE(av.Cleaning());
  EXPECT_EQ(av.CleaningDoneMix(), 0.0f);
  Advance(av, 1.5f);
  EXPECT_TRUE(av.CleaningRunning());
  Advance(av, 1.6f);
  EXPECT_FALSE(av.CleaningRunning());
  EXPECT_EQ(av.CleaningFill(), 1.0f);
  EXPECT_EQ(av.CleaningDoneMix(), 1.0f);
}

TEST(OsCalendarTest, GridsStartOnMondayAndEndOnTheLastDay) {
  struct Case {
    int year, month;
    size_t cells;
    OsDate first;
    float spacing;
  };
  for (const Case& c : {
           Case{2026, 6, 30, {2026, 6, 1}, 10},     // begins on a Monday
           Case{2026, 3, 37, {2026, 2, 23}, 5},     // 31 days from a Sunday: six rows
           Case{2027, 2, 28, {2027, 2, 1}, 10},     // Monday the 1st, not a leap year
           Case{2024, 2, 32, {2024, 1, 29}, 10},    // a leap February
           Case{2026, 12, 32, {2026, 11, 30}, 10},  // December 2026
       }) {
    const auto cells = OsCalendar::MonthCells(c.year, c.month);
    ASSERT_EQ(cells.size(), c.cells) << c.year << "-" << c.month;
    EXPECT_EQ(cells.front(), c.first);
    EXPECT_EQ(cells.back(), (OsDate{c.year, c.month, OsCalendar::DaysInMonth(c.year, c.month)}));
    OsCalendar cal({c.year, c.month, 1});
    EXPECT_EQ(cal.RowSpacing(), c.spacing);
  }
  EXPECT_TRUE(OsCalendar::MonthCells(2026, 13).empty());
}

TEST(OsCalendarTest, ArrowsAndSwipesChangeTheMonthOnce) {
  OsCalendar cal({2026, 12, 17});
  EXPECT_EQ(cal.Heading(), "2026, December");
  EXPECT_EQ(OsCalendar::DayHeading({2026, 11, 30}), "2026, November, 30");
  cal.ChangeMonth(1);
  EXPECT_EQ(cal.Heading(), "2027, January");
  cal.ChangeMonth(-1);
  cal.ChangeMonth(-1);
  EXPECT_EQ(cal.Heading(), "2026, November");

  // The page has not rested yet since the arrows: a swipe counts after it does.
  cal.ScrollViewChanged(0);
  cal.ScrollViewChanged(150);
  EXPECT_EQ(cal.Month(), 10);
  cal.ScrollViewChanged(400);  // however far the drag goes
  cal.ScrollViewChanged(120);
  EXPECT_EQ(cal.Month(), 10);
  cal.ScrollViewChanged(5);  // back near rest
  cal.ScrollViewChanged(-150);
  EXPECT_EQ(cal.Month(), 11);
  OsCalendar fresh({2026, 12, 17});
  fresh.ScrollViewChanged(150);  // before the page ever rested
  EXPECT_EQ(fresh.Month(), 12);
}

class OsNotesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
  }
  void TearDown() override { Data::ResetAll(); }
};

TEST_F(OsNotesTest, NotesSurviveAReloadExactlyAsTyped) {
  const std::string typed = "<color=#FF0000>red</color> \"quoted\" },{\"date\":\"2026-01-01\" \\n caf\u00e9";
  {
    OsNotes notes;
    notes.Load();
    notes.Commit({2026, 12, 17}, typed);
    notes.Commit({2026, 11, 30}, "first of the grid");
    notes.Commit({2026, 12, 17}, typed + "!");  // rewritten: moves to the end
  }
  OsNotes reloaded;
  reloaded.Load();
  ASSERT_EQ(reloaded.All().size(), 2u);
  EXPECT_EQ(reloaded.All()[0].note, "first of the grid");
  ASSERT_NE(reloaded.Find({2026, 12, 17}), nullptr);
  EXPECT_EQ(*reloaded.Find({2026, 12, 17}), typed + "!");
  EXPECT_EQ(reloaded.Find({2026, 12, 18}), nullptr);

  // Through the slot's own text, as a save and a load carry it.
  Data::SaveObject record;
  std::string error;
  ASSERT_TRUE(Data::ParseSaveObject(Data::SaveObjectToJson(Data::SaveRecord()), record, error)) << error;
  Data::AdoptSaveRecord(record);
  reloaded.Load();
  EXPECT_EQ(*reloaded.Find({2026, 12, 17}), typed + "!");

  // Emptied notes leave nothing in the slot.
  reloaded.Commit({2026, 12, 17}, "");
  reloaded.Commit({2026, 11, 30}, "");
  EXPECT_FALSE(Stored(OsNotes::kSaveKey));
}

TEST_F(OsNotesTest, LongAndBrokenTextIsBounded) {
  std::string longText(OsNotes::kMaxNoteBytes - 1, 'a');
  longText += "\u00e9\u00e9";  // a two-byte letter across the bound
  const std::string cut = OsNotes::Bounded(longText);
  EXPECT_EQ(cut.size(), OsNotes::kMaxNoteBytes - 1);
  EXPECT_EQ(OsNotes::Bounded("ok\xff"), "ok\xef\xbf\xbd");  // a stray byte becomes the replacement letter
  OsNotes notes;
  notes.Commit({2026, 2, 30}, "no such day");
  EXPECT_TRUE(notes.All().empty());
}

TEST_F(OsNotesTest, DamagedStoredNotesAreSetAsideOrDropped) {
  Data::SetString(OsNotes::kSaveKey, "[{\"date\":\"2026-12-17\",\"note\":\"kept\"}");  // cut short
  OsNotes notes;
  notes.Load();
  EXPECT_TRUE(notes.All().empty());
  EXPECT_EQ(Data::GetString(OsNotes::kUnreadableKey), "[{\"date\":\"2026-12-17\",\"note\":\"kept\"}");
  EXPECT_FALSE(Stored(OsNotes::kSaveKey));

  Data::SetString(
      OsNotes::kSaveKey,
      "[{\"date\":\"2026-12-17\",\"note\":\"kept\"},{\"date\":\"2026-13-01\",\"note\":\"bad month\"},"
      "{\"date\":7,\"note\":\"x\"},\"loose\",{\"date\":\"2026-12-18\"},{\"date\":\"2026-12-19\",\"note\":\"\"}]");
  notes.Load();
  ASSERT_EQ(notes.All().size(), 1u);
  EXPECT_EQ(notes.All()[0].note, "kept");
  // What was dropped is kept aside, as it was, and stays after the next store.
  const std::string dropped =
      "[{\"date\":\"2026-13-01\",\"note\":\"bad month\"},{\"date\":7,\"note\":\"x\"},\"loose\","
      "{\"date\":\"2026-12-18\"},{\"date\":\"2026-12-19\",\"note\":\"\"}]";
  EXPECT_EQ(Data::GetString(OsNotes::kDroppedKey), dropped);
  notes.Commit({2026, 12, 20}, "new");
  notes.Load();
  EXPECT_EQ(Data::GetString(OsNotes::kDroppedKey), dropped);
  Data::SetString(OsNotes::kSaveKey, "[{\"date\":\"2026-12-21\"}]");
  notes.Load();
  EXPECT_EQ(Data::GetString(OsNotes::kDroppedKey),
            dropped.substr(0, dropped.size() - 1) + ",{\"date\":\"2026-12-21\"}]");

  Data::SetString(OsNotes::kSaveKey, "{\"date\":\"2026-12-17\"}");  // no list
  notes.Load();
  EXPECT_TRUE(notes.All().empty());
}

TEST(OsFileTreeTest, TreeShapeAndListings) {
  int folders = 0;
  for (const OsFileEntry& e : OsFileTree::Entries()) folders += e.type == OsFileType::Folder;
  EXPECT_EQ(folders, OsFileTree::kFolderCount);
  EXPECT_EQ(OsFileTree::Children(OsFileTree::FolderEntry(1)).size(), 5u);   // Applications
  EXPECT_EQ(OsFileTree::Children(OsFileTree::FolderEntry(7)).size(), 6u);   // Downloads
  EXPECT_EQ(OsFileTree::Children(OsFileTree::FolderEntry(14)).size(), 3u);  // Disk (D:)
  EXPECT_EQ(OsFileTree::FolderEntry(18), -1);
  EXPECT_EQ(OsFileTree::FlatLabel(30), "Wirelet Desktop / image_142454.jpg");  // after the subfolder
  EXPECT_STREQ(OsFileTree::Entries()[27].size, "0.96mb");                      // shown as stored

  OsFileTree tree;
  tree.Open(1);
  EXPECT_EQ(tree.ListingMode(), OsFileTree::Mode::Flat);
  EXPECT_EQ(tree.Rows().size(), 49u);
  tree.ClickRow(0);
  EXPECT_EQ(tree.ListingMode(), OsFileTree::Mode::Flat);  // clicks do nothing at level 1

  tree.Open(2);
  EXPECT_EQ(tree.ListingMode(), OsFileTree::Mode::Disks);
  EXPECT_EQ(tree.Rows().size(), 2u);
  tree.ClickFolder(7);
  EXPECT_EQ(tree.Rows().size(), 6u);
  tree.ClickRow(1);  // "Wirelet Desktop" opens from the listing
  EXPECT_EQ(tree.SelectedFolder(), 8);
  tree.ClickFolder(8);  // the selected folder again: the disks
  EXPECT_EQ(tree.ListingMode(), OsFileTree::Mode::Disks);
  tree.ClickSection(1);  // sections come with level 3
  EXPECT_EQ(tree.ListingMode(), OsFileTree::Mode::Disks);
}

TEST(OsFileTreeTest, SectionsAndFavourites) {
  OsFileTree tree;
  tree.Open(3);
  tree.ClickSection(1);
  EXPECT_EQ(tree.Rows().size(), 21u);
  int icons = 0;
  for (const auto& row : tree.Rows())
    icons += std::string(OsFileTree::Entries()[static_cast<size_t>(row.entry)].name) == "app_icon.png";
  EXPECT_EQ(icons, 6);

  // A favourite folder opens from the favourites section.
  tree.ClickFolder(-1);
  tree.ToggleFavourite(1);  // Disk (D:)
  tree.ClickFolder(0);
  tree.ToggleFavourite(0);  // Applications
  tree.ClickSection(0);
  ASSERT_EQ(tree.Rows().size(), 2u);
  EXPECT_EQ(tree.Rows()[0].entry, 1);  // tree order, not marking order
  tree.ClickRow(1);
  EXPECT_EQ(tree.SelectedFolder(), 14);

  // Unmarking in a section collapses the row, and the section no longer lists it.
  tree.ClickSection(0);
  tree.ToggleFavourite(0);
  EXPECT_TRUE(tree.Rows()[0].shown);
  tree.Update(0.3f);
  EXPECT_FALSE(tree.Rows()[0].shown);
  tree.ToggleFavourite(0);  // a hidden row takes no mark
  EXPECT_EQ(tree.Favourites().size(), 1u);
  tree.ClickSection(0);
  EXPECT_EQ(tree.Rows().size(), 1u);

  // Every entry can be marked; the favourites list them all.
  for (int k = 0; k < OsFileTree::kFolderCount; ++k) {
    tree.ClickFolder(k);
    for (int r = 0; r < static_cast<int>(tree.Rows().size()); ++r)
      if (!tree.IsFavourite(tree.Rows()[static_cast<size_t>(r)].entry)) tree.ToggleFavourite(r);
  }
  tree.ClickFolder(-1);
  tree.ToggleFavourite(0);
  tree.ClickSection(0);
  EXPECT_EQ(tree.Rows().size(), static_cast<size_t>(OsFileTree::kEntryCount));
}

TEST(OsMailboxTest, SectionsHeadersAndFavourites) {
  OsMailbox box;
  box.Open(1);
  EXPECT_EQ(box.Listing().size(), 5u);
  EXPECT_FALSE(box.SelectSection(OsMailbox::kSent));  // level 1: incoming only
  box.Open(2);
  EXPECT_TRUE(box.SelectSection(OsMailbox::kSent));
  EXPECT_FALSE(box.SelectSection(OsMailbox::kSent));
  box.ToggleFavourite(0);
  EXPECT_TRUE(box.Favourites().empty());  // marks come with level 3

  box.Open(3);
  EXPECT_EQ(box.Section(), OsMailbox::kIncoming);
  box.ToggleFavourite(3);
  box.ToggleFavourite(0);
  box.SelectSection(OsMailbox::kSent);
  box.ToggleFavourite(1);
  box.SelectSection(OsMailbox::kFavourites);
  EXPECT_EQ(box.Listing(), (std::vector<int>{3, 0, 6}));  // in the order marked
  box.OpenMail(2);
  EXPECT_EQ(box.OpenedMail(), 6);
  EXPECT_EQ(OsMailbox::Header(6),
            "From: Quorvane Inc.  -  office@quorvane.example\nTo: Mira Lindqvist  -  m.lindqvist@quorvane.example");
  EXPECT_EQ(OsMailbox::Header(0).rfind("From: Orchard Devices  -  ", 0), 0u);
  box.CloseMail();

  // Unmarking the first favourite: the rows below still reach their own mails.
  box.ToggleFavourite(0);
  EXPECT_EQ(box.Listing(), (std::vector<int>{0, 6}));
  box.OpenMail(1);
  EXPECT_EQ(box.OpenedMail(), 6);
  box.ToggleFavourite(1);
  EXPECT_EQ(box.Listing(), (std::vector<int>{0}));
  // And a section filled afresh maps every row to its own mail again.
  box.SelectSection(OsMailbox::kIncoming);
  box.OpenMail(1);
  EXPECT_EQ(box.OpenedMail(), 1);
  box.ToggleFavourite(1);
  EXPECT_TRUE(box.IsFavourite(1));
  EXPECT_FALSE(box.IsFavourite(3));
  box.ToggleFavourite(0);  // unmarking in the incoming section keeps the row
  EXPECT_EQ(box.Listing().size(), 5u);
  EXPECT_FALSE(box.IsFavourite(0));
}

}  // namespace
