// One product that a rival company released: the market catalogue's record,
// saved whole with the slot. Fields are public and in their saved order. The
// pricing constructors of the rival release build on this plain record; the
// news app exposes it as `News::Component`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/value_types.h"

struct NewsComponent {
  std::string name;                     // display name ("Infel Kore i7-1")
  IntArray values_arr;                  // characteristic levels, one per key of the kind
  int32_t production_cost = 0;          // per copy, whole dollars
  int32_t price = 0;                    // selling price, whole dollars
  int32_t heat_release = 0;             // heat (for a PC: its power draw)
  int32_t technology_rate = 0;          // technology rate
  float rating = 0.0f;                  // 1..10
  int32_t popularity = 0;               // 1..100, moved weekly while on sale
  std::string release_date;             // "dd.MM.yyyy"
  int32_t release_day = 0;              // the same date as a day number
  IntArray add_values_arr;              // extra values of the kind (may be empty)
  IntArray laptop_component_companies;  // laptops and PCs: company per part slot (-1 the player)
  IntArray laptop_component_ids;        // laptops and PCs: product number per part slot
  int32_t disks_number = 0;             // laptops and PCs
  int32_t ram_number = 0;               // laptops and PCs
  int32_t gpuNumber = 0;                // PCs

  // A copy of the characteristic levels; readers change only the copy.
  std::vector<int32_t> Values() const { return values_arr.value; }
  // A copy of the extra values.
  std::vector<int32_t> add_values() const { return add_values_arr.value; }
  // The record as its saved JSON text.
  std::string ToString() const;

  bool operator==(const NewsComponent&) const = default;
};

// JSON with the fields in declaration order.
void to_json(Json& j, const NewsComponent& c);
void WriteJson(JsonWriter& w, const NewsComponent& c);
// Careful reader: absent fields keep their defaults, wrong types are errors.
bool ReadJson(const Json& value, NewsComponent& out, std::string& error, std::string_view path);
