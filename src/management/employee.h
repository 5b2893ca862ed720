// One employee or candidate: the saved record of a person on the staff or in a
// search list. Fields are public and in their saved order. The constructor with
// its random draws belongs to the employees logic; this is the plain record, as
// read back from a save (every field 0 until set).
#pragma once

#include <cstdint>
#include <string>

#include "state/json_fields.h"
#include "state/json_writer.h"

struct Employee {
  std::string name;                    // first name, one blank, family name
  float development = 0.0f;            // development skill, percent
  float development_potential = 0.0f;  // what daily growth of development aims for
  float researching = 0.0f;            // research skill, percent
  float researching_potential = 0.0f;  // what daily growth of researching aims for
  int32_t salary = 0;                  // monthly, whole dollars
  int32_t age = 0;                     // years
  int32_t portrait = 0;                // 0 a man, 1 a woman
  int32_t skill = 0;                   // kind specialisation, -1 none
  float skill_power = 0.0f;            // strength of the specialisation
  float energy = 0.0f;                 // 0..100
  int32_t holiday_spent = 0;           // days of the running holiday spent
  int32_t holiday_total = 0;           // length of the running holiday; 0 none
  int32_t study = 0;                   // -1 none, 0 development, 1 research
  int32_t study_value = 0;             // percent the running study adds
  int32_t study_spent = 0;             // days of the running study spent
  int32_t study_needed = 0;            // days the running study takes
  bool hired = false;                  // a candidate the player hired
  int32_t research_cooldown = 0;       // days until the next research output
  int32_t study_cooldown = 0;          // days until another study may start
  int32_t special_skill = 0;           // -1 none, else 0..3
  int32_t special_skill_value = 0;     // strength of the special skill, percent

  bool operator==(const Employee&) const = default;
};

// JSON with the fields in declaration order; `hired` is true or false.
void to_json(Json& j, const Employee& e);
void WriteJson(JsonWriter& w, const Employee& e);
// Careful reader: absent fields keep their defaults (an old record without the
// special-skill fields reads them as 0), except an absent "study", which reads
// as -1 (no study running); wrong types are errors.
bool ReadJson(const Json& value, Employee& out, std::string& error, std::string_view path);
