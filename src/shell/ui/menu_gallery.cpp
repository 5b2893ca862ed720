#include "shell/ui/menu_gallery.h"

#include "platform/key_value_store.h"
#include "simulation/initialization.h"
#include "state/custom_math.h"
#include "state/data.h"

void MenuGallery::FoundCompany() {
  Initialization init;
  init.loadScene = [](const std::string&) {};
  init.Start(1);
  init.OpenNewGame();
  init.ApplyCompanyName("Nova Computing");
  init.ApplyNewGame(0);
}

void MenuGallery::PrepareSlots() {
  FoundCompany();
  Data::SetInt("year", 2013);
  Data::SetInt("month", 7);
  Data::SetInt("day", 21);
  Data::SetLong("Balance", 23480000);
  Data::Save();
  Data::FinishWrites();
  if (Data::CopySave(0) == 1) {
    Data::SetStringSetting("SaveDate1", "04.11.2019");
    Data::SetStringSetting("SaveBalance1", CustomMath::Money(612'904'550));
    Data::SetIntSetting("SaveGameMode1", 2);
  }
  // A slot cut off in the middle of its text, as a full disk leaves one.
  KeyValueStore::Instance().SetString(Data::SaveKey(2), "{\"Ints\":{\"keys\":[\"day\",\"mon");
  Data::SetIntSetting("SavesAmount", 3);
  Data::SetStringSetting("SaveDate2", "30.01.2017");
  Data::SetStringSetting("SaveBalance2", CustomMath::Money(88'120'000));
  Data::Save();
  Data::FinishWrites();
  // The start-up check finds the damaged slot.
  Data::Initialize();
  Data::TakeNotices();
}
