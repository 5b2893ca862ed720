// The player's logo on screen follows the store's one logo (Data::LogoSprite)
// and its revision: no screen reads the logo file on its own.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdint>
#include <vector>

#include "platform/files.h"
#include "platform/image_file.h"
#include "platform/ui/headless.h"
#include "ui_kit/builtin_logos.h"
#include "state/data.h"

namespace {

// Vertices of one drawing of the company logo (a headless run draws a
// picture as one square per pixel, up to 48 a side).
int LogoVertices() {
  HeadlessImGui ui;
  ui.NewFrame();
  ImDrawList* dl = ImGui::GetForegroundDrawList();
  const int before = dl->VtxBuffer.Size;
  CompanyLogo::Draw(dl, ImVec2(10, 10), 64);
  const int drawn = dl->VtxBuffer.Size - before;
  ui.EndFrame();
  return drawn;
}

void WritePicture(int side) {
  RgbaImage img{side, side, std::vector<uint8_t>(static_cast<size_t>(side * side * 4), 200)};
  ASSERT_TRUE(ImageFile::WritePng(Data::LogoFilePath(Data::SaveId()), img));
}

TEST(CompanyLogo, DrawsTheStoresLogoOfItsLatestRevision) {
  Data::ResetAll();
  Data::ResetSlotState();
  Data::StartFreshSave();
  Data::SetInt("LogoID", 3);
  Data::ReloadLogo();
  const int builtIn = LogoVertices();

  WritePicture(8);
  Data::SetInt("LogoFromGallery", 1);
  Data::ReloadLogo();
  const int picture = LogoVertices();
  EXPECT_EQ(picture, 8 * 8 * 4);
  EXPECT_NE(picture, builtIn);

  // A changed file shows once the store has taken it, not before.
  WritePicture(4);
  EXPECT_EQ(LogoVertices(), picture);
  Data::ReloadLogo();
  EXPECT_EQ(LogoVertices(), 4 * 4 * 4);

  // An unreadable file: built-in logo 0.
  Files::WriteAtomic(Data::LogoFilePath(Data::SaveId()), "not a picture");
  Data::ReloadLogo();
  EXPECT_GT(LogoVertices(), 0);
  EXPECT_TRUE(Data::LogoSprite.image.Empty());

  Files::Delete(Data::LogoFilePath(Data::SaveId()));
  Data::ResetAll();
  Data::ResetSlotState();
}

}  // namespace
