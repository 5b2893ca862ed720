// A map from text keys to one value type that keeps its entries in a fixed
// order (the order keys were first stored), so that writing the same state
// twice gives the same text. Its JSON form is the pair of parallel arrays
// {"keys":[...],"values":[...]}, which is how every typed map of a save and of
// the settings is stored.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "state/json_fields.h"
#include "state/json_writer.h"

// The hash of a key as the maps keep it. A key built once for a hot path
// (see StoreKey) keeps its hash too, so a lookup by it hashes nothing.
inline size_t TextKeyHash(std::string_view text) noexcept { return std::hash<std::string_view>{}(text); }

// A key of the store built once, with its hash: the per-product and per-kind
// keys of the daily steps are made once and looked up many times.
class StoreKey {
 public:
  explicit StoreKey(std::string text) : text_(std::move(text)), hash_(TextKeyHash(text_)) {}
  const std::string& Text() const { return text_; }
  size_t Hash() const { return hash_; }
  operator std::string_view() const { return text_; }

 private:
  std::string text_;
  size_t hash_;
};

template <typename V>
class SerializableDictionary {
 public:
  // The stored value, or nullptr when the key is absent.
  // Values change only through Set, Erase and Clear (which stamp what they
  // change, see WriteText), so there is no writable access.
  const V* Find(std::string_view key) const { return At(Slot(key, TextKeyHash(key))); }
  const V* Find(const StoreKey& key) const { return At(Slot(key.Text(), key.Hash())); }
  bool Contains(std::string_view key) const { return Slot(key, TextKeyHash(key)) != kNone; }

  // Inserts the key at the end when absent, else overwrites its value in place.
  void Set(std::string_view key, V value) { Put(key, TextKeyHash(key), std::move(value)); }
  void Set(const StoreKey& key, V value) { Put(key.Text(), key.Hash(), std::move(value)); }

  // Removes the key; the other entries keep their order. Absent keys: nothing.
  bool Erase(std::string_view key) {
    const uint32_t pos = Slot(key, TextKeyHash(key));
    if (pos == kNone) return false;
    keys_.erase(keys_.begin() + pos);
    hashes_.erase(hashes_.begin() + pos);
    values_.erase(values_.begin() + pos);
    Reindex(slots_.size());
    // Every later entry moved: their runs change, keys and values.
    Stamp(pos, true);
    return true;
  }

  // Makes the parallel lists (of equal length) the whole map, in their
  // order, as a text read back gives them: one index is built for all of
  // them. A key that repeats an earlier one leaves the map empty and is
  // given in `repeated`.
  bool Assign(std::vector<std::string>&& keys, std::vector<V>&& values, std::string& repeated) {
    Clear();
    keys_ = std::move(keys);
    values_ = std::move(values);
    hashes_.resize(keys_.size());
    for (size_t i = 0; i < keys_.size(); ++i) hashes_[i] = TextKeyHash(keys_[i]);
    size_t size = 16;
    while (keys_.size() * 2 > size) size *= 2;
    slots_.assign(keys_.empty() ? 0 : size, kNone);
    for (uint32_t pos = 0; pos < keys_.size(); ++pos) {
      if (Slot(keys_[pos], hashes_[pos]) != kNone) {
        repeated = keys_[pos];
        Clear();
        return false;
      }
      Place(pos);
    }
    if (!keys_.empty()) Stamp(0, true);
    return true;
  }

  void Clear() {
    keys_.clear();
    hashes_.clear();
    values_.clear();
    slots_.clear();
    keyStamps_.clear();
    valueStamps_.clear();
  }

  size_t Size() const { return keys_.size(); }
  bool Empty() const { return keys_.empty(); }
  // Entries in their stored order: Keys()[i] holds Values()[i].
  const std::vector<std::string>& Keys() const { return keys_; }
  const std::vector<V>& Values() const { return values_; }

  bool operator==(const SerializableDictionary& other) const {
    return keys_ == other.keys_ && values_ == other.values_;
  }

  // Writes the saved form (see WriteJson below), reusing the text of every
  // run of entries that is unchanged since the last write.
  void WriteText(JsonWriter& w) const {
    w.BeginObject();
    w.Key("keys");
    keysText_.Write(w, keys_, keyStamps_);
    w.Key("values");
    valuesText_.Write(w, values_, valueStamps_);
    w.EndObject();
  }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;

  const V* At(uint32_t pos) const { return pos == kNone ? nullptr : &values_[pos]; }
  V* At(uint32_t pos) { return pos == kNone ? nullptr : &values_[pos]; }

