// Every modal panel and dialog of the desktop and the main menu, clicked as a
// player clicks them: each is opened, each of its buttons pressed and Esc
// tried, and what the player meant must happen. A panel that takes the
// focus every frame, or a dialog without a way out, fails here.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/screen_factory.h"
#include "platform/key_value_store.h"
#include "release/presentation.h"
#include "release/selling_component.h"
#include "shell/main_menu_ui.h"
#include "shell/scene_controller.h"
#include "shell/settings_script.h"
#include "shell/ui/desktop_gallery.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/menu_art.h"
#include "shell/ui/settings_panel.h"
#include "shell/ui_controller.h"
#include "simulation/time_controller.h"
#include "simulation/ui/new_game_panel.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/social_platforms_controller.h"
#include "test_support/clicking_game.h"
#include "test_support/desktop_fixture.h"
#include "test_support/ui_harness.h"
#include "tools/ui/feedback_panel.h"

namespace {

// The desktop of a running game with its overlays, the screens it leaves
// for and its quitting recorded instead of done.
class DesktopModalsTest : public DesktopUiTest {
 protected:
  void SetUp() override {
    MakeLogic();
    finance->hooks.loadScene = [this](const std::string& scene) { scenes.push_back(scene); };
    finance->hooks.loadMonthBackup = [this] { ++backupsLoaded; };
    hub->loadScene = [this](const std::string& scene) { scenes.push_back(scene); };
    hub->quit = [this] { ++quits; };
    MakeView();
    DesktopGallery::ShowDesktop(*hub);
    clock->Start();
    clock->TimeScaleButton(1);
    ShowFrames();
  }

  // The in-game menu opened from the top bar's button, faded in.
  void OpenMenu() {
    ASSERT_TRUE(ui.Click("Menu")) << ui.Drawn();
    ui.RunSeconds(0.4f);
    ASSERT_TRUE(hub->menuPanelOpen);
    ASSERT_TRUE(ui.Has("Resume")) << ui.Drawn();
  }

