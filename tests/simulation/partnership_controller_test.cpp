// Deals with rivals: how a purchase request is priced and answered (by the
// product's settings or by the player), what a deal books, the daily deals
// report, and that a deal's money is in the save from the moment it is
// earned: through a reload of an uncollected report, and through a crash
// while a day waits for the player. Then the designer's haggle over the
// price of a rival's part.
#include "simulation/partnership_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "designer/creation.h"
#include "platform/key_value_store.h"
#include "platform/routine.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/game_fixture.h"

namespace {

// One request, run on the fixture's scheduler; `answer` is set once it completes.
struct Asked {
  std::optional<float> answer;
};

Routine Ask(PartnershipController& c, std::shared_ptr<Asked> out, int company, int office, int id, int64_t copies,
            float wanted, float minimum, bool isPc = false) {
  out->answer = co_await c.RequestPartnership(company, office, id, copies, wanted, minimum, isPc);
}

class PartnershipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartNewGame({.balance = 1'000'000, .speed = 0});
    languageWasLoaded = LanguageController::Inited();
    LanguageController::UpdateLanguage();
    partnership = std::make_unique<PartnershipController>();
    partnership->ConnectDayTick(game.clock->steps);
  }
  void TearDown() override {
    game.scheduler.StopAll();
    partnership.reset();
    if (Data::Language != 0) {
      Data::Language = 0;
      LanguageController::UpdateLanguage();
    }
    if (!languageWasLoaded) LanguageController::Reset();
  }

  // A processor of the player: price 1000, cost 400, rating 8.
  int Product(int kind = 0, int price = 1000, int cost = 400) {
    const int n = game.AddProductOnSale(
        {.kind = kind, .price = price, .productionCost = cost, .rating = 8.0f, .copiesMade = 0, .name = "Falcon X200"});
    if (kind == 1) {
      Data::SetInt("GpuPriceNoCooling" + std::to_string(n), price - 100);
      Data::SetInt("GpuProductionCostNoCooling" + std::to_string(n), cost - 50);
    }
    return n;
  }
  void Settings(int n, NegotiationsSettings s) {
    Data::SetString("CpuNegotiationSettings" + std::to_string(n), s.ToJson());
  }

  std::shared_ptr<Asked> Request(int id, int64_t copies, float wanted, float minimum, int office = 0) {
    auto a = std::make_shared<Asked>();
    game.scheduler.Start(Ask(*partnership, a, 3, office, id, copies, wanted, minimum));
    partnership->Update();
    return a;
  }
  void Frames(int n = 2) {
    for (int i = 0; i < n; ++i) game.scheduler.Update(0.25f);
  }

  GameFixture game;
  std::unique_ptr<PartnershipController> partnership;
  bool languageWasLoaded = false;
};

