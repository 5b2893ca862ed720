// Fuzz target: the dilemma left waiting in a save ("RandomEventDilemma"). A
// game screen that starts either opens the dilemma with choices it can offer
// or drops the record, never a crash, a hang or a leak.
#include <cstdlib>

#include "fuzz_support.h"
#include "management/employee_lists.h"
#include "management/random_events.h"
#include "state/data.h"
#include "state/language_controller.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::QuietLog();
  Data::ResetAll();
  Data::StartFreshSave();
  LanguageController::UpdateLanguage();
  if (!EmployeeLists::Connected()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Data::SetString("RandomEventDilemma", std::string(FuzzSupport::Text(data, size)));
  RandomEvents events;
  events.Start();
  if (events.dilemmaOpen) {
    if (events.dilemmaButtonsShown < 1 || events.dilemmaButtonsShown > 4) std::abort();
    if (events.dilemmaEvent < 0 || events.dilemmaEvent >= RandomEvents::kEventCount) std::abort();
  } else if (!Data::GetString("RandomEventDilemma", "").empty()) {
    std::abort();  // a record that was not opened is dropped
  }
  return 0;
}
