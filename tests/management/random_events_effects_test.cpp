// What each event does to a known company: the amounts of the plain events,
// the choices of the dilemmas, and the rule that an event never takes more
// money, fans or copies than there are and never shows a refused payment as
// made.
#include <gtest/gtest.h>

#include <string>

#include "random_events_fixture.h"
#include "state/custom_math.h"
#include "state/text_format.h"

namespace {
// Read from the save at each call, so a test can compare the amount before and after an event. A
// save without the key counts as 0.
int64_t Balance() { return Data::GetLong("Balance", 0); }
int Pop(const char* key) { return Data::GetInt(key, 0); }
}  // namespace

// A balance of 30,000 loses exactly 10,000, the least a fire costs. At 9,999 that minimum cannot
// be paid, so the event returns false and leaves the money alone.
TEST_F(RandomEventsTest, AFireCostsBetweenTheFloorAndASixthOfTheBalance) {
  Data::SetLong("Balance", 30'000);
  ASSERT_TRUE(events->FireEvent());
  EXPECT_EQ(Balance(), 20'000);
  Data::SetLong("Balance", 9'999);
  EXPECT_FALSE(events->FireEvent());
  EXPECT_EQ(Balance(), 9'999);
  // The damage is drawn at random, hence twenty rounds. The balance is put back in each one, so
  // that the difference is the loss of a single fire.
  for (int i = 0; i < 20; ++i) {
    Data::SetInt("OfficeLevel", 9);
    Data::SetLong("Balance", 60'000'000);
    ASSERT_TRUE(events->FireEvent());
    const int64_t cost = 60'000'000 - Balance();
    EXPECT_GE(cost, 10'000);
    EXPECT_LE(cost, 5'000'000);
    EXPECT_EQ(cost % 1000, 0);
  }
  // The damage is a share (0.2..1) of what the company's own office cost:
  // the starting office cost nothing, the first upgrade 2,000,000$.
  for (int i = 0; i < 20; ++i) {
    // A share of an office that cost nothing is nothing, so the minimum of 10,000 applies whatever
    // share is drawn.
    Data::SetInt("OfficeLevel", 0);
    Data::SetLong("Balance", 60'000'000);
    ASSERT_TRUE(events->FireEvent());
    EXPECT_EQ(60'000'000 - Balance(), 10'000);
    // The first upgrade cost 2,000,000, so the smallest share gives 0.2 * 2,000,000 = 400,000 and
    // the largest the full price.
    Data::SetInt("OfficeLevel", 1);
    Data::SetLong("Balance", 60'000'000);
    ASSERT_TRUE(events->FireEvent());
    EXPECT_GE(60'000'000 - Balance(), 400'000);  // was the floor
    EXPECT_LE(60'000'000 - Balance(), 2'000'000);
  }
}

TEST_F(RandomEventsTest, TheEcologicalCatastropheShowsEvenWithNoMoney) {
  Data::SetLong("CompanyPrice3", 1'000'000);
  // No balance is set here, so it reads 0. Unlike the fire, this event still returns true without
  // money and switches to the text for no damage.
  ASSERT_TRUE(events->EcologicalCatastrophyEvent());
  EXPECT_EQ(events->randomEventText, LanguageController::GetCapString("ecological_catastrophy_event.no_damage"));
  // The company price may stay as it is or fall by up to a tenth, here to 900,000 at the lowest.
  EXPECT_LE(Data::GetLong("CompanyPrice3"), 1'000'000);
  EXPECT_GE(Data::GetLong("CompanyPrice3"), 900'000);
  EXPECT_EQ(Balance(), 0);
}

TEST_F(RandomEventsTest, DemandChangesOnlyKindsNotYetChanged) {
  // Nine kinds get a running timer and DemandOffices is set to match, which leaves index 9 as the
  // one kind open to a change.
  for (int k = 0; k < 9; ++k) Data::SetInt(Variables::OfficeKeys[static_cast<size_t>(k)] + "DemandTimer", 5);
  Data::SetInt("DemandOffices", 9);
  bool shown = false;
  // A drawn change of zero does not count as an event, so the call is repeated until one is shown,
  // at most twenty times.
  for (int i = 0; i < 20 && !shown; ++i) shown = events->DemandEvent();
  ASSERT_TRUE(shown);
  const std::string last = Variables::OfficeKeys[9];
  EXPECT_GE(Data::GetInt(last + "DemandTimer"), 15);
  EXPECT_NE(Data::GetFloat(last + "DemandMultiplier"), 0.0f);
  EXPECT_EQ(Data::GetInt("DemandOffices"), 10);
  // Now the last kind has a running timer too, so there is nothing left to change and the event
  // refuses.
  EXPECT_FALSE(events->DemandEvent());
}

TEST_F(RandomEventsTest, ADowntimeIsNeverProlonged) {
  ASSERT_TRUE(events->DowntimeEvent());
  const int days = Data::GetInt("DowntimeTimer");
  EXPECT_GE(days, 3);
  EXPECT_LE(days, 14);
  // While the timer runs a second downtime is refused, and the days already drawn stay as they
  // were.
  EXPECT_FALSE(events->DowntimeEvent());
  EXPECT_EQ(Data::GetInt("DowntimeTimer"), days);
}

TEST_F(RandomEventsTest, ADefectNeverLosesSoldOrMissingCopies) {
  // `left` is the number of made copies expected after the defect. In the third case 10 copies are
  // unsold and 9 of them may go, so 99,991 remain; in the last a tenth of 100,000 goes.
  struct Case {
    int64_t made, sold;
    int cost;
    int64_t left;
  } cases[] = {
      {1000, 1000, 1, 1000},         // everything sold: nothing to lose, never a copy more
      {1000, 0, 3'000'000, 1000},    // dearer than any damage: no copy lost
      {100'000, 99'990, 1, 99'991},  // at most the unsold copies but one
      {100'000, 0, 1, 90'000},       // at most a tenth of what was made
  };
  for (const Case& c : cases) {
    // OnSale appends a row to the sales list, so without a reset the products of earlier cases
    // would still be on sale.
    Data::ResetAll();
    Data::StartFreshSave();
    OnSale(0, 0, 500, 50);
    Data::SetLong("CpuCopiesMade0", c.made);
    Data::SetLong("CpuCopiesSold0", c.sold);
    Data::SetInt("CpuProductionCost0", c.cost);
    ASSERT_TRUE(events->DefectEvent());
    EXPECT_EQ(Data::GetLong("CpuCopiesMade0"), c.left) << c.made << " made, " << c.sold << " sold";
  }
  Data::ResetAll();
  Data::StartFreshSave();
  // The only product on sale is now of kind 6, with no copies recorded as made, and the event
  // declines.
  OnSale(6, 0, 500, 50);
  EXPECT_FALSE(events->DefectEvent());
}

TEST_F(RandomEventsTest, TheProtestHappensOncePerProfile) {
  Data::SetLong("Fans", 60'000);
  ASSERT_TRUE(events->MicrowaveRebelEvent());
  EXPECT_EQ(Data::GetLong("Fans"), 54'000);
  // A weight of 0 gives the event no share in the draw, so it cannot be picked again in this slot.
  EXPECT_EQ(events->Events()[RandomEvents::kMicrowaveRebel].Chance, 0);
  // Another slot: the first draw switches it off without a protest.
  Data::StartFreshSave();
  // Start makes the existing engine load the new slot's weights. That the protest has already
  // happened must outlive the change of slot.
  events->Start();
  Data::SetLong("Fans", 60'000);
  EXPECT_FALSE(events->MicrowaveRebelEvent());
  EXPECT_EQ(Data::GetLong("Fans"), 60'000);
  EXPECT_EQ(events->Events()[RandomEvents::kMicrowaveRebel].Chance, 0);
}

TEST_F(RandomEventsTest, WindfallsStayWithinTheirLimits) {
  // One dollar below the threshold of 1,000,000 the deduction is refused; at the threshold it is
  // granted.
  Data::SetLong("Balance", 999'999);
  EXPECT_FALSE(events->TaxDeductionEvent());
  Data::SetLong("Balance", 1'000'000);
  ASSERT_TRUE(events->TaxDeductionEvent());
  // A 14th to an 8th of the balance, at least 100,000, in whole thousands.
  EXPECT_GE(Balance(), 1'100'000);
  // For 1,000,000 a 14th is about 71,000 and is lifted to 100,000, while an 8th is 125,000. Those
  // are the two ends of the range.
  EXPECT_LE(Balance(), 1'125'000);
  EXPECT_EQ(Balance() % 1000, 0);
  Data::SetLong("Balance", 0);
  ASSERT_TRUE(events->BigInvestorEvent());
  EXPECT_EQ(Balance(), 5'000'000);
}

TEST_F(RandomEventsTest, SalariesRiseButNeverPastTheCap) {
  Staff(2);
  // This salary already stands at the cap, so the rise must leave it unchanged while the other one
  // grows.
  EmployeeLists::MyEmployees[1].salary = 15'000'000;
  Employee candidate;
  candidate.salary = 10'000;
  EmployeeLists::FreeSearchEmployees.push_back(candidate);
  ASSERT_TRUE(events->HighLaborMarketCompetitionEvent());
  const int32_t raised = EmployeeLists::MyEmployees[0].salary;
  EXPECT_GE(raised, 25'000);
  EXPECT_LE(raised, 30'000);
  EXPECT_EQ(EmployeeLists::MyEmployees[1].salary, 15'000'000);
  // The candidate asked 10,000, half of the worker's 20,000, and the same factor applies to both:
  // a rise to 25,000 means 12,500 here and a stored SalaryMultiplier of 1.25.
  EXPECT_EQ(EmployeeLists::FreeSearchEmployees[0].salary, raised / 2);
  EXPECT_FLOAT_EQ(Data::GetFloat("SalaryMultiplier"), static_cast<float>(raised) / 20'000.0f);
}

TEST_F(RandomEventsTest, APostLiftsPopularity) {
  // The gain is not a fixed amount: 10 gains 20 and 60 gains 30, while 80 stops at the ceiling of
  // 100.
  for (auto [before, after] : {std::pair{10, 30}, {60, 90}, {80, 100}}) {
    Data::ResetAll();
    Data::StartFreshSave();
    OnSale(0, 0, 500, before);
    ASSERT_TRUE(events->SocialMediaEvent());
    EXPECT_EQ(Pop("CpuPopularity0"), after);
  }
}

TEST_F(RandomEventsTest, AMistakeLosesOnlyProducedPoints) {
  Staff(10);
  Data::SetInt("Developments", 1);
  Data::SetInt("DevelopmentNeeded0", 1000);
  // With no points produced there is nothing to take. The mistake still happens, but the count
  // must not drop below zero.
  Data::SetInt("DevelopmentGenerated0", 0);
  ASSERT_TRUE(events->EmployeeMistakeEvent());
  EXPECT_EQ(Data::GetInt("DevelopmentGenerated0"), 0);
  EXPECT_NE(events->randomEventText.find("0%"), std::string::npos) << events->randomEventText;
  // Nine employees are too few for a mistake; the ten above were just enough.
  EmployeeLists::MyEmployees.pop_back();
  EXPECT_FALSE(events->EmployeeMistakeEvent());
}

TEST_F(RandomEventsTest, TheCrisisStartsAndItsChoicesRaisePrices) {
  TimeController::Year = 2013;
  EXPECT_FALSE(events->EconomicalCrysisEvent());
  TimeController::Year = 2014;
  // Without products: only a message and a close button, the stage starts all the same.
  Force(RandomEvents::kEconomicalCrysis);
  ASSERT_TRUE(events->dilemmaOpen);
  EXPECT_TRUE(events->dilemmaCloseShown);
  EXPECT_EQ(events->dilemmaButtonsShown, 0);
  EXPECT_EQ(Data::GetInt("CrysisStage"), 1);
  events->CloseDilemma();
  // The stage is still 1 from the first crisis. Clearing the timer is enough for the next call to
  // return true.
  Data::SetInt("CrysisTimer", 0);
  OnSale(0, 0, 500, 25);
  ASSERT_TRUE(events->EconomicalCrysisEvent());
  EXPECT_EQ(events->Events()[RandomEvents::kEconomicalCrysis].DilemmaVariants, 4);
  // Choice 3 doubles the price from 500 to 1000 and drops the popularity from 25 to 1.
  events->ClickCrysisDilemmaButton(3);
  EXPECT_EQ(Pop("CpuPrice0"), 1000);
  EXPECT_EQ(Pop("CpuPopularity0"), 1);
}

TEST_F(RandomEventsTest, ARefusedPaymentLeavesTheQuestionOpen) {
  Data::SetLong("Balance", 10'000'000);
  Data::SetLong("Fans", 40'000);
  Force(RandomEvents::kCharity);
  ASSERT_TRUE(events->dilemmaOpen);
  // The question was opened with enough money; the balance is cut afterwards so that the refusal
  // comes from the click itself.
  Data::SetLong("Balance", 100'000);
  events->ClickDilemmaButton(0);
  EXPECT_TRUE(events->choiceRefused);
  EXPECT_TRUE(events->dilemmaOpen);
  EXPECT_EQ(events->dilemmaButtonsShown, 4);
  EXPECT_EQ(Balance(), 100'000);
  EXPECT_EQ(Data::GetLong("Fans"), 40'000);
  // The donations at 40,000 fans.
  for (auto [button, fans] : {std::pair{0, 5'000}, {1, 7'000}, {2, 10'000}}) {
    Data::SetLong("Balance", 10'000'000);
    Data::SetLong("Fans", 40'000);
    ASSERT_TRUE(events->CharityEvent());
    // CharityEvent is called directly, not through DailyUpdate, so the test sets the open flag and
    // the button count by hand.
    events->dilemmaOpen = true;
    events->dilemmaButtonsShown = 4;
    events->ClickCharityDilemmaButton(button);
    EXPECT_EQ(Data::GetLong("Fans"), 40'000 + fans) << button;
    EXPECT_TRUE(events->dilemmaCloseShown);
  }
}

TEST_F(RandomEventsTest, TheDataLeakChoicesChangeItsWeight) {
  Staff(5);
  Data::SetLong("Balance", 50'000'000);
  ASSERT_TRUE(events->DataLeakEvent());
  // The leak costs money as soon as it happens, before any choice is clicked.
  EXPECT_LT(Balance(), 50'000'000);
  events->ClickDataLeakDilemmaButton(3);
  EXPECT_EQ(events->Events()[RandomEvents::kDataLeak].Chance, 12);
  events->ClickDataLeakDilemmaButton(1);
  EXPECT_EQ(events->Events()[RandomEvents::kDataLeak].Chance, 36);
  const int64_t before = Balance();
  events->ClickDataLeakDilemmaButton(2);
  EXPECT_EQ(Balance(), before - 10'000'000);
  EXPECT_EQ(events->Events()[RandomEvents::kDataLeak].Chance, 0);
  // The zero must reach the save as well, because Start loads the weights from there.
  EXPECT_EQ(Data::GetIntArray("EventChances")[RandomEvents::kDataLeak], 0);
  // Investigations cost a million whether they succeed or not; a success
  // removes exactly one employee.
  for (int i = 0; i < 8; ++i) {
    const int64_t b = Balance();
    const size_t staff = EmployeeLists::MyEmployees.size();
    events->ClickDataLeakDilemmaButton(0);
    // The outcome is random and the click returns nothing used here, so success is read from the
    // size of the staff.
    const bool success = EmployeeLists::MyEmployees.size() == staff - 1;
    EXPECT_TRUE(success || EmployeeLists::MyEmployees.size() == staff);
    if (success) {
      // A success brings back at least 100,000 of the million paid, so the net loss is at most
      // 900,000.
      EXPECT_GE(Balance(), b - 1'000'000 + 100'000);
    } else {
      EXPECT_EQ(Balance(), b - 1'000'000);
    }
  }
}

TEST_F(RandomEventsTest, TheScandalNeverTakesMoreThanThereIs) {
  Data::SetLong("Balance", 60'000'000);
  Data::SetLong("Fans", 1'000);
  ASSERT_TRUE(events->FinancialScandalEvent());
  EXPECT_GE(events->_compensationPrice, 5'000'000);
  // The compensation was fixed at 5,000,000 or more while the balance was high. Now just 1,000,000
  // is left, so that is what gets paid and what the text must name, not the sum first asked.
  Data::SetLong("Balance", 1'000'000);
  events->ClickFinancialScandalDilemmaButton(0);
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(Data::GetLong("Fans"), 0);
  EXPECT_NE(events->dilemmaText.find(CustomMath::FormatInt(1'000'000)), std::string::npos) << events->dilemmaText;
}

TEST_F(RandomEventsTest, InvestmentsAndOrdersFollowTheBalance) {
  struct Case {
    int64_t balance;
    int32_t minimum;
  } cases[] = {
      {100'000'000, 5'000'000}, {2'000'000'000, 100'000'000}, {9'000'000'000, 100'000'000}, {123'456'789, 6'100'000}};
  // The minimum is a twentieth of the balance, rounded down to whole 100,000s and capped at
  // 100,000,000. So 123,456,789 / 20 = 6,172,839 becomes 6,100,000, and 9,000,000,000 meets the
  // cap.
  for (const Case& c : cases) {
    Data::SetLong("Balance", c.balance);
    ASSERT_TRUE(events->InvestStartupEvent());
    EXPECT_EQ(events->_startupMinInvestment, c.minimum) << c.balance;
    EXPECT_EQ(events->dilemmaButtonTexts[3], TextFormat::FormatOrRaw(LanguageController::GetCapString("startup_invest"),
                                                                     {CustomMath::Money(5LL * c.minimum)}));
  }
  Staff(30);
  Data::SetLong("Fans", 200'000);
  for (int i = 0; i < 10; ++i) {
    Data::SetLong("Balance", 12'000'000);
    ASSERT_TRUE(events->GovernmentalOrderEvent());
    EXPECT_TRUE(events->_governmentalReward == 5'000'000 || events->_governmentalReward == 10'000'000);
  }
  // Accepting takes up the order drawn last in the loop, so the stored reward must equal that one.
  events->ClickGovernmentalOrderDilemmaButton(1);
  EXPECT_GE(Data::GetInt("GovernmentalOrderNeeded"), 3000);
  EXPECT_EQ(Data::GetLong("GovernmentalOrderReward"), events->_governmentalReward);
}

TEST_F(RandomEventsTest, ConferencesAndExhibitionsMovePopularity) {
  OnSale(0, 0, 500, 40);
  Data::SetLong("Balance", 400'000'000);
  Data::SetLong("Fans", 2'000'000);
  ASSERT_TRUE(events->OrganizeConferenceEvent());
  events->ClickOrganizeConferenceDilemmaButton(2);
  // The conference takes 10 points of popularity and 100,000,000 but adds 250,000 fans. The
  // exhibition below starts from the lowered 30 and lifts it to 33.
  EXPECT_EQ(Pop("CpuPopularity0"), 30);
  EXPECT_EQ(Data::GetLong("Fans"), 2'250'000);
  EXPECT_EQ(Balance(), 300'000'000);
  ASSERT_TRUE(events->ExhibitionEvent());
  events->ClickExhibitionDilemmaAction(1);
  EXPECT_EQ(Pop("CpuPopularity0"), 33);
}

TEST_F(RandomEventsTest, StrikesAndTeamBuilding) {
  Staff(30);
  Data::SetLong("Balance", 20'000'000);
  ASSERT_TRUE(events->EmployeesStrikeEvent());
  const int wanted = events->_wantedSalariesIncrease;
  events->ClickEmployeesStrikeDilemmaButton(1);
  // The demand is a percentage: a wanted increase of 10 would turn 20,000 into 22,000.
  EXPECT_EQ(EmployeeLists::MyEmployees[0].salary, 20'000 * (100 + wanted) / 100);
  ASSERT_TRUE(events->EmployeesStrikeEvent());
  events->ClickEmployeesStrikeDilemmaButton(3);
  // Refusing costs between one and four of the thirty employees.
  EXPECT_LT(EmployeeLists::MyEmployees.size(), 30u);
  EXPECT_GE(EmployeeLists::MyEmployees.size(), 26u);
  ASSERT_TRUE(events->TeambuildingEvent());
  // The trip costs 100,000 a head, counted after the strike because those who left are not paid
  // for. With 28 people it is 2,800,000.
  const int64_t cost = static_cast<int64_t>(EmployeeLists::MyEmployees.size()) * 100'000;
  events->dilemmaOpen = true;
  events->ClickTeambuildingDilemmaButton(1);
  EXPECT_EQ(Balance(), 20'000'000 - cost);
  EXPECT_EQ(Data::GetInt("TeambuildingTimer"), 14);
}
