// Handles on an element's edges, bounded drags, snapping and resizing.
#include <gtest/gtest.h>

#include "ui_kit/navigation_drag_handles.h"

namespace {
// Plain rectangles stand in for the screen, and the tests check where handles and elements end up
// after clicks, drags and resizes. Positions are centres with y growing upwards, so an offset's
// sign picks the side: 10 puts a handle at 100 + 200 / 2 + 10 = 210, and 0 keeps it on the centre
// line. The drag tests call BeginDrag before the first Drag, then pass pointer positions rather
// than movements.
TEST(DragHandlesTest, OffsetsChooseTheEdgeOrCorner) {
  UiRect element, right, lowerLeft, middle;
  element.position = ImVec2(100, 50);
  element.size = ImVec2(200, 80);
  DraggableObject d;
  d._rt = &element;
  d.handles = {&right, &lowerLeft, &middle};
  d.positions = {ImVec2(10, 0), ImVec2(-10, -10), ImVec2(0, 0)};
  d.UpdateSize();
  EXPECT_EQ(right.position.x, 100 + 100 + 10);
  EXPECT_EQ(right.position.y, 50);
  EXPECT_EQ(lowerLeft.position.x, 100 - 100 - 10);
  EXPECT_EQ(lowerLeft.position.y, 50 - 40 - 10);
  EXPECT_EQ(middle.position.x, 100);
  EXPECT_EQ(middle.position.y, 50);
  d.Click();
  EXPECT_FALSE(d.handlesObject.active);
  d.Click();
  EXPECT_TRUE(d.handlesObject.active);
}

TEST(DragHandlesTest, ABoundedDragStopsTheElementAndItsHandleAtTheEdge) {
  UiRect handle, moved;
  moved.size = ImVec2(200, 100);
  moved.position = ImVec2(500, 500);
  handle.position = ImVec2(500, 450);  // 50 below the element's centre
  DragScript s;
  s._rt = &handle;
  s.moveChild = &moved;
  s.costSize = true;
  s.maxX = s.maxY = 1000;
  s.disableOnEnd = true;
  UiObject child;
  s.disableChildren = {&child};
  // Half of the 200 width is kept free at each end of 0..1000, which leaves the centre 100..900.
  s.BeginDrag();
  EXPECT_EQ(s.minX, 100);
  EXPECT_EQ(s.maxX, 900);
  // The handle sits 50 below the element, so a pointer at 600 puts the element at 650, within its
  // limits, while x is cut from 2000 to 900.
  s.Drag(ImVec2(2000, 600));
  EXPECT_EQ(moved.position.x, 900);
  EXPECT_EQ(moved.position.y, 650);
  EXPECT_EQ(handle.position.x, 900) << "the handle stops where the element stops";
  EXPECT_EQ(handle.position.y, 600);
  s.Drag(ImVec2(-50, 2000));
  EXPECT_EQ(moved.position.x, 100);
  EXPECT_EQ(moved.position.y, 950);
  EXPECT_EQ(handle.position.y, 900);
  // A wider element: the bounds shrink again and the element is pulled back in.
  moved.size.x = 400;
  // The limits come from the full 0..1000 again: half of 400 gives a minimum of 200. Shrinking the
  // earlier 100 further would have given 300.
  s.CorrectPosition();
  EXPECT_EQ(moved.position.x, 200);
  s.EndDrag();
  EXPECT_FALSE(child.active);
  EXPECT_FALSE(handle.active);
}

TEST(DragHandlesTest, DraggingNearTheCentreLineSnapsOntoIt) {
  UiRect handle, moved, corner;
  UiImage guide;
  moved.size = ImVec2(100, 40);
  DraggableObject handles;
  handles._rt = &moved;
  handles.handles = {&corner};
  handles.positions = {ImVec2(5, 5)};
  DragScript2 s;
  s._rt = &handle;
  s.moveObject = &moved;
  s.dObg = &handles;
  s.y = false;
  s.allign = 20;
  s.allignXAxis = &guide;
  s.BeginDrag();
  // 15 is within the snapping distance of 20, so both element and handle go to 0 and the guide
  // lights up.
  s.Drag(ImVec2(15, 0));
  EXPECT_EQ(moved.position.x, 0);
  EXPECT_EQ(handle.position.x, 0);
  EXPECT_EQ(guide.color.x, s.allignColor.x);
  EXPECT_EQ(corner.position.x, 55) << "the handles follow the element";
  // The element follows the pointer, not the place it snapped to, so leaving the 20 range puts it
  // straight at 25.
  s.Drag(ImVec2(25, 0));
  EXPECT_EQ(moved.position.x, 25);
  EXPECT_EQ(guide.color.x, s.allignDefaultColor.x);
  s.allign = 0;  // snapping off
  s.Drag(ImVec2(3, 0));
  EXPECT_EQ(moved.position.x, 3);
}

TEST(DragHandlesTest, ResizingFollowsThePointerByItsFactorsAndKeepsASize) {
  UiRect handle, moved;
  moved.size = ImVec2(100, 60);
  handle.position = ImVec2(50, 0);
  DragSize s;
  s._rt = &handle;
  s.moveObject = &moved;
  s.x = 2;
  s.BeginDrag();
  // The pointer is 5 beyond the handle and the factor 2 makes that 10 of width.
  s.Drag(ImVec2(55, 0));
  EXPECT_EQ(moved.size.x, 110);
  EXPECT_EQ(moved.size.y, 60) << "a factor of 0 leaves that side alone";
  s.y = 1;
  // 60 - 100 would give a height of -40, so the lower limit applies. Passing the handle's own x
  // keeps the width out of this step.
  s.Drag(ImVec2(handle.position.x, -100));
  EXPECT_EQ(moved.size.y, DragSize::kMinSize) << "never turned inside out";
  s.EndDrag();
}
}  // namespace
