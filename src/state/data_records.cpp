// JSON of the save and settings records and of the database and catalogue
// wrappers. Writing keeps the members in declaration order; reading is careful:
// a stored text that cannot be read gives an error, never a half-filled record.
#include "state/data.h"
#include "state/slot_text_reader.h"

// A null pointer is written as an empty list, so null and empty cannot be told apart once stored.
// Reading gives back a pointer to an empty vector in both cases.
void to_json(Json& j, const SharedIntArray& a) { j = Json{{"value", a.value ? *a.value : std::vector<int32_t>{}}}; }

// The numbers are read into a plain IntArray first and then moved into a newly allocated vector. A
// record read here therefore shares its array with no other, and whoever still holds the old
// pointer of `out` keeps the old numbers. On failure `out` is untouched.
bool ReadJson(const Json& value, SharedIntArray& out, std::string& error, std::string_view path) {
  IntArray plain;
  if (!ReadJson(value, plain, error, path)) return false;
  out.value = std::make_shared<std::vector<int32_t>>(std::move(plain.value));
  return true;
}

// ---- Component database -----------------------------------------------------------

void to_json(Json& j, const Data::Characteristic& c) {
  // Starting from a new object drops whatever `j` held before, so no stale member can end up among
  // the ones set below.
  j = Json::object();
  j["key"] = c.key;
  j["max_level"] = c.max_level;
  j["string_values"] = c.string_values;
  j["values"] = c.values;
  j["prices"] = c.prices;
  j["research_prices"] = c.research_prices;
  j["heat_release"] = c.heat_release;
  j["technology_rate"] = c.technology_rate;
  j["research_money"] = c.research_money;
}

void to_json(Json& j, const Data::CharacteristicArray& a) { j = Json{{"value", a.value}}; }

bool ReadJson(const Json& value, Data::Characteristic& out, std::string& error, std::string_view path) {
  if (!JsonFields::ExpectObject(value, error, path)) return false;
  // The members go into a local record that is moved to `out` only after the last one has been
  // read. A fault in "research_money", for instance, leaves the caller's characteristic as it was,
  // although eight members were read by then.
  Data::Characteristic c;
  const bool ok = ReadJsonMember(value, "key", c.key, error, path) &&
                  ReadJsonMember(value, "max_level", c.max_level, error, path) &&
                  ReadJsonMember(value, "string_values", c.string_values, error, path) &&
                  ReadJsonMember(value, "values", c.values, error, path) &&
                  ReadJsonMember(value, "prices", c.prices, error, path) &&
                  ReadJsonMember(value, "research_prices", c.research_prices, error, path) &&
                  ReadJsonMember(value, "heat_release", c.heat_release, error, path) &&
                  ReadJsonMember(value, "technology_rate", c.technology_rate, error, path) &&
                  ReadJsonMember(value, "research_money", c.research_money, error, path);
  if (!ok) return false;
  out = std::move(c);
  return true;
}

// Expects the list one level down, as {"value": [...]}, which is the shape to_json gives it; a
// bare array fails at the object check.
bool ReadJson(const Json& value, Data::CharacteristicArray& out, std::string& error, std::string_view path) {
  if (!JsonFields::ExpectObject(value, error, path)) return false;
  Data::CharacteristicArray a;
  if (!ReadJsonMember(value, "value", a.value, error, path)) return false;
  out = std::move(a);
  return true;
}

// ---- Catalogue wrappers -------------------------------------------------------------

void to_json(Json& j, const Data::NewsComponentsArray1D& a) { j = Json{{"value", a.value}}; }
void to_json(Json& j, const Data::NewsComponentsArray2D& a) { j = Json{{"value", a.value}}; }
void to_json(Json& j, const Data::NewsComponentsArray3D& a) { j = Json{{"value", a.value}}; }

