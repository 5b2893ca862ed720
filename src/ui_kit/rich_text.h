// Rich text: texts of the game may carry colour tags (`<color=#RRGGBBAA>` ...
// `</color>`, with or without quotes, also #RGB and #RRGGBB and a few colour
// names), bold (`<b>`...`</b>`) and `<noparse>`...`</noparse>`. One parser
// turns such a text into coloured runs, one widget draws them with word wrap.
// Unknown or malformed tags are shown as typed. Player-typed names go through
// EscapeRichText before they are put into such a text, so a name can never
// change the colour or look of what follows it.
//
// A "^" right after an amount ("120^", "1.23m^") is drawn as the gem symbol
// and a "`" as the research-point symbol, as the game's texts expect.
#pragma once

#include <imgui.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RichRun {
  std::string text;  // UTF-8 text without tags
  ImVec4 color;      // the colour in force (the base colour when no tag)
  bool colored = false;
  bool bold = false;
};

namespace RichText {
// Splits `text` into runs; `base` is the colour outside colour tags.
std::vector<RichRun> Parse(std::string_view text, ImVec4 base = ImVec4(1, 1, 1, 1));
// The text with every tag removed (entities decoded): what the player reads.
std::string Strip(std::string_view text);
// Makes player-typed text safe to put into rich text: it shows exactly as typed.
std::string Escape(std::string_view text);
// Parses a colour value ("#RRGGBBAA", "#RRGGBB", "#RGB", "#RGBA", "red"...).
std::optional<ImVec4> ParseColor(std::string_view value);

// Draws `text` at the cursor as an ImGui item, wrapped at `wrapWidth` pixels
// (0: no wrap, negative: to the window's right edge). A `base` of alpha 0 means
// the style's text colour; the pushed style alpha applies.
void Draw(std::string_view text, float wrapWidth = -1.0f, ImVec4 base = ImVec4(0, 0, 0, 0));
// Draws at a position on a draw list; answers the size drawn.
ImVec2 DrawAt(ImDrawList* dl, ImVec2 pos, std::string_view text, ImVec4 base, float wrapWidth = 0.0f,
              ImFont* font = nullptr, float fontSize = 0.0f);
// Size `text` takes when drawn with the current font.
// The lines `text` takes at `wrapWidth`, each as its logical text and as
// the display string drawn from left to right (tags left out, an icon as
// its mark).
struct ShownLine {
  std::string logical, shown;
};
std::vector<ShownLine> ShownLines(std::string_view text, float wrapWidth, ImFont* font = nullptr,
                                  float fontSize = 0.0f);
ImVec2 Measure(std::string_view text, float wrapWidth = 0.0f, ImFont* font = nullptr, float fontSize = 0.0f);
}  // namespace RichText

// Short name used across the game.
inline std::string EscapeRichText(std::string_view text) { return RichText::Escape(text); }
