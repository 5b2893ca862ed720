// A direct JSON text writer for the big records (a save slot holds tens of
// thousands of values): it appends tokens to one string instead of building a
// document first, several times faster than going through a JSON tree. The
// text it makes reads back exactly like the tree form of the same record.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The name of the next member of the open object.
  void Key(std::string_view name);
  void Int(int64_t value);
  // Shortest digits that read back as the same float; NaN as 0 and infinities
  // as the largest float, as JsonFields::FloatValue.
  void Float(float value);
  // Shortest digits that read back as the same double; NaN as 0 and
  // infinities as the largest double. A float widened to a double (as
  // JsonFields::FloatValue makes it) gets the very digits Float gives it.
  void Double(double value);
  void UInt(uint64_t value);
  void Null();
  void Bool(bool value);
  // A JSON string; bytes that are not valid UTF-8 become U+FFFD, so a text cut
  // in the middle of a character can never make a save unwritable.
  void String(std::string_view value);

  const std::string& Text() const { return out_; }
  std::string Take() { return std::move(out_); }
  void Reserve(size_t bytes) { out_.reserve(bytes); }

 private:
  void Separate();
  // A number in its shortest digits (to_chars).
  template <typename Number>
  void Digits(Number value);
  std::string out_;
  bool needComma_ = false;
};

// One WriteJson overload per saved type, beside its to_json; these are the
// plain values and arrays.
inline void WriteJson(JsonWriter& w, int32_t v) { w.Int(v); }
inline void WriteJson(JsonWriter& w, int64_t v) { w.Int(v); }
inline void WriteJson(JsonWriter& w, float v) { w.Float(v); }
inline void WriteJson(JsonWriter& w, bool v) { w.Bool(v); }
inline void WriteJson(JsonWriter& w, const std::string& v) { w.String(v); }

template <typename T>
void WriteJson(JsonWriter& w, const std::vector<T>& values) {
  w.BeginArray();
  for (const T& v : values) WriteJson(w, v);
  w.EndArray();
}

// A JSON tree (records kept in their saved form), members in their order.
void WriteJsonTree(JsonWriter& w, const nlohmann::ordered_json& value);

// Writes a one-field wrapper record ({"value": ...}) whose field is `value`.
template <typename Wrapper>
void WriteValueWrapper(JsonWriter& w, const Wrapper& a) {
  w.BeginObject();
  w.Key("value");
  WriteJson(w, a.value);
  w.EndObject();
}
