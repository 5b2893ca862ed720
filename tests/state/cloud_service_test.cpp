// Sign-in and the cloud copy through the folder-backed game service: the
// boot screen's cloud step ends exactly once on every path (never waiting
// for its upper time limit), "Cloud save loaded" shows only when something
// was adopted, the longest playtime wins a conflict, and writes report their
// outcome to the menu (with the too-big notice for an oversized copy).
#include <gtest/gtest.h>

#include <algorithm>

#include "build_paths.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/game_service.h"
#include "platform/key_value_store.h"
#include "shell/settings_script.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/social_platforms_controller.h"
#include "test_support/temp_dir.h"

namespace {

using Step = SocialPlatformsController::CloudStep;

// The stores, hooks and log sink these tests touch are static and outlive a single test, so both
// SetUp and TearDown empty them. The hooks capture this fixture and append to its vectors, so a
// hook left behind after TearDown would write into a destroyed object.
class CloudServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KeyValueStore::Instance().DeleteAll();
    Data::ResetAll();
    Data::ResetSlotState();
    Data::hooks = {};
    Data::hooks.mainMenuExists = [] { return true; };
    Data::hooks.showCloudSaveIcon = [this](bool ok) { icons_.push_back(ok); };
    Data::hooks.showSaveFileTooBig = [this] { ++tooBig_; };
    SocialPlatformsController::hooks.setStatus = [this](const std::string& s) { statuses_.push_back(s); };
    SocialPlatformsController::hooks.cloudStep = [this](Step s) { steps_.push_back(s); };
    SocialPlatformsController::Authentificated = false;
    // 1 makes the device count as online and 0 as offline; a test that needs the offline paths
    // changes it before it creates the controller.
    Device::ForceInternetReachable(1);
    // Log lines are swallowed for the length of a test, and the old sink is kept so that TearDown
    // can put it back.
    oldSink_ = CustomDebug::SetPlatformLogSink([](std::string_view, bool) {});
  }
  void TearDown() override {
    // The controller goes first, while the service it signed in to is still installed and the
    // hooks it reports through still exist.
    controller_.reset();
    GameService::Install(nullptr);
    Device::ForceInternetReachable(0);
    CustomDebug::SetPlatformLogSink(oldSink_);
    SocialPlatformsController::hooks = {};
    KeyValueStore::Instance().DeleteAll();
    Data::ResetAll();
    Data::ResetSlotState();
    Data::hooks = {};
  }

  // Installs a folder service with these options and returns it.
  FolderGameService& Service(FolderGameService::Options options = {}) {
    // The reference is taken before the pointer is moved into Install, because afterwards s is
    // empty. It belongs to the installed service, so don't use it once another service has been
    // installed in its place.
    auto s = std::make_unique<FolderGameService>(cloud_.path(), options);
    FolderGameService& ref = *s;
    GameService::Install(std::move(s));
    return ref;
  }
  // Creates the controller, which signs in at once.
  void Start() { controller_ = std::make_unique<SocialPlatformsController>(); }

  // A stored local profile of one slot with this many minutes and company.
  static void Profile(int minutes, const std::string& company) {
    // Slot 0 is the one whose stored text the tests read back as "save-0". Without the final Save
    // the values would be set but that text would not be written.
    Data::LoadSave(0);
    Data::SetString("CompanyName", company);
    Data::SetIntSetting("SavesAmount", 1);
    Data::SetIntSetting("Minutes", minutes);
    Data::Save();
  }
  // That profile as a payload; the local store is emptied afterwards.
  static std::vector<uint8_t> PayloadOf(int minutes, const std::string& company) {
    // The payload is made by the same calls that build a real one, so this overwrites and then
    // wipes whatever local profile exists. Call it before setting up the local profile or any
    // setting the test relies on, never between that and the check.
    Profile(minutes, company);
    std::vector<uint8_t> bytes = Data::ConvertSaveDataToBytes(Data::StoredTextsForCloud());
    KeyValueStore::Instance().DeleteAll();
    Data::ResetAll();
    return bytes;
  }

  // Every service made by Service() works on this one folder, so a test can install a second
  // service with other options and still find the versions the first one kept.
  TempDir cloud_;
  std::unique_ptr<SocialPlatformsController> controller_;
  std::vector<std::string> statuses_;
  std::vector<Step> steps_;
  // One entry for each report, true for success and false for failure, so the size tells how many
  // writes or loads were reported and the value how the last one went.
  std::vector<bool> icons_;
  int tooBig_ = 0;
  CustomDebug::Sink oldSink_;
};

