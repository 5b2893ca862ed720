// The support tools' panels clicked as a developer or player clicks them:
// the console (its key, a typed command, the run button, Esc and Close), the
// developer screen (building the database, the translator without and with
// a service, the importer), the feedback form (too short, the account,
// review, send to a loopback mail server, the result) and the beta panels.
// Every panel can be left.
#include <gtest/gtest.h>
#include <imgui.h>

#include <chrono>
#include <string>
#include <thread>

#include "build_paths.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "platform/resources.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/fresh_game.h"
#include "test_support/temp_dir.h"
#include "test_support/ui_harness.h"
#include "tools/loopback_servers.h"
#include "tools/tool_secrets.h"
#include "tools/ui/tools_layer.h"

namespace {

// Looks up the label the panels draw for a text key, so clicks and checks follow the loaded
// language file and no wording is written into the tests.
std::string L(const char* key) { return LanguageController::GetCapString(key); }

class ToolsPanelsTest : public ::testing::Test {
 protected:
  // The developer setting is on before the layer starts, and the hooks are connected before Start.
  // From then on each harness frame draws the layer, and the first 0.3 s let it settle before a
  // test acts.
  void SetUp() override {
    Data::SetBoolSetting(DevellopingUtile::kDeveloperSetting, true);
    layer = std::make_unique<ToolsLayer>();
    // The hooks only record: the last scene asked for, how many "error" sounds were played (other
    // keys add 0) and how often the game was asked to quit. Since nothing really quits, a test can
    // go on after a quit.
    layer->Connect({.loadScene = [this](const std::string& s) { scene = s; },
                    .playSound = [this](const std::string& key) { sounds += key == "error"; },
                    .quit = [this] { ++quits; }});
    layer->Start();
    ui.SetFrame([this](float dt) { layer->Draw(dt); });
    ui.RunSeconds(0.3f);
  }
  // The frame callback dereferences the layer, so no frame may run after the reset. The mail
  // password and passwordAccepted are not part of the fixture and would reach the next test if
  // they were not cleared here.
  void TearDown() override {
    layer.reset();
    ToolSecrets::Set(ToolSecrets::kMailPassword, "");
    TestingTools::passwordAccepted = false;
  }
  // The mail goes on a thread of its own: frames run, in real time too,
  // until its outcome is on the form.
  bool WaitForResult() {
    // Waits for the page and not for success, so a failed send ends the wait too. The caller
    // checks which outcome it was.
    return ui.RunUntil(
        [&] {
          if (layer->feedback.page == FeedbackPanel::kResult) return true;
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
          return false;
        },
        20);
  }
  // A fatal ASSERT in a helper leaves only the helper: if the console stays shut, the calling test
  // still runs on and fails at its next step.
  void OpenConsole() {
    ui.Type("`");
    ui.RunSeconds(0.4f);
    ASSERT_TRUE(layer->consoleView.IsOpen()) << ui.Drawn();
  }

  // Declared first, so it is built before the harness and the layer and destroyed after them.
  FreshGame game;
  UiHarness ui;
  std::unique_ptr<ToolsLayer> layer;
  std::string scene;
  int sounds = 0, quits = 0;
};

// SetUp started the layer with the setting on, so this shows that the setting is read when the key
// is pressed: off keeps the console shut, and on again opens it without another Start.
TEST_F(ToolsPanelsTest, TheConsoleOpensWithItsKeyOnlyWithTheDeveloperSetting) {
  Data::SetBoolSetting(DevellopingUtile::kDeveloperSetting, false);
  ui.Type("`");
  ui.RunSeconds(0.3f);
  EXPECT_FALSE(layer->consoleView.IsOpen());
  Data::SetBoolSetting(DevellopingUtile::kDeveloperSetting, true);
  OpenConsole();
  // The line has the keyboard: a typed command runs with the run button.
  ui.Type("setint.ResearchPoints.12");
  ASSERT_TRUE(ui.Click(L("tools.console_run")));
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 12);
  // Changing a value from the console also marks the game as a sandbox one.
  EXPECT_TRUE(Data::GetBool("SandboxUsed"));
  EXPECT_NE(layer->console.outputText.find("Variable ResearchPoints set to 12"), std::string::npos);
  // The run button took the click, so the line is clicked again before the next command is typed.
  // This one is run with Enter.
  ASSERT_TRUE(ui.Click("##console_line"));
  ui.Type("home");
  ui.PressKey(ImGuiKey_Enter);
  ui.RunFrames(2);
  EXPECT_EQ(scene, "SampleScene");
  ui.PressEscape();
  ui.RunSeconds(0.4f);
  EXPECT_FALSE(layer->consoleView.IsOpen());
  OpenConsole();
  ASSERT_TRUE(ui.Click(L("close")));
  EXPECT_FALSE(layer->consoleView.IsOpen());
}

