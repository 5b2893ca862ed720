// The gem wallet of the game screen: adds and takes the profile's gems
// (through GemWallet, so the balance saturates and negative amounts are
// refused), keeps every gem readout of the screen up to date and plays the
// refusal sound when a payment cannot be covered. It runs the slot machine
// and the lottery (rewards/gem_games.h). The daily quests and gifts
// the wallet once carried are switched off: none is ever available.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rewards/gem_games.h"

class DailyQuests {
 public:
  // One text of the screen that shows the balance: the number, then `ending`.
  struct GemText {
    std::string ending;
    std::string text;
  };
  struct Hooks {
    std::function<void(const std::string& key)> playSound;
  };

  static inline DailyQuests* Instance = nullptr;

  DailyQuests();
  ~DailyQuests();
  DailyQuests(const DailyQuests&) = delete;
  DailyQuests& operator=(const DailyQuests&) = delete;

  // The first run: every readout shows the stored balance.
  void Start() { UpdateGems(); }

  // Adds `add` gems and refreshes the readouts. A negative amount is refused
  // (false, nothing changes); the balance stops at its largest value.
  bool AddGems(int add);
  // Takes `remove` gems and refreshes the readouts when the balance covers
  // them; otherwise (or for a negative amount) plays the error sound,
  // changes nothing and answers false.
  bool RemoveGems(int remove, bool showPanel = false);
  // Writes the plain balance and each text's ending into every readout.
  void UpdateGems();
  // The reward of a watched ad: ten gems.
  void Reward() { AddGems(10); }

  // The switched-off daily quests and gift.
  static bool QuestsAvailable() { return false; }
  static bool CheckGiftConnection() { return false; }

  // The games of chance, once a frame.
  void Update(float dt) {
    slotMachine.Update(dt);
    lottery.Update(dt);
  }

  std::vector<GemText> gemTexts;
  Hooks hooks;
  SlotMachine slotMachine{*this};
  Lottery lottery{*this};
};
