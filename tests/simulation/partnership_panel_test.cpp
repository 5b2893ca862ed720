// The deal panels clicked as a player clicks them: a rival's purchase
// request (accept, negotiate, refuse, Esc), the conversation over its price
// (the offer slider, the offer, back, close, Esc), the deals report (collect,
// Esc) and the designer's haggle over a part's price. Each must answer what
// was pressed, and none may be impossible to leave.
#include "simulation/ui/partnership_panel.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <optional>
#include <string>

#include "designer/creation.h"
#include "platform/routine.h"
#include "simulation/partnership_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "test_support/fresh_game.h"
#include "test_support/ui_harness.h"

namespace {

// Plays the deal panels through simulated clicks and key presses, finding buttons by the caption
// the player sees. A request runs as a coroutine that waits inside the controller until a click,
// Esc or the product's own settings decide it, and then stores the agreed share. Each frame
// advances the scheduler and then draws the panel, so a test lets some time pass after a press
// before it reads the answer. The checks compare that answer, the controller's state and the
// balance.
std::string L(const char* key) { return LanguageController::GetCapString(key); }

// An empty `out` means the rival is still waiting, while 0 means a refusal. Both reference
// parameters must outlive the coroutine, so they are members of the fixture.
Routine Ask(PartnershipController& c, std::optional<float>& out, int id, float wanted, float minimum) {
  out = co_await c.RequestPartnership(4, 0, id, 500, wanted, minimum, false);
}

class PartnershipPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::SetLong("Balance", 1'000'000);
    // Every product costs 400 and sells at 1000, so a share of 0.8 means 800 a copy and a profit
    // of 400.
    for (int n = 0; n < 4; ++n) {
      const std::string id = std::to_string(n);
      Data::SetString("CpuName" + id, "Falcon X" + id);
      Data::SetInt("CpuPrice" + id, 1000);
      Data::SetInt("CpuProductionCost" + id, 400);
      Data::SetFloat("CpuRating" + id, 7.0f);
    }
    Data::SetInt("CpuAmount", 4);
    controller = std::make_unique<PartnershipController>();
    panel = std::make_unique<PartnershipPanel>(*controller);
    // The scheduler goes first, so whatever a resumed request changes is drawn in the same frame.
    // The callback uses the panel, so no frame may run once TearDown has released it.
    ui.SetFrame([this](float dt) {
      scheduler.Update(dt);
      panel->Draw(dt);
    });
  }
  void TearDown() override {
    // The order matters: waiting requests hold a reference to the controller, and so does the
    // panel, so both must go before it.
    scheduler.StopAll();
    panel.reset();
    controller.reset();
  }
  // A request for product `id` shown and faded in.
  void Open(int id, float wanted = 0.8f, float minimum = 0.9f) {
    // Clears the answer of an earlier request, which could otherwise pass for the new one.
    answer.reset();
    scheduler.Start(Ask(*controller, answer, id, wanted, minimum));
    ui.RunSeconds(0.4f);
    ASSERT_TRUE(controller->RequestPanelShown());
    ASSERT_TRUE(ui.Has(L("partnership.accept"))) << ui.Drawn();
  }

  Scheduler scheduler;
  std::unique_ptr<PartnershipController> controller;
  std::unique_ptr<PartnershipPanel> panel;
  UiHarness ui;
  std::optional<float> answer;
  FreshGame fresh;
};

TEST_F(PartnershipPanelTest, TheRequestIsAcceptedRefusedOrLeftWithEsc) {
  Open(0);
  ASSERT_TRUE(ui.Click(L("partnership.accept"))) << ui.Drawn();
  ui.RunSeconds(0.4f);
  EXPECT_EQ(answer, 0.8f);
  EXPECT_EQ(Data::GetLong("Balance"), 1'000'000 + 500 * (800 - 400));
  EXPECT_FALSE(ui.Has(L("partnership.accept")));  // the panel is gone

  Open(1);
  ASSERT_TRUE(ui.Click(L("partnership.refuse")));
  ui.RunSeconds(0.4f);
  EXPECT_EQ(answer, 0.0f);
  EXPECT_FALSE(ui.Has(L("partnership.refuse")));

  Open(2);
  ui.PressEscape();
  ui.RunSeconds(0.4f);
  EXPECT_EQ(answer, 0.0f);  // Esc refuses
  EXPECT_FALSE(controller->RequestPanelShown());
  // The balance still holds only the first deal's 200,000, so neither refusal booked anything.
  EXPECT_EQ(Data::GetLong("Balance"), 1'000'000 + 500 * (800 - 400));
}

