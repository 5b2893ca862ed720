// The designer window driven as a player does: choose a kind, name it, step
// through its pages (each drawn headless), set a price and start the
// development; and the look a damaged save gives.
#include <gtest/gtest.h>
#include <imgui.h>

#include "designer/creation_tables.h"
#include "designer/designer_test_support.h"
#include "designer/developments_list.h"
#include "designer/ui/creation_app.h"
#include "designer/ui/design_string.h"
#include "designer/ui/designer_gallery.h"
#include "platform/ui/headless.h"

namespace {

// Drives the designer window without a display: each test starts a design, calls the window's own
// actions or moves ImGui's mouse, draws frames, and reads the result from the design model, the
// preview or the saved data. The window, the model and the test share one model object, while
// saved products are checked through the global data store. A design has to be named before its
// pages can be walked. Time passes for the model only when a test lets it settle, and the mouse
// acts only when a frame is drawn.
class CreationAppTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    InstallPlayable();
    for (const std::string& K : Variables::OfficeKeys) {
      Data::SetBool(K + "Unlocked", true);
      for (int i = 0; i < 29; ++i) Data::SetInt(K + "CharLevel" + std::to_string(i), 2);
    }
    app.onDevelopmentAdded = [this] { ++rowsAdded; };
    app.Start();
    app.Open();
  }

  // One frame of the window, as the hub draws it.
  void Frame() {
    // The pointer and button state set by a test is taken up here, so input changed between two
    // calls is seen as a single change. The check at the end makes every call also assert that
    // something was drawn.
    ui.NewFrame(1.0f / 60.0f);
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(1400, 780));
    ImGui::Begin("Designer");
    app.Draw();
    ImGui::End();
    EXPECT_GT(ui.EndFrame(), 0);
  }
  // Advances the model by a whole second, well past the short lock that follows a page step, and
  // draws nothing.
  void Settle() { creation.Update(1.0f); }

  // Names a product of `kind` and starts its design.
  void Begin(int kind, const std::string& series, const std::string& model) {
    app.SelectKind(kind);
    Frame();
    app.TypeSeries(series);
    app.TypeModel(model);
    Frame();
    // A failed assertion leaves only this helper, not the test that called it. The name message is
    // streamed out to tell why the name was refused.
    ASSERT_EQ(app.Confirm(), Creation::ConfirmResult::Started) << creation.NameMessage();
    Settle();
  }

  HeadlessImGui ui;
  Creation creation;
  // Built from a reference to the model, so the model must stay declared above it: members are
  // built in this order and destroyed in reverse.
  CreationApp app{creation};
  int rowsAdded = 0;
};

TEST_F(CreationAppTest, AProcessorIsDesignedPricedAndStartsItsDevelopment) {
  Begin(0, "Falcon", "X200");
  const int P = creation.CharacteristicPagesCount(), D = creation.DesignPagesCount();
  // Next walks every page once: each press is one step, a press within the
  // short lock after it changes nothing.
  std::vector<int> pages;
  // One pass for each characteristic and design page, so the last step should land on the price
  // page.
  for (int step = 0; step < P + D; ++step) {
    pages.push_back(creation.Page());
    Frame();
    if (creation.Page() <= P) {
      for (int id : creation.CharacteristicRows()) app.SetLevel(id, 1);
    }
    app.Next();
    const int after = creation.Page();
    // Pressed again with no time passed, so the lock must swallow it. The settling afterwards lets
    // the next pass move on.
    app.Next();
    EXPECT_EQ(creation.Page(), after);
    Settle();
  }
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 4, 5}));
  ASSERT_EQ(creation.Page(), creation.PricePage());
  EXPECT_GT(creation.ProductionCost(), 0);
  EXPECT_GT(creation.TechnologyRate(), 0);

  // The look changed on the way is the look stored.
  app.SetDesignValue(2, 5);
  app.SetColor(2, Color{0.1f, 0.9f, 0.4f, 1.0f});
  app.SetPriceMultiple(2.0f);
  Frame();
  EXPECT_EQ(creation.Price(), 2 * creation.ProductionCost());
  const int price = creation.Price();
  // Price and look are read before the start, to compare what was on screen with what gets stored.
  const std::string look = app.Preview().GetDesignString();
  ASSERT_EQ(app.StartDevelopment(), Creation::FinishResult::Stored);

  EXPECT_EQ(DevelopmentsList::Count(), 1);
  EXPECT_EQ(Data::GetInt(DevelopmentsList::OfficeKey(0)), 0);
  EXPECT_EQ(Data::GetInt(DevelopmentsList::ComponentKey(0)), 0);
  EXPECT_GT(Data::GetInt(DevelopmentsList::NeededKey(0)), 0);
  EXPECT_EQ(rowsAdded, 1);
  EXPECT_TRUE(app.closeRequested);
  EXPECT_EQ(Data::GetString("CpuName0"), "Falcon X200");
  EXPECT_EQ(Data::GetInt("CpuPrice0"), price);
  EXPECT_EQ(Data::GetString("CpuDesign0"), look);
  const ProductDesign stored = DesignString::ParseForKind(0, Data::GetString("CpuDesign0"));
  EXPECT_EQ(stored.designValues[2], 5);
  EXPECT_FLOAT_EQ(stored.colors[2].g, 0.9f);
}

