// Rich-text parsing and drawing.
#include "ui_kit/rich_text.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cstdint>
#include <functional>

#include "platform/ui/text_shaping.h"
#include "state/text_escape.h"
#include "state/utf8.h"
#include "ui_kit/icons.h"

namespace RichText {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct Style {
  ImVec4 color;
  bool colored;
  bool bold;
  bool operator==(const Style& o) const {
    return colored == o.colored && bold == o.bold && color.x == o.color.x && color.y == o.color.y &&
           color.z == o.color.z && color.w == o.color.w;
  }
};

void Append(std::vector<RichRun>& runs, const Style& st, std::string_view text) {
  if (text.empty()) return;
  if (!runs.empty()) {
    RichRun& last = runs.back();
    if (Style{last.color, last.colored, last.bold} == st) {
      last.text.append(text);
      return;
    }
  }
  runs.push_back(RichRun{std::string(text), st.color, st.colored, st.bold});
}

// Entities that escaped text uses: &lt; &gt; &amp;. Answers the decoded
// character and the length consumed, or 0 when `s` starts no entity.
size_t Entity(std::string_view s, char& out) {
  if (s.starts_with("&lt;")) return out = '<', 4;
  if (s.starts_with("&gt;")) return out = '>', 4;
  if (s.starts_with("&amp;")) return out = '&', 5;
  return 0;
}
}  // namespace

