// The quick reader of slot and settings texts (see slot_text_reader.h).
//
// Every rule here is the tree reader's, or stricter: a value is taken only
// when the tree reader would take it and read it to the same field. What
// the tree reader would also take but reads in a way not copied here (a
// number with a fraction in a whole-number field, an escaped surrogate, a
// member given twice, a byte-order mark) sends the whole text to it.
#include "state/slot_text_reader.h"

#include <array>
#include <charconv>
#include <cstring>
#include <exception>
#include <utility>

#include "platform/safe_json.h"
#include "state/utf8.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
// A character that stands for itself in a JSON string: printable ASCII but
// the quote and the backslash.
bool IsPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

class Reader {
 public:
  explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool AtEnd() {
    SkipSpace();
    return p_ == end_;
  }

  bool Take(char c) {
    SkipSpace();
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }

  bool TakeNull() {
    SkipSpace();
    if (end_ - p_ < 4 || std::memcmp(p_, "null", 4) != 0) return false;
    p_ += 4;
    return true;
  }

  // An object whose members `member(name)` reads one by one; it answers
  // false for a name it does not take.
  template <typename F>
  bool Object(F&& member) {
    if (!Take('{')) return false;
    if (Take('}')) return true;
    do {
      std::string_view name;
      if (!Name(name) || !member(name)) return false;
    } while (Take(','));
    return Take('}');
  }

  template <typename F>
  bool Array(F&& element) {
    if (!Take('[')) return false;
    if (Take(']')) return true;
    do {
      if (!element()) return false;
    } while (Take(','));
    return Take(']');
  }

  bool String(std::string& out) {
    SkipSpace();
    if (p_ == end_ || *p_ != '"') return false;
    const char* start = ++p_;
    // Plain characters are taken in one piece; the others one by one.
    while (p_ != end_) {
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        out.assign(start, p_);
        ++p_;
        return true;
      }
      if (!IsPlain(c)) break;
      ++p_;
    }
    out.assign(start, p_);
    while (p_ != end_) {
      const char* plain = p_;
      while (p_ != end_ && IsPlain(static_cast<unsigned char>(*p_))) ++p_;
      out.append(plain, p_);
      if (p_ == end_) break;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;  // JSON has no raw control characters in strings
      if (c == '\\') {
        if (!Escape(out)) return false;
      } else {
        const Utf8::CodePoint cp = Utf8::Decode(std::string_view(p_, static_cast<size_t>(end_ - p_)), 0);
        if (!cp.valid) return false;
        out.append(p_, cp.length);
        p_ += cp.length;
      }
    }
    return false;
  }

  // A whole number read as the tree reader reads one into an integer
  // field; a fraction or an exponent is left to the tree reader.
  template <typename T>
  bool Integer(T& out) {
    const char* first = nullptr;
    bool whole = false;
    if (!Number(first, whole) || !whole) return false;
    const auto res = std::from_chars(first, p_, out);
    return res.ec == std::errc() && res.ptr == p_;
  }

  bool Float(float& out) {
    const char* first = nullptr;
    bool whole = false;
    if (!Number(first, whole)) return false;
    // The tree keeps a whole number as a 64-bit integer when one holds it
    // (so "-0" is 0), and any other number as the nearest double.
    double d = 0;
    int64_t i = 0;
    uint64_t u = 0;
    if (whole && std::from_chars(first, p_, i).ec == std::errc()) {
      d = static_cast<double>(i);
    } else if (whole && *first != '-' && std::from_chars(first, p_, u).ec == std::errc()) {
      d = static_cast<double>(u);
    } else {
      const auto res = std::from_chars(first, p_, d);
      if (res.ec != std::errc() || res.ptr != p_) return false;
    }
    return JsonFields::FloatOfNumber(d, out);
  }

  // The next value as text, for the records the tree reader reads anyway:
  // its extent is found by matching brackets outside strings, and the tree
  // reader then checks the text itself.
  bool RawValue(std::string_view& out) {
    SkipSpace();
    const char* first = p_;
    if (p_ == end_) return false;
    if (*p_ == '"') {
      if (!SkipString()) return false;
    } else if (*p_ == '[' || *p_ == '{') {
      int depth = 0;
      do {
        if (*p_ == '"') {
          if (!SkipString()) return false;
          continue;
        }
        if (*p_ == '[' || *p_ == '{') ++depth;
        if (*p_ == ']' || *p_ == '}') --depth;
        ++p_;
      } while (depth > 0 && p_ != end_);
      if (depth != 0) return false;
    } else {
      while (p_ != end_ && *p_ != ',' && *p_ != '}' && *p_ != ']' && !IsSpace(*p_)) ++p_;
    }
    out = std::string_view(first, static_cast<size_t>(p_ - first));
    return !out.empty();
  }

 private:
  void SkipSpace() {
    while (p_ != end_ && IsSpace(*p_)) ++p_;
  }

  // A member's name; the game's names are plain, without escapes.
  bool Name(std::string_view& out) {
    SkipSpace();
    if (p_ == end_ || *p_ != '"') return false;
    const char* start = ++p_;
    while (p_ != end_ && *p_ != '"') {
      const auto c = static_cast<unsigned char>(*p_);
      if (c < 0x20 || c == '\\' || c >= 0x80) return false;
      ++p_;
    }
    if (p_ == end_) return false;
    out = std::string_view(start, static_cast<size_t>(p_ - start));
    ++p_;
    return Take(':');
  }

  bool Escape(std::string& out) {
    if (end_ - p_ < 2) return false;
    const char c = p_[1];
    p_ += 2;
    switch (c) {
      case '"':
      case '\\':
      case '/':
        out.push_back(c);
        return true;
      case 'b':
        out.push_back('\b');
        return true;
      case 'f':
        out.push_back('\f');
        return true;
      case 'n':
        out.push_back('\n');
        return true;
      case 'r':
        out.push_back('\r');
        return true;
      case 't':
        out.push_back('\t');
        return true;
      case 'u': {
        if (end_ - p_ < 4) return false;
        uint32_t cp = 0;
        for (int k = 0; k < 4; ++k, ++p_) {
          const char h = *p_;
          const int digit = IsDigit(h)               ? h - '0'
                            : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                            : (h >= 'A' && h <= 'F') ? h - 'A' + 10
                                                     : -1;
          if (digit < 0) return false;
          cp = cp * 16 + static_cast<uint32_t>(digit);
        }
        // Surrogates (pairs or lone halves) are the tree reader's.
        if (cp >= 0xD800 && cp <= 0xDFFF) return false;
        Utf8::Append(out, cp);
        return true;
      }
      default:
        return false;
    }
  }

  bool SkipString() {
    ++p_;
    while (p_ != end_) {
      if (*p_ == '\\') {
        if (end_ - p_ < 2) return false;
        p_ += 2;
      } else if (*p_++ == '"') {
        return true;
      }
    }
    return false;
  }

  // A number in JSON's grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  bool Number(const char*& first, bool& whole) {
    SkipSpace();
    first = p_;
    if (p_ != end_ && *p_ == '-') ++p_;
    if (p_ == end_ || !IsDigit(*p_)) return false;
    if (*p_ == '0')
      ++p_;
    else
      SkipDigits();
    whole = true;
    if (p_ != end_ && *p_ == '.') {
      whole = false;
      ++p_;
      if (p_ == end_ || !IsDigit(*p_)) return false;
      SkipDigits();
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      whole = false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !IsDigit(*p_)) return false;
      SkipDigits();
    }
    return true;
  }
  void SkipDigits() {
    while (p_ != end_ && IsDigit(*p_)) ++p_;
  }

  const char* p_;
  const char* end_;
};

