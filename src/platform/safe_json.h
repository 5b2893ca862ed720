// The one reader for JSON text that comes from outside the program: stored
// saves and settings, the cloud copy, language, review and database files,
// the game service's own files. Such a text can be anything, so it is parsed
// without exceptions and with a limit on nesting: a text nested deeper than
// any real save (thousands of arrays inside each other) would overflow the
// stack later, when the parsed value is copied, printed or destroyed, and is
// refused here like any other text that cannot be read.
#pragma once

#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace SafeJson {

// No save, setting or shipped table nests more than a dozen levels.
constexpr int kMaxDepth = 256;

// Whether no array or object of `text` lies deeper than `maxDepth` levels.
// Brackets inside strings do not count; the text need not be valid JSON.
bool WithinDepth(std::string_view text, int maxDepth = kMaxDepth);

// Parses a whole text into `out` (either JSON flavour). A text that is not
// JSON, or nests too deeply, answers false with the reason in `error` and
// leaves `out` untouched. Never throws.
template <typename JsonT>
bool Parse(std::string_view text, JsonT& out, std::string& error) {
  if (!WithinDepth(text)) {
    error = "the text is nested more than " + std::to_string(kMaxDepth) + " levels deep";
    return false;
  }
  try {
    JsonT parsed = JsonT::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
      error = "the text is not valid JSON";
      return false;
    }
    out = std::move(parsed);
    return true;
  } catch (const std::exception& e) {  // out of memory and the like
    error = e.what();
    return false;
  }
}

// Every text value of a JSON text, in the order they stand (names of members
// are not values); none for a text that cannot be read. The fonts learn from
// these which letters a language's tables need. Never throws.
std::vector<std::string> Strings(std::string_view text);

// The text member `key` of a parsed table entry, or `fallback` when it is
// missing or is not a text: a shipped table with a damaged entry must not
// stop the game with a type error. Never throws.
template <typename JsonT>
std::string Text(const JsonT& j, const char* key, const std::string& fallback = std::string()) {
  if (!j.is_object()) return fallback;
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->template get<std::string>() : fallback;
}

// Runs a table's reader over its parsed text, so that a fault the reader
// did not foresee refuses the table (false, the reason in `error`) instead
// of stopping the game. Never throws.
template <typename Reader>
bool ReadGuarded(Reader&& reader, std::string& error) {
  try {
    return reader();
  } catch (const std::exception& e) {
    error = std::string("a damaged entry: ") + e.what();
    return false;
  }
}

}  // namespace SafeJson