TEST_F(CreationAppTest, EveryComponentKindAndTheMonitorCanBeDesigned) {
  // Kind 0 has its own test above. Kind 6, the operating system, is named another way, and 7 and 9
  // go through part picking first.
  const int kinds[] = {1, 2, 3, 4, 5, 8};
  int n = 0;
  for (int kind : kinds) {
    SCOPED_TRACE(kind);
    app.Open();
    Begin(kind, "Series" + std::to_string(kind), "M" + std::to_string(kind));
    // The guard ends the walk after 20 steps, so a page that refuses to advance fails the
    // assertion below instead of hanging the test.
    for (int guard = 0; guard < 20 && creation.Page() != creation.PricePage(); ++guard) {
      Frame();
      app.Next();
      Settle();
    }
    ASSERT_EQ(creation.Page(), creation.PricePage());
    Frame();
    ASSERT_TRUE(creation.Errors().empty()) << creation.WarningText();
    ASSERT_EQ(app.StartDevelopment(), Creation::FinishResult::Stored);
    ++n;
    EXPECT_EQ(DevelopmentsList::Count(), n);
    const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];
    // The index stays 0 although the developments add up, because each kind numbers its own
    // products.
    EXPECT_TRUE(DesignString::IsValidForKind(kind, Data::GetString(K + "Design0"))) << Data::GetString(K + "Design0");
  }
}

TEST_F(CreationAppTest, TheGraphicsCardPreviewFollowsItsFanCount) {
  Begin(1, "Storm", "G1");
  app.SetLevel(14, 2);
  EXPECT_EQ(app.Preview().Design().addValues, std::vector<int>{2});
  const std::string look = creation.DesignString();
  // The substring starts at the last bar, so it holds the bar and the whole final part, here the
  // fan count alone.
  EXPECT_EQ(look.substr(look.rfind('|')), "|2");
  Frame();
}

TEST_F(CreationAppTest, ADamagedLastLookFallsBackToTheBuiltInOne) {
  Data::SetBool("CpuDesign", true);
  Data::SetString("CpuDesign", "0;4|not;a;look||");
  Begin(0, "Falcon", "X1");
  const ProductDesign builtIn = DesignString::ParseForKind(0, CreationTables::DefaultDesignString(0));
  EXPECT_EQ(app.Preview().Design().designValues, builtIn.designValues);
  EXPECT_EQ(app.Preview().Design().colors, builtIn.colors);
  EXPECT_TRUE(DesignString::IsValidForKind(0, creation.DesignString()));
  app.OpenSection(Creation::SectionDesign);
  Frame();
  Frame();
  // A look loaded by hand that is not one gives the built-in one too.
  app.LoadLook("|||||||");
  EXPECT_EQ(app.Preview().Design().designValues, builtIn.designValues);
  Frame();
  // Choices far outside the looks offered take the built-in look's, and
  // absurd geometry still draws.
  std::string colors;
  // Seven colours of four channels, as many as the built-in processor look has, each channel at 2
  // and so above the usual 0 to 1.
  for (int i = 0; i < 28; ++i) colors += (i ? ";" : "") + std::string("2");
  // About 1e29, which still fits a float (up to about 3.4e38), so it reads as a finite number and
  // reaches the drawing code.
  const std::string huge = "100000000000000000000000000000.5";
  // All four choices fit an int, the last two being its limits, so they read as numbers and must
  // be turned down for their range.
  app.LoadLook("999;-5;2147483647;-2147483648|" + colors + "|" + huge + ";-" + huge + ";0;0;5;5|" + huge + ";" + huge +
               ";-7;3;0;0");
  EXPECT_EQ(app.Preview().Design().designValues, builtIn.designValues);
  EXPECT_EQ(creation.DesignValues(), builtIn.designValues);
  Frame();
}

