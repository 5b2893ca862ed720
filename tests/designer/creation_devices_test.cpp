// Laptops and PCs in the designer: the part picker over the player's own and
// the rivals' parts, the heat-cap and count sliders, the device rules and
// the stored numbers.
#include <gtest/gtest.h>

#include "designer/creation.h"
#include "designer/creation_tables.h"
#include "designer/designer_test_support.h"
#include "designer/developments_list.h"

namespace {

constexpr int CPU = 0, OS = 6, LAPTOP = 7, PC = 9;

class DeviceTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    InstallDeviceDb();
  }

  // Names a device and confirms it: the part picker opens.
  void Begin(int kind, int pcType = 0) {
    ASSERT_EQ(c.SelectOffice(kind), Creation::SelectResult::Selected);
    if (kind == PC) c.SelectPCType(pcType);
    c.SetSeriesText("Nova");
    c.SetModelText("One");
    ASSERT_EQ(c.ConfirmName(), Creation::ConfirmResult::Started);
    ASSERT_TRUE(c.InComponents());
  }
  // Next through every slot, as the player does.
  void WalkSlots() {
    for (int i = 0; i < 12 && c.InComponents(); ++i) {
      c.Update(1.0f);
      c.ClickNextPage();
    }
  }

  Creation c;
};

TEST_F(DeviceTest, ALaptopIsBuiltFromOwnPartsAndStoredWithItsNumbers) {
  Begin(LAPTOP);
  EXPECT_EQ(c.SelButton(), 0);
  EXPECT_EQ(c.PartCaption(), "manufacturer: ");  // texts by key; the player's company is unnamed here
  ASSERT_EQ(c.PartOffers().size(), 1u);
  EXPECT_EQ(c.PartOffers()[0].name, "Core A");
  EXPECT_EQ(c.PartOffers()[0].priceText, "150$ (100$) | 0★");
  WalkSlots();
  ASSERT_FALSE(c.InComponents());
  EXPECT_EQ(c.SelSection(), Creation::SectionCharacteristics);
  EXPECT_TRUE(c.ComponentsSelected());
  // The parts' 100 W need laptop cooling and power level 1 (100 W); the
  // raised levels give off 2 W more each, so the rules raised both to level
  // 2, and the numbers are those of the raised levels.
  EXPECT_EQ(c.GetValue(26), 2);
  EXPECT_EQ(c.GetValue(25), 2);
  EXPECT_TRUE(c.Errors().empty()) << c.WarningText();
  // Chassis: 27 characteristics at 10$ and two at 30$; parts at cost (the
  // graphics card without its cooler, the own system free).
  EXPECT_EQ(c.ProductionCost(), 330 + 100 + 50 + 30 + 20 + 10);
  EXPECT_EQ(c.HeatRelease(), 2 + 2 + 40 + 60);
  const int chassisRate = c.LaptopTechRate();
  EXPECT_EQ(c.TechnologyRate(), chassisRate + 30 + 20 + 10 + 8 + 4 + 12);
  EXPECT_EQ(chassisRate, 274);

  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);
  EXPECT_EQ(Data::GetInt("LaptopProductionCost0"), 540);
  EXPECT_EQ(Data::GetInt("LaptopHeatRelease0"), 104);
  EXPECT_EQ(Data::GetInt("LaptopTechnologyRate0"), 358);
  const std::vector<int> companies = Data::GetIntArray("LaptopComponentCompanies0");
  for (int s : {0, 1, 2, 3, 4, 7}) EXPECT_EQ(companies[s], -1) << s;
  EXPECT_EQ(Data::GetIntArray("LaptopValues0")[26], 2);
}