  std::vector<std::string> scenes;
  int quits = 0;
  int backupsLoaded = 0;
};

TEST_F(DesktopModalsTest, TheInGameMenuAnswersEachOfItsButtonsAndEsc) {
  OpenMenu();
  EXPECT_EQ(TimeController::TactSpeed, 0);  // the menu pauses the game
  // The backdrop holds the clicks meant for the desktop under it.
  ASSERT_TRUE(ui.Click("Fast"));
  EXPECT_EQ(TimeController::TactSpeed, 0);
  EXPECT_TRUE(hub->menuPanelOpen);

  ASSERT_TRUE(ui.Click("Resume"));
  ui.RunSeconds(0.4f);
  EXPECT_FALSE(hub->menuPanelOpen);
  EXPECT_FALSE(hub->menuPanelActive);
  EXPECT_FALSE(ui.Has("Resume"));
  EXPECT_EQ(TimeController::TactSpeed, 1);  // the game goes on as it was

  OpenMenu();
  ui.PressEscape();
  ui.RunSeconds(0.4f);
  EXPECT_FALSE(hub->menuPanelOpen);
  EXPECT_FALSE(ui.Has("Resume"));
  EXPECT_EQ(TimeController::TactSpeed, 1);

  OpenMenu();
  ASSERT_TRUE(ui.Click("Main menu"));
  EXPECT_EQ(scenes, std::vector<std::string>{"SampleScene"});

  OpenMenu();
  ui.PressEscape();
  ui.RunSeconds(0.4f);
  OpenMenu();
  ASSERT_TRUE(ui.Click("Save and quit"));
  EXPECT_EQ(quits, 1);
}

// The expense toasts lie over every window: while a dialog is up they wait
// instead of covering it (nothing more is drawn over the whole screen).
TEST_F(DesktopModalsTest, ThePadsStartOpensTheInGameMenuOncePerPress) {
  ui.PlugPad();
  PadState held;
  held.connected = true;
  held.down[PadState::Start] = true;
  ui.SetPad(held);
  ui.RunSeconds(0.4f);
  EXPECT_TRUE(hub->menuPanelOpen);
  // Leaving the menu while Start is still held does not open it again.
  ASSERT_TRUE(ui.Click("Resume")) << ui.Drawn();
  ui.RunSeconds(0.4f);
  EXPECT_FALSE(hub->menuPanelOpen);
  ui.PlugPad();
  ui.PressPad(PadState::Start);
  ui.RunSeconds(0.4f);
  EXPECT_TRUE(hub->menuPanelOpen);
}

TEST_F(DesktopModalsTest, ExpenseToastsWaitWhileADialogIsUp) {
  auto overEverything = [] { return ImGui::GetForegroundDrawList()->VtxBuffer.Size; };
  const int plain = overEverything();
  hub->ShowExpenses("Monthly expenses", 1850000);
  ui.RunSeconds(0.4f);
  ASSERT_GT(overEverything(), plain);  // shown on the bare desktop
  ui.RunSeconds(3.0f);
  OpenMenu();
  const int withMenu = overEverything();
  hub->ShowExpenses("Marketing", 25000);
  ui.RunSeconds(0.4f);
  EXPECT_EQ(overEverything(), withMenu);
}

TEST_F(DesktopModalsTest, TheLoanNoticeClosesByItsButtonOrEscAndHoldsTheDesktopMeanwhile) {
  finance->loanPanelOpen = true;
  finance->loanText = "The bank lent you money.";
  ui.RunFrames(3);
  ASSERT_TRUE(ui.Has("Understood")) << ui.Drawn();
  ASSERT_TRUE(ui.Click("Menu"));
  EXPECT_FALSE(hub->menuPanelOpen);
  ASSERT_TRUE(ui.Click("Understood"));
  EXPECT_FALSE(finance->loanPanelOpen);
  EXPECT_FALSE(ui.Has("Understood"));

  finance->loanPanelOpen = true;
  ui.RunFrames(3);
  ui.PressEscape();
  EXPECT_FALSE(finance->loanPanelOpen);
  // With the notice gone the desktop takes clicks again.
  ASSERT_TRUE(ui.Click("Menu"));
  EXPECT_TRUE(hub->menuPanelOpen);
}

TEST_F(DesktopModalsTest, TheBankruptPanelOffersLastMonthAndTheMenuAndEscChoosesNeither) {
  finance->bankruptPanelOpen = true;
  finance->loadLastMonthButtonShown = true;
  ui.RunFrames(3);
  ui.PressEscape();  // a lost game is answered by a choice, never by Esc
  EXPECT_TRUE(finance->bankruptPanelOpen);
  EXPECT_TRUE(scenes.empty());
  ASSERT_TRUE(ui.Click("Menu"));
  EXPECT_FALSE(hub->menuPanelOpen);

  ASSERT_TRUE(ui.Click("Load last month")) << ui.Drawn();
  EXPECT_EQ(backupsLoaded, 1);
  ASSERT_TRUE(ui.Click("Back to the main menu"));
  EXPECT_EQ(scenes, std::vector<std::string>{"SampleScene"});

  // Without a backup only the way to the menu is offered.
  finance->loadLastMonthButtonShown = false;
  ui.RunFrames(2);
  EXPECT_FALSE(ui.Has("Load last month"));
  EXPECT_TRUE(ui.Has("Back to the main menu"));
}

TEST_F(DesktopModalsTest, TheSaleDialogGivesADiscountOrClosesByCancelOrEsc) {
  ASSERT_TRUE(hub->sellings);
  SellingsPanel& sellings = *hub->sellings;
  ASSERT_FALSE(sellings._sellingComponents.empty());
  const SellingComponent& product = sellings._sellingComponents[0];
  const std::string priceKey = product._key + "Price" + std::to_string(product._id);
  const int32_t price = Data::GetInt(priceKey);
  auto openDialog = [&] {
    // A click on the row shows its side panel with the sale button (and a
    // second click hides it again).
    if (!product._sidePanelActive) {
      ASSERT_TRUE(ui.Click(product.title)) << ui.Drawn();
    }
    ASSERT_TRUE(ui.WaitFor("Sale", 2.0f)) << ui.Drawn();
    ASSERT_TRUE(ui.Click("Sale"));
    ui.RunSeconds(0.3f);
    ASSERT_TRUE(sellings.saleDialogOpen);
    ASSERT_TRUE(ui.Has("Cancel")) << ui.Drawn();
  };

  openDialog();
  ASSERT_TRUE(ui.Click("Cancel"));
  EXPECT_FALSE(sellings.saleDialogOpen);
  EXPECT_EQ(Data::GetInt(priceKey), price);

  openDialog();
  ui.PressEscape();
  EXPECT_FALSE(sellings.saleDialogOpen);
  EXPECT_EQ(Data::GetInt(priceKey), price);

  openDialog();
  const std::string discount = "-" + std::to_string(SellingsPanel::kSalePercents[0]) + "%";
  ASSERT_TRUE(ui.Click(discount)) << ui.Drawn();
  EXPECT_FALSE(sellings.saleDialogOpen);
  EXPECT_LT(Data::GetInt(priceKey), price);
}

// The main menu's own panels, on the real menu screen.
class MenuModalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    languageWasLoaded = LanguageController::Inited();
    LanguageController::UpdateLanguage();
    // A profile that has chosen its language (a first start asks for it).
    Data::SetIntSetting("Language", 0);
    Data::SetStringSetting("ProfileVersion", "1.0.0");
    SceneController::CurrentScene = SceneController::kMenuScene;
    scenes = std::make_unique<SceneController>(MakeGameScreen);
    scenes->ShowDirectly(SceneController::kMenuScene);
    ui.SetFrame([this](float dt) { scenes->Frame(dt); });
    ui.RunSeconds(1.0f);
    menu = dynamic_cast<MainMenuScreen*>(scenes->CurrentScreen());
    ASSERT_NE(menu, nullptr);
  }
  void TearDown() override {
    scenes.reset();
    Data::ResetAll();
    SceneController::CurrentScene = 0;
    if (!languageWasLoaded) LanguageController::Reset();
  }

  UiHarness ui;
  std::unique_ptr<SceneController> scenes;
  MainMenuScreen* menu = nullptr;
  bool languageWasLoaded = false;
};

