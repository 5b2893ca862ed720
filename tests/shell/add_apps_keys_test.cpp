// The add-apps list worked with the arrow keys: it is a ring, so Down past
// its last row comes to the first and Up from the first to the last.
#include <gtest/gtest.h>
#include <imgui.h>

#include <set>

#include "shell/ui_controller.h"
#include "test_support/clicking_game.h"

namespace {

using AddAppsKeysTest = ClickingGame;

TEST_F(AddAppsKeysTest, DownPastTheLastRowComesToTheFirst) {
  ASSERT_TRUE(FoundCompany("Ring Works"));
  UIController& desk = *UIController::Instance;
  int open = 0;
  for (const UIController::AppItem& row : desk._addApps) open += row.locked ? 0 : 1;
  desk.ClickAddApps();
  ui.RunSeconds(0.7f);
  ASSERT_TRUE(ui.NavigateTo("Open")) << ui.Drawn();
  ASSERT_GT(open, 1);
  auto selected = [&] { return ui.Selected() ? ui.Selected()->imguiId : 0u; };
  auto press = [&](ImGuiKey key) {
    ui.PressKey(key);
    ui.RunFrames(2);
    return selected();
  };
  // Walking down as many rows as the list has comes round to where it
  // started, through every row once (without the ring it would stop at the last).
  const ImGuiID start = selected();
  std::set<ImGuiID> visited{start};
  ImGuiID at = start;
  for (int i = 1; i < open; ++i) visited.insert(at = press(ImGuiKey_DownArrow));
  EXPECT_EQ(static_cast<int>(visited.size()), open);
  EXPECT_EQ(press(ImGuiKey_DownArrow), start);
  // And back up again.
  EXPECT_EQ(press(ImGuiKey_UpArrow), at);
}

}  // namespace
