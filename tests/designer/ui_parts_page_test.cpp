// The part-picking page of a laptop clicked as a player clicks it: every
// slot, supplier and offer, the heat-limit, memory and disk sliders, the
// disk buttons, the haggle, the parts button of the section bar, Esc and
// closing.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "designer/designer_test_support.h"
#include "designer/designer_ui_support.h"
#include "designer/ui/creation_app.h"
#include "state/language_controller.h"
#include "test_support/ui_harness.h"

namespace {

std::string L(const char* key) { return LanguageController::GetCapString(key); }

class PartsPageTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    InstallDeviceDb();
    // A rival processor to haggle over.
    NewsComponent cpu;
    cpu.name = "Rival Core";
    cpu.price = 200;
    Data::SetIntArray("CpuCompanies", {0});
    ASSERT_TRUE(Data::SetNewComponent(0, 0, 0, cpu));
    Data::SetIntArray("Company0CpuOnSale", {0});
    creation.hooks.startPartConversation = [this](int kind, int company, int id,
                                                  std::function<void(const std::string&)>) {
      haggles.push_back({kind, company, id});
    };
    ShowDesignerWindow(ui, creation, app);
    ASSERT_NO_FATAL_FAILURE(NameDesign(ui, creation, Kind(), "Aero", "14"));
    ASSERT_TRUE(creation.InComponents());
  }
  virtual int Kind() const { return 7; }
  bool ClickSettled(const std::string& label) {
    const bool ok = ui.Click(label);
    ui.RunSeconds(0.3f);
    return ok;
  }

  // Chooses the operating-system slot in `slot` with a rival system on
  // offer beside the player's, and follows the desktop the preview boots.
  void ExpectTheChosenSystemsDesktop(int slot) {
    NewsComponent os;
    os.name = "Nimbus OS 3";
    Data::SetIntArray("OSCompanies", {15});
    ASSERT_TRUE(Data::SetNewComponent(6, 15, 0, os));
    Data::SetIntArray("Company15OSOnSale", {0});
    std::vector<std::string> booted;
    std::string drawn;
    int drawnLogo = -2;
    app.uiHooks.osPreviewChanged = [&](const OsLook& look) { booted.push_back(look.title); };
    app.uiHooks.drawOsPreview = [&](const OsLook& look, ImVec2, ImVec2) {
      drawn = look.title;
      drawnLogo = look.companyLogo;
    };
    ASSERT_TRUE(ClickSettled(app.PartSlotLabel(slot)));
    // The rival's system runs with its maker's logo, booted once.
    ASSERT_EQ(booted, std::vector<std::string>{"Nimbus OS 3"});
    EXPECT_EQ(drawn, "Nimbus OS 3");
    EXPECT_EQ(drawnLogo, 15);
    // The player's own system replaces it on the desktop.
    ASSERT_TRUE(ClickSettled(L("designer.your_company")));
    EXPECT_EQ(booted.back(), "System A");
    EXPECT_EQ(drawn, "System A");
    EXPECT_EQ(drawnLogo, -1);
    // Another slot draws its part, not the desktop; back again, it boots anew.
    ASSERT_TRUE(ClickSettled(app.PartSlotLabel(2)));
    drawn.clear();
    ui.RunFrames(2);
    EXPECT_EQ(drawn, "");
    ASSERT_TRUE(ClickSettled(app.PartSlotLabel(slot)));
    EXPECT_EQ(booted, (std::vector<std::string>{"Nimbus OS 3", "System A", "System A"}));
    app.uiHooks = {};
  }

  UiHarness ui;
  Creation creation;
  CreationApp app{creation};
  std::vector<std::vector<int>> haggles;
};

