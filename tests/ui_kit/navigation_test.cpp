// The focus scopes, key clicks, list rings and scroll following of keyboard
// and gamepad navigation, with the selection kept in the test.
#include "ui_kit/navigation.h"

#include <gtest/gtest.h>

#include "state/data.h"

namespace {
// These tests drive keyboard and gamepad navigation frame by frame, with no window or real input.
// Scopes (InputPanel) aren't handed the controller, yet enabling or disabling one changes the
// controller's current panel, so the two meet through shared state. The selection goes through
// static hooks that read and write the fixture's own field. Those hooks capture the fixture, so
// TearDown clears them before it is destroyed, and it also restores the key inputs saved when the
// fixture was built.
class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Navigation::hooks.get = [this] { return selected; };
    Navigation::hooks.set = [this](Selectable s) { selected = s; };
  }
  void TearDown() override {
    Navigation::hooks = {};
    InputController::isTraining = {};
    ButtonClickOnKey::inputs = saved_;
    Data::ResetAll();
  }
  // Frames of `dt` seconds for the current scope, with Cancel down on the last one when asked.
  void Run(float seconds, bool cancelAtEnd = false, float dt = 0.05f) {
    for (float t = 0; t < seconds; t += dt) controller.Update(dt, 0, 0, 0, false);
    // The Cancel frame is added after the plain ones, so a run of 0.3 s has passed a scope's
    // quarter-second wait before Cancel arrives.
    if (cancelAtEnd) controller.Update(dt, 0, 0, 0, true);
  }

  Selectable selected;
  InputController controller;
  ButtonClickOnKey::Inputs saved_ = ButtonClickOnKey::inputs;
};

// Three distinct values that count as a selection. A default Selectable tests false and means that
// nothing is selected.
constexpr Selectable kDeskButton{11, 1}, kDialogButton{21, 2}, kOther{31, 3};

TEST_F(NavigationTest, ADialogTakesTheSelectionAndGivesItBackWithCancel) {
  InputPanel desk, dialog;
  int deskCancels = 0, dialogCancels = 0;
  desk.closeAction = [&] { ++deskCancels; };
  dialog.closeAction = [&] { ++dialogCancels; };
  dialog.onOpenSelectObject = kDialogButton;
  controller.defaultPanel = &desk;
  controller.Start();
  ASSERT_EQ(controller.panel, &desk);
  // This has to be set before the dialog opens: opening records the current selection, and closing
  // hands it back.
  selected = kDeskButton;

  dialog.OnEnable();
  EXPECT_EQ(selected, kDialogButton);
  EXPECT_EQ(controller.panel, &dialog);
  EXPECT_FALSE(desk._active);
  // Cancel is ignored for the first quarter second of the dialog.
  controller.Update(0.05f, 0, 0, 0, true);
  EXPECT_EQ(dialogCancels, 0);
  Run(0.3f, true);
  EXPECT_EQ(dialogCancels, 1);

  dialog.OnDisable();
  EXPECT_EQ(selected, kDeskButton);
  EXPECT_EQ(controller.panel, &desk);
  controller.Update(0.05f, 0, 0, 0, true);
  EXPECT_EQ(deskCancels, 0) << "the scope below waits its quarter second again";
  Run(0.3f, true);
  EXPECT_EQ(deskCancels, 1);
  EXPECT_EQ(dialogCancels, 1);
}

TEST_F(NavigationTest, WithTheMouseInChargeOpeningSelectsNothing) {
  InputPanel dialog;
  dialog.onOpenSelectObject = kDialogButton;
  // Nothing is selected at this point, which is how the scope knows that the keys are not in use.
  // It then leaves its opening object alone.
  dialog.OnEnable();
  EXPECT_FALSE(selected);
  dialog.OnDisable();
  EXPECT_FALSE(selected);
}

TEST_F(NavigationTest, ClosingACoveredScopeFirstHandsCancelBelowIt) {
  InputPanel a, b, c;
  int cCancels = 0, aCancels = 0;
  c.closeAction = [&] { ++cCancels; };
  a.closeAction = [&] { ++aCancels; };
  controller.SelectInputPanel(&a);
  b.OnEnable();
  c.OnEnable();
  // The chain is a, b, c with c on top. Closing b takes c out with it and returns to a, although c
  // itself was never disabled.
  b.OnDisable();
  EXPECT_EQ(controller.panel, &a);
  EXPECT_FALSE(c._active);
  Run(0.3f, true);
  EXPECT_EQ(cCancels, 0);
  EXPECT_EQ(aCancels, 1);
}

TEST_F(NavigationTest, AScopeThatCannotBeDisabledStaysCurrent) {
  InputPanel base, keep;
  controller.SelectInputPanel(&base);
  keep.canBeDisabled = false;
  keep.OnEnable();
  // The delay is set to zero by hand, so that a second opening that started it again would be
  // noticed.
  keep._buttonDelay = 0;
  keep.OnDisable();
  EXPECT_EQ(controller.panel, &keep);
  keep.OnEnable();  // still current: nothing changes, not even the delay
  EXPECT_EQ(keep._buttonDelay, 0.0f);
  // Had the second OnEnable run in full, the scope would have recorded itself as the one to return
  // to.
  EXPECT_EQ(keep._previousPanel, &base);
}

