// The random-event engine: the draw over the weights, the single-precision
// weight changes of the worked examples, the quiet days and growing chance,
// the last five events, the effect counters, a fixed seed's year of draws,
// thirty years of play against one event taking over, and a waiting
// dilemma that survives a reload.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "random_events_fixture.h"

namespace {

// Every handler but the hacker attack's (which always refuses) happens and
// records itself; panels are closed at once, as a player would.
struct Recorder {
  std::vector<int> shown;
  void Install(RandomEvents& e) {
    for (int i = 0; i < RandomEvents::kEventCount; ++i) {
      if (i == RandomEvents::kHackerAtack) continue;
      e.EventsForTest()[static_cast<size_t>(i)].Action = [this, i] {
        shown.push_back(i);
        return true;
      };
    }
  }
};

void CloseAll(RandomEvents& e) {
  e.CloseRandomEvent();
  e.CloseDilemma();
}

}  // namespace

TEST_F(RandomEventsTest, TheDrawWalksTheStartWeights) {
  struct Case {
    int r, event;
  } cases[] = {{1, 0}, {5, 0}, {6, 1}, {8, 1}, {9, 2}, {43, 2}, {44, 3}, {300, 24}, {301, 25}, {309, 25}};
  EXPECT_EQ(events->TotalChance(), 310);
  for (const Case& c : cases) EXPECT_EQ(events->Pick(c.r), c.event) << "r = " << c.r;
}

TEST_F(RandomEventsTest, WeightsChangeInSinglePrecision) {
  EXPECT_EQ(RandomEvents::Ceil32(50, 0.3f), 16);
  EXPECT_EQ(RandomEvents::Ceil32(100, 0.3f), 31);
  EXPECT_EQ(RandomEvents::Ceil32(200, 0.3f), 61);
  events->AdaptWeights(RandomEvents::kFire);
  const auto& e = events->Events();
  EXPECT_EQ(e[RandomEvents::kFire].Chance, 2);
  EXPECT_EQ(e[RandomEvents::kHackerAtack].Chance, 46);
  EXPECT_EQ(e[RandomEvents::kTaxDeduction].Chance, 26);
  EXPECT_EQ(events->TotalChance(), 407);
  EXPECT_EQ(Data::GetIntArray("EventChances").size(), 26u);
}

