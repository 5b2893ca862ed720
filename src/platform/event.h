// Small event lists. A subscription is a token; dropping the token removes the
// callback, so no callback outlives the object that registered it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> release) : release_(std::move(release)) {}
  Subscription(Subscription&& other) noexcept : release_(std::move(other.release_)) { other.release_ = nullptr; }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      release_ = std::move(other.release_);
      other.release_ = nullptr;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }
  void Reset() {
    if (release_) {
      auto r = std::move(release_);
      release_ = nullptr;
      r();
    }
  }

 private:
  std::function<void()> release_;
};

template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  // Adds a callback; it stays registered for as long as the returned token lives.
  [[nodiscard]] Subscription Subscribe(Callback callback) {
    auto id = ++state_->nextId;
    state_->entries.push_back({id, std::move(callback)});
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto s = weak.lock()) {
        for (auto& e : s->entries)
          if (e.id == id) e.callback = nullptr;
        s->dirty = true;
      }
    });
  }

  // Calls every live callback. Callbacks may subscribe or unsubscribe while it runs.
  void Invoke(Args... args) {
    auto keep = state_;
    size_t count = keep->entries.size();
    ++keep->depth;
    for (size_t i = 0; i < count && i < keep->entries.size(); ++i) {
      auto cb = keep->entries[i].callback;
      if (cb) cb(args...);
    }
    --keep->depth;
    if (keep->depth == 0 && keep->dirty) {
      std::erase_if(keep->entries, [](const Entry& e) { return !e.callback; });
      keep->dirty = false;
    }
  }

  size_t Count() const {
    size_t n = 0;
    for (auto& e : state_->entries) n += e.callback ? 1 : 0;
    return n;
  }

 private:
  struct Entry {
    uint64_t id;
    Callback callback;
  };
  struct State {
    std::vector<Entry> entries;
    uint64_t nextId = 0;
    int depth = 0;
    bool dirty = false;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};
