/*
 * Runs the slot machine and the lottery as small state machines stepped by the frame's dt. A paid
 * spin and a lottery game both take the stake first and do not start if the wallet refuses it. The
 * reels pick symbols while they turn, so the result is known only when all three have stopped, and
 * Judge pays it after a short pause. The lottery draws its tickets and winning numbers at once in
 * Play; Update then reveals them on a clock and pays each match as its number appears.
 */
#include "rewards/gem_games.h"

#include <algorithm>
#include <cmath>

#include "rewards/daily_quests.h"

namespace {
constexpr float kFade = 0.25f;
constexpr float kGlideSeconds = 0.5f;

// Eases in and out; the clamp lets callers pass times beyond the end.
float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}
}  // namespace

// With a hold of 0.75 the colour is full from 0.25 s to 1.0 s and gone at 1.25 s.
float GemFlash::Strength() const {
  if (color == None) return 0.0f;
  if (age < kFade) return Smooth(age / kFade);
  if (hold < 0.0f || age < kFade + hold) return 1.0f;
  return 1.0f - Smooth((age - kFade - hold) / kFade);
}

// ---- Slot machine ---------------------------------------------------------------------

int SlotMachine::RandomRange(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

int SlotMachine::SymbolOf(int roll) {
  if (roll < 30) return 5;
  if (roll < 55) return 4;
  if (roll < 75) return 3;
  if (roll < 90) return 2;
  // Rolls 90 to 96 are seven values, which leaves 97 to 99, three in a hundred, for symbol 0.
  if (roll <= 96) return 1;
  return 0;
}

int SlotMachine::GetFruit() { return SymbolOf(RandomRange(0, 99)); }

int SlotMachine::PrizeRow(int a, int b, int c) {
  // Three zeros must be caught here first: they win row 0 (100 gems), not the consolation row
  // (50).
  if (a == b && b == c) return a;
  const int zeros = (a == 0) + (b == 0) + (c == 0);
  return zeros >= 2 ? kConsolationRow : -1;
}

bool SlotMachine::SpinGems() {
  // The running spin is tested before the wallet, so a click while the reels turn costs nothing.
  if (inSpin_ || !wallet_.RemoveGems(kSpinCost, true)) return false;
  readoutFlash_.Start(GemFlash::Red, 0.75f);
  Spin();
  return true;
}

void SlotMachine::SpinAds() {
  // No ad is ever shown, so there is no reward to run.
}

void SlotMachine::Spin() {
  if (inSpin_) return;
  inSpin_ = true;
  judgeWait_ = -1.0f;
  for (Reel& r : reels_) {
    r.speed = static_cast<float>(RandomRange(1500, 1999));
    r.symbolA = r.symbolB = 0;
    r.finalSymbol = -1;
    // Stops a glide left from the last spin: the result comes 0.3 s after the last reel stops, but
    // its glide takes 0.5 s.
    r.glideTime = -1.0f;
  }
}

void SlotMachine::Update(float dt) {
  rowFlash_.Update(dt);
  readoutFlash_.Update(dt);
  // Glides are stepped before the inSpin_ test so that the last reel still settles after Judge has
  // ended the spin.
  for (Reel& r : reels_) {
    if (r.glideTime < 0.0f) continue;
    r.glideTime += dt;
    const float t = Smooth(r.glideTime / kGlideSeconds);
    r.offsetA = r.glideFromA + (r.glideToA - r.glideFromA) * t;
    r.offsetB = r.glideFromB + (r.glideToB - r.glideFromB) * t;
    if (r.glideTime >= kGlideSeconds) r.glideTime = -1.0f;
  }
  if (!inSpin_) return;
  if (judgeWait_ >= 0.0f) {
    judgeWait_ += dt;
    if (judgeWait_ >= 0.3f) Judge();
    return;
  }
  float total = 0.0f;
  for (Reel& r : reels_) {
    if (r.speed == 0.0f) continue;
    r.offsetA -= r.speed * dt;
    r.offsetB -= r.speed * dt;
    // The pictures lie 125 apart, so a jump of 250 puts the lower one above the other: -112
    // becomes 138, with a new symbol.
    if (r.offsetA < -110.0f) {
      r.offsetA += 250.0f;
      r.symbolA = GetFruit();
    } else if (r.offsetB < -110.0f) {
      r.offsetB += 250.0f;
      r.symbolB = GetFruit();
    }
    // Braking is drawn anew each frame, so a reel turns for roughly 2 to 4 seconds. The clamp ends
    // at exactly 0, which the stop tests rely on.
    r.speed = std::clamp(r.speed - dt * static_cast<float>(RandomRange(500, 749)), 0.0f, 10000.0f);
    if (r.speed == 0.0f) {
      // The picture nearer the centre line settles on it (B on a tie).
      const bool a = std::fabs(r.offsetA) < std::fabs(r.offsetB);
      r.finalSymbol = a ? r.symbolA : r.symbolB;
      r.glideFromA = r.offsetA;
      r.glideFromB = r.offsetB;
      // With A at -20 and B at 105, A glides to 0 and B to 125, which keeps their spacing.
      r.glideToA = a ? 0.0f : (r.offsetA >= 0.0f ? 125.0f : -125.0f);
      r.glideToB = a ? (r.offsetB >= 0.0f ? 125.0f : -125.0f) : 0.0f;
      r.glideTime = 0.0f;
    }
    total += r.speed;
  }
  if (total <= 0.0f) judgeWait_ = 0.0f;
}

void SlotMachine::Judge() {
  judgeWait_ = -1.0f;
  inSpin_ = false;
  const int row = PrizeRow(reels_[0].finalSymbol, reels_[1].finalSymbol, reels_[2].finalSymbol);
  if (row < 0) return;
  lastRow_ = row;
  rowFlash_.Start(GemFlash::Highlight, 2.5f);
  const int prize = kRewards[static_cast<size_t>(row)];
  if (prize > 0) {
    readoutFlash_.Start(GemFlash::Green, 0.75f);
    wallet_.AddGems(prize);
  }
}

// ---- Lottery ---------------------------------------------------------------------------

int Lottery::RandomRange(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

// Redraws a number until it differs from those before it, so n must not exceed 99; the callers ask
// for five at most.
void Lottery::DrawDistinct(int* out, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    do out[i] = RandomRange(1, 99);
    while (std::find(out, out + i, out[i]) != out + i);
  }
}

bool Lottery::Play(int id) {
  if (inDraw_ || id < 0 || id >= static_cast<int>(kTicketsPerGame.size())) return false;
  const int n = kTicketsPerGame[static_cast<size_t>(id)];
  if (!wallet_.RemoveGems(n * kTicketCost, true)) return false;
  game_ = id;
  tickets_.assign(static_cast<size_t>(n), 0);
  ticketFlashes_.assign(static_cast<size_t>(n), GemFlash{});
  DrawDistinct(tickets_.data(), tickets_.size());
  for (GemFlash& f : ticketFlashes_) f.Start(GemFlash::Grey, -1.0f);
  // Winning numbers may equal tickets, never each other.
  DrawDistinct(winIds_.data(), winIds_.size());
  shown_ = {0, 0, 0};
  inDraw_ = true;
  clock_ = 0.0f;
  step_ = 0;
  paid_ = 0;
  return true;
}

void Lottery::Update(float dt) {
  for (GemFlash& f : ticketFlashes_) f.Update(dt);
  if (!inDraw_) return;
  clock_ += dt;
  // A tens digit a second after the last number, the whole number 0.3 s later.
  while (inDraw_ && step_ < 6) {
    // Even steps show a tens digit, odd ones the whole number: 1.0 s, 1.3 s, 2.3 s, 2.6 s, 3.6 s
    // and 3.9 s.
    const int number = step_ / 2;
    const float at = 1.3f * static_cast<float>(number) + (step_ % 2 == 0 ? 1.0f : 1.3f);
    if (clock_ < at) break;
    if (step_ % 2 == 0) {
      shown_[static_cast<size_t>(number)] = 1;
    } else {
      Reveal(number);
    }
    ++step_;
  }
}

void Lottery::Reveal(int i) {
  const size_t w = static_cast<size_t>(i);
  shown_[w] = 2;
  for (size_t t = 0; t < tickets_.size(); ++t) {
    // Tickets are distinct, so each winning number pays one ticket at most.
    if (tickets_[t] != winIds_[w]) continue;
    wallet_.AddGems(kPrizes[w]);
    paid_ += kPrizes[w];
    ticketFlashes_[t].Start(GemFlash::Green, -1.0f);
  }
  // Losing tickets can be told only after the third number, which also ends the draw.
  if (i < 2) return;
  for (size_t t = 0; t < tickets_.size(); ++t)
    if (std::find(winIds_.begin(), winIds_.end(), tickets_[t]) == winIds_.end())
      ticketFlashes_[t].Start(GemFlash::Red, -1.0f);
  inDraw_ = false;
}

std::string Lottery::ResultText() const {
  std::string out;
  for (int line = 0; line < 3; ++line) {
    const size_t w = static_cast<size_t>(2 - line);  // the +500 line first
    const int v = game_ < 0 ? 0 : winIds_[w];
    std::string digits = "##";
    // Numbers below 10 keep a leading zero: 7 shows as "0#", then "07".
    if (game_ >= 0 && shown_[w] >= 1) digits[0] = static_cast<char>('0' + v / 10);
    if (game_ >= 0 && shown_[w] >= 2) digits[1] = static_cast<char>('0' + v % 10);
    if (line > 0) out += '\n';
    out += "+" + std::to_string(kPrizes[w]) + "^   -   " + digits;
  }
  return out;
}