// ---- Values -------------------------------------------------------------------------

// An employee list of the slot, read by the tree reader as before.
struct EmployeeList {
  Json& list;
};

bool Read(Reader& r, int32_t& v) { return r.Integer(v); }
bool Read(Reader& r, int64_t& v) { return r.Integer(v); }
bool Read(Reader& r, float& v) { return r.Float(v); }
bool Read(Reader& r, std::string& v) { return r.String(v); }
bool Read(Reader& r, Color& c);
bool Read(Reader& r, Vector2& v);
bool Read(Reader& r, IntArray& a);
bool Read(Reader& r, LongArray& a);
bool Read(Reader& r, StringArray& a);
bool Read(Reader& r, SharedIntArray& a);
bool Read(Reader& r, NewsComponent& c);
bool Read(Reader& r, Data::NewsComponentsArray1D& a);
bool Read(Reader& r, Data::NewsComponentsArray2D& a);
bool Read(Reader& r, Data::NewsComponentsArray3D& a);
bool Read(Reader& r, EmployeeList& e);

template <typename T>
bool Read(Reader& r, std::vector<T>& items) {
  return r.Array([&] {
    items.emplace_back();
    return Read(r, items.back());
  });
}

// A member's value: null keeps the field's default, as the tree reader does.
template <typename T>
bool Member(Reader& r, T& field) {
  return r.TakeNull() || Read(r, field);
}

template <typename T>
struct Field {
  std::string_view name;
  T& value;
};
template <typename T>
Field(const char*, T&) -> Field<T>;

template <size_t... I, typename... T>
bool ReadField(Reader& r, size_t index, std::index_sequence<I...>, const Field<T>&... fields) {
  bool ok = false;
  static_cast<void>(((I == index && (ok = Member(r, fields.value), true)) || ...));
  return ok;
}

// An object of the given members, in any order, each at most once. The
// game writes them in the order given, so the name after the last one read
// is tried first.
template <typename... T>
bool Members(Reader& r, const Field<T>&... fields) {
  constexpr size_t kCount = sizeof...(T);
  static_assert(kCount <= 32);
  const std::array<std::string_view, kCount> names{fields.name...};
  uint32_t seen = 0;
  size_t next = 0;
  return r.Object([&](std::string_view name) {
    size_t index = next;
    for (size_t tried = 0; names[index] != name; ++tried) {
      if (tried + 1 == kCount) return false;  // a member the game does not write
      index = index + 1 == kCount ? 0 : index + 1;
    }
    // A member given twice: the tree reader keeps the last one.
    if (seen & (1u << index)) return false;
    seen |= 1u << index;
    next = index + 1 == kCount ? 0 : index + 1;
    return ReadField(r, index, std::index_sequence_for<T...>{}, fields...);
  });
}

