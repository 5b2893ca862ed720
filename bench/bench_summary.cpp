#include "bench_summary.h"

#include <array>
#include <cstdio>

namespace BenchSummary {
namespace {
struct Line {
  const char* measure;
  const char* aim;
  std::string figure = "not measured";
  const char* verdict = "";
};

// Per row, why its aim cannot be met here (see Explain).
std::array<std::string, kRowCount>& Whys() {
  static std::array<std::string, kRowCount> whys;
  return whys;
}

std::array<Line, kRowCount>& Lines() {
  static std::array<Line, kRowCount> lines = {{
      {"CPU of the running game, idle on the desktop", "under 0.5 core"},
      {"day tick in the first year, 50 products on sale (median)", "under 0.1 ms"},
      {"day tick at year 10, 50 products on sale (median)", "under 0.1 ms"},
      {"day tick at year 30, 50 products on sale (median)", "under 0.1 ms"},
      {"month-end tick at year 30 (one frame)", "under 16 ms"},
      {"rivals' month at year 30, every rival researching", "under 16 ms"},
      {"headless game days per second, year 30, month backups", "at least 10,000"},
      {"headless game days per second, year 30, no backups", "at least 10,000"},
      {"headless game days per second over 30 years of play", "at least 10,000"},
      {"load of the 30-year slot", "under 20 ms"},
      {"save of the 30-year slot after a week of play", "under 2 ms"},
      {"month backup of the 30-year slot", "under 16 ms"},
      {"desktop interface frame at year 30", "under 16 ms"},
      {"start-up to the main menu in English (headless)", "measured"},
      {"start-up to the main menu in Chinese (headless)", "within 20% of English"},
      {"first Chinese start-up, glyphs drawn afresh (headless)", "measured"},
  }};
  return lines;
}
}  // namespace

void Set(Row row, const std::string& text, bool met) {
  Lines()[row].figure = text;
  Lines()[row].verdict = met ? "met" : "NOT MET";
}

void Explain(Row row, const std::string& why) { Whys()[row] = why; }

void Skip(Row row, const std::string& reason) {
  Lines()[row].figure = "skipped: " + reason;
  Lines()[row].verdict = "";
}

void Print() {
  std::printf("\n%-56s  %-34s  %-16s  %s\n", "measure", "figure", "aim", "");
  std::printf("%s\n", std::string(120, '-').c_str());
  for (const Line& l : Lines()) std::printf("%-56s  %-34s  %-16s  %s\n", l.measure, l.figure.c_str(), l.aim, l.verdict);
  for (size_t i = 0; i < Lines().size(); ++i) {
    const Line& l = Lines()[i];
    if (std::string(l.verdict) == "NOT MET" && !Whys()[i].empty())
      std::printf("\nNot met: %s. %s\n", l.measure, Whys()[i].c_str());
  }
  std::fflush(stdout);
}
}  // namespace BenchSummary
