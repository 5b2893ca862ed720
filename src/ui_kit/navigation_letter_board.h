// Typing with a gamepad: pressing A (or Y) on a text field opens a board of
// letters under it. The pad moves over the letters and A types the selected
// one; "Done" or B closes the board and gives the selection back to the field.
// A keyboard or a mouse never sees the board: they type into the field.
#pragma once

#include <cstddef>
#include <string>

namespace LetterBoard {
// Call right after the text field's item: opens the board when the pad
// started typing into it, and while the board is open for it draws the
// board and types into `text` (at most `maxLength` bytes). Answers true
// when the text changed.
bool AfterTextField(std::string& text, size_t maxLength);
// Whether a board is open.
bool IsOpen();
// Closes it without giving the selection back (a screen change).
void Close();
}  // namespace LetterBoard
