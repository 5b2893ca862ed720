// The designer's look pages: numbered choices, switches and colour swatches
// that change the preview at once, the backlight animation switch of cards
// and memory, and the colour picker (hue and saturation, and opacity where
// the look allows it).
#include <algorithm>
#include <cmath>

#include "designer/ui/creation_app.h"
#include "platform/numbers.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {

// Draws the rows of one look page and the popup that edits a colour. DrawDesignRow chooses the
// control by the row's type and reads numbers from creation_ but colours from the preview's
// design. Edits go out through SetDesignValue and SetColor. A click on a swatch only makes
// OpenColorPicker fill colorSlot_, colorAlpha_ and pickerColor_; DrawColorPicker, called while
// frames are drawn, sees the slot and shows the popup. A colorSlot_ of -1 means that no colour is
// being edited.
std::string Cap(std::string_view key) { return LanguageController::GetCapString(key); }

ImVec4 Vec(const Color& c) { return ImVec4(c.r, c.g, c.b, c.a); }

// A swatch over a checkerboard so that transparency shows.
void Swatch(ImDrawList* dl, ImVec2 p, float s, ImVec4 c, bool hovered, float a) {
  // Four cells a side, so a swatch of 40 pixels gets cells of 10.
  const float cell = s / 4.0f;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      dl->AddRectFilled(ImVec2(p.x + x * cell, p.y + y * cell), ImVec2(p.x + (x + 1) * cell, p.y + (y + 1) * cell),
                        Theme::ToU32((x + y) % 2 ? ImVec4(0.8f, 0.8f, 0.8f, 1) : ImVec4(0.55f, 0.55f, 0.55f, 1), a));
  // Painted after the cells, so a half transparent colour lets them through and an opaque one
  // covers them.
  dl->AddRectFilled(p, ImVec2(p.x + s, p.y + s), Theme::ToU32(c, a), 0);
  dl->AddRect(p, ImVec2(p.x + s, p.y + s), Theme::ToU32(ImVec4(1, 1, 1, hovered ? 0.9f : 0.35f), a), 0, 0,
              hovered ? 2.5f : 1.5f);
}

}  // namespace

void CreationApp::DrawDesignPage(float width, float height) {
  const std::vector<Creation::DesignRow> rows = creation_.DesignRows();
  // Look pages follow the name page, numbered 0, and the characteristic pages. With three
  // characteristic pages, Page() 4 gives 0 here and is shown as 1, and Page() 5 gives 1, the page
  // tested below for the backlight switch.
  const int page = creation_.Page() - creation_.CharacteristicPagesCount() - 1;
  const std::string title =
      Cap("designer.design") + "  " + std::to_string(page + 1) + "/" + std::to_string(creation_.DesignPagesCount());
  Widgets::Heading(title.c_str());
  Widgets::Caption(Cap("designer.drag_hint").c_str());
  ImGui::Dummy(ImVec2(0, 4));
  ImGui::BeginChild("##design_rows", ImVec2(width, std::max(100.0f, height - ImGui::GetCursorPosY())), false,
                    ImGuiWindowFlags_NavFlattened);
  // Cards and memory modules animate their backlight on the backlight page.
  const int kind = creation_.OfficeID();
  if ((kind == 1 || kind == 3) && page == 1) {
    // The toggle works on a copy, so a change reaches the member only through
    // SetBacklightAnimation.
    bool on = backlightAnimation_;
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(Shaped(Cap("designer.backlight_animation").c_str()));
    ImGui::SameLine(width - 90);
    if (Widgets::Toggle("##backlight_animation", &on)) SetBacklightAnimation(on);
    ImGui::Dummy(ImVec2(0, 4));
  }
  DrawLockedLooks(width - 8);
  for (const Creation::DesignRow& row : rows) DrawDesignRow(row, width - 8);
  ImGui::EndChild();
}

