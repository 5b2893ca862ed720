// The calendar's table; see release_calendar.h.
#include "market/release_calendar.h"

#include <algorithm>
#include <charconv>

namespace {

// The position is the kind's number, from 0 for kCpu to 9 for kPC, and goes into OfficeID
// unchanged. Reordering the names would give the table's rows other kinds.
enum Kind : int { kCpu, kGpu, kMotherboard, kRam, kPowerSupply, kDisk, kOS, kLaptop, kMonitor, kPC };

// One product line of a table row. `rule` becomes ModelNumeration, `multiplier` becomes
// PerformanceMultiplier, and `fromYear` goes into the separate list of first years.
struct Series {
  const char* name;
  int rule;
  float multiplier;
  int fromYear;
};

// One table row, a presentation. Its series must be listed by rising `fromYear`, because
// SeriesTakingPart stops at the first one not yet due and would miss an earlier one behind it.
struct Entry {
  const char* date;
  int company;
  int kind;
  std::vector<Series> series;
};

// clang-format off
const std::vector<Entry> kTable = {
  {"15.01", 22, kMonitor,     {{"Agone", 8, 1.0f, 0}}},
  {"30.01",  7, kRam,         {{"R", 5, 0.5f, 0}, {"S", 5, 0.75f, 0}, {"X", 5, 1.0f, 1}}},
  {"04.02", 18, kMonitor,     {{"V", 1, 1.0f, 0}}},
  {"05.02", 18, kLaptop,      {{"Victas", 8, 1.0f, 0}}},
  {"10.02",  4, kMotherboard, {{"AX", 4, 0.0f, 0}, {"PRO", 4, 1.0f, 2}, {"ELITE", 4, 2.0f, 3}, {"ULTRA", 4, 3.0f, 4}}},
  {"20.02", 12, kDisk,        {{"H", 5, 0.0f, 0}, {"S", 5, 1.0f, 1}, {"SM", 5, 2.0f, 2}}},
  {"10.03",  2, kGpu,         {{"G", 3, 0.5f, 0}, {"GT", 3, 0.75f, 0}, {"RT", 3, 1.0f, 1}}},
  {"23.03", 17, kOS,          {{"Ubunut", 8, 1.0f, 0}}},
  {"07.04",  0, kCpu,         {{"Kore i3", 0, 0.25f, 0}, {"Kore i5", 0, 0.5f, 0}, {"Kore i7", 0, 0.75f, 1}, {"Kore i9", 0, 1.0f, 2}}},
  {"15.04",  9, kPowerSupply, {{"VX", 6, 0.75f, 0}, {"VX+", 6, 1.0f, 0}}},
  {"12.05",  3, kMotherboard, {{"PRO", 4, 0.0f, 0}, {"NEG", 4, 1.0f, 1}, {"NPG", 4, 2.0f, 2}, {"MAX", 4, 3.0f, 3}}},
  {"13.05",  3, kPC,          {{"S", 2, 0.6f, 0}, {"X", 2, 0.0f, 0}, {"Kubo", 8, 1.0f, 1}}},
  {"03.06",  6, kRam,         {{"30", 5, 0.5f, 0}, {"50", 5, 0.75f, 0}, {"70", 5, 1.0f, 1}}},
  {"10.06", 19, kPC,          {{"M5", 0, 2.5f, 0}, {"M7", 0, 2.75f, 0}, {"M9", 0, 2.0f, 0}}},
  {"10.06", 10, kPowerSupply, {{"PK", 7, 0.8f, 0}, {"PX", 7, 1.0f, 1}}},
  {"20.06", 19, kLaptop,      {{"IdeaPat", 8, 0.7f, 0}, {"Legium", 1, 1.0f, 1}}},
  {"15.07", 13, kDisk,        {{"HD", 5, 0.0f, 0}, {"SD", 5, 1.0f, 1}, {"SM", 5, 2.0f, 2}}},
  {"09.08", 15, kOS,          {{"Windose", 8, 2.0f, 0}}},
  {"25.08",  8, kRam,         {{"T", 5, 0.5f, 0}, {"NEO", 4, 0.75f, 1}, {"Z-NEO", 4, 1.0f, 2}}},
  {"12.09",  1, kCpu,         {{"Rysen 3", 3, 0.25f, 0}, {"Rysen 5", 3, 0.5f, 1}, {"Rysen 7", 3, 0.7f, 2}, {"Rysen 9", 3, 1.0f, 3}}},
  {"13.09",  1, kGpu,         {{"RZ 30", 3, 0.5f, 0}, {"RZ 50", 3, 0.75f, 1}, {"RZ 70", 3, 1.0f, 2}}},
  {"16.09", 21, kMonitor,     {{"Odysea", 8, 1.0f, 0}}},
  {"25.09", 16, kOS,          {{"Mak OS", 8, 0.0f, 0}}},
  {"26.09", 16, kPC,          {{"Mak Pro", 8, 0.0f, 0}, {"iMak", 8, 2.0f, 0}, {"Mak Mini", 8, 1.0f, 1}}},
  {"27.09", 16, kLaptop,      {{"MakBook Air", 8, 0.6f, 0}, {"MakBook Pro", 8, 1.0f, 0}}},
  {"25.10", 11, kPowerSupply, {{"NEX", 6, 1.0f, 0}}},
  {"10.11",  5, kMotherboard, {{"Primal", 4, 0.0f, 0}, {"Strax", 4, 1.0f, 1}, {"CSM", 4, 2.0f, 2}, {"Workstation", 4, 3.0f, 3}}},
  {"25.11", 14, kDisk,        {{"P", 4, 0.0f, 0}, {"S", 4, 1.0f, 0}, {"Q", 4, 2.0f, 1}}},
  {"10.12", 20, kLaptop,      {{"Aspyre", 8, 0.65f, 0}, {"Nitra", 8, 1.0f, 0}}},
  {"11.12", 20, kMonitor,     {{"Nitra X", 0, 1.0f, 0}}},
};
// clang-format on

int ParsePart(const std::string& date, size_t index) {
  // Skips `index` dots, then reads up to the next dot or the end. For "15.01" and index 1 the part
  // starts at position 3 and "01" gives 1.
  size_t start = 0;
  for (size_t i = 0; i < index; ++i) {
    start = date.find('.', start);
    if (start == std::string::npos) return 0;
    ++start;
  }
  // When no dot follows, find answers npos, the largest size_t, so the minimum becomes the end of
  // the text.
  const size_t end = std::min(date.find('.', start), date.size());
  int value = 0;
  // The result code is not needed: without leading digits `value` keeps its 0, which is the answer
  // for an unreadable part.
  std::from_chars(date.data() + start, date.data() + end, value);
  return value;
}

}  // namespace

