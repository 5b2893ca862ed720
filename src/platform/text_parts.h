// Texts of a save that need not be made, or copied, on the main loop.
//
// A LazyText is made the first time any thread asks for it, from a maker
// that reads only what it was given (a copy of the entries of a run, never
// shared with the live game). A TextParts is a text made of its own bytes
// with such texts inserted at given places, joined only where it is needed
// whole. A save's slot text is mostly runs of entries kept from earlier
// saves: the main loop hands them over shared, and the store's worker makes
// the runs that changed and joins the megabytes (see KeyValueStore::TextWrites).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class LazyText {
 public:
  explicit LazyText(std::function<std::string()> make) : make_(std::move(make)) {}
  explicit LazyText(std::string text) : text_(std::move(text)) {
    std::call_once(once_, [] {});
  }
  LazyText(const LazyText&) = delete;
  LazyText& operator=(const LazyText&) = delete;

  // The text, made now when no thread has made it yet.
  const std::string& Get() const {
    std::call_once(once_, [this] {
      text_ = make_();
      make_ = nullptr;  // lets go of what it was made from
    });
    return text_;
  }

 private:
  mutable std::once_flag once_;
  mutable std::function<std::string()> make_;
  mutable std::string text_;
};

struct TextParts {
  TextParts() = default;
  // A whole text, nothing inserted.
  TextParts(std::string text) : own(std::move(text)) {}

  std::string own;
  // (position in `own`, text inserted there), in order of position.
  std::vector<std::pair<size_t, std::shared_ptr<const LazyText>>> inserts;

  // Makes every inserted text that is not made yet.
  std::string Join() const;
};
