// JSON of an employee record, fields in declaration order.
#include "management/employee.h"

using JsonFields::FloatValue;

// Turns an employee record into JSON and back under one set of 22 field names. to_json builds a
// JSON value in memory, WriteJson sends the same names in the same order to a writer, and ReadJson
// looks each name up and fills a record. A field that is added or renamed has to change in all
// three, or its value is lost between a save and the next load. A new float also belongs in
// SameSavedForm of the employee lists, which compares floats by their bits to decide whether a
// list is stored again.
void to_json(Json& j, const Employee& e) {
  // Each save builds the staff's records again (their energy and skills move
  // every day): the fields go straight to the end of an object made big
  // enough, where the object's own insert would first look each name up
  // and grow it step by step, copying every field it already had.
  j = Json::object();
  // Binding to the container under the object gives plain appends at its end. Nothing here checks
  // for a repeated name, so each name may be appended only once.
  Json::object_t::Container& fields = j.get_ref<Json::object_t&>();
  // Matches the 22 appends below, so the storage is allocated once; with a smaller number the
  // result is the same, but the fields move as it grows.
  fields.reserve(22);
  fields.emplace_back("name", e.name);
  fields.emplace_back("development", FloatValue(e.development));
  fields.emplace_back("development_potential", FloatValue(e.development_potential));
  fields.emplace_back("researching", FloatValue(e.researching));
  fields.emplace_back("researching_potential", FloatValue(e.researching_potential));
  fields.emplace_back("salary", e.salary);
  fields.emplace_back("age", e.age);
  fields.emplace_back("portrait", e.portrait);
  fields.emplace_back("skill", e.skill);
  fields.emplace_back("skill_power", FloatValue(e.skill_power));
  fields.emplace_back("energy", FloatValue(e.energy));
  fields.emplace_back("holiday_spent", e.holiday_spent);
  fields.emplace_back("holiday_total", e.holiday_total);
  fields.emplace_back("study", e.study);
  fields.emplace_back("study_value", e.study_value);
  fields.emplace_back("study_spent", e.study_spent);
  fields.emplace_back("study_needed", e.study_needed);
  fields.emplace_back("hired", e.hired);
  fields.emplace_back("research_cooldown", e.research_cooldown);
  fields.emplace_back("study_cooldown", e.study_cooldown);
  fields.emplace_back("special_skill", e.special_skill);
  fields.emplace_back("special_skill_value", e.special_skill_value);
}

// Streams the record without building a JSON value first. Each Key is followed by exactly one
// value, and the member's type picks the WriteJson overload.
void WriteJson(JsonWriter& w, const Employee& e) {
  w.BeginObject();
  w.Key("name");
  WriteJson(w, e.name);
  w.Key("development");
  WriteJson(w, e.development);
  w.Key("development_potential");
  WriteJson(w, e.development_potential);
  w.Key("researching");
  WriteJson(w, e.researching);
  w.Key("researching_potential");
  WriteJson(w, e.researching_potential);
  w.Key("salary");
  WriteJson(w, e.salary);
  w.Key("age");
  WriteJson(w, e.age);
  w.Key("portrait");
  WriteJson(w, e.portrait);
  w.Key("skill");
  WriteJson(w, e.skill);
  w.Key("skill_power");
  WriteJson(w, e.skill_power);
  w.Key("energy");
  WriteJson(w, e.energy);
  w.Key("holiday_spent");
  WriteJson(w, e.holiday_spent);
  w.Key("holiday_total");
  WriteJson(w, e.holiday_total);
  w.Key("study");
  WriteJson(w, e.study);
  w.Key("study_value");
  WriteJson(w, e.study_value);
  w.Key("study_spent");
  WriteJson(w, e.study_spent);
  w.Key("study_needed");
  WriteJson(w, e.study_needed);
  w.Key("hired");
  WriteJson(w, e.hired);
  w.Key("research_cooldown");
  WriteJson(w, e.research_cooldown);
  w.Key("study_cooldown");
  WriteJson(w, e.study_cooldown);
  w.Key("special_skill");
  WriteJson(w, e.special_skill);
  w.Key("special_skill_value");
  WriteJson(w, e.special_skill_value);
  w.EndObject();
}

// Checks types, not ranges: a portrait of 7 is read as it stands, and Employees::NormaliseRecord
// later brings it to 1.
bool ReadJson(const Json& value, Employee& out, std::string& error, std::string_view path) {
  if (!JsonFields::ExpectObject(value, error, path)) return false;
  Employee e;
  // A record without its study reads as studying nothing, never as a study of
  // development that would take the person off work for a day.
  e.study = -1;
  // The chain stops at the first member that fails, so the error is about the earliest bad field:
  // after a bad salary, age is not read. A record without both special-skill fields keeps 0 and 0,
  // which NormaliseRecord turns into no special skill because the strength is not positive.
  const bool ok = ReadJsonMember(value, "name", e.name, error, path) &&
                  ReadJsonMember(value, "development", e.development, error, path) &&
                  ReadJsonMember(value, "development_potential", e.development_potential, error, path) &&
                  ReadJsonMember(value, "researching", e.researching, error, path) &&
                  ReadJsonMember(value, "researching_potential", e.researching_potential, error, path) &&
                  ReadJsonMember(value, "salary", e.salary, error, path) &&
                  ReadJsonMember(value, "age", e.age, error, path) &&
                  ReadJsonMember(value, "portrait", e.portrait, error, path) &&
                  ReadJsonMember(value, "skill", e.skill, error, path) &&
                  ReadJsonMember(value, "skill_power", e.skill_power, error, path) &&
                  ReadJsonMember(value, "energy", e.energy, error, path) &&
                  ReadJsonMember(value, "holiday_spent", e.holiday_spent, error, path) &&
                  ReadJsonMember(value, "holiday_total", e.holiday_total, error, path) &&
                  ReadJsonMember(value, "study", e.study, error, path) &&
                  ReadJsonMember(value, "study_value", e.study_value, error, path) &&
                  ReadJsonMember(value, "study_spent", e.study_spent, error, path) &&
                  ReadJsonMember(value, "study_needed", e.study_needed, error, path) &&
                  ReadJsonMember(value, "hired", e.hired, error, path) &&
                  ReadJsonMember(value, "research_cooldown", e.research_cooldown, error, path) &&
                  ReadJsonMember(value, "study_cooldown", e.study_cooldown, error, path) &&
                  ReadJsonMember(value, "special_skill", e.special_skill, error, path) &&
                  ReadJsonMember(value, "special_skill_value", e.special_skill_value, error, path);
  if (!ok) return false;
  // Handed over only after the last field was read, so a failure leaves the caller's employee as
  // it was.
  out = std::move(e);
  return true;
}