TEST_F(MenuModalsTest, TheAboutPanelClosesByItsButtonOrEsc) {
  ASSERT_TRUE(ui.WaitFor("About")) << ui.Drawn();
  ASSERT_TRUE(ui.Click("About"));
  ui.RunSeconds(0.3f);
  ASSERT_TRUE(menu->Menu().infoPanel);
  // The menu's buttons under the panel take no clicks.
  EXPECT_FALSE(ui.Click("New game"));
  ASSERT_TRUE(ui.Click("Close")) << ui.Drawn();
  EXPECT_FALSE(menu->Menu().infoPanel);
  ui.RunSeconds(0.3f);

  ASSERT_TRUE(ui.Click("About"));
  ui.RunSeconds(0.3f);
  ASSERT_TRUE(menu->Menu().infoPanel);
  ui.PressEscape();
  EXPECT_FALSE(menu->Menu().infoPanel);
  ui.RunSeconds(0.3f);
  EXPECT_TRUE(ui.WaitFor("New game", 1.0f));
}

// A dialog ignores Esc for its first quarter second, so a press meant for
// what was in front before does not close it; the dialog a closing one
// covered waits the same before it takes Esc again.
TEST_F(MenuModalsTest, ADialogTakesEscOnlyAQuarterSecondAfterItComesToTheFront) {
  ASSERT_TRUE(ui.WaitFor("Settings")) << ui.Drawn();
  SettingsScript& s = menu->Settings();
  ASSERT_TRUE(ui.Click("Settings"));
  ASSERT_TRUE(s.settingsOpen);
  ui.PressEscapeAtOnce();
  EXPECT_TRUE(s.settingsOpen);
  ui.RunSeconds(0.3f);
  ui.PressEscapeAtOnce();
  EXPECT_FALSE(s.settingsOpen);

  ui.RunSeconds(0.3f);
  ASSERT_TRUE(ui.Click("Settings"));
  ui.RunSeconds(0.3f);
  ASSERT_TRUE(ui.Click("Language"));
  MainMenuUI& m = menu->Menu();
  ASSERT_TRUE(m.languagePanel.active);
  ui.RunSeconds(0.3f);
  ui.PressEscapeAtOnce();
  ASSERT_TRUE(ui.RunUntil([&] { return !m.languagePanel.active; }, 1.0f));
  ui.RunFrames(1);
  ui.PressEscapeAtOnce();
  EXPECT_TRUE(s.settingsOpen);  // the settings came to the front just now
  ui.RunSeconds(0.3f);
  ui.PressEscapeAtOnce();
  EXPECT_FALSE(s.settingsOpen);
}

TEST_F(MenuModalsTest, TheLanguageAndSaveTooBigPanelsCloseByTheirButtonsOrEsc) {
  ASSERT_TRUE(ui.WaitFor("New game")) << ui.Drawn();
  MainMenuUI& m = menu->Menu();
  m.ShowLanguagePanel();
  ui.RunFrames(2);
  ASSERT_TRUE(ui.Has("English")) << ui.Drawn();
  ASSERT_TRUE(ui.Click("English"));
  ui.RunSeconds(0.5f);
  EXPECT_FALSE(m.languagePanel.active);
  EXPECT_EQ(Data::GetIntSetting("Language", -1), 0);
  m.ShowLanguagePanel();
  ui.RunFrames(2);
  ui.PressEscape();
  ui.RunSeconds(0.5f);
  EXPECT_FALSE(m.languagePanel.active);

  MainMenuUI::ShowSaveFileTooBig();
  ui.RunSeconds(0.5f);
  ASSERT_TRUE(m.saveFileTooBigPanel.active);
  ASSERT_TRUE(ui.Click("Close")) << ui.Drawn();
  ui.RunSeconds(0.5f);
  EXPECT_FALSE(m.saveFileTooBigPanel.active);
  MainMenuUI::ShowSaveFileTooBig();
  ui.RunSeconds(0.5f);
  ui.PressEscape();
  ui.RunSeconds(0.5f);
  EXPECT_FALSE(m.saveFileTooBigPanel.active);
  EXPECT_TRUE(ui.WaitFor("New game", 1.0f));
}

