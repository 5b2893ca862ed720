// The shop, the achievements and the sandbox editor on the desktop, clicked
// as a player clicks them: every button of each window, the sandbox-use
// confirmation's Cancel, Esc and Confirm (asked from the shop and from the
// editor), the editor's panel with its date fields, Esc and the windows'
// close buttons.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "rewards/achievements.h"
#include "rewards/daily_quests.h"
#include "rewards/sandbox.h"
#include "rewards/sandbox_use.h"
#include "rewards/shop.h"
#include "rewards/ui/achievements_app.h"
#include "rewards/ui/sandbox_app.h"
#include "rewards/ui/shop_app.h"
#include "shell/ui/desktop_gallery.h"
#include "simulation/time_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/gem_wallet.h"
#include "state/language_controller.h"
#include "test_support/desktop_fixture.h"
#include "test_support/ui_harness.h"

namespace {

// Looks the label up in the loaded language table, so the expected text follows the language the
// windows are drawn in. It depends on the UpdateLanguage call in SetUp.
std::string L(const char* key) { return LanguageController::GetCapString(key); }
// The exchange buttons' labels as drawn.
std::string Money(const ShopController& shop, int id) {
  // The amount is read from the shop at the moment of the call, so a label built before an
  // exchange can be out of date after it. With a balance of 1,200,000,000, id 1 stands for a
  // twelfth, 100,000,000.
  return "+" + CustomMath::FormatInt(shop.MoneyAmount(id)) + "$##shop_money" + std::to_string(id);
}
std::string Points(const ShopController& shop, int id) {
  return "+" + std::to_string(shop.ResearchPointsAmount(id)) + "##shop_rp" + std::to_string(id);
}

class RewardAppsTest : public ::testing::Test, public DesktopObjects {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    // Noted before UpdateLanguage loads the table, so that TearDown resets the language only when
    // this test was the one to load it.
    languageWasLoaded = LanguageController::Inited();
    LanguageController::UpdateLanguage();
    MakeLogic();
    hub->sandboxApp = &sandboxApp;
    for (App* a : {static_cast<App*>(&shopApp), static_cast<App*>(&achievementsApp), static_cast<App*>(&sandboxApp)})
      a->Start();
    shop.Start();
    achievements.Start();
    // The editor has no confirmation of its own: it hands its step to the shop, which keeps it
    // until Confirm. Both windows therefore share one panel and one set of cancel and confirm
    // buttons.
    sandbox.hooks.askSandboxUse = [this](std::function<void()> apply) {
      shop.ShowSandboxUsageConfirmationPanel(std::move(apply));
    };
    MakeView();
    DesktopGallery::ShowDesktop(*hub);
    // After the desktop's demo company: the amounts the tests count from.
    Data::SetLong("Balance", 1'200'000'000);
    Data::SetInt("ResearchPoints", 0);
    Data::SetIntSetting("Gems", 500);
    // The confirmation is drawn on every frame after the desktop, apart from the shop's window, so
    // a request from the editor shows up while the shop is closed.
    ui.SetFrame([this](float dt) {
      Draw(dt);
      shopApp.DrawConfirmation();
    });
    ui.RunSeconds(0.5f);
  }
  // The hub lets go of the editor before the desktop objects are destroyed, since sandboxApp
  // belongs to this fixture and not to the hub.
  void TearDown() override {
    hub->sandboxApp = nullptr;
    Destroy();
    Data::ResetAll();
    if (!languageWasLoaded) LanguageController::Reset();
  }
  void Open(int id) {
    // Zeroed so that a window can be opened again right after the previous one was closed, as
    // several tests do.
    hub->_appDelay = 0;
    hub->OpenApp(id);
    ui.RunSeconds(0.7f);
    // A failed ASSERT leaves only this helper: the calling test records the failure but carries on
    // with its next line.
    ASSERT_TRUE(hub->IsOnTop(id)) << ui.Drawn();
  }
  void ExpectClosedBy(const char* how) {
    ui.RunSeconds(0.7f);
    EXPECT_FALSE(hub->appOpened) << how;
  }