// The cloud copy has 50 minutes against 10 local ones, so it must win. The service answers at once
// unless holdAnswers is set, so sign-in, open and read have all finished when Start returns and
// the results can be checked directly.
TEST_F(CloudServiceTest, SignInAtStartAdoptsALongerPlayedCloudCopy) {
  FolderGameService& service = Service();
  ASSERT_TRUE(service.WriteVersionFromElsewhere("game_data", PayloadOf(50, "Cloudy"), 50, "from elsewhere"));
  Profile(10, "Local");
  Start();
  EXPECT_TRUE(SocialPlatformsController::Authentificated);
  EXPECT_EQ(controller_->lastLoad, Data::CloudLoad::Adopted);
  EXPECT_EQ(Data::GetString("CompanyName"), "Cloudy");
  EXPECT_EQ(Data::GetIntSetting("Minutes"), 50);
  EXPECT_EQ(statuses_.front(), "Authentication");
  EXPECT_EQ(statuses_.back(), "Cloud save loaded");
  // The whole vector is compared, not just its last entry, so a second ending or a repeated start
  // would fail here.
  EXPECT_EQ(steps_, (std::vector<Step>{Step::Started, Step::Succeeded}));
}

// Each case starts from a readable cloud copy of 100 minutes and changes what stands in its way: a
// service fault, a setting, the connection or, in the last case, a local profile of 999 minutes.
// Faults end in Failed with a text that names them; a load that was not wanted or not possible
// offline ends in Canceled with an empty status.
TEST_F(CloudServiceTest, EveryWayTheCloudStepEndsWithoutAdoptingSaysSo) {
  struct Case {
    const char* name;
    FolderGameService::Options options;
    bool online;
    bool loadOnStart;
    int localMinutes;
    Step step;
    std::string status;
  };
  // Builds fresh options with one switch changed, so that a table row shows just the fault it is
  // about.
  auto opts = [](auto set) {
    FolderGameService::Options o;
    set(o);
    return o;
  };
  const std::vector<Case> cases = {
      {"service offline", opts([](auto& o) { o.offline = true; }), true, true, 0, Step::Failed,
       "Authentication failed: NetworkError"},
      {"sign-in refused", opts([](auto& o) { o.failSignIn = true; }), true, true, 0, Step::Failed,
       "Authentication failed: NotAuthenticated"},
      {"no loading at start", {}, true, false, 0, Step::Canceled, ""},
      {"device offline with minutes", {}, false, true, 5, Step::Canceled, ""},
      {"device offline, fresh profile", {}, false, true, 0, Step::Canceled, ""},
      {"no saved-game client", opts([](auto& o) { o.noSavedGameClient = true; }), true, true, 0, Step::Failed,
       "Saved game client is null"},
      {"open fails", opts([](auto& o) { o.failOpen = true; }), true, true, 0, Step::Failed,
       "Saved game open failed: InternalError"},
      {"read fails", opts([](auto& o) { o.failRead = true; }), true, true, 0, Step::Failed,
       "Read data failed: InternalError"},
      {"local played longer", {}, true, true, 999, Step::Canceled, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case keeps the versions of one case from being found in the next.
    TempDir folder;
    auto s = std::make_unique<FolderGameService>(folder.path(), c.options);
    // PayloadOf empties the local store, so the order of these steps matters: cloud copy first,
    // then the local profile, then the startup setting, and last the snapshot that the check
    // compares with.
    s->WriteVersionFromElsewhere("game_data", PayloadOf(100, "Cloudy"), 100, "elsewhere");
    GameService::Install(std::move(s));
    Profile(c.localMinutes, "Local");
    Data::SetBoolSetting("load_cloud_save_on_startup", c.loadOnStart);
    Device::ForceInternetReachable(c.online ? 1 : 0);
    // The stored text must be the same after the step as before it: a load that adopts nothing may
    // not rewrite the local save either.
    const std::string before = KeyValueStore::Instance().GetString("save-0", "");
    steps_.clear();
    statuses_.clear();
    Start();
    // Stops the test before the two index reads below if the step did not both start and end, or
    // ended twice.
    ASSERT_EQ(steps_.size(), 2u);
    EXPECT_EQ(steps_[0], Step::Started);
    EXPECT_EQ(steps_[1], c.step);
    // A canceled step has to report an empty text as its last status, so that "Authentication" or
    // a similar line does not stay on the screen.
    EXPECT_EQ(statuses_.back(), c.status);
    EXPECT_EQ(KeyValueStore::Instance().GetString("save-0", ""), before);
    EXPECT_EQ(Data::GetString("CompanyName"), "Local");
    // Start builds the new controller before it assigns it, so without this reset the old and the
    // new one would exist side by side for a moment in the next case.
    controller_.reset();
    KeyValueStore::Instance().DeleteAll();
    Data::ResetAll();
  }
}

// The version claims 500 minutes against 3 local ones, so playtime cannot be the reason it is
// turned down; only its cut-off content can. The single false in icons_ shows that the menu hears
// of the failure once.
TEST_F(CloudServiceTest, AnUnreadableCloudCopyFailsTheStepAndIsNotCalledLoaded) {
  FolderGameService& service = Service();
  const std::string truncated = *Files::ReadText(std::string(SD_TEST_FIXTURES) + "/saves/payload-truncated.json");
  service.WriteVersionFromElsewhere("game_data", std::vector<uint8_t>(truncated.begin(), truncated.end()), 500, "x");
  Profile(3, "Local");
  Start();
  EXPECT_EQ(controller_->lastLoad, Data::CloudLoad::Unreadable);
  EXPECT_EQ(steps_.back(), Step::Failed);
  EXPECT_NE(statuses_.back().find("Cloud save not loaded"), std::string::npos);
  for (const std::string& s : statuses_) EXPECT_NE(s, "Cloud save loaded");
  EXPECT_EQ(Data::GetString("CompanyName"), "Local");
  EXPECT_EQ(icons_, std::vector<bool>{false});
}

// The longer game is written first and the shorter one last, so a rule that took the newest
// version would pick the wrong company. Opening also settles the conflict in the folder: of the
// two versions one is left.
TEST_F(CloudServiceTest, TheLongestPlaytimeWinsAConflict) {
  FolderGameService& service = Service();
  service.WriteVersionFromElsewhere("game_data", PayloadOf(70, "Longest"), 70, "a");
  service.WriteVersionFromElsewhere("game_data", PayloadOf(30, "Newer but shorter"), 30, "b");
  ASSERT_EQ(service.VersionCount("game_data"), 2);
  Start();
  EXPECT_EQ(Data::GetString("CompanyName"), "Longest");
  EXPECT_EQ(service.VersionCount("game_data"), 1);
}

TEST_F(CloudServiceTest, NumbersNoIntegerHoldsInTheFolderFilesReadAsAbsent) {
  FolderGameService& service = Service();
  service.WriteVersionFromElsewhere("game_data", PayloadOf(70, "Counted"), 70, "a");
  service.WriteVersionFromElsewhere("game_data", PayloadOf(30, "Edited"), 30, "b");
  // The second version's played minutes edited by hand to a number far too big.
  for (const auto& entry : std::filesystem::directory_iterator(cloud_.path() / "saved_games" / "game_data")) {
    std::string text = Files::ReadText(entry.path()).value_or("");
    // Finds the second version by its 30 minutes; the first holds 70 and stays as it is. The text
    // searched for is 12 characters long, which is the length replaced below. Only the .json file
    // is edited, so the payload bytes stay whole.
    const size_t at = text.find("\"minutes\":30");
    if (entry.path().extension() != ".json" || at == std::string::npos) continue;
    ASSERT_TRUE(Files::WriteAtomic(entry.path(), text.replace(at, 12, "\"minutes\":1e300")));
  }
  // Both numbers are valid JSON but far outside the range of any integer type, one in each
  // direction.
  ASSERT_TRUE(Files::WriteAtomic(cloud_.path() / "leaderboards.json", R"({"company_value":1e300,"days":-1e300})"));
  service.Authenticate(true, nullptr);
  EXPECT_EQ(service.BestScore("company_value"), 0);
  // A score of 5 is accepted only if the unreadable best counts as 0. Had it been clamped to the
  // largest integer, 5 would not have beaten it.
  service.ReportScore("company_value", 5, nullptr);
  EXPECT_EQ(service.BestScore("company_value"), 5);
  // With the edited minutes read as absent, the version of 70 minutes wins. Read as a huge number
  // they would have made "Edited" the longest game.
  Start();
  EXPECT_EQ(Data::GetString("CompanyName"), "Counted");
}

TEST_F(CloudServiceTest, WhatAKilledWriteLeftIsRemovedAtStart) {
  // The leftovers stand for the stages at which a write can stop: a payload without its
  // description, a description without its payload, and temporary files not yet renamed.
  const std::filesystem::path game = cloud_.path() / "saved_games" / "game_data";
  {
    FolderGameService service(cloud_.path());
    ASSERT_TRUE(service.WriteVersionFromElsewhere("game_data", PayloadOf(70, "Whole"), 70, "a"));
  }
  for (const char* name : {"v1-1.bin", "v2-1.json", "v3-1.bin.tmp", "v3-1.json.tmp"})
    ASSERT_TRUE(Files::WriteAtomic(game / name, "left by a kill"));
  // Nothing is called on this second service before the folder is listed, so the cleaning has to
  // happen in its constructor. Of six files only the .bin and .json of the whole version remain.
  FolderGameService service(cloud_.path());
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(game)) left.push_back(entry.path().extension());
  // A directory is listed in no fixed order, so the extensions are sorted before they are
  // compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".bin", ".json"}));
  EXPECT_EQ(service.VersionCount("game_data"), 1);
}