TEST_F(PartsPageTest, EveryButtonOfThePickerDoesItsPart) {
  // The processor slot: the rival first, the player's own part second.
  EXPECT_TRUE(ui.Has("Rival Core")) << ui.Drawn();
  ASSERT_TRUE(ClickSettled(L("designer.negotiate_price")));
  EXPECT_EQ(haggles, (std::vector<std::vector<int>>{{0, 0, 0}}));
  ASSERT_TRUE(ClickSettled(L("designer.your_company")));
  ASSERT_TRUE(ClickSettled("Core A"));
  EXPECT_EQ(creation.ComponentCompanies()[0], -1);
  EXPECT_FALSE(ui.Has(L("designer.negotiate_price")));
  // The heat limit moves by its step buttons.
  ASSERT_TRUE(ClickSettled("##down"));
  EXPECT_EQ(creation.MaxCpuHeatRelease(), 99);
  ASSERT_TRUE(ClickSettled("##up"));
  EXPECT_EQ(creation.MaxCpuHeatRelease(), 100);

  // Every slot button opens its slot.
  for (int slot : app.PartSlotButtons()) {
    ASSERT_TRUE(ClickSettled(app.PartSlotLabel(slot))) << slot;
    EXPECT_EQ(creation.SelButton(), slot);
  }
  // The disk slot: a second disk, its button and back to one.
  std::vector<int> board(21, 0);
  board[6] = 2;
  Data::SetIntArray("MotherboardValues0", board);
  ASSERT_TRUE(ClickSettled(app.PartSlotLabel(2)));
  ASSERT_TRUE(ClickSettled(app.PartSlotLabel(4)));
  ASSERT_TRUE(ClickSettled("##up"));
  EXPECT_EQ(creation.DisksNumber(), 2);
  ASSERT_TRUE(ClickSettled(L("disk") + " 2"));
  EXPECT_EQ(creation.SelButton(), 5);
  ASSERT_TRUE(ClickSettled(L("disk") + " 1"));
  EXPECT_EQ(creation.SelButton(), 4);
  ASSERT_TRUE(ClickSettled("##down"));
  EXPECT_EQ(creation.DisksNumber(), 1);
  // The memory slot's slider stays at one module on a board with one slot.
  ASSERT_TRUE(ClickSettled(app.PartSlotLabel(3)));
  EXPECT_TRUE(creation.RamSliderShown());
  EXPECT_TRUE(ui.Has("##up"));

  // Every slot filled: on to the characteristics, and back by the parts button.
  ASSERT_TRUE(creation.ComponentsSelected());
  ASSERT_TRUE(ClickSettled(L("designer.parts_done")));
  EXPECT_FALSE(creation.InComponents());
  EXPECT_EQ(creation.SelSection(), Creation::SectionCharacteristics);
  ui.RunSeconds(0.6f);
  ASSERT_TRUE(ClickSettled(L("designer.parts")));
  EXPECT_TRUE(creation.InComponents());
  // Next walks the slots to the characteristics.
  for (int i = 0; i < 10 && creation.InComponents(); ++i) ASSERT_TRUE(ClickSettled(L("designer.next")));
  EXPECT_EQ(creation.SelSection(), Creation::SectionCharacteristics);
}

TEST_F(PartsPageTest, AHeatCapOnAPartWithoutTechnologyCostsNoTechnology) {
  // The rival's processor has a technology rate of 0: a cap takes nothing.
  ASSERT_TRUE(ui.Has("Rival Core"));
  ASSERT_TRUE(ClickSettled("##down"));
  EXPECT_EQ(creation.MaxCpuHeatRelease(), 99);
  EXPECT_TRUE(ui.Has(L("technology_rate") + ": 0 (0, 0%)")) << ui.Drawn();
}

TEST_F(PartsPageTest, TheChosenPartsHeatReadsInWatts) {
  ASSERT_TRUE(ClickSettled(L("designer.your_company")));
  ASSERT_TRUE(ClickSettled("Core A"));
  // The heat row closes the details (scrolled to, below the levels).
  ASSERT_FALSE(creation.PartDetails().empty());
  EXPECT_EQ(creation.PartDetails().back().title, L("heat_release") + ": 40 W");
  EXPECT_EQ(creation.HeatCapText(), "40 W (100%)");
}

