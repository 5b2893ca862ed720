// Placeholder filling for content texts; see text_format.h.
#include "state/text_format.h"

namespace TextFormat {

// Arguments are copied straight to the output and never scanned, so braces inside them stay
// literal. With the argument "7", the pattern "{{{0}}}" gives "{7}": an escaped brace, the
// placeholder, then another escaped brace.
std::string Format(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char ch = pattern[i];
    if (ch == '{') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
        out += '{';
        ++i;
        continue;
      }
      const size_t close = pattern.find('}', i + 1);
      if (close == std::string_view::npos) throw FormatError("unclosed placeholder");
      std::string_view inner = pattern.substr(i + 1, close - i - 1);
      // Without a comma or colon, `cut` is npos and substr keeps the whole inner text.
      const size_t cut = inner.find_first_of(",:");
      std::string_view digits = inner.substr(0, cut);
      // Three digits at most keep the index within 999, so the sum below cannot overflow; "{}" and
      // "{:x}" fail here as empty.
      if (digits.empty() || digits.size() > 3) throw FormatError("bad placeholder {" + std::string(inner) + "}");
      size_t index = 0;
      for (char d : digits) {
        if (d < '0' || d > '9') throw FormatError("bad placeholder {" + std::string(inner) + "}");
        index = index * 10 + static_cast<size_t>(d - '0');
      }
      if (index >= args.size()) throw FormatError("placeholder {" + std::string(digits) + "} has no argument");
      out += args[index];
      // Resumes on the closing brace, which ++i then skips; otherwise it would be read as
      // unmatched.
      i = close;
    } else if (ch == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      throw FormatError("unmatched closing brace");
    } else {
      out += ch;
    }
  }
  return out;
}

// Catches FormatError alone; other exceptions, such as a failed allocation, still reach the
// caller.
std::optional<std::string> TryFormat(std::string_view pattern, const std::vector<std::string>& args) {
  try {
    return Format(pattern, args);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

std::string FormatOrRaw(std::string_view pattern, const std::vector<std::string>& args) {
  auto r = TryFormat(pattern, args);
  return r ? *r : std::string(pattern);
}

}  // namespace TextFormat
