// The release screens drawn in a window-less ImGui from every gallery state:
// each draws, the reveal plays to its end on screen, and every text they
// show has an English text.
#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/ui/headless.h"
#include "release/benchmarks_controller.h"
#include "release/ui/presentation_screen.h"
#include "release/ui/release_art.h"
#include "release/ui/release_gallery.h"
#include "release/ui/sale_dialog.h"
#include "release/ui/sellings_view.h"
#include "release_screens_fixture.h"
#include "state/language_controller.h"

namespace {

// Drives the release screens frame by frame without a real window and checks both the state behind
// them and the amount of geometry drawn. ReleaseGallery puts the shared Presentation and
// CopiesPanel objects into a given stage, the screen draws them, and the helpers feed mouse and
// key input through ImGui's IO. A stage changes either by a direct call on those objects or by
// simulated input, and the frames run afterwards let the screen catch up. The sale list and its
// dialog are drawn by a frame loop of their own, and the text keys are checked with no screen at
// all.
class ReleaseScreensUiTest : public ReleaseTest {
 protected:
  void SetUp() override {
    ReleaseTest::SetUp();
    LanguageController::UpdateLanguage();
    // Built after the base set-up, which creates the two objects dereferenced here.
    screen = std::make_unique<PresentationScreen>(*presentation, *copies);
  }
  void TearDown() override {
    // The screen works on the presentation and the copies panel that the base class destroys, so
    // it has to go first.
    screen.reset();
    ReleaseTest::TearDown();
  }
  // Draws the release screens for `seconds`; answers the last frame's vertices.
  int Run(float seconds) {
    int vertices = 0;
    // The first frame runs at t = 0, so Run(1.0f / 30.0f) draws exactly one frame, which Click and
    // PressEscape rely on. With zero seconds nothing is drawn and the answer is 0.
    for (float t = 0; t < seconds; t += 1.0f / 30.0f) {
      imgui.NewFrame(1.0f / 30.0f);
      screen->Draw(1.0f / 30.0f);
      vertices = imgui.EndFrame();
    }
    return vertices;
  }

  // One click of the left button at `at` (pixels), over three frames.
  void Click(ImVec2 at) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = at;
    // ImGui handles input per frame: one frame to hover, one to see the button go down and one to
    // see it released. Changing the button twice between two frames would lose the click.
    Run(1.0f / 30.0f);
    io.MouseDown[0] = true;
    Run(1.0f / 30.0f);
    io.MouseDown[0] = false;
    Run(1.0f / 30.0f);
  }
  // Takes x, y, width and height in layout units and clicks the centre: {200, 290, 380, 180} gives
  // (390, 380), which R turns into pixels.
  void ClickButton(const float (&r)[4]) { Click(ReleaseArt::R(r[0] + r[2] * 0.5f, r[1] + r[3] * 0.5f)); }
  void PressEscape() {
    ImGuiIO& io = ImGui::GetIO();
    io.KeyMap[ImGuiKey_Escape] = 41;  // the key index a desktop back end gives Esc
    io.KeysDown[41] = true;
    Run(1.0f / 30.0f);
    // The key needs a frame in the released state, or the next PressEscape would look like a key
    // still held instead of a new press.
    io.KeysDown[41] = false;
    Run(1.0f / 30.0f);
  }

  HeadlessImGui imgui;
  BenchmarksController benchmarks;
  std::unique_ptr<PresentationScreen> screen;
};

TEST_F(ReleaseScreensUiTest, EveryStageOfAReleaseDraws) {
  ReleaseGallery::PrepareSelectionDemo(*presentation);
  EXPECT_TRUE(screen->Active());
  // Run reports the last frame only, so the floor of 1000 vertices tests the picture after half a
  // second, not an early frame.
  EXPECT_GT(Run(0.5f), 1000);
  presentation->CloseComponentSelection();
  EXPECT_FALSE(screen->Active());

  ReleaseGallery::PreparePresentationDemo(*presentation, false);
  EXPECT_EQ(presentation->page, Presentation::Page::Highlight);
  EXPECT_GT(Run(0.5f), 1000);
  presentation->PresentationContinueClick();
  EXPECT_EQ(presentation->page, Presentation::Page::Overview);
  EXPECT_GT(Run(9.0f), 1000);
  presentation->ClosePresentationClick();
  ASSERT_EQ(copies->stage, CopiesPanel::Stage::Production);
  EXPECT_GT(Run(0.5f), 1000);
  copies->ClickInputFieldsButton();
  EXPECT_GT(Run(0.2f), 1000);
  // An ASSERT, because the reveal and the benchmarks below can't be reached if the run isn't
  // confirmed.
  ASSERT_TRUE(copies->ConfirmCopies());
  // The reveal plays on screen to its end.
  Run(8.0f);
  EXPECT_TRUE(copies->reveal.finished);
  // A single CloseRating is expected to lead to the benchmarks. A demo releasing several products
  // would need a play-and-close round for each, as FinishReveal does.
  copies->CloseRating();
  Run(8.0f);
  EXPECT_EQ(copies->stage, CopiesPanel::Stage::Benchmarks);
  EXPECT_TRUE(copies->benchmarksPanelShown);
  copies->CloseBenchmarks();
  Run(0.2f);
  EXPECT_FALSE(screen->Active());
}

