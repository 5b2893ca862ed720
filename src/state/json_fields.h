// Careful readers and writers for the JSON of saved records. Stored texts come
// from outside (an old save, the cloud copy, a hand-edited file), so every read
// here reports a wrong type or an out-of-range number as an error text instead
// of throwing, and a member that is absent simply keeps the record's default
// (older saves lack fields that newer versions added).
//
// Each saved type has one `ReadJson(value, out, error, path)` overload beside
// its `to_json`; `path` names the value in the error text
// ("MyEmployees[2].salary"). A reader answers false and fills `error` when the
// value has the wrong type or does not fit the field.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

using Json = nlohmann::ordered_json;

namespace JsonFields {

// A float as JSON: written with the shortest digits that read back as the very
// same float ("0.1", not "0.10000000149011612"). JSON has no NaN or infinity,
// so NaN is written as 0 and infinities as the largest finite float.
Json FloatValue(float value);

// The float a JSON number of value `d` is read as: false when no float holds
// it (a number that rounds to the largest float counts as it).
bool FloatOfNumber(double d, float& out);

// Checks that `value` is an object, filling `error` when it is not.
bool ExpectObject(const Json& value, std::string& error, std::string_view path);

// Parses a whole text without throwing (SafeJson::Parse: depth-limited); a
// text that is not JSON, or nests too deeply, answers false with the reason
// in `error`.
bool ParseText(std::string_view text, Json& out, std::string& error);

// "path.name". Readers of nested values pass an empty path and put the
// place of a failure in front of the inner error on the way out, so nothing
// is built while a text reads fine.
std::string MemberPath(std::string_view path, std::string_view name);

// The finished error text of a read from the top: ".Ints.values[0]: ..."
// becomes "Ints.values[0]: ...", ": ..." becomes "text: ...".
std::string TopLevelError(std::string_view error);

}  // namespace JsonFields

bool ReadJson(const Json& value, int32_t& out, std::string& error, std::string_view path);
bool ReadJson(const Json& value, int64_t& out, std::string& error, std::string_view path);
bool ReadJson(const Json& value, float& out, std::string& error, std::string_view path);
bool ReadJson(const Json& value, bool& out, std::string& error, std::string_view path);
bool ReadJson(const Json& value, std::string& out, std::string& error, std::string_view path);

// A JSON array whose elements each go through their own ReadJson.
template <typename T>
bool ReadJson(const Json& value, std::vector<T>& out, std::string& error, std::string_view path) {
  if (!value.is_array()) {
    error = std::string(path) + ": expected an array";
    return false;
  }
  std::vector<T> items;
  items.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    T item{};
    if (!ReadJson(value[i], item, error, {})) {
      error = std::string(path) + "[" + std::to_string(i) + "]" + error;
      return false;
    }
    items.push_back(std::move(item));
  }
  out = std::move(items);
  return true;
}

// Reads member `name` of `object` into `out` when it is present; an absent (or
// null) member leaves `out` untouched and succeeds.
template <typename T>
bool ReadJsonMember(const Json& object, const char* name, T& out, std::string& error, std::string_view path) {
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return true;
  if (ReadJson(*it, out, error, {})) return true;
  error = JsonFields::MemberPath(path, name) + error;
  return false;
}

// Reads a record that wraps one member, "value", into `out` (the saved form
// of the typed lists); `out` is untouched when it cannot be read.
template <typename Wrapper>
bool ReadJsonWrapper(const Json& value, Wrapper& out, std::string& error, std::string_view path) {
  if (!JsonFields::ExpectObject(value, error, path)) return false;
  Wrapper w;
  if (!ReadJsonMember(value, "value", w.value, error, path)) return false;
  out = std::move(w);
  return true;
}