std::optional<ImVec4> ParseColor(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (value.empty()) return std::nullopt;
  if (value.front() == '#') {
    std::string_view h = value.substr(1);
    int d[8];
    for (size_t i = 0; i < h.size() && i < 8; ++i) d[i] = HexDigit(h[i]);
    for (size_t i = 0; i < h.size(); ++i)
      if (i >= 8 || d[i] < 0) return std::nullopt;
    auto two = [&](int i) { return static_cast<float>(d[i] * 16 + d[i + 1]) / 255.0f; };
    auto one = [&](int i) { return static_cast<float>(d[i] * 17) / 255.0f; };
    switch (h.size()) {
      case 3:
        return ImVec4(one(0), one(1), one(2), 1);
      case 4:
        return ImVec4(one(0), one(1), one(2), one(3));
      case 6:
        return ImVec4(two(0), two(2), two(4), 1);
      case 8:
        return ImVec4(two(0), two(2), two(4), two(6));
      default:
        return std::nullopt;
    }
  }
  struct Named {
    const char* name;
    ImVec4 c;
  };
  static const Named named[] = {{"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
                                {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
                                {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
                                {"orange", {1, 0.5f, 0, 1}},     {"purple", {0.63f, 0.13f, 0.94f, 1}},
                                {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
                                {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}}};
  std::string lower = Lower(value);
  for (const auto& n : named)
    if (lower == n.name) return n.c;
  return std::nullopt;
}

std::vector<RichRun> Parse(std::string_view text, ImVec4 base) {
  std::vector<RichRun> runs;
  std::vector<ImVec4> colors;
  int bold = 0;
  bool noparse = false;
  auto style = [&] { return Style{colors.empty() ? base : colors.back(), !colors.empty(), bold > 0}; };
  size_t plainStart = 0;
  size_t i = 0;
  std::string pending;  // literal text since the last style change
  auto flush = [&] {
    Append(runs, style(), pending);
    pending.clear();
  };
  (void)plainStart;
  while (i < text.size()) {
    char c = text[i];
    if (c == '&') {
      char decoded;
      if (size_t n = Entity(text.substr(i), decoded)) {
        pending.push_back(decoded);
        i += n;
        continue;
      }
    }
    if (c != '<') {
      pending.push_back(c);
      ++i;
      continue;
    }
    size_t close = text.find('>', i + 1);
    size_t nextOpen = text.find('<', i + 1);
    if (close == std::string_view::npos || close - i > 64 || (nextOpen != std::string_view::npos && nextOpen < close)) {
      pending.push_back(c);  // not a tag: shown as typed
      ++i;
      continue;
    }
    std::string_view inner = text.substr(i + 1, close - i - 1);
    std::string name = Lower(inner.substr(0, inner.find('=')));
    bool handled = true;
    if (noparse) {
      if (name == "/noparse") {
        flush();
        noparse = false;
      } else {
        handled = false;
      }
    } else if (name == "noparse") {
      flush();
      noparse = true;
    } else if (name == "color" && inner.find('=') != std::string_view::npos) {
      auto col = ParseColor(inner.substr(inner.find('=') + 1));
      if (col) {
        flush();
        colors.push_back(*col);
      } else {
        handled = false;
      }
    } else if (name == "/color") {
      flush();
      if (!colors.empty()) colors.pop_back();
    } else if (name == "b") {
      flush();
      ++bold;
    } else if (name == "/b") {
      flush();
      if (bold > 0) --bold;
    } else if (name == "i" || name == "/i" || name == "u" || name == "/u" || name == "size" || name == "/size") {
      // Italic, underline and size changes are not drawn; the text shows plainly.
      flush();
    } else {
      handled = false;
    }
    if (handled) {
      i = close + 1;
    } else {
      pending.push_back(c);
      ++i;
    }
  }
  flush();
  return runs;
}

std::string Strip(std::string_view text) {
  std::string out;
  for (const auto& r : Parse(text)) out += r.text;
  return out;
}

std::string Escape(std::string_view text) { return EscapeTags(text); }

namespace {
// A "^" or "`" is the gem or research-point symbol when it ends an amount:
// right after a digit, or after a short unit suffix of one ("1.23m^").
bool EndsAmount(std::string_view s, size_t i) {
  size_t j = i;
  int letters = 0;
  while (j > 0 && std::isalpha(static_cast<unsigned char>(s[j - 1])) && letters < 3) {
    --j;
    ++letters;
  }
  return j > 0 && std::isdigit(static_cast<unsigned char>(s[j - 1]));
}

enum class TokenKind { Word, Space, Newline, Gem, Research };
struct Token {
  TokenKind kind;
  std::string_view text;
  const RichRun* run;
  float width;
  // A line may break before this piece although it touches the one before
  // (between the characters of Chinese, which writes no spaces).
  bool breakBefore = false;
};

// Characters of the scripts that write no spaces between words: a line may
// break on either side of each.
bool BreaksAround(uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Marks that never begin a line: closing brackets and punctuation, full
// width or not.
bool NeverStartsALine(uint32_t cp) {
  static constexpr uint32_t kClosing[] = {
      0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF01, 0xFF1F, 0xFF09, 0x300D, 0x300F, 0x300B, 0x3009, 0x3011,
      0xFF3D, 0xFF5D, 0x201D, 0x2019, 0x2026, ',',    '.',    ':',    ';',    '!',    '?',    ')',    '%',    '$'};
  return std::find(std::begin(kClosing), std::end(kClosing), cp) != std::end(kClosing);
}

// Splits a word into the pieces a line may break between: every character
// of Chinese (and the like) stands alone, other letters stay together, and
// an amount keeps its unit ("1.23百万$" never breaks). `at(piece,
// breakBefore)` is called for each piece in order.
template <typename Sink>
void SplitWord(std::string_view word, Sink at) {
  // The longest short unit written after a figure, in characters.
  constexpr int kUnitLength = 4;
  size_t start = 0;
  bool previousBreaks = false;
  int afterFigure = kUnitLength;  // characters of a unit since the last digit
  for (size_t i = 0; i < word.size();) {
    const Utf8::CodePoint decoded = Utf8::Decode(word, i);
    const uint32_t cp = decoded.valid ? decoded.value : 0;
    const bool breaks = BreaksAround(cp);
    if ((breaks || previousBreaks) && i > start && afterFigure >= kUnitLength && !NeverStartsALine(cp)) {
      at(word.substr(start, i - start), start > 0);
      start = i;
    }
    if (cp >= '0' && cp <= '9')
      afterFigure = 0;
    else if (breaks && afterFigure < kUnitLength)
      ++afterFigure;
    else
      afterFigure = kUnitLength;
    previousBreaks = breaks;
    i += decoded.length;
  }
  at(word.substr(start), start > 0);
}

// Right-to-left layout: lines are broken in logical order, then each line
// is put in the order the shaping path gives it, with the paragraph's own
// bidirectional levels, and drawn from the right edge (the wrap width, or
// the widest line). A word's pieces keep their run's style.
ImVec2 LayoutRightToLeft(const std::vector<Token>& tokens, float wrap, float lineH, ImVec2 pos, ImFont* font,
                         float size, const std::function<void(const Token&, std::string_view, ImVec2)>& draw) {
  struct Line {
    size_t paragraph, begin, end;  // tokens [begin, end) of paragraph `paragraph`
  };
  // The paragraphs' texts and where each token starts in its paragraph.
  std::vector<std::string> paragraphs(1);
  std::vector<size_t> offset(tokens.size()), paragraphOf(tokens.size());
  for (size_t k = 0; k < tokens.size(); ++k) {
    paragraphOf[k] = paragraphs.size() - 1;
    offset[k] = paragraphs.back().size();
    if (tokens[k].kind == TokenKind::Newline)
      paragraphs.emplace_back();
    else
      paragraphs.back().append(tokens[k].text);
  }
  std::vector<Line> lines;
  size_t begin = 0;
  float x = 0;
  for (size_t k = 0; k < tokens.size(); ++k) {
    const Token& t = tokens[k];
    if (t.kind == TokenKind::Newline) {
      lines.push_back({paragraphOf[k], begin, k});
      begin = k + 1;
      x = 0;
      continue;
    }
    if (wrap > 0 && k > begin && t.kind != TokenKind::Space && x + t.width > wrap) {
      lines.push_back({paragraphOf[k], begin, k});
      begin = k;
      x = 0;
    }
    if (t.kind == TokenKind::Space && k == begin && !lines.empty() && wrap > 0 &&
        lines.back().paragraph == paragraphOf[k]) {
      begin = k + 1;  // no leading space after a wrap
      continue;
    }
    x += t.width;
  }
  lines.push_back({paragraphs.size() - 1, begin, tokens.size()});
  // Each line's pieces in drawing order, with the token each belongs to.
  struct Placed {
    size_t token;
    std::string shown;
    float width;
  };
  std::vector<std::vector<Placed>> placed(lines.size());
  std::vector<float> widths(lines.size(), 0.0f);
  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    if (line.begin >= line.end) continue;
    const std::string& text = paragraphs[line.paragraph];
    std::vector<size_t> cuts;
    for (size_t k = line.begin; k < line.end; ++k) cuts.push_back(offset[k]);
    const size_t from = offset[line.begin], to = offset[line.end - 1] + tokens[line.end - 1].text.size();
    for (TextShaping::LinePiece& piece : TextShaping::LinePieces(text, from, to, cuts)) {
      const size_t k =
          static_cast<size_t>(std::upper_bound(offset.begin() + static_cast<std::ptrdiff_t>(line.begin),
                                               offset.begin() + static_cast<std::ptrdiff_t>(line.end), piece.begin) -
                              offset.begin() - 1);
      const Token& t = tokens[k];
      float w = t.width;
      if (t.kind == TokenKind::Word) {
        w = font->CalcTextSizeA(size, FLT_MAX, 0, piece.shown.data(), piece.shown.data() + piece.shown.size()).x;
        if (t.run->bold) w += 1.0f;
      }
      widths[l] += w;
      placed[l].push_back({k, std::move(piece.shown), w});
    }
  }
  const float right = wrap > 0 ? wrap : *std::max_element(widths.begin(), widths.end());
  for (size_t l = 0; l < lines.size() && draw; ++l) {
    float at = std::max(0.0f, right - widths[l]);
    for (const Placed& p : placed[l]) {
      draw(tokens[p.token], p.shown, ImVec2(pos.x + at, pos.y + lineH * static_cast<float>(l)));
      at += p.width;
    }
  }
  return ImVec2(right, lineH * static_cast<float>(lines.size()));
}

using PieceSink = std::function<void(const Token&, std::string_view, ImVec2)>;

// Lays the runs out in lines and draws them when `dl` is given, or hands
// each piece to `sink`; answers the size.
ImVec2 Layout(std::string_view text, ImVec4 base, float wrap, ImFont* font, float size, ImDrawList* dl, ImVec2 pos,
              float alpha, PieceSink sink = nullptr) {
  if (!font) font = ImGui::GetFont();
  if (size <= 0) size = ImGui::GetFontSize();
  std::vector<RichRun> runs = Parse(text, base);
  std::vector<Token> tokens;
  const float symbol = size * 0.9f;
  for (const RichRun& r : runs) {
    std::string_view s = r.text;
    size_t i = 0;
    while (i < s.size()) {
      char c = s[i];
      if (c == '\n') {
        tokens.push_back({TokenKind::Newline, s.substr(i, 1), &r, 0});
        ++i;
      } else if ((c == '^' || c == '`') && EndsAmount(s, i)) {
        tokens.push_back({c == '^' ? TokenKind::Gem : TokenKind::Research, s.substr(i, 1), &r, symbol});
        ++i;
      } else {
        bool space = c == ' ';
        size_t j = i;
        while (j < s.size() && s[j] != '\n' && !((s[j] == '^' || s[j] == '`') && EndsAmount(s, j)) &&
               (s[j] == ' ') == space)
          ++j;
        if (j == i) ++j;
        const auto add = [&](std::string_view piece, bool breakBefore) {
          const std::string_view shown = TextShaping::ShapedView(piece);
          float w = font->CalcTextSizeA(size, FLT_MAX, 0, shown.data(), shown.data() + shown.size()).x;
          if (r.bold) w += 1.0f;
          tokens.push_back({space ? TokenKind::Space : TokenKind::Word, piece, &r, w, breakBefore});
        };
        if (space)
          add(s.substr(i, j - i), false);
        else
          SplitWord(s.substr(i, j - i), add);
        i = j;
      }
    }
  }
  const float lineH = size;
  // `shown` is the word's display string, or the piece of it to draw.
  auto drawPiece = [&](const Token& t, std::string_view shown, ImVec2 at) {
    ImVec4 col = t.run->color;
    col.w *= alpha;
    ImU32 u = ImGui::ColorConvertFloat4ToU32(col);
    if (t.kind == TokenKind::Word) {
      dl->AddText(font, size, at, u, shown.data(), shown.data() + shown.size());
      if (t.run->bold) dl->AddText(font, size, ImVec2(at.x + 1, at.y), u, shown.data(), shown.data() + shown.size());
    } else if (t.kind == TokenKind::Gem || t.kind == TokenKind::Research) {
      float pad = (lineH - symbol) * 0.5f;
      Icons::Draw(dl, t.kind == TokenKind::Gem ? Icon::Gem : Icon::ResearchPoints, ImVec2(at.x, at.y + pad), symbol, u);
    }
  };
  if (dl) sink = drawPiece;
  // A paragraph of a right-to-left language lines up at the right even when
  // it holds only numbers and Latin names.
  if (TextShaping::AlignsRight(text) && (wrap > 0 || TextShaping::HasRightToLeft(text)))
    return LayoutRightToLeft(tokens, wrap, lineH, pos, font, size, sink);
  // Lines break at spaces (and between Chinese characters) only: pieces that
  // touch ("<b>2,016</b>,000$", an amount and its gem) move to the next line
  // together. Each group's width is kept at its first piece; 0 elsewhere.
  std::vector<float> groupWidth(tokens.size(), 0.0f);
  for (size_t k = 0, first = 0; k < tokens.size(); ++k) {
    const bool joins = tokens[k].kind != TokenKind::Space && tokens[k].kind != TokenKind::Newline;
    const bool touching = joins && k > 0 && !tokens[k].breakBefore && tokens[k - 1].kind != TokenKind::Space &&
                          tokens[k - 1].kind != TokenKind::Newline;
    if (!joins) continue;
    if (!touching) first = k;
    groupWidth[first] += tokens[k].width;
  }
  float x = 0, y = 0, maxW = 0;
  bool lineStart = true;
  for (size_t k = 0; k < tokens.size(); ++k) {
    const Token& t = tokens[k];
    if (t.kind == TokenKind::Newline) {
      maxW = std::max(maxW, x);
      x = 0;
      y += lineH;
      lineStart = true;
      continue;
    }
    if (t.kind == TokenKind::Space && lineStart && y > 0 && wrap > 0) continue;  // no leading space after a wrap
    if (wrap > 0 && !lineStart && groupWidth[k] > 0 && x + groupWidth[k] > wrap) {
      maxW = std::max(maxW, x);
      x = 0;
      y += lineH;
    }
    if (sink) sink(t, TextShaping::ShapedView(t.text), ImVec2(pos.x + x, pos.y + y));
    x += t.width;
    lineStart = false;
  }
  maxW = std::max(maxW, x);
  return ImVec2(maxW, tokens.empty() ? lineH : y + lineH);
}
}  // namespace

std::vector<ShownLine> ShownLines(std::string_view text, float wrapWidth, ImFont* font, float fontSize) {
  if (!font) font = ImGui::GetFont();
  if (fontSize <= 0) fontSize = ImGui::GetFontSize();
  // Each line's tokens (by their place in the text) and pieces, as drawn.
  std::vector<std::vector<std::pair<uintptr_t, std::string>>> tokens;
  std::vector<ShownLine> lines;
  Layout(text, ImVec4(1, 1, 1, 1), wrapWidth, font, fontSize, nullptr, ImVec2(0, 0), 1.0f,
         [&](const Token& t, std::string_view shown, ImVec2 at) {
           const auto l = static_cast<size_t>(at.y / fontSize + 0.5f);
           if (lines.size() <= l) lines.resize(l + 1), tokens.resize(l + 1);
           lines[l].shown.append(t.kind == TokenKind::Word || t.kind == TokenKind::Space ? shown : t.text);
           tokens[l].emplace_back(reinterpret_cast<uintptr_t>(&t), std::string(t.text));
         });
  for (size_t l = 0; l < lines.size(); ++l) {
    // (The layout's tokens lie in the text's order.)
    std::sort(tokens[l].begin(), tokens[l].end());
    tokens[l].erase(std::unique(tokens[l].begin(), tokens[l].end()), tokens[l].end());
    for (const auto& [at, piece] : tokens[l]) lines[l].logical.append(piece);
  }
  return lines;
}

ImVec2 Measure(std::string_view text, float wrapWidth, ImFont* font, float fontSize) {
  return Layout(text, ImVec4(1, 1, 1, 1), wrapWidth, font, fontSize, nullptr, ImVec2(0, 0), 1.0f);
}

ImVec2 DrawAt(ImDrawList* dl, ImVec2 pos, std::string_view text, ImVec4 base, float wrapWidth, ImFont* font,
              float fontSize) {
  return Layout(text, base, wrapWidth, font, fontSize, dl, pos, 1.0f);
}

void Draw(std::string_view text, float wrapWidth, ImVec4 base) {
  if (base.w <= 0) base = ImGui::GetStyleColorVec4(ImGuiCol_Text);
  if (wrapWidth < 0) wrapWidth = std::max(1.0f, ImGui::GetContentRegionAvail().x);
  ImVec2 pos = ImGui::GetCursorScreenPos();
  ImVec2 size = Layout(text, base, wrapWidth, nullptr, 0, ImGui::GetWindowDrawList(), pos, ImGui::GetStyle().Alpha);
  ImGui::Dummy(size);
}
}  // namespace RichText