TEST_F(DeviceTest, APcIsBuiltWithItsCountsAndHeatCap) {
  Begin(PC);
  EXPECT_EQ(c.SelButton(), CreationTables::PC_MOTHERBOARD_SLOT);
  c.Update(1.0f);
  c.SelectComponentSlot(CreationTables::PC_CPU_SLOT);
  ASSERT_TRUE(c.HeatCapSliderShown());
  c.MaxHeatReleaseSliderChanged(50);
  EXPECT_EQ(c.HeatCapText(), "20 W (50%)");
  // A rate of 30 capped at 50% loses 10 (35.36%).
  EXPECT_EQ(c.PartDetails()[11].title, "technology_rate: 30 (20, -34%)");
  c.Update(1.0f);
  c.SelectComponentSlot(CreationTables::PC_GPU_SLOT);
  EXPECT_FALSE(c.HeatCapSliderShown());  // a standard PC's cards have no cap
  EXPECT_TRUE(c.GpuSliderShown());
  c.GpuSliderChanged(3);
  EXPECT_EQ(c.GpuNumber(), 1);  // the board has one PCIe x16 slot level 0: one card
  WalkSlots();
  ASSERT_TRUE(c.ComponentsSelected());
  EXPECT_TRUE(c.Errors().empty()) << c.WarningText();
  // Case fans were raised until they carry the heat (20 + 60 W).
  EXPECT_EQ(c.HeatRelease(), 80);
  EXPECT_EQ(c.ProductionCost(), 408);
  EXPECT_EQ(c.TechnologyRate(), 188);
  ASSERT_EQ(c.FinishCreation(), Creation::FinishResult::Stored);
  EXPECT_EQ(Data::GetInt("PCMaxCpuHeatRelease0"), 50);
  EXPECT_EQ(Data::GetInt("PCProductionCost0"), 408);
  EXPECT_EQ(Data::GetInt("PCTechnologyRate0"), 188);
}

TEST_F(DeviceTest, DisksTwoAndThreeAreNeededOnlyWhenFitted) {
  Begin(LAPTOP);
  // A board with three SATA ports takes three disks.
  std::vector<int> board(21, 0);
  board[6] = 3;
  Data::SetIntArray("MotherboardValues0", board);
  for (int s : {1, 2}) {
    c.Update(1.0f);
    c.SelectComponentSlot(s);
  }
  c.DiskSliderChanged(3);
  EXPECT_EQ(c.DisksNumber(), 3);
  for (int s : {3, 4, 7}) {
    c.Update(1.0f);
    c.SelectComponentSlot(s);
  }
  EXPECT_FALSE(c.ComponentsSelected());  // disks 2 and 3 are still empty
  c.ClickDiskButton(2);
  EXPECT_EQ(c.SelButton(), 6);
  // Down to one disk from the third: back on disk 1, and the slots are covered.
  c.DiskSliderChanged(1);
  EXPECT_EQ(c.SelDiskButton(), 0);
  EXPECT_EQ(c.SelButton(), 4);
  EXPECT_TRUE(c.ComponentsSelected());
}

TEST_F(DeviceTest, RivalPartsComeWithTheirContracts) {
  Data::SetIntArray("CpuCompanies", {0, 1});
  Data::SetIntArray("OSCompanies", {15, 16, 17});
  NewsComponent cpu;
  cpu.name = "Rival Core";
  cpu.price = 200;
  cpu.rating = 4.46f;
  cpu.technology_rate = 50;
  for (int rival : {0, 1}) {
    ASSERT_TRUE(Data::SetNewComponent(CPU, rival, 0, cpu));
    Data::SetIntArray("Company" + std::to_string(rival) + "CpuOnSale", {0});
  }
  NewsComponent os;
  os.name = "Rival OS 2";
  os.price = 40;
  for (int rival : {15, 16, 17}) {
    ASSERT_TRUE(Data::SetNewComponent(OS, rival, 0, os));
    Data::SetIntArray("Company" + std::to_string(rival) + "OSOnSale", {0});
  }
  Data::SetIntArray("companies_bought", {1});
  Begin(LAPTOP);
  EXPECT_EQ(c.ComponentTypeCompanies(), (std::vector<int>{0, 1, -1}));
  EXPECT_EQ(c.PartOffers()[0].priceText, "200$ | 4.5★");
  EXPECT_TRUE(c.PartnershipButtonEnabled());
  // A bought rival sells at half price the moment its part is chosen.
  c.SelectComponentCompany(1);
  EXPECT_FLOAT_EQ(c.Contracts.Get({CPU, 1, 0}), 0.5f);
  EXPECT_FALSE(c.PartnershipButtonEnabled());
  c.SelectComponentCompany(1);
  EXPECT_EQ(c.PartOffers()[0].priceText, "200$ (100$) | 4.5★");
  // A haggle is handed the open part; a concluded one hides the button.
  c.SelectComponentCompany(0);
  std::vector<int> asked;
  c.hooks.startPartConversation = [&](int kind, int company, int id, std::function<void(const std::string&)> text) {
    asked = {kind, company, id};
    text(" (150$)");
  };
  c.PartnershipClick();
  EXPECT_EQ(asked, (std::vector<int>{CPU, 0, 0}));
  EXPECT_EQ(c.PartOffers()[0].priceText, "200$ (150$) | 4.5★");
  c.HidePartnershipButton();
  EXPECT_FALSE(c.PartnershipButtonEnabled());
  // The system slot never lists rival 16; rival 17's systems need no contract.
  c.Update(1.0f);
  c.SelectComponentSlot(CreationTables::LAPTOP_OS_SLOT);
  EXPECT_EQ(c.ComponentTypeCompanies(), (std::vector<int>{15, 17, -1}));
  c.SelectComponentCompany(1);
  EXPECT_FALSE(c.PartnershipButtonEnabled());
  EXPECT_EQ(c.PartCaption(), "developer: " + Data::COMPANY_NAMES[17]);
}