TEST_F(NavigationTest, TheOpeningChildIsSearchedOnceAndFallsToTheLast) {
  std::vector<std::pair<Selectable, bool>> children = {{kDeskButton, false}, {kOther, false}};
  InputPanel p;
  p.selectChild = true;
  p.children = [&] { return children; };
  // Something must be selected beforehand, or opening the scope would select nothing.
  selected = kDialogButton;
  p.OnEnable();
  EXPECT_EQ(p.onOpenSelectObject, kOther);
  EXPECT_EQ(selected, kOther);
  p.OnDisable();
  // The first child now qualifies, so a repeated search would return kDeskButton. Getting kOther
  // shows that the first result was kept.
  children[0].second = true;
  p.OnEnable();
  EXPECT_EQ(p.onOpenSelectObject, kOther) << "the search runs once in the scope's life";
}

TEST_F(NavigationTest, CancelPressesOnlyAUsableCloseButtonAndNothingDuringTheTutorial) {
  InputPanel p;
  bool usable = false, training = false;
  int clicks = 0, actions = 0;
  p.closeButton.usable = [&] { return usable; };
  p.closeButton.click = [&] { ++clicks; };
  p.closeAction = [&] { ++actions; };
  InputController::isTraining = [&] { return training; };
  p.OnEnable();
  Run(0.3f, true);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(actions, 0) << "a hidden close button does not fall back to the close action";
  usable = true;
  // The button becomes usable at the same moment, so only the tutorial can be what holds the click
  // back. The scope's wait has already run out, so short runs are enough from here on.
  training = true;
  Run(0.05f, true);
  EXPECT_EQ(clicks, 0);
  training = false;
  Run(0.05f, true);
  EXPECT_EQ(clicks, 1);
}

TEST_F(NavigationTest, AScopeForgetsAScopeThatIsGone) {
  auto below = std::make_unique<InputPanel>();
  InputPanel top;
  controller.SelectInputPanel(below.get());
  top.OnEnable();
  // Destroying a scope has to clear the link held by the scope above it. With nowhere to return
  // to, the top scope then stays current even when it is disabled.
  below.reset();
  top.OnDisable();  // no dangling scope is made current
  EXPECT_EQ(controller.panel, &top);
  EXPECT_EQ(top._previousPanel, nullptr);
}

TEST_F(NavigationTest, AHeldAxisClicksAtOnceThenEveryQuarterSecond) {
  float axis = 1.0f;
  ButtonClickOnKey::inputs.axis = [&](const std::string& name) { return name == "Horizontal" ? axis : 0.0f; };
  ButtonClickOnKey key;
  key.type = ButtonClickOnKey::Type::Axis;
  key.button = "Horizontal";
  key.neededValue = 1;
  std::vector<int> clickFrames;
  // A click sets the delay to 0.25. The next three frames leave 0.15, 0.05 and -0.05 without
  // clicking, so the following click comes on the fourth frame: at this frame length the real
  // period is 0.4 s.
  for (int frame = 0; frame < 14; ++frame)
    if (key.Update(0.1f)) clickFrames.push_back(frame);
  // 0.25 s counted down by 0.1 s frames reaches zero or below on the third.
  EXPECT_EQ(clickFrames, (std::vector<int>{0, 4, 8, 12}));
  axis = 0.4f;  // released (cut to 0): the delay clears
  for (int frame = 0; frame < 4; ++frame) key.Update(0.1f);
  axis = 1.0f;
  EXPECT_TRUE(key.Update(0.1f));
  InputController::isTraining = [] { return true; };
  // The delay left by the last click would block the next one too, so it is cleared to leave the
  // tutorial as the only reason.
  key._delay = 0;
  EXPECT_FALSE(key.Update(0.1f));
}

TEST_F(NavigationTest, TheCursorHidesWithTheKeysAndReturnsWithASidewaysMouse) {
  controller.UpdateKeypadNavigationState();
  controller.Update(0.05f, 0, 1.0f, 0, false);
  EXPECT_TRUE(controller.CursorHidden());
  // A small movement of 0.3 is not enough to bring the cursor back; 2.0 is.
  controller.Update(0.05f, 0, 0, 0.3f, false);
  EXPECT_TRUE(controller.CursorHidden());
  controller.Update(0.05f, 0, 0, 2.0f, false);
  EXPECT_FALSE(controller.CursorHidden());
  Data::SetBoolSetting("hide_cursor", false);
  // The controller works from a stored copy of the setting, so it has to be told after each
  // change.
  controller.UpdateKeypadNavigationState();
  controller.Update(0.05f, -1.0f, 0, 0, false);
  EXPECT_FALSE(controller.CursorHidden());
}

