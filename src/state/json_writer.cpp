// Direct JSON text writing (see json_writer.h).
#include "state/json_writer.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "state/utf8.h"

// The comma goes in front of a value rather than behind it, so a closing bracket never follows a
// stray comma. needComma_ is true while a finished value stands before the write position.
void JsonWriter::Separate() {
  if (needComma_) out_.push_back(',');
}

void JsonWriter::BeginObject() {
  Separate();
  out_.push_back('{');
  needComma_ = false;
}

void JsonWriter::EndObject() {
  out_.push_back('}');
  // The closed object is itself a finished value of whatever encloses it, so one flag serves every
  // depth without a stack.
  needComma_ = true;
}

void JsonWriter::BeginArray() {
  Separate();
  out_.push_back('[');
  needComma_ = false;
}

void JsonWriter::EndArray() {
  out_.push_back(']');
  needComma_ = true;
}

// String escapes the name and puts the comma before it; clearing needComma_ afterwards keeps a
// comma from landing between the colon and the value.
void JsonWriter::Key(std::string_view name) {
  String(name);
  out_.push_back(':');
  needComma_ = false;
}

template <typename Number>
void JsonWriter::Digits(Number value) {
  Separate();
  // 32 characters are enough for every number type used here: a 64-bit integer takes at most 20, a
  // double at most 24, as in -2.2250738585072014e-308.
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof(buf), value);
  out_.append(buf, res.ptr);
  needComma_ = true;
}

void JsonWriter::Int(int64_t value) { Digits(value); }

void JsonWriter::Float(float value) {
  Separate();
  if (std::isnan(value)) value = 0.0f;
  if (std::isinf(value)) value = value > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof(buf), value);
  out_.append(buf, res.ptr);
  needComma_ = true;
}

void JsonWriter::Double(double value) {
  if (std::isnan(value)) value = 0.0;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
  Digits(value);
}

void JsonWriter::UInt(uint64_t value) { Digits(value); }

void JsonWriter::Null() {
  Separate();
  out_.append("null");
  needComma_ = true;
}

void JsonWriter::Elements(std::string_view text) {
  // An empty text must not reach Separate: after a first element it would leave "[1,]".
  if (text.empty()) return;
  Separate();
  // The text goes in unescaped and unchecked, so it must already be valid elements without a comma
  // at either end.
  out_.append(text);
  needComma_ = true;
}

void JsonWriter::Elements(const std::shared_ptr<const LazyText>& text) {
  if (!text) return;
  if (!keepParts_) {
    Elements(text->Get());
    return;
  }
  // An empty run is never kept: every run holds at least one element.
  Separate();
  // The offset is taken after the comma is written. Two runs in one array leave "[,]" in out_,
  // with inserts at 1 and 2.
  inserts_.emplace_back(out_.size(), text);
  needComma_ = true;
}

// The offsets in inserts count bytes of own, so the two have to leave the writer together.
TextParts JsonWriter::TakeParts() {
  TextParts parts;
  parts.own = std::move(out_);
  parts.inserts = std::move(inserts_);
  return parts;
}

void JsonWriter::Bool(bool value) {
  Separate();
  out_.append(value ? "true" : "false");
  needComma_ = true;
}

void JsonWriter::String(std::string_view value) {
  Separate();
  out_.push_back('"');
  static const char* kHex = "0123456789abcdef";
  // The header has no increment because each branch moves i on by what it consumed.
  for (size_t i = 0; i < value.size();) {
    // Plain characters go over in one piece; only the others are looked at.
    size_t plain = i;
    while (plain < value.size()) {
      // Without the unsigned cast, bytes from 0x80 up could compare as negative and be taken for
      // control characters.
      const auto p = static_cast<unsigned char>(value[plain]);
      if (p < 0x20 || p >= 0x80 || p == '"' || p == '\\') break;
      ++plain;
    }
    if (plain > i) {
      out_.append(value.data() + i, plain - i);
      i = plain;
      continue;
    }
    const auto c = static_cast<unsigned char>(value[i]);
    if (c >= 0x80) {
      // A malformed byte becomes the replacement character, so the save
      // stays valid JSON.
      const Utf8::CodePoint cp = Utf8::Decode(value, i);
      if (cp.valid) {
        out_.append(value.data() + i, cp.length);
      } else {
        out_.append("\xEF\xBF\xBD");
      }
      i += cp.length;
      continue;
    }
    switch (c) {
      case '"':
        out_.append("\\\"");
        break;
      case '\\':
        out_.append("\\\\");
        break;
      case '\b':
        out_.append("\\b");
        break;
      case '\f':
        out_.append("\\f");
        break;
      case '\n':
        out_.append("\\n");
        break;
      case '\r':
        out_.append("\\r");
        break;
      case '\t':
        out_.append("\\t");
        break;
      default:
        if (c < 0x20) {
          out_.append("\\u00");
          out_.push_back(kHex[c >> 4]);
          out_.push_back(kHex[c & 0xF]);
        } else {
          out_.push_back(static_cast<char>(c));
        }
    }
    ++i;
  }
  out_.push_back('"');
  needComma_ = true;
}

// Walks the tree depth first, calling itself for each member and element; the writer places the
// commas.
void WriteJsonTree(JsonWriter& w, const nlohmann::ordered_json& value) {
  using Type = nlohmann::ordered_json::value_t;
  switch (value.type()) {
    case Type::object:
      w.BeginObject();
      for (auto it = value.begin(); it != value.end(); ++it) {
        w.Key(it.key());
        WriteJsonTree(w, it.value());
      }
      w.EndObject();
      break;
    case Type::array:
      w.BeginArray();
      for (const auto& item : value) WriteJsonTree(w, item);
      w.EndArray();
      break;
    case Type::string:
      w.String(value.get_ref<const std::string&>());
      break;
    case Type::boolean:
      w.Bool(value.get<bool>());
      break;
    case Type::number_integer:
      w.Int(value.get<int64_t>());
      break;
    // Unsigned numbers have their own case because one above the int64_t maximum would come out
    // negative through Int.
    case Type::number_unsigned:
      w.UInt(value.get<uint64_t>());
      break;
    case Type::number_float:
      w.Double(value.get<double>());
      break;
    default:  // null, and binary values, which no text can hold
      w.Null();
      break;
  }
}
