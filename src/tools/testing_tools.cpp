/*
 * Decides which beta panels are open, checks what the tester types into them and mails a report of
 * the slot's values at a year's end. Start sets the panel flags from the settings, the Confirm
 * methods close a panel or raise its refusal flag, and Update only times the waiting panel.
 * EndYear hands its report to `outbox`, which the owner must poll before a later report can go
 * out. The accepted contact lives in the key-value store, where Start and ReportBody find it
 * again.
 */
#include "tools/testing_tools.h"

#include <cctype>

#include "platform/device.h"
#include "platform/key_value_store.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"

TestingTools* TestingTools::Instance = nullptr;

namespace {
bool Blank(std::string_view s) {
  for (char c : s)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}
}  // namespace

TestingTools::TestingTools() {
  // The first object made is the shared one; the destructor clears the pointer only for that
  // object, so a second one can come and go unnoticed.
  if (!Instance) Instance = this;
}

TestingTools::~TestingTools() {
  if (Instance == this) Instance = nullptr;
}

void TestingTools::Start() {
  isTesting = Data::GetBoolSetting(kTestingSetting, false);
  waitingForServerResponsePanel = isTesting;
  waited_ = 0;
  // Opens only when a password is set. passwordAccepted is static, so a new object in the same run
  // does not ask again.
  passwordPanel = isTesting && !passwordAccepted && !Data::GetStringSetting(kPasswordSetting, "").empty();
  // Needs at least one listed tester, and stays shut once ConfirmContactInfo has stored
  // testing_started as 1.
  contactInfoPanel = isTesting && !Testers().empty() && KeyValueStore::Instance().GetInt("testing_started", 0) != 1;
}

void TestingTools::Update(float dt) {
  if (!waitingForServerResponsePanel) return;
  waited_ += dt;
  if (waited_ >= kWaitingSeconds) waitingForServerResponsePanel = false;
}

void TestingTools::ConfirmPassword(std::string_view input) {
  // Blank input is ignored without a refusal. Anything else must match exactly, so a stray space
  // around the password is refused.
  if (Blank(input)) return;
  if (input == Data::GetStringSetting(kPasswordSetting, "")) {
    Data::SetBoolSetting("beta_password", true);
    passwordAccepted = true;
    passwordPanel = false;
    passwordRefused = false;
    return;
  }
  passwordRefused = true;
  if (hooks.playSound) hooks.playSound("error");
}

// "site/@ann " becomes "site/ann" and then "ann". Case is kept, so "Ann" does not match a listed
// "ann".
std::string TestingTools::NormalizeContact(std::string_view input) {
  std::string out;
  for (char c : input)
    if (c != '@' && !std::isspace(static_cast<unsigned char>(c))) out += c;
  size_t slash = out.rfind('/');
  if (slash != std::string::npos) out = out.substr(slash + 1);
  return out;
}

std::vector<std::string> TestingTools::Testers() const {
  std::vector<std::string> list;
  std::string current;
  // The added comma closes the last name: "ann, @bob" gives "ann" and "bob", and the empty piece
  // between comma and blank is skipped.
  for (char c : Data::GetStringSetting(kTestersSetting, "") + ",") {
    if (c == ',' || std::isspace(static_cast<unsigned char>(c))) {
      if (!current.empty()) list.push_back(NormalizeContact(current));
      current.clear();
    } else {
      current += c;
    }
  }
  return list;
}

void TestingTools::ConfirmContactInfo(std::string_view input) {
  std::string contact = NormalizeContact(input);
  // Input such as "@" has nothing left after normalizing and is ignored, not refused.
  if (contact.empty()) return;
  for (const std::string& tester : Testers()) {
    if (tester != contact) continue;
    // The game is saved before the lock, so quitting loses nothing.
    Data::Save();
    Data::FinishWrites();
    Data::LockSave = true;
    KeyValueStore::Instance().SetString("telegram", contact);
    KeyValueStore::Instance().SetInt("testing_started", 1);
    contactInfoPanel = false;
    contactRefused = false;
    if (hooks.quit) hooks.quit();
    return;
  }
  contactRefused = true;
  if (hooks.playSound) hooks.playSound("error");
}

std::string TestingTools::ReportSubject(int year) { return "End year: " + std::to_string(year); }

std::string TestingTools::PlayTime(int64_t minutes, int64_t gameDays) {
  std::string days = std::to_string(gameDays) + " game days";
  // 59 minutes read "59m" and 135 read "2h 15m", each followed by the game days.
  if (minutes < 60) return std::to_string(minutes) + "m, " + days;
  return std::to_string(minutes / 60) + "h " + std::to_string(minutes % 60) + "m, " + days;
}

std::string TestingTools::ReportBody() {
  return "Money: " + CustomMath::FormatInt(Data::GetLong("Balance", 0)) +
         "\n\nFans: " + CustomMath::FormatInt(Data::GetLong("Fans", 0)) +
         "\n\nYear revenue: " + CustomMath::FormatInt(Data::GetLong("YearRevenue", 0)) +
         "\n\nTotal earned: " + CustomMath::FormatInt(Data::GetLong("TotalEarned", 0)) +
         "\n\nOffices unlocked: " + std::to_string(Data::GetInt("OfficesUnlocked", 0)) +
         "\n\nTime spent: " + PlayTime(Data::GetInt("Minutes", 0), Data::GetInt("GameDays", 0)) +
         "\n\nDifficulty: " + std::to_string(Data::GetInt("GameMode", 0)) + "\n\nTelegram: @" +
         KeyValueStore::Instance().GetString("telegram", "no telegram") + "\n\n Platform: " + Device::PlatformKind() +
         "\n\nApp version: " + Device::ApplicationVersion() +
         "\n\nSave version: " + Data::GetString("SaveVersion", "1.1.30");
}

void TestingTools::EndYear(int year) {
  if (!isTesting) return;
  // Stored before the server is checked, so the panel can show a report that could not be sent;
  // reportNumber counts those too.
  lastReportSubject = ReportSubject(year);
  lastReportBody = ReportBody();
  // Stays empty when the mail is under way. Its outcome comes later through outbox.Poll(), not
  // from here.
  reportStatus.clear();
  ++reportNumber;
  SmtpClient::Server server = Feedback::ConfiguredServer();
  std::string missing = SmtpClient::Incomplete(server);
  if (!missing.empty()) {
    reportStatus = LanguageController::GetCapString("beta.report_not_sent") + ": " + missing;
    return;
  }
  // Refused while an earlier mail is unfinished or its outcome has not been polled; this report is
  // then not queued for later.
  if (!outbox.Start(server, lastReportSubject, lastReportBody, {}, Device::DataFolder()))
    reportStatus = LanguageController::GetCapString("beta.report_not_sent") + ": " +
                   LanguageController::GetString("beta.mail_busy");
}

std::optional<std::string> TestingTools::OldSaveNotice() const {
  if (!isTesting) return std::nullopt;
  std::string version = Data::GetString("SaveVersion", "1.1.30");
  // Any difference counts, older or newer. A slot without a stored version is taken as 1.1.30.
  if (version == Device::ApplicationVersion()) return std::nullopt;
  return "SAVE VERSION: " + version;
}
