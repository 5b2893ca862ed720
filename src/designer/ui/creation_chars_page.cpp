// The designer's characteristic pages: one row per characteristic, a level
// slider (up to the researched level) with its value and performance, or a
// switch for an on/off characteristic.
#include <algorithm>
#include <cmath>

#include "designer/characteristic_text.h"
#include "designer/compatibility_rules.h"
#include "designer/ui/creation_app.h"
#include "platform/numbers.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "release/release_reveal.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace {

// Turns the levels held in creation_ into rows the player can change. DrawCharacteristicsPage asks
// creation_ which ids belong to the current page and hands them to DrawCharacteristicRow, which
// picks the control from the level texts in the database. ValueText and Performance only read
// data. Edits leave through SetLevel; a row reads its level once at the start, so the rest of that
// row still shows the old level in the frame of the edit. The rows share ImGui's cursor, so a
// drawn row must leave it below its own panel.
std::string Cap(std::string_view key) { return LanguageController::GetCapString(key); }

// Kind numbers as OfficeID returns them. The ComponentValue calls in ValueText repeat 1 and 9 as
// literals, so the two must change together.
constexpr int GPU = 1, PC = 9;

// A characteristic whose levels read "X" and "V" is a switch.
bool IsSwitch(int kind, int id) {
  return Data::ComponentStringValue(kind, id, 0) == "X" && Data::ComponentStringValue(kind, id, 1) == "V";
}

// The value text of a level: the database's text, or the wattage of coolers
// whose power depends on another characteristic.
std::string ValueText(const Creation& c, int kind, int id, int v) {
  // Characteristic 15 holds a per-unit figure and 14 its multiplier, so the text changes when
  // either level does. The cast makes the product 64 bits wide.
  if (kind == GPU && id == 15)
    return CustomMath::WattsString(static_cast<int64_t>(Data::ComponentValue(1, 15, v)) *
                                   Data::ComponentValue(1, 14, c.GetValue(14)));
  if (kind == PC && id == 1) {
    static const float kFactors[3] = {0.333f, 1.0f, 2.0f};
    // Characteristic 0 scales the stored value, and the clamp keeps the table index valid. A
    // stored value of 300 reads as 600 at setting 2 and stays 300 at setting 1.
    const float f = kFactors[std::clamp(c.GetValue(0), 0, 2)];
    return CustomMath::WattsString(Num::FloatToInt(static_cast<float>(Data::ComponentValue(9, 1, v)) * f));
  }
  if (kind == PC && id == 4)
    return CustomMath::WattsString(static_cast<int64_t>(Data::ComponentValue(9, 4, v)) *
                                   Data::ComponentValue(9, 3, c.GetValue(3)));
  return CharacteristicText::Value(kind, id, v);
}

// The level's share of the best technology rate the characteristic has
// reached in any released product.
float Performance(const std::string& key, int kind, int id, int v) {
  // A rate of zero or less means the level has no rating, which gives 0 and an empty bar. Any
  // other level gets at least 0.01. With a rate of 30 against a best of 40 the result is 0.75; 50
  // against 40 gives 1.25, so a level can beat the best released one.
  const int t = Data::ComponentTechnologyRate(kind, id, v);
  if (t <= 0) return 0.0f;
  const int best = Data::GetInt(key + "MaxTechRate" + std::to_string(id), 1);
  const float d = best > 0 ? std::clamp(static_cast<float>(t) / static_cast<float>(best), 0.01f, 9.99f) : 9.99f;
  return CustomMath::Round(d, 2);
}

}  // namespace

