// The constant tables every part of the game shares: the ten product kinds
// and their vocabularies (the kind key that prefixes every stored value of a
// kind, the text keys of its titles, its characteristics and design options),
// what opening a further kind's office costs, office capacities and rents by
// level, and the price-category rule. Nothing changes these tables while the
// game runs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Variables {
 public:
  static constexpr int KIND_COUNT = 10;

  // Kind keys by product kind: "Cpu" is kind 0 and so on. Every stored value of
  // a product starts with its kind key ("GpuPrice3").
  static inline const std::array<std::string, KIND_COUNT> OfficeKeys = {
      "Cpu", "Gpu", "Motherboard", "RAM", "PowerSupply", "Disk", "OS", "Laptop", "Monitor", "PC"};

  // Per kind, how many times the base price (and research points, and gems)
  // of opening that kind's office it costs: laptops are the dearest to enter.
  static constexpr std::array<int32_t, KIND_COUNT> OfficeOpenMultipliers = {1, 2, 1, 1, 1, 1, 2, 3, 1, 2};

  // Dollars and research points to open a further kind's office, by the number
  // of kind offices already open (save integer "OfficesUnlocked").
  static constexpr std::array<int64_t, 11> OfficeOpenPrices = {
      0, 15000000, 25000000, 50000000, 75000000, 100000000, 150000000, 200000000, 250000000, 300000000, 350000000};
  static constexpr std::array<int32_t, 11> OfficeOpenResearchPoints = {0,   25,  50,  75,  100, 125,
                                                                       150, 175, 200, 250, 300};

  // Text keys of each kind's plural title ("Processors").
  static inline const std::array<std::string, KIND_COUNT> OFFICE_TITLE_KEYS = {
      "processors", "video_cards", "motherboards", "ram",      "power_supplies",
      "disks",      "os",          "laptops",      "monitors", "computers"};

  // Per kind, its characteristic indices, most important first: the release
  // presentation picks its highlights in this order.
  static inline const std::array<std::vector<int32_t>, KIND_COUNT> CHAR_IMPORTANCE = {{
      {0, 3, 2, 1, 8, 9, 10, 4, 5, 6, 7},
      {8, 0, 16, 1, 3, 2, 4, 9, 10, 5, 6, 7, 11, 14, 15, 12, 13},
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
      {0, 1, 2, 3},
      {0, 1, 2, 3, 4, 5, 6},
      {1, 2, 3, 4, 5, 6, 0},
      {0, 1, 2, 4, 6, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 26, 25, 20, 22, 24, 19, 18, 21, 23, 5, 27},
      {9, 10, 11, 20, 21, 22, 23, 18, 28, 0, 1, 3, 5, 6, 24, 27, 8, 12, 14, 15, 16, 17, 19, 25, 26, 2, 4, 7, 13},
      {5, 6, 7, 10, 11, 12, 8, 9, 0, 1, 2, 3, 14, 15, 16, 13, 4},
      {9, 0, 2, 10, 11, 12, 3, 5, 6, 7, 8, 1, 4},
  }};

  // Per kind, the keys of its characteristics. A key's position is the
  // characteristic's index everywhere (database, product levels, research);
  // the key is also the text key of its label.
  static inline const std::array<std::vector<std::string>, KIND_COUNT> CHAR_KEYS = {{
      {"cores_number", "base_frequency", "max_frequency", "tech_process", "memory_type", "memory_channels",
       "max_memory_size", "max_memory_clock", "l1_cache", "l2_cache", "l3_cache"},
      {"memory_size", "memory_clock", "memory_type", "memory_bus_width", "core_frequency", "unified_processors",
       "texture_mapping_units", "raster_operation_units", "ray_tracing_support", "ray_tracing_units",
       "tensor_processing_units", "shaders_version", "hdmi_ports_number", "display_port_number", "fans_number",
       "cooling", "tech_process"},
      {"form_factor",  "memory_slots", "memory_type", "memory_channels", "max_memory_size",   "max_memory_clock",
       "sata_ports",   "sata_version", "m2_slots",    "m2_pcie_version", "pcie_x16_slots",    "pcie_x1_slots",
       "pcie_version", "usb_a",        "usb_c",       "usb_version",     "hdmi_ports_number", "display_port_number",
       "mini_jack",    "wifi",         "bluetooth"},
      {"memory_type", "memory_size", "memory_clock", "ecc_memory"},
      {"power", "sata_cabels", "pcie_cabels", "molex_cabels", "floppy_cabels", "detachable_cabels", "80_plus"},
      {"disk_type", "hdd_size", "hdd_speed", "hdd_cache", "ssd_size", "ssd_writing", "ssd_reading"},
      {"apps_design",   "window_design", "taskbar_design", "widgets",      "dark_theme",  "integrated_wallpapers",
       "animations",    "installer",     "login_screen",   "performance",  "security",    "resource_intensity",
       "storage_usage", "compatibility", "localization",   "web_services", "clock_app",   "file_explorer",
       "web_browser",   "settings_app",  "email",          "calendar",     "apps_market", "music_app",
       "antivirus",     "calculator",    "movies",         "weather"},
      {"laptop_width",     "laptop_height",       "laptop_angles",     "laptop_thickness",
       "side_angles",      "screen_width",        "screen_height",     "screen_angles",
       "screen_border",    "screen_technology",   "screen_resolution", "screen_refresh_rate",
       "camera",           "camera_style",        "camera_resolution", "keypad_size",
       "trackpad_size",    "keypad_backlight",    "touchbar",          "speakers",
       "touchscreen",      "waterproof",          "touch_id",          "face_id",
       "battery_capacity", "laptop_power_supply", "cooling",           "charger_power",
       "wireless_charger"},
      {"screen_width", "screen_height", "side_border", "bottom_border", "monitor_angles", "screen_technology",
       "screen_resolution", "screen_refresh_rate", "screen_brightness", "hdr_support", "touchscreen", "curved_screen",
       "ambient_lightning", "vertical_mode", "speakers", "camera", "camera_resolution"},
      {"processor_cooler_type", "processor_cooling", "gpu_water_cooling", "corpus_fans_number", "corpus_fans_cooling",
       "usb_a", "usb_c", "usb_version", "mini_jack", "led_panel", "corpus_window", "processor_cooling_backlight",
       "corpus_fans_backlight"},
  }};

  // Per kind, the text keys of its design options in design-row order.
  static inline const std::array<std::vector<std::string>, KIND_COUNT> DesignKeys = {{
      {"cpu_design", "marking_font", "marking_color", "box_design", "box_colors", "box_text_font", "box_text_color",
       "logo_color"},
      {"graphics_card_design", "main_color", "additional_color", "backlight", "backlight_colors", "backlight_angle",
       "text_color", "text_font", "text_size", "logo_color", "box_design", "box_colors", "box_text_font",
       "box_text_color", "box_logo_color"},
      {"box_design", "box_colors", "box_text_font", "box_text_color", "logo_color"},
      {"module_design", "main_color", "additional_color", "backlight", "backlight_colors", "backlight_angle",
       "text_color", "text_font", "logo_color", "box_design", "box_colors", "box_text_font", "box_text_color",
       "box_logo_color"},
      {"box_design", "box_colors", "box_text_font", "box_text_color", "logo_color"},
      {"box_design", "box_colors", "box_text_font", "box_text_color", "logo_color"},
      {"default_theme", "default_wallpaper", "wallpaper_color", "background_elements_color", "text_and_icons_color",
       "font", "logo_background", "background_colors", "gradient_angle", "logo", "logo_colors", "gradient_angle",
       "text_style", "text_font", "text_color"},
      {"laptop_colors", "keypad_color", "keypad_symbols_color", "back_cover_design", "title_font", "title_backlight",
       "title_color", "logo_backlight", "logo_color", "box_design", "box_colors", "box_text_font", "box_text_color",
       "logo_color"},
      {"stand_design", "main_color", "additional_color", "bottom_style", "title_font", "title_color", "logo_color"},
      {"corpus_style", "main_color", "additional_color"},
  }};

  // Per kind, per colour slot of its design: may the player pick a
  // transparent colour there.
  static inline const std::array<std::vector<bool>, KIND_COUNT> ColorAlphas = {{
      {true, false, true, true, true, true},
      {false, false, false, false, true, true, false, true, true, true, true},
      {false, true, true, true, true},
      {false, false, false, false, true, true, false, true, true, true, true},
      {false, true, true, true, true},
      {false, true, true, true, true},
      {false, true, true, true, true, true, true, true},
      {false, true, true, false, false, false, true, true, false, true, true, true, true},
      {false, false, true, true},
      {false, false},
  }};

  // Employees an office holds, by office level (save integer "OfficeLevel").
  static constexpr std::array<int32_t, 10> OfficeCapacities = {1, 4, 8, 12, 16, 20, 24, 30, 36, 42};

  // Monthly office rent in dollars by office level; hard mode (save integer
  // "GameMode" 2) pays half as much again.
  static const std::array<int64_t, 10>& DefaultOfficeExpenses() { return _defaultOfficeExpenses; }
  static const std::array<int64_t, 10>& HadrModeOfficeExpenses() { return _hardModeOfficeExpenses; }

  // Text keys of the three price categories, by category index.
  static inline const std::array<std::string, 3> PriceCategoryKeys = {"cheap", "medium", "expensive"};

  // The product kind whose kind key is exactly `key`; -1 for any other text.
  static int OfficeId(std::string_view key);
  // The save key of one field of product `id` of a kind: kind key, field
  // name and number run together ("Cpu" "Price" 3 -> "CpuPrice3").
  static std::string ProductKey(std::string_view kind, std::string_view field, int id) {
    return std::string(kind) + std::string(field) + std::to_string(id);
  }
  // The characteristic keys of a kind. The kind must be valid: an unknown
  // kind gets an empty list rather than a crash.
  static const std::vector<std::string>& ComponentKeys(int id);
  static const std::vector<std::string>& ComponentKeys(std::string_view key);
  // The largest number of characteristics of any kind (the laptop's 29).
  static int MaxCharsNumber();

  // Localised plural / singular title of a kind. With `isCap` the first
  // character is upper-cased and every other one lower-cased.
  static std::string OfficeTitle(int id, bool isCap);
  static std::string ComponentTitle(int officeID, bool isCap);

  // Price category of `price` for a kind, against the highest price recorded
  // for that kind in this game ("<K>MaxPrice"): 0 cheap (at most half), 1
  // medium (at most three quarters), 2 expensive (above, or no maximum yet).
  static int PriceCategory(int officeID, int price);
  // Raises the kind's recorded highest price to `price` when it is higher.
  static void UpdateMaxPrice(int officeID, int price);

  // Lower-cases a UTF-8 text (Latin, Latin-1, Greek and Cyrillic letters), as
  // capitalised titles need.
  static std::string ToLower(std::string_view text);

 private:
  // Per kind, the text key of its singular title ("Processor").
  static inline const std::array<std::string, KIND_COUNT> _componentTitleKeys = {
      "processor", "video_card", "motherboard", "ram", "power_supply", "disk", "os", "laptop", "monitor", "computer"};

  static constexpr std::array<int64_t, 10> _defaultOfficeExpenses = {100000,   250000,   1000000,  2500000,  5000000,
                                                                     10000000, 15000000, 20000000, 30000000, 50000000};
  static constexpr std::array<int64_t, 10> _hardModeOfficeExpenses = {150000,   375000,   1500000,  3750000,  7500000,
                                                                      15000000, 22500000, 30000000, 45000000, 75000000};

  static std::string Title(const std::array<std::string, KIND_COUNT>& keys, int id, bool isCap);
};
