// The two small records of the rivals' release calendar: one product series
// of a rival (`ComponentRelease`) and one entry of the yearly calendar
// (`ComponentsPresentation`), a rival presenting one or more series of one
// kind on a fixed day of the year.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One product series of a rival. What `PerformanceMultiplier` means depends
// on the kind: the series' share of the company's best performance
// (processors, graphics cards, memory, power supplies, laptops), the form
// factor (motherboards), the disk type, the licence kind of an operating
// system (only 2 is sold for money), or for a PC the type in its integer part
// and the performance share in its fraction (a fraction of 0 meaning 1).
struct ComponentRelease {
  int32_t OfficeID = 0;         // the kind
  int32_t CompanyID = 0;        // the rival 0..22
  std::string SeriesName;       // "Kore i5"
  int32_t ModelNumeration = 0;  // how the models of the series are numbered (0..8)
  float PerformanceMultiplier = 1.0f;

  ComponentRelease() = default;
  ComponentRelease(int officeID, int companyID, std::string seriesName, int modelNumeration,
                   float performanceMultiplier)
      : OfficeID(officeID),
        CompanyID(companyID),
        SeriesName(std::move(seriesName)),
        ModelNumeration(modelNumeration),
        PerformanceMultiplier(performanceMultiplier) {}
};

// One entry of the calendar: the series a rival presents on day `Date`
// ("dd.MM") of every year. Series j takes part from FirstYearsComponents[j]
// years after 2012 on.
struct ComponentsPresentation {
  int32_t CompanyID = 0;
  std::vector<ComponentRelease> Components;
  std::vector<int32_t> FirstYearsComponents;
  std::string Date;

  ComponentsPresentation() = default;
  ComponentsPresentation(int companyID, std::vector<ComponentRelease> components, std::string date,
                         std::vector<int32_t> firstYearsComponents)
      : CompanyID(companyID),
        Components(std::move(components)),
        FirstYearsComponents(std::move(firstYearsComponents)),
        Date(std::move(date)) {}

  // Day and month of `Date`; 0 for a part that is not a number.
  int Day() const;
  int Month() const;
  // The calendar order: the sign of (month difference) x 100 + (day difference).
  int CompareTo(const ComponentsPresentation& other) const;
};
