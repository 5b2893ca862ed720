// The hacker attack's rules: the five defence scripts and their word lists,
// the automatic defence by a skilled employee, the terminal text with the
// typed words in green and the next one in white, the four choices, the
// timer and the three endings.
#include "rewards/hacker_attack_mini_game.h"

#include <algorithm>

#include "management/employee_lists.h"
#include "platform/random.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/custom_math.h"
#include "state/language_controller.h"
#include "state/text_format.h"

namespace {
const std::string kGreen = "<color=\"#8CFF7A\">";
const std::string kWhite = "<color=\"#FFFFFF\">";
const std::string kClose = "</color>";
}  // namespace

HackerAttackMiniGame::HackerAttackMiniGame() {
  // The scenarios below name words by their index in these lists, so moving or removing a word
  // changes the scripts. Each list also needs at least four different words, because UpdateText
  // fills four buttons from one list.
  const std::vector<std::string> first0 = {"run",    "dt",    "rt",      "cd",   "delete",
                                           "finish", "start", "execute", "user", "git"};
  const std::vector<std::string> first1 = {"defence-tool", "invoke", "disconnect", "finish", "repair-tool",
                                           "start",        "run",    "execute",    "path",   "export"};
  const std::vector<std::string> first2 = {"check_system", "user321834", "analysis", "repair", "start",
                                           "run",          "db237811",   "delete",   "clear",  "find"};
  const std::vector<std::string> first3 = {"db283749", "db347673", "db787325", "db536258", "db030195", "db678342"};
  const std::vector<std::string> bits = {"0000", "0001", "0010", "0100", "1000", "0011", "0110", "1100",
                                         "1010", "0101", "1001", "1110", "0111", "1101", "1011", "1111"};
  const std::vector<std::string> ips = {"192.168.1.100", "192.168.0.1", "10.0.0.1",     "172.16.0.1",  "192.168.1.1",
                                        "203.0.113.1",   "172.31.0.1",  "198.51.100.1", "169.254.0.1", "192.0.2.1"};
  // The first index is the scenario, the second the word's position in its line: the first word of
  // a line comes from first0, the second from first1, and so on.
  _commands[0] = {first0, first1, first2, first3};
  _commands[1] = _commands[0];
  _commands[2] = {bits, bits, bits, bits};
  _commands[3] = {std::vector<std::string>{"start", "analyze", "trace", "block", "deploy", "monitor", "enhance", "run",
                                           "execute", "finish"},
                  {"attack", "attacker", "user", "countermeasures", "network", "firewall", "vulnerabilities", "monitor",
                   "analysis", "disconnect"},
                  {"reflection", "patterns", "IP", "traffic", "security", "attack", "user", "id", "finish", "stop"},
                  ips};
  _commands[4] = {std::vector<std::string>{"initiate", "detect", "conduct", "trace", "blacklist", "implement",
                                           "monitor", "fortify", "start", "run"},
                  {"defensive", "intrusion", "log", "attacker", "user", "countermeasures", "network", "firewall",
                   "attack", "monitor"},
                  {"protocol", "attempt", "analysis", "origin", "IP", "countermeasures", "traffic", "security",
                   "reflection", "patterns", "finish"},
                  ips};
  // The scripts read as the commands a defender types ("rt start
  // user321834", "monitor network traffic", "fortify firewall security").
  _scenarios[0] = {{0, 0}, {1, 1, 0}, {1, 2, 1}, {1, 3}, {0, 4}, {2, 5, 1}, {2, 5, 3, -1}, {2, 3}};
  // Each inner list is one line, each number an index into the list for that position: {1, 2, 1}
  // reads "dt disconnect user321834". A -1 stands for a word drawn at random by DrawScenario, as
  // in "rt start repair" followed by any entry of first3.
  _scenarios[1] = {{3, 8}, {0, 0}, {1, 5}, {1, 1, 0}, {1, 2, 1}, {0, 4}, {2, 5, 1}, {2, 5, 3, -1}};
  // Six lines of four words, all of them drawn at random.
  _scenarios[2] = std::vector<std::vector<int>>(6, std::vector<int>(4, -1));
  _scenarios[3] = {{0, 0, 0}, {1, 0, 1}, {2, 1}, {3, 2, 2, -1}, {4, 3}, {5, 4, 3}, {6, 5, 4}, {7, 6}};
  _scenarios[4] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4, -1}, {5, 5}, {6, 6, 6}, {7, 7, 7}};
  // Fills every _drawn entry; the last scenario stays selected until an attack picks its own.
  for (int s = 0; s < kScenarios; ++s) DrawScenario(s);
}

