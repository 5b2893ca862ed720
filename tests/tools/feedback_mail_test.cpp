// Player feedback and the beta test's year report, mailed to a mail server
// started on 127.0.0.1 by the test: what arrives (the text, the login, the
// attachments of a bug report), the files removed afterwards, a failure
// reported as one, and the beta gate's checks.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "state/data.h"
#include "test_support/fresh_game.h"
#include "tools/feedback.h"
#include "tools/loopback_servers.h"
#include "tools/testing_tools.h"
#include "tools/tool_secrets.h"

namespace {

// The text of the attachment named `name` in a received mail (its base64
// lines decoded), or "" when the mail has none of that name.
std::string AttachmentText(const std::string& mail, const std::string& name) {
  size_t at = mail.find("filename=\"" + name + "\"");
  if (at == std::string::npos) return "";
  // The blank line ends the headers of this part, and the next line that begins with two dashes is
  // the boundary after it. A dash is not a base64 digit, so the data itself cannot end the search
  // early. Both searches expect plain \n line ends.
  size_t start = mail.find("\n\n", at);
  size_t end = mail.find("\n--", start);
  static const std::string kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // bits counts the bits in value that are not yet written out. For "SGk=" the digits are 18, 6
  // and 36: after two digits 12 bits are held and the top 8 give H, leaving 4; the third makes 10
  // and gives i, leaving 2 that are dropped.
  int bits = 0, value = 0;
  for (size_t i = start; i < end; ++i) {
    size_t d = kDigits.find(mail[i]);
    // Line breaks and the = padding are not digits, so they are passed over without touching the
    // bit count.
    if (d == std::string::npos) continue;
    // At most 12 bits are pending here, so keeping 24 loses nothing, and the mask stops the shift
    // from overflowing an int on long attachments.
    value = ((value << 6) | static_cast<int>(d)) & 0xFFFFFF;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((value >> bits) & 0xFF);
    }
  }
  return out;
}

// Each test gets its own fake mail server, and the feedback settings point at it. The tests send
// through the real mail code and then read what arrived from mail.
class FeedbackMailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Feedback::StoreServer(mail.url(), "player@example.test", "maker@example.test", "app-password-1");
  }
  void TearDown() override {
    // The password, the key-value store and LockSave are shared by the whole process, so what a
    // test put there is undone here. The gate test, for one, ends with saving locked.
    ToolSecrets::Set(ToolSecrets::kMailPassword, "");
    KeyValueStore::Instance().DeleteKey("telegram");
    KeyValueStore::Instance().DeleteKey("testing_started");
    Data::LockSave = false;
  }
  SmtpClient::Result Wait(MailOutbox& outbox) {
    // The outbox sends in the background, so its result is polled for: 500 tries 20 ms apart,
    // about ten seconds. Running out of time returns a failed result with a text, so the caller's
    // check reports it instead of hanging.
    for (int i = 0; i < 500; ++i) {
      if (std::optional<SmtpClient::Result> r = outbox.Poll()) return *r;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {false, "timed out"};
  }

  // Both members are built before SetUp runs, so mail.url() can already be asked for there.
  FreshGame game;
  FakeMailServer mail;
};

TEST_F(FeedbackMailTest, TheBodyCarriesTheMessageContactVersionsAndPlatform) {
  Feedback form;
  form.message = "Crash!";
  EXPECT_TRUE(form.MessageLongEnough()) << "six letters are enough";
  form.message = "Crash";
  EXPECT_FALSE(form.MessageLongEnough());
  form.message = "Привет";  // six letters, twelve bytes
  EXPECT_TRUE(form.MessageLongEnough());
  form.message = "Hello there";
  // With contactInfo empty, its heading stays in the body with nothing after it.
  EXPECT_EQ(form.Body(), "Hello there\n\n Contact information: \n\n App version: " + Device::ApplicationVersion() +
                             "\n\nSave version: 1.2\n\n Platform: Desktop");
  form.SelectSubject(7);
  EXPECT_EQ(form.Subject(), "bug") << "an unknown subject changes nothing";
  form.SelectSubject(1);
  EXPECT_TRUE(form.AttachmentTexts(true).empty()) << "a suggestion attaches nothing";
}