bool ReadJson(const Json& value, Data::NewsComponentsArray1D& out, std::string& error, std::string_view path) {
  return ReadJsonWrapper(value, out, error, path);
}
bool ReadJson(const Json& value, Data::NewsComponentsArray2D& out, std::string& error, std::string_view path) {
  return ReadJsonWrapper(value, out, error, path);
}
bool ReadJson(const Json& value, Data::NewsComponentsArray3D& out, std::string& error, std::string_view path) {
  return ReadJsonWrapper(value, out, error, path);
}

// ---- Save and settings records ------------------------------------------------------

void to_json(Json& j, const Data::SaveObject& s) {
  // The key names here, in the WriteJson overload for the same record and in its ReadJson have to
  // agree. A member added to the writers alone would be stored and then dropped at the next load.
  j = Json::object();
  j["Ints"] = s.Ints;
  j["Bools"] = s.Bools;
  j["Floats"] = s.Floats;
  j["Strings"] = s.Strings;
  j["Colors"] = s.Colors;
  j["Vectors"] = s.Vectors;
  j["Longs"] = s.Longs;
  j["IntArrays"] = s.IntArrays;
  j["LongArrays"] = s.LongArrays;
  j["StringArrays"] = s.StringArrays;
  j["MyEmployees"] = s.MyEmployees;
  j["FreeSearchEmployees"] = s.FreeSearchEmployees;
  j["PayedSearchEmployees"] = s.PayedSearchEmployees;
  j["PayedSearchGeneratedEmployees"] = s.PayedSearchGeneratedEmployees;
  j["NewsComponents"] = s.NewsComponents;
}

// The same settings members are listed again in WriteJson and ReadJson below, so a new kind of
// setting has to be added in all three.
void to_json(Json& j, const Data::SettingsObject& s) {
  j = Json::object();
  j["IntSettings"] = s.IntSettings;
  j["BoolSettings"] = s.BoolSettings;
  j["LongSettings"] = s.LongSettings;
  j["FloatSettings"] = s.FloatSettings;
  j["StringSettings"] = s.StringSettings;
  j["ColorSettings"] = s.ColorSettings;
  j["IntArraySettings"] = s.IntArraySettings;
}

void WriteJson(JsonWriter& w, const SharedIntArray& a) {
  w.BeginObject();
  w.Key("value");
  // The two branches make one temporary vector, which lives until the call returns. A null pointer
  // gives an empty list here too, so both ways of writing agree.
  WriteJson(w, a.value ? *a.value : std::vector<int32_t>{});
  w.EndObject();
}

// The entries are written by `a.text`, which takes the list together with `a.textStamps`, while
// the 2D and 3D arrays go through the general wrapper. The object with its single "value" member
// has to stay around them, because the reader looks for that shape.
void WriteJson(JsonWriter& w, const Data::NewsComponentsArray1D& a) {
  w.BeginObject();
  w.Key("value");
  a.text.Write(w, a.value, a.textStamps);
  w.EndObject();
}
void WriteJson(JsonWriter& w, const Data::NewsComponentsArray2D& a) { WriteValueWrapper(w, a); }
void WriteJson(JsonWriter& w, const Data::NewsComponentsArray3D& a) { WriteValueWrapper(w, a); }

// Writes straight to the writer without building a tree. SaveObjectToJson takes the result as one
// string, while SaveSlot passes a writer set to keep parts, so nothing here may rely on the text
// being in one piece. Each Key call has to be followed by exactly one value.
void WriteJson(JsonWriter& w, const Data::SaveObject& s) {
  w.BeginObject();
  w.Key("Ints");
  WriteJson(w, s.Ints);
  w.Key("Bools");
  WriteJson(w, s.Bools);
  w.Key("Floats");
  WriteJson(w, s.Floats);
  w.Key("Strings");
  WriteJson(w, s.Strings);
  w.Key("Colors");
  WriteJson(w, s.Colors);
  w.Key("Vectors");
  WriteJson(w, s.Vectors);
  w.Key("Longs");
  WriteJson(w, s.Longs);
  w.Key("IntArrays");
  WriteJson(w, s.IntArrays);
  w.Key("LongArrays");
  WriteJson(w, s.LongArrays);
  w.Key("StringArrays");
  WriteJson(w, s.StringArrays);
  w.Key("MyEmployees");
  // The employee lists are held as Json trees and not as typed records, hence the tree writer for
  // these four members.
  WriteJsonTree(w, s.MyEmployees);
  w.Key("FreeSearchEmployees");
  WriteJsonTree(w, s.FreeSearchEmployees);
  w.Key("PayedSearchEmployees");
  WriteJsonTree(w, s.PayedSearchEmployees);
  w.Key("PayedSearchGeneratedEmployees");
  WriteJsonTree(w, s.PayedSearchGeneratedEmployees);
  w.Key("NewsComponents");
  WriteJson(w, s.NewsComponents);
  w.EndObject();
}

