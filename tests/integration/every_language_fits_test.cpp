// Every language on the screens a player sees first: the main menu with its
// panels, the desktop with each taskbar app opened in turn and the
// designer's pages, drawn headless at 1600x900. A control whose label did
// not fit its box even shrunk or on two lines (so it was cut with "...") is
// listed with its language; the test fails while any is.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "designer/creation.h"
#include "shell/app_table.h"
#include "shell/main_menu_ui.h"
#include "shell/scene_controller.h"
#include "shell/ui_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/clicking_game.h"
#include "test_support/language_cases.h"

namespace {

// The screens are walked in English; at each stop the case's language is put
// on, looked at and taken off again, so the walk's own clicks find their
// labels. One case a screen and language, so the cases run side by side.
enum Screens { kDesktop, kDesigner, kMenu };

class EveryLanguageFitsTest : public ClickingGame, public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  int Screen() const { return std::get<0>(GetParam()); }
  int Language() const { return std::get<1>(GetParam()); }
  void SetLanguage(int n) {
    Data::Language = n;
    LanguageController::UpdateLanguage();
  }
  // A few frames of the screen as it is, noting every label that was cut.
  void Look(const std::string& where, float seconds = 0.4f) {
    const std::string lang(LanguageController::LanguageCode(Data::Language));
    for (float t = 0; t < seconds; t += UiHarness::kFrameSeconds) {
      ui.RunFrames(1);
      for (const UiProbe::Item& item : UiProbe::Items())
        if (item.cut) cut_.insert(lang + " | " + where + " | " + item.label);
    }
  }
  // The screen as it is in the case's language, then back to English.
  void LookInTheLanguage(const std::string& where) {
    SetLanguage(Language());
    Look(where);
    SetLanguage(0);
    ui.RunFrames(2);
  }
  // Closes the explaining pages an app's first opening shows.
  void DismissPages() {
    for (int i = 0; i < 6; ++i) {
      std::string id;
      for (const UiProbe::Item& item : UiProbe::Items())
        if (item.id.rfind("Got it##", 0) == 0) id = item.id;
      if (id.empty()) return;
      ui.Click(id);
      ui.RunSeconds(0.6f);
    }
  }
  std::string Report() const {
    std::string s;
    for (const std::string& line : cut_) s += "\n  " + line;
    return s;
  }

  // The desktop and every taskbar app.
  void WalkTheDesktop() {
    UIController& desk = *UIController::Instance;
    LookInTheLanguage("desktop");
    for (const AppTableEntry& app : AppTable::kApps) {
      if (app.view.empty() || app.id == AppTable::kDesigner) continue;
      desk.OpenApp(app.id);
      ui.RunSeconds(1.0f);
      if (!desk.IsOnTop(app.id)) continue;  // not on this company's taskbar yet
      LookInTheLanguage(std::string(app.view));
      // An app's first opening may explain it in a panel of its own.
      DismissPages();
      desk.CloseApp();
      ui.RunSeconds(1.0f);
    }
  }

  // The designer's pages, from its offices to the price.
  void WalkTheDesigner() {
    ASSERT_TRUE(Press("Designer")) << ui.Drawn();
    ui.RunSeconds(0.5f);
    LookInTheLanguage("designer offices");
    ASSERT_TRUE(Press(Variables::OfficeTitle(0, true)));
    ASSERT_TRUE(Press("##series"));
    ui.Type("Fit");
    ASSERT_TRUE(Press("##model"));
    ui.Type("1");
    ui.RunSeconds(0.3f);
    LookInTheLanguage("designer name page");
    ASSERT_NE(Creation::Instance, nullptr);
    Creation& designer = *Creation::Instance;
    ASSERT_TRUE(Press(designer.ConfirmButtonText()));
    for (int guard = 0; guard < 16; ++guard) {
      ui.RunSeconds(0.5f);
      LookInTheLanguage("designer page " + std::to_string(designer.Page()));
      if (designer.Page() >= designer.PricePage()) break;
      designer.NextPage();
    }
  }

  // The main menu and its panels, all in the case's language.
  void WalkTheMenu() {
    ASSERT_TRUE(Press("Menu"));
    ASSERT_TRUE(Press("Main menu"));
    ASSERT_TRUE(ui.RunUntil([] { return SceneController::CurrentScene == SceneController::kMenuScene; }, 10.0f));
    ui.RunSeconds(2.0f);
    ASSERT_NE(MainMenuUI::Instance, nullptr);
    SetLanguage(Language());
    MainMenuUI& menu = *MainMenuUI::Instance;
    Look("main menu");
    for (int panel : {MainMenuUI::kSettings, MainMenuUI::kSaveSlots, MainMenuUI::kNewGame}) {
      menu.MenuButtonClick(panel);
      Look("menu panel " + std::to_string(panel), 0.8f);
      ui.PressEscape();
      ui.RunSeconds(0.8f);
    }
    menu.ShowLanguagePanel();
    Look("language panel", 0.8f);
    menu.CloseLanguagePanel();
    ui.RunSeconds(0.8f);
    SetLanguage(0);
  }

  std::set<std::string> cut_;
};

TEST_P(EveryLanguageFitsTest, NoLabelIsCut) {
  ASSERT_TRUE(FoundCompany("Fit Works"));
  ASSERT_TRUE(Press("Skip tutorial"));
  ui.RunSeconds(1.0f);
  switch (Screen()) {
    case kDesktop:
      WalkTheDesktop();
      break;
    case kDesigner:
      WalkTheDesigner();
      break;
    case kMenu:
      WalkTheMenu();
      break;
  }
  if (HasFatalFailure()) return;
  EXPECT_TRUE(cut_.empty()) << cut_.size() << " labels cut (language | screen | label):" << Report();
}

using ScreenAndLanguage = std::tuple<int, int>;

std::string CaseName(const ::testing::TestParamInfo<ScreenAndLanguage>& info) {
  static const char* const kScreens[] = {"Desktop", "Designer", "Menu"};
  return std::string(kScreens[std::get<0>(info.param)]) + "_" +
         LanguageCaseName(::testing::TestParamInfo<int>(std::get<1>(info.param), 0));
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryLanguageFitsTest,
                         ::testing::Combine(::testing::Values(kDesktop, kDesigner, kMenu), EveryLanguage()), CaseName);

}  // namespace
