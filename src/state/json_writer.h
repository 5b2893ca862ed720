// A direct JSON text writer for the big records (a save slot holds tens of
// thousands of values): it appends tokens to one string instead of building a
// document first, several times faster than going through a JSON tree. The
// text it makes reads back exactly like the tree form of the same record.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/text_parts.h"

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

  // Elements written before by another writer (comma-separated, as an array
  // holds them), appended as the next elements of the open array.
  void Elements(std::string_view text);
  // The same for elements kept shared (a text cache's runs), made when
  // first needed. A writer that keeps parts (KeepParts) shares them instead
  // of making or copying them.
  void Elements(const std::shared_ptr<const LazyText>& text);
  // From now on shared elements become parts of the text (TakeParts), so a
  // save hands its megabytes of kept runs over without copying them.
  void KeepParts() { keepParts_ = true; }
  // The text; only for a writer that keeps no parts.
  const std::string& Text() const { return out_; }
  std::string Take() { return std::move(out_); }
  TextParts TakeParts();
  void Reserve(size_t bytes) { out_.reserve(bytes); }
  // Room for this many shared parts (a save knows about how many it had).
  void ReserveParts(size_t count) { inserts_.reserve(count); }

 private:
  void Separate();
  // A number in its shortest digits (to_chars).
  template <typename Number>
  void Digits(Number value);
  std::string out_;
  bool needComma_ = false;
  bool keepParts_ = false;
  std::vector<std::pair<size_t, std::shared_ptr<const LazyText>>> inserts_;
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
// Whether two values are written as the same text. Floats are compared by
// their bits, since 0 and -0 are equal but written differently.
template <typename T>
struct SameJsonText {
  bool operator()(const T& a, const T& b) const { return a == b; }
};
template <>
struct SameJsonText<float> {
  bool operator()(float a, float b) const { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
};
// Whether values of the type may be kept in a text cache: not those that
// share their contents with the live value (the kept copy would change with it).
template <typename T>
struct CachesJsonText : std::true_type {};

// How many elements a kept run of text holds. A run that changes is copied
// whole, so runs of big records (a market product) are kept shorter.
template <typename T>
struct JsonRunLength : std::integral_constant<size_t, 64> {};

// A kept run of an array: a copy of its elements as last written and their
// text, made when first needed (by the store's worker for a save).
template <typename T>
struct KeptRun {
  std::shared_ptr<const std::vector<T>> items;
  std::shared_ptr<const LazyText> text;

  // Makes the run the `count` elements at `from`. A setter may have stored
  // the same values again: a new copy and text are made only when the
  // elements really differ from the kept ones. Always a new copy and a new
  // text, never a change of the old ones, which a save handed over may still
  // be reading.
  void Refresh(const T* from, size_t count) {
    if (items && items->size() == count && std::equal(from, from + count, items->begin(), SameJsonText<T>{})) return;
    auto copy = std::make_shared<const std::vector<T>>(from, from + count);
    text = std::make_shared<const LazyText>([copy] {
      JsonWriter w;
      for (const T& item : *copy) WriteJson(w, item);
      return w.Take();
    });
    items = std::move(copy);
  }
};

// The text of an array kept from the last time it was written, in runs of
// kRun elements, so that a save, which writes megabytes of which a week of
// play changes a small part, writes anew only the runs that changed. A run
// is written again only when its elements differ from the ones it was
// written from (compared element by element, so no change can be missed).
// An owner that stamps each run anew whenever it may have changed (the
// market catalogue does) spares even the comparing: a run whose stamp is
// the one it was last checked at is taken as it is. A copy starts empty:
// the text belongs to the value it was made for.
template <typename T>
class JsonArrayCache {
 public:
  static constexpr size_t kRun = JsonRunLength<T>::value;
  JsonArrayCache() = default;
  JsonArrayCache(const JsonArrayCache&) {}
  JsonArrayCache& operator=(const JsonArrayCache&) {
    runs_.clear();
    return *this;
  }
  JsonArrayCache(JsonArrayCache&&) noexcept = default;
  JsonArrayCache& operator=(JsonArrayCache&&) noexcept = default;

  // Appends `values` as an array. `stamps` holds one stamp per run (none
  // when the owner keeps no stamps; stamp 0 means "compare").
  void Write(JsonWriter& w, const std::vector<T>& values, const std::vector<uint64_t>& stamps = {}) {
    if constexpr (!CachesJsonText<T>::value) {
      WriteJson(w, values);
      return;
    }
    const size_t runs = (values.size() + kRun - 1) / kRun;
    runs_.resize(runs);
    w.BeginArray();
    for (size_t r = 0; r < runs; ++r) {
      Run& run = runs_[r];
      const uint64_t stamp = r < stamps.size() ? stamps[r] : 0;
      if (!run.kept.text || run.stamp != stamp || stamp == 0) {
        const size_t first = r * kRun;
        run.kept.Refresh(values.data() + first, std::min(values.size() - first, kRun));
        run.stamp = stamp;
      }
      w.Elements(run.kept.text);
    }
    w.EndArray();
  }

 private:
  struct Run {
    KeptRun<T> kept;
    uint64_t stamp = 0;
  };
  std::vector<Run> runs_;
};

// Writes a one-field wrapper record ({"value": ...}) whose field is `value`.
template <typename Wrapper>
void WriteValueWrapper(JsonWriter& w, const Wrapper& a) {
  w.BeginObject();
  w.Key("value");
  WriteJson(w, a.value);
  w.EndObject();
}
