// A fresh save with the English texts loaded, as a new game starts, for a
// test fixture's lifetime: made first in a fixture, it leaves the store
// empty and the language table as it found it when the fixture goes.
#pragma once

#include "release/presentation.h"
#include "state/data.h"
#include "state/language_controller.h"

struct FreshGame {
  FreshGame() {
    Data::ResetAll();
    Data::StartFreshSave();
    LanguageController::UpdateLanguage();
    Presentation::InPresentation = false;
  }
  ~FreshGame() {
    Data::ResetAll();
    if (!languageWasLoaded) LanguageController::Reset();
  }
  FreshGame(const FreshGame&) = delete;
  FreshGame& operator=(const FreshGame&) = delete;

  const bool languageWasLoaded = LanguageController::Inited();
};
