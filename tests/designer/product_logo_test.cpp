// The logo printed on a product and its box is the company's chosen logo,
// tinted by the look's logo colour, and never a stand-in mark.
#include <gtest/gtest.h>
#include <imgui.h>

#include <vector>

#include "designer/ui/component_designs.h"
#include "platform/ui/headless.h"
#include "ui_kit/builtin_logos.h"
#include "state/data.h"

namespace {

// The vertices one drawing adds to a window's draw list.
template <typename DrawFn>
std::vector<ImDrawVert> Drawn(DrawFn draw) {
  HeadlessImGui ui;
  ui.NewFrame();
  ImGui::Begin("logo");
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const int first = dl->VtxBuffer.Size;
  draw(dl);
  std::vector<ImDrawVert> out(dl->VtxBuffer.Data + first, dl->VtxBuffer.Data + dl->VtxBuffer.Size);
  ImGui::End();
  ui.EndFrame();
  return out;
}

TEST(ProductLogoTest, TheBoxShowsTheCompanysChosenLogoInTheLooksColour) {
  Data::ResetAll();
  Data::SetInt("LogoFromGallery", 0);
  // A wide place: the logo keeps its square in the middle.
  const ImVec2 min(100, 100), max(220, 160);
  for (int id : {3, 12}) {
    // The slot's choice, as loading the slot keeps it.
    Data::SetInt("LogoID", id);
    Data::LogoSprite = Data::LogoImage{id, {}};
    const auto mark =
        Drawn([&](ImDrawList* dl) { ComponentDesigns::DrawLogoMark(dl, min, max, IM_COL32(255, 0, 0, 255)); });
    const auto chosen = Drawn([&](ImDrawList* dl) { BuiltinLogos::Draw(dl, ImVec2(130, 100), 60, id); });
    ASSERT_EQ(mark.size(), chosen.size()) << "logo " << id;
    ASSERT_FALSE(mark.empty());
    for (size_t i = 0; i < mark.size(); ++i) {
      EXPECT_FLOAT_EQ(mark[i].pos.x, chosen[i].pos.x);
      EXPECT_FLOAT_EQ(mark[i].pos.y, chosen[i].pos.y);
      // Red tint: the green and blue of the logo are gone, its alpha stays.
      const ImVec4 c = ImGui::ColorConvertU32ToFloat4(mark[i].col);
      EXPECT_EQ(c.y, 0.0f);
      EXPECT_EQ(c.z, 0.0f);
      EXPECT_NEAR(c.w, ImGui::ColorConvertU32ToFloat4(chosen[i].col).w, 0.01f);
    }
  }
  Data::ResetAll();
}

}  // namespace
