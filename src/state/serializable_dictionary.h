// A map from text keys to one value type that keeps its entries in a fixed
// order (the order keys were first stored), so that writing the same state
// twice gives the same text. Its JSON form is the pair of parallel arrays
// {"keys":[...],"values":[...]}, which is how every typed map of a save and of
// the settings is stored.
#pragma once

#include <algorithm>
#include <atomic>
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

// Names one arrangement of a map's entries: a map gets a new one whenever an
// entry may have moved or gone (an erase, a compaction, a clear, a copy or a
// move), never when one is only appended or overwritten. The numbers come
// from one counter, so no two maps (nor two states of one) ever share one.
class EntryLayout {
 public:
  EntryLayout() : id_(Next()) {}
  EntryLayout(const EntryLayout&) : id_(Next()) {}
  EntryLayout(EntryLayout&& other) noexcept : id_(Next()) { other.Renew(); }
  EntryLayout& operator=(const EntryLayout&) {
    Renew();
    return *this;
  }
  EntryLayout& operator=(EntryLayout&& other) noexcept {
    Renew();
    other.Renew();
    return *this;
  }
  void Renew() { id_ = Next(); }
  uint64_t Id() const { return id_; }

 private:
  static uint64_t Next() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
  }
  uint64_t id_;
};

// A key of the store built once, with its hash: the per-product and per-kind
// keys of the daily steps are made once and looked up many times. It also
// remembers where it was last found (or that it was absent), which holds
// for as long as that map keeps its layout (and, for an absent key, its
// length): the daily steps then reach their entries without a probe.
class StoreKey {
 public:
  explicit StoreKey(std::string text) : text_(std::move(text)), hash_(TextKeyHash(text_)) {}
  const std::string& Text() const { return text_; }
  size_t Hash() const { return hash_; }
  operator std::string_view() const { return text_; }

 private:
  template <typename V>
  friend class SerializableDictionary;
  std::string text_;
  size_t hash_;
  // Where it was found, in two maps at most (a product's weekly revenue is
  // both a sum and a history of sums). Layout 0 is never given out: a new
  // key has found nothing yet.
  struct Found {
    uint64_t layout = 0;
    uint32_t at = 0;
    size_t length = 0;
  };
  mutable Found found_[2];
  mutable uint8_t nextFound_ = 0;
};

template <typename V>
class SerializableDictionary {
 public:
  // The stored value, or nullptr when the key is absent.
  // Values change only through Set, Edit, Erase and Clear (which mark what
  // they change, see WriteText).
  const V* Find(std::string_view key) const { return At(Slot(key, TextKeyHash(key))); }
  const V* Find(const StoreKey& key) const { return At(Slot(key)); }
  bool Contains(std::string_view key) const { return Slot(key, TextKeyHash(key)) != kNone; }

  // Inserts the key at the end when absent, else overwrites its value in place.
  void Set(std::string_view key, V value) { Put(key, TextKeyHash(key), std::move(value)); }
  void Set(const StoreKey& key, V value) {
    const uint32_t pos = Slot(key);
    if (pos != kNone) {
      values_[pos] = std::move(value);
      MarkChanged(pos);
      return;
    }
    Put(key.Text(), key.Hash(), std::move(value));
  }

  // Changes the stored value of `key` in place with `edit(V&)`, marking it
  // as Set does; answers false (and calls nothing) when the key is absent.
  template <typename F>
  bool Edit(const StoreKey& key, F&& edit) {
    return EditAt(Slot(key), std::forward<F>(edit));
  }
  template <typename F>
  bool Edit(std::string_view key, F&& edit) {
    return EditAt(Slot(key, TextKeyHash(key)), std::forward<F>(edit));
  }

