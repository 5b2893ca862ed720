/*
 * Routes gem changes through GemWallet and rewrites the readouts only after one succeeds; a
 * refused payment just plays the error sound.
 */
#include "rewards/daily_quests.h"

#include "state/gem_wallet.h"

DailyQuests::DailyQuests() { Instance = this; }

DailyQuests::~DailyQuests() {
  // A later instance may have taken the pointer over; it is then left alone.
  if (Instance == this) Instance = nullptr;
}

bool DailyQuests::AddGems(int add) {
  if (!GemWallet::Add(add)) return false;
  UpdateGems();
  return true;
}

bool DailyQuests::RemoveGems(int remove, bool /*showPanel*/) {
  if (!GemWallet::Remove(remove)) {
    if (hooks.playSound) hooks.playSound("error");
    return false;
  }
  UpdateGems();
  return true;
}

void DailyQuests::UpdateGems() {
  const std::string balance = std::to_string(GemWallet::Balance());
  for (GemText& t : gemTexts) t.text = balance + t.ending;
}