// The game quit and started again within a second: the new run's first
// version id must not be the one it opened, which a write then removes.
TEST_F(CloudServiceTest, AWriteRightAfterARestartKeepsItsVersion) {
  // Each pass makes a new service on the same folder, as a restart does. The first writes 'a' with
  // 10 minutes; the second opens that version and writes 'b' with 11. If both got the same id,
  // removing the opened version would remove the new one too and the count would be 0.
  for (int run = 0; run < 2; ++run) {
    FolderGameService service(cloud_.path());
    service.Authenticate(true, nullptr);
    SavedGameMetadata opened;
    service.OpenWithAutomaticConflictResolution("game_data", DataSource::ReadCacheOrNetwork,
                                                [&](SavedGameStatus, SavedGameMetadata m) { opened = m; });
    SavedGameMetadataUpdate update;
    update.totalTimePlayedMinutes = 10 + run;
    // Starts as a failure, so a commit that never calls back fails the check below instead of
    // passing it.
    SavedGameStatus status = SavedGameStatus::InternalError;
    service.CommitUpdate(opened, update, {static_cast<uint8_t>('a' + run)},
                         [&](SavedGameStatus s, SavedGameMetadata) { status = s; });
    ASSERT_EQ(status, SavedGameStatus::Success);
    ASSERT_EQ(service.VersionCount("game_data"), 1) << "run " << run;
  }
  FolderGameService service(cloud_.path());
  service.Authenticate(true, nullptr);
  SavedGameMetadata opened;
  service.OpenWithAutomaticConflictResolution("game_data", DataSource::ReadCacheOrNetwork,
                                              [&](SavedGameStatus, SavedGameMetadata m) { opened = m; });
  std::vector<uint8_t> bytes;
  service.ReadBinaryData(opened, [&](SavedGameStatus, std::vector<uint8_t> b) { bytes = std::move(b); });
  EXPECT_EQ(bytes, std::vector<uint8_t>{'b'});
}