// Saving, copying and deleting a slot each store this text in the same transaction as the slot
// texts, so the slot list in it matches the slots.
void WriteJson(JsonWriter& w, const Data::SettingsObject& s) {
  w.BeginObject();
  w.Key("IntSettings");
  WriteJson(w, s.IntSettings);
  w.Key("BoolSettings");
  WriteJson(w, s.BoolSettings);
  w.Key("LongSettings");
  WriteJson(w, s.LongSettings);
  w.Key("FloatSettings");
  WriteJson(w, s.FloatSettings);
  w.Key("StringSettings");
  WriteJson(w, s.StringSettings);
  w.Key("ColorSettings");
  WriteJson(w, s.ColorSettings);
  w.Key("IntArraySettings");
  WriteJson(w, s.IntArraySettings);
  w.EndObject();
}

namespace {
// Member `name` of `object`, an employee list, read as ReadJsonMember reads a
// member: management's reader checks its records and gives the list as
// management writes it; without that reader the list is kept as it stands.
bool ReadEmployeeList(const Json& object, const char* name, Json& out, std::string& error, std::string_view path) {
  // A missing or null list is no error: `out` keeps what it had, which for a new SaveObject is its
  // default. A value of another kind, such as a number, goes on to the check and can fail there.
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return true;
  if (Data::ReadEmployeeList(*it, out, error)) return true;
  // The message from below starts with a colon, as in ": expected an array", so the member's path
  // is put in front of it to say which list was wrong.
  error = JsonFields::MemberPath(path, name) + error;
  return false;
}
}  // namespace

// How strict this is depends on whether the hook is set. With it, the hook decides whether the
// list is accepted and what is kept; without it, any array passes, whatever its entries hold. A
// slot parsed before the hook is set is thus checked less closely than one parsed after.
bool Data::ReadEmployeeList(const Json& stored, Json& written, std::string& error) {
  const auto& readList = EmployeeHooks().readList;
  if (readList) return readList(stored, written, error);
  if (!stored.is_array()) {
    error = ": expected an array";
    return false;
  }
  written = stored;
  return true;
}

bool ReadJson(const Json& value, Data::SaveObject& out, std::string& error, std::string_view path) {
  if (!JsonFields::ExpectObject(value, error, path)) return false;
  Data::SaveObject s;
  // The chain stops at the first member that fails, so `error` describes that one and the later
  // members are not looked at.
  const bool ok =
      ReadJsonMember(value, "Ints", s.Ints, error, path) && ReadJsonMember(value, "Bools", s.Bools, error, path) &&
      ReadJsonMember(value, "Floats", s.Floats, error, path) &&
      ReadJsonMember(value, "Strings", s.Strings, error, path) &&
      ReadJsonMember(value, "Colors", s.Colors, error, path) &&
      ReadJsonMember(value, "Vectors", s.Vectors, error, path) &&
      ReadJsonMember(value, "Longs", s.Longs, error, path) &&
      ReadJsonMember(value, "IntArrays", s.IntArrays, error, path) &&
      ReadJsonMember(value, "LongArrays", s.LongArrays, error, path) &&
      ReadJsonMember(value, "StringArrays", s.StringArrays, error, path) &&
      ReadEmployeeList(value, "MyEmployees", s.MyEmployees, error, path) &&
      ReadEmployeeList(value, "FreeSearchEmployees", s.FreeSearchEmployees, error, path) &&
      ReadEmployeeList(value, "PayedSearchEmployees", s.PayedSearchEmployees, error, path) &&
      ReadEmployeeList(value, "PayedSearchGeneratedEmployees", s.PayedSearchGeneratedEmployees, error, path) &&
      ReadJsonMember(value, "NewsComponents", s.NewsComponents, error, path);
  if (!ok) return false;
  out = std::move(s);
  return true;
}

