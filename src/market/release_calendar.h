// The rivals' yearly release calendar: 30 presentations, each of one rival
// and one product kind, on a fixed day of the year, in date order. Which
// series of an entry take part grows with the years since 2012.
#pragma once

#include <string>
#include <vector>

#include "market/components_presentation.h"

class ReleaseCalendar {
 public:
  static constexpr int kEntries = 30;

  // The calendar, sorted by date (entries of the same date keep their order).
  static const std::vector<ComponentsPresentation>& Presentations();
  // How many leading series of `entry` take part `years` years after 2012:
  // the count stops at the first series that is not yet due.
  static int SeriesTakingPart(const ComponentsPresentation& entry, int years);
};