TEST_F(CloudServiceTest, WritingTheCloudCopyReportsToTheMenuAndReadsBack) {
  FolderGameService& service = Service();
  // Loading at start is switched off so that Start itself reports nothing and every entry in
  // icons_ comes from a write.
  Data::SetBoolSetting("load_cloud_save_on_startup", false);
  Start();
  Profile(12, "Writer");
  Data::SaveToCloud();
  EXPECT_EQ(icons_, std::vector<bool>{true});
  EXPECT_GT(controller_->_bytesLength, 0u);
  ASSERT_EQ(service.VersionCount("game_data"), 1);

  // "cloud_saves" 2 writes on every save; 1 only on focus loss and quit.
  Data::SetIntSetting("cloud_saves", 2);
  // Traced through icons_: with 2 this save adds the second entry; with 1 the next save adds none
  // but losing the focus adds the third; with 0 quitting adds none, so it stays at 3.
  Data::Save();
  EXPECT_EQ(icons_.size(), 2u);
  Data::SetIntSetting("cloud_saves", 1);
  Data::Save();
  EXPECT_EQ(icons_.size(), 2u);
  Data::OnFocusLost();
  EXPECT_EQ(icons_.size(), 3u);
  Data::SetIntSetting("cloud_saves", 0);
  Data::OnQuit();
  EXPECT_EQ(icons_.size(), 3u);

  // What was written is what the next machine reads.
  const std::string written = KeyValueStore::Instance().GetString("save-0", "");
  KeyValueStore::Instance().DeleteAll();
  Data::ResetAll();
  // The local store is empty at this point, so the save text can only come back from the cloud,
  // and it must match what was written character for character.
  controller_->OpenSavedGameForLoading("game_data");
  EXPECT_EQ(controller_->lastLoad, Data::CloudLoad::Adopted);
  EXPECT_EQ(KeyValueStore::Instance().GetString("save-0", ""), written);
}

