// The designer's name page: the product kind, the series (a new one or one
// to continue) and the model name, and the confirm button that starts the
// design.
#include <algorithm>

#include "designer/ui/creation_app.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "ui_kit/icons.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {

// Draws the page from top to bottom, reading creation_ afresh and sending input back as it goes.
// The kind tiles come first, and the kind in creation_ then decides what follows: kind 6 hands
// over to DrawOsNamePanel and ends the page, kind 9 gets an extra row of types, and the other
// kinds go straight to the series and model fields. Text edits leave through TypeSeries and
// TypeModel, and the button at the bottom calls Confirm. The helpers paint with a draw list only
// and take no input.
std::string Cap(std::string_view key) { return LanguageController::GetCapString(key); }

// Each kind's tile colour on the name page.
ImVec4 KindColor(int kind) {
  static const ImVec4 k[10] = {{0.25f, 0.79f, 1.0f, 1}, {0.55f, 0.45f, 1.0f, 1},  {0.35f, 0.85f, 0.50f, 1},
                               {1.0f, 0.55f, 0.30f, 1}, {1.0f, 0.78f, 0.30f, 1},  {0.95f, 0.40f, 0.60f, 1},
                               {0.40f, 0.60f, 1.0f, 1}, {0.70f, 0.75f, 0.85f, 1}, {0.30f, 0.90f, 0.85f, 1},
                               {0.85f, 0.55f, 1.0f, 1}};
  // The clamp keeps the index inside the ten colours, so a kind below 0 gets the first one.
  return k[std::clamp(kind, 0, 9)];
}