  // Removes the key; the other entries keep their order. Absent keys: nothing.
  // The entry leaves the index at once and the arrays at the next look at
  // them (a week erases the weekly figures of every product on sale, and
  // closing the gap in the arrays each time was most of the week's cost).
  bool Erase(std::string_view key) {
    const uint32_t pos = Slot(key, TextKeyHash(key));
    if (pos == kNone) return false;
    layout_.Renew();
    Unplace(pos);
    if (flags_[pos] & kChanged) --changedCount_;
    flags_[pos] = kDead;
    firstDead_ = std::min<size_t>(firstDead_, pos);
    ++deadCount_;
    // Gaps never outgrow the entries (a map that is erased from but never
    // read in order would otherwise only grow).
    if (deadCount_ * 4 > keys_.size()) Compact();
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
    flags_.assign(keys_.size(), 0);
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
    return true;
  }

  void Clear() {
    keys_.clear();
    hashes_.clear();
    values_.clear();
    flags_.clear();
    slots_.clear();
    runs_.clear();
    inRuns_ = 0;
    changedCount_ = 0;
    deadCount_ = 0;
    firstDead_ = kNoDead;
    layout_.Renew();
  }

  size_t Size() const { return keys_.size() - deadCount_; }
  bool Empty() const { return Size() == 0; }
  // Entries in their stored order: Keys()[i] holds Values()[i].
  const std::vector<std::string>& Keys() const {
    Compact();
    return keys_;
  }
  const std::vector<V>& Values() const {
    Compact();
    return values_;
  }

  bool operator==(const SerializableDictionary& other) const {
    return Keys() == other.Keys() && Values() == other.Values();
  }

  // Writes the saved form (see WriteJson below), reusing the text of every
  // run of entries that is unchanged since the last write.
  void WriteText(JsonWriter& w) const {
    Compact();
    CoverNewEntries();
    w.BeginObject();
    w.Key("keys");
    w.BeginArray();
    size_t first = 0;
    for (Run& run : runs_) {
      if (run.stale) run.keys.Refresh(keys_.data() + first, run.count);
      w.Elements(run.keys.text);
      first += run.count;
    }
    w.EndArray();
    w.Key("values");
    if constexpr (CachesJsonText<V>::value) {
      w.BeginArray();
      first = 0;
      for (Run& run : runs_) {
        const uint8_t* flags = flags_.data() + first;
        if (run.stale ||
            (changedCount_ > 0 && std::any_of(flags, flags + run.count, [](uint8_t f) { return f & kChanged; })))
          run.values.Refresh(values_.data() + first, run.count);
        w.Elements(run.values.text);
        run.stale = false;
        first += run.count;
      }
      w.EndArray();
    } else {
      for (Run& run : runs_) run.stale = false;
      WriteJson(w, values_);
    }
    if (changedCount_ > 0) std::fill(flags_.begin(), flags_.end(), 0);
    changedCount_ = 0;
    w.EndObject();
  }

  SerializableDictionary() = default;
  // A copy shares the kept runs (they are never changed, only replaced). A
  // map moved from is left empty.
  SerializableDictionary(const SerializableDictionary&) = default;
  SerializableDictionary& operator=(const SerializableDictionary&) = default;
  SerializableDictionary(SerializableDictionary&& other) noexcept { *this = std::move(other); }
  SerializableDictionary& operator=(SerializableDictionary&& other) noexcept {
    if (this == &other) return *this;
    keys_ = std::move(other.keys_);
    hashes_ = std::move(other.hashes_);
    values_ = std::move(other.values_);
    flags_ = std::move(other.flags_);
    slots_ = std::move(other.slots_);
    runs_ = std::move(other.runs_);
    inRuns_ = other.inRuns_;
    changedCount_ = other.changedCount_;
    deadCount_ = other.deadCount_;
    firstDead_ = other.firstDead_;
    layout_.Renew();  // the entries a kept key found here are gone
    other.Clear();
    return *this;
  }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  static constexpr size_t kNoDead = SIZE_MAX;

  const V* At(uint32_t pos) const { return pos == kNone ? nullptr : &values_[pos]; }