TEST_F(MenuModalsTest, TheNewGamePanelGoesBackStepByStepByItsButtonsAndEsc) {
  ASSERT_TRUE(ui.WaitFor("New game")) << ui.Drawn();
  Initialization& init = menu->NewGame().Controller();
  ASSERT_TRUE(ui.Click("New game"));
  ui.RunSeconds(0.4f);
  ASSERT_EQ(init.CurrentStep(), Initialization::Step::Name);
  ASSERT_TRUE(ui.Click("Back")) << ui.Drawn();
  EXPECT_EQ(init.CurrentStep(), Initialization::Step::Closed);
  ui.RunSeconds(0.4f);

  ASSERT_TRUE(ui.Click("New game"));
  ui.RunSeconds(0.4f);
  ASSERT_TRUE(ui.Click("##company_name")) << ui.Drawn();
  ui.Type("Esc Works");
  ASSERT_TRUE(ui.Click("Next"));
  ui.RunSeconds(0.4f);
  ASSERT_EQ(init.CurrentStep(), Initialization::Step::Logo);
  ASSERT_TRUE(ui.Click("Back"));
  EXPECT_EQ(init.CurrentStep(), Initialization::Step::Name);
  ui.RunSeconds(0.4f);
  ASSERT_TRUE(ui.Click("Next"));
  ui.RunSeconds(0.4f);
  ASSERT_EQ(init.CurrentStep(), Initialization::Step::Logo);
  // The picture chooser over the logo step closes by its cancel button and
  // by Esc, and its Esc leaves the logo step where it is.
  ASSERT_TRUE(ui.Click("Picture from file...")) << ui.Drawn();
  ASSERT_TRUE(menu->NewGame().IsOpen());
  ASSERT_TRUE(ui.Has("Cancel")) << ui.Drawn();
  ASSERT_TRUE(ui.Click("Cancel"));
  EXPECT_FALSE(ui.Has("Cancel"));
  ASSERT_TRUE(ui.Click("Picture from file..."));
  ASSERT_TRUE(ui.Has("Cancel"));
  ui.PressEscape();
  EXPECT_FALSE(ui.Has("Cancel"));
  EXPECT_EQ(init.CurrentStep(), Initialization::Step::Logo);
  ASSERT_TRUE(ui.Click("Next"));
  ui.RunSeconds(0.4f);
  ASSERT_EQ(init.CurrentStep(), Initialization::Step::Mode);
  ui.PressEscape();
  EXPECT_EQ(init.CurrentStep(), Initialization::Step::Logo);
  ui.PressEscape();
  EXPECT_EQ(init.CurrentStep(), Initialization::Step::Name);
  ui.PressEscape();
  EXPECT_EQ(init.CurrentStep(), Initialization::Step::Closed);
  ui.RunSeconds(0.4f);
  EXPECT_TRUE(ui.WaitFor("New game", 1.0f));
}

TEST_F(MenuModalsTest, TheRivalNamesPanelClosesByDoneOrEsc) {
  ASSERT_TRUE(ui.WaitFor("Rival companies")) << ui.Drawn();
  ASSERT_TRUE(ui.Click("Rival companies"));
  ui.RunSeconds(0.3f);
  ASSERT_TRUE(ui.Has("Done")) << ui.Drawn();
  ASSERT_TRUE(ui.Click("Done"));
  EXPECT_FALSE(menu->NewGame().IsOpen());
  ui.RunSeconds(0.3f);

  ASSERT_TRUE(ui.Click("Rival companies"));
  ui.RunSeconds(0.3f);
  ASSERT_TRUE(menu->NewGame().IsOpen());
  ui.PressEscape();
  EXPECT_FALSE(menu->NewGame().IsOpen());
}

