// Careful JSON readers shared by every saved record (see json_fields.h).
#include "state/json_fields.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/safe_json.h"

namespace JsonFields {

Json FloatValue(float value) {
  if (std::isnan(value)) return Json(0.0);
  if (std::isinf(value)) value = value > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
  // The shortest text that reads back as this float, widened to the double of
  // that text, so the written digits stay short and the value exact.
  // from_chars reads the digits as the C locale does, and much faster than
  // strtod (a save turns every float of the staff's records this way).
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof(buf), value);
  double widened = 0.0;
  std::from_chars(buf, res.ptr, widened);
  return Json(widened);
}

bool ExpectObject(const Json& value, std::string& error, std::string_view path) {
  if (value.is_object()) return true;
  error = std::string(path) + ": expected an object";
  return false;
}

bool ParseText(std::string_view text, Json& out, std::string& error) { return SafeJson::Parse(text, out, error); }

std::string MemberPath(std::string_view path, std::string_view name) {
  std::string p(path);
  p += '.';
  p += name;
  return p;
}

std::string TopLevelError(std::string_view error) {
  if (!error.empty() && error.front() == '.') return std::string(error.substr(1));
  if (!error.empty() && error.front() == ':') return "text" + std::string(error);
  return std::string(error);
}

}  // namespace JsonFields

namespace {

bool Fail(std::string& error, std::string_view path, const char* what) {
  error = std::string(path) + ": " + what;
  return false;
}

// Any JSON integer that fits T; a float counts only when it is a whole number
// in range (some writers put 3.0 for 3).
template <typename T>
bool ReadInteger(const Json& value, T& out, std::string& error, std::string_view path) {
  if (value.is_number_integer() && !value.is_number_unsigned()) {
    const int64_t v = value.get<int64_t>();
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
      return Fail(error, path, "number out of range");
    out = static_cast<T>(v);
    return true;
  }
  if (value.is_number_unsigned()) {
    const uint64_t v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return Fail(error, path, "number out of range");
    out = static_cast<T>(v);
    return true;
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(std::numeric_limits<T>::min()) ||
        d >= -static_cast<double>(std::numeric_limits<T>::min()))
      return Fail(error, path, "expected a whole number");
    out = static_cast<T>(d);
    return true;
  }
  return Fail(error, path, "expected a number");
}

}  // namespace

bool ReadJson(const Json& value, int32_t& out, std::string& error, std::string_view path) {
  return ReadInteger(value, out, error, path);
}

bool ReadJson(const Json& value, int64_t& out, std::string& error, std::string_view path) {
  return ReadInteger(value, out, error, path);
}

bool JsonFields::FloatOfNumber(double d, float& out) {
  // The shortest text of the largest float reads back a hair above it as a
  // double; anything that still rounds to it counts as it.
  constexpr double kFloatEdge = 3.4028235677973366e38;
  constexpr double kMax = std::numeric_limits<float>::max();
  if (!std::isfinite(d) || std::fabs(d) >= kFloatEdge) return false;
  if (d > kMax) d = kMax;
  if (d < -kMax) d = -kMax;
  out = static_cast<float>(d);
  return true;
}

bool ReadJson(const Json& value, float& out, std::string& error, std::string_view path) {
  if (!value.is_number()) return Fail(error, path, "expected a number");
  if (!JsonFields::FloatOfNumber(value.get<double>(), out)) return Fail(error, path, "number out of range");
  return true;
}

bool ReadJson(const Json& value, bool& out, std::string& error, std::string_view path) {
  if (value.is_boolean()) {
    out = value.get<bool>();
    return true;
  }
  if (value.is_number_integer()) {  // 0 / 1 from writers that have no booleans
    out = value.get<int64_t>() != 0;
    return true;
  }
  return Fail(error, path, "expected true or false");
}

bool ReadJson(const Json& value, std::string& out, std::string& error, std::string_view path) {
  if (!value.is_string()) return Fail(error, path, "expected a text");
  out = value.get<std::string>();
  return true;
}
