// The in-game system's store, antivirus, calendar and notes, file explorer
// and e-mail windows, clicked as a player clicks them inside a plain window
// on a stand-in desktop: every button is pressed, text is typed into a note
// and the note is read back from the save by a fresh calendar.
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

#include "os/os_look.h"
#include "os/ui/os_antivirus_app.h"
#include "os/ui/os_app_store_app.h"
#include "os/ui/os_apps2_gallery.h"
#include "os/ui/os_calendar_app.h"
#include "os/ui/os_email_app.h"
#include "os/ui/os_files_app.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/ui_harness.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/ui_probe.h"

namespace {

std::string L(const char* key) { return LanguageController::GetString(key); }

class OsAppsUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    LanguageController::UpdateLanguage();
    ui = std::make_unique<UiHarness>([this](float dt) {
      if (app) OsApps2Gallery::DrawAppWindow(*app, desktop, ImVec2(100, 60), ImVec2(900, 600), dt);
    });
  }
  void TearDown() override {
    ui.reset();
    app.reset();
    LanguageController::Reset();
    Data::ResetAll();
  }
  // Shows `content` at `level` as the desktop does: opened, then drawn.
  template <typename T>
  T& Show(std::unique_ptr<T> content, int level) {
    T& ref = *content;
    desktop.SetLevel(content->AppIndex(), level);
    app = std::move(content);
    app->OnAppOpened(desktop.Style().appsDesignLevel, desktop.Style().isLight);
    ui->RunFrames(2);
    return ref;
  }
  // No label of the last frame is a bare text key.
  void ExpectNoRawKeys() {
    for (const UiProbe::Item& item : UiProbe::Items()) EXPECT_NE(item.label.rfind("os_", 0), 0u) << item.label;
  }

  OsApps2Gallery::PlainDesktop desktop;
  OsAppPtr app;
  std::unique_ptr<UiHarness> ui;
};

TEST_F(OsAppsUiTest, FileSizesReadInThePlayersLanguage) {
  EXPECT_EQ(OsFileSizeText("1,21mb"), "1.21 MB");
  EXPECT_EQ(OsFileSizeText("174,91mb"), "174.91 MB");
  Data::Language = 2;  // German
  LanguageController::UpdateLanguage();
  EXPECT_EQ(OsFileSizeText("1,21mb"), "1,21 MB");
}

TEST_F(OsAppsUiTest, StoreInstallsFromTheRowAndThePageAndRemoves) {
  auto& store = Show(std::make_unique<OsAppStoreApp>(), 3).store;
  EXPECT_EQ(app->Title(), "Apps Market");
  ExpectNoRawKeys();
  ASSERT_TRUE(ui->Click("Games##category")) << ui->Drawn();
  EXPECT_FALSE(ui->Has("Wirelet##row2"));
  ASSERT_TRUE(ui->Click("4.99$##get8"));  // from the row
  EXPECT_TRUE(store.Installed(8));
  ui->RunSeconds(3.2f);
  EXPECT_TRUE(ui->Has(L("os_store_open") + "##open8"));
  ASSERT_TRUE(ui->Click(L("os_store_open") + "##open8"));  // opens nothing
  ASSERT_TRUE(ui->Click(L("os_store_remove") + "##remove8"));
  EXPECT_FALSE(store.Installed(8));
  EXPECT_TRUE(ui->Has("4.99$##get8"));
  ASSERT_TRUE(ui->Click("Games##category"));  // the same category again: every app
  ASSERT_TRUE(ui->Has("Wirelet##row2"));

  ASSERT_TRUE(ui->Click("Wirelet##row2"));  // the information page
  EXPECT_EQ(store.InfoId(), 2);
  ASSERT_TRUE(ui->Click("Free##get2page"));
  ui->RunSeconds(3.2f);
  EXPECT_TRUE(ui->Has(L("os_store_open") + "##open2page"));
  ASSERT_TRUE(ui->Click(L("os_store_back") + "##storeBack"));
  EXPECT_EQ(store.InfoId(), -1);
  EXPECT_TRUE(ui->Has(L("os_store_remove") + "##remove2"));  // the row followed the page

  // Level 1: the rows open nothing and there is no filter.
  Show(std::make_unique<OsAppStoreApp>(), 1);
  EXPECT_FALSE(ui->Has("Games##category"));
  ASSERT_TRUE(ui->Click("Wirelet##row2"));
  EXPECT_FALSE(ui->Has(L("os_store_back") + "##storeBack"));
}