TEST_F(MenuModalsTest, TheSettingsPanelStepsEveryRowBothWaysAndClosesByEveryWayOut) {
  ASSERT_TRUE(ui.WaitFor("Settings")) << ui.Drawn();
  ASSERT_TRUE(ui.Click("Settings"));
  SettingsScript& s = menu->Settings();
  ASSERT_TRUE(s.settingsOpen);
  ASSERT_FALSE(s.rows.empty());
  // Opening stores every row's current choice; each arrow moves it one way.
  for (SettingsScript::Setting& row : s.rows) {
    const int start = row._selValue;
    ASSERT_GE(start, 0) << row.key;
    EXPECT_NE(row.valueText, "") << row.key;
    ASSERT_TRUE(ui.Click(">##" + row.key)) << row.key << ": " << ui.Drawn();
    EXPECT_EQ(row._selValue, (start + 1) % static_cast<int>(row.Count())) << row.key;
    ASSERT_TRUE(ui.Click("<##" + row.key)) << row.key;
    EXPECT_EQ(row._selValue, start) << row.key;
  }
  ASSERT_TRUE(ui.Click(">##Fps"));
  EXPECT_EQ(Data::GetIntSetting("Fps", 0), 90);
  ASSERT_TRUE(ui.Click(">##FullScreen"));
  EXPECT_FALSE(Data::GetBoolSetting("FullScreen", true));
  EXPECT_EQ(KeyValueStore::Instance().GetInt("FullScreen", -1), 0);
  // The number format starts as the language writes it, which stores nothing;
  // the player's own choice is kept.
  const auto numbers = std::find_if(s.rows.begin(), s.rows.end(),
                                    [](const SettingsScript::Setting& row) { return row.key == "number_separator"; });
  ASSERT_NE(numbers, s.rows.end());
  EXPECT_EQ(Data::GetStringSetting("number_separator", "?"), "");
  EXPECT_EQ(numbers->valueText, LanguageController::GetCapString("setting_number_separator_language"));
  ASSERT_TRUE(ui.Click(">##number_separator"));
  EXPECT_EQ(Data::GetStringSetting("number_separator", "?"), ",");
  EXPECT_EQ(numbers->valueText, "1,000,000");

  // The cloud buttons, signed out and signed in (no service answers here).
  ASSERT_TRUE(ui.Click("Sign in")) << ui.Drawn();
  SocialPlatformsController::Authentificated = true;
  ui.RunFrames(1);
  ASSERT_TRUE(ui.Click("Save to cloud")) << ui.Drawn();
  // This profile has no game: nothing is written, and a notice says why.
  ui.RunSeconds(0.4f);
  ASSERT_EQ(menu->Menu().storageNotices, std::vector<std::string>{"notice_cloud_no_game"});
  ASSERT_TRUE(ui.Click(LanguageController::GetCapString("menu_close"))) << ui.Drawn();
  ui.RunSeconds(0.4f);
  ASSERT_TRUE(ui.Click("Load from cloud"));
  ASSERT_TRUE(ui.Click("Choose a cloud save"));
  SocialPlatformsController::Authentificated = false;

  // The language button opens the language panel over the settings.
  ASSERT_TRUE(ui.Click("Language"));
  ui.RunFrames(1);
  ASSERT_TRUE(menu->Menu().languagePanel.active);
  EXPECT_FALSE(ui.Click("Close"));  // the settings under it take no clicks
  ASSERT_TRUE(ui.Click("English"));
  ui.RunSeconds(0.4f);
  EXPECT_FALSE(menu->Menu().languagePanel.active);
  EXPECT_TRUE(s.settingsOpen);

  // The feedback button leaves the settings for the feedback form; the
  // form leaves by its close button and by Esc, back to the menu.
  ASSERT_NE(FeedbackPanel::Instance, nullptr);
  for (bool esc : {false, true}) {
    ASSERT_TRUE(ui.Click("Send feedback")) << ui.Drawn();
    EXPECT_FALSE(s.settingsOpen);
    ui.RunSeconds(0.4f);
    ASSERT_TRUE(FeedbackPanel::Instance->IsOpen());
    ASSERT_TRUE(ui.Has("Bug")) << ui.Drawn();
    EXPECT_FALSE(ui.Click("New game"));  // the menu under the form waits
    if (esc)
      ui.PressEscape();
    else
      ASSERT_TRUE(ui.Click("Close")) << ui.Drawn();
    EXPECT_FALSE(FeedbackPanel::Instance->IsOpen()) << esc;
    ui.RunSeconds(0.4f);
    EXPECT_FALSE(ui.Has("Bug"));
    ASSERT_TRUE(ui.Click("Settings"));
  }

  // Deleting everything asks first; Cancel and Esc keep everything.
  ASSERT_TRUE(ui.Click("Delete all data"));
  ASSERT_TRUE(ui.Has("Delete everything")) << ui.Drawn();
  ASSERT_TRUE(ui.Click("Cancel"));
  EXPECT_FALSE(s.deleteAllConfirm);
  EXPECT_TRUE(s.settingsOpen);
  ASSERT_TRUE(ui.Click("Delete all data"));
  ui.PressEscape();
  EXPECT_FALSE(s.deleteAllConfirm);
  EXPECT_TRUE(s.settingsOpen);  // that Esc closed only the question

  ASSERT_TRUE(ui.Click("Close"));
  EXPECT_FALSE(s.settingsOpen);
  ASSERT_TRUE(ui.Click("Settings"));
  auto fullScreenRow = std::find_if(s.rows.begin(), s.rows.end(), [](const auto& r) { return r.key == "FullScreen"; });
  ASSERT_NE(fullScreenRow, s.rows.end());
  EXPECT_EQ(fullScreenRow->_selValue, 1);  // the screen row still says "Window"
  ui.PressEscape();
  EXPECT_FALSE(s.settingsOpen);
  EXPECT_TRUE(ui.WaitFor("New game", 1.0f));
}

