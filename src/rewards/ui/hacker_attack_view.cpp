// Draws the hacker attack; see hacker_attack_view.h.
#include "rewards/ui/hacker_attack_view.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "platform/ui/text_shaping.h"
#include "rewards/hacker_attack_mini_game.h"
#include "state/language_controller.h"
#include "ui_kit/icons.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace Pal = Theme::Palette;
using Phase = HackerAttackMiniGame::Phase;

namespace {
// The two ends of the button colour: a share of 0 in wrong_ shows the first, 1 the second.
const ImVec4 kDefaultButton{0.10f, 0.22f, 0.14f, 1.0f};
const ImVec4 kWrongButton{0.62f, 0.12f, 0.14f, 1.0f};
const ImVec4 kTerminalText{0.55f, 0.62f, 0.58f, 1.0f};

// Moves `v` towards `target` over `seconds`, easing out.
void Approach(float& v, float target, float dt, float seconds) {
  // The step covers a share of the remaining gap. At dt 1/60 and 0.25 seconds it is 0.2, so after
  // those 15 frames about 4% of the gap is left. The cap at 1 makes a long frame land on the
  // target instead of swinging past it.
  const float k = std::min(1.0f, dt / seconds * 3.0f);
  v += (target - v) * k;
}

// The text goes straight to the draw list, which makes no ImGui item. The Dummy of the same size
// laid over it gives UiProbe an item to record under this text.
void CentredText(const std::string& text, float y, float scale, ImVec4 color) {
  const ImVec2 d = ImGui::GetIO().DisplaySize;
  ImFont* font = ImGui::GetFont();
  const float size = ImGui::GetFontSize() * scale;
  const ImVec2 ts = TextShaping::AddTextCentred(ImGui::GetWindowDrawList(), font, size, d.x * 0.5f, y,
                                                ImGui::GetColorU32(color), text, d.x - 120);
  ImGui::SetCursorScreenPos(ImVec2((d.x - ts.x) * 0.5f, y));
  ImGui::Dummy(ts);
  UiProbe::RecordLastItem(text);
}
}  // namespace

void HackerAttackView::Draw(float dt) {
  const Phase phase = g_.phase();
  const bool shown = phase != Phase::Idle;
  // The panel fades linearly over a quarter second each way. Once the phase is Idle it is still
  // drawn until the fade ends, but only as the bare background, because none of the phase branches
  // below applies.
  panelAlpha_ = shown ? std::min(1.0f, panelAlpha_ + dt / 0.25f) : std::max(0.0f, panelAlpha_ - dt / 0.25f);
  // Returning before BeginScreenOverlay keeps that call and ImGui::End paired.
  if (panelAlpha_ <= 0.0f) return;
  const ImVec2 d = ImGui::GetIO().DisplaySize;
  Widgets::BeginScreenOverlay("##hacker_attack");
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // The panel: near-black with a faint scan-line pattern.
  dl->AddRectFilled(ImVec2(0, 0), d, Theme::ToU32(ImVec4(0.02f, 0.04f, 0.03f, 0.96f), panelAlpha_));
  for (float y = 0; y < d.y; y += 4)
    dl->AddLine(ImVec2(0, y), ImVec2(d.x, y), Theme::ToU32(ImVec4(0.3f, 1.0f, 0.5f, 0.03f), panelAlpha_));
  // The window covers the screen, so nothing under it takes a click.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, panelAlpha_);

  if (phase == Phase::Warning) {
    const float a = std::min(1.0f, g_.PhaseSeconds() / 0.25f);
    // Draw-list colours ignore the style alpha, so the icon multiplies panelAlpha_ in itself.
    // CentredText goes through GetColorU32, which applies the pushed alpha, and is therefore given
    // only the phase's own fade.
    Icons::Draw(dl, Icon::Warning, ImVec2(d.x * 0.5f - 48, d.y * 0.5f - 150), 96,
                Theme::ToU32(Pal::Negative, a * panelAlpha_));
    CentredText(LanguageController::GetCapString("hacker_attack_warning"), d.y * 0.5f - 20, 2.0f,
                Theme::WithAlpha(Pal::Negative, a));
  } else if (phase == Phase::Terminal) {
    DrawTerminal(panelAlpha_);
  } else if (phase == Phase::Outcome) {
    // Both defended results show the green check; whatever else the game reports shows the red
    // cross.
    const bool good = g_.result() == HackerAttackMiniGame::Result::Defended ||
                      g_.result() == HackerAttackMiniGame::Result::DefendedBy;
    const float t = g_.PhaseSeconds();
    // The outcome rises over the first 0.25 s, holds until 2.4 s and is gone at 2.65 s. At t = 2.5
    // the second factor is 1 - 0.1 / 0.25 = 0.6.
    const float a = std::min(1.0f, t / 0.25f) * (t > 2.4f ? std::max(0.0f, 1.0f - (t - 2.4f) / 0.25f) : 1.0f);
    Icons::Draw(dl, good ? Icon::Check : Icon::Close, ImVec2(d.x * 0.5f - 48, d.y * 0.5f - 150), 96,
                Theme::ToU32(good ? Pal::Positive : Pal::Negative, a * panelAlpha_));
    CentredText(g_.OutcomeText(), d.y * 0.5f - 20, 1.6f, Theme::WithAlpha(good ? Pal::Positive : Pal::Negative, a));
  }
  // Esc is passed on without looking at the phase, which leaves it to the game to tell giving up
  // from ending the outcome.
  if (Widgets::EscapePressed()) g_.GiveUp();
  ImGui::PopStyleVar();
  ImGui::End();
  // This runs after the buttons were drawn and clicked, so a wrong answer starts to redden in the
  // next frame. It turns red faster (0.15 s) than it fades back (0.25 s).
  for (int k = 0; k < 4; ++k) {
    const auto& wrong = g_.WrongAnswers();
    const bool isWrong = std::find(wrong.begin(), wrong.end(), k) != wrong.end();
    Approach(wrong_[static_cast<size_t>(k)], isWrong ? 1.0f : 0.0f, dt, isWrong ? 0.15f : 0.25f);
  }
}

