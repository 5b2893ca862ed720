// Player-typed text (company, product and rival names) is escaped before it is
// put into tagged text, so a name is always shown exactly as typed and can
// never change colours or open a tag.
#pragma once

#include <string>
#include <string_view>

inline std::string EscapeTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '&')
      out += "&amp;";
    else
      out.push_back(c);
  }
  return out;
}