void CreationApp::DrawCharacteristicsPage(float width, float height) {
  // A local copy of the ids, so the loop below does not depend on what SetLevel does to creation_
  // while rows are drawn.
  const std::vector<int> rows = creation_.CharacteristicRows();
  const std::string title = Cap("designer.characteristics") + "  " + std::to_string(creation_.SelButton() + 1) + "/" +
                            std::to_string(creation_.CharacteristicPagesCount());
  Widgets::Heading(title.c_str());
  Widgets::Caption(creation_.ProductName().c_str());
  ImGui::Dummy(ImVec2(0, 4));
  // The list takes the height left under the heading, but at least 100 pixels, and scrolls inside
  // it. NavFlattened lets keyboard and gamepad focus move between these rows and the widgets
  // outside the child.
  ImGui::BeginChild("##char_rows", ImVec2(width, std::max(100.0f, height - ImGui::GetCursorPosY())), false,
                    ImGuiWindowFlags_NavFlattened);
  for (int id : rows) DrawCharacteristicRow(id, width - 8);
  // A motherboard's first page tells what its form factor has room for.
  if (creation_.OfficeID() == 2 && creation_.Page() == 1) {
    const std::string note =
        Cap("designer.form_factor_note") + " " + CompatibilityRules::MotherboardFormFactorText(creation_.GetValue(0));
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - 16);
    TextShaping::TextWrapped(note.c_str(), Theme::Palette::TextDim);
    ImGui::PopTextWrapPos();
  }
  // ImGui needs EndChild after each BeginChild, whatever BeginChild returned.
  ImGui::EndChild();
}