// One pass through the whole screen. The steps build on each other: the translator is first tried
// with no service stored, then with one, and all files go into a temporary folder that ends with
// the test.
TEST_F(ToolsPanelsTest, TheDeveloperScreenBuildsTranslatesAndImports) {
  TempDir dir;
  OpenConsole();
  ASSERT_TRUE(ui.Click(L("tools.developer_screen")));
  ui.RunSeconds(0.4f);
  ASSERT_TRUE(layer->toolsPanel.IsOpen());
  DeveloperToolsPanel& panel = layer->toolsPanel;
  // The shipped tables into a throw-away folder.
  panel.resourcesFolderInput = std::string(SD_SOURCE_DIR) + "/assets/tables/normal";
  // The output folder is created before the click, and Cpu.json appearing in it proves that the
  // tables were read and written.
  panel.pathInput = (dir.path() / "db").string();
  std::filesystem::create_directories(dir.path() / "db");
  ASSERT_TRUE(ui.Click(L("tools.build")));
  EXPECT_TRUE(Files::Exists(dir.path() / "db" / "Cpu.json"));
  // Messages are appended, so the newest outcome is the last one.
  EXPECT_EQ(panel.messages.back(), L("tools.build_done"));
  // Without a service the translator says so.
  ASSERT_TRUE(ui.Has(L("tools.no_service")));
  ASSERT_TRUE(ui.Click(L("tools.translate")));
  EXPECT_EQ(panel.messages.back(), L("tools.no_service"));
  // With the loopback service it fills Russian.
  FakeTranslationService service([](const std::string&) { return std::string("[[[\"Привет\",\"Hello\"]]]"); });
  Files::WriteAtomic(dir.path() / "lang-0.json", R"({"values": [{"id": "hello", "value": "Hello"}]})");
  panel.serviceAddress = service.address();
  panel.serviceKey = "typed-key";
  ASSERT_TRUE(ui.Click(L("tools.save_service")));
  EXPECT_EQ(ToolSecrets::Get(ToolSecrets::kTranslatorKey), "typed-key");
  EXPECT_TRUE(panel.serviceKey.empty()) << "the key is not kept on screen";
  // Source and output share one folder, so the new lang-1.json lands beside lang-0.json.
  panel.folderInput = panel.langSaveInput = dir.path().string();
  ASSERT_TRUE(ui.Click("##target ru"));
  ASSERT_TRUE(ui.Click(L("tools.translate")));
  // The translation runs beside the frames. The 10 ms sleep gives it real time, since simulated
  // frames alone could use up the limit before the service has answered.
  ASSERT_TRUE(ui.RunUntil(
      [&] {
        if (!panel.Translating()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return false;
      },
      10));
  // One more frame lets the panel take over the finished run's outcome before its messages are
  // read.
  ui.RunFrames(1);
  EXPECT_EQ(panel.messages.back(), "Success");
  EXPECT_FLOAT_EQ(panel.Progress(), 1.0f);
  EXPECT_TRUE(Files::Exists(dir.path() / "lang-1.json"));
  // The importer refuses a save that is not JSON and stores one that is.
  Files::WriteAtomic(dir.path() / "bad.json", "not json");
  panel.importKey = "save-5";
  panel.importPath = (dir.path() / "bad.json").string();
  ASSERT_TRUE(ui.Click(L("tools.import")));
  EXPECT_FALSE(KeyValueStore::Instance().HasKey("save-5"));
  Files::WriteAtomic(dir.path() / "good.json", "{\"a\":1}");
  panel.importPath = (dir.path() / "good.json").string();
  ASSERT_TRUE(ui.Click(L("tools.import")));
  // The save is stored exactly as the file has it, not written anew from the parsed JSON.
  EXPECT_EQ(KeyValueStore::Instance().GetString("save-5", ""), "{\"a\":1}");
  // The store is one instance for the whole process, so the imported key is taken out again.
  KeyValueStore::Instance().DeleteKey("save-5");
  ui.PressEscape();
  ui.RunSeconds(0.4f);
  EXPECT_FALSE(panel.IsOpen());
  // Opened a second time because Esc has already closed it and the Close button needs its own
  // check.
  panel.Open();
  ui.RunSeconds(0.4f);
  ASSERT_TRUE(ui.Click(L("close")));
  EXPECT_FALSE(panel.IsOpen());
}

// Walks the form's pages in order: form, account (none is stored yet), form, review, result and
// back to the form. The mail server is declared first, so it is listening before its address is
// typed into the account page.
TEST_F(ToolsPanelsTest, FeedbackIsReviewedThenSentAndTheResultShown) {
  FakeMailServer mail;
  layer->feedback.Open();
  ui.RunSeconds(0.4f);
  // No account yet: the form says so, and Review leads to the account page.
  EXPECT_TRUE(ui.Has(L("feedback.no_account")));
  ASSERT_TRUE(ui.Click(L("feedback.suggestion")));
  ASSERT_TRUE(ui.Click("##feedback_message"));
  ui.Type("Short");
  ASSERT_TRUE(ui.Click(L("feedback.review")));
  EXPECT_GT(layer->feedback.flash, 0) << "five letters flash red";
  EXPECT_EQ(layer->feedback.page, FeedbackPanel::kForm);
  ASSERT_TRUE(ui.Click("##feedback_message"));
  // The rejected text stays in the field, so the typing adds to it: "Short" becomes "Short but
  // clear", which is long enough and is what the mail must contain.
  ui.Type(" but clear");
  ASSERT_TRUE(ui.Click(L("feedback.review")));
  ASSERT_EQ(layer->feedback.page, FeedbackPanel::kAccount);
  // The account page has two ways in: Review without an account, and the form's own account
  // button.
  ASSERT_TRUE(ui.Click(L("back")));
  ASSERT_TRUE(ui.Click(L("feedback.account")));
  layer->feedback.serverInput = mail.url();
  layer->feedback.accountInput = "player@example.test";
  layer->feedback.recipientInput = "maker@example.test";
  // The other fields are set directly, but the password is typed through the real input, so the
  // check of the drawn text below covers what typing shows.
  ASSERT_TRUE(ui.Click("##mail_password"));
  ui.Type("secret-pw");
  ASSERT_TRUE(ui.Click(L("feedback.save_account")));
  EXPECT_EQ(ToolSecrets::Get(ToolSecrets::kMailPassword), "secret-pw");
  EXPECT_EQ(ui.Drawn().find("secret-pw"), std::string::npos) << "the password is never drawn";
  ASSERT_TRUE(ui.Click(L("feedback.review")));
  ASSERT_EQ(layer->feedback.page, FeedbackPanel::kReview);
  EXPECT_TRUE(mail.mails().empty()) << "nothing goes before the player agrees";
  EXPECT_FALSE(ui.Has("##attachment 0")) << "a suggestion attaches nothing";
  ASSERT_TRUE(ui.Click(L("feedback.send")));
  ASSERT_TRUE(WaitForResult());
  // The page changes before it is drawn, so a frame runs before the result is looked for.
  ui.RunFrames(1);
  EXPECT_TRUE(ui.Has("##feedback_result " + L("feedback.sent")));
  ASSERT_EQ(mail.mails().size(), 1u);
  EXPECT_NE(mail.mails()[0].find("Short but clear"), std::string::npos);
  ASSERT_TRUE(ui.Click(L("back")));
  EXPECT_EQ(layer->feedback.page, FeedbackPanel::kForm);
  ui.PressEscape();
  ui.RunSeconds(0.4f);
  EXPECT_FALSE(layer->feedback.IsOpen());
}

// The account points at port 1 of this machine, where no mail server is started, so the connection
// fails without leaving the machine. The account is stored beforehand, so Review goes straight to
// the review page.
TEST_F(ToolsPanelsTest, AFailedSendIsShownAsAFailure) {
  Feedback::StoreServer("smtp://127.0.0.1:1", "player@example.test", "maker@example.test", "");
  layer->feedback.Open();
  ui.RunSeconds(0.4f);
  layer->feedback.form.message = "It does not start";
  ASSERT_TRUE(ui.Click(L("feedback.review")));
  // Attachments are numbered from 0, so this one is the second. The form's kind was not touched,
  // which makes a bug report the default.
  EXPECT_TRUE(ui.Has("##attachment 1")) << "a bug report shows its attachments first";
  ASSERT_TRUE(ui.Click(L("feedback.send")));
  ASSERT_TRUE(WaitForResult());
  EXPECT_FALSE(layer->feedback.resultOk);
  // Only the beginning is compared, as the reason for the failure may follow it.
  EXPECT_EQ(layer->feedback.resultText.rfind(L("feedback.not_sent"), 0), 0u);
  ASSERT_TRUE(ui.Click(L("close")));
  EXPECT_FALSE(layer->feedback.IsOpen());
}

TEST_F(ToolsPanelsTest, TheBetaPanelsCloseAndTheGateCanBeLeft) {
  Data::SetBoolSetting(TestingTools::kTestingSetting, true);
  Data::SetStringSetting(TestingTools::kPasswordSetting, "pw");
  Data::SetStringSetting(TestingTools::kTestersSetting, "alice");
  // SetUp started the layer before these settings existed, so it is started again to bring up the
  // gate.
  layer->Start();
  ui.RunSeconds(0.3f);
  ASSERT_TRUE(ui.Has(L("beta.waiting")));
  // The waiting panel closes by itself.
  ui.RunSeconds(TestingTools::kWaitingSeconds);
  ASSERT_TRUE(ui.Has(L("beta.password_info"))) << ui.Drawn();
  ASSERT_TRUE(ui.Click("##beta_password_input"));
  ui.Type("nope");
  ASSERT_TRUE(ui.Click(L("beta.confirm")));
  // A wrong password plays the error sound once and leaves the password panel up.
  EXPECT_EQ(sounds, 1);
  EXPECT_TRUE(layer->testing.passwordPanel);
  // Set directly, which replaces the rejected "nope" where typing might add to it.
  layer->beta.passwordInput = "pw";
  ASSERT_TRUE(ui.Click(L("beta.confirm")));
  ui.RunFrames(2);
  ASSERT_TRUE(ui.Has(L("beta.contact_info"))) << ui.Drawn();
  ui.PressEscape();
  ui.RunFrames(2);
  EXPECT_EQ(quits, 1) << "leaving the gate leaves the game";
  // The quit hook only counts, so the gate is still there and its second way out can be tried: Esc
  // made 1, Close makes 2.
  ASSERT_TRUE(ui.Click(L("close")));
  EXPECT_EQ(quits, 2);
  // Started again: the waiting panel's close button works too.
  TestingTools::passwordAccepted = false;
  layer->Start();
  // Three frames are far less than the waiting time, so only the button can have closed the panel.
  ui.RunFrames(3);
  ASSERT_TRUE(ui.Click(L("close")));
  EXPECT_FALSE(layer->testing.waitingForServerResponsePanel);
  KeyValueStore::Instance().DeleteKey("telegram");
}

// The developer screen's folders name places in the game's content, not in
// the folder the game was started from (which once got an empty
// "assets/Database" of its own).
TEST(DeveloperScreenFolders, TypedFoldersResolveAgainstTheContentFolder) {
  // The assets folder is a global setting, so it is kept here and put back at the end. The checks
  // between are EXPECT and not ASSERT, so a failure can't skip putting it back.
  const std::filesystem::path before = Resources::AssetsDir();
  const std::filesystem::path content = std::filesystem::path("/opt/game/assets");
  Resources::SetAssetsDir(content);
  const DeveloperToolsPanel defaults;
  EXPECT_EQ(DeveloperToolsPanel::ContentFolder(defaults.pathInput), content / "Database");
  EXPECT_EQ(DeveloperToolsPanel::ContentFolder(defaults.resourcesFolderInput), content / "tables" / "normal");
  EXPECT_EQ(DeveloperToolsPanel::ContentFolder(defaults.folderInput), content / "Languages");
  // A relative folder starts from the parent of the assets folder: with /opt/game/assets,
  // "tools/out" becomes /opt/game/tools/out. An absolute one, as in the next check, is taken as it
  // is.
  EXPECT_EQ(DeveloperToolsPanel::ContentFolder("tools/out"), std::filesystem::path("/opt/game/tools/out"));
  EXPECT_EQ(DeveloperToolsPanel::ContentFolder("/tmp/db"), std::filesystem::path("/tmp/db"));
  Resources::SetAssetsDir(before);
}

}  // namespace