TEST_F(PartnershipPanelTest, TheConversationNamesAPriceAndEndsByItsButtonsOrEsc) {
  // Nothing to negotiate when the rival's offers are equal.
  Open(0, 0.8f, 0.8f);
  // Click reports false here because the negotiate button cannot be pressed.
  EXPECT_FALSE(ui.Click(L("partnership.negotiate")));
  ASSERT_TRUE(ui.Click(L("partnership.refuse")));

  // Back and Esc before an offer lead back to the waiting request.
  Open(1);
  ASSERT_TRUE(ui.Click(L("partnership.negotiate"))) << ui.Drawn();
  ui.RunSeconds(0.4f);
  ASSERT_TRUE(controller->ConversationOpen());
  ASSERT_TRUE(ui.Click(L("partnership.back"))) << ui.Drawn();
  EXPECT_FALSE(controller->ConversationOpen());
  EXPECT_TRUE(controller->RequestWaiting());
  ASSERT_TRUE(ui.Click(L("partnership.negotiate")));
  // Esc may close only the conversation. If the same press also reached the request beneath, it
  // would refuse it, as in the test above.
  ui.PressEscape();
  ui.RunSeconds(0.3f);
  EXPECT_FALSE(controller->ConversationOpen());
  EXPECT_TRUE(controller->RequestWaiting());

  // The slider's step raises the price; the offer within the rival's reach is taken.
  ASSERT_TRUE(ui.Click(L("partnership.negotiate")));
  ui.RunSeconds(0.3f);
  // The slider starts at the rival's first offer, 0.8 x 1000 = 800, and one step adds 10. The
  // resulting 810 is under the rival's limit of 900, so the offer is accepted.
  ASSERT_TRUE(ui.Click("##deal_offer##up")) << ui.Drawn();
  EXPECT_FLOAT_EQ(controller->SliderValue(), 810);
  ASSERT_TRUE(ui.Click(L("partnership.make_offer"))) << ui.Drawn();
  EXPECT_EQ(controller->ConversationOutcome(), PartnershipController::Outcome::Accepted);
  EXPECT_FALSE(ui.Has(L("partnership.make_offer")));
  EXPECT_TRUE(ui.Has(L("offer_accepted")));
  ASSERT_TRUE(ui.Click(L("partnership.close"))) << ui.Drawn();
  ui.RunSeconds(0.4f);
  // The share is the agreed price over the full price, 810 / 1000, and it arrives only after the
  // finished conversation is closed.
  EXPECT_EQ(answer, 0.81f);
  EXPECT_EQ(Data::GetLong("Balance"), 1'000'000 + 500 * (810 - 400));

  // Too dear: refused, and Esc closes the finished conversation.
  Open(2);
  ASSERT_TRUE(ui.Click(L("partnership.negotiate")));
  ui.RunSeconds(0.3f);
  // Moves straight to the top of the slider instead of clicking through 20 steps; 1000 is above
  // the limit of 900, so the offer is denied.
  controller->OnConversationSliderChanged(1000);
  ASSERT_TRUE(ui.Click(L("partnership.make_offer")));
  EXPECT_TRUE(ui.Has(L("offer_denied"))) << ui.Drawn();
  ui.PressEscape();
  ui.RunSeconds(0.4f);
  EXPECT_EQ(answer, 0.0f);
  EXPECT_FALSE(controller->ConversationOpen());
  EXPECT_FALSE(controller->RequestPanelShown());
  EXPECT_EQ(Data::GetLong("Balance"), 1'000'000 + 500 * (810 - 400));
}

