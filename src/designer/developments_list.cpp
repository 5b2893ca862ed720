// Store logic of the development jobs list; see developments_list.h.
#include "designer/developments_list.h"

#include "state/custom_debug.h"
#include "state/data.h"

// Raised by Remove once the store is compacted, so a listener that calls Count already gets the
// lowered number.
Event<int> DevelopmentsList::OnRemoved;

int DevelopmentsList::Count() { return Data::GetInt("Developments", 0); }

// The new index is the old count. All six values are written before the count is raised, so the
// job is complete when it becomes part of the list.
int DevelopmentsList::Add(int office, int component, int needed) {
  int d = Count();
  Data::SetInt(OfficeKey(d), office);
  Data::SetInt(ComponentKey(d), component);
  Data::SetInt(NeededKey(d), needed);
  Data::SetInt(GeneratedKey(d), 0);
  Data::SetBool(FinishedKey(d), false);
  Data::SetBool(PausedKey(d), false);
  Data::SetInt("Developments", d + 1);
  return d;
}

bool DevelopmentsList::Remove(int id) {
  int count = Count();
  if (id < 0 || id >= count) {
    CustomDebug::LogError("Remove development error: " + std::to_string(id));
    return false;
  }
  // Going upwards copies each job before its own slot is overwritten. Removing job 1 of 4 moves 2
  // to 1 and 3 to 2, then slot 3 is reset below.
  for (int d = id; d + 1 < count; ++d) {
    Data::SetInt(OfficeKey(d), Data::GetInt(OfficeKey(d + 1), -1));
    Data::SetInt(ComponentKey(d), Data::GetInt(ComponentKey(d + 1), -1));
    Data::SetInt(NeededKey(d), Data::GetInt(NeededKey(d + 1), 0));
    Data::SetInt(GeneratedKey(d), Data::GetInt(GeneratedKey(d + 1), 0));
    Data::SetBool(FinishedKey(d), Data::GetBool(FinishedKey(d + 1), false));
    Data::SetBool(PausedKey(d), Data::GetBool(PausedKey(d + 1), false));
  }
  int last = count - 1;
  Data::SetInt(ComponentKey(last), -1);
  Data::SetInt(OfficeKey(last), -1);
  Data::SetInt(GeneratedKey(last), 0);
  Data::SetInt(NeededKey(last), 0);
  Data::SetBool(FinishedKey(last), false);
  Data::SetBool(PausedKey(last), false);
  Data::SetInt("Developments", last);
  // The id is the removed job's former index; if a later job existed, it now sits there.
  OnRemoved.Invoke(id);
  return true;
}