TEST_F(ReleaseScreensUiTest, TheCardsCrossAsksBeforeItDropsAFinishedProduct) {
  ReleaseGallery::PrepareSelectionDemo(*presentation);
  ASSERT_EQ(presentation->_components.size(), 3u);
  // A copy, because the element is removed from the vector further down and a reference would no
  // longer name this product.
  const std::string first = presentation->_components[0].title;
  Run(0.6f);
  // The first card's cross: the card spans 200..580 x 290..470, the cross
  // sits 42 units in from its right edge.
  const ImVec2 cross = ReleaseArt::R(553, 315);
  Click(cross);
  EXPECT_TRUE(screen->CancelConfirmOpen());
  EXPECT_EQ(presentation->_components.size(), 3u);
  // Behind the question the cards take no clicks.
  ASSERT_FALSE(presentation->_components[1]._selected);
  Click(ReleaseArt::R(800, 380));
  EXPECT_FALSE(presentation->_components[1]._selected);
  // Esc must close the question alone and leave all three products in place.
  PressEscape();
  EXPECT_FALSE(screen->CancelConfirmOpen());
  EXPECT_EQ(presentation->_components.size(), 3u);

  Click(cross);
  ASSERT_TRUE(screen->CancelConfirmOpen());
  ClickButton(PresentationScreen::kConfirmKeep);
  EXPECT_FALSE(screen->CancelConfirmOpen());
  EXPECT_EQ(presentation->_components.size(), 3u);

  Click(cross);
  ASSERT_TRUE(screen->CancelConfirmOpen());
  ClickButton(PresentationScreen::kConfirmDrop);
  EXPECT_FALSE(screen->CancelConfirmOpen());
  ASSERT_EQ(presentation->_components.size(), 2u);
  // The count alone would also pass if the wrong card were dropped; comparing titles shows that
  // the clicked one went.
  for (const PresentationComponent& c : presentation->_components) EXPECT_NE(c.title, first);
}

TEST_F(ReleaseScreensUiTest, TheSellingsListAndTheSaleDialogDraw) {
  // Held by the fixture, so the panel outlives the local view and dialog that use it.
  sellings = std::make_unique<SellingsPanel>();
  SellingsView view(*sellings);
  SaleDialog dialog(*sellings);
  ReleaseGallery::PrepareSellingsDemo(*sellings, true);
  EXPECT_EQ(sellings->_sellingComponents.size(), 5u);
  EXPECT_TRUE(sellings->saleDialogOpen);
  int vertices = 0;
  for (int f = 0; f < 20; ++f) {
    imgui.NewFrame(1.0f / 30.0f);
    // Position and size apply to the next Begin only, so they are set again in each frame. The
    // list draws inside this host window, the dialog after its End.
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("desk", nullptr, ImGuiWindowFlags_NoDecoration);
    view.Draw(ImVec2(40, 80), ImVec2(640, 780), 1.0f / 30.0f);
    ImGui::End();
    dialog.Draw(1.0f / 30.0f);
    vertices = imgui.EndFrame();
  }
  EXPECT_GT(vertices, 2000);
  sellings->CloseSaleDialog();
}

// Needs no fixture, so it clears the stored data itself before loading the language.
TEST(ReleaseScreensTexts, EveryTextKeyHasAnEnglishText) {
  Data::ResetAll();
  LanguageController::UpdateLanguage();
  for (const char* key : {"copies",
                          "release_title",
                          "release_subtitle",
                          "release_selected",
                          "release_continue",
                          "release_cancel_product",
                          "release_cancel_product_title",
                          "release_cancel_product_question",
                          "release_cancel_product_drop",
                          "release_low_money",
                          "presentation_tiers_title",
                          "presentation_tiers_subtitle",
                          "presentation_tier_0",
                          "presentation_tier_1",
                          "presentation_tier_2",
                          "presentation_tier_3",
                          "presentation_tier_desc_0",
                          "presentation_tier_desc_1",
                          "presentation_tier_desc_2",
                          "presentation_tier_desc_3",
                          "presentation_presents",
                          "presentation_innovation",
                          "tap_to_continue",
                          "production_run_title",
                          "production_run_subtitle",
                          "production_rest",
                          "production_enter_amounts",
                          "production_use_sliders",
                          "production_start",
                          "production_os_note",
                          "reviews_title",
                          "total_score",
                          "rating_analysis_button",
                          "tap_to_speed_up",
                          "benchmarks_title",
                          "benchmarks_subtitle",
                          "benchmark_place",
                          "sellings_title",
                          "sellings_empty",
                          "sellings_empty_now",
                          "desktop_no_sellings_now",
                          "sellings_stock",
                          "sale_button",
                          "remove_from_sale",
                          "open_in_list",
                          "sale_dialog_title",
                          "sale_dialog_text",
                          "free",
                          "technology_rate",
                          "close",
                          "cancel",
                          "back"}) {
    // EXPECT keeps the loop going, so one run names every missing key.
    EXPECT_TRUE(LanguageController::HasKey(key)) << key;
  }
}

}  // namespace
