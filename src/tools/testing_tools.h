// The beta-test tools of a test build: a password panel and a contact panel
// that admit listed testers, a report mailed at the end of every game year,
// and a notice when the slot was saved by another version. All of it acts
// only while the setting "BetaTest" is on.
//
// This is a courtesy gate, not access control: the password and the tester
// list are settings the distributor enters (nothing is built into the
// program), anyone who can edit the settings can change them, and the check
// runs on the player's machine. It only keeps an honest tester from
// starting a test build by mistake.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/feedback.h"

class TestingTools {
 public:
  static TestingTools* Instance;

  static constexpr std::string_view kTestingSetting = "BetaTest";
  static constexpr std::string_view kPasswordSetting = "BetaPassword";
  // Accepted tester contacts (messenger user names without "@"), separated
  // by commas or blanks.
  static constexpr std::string_view kTestersSetting = "BetaTesters";
  // The waiting panel closes by itself after this long: no server answer is
  // awaited, so it never holds the player.
  static constexpr float kWaitingSeconds = 3.0f;

  TestingTools();
  ~TestingTools();
  TestingTools(const TestingTools&) = delete;
  TestingTools& operator=(const TestingTools&) = delete;

  bool isTesting = false;
  bool passwordPanel = false;
  bool contactInfoPanel = false;
  bool waitingForServerResponsePanel = false;
  // The red text of a refused input.
  bool passwordRefused = false;
  bool contactRefused = false;

  struct Hooks {
    std::function<void(const std::string& key)> playSound;
    std::function<void()> quit;
  };
  Hooks hooks;

  // Reads the settings and opens the panels a test build starts with.
  void Start();
  void Update(float dt);
  void CloseWaitingPanel() { waitingForServerResponsePanel = false; }

  void ConfirmPassword(std::string_view input);
  void ConfirmContactInfo(std::string_view input);
  // A typed contact as the list holds it: trimmed, without "@" or blanks,
  // and of a profile link only the part after the last "/".
  static std::string NormalizeContact(std::string_view input);
  std::vector<std::string> Testers() const;

  // The year report of the year that has just ended (`year` is the new one).
  static std::string ReportSubject(int year);
  static std::string ReportBody();
  static std::string PlayTime(int64_t minutes, int64_t gameDays);
  // Called by the day tick at every year's end.
  void EndYear(int year);
  // "SAVE VERSION: x" while a test build runs a slot saved by another version.
  std::optional<std::string> OldSaveNotice() const;

  // The last year report's outcome, for the panel ("" while none), and what it said.
  std::string reportStatus;
  std::string lastReportSubject;
  std::string lastReportBody;
  int reportNumber = 0;  // counts the reports of this run
  MailOutbox outbox;
  // Once accepted, the password is not asked again in this run.
  static inline bool passwordAccepted = false;

 private:
  float waited_ = 0;
};