TEST_F(PartnershipTest, ARequestIsPricedFromTheProductAndRefusedBelowItsCost) {
  struct Case {
    const char* what;
    int office, price, cost;
    float wanted, minimum;
    bool refusedAtOnce;
    float offeredShare;  // of the (no-cooler) price, after the rules
    bool canNegotiate;
  };
  const std::vector<Case> cases = {
      {"an ordinary offer", 0, 1000, 400, 0.8f, 0.95f, false, 0.8f, true},
      {"the largest share below cost", 0, 1000, 400, 0.3f, 0.39f, true, 0, false},
      {"no price but a cost", 0, 0, 400, 0.9f, 1.0f, true, 0, false},
      {"a first offer below cost", 0, 1000, 400, 0.3f, 0.6f, false, 1.0f, false},
      {"equal offers", 0, 1000, 400, 0.8f, 0.805f, false, 0.8f, false},
      {"shares above the price", 0, 1000, 400, 1.2f, 1.5f, false, 1.0f, false},
      {"a graphics card without its cooler", 1, 1000, 400, 0.8f, 0.95f, false, 0.8f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = Product(c.office, c.price, c.cost);
    auto a = Request(n, 1000, c.wanted, c.minimum, c.office);
    if (c.refusedAtOnce) {
      EXPECT_EQ(a->answer, 0.0f);
      EXPECT_FALSE(partnership->RequestPanelShown());
      continue;
    }
    EXPECT_FALSE(a->answer.has_value());
    ASSERT_TRUE(partnership->RequestPanelShown());
    EXPECT_EQ(partnership->ConversationButtonUsable(), c.canNegotiate);
    EXPECT_FLOAT_EQ(partnership->ConversationButtonAlpha(), c.canNegotiate ? 1.0f : 0.3f);
    const int P = c.office == 1 ? c.price - 100 : c.price, C = c.office == 1 ? c.cost - 50 : c.cost;
    const int64_t perCopy = static_cast<int64_t>(c.offeredShare * static_cast<float>(P));
    EXPECT_EQ(partnership->RequestRevenue(), 1000 * (perCopy - C));
    EXPECT_NE(partnership->RequestText().find(CustomMath::Money(perCopy) + " a copy"), std::string::npos)
        << partnership->RequestText();
    partnership->DenyRequest();
    Frames();
    EXPECT_EQ(a->answer, 0.0f);
    partnership->ClosePartnership();
    partnership->Update();
  }
}

TEST_F(PartnershipTest, TheRequestAndTheRivalsOfferCountTheCopiesInTheFormTheCountAsks) {
  Data::Language = 1;  // Russian: one, few and many copies are three words
  LanguageController::UpdateLanguage();
  const std::pair<int64_t, const char*> cases[] = {{1, "1 экземпляр"}, {3, "3 экземпляра"}, {25, "25 экземпляров"}};
  for (const auto& [copies, words] : cases) {
    SCOPED_TRACE(words);
    auto a = Request(Product(), copies, 0.8f, 0.95f);
    ASSERT_TRUE(partnership->RequestPanelShown());
    EXPECT_NE(partnership->RequestText().find(std::string(words) + " вашего"), std::string::npos)
        << partnership->RequestText();
    partnership->ConversationClick();
    EXPECT_NE(partnership->CompanyOfferText().find(std::string(words) + ":"), std::string::npos)
        << partnership->CompanyOfferText();
    partnership->DenyRequest();
    Frames();
    EXPECT_EQ(a->answer, 0.0f);
    partnership->ClosePartnership();
    partnership->Update();
  }
}

TEST_F(PartnershipTest, SettingsAnswerAtOnceAndTheDealsWaitForTheReport) {
  struct Case {
    const char* what;
    NegotiationsSettings settings;
    float wanted, minimum;
    float answer;
    int64_t profit;  // of 1000 copies, in the report; 0: no row
  };
  const std::vector<Case> cases = {
      {"refuse all", {true, true, 0.75f, 0.75f}, 0.9f, 1.0f, 0.0f, 0},
      {"a good first offer", {true, false, 0.75f, 0.75f}, 0.9f, 1.0f, 0.9f, 1000 * (900 - 400)},
      {"a counter-offer the rival takes", {true, false, 0.75f, 0.8f}, 0.6f, 1.0f, 0.8f, 1000 * (800 - 400)},
      {"a counter-offer above its largest share", {true, false, 0.75f, 0.8f}, 0.6f, 0.7f, 0.0f, 0},
      // Settings from an older save may ask less than the cost: a loss, shown as one.
      {"a counter-offer at a loss", {true, false, 0.9f, 0.35f}, 0.41f, 0.45f, 0.35f, 1000 * (350 - 400)},
  };
  int64_t expectedTotal = 0;
  size_t rows = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = Product(0, 1000, 400);
    Settings(n, c.settings);
    auto a = Request(n, 1000, c.wanted, c.minimum);
    ASSERT_TRUE(a->answer.has_value());
    EXPECT_FLOAT_EQ(*a->answer, c.answer);
    EXPECT_FALSE(partnership->RequestPanelShown());
    if (c.profit != 0) {
      expectedTotal += c.profit;
      ++rows;
    }
  }
  // Nothing is booked until the report is collected.
  EXPECT_EQ(Data::GetLong("Balance"), 1'000'000);
  EXPECT_EQ(Data::GetLong("CpuCopiesSold0"), 0);
  partnership->UpdateDealReports();
  ASSERT_TRUE(partnership->DealsReportOpen());
  ASSERT_EQ(partnership->DealReportRows().size(), rows);
  EXPECT_EQ(partnership->DealReportRows()[0].revenue, "+500,000$");
  EXPECT_EQ(partnership->TotalDealsMoney(), expectedTotal);
  EXPECT_EQ(partnership->DealReportSummary(), "Total profit: +" + CustomMath::FormatInt(expectedTotal) + "$");
  partnership->CollectDealsMoney();
  partnership->CollectDealsMoney();  // a second press books nothing
  EXPECT_EQ(Data::GetLong("Balance"), 1'000'000 + expectedTotal);
  EXPECT_FALSE(partnership->DealsReportOpen());
}

