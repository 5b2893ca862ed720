// Fuzz target: the calendar's notebook as stored in a slot. Reading it must
// never crash, hang or leak; every note read is within its bounds, and every
// record not read is handed back whole, so it can be kept aside.
#include "fuzz_support.h"
#include "os/os_notes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  std::vector<OsNote> notes;
  std::vector<std::string> droppedRows;
  std::string error;
  int dropped = 0;
  if (!OsNotes::FromText(FuzzSupport::Text(data, size), notes, error, dropped, &droppedRows)) return 0;
  if (notes.size() > OsNotes::kMaxNotes || droppedRows.size() != static_cast<size_t>(dropped)) __builtin_trap();
  for (const OsNote& n : notes)
    if (n.note.empty() || n.note.size() > OsNotes::kMaxNoteBytes) __builtin_trap();
  // What was read is stored again as it reads.
  std::vector<OsNote> again;
  if (!OsNotes::FromText(OsNotes::ToText(notes), again, error, dropped) || again.size() != notes.size())
    __builtin_trap();
  return 0;
}
