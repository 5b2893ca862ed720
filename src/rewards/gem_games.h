// The two games of chance of the gem wallet: a three-reel slot machine and a
// lottery of one, two or five tickets. Both take their stake through the
// wallet and pay their prizes through it; nothing of either is saved, and a
// game cut off by leaving the screen keeps its stake and pays nothing more.
//
// They draw from a generator of their own, so a spin never moves the
// simulation's random stream and a seeded run plays the same with or without
// them. Both run on the frame clock: Update(dt) once a frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

class DailyQuests;

// A flash of a readout or a ticket: a colour reached in a quarter second,
// held, and let go again in a quarter second (or kept, `hold` < 0).
struct GemFlash {
  enum Color { None, Red, Green, Grey, Highlight };
  Color color = None;
  float age = 0.0f;   // seconds since it started
  float hold = 0.0f;  // seconds at full colour before it fades back; < 0 stays
  // 0..1: how much of the colour shows now.
  float Strength() const;
  void Start(Color c, float holdSeconds) { color = c, age = 0.0f, hold = holdSeconds; }
  void Update(float dt) { age += dt; }
};

class SlotMachine {
 public:
  static constexpr int kReels = 3;
  static constexpr int kSymbols = 6;
  static constexpr int kSpinCost = 10;
  // Prize of three symbols s (0..5), then the consolation prize of two or
  // three symbols 0.
  static constexpr std::array<int, 7> kRewards = {100, 300, 250, 200, 150, 100, 50};
  static constexpr int kConsolationRow = 6;

  // One reel: two symbol pictures, one behind the other, scrolling down.
  // Offsets are in reel units with 0 at the centre line.
  struct Reel {
    float speed = 0.0f;
    float offsetA = 0.0f, offsetB = 125.0f;
    int symbolA = 0, symbolB = 0;
    int finalSymbol = -1;
    // The settling glide once the reel stops.
    float glideFromA = 0.0f, glideFromB = 0.0f, glideToA = 0.0f, glideToB = 0.0f, glideTime = -1.0f;
  };

  explicit SlotMachine(DailyQuests& wallet) : wallet_(wallet) {}

  // The paid spin: takes 10 gems and starts the reels; nothing while reels
  // turn or when the wallet is short (the wallet has played its error sound).
  bool SpinGems();
  // The spin offered for an ad: the ad layer never shows one, so its reward
  // step never runs and no free spin starts.
  void SpinAds();
  // Starts the reels without a stake (the ad's reward step).
  void Spin();
  void Update(float dt);

  bool InSpin() const { return inSpin_; }
  const std::array<Reel, kReels>& Reels() const { return reels_; }
  // The pay-table row of the last win, -1 before any; its highlight.
  int LastRow() const { return lastRow_; }
  const GemFlash& RowFlash() const { return rowFlash_; }
  const GemFlash& ReadoutFlash() const { return readoutFlash_; }

  // One random symbol: 5 at 30 %, 4 at 25 %, 3 at 20 %, 2 at 15 %, 1 at 7 %, 0 at 3 %.
  static int SymbolOf(int roll);
  int GetFruit();
  // The prize row of three settled symbols, -1 for none.
  static int PrizeRow(int a, int b, int c);

  void Seed(uint32_t seed) { random_.seed(seed); }

 private:
  int RandomRange(int lo, int hi);  // inclusive
  void Judge();

  DailyQuests& wallet_;
  std::mt19937 random_{std::random_device{}()};
  std::array<Reel, kReels> reels_{};
  bool inSpin_ = false;
  float judgeWait_ = -1.0f;  // the pause before the result; < 0 none
  int lastRow_ = -1;
  GemFlash rowFlash_, readoutFlash_;
};

class Lottery {
 public:
  static constexpr int kTicketCost = 10;
  static constexpr std::array<int, 3> kTicketsPerGame = {1, 2, 5};
  static constexpr std::array<int, 3> kPrizes = {100, 200, 500};  // by winning number

  explicit Lottery(DailyQuests& wallet) : wallet_(wallet) {}

  // Plays game `id` (0, 1 or 2: one, two or five tickets). Nothing while a
  // draw runs, for an unknown game, or when the wallet is short.
  bool Play(int id);
  void Update(float dt);

  bool InDraw() const { return inDraw_; }
  int Game() const { return game_; }  // -1 before the first
  const std::vector<int>& Tickets() const { return tickets_; }
  const std::vector<GemFlash>& TicketFlashes() const { return ticketFlashes_; }
  // The three result lines (+500, +200, +100), "##" while a number is hidden.
  std::string ResultText() const;
  const std::array<int, 3>& WinningNumbers() const { return winIds_; }
  int Paid() const { return paid_; }  // gems paid out by this draw so far

  void Seed(uint32_t seed) { random_.seed(seed); }

 private:
  int RandomRange(int lo, int hi);
  // `n` numbers from 1 to 99, none equal to another.
  void DrawDistinct(int* out, size_t n);
  void Reveal(int i);

  DailyQuests& wallet_;
  std::mt19937 random_{std::random_device{}()};
  int game_ = -1;
  std::vector<int> tickets_;
  std::vector<GemFlash> ticketFlashes_;
  std::array<int, 3> winIds_{};
  // How far each winning number is shown: 0 hidden, 1 tens digit, 2 whole.
  std::array<int, 3> shown_{};
  bool inDraw_ = false;
  float clock_ = 0.0f;  // seconds into the draw
  int step_ = 0;        // reveals done (0..6)
  int paid_ = 0;
};