TEST_F(PartnershipPanelTest, TheDealsReportListsTheDealsAndIsCollected) {
  // The first pass collects with the button and the second leaves with Esc. Both must book the
  // money, so closing the report cannot lose it.
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    Data::SetString("CpuNegotiationSettings3", NegotiationsSettings{true, false, 0.75f, 0.75f}.ToJson());
    answer.reset();
    scheduler.Start(Ask(*controller, answer, 3, 0.9f, 1.0f));
    // The settings accept the 0.9 offer during Start, before any frame has run and without showing
    // the request panel.
    ASSERT_EQ(answer, 0.9f);
    EXPECT_FALSE(controller->RequestPanelShown());
    // No day clock runs in this fixture, so the test opens the report itself.
    controller->UpdateDealReports();
    ui.RunSeconds(0.4f);
    ASSERT_TRUE(ui.Has("Falcon X3")) << ui.Drawn();
    ASSERT_TRUE(ui.Has("+250,000$")) << ui.Drawn();
    // Read after the deal but before collecting, because a deal settled by the settings is booked
    // only on collection: 500 x (900 - 400) = 250,000.
    const int64_t before = Data::GetLong("Balance");
    if (press == 0) {
      ASSERT_TRUE(ui.Click(L("partnership.collect"))) << ui.Drawn();
    } else {
      ui.PressEscape();
    }
    ui.RunSeconds(0.4f);
    EXPECT_FALSE(controller->DealsReportOpen());
    EXPECT_FALSE(ui.Has(L("partnership.collect")));
    EXPECT_EQ(Data::GetLong("Balance"), before + 250'000);
  }
}

TEST_F(PartnershipPanelTest, ThePartPriceHaggleEndsByItsButtonsOrEsc) {
  Creation creation;
  Creation::Instance = &creation;
  NewsComponent part;
  part.name = "Infel Kore 7";
  part.price = 300;
  part.rating = 5.0f;
  part.popularity = 20;
  ASSERT_TRUE(Data::SetNewComponent(0, 0, 0, part));
  Data::SetLong("Fans", 390'625);  // the rival takes any share of 0.85 and more

  // Back and Esc leave without an offer: no contract.
  controller->StartCreationConversation(0, 0, 0);
  ui.RunSeconds(0.3f);
  ASSERT_TRUE(ui.Click(L("partnership.back"))) << ui.Drawn();
  EXPECT_FALSE(controller->CreationConversationOpen());
  controller->StartCreationConversation(0, 0, 0);
  ui.RunSeconds(0.3f);
  ui.PressEscape();
  EXPECT_FALSE(controller->CreationConversationOpen());
  // Leaving is not a refusal: a refused offer would have fixed a contract at the full price for a
  // part that had none.
  EXPECT_FALSE(creation.Contracts.Contains({0, 0, 0}));

  std::string row = "300$";
  // The callback receives only the text to add to the row, here the agreed price in brackets: 0.9
  // x 300 = 270.
  controller->StartCreationConversation(0, 0, 0, [&](const std::string& s) { row += s; });
  ui.RunSeconds(0.3f);
  ASSERT_TRUE(ui.Has("Your offer: 300$ (100%)")) << ui.Drawn();
  // The slider opens at the full price and each click takes off one percent, so ten clicks lead
  // from 1.00 to 0.90, which is above the 0.85 the rival is sure to take.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(ui.Click("##part_offer##down"));
  EXPECT_FLOAT_EQ(controller->CreationSliderValue(), 0.9f);
  ASSERT_TRUE(ui.Click(L("partnership.make_offer"))) << ui.Drawn();
  EXPECT_TRUE(ui.Has(L("offer_accepted")));
  EXPECT_EQ(row, "300$ (270$)");
  EXPECT_FLOAT_EQ(creation.Contracts.Get({0, 0, 0}), 0.9f);
  ASSERT_TRUE(ui.Click(L("partnership.close"))) << ui.Drawn();
  ui.RunSeconds(0.3f);
  EXPECT_FALSE(controller->CreationConversationOpen());
  EXPECT_FALSE(ui.Has(L("partnership.close")));
  // The global pointer must not outlive the local object it points to.
  Creation::Instance = nullptr;
}

}  // namespace