TEST_F(CreationAppTest, ThePickerRecoloursLiveAndThePanelsCloseWithTheirPage) {
  Data::SetInt("OfficesUnlocked", 2);
  Begin(0, "Falcon", "X3");
  app.OpenColorPicker(99);  // no such colour slot
  EXPECT_FALSE(app.ColorPickerOpen());
  app.OpenSection(Creation::SectionDesign);
  app.OpenColorPicker(1);
  ASSERT_TRUE(app.ColorPickerOpen());
  Frame();
  Frame();
  app.SetColor(1, Color{0.2f, 0.4f, 0.6f, 0.5f});
  // Read with no frame in between, so the recolouring must reach the model at once.
  EXPECT_NE(creation.DesignString().find("0.200;0.400;0.600;0.500"), std::string::npos) << creation.DesignString();
  Settle();
  app.OpenSection(Creation::SectionPrice);
  Frame();
  EXPECT_FALSE(app.ColorPickerOpen());
  app.OpenNegotiationSettings();
  ASSERT_TRUE(app.NegotiationSettingsOpen());
  Frame();
  Frame();
  // The panel first puts the shares above the production cost.
  const float floor = creation.NegotiationSlidersMin();
  EXPECT_GE(creation.CurrentNegotiationsSettings().minimalAcceptedMult, floor);
  app.Cancel();
  Frame();
  EXPECT_FALSE(app.NegotiationSettingsOpen());
}

TEST_F(CreationAppTest, DraggingABoxTextOnItsLookPageMovesItInTheStoredLook) {
  Begin(0, "Falcon", "X4");
  app.OpenSection(Creation::SectionDesign);
  Settle();
  app.OpenPage(1);  // the box page: the box text and the logo have handles
  Frame();
  ASSERT_TRUE(app.Preview().HandleShown(1));
  const ImVec2 a = app.Preview().MovableMin(1), b = app.Preview().MovableMax(1);
  const ImVec2 grab((a.x + b.x) * 0.5f - 8.0f, (a.y + b.y) * 0.5f);
  const Vector2 before = app.Preview().Design().positions[1];
  ImGuiIO& io = ImGui::GetIO();
  // ImGui works out presses and releases by comparing frames, so hover, press, move and release
  // each get a frame of their own.
  io.MousePos = grab;
  Frame();
  io.MouseDown[0] = true;
  Frame();
  io.MousePos = ImVec2(grab.x + 30.0f, grab.y - 20.0f);
  Frame();
  io.MouseDown[0] = false;
  Frame();
  const Vector2 after = app.Preview().Design().positions[1];
  EXPECT_GT(after.x, before.x);
  EXPECT_GT(after.y, before.y);  // up on screen is up in the look
  // The stored look keeps the new place (to the two decimals it is written with).
  const Vector2 stored = DesignString::ParseForKind(0, creation.DesignString()).positions[1];
  // Rounding to two decimals shifts a value by up to 0.005; the rest is room for float error.
  EXPECT_NEAR(stored.x, after.x, 0.006f);
  EXPECT_NEAR(stored.y, after.y, 0.006f);
}