// Follows the same rule as the save record: the caller's settings change only when the whole chain
// has succeeded.
bool ReadJson(const Json& value, Data::SettingsObject& out, std::string& error, std::string_view path) {
  if (!JsonFields::ExpectObject(value, error, path)) return false;
  Data::SettingsObject s;
  const bool ok = ReadJsonMember(value, "IntSettings", s.IntSettings, error, path) &&
                  ReadJsonMember(value, "BoolSettings", s.BoolSettings, error, path) &&
                  ReadJsonMember(value, "LongSettings", s.LongSettings, error, path) &&
                  ReadJsonMember(value, "FloatSettings", s.FloatSettings, error, path) &&
                  ReadJsonMember(value, "StringSettings", s.StringSettings, error, path) &&
                  ReadJsonMember(value, "ColorSettings", s.ColorSettings, error, path) &&
                  ReadJsonMember(value, "IntArraySettings", s.IntArraySettings, error, path);
  if (!ok) return false;
  out = std::move(s);
  return true;
}

// Gives the whole record as one string, which ParseSaveObject can read back.
std::string Data::SaveObjectToJson(const SaveObject& record) {
  JsonWriter w;
  WriteJson(w, record);
  return w.Take();
}

std::string Data::SettingsObjectToJson(const SettingsObject& record) {
  JsonWriter w;
  WriteJson(w, record);
  return w.Take();
}

namespace {
// Turns a text into a record in two steps, first text to tree, then tree to record, and moves the
// result to `out` last. Failure at either step returns false with a message and leaves `out`
// alone.
template <typename Record>
bool ParseRecord(std::string_view text, Record& out, std::string& error) {
  // Start-up checks slot after slot and expects false for a bad one, so that it can keep the text
  // aside and go on. An exception let through here would end that walk.
  try {
    Json j;
    if (!JsonFields::ParseText(text, j, error)) return false;
    Record r;
    // The path starts empty because the record is the root of the text; TopLevelError then adjusts
    // the message for that case.
    if (!ReadJson(j, r, error, "")) {
      error = JsonFields::TopLevelError(error);
      return false;
    }
    out = std::move(r);
    return true;
  } catch (const std::exception& e) {  // out of memory and the like: still an unreadable text
    error = e.what();
    return false;
  }
}
}  // namespace

// The game's own texts go straight into the record; any other text, and
// every text that cannot be read, through the tree (see slot_text_reader.h).
bool Data::ParseSaveObject(std::string_view text, SaveObject& out, std::string& error) {
  // The direct reader reports no reason when it declines a text, so the tree reader runs next and
  // either succeeds or supplies the message. When the direct reader succeeds, `error` is not
  // touched, so it means something only after a false result.
  return SlotTextReader::ReadSaveObject(text, out) || ParseRecord(text, out, error);
}
// The order matters as it does for slots: the tree reader has to come second, since it is the one
// that fills `error` for LoadSettingsAtStart to log.
bool Data::ParseSettingsObject(std::string_view text, SettingsObject& out, std::string& error) {
  return SlotTextReader::ReadSettingsObject(text, out) || ParseRecord(text, out, error);
}
// Skips the direct reader, so the result and the message come from the tree alone, even for a text
// the direct reader would take.
bool Data::ParseSaveObjectByTree(std::string_view text, SaveObject& out, std::string& error) {
  return ParseRecord(text, out, error);
}
bool Data::ParseSettingsObjectByTree(std::string_view text, SettingsObject& out, std::string& error) {
  return ParseRecord(text, out, error);
}