TEST_F(DeviceTest, RulesStopAnUnfitDeviceAndSayWhy) {
  Begin(LAPTOP);
  WalkSlots();
  ASSERT_TRUE(c.Errors().empty());
  // A locked look.
  c.SetPreviewFlags(false, true);
  EXPECT_EQ(c.Errors(), (std::vector<std::string>{"incompatibility.design_unavailable"}));
  EXPECT_EQ(c.FinishCreation(), Creation::FinishResult::CompatibilityError);
  c.SetPreviewFlags(true, true);
  // A motherboard too big for a laptop is listed in red and refused at finish.
  std::vector<int> board(21, 0);
  board[0] = 1;
  board[6] = 1;
  Data::SetIntArray("MotherboardValues0", board);
  c.Update(1.0f);
  c.ClickComponentsButton();
  c.Update(1.0f);
  c.SelectComponentSlot(CreationTables::LAPTOP_MOTHERBOARD_SLOT);
  EXPECT_FALSE(c.PartOffers()[0].fits);
  c.SelectComponent(0);
  EXPECT_EQ(c.FinishCreation(), Creation::FinishResult::CompatibilityError);
  EXPECT_NE(c.WarningText().find("incompatibility.laptop_motherboard_form_factor"), std::string::npos);
  EXPECT_EQ(Data::GetInt("LaptopAmount"), 0);
}

TEST_F(DeviceTest, CoolingShortOfTheResearchedLevelIsAnErrorWithItsFigures) {
  Data::SetInt("LaptopCharLevel26", 0);
  Begin(LAPTOP);
  WalkSlots();
  EXPECT_EQ(c.GetValue(26), 0);
  EXPECT_NE(c.WarningText().find("incompatibility.heat_release: 50 W/102 W"), std::string::npos) << c.WarningText();
}

TEST_F(DeviceTest, SavedCountsFallBackToWhatTheBoardTakes) {
  std::vector<int> board(21, 0);
  board[1] = 1;   // memory_slots level 1: two modules on a laptop
  board[6] = 1;   // one SATA port (value 1)
  board[10] = 1;  // two graphics cards on a PC
  struct Case {
    bool pc;
    DeviceCounts asked, bounded;
  };
  const Case cases[] = {
      {false, {2, 1, 1}, {2, 1, 1}}, {false, {16, 3, 4}, {2, 1, 1}}, {false, {-3, 0, 0}, {1, 1, 1}},
      {false, {3, 1, 1}, {2, 1, 1}}, {true, {2, 1, 9}, {2, 1, 2}},   {true, {0, -1, 0}, {1, 1, 1}},
  };
  for (const Case& k : cases)
    EXPECT_EQ(ProductFormulas::BoundDeviceCounts(k.pc, board, k.asked), k.bounded) << k.asked.ram;
  // A stored laptop reads its counts through its board.
  Data::SetIntArray("LaptopComponentCompanies0", std::vector<int>(8, -1));
  Data::SetIntArray("LaptopComponentIDs0", std::vector<int>(8, 0));
  Data::SetIntArray("MotherboardValues0", board);
  Data::SetInt("LaptopRAMNumber0", 99);
  Data::SetInt("LaptopDisksNumber0", -4);
  EXPECT_EQ(ProductFormulas::StoredDeviceCounts(LAPTOP, 0), (DeviceCounts{2, 1, 1}));
}

}  // namespace