TEST_F(MenuModalsTest, TheSaveSlotPanelPressesEveryButtonOfItsRowsAndShowsTheDamagedSlot) {
  ASSERT_TRUE(ui.WaitFor("Save slots")) << ui.Drawn();
  for (int n = 0; n < 2; ++n) {
    Data::LoadSave(n);
    Data::SetInt("Tag", n);
    Data::SetString("CompanyName", "Company " + std::to_string(n));
    Data::Save();
  }
  KeyValueStore::Instance().SetString(Data::SaveKey(2), "{\"Ints\":");
  Data::SetIntSetting("SavesAmount", 3);
  Data::SetIntSetting("SaveId", 0);
  Data::Save();
  Data::FinishWrites();
  Data::Initialize();
  Data::TakeNotices();
  menu->Menu().storageNotices.clear();
  menu->Menu().storageNoticePanel.active = false;
  SettingsScript& s = menu->Settings();

  ASSERT_TRUE(ui.Click("Save slots"));
  ASSERT_TRUE(s.savesOpen);
  ASSERT_EQ(s._savePrefabsList.size(), 3u);
  EXPECT_TRUE(s._savePrefabsList[2].damaged);
  EXPECT_FALSE(s._savePrefabsList[1].damaged);
  EXPECT_FALSE(ui.Click("Rename##2"));  // a damaged slot keeps its name

  ASSERT_TRUE(ui.Click("Choose##1"));
  EXPECT_EQ(Data::GetInt("Tag", -1), 1);
  ASSERT_TRUE(ui.Click("Copy##0"));
  ASSERT_EQ(s._savePrefabsList.size(), 4u);
  EXPECT_EQ(Data::GetIntSetting("SaveId", -1), 1);

  // Rename: a blank name is refused, a real one kept.
  ASSERT_TRUE(ui.Click("Rename##1"));
  ASSERT_TRUE(s._savePrefabsList[1].inEdit);
  ASSERT_TRUE(ui.Click("##company_name1")) << ui.Drawn();
  for (int i = 0; i < 12; ++i) ui.PressKey(ImGuiKey_Backspace);
  ASSERT_TRUE(ui.Click("Save##1"));
  EXPECT_TRUE(s._savePrefabsList[1].inEdit);
  ASSERT_TRUE(ui.Click("##company_name1"));
  ui.Type("Orbit");
  ASSERT_TRUE(ui.Click("Save##1"));
  EXPECT_FALSE(s._savePrefabsList[1].inEdit);
  EXPECT_EQ(Data::GetString("CompanyName", ""), "Orbit");
  // The logo button opens the logo step for this slot; Esc leaves it.
  ASSERT_TRUE(ui.Click("Rename##1"));
  ASSERT_TRUE(ui.Click("Logo##1"));
  ui.RunSeconds(0.3f);
  ASSERT_TRUE(menu->NewGame().IsOpen());
  EXPECT_TRUE(menu->NewGame().Controller().EditLogo());
  ui.PressEscape();
  ui.RunSeconds(0.3f);
  EXPECT_FALSE(menu->NewGame().IsOpen());
  EXPECT_TRUE(s.savesOpen);  // that Esc was the logo step's

  // Delete asks first; Cancel and Esc keep the slot, the button deletes it.
  ASSERT_TRUE(ui.Click("Delete##0"));
  ASSERT_TRUE(ui.Click("Cancel"));
  EXPECT_EQ(s._savePrefabsList.size(), 4u);
  ASSERT_TRUE(ui.Click("Delete##0"));
  ui.PressEscape();
  EXPECT_EQ(s._savePrefabsList.size(), 4u);
  EXPECT_TRUE(s.savesOpen);
  ASSERT_TRUE(ui.Click("Delete##0"));
  ASSERT_TRUE(ui.Click("Delete for good")) << ui.Drawn();
  ASSERT_EQ(s._savePrefabsList.size(), 3u);
  EXPECT_EQ(Data::GetIntSetting("SaveId", -1), 0);  // the chosen game, one number down
  EXPECT_EQ(Data::GetInt("Tag", -1), 1);
  EXPECT_TRUE(s._savePrefabsList[1].damaged);

  // Continue on the damaged slot says it is damaged, not old.
  ASSERT_TRUE(ui.Click("Choose##1"));
  ASSERT_TRUE(ui.Click("Close"));
  EXPECT_FALSE(s.savesOpen);
  ui.RunFrames(2);
  EXPECT_TRUE(Data::SlotDamaged(Data::GetIntSetting("SaveId", -1)));  // the button says so
  ASSERT_TRUE(ui.Click("Continue"));
  EXPECT_TRUE(menu->NewGame().OldSaveNoticeOpen());
  EXPECT_EQ(menu->NewGame().NoticeKey(), "damaged_save");
  ui.PressEscape();
  ui.RunSeconds(0.3f);
  ASSERT_TRUE(ui.Click("Save slots"));
  ui.PressEscape();
  EXPECT_FALSE(s.savesOpen);
  KeyValueStore::Instance().DeleteAll();
}

