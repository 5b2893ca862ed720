// The window list a player opens with Ctrl+Tab: on the first day of a game,
// with the tutorial's panel over the desktop and an app window, every window
// it offers has a readable title, and Ctrl+Tab moves the keys between the
// tutorial and the windows under it.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rewards/tutorial.h"
#include "shell/app_table.h"
#include "shell/ui_controller.h"
#include "test_support/clicking_game.h"

namespace {

class WindowListTest : public ClickingGame {
 protected:
  // A new company on its first day with the designer open over the desktop.
  UIController& DesignerOpen() {
    EXPECT_TRUE(FoundCompany("List Works"));
    UIController& desk = *UIController::Instance;
    desk._appDelay = 0;
    desk.OpenApp(AppTable::kDesigner);
    ui.RunSeconds(0.7f);
    EXPECT_TRUE(desk.IsOnTop(AppTable::kDesigner));
    return desk;
  }
};

// The part of a window's name that ImGui shows.
std::string Title(const ImGuiWindow* w) {
  const char* name = w->Name;
  return std::string(name, ImGui::FindRenderedTextEnd(name));
}

// The titles the window list shows, front first, as ImGui lists them: the
// top-level windows drawn last frame that keys may focus.
std::vector<std::string> ListedTitles() {
  std::vector<std::string> titles;
  ImGuiContext& g = *ImGui::GetCurrentContext();
  for (int n = g.WindowsFocusOrder.Size - 1; n >= 0; --n) {
    ImGuiWindow* w = g.WindowsFocusOrder[n];
    if (!w->WasActive || w != w->RootWindow || (w->Flags & ImGuiWindowFlags_NoNavFocus)) continue;
    titles.push_back(Title(w));
  }
  return titles;
}

std::string Joined(const std::vector<std::string>& titles) {
  std::string all;
  for (const std::string& t : titles) all += "[" + t + "] ";
  return all;
}

TEST_F(WindowListTest, EveryListedWindowHasATitleAndCtrlTabReachesTheTutorial) {
  DesignerOpen();
  if (HasFailure()) return;

  const std::vector<std::string> titles = ListedTitles();
  for (const std::string& t : titles) EXPECT_NE(t, "") << "an untitled window is listed: " << Joined(titles);
  for (const char* wanted : {"Tutorial", "Desktop", "Designer"})
    EXPECT_NE(std::find(titles.begin(), titles.end(), wanted), titles.end()) << wanted << " in " << Joined(titles);

  // Ctrl+Tab hands the keys from the app window to the tutorial and back.
  auto focused = [] {
    ImGuiWindow* w = ImGui::GetCurrentContext()->NavWindow;
    return w ? Title(w->RootWindow) : std::string();
  };
  ASSERT_EQ(focused(), "Designer");
  ui.PressKeyWith(ImGuiKey_Tab, true);
  EXPECT_EQ(focused(), "Tutorial");
  ui.PressKeyWith(ImGuiKey_Tab, true);
  EXPECT_EQ(focused(), "Designer");
}

TEST_F(WindowListTest, TheInGameMenuAndTheDesktopUnderItAreListedByTitle) {
  UIController& desk = DesignerOpen();
  if (HasFailure()) return;
  desk.ClickMenuButton();
  ui.RunSeconds(0.5f);
  ASSERT_TRUE(desk.menuPanelOpen);

  const std::vector<std::string> titles = ListedTitles();
  for (const std::string& t : titles) EXPECT_NE(t, "") << "an untitled window is listed: " << Joined(titles);
  EXPECT_NE(std::find(titles.begin(), titles.end(), "Game paused"), titles.end()) << Joined(titles);
}

// A dialog drawn over the desktop as a modal card (the tutorial's factory
// page) is listed by its heading, the hidden part of its name unchanged.
TEST_F(WindowListTest, AModalDialogIsListedByItsHeading) {
  DesignerOpen();
  if (HasFailure()) return;
  ASSERT_NE(TrainingController::Instance, nullptr);
  TrainingController::Instance->ShowFactoryInfo();
  ui.RunSeconds(0.7f);

  const std::string id = "###tutorial_page" + std::to_string(static_cast<int>(TrainingController::Page::Factory));
  const ImGuiWindow* page = ImGui::FindWindowByName(id.c_str());
  ASSERT_NE(page, nullptr) << Joined(ListedTitles());
  const std::vector<std::string> titles = ListedTitles();
  EXPECT_NE(Title(page), "");
  EXPECT_NE(Title(page), "Dialog") << "the page has a heading of its own";
  EXPECT_NE(std::find(titles.begin(), titles.end(), Title(page)), titles.end()) << Joined(titles);
  for (const std::string& t : titles) EXPECT_NE(t, "") << "an untitled window is listed: " << Joined(titles);
}

// The new-game panel over the main menu is listed by its heading too.
TEST_F(WindowListTest, TheNewGamePanelIsListedByItsHeading) {
  for (const char* label : {"English", "New game"}) ASSERT_TRUE(Press(label));
  ui.RunSeconds(0.5f);
  const std::vector<std::string> titles = ListedTitles();
  for (const std::string& t : titles) EXPECT_NE(t, "") << "an untitled window is listed: " << Joined(titles);
  EXPECT_NE(std::find(titles.begin(), titles.end(), "A new company"), titles.end()) << Joined(titles);
}

}  // namespace