void CreationApp::DrawCharacteristicRow(int id, float width) {
  const int kind = creation_.OfficeID();
  const std::string& key = creation_.OfficeKey();
  const std::vector<std::string>& keys = Variables::ComponentKeys(kind);
  // An id without a key is skipped before anything is drawn or pushed, so it leaves no gap and no
  // unbalanced ID.
  if (id < 0 || id >= static_cast<int>(keys.size())) return;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Draw list calls do not apply the style's alpha by themselves, so it is passed along with the
  // colours below; without it the panels would stay solid while the widgets fade.
  const float a = ImGui::GetStyle().Alpha;
  const float rowH = 92.0f;
  const ImVec2 p = ImGui::GetCursorScreenPos(), q(p.x + width, p.y + rowH);
  Theme::DrawGradientPanel(dl, p, q, ImVec4(1, 1, 1, 0.07f), ImVec4(1, 1, 1, 0.035f), 12.0f, a);
  // The rows reuse labels such as "##down" and "##level"; the pushed id keeps them apart.
  ImGui::PushID(id);
  const int v = creation_.GetValue(id);
  const int lo = creation_.MinLevel(id), hi = creation_.MaxLevel(id);
  // A font size of 0 makes ImGui use the current size, whichever font is picked.
  dl->AddText(Fonts::Bold ? Fonts::Bold : ImGui::GetFont(), 0.0f, ImVec2(p.x + 14, p.y + 10),
              Theme::ToU32(Theme::Palette::Text, a), Shaped(Cap(keys[static_cast<size_t>(id)]).c_str()));
  if (IsSwitch(kind, id)) {
    // With a highest level of 0 there is nothing to switch to, so the toggle is disabled and the
    // text says it is not researched.
    const bool usable = hi > 0;
    ImGui::SetCursorScreenPos(ImVec2(q.x - 76, p.y + 30));
    ImGui::BeginDisabled(!usable);
    bool on = v != 0;
    if (Widgets::Toggle("##switch", &on)) SetLevel(id, on ? 1 : 0);
    ImGui::EndDisabled();
    const std::string state =
        usable ? Data::ComponentStringValue(kind, id, v) == "V" ? Cap("designer.on") : Cap("designer.off")
               : Cap("designer.not_researched");
    dl->AddText(ImVec2(p.x + 14, p.y + 40),
                Theme::ToU32(usable ? Theme::Palette::TextDim : Theme::Palette::TextDisabled, a),
                Shaped(state.c_str()));
  } else {
    // The value and the performance read-out on the title line.
    const std::string value = ValueText(creation_, kind, id, v);
    const ImVec2 vs = ImGui::CalcTextSize(Shaped(value.c_str()));
    const float perf = Performance(key, kind, id, v);
    // The colour scale runs from 1 to 10: 0.75 becomes 7.5, anything under 0.1 is held at 1, and
    // anything above 1 at 10.
    const float g = perf < 0.1f ? 1.0f : std::min(perf, 1.0f) * 10.0f;
    const Color rc = ReleaseReveal::GetRatingColor(g, 1.0f);
    const ImVec4 perfColor(rc.r, rc.g, rc.b, 1.0f);
    const std::string perfText = std::to_string(Num::FloatToInt(perf * 100.0f)) + "%";
    // The box reaches 8 pixels past the text on both sides, so it follows the width of the value.
    dl->AddRectFilled(ImVec2(q.x - vs.x - 28, p.y + 8), ImVec2(q.x - 12, p.y + 12 + vs.y + 4),
                      Theme::ToU32(ImVec4(1, 1, 1, 0.10f), a), 8.0f);
    dl->AddText(ImVec2(q.x - vs.x - 20, p.y + 10), Theme::ToU32(Theme::Palette::Text, a), Shaped(value.c_str()));
    // Slider with its step buttons.
    ImGui::SetCursorScreenPos(ImVec2(p.x + 10, p.y + 36));
    const float h = ImGui::GetFrameHeight();
    if (Widgets::IconButton("##down", Icon::Minus, h, nullptr, v > lo)) SetLevel(id, v - 1);
    ImGui::SameLine();
    SliderState s;
    s.minValue = static_cast<float>(lo);
    // Keeps the range from turning round should the highest level lie below the lowest.
    s.maxValue = static_cast<float>(std::max(hi, lo));
    s.wholeNumbers = true;
    s.value = static_cast<float>(v);
    // Leaves room for both step buttons and the margins. With a width of 400 and a frame height of
    // 30 the track is 300 wide, and the plus button starts at 360.
    const float trackW = width - 2 * h - 40;
    if (hi > lo) {
      if (GameSlider("##level", s, nullptr, nullptr, trackW, nullptr))
        SetLevel(id, Num::FloatToInt(std::round(s.value)));
    } else {
      // With a single level there is nothing to slide, so an empty item holds the track's place
      // and a dim bar with a hint is painted over it.
      ImGui::Dummy(ImVec2(trackW - ImGui::GetStyle().ItemSpacing.x, h));
      const ImVec2 t0 = ImGui::GetItemRectMin();
      dl->AddRectFilled(ImVec2(t0.x, t0.y + h * 0.34f), ImVec2(t0.x + trackW - 20, t0.y + h * 0.66f),
                        Theme::ToU32(ImVec4(1, 1, 1, 0.06f), a), h * 0.2f);
      const std::string locked = Cap("designer.research_more");
      dl->AddText(Fonts::Small ? Fonts::Small : ImGui::GetFont(), 0.0f, ImVec2(t0.x + 8, t0.y + h * 0.1f),
                  Theme::ToU32(Theme::Palette::TextDisabled, a), Shaped(locked.c_str()));
    }
    ImGui::SameLine();
    // Placed from the right edge, so the plus button lines up in all slider rows whatever the
    // track before it measured.
    ImGui::SetCursorScreenPos(ImVec2(q.x - h - 10, p.y + 36));
    if (Widgets::IconButton("##up", Icon::Plus, h, nullptr, v < hi)) SetLevel(id, v + 1);
    // The performance bar under the slider.
    const ImVec2 b0(p.x + 14, q.y - 14), b1(q.x - 70, q.y - 8);
    dl->AddRectFilled(b0, b1, Theme::ToU32(ImVec4(1, 1, 1, 0.08f), a), 3.0f);
    // The bar stops at full width while the text goes on: 1.25 fills the bar and reads 125%.
    const float fill = std::clamp(perf, 0.0f, 1.0f);
    if (fill > 0) dl->AddRectFilled(b0, ImVec2(b0.x + (b1.x - b0.x) * fill, b1.y), Theme::ToU32(perfColor, a), 3.0f);
    dl->AddText(Fonts::Small ? Fonts::Small : ImGui::GetFont(), 0.0f, ImVec2(q.x - 60, q.y - 20),
                Theme::ToU32(perfColor, a), Shaped(perfText.c_str()));
  }
  ImGui::PopID();
  // Puts the next row 8 pixels below this panel, plus ImGui's item spacing. The empty item is
  // needed because moving the cursor alone does not extend the scrollable area.
  ImGui::SetCursorScreenPos(ImVec2(p.x, q.y + 8));
  ImGui::Dummy(ImVec2(width, 0));
}