TEST_F(OsAppsUiTest, StoreShowsItsCatalogueInThePlayersLanguage) {
  // Every catalogue text as English shows it, gathered before the switch.
  std::vector<std::string> english;
  for (int c = 0; c < OsAppStore::kCategoryCount; ++c) english.push_back(OsAppStore::CategoryName(c));
  for (int id = 0; id < OsAppStore::kAppCount; ++id) {
    english.push_back(OsAppStore::PriceText(id));
    english.push_back(OsAppStore::Description(id));
  }
  const auto expectNoEnglish = [&] {
    for (const UiProbe::Item& item : UiProbe::Items())
      for (const std::string& text : english) EXPECT_NE(item.label, text);
  };
  Data::Language = 3;  // French: a decimal comma and the sign after a space
  LanguageController::UpdateLanguage();
  auto& store = Show(std::make_unique<OsAppStoreApp>(), 3).store;
  EXPECT_TRUE(ui->Has("Applis##category")) << ui->Drawn();
  ASSERT_TRUE(ui->Click("Jeux##category"));
  EXPECT_TRUE(ui->Has("4,99\u00A0$##get8"));
  EXPECT_TRUE(ui->Has("2,99\u00A0$##get9"));
  EXPECT_TRUE(ui->Has("Gratuit##get0"));
  expectNoEnglish();
  ASSERT_TRUE(ui->Click("Jeux##category"));
  ASSERT_TRUE(ui->Click("Wirelet##row2"));
  EXPECT_EQ(store.InfoId(), 2);
  EXPECT_TRUE(ui->Has("Messagerie s\u00E9curis\u00E9e##storeDescription")) << ui->Drawn();
  expectNoEnglish();
  ASSERT_TRUE(ui->Click(L("os_store_back") + "##storeBack"));
  ASSERT_TRUE(ui->Click("Jeux##category"));        // the paid games are further down the full list
  ASSERT_TRUE(ui->Click("Meadowrun Farm##row8"));  // no description yet: the table says so
  EXPECT_TRUE(ui->Has("Pas encore de description.##storeDescription"));
  ExpectNoRawKeys();
  ASSERT_TRUE(ui->Click("4,99\u00A0$##get8page"));
  ASSERT_TRUE(ui->Click(L("os_store_back") + "##storeBack"));
  ui->RunSeconds(3.2f);
  // The row's buttons grow to their words: "Supprimer" is wider than half the usual room.
  for (auto [key, id] : {std::pair{"os_store_open", "##open8"}, {"os_store_remove", "##remove8"}}) {
    const UiProbe::Item* button = ui->Find(L(key) + id);
    ASSERT_NE(button, nullptr) << ui->Drawn();
    EXPECT_GE(button->max.x - button->min.x, ImGui::CalcTextSize(button->label.c_str()).x) << button->label;
  }

  // Chinese, written without spaces, still wraps within the page.
  Data::Language = 10;
  LanguageController::UpdateLanguage();
  ASSERT_TRUE(ui->Click("Rigmaster 2##row0"));
  const UiProbe::Item* text = ui->Find(OsAppStore::Description(0) + "##storeDescription");
  ASSERT_NE(text, nullptr);
  EXPECT_GT(text->max.y - text->min.y, 1.5f * ImGui::GetFontSize());  // more than one line
}

