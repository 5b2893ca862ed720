// The component-database builder (see database_initializer.h).
#include "tools/database_initializer.h"

#include <cctype>
#include <limits>

#include "platform/files.h"
#include "state/custom_debug.h"
#include "state/json_fields.h"
#include "state/variables.h"

namespace {

// Columns a characteristic owns after its key column.
constexpr size_t kColumns = 7;

// Cuts the text at every separator and keeps empty pieces, so "a,,b" gives "a", "" and "b". The
// result has at least one element even for an empty text, which lets BuildFromTable take
// rows.front() unchecked. The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// An empty cell counts as blank, and so does one holding just spaces or a carriage return.
bool IsBlank(std::string_view cell) {
  for (char c : cell) {
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// A cell of a row, or nothing when the row is shorter than that.
std::optional<std::string_view> Cell(const std::vector<std::string_view>& row, size_t column) {
  if (column >= row.size()) return std::nullopt;
  return row[column];
}

// Tidies the cell text quoted in error messages; the parsed value is not affected, as ParseDigits
// skips every non-digit by itself.
std::string WithoutQuestionMarks(std::string_view cell) {
  std::string out;
  for (char c : cell) {
    if (c != '?') out.push_back(c);
  }
  return out;
}

}  // namespace

// On failure the reason goes into `failure`; on success `failure` is left untouched, so callers
// pass in an empty string and test it afterwards.
template <typename T>
std::optional<T> DatabaseInitializer::ParseDigits(std::string_view cell, std::string& failure) {
  bool any = false;
  T value = 0;
  for (char c : cell) {
    if (c < '0' || c > '9') continue;
    any = true;
    T digit = static_cast<T>(c - '0');
    // Tests before multiplying, so the value never overflows. For int32_t with 214748364 read so
    // far, a 7 passes and gives 2147483647, while an 8 is refused because (2147483647 - 8) / 10 is
    // 214748363.
    if (value > (std::numeric_limits<T>::max() - digit) / 10) {
      failure = "Value was either too large or too small";
      return std::nullopt;
    }
    value = static_cast<T>(value * 10 + digit);
  }
  if (!any) {
    failure = "Input string was not in a correct format";
    return std::nullopt;
  }
  return value;
}

// The template's body is in this source file, so other sources can link only to the types
// instantiated here. A further number type needs its own line.
template std::optional<int32_t> DatabaseInitializer::ParseDigits<int32_t>(std::string_view, std::string&);
template std::optional<int64_t> DatabaseInitializer::ParseDigits<int64_t>(std::string_view, std::string&);

// The message is logged first and moved into `messages` last, since it must not be read after the
// move.
void DatabaseInitializer::Report(std::string message, bool error) {
  if (error) {
    hadErrors = true;
    CustomDebug::PlatformLogError(message);
  } else {
    CustomDebug::PlatformLog(message);
  }
  messages.push_back(std::move(message));
}

// Works characteristic by characteristic: find the key's column, count its levels, then read them.
// A missing key or one without levels does not stop the loop, so a single run reports all such
// keys before the function answers nothing.
std::optional<std::vector<Data::Characteristic>> DatabaseInitializer::BuildFromTable(int kind, std::string_view table) {
  const std::vector<std::string>& keys = Variables::ComponentKeys(kind);
  if (keys.empty()) {
    Report("Unknown product kind " + std::to_string(kind), true);
    return std::nullopt;
  }
  std::vector<std::vector<std::string_view>> rows;
  for (std::string_view line : Split(table, '\n')) rows.push_back(Split(line, ','));
  const std::vector<std::string_view>& header = rows.front();

  std::vector<Data::Characteristic> chars;
  bool complete = true;
  // Going by the kind's key list, not by the header, fixes the record order: a characteristic's
  // index stays the same wherever its columns stand in the table.
  for (const std::string& key : keys) {
    size_t column = header.size();
    for (size_t c = 0; c < header.size(); ++c) {
      // The match is exact, and the first column wins if a heading occurs twice.
      if (header[c] == key) {
        column = c;
        break;
      }
    }
    // A key missing from the header would leave nowhere to read its levels
    // from; the kind is not written rather than written with a hole.
    if (column == header.size()) {
      Report(key + " not found", true);
      complete = false;
      continue;
    }
    // Levels: the rows after the header whose display text is not blank, up
    // to the first blank one (or a row too short to have that cell).
    size_t levels = 0;
    // Each characteristic counts its own levels, so those of one table may differ in number. A gap
    // ends the count: rows filled in below a blank display cell are not read.
    for (size_t r = 1; r < rows.size(); ++r) {
      auto text = Cell(rows[r], column + 1);
      if (!text || IsBlank(*text)) break;
      ++levels;
    }
    if (levels == 0) {
      Report(key + " has no levels", true);
      complete = false;
      continue;
    }

    Data::Characteristic ch;
    ch.key = key;
    // The highest level index, not the count: five filled rows give levels 0 to 4 and a max_level
    // of 4.
    ch.max_level = static_cast<int32_t>(levels) - 1;
    // The order must follow the table's columns, as the position here is the `n` of the loop
    // below.
    std::vector<int32_t>* intColumns[] = {&ch.values, &ch.prices, &ch.research_prices, &ch.heat_release,
                                          &ch.technology_rate};
    for (size_t level = 0; level < levels; ++level) {
      const std::vector<std::string_view>& row = rows[level + 1];
      ch.string_values.emplace_back(*Cell(row, column + 1));
      for (size_t n = 0; n < kColumns - 1; ++n) {
        // With the key in column 8, the display text is in 9, the five int32_t columns in 10 to 14
        // and the research money in 15. A row too short for a cell reads as an empty one.
        std::string_view cell = Cell(row, column + 2 + n).value_or(std::string_view{});
        std::string failure;
        if (n < 5) {
          auto value = ParseDigits<int32_t>(cell, failure);
          // An unreadable cell still stores 0, so every list keeps one entry per level. Such an
          // error is reported but leaves `complete` true: the kind is still built, and just the
          // final answer of InitializeDatabase turns false.
          intColumns[n]->push_back(value.value_or(0));
        } else {
          auto value = ParseDigits<int64_t>(cell, failure);
          ch.research_money.push_back(value.value_or(0));
        }
        if (!failure.empty()) Report(failure + ": " + WithoutQuestionMarks(cell), true);
      }
    }
    chars.push_back(std::move(ch));
  }
  if (!complete) return std::nullopt;
  return chars;
}

// The range check comes first because OfficeKeys is indexed directly when the file name is made.
std::optional<std::vector<Data::Characteristic>> DatabaseInitializer::InitializeDBComponent(int kind) {
  if (kind < 0 || kind >= Variables::KIND_COUNT) {
    Report("Unknown product kind " + std::to_string(kind), true);
    return std::nullopt;
  }
  std::filesystem::path file = resourcesFolderInput / (Variables::OfficeKeys[kind] + ".csv");
  std::optional<std::string> text = Files::ReadText(file);
  if (!text) {
    Report("Cannot read " + file.string(), true);
    return std::nullopt;
  }
  return BuildFromTable(kind, *text);
}

std::string DatabaseInitializer::ToJson(const std::vector<Data::Characteristic>& chars) {
  Data::CharacteristicArray array;
  array.value = chars;
  Json j;
  to_json(j, array);
  return j.dump();
}

bool DatabaseInitializer::InitializeDatabase() {
  // Clearing happens here alone. Calling InitializeDBComponent or BuildFromTable directly adds to
  // the messages and errors already held.
  messages.clear();
  hadErrors = false;
  std::error_code ec;
  // With `ec` passed in, a failure does not throw, so the loop still runs and each write reports
  // its own outcome.
  std::filesystem::create_directories(pathInput, ec);
  for (int kind = 0; kind < Variables::KIND_COUNT; ++kind) {
    auto chars = InitializeDBComponent(kind);
    if (!chars) {
      // Follows the more specific errors the build has already reported, and tells which kind they
      // cost.
      Report(Variables::OfficeKeys[kind] + " was not written", true);
      continue;
    }
    std::filesystem::path file = pathInput / (Variables::OfficeKeys[kind] + ".json");
    if (!Files::WriteAtomic(file, ToJson(*chars))) {
      Report("Cannot write " + file.string(), true);
      continue;
    }
    Report("Written " + file.string(), false);
  }
  return !hadErrors;
}
