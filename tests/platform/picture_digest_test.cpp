// The digest by which the frame loop tells a still picture from a moving one.
#include "platform/ui/picture_digest.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/ui/headless.h"

namespace {

struct Drawn {
  uint64_t all, front, background;
};

// One frame with a rectangle at `x` in a window and a circle at `bgX` on the background layer.
Drawn DrawFrame(HeadlessImGui& ui, float x, float bgX) {
  ui.NewFrame();
  ImGui::GetBackgroundDrawList()->AddCircleFilled(ImVec2(bgX, 300), 40, IM_COL32(40, 80, 200, 255));
  ImGui::SetNextWindowPos(ImVec2(100, 100));
  ImGui::SetNextWindowSize(ImVec2(400, 300));
  ImGui::Begin("Digest");
  ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(x, 150), ImVec2(x + 50, 200), IM_COL32(255, 0, 0, 255));
  ImGui::End();
  ui.EndFrame();
  const ImDrawData& d = *ImGui::GetDrawData();
  return {PictureDigest::Of(d), PictureDigest::Of(d, ImGui::GetBackgroundDrawList()),
          PictureDigest::OfList(*ImGui::GetBackgroundDrawList())};
}

TEST(PictureDigest, SamePictureSameDigestAnyMoveChangesIt) {
  HeadlessImGui ui;
  DrawFrame(ui, 120, 500);  // the window's first frame lays it out
  const Drawn first = DrawFrame(ui, 120, 500);
  const Drawn again = DrawFrame(ui, 120, 500);
  EXPECT_EQ(first.all, again.all);
  EXPECT_EQ(first.front, again.front);

  // The rectangle one pixel further: the picture and its front differ.
  const Drawn moved = DrawFrame(ui, 121, 500);
  EXPECT_NE(moved.all, first.all);
  EXPECT_NE(moved.front, first.front);
  EXPECT_EQ(moved.background, first.background);

  // Only the background moved: the front stays the same.
  const Drawn drift = DrawFrame(ui, 120, 502);
  EXPECT_NE(drift.all, first.all);
  EXPECT_NE(drift.background, first.background);
  EXPECT_EQ(drift.front, first.front);
}

TEST(PictureDigest, TheLengthOfTheDataCounts) {
  PictureDigest a, b;
  const unsigned char zeros[9] = {};
  a.Add(zeros, 8);
  b.Add(zeros, 9);
  EXPECT_NE(a.Value(), b.Value());
}

}  // namespace
