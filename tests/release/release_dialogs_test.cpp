// The release screens clicked as a player clicks them: the selection and the
// tiers with their buttons and Esc, the production run, the reveal with its
// analysis (closed by its button, by Esc and by a click anywhere), the
// benchmarks, and at the end the products on sale.
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>

#include "release/benchmarks_controller.h"
#include "release/ui/presentation_screen.h"
#include "release/ui/release_gallery.h"
#include "release_screens_fixture.h"
#include "simulation/sellings_list.h"
#include "state/language_controller.h"
#include "test_support/ui_harness.h"

namespace {

class ReleaseDialogsTest : public ReleaseTest {
 protected:
  void SetUp() override {
    ReleaseTest::SetUp();
    LanguageController::UpdateLanguage();
    screen = std::make_unique<PresentationScreen>(*presentation, *copies);
    ui.SetFrame([this](float dt) { screen->Draw(dt); });
  }
  void TearDown() override {
    screen.reset();
    ReleaseTest::TearDown();
  }
  bool AnalysisShown() const { return ui.Has("##analysis_close"); }
  // Opens the analysis from the finished reveal.
  void OpenAnalysis() {
    ASSERT_TRUE(ui.WaitFor("Analysis", 12.0f)) << ui.Drawn();
    ASSERT_TRUE(ui.Click("Analysis"));
    ASSERT_TRUE(AnalysisShown()) << ui.Drawn();
  }

  UiHarness ui;
  BenchmarksController benchmarks;
  std::unique_ptr<PresentationScreen> screen;
};

TEST_F(ReleaseDialogsTest, TheSelectionAndTheTiersAnswerTheirButtonsAndEsc) {
  ReleaseGallery::PrepareSelectionDemo(*presentation);
  ui.RunSeconds(0.5f);
  ASSERT_TRUE(ui.Click("Close")) << ui.Drawn();
  EXPECT_FALSE(screen->Active());

  ReleaseGallery::PrepareSelectionDemo(*presentation);
  ui.RunSeconds(0.5f);
  ui.PressEscape();
  EXPECT_FALSE(screen->Active());

  ReleaseGallery::PrepareTiersDemo(*presentation);
  ui.RunSeconds(0.5f);
  ASSERT_EQ(presentation->page, Presentation::Page::Tiers);
  ASSERT_TRUE(ui.Click("Back")) << ui.Drawn();
  ui.RunSeconds(0.5f);
  EXPECT_EQ(presentation->page, Presentation::Page::Selection);
  ASSERT_TRUE(ui.Click("Continue")) << ui.Drawn();
  ui.RunSeconds(0.5f);
  ASSERT_EQ(presentation->page, Presentation::Page::Tiers);
  ui.PressEscape();
  ui.RunSeconds(0.5f);
  EXPECT_EQ(presentation->page, Presentation::Page::Selection);
  ASSERT_TRUE(ui.Click("Continue"));
  ui.RunSeconds(0.5f);
  // The free tier goes straight on to the production run.
  ASSERT_TRUE(ui.Click("No show")) << ui.Drawn();
  ui.RunSeconds(0.5f);
  EXPECT_EQ(copies->stage, CopiesPanel::Stage::Production);
}

TEST_F(ReleaseDialogsTest, TheRatingAnalysisClosesEveryWayAndTheReleaseGoesOnToTheSale) {
  ReleaseGallery::PrepareProductionRunDemo(*presentation, *copies);
  ui.RunSeconds(0.5f);
  ASSERT_EQ(copies->stage, CopiesPanel::Stage::Production);
  // Each share is printed once, as "50 %" beside its slider: the slider prints no bare number.
  for (const UiProbe::Item& item : UiProbe::Items())
    EXPECT_EQ(item.id.find("##copies_value"), std::string::npos) << item.id;
  ASSERT_TRUE(ui.Click("Start production")) << ui.Drawn();
  ASSERT_EQ(copies->stage, CopiesPanel::Stage::Rating);
  const int products = static_cast<int>(copies->Components.size());
  ASSERT_GE(products, 2);

  // By its close button, by Esc, and by a click anywhere on it.
  OpenAnalysis();
  ASSERT_TRUE(ui.Click("Close"));
  EXPECT_FALSE(AnalysisShown());
  OpenAnalysis();
  ui.PressEscape();
  EXPECT_FALSE(AnalysisShown());
  OpenAnalysis();
  ui.ClickAt(ImVec2(300, 450));
  EXPECT_FALSE(AnalysisShown());
  EXPECT_EQ(copies->stage, CopiesPanel::Stage::Rating);

  // Every product's reveal ends by its continue button, then the benchmarks.
  for (int i = 0; i < products && copies->stage == CopiesPanel::Stage::Rating; ++i) {
    ASSERT_TRUE(ui.WaitFor("Continue", 12.0f)) << ui.Drawn();
    ASSERT_TRUE(ui.Click("Continue"));
  }
  ASSERT_TRUE(ui.RunUntil([&] { return copies->benchmarksPanelShown; }, 5.0f));
  ASSERT_TRUE(ui.WaitFor("Close", 2.0f)) << ui.Drawn();
  ASSERT_TRUE(ui.Click("Close"));
  ui.RunSeconds(0.5f);
  EXPECT_EQ(copies->stage, CopiesPanel::Stage::Closed);
  EXPECT_FALSE(screen->Active());
  EXPECT_EQ(SellingsList::Count(), products);
}

// The benchmarks, the last step of a release, close on Esc as by their
// button: the product is booked and the release is over.
TEST_F(ReleaseDialogsTest, EscClosesTheBenchmarks) {
  ReleaseGallery::PrepareProductionRunDemo(*presentation, *copies);
  ASSERT_EQ(copies->stage, CopiesPanel::Stage::Production);
  ui.RunSeconds(0.3f);
  ASSERT_TRUE(copies->ConfirmCopies());
  // Each product's rating is revealed and closed in turn.
  while (copies->stage == CopiesPanel::Stage::Rating) {
    ASSERT_TRUE(ui.RunUntil([&] { return copies->reveal.closeShown; }, 10.0f));
    copies->CloseRating();
  }
  ASSERT_TRUE(copies->benchmarksPanelShown);
  ASSERT_EQ(copies->stage, CopiesPanel::Stage::Benchmarks);
  ui.RunSeconds(0.5f);
  ui.PressEscape();
  EXPECT_EQ(copies->stage, CopiesPanel::Stage::Closed);
  EXPECT_FALSE(Presentation::InPresentation);
}

}  // namespace