// A small drawn symbol per kind for its tile.
void KindGlyph(ImDrawList* dl, int kind, ImVec2 c, float s, ImU32 col) {
  // All shapes are fractions of s around the centre c, so a glyph scales as a whole. Lines are 7%
  // of s but never thinner than 1.5 pixels, a floor that applies below a size of about 21.
  const float t = std::max(1.5f, s * 0.07f);
  switch (kind) {
    case 0:
      dl->AddRect(ImVec2(c.x - s * 0.3f, c.y - s * 0.3f), ImVec2(c.x + s * 0.3f, c.y + s * 0.3f), col, 3, 0, t);
      dl->AddRectFilled(ImVec2(c.x - s * 0.14f, c.y - s * 0.14f), ImVec2(c.x + s * 0.14f, c.y + s * 0.14f), col, 2);
      // Three pins on each side, at -0.15, 0 and 0.15 of s from the middle. They start on the
      // frame's edge at 0.3 and reach out to 0.42.
      for (int i = -1; i <= 1; ++i) {
        const float o = i * s * 0.15f;
        dl->AddLine(ImVec2(c.x + o, c.y - s * 0.3f), ImVec2(c.x + o, c.y - s * 0.42f), col, t);
        dl->AddLine(ImVec2(c.x + o, c.y + s * 0.3f), ImVec2(c.x + o, c.y + s * 0.42f), col, t);
        dl->AddLine(ImVec2(c.x - s * 0.3f, c.y + o), ImVec2(c.x - s * 0.42f, c.y + o), col, t);
        dl->AddLine(ImVec2(c.x + s * 0.3f, c.y + o), ImVec2(c.x + s * 0.42f, c.y + o), col, t);
      }
      break;
    case 1:
      dl->AddRect(ImVec2(c.x - s * 0.42f, c.y - s * 0.22f), ImVec2(c.x + s * 0.42f, c.y + s * 0.2f), col, 4, 0, t);
      dl->AddCircle(ImVec2(c.x - s * 0.18f, c.y), s * 0.13f, col, 16, t);
      dl->AddCircle(ImVec2(c.x + s * 0.18f, c.y), s * 0.13f, col, 16, t);
      break;
    case 2:
      dl->AddRect(ImVec2(c.x - s * 0.34f, c.y - s * 0.38f), ImVec2(c.x + s * 0.34f, c.y + s * 0.38f), col, 3, 0, t);
      dl->AddRectFilled(ImVec2(c.x - s * 0.2f, c.y - s * 0.24f), ImVec2(c.x, c.y - s * 0.04f), col, 2);
      dl->AddLine(ImVec2(c.x - s * 0.22f, c.y + s * 0.12f), ImVec2(c.x + s * 0.2f, c.y + s * 0.12f), col, t);
      dl->AddLine(ImVec2(c.x - s * 0.22f, c.y + s * 0.24f), ImVec2(c.x + s * 0.2f, c.y + s * 0.24f), col, t);
      break;
    case 3:
      dl->AddRect(ImVec2(c.x - s * 0.44f, c.y - s * 0.14f), ImVec2(c.x + s * 0.44f, c.y + s * 0.14f), col, 2, 0, t);
      // Four blocks, each 0.12 of s wide and 0.2 apart from start to start. The first begins at
      // -0.36 and the last ends at 0.36, which centres the group.
      for (int i = 0; i < 4; ++i)
        dl->AddRectFilled(ImVec2(c.x - s * 0.36f + i * s * 0.2f, c.y - s * 0.08f),
                          ImVec2(c.x - s * 0.24f + i * s * 0.2f, c.y + s * 0.06f), col, 1);
      break;
    case 4:
      dl->AddRect(ImVec2(c.x - s * 0.38f, c.y - s * 0.3f), ImVec2(c.x + s * 0.38f, c.y + s * 0.3f), col, 4, 0, t);
      dl->AddCircle(ImVec2(c.x - s * 0.08f, c.y), s * 0.2f, col, 20, t);
      dl->AddLine(ImVec2(c.x + s * 0.2f, c.y - s * 0.12f), ImVec2(c.x + s * 0.3f, c.y - s * 0.12f), col, t);
      break;
    case 5:
      dl->AddRect(ImVec2(c.x - s * 0.3f, c.y - s * 0.4f), ImVec2(c.x + s * 0.3f, c.y + s * 0.4f), col, 5, 0, t);
      dl->AddCircle(ImVec2(c.x, c.y - s * 0.08f), s * 0.2f, col, 20, t);
      dl->AddCircleFilled(ImVec2(c.x, c.y - s * 0.08f), s * 0.05f, col);
      break;
    case 6:
      dl->AddRect(ImVec2(c.x - s * 0.4f, c.y - s * 0.3f), ImVec2(c.x + s * 0.4f, c.y + s * 0.3f), col, 4, 0, t);
      // A grid of two by two: i % 2 is the column and i / 2 the row, so block 3 lands in the
      // second column of the second row.
      for (int i = 0; i < 4; ++i)
        dl->AddRectFilled(ImVec2(c.x - s * 0.3f + (i % 2) * s * 0.2f, c.y - s * 0.2f + (i / 2) * s * 0.2f),
                          ImVec2(c.x - s * 0.14f + (i % 2) * s * 0.2f, c.y - s * 0.04f + (i / 2) * s * 0.2f), col, 1);
      break;
    case 7:
      dl->AddRect(ImVec2(c.x - s * 0.3f, c.y - s * 0.3f), ImVec2(c.x + s * 0.3f, c.y + s * 0.12f), col, 3, 0, t);
      dl->AddLine(ImVec2(c.x - s * 0.44f, c.y + s * 0.26f), ImVec2(c.x + s * 0.44f, c.y + s * 0.26f), col, t * 1.5f);
      break;
    case 8:
      dl->AddRect(ImVec2(c.x - s * 0.42f, c.y - s * 0.32f), ImVec2(c.x + s * 0.42f, c.y + s * 0.18f), col, 3, 0, t);
      dl->AddLine(ImVec2(c.x, c.y + s * 0.18f), ImVec2(c.x, c.y + s * 0.34f), col, t);
      dl->AddLine(ImVec2(c.x - s * 0.18f, c.y + s * 0.36f), ImVec2(c.x + s * 0.18f, c.y + s * 0.36f), col, t);
      break;
    // Serves kind 9 and also any number outside the cases above.
    default:
      dl->AddRect(ImVec2(c.x - s * 0.22f, c.y - s * 0.42f), ImVec2(c.x + s * 0.22f, c.y + s * 0.42f), col, 4, 0, t);
      dl->AddCircle(ImVec2(c.x, c.y + s * 0.18f), s * 0.1f, col, 16, t);
      dl->AddLine(ImVec2(c.x - s * 0.12f, c.y - s * 0.26f), ImVec2(c.x + s * 0.12f, c.y - s * 0.26f), col, t);
      break;
  }
}