TEST_F(FeedbackMailTest, ABugReportArrivesWithItsAttachmentsAndLeavesNoFile) {
  Data::SetInt("ResearchPoints", 4321);
  Feedback form;
  form.message = "The chart is empty";
  form.contactInfo = "me@example.test";
  // The first text holds the settings, the second the saved game. Their places in the list also
  // give the file names, attachment-0.json and attachment-1.json.
  std::vector<std::string> attachments = form.AttachmentTexts(/*save=*/true);
  ASSERT_EQ(attachments.size(), 2u);
  EXPECT_NE(attachments[1].find("4321"), std::string::npos) << "the game was saved first";
  EXPECT_EQ(attachments[0].find("app-password-1"), std::string::npos) << "no secret in the settings";
  MailOutbox outbox;
  ASSERT_TRUE(
      outbox.Start(Feedback::ConfiguredServer(), form.Subject(), form.Body(), attachments, Device::DataFolder()));
  SmtpClient::Result r = Wait(outbox);
  ASSERT_TRUE(r.ok) << r.error;
  // This has to stop the test when no mail came, because the next line reads the first element.
  ASSERT_EQ(mail.mails().size(), 1u);
  const std::string got = mail.mails()[0];
  EXPECT_NE(got.find("Subject: bug"), std::string::npos);
  EXPECT_NE(got.find("The chart is empty"), std::string::npos);
  EXPECT_NE(got.find("Contact information: me@example.test"), std::string::npos);
  EXPECT_EQ(AttachmentText(got, "attachment-0.json"), attachments[0]);
  EXPECT_EQ(AttachmentText(got, "attachment-1.json"), attachments[1]);
  // The commands are scanned for these three without checking their order. For AUTH only the start
  // is compared, as the rest of the line depends on the login method.
  bool from = false, to = false, login = false;
  for (const std::string& c : mail.commands()) {
    from |= c.find("MAIL FROM:<player@example.test>") == 0;
    to |= c.find("RCPT TO:<maker@example.test>") == 0;
    login |= c.rfind("AUTH", 0) == 0;
  }
  EXPECT_TRUE(from && to && login);
  EXPECT_FALSE(Files::Exists(Device::DataFolder() / "attachment-0.json"));
  EXPECT_FALSE(Files::Exists(Device::DataFolder() / "attachment-1.json"));
}

TEST_F(FeedbackMailTest, FailuresAreReportedAndTheFilesStillGo) {
  // TLS asked for, and the loopback server offers none.
  Data::SetBoolSetting(Feedback::kRequireTlsSetting, true);
  // SendEmail returns the result itself, so unlike the outbox it needs no polling, and the file
  // check below can follow at once.
  SmtpClient::Result tls =
      Feedback::SendEmail(Feedback::ConfiguredServer(), "bug", "body", {"{}"}, Device::DataFolder());
  EXPECT_FALSE(tls.ok);
  EXPECT_FALSE(tls.error.empty());
  EXPECT_EQ(tls.error.find("app-password-1"), std::string::npos);
  EXPECT_FALSE(Files::Exists(Device::DataFolder() / "attachment-0.json"));
  EXPECT_TRUE(mail.mails().empty());
  // Nobody listening.
  SmtpClient::Server closed = Feedback::ConfiguredServer();
  closed.url = "smtp://127.0.0.1:1";
  EXPECT_FALSE(Feedback::SendEmail(closed, "other", "body", {}, Device::DataFolder()).ok);
  // No account set: nothing is contacted.
  Feedback::StoreServer("", "", "", "");
  // Incomplete returns a text when the account lacks something, and an empty string when it can be
  // used.
  EXPECT_NE(SmtpClient::Incomplete(Feedback::ConfiguredServer()), "");
  EXPECT_FALSE(Feedback::SendEmail(Feedback::ConfiguredServer(), "other", "body", {}, Device::DataFolder()).ok);
}

