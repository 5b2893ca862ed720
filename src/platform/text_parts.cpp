// Joining a text in parts (see text_parts.h).
#include "platform/text_parts.h"

std::string TextParts::Join() const {
  size_t size = own.size();
  for (const auto& insert : inserts) size += insert.second->Get().size();
  std::string text;
  text.reserve(size);
  size_t from = 0;
  for (const auto& insert : inserts) {
    // Copies own up to the insert: "abcd" with X at 1 and Y at 3 gives "aXbcYd". Positions must
    // not decrease, or this unsigned length wraps.
    text.append(own, from, insert.first - from);
    text.append(insert.second->Get());
    from = insert.first;
  }
  text.append(own, from, std::string::npos);
  return text;
}
