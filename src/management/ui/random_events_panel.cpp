// Draws the random events' panels; see random_events_panel.h. The pictures
// are drawn in code: a tinted sky with a large glyph for each kind of news.
#include "management/ui/random_events_panel.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "management/random_events.h"
#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "ui_kit/icons.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace Pal = Theme::Palette;

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kWidth = 700;
constexpr float kPicture = 150;

// Moves linearly by elapsed time, not by frame, so a full fade takes 0.25 s at any frame rate; a
// frame of 0.025 s changes alpha by 0.1.
void Fade(float& alpha, bool shown, float dt) {
  const float step = dt / kFadeSeconds;
  alpha = shown ? std::min(1.0f, alpha + step) : std::max(0.0f, alpha - step);
}

struct Picture {
  ImVec4 top, bottom;
  Icon icon;
};

// The plain events' pictures: 0 the office, 1 a crowd, 2 fire, 3 nature,
// 4 money, 5 a system screen, 6 the social feed.
const Picture kPlainPictures[] = {
    {{0.22f, 0.36f, 0.62f, 1}, {0.08f, 0.12f, 0.22f, 1}, Icon::Employees},
    {{0.62f, 0.30f, 0.48f, 1}, {0.16f, 0.08f, 0.16f, 1}, Icon::Fans},
    {{0.95f, 0.45f, 0.18f, 1}, {0.30f, 0.06f, 0.04f, 1}, Icon::Warning},
    {{0.30f, 0.62f, 0.36f, 1}, {0.06f, 0.18f, 0.10f, 1}, Icon::Info},
    {{0.86f, 0.68f, 0.22f, 1}, {0.22f, 0.16f, 0.04f, 1}, Icon::Money},
    {{0.20f, 0.70f, 0.72f, 1}, {0.04f, 0.16f, 0.20f, 1}, Icon::Settings},
    {{0.38f, 0.45f, 0.95f, 1}, {0.10f, 0.10f, 0.30f, 1}, Icon::News},
};
// The dilemmas' pictures: 0 the office, 1 charity, 2 a breach, 3 a hall,
// 4 the markets, 5 a bug or a certificate, 6 a strike, 7 a start-up, 8 a ministry.
const Picture kDilemmaPictures[] = {
    {{0.22f, 0.36f, 0.62f, 1}, {0.08f, 0.12f, 0.22f, 1}, Icon::Employees},
    {{0.90f, 0.45f, 0.58f, 1}, {0.22f, 0.08f, 0.14f, 1}, Icon::Fans},
    {{0.85f, 0.25f, 0.30f, 1}, {0.20f, 0.04f, 0.06f, 1}, Icon::Warning},
    {{0.55f, 0.40f, 0.90f, 1}, {0.12f, 0.08f, 0.24f, 1}, Icon::Marketing},
    {{0.86f, 0.68f, 0.22f, 1}, {0.22f, 0.16f, 0.04f, 1}, Icon::Statistics},
    {{0.30f, 0.72f, 0.50f, 1}, {0.06f, 0.20f, 0.14f, 1}, Icon::Check},
    {{0.95f, 0.55f, 0.25f, 1}, {0.28f, 0.12f, 0.04f, 1}, Icon::Employees},
    {{0.25f, 0.79f, 1.00f, 1}, {0.06f, 0.18f, 0.30f, 1}, Icon::Research},
    {{0.60f, 0.64f, 0.72f, 1}, {0.12f, 0.14f, 0.20f, 1}, Icon::CompaniesRating},
};