TEST_F(FeedbackMailTest, TheYearReportOfABetaTestArrives) {
  Data::SetBoolSetting(TestingTools::kTestingSetting, true);
  Data::SetLong("Balance", 1500000);
  Data::SetLong("YearRevenue", 250000);
  // 125 minutes are 2 × 60 + 5, which the report must show as 2h 5m.
  Data::SetInt("Minutes", 125);
  Data::SetInt("GameDays", 400);
  TestingTools tools;
  tools.Start();
  tools.EndYear(2014);
  SmtpClient::Result r = Wait(tools.outbox);
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(mail.mails().size(), 1u);
  const std::string got = mail.mails()[0];
  EXPECT_NE(got.find("Subject: End year: 2014"), std::string::npos);
  EXPECT_NE(got.find("Time spent: 2h 5m, 400 game days"), std::string::npos);
  EXPECT_NE(got.find("Telegram: @no telegram"), std::string::npos);
  EXPECT_EQ(got.find("attachment-"), std::string::npos);
  // With the test off no report goes out.
  Data::SetBoolSetting(TestingTools::kTestingSetting, false);
  tools.Start();
  tools.EndYear(2015);
  // Busy is asked right after EndYear: an outbox that was never started has nothing to wait for.
  EXPECT_FALSE(tools.outbox.Busy());
  EXPECT_FALSE(tools.OldSaveNotice());
}

TEST_F(FeedbackMailTest, TheBetaGateReadsItsPasswordAndTestersFromTheSettings) {
  // Below 60 minutes the hours are left out altogether, not shown as 0h.
  EXPECT_EQ(TestingTools::PlayTime(59, 3), "59m, 3 game days");
  EXPECT_EQ(TestingTools::PlayTime(125, 3), "2h 5m, 3 game days");
  // The link prefix is removed, and blanks and @ signs go wherever they stand, also inside the
  // name, as the last pair shows.
  for (auto [typed, name] : {std::pair{"@alice ", "alice"}, {"https://t.me/alice", "alice"}, {" a l@ice", "alice"}})
    EXPECT_EQ(TestingTools::NormalizeContact(typed), name) << typed;
  Data::SetBoolSetting(TestingTools::kTestingSetting, true);
  Data::SetStringSetting(TestingTools::kPasswordSetting, "Orange-7");
  // The entries are separated by commas and may carry an @ themselves: "@bob" here must match the
  // link to bob typed further down.
  Data::SetStringSetting(TestingTools::kTestersSetting, "alice, @bob");
  TestingTools tools;
  int sounds = 0, quits = 0;
  tools.hooks.playSound = [&](const std::string& key) { sounds += key == "error"; };
  tools.hooks.quit = [&] { ++quits; };
  tools.Start();
  EXPECT_TRUE(tools.waitingForServerResponsePanel && tools.passwordPanel && tools.contactInfoPanel);
  // One step as long as the whole waiting time closes the panel, so the test does not have to wait
  // in real time.
  tools.Update(TestingTools::kWaitingSeconds);
  EXPECT_FALSE(tools.waitingForServerResponsePanel) << "the waiting panel always closes";
  // A password of blanks alone counts as nothing typed: no error sound is played.
  tools.ConfirmPassword("   ");
  EXPECT_EQ(sounds, 0);
  // This differs from the stored password only in the case of its first letter, so it shows that
  // the comparison is case-sensitive.
  tools.ConfirmPassword("orange-7");
  EXPECT_TRUE(tools.passwordRefused && tools.passwordPanel);
  EXPECT_EQ(sounds, 1);
  tools.ConfirmPassword("Orange-7");
  EXPECT_FALSE(tools.passwordPanel);
  EXPECT_TRUE(Data::GetBoolSetting("beta_password"));
  // A contact that is not on the list is refused, but the game keeps running and another name can
  // be tried.
  tools.ConfirmContactInfo("@carol");
  EXPECT_TRUE(tools.contactRefused);
  EXPECT_EQ(quits, 0);
  // Set just before the accepted contact, so finding 77 in the stored save proves that this very
  // call saved the game.
  Data::SetInt("ResearchPoints", 77);
  tools.ConfirmContactInfo("https://t.me/bob ");
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(KeyValueStore::Instance().GetString("telegram", ""), "bob");
  EXPECT_EQ(KeyValueStore::Instance().GetInt("testing_started", 0), 1);
  EXPECT_NE(KeyValueStore::Instance().GetString(Data::SaveKey(Data::SaveId()), "").find("77"), std::string::npos)
      << "the game is saved before the gate locks saving and quits";
  Data::SetString("SaveVersion", "0.9");
  EXPECT_EQ(tools.OldSaveNotice(), "SAVE VERSION: 0.9");
}

}  // namespace