TEST_F(PartnershipTest, ADealAtALossIsShownAndBookedAsALoss) {
  const int n = Product(0, 1000, 400);
  // The cost rose after the settings were made.
  Settings(n, {true, false, 0.9f, 0.45f});
  Data::SetInt("CpuProductionCost" + std::to_string(n), 480);
  auto a = Request(n, 100, 0.5f, 0.55f);
  ASSERT_EQ(a->answer, 0.45f);
  partnership->UpdateDealReports();
  ASSERT_EQ(partnership->DealReportRows().size(), 1u);
  EXPECT_EQ(partnership->DealReportRows()[0].revenue, "-3,000$");
  EXPECT_EQ(partnership->DealReportSummary(), "Total profit: -3,000$");
  partnership->CollectDealsMoney();
  EXPECT_EQ(Data::GetLong("Balance"), 1'000'000 - 3'000);
}

TEST_F(PartnershipTest, APlayersAnswerBooksTheDealOnce) {
  const int n = Product();
  Data::SetLongArray("MonthlyOfficeRevenue", {1, 2});  // too short: starts again from ten zeros
  auto a = Request(n, 1000, 0.8f, 0.9f);
  ASSERT_TRUE(partnership->RequestWaiting());
  Frames(5);
  EXPECT_FALSE(a->answer.has_value());  // the rival waits
  partnership->ConfirmRequest();
  partnership->ConfirmRequest();
  Frames();
  EXPECT_EQ(a->answer, 0.8f);
  const int64_t profit = 1000 * (800 - 400);
  EXPECT_EQ(Data::GetLong("Balance"), 1'000'000 + profit);
  // Fans: 1000^0.3 x (8 - 1), truncated.
  EXPECT_EQ(Data::GetLong("Fans"), static_cast<int64_t>(std::pow(1000.0f, 0.3f) * 7.0f));
  EXPECT_EQ(Data::GetLong("CpuCopiesMade0"), 1000);
  EXPECT_EQ(Data::GetLong("CpuCopiesSold0"), 1000);
  EXPECT_EQ(Data::GetLong("CpuRevenue0"), 800'000);
  EXPECT_EQ(Data::GetLong("CpuProfit0"), profit);
  EXPECT_EQ(Data::GetLong("MonthCopiesSold"), 1000);
  EXPECT_EQ(Data::GetLongArray("MonthlyOfficeRevenue"), (std::vector<int64_t>{profit, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Data::GetLongArray("MonthlyOfficeCopiesSold")[0], 1000);
}

TEST_F(PartnershipTest, ACounterOfferIsTakenUpToTheRivalsLargestShare) {
  struct Case {
    float offer;
    bool accepted;
  };
  for (const Case& c : std::vector<Case>{{900, true}, {850, true}, {901, false}}) {
    SCOPED_TRACE(c.offer);
    const int n = Product();
    const int64_t before = Data::GetLong("Balance");
    auto a = Request(n, 10, 0.8f, 0.9f);
    partnership->ConversationClick();
    ASSERT_TRUE(partnership->ConversationOpen());
    EXPECT_FLOAT_EQ(partnership->SliderMin(), 800);
    EXPECT_FLOAT_EQ(partnership->SliderMax(), 1000);
    partnership->OnConversationSliderChanged(c.offer);
    EXPECT_NE(partnership->PlayerOfferText().find(
                  "+" + CustomMath::FormatInt(static_cast<int64_t>(c.offer - 400) * 10) + "$"),
              std::string::npos)
        << partnership->PlayerOfferText();
    partnership->ConfirmConversationOffer();
    EXPECT_EQ(partnership->ConversationOutcome(),
              c.accepted ? PartnershipController::Outcome::Accepted : PartnershipController::Outcome::Denied);
    EXPECT_FALSE(a->answer.has_value());  // answered only when the conversation closes
    partnership->CloseConversation();
    Frames();
    ASSERT_TRUE(a->answer.has_value());
    EXPECT_FLOAT_EQ(*a->answer, c.accepted ? c.offer / 1000.0f : 0.0f);
    EXPECT_EQ(Data::GetLong("Balance") - before, c.accepted ? static_cast<int64_t>(c.offer - 400) * 10 : 0);
  }
}

TEST_F(PartnershipTest, LeavingAConversationBeforeAnOfferKeepsTheRequestWaiting) {
  const int n = Product();
  auto a = Request(n, 10, 0.8f, 0.9f);
  partnership->ConversationClick();
  partnership->LeaveConversation();
  Frames();
  EXPECT_FALSE(partnership->ConversationOpen());
  EXPECT_TRUE(partnership->RequestWaiting());
  EXPECT_FALSE(a->answer.has_value());
  // A rival's presentation that has to end refuses it.
  partnership->ForceClosePartnership();
  Frames();
  EXPECT_EQ(a->answer, 0.0f);
  partnership->Update();
  EXPECT_FALSE(partnership->RequestPanelShown());
}

TEST_F(PartnershipTest, NoDealsNoReportAndNoPause) {
  game.clock->TimeScaleButton(1);
  ASSERT_TRUE(game.AdvanceDays(3));
  EXPECT_FALSE(partnership->DealsReportOpen());
  EXPECT_EQ(TimeController::TactSpeed, 1);
}

// Earn, reload from the save, collect, and compare.
TEST_F(PartnershipTest, AnUncollectedReportComesBackAfterAReloadAndIsCollectedOnce) {
  const int n = Product();
  Settings(n, {true, false, 0.75f, 0.75f});
  auto a = Request(n, 1000, 0.9f, 1.0f);
  ASSERT_EQ(a->answer, 0.9f);
  const int64_t earned = 1000 * (900 - 400);
  // The report opens at the day's end and the player quits without collecting.
  game.clock->TimeScaleButton(1);
  ASSERT_TRUE(game.AdvanceDays(1));
  ASSERT_TRUE(partnership->DealsReportOpen());
  EXPECT_EQ(TimeController::TactSpeed, 0);  // the report pauses the game
  ASSERT_TRUE(Data::Save());
  ASSERT_TRUE(Data::FinishWrites());
  const int64_t balance = Data::GetLong("Balance");

  // Next session.
  partnership.reset();
  Data::LoadSave(Data::SaveId());
  partnership = std::make_unique<PartnershipController>();
  partnership->Start();
  ASSERT_TRUE(partnership->DealsReportOpen());
  EXPECT_EQ(partnership->TotalDealsMoney(), earned);
  partnership->CollectDealsMoney();
  EXPECT_EQ(Data::GetLong("Balance"), balance + earned);
  ASSERT_TRUE(Data::Save());
  ASSERT_TRUE(Data::FinishWrites());

  // Collected is collected: the report does not come back.
  partnership.reset();
  Data::LoadSave(Data::SaveId());
  partnership = std::make_unique<PartnershipController>();
  partnership->Start();
  EXPECT_FALSE(partnership->DealsReportOpen());
  EXPECT_EQ(Data::GetLong("Balance"), balance + earned);
}

// A crash while a day waits for the player's second answer: the first deal
// is in the store, and playing the day again books it no second time.
TEST_F(PartnershipTest, ADealMadeWhileTheDayWaitsSurvivesACrashAndIsNotBookedTwice) {
  const int first = Product(), second = Product();
  const int autoDeal = Product();
  Settings(autoDeal, {true, false, 0.75f, 0.75f});
  std::vector<float> answers;
  game.clock->steps.newsMayWait = [](int, int) { return true; };
  game.clock->steps.newsDaily = [&](int, int) -> Task<void> {
    answers.push_back(co_await partnership->RequestPartnership(3, 0, first, 1000, 0.8f, 0.9f, false));
    answers.push_back(co_await partnership->RequestPartnership(3, 0, autoDeal, 1000, 0.9f, 1.0f, false));
    answers.push_back(co_await partnership->RequestPartnership(3, 0, second, 1000, 0.8f, 0.9f, true));
  };
  const int64_t start = Data::GetLong("Balance");
  game.clock->TimeScaleButton(1);
  EXPECT_FALSE(game.AdvanceDays(1));
  partnership->Update();
  ASSERT_TRUE(partnership->RequestWaiting());
  partnership->ConfirmRequest();
  for (int i = 0; i < 4; ++i) game.Frame();
  partnership->Update();
  ASSERT_EQ(answers.size(), 2u);  // the automatic deal, then the second request waits
  ASSERT_TRUE(partnership->RequestWaiting());
  const int64_t deal = 1000 * (800 - 400);
  EXPECT_EQ(Data::GetLong("Balance"), start + deal);
  // A quit now cannot save the half-passed day, but the store has the deals.
  EXPECT_FALSE(Data::Save());
  ASSERT_TRUE(Data::FinishWrites());

  // The crash: the game is gone; the next session loads the store.
  game.scheduler.StopAll();
  partnership.reset();
  Data::LockSave = false;
  Data::LoadSave(Data::SaveId());
  EXPECT_EQ(Data::GetLong("Balance"), start + deal);
  EXPECT_EQ(Data::GetLong("CpuCopiesSold" + std::to_string(first)), 1000);
  EXPECT_EQ(Data::GetInt("TotalDays"), 1);  // the day before
  game.clock = std::make_unique<TimeController>(game.scheduler);
  partnership = std::make_unique<PartnershipController>();
  partnership->ConnectDayTick(game.clock->steps);
  game.clock->steps.newsMayWait = [](int, int) { return true; };
  answers.clear();
  game.clock->steps.newsDaily = [&](int, int) -> Task<void> {
    answers.push_back(co_await partnership->RequestPartnership(3, 0, first, 1000, 0.8f, 0.9f, false));
    answers.push_back(co_await partnership->RequestPartnership(3, 0, autoDeal, 1000, 0.9f, 1.0f, false));
    answers.push_back(co_await partnership->RequestPartnership(3, 0, second, 1000, 0.8f, 0.9f, true));
  };
  game.clock->Start();
  game.clock->TimeScaleButton(1);
  EXPECT_FALSE(game.AdvanceDays(1));
  partnership->Update();
  // The day again: the answered requests come back answered, the open one asks again.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_FLOAT_EQ(answers[0], 0.8f);
  EXPECT_FLOAT_EQ(answers[1], 0.9f);
  ASSERT_TRUE(partnership->RequestWaiting());
  EXPECT_NE(partnership->RequestText().find("new PC"), std::string::npos);
  partnership->ConfirmRequest();
  for (int i = 0; i < 4; ++i) game.Frame();
  EXPECT_FALSE(game.clock->InTick());
  EXPECT_EQ(Data::GetLong("Balance"), start + 2 * deal);
  EXPECT_EQ(Data::GetLong("CpuCopiesSold" + std::to_string(first)), 1000);
  // The automatic deal is reported once.
  ASSERT_TRUE(partnership->DealsReportOpen());
  ASSERT_EQ(partnership->DealReportRows().size(), 1u);
  partnership->CollectDealsMoney();
  EXPECT_EQ(Data::GetLong("Balance"), start + 2 * deal + 1000 * (900 - 400));
}

// ---- The designer's haggle over a rival part's price ------------------------------------

// The share kept with an answered request, as the save holds it: a share the
// game wrote reads back; anything outside (0, 1] or not a number is dropped.
TEST(PartnershipAnsweredShare, OnlyAShareTheGameCouldWriteReads) {
  struct Case {
    const char* text;
    std::optional<float> share;
  };
  for (const Case& c : std::vector<Case>{{"0.75", 0.75f},
                                         {"1", 1.0f},
                                         {"0.800000011920929", 0.8f},
                                         {"0", std::nullopt},
                                         {"-0.5", std::nullopt},
                                         {"1.0000001", std::nullopt},
                                         {"nan", std::nullopt},
                                         {"inf", std::nullopt},
                                         {"1e-45", std::nullopt},
                                         {"x", std::nullopt},
                                         {"", std::nullopt}}) {
    EXPECT_EQ(PartnershipController::AnsweredMult(c.text), c.share) << c.text;
  }
}

TEST(PartnershipCreationThreshold, RatingAndPopularityRaiseItAndFansLowerIt) {
  EXPECT_NEAR(PartnershipController::CreationThreshold(0.0f, 8.0f, 100, 0), 1.03f, 1e-5f);
  EXPECT_NEAR(PartnershipController::CreationThreshold(0.1f, 8.0f, 100, 0), 1.13f, 1e-5f);
  EXPECT_NEAR(PartnershipController::CreationThreshold(-0.1f, 8.0f, 100, 0), 0.93f, 1e-5f);
  EXPECT_NEAR(PartnershipController::CreationThreshold(0.0f, 8.0f, 100, 390'625), 0.78f, 1e-5f);
  EXPECT_NEAR(PartnershipController::CreationThreshold(0.0f, 8.0f, 100, 100'000'000), 0.78f, 1e-5f);
  EXPECT_NEAR(PartnershipController::CreationThreshold(0.0f, 8.0f, 100, -5), 1.03f, 1e-5f);
}

class PartnershipCreationTest : public PartnershipTest {
 protected:
  void SetUp() override {
    PartnershipTest::SetUp();
    creation = std::make_unique<Creation>();
    Creation::Instance = creation.get();
    NewsComponent part;
    part.name = "Mvidia GT 9";
    part.price = 250;
    part.add_values_arr.value = {200};
    part.rating = 8.0f;
    part.popularity = 100;
    ASSERT_TRUE(Data::SetNewComponent(1, 2, 0, part));
    partnership->hooks.hidePartnershipButton = [this] { ++hidden; };
  }
  void TearDown() override {
    creation.reset();
    PartnershipTest::TearDown();
  }
  std::unique_ptr<Creation> creation;
  int hidden = 0;
};

TEST_F(PartnershipCreationTest, AnAcceptedShareSetsTheContractAndARefusalKeepsIt) {
  std::string rowText = "250$";
  partnership->StartCreationConversation(1, 2, 0, [&](const std::string& s) { rowText += s; });
  // A graphics card is priced without its cooler.
  EXPECT_EQ(partnership->CreationTitle(), "Mvidia GT 9  |  200$");
  partnership->CreationConversationSliderChanged(0.8f);
  EXPECT_EQ(partnership->CreationOfferText(), "Your offer: 160$ (80%)");
  // Enough fans that 0.8 always passes: 0.08 + 0.85 + 0.1 - 0.25 + R <= 0.88.
  Data::SetLong("Fans", 390'625);
  partnership->CreationConversationSliderChanged(1.0f);
  partnership->ConfirmCreationOffer();
  ASSERT_EQ(partnership->CreationOutcome(), PartnershipController::Outcome::Accepted);
  EXPECT_EQ(rowText, "250$ (200$)");
  EXPECT_FLOAT_EQ(creation->Contracts.Get({1, 2, 0}, -1.0f), 1.0f);
  EXPECT_EQ(hidden, 1);
  partnership->ConfirmCreationOffer();  // one offer per conversation
  EXPECT_EQ(hidden, 1);
  partnership->CloseCreationConversation();

  partnership->StartCreationConversation(1, 2, 0, [&](const std::string& s) { rowText += s; });
  partnership->CreationConversationSliderChanged(0.85f);
  partnership->ConfirmCreationOffer();
  const bool accepted = partnership->CreationOutcome() == PartnershipController::Outcome::Accepted;
  EXPECT_FLOAT_EQ(creation->Contracts.Get({1, 2, 0}, -1.0f), accepted ? 0.85f : 1.0f);

  // No fans: 0.5 is refused whatever the mood, and an agreed share stays.
  Data::SetLong("Fans", 0);
  creation->Contracts.Set({1, 2, 0}, 0.9f);
  partnership->StartCreationConversation(1, 2, 0);
  partnership->CreationConversationSliderChanged(0.5f);
  partnership->ConfirmCreationOffer();
  EXPECT_EQ(partnership->CreationOutcome(), PartnershipController::Outcome::Denied);
  EXPECT_FLOAT_EQ(creation->Contracts.Get({1, 2, 0}, -1.0f), 0.9f);
  // A refusal of a part without an agreement fixes the full price.
  NewsComponent other = Data::GetNewComponent(1, 2, 0);
  ASSERT_TRUE(Data::SetNewComponent(1, 2, 1, other));
  partnership->StartCreationConversation(1, 2, 1);
  partnership->CreationConversationSliderChanged(0.5f);
  partnership->ConfirmCreationOffer();
  EXPECT_FLOAT_EQ(creation->Contracts.Get({1, 2, 1}, -1.0f), 1.0f);
}

}  // namespace
