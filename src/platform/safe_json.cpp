// Nesting check of outside JSON text (see safe_json.h).
#include "platform/safe_json.h"

namespace SafeJson {

bool WithinDepth(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;  // the escaped character cannot end the string
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Counted on the way in, so the scan ends at the first bracket too deep: with maxDepth 2, a
      // third open one answers false.
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

namespace {
// Recurses once per nesting level, which Parse has already held to kMaxDepth; numbers, booleans
// and nulls add nothing.
void CollectStrings(const nlohmann::json& j, std::vector<std::string>& out) {
  if (j.is_string()) {
    out.push_back(j.get<std::string>());
  } else if (j.is_structured()) {
    for (const auto& v : j) CollectStrings(v, out);
  }
}
}  // namespace

std::vector<std::string> Strings(std::string_view text) {
  std::vector<std::string> out;
  nlohmann::json j;
  std::string error;
  // A refused text leaves the list empty, and the reason in error is dropped.
  if (Parse(text, j, error)) CollectStrings(j, out);
  return out;
}

}  // namespace SafeJson
