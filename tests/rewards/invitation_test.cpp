// The invitation-code panel: the typed code's length check that lights the
// confirm button, the copy to the clipboard, and the panel clicked through
// (copy, type, confirm, invite, collect, close and Esc), where everything
// but the copy and the check leaves the profile as it was.
#include "rewards/invitation.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/device.h"
#include "rewards/ui/invitation_panel.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/ui_harness.h"

namespace {

std::string L(const char* key) { return LanguageController::GetCapString(key); }

// Swaps the global clipboard function for one that records, and puts the old one back when
// destroyed. The recorder points at this object, so it must stay in place and outlive every copy
// made in the test.
struct ClipboardCatcher {
  ClipboardCatcher() {
    previous = Device::SetClipboard;
    Device::SetClipboard = [this](const std::string& s) {
      text = s;
      ++copies;
    };
  }
  ~ClipboardCatcher() { Device::SetClipboard = previous; }
  std::function<void(const std::string&)> previous;
  // Starts as a text no test copies, so that copying an empty string can be told from not copying
  // at all.
  std::string text = "unset";
  int copies = 0;
};

TEST(InvitationTest, SixCharactersWithoutTheBlanksLightTheConfirmButton) {
  struct Case {
    const char* typed;
    bool lit;
  };
  // Blanks are dropped at the ends only: "AB 3C9" counts its inner blank and reaches six. The last
  // case is six accented letters of two bytes each, so characters are counted, not the 12 bytes.
  for (const Case& c : {Case{"AB3CD9", true}, Case{"  AB3CD9 \t", true}, Case{"AB3CD", false}, Case{"AB3CD9X", false},
                        Case{"AB 3C9", true}, Case{"", false}, Case{"      ", false},
                        Case{"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true}}) {
    InvitationController ctl;
    ctl.inviteCode = std::string(c.typed);
    ctl.InviteInputFieldValueChanged();
    EXPECT_EQ(ctl.confirmFillTarget, c.lit ? 1.0f : 0.0f) << '"' << c.typed << '"';
  }
}

TEST(InvitationTest, CopyingPutsTheTextOnTheClipboardEvenWhenEmpty) {
  ClipboardCatcher clip;
  InvitationController::CopyText("");
  EXPECT_EQ(clip.text, "");
  EXPECT_EQ(clip.copies, 1);
  // A company always gets the same six-character code.
  const std::string code = InvitationController::OwnCode("Nova Chips");
  EXPECT_EQ(code.size(), InvitationController::kCodeLength);
  EXPECT_EQ(code, InvitationController::OwnCode("Nova Chips"));
  EXPECT_NE(code, InvitationController::OwnCode("Other Chips"));
}

TEST(InvitationPanelTest, EveryButtonClickedAndThePanelLeftByCloseAndEsc) {
  // Remembered so that the language is unloaded at the end only if this test loaded it; other
  // tests may rely on it.
  const bool languageWasLoaded = LanguageController::Inited();
  Data::ResetAll();
  LanguageController::UpdateLanguage();
  ClipboardCatcher clip;
  InvitationController controller;
  InvitationPanel panel(controller);
  panel.companyName = "Nova Chips";
  UiHarness ui([&](float dt) { panel.Draw(dt); });
  // Both rounds use the same panel and controller, so the second also shows that the panel works
  // after being closed and reopened.
  for (bool byEsc : {false, true}) {
    controller.panelOpen = true;
    ui.RunFrames(2);
    ASSERT_TRUE(ui.Click(L("invite_copy"))) << ui.Drawn();
    EXPECT_EQ(clip.text, InvitationController::OwnCode("Nova Chips"));
    ASSERT_TRUE(ui.Click("##invite_code"));
    // Four characters and a blank leave the button dark. The rest makes " QW2E8R ", which is six
    // characters without its outer blanks.
    ui.Type(" QW2E");
    ui.RunSeconds(0.3f);
    EXPECT_EQ(panel.ConfirmFill(), 0.0f);
    ui.Type("8R ");
    // The fill moves towards its target over several frames, so it is read after 0.3 s rather than
    // right after typing.
    ui.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(panel.ConfirmFill(), 1.0f);
    // Invitations are off: confirming, inviting and collecting change nothing.
    const auto before = Data::SettingsObjectToJson(Data::SettingsRecord());
    ASSERT_TRUE(ui.Click(L("invite_confirm")));
    ASSERT_TRUE(ui.Click(L("invite_button")));
    ASSERT_TRUE(ui.Click(L("invite_collect") + "##invite_reward0"));
    EXPECT_EQ(Data::SettingsObjectToJson(Data::SettingsRecord()), before);
    EXPECT_TRUE(controller.panelOpen);
    if (byEsc) {
      ui.PressEscape();
    } else {
      ASSERT_TRUE(ui.Click(L("close") + "##invitation_close"));
    }
    EXPECT_FALSE(controller.panelOpen);
    ui.RunFrames(2);
    EXPECT_FALSE(ui.Has(L("invite_copy")));
    // Empties the field for the Esc round, where the new text would otherwise join the old code.
    // Setting the code does not run the check, so it is called by hand to put the fill target back
    // to 0.
    controller.inviteCode.clear();
    controller.InviteInputFieldValueChanged();
  }
  Data::ResetAll();
  if (!languageWasLoaded) LanguageController::Reset();
}

}  // namespace
