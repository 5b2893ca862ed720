// Every text the designer window shows has its English text: the window's
// own labels, every characteristic and look option, and the name checks.
#include <gtest/gtest.h>

#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

// Gathers text keys into one list and asks the language tables for each of them. The list starts
// with labels written out by hand and grows with the keys that the Variables tables hold for each
// product kind, so a new characteristic or look option in those tables is covered without a change
// here. The language has to be chosen and updated before the lookups, as both are static state
// shared with the rest of the program. A pass means that the keys are found, not that their
// wording is right.
TEST(DesignerTextsTest, EveryLabelOfTheDesignerHasItsEnglishText) {
  // Set here because the test has no fixture, and an earlier test in the same process may have
  // left another language chosen.
  Data::Language = 0;
  // Takes no argument, so the choice above must already be in place when this runs.
  LanguageController::UpdateLanguage();
  // Nothing ties these literals to the window's code: a label given a new key there is checked
  // only once the key is added here too. A key listed twice does no harm, it is just looked up
  // twice. The list is not const because the loop below appends to it.
  std::vector<std::string> keys = {"cancel",
                                   "cheap",
                                   "medium",
                                   "expensive",
                                   "no_products",
                                   "products_number",
                                   "create",
                                   "enter_series_name",
                                   "enter_model_name",
                                   "series_name_used",
                                   "model_name_used",
                                   "heat_release",
                                   "technology_rate",
                                   "app_designer",
                                   "designer.backlight_animation",
                                   "designer.bandwidth",
                                   "designer.cannot_start",
                                   "designer.characteristics",
                                   "designer.choose_color",
                                   "designer.choose_kind",
                                   "designer.competitors",
                                   "designer.continue",
                                   "designer.design",
                                   "designer.development_started",
                                   "designer.done",
                                   "designer.drag_hint",
                                   "designer.fix_errors",
                                   "designer.form_factor_note",
                                   "designer.model",
                                   "designer.model_hint",
                                   "designer.negotiation_caption",
                                   "designer.negotiation_deny",
                                   "designer.negotiation_enable",
                                   "designer.negotiation_minimal",
                                   "designer.negotiation_offer",
                                   "designer.negotiation_settings",
                                   "designer.new_product",
                                   "designer.next",
                                   "designer.not_researched",
                                   "designer.off",
                                   "designer.on",
                                   "designer.price",
                                   "designer.production_cost",
                                   "designer.research_more",
                                   "designer.series",
                                   "designer.series_hint",
                                   "designer.start_development",
                                   "enter_os_name",
                                   "enter_os_version",
                                   "os_name_used",
                                   "os_in_development",
                                   "version_name_used",
                                   "license_type",
                                   "private",
                                   "free",
                                   "unlock",
                                   "gems",
                                   "designer.choose_os_path",
                                   "designer.os_new",
                                   "designer.os_update",
                                   "designer.os_path_hint",
                                   "designer.os_name",
                                   "designer.os_name_hint",
                                   "designer.os_version",
                                   "designer.os_version_hint",
                                   "designer.system_requirements",
                                   "designer.system_requirements_caption",
                                   "designer.os_paid",
                                   "designer.os_private_note",
                                   "designer.os_free_note",
                                   "designer.os_paid_note",
                                   "designer.os_recommended_price",
                                   "designer.development_price",
                                   "designer.added_rate",
                                   "designer.look_locked",
                                   "designer.box_locked",
                                   "designer.unlock_title",
                                   "designer.unlock_caption",
                                   "designer.cannot_unlock",
                                   "designer.your_gems",
                                   "designer.not_enough_gems"};
  // The same index reads three tables, so each needs an entry for every kind from 0 to KIND_COUNT
  // - 1. A kind with 5 characteristics and 4 look options adds 5 + 4 + 1 = 10 keys.
  for (int kind = 0; kind < Variables::KIND_COUNT; ++kind) {
    // Both iterators must come from the same kind's list; an empty list adds nothing.
    keys.insert(keys.end(), Variables::CHAR_KEYS[kind].begin(), Variables::CHAR_KEYS[kind].end());
    keys.insert(keys.end(), Variables::DesignKeys[kind].begin(), Variables::DesignKeys[kind].end());
    // One title per kind, hence a single key and not a range.
    keys.push_back(Variables::OFFICE_TITLE_KEYS[kind]);
  }
  // EXPECT and not ASSERT, so one run names every missing key instead of stopping at the first.
  for (const std::string& key : keys) EXPECT_TRUE(LanguageController::HasKey(key)) << key;
}