TEST_F(NavigationTest, ListsWrapRoundTheirShownItems) {
  const auto ring = ListRing::Build({true, false, true, true});
  ASSERT_EQ(ring.size(), 3u);
  EXPECT_EQ(ring[0].index, 0);
  // The neighbours are places in the full list, hidden items included, and not places in the
  // shorter ring.
  EXPECT_EQ(ring[0].previous, 3);  // up from the first: the last
  EXPECT_EQ(ring[0].next, 2);      // the switched-off item is skipped
  EXPECT_EQ(ring[2].next, 0);      // down from the last: the first
  const auto single = ListRing::Build({false, true});
  ASSERT_EQ(single.size(), 1u);
  // A lone item is its own neighbour both ways, so moving up or down stays on it.
  EXPECT_EQ(single[0].previous, 1);
  EXPECT_EQ(single[0].next, 1);

  // The remembered place is used only when the switch is on and the place exists and is shown. A
  // hidden 2, a 5 in a list of two and a -1 all lead to 0, and an empty list gives -1.
  struct Case {
    std::vector<bool> shown;
    bool last;
    int remembered, target;
  };
  const Case cases[] = {
      {{true, true, true}, true, 2, 2},
      {{true, true, false}, true, 2, 0},
      {{true, true}, true, 5, 0},
      {{true, true, true}, false, 2, 0},
      {{true}, true, -1, 0},
      {{}, true, 0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ListRing::Target(c.shown, c.last, c.remembered), c.target) << c.remembered;
}

TEST_F(NavigationTest, ScrollingKeepsTheSelectedItemInsideItsMargins) {
  ScrollViewNavigation nav;
  nav.topBorder = 10;
  nav.bottomBorder = 20;
  // Items 100 high in a 300-high view, scrolled to the top.
  const ImVec2 size(400, 100), visible(400, 300);
  // Half hidden at the bottom (250..350): its bottom edge ends 20 above the view's.
  auto m = nav.ShowObject(ImVec2(200, -300), size, ImVec2(0, 0), visible);
  ASSERT_TRUE(m.moveY);
  // The item's bottom edge is 350 down; with the margin of 20 that makes 370, so a view of 300 has
  // to scroll by 70.
  EXPECT_FLOAT_EQ(m.cy, 20 + 50 + 300 - 300);
  // Fully visible: no move.
  m = nav.ShowObject(ImVec2(200, -150), size, ImVec2(0, 0), visible);
  EXPECT_FALSE(m.moveY);
  // Above the view when scrolled down by 400: its top edge ends 10 below the view's top.
  m = nav.ShowObject(ImVec2(200, -150), size, ImVec2(0, 400), visible);
  ASSERT_TRUE(m.moveY);
  // The item's top edge is 100 down, and stopping 10 short of it gives 90.
  EXPECT_FLOAT_EQ(m.cy, -50 + 150 - 10);

  ScrollViewNavigation row;
  row.vertical = false;
  row.horizontal = true;
  row.leftBorder = 15;
  row.rightBorder = 15;
  // Scrolled 300 to the right, an item at 250..350 is cut off on the left.
  m = row.ShowObject(ImVec2(300, -50), ImVec2(100, 100), ImVec2(-300, 0), ImVec2(600, 100));
  ASSERT_TRUE(m.moveX);
  // Sideways offsets are negative, unlike vertical ones. The left edge at 250 moved by -235 lands
  // at 15.
  EXPECT_FLOAT_EQ(m.cx, 50 - 300 + 15);  // its left edge 15 inside the view
  EXPECT_FALSE(m.moveY);
  // Beyond the right edge of the view.
  m = row.ShowObject(ImVec2(700, -50), ImVec2(100, 100), ImVec2(0, 0), ImVec2(600, 100));
  ASSERT_TRUE(m.moveX);
  // The right edge at 750 moved by -165 lands at 585, which is 15 inside the view of 600.
  EXPECT_FLOAT_EQ(m.cx, 600 - 700 - 50 - 15);
}

TEST_F(NavigationTest, PointingSelectsByTheSwitches) {
  struct Case {
    HoverSelect rules;
    bool setting, cursorVisible, enters, child;
  };
  HoverSelect plain, childRegion, anyCursor, noHover;
  childRegion.useChildHoverTrigger = true;
  anyCursor.onlyVisibleCursor = false;
  noHover.selectOnHover = false;
  const Case cases[] = {
      {plain, true, true, true, true},    {plain, false, true, false, true},    {childRegion, false, true, false, true},
      {plain, true, false, false, false}, {anyCursor, true, false, true, true}, {noHover, true, true, false, true},
  };
  // Entering needs both the setting and a visible cursor unless the rules drop the latter. The
  // child trigger ignores the setting and selectOnHover, and depends on the cursor alone in these
  // rows.
  for (const Case& c : cases) {
    EXPECT_EQ(c.rules.SelectsOnEnter(c.setting, c.cursorVisible), c.enters);
    EXPECT_EQ(c.rules.ChildTriggerSelects(c.cursorVisible), c.child);
  }
  EXPECT_TRUE(plain.ClearsOnExit(true, true));
  EXPECT_FALSE(plain.ClearsOnExit(true, false));
  EXPECT_FALSE(plain.ClearsOnExit(false, true));
}
}  // namespace
