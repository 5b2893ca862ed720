// Fills "{0}"-style placeholders of a text from the content tables (review
// phrases, language texts) with arguments. The tables are content that
// translators edit, so a text is never trusted as a format: a placeholder
// that names a missing argument or a brace that is not closed is a failure
// the caller can report, never undefined behaviour. "{{" and "}}" write
// single braces; "{0:...}" and "{0,5}" accept (and ignore) a format part.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace TextFormat {

// Why a text could not be filled.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The filled text; throws FormatError on a malformed placeholder.
std::string Format(std::string_view pattern, const std::vector<std::string>& args);
// The filled text, or nothing when the pattern is malformed.
std::optional<std::string> TryFormat(std::string_view pattern, const std::vector<std::string>& args);
// The filled text, or the pattern unchanged when it is malformed (for texts
// where showing something beats showing nothing).
std::string FormatOrRaw(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace TextFormat
