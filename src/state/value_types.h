// The small value types that the game's store keeps besides plain numbers and
// texts: colours, 2-D vectors and the one-field array wrappers that let arrays
// be values of a map (and fields of saved records such as a market product).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/json_fields.h"
#include "state/json_writer.h"

// An RGBA colour with float channels 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
  bool operator==(const Color&) const = default;
};

// Blends two colours channel by channel, for tweened colours; a `t` past 0..1
// carries on past the ends.
inline Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A 2-D vector of floats.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;
  bool operator==(const Vector2&) const = default;
};

// An array of 32-bit integers as one saved value.
struct IntArray {
  std::vector<int32_t> value;
  bool operator==(const IntArray&) const = default;
};

// An array of 64-bit integers as one saved value.
struct LongArray {
  std::vector<int64_t> value;
  bool operator==(const LongArray&) const = default;
};

// An array of texts as one saved value (also the cloud copy's payload).
struct StringArray {
  std::vector<std::string> value;
  bool operator==(const StringArray&) const = default;
};

// Maps of colours and vectors are small and their float fields would need
// comparing by bits: they are written anew each time.
template <>
struct CachesJsonText<Color> : std::false_type {};
template <>
struct CachesJsonText<Vector2> : std::false_type {};

// JSON forms: {"r","g","b","a"}, {"x","y"} and {"value":[...]}.
void to_json(Json& j, const Color& c);
void to_json(Json& j, const Vector2& v);
void to_json(Json& j, const IntArray& a);
void to_json(Json& j, const LongArray& a);
void to_json(Json& j, const StringArray& a);

void WriteJson(JsonWriter& w, const Color& c);
void WriteJson(JsonWriter& w, const Vector2& v);
void WriteJson(JsonWriter& w, const IntArray& a);
void WriteJson(JsonWriter& w, const LongArray& a);
void WriteJson(JsonWriter& w, const StringArray& a);

// Careful readers: absent members keep their defaults.
bool ReadJson(const Json& value, Color& out, std::string& error, std::string_view path);
bool ReadJson(const Json& value, Vector2& out, std::string& error, std::string_view path);
bool ReadJson(const Json& value, IntArray& out, std::string& error, std::string_view path);
bool ReadJson(const Json& value, LongArray& out, std::string& error, std::string_view path);
bool ReadJson(const Json& value, StringArray& out, std::string& error, std::string_view path);