void DrawLock(ImDrawList* dl, ImVec2 c, float s, ImU32 col) {
  // From pi to two pi is the upper half of the circle, as y grows downwards on screen. Its ends
  // meet the top edge of the body, both at 0.12 of s above the centre.
  dl->PathArcTo(ImVec2(c.x, c.y - s * 0.12f), s * 0.2f, 3.14159f, 6.28318f, 12);
  // PathStroke also empties the path, so nothing is left over for the next shape drawn with this
  // list.
  dl->PathStroke(col, 0, std::max(1.5f, s * 0.08f));
  dl->AddRectFilled(ImVec2(c.x - s * 0.28f, c.y - s * 0.12f), ImVec2(c.x + s * 0.28f, c.y + s * 0.3f), col, s * 0.06f);
}

}  // namespace

void CreationApp::DrawNamePage(float width, float height) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Passed to the painted shapes, which do not follow the style's alpha by themselves as widgets
  // do.
  const float a = ImGui::GetStyle().Alpha;
  Widgets::Heading(Cap("designer.new_product").c_str());
  Widgets::Caption(Cap("designer.choose_kind").c_str());
  ImGui::Dummy(ImVec2(0, 4));

  // The kinds, five to a row.
  const float gap = 10.0f;
  // Four gaps lie between five tiles. A width of 500 gives tiles of 92, and from 520 upwards they
  // stay at 96.
  const float tile = std::min(96.0f, (width - gap * 4) / 5.0f);
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    // Skipped for tiles 0, 5 and so on, which therefore start a new row.
    if (k % 5) ImGui::SameLine(0, gap);
    const ImVec2 p = ImGui::GetCursorScreenPos(), q(p.x + tile, p.y + tile);
    ImGui::PushID(k);
    // The button comes first and the tile is painted over its area. Hover and probe refer to the
    // last item, so they are read before anything else is submitted.
    const bool clicked = ImGui::InvisibleButton("##kind", ImVec2(tile, tile));
    const bool hovered = ImGui::IsItemHovered();
    UiProbe::RecordLastItem(Variables::OfficeTitle(k, true));
    ImGui::PopID();
    const bool unlocked = Data::GetBool(Variables::OfficeKeys[static_cast<size_t>(k)] + "Unlocked");
    const bool selected = creation_.OfficeID() == k;
    const ImVec4 kc = KindColor(k);
    if (selected) {
      Theme::DrawShadow(dl, p, q, 14.0f, 10.0f, a);
      Theme::DrawGradientPanel(dl, p, q, Theme::Lighten(kc, 0.15f), kc, 14.0f, a);
    } else {
      // Unselected tiles use the kind's colour at low opacity: strongest under the mouse, weakest
      // when locked. A locked tile does not react to hovering.
      const float f = unlocked ? (hovered ? 0.40f : 0.24f) : 0.12f;
      Theme::DrawGradientPanel(dl, p, q, Theme::WithAlpha(kc, f + 0.1f), Theme::WithAlpha(kc, f), 14.0f, a);
    }
    // A selected tile is filled with its bright colour and needs dark ink; the others take white,
    // dimmed when locked.
    const ImU32 ink =
        Theme::ToU32(selected ? ImVec4(0.05f, 0.06f, 0.09f, 1) : ImVec4(1, 1, 1, !unlocked ? 0.35f : 0.95f), a);
    KindGlyph(dl, k, ImVec2(p.x + tile * 0.5f, p.y + tile * 0.38f), tile * 0.46f, ink);
    // The kind's name under its glyph, centred; a long one shrinks or takes two lines.
    const std::string title = Variables::OfficeTitle(k, true);
    ImFont* small = Fonts::Small ? Fonts::Small : ImGui::GetFont();
    // The box is the tile's width less 4 pixels on each side, and two lines high at the font's
    // full size.
    const Widgets::LabelFit fit =
        Widgets::FitLabel(small, small->FontSize, title, ImVec2(tile - 8, small->FontSize * 2));
    const float lines = fit.line2.empty() ? 1.0f : 2.0f;
    // The label is aligned to the bottom: its top is found by going up one or two line heights
    // from 6 pixels above the tile's edge. Two lines of 14 start 34 pixels above that edge.
    Widgets::DrawLabel(dl, small, fit, ImVec2(p.x + 4, q.y - 6 - fit.size * lines), ImVec2(q.x - 4, q.y - 6), ink);
    if (!unlocked) DrawLock(dl, ImVec2(q.x - 16, p.y + 16), 18, Theme::ToU32(ImVec4(1, 1, 1, 0.8f), a));
    // Clicks on locked kinds are passed on as well; the lock above only changes the drawing.
    if (clicked) SelectKind(k);
  }
  ImGui::Dummy(ImVec2(0, 12));

  // An operating system is named by its path: a new system or an update.
  if (creation_.OfficeID() == 6) {
    DrawOsNamePanel(width, height);
    // The series, model and confirm widgets below are not drawn for this kind.
    return;
  }

  // A PC is a standard tower, a mini PC or an all-in-one with its own screen.
  if (creation_.OfficeID() == 9) {
    static const char* kTypes[3] = {"designer.pc_standard", "designer.pc_mini", "designer.pc_all_in_one"};
    // Takes off two gaps of 8 and a margin of 4 before dividing: a width of 500 gives three
    // buttons of 160.
    const float tw = (width - 4 - 16) / 3.0f;
    for (int t = 0; t < 3; ++t) {
      if (t) ImGui::SameLine(0, 8);
      const bool sel = creation_.PcType() == t;
      if (Widgets::PillButton(Cap(kTypes[t]).c_str(), ImVec2(tw, 38),
                              sel ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Secondary))
        creation_.SelectPCType(t);
    }
    ImGui::Dummy(ImVec2(0, 6));
  }

  // Series: back and forward through the kind's series, the last position a new one.
  Widgets::Caption(Cap("designer.series").c_str());
  const float arrow = ImGui::GetFrameHeight() * 1.3f;
  if (Widgets::IconButton("##series_back", Icon::ArrowLeft, arrow, nullptr, creation_.CanGoBackSeries()))
    creation_.ChangeSeries(-1);
  ImGui::SameLine();
  // Read after the back arrow and before the next arrow, so a step back can show in the same frame
  // while a step forward shows in the following one. The field edits this local copy, and
  // TypeSeries receives the result.
  std::string series = creation_.SeriesInputDisplay();
  // What remains between the two arrows. With a width of 500, arrows of 40 and a spacing of 8, the
  // field is 400 wide.
  const float fieldW = width - arrow * 2 - ImGui::GetStyle().ItemSpacing.x * 2 - 4;
  if (creation_.SeriesInputEditable()) {
    if (Widgets::TextField("##series", series, fieldW, Cap("designer.series_hint").c_str(), 24)) TypeSeries(series);
  } else {
    const ImVec2 p = ImGui::GetCursorScreenPos();
    // Reserves the field's space when the name cannot be edited, since painting does not move the
    // cursor; without it the next arrow would slide to the left.
    ImGui::Dummy(ImVec2(fieldW, arrow));
    dl->AddRectFilled(p, ImVec2(p.x + fieldW, p.y + arrow), Theme::ToU32(ImVec4(1, 1, 1, 0.06f), a), 10.0f);
    dl->AddText(ImVec2(p.x + 12, p.y + (arrow - ImGui::GetFontSize()) * 0.5f), Theme::ToU32(Theme::Palette::Text, a),
                Shaped(series.c_str()));
  }
  ImGui::SameLine();
  if (Widgets::IconButton("##series_next", Icon::ArrowRight, arrow, nullptr, creation_.CanGoForwardSeries()))
    creation_.ChangeSeries(1);
  ImGui::Dummy(ImVec2(0, 6));
  Widgets::Caption(Cap("designer.model").c_str());
  std::string model = creation_.ModelText();
  if (Widgets::TextField("##model", model, width - 4, Cap("designer.model_hint").c_str(), 24)) TypeModel(model);

  // The confirm button names the product, or says what the name still needs.
  ImGui::SetCursorPosY(std::max(ImGui::GetCursorPosY() + 16.0f, height - 60.0f));
  // Asked after both fields have been handled, so that the check follows this frame's typing.
  const bool ok = creation_.NameCorrect();
  std::string label = creation_.ConfirmButtonText();
  // Replaces the usual text only once a creation has been started and the name is still correct; a
  // name that is not correct keeps the text from ConfirmButtonText.
  if (creation_.CreationStarted() && ok) label = Cap("designer.continue") + " " + creation_.ProductName();
  if (Widgets::PillButton(label.c_str(), ImVec2(width - 4, 50),
                          ok ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Ghost, ok))
    Confirm();
}