// The save slots with the keys: the list scrolls so that the row the keys
// reach shows whole, a little inside the list's edge.
TEST_F(MenuModalsTest, TheKeysWalkTheSaveSlotsAndTheListKeepsTheReachedRowInSight) {
  ASSERT_TRUE(ui.WaitFor("Save slots")) << ui.Drawn();
  constexpr int kSlots = 8;
  for (int n = 0; n < kSlots; ++n) {
    Data::LoadSave(n);
    Data::SetString("CompanyName", "Company " + std::to_string(n));
    Data::Save();
  }
  Data::SetIntSetting("SavesAmount", kSlots);
  Data::SetIntSetting("SaveId", 0);
  Data::Save();
  Data::FinishWrites();
  ASSERT_TRUE(ui.Click("Save slots"));
  ui.RunSeconds(0.3f);
  ASSERT_EQ(menu->Settings()._savePrefabsList.size(), static_cast<size_t>(kSlots));
  ImGuiWindow* list = nullptr;
  for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
    if (std::string(w->Name).find("##save_rows") != std::string::npos) list = w;
  ASSERT_NE(list, nullptr);
  const UiProbe::Item* first = ui.Find("Copy##0");
  ASSERT_NE(first, nullptr);
  const float whole = first->max.y - first->min.y;
  ASSERT_EQ(list->Scroll.y, 0.0f);

  const std::string last = "Copy##" + std::to_string(kSlots - 1);
  // Down from the first row's copy button, row by row to the last.
  ASSERT_TRUE(ui.NavigateTo("Copy##0")) << ui.Drawn();
  for (int n = 1; n < kSlots; ++n) {
    ui.PressKey(ImGuiKey_DownArrow);
    ui.RunSeconds(0.15f);
  }
  ASSERT_NE(ui.Selected(), nullptr);
  ASSERT_EQ(ui.Selected()->id, last);
  EXPECT_GT(list->Scroll.y, 0.0f);
  const UiProbe::Item* reached = ui.Find(last);
  ASSERT_NE(reached, nullptr);
  EXPECT_FLOAT_EQ(reached->max.y - reached->min.y, whole);
  // The whole row shows, not just its button: its lower edge (29 units
  // under the button) stays 10 units inside the list's.
  const float s = MenuArt::CurrentCanvas().scale;
  EXPECT_LE(reached->max.y + s * (29 + 10), list->InnerRect.Max.y + 1.0f);

  // Below the last row the keys go on to the panel's close button.
  ui.PressKey(ImGuiKey_DownArrow);
  ui.RunSeconds(0.3f);
  ASSERT_NE(ui.Selected(), nullptr);
  EXPECT_EQ(ui.Selected()->label, "Close");
  ui.PressEscape();
  EXPECT_FALSE(menu->Settings().savesOpen);
  KeyValueStore::Instance().DeleteAll();
}

// Pointing at a card's button selects it, so the keys go on from where the
// mouse was; with "select_on_hover" off it does not.
TEST_F(MenuModalsTest, PointingAtACardButtonSelectsIt) {
  ASSERT_TRUE(ui.WaitFor("Settings")) << ui.Drawn();
  ASSERT_TRUE(ui.Click("Settings"));
  for (bool hover : {false, true}) {
    Data::SetBoolSetting("select_on_hover", hover);
    ui.RunFrames(2);
    const UiProbe::Item* close = ui.Find("Close");
    ASSERT_NE(close, nullptr);
    ui.MoveMouse(ImVec2(close->min.x - 40, close->min.y - 40));
    ui.RunFrames(2);
    ui.MoveMouse(ImVec2((close->min.x + close->max.x) / 2, (close->min.y + close->max.y) / 2));
    ui.RunFrames(2);
    const UiProbe::Item* selected = ui.Selected();
    EXPECT_EQ(selected && selected->label == "Close", hover) << hover;
  }
}

TEST_F(MenuModalsTest, KeptCloudCopiesAreRestoredOrDeletedAfterAConfirmation) {
  ASSERT_TRUE(ui.WaitFor("Save slots")) << ui.Drawn();
  Data::LoadSave(0);
  Data::SetString("CompanyName", "Elsewhere");
  Data::SetIntSetting("SavesAmount", 1);
  Data::Save();
  const std::vector<uint8_t> payload = Data::ConvertSaveDataToBytes(Data::StoredTextsForCloud());
  Data::SetString("CompanyName", "Here");
  Data::Save();
  Data::FinishWrites();
  KeyValueStore& store = KeyValueStore::Instance();
  ASSERT_TRUE(store.SetString("kept-cloud", std::string(payload.begin(), payload.end())));
  ASSERT_TRUE(store.SetString("unreadable-cloud", "{\"value\":["));
  SettingsScript& s = menu->Settings();

  ASSERT_TRUE(ui.Click("Save slots"));
  ASSERT_EQ(s.keptCopies.size(), 2u);
  EXPECT_FALSE(ui.Click("Restore as slots##unreadable-cloud"));  // nothing to restore from it
  // Cancel and Esc keep the copy; the confirmation restores it as a new slot.
  ASSERT_TRUE(ui.Click("Restore as slots##kept-cloud")) << ui.Drawn();
  ASSERT_TRUE(ui.Click("Cancel"));
  ASSERT_TRUE(ui.Click("Restore as slots##kept-cloud"));
  ui.PressEscape();
  EXPECT_TRUE(s.savesOpen);
  EXPECT_EQ(s._savePrefabsList.size(), 1u);
  ASSERT_TRUE(ui.Click("Restore as slots##kept-cloud"));
  EXPECT_FALSE(ui.Click("Copy##0"));  // the list waits for the answer
  ASSERT_TRUE(ui.Click("Restore")) << ui.Drawn();
  ASSERT_EQ(s._savePrefabsList.size(), 2u);
  EXPECT_EQ(s.keptCopies, std::vector<std::string>{"unreadable-cloud"});
  ASSERT_TRUE(ui.Click("Choose##1"));
  EXPECT_EQ(Data::GetString("CompanyName"), "Elsewhere");

  ASSERT_TRUE(ui.Click("Delete##unreadable-cloud"));
  ASSERT_TRUE(ui.Click("Cancel"));
  ASSERT_TRUE(ui.Click("Delete##unreadable-cloud"));
  ui.PressEscape();
  EXPECT_TRUE(store.HasKey("unreadable-cloud"));
  ASSERT_TRUE(ui.Click("Delete##unreadable-cloud"));
  ASSERT_TRUE(ui.Click("Delete for good"));
  EXPECT_FALSE(store.HasKey("unreadable-cloud"));
  EXPECT_TRUE(s.keptCopies.empty());
  ui.PressEscape();
  EXPECT_FALSE(s.savesOpen);
  store.DeleteAll();
}