TEST_F(CreationAppTest, TheCornerKnobResizesAndTheCentreLineCatchesAMovedText) {
  Begin(0, "Falcon", "X4");
  app.OpenSection(Creation::SectionDesign);
  Settle();
  app.OpenPage(1);
  Frame();
  ASSERT_TRUE(app.Preview().HandleShown(1));
  ImGuiIO& io = ImGui::GetIO();
  auto drag = [&](ImVec2 from, ImVec2 to) {
    io.MousePos = from;
    Frame();
    io.MouseDown[0] = true;
    Frame();
    io.MousePos = ImVec2((from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f);
    Frame();
    io.MousePos = to;
    Frame();
    io.MouseDown[0] = false;
    Frame();
  };
  // The knob sits on the lower right corner: pulling it out grows the text's box both ways.
  ImVec2 a = app.Preview().MovableMin(1), b = app.Preview().MovableMax(1);
  const Vector2 sizeBefore = app.Preview().Design().sizes[1];
  drag(b, ImVec2(b.x + 20.0f, b.y + 10.0f));
  const Vector2 sizeAfter = app.Preview().Design().sizes[1];
  EXPECT_GT(sizeAfter.x, sizeBefore.x);
  EXPECT_GT(sizeAfter.y, sizeBefore.y);
  EXPECT_NEAR(app.Preview().MovableMax(1).x, b.x + 20.0f, 3.0f) << "the corner follows the pointer";

  // Moved to a few pixels beside its centre line, the text snaps onto it.
  a = app.Preview().MovableMin(1);
  b = app.Preview().MovableMax(1);
  const ImVec2 grab((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
  const float x = app.Preview().Design().positions[1].x;
  drag(grab, ImVec2(grab.x + 120.0f, grab.y));
  // Makes sure the text really left the line, or the zero expected at the end would prove nothing.
  ASSERT_GT(std::abs(app.Preview().Design().positions[1].x), 6.0f);
  a = app.Preview().MovableMin(1);
  b = app.Preview().MovableMax(1);
  const ImVec2 moved((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
  // Screen pixels per unit of the look: the box's width on screen over its width in the look.
  const float perUnit = (b.x - a.x) / app.Preview().Design().sizes[1].x;
  const float toLine = app.Preview().Design().positions[1].x * perUnit;
  // Aims two units to the right of the line. With the text at 60 and 2 pixels per unit, it lies
  // 120 pixels away and is dragged 116 back; without the snap it would end at 2, not 0.
  drag(moved, ImVec2(moved.x - toLine + 2.0f * perUnit, moved.y));
  EXPECT_EQ(app.Preview().Design().positions[1].x, 0.0f) << "from " << x;
}

TEST_F(CreationAppTest, CancelReturnsToTheNamePageAndKeepsTheDesign) {
  Begin(0, "Falcon", "X2");
  app.SetLevel(0, 2);
  app.Cancel();
  EXPECT_EQ(creation.Page(), 0);
  Frame();
  // Continued rather than Started shows that the same design is taken up again, so the level set
  // before cancelling is still there.
  EXPECT_EQ(app.Confirm(), Creation::ConfirmResult::Continued);
  EXPECT_EQ(creation.GetValue(0), 2);
}

TEST_F(CreationAppTest, GalleryStatesShowEachPage) {
  // The states are shown one after another on the same window, so each must reach its page from
  // wherever the last one left it.
  DesignerGallery::ShowNamePage(app);
  Frame();
  EXPECT_EQ(creation.Page(), 0);
  DesignerGallery::ShowCharacteristicsPage(app);
  Frame();
  EXPECT_EQ(creation.Page(), 2);
  DesignerGallery::ShowDesignPage(app);
  Frame();
  EXPECT_EQ(creation.Page(), creation.CharacteristicPagesCount() + 2);
  DesignerGallery::ShowPricePage(app);
  Frame();
  EXPECT_EQ(creation.Page(), creation.PricePage());
  EXPECT_FALSE(creation.PriceCompetitorsText().empty());
  DesignerGallery::ShowLaptopParts(app);
  Frame();
  EXPECT_TRUE(creation.InComponents());
  EXPECT_EQ(creation.MaxCpuHeatRelease(), 70);
  DesignerGallery::ShowPcParts(app);
  Frame();
  EXPECT_EQ(creation.OfficeID(), 9);
  EXPECT_TRUE(creation.RamSliderShown());
}

}  // namespace
