// The keys and the pad on a real ImGui frame: Cancel from the keyboard and
// the pad, the letter board that B closes without the dialog under it, the
// switch that turns navigation off, and the selection's highlight.
#include <gtest/gtest.h>

#include <string>

#include "state/data.h"
#include "test_support/ui_harness.h"
#include "ui_kit/navigation.h"
#include "ui_kit/navigation_letter_board.h"
#include "ui_kit/widgets.h"

namespace {
class NavigationUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    ui.SetFrame([this](float) {
      controller.Update(UiHarness::kFrameSeconds);
      if (!open) return;
      Widgets::BeginModal("##dialog", ImVec2(700, 420), 1.0f);
      Widgets::TextField("##name", name, 400);
      if (Widgets::PillButton("OK")) ++oks;
      if (Widgets::EscapePressed()) open = false;
      Widgets::EndModal();
    });
    controller.Start();
  }
  void TearDown() override {
    LetterBoard::Close();
    Data::ResetAll();
  }

  InputController controller;
  UiHarness ui;
  bool open = true;
  std::string name;
  int oks = 0;
};

TEST_F(NavigationUiTest, EscOrBLeavesTheDialog) {
  for (const UiHarness::Hands hands : {UiHarness::Hands::Keys, UiHarness::Hands::Pad}) {
    open = true;
    ui.RunFrames(2);
    ASSERT_TRUE(ui.Press("OK", hands));
    EXPECT_GE(oks, 1);
    ui.Cancel(hands);
    EXPECT_FALSE(open);
  }
}

TEST_F(NavigationUiTest, BClosesTheLetterBoardButNotTheDialogUnderIt) {
  ui.PlugPad();
  ASSERT_TRUE(ui.TypeInto("##name", "Ab 1", UiHarness::Hands::Pad));
  EXPECT_EQ(name, "Ab 1");
  EXPECT_FALSE(LetterBoard::IsOpen());
  // The field keeps the selection when the board closes.
  ASSERT_NE(ui.Selected(), nullptr);
  EXPECT_EQ(ui.Selected()->id, "##name");
  ui.Submit(UiHarness::Hands::Pad);
  ASSERT_TRUE(LetterBoard::IsOpen());
  ui.PressPad(PadState::B);
  ui.RunFrames(2);
  EXPECT_FALSE(LetterBoard::IsOpen());
  EXPECT_TRUE(open) << "B on the board leaves only the board";
  // The dialog takes B again a quarter second after the board left it.
  ui.Cancel(UiHarness::Hands::Pad);
  EXPECT_FALSE(open);
}

TEST_F(NavigationUiTest, TheSwitchTurnsTheKeysAndThePadOff) {
  Data::SetBoolSetting("keypad_navigation", false);
  controller.UpdateKeypadNavigationState();
  ui.PlugPad();
  EXPECT_FALSE(ui.NavigateTo("OK", UiHarness::Hands::Pad));
  EXPECT_FALSE(ui.NavigateTo("OK", UiHarness::Hands::Keys));
  Data::SetBoolSetting("keypad_navigation", true);
  controller.UpdateKeypadNavigationState();
  EXPECT_TRUE(ui.NavigateTo("OK", UiHarness::Hands::Keys));
}

TEST_F(NavigationUiTest, TheSelectedControlIsHighlightedOnlyWhileTheKeysAreInCharge) {
  ui.RunFrames(2);
  const int plain = ImGui::GetDrawData()->TotalVtxCount;
  ASSERT_TRUE(ui.NavigateTo("OK"));
  ui.RunFrames(1);
  EXPECT_TRUE(Navigation::KeysInCharge());
  EXPECT_GT(ImGui::GetDrawData()->TotalVtxCount, plain) << "the highlight adds its outline";
  // A click hands the selection to the mouse: the highlight goes.
  ASSERT_TRUE(ui.Click("OK"));
  EXPECT_FALSE(Navigation::KeysInCharge());
}
// A dialog is a focus scope: closed with the keys or the pad, it gives the
// selection back to the button that opened it, also when a second dialog
// took its place in between.
TEST(DialogScopes, ClosingADialogGivesTheSelectionBackToItsButton) {
  Data::ResetAll();
  InputController controller;
  UiHarness ui;
  int open = 0;  // 0 none, 1 the first dialog, 2 the one that replaces it
  ui.SetFrame([&](float) {
    controller.Update(UiHarness::kFrameSeconds);
    ImGui::SetNextWindowPos(ImVec2(20, 20));
    ImGui::Begin("Desk", nullptr, ImGuiWindowFlags_NoDecoration);
    Widgets::PillButton("Other");
    if (Widgets::PillButton("Open")) open = 1;
    ImGui::End();
    if (open == 0) return;
    Widgets::BeginModal(open == 1 ? "##first" : "##second", ImVec2(500, 300), 1.0f);
    if (open == 1 && Widgets::PillButton("Next")) open = 2;
    if (open == 2) Widgets::PillButton("Done");
    if (Widgets::EscapePressed()) open = 0;
    Widgets::EndModal();
  });
  controller.Start();
  for (const UiHarness::Hands hands : {UiHarness::Hands::Keys, UiHarness::Hands::Pad}) {
    ui.RunFrames(2);
    ASSERT_TRUE(ui.Press("Open", hands));
    ui.RunFrames(2);
    ASSERT_EQ(open, 1);
    ASSERT_TRUE(ui.Press("Next", hands));
    ui.RunFrames(2);
    ASSERT_EQ(open, 2);
    ui.Cancel(hands);
    ui.RunFrames(2);
    EXPECT_EQ(open, 0);
    ASSERT_NE(ui.Selected(), nullptr);
    EXPECT_EQ(ui.Selected()->id, "Open");
  }
  Data::ResetAll();
}

}  // namespace