bool Read(Reader& r, Color& c) {
  return Members(r, Field{"r", c.r}, Field{"g", c.g}, Field{"b", c.b}, Field{"a", c.a});
}
bool Read(Reader& r, Vector2& v) { return Members(r, Field{"x", v.x}, Field{"y", v.y}); }
bool Read(Reader& r, IntArray& a) { return Members(r, Field{"value", a.value}); }
bool Read(Reader& r, LongArray& a) { return Members(r, Field{"value", a.value}); }
bool Read(Reader& r, StringArray& a) { return Members(r, Field{"value", a.value}); }
bool Read(Reader& r, SharedIntArray& a) {
  IntArray plain;
  if (!Read(r, plain)) return false;
  a.value = std::make_shared<std::vector<int32_t>>(std::move(plain.value));
  return true;
}
bool Read(Reader& r, Data::NewsComponentsArray1D& a) { return Members(r, Field{"value", a.value}); }
bool Read(Reader& r, Data::NewsComponentsArray2D& a) { return Members(r, Field{"value", a.value}); }
bool Read(Reader& r, Data::NewsComponentsArray3D& a) { return Members(r, Field{"value", a.value}); }

bool Read(Reader& r, NewsComponent& c) {
  return Members(r, Field{"name", c.name}, Field{"values_arr", c.values_arr},
                 Field{"production_cost", c.production_cost}, Field{"price", c.price},
                 Field{"heat_release", c.heat_release}, Field{"technology_rate", c.technology_rate},
                 Field{"rating", c.rating}, Field{"popularity", c.popularity}, Field{"release_date", c.release_date},
                 Field{"release_day", c.release_day}, Field{"add_values_arr", c.add_values_arr},
                 Field{"laptop_component_companies", c.laptop_component_companies},
                 Field{"laptop_component_ids", c.laptop_component_ids}, Field{"disks_number", c.disks_number},
                 Field{"ram_number", c.ram_number}, Field{"gpuNumber", c.gpuNumber});
}

template <typename V>
bool Read(Reader& r, SerializableDictionary<V>& map) {
  std::vector<std::string> keys;
  std::vector<V> values;
  std::string repeated;
  return Members(r, Field{"keys", keys}, Field{"values", values}) && keys.size() == values.size() &&
         map.Assign(std::move(keys), std::move(values), repeated);
}

bool Read(Reader& r, EmployeeList& e) {
  std::string_view text;
  // The list lies one level inside the slot's object.
  if (!r.RawValue(text) || !SafeJson::WithinDepth(text, SafeJson::kMaxDepth - 1)) return false;
  Json stored;
  std::string error;
  if (!SafeJson::Parse(text, stored, error)) return false;
  return Data::ReadEmployeeList(stored, e.list, error);
}

bool Read(Reader& r, Data::SaveObject& s) {
  EmployeeList mine{s.MyEmployees}, free{s.FreeSearchEmployees}, payed{s.PayedSearchEmployees},
      generated{s.PayedSearchGeneratedEmployees};
  return Members(r, Field{"Ints", s.Ints}, Field{"Bools", s.Bools}, Field{"Floats", s.Floats},
                 Field{"Strings", s.Strings}, Field{"Colors", s.Colors}, Field{"Vectors", s.Vectors},
                 Field{"Longs", s.Longs}, Field{"IntArrays", s.IntArrays}, Field{"LongArrays", s.LongArrays},
                 Field{"StringArrays", s.StringArrays}, Field{"MyEmployees", mine}, Field{"FreeSearchEmployees", free},
                 Field{"PayedSearchEmployees", payed}, Field{"PayedSearchGeneratedEmployees", generated},
                 Field{"NewsComponents", s.NewsComponents});
}

bool Read(Reader& r, Data::SettingsObject& s) {
  return Members(r, Field{"IntSettings", s.IntSettings}, Field{"BoolSettings", s.BoolSettings},
                 Field{"LongSettings", s.LongSettings}, Field{"FloatSettings", s.FloatSettings},
                 Field{"StringSettings", s.StringSettings}, Field{"ColorSettings", s.ColorSettings},
                 Field{"IntArraySettings", s.IntArraySettings});
}

template <typename Record>
bool ReadWhole(std::string_view text, Record& out) {
  try {
    Reader r(text);
    Record record;
    if (!Read(r, record) || !r.AtEnd()) return false;
    out = std::move(record);
    return true;
  } catch (const std::exception&) {  // out of memory: the tree reader tells
    return false;
  }
}

}  // namespace

namespace SlotTextReader {

bool ReadSaveObject(std::string_view text, Data::SaveObject& out) { return ReadWhole(text, out); }
bool ReadSettingsObject(std::string_view text, Data::SettingsObject& out) { return ReadWhole(text, out); }

}  // namespace SlotTextReader
