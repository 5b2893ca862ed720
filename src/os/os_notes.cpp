// The calendar's notebook and its stored form; see os_notes.h.
#include "os/os_notes.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/safe_json.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/utf8.h"

namespace {
// Padded with zeros, so a four-digit year gives exactly the ten characters that ParseDate asks
// for.
std::string DateText(OsDate d) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buffer;
}

// Leaves `out` untouched unless the text is a real calendar date.
bool ParseDate(const std::string& text, OsDate& out) {
  OsDate d;
  char tail = 0;
  // The extra %c catches leftovers that the length check lets through: "2023-4-280" also has ten
  // characters, but the final 0 is read as a fourth field and the text is refused.
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &d.year, &d.month, &d.day, &tail) != 3)
    return false;
  if (!OsCalendar::IsValid(d)) return false;
  out = d;
  return true;
}
}  // namespace

// Both Commit and FromText pass their notes through here, so typed and loaded notes keep the same
// byte limit.
std::string OsNotes::Bounded(std::string_view text) {
  // Letters the store could not write as text become U+FFFD; then the cut.
  std::string clean;
  clean.reserve(std::min(text.size(), kMaxNoteBytes));
  for (size_t i = 0; i < text.size() && clean.size() < kMaxNoteBytes;) {
    const Utf8::CodePoint cp = Utf8::Decode(text, i);
    std::string letter;
    Utf8::Append(letter, cp.valid ? cp.value : 0xFFFD);
    // Measured on the letter as written, since a replaced byte grows to the three bytes of U+FFFD.
    // Stopping before the letter that would not fit keeps the cut from splitting one.
    if (clean.size() + letter.size() > kMaxNoteBytes) break;
    clean += letter;
    i += cp.length;
  }
  return clean;
}

std::string OsNotes::ToText(const std::vector<OsNote>& notes) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const OsNote& n : notes) {
    nlohmann::ordered_json row;
    row["date"] = DateText(n.date);
    row["note"] = n.note;
    list.push_back(std::move(row));
  }
  // Compact output on one line; the replace handler keeps dump from throwing on invalid UTF-8.
  return list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Fails only when the text as a whole is no JSON list, and then `out` keeps its old content.
// Damaged rows are counted in `dropped` and the call still succeeds.
bool OsNotes::FromText(std::string_view text, std::vector<OsNote>& out, std::string& error, int& dropped,
                       std::vector<std::string>* droppedRows) {
  nlohmann::json j;
  if (!SafeJson::Parse(text, j, error)) return false;
  if (!j.is_array()) {
    error = "the notes are not a list";
    return false;
  }
  std::vector<OsNote> notes;
  dropped = 0;
  for (const auto& row : j) {
    OsNote n;
    // The order of the tests matters: `row` is const, and reading a missing key with [] on a const
    // JSON object is undefined, so contains has to come first.
    const bool ok = row.is_object() && row.contains("date") && row["date"].is_string() && row.contains("note") &&
                    row["note"].is_string() && ParseDate(row["date"].get<std::string>(), n.date);
    auto drop = [&] {
      ++dropped;
      if (droppedRows) droppedRows->push_back(row.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    };
    if (!ok || notes.size() >= kMaxNotes) {
      drop();
      continue;
    }
    n.note = Bounded(row["note"].get<std::string>());
    // An empty note means no note, as in Commit, so such a row is dropped.
    if (n.note.empty()) {
      drop();
      continue;
    }
    // One note a day: a later record of the same day wins.
    std::erase_if(notes, [&](const OsNote& other) { return other.date == n.date; });
    notes.push_back(std::move(n));
  }
  out = std::move(notes);
  return true;
}

void OsNotes::Load() {
  notes_.clear();
  const std::string text = Data::GetString(kSaveKey, "");
  if (text.empty()) return;
  std::string error;
  int dropped = 0;
  std::vector<std::string> droppedRows;
  if (!FromText(text, notes_, error, dropped, &droppedRows)) {
    CustomDebug::LogError("The calendar's notes in the save could not be read and were set aside: " + error);
    // The raw text is copied to its own key before the save key is deleted, so a later Store
    // cannot overwrite the only copy.
    Data::SetString(kUnreadableKey, text);
    Data::DeleteString(kSaveKey);
    notes_.clear();
    return;
  }
  if (dropped == 0) return;
  CustomDebug::LogError("The calendar's notes in the save had " + std::to_string(dropped) +
                        " damaged records, which were set aside");
  // Added to those kept before; a kept text that is no list is kept inside the new one.
  nlohmann::json kept = nlohmann::json::array();
  const std::string before = Data::GetString(kDroppedKey, "");
  std::string ignored;
  if (!before.empty() && (!SafeJson::Parse(before, kept, ignored) || !kept.is_array()))
    kept = nlohmann::json::array({before});
  for (const std::string& row : droppedRows) {
    nlohmann::json value;
    if (SafeJson::Parse(row, value, ignored)) kept.push_back(std::move(value));
  }
  Data::SetString(kDroppedKey, kept.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// The pointer leads into notes_ and is valid only until the next Commit or Load.
const std::string* OsNotes::Find(OsDate date) const {
  for (const OsNote& n : notes_)
    if (n.date == date) return &n.note;
  return nullptr;
}

// Replaces the day's note by removing the old one and appending the new, so notes_ is in order of
// editing and not of date. An empty text simply deletes the note.
void OsNotes::Commit(OsDate date, std::string_view text) {
  if (!OsCalendar::IsValid(date)) return;
  // Comparing with this size later tells whether the day had a note. In a full notebook an edit
  // frees a place first and goes through, while a new day leaves the size unchanged and is
  // refused.
  const size_t before = notes_.size();
  std::erase_if(notes_, [&](const OsNote& n) { return n.date == date; });
  std::string note = Bounded(text);
  if (!note.empty()) {
    // A full notebook takes no new day; the day's old note stays.
    if (notes_.size() >= kMaxNotes && notes_.size() == before) return;
    notes_.push_back({date, std::move(note)});
  }
  Store();
}

// With no notes the key is removed, which Load reads as an empty text and takes for an empty
// notebook.
void OsNotes::Store() const {
  if (notes_.empty())
    Data::DeleteString(kSaveKey);
  else
    Data::SetString(kSaveKey, ToText(notes_));
}
