// The running development jobs, kept in the save: "Developments" jobs, each
// with six values under its index (the kind and product it develops, points
// needed and produced, finished and paused flags). The designer appends a
// job, the employees' points advance it, and a release or a cancellation
// removes it; the main screen shows one row per job and listens to OnRemoved.
#pragma once

#include <string>

#include "platform/event.h"

class DevelopmentsList {
 public:
  // Number of jobs (save integer "Developments").
  static int Count();

  // Store keys of job `d`.
  static std::string OfficeKey(int d) { return "DevelopmentOffice" + std::to_string(d); }
  static std::string ComponentKey(int d) { return "DevelopmentComponent" + std::to_string(d); }
  static std::string NeededKey(int d) { return "DevelopmentNeeded" + std::to_string(d); }
  static std::string GeneratedKey(int d) { return "DevelopmentGenerated" + std::to_string(d); }
  static std::string FinishedKey(int d) { return "DevelopmentFinished" + std::to_string(d); }
  static std::string PausedKey(int d) { return "DevelopmentPaused" + std::to_string(d); }

  // Appends a job for product `component` of kind `office` needing `needed`
  // points (nothing produced, not finished, not paused) and answers its index.
  static int Add(int office, int component, int needed);

  // Removes job `id`: every later job's six values move down one index and
  // the freed last index is reset (kind and product -1, points 0, flags off).
  // An index outside the list writes "Remove development error: <id>" to the
  // error log and changes nothing (answers false). Raises OnRemoved(id).
  static bool Remove(int id);

  static Event<int> OnRemoved;
};