// A profile without a game has nothing to put in the cloud: the copy is not
// written (so it cannot replace a real one), and the player who asked is told.
TEST_F(CloudServiceTest, AProfileWithoutAGameWritesNoCloudCopy) {
  FolderGameService& service = Service();
  Data::SetBoolSetting("load_cloud_save_on_startup", false);
  Start();
  // Discards notices from the setup, so that the checks below see only what the two ways of saving
  // add.
  Data::TakeNotices();
  Data::SaveToCloud();  // a focus loss or a quit: nothing, and no word
  EXPECT_EQ(service.VersionCount("game_data"), 0);
  EXPECT_TRUE(Data::TakeNotices().empty());
  SettingsScript::SaveToCloudNow();
  EXPECT_EQ(service.VersionCount("game_data"), 0);
  EXPECT_EQ(Data::TakeNotices(), std::vector<std::string>{"notice_cloud_no_game"});
  EXPECT_TRUE(icons_.empty());
  Profile(3, "Saver");
  SettingsScript::SaveToCloudNow();
  EXPECT_EQ(service.VersionCount("game_data"), 1);
}

TEST_F(CloudServiceTest, FailedAndOversizedWritesShowFailureAndTheTooBigNotice) {
  FolderGameService::Options o;
  o.maxBytes = 100;  // every real payload is too big for this service
  Service(o);
  Data::SetBoolSetting("load_cloud_save_on_startup", false);
  Start();
  Profile(1, "Big");
  // 200 bytes are above this service's 100 but below kMaxPayloadBytes, so it is the service that
  // refuses them. That counts as an ordinary failure, without the notice.
  controller_->OpenSavedGameForWriting(std::vector<uint8_t>(200, 'x'), 1);
  EXPECT_EQ(icons_, std::vector<bool>{false});
  EXPECT_EQ(tooBig_, 0);  // refused, but not above the platform's limit
  // One byte over the limit is the smallest payload that must bring up the notice.
  controller_->OpenSavedGameForWriting(std::vector<uint8_t>(SocialPlatformsController::kMaxPayloadBytes + 1, 'x'), 1);
  EXPECT_EQ(tooBig_, 1);

  FolderGameService::Options failing;
  failing.failCommit = true;
  Service(failing);
  // The controller signed in to the service that has just been replaced, so it has to sign in
  // again before it can write to the new one.
  controller_->ManuallySignIn();
  icons_.clear();
  Data::SaveToCloud();
  EXPECT_EQ(icons_, std::vector<bool>{false});
  // With cloud features off a save is not even tried, so it adds no failure to the one already in
  // icons_.
  controller_->disableCloudFeatures = true;
  Data::SaveToCloud();
  EXPECT_EQ(icons_.size(), 1u);
}

