#include "rewards/ui/rewards_gallery.h"

#include <string>

#include "designer/creation.h"
#include "rewards/daily_quests.h"
#include "rewards/invitation.h"
#include "rewards/path_to_glory.h"
#include "rewards/tutorial.h"
#include "state/data.h"

namespace {
void Collect(int id, bool free, bool premium) {
  Data::SetBoolSetting("FreeRewardCollected" + std::to_string(id), free);
  Data::SetBoolSetting("PremiumRewardCollected" + std::to_string(id), premium);
}

void Refresh() {
  if (PathToGlory::Instance) PathToGlory::Instance->Start();
  if (DailyQuests::Instance) DailyQuests::Instance->UpdateGems();
}
}  // namespace

namespace RewardsGallery {

void PrepareLevelTrackDemo() {
  Data::SetIntSetting("PTGLevel", 6);
  Data::SetIntSetting("PTGCollected", 190);
  Data::SetIntSetting("Gems", 145);
  Collect(0, true, true);
  Collect(1, true, true);
  Collect(2, true, false);
  Data::SetBoolSetting("AppUnlocked4", true);
  Data::SetBoolSetting("AppUnlocked5", true);
  Data::SetBoolSetting("AppUnlocked7", true);
  Refresh();
}

void PrepareLevelTrackEndDemo() {
  const int n = PathToGlory::LevelCount();
  Data::SetIntSetting("PTGLevel", n + 4);
  Data::SetIntSetting("PTGCollected", 700);
  Data::SetIntSetting("Gems", 2480);
  for (int i = 0; i < n; ++i) Collect(i, true, true);
  Data::SetIntSetting("ptg_free_rewards", 4);
  Data::SetIntSetting("ptg_premium_rewards", 2);
  Refresh();
}

void PrepareTutorialDemo(int step) {
  TrainingController* t = TrainingController::Instance;
  if (!t) return;
  if (step == 2 && Creation::Instance) {
    Creation::Instance->SelectOffice(0);
    Creation::Instance->SetSeriesText("Nova");
  }
  if (step == 15) Data::SetInt("ResearchPoints", 40);
  t->ShowStep(step);
}

void ShowInvitationPanel() {
  InvitationController* c = InvitationController::Instance;
  if (!c) return;
  c->panelOpen = true;
  c->inviteCode = "QW2E8R";
  c->InviteInputFieldValueChanged();
}

}  // namespace RewardsGallery