void HackerAttackMiniGame::DrawScenario(int s) {
  _attackScenario = s;
  // Works on a copy, so the -1 places survive in _scenarios and get new words at the next draw.
  _drawn[s] = _scenarios[s];
  for (auto& line : _drawn[s])
    for (size_t p = 0; p < line.size(); ++p)
      if (line[p] < 0) line[p] = Random::RangeInclusive(0, static_cast<int>(_commands[s][p].size()) - 1);
}

// Flattens the drawn lines into one list in typing order. _id counts into this list, and a word
// with position 0 opens a new line.
std::vector<HackerAttackMiniGame::WordRef> HackerAttackMiniGame::Script() const {
  std::vector<WordRef> words;
  const auto& lines = _drawn[_attackScenario];
  for (size_t l = 0; l < lines.size(); ++l)
    for (size_t p = 0; p < lines[l].size(); ++p)
      words.push_back({static_cast<int>(l), static_cast<int>(p), lines[l][p]});
  return words;
}

int HackerAttackMiniGame::ScriptWords() const { return static_cast<int>(Script().size()); }

std::string HackerAttackMiniGame::Word(int n) const {
  const auto words = Script();
  // A number outside the script gives an empty word.
  if (n < 0 || n >= static_cast<int>(words.size())) return {};
  const WordRef& w = words[static_cast<size_t>(n)];
  return _commands[_attackScenario][w.position][w.index];
}

void HackerAttackMiniGame::SetScenarioForTest(int scenario) {
  DrawScenario(std::clamp(scenario, 0, kScenarios - 1));
  _id = 0;
  UpdateText();
}

void HackerAttackMiniGame::StartHackersAttack(int64_t damage) {
  _damage = damage;
  _wrongAnswers.clear();
  _attackStarted = false;
  result_ = Result::None;
  outcomeText_.clear();
  phase_ = Phase::Warning;
  phaseSeconds_ = 0;
  autoDefended_ = false;
  // Each employee with the defence skill gets a roll of their own until one succeeds; that one is
  // named in the outcome.
  for (const Employee& e : EmployeeLists::MyEmployees) {
    if (e.special_skill != kHackerDefenceSkill) continue;
    // The roll has 100 values from 0, so a skill of 30 succeeds on 31 of them and a skill of 99 or
    // more on all.
    if (Random::RangeInclusive(0, 99) <= e.special_skill_value) {
      autoDefended_ = true;
      defenderName_ = e.name;
      break;
    }
  }
  // The terminal is not prepared here: after the warning, Update goes straight to the outcome and
  // never enters the Terminal phase.
  if (autoDefended_) return;
  progress_ = 0;
  // The script must be drawn and _id reset before UpdateText, which builds the text and buttons
  // from both.
  DrawScenario(Random::RangeInclusive(0, kScenarios - 1));
  _id = 0;
  UpdateText();
}

// Rebuilds the terminal text from _id and deals new buttons for the next word. It also ends the
// attack: once _id has passed the last word, it calls Defended, which changes the phase.
void HackerAttackMiniGame::UpdateText() {
  const auto words = Script();
  const int typed = std::clamp(_id, 0, static_cast<int>(words.size()));
  const auto& lists = _commands[_attackScenario];
  auto opensLine = [&](size_t n) { return words[n].position == 0; };
  std::string text = kGreen;
  for (size_t n = 0; n < static_cast<size_t>(typed); ++n) {
    if (opensLine(n)) text += (n > 0 ? "\n>" : ">");
    text += " " + lists[words[n].position][words[n].index];
  }
  // No next word is left to colour or to offer, so the method must return before it reads
  // words[next].
  if (typed == static_cast<int>(words.size())) {
    inputText_ = text + kClose;
    Defended();
    return;
  }
  const size_t next = static_cast<size_t>(typed);
  const WordRef& w = words[next];
  text += kClose;
  // The line break goes between the two colour spans, so the ">" of a new line is white along with
  // its word.
  if (opensLine(next) && next > 0) text += "\n";
  text += kWhite;
  if (opensLine(next)) text += ">";
  text += " " + lists[w.position][w.index] + kClose;
  for (size_t n = next + 1; n < words.size(); ++n) {
    if (opensLine(n)) text += "\n>";
    text += " " + lists[words[n].position][words[n].index];
  }
  inputText_ = text;

  const int count = static_cast<int>(lists[w.position].size());
  // Starts from the right word and adds other indices of the same list until there are four.
  // Duplicates are drawn again, so a list with fewer than four entries would never let the loop
  // end.
  std::vector<int> choices = {w.index};
  while (choices.size() < 4) {
    const int i = Random::RangeInclusive(0, count - 1);
    if (std::find(choices.begin(), choices.end(), i) == choices.end()) choices.push_back(i);
  }
  CustomMath::Shuffle(choices);
  for (size_t k = 0; k < 4; ++k) {
    buttonTexts_[k] = lists[w.position][choices[k]];
    // The shuffle has moved the right word, so its button is found again by index.
    if (choices[k] == w.index) correctButton = static_cast<int>(k);
  }
}