  // The order of these members matters: the shop and the achievements take the wallet by
  // reference, and each app takes its logic object, so each must be declared after what it refers
  // to.
  DailyQuests wallet;
  ShopController shop{wallet};
  ShopApp shopApp{shop};
  Achievements achievements{wallet};
  AchievementsApp achievementsApp{achievements};
  Sandbox sandbox;
  SandboxApp sandboxApp{sandbox};
  UiHarness ui;
  bool languageWasLoaded = false;
};

TEST_F(RewardAppsTest, TheAppsAreOpenToEveryProfileAndTheEditorSitsInSlotTen) {
  for (int id : {9, 10, 13}) {
    EXPECT_TRUE(hub->HasApp(id)) << id;
  }
  EXPECT_EQ(hub->apps[10], &sandboxApp);
  EXPECT_TRUE(Data::GetBoolSetting("AppUnlocked10"));
  EXPECT_TRUE(Data::GetBoolSetting("AppUnlocked13"));
}

TEST_F(RewardAppsTest, TheShopsButtonsAndItsConfirmation) {
  Open(AppTable::kShop);
  // Offers were drawn at the start; buy the first.
  ASSERT_GE(shop.Offer(0), 0);
  // An offer is an index into Items(), with -1 for an empty slot, so the cast holds only after the
  // check above. The price is kept for the gem sums: 500 - price after buying, then 10 more from
  // the free-gems button.
  const int price = shop.Items()[static_cast<size_t>(shop.Offer(0))].price;
  ASSERT_TRUE(ui.Click(L("buy") + "##shop_buy0")) << ui.Drawn();
  EXPECT_EQ(GemWallet::Balance(), 500 - price);
  EXPECT_TRUE(shop.Bought(0));
  EXPECT_FALSE(ui.Has(L("buy") + "##shop_buy0"));
  ASSERT_TRUE(ui.Click(L("shop_free_gems_button")));
  EXPECT_EQ(GemWallet::Balance(), 510 - price);

  // A money button asks first: Cancel, then Esc, leave everything as it was.
  ASSERT_TRUE(ui.Click(Money(shop, 1)));
  ASSERT_TRUE(ui.Has(L("cancel") + "##sandbox_cancel")) << ui.Drawn();
  ASSERT_TRUE(ui.Click(L("cancel") + "##sandbox_cancel"));
  EXPECT_FALSE(shop.ConfirmationOpen());
  ASSERT_TRUE(ui.Click(Points(shop, 2))) << ui.Drawn();
  ui.PressEscape();
  EXPECT_FALSE(shop.ConfirmationOpen());
  EXPECT_TRUE(hub->IsOnTop(AppTable::kShop));  // that Esc belonged to the confirmation
  EXPECT_EQ(Data::GetLong("Balance"), 1'200'000'000);
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 0);
  EXPECT_FALSE(SandboxUse::Used());
  // Confirm: the money arrives and the slot is a sandbox slot.
  ASSERT_TRUE(ui.Click(Money(shop, 1)));
  ASSERT_TRUE(ui.Click(L("confirm") + "##sandbox_confirm"));
  // 1,200,000,000 / 12 = 100,000,000 is added to the balance.
  EXPECT_EQ(Data::GetLong("Balance"), 1'300'000'000);
  EXPECT_TRUE(SandboxUse::Used());
  // Now every exchange acts at once.
  for (int id = 0; id < 4; ++id) ASSERT_TRUE(ui.Click(Points(shop, id)));
  EXPECT_FALSE(shop.ConfirmationOpen());
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 50 + 250 + 625 + 1500);
  // Each label is built just before its click because every exchange moves the balance and may
  // move the next amounts. For the same reason the end balance is only compared with the earlier
  // one.
  for (int id : {0, 2, 3}) ASSERT_TRUE(ui.Click(Money(shop, id)));
  EXPECT_GT(Data::GetLong("Balance"), 1'300'000'000);
  ui.PressEscape();
  ExpectClosedBy("Esc");
  Open(AppTable::kShop);
  ASSERT_TRUE(ui.Click("##close " + L("app_shop"))) << ui.Drawn();
  ExpectClosedBy("close button");
}

TEST_F(RewardAppsTest, TheAchievementsCollectButtonPaysOnce) {
  Data::SetLong("CompanyPrice", 150'000'000);
  // Must run after the company price is set, as the check is what finds the achievement reached.
  achievements.CheckAchievements();
  Open(AppTable::kAchievements);
  ASSERT_TRUE(Achievements::Reached(0));
  const int before = GemWallet::Balance();
  ASSERT_TRUE(ui.Click(L("collect") + "##ach_collect0")) << ui.Drawn();
  EXPECT_EQ(GemWallet::Balance(), before + achievements.At(0).rewardGems);
  EXPECT_FALSE(ui.Has(L("collect") + "##ach_collect0"));
  ui.PressEscape();
  ExpectClosedBy("Esc");
  Open(AppTable::kAchievements);
  ASSERT_TRUE(ui.Click("##close " + L("app_achievements"))) << ui.Drawn();
  ExpectClosedBy("close button");
}

TEST_F(RewardAppsTest, TheEditorsRowsPanelAndDateGoThroughTheConfirmation) {
  Open(AppTable::kSandbox);
  // A row: typed, cancelled, typed again and confirmed through the confirmation.
  SandboxChar& points = sandbox.appChars[1];
  ASSERT_EQ(points.key, "ResearchPoints");
  // Emptied first so that the typed digits are the whole value and do not join the text already
  // there.
  points.input.clear();
  ASSERT_TRUE(ui.Click("##sb_ResearchPoints"));
  ui.Type("777");
  ASSERT_TRUE(ui.Click("##sb_ResearchPoints_cancel")) << ui.Drawn();
  // Cancel brings back the stored value, which SetUp left at 0.
  EXPECT_EQ(points.input, "0");
  EXPECT_FALSE(ui.Has("##sb_ResearchPoints_confirm"));
  points.input = "777";
  // Text set from code does not pass through the drawn field, so the change is reported by hand.
  // The two frames after it let the row's buttons appear.
  points.InputFieldValueChanged();
  ui.RunFrames(2);
  ASSERT_TRUE(ui.Click("##sb_ResearchPoints_confirm")) << ui.Drawn();
  // The row's own confirm only asks; this second one applies the value. The slot then counts as
  // used, so the date and multiplier changes below go through without asking.
  ASSERT_TRUE(ui.Click(L("confirm") + "##sandbox_confirm")) << ui.Drawn();
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 777);
  EXPECT_TRUE(SandboxUse::Used());

  // The panel: a bad day keeps the date's buttons away, a good one moves the calendar.
  ASSERT_TRUE(ui.Click(L("sandbox_open_panel") + "##sb_open_panel"));
  ASSERT_TRUE(sandbox.panelOpen);
  sandbox.dateInputs[0].clear();
  ASSERT_TRUE(ui.Click("##sb_day")) << ui.Drawn();
  ui.Type("31");
  // Day 31 with month 2 makes a date that does not exist, while each number alone would be in
  // range.
  sandbox.dateInputs[1] = "2";
  sandbox.DateValueChanged();
  ui.RunFrames(2);
  EXPECT_EQ(sandbox.dateMessages, std::vector<std::string>{"Incorrect day"});
  EXPECT_FALSE(ui.Has("##sb_date_confirm"));
  sandbox.dateInputs = {"20", "3", "2016"};
  sandbox.DateValueChanged();
  ui.RunFrames(2);
  ASSERT_TRUE(ui.Click("##sb_date_cancel"));
  // Cancel refills the fields from the running calendar, so the year typed as 2016 is dropped.
  EXPECT_EQ(sandbox.dateInputs[2], std::to_string(TimeController::Year));
  sandbox.dateInputs = {"20", "3", "2016"};
  sandbox.DateValueChanged();
  ui.RunFrames(2);
  ASSERT_TRUE(ui.Click("##sb_date_confirm"));
  EXPECT_EQ(TimeController::GetDateString(), "20.03.2016");
  // A multiplier row's buttons.
  sandbox.panelChars[0].slider = 2.0f;
  sandbox.panelChars[0].SliderValueChanged();
  ui.RunFrames(2);
  ASSERT_TRUE(ui.Click("##sb_SandboxSalesMultiplier_confirm")) << ui.Drawn();
  EXPECT_FLOAT_EQ(Data::GetFloat("SandboxSalesMultiplier"), 2.0f);
  sandbox.panelChars[1].slider = 3.0f;
  sandbox.panelChars[1].SliderValueChanged();
  ui.RunFrames(2);
  ASSERT_TRUE(ui.Click("##sb_FansSandboxMultiplier_cancel"));
  // The slider returns from 3 to the multiplier in force, 1, as nothing was confirmed for this
  // row.
  EXPECT_FLOAT_EQ(sandbox.panelChars[1].slider, 1.0f);
  // Close, then Esc: the panel goes first, the window after.
  ASSERT_TRUE(ui.Click(L("close") + "##sb_panel_close"));
  EXPECT_FALSE(sandbox.panelOpen);
  ASSERT_TRUE(ui.Click(L("sandbox_open_panel") + "##sb_open_panel"));
  ui.PressEscape();
  EXPECT_FALSE(sandbox.panelOpen);
  EXPECT_TRUE(hub->IsOnTop(AppTable::kSandbox));
  ui.RunFrames(2);
  ui.PressEscape();
  ExpectClosedBy("Esc");
  Open(AppTable::kSandbox);
  ASSERT_TRUE(ui.Click("##close " + L("sandbox"))) << ui.Drawn();
  ExpectClosedBy("close button");
}

TEST_F(RewardAppsTest, TheEditorsConfirmationCanBeDeclined) {
  Open(AppTable::kSandbox);
  SandboxChar& balance = sandbox.appChars[0];
  balance.input = "5";
  balance.InputFieldValueChanged();
  ui.RunFrames(2);
  ASSERT_TRUE(ui.Click("##sb_Balance_confirm"));
  // Declining drops the waiting step, so the typed 5 never reaches the balance and the slot stays
  // unmarked.
  ASSERT_TRUE(ui.Click(L("cancel") + "##sandbox_cancel"));
  EXPECT_EQ(Data::GetLong("Balance"), 1'200'000'000);
  EXPECT_FALSE(SandboxUse::Used());
  EXPECT_TRUE(ui.Has("##sb_Balance_confirm"));  // still as edited
}

}  // namespace
