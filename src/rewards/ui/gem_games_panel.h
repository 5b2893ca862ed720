// The games of chance over the desktop: a card with two tabs, the slot
// machine (three reels drawn in code, the pay table beside them, a paid spin
// and the spin offered for an ad) and the lottery (one, two or five
// tickets, the numbers drawn digit by digit). The gem balance sits in the
// header and flashes with every stake and prize. Close or Esc leaves it;
// a game still running goes on in the wallet and pays when it ends.
#pragma once

#include <string>

class DailyQuests;

class GemGamesPanel {
 public:
  enum Tab { kSlotMachine = 0, kLottery = 1 };

  static inline GemGamesPanel* Instance = nullptr;

  explicit GemGamesPanel(DailyQuests& wallet) : wallet_(wallet) { Instance = this; }
  ~GemGamesPanel() {
    if (Instance == this) Instance = nullptr;
  }
  GemGamesPanel(const GemGamesPanel&) = delete;
  GemGamesPanel& operator=(const GemGamesPanel&) = delete;

  void Open(int tab = kSlotMachine);
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }
  // Once a frame, over the desktop.
  void Draw(float dt);

  int tab = kSlotMachine;
  // The line under the buttons ("" none): why a game did not start.
  std::string message;

 private:
  void DrawSlotMachine(float width, float height);
  void DrawLottery(float width, float height);

  DailyQuests& wallet_;
  bool open_ = false;
  float alpha_ = 0.0f;
  float time_ = 0.0f;
};

// One of the slot machine's six symbols (0 the rarest), drawn in code into
// a square of `size` centred on `c`.
void DrawGemGameSymbol(struct ImDrawList* dl, int symbol, struct ImVec2 c, float size, float alpha = 1.0f);
