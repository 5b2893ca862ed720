// The random events' gallery states; see events_gallery.h.
#include "management/ui/events_gallery.h"

#include <string>

#include "management/employee_lists.h"
#include "management/random_events.h"
#include "state/data.h"

namespace EventsGallery {
namespace {
// Prepares a balance, and staff for the dilemma, then has Force overwrite the stored last events
// with -1, set testEvent and run DailyUpdate once, which is why the data is written first.
void Force(RandomEvents& e, int event) {
  Data::SetIntArray("last_random_events", {-1, -1, -1, -1, -1});
  e.testEvent = event;
  e.DailyUpdate();
}
}  // namespace

void ShowPlainEvent(RandomEvents& e) {
  Data::SetLong("Balance", 18'400'000);
  Force(e, RandomEvents::kTaxDeduction);
}

void ShowDilemma(RandomEvents& e) {
  Data::SetLong("Balance", 42'000'000);
  const char* names[] = {"Mia Keller", "Jon Brandt", "Lea Sato", "Tom Okafor", "Ida Novak"};
  for (const char* n : names) {
    Employee w;
    w.name = n;
    w.salary = 24'000;
    // Negative means no special skill; the employee card shows one only from 0 up.
    w.special_skill = -1;
    EmployeeLists::MyEmployees.push_back(w);
  }
  Force(e, RandomEvents::kDataLeak);
}

}  // namespace EventsGallery
