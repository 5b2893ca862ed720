// Demo states for the screenshot gallery: a small company with staff at work
// (one resting, one studying, one with a special skill), free and paid
// candidates, and research under way in two kinds. Each call replaces the
// staff lists and the values it names in the loaded save slot; the component
// database should be loaded for the research rows to show their levels.
#pragma once

namespace ManagementGallery {

// Staff, candidates and the paid search for the Employees app.
void PrepareEmployeesDemo();
// Two kind offices, research points and a few researched levels for the
// research app; with a live Learning two levels are staged to show the look.
void PrepareResearchDemo();
// A running campaign: revenue for a larger cap, three channels upgraded,
// budgets in every region, and one channel's price view open.
void PrepareMarketingDemo();
// A factory at level 3 in the middle of its next upgrade.
void PrepareFactoryDemo();
// The shop chain unlocked with two shops open.
void PrepareShopsDemo();
// A company in office level `level` (0..9) with its seats filled but a few,
// money and points for the next level, and four kind offices open; the
// upgrades app (when given) shows `section`.
void PrepareUpgradesDemo(int level, int section = 0);
// Three and a half years of a growing company booked day by day through the
// finances' sales and costs, with the statistics' weekly, monthly and yearly
// steps recording it: every history of the statistics app has entries, and
// last month's expenses, earnings and copies have several kinds.
void PrepareStatisticsDemo();

}  // namespace ManagementGallery