TEST_F(OsAppsUiTest, AntivirusToolsRunFromTheirButtons) {
  desktop.look.animationsLevel = 1;
  auto& av = Show(std::make_unique<OsAntivirusApp>(), 3).antivirus;
  ExpectNoRawKeys();
  ASSERT_TRUE(ui->Click(L("os_av_fast_scan") + "##scan")) << ui->Drawn();
  EXPECT_TRUE(av.Scanning());
  ASSERT_TRUE(ui->RunUntil([&] { return !av.Scanning(); }, 8.0f));
  EXPECT_TRUE(av.ScanFinishedShown());

  ASSERT_TRUE(ui->Click(L("os_av_cloud") + "##section"));
  ui->RunSeconds(0.5f);
  ASSERT_TRUE(ui->Click("Cloud security disabled##cloud"));
  EXPECT_TRUE(av.CloudEnabled());
  ASSERT_TRUE(ui->Click("Cloud security enabled##cloud"));
  EXPECT_FALSE(av.CloudEnabled());

  ASSERT_TRUE(ui->Click(L("os_av_cleaning") + "##section"));
  ui->RunSeconds(0.5f);
  ASSERT_TRUE(ui->Click(L("os_av_clean") + "##clean"));
  EXPECT_TRUE(av.CleaningRunning());
  ASSERT_TRUE(ui->RunUntil([&] { return !av.CleaningRunning(); }, 5.0f));

  // Reopened at level 1: the fast scan alone, no section buttons.
  app->OnAppClosed();
  desktop.SetLevel(OsApps::kAntivirus, 1);
  app->OnAppOpened(2, true);
  ui->RunFrames(2);
  EXPECT_EQ(av.Section(), 0);
  EXPECT_FALSE(ui->Has(L("os_av_cloud") + "##section"));
  EXPECT_TRUE(ui->Has(L("os_av_fast_scan") + "##scan"));
}

TEST_F(OsAppsUiTest, CalendarNoteIsTypedKeptInTheSaveAndShownEscaped) {
  const auto today = [] { return OsDate{2026, 12, 17}; };
  auto& cal = Show(std::make_unique<OsCalendarApp>(today), 3);
  ExpectNoRawKeys();
  ASSERT_TRUE(ui->Click(">##nextMonth")) << ui->Drawn();
  EXPECT_EQ(cal.calendar.Heading(), "2027, January");
  ASSERT_TRUE(ui->Click("<##prevMonth"));
  EXPECT_EQ(cal.calendar.Heading(), "2026, December");

  ASSERT_TRUE(ui->Click("17##cell17"));  // Monday 30 November comes first
  ASSERT_TRUE(cal.EditorOpen());
  ASSERT_TRUE(ui->Click("##noteText"));
  const std::string typed = "<color=red>Launch</color> \"day\"";
  ui->Type(typed);
  ui->RunFrames(2);
  ASSERT_TRUE(ui->Click(L("os_cal_back") + "##noteBack"));
  EXPECT_FALSE(cal.EditorOpen());
  ASSERT_NE(cal.notes.Find({2026, 12, 17}), nullptr);
  EXPECT_EQ(*cal.notes.Find({2026, 12, 17}), typed);
  // What the day's tooltip draws reads exactly as typed: no tag took effect.
  EXPECT_EQ(RichText::Strip(EscapeRichText(typed)), typed);

  // A fresh calendar (the game loaded again) reads it from the slot.
  OsCalendarApp reloaded(today);
  ASSERT_NE(reloaded.notes.Find({2026, 12, 17}), nullptr);
  EXPECT_EQ(*reloaded.notes.Find({2026, 12, 17}), typed);

  // Closing the window with the editor open keeps the edit; an emptied note goes.
  ASSERT_TRUE(ui->Click("17##cell17"));
  EXPECT_EQ(cal.EditorText(), typed);
  cal.EditorText().clear();
  app->OnAppClosed();
  EXPECT_EQ(cal.notes.Find({2026, 12, 17}), nullptr);

  // Levels 1 and 2: no note opens; level 1 also has no arrows.
  Show(std::make_unique<OsCalendarApp>(today), 1);
  EXPECT_FALSE(ui->Has(">##nextMonth"));
  ASSERT_TRUE(ui->Click("17##cell17"));
  EXPECT_FALSE(static_cast<OsCalendarApp&>(*app).EditorOpen());
}