void HackerAttackView::DrawTerminal(float alpha) {
  const ImVec2 d = ImGui::GetIO().DisplaySize;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float w = std::min(1000.0f, d.x - 80);
  const ImVec2 min((d.x - w) * 0.5f, 70);
  const ImVec2 max(min.x + w, d.y - 70);
  dl->AddRectFilled(min, max, Theme::ToU32(ImVec4(0.0f, 0.0f, 0.0f, 0.85f), alpha), 10);
  dl->AddRect(min, max, Theme::ToU32(ImVec4(0.3f, 1.0f, 0.5f, 0.35f), alpha), 10, 0, 2);
  dl->AddText(ImVec2(min.x + 20, min.y + 14), Theme::ToU32(ImVec4(0.3f, 1.0f, 0.5f, 0.8f), alpha),
              Shaped(LanguageController::GetCapString("hacker_attack_terminal").c_str()));
  // The timer bar.
  const ImVec2 bar(min.x + 20, min.y + 44);
  const float bw = w - 40;
  dl->AddRectFilled(bar, ImVec2(bar.x + bw, bar.y + 12), Theme::ToU32(ImVec4(1, 1, 1, 0.08f), alpha), 6);
  // One fraction drives both length and colour: at 0.5 the bar is half full and half way between
  // the two colours.
  const float fill = std::clamp(g_.Progress(), 0.0f, 1.0f);
  if (fill > 0)
    dl->AddRectFilled(bar, ImVec2(bar.x + bw * fill, bar.y + 12),
                      Theme::ToU32(Theme::Mix(Pal::Warning, Pal::Negative, fill), alpha), 6);
  // The script.
  ImVec2 textSize;
  {
    // Commands are typed left to right in every language.
    const TextShaping::AsWrittenScope asTyped;
    textSize = RichText::DrawAt(dl, ImVec2(min.x + 24, min.y + 78), g_.InputText(), kTerminalText, w - 48);
  }
  // The script was drawn on the draw list, so a Dummy stands in for it as the recorded item. Its
  // sides are at least 1, which keeps an empty script from making an item of no size.
  ImGui::SetCursorScreenPos(ImVec2(min.x + 24, min.y + 78));
  ImGui::Dummy(ImVec2(std::max(textSize.x, 1.0f), std::max(textSize.y, 1.0f)));
  UiProbe::RecordLastItem(RichText::Strip(g_.InputText()));
  // The answers.
  const float gap = 14, bh = 56;
  // Four buttons and three gaps fill the panel inside its 20-pixel margins: at the full width of
  // 1000 each is (1000 - 40 - 42) / 4 = 229.5 wide.
  const float each = (w - 40 - gap * 3) / 4;
  const auto& labels = g_.ButtonTexts();
  int pressed = -1;
  for (int k = 0; k < 4; ++k) {
    ImGui::SetCursorScreenPos(ImVec2(min.x + 20 + k * (each + gap), max.y - bh - 24));
    const ImVec4 c = Theme::Mix(kDefaultButton, kWrongButton, wrong_[static_cast<size_t>(k)]);
    ImGui::PushStyleColor(ImGuiCol_Button, c);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Theme::Lighten(c, 0.12f));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, Theme::Lighten(c, 0.2f));
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.6f, 1.0f, 0.6f, 1.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 8);
    const std::string id =
        std::to_string(k + 1) + "  " + labels[static_cast<size_t>(k)] + "##answer" + std::to_string(k);
    // The press is only noted here and handed to the game after the loop, so the game does not
    // change between one button and the next.
    if (ImGui::Button(Shaped(id.c_str()), ImVec2(each, bh))) pressed = k;
    UiProbe::RecordLastItem(labels[static_cast<size_t>(k)]);
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(4);
  }
  // The keys 1 to 4 (top row or keypad) arrive as typed characters.
  for (ImWchar c : ImGui::GetIO().InputQueueCharacters)
    if (c >= '1' && c <= '4') pressed = static_cast<int>(c - '1');
  // At most one answer goes out per frame. A typed digit replaces a mouse press, and of several
  // digits the last counts; '3' gives index 2.
  if (pressed >= 0) g_.ClickButton(pressed);
}
