// The calendar's notes: at most one per day, kept in the save slot under one
// key so that they survive a reload. The text is stored exactly as the player
// typed it (as a JSON string value, so it can never become a key or a tag)
// and cut to a bounded length; the window draws it escaped. A stored text
// that cannot be read is set aside under a second key, logged, and the
// notebook starts empty, so nothing typed before is silently lost.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "os/os_calendar.h"

struct OsNote {
  OsDate date;
  std::string note;
};

class OsNotes {
 public:
  static constexpr const char* kSaveKey = "OsCalendarNotes";
  static constexpr const char* kUnreadableKey = "OsCalendarNotesUnreadable";
  // The records that could not be read, kept as they were (a list of them,
  // those of every load that found some), since the next store drops them.
  static constexpr const char* kDroppedKey = "OsCalendarNotesDropped";
  // A note is a few paragraphs; a notebook holds several years of days.
  static constexpr size_t kMaxNoteBytes = 2000;
  static constexpr size_t kMaxNotes = 2000;

  // Reads the notebook of the loaded slot.
  void Load();
  // The day's note, or null.
  const std::string* Find(OsDate date) const;
  // Leaving the editor: the day's note becomes `text` (an empty text deletes
  // it), appended after the others, and the notebook is stored in the slot.
  void Commit(OsDate date, std::string_view text);
  const std::vector<OsNote>& All() const { return notes_; }

  // The stored form: [{"date":"2026-12-17","note":"..."}, ...] in writing order.
  static std::string ToText(const std::vector<OsNote>& notes);
  // Reads a stored text; a bad record is dropped (its reason added to
  // `dropped`), a text that is no list at all answers false.
  // Each dropped record's own text goes to `droppedRows` when it is given.
  static bool FromText(std::string_view text, std::vector<OsNote>& out, std::string& error, int& dropped,
                       std::vector<std::string>* droppedRows = nullptr);
  // `text` cut to kMaxNoteBytes between whole letters.
  static std::string Bounded(std::string_view text);

 private:
  void Store() const;
  std::vector<OsNote> notes_;
};
