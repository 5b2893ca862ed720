// A map from text keys to one value type that keeps its entries in a fixed
// order (the order keys were first stored), so that writing the same state
// twice gives the same text. Its JSON form is the pair of parallel arrays
// {"keys":[...],"values":[...]}, which is how every typed map of a save and of
// the settings is stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "state/json_fields.h"
#include "state/json_writer.h"

// Hash that lets the maps be searched with a string_view, without building a
// std::string for every lookup of a concatenated key.
struct TextKeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

template <typename V>
class SerializableDictionary {
 public:
  // The stored value, or nullptr when the key is absent.
  const V* Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &values_[it->second];
  }
  V* Find(std::string_view key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &values_[it->second];
  }
  bool Contains(std::string_view key) const { return index_.find(key) != index_.end(); }

  // Inserts the key at the end when absent, else overwrites its value in place.
  void Set(std::string_view key, V value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      values_[it->second] = std::move(value);
      return;
    }
    index_.emplace(std::string(key), static_cast<uint32_t>(keys_.size()));
    keys_.emplace_back(key);
    values_.push_back(std::move(value));
  }

  // Removes the key; the other entries keep their order. Absent keys: nothing.
  bool Erase(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const uint32_t pos = it->second;
    index_.erase(it);
    keys_.erase(keys_.begin() + pos);
    values_.erase(values_.begin() + pos);
    for (uint32_t i = pos; i < keys_.size(); ++i) index_.find(keys_[i])->second = i;
    return true;
  }

  void Clear() {
    index_.clear();
    keys_.clear();
    values_.clear();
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
    keysText_.Write(w, keys_);
    w.Key("values");
    valuesText_.Write(w, values_);
    w.EndObject();
  }

 private:
  mutable JsonArrayCache<std::string> keysText_;
  mutable JsonArrayCache<V> valuesText_;
  std::vector<std::string> keys_;
  std::vector<V> values_;
  std::unordered_map<std::string, uint32_t, TextKeyHash, std::equal_to<>> index_;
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
  for (size_t i = 0; i < keys.size(); ++i) {
    if (map.Contains(keys[i])) {
      error = std::string(path) + ": an item with the same key has already been added. Key: " + keys[i];
      return false;
    }
    map.Set(keys[i], std::move(values[i]));
  }
  out = std::move(map);
  return true;
}

using IntDictionary = SerializableDictionary<int32_t>;
using StringDictionary = SerializableDictionary<std::string>;
using FloatDictionary = SerializableDictionary<float>;
using LongDictionary = SerializableDictionary<int64_t>;