TEST_F(PartsPageTest, TheChosenPartIsDrawnWithItsPriceLineAndTechnologyBar) {
  // The rival's processor, at half the best price: the cheap category.
  Data::SetInt("CpuMaxPrice", 400);
  Data::SetInt("CpuMaxTechRate", 60);
  ASSERT_TRUE(ClickSettled("Rival Core"));
  EXPECT_EQ(app.PartLook().OfficeID(), 0);
  EXPECT_EQ(app.PartLook().Name(), "Rival Core");
  EXPECT_TRUE(ui.Has("$  |  200$")) << ui.Drawn();
  // The player's own part: its own price, and a bar that follows the heat cap.
  ASSERT_TRUE(ClickSettled(L("designer.your_company")));
  ASSERT_TRUE(ClickSettled("Core A"));
  EXPECT_EQ(app.PartLook().Name(), "Core A");
  EXPECT_TRUE(ui.Has("$  |  150$")) << ui.Drawn();
  EXPECT_FLOAT_EQ(creation.ChosenPart().techFill, 0.5f);  // 30 of 60
  creation.MaxHeatReleaseSliderChanged(50);
  EXPECT_NEAR(creation.ChosenPart().techFill, 20.0f / 60.0f, 1e-4f);  // 30 capped to 20
  // The motherboard slot draws the board; leaving the picker, the laptop again.
  ASSERT_TRUE(ClickSettled(app.PartSlotLabel(2)));
  EXPECT_EQ(app.PartLook().OfficeID(), 2);
  ASSERT_TRUE(ClickSettled(L("designer.characteristics")));
  EXPECT_FALSE(creation.InComponents());
  EXPECT_FALSE(ui.Has("$  |  150$"));
  EXPECT_EQ(app.Preview().OfficeID(), 7);
}

TEST_F(PartsPageTest, ARivalsPartCarriesItsMakersLogo) {
  ASSERT_TRUE(ClickSettled("Rival Core"));
  EXPECT_EQ(app.PartLook().logoCompany, 0);
  ASSERT_TRUE(ClickSettled(L("designer.your_company")));
  EXPECT_EQ(app.PartLook().logoCompany, -1);
}

TEST_F(PartsPageTest, ChoosingTheSystemShowsItsDesktop) { ExpectTheChosenSystemsDesktop(7); }

class PcPartsPageTest : public PartsPageTest {
 protected:
  int Kind() const override { return 9; }
};

TEST_F(PcPartsPageTest, TheDevicePreviewShowsThePartChosenInEachSlot) {
  // A standard PC opens on its motherboard; the preview draws it, then the
  // processor, with no laptop price line.
  EXPECT_EQ(app.PartLook().OfficeID(), 2);
  ASSERT_TRUE(ClickSettled(app.PartSlotLabel(2)));
  ASSERT_TRUE(ClickSettled("Rival Core"));
  EXPECT_EQ(app.PartLook().OfficeID(), 0);
  EXPECT_EQ(app.PartLook().Name(), "Rival Core");
  EXPECT_FALSE(ui.Has(creation.ChosenPart().priceLine));
  ASSERT_TRUE(ClickSettled(L("designer.characteristics")));
  EXPECT_EQ(app.Preview().OfficeID(), 9);
}

TEST_F(PcPartsPageTest, ChoosingTheSystemShowsItsDesktop) { ExpectTheChosenSystemsDesktop(9); }

TEST_F(PartsPageTest, EscLeavesThePickerForTheNamePageAndThenCloses) {
  ASSERT_TRUE(ui.Has(L("cancel")));
  ui.PressEscape();
  ui.RunSeconds(0.6f);
  EXPECT_FALSE(creation.InComponents());
  EXPECT_EQ(creation.Page(), 0);
  EXPECT_TRUE(ui.Has(Variables::OfficeTitle(7, true)));
  ui.PressEscape();
  ui.RunFrames(2);
  EXPECT_TRUE(app.closeRequested);
}

TEST_F(PartsPageTest, CancelReturnsToTheNamePageAndContinueReopensThePicker) {
  ASSERT_TRUE(ClickSettled(L("cancel")));
  EXPECT_EQ(creation.Page(), 0);
  EXPECT_FALSE(creation.InComponents());
  ui.RunSeconds(0.6f);
  ASSERT_TRUE(ClickSettled(L("designer.continue") + " " + creation.ProductName())) << ui.Drawn();
  EXPECT_TRUE(creation.InComponents());
}

}  // namespace