TEST_F(CloudServiceTest, DeletingTheCloudCopyRunsTheNextStepWhateverHappens) {
  FolderGameService& service = Service();
  service.WriteVersionFromElsewhere("game_data", {'x'}, 1, "a");
  Data::SetBoolSetting("load_cloud_save_on_startup", false);
  Start();
  int ran = 0;
  // The callback stands for whatever the caller does after deleting. It must run exactly once
  // whether the delete works, fails at the open or finds no service, or the caller would wait
  // forever.
  controller_->DeleteData([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(service.VersionCount("game_data"), 0);

  FolderGameService::Options failing;
  failing.failOpen = true;
  Service(failing);
  controller_->ManuallySignIn();
  controller_->disableCloudFeatures = true;  // deleting still works when cloud features are off
  controller_->DeleteData([&] { ++ran; });
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(icons_.back(), false);

  GameService::Install(nullptr);  // no service at all
  controller_->DeleteData([&] { ++ran; });
  EXPECT_EQ(ran, 3);
}

TEST_F(CloudServiceTest, ThePickerOffersSavedGamesAndStillAppliesTheAdoptionRules) {
  FolderGameService& service = Service();
  Data::SetBoolSetting("load_cloud_save_on_startup", false);
  Start();
  // Written after Start, so the copy can only be reached through the picker.
  service.WriteVersionFromElsewhere("game_data", PayloadOf(5, "Picked"), 5, "a");
  Profile(10, "Local");
  controller_->ShowSelectUI();
  EXPECT_EQ(controller_->lastLoad, Data::CloudLoad::LocalIsNewer);
  // The cloud copy has 5 minutes: too few against 10, enough against 4. Minutes is changed without
  // a Data::Save, so the second pick has to compare with the current value.
  Data::SetIntSetting("Minutes", 4);
  controller_->ShowSelectUI();
  EXPECT_EQ(controller_->lastLoad, Data::CloudLoad::Adopted);
  EXPECT_EQ(Data::GetString("CompanyName"), "Picked");
}

TEST_F(CloudServiceTest, AnswersMayArriveLaterAndAfterTheControllerIsGone) {
  FolderGameService::Options o;
  // Answers now wait until DeliverPending is called. A request made from within an answer waits
  // for the next call, so each stage of a load or write needs a call of its own.
  o.holdAnswers = true;
  FolderGameService& service = Service(o);
  Start();
  EXPECT_EQ(steps_, std::vector<Step>{Step::Started});
  service.DeliverPending();  // sign-in
  service.DeliverPending();  // open
  service.DeliverPending();  // read: the empty new game is nothing to adopt
  EXPECT_EQ(steps_.back(), Step::Canceled);

  Profile(1, "Local");
  Data::SaveToCloud();
  // The second save starts before the first has been answered. Neither may swallow the other, so
  // two opens, then two commits and finally two reports are expected.
  Data::SaveToCloud();
  service.DeliverPending();  // both opens
  service.DeliverPending();  // both commits
  EXPECT_EQ(icons_, (std::vector<bool>{true, true}));

  Data::SaveToCloud();
  // The open is still unanswered when its controller goes away. The late answers must neither
  // touch the destroyed object nor report to the menu, so icons_ stays at 2.
  controller_.reset();
  service.DeliverPending();
  service.DeliverPending();
  EXPECT_EQ(icons_.size(), 2u);
}

TEST_F(CloudServiceTest, AchievementsAndBoardsAreKeptInTheFolder) {
  FolderGameService& service = Service();
  bool ok = false;
  service.UnlockAchievement("first_release", [&](bool r) { ok = r; });
  EXPECT_FALSE(ok);  // not signed in yet
  service.Authenticate(true, nullptr);
  service.UnlockAchievement("first_release", [&](bool r) { ok = r; });
  EXPECT_TRUE(ok);
  EXPECT_TRUE(service.AchievementUnlocked("first_release"));
  service.ReportScore("company_value", 500, nullptr);
  // A lower score after a higher one leaves the board at 500.
  service.ReportScore("company_value", 300, nullptr);
  EXPECT_EQ(service.BestScore("company_value"), 500);
  // Names never leave the folder.
  SavedGameMetadata evil;
  evil.filename = "../../etc";
  // Marked as open so that the name alone is the reason for the refusal. The status below starts
  // as Success, so a callback that never comes fails the test as well.
  evil.isOpen = true;
  SavedGameStatus status = SavedGameStatus::Success;
  service.CommitUpdate(evil, {}, {'x'}, [&](SavedGameStatus s, SavedGameMetadata) { status = s; });
  EXPECT_EQ(status, SavedGameStatus::BadInputError);
}

}  // namespace