TEST_F(OsAppsUiTest, FilesBrowseFoldersSectionsAndMarks) {
  auto& tree = Show(std::make_unique<OsFilesApp>(), 3).tree;
  ExpectNoRawKeys();
  ASSERT_TRUE(ui->Click("Downloads##folder7")) << ui->Drawn();
  EXPECT_EQ(tree.Rows().size(), 6u);
  ASSERT_TRUE(ui->Click("Wirelet Desktop##file1"));
  EXPECT_EQ(tree.SelectedFolder(), 8);
  ASSERT_TRUE(ui->Click("##favourite0"));
  EXPECT_EQ(tree.Favourites().size(), 1u);
  ASSERT_TRUE(ui->Click(L("os_files_favourites") + "##fileSection"));
  ASSERT_EQ(tree.Rows().size(), 1u);
  ASSERT_TRUE(ui->Click("##favourite0"));  // unmarked: the row collapses away
  ui->RunSeconds(0.5f);
  EXPECT_FALSE(ui->Has("photo_345729.jpg##file0"));
  EXPECT_TRUE(ui->Has(L("os_files_empty")) || !tree.Rows()[0].shown);
  ASSERT_TRUE(ui->Click(L("os_files_images") + "##fileSection"));
  EXPECT_EQ(tree.Rows().size(), 21u);
  ASSERT_TRUE(ui->Click("Disk (C:)##folder0"));
  ASSERT_TRUE(ui->Click("Disk (C:)##folder0"));  // again: back to the disks
  EXPECT_EQ(tree.ListingMode(), OsFileTree::Mode::Disks);

  Show(std::make_unique<OsFilesApp>(), 1);
  EXPECT_FALSE(ui->Has("Downloads##folder7"));
  EXPECT_TRUE(ui->Has("Rigmaster / app_icon.png##file0"));
}

TEST_F(OsAppsUiTest, EmailSectionsPreviewAndMarks) {
  auto& box = Show(std::make_unique<OsEmailApp>(), 3).mailbox;
  ExpectNoRawKeys();
  ASSERT_TRUE(ui->Click("##mailMark1")) << ui->Drawn();
  ASSERT_TRUE(ui->Click(L("os_mail_sent") + "##mailSection"));
  ASSERT_TRUE(ui->Click("##mailMark0"));
  ASSERT_TRUE(ui->Click(L("os_mail_favourites") + "##mailSection"));
  EXPECT_EQ(box.Listing(), (std::vector<int>{1, 5}));
  ASSERT_TRUE(ui->Click("re: Partnership##mail1"));
  EXPECT_EQ(box.OpenedMail(), 5);
  ASSERT_TRUE(ui->Click(L("os_mail_back") + "##mailBack"));
  EXPECT_EQ(box.OpenedMail(), -1);
  ASSERT_TRUE(ui->Click("##mailMark0"));  // unmarked in the favourites: gone from the list
  EXPECT_EQ(box.Listing(), (std::vector<int>{5}));
  ASSERT_TRUE(ui->Click(L("os_mail_incoming") + "##mailSection"));
  ASSERT_TRUE(ui->Click("Daily report##mail4"));
  EXPECT_EQ(box.OpenedMail(), 4);

  // A preview left open is still open at the next opening; level 1 has no sections.
  app->OnAppClosed();
  desktop.SetLevel(OsApps::kEmail, 1);
  app->OnAppOpened(2, true);
  ui->RunFrames(2);
  EXPECT_TRUE(ui->Has(L("os_mail_back") + "##mailBack"));
  ASSERT_TRUE(ui->Click(L("os_mail_back") + "##mailBack"));
  EXPECT_FALSE(ui->Has(L("os_mail_sent") + "##mailSection"));
  EXPECT_FALSE(ui->Has("##mailMark0"));
}

}  // namespace
