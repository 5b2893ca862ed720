// JSON of the store's small value types.
#include "state/value_types.h"

using JsonFields::FloatValue;

// These member names must match the ones in WriteJson and ReadJson: a reader leaves an absent
// member at its default, so a renamed channel would load as 0 without an error.
void to_json(Json& j, const Color& c) {
  j = Json::object();
  j["r"] = FloatValue(c.r);
  j["g"] = FloatValue(c.g);
  j["b"] = FloatValue(c.b);
  j["a"] = FloatValue(c.a);
}

void to_json(Json& j, const Vector2& v) {
  j = Json::object();
  j["x"] = FloatValue(v.x);
  j["y"] = FloatValue(v.y);
}

// The inner braces pair the name with the array, which makes the outer list a one-member object.
void to_json(Json& j, const IntArray& a) { j = Json{{"value", a.value}}; }
void to_json(Json& j, const LongArray& a) { j = Json{{"value", a.value}}; }
void to_json(Json& j, const StringArray& a) { j = Json{{"value", a.value}}; }

// Each Key call must be followed directly by its value, between BeginObject and EndObject.
void WriteJson(JsonWriter& w, const Color& c) {
  w.BeginObject();
  w.Key("r");
  w.Float(c.r);
  w.Key("g");
  w.Float(c.g);
  w.Key("b");
  w.Float(c.b);
  w.Key("a");
  w.Float(c.a);
  w.EndObject();
}

void WriteJson(JsonWriter& w, const Vector2& v) {
  w.BeginObject();
  w.Key("x");
  w.Float(v.x);
  w.Key("y");
  w.Float(v.y);
  w.EndObject();
}

void WriteJson(JsonWriter& w, const IntArray& a) { WriteValueWrapper(w, a); }
void WriteJson(JsonWriter& w, const LongArray& a) { WriteValueWrapper(w, a); }
void WriteJson(JsonWriter& w, const StringArray& a) { WriteValueWrapper(w, a); }

// Fills a local colour first, so a failure on "b" leaves `out` untouched although "r" and "g" were
// already read. On success the whole of `out` is replaced: a channel absent from the input becomes
// 0, not its former value.
bool ReadJson(const Json& value, Color& out, std::string& error, std::string_view path) {
  if (!JsonFields::ExpectObject(value, error, path)) return false;
  Color c;
  // The || chain stops at the first member that fails, so later ones cannot overwrite its error.
  if (!ReadJsonMember(value, "r", c.r, error, path) || !ReadJsonMember(value, "g", c.g, error, path) ||
      !ReadJsonMember(value, "b", c.b, error, path) || !ReadJsonMember(value, "a", c.a, error, path))
    return false;
  out = c;
  return true;
}

bool ReadJson(const Json& value, Vector2& out, std::string& error, std::string_view path) {
  if (!JsonFields::ExpectObject(value, error, path)) return false;
  Vector2 v;
  if (!ReadJsonMember(value, "x", v.x, error, path) || !ReadJsonMember(value, "y", v.y, error, path)) return false;
  out = v;
  return true;
}

// The array readers hand `out` straight to ReadJsonWrapper, with no local copy in between.
bool ReadJson(const Json& value, IntArray& out, std::string& error, std::string_view path) {
  return ReadJsonWrapper(value, out, error, path);
}
bool ReadJson(const Json& value, LongArray& out, std::string& error, std::string_view path) {
  return ReadJsonWrapper(value, out, error, path);
}
bool ReadJson(const Json& value, StringArray& out, std::string& error, std::string_view path) {
  return ReadJsonWrapper(value, out, error, path);
}