void HackerAttackMiniGame::ClickButton(int id) {
  if (phase_ != Phase::Terminal || id < 0 || id > 3) return;
  // A button already found wrong for this word is ignored, so clicking it again adds no second
  // penalty.
  if (std::find(_wrongAnswers.begin(), _wrongAnswers.end(), id) != _wrongAnswers.end()) return;
  // The first accepted click, right or wrong, starts the timer; until then Update leaves progress_
  // alone.
  _attackStarted = true;
  if (id != correctButton) {
    _wrongAnswers.push_back(id);
    progress_ += kWrongPenalty;
    if (hooks.playSound) hooks.playSound("error");
    // Penalties and elapsed time fill the same bar, so a wrong click can lose the attack at once.
    if (progress_ >= 1.0f) NotDefended();
    return;
  }
  ++_id;
  // Wrong buttons are remembered per word; the next word gets new choices, so all four must be
  // open again.
  _wrongAnswers.clear();
  UpdateText();
}

// Moves on one word as a right click does, but does not start the timer.
void HackerAttackMiniGame::ContinueAttack() {
  if (phase_ != Phase::Terminal) return;
  ++_id;
  _wrongAnswers.clear();
  UpdateText();
}

// Giving up in the terminal counts as a loss, with the damage charged; during the outcome it only
// closes the screen early. In the warning it does nothing.
void HackerAttackMiniGame::GiveUp() {
  if (phase_ == Phase::Terminal) {
    NotDefended();
  } else if (phase_ == Phase::Outcome) {
    Finish();
  }
}

// The common end of every attack: it stops the timer and restarts phaseSeconds_, so the outcome
// stays for its full time.
void HackerAttackMiniGame::ShowOutcome(Result r, std::string text) {
  _attackStarted = false;
  result_ = r;
  outcomeText_ = std::move(text);
  phase_ = Phase::Outcome;
  phaseSeconds_ = 0;
}

void HackerAttackMiniGame::Defended() {
  ShowOutcome(Result::Defended, LanguageController::GetCapString("attack_defended"));
}

void HackerAttackMiniGame::NotDefended() {
  // Formatted first, because _damage is set to 0 before the message is built.
  const std::string amount = CustomMath::Money(_damage);
  // A balance too small for the damage is left as it is, and the player is
  // told that nothing was taken rather than shown a loss that did not happen.
  const bool taken = FinanceController::RemoveMoney(_damage, "N", "Hacker attack", true, false);
  _damage = 0;
  const char* key = taken ? "attack_not_defended" : "attack_not_defended_nothing_taken";
  ShowOutcome(taken ? Result::NotDefended : Result::NothingTaken,
              TextFormat::FormatOrRaw(LanguageController::GetCapString(key), {amount}));
}

void HackerAttackMiniGame::Finish() {
  phase_ = Phase::Idle;
  phaseSeconds_ = 0;
  // Every attack runs under a pause (the starter's or the debug flag's own):
  // its end releases it.
  if (TimeController::Instance) TimeController::Instance->Panel(false);
}

void HackerAttackMiniGame::Update(float dt) {
  if (phase_ == Phase::Idle) {
    // The flag is looked at only while idle, so a request made during an attack waits until that
    // attack is over.
    if (startAttack && !_attackStarted) {
      startAttack = false;
      // The debug start pauses on its own, so its end releases a pause it took.
      if (TimeController::Instance) TimeController::Instance->Panel(true);
      // This start carries no damage.
      StartHackersAttack(0);
    }
    return;
  }
  // Counts the time in the current phase, so each change of phase sets it back to 0.
  phaseSeconds_ += dt;
  switch (phase_) {
    case Phase::Warning:
      if (phaseSeconds_ >= kWarningSeconds) {
        // The roll was made when the attack began; its result is shown only now that the warning
        // is over.
        if (autoDefended_) {
          ShowOutcome(Result::DefendedBy,
                      TextFormat::FormatOrRaw(LanguageController::GetCapString("attack_defended_by"), {defenderName_}));
        } else {
          phase_ = Phase::Terminal;
          phaseSeconds_ = 0;
        }
      }
      break;
    case Phase::Terminal:
      if (_attackStarted) {
        // _times holds the seconds a full bar takes in this scenario. Without mistakes the player
        // has that long from the first click, and each penalty shortens it.
        progress_ += dt / _times[static_cast<size_t>(_attackScenario)];
        if (progress_ >= 1.0f) {
          progress_ = 1.0f;
          NotDefended();
        }
      }
      break;
    case Phase::Outcome:
      if (phaseSeconds_ >= kOutcomeSeconds) Finish();
      break;
    case Phase::Idle:
      break;
  }
}
