// Text fields of the tool panels that the kit has no widget for: a masked
// password field and a field of several lines. Both keep the text in the
// caller's string and record themselves for the interface tests.
#pragma once

#include <imgui.h>

#include <string>

namespace ToolsFields {

// A one-line field whose letters are drawn as dots.
bool Password(const char* id, std::string& text, float width);
// A field of several lines, at most `maxLength` bytes.
bool Multiline(const char* id, std::string& text, ImVec2 size, size_t maxLength);
// A caption line in the dim text colour, then the field's label.
void Label(const char* text);
// A wrapped line of `text` in `color`, recorded under its text so tests can
// see what the panel says.
void Note(const std::string& text, const ImVec4& color);

// The close button at the right end of a panel `width` wide; true when it
// or Esc was pressed.
bool CloseButton(float width);

}  // namespace ToolsFields