void CreationApp::DrawDesignRow(const Creation::DesignRow& row, float width) {
  const int kind = creation_.OfficeID();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const float rowH = 78.0f;
  const ImVec2 p = ImGui::GetCursorScreenPos(), q(p.x + width, p.y + rowH);
  Theme::DrawGradientPanel(dl, p, q, ImVec4(1, 1, 1, 0.07f), ImVec4(1, 1, 1, 0.035f), 12.0f, a);
  // Widget IDs hang on the label index, so two rows of one page must not share a label.
  ImGui::PushID(row.label);
  // The clamp keeps the index inside a table of ten kinds; a negative kind reads the first entry.
  const std::vector<std::string>& labels = Variables::DesignKeys[static_cast<size_t>(std::clamp(kind, 0, 9))];
  const std::string label =
      row.label < static_cast<int>(labels.size()) ? Cap(labels[static_cast<size_t>(row.label)]) : "";
  dl->AddText(Fonts::Bold ? Fonts::Bold : ImGui::GetFont(), 0.0f, ImVec2(p.x + 14, p.y + 10),
              Theme::ToU32(Theme::Palette::Text, a), Shaped(label.c_str()));
  const std::vector<int>& values = creation_.DesignValues();
  // A choice that has no stored value yet counts as 0.
  const int v = row.id < static_cast<int>(values.size()) ? values[static_cast<size_t>(row.id)] : 0;
  if (row.type == 0) {
    const std::vector<int>& maxima = creation_.DesignMaxValues();
    // The highest index that may be chosen, inclusive. A missing or negative maximum becomes 0,
    // which leaves a single choice and both step buttons off.
    const int hi = row.id < static_cast<int>(maxima.size()) ? std::max(maxima[static_cast<size_t>(row.id)], 0) : 0;
    // Choices are stored from 0 and shown from 1, so a stored 2 reads as 3.
    const std::string number = std::to_string(v + 1);
    const ImVec2 ns = ImGui::CalcTextSize(Shaped(number.c_str()));
    dl->AddRectFilled(ImVec2(q.x - ns.x - 28, p.y + 8), ImVec2(q.x - 12, p.y + 12 + ns.y + 4),
                      Theme::ToU32(ImVec4(1, 1, 1, 0.10f), a), 8.0f);
    dl->AddText(ImVec2(q.x - ns.x - 20, p.y + 10), Theme::ToU32(Theme::Palette::Text, a), Shaped(number.c_str()));
    ImGui::SetCursorScreenPos(ImVec2(p.x + 10, p.y + 38));
    const float h = ImGui::GetFrameHeight();
    if (Widgets::IconButton("##down", Icon::Minus, h, nullptr, v > 0)) SetDesignValue(row.id, v - 1);
    ImGui::SameLine();
    SliderState s;
    s.minValue = 0;
    // The slider always spans at least 0 to 1, so its range is never empty, even with a single
    // choice.
    s.maxValue = static_cast<float>(std::max(hi, 1));
    s.wholeNumbers = true;
    s.value = static_cast<float>(std::clamp(v, 0, std::max(hi, 1)));
    if (GameSlider("##choice", s, nullptr, nullptr, width - 2 * h - 40, nullptr))
      SetDesignValue(row.id, std::min(Num::FloatToInt(std::round(s.value)), hi));
    ImGui::SameLine();
    ImGui::SetCursorScreenPos(ImVec2(q.x - h - 10, p.y + 38));
    // The press is kept and acted on after the probe call, because RecordLastItem refers to the
    // item submitted last and must directly follow the button.
    const bool up = Widgets::IconButton("##up", Icon::Plus, h, nullptr, v < hi);
    // Each row's step button by its choice, for the interface tests.
    UiProbe::RecordLastItem("##up " + std::to_string(row.id), v < hi);
    if (up) SetDesignValue(row.id, v + 1);
  } else if (row.type == 5) {
    ImGui::SetCursorScreenPos(ImVec2(q.x - 76, p.y + 26));
    bool on = v != 0;
    if (Widgets::Toggle("##switch", &on)) SetDesignValue(row.id, on ? 1 : 0);
  } else {
    // Type 2 shows three colours, type 4 two, and the remaining types one. They occupy consecutive
    // slots: a type 2 row with id 5 edits slots 5, 6 and 7.
    const int swatches = row.type == 2 ? 3 : row.type == 4 ? 2 : 1;
    const std::vector<Color>& colors = preview_.Design().colors;
    const float s = 40.0f;
    for (int k = 0; k < swatches; ++k) {
      const int slot = row.id + k;
      // Counts from the right edge so that the last swatch ends 16 pixels inside the panel. With
      // three swatches the first starts 156 pixels from the edge and the last 56.
      const ImVec2 sp(q.x - (swatches - k) * (s + 10) - 6, p.y + (rowH - s) * 0.5f);
      ImGui::SetCursorScreenPos(sp);
      ImGui::PushID(k);
      // The invisible button takes the mouse and the swatch is only painted over it. Hover and
      // probe both ask about the last item, so no other widget may come between.
      const bool clicked = ImGui::InvisibleButton("##swatch", ImVec2(s, s));
      UiProbe::RecordLastItem("##swatch " + std::to_string(slot));
      const bool hovered = ImGui::IsItemHovered();
      ImGui::PopID();
      // A slot the preview has no colour for is drawn white, and OpenColorPicker ignores a click
      // on it.
      const ImVec4 c =
          slot < static_cast<int>(colors.size()) ? Vec(colors[static_cast<size_t>(slot)]) : ImVec4(1, 1, 1, 1);
      Swatch(dl, sp, s, c, hovered, a);
      if (clicked) OpenColorPicker(slot);
    }
  }
  ImGui::PopID();
  ImGui::SetCursorScreenPos(ImVec2(p.x, q.y + 8));
  ImGui::Dummy(ImVec2(width, 0));
}

