/*
 * Collects benchmark figures and prints them as one table. Two function-local arrays, indexed by
 * row, hold the state: the table lines with their fixed labels and aims, and the reasons for
 * missed aims. Benchmarks format samples into text and record it with a verdict they decide
 * themselves, since the aim here is only display text. Printing comes last and shows whatever each
 * row then holds.
 */
#include "bench_summary.h"

#include <algorithm>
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
  // Built on the first call and kept until exit, so a reason can be stored before or after its
  // row's figure.
  static std::array<std::string, kRowCount> whys;
  return whys;
}

// Entries are matched to Row by position alone, so both lists must change together. A missing last
// entry would still compile and leave its labels null.
std::array<Line, kRowCount>& Lines() {
  static std::array<Line, kRowCount> lines = {{
      {"CPU of the real game, idle on a new company's desktop", "under 0.5 core"},
      {"CPU of the real game, paused on the 30-year desktop", "under 0.05 core"},
      {"day tick in the first year, 50 products on sale", "under 0.1 ms"},
      {"day tick at year 10, 50 products on sale", "under 0.1 ms"},
      {"day tick at year 30, 50 products on sale", "under 0.1 ms"},
      {"month-end day at year 30 after a month of play", "under 16 ms"},
      {"rivals' month at year 30, every rival researching", "under 16 ms"},
      {"days per second at year 30, backups, player active", "at least 10,000"},
      {"days per second at year 30, no backups, player active", "at least 10,000"},
      {"30 years of play, backups, the player's steps too", "under 3 s"},
      {"days per second over 30 years of play, backups", "at least 10,000"},
      {"load of the 30-year slot (wall)", "under 10 ms"},
      {"save after a week of play, main thread", "under 1 ms"},
      {"month backup after a month of play, main thread", "under 16 ms"},
      {"worker's write of a save after a week of play", "measured"},
      {"SQLite write of the slot, every byte new", "measured"},
      {"peak memory, year 30 at fastest speed (headless)", "under 200 MB"},
      {"peak memory of the real game on the 30-year desktop", "under 200 MB"},
      {"desktop interface frame at year 30", "under 16 ms"},
      {"start-up to the main menu in English (headless)", "measured"},
      {"start-up to the main menu in Chinese (headless)", "within 20% of English"},
      {"first Chinese start-up, glyphs drawn afresh (headless)", "measured"},
      {"start-up to the menu and quit, English (real game)", "measured"},
      {"start-up to the menu and quit, Chinese (real game)", "under 1.1x English"},
  }};
  return lines;
}
}  // namespace

// A later call for the same row replaces the earlier figure and verdict.
void Set(Row row, const std::string& text, bool met) {
  Lines()[row].figure = text;
  Lines()[row].verdict = met ? "met" : "NOT MET";
}

// Takes a copy because sorting reorders it. For {4, 1, 3, 2} the sorted middle pair is 2 and 3,
// giving 2.5.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Samples 3, 1, 2 with "%.1f ms" give "2.0 ms (1.0 ms - 3.0 ms, n=3)".
std::string Spread(const std::vector<double>& samples, const char* pattern) {
  if (samples.empty()) return "no samples";
  auto text = [&](double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, pattern, v);
    return std::string(buf);
  };
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  return text(Median(samples)) + " (" + text(*low) + " - " + text(*high) + ", n=" + std::to_string(samples.size()) +
         ")";
}

void Explain(Row row, const std::string& why) { Whys()[row] = why; }

void Skip(Row row, const std::string& reason) {
  Lines()[row].figure = "skipped: " + reason;
  // An empty verdict also keeps any stored reason from being printed.
  Lines()[row].verdict = "";
}

void Print() {
  std::printf("\nFigures are medians of repeated samples, with their range (lowest - highest) and count.\n");
  std::printf("\n%-56s  %-52s  %-22s  %s\n", "measure", "figure", "aim", "");
  std::printf("%s\n", std::string(140, '-').c_str());
  for (const Line& l : Lines()) std::printf("%-56s  %-52s  %-22s  %s\n", l.measure, l.figure.c_str(), l.aim, l.verdict);
  for (size_t i = 0; i < Lines().size(); ++i) {
    const Line& l = Lines()[i];
    // Compares the text, not the pointer, so it must match the wording in Set exactly.
    if (std::string(l.verdict) == "NOT MET" && !Whys()[i].empty())
      std::printf("\nNot met: %s. %s\n", l.measure, Whys()[i].c_str());
  }
  std::fflush(stdout);
}
}  // namespace BenchSummary