  // The index is an open-addressed table of entry positions (kNone where
  // empty), at most half full. Each key's hash is kept with the entries, so
  // neither a probe nor a rebuild ever hashes a stored key again.
  uint32_t Slot(std::string_view key, size_t hash) const {
    if (slots_.empty()) return kNone;
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const uint32_t pos = slots_[i];
      if (pos == kNone) return kNone;
      if (hashes_[pos] == hash && keys_[pos] == key) return pos;
    }
  }
  void Put(std::string_view key, size_t hash, V value) {
    const uint32_t pos = Slot(key, hash);
    if (pos != kNone) {
      values_[pos] = std::move(value);
      Stamp(pos, false);
      return;
    }
    keys_.emplace_back(key);
    hashes_.push_back(hash);
    values_.push_back(std::move(value));
    Stamp(static_cast<uint32_t>(keys_.size() - 1), true);
    if (keys_.size() * 2 > slots_.size())
      Reindex(std::max<size_t>(16, slots_.size() * 2));
    else
      Place(static_cast<uint32_t>(keys_.size() - 1));
  }
  void Place(uint32_t pos) {
    const size_t mask = slots_.size() - 1;
    size_t i = hashes_[pos] & mask;
    while (slots_[i] != kNone) i = (i + 1) & mask;
    slots_[i] = pos;
  }
  void Reindex(size_t size) {
    slots_.assign(keys_.empty() ? 0 : size, kNone);
    for (uint32_t pos = 0; pos < keys_.size(); ++pos) Place(pos);
  }

  std::vector<std::string> keys_;
  std::vector<size_t> hashes_;
  std::vector<V> values_;
  std::vector<uint32_t> slots_;
  // Each run of entries (as the text writer cuts them) carries the stamp of
  // its last change; stamps only grow, so a run's text is known stale when
  // its stamp differs from the one it was written at.
  static constexpr size_t kRun = JsonArrayCache<V>::kRun;
  void Stamp(uint32_t pos, bool keysToo) {
    const size_t runs = (keys_.size() + kRun - 1) / kRun;
    keyStamps_.resize(runs, 0);
    valueStamps_.resize(runs, 0);
    const size_t from = pos / kRun;
    // An erase changes every run from its position on; a set only its own.
    const size_t to = keysToo ? runs : std::min(runs, from + 1);
    for (size_t r = from; r < to; ++r) {
      valueStamps_[r] = ++stamp_;
      if (keysToo) keyStamps_[r] = stamp_;
    }
  }
  uint64_t stamp_ = 0;
  std::vector<uint64_t> keyStamps_, valueStamps_;
  mutable JsonArrayCache<std::string> keysText_;
  mutable JsonArrayCache<V> valuesText_;
};

// Written form: {"keys":[...],"values":[...]} in the stored order. Values use
// `to_json`, or `JsonFields::FloatValue` for floats.
template <typename V>
void to_json(Json& j, const SerializableDictionary<V>& map) {
  Json keys = Json::array();
  Json values = Json::array();
  for (const auto& k : map.Keys()) keys.push_back(k);
  for (const auto& v : map.Values()) {
    if constexpr (std::is_same_v<V, float>)
      values.push_back(JsonFields::FloatValue(v));
    else
      values.push_back(Json(v));
  }
  j = Json::object();
  j["keys"] = std::move(keys);
  j["values"] = std::move(values);
}

// The same form written directly as text.
template <typename V>
void WriteJson(JsonWriter& w, const SerializableDictionary<V>& map) {
  map.WriteText(w);
}

// Reads the written form back. The two arrays must be of equal length and no
// key may occur twice; either fault is an error and leaves `out` unchanged.
template <typename V>
bool ReadJson(const Json& value, SerializableDictionary<V>& out, std::string& error, std::string_view path) {
  if (!JsonFields::ExpectObject(value, error, path)) return false;
  std::vector<std::string> keys;
  std::vector<V> values;
  if (!ReadJsonMember(value, "keys", keys, error, path)) return false;
  if (!ReadJsonMember(value, "values", values, error, path)) return false;
  if (keys.size() != values.size()) {
    error = std::string(path) + ": there are " + std::to_string(keys.size()) + " keys and " +
            std::to_string(values.size()) +
            " values after deserialization. Make sure that both key and value types are serializable.";
    return false;
  }
  SerializableDictionary<V> map;
  std::string repeated;
  if (!map.Assign(std::move(keys), std::move(values), repeated)) {
    error = std::string(path) + ": an item with the same key has already been added. Key: " + repeated;
    return false;
  }
  out = std::move(map);
  return true;
}

using IntDictionary = SerializableDictionary<int32_t>;
using StringDictionary = SerializableDictionary<std::string>;
using FloatDictionary = SerializableDictionary<float>;
using LongDictionary = SerializableDictionary<int64_t>;