// Prepares the picker's state without opening a popup. A refused call changes nothing, so a colour
// already being edited stays the current one.
void CreationApp::OpenColorPicker(int slot) {
  const int kind = creation_.OfficeID();
  const std::vector<Color>& colors = preview_.Design().colors;
  if (!creation_.InCreation() || kind < 0 || slot < 0 || slot >= static_cast<int>(colors.size())) return;
  colorSlot_ = slot;
  // Transparency only where the look allows it.
  const std::vector<bool>& alphas = Variables::ColorAlphas[static_cast<size_t>(std::clamp(kind, 0, 9))];
  // A slot with no entry in the table is treated as opaque only.
  colorAlpha_ = slot < static_cast<int>(alphas.size()) && alphas[static_cast<size_t>(slot)];
  pickerColor_ = Vec(colors[static_cast<size_t>(slot)]);
}

void CreationApp::DrawColorPicker() {
  if (colorSlot_ < 0) return;
  // The picker belongs to the look pages; leaving them closes it.
  const int page = creation_.Page();
  // Look pages lie strictly between the last characteristic page and the price page.
  if (!creation_.InCreation() || page <= creation_.CharacteristicPagesCount() || page >= creation_.PricePage()) {
    colorSlot_ = -1;
    return;
  }
  if (!ImGui::IsPopupOpen("##designer_color")) {
    // Opened here rather than at the swatch, because ImGui derives a popup's ID from the ID stack:
    // inside a row's PushID it would differ from the one BeginPopup looks for.
    ImGui::OpenPopup("##designer_color");
    // Beside the rows, over the preview's left edge.
    const ImVec2 w = ImGui::GetWindowPos(), s = ImGui::GetWindowSize();
    // The left edge sits at 43% of the window width, capped at 620, less 40: a window 1000 wide
    // gives 390, one 1600 wide gives 580. The pivot centres the popup vertically on that point.
    ImGui::SetNextWindowPos(ImVec2(w.x + std::min(s.x * 0.43f, 620.0f) - 40.0f, w.y + s.y * 0.5f), ImGuiCond_Always,
                            ImVec2(0.0f, 0.5f));
  }
  // A height of 0 lets the popup fit its content, which varies with the alpha bar.
  ImGui::SetNextWindowSize(ImVec2(372, 0));
  if (!ImGui::BeginPopup("##designer_color")) {
    colorSlot_ = -1;
    return;
  }
  Widgets::Heading(Cap("designer.choose_color").c_str());
  ImGuiColorEditFlags flags = ImGuiColorEditFlags_PickerHueBar | ImGuiColorEditFlags_NoSidePreview |
                              ImGuiColorEditFlags_NoInputs | ImGuiColorEditFlags_NoSmallPreview;
  if (colorAlpha_)
    flags |= ImGuiColorEditFlags_AlphaBar | ImGuiColorEditFlags_AlphaPreview;
  else
    flags |= ImGuiColorEditFlags_NoAlpha;
  // Where transparency is not allowed, alpha is forced to 1 on the way in and again on the way
  // out, whatever the stored colour had.
  float c[4] = {pickerColor_.x, pickerColor_.y, pickerColor_.z, colorAlpha_ ? pickerColor_.w : 1.0f};
  ImGui::SetNextItemWidth(colorAlpha_ ? 300.0f : 330.0f);
  // The product recolours while the player picks.
  if (ImGui::ColorPicker4("##picker", c, flags)) {
    pickerColor_ = ImVec4(c[0], c[1], c[2], colorAlpha_ ? c[3] : 1.0f);
    SetColor(colorSlot_, Color{pickerColor_.x, pickerColor_.y, pickerColor_.z, pickerColor_.w});
  }
  // Channels run from 0 to 1 and are shown on the usual scale of 0 to 255.
  const int r = Num::FloatToInt(pickerColor_.x * 255.0f), g = Num::FloatToInt(pickerColor_.y * 255.0f),
            b = Num::FloatToInt(pickerColor_.z * 255.0f);
  std::string text = std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b);
  if (colorAlpha_) text += ", " + std::to_string(Num::FloatToInt(pickerColor_.w * 255.0f));
  ImGui::TextColored(Theme::Palette::TextDim, "%s", Shaped(text.c_str()));
  // Esc keeps the colour picked so far, as the button does.
  if (Widgets::PillButton(Cap("designer.done").c_str(), ImVec2(340, 40)) || Widgets::EscapePressed()) {
    SetColor(colorSlot_, Color{pickerColor_.x, pickerColor_.y, pickerColor_.z, pickerColor_.w});
    // The slot must be cleared along with the popup; if it stayed set, the next call would find
    // the popup closed and open it again.
    colorSlot_ = -1;
    ImGui::CloseCurrentPopup();
  }
  // Reached after closing too, since a BeginPopup that returned true must be matched by EndPopup.
  ImGui::EndPopup();
}