TEST_F(MenuModalsTest, ThePollAndWelcomePanelsCloseByTheirButtonsOrEsc) {
  ASSERT_TRUE(ui.WaitFor("New game")) << ui.Drawn();
  MainMenuUI& m = menu->Menu();
  for (const char* button : {"Close", "Rate the game", ""}) {
    m.pollPanel.active = true;
    m.pollPanel.alpha = 1;
    ui.RunFrames(2);
    ASSERT_TRUE(ui.Has("Close")) << ui.Drawn();
    if (*button)
      ASSERT_TRUE(ui.Click(button)) << ui.Drawn();
    else
      ui.PressEscape();
    EXPECT_FALSE(m.pollPanel.active) << button;
  }
  SettingsScript& s = menu->Settings();
  Data::SetIntSetting("Gems", 0);
  for (bool esc : {false, true}) {
    s.welcomePage = true;
    ui.RunFrames(2);
    if (esc)
      ui.PressEscape();
    else
      ASSERT_TRUE(ui.Click("Collect 250 gems")) << ui.Drawn();
    EXPECT_FALSE(s.welcomePage);
  }
  EXPECT_EQ(Data::GetIntSetting("Gems", 0), 250);  // paid once per menu
}

// Every app window of a real game and the taskbar's apps list leave on Esc.
using GameWindowsEscTest = ClickingGame;

TEST_F(GameWindowsEscTest, EveryAppWindowAndTheAppsListCloseOnEsc) {
  ASSERT_TRUE(FoundCompany("Esc Works"));
  ASSERT_TRUE(Press("Skip tutorial"));
  UIController& desk = *UIController::Instance;
  int windows = 0;
  for (const AppTableEntry& app : AppTable::kApps) {
    if (!desk.HasApp(app.id)) continue;
    desk._appDelay = 0;
    desk.OpenApp(app.id);
    ui.RunSeconds(0.7f);
    ASSERT_TRUE(desk.IsOnTop(app.id)) << app.titleKey;
    // An app's first opening may show its introduction over it: Esc
    // leaves that first, then the window.
    for (int press = 0; press < 2 && desk.appOpened; ++press) {
      ui.PressEscape();
      ui.RunSeconds(0.7f);
    }
    EXPECT_FALSE(desk.appOpened) << app.titleKey << " ignores Esc";
    if (desk.appOpened) desk.CloseApp();
    ui.RunSeconds(0.7f);
    ++windows;
  }
  EXPECT_GE(windows, 10);

  ASSERT_TRUE(Press("##add_apps"));
  ui.RunSeconds(0.4f);
  ASSERT_TRUE(desk._addAppsPanelOpened);
  ui.PressEscape();
  ui.RunSeconds(0.4f);
  EXPECT_FALSE(desk._addAppsPanelOpened);
  EXPECT_FALSE(desk.addAppsPanel.active);
}

// The notice about the saved games (shown after choosing a cloud save)
// closes on Esc as by its button, and Esc never picks this profile.
TEST_F(MenuModalsTest, TheSavedGamesNoticeClosesByItsButtonOrEsc) {
  ASSERT_TRUE(ui.WaitFor("New game")) << ui.Drawn();
  MainMenuUI& m = menu->Menu();
  for (bool esc : {false, true}) {
    Data::AddNotice("notice_cloud_write_held");
    ui.RunSeconds(0.5f);
    ASSERT_TRUE(m.storageNoticePanel.active) << esc;
    ASSERT_TRUE(ui.Has("Close")) << ui.Drawn();
    if (esc)
      ui.PressEscape();
    else
      ASSERT_TRUE(ui.Click("Close")) << ui.Drawn();
    ui.RunSeconds(0.5f);
    EXPECT_FALSE(m.storageNoticePanel.active) << esc;
  }
  EXPECT_FALSE(Data::CloudOverwriteAllowed());
  EXPECT_TRUE(ui.WaitFor("New game", 1.0f));
}

}  // namespace