  template <typename F>
  bool EditAt(uint32_t pos, F&& edit) {
    if (pos == kNone) return false;
    edit(values_[pos]);
    MarkChanged(pos);
    return true;
  }

  // The index is an open-addressed table of entry positions (kNone where
  // empty), at most half full. Each key's hash is kept with the entries, so
  // neither a probe nor a rebuild ever hashes a stored key again. Erased
  // entries waiting for Compact are in no slot.
  uint32_t Slot(std::string_view key, size_t hash) const {
    if (slots_.empty()) return kNone;
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const uint32_t pos = slots_[i];
      if (pos == kNone) return kNone;
      if (hashes_[pos] == hash && keys_[pos] == key) return pos;
    }
  }
  // The same by a key built once, through what the key remembers when this
  // map's layout (and, for an absent key, its length) is still the one it
  // was found in.
  uint32_t Slot(const StoreKey& key) const {
    const uint64_t layout = layout_.Id();
    StoreKey::Found* found = nullptr;
    for (StoreKey::Found& f : key.found_) {
      if (f.layout != layout) continue;
      if (f.at != kNone && f.at < keys_.size()) return f.at;
      if (f.at == kNone && f.length == keys_.size()) return kNone;
      found = &f;  // absent when the map was shorter: look again
    }
    if (!found) {
      found = &key.found_[key.nextFound_];
      key.nextFound_ ^= 1;
    }
    const uint32_t pos = Slot(key.Text(), key.Hash());
    *found = {layout, pos, keys_.size()};
    return pos;
  }
  void Put(std::string_view key, size_t hash, V value) {
    const uint32_t pos = Slot(key, hash);
    if (pos != kNone) {
      values_[pos] = std::move(value);
      MarkChanged(pos);
      return;
    }
    // A new entry is in no run yet: the next write gives it one.
    keys_.emplace_back(key);
    hashes_.push_back(hash);
    values_.push_back(std::move(value));
    flags_.push_back(0);
    if (keys_.size() * 2 > slots_.size())
      Reindex(std::max<size_t>(16, slots_.size() * 2));
    else
      Place(static_cast<uint32_t>(keys_.size() - 1));
  }
  void Place(uint32_t pos) const {
    const size_t mask = slots_.size() - 1;
    size_t i = hashes_[pos] & mask;
    while (slots_[i] != kNone) i = (i + 1) & mask;
    slots_[i] = pos;
  }
  // Takes entry `pos` out of the index, moving later members of its probe
  // run back so that every other key is still found (linear probing).
  void Unplace(uint32_t pos) {
    const size_t mask = slots_.size() - 1;
    size_t i = hashes_[pos] & mask;
    while (slots_[i] != pos) i = (i + 1) & mask;
    for (size_t j = (i + 1) & mask;; j = (j + 1) & mask) {
      const uint32_t moved = slots_[j];
      if (moved == kNone) break;
      const size_t home = hashes_[moved] & mask;
      // The entry at j may fill the hole at i only when its home is not in
      // the cyclic range (i, j].
      const bool between = i <= j ? (home > i && home <= j) : (home > i || home <= j);
      if (between) continue;
      slots_[i] = moved;
      i = j;
    }
    slots_[i] = kNone;
  }
  void Reindex(size_t size) const {
    slots_.assign(Size() == 0 ? 0 : size, kNone);
    for (uint32_t pos = 0; pos < keys_.size(); ++pos)
      if (!(flags_[pos] & kDead)) Place(pos);
  }
  // Closes the gaps of erased entries, keeping the order of the others. Only
  // the runs that lost an entry change; the later ones move up whole.
  void Compact() const {
    if (deadCount_ == 0) return;
    layout_.Renew();
    // The run holding position `from`, and where it ends (as before this
    // compaction); past the runs, the entries not written yet.
    size_t r = 0, end = 0;
    while (r < runs_.size() && end + runs_[r].count <= firstDead_) end += runs_[r++].count;
    if (r < runs_.size()) end += runs_[r].count;
    size_t to = firstDead_;
    for (size_t from = firstDead_; from < keys_.size(); ++from) {
      while (r < runs_.size() && from >= end)
        if (++r < runs_.size()) end += runs_[r].count;
      if (flags_[from] & kDead) {
        if (r < runs_.size()) {
          --runs_[r].count;
          runs_[r].stale = true;
          --inRuns_;
        }
        continue;
      }
      keys_[to] = std::move(keys_[from]);
      hashes_[to] = hashes_[from];
      values_[to] = std::move(values_[from]);
      flags_[to] = flags_[from];
      ++to;
    }
    keys_.resize(to);
    hashes_.resize(to);
    values_.resize(to);
    flags_.resize(to);
    deadCount_ = 0;
    firstDead_ = kNoDead;
    Reindex(slots_.size());
    // A run that lost entries joins a neighbour when both fit in one, so
    // years of erasing never leave a crumble of tiny runs.
    size_t kept = 0;
    for (size_t i = 0; i < runs_.size(); ++i) {
      Run& run = runs_[i];
      if (run.count == 0) continue;
      if (kept > 0) {
        Run& last = runs_[kept - 1];
        if ((last.stale || run.stale) && last.count + run.count <= kRun) {
          last.count += run.count;
          last.stale = true;
          continue;
        }
      }
      if (kept != i) runs_[kept] = std::move(run);
      ++kept;
    }
    runs_.resize(kept);
  }
  // Gives the entries past the runs (set since the last write) to the last
  // run while it has room, then to new runs.
  void CoverNewEntries() const {
    size_t left = keys_.size() - inRuns_;
    if (left == 0) return;
    if (!runs_.empty() && runs_.back().count < kRun) {
      const size_t take = std::min(left, kRun - runs_.back().count);
      runs_.back().count += static_cast<uint32_t>(take);
      runs_.back().stale = true;
      left -= take;
    }
    for (; left > 0; left -= runs_.back().count) {
      runs_.emplace_back();
      runs_.back().count = static_cast<uint32_t>(std::min(left, kRun));
    }
    inRuns_ = keys_.size();
  }
  void MarkChanged(uint32_t pos) {
    if (flags_[pos] & kChanged) return;
    flags_[pos] |= kChanged;
    ++changedCount_;
  }

  // The entries and their index change in Compact, which the readers of the
  // stored order call; what they see is the same as if every erase had
  // closed its gap at once.
  static constexpr uint8_t kDead = 1;     // erased, waiting for Compact
  static constexpr uint8_t kChanged = 2;  // value set since the last write
  mutable std::vector<std::string> keys_;
  mutable std::vector<size_t> hashes_;
  mutable std::vector<V> values_;
  mutable std::vector<uint8_t> flags_;
  mutable std::vector<uint32_t> slots_;
  mutable size_t deadCount_ = 0;
  mutable size_t firstDead_ = kNoDead;
  // Renewed by everything that moves or removes entries (Erase, Compact,
  // Clear, copies and moves); see StoreKey.
  mutable EntryLayout layout_;
  // The saved text in runs of consecutive entries, each kept with a copy of
  // what it was written from. A run's bounds follow its entries, not fixed
  // positions: an erase changes only the run it falls in, and a set only
  // the run of its entry, so a save copies and compares little more than
  // what changed. A run is stale when it lost or gained entries since it
  // was written; the first inRuns_ entries are in runs, the others are new.
  static constexpr size_t kRun = JsonRunLength<std::string>::value;
  struct Run {
    uint32_t count = 0;
    bool stale = true;
    KeptRun<std::string> keys;
    KeptRun<V> values;
  };
  mutable std::vector<Run> runs_;
  mutable size_t inRuns_ = 0;
  mutable size_t changedCount_ = 0;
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