// Draw list calls neither move the layout cursor nor apply the style's alpha. The alpha is
// therefore passed to each shape by hand, and the space is reserved at the end.
void DrawPicture(const Picture& p) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 min = ImGui::GetCursorScreenPos();
  const float w = ImGui::GetContentRegionAvail().x;
  const ImVec2 max(min.x + w, min.y + kPicture);
  const float a = ImGui::GetStyle().Alpha;
  Theme::DrawGradientPanel(dl, min, max, Theme::WithAlpha(p.top, a), Theme::WithAlpha(p.bottom, a), 14.0f);
  // A skyline of office blocks along the bottom edge.
  for (int i = 0; i < 14; ++i) {
    // Fourteen equal steps between margins of 10 pixels, with a gap of 6 after each block: a width
    // of 650 gives steps of 45 and blocks 39 wide.
    const float x = min.x + 10 + i * (w - 20) / 14.0f;
    // Looks random but depends on the index alone, so the skyline stays still from frame to frame:
    // the first heights are 22, 59, 46 and 33.
    const float h = 22.0f + static_cast<float>((i * 37) % 50);
    dl->AddRectFilled(ImVec2(x, max.y - h), ImVec2(x + (w - 20) / 14.0f - 6, max.y - 4),
                      Theme::ToU32(ImVec4(0, 0, 0, 0.28f), a), 3.0f);
  }
  const float size = 84;
  const ImVec2 c(min.x + w * 0.5f, min.y + kPicture * 0.45f);
  Theme::DrawGlow(dl, c, size, ImVec4(1, 1, 1, 0.35f), a);
  Icons::Draw(dl, p.icon, ImVec2(c.x - size * 0.5f, c.y - size * 0.5f), size, Theme::ToU32(ImVec4(1, 1, 1, 0.95f), a));
  // Moves the layout past the picture. CardHeight counts the same kPicture + 10, so the two must
  // change together.
  ImGui::Dummy(ImVec2(w, kPicture + 10));
}

void WrappedText(const std::string& text) {
  // The wrap position is an x coordinate within the window, hence the added cursor position. The
  // width must equal the one CardHeight measures with, or the lines break differently and the card
  // gets the wrong height.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + kWidth - 56);
  TextShaping::TextWrapped(text.c_str());
  ImGui::PopTextWrapPos();
  UiProbe::RecordLastItem(text);
}

// The height a card needs for a wrapped text of `text` and `rows` button rows.
float CardHeight(const std::string& text, int rows) {
  // The modal is given its size before its contents are laid out, so the text is measured ahead. A
  // text 40 high with one button row needs 24 + 150 + 10 + 40 + 22 + 52 + 24 = 322 pixels.
  const float textH = TextShaping::MeasureWrapped(ImGui::GetFont(), ImGui::GetFontSize(), text, kWidth - 56).y;
  return 24 + kPicture + 10 + textH + 22 + rows * 52.0f + 24;
}

bool CloseButton(const char* key) {
  const std::string label = LanguageController::GetCapString(key);
  ImGui::SetCursorPosX((kWidth - 220) * 0.5f);
  return Widgets::PillButton(label.c_str(), ImVec2(220, 44));
}

}  // namespace

// The alphas follow the open flags even for a panel that waits behind another, so a waiting panel
// may already be opaque when its turn comes. A closed panel is no longer drawn; its falling alpha
// just prepares the next fade-in.
void RandomEventsPanel::Draw(float dt) {
  Fade(plainAlpha_, e_.randomEventOpen, dt);
  Fade(dilemmaAlpha_, e_.dilemmaOpen, dt);
  Fade(releaseAlpha_, e_.gameReleaseOpen, dt);
  // One panel at a time takes the input: the question first.
  if (e_.dilemmaOpen) {
    DrawDilemma();
  } else if (e_.randomEventOpen) {
    DrawPlain();
  } else if (e_.gameReleaseOpen) {
    DrawGameRelease();
  }
}

void RandomEventsPanel::DrawPlain() {
  Widgets::BeginModal("##random_event", ImVec2(kWidth, CardHeight(e_.randomEventText, 1)), plainAlpha_);
  // The clamp matches the table's seven entries, so an out-of-range background picks the nearest
  // end instead of reading past the array.
  DrawPicture(kPlainPictures[std::clamp(e_.randomEventBackground, 0, 6)]);
  WrappedText(e_.randomEventText);
  ImGui::Dummy(ImVec2(0, 14));
  // The button stands first in the condition so that it is drawn even in the frame where Esc is
  // pressed. EndModal still has to run after closing, to balance BeginModal.
  if (CloseButton("close") || Widgets::EscapePressed()) e_.CloseRandomEvent();
  Widgets::EndModal();
}