int ComponentsPresentation::Day() const { return ParsePart(Date, 0); }
int ComponentsPresentation::Month() const { return ParsePart(Date, 1); }

int ComponentsPresentation::CompareTo(const ComponentsPresentation& other) const {
  // The factor 100 outweighs any difference in days. 30.01 against 04.02 gives -100 + 26 = -74, so
  // January comes first.
  const int d = (Month() - other.Month()) * 100 + (Day() - other.Day());
  return (d > 0) - (d < 0);
}

const std::vector<ComponentsPresentation>& ReleaseCalendar::Presentations() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<ComponentsPresentation> calendar = [] {
    std::vector<ComponentsPresentation> list;
    for (const Entry& e : kTable) {
      // Both lists are filled in step, so position j of the years belongs to series j. They are
      // moved into the entry below, hence new ones for each row.
      std::vector<ComponentRelease> series;
      std::vector<int32_t> years;
      for (const Series& s : e.series) {
        series.emplace_back(e.kind, e.company, s.name, s.rule, s.multiplier);
        years.push_back(s.fromYear);
      }
      list.emplace_back(e.company, std::move(series), e.date, std::move(years));
    }
    // A stable sort, because two rows share 10.06: company 19 stays ahead of company 10, as in the
    // table.
    std::stable_sort(list.begin(), list.end(), [](const ComponentsPresentation& a, const ComponentsPresentation& b) {
      return a.CompareTo(b) < 0;
    });
    return list;
  }();
  return calendar;
}

int ReleaseCalendar::SeriesTakingPart(const ComponentsPresentation& entry, int years) {
  int count = 0;
  for (size_t j = 0; j < entry.Components.size(); ++j) {
    // A series without a first year of its own counts as due from year 0.
    const int from = j < entry.FirstYearsComponents.size() ? entry.FirstYearsComponents[j] : 0;
    // With first years 0, 2, 3 and 4, year 1 gives one series and year 3 gives three.
    if (years < from) break;
    ++count;
  }
  return count;
}