TEST_F(RandomEventsTest, StoredWeightsAboveTheLimitAreScaledDown) {
  std::vector<int32_t> w(26, 5'000'000);
  w[3] = 0;
  w[4] = 7;
  Data::SetIntArray("EventChances", w);
  events->Start();
  EXPECT_EQ(events->Events()[0].Chance, 50'000);
  EXPECT_EQ(events->Events()[3].Chance, 0);
  EXPECT_EQ(events->Events()[4].Chance, 1);
  // A damaged list (wrong length or negative weights) starts from the table.
  Data::SetIntArray("EventChances", {1, 2, 3});
  events->Start();
  EXPECT_EQ(events->TotalChance(), 310);
  Data::SetIntArray("EventChances", std::vector<int32_t>(26, -4));
  events->Start();
  EXPECT_EQ(events->TotalChance(), 310);
}

TEST_F(RandomEventsTest, ANewGameIsQuietForItsFirst99Days) {
  Recorder rec;
  rec.Install(*events);
  for (int d = 0; d < 99; ++d) events->DailyUpdate();
  EXPECT_TRUE(rec.shown.empty());
  EXPECT_EQ(events->eventChance, 0.0f);
  events->DailyUpdate();
  EXPECT_FLOAT_EQ(events->eventChance, 0.005f);
  while (rec.shown.empty()) events->DailyUpdate();
  EXPECT_EQ(events->timer, 15);
  EXPECT_FLOAT_EQ(events->eventChance, 0.01f);
  EXPECT_EQ(Data::GetIntArray("last_random_events").back(), rec.shown.back());
}

TEST_F(RandomEventsTest, AnEventAmongTheLastFiveIsNotShownAgain) {
  Recorder rec;
  rec.Install(*events);
  Data::SetIntArray("last_random_events", {-1, -1, -1, -1, RandomEvents::kDowntime});
  Force(RandomEvents::kDowntime);
  EXPECT_TRUE(rec.shown.empty());
  Force(RandomEvents::kFire);
  EXPECT_EQ(rec.shown, std::vector<int>{RandomEvents::kFire});
  EXPECT_EQ(Data::GetIntArray("last_random_events"),
            (std::vector<int32_t>{-1, -1, -1, RandomEvents::kDowntime, RandomEvents::kFire}));
}

TEST_F(RandomEventsTest, AFixedSeedDrawsTheSameYear) {
  Recorder rec;
  rec.Install(*events);
  events->timer = 0;
  Random::Seed(2024);
  for (int d = 0; d < 365; ++d) {
    events->DailyUpdate();
    CloseAll(*events);
  }
  EXPECT_EQ(rec.shown, (std::vector<int>{3, 6, 25, 11, 5, 9, 4, 23, 10, 17, 0, 18}));
}

// Thirty years of draws in which every event but the hacker attack happens.
// The hacker attack never happens, so it is never made rarer, while every
// event shown makes it 30 percent more likely: without a bound it takes
// almost every draw within a few years. Its weight stops at the sum of all
// the others, so at least every other draw still picks a real event.
TEST_F(RandomEventsTest, ThirtyYearsKeepEveryEventDrawable) {
  Recorder rec;
  rec.Install(*events);
  std::vector<int> perYear;
  for (int y = 0; y < 30; ++y) {
    const size_t before = rec.shown.size();
    for (int d = 0; d < 365; ++d) {
      events->DailyUpdate();
      CloseAll(*events);
    }
    perYear.push_back(static_cast<int>(rec.shown.size() - before));
  }
  const auto& e = events->Events();
  const int64_t hacker = e[RandomEvents::kHackerAtack].Chance;
  EXPECT_LE(hacker * 2, static_cast<int64_t>(events->TotalChance()) + 1);
  // The last years are as lively as the second one (the first has 99 quiet days).
  EXPECT_GE(perYear.back() * 2, perYear[1]) << "events in year 2: " << perYear[1];
  std::map<int, int> counts;
  for (int i : rec.shown) ++counts[i];
  for (int i = 0; i < RandomEvents::kEventCount; ++i) {
    if (i == RandomEvents::kHackerAtack) continue;
    EXPECT_GT(counts[i], 0) << "event " << i << " was never drawn in thirty years";
    EXPECT_GT(e[static_cast<size_t>(i)].Chance, 0);
  }
}

TEST_F(RandomEventsTest, EndedCountersShowTheirMessage) {
  events->timer = 3;
  Data::SetInt("DowntimeTimer", 1);
  events->DailyUpdate();
  EXPECT_TRUE(events->randomEventOpen);
  EXPECT_EQ(events->randomEventText, LanguageController::GetCapString("downtime_end"));
  EXPECT_EQ(events->timer, 10);
  events->CloseRandomEvent();

  // Two kinds' demand ending on one day end on successive days.
  Data::SetInt("DemandOffices", 2);
  Data::SetInt("CpuDemandTimer", 1);
  Data::SetInt("GpuDemandTimer", 1);
  Data::SetFloat("CpuDemandMultiplier", 0.2f);
  events->DailyUpdate();
  EXPECT_EQ(Data::GetInt("DemandOffices"), 1);
  EXPECT_EQ(Data::GetInt("GpuDemandTimer"), 1);
  events->CloseRandomEvent();
  events->DailyUpdate();
  EXPECT_EQ(Data::GetInt("DemandOffices"), 0);
  events->CloseRandomEvent();

  // A crisis: its first stage gives way to the second, which ends. No
  // event is drawn meanwhile, so no other counter takes a day of its own.
  events->timer = 100'000;
  Data::SetInt("CrysisStage", 1);
  Data::SetInt("CrysisTimer", 1);
  events->DailyUpdate();
  EXPECT_EQ(Data::GetInt("CrysisStage"), 2);
  const int days = Data::GetInt("CrysisTimer");
  EXPECT_GE(days, 120);
  EXPECT_LE(days, 179);
  EXPECT_LT(Data::GetFloat("CrysisMultiplier"), -0.19f);
  events->CloseRandomEvent();
  for (int d = 0; d < days; ++d) {
    events->DailyUpdate();
    events->CloseRandomEvent();
  }
  EXPECT_EQ(Data::GetInt("CrysisStage"), 0);
  EXPECT_EQ(Data::GetFloat("CrysisMultiplier"), 0.0f);

  // Team building raises the skills towards their potentials and never
  // lowers one already past it (an older save's veteran).
  Staff(2);
  EmployeeLists::MyEmployees[1].development_potential = 35.0f;
  Data::SetInt("TeambuildingTimer", 1);
  events->DailyUpdate();
  EXPECT_FLOAT_EQ(EmployeeLists::MyEmployees[0].development, 48.0f);
  EXPECT_FLOAT_EQ(EmployeeLists::MyEmployees[0].researching, 36.0f);
  EXPECT_FLOAT_EQ(EmployeeLists::MyEmployees[1].development, 40.0f);
}

TEST_F(RandomEventsTest, AWaitingDilemmaSurvivesAReload) {
  Data::SetLong("Balance", 20'000'000);
  Force(RandomEvents::kCharity);
  ASSERT_TRUE(events->dilemmaOpen);
  const std::string question = events->dilemmaText;
  const auto buttons = events->dilemmaButtonTexts;

  // The game is left and loaded again: a new game screen's engine.
  events = std::make_unique<RandomEvents>();
  events->Start();
  ASSERT_TRUE(events->dilemmaOpen);
  EXPECT_EQ(events->dilemmaText, question);
  EXPECT_EQ(events->dilemmaButtonTexts, buttons);
  EXPECT_EQ(events->dilemmaButtonsShown, 4);
  events->ClickDilemmaButton(0);
  EXPECT_EQ(Data::GetLong("Balance"), 19'500'000);
  // Answered, it is gone from the save.
  events = std::make_unique<RandomEvents>();
  events->Start();
  EXPECT_FALSE(events->dilemmaOpen);

  // A damaged record is dropped, never trusted.
  // A number out of its range (an edited save) is refused, never converted.
  const std::string outOfRange =
      R"({"event":11,"variants":4,"buttons":["a","b","c","d"],"employeeID":-1,"text":"q","osID":1e40,)"
      R"("compensation":0,"hushUp":0,"investigation":0,"wantedSalaries":0,"startupMin":0,"governmentalReward":0})";
  for (const char* bad :
       {"{not json", R"({"event":2,"variants":2})", R"({"event":10,"variants":4})", outOfRange.c_str()}) {
    Data::SetString("RandomEventDilemma", bad);
    events->Start();
    EXPECT_FALSE(events->dilemmaOpen) << bad;
    EXPECT_EQ(Data::GetString("RandomEventDilemma", ""), "") << bad;
  }
}

TEST_F(RandomEventsTest, TheDeveloperSwitchForcesAnEvent) {
  Data::SetIntSetting(RandomEvents::kDebugEventSetting, RandomEvents::kCharity);
  events->Start();
  EXPECT_EQ(events->testEvent, RandomEvents::kCharity);
  bool hacker = false;
  events->hooks.startHackerAttack = [&] { hacker = true; };
  Data::SetIntSetting(RandomEvents::kDebugEventSetting, RandomEvents::kHackerAtack);
  events->testEvent = -1;
  events->Start();
  EXPECT_TRUE(hacker);
  EXPECT_EQ(events->testEvent, -1);
  Data::DeleteIntSetting(RandomEvents::kDebugEventSetting);
}

// A change of demand for a kind the company does not make yet is passed on
// as a notice and holds nothing; for a kind it makes, the panel holds the day.
TEST_F(RandomEventsTest, DemandForAKindNotMadeIsANoticeNotAPanel) {
  std::vector<int> notices;
  events->hooks.showNotice = [&](int kind, const std::string& text) {
    EXPECT_FALSE(text.empty());
    notices.push_back(kind);
  };
  Data::SetBool(Variables::OfficeKeys[0] + "Unlocked", true);
  struct Case {
    int kind;
    bool panel;
  };
  for (const Case& c : {Case{0, true}, Case{3, false}}) {
    SCOPED_TRACE(c.kind);
    notices.clear();
    // Only `kind` is free for a change; a drawn change of nought is tried again.
    for (int k = 0; k < Variables::KIND_COUNT; ++k)
      Data::SetInt(Variables::OfficeKeys[k] + "DemandTimer", k == c.kind ? 0 : 40);
    Data::SetInt("DemandOffices", Variables::KIND_COUNT - 1);
    const std::string timer = Variables::OfficeKeys[c.kind] + "DemandTimer";
    for (int i = 0; i < 20 && Data::GetInt(timer, 0) == 0; ++i) {
      Data::SetIntArray("last_random_events", {-1, -1, -1, -1, -1});
      Force(RandomEvents::kDemand);
    }
    ASSERT_GT(Data::GetInt(timer, 0), 0);  // the demand changed either way
    EXPECT_EQ(events->randomEventOpen, c.panel);
    EXPECT_EQ(notices, c.panel ? std::vector<int>{} : std::vector<int>{c.kind});
    events->CloseRandomEvent();
    // Its end follows the same rule.
    notices.clear();
    Data::SetInt(timer, 1);
    events->DailyUpdate();
    EXPECT_EQ(events->randomEventOpen, c.panel);
    EXPECT_EQ(notices, c.panel ? std::vector<int>{} : std::vector<int>{c.kind});
    events->CloseRandomEvent();
  }
}
