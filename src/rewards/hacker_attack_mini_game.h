// The hacker-attack mini-game. A warning, then a terminal in which the
// player "types" a short defence script word by word, choosing each next
// word among four buttons (or the keys 1 to 4) before a timer bar fills. A
// defended attack costs nothing; an undefended one takes the attack's damage
// from the balance, if the balance holds it. An employee with the
// hacker-defence skill may stop the attack before the terminal opens.
//
// The timer starts with the first press; a wrong word costs 5 percent of it,
// once per button and word. The screen is drawn by rewards/ui/hacker_attack_view;
// this holds the whole game and its state, run once a frame by Update().
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class HackerAttackMiniGame {
 public:
  static constexpr int kScenarios = 5;
  static constexpr float kWarningSeconds = 2.5f;
  static constexpr float kOutcomeSeconds = 2.75f;
  static constexpr float kWrongPenalty = 0.05f;
  // The special skill of an employee that may stop an attack on its own.
  static constexpr int kHackerDefenceSkill = 3;

  enum class Phase { Idle, Warning, Terminal, Outcome };
  enum class Result { None, Defended, DefendedBy, NotDefended, NothingTaken };

  struct Hooks {
    std::function<void(const std::string&)> playSound;
  };
  Hooks hooks;

  HackerAttackMiniGame();

  // Starts an attack worth `damage`; the caller has paused time, and the
  // attack's end releases that pause.
  void StartHackersAttack(int64_t damage);
  // An answer button 0..3 (only while the terminal is open).
  void ClickButton(int id);
  // Types the next word without a check.
  void ContinueAttack();
  // The player leaves the terminal (Esc): the defence gives up and the attack
  // is not defended. On the outcome, Esc ends it at once.
  void GiveUp();
  // Once a frame: the warning and outcome delays, the timer and the debug flag.
  void Update(float dt);

  // A debug flag: the next frame starts an attack worth nothing.
  bool startAttack = false;

  // ---- State the screen shows --------------------------------------------------
  Phase phase() const { return phase_; }
  Result result() const { return result_; }
  float PhaseSeconds() const { return phaseSeconds_; }
  const std::string& InputText() const { return inputText_; }
  const std::array<std::string, 4>& ButtonTexts() const { return buttonTexts_; }
  const std::vector<int>& WrongAnswers() const { return _wrongAnswers; }
  float Progress() const { return progress_; }
  bool AttackStarted() const { return _attackStarted; }
  const std::string& OutcomeText() const { return outcomeText_; }
  int CorrectButton() const { return correctButton; }
  int Scenario() const { return _attackScenario; }
  int TypedWords() const { return _id; }
  int ScriptWords() const;
  // The word of script position `n` of the running attack.
  std::string Word(int n) const;

  // Tests pick the scenario (and its random words) instead of drawing them.
  void SetScenarioForTest(int scenario);

 private:
  struct WordRef {
    int line, position, index;
  };
  void DrawScenario(int scenario);
  void UpdateText();
  void Defended();
  void NotDefended();
  void ShowOutcome(Result r, std::string text);
  void Finish();
  std::vector<WordRef> Script() const;

  // Per scenario, per word position: the words that may stand there.
  std::array<std::array<std::vector<std::string>, 4>, kScenarios> _commands;
  // Per scenario, per line: the word index at each position; -1 is drawn anew at each attack.
  std::array<std::vector<std::vector<int>>, kScenarios> _scenarios;
  std::array<std::vector<std::vector<int>>, kScenarios> _drawn;
  std::array<float, kScenarios> _times = {35, 30, 55, 38, 40};

  Phase phase_ = Phase::Idle;
  Result result_ = Result::None;
  float phaseSeconds_ = 0;
  bool autoDefended_ = false;
  std::string defenderName_;
  int64_t _damage = 0;
  int _attackScenario = 0;
  int _id = 0;
  int correctButton = 0;
  std::vector<int> _wrongAnswers;
  bool _attackStarted = false;
  float progress_ = 0;
  std::string inputText_;
  std::array<std::string, 4> buttonTexts_;
  std::string outcomeText_;
};

// The mini-games of the game screen.
class MiniGamesController {
 public:
  static inline MiniGamesController* Instance = nullptr;
  MiniGamesController() { Instance = this; }
  ~MiniGamesController() {
    if (Instance == this) Instance = nullptr;
  }
  MiniGamesController(const MiniGamesController&) = delete;
  MiniGamesController& operator=(const MiniGamesController&) = delete;
  HackerAttackMiniGame hackerAttack;
};