void RandomEventsPanel::DrawDilemma() {
  const int shown = std::clamp(e_.dilemmaButtonsShown, 0, 4);
  // Choices go two to a row, rounded up: three choices take (3 + 1) / 2 = 2 rows, and a refusal
  // note makes it 3.
  const int rows = (shown + 1) / 2 + (e_.dilemmaCloseShown ? 1 : 0) + (e_.choiceRefused ? 1 : 0);
  Widgets::BeginModal("##dilemma", ImVec2(kWidth, CardHeight(e_.dilemmaText, std::max(rows, 1))), dilemmaAlpha_);
  DrawPicture(kDilemmaPictures[std::clamp(e_.dilemmaBackground, 0, 8)]);
  WrappedText(e_.dilemmaText);
  ImGui::Dummy(ImVec2(0, 14));
  // Two buttons and the 12 pixel gap fill the text width: (700 - 56 - 12) / 2 = 316 each.
  const float bw = (kWidth - 56 - 12) * 0.5f;
  for (int i = 0; i < shown; ++i) {
    if (i % 2 == 1) ImGui::SameLine(0, 12);
    // ImGui derives a widget's identity from its label, so the index keeps two choices with equal
    // texts apart.
    ImGui::PushID(i);
    const std::string& label = e_.dilemmaButtonTexts[static_cast<size_t>(i)];
    // A choice the balance cannot pay is shown, but takes no click.
    const bool affordable = e_.ChoiceAffordable(i);
    ImGui::BeginDisabled(!affordable);
    // The first choice gets the secondary style and the others the primary one. Affordability is
    // tested again beside the click, so the choice does not depend on the disabled state alone.
    if (Widgets::PillButton(label.c_str(), ImVec2(bw, 44),
                            i == 0 ? Widgets::ButtonKind::Secondary : Widgets::ButtonKind::Primary) &&
        affordable)
      e_.ClickDilemmaButton(i);
    ImGui::EndDisabled();
    ImGui::PopID();
    // A click may have closed the dilemma, after which the remaining choices must not be drawn.
    // The check comes after EndDisabled and PopID so that both stacks stay balanced.
    if (!e_.dilemmaOpen) break;
  }
  if (e_.choiceRefused) {
    const std::string note = LanguageController::GetCapString("random_event_not_enough_money");
    ImGui::PushStyleColor(ImGuiCol_Text, Pal::Negative);
    WrappedText(note);
    ImGui::PopStyleColor();
  }
  // The open flag is tested again because a choice made above may have closed the dilemma. Esc is
  // read only when the close button is shown, so it cannot dismiss a pending question.
  if (e_.dilemmaOpen && e_.dilemmaCloseShown && (CloseButton("close") || Widgets::EscapePressed())) e_.CloseDilemma();
  Widgets::EndModal();
}

void RandomEventsPanel::DrawGameRelease() {
  Widgets::BeginModal("##game_release", ImVec2(kWidth, CardHeight(e_.gameReleaseText, 1)), releaseAlpha_);
  // The game's box art: its title on a cover.
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 min = ImGui::GetCursorScreenPos();
  const float w = ImGui::GetContentRegionAvail().x;
  const float a = ImGui::GetStyle().Alpha;
  Theme::DrawGradientPanel(dl, min, ImVec2(min.x + w, min.y + kPicture), Theme::WithAlpha(Pal::Gem, a),
                           Theme::WithAlpha(Pal::AccentDark, a), 14.0f);
  // Measured at the normal font size and doubled below, since the title is drawn at twice that
  // size: a text 100 wide in a cover of 650 starts 225 from the left.
  const ImVec2 ts = ImGui::CalcTextSize(Shaped(e_.gameReleaseTitle.c_str()));
  dl->AddText(ImGui::GetFont(), ImGui::GetFontSize() * 2.0f,
              ImVec2(min.x + (w - ts.x * 2.0f) * 0.5f, min.y + (kPicture - ts.y * 2.0f) * 0.5f),
              Theme::ToU32(ImVec4(1, 1, 1, 1), a), Shaped(e_.gameReleaseTitle.c_str()));
  ImGui::Dummy(ImVec2(w, kPicture + 10));
  WrappedText(e_.gameReleaseText);
  ImGui::Dummy(ImVec2(0, 14));
  if (CloseButton("close") || Widgets::EscapePressed()) e_.CloseGameRelease();
  Widgets::EndModal();
}
