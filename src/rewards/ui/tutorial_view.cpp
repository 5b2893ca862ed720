// Draws the tutorial; see tutorial_view.h.
#include "rewards/ui/tutorial_view.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "designer/creation.h"
#include "platform/ease.h"
#include "platform/ui/text_shaping.h"
#include "shell/app_table.h"
#include "state/language_controller.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace Pal = Theme::Palette;
using Page = TrainingController::Page;

namespace {

// Widths are in pixels, times in seconds. Text wraps narrower than its box: at 440 - 44 = 396 in
// the step panel and 560 - 56 = 504 on a page.
constexpr float kPanelWidth = 440;
constexpr float kPageWidth = 560;
constexpr float kMove = 0.25f;
constexpr float kRefusedShown = 3.0f;
// The desktop's right-hand list with its margins, in units of the 1600 x 900
// layout the desktop is drawn on.
constexpr float kOnSaleListWidth = 16.0f + 360.0f + 16.0f;

std::string Cap(std::string_view key) { return LanguageController::GetCapString(key); }
std::string AppLabel(int app) { return Cap(AppTable::TitleKey(app)); }

// Step 4's pulse: up to 1.2 over 0.5 s (springy), held 0.5 s, back over 0.25 s.
float PulseScale(float t) {
  // A negative time means no pulse is running, so the scale stays 1. At t = 0.75 the result is the
  // held 1.2; from 1.25 on it is 1 again.
  if (t < 0) return 1.0f;
  if (t < 0.5f) return 1.0f + 0.2f * ApplyEase(Ease::Elastic, t / 0.5f);
  if (t < 1.0f) return 1.2f;
  if (t < 1.25f) return 1.2f - 0.2f * ApplyEase(Ease::Smooth, (t - 1.0f) / 0.25f);
  return 1.0f;
}

}  // namespace

TutorialView::TutorialView(TrainingController& tutorial) : t_(tutorial) {
  // Groups start inactive, so Draw skips them until SyncStep or SyncPages opens them.
  panel_.active = false;
  panel_.alpha = 0;
  for (PageView& p : pages_) {
    p.group.active = false;
    p.group.alpha = 0;
  }
}

// The probe's watch list outlives the view, so the names put there are removed.
TutorialView::~TutorialView() { UiProbe::Watch({}); }

std::vector<std::string> TutorialView::Targets(int step, int highlightRow) {
  // May be null. Each use checks it, and steps that need the designer's own text then fall back to
  // a fixed name or point at nothing.
  const Creation* designer = Creation::Instance;
  switch (step) {
    case 1:
      return {AppLabel(AppTable::kDesigner)};
    case 2:
      // With the series still empty only its field is named. Otherwise the model field comes
      // first, and the series field is used when the model field isn't drawn.
      if (designer && designer->SeriesInputDisplay().empty()) return {"##series"};
      return {"##model", "##series"};
    case 3:
      if (designer) return {designer->ConfirmButtonText()};
      return {};
    case 4:
      return {Cap("designer.next")};
    case 5:
      return {Cap("designer.start_development"), Cap("designer.next")};
    case 7:
      return {Cap("desktop_fast")};
    case 8:
      if (designer && !designer->ProductName().empty()) return {designer->ProductName()};
      return {};
    case 9:
      // The product's card, then the release screen's button on.
      if (designer && !designer->ProductName().empty()) return {designer->ProductName(), Cap("release_continue")};
      return {Cap("release_continue")};
    case 10:
      return {"##copies", Cap("release_continue")};
    case 11:
      return {Cap("release_continue")};
    case 14:
      return {AppLabel(AppTable::kResearch)};
    case 15:
      // A row outside 0 to 2 is pulled to the nearest one: 5 gives ##tech_row2.
      return {"##tech_row" + std::to_string(std::clamp(highlightRow, 0, 2))};
    case 16:
      return {Cap("confirm")};
    case 18:
      return {AppLabel(AppTable::kLevelTrack)};
    case 20:
      return {AppLabel(TrainingController::kPartTwoFirstApp)};
    case 22:
      return {AppLabel(TrainingController::kPartTwoSecondApp)};
    default:
      return {};
  }
}

// Compares the controller's state with what was last seen here, so that panel and text animations
// start once per change and not on each frame.
void TutorialView::SyncStep() {
  const bool shown = t_.StepPanelShown();
  if (shown && (!panelShown_ || shownStep_ != t_.Step())) {
    shownStep_ = t_.Step();
    Animations::OpenCG(panel_);
    Animations::TextAnim(text_, t_.StepText(shownStep_), 1.0f, 0.25f);
    // Cleared on each step change, because DrawStepPanel shows the second text whenever it isn't
    // empty.
    secondText_.text.clear();
    if (shownStep_ == TrainingController::kLastStep)
      Animations::TextAnim(secondText_, t_.Text(TrainingController::StepKey(TrainingController::kTexts - 1)), 1.0f,
                           1.25f);
    refusedTime_ = 0;
    // Refusals counted before this step opened are marked as seen, so their message doesn't carry
    // over to the new text.
    seenRefused_ = t_.RefusedPresses();
  } else if (!shown && panelShown_) {
    Animations::CloseCG(panel_);
  }
  panelShown_ = shown;
  if (t_.RefusedPresses() != seenRefused_) {
    seenRefused_ = t_.RefusedPresses();
    refusedTime_ = kRefusedShown;
  }
  std::vector<std::string> targets;
  // Worked out on each call, because the names can change within a step: the product name, the
  // button's text or the highlighted row. With the panel hidden the list is empty.
  if (shown) targets = Targets(t_.Step(), t_.HighlightRow());
  if (targets != watched_) {
    watched_ = targets;
    UiProbe::Watch(targets);
  }
}

// Opens, closes and retypes the info pages on changes. v.shown holds the state of the previous
// call, so it is updated last, after the comparisons.
void TutorialView::SyncPages() {
  for (int i = 0; i < TrainingController::kPageCount; ++i) {
    const Page page = static_cast<Page>(i);
    PageView& v = pages_[static_cast<size_t>(i)];
    const bool open = t_.PageOpen(page);
    const auto keys = TrainingController::PageKeys(page);
    if (open && !v.shown) {
      Animations::OpenCG(v.group);
      v.pageShown = 0;
      if (page == Page::Marketing) {
        Animations::TextAnim(v.text, t_.Text(keys[0]), 0.75f, 0.25f);
        Animations::TextAnim(v.text2, t_.Text(keys[1]), 0.75f, 1.0f);
      } else {
        Animations::TextAnim(v.text, t_.Text(keys[0]), 1.0f, 0.25f);
        v.text2.text.clear();
      }
    } else if (!open && v.shown) {
      Animations::CloseCG(v.group);
    }
    // The price category card has two texts. Turning the page changes just its number, so the
    // typing is restarted here; a page already turned when the card opens is caught in the same
    // call.
    if (open && page == Page::PriceCategory && t_.PriceCategoryPage() != v.pageShown) {
      v.pageShown = t_.PriceCategoryPage();
      Animations::TextAnim(v.text, t_.Text(keys[static_cast<size_t>(std::clamp(v.pageShown, 0, 1))]), 1.0f, 0.25f);
    }
    v.shown = open;
  }
}

// Both sync steps run even with the layer off, so changes of step or page are still noticed. The
// spotlight comes before the panel because it sets panelAtTop_, which places the panel.
void TutorialView::Draw(float dt) {
  time_ += dt;
  SyncStep();
  SyncPages();
  if (!t_.LayerOn()) {
    // The next light then appears straight on its target instead of gliding from an old place.
    lightShown_ = false;
    return;
  }
  DrawSpotlight(dt);
  if (panel_.active) DrawStepPanel(dt);
  for (int i = 0; i < TrainingController::kPageCount; ++i)
    if (pages_[static_cast<size_t>(i)].group.active) DrawPage(static_cast<Page>(i));
}

// Takes the first watched name the probe has found, moves the light's rectangle to it and draws
// frame and arrow on the foreground list, above the windows. Without a target it returns early, so
// panelAtTop_ keeps its last value and the pulse stands still.
void TutorialView::DrawSpotlight(float dt) {
  pointedAt_.clear();
  ImVec2 min, max;
  bool found = false;
  if (panelShown_)
    for (const std::string& id : watched_)
      if (UiProbe::Watched(id, min, max)) {
        pointedAt_ = id;
        found = true;
        break;
      }
  if (!found) {
    lightShown_ = false;
    return;
  }
  // A new target: the light glides there (the research rows), or appears.
  if (!lightShown_) {
    lightMin_ = toMin_ = min;
    lightMax_ = toMax_ = max;
    moveTime_ = -1;
  } else if (min.x != toMin_.x || min.y != toMin_.y || max.x != toMax_.x || max.y != toMax_.y) {
    // A shift under 40 pixels on both axes snaps, so the light keeps up with a control that moves
    // a little: 30 down snaps, 60 down glides for 0.25 s. A change of size alone also snaps.
    const bool jump = std::fabs(min.y - toMin_.y) < 40.0f && std::fabs(min.x - toMin_.x) < 40.0f;
    // The glide starts where the light is now, which may be midway through an earlier glide.
    fromMin_ = lightMin_;
    fromMax_ = lightMax_;
    toMin_ = min;
    toMax_ = max;
    moveTime_ = jump ? -1 : 0;
    if (jump) {
      lightMin_ = min;
      lightMax_ = max;
    }
  }
  if (moveTime_ >= 0) {
    moveTime_ += dt;
    const float k = ApplyEase(Ease::Smooth, std::min(moveTime_ / kMove, 1.0f));
    lightMin_ = ImLerp(fromMin_, toMin_, k);
    lightMax_ = ImLerp(fromMax_, toMax_, k);
    if (moveTime_ >= kMove) moveTime_ = -1;
  }
  lightShown_ = true;
  panelAtTop_ = (lightMin_.y + lightMax_.y) * 0.5f > ImGui::GetIO().DisplaySize.y * 0.5f;

  // Step 4: the designer's continue button pulses every few seconds.
  if (t_.PulseCount() != seenPulses_) {
    // Pulses counted while no target was found merge into one.
    seenPulses_ = t_.PulseCount();
    pulseTime_ = 0;
  }
  float scale = 1.0f;
  if (pulseTime_ >= 0 && t_.Step() == 4) {
    pulseTime_ += dt;
    scale = PulseScale(pulseTime_);
    if (pulseTime_ > 1.25f) pulseTime_ = -1;
  }
  const ImVec2 c((lightMin_.x + lightMax_.x) * 0.5f, (lightMin_.y + lightMax_.y) * 0.5f);
  // The 8 pixels of air are added after scaling: a control 200 wide at scale 1.2 gives a half
  // width of 100 * 1.2 + 8 = 128.
  const ImVec2 half((lightMax_.x - lightMin_.x) * 0.5f * scale + 8, (lightMax_.y - lightMin_.y) * 0.5f * scale + 8);
  const ImVec2 a(c.x - half.x, c.y - half.y), b(c.x + half.x, c.y + half.y);
  ImDrawList* dl = ImGui::GetForegroundDrawList();
  // Swings between 0.1 and 1, so the inner frame's alpha stays between 0.64 and 1 and the frame
  // remains visible.
  const float beat = 0.55f + 0.45f * std::sin(time_ * 4.0f);
  dl->AddRect(ImVec2(a.x - 4, a.y - 4), ImVec2(b.x + 4, b.y + 4), Theme::ToU32(Pal::Accent, 0.25f * beat), 16.0f, 0,
              8.0f);
  dl->AddRect(a, b, Theme::ToU32(Pal::Accent, 0.6f + 0.4f * beat), 12.0f, 0, 3.0f);
  // An arrow above the control (below it when the control sits at the top).
  const bool below = a.y < 70.0f;
  const float bob = 6.0f * std::sin(time_ * 5.0f);
  // The tip faces the control and the base lies 22 further out. Above a control the arrow needs at
  // most 8 + 6 + 22 = 36 pixels, which fits when the frame starts at 70 or lower.
  const float tip = below ? b.y + 8 + bob : a.y - 8 - bob;
  const float base = below ? tip + 22 : tip - 22;
  dl->AddTriangleFilled(ImVec2(c.x, tip), ImVec2(c.x - 14, base), ImVec2(c.x + 14, base), Theme::ToU32(Pal::Accent));
}

void TutorialView::DrawStepPanel(float dt) {
  const ImVec2 d = ImGui::GetIO().DisplaySize;
  float x = d.x - kPanelWidth - 24;
  // While the first product sells, the desktop's on-sale list at the right
  // edge is what the player watches: the panel stands to its left.
  if (shownStep_ >= 12 && shownStep_ <= 16) {
    // On 1920 x 1080 the scale is 1.2, the list takes 392 * 1.2 = 470.4 and x becomes 993.6. The
    // floor of 24 keeps the panel's left edge on a narrow screen.
    const float scale = std::max(0.1f, std::min(d.x / 1600.0f, d.y / 900.0f));
    x = std::max(24.0f, d.x - kOnSaleListWidth * scale - kPanelWidth - 16);
  }
  if (panelAtTop_) {
    // Below the title bar of an app window, so its close button stays free.
    ImGui::SetNextWindowPos(ImVec2(x, d.y * 0.15f));
  } else {
    // The pivot (0, 1) pins the bottom edge, so the panel grows upwards as its text gets longer.
    ImGui::SetNextWindowPos(ImVec2(x, d.y - 140), ImGuiCond_Always, ImVec2(0, 1));
  }
  ImGui::SetNextWindowSize(ImVec2(kPanelWidth, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, panel_.alpha);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(22, 18));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 16.0f);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, Pal::PanelNoBlur);
  ImGui::PushStyleColor(ImGuiCol_Border, Theme::WithAlpha(Pal::Accent, 0.6f));
  ImGui::Begin(Widgets::WindowName(Cap("tutorial_title"), "tutorial_step").c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing);
  // In front of the app windows without taking the keyboard from them; keys
  // and the pad reach its buttons by switching windows, as for any window.
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  panelMin_ = ImGui::GetWindowPos();
  panelMax_ = ImVec2(panelMin_.x + ImGui::GetWindowSize().x, panelMin_.y + ImGui::GetWindowSize().y);
  // Each part has its own counter starting at 1, so step kPartTwoStart shows 1 again. Steps are
  // numbered from 0, hence the + 1 on kPartOneEnd.
  const int part = shownStep_ >= TrainingController::kPartTwoStart ? 2 : 1;
  const int first = part == 1 ? 0 : TrainingController::kPartTwoStart;
  const int count = part == 1 ? TrainingController::kPartOneEnd + 1 : TrainingController::kSteps - first;
  ImGui::TextColored(Pal::Accent, "%s", Shaped(Cap("tutorial_title").c_str()));
  ImGui::SameLine();
  const std::string counter =
      Cap("tutorial_step") + " " + std::to_string(shownStep_ - first + 1) + "/" + std::to_string(count);
  ImGui::SetCursorPosX(kPanelWidth - 22 - ImGui::CalcTextSize(counter.c_str()).x);
  ImGui::TextColored(Pal::TextDim, "%s", Shaped(counter.c_str()));
  ImGui::Spacing();
  RichText::Draw(text_.text, kPanelWidth - 44);
  if (!secondText_.text.empty()) {
    ImGui::Spacing();
    RichText::Draw(secondText_.text, kPanelWidth - 44, Pal::Accent);
  }
  if (refusedTime_ > 0) {
    refusedTime_ -= dt;
    ImGui::Spacing();
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + kPanelWidth - 44);
    TextShaping::TextWrapped(Cap("tutorial_refused").c_str(), Pal::Warning);
    ImGui::PopTextWrapPos();
  }
  ImGui::Spacing();
  const float bw = (kPanelWidth - 44 - 10) * 0.5f;
  // The skip is there on every panel; the last panel of a part needs no skip.
  const bool lastOfPart = shownStep_ == TrainingController::kPartOneEnd || shownStep_ == TrainingController::kLastStep;
  if (!lastOfPart) {
    // The panel is drawn as long as panel_ is active, which can be after the step has closed;
    // panelShown_ then drops the press.
    if (Widgets::PillButton(Cap("tutorial_skip").c_str(), ImVec2(bw, 40), Widgets::ButtonKind::Secondary) &&
        panelShown_)
      t_.SkipTutorialClick();
    ImGui::SameLine(0, 10);
  } else {
    // Leaves the Skip button's place empty, so that Go on stays in the right half, 193 + 10 pixels
    // in.
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + bw + 10);
  }
  // Step 13 goes on by itself once enough days have passed.
  if (shownStep_ != 13) {
    if (Widgets::PillButton(Cap("tutorial_go_on").c_str(), ImVec2(bw, 40)) && panelShown_) t_.NextPage();
  } else {
    // Holds the button's place, so the panel keeps its height on this step.
    ImGui::Dummy(ImVec2(bw, 40));
  }
  ImGui::End();
  // The counts must match the two colours and three style variables pushed before Begin.
  ImGui::PopStyleColor(2);
  ImGui::PopStyleVar(3);
}

void TutorialView::DrawPage(Page page) {
  PageView& v = pages_[static_cast<size_t>(page)];
  const auto keys = TrainingController::PageKeys(page);
  const std::string title = t_.Text(std::string(keys[0]) + "_title");
  const float wrap = kPageWidth - 56;
  // Measured from the full text, not from the part typed so far, so the card keeps one size while
  // typing. A text 100 high gives 244; the marketing card adds its second text and 14.
  float h = 24 + 40 + RichText::Measure(RichText::Strip(t_.Text(keys[v.pageShown > 0 ? 1 : 0])), wrap).y + 20 + 60;
  if (page == Page::Marketing) h += RichText::Measure(t_.Text(keys[1]), wrap).y + 14;
  const std::string id = "##tutorial_page" + std::to_string(static_cast<int>(page));
  const std::string heading = title.empty() ? Cap("tutorial_title") : title;
  Widgets::BeginModal(id.c_str(), ImVec2(kPageWidth, h), v.group.alpha, heading);
  Widgets::Heading(heading.c_str());
  RichText::Draw(v.text.text, wrap);
  if (page == Page::Marketing) {
    ImGui::Spacing();
    RichText::Draw(v.text2.text, wrap);
  }
  ImGui::SetCursorPosY(h - 24 - 44);
  const bool pageOne = page == Page::PriceCategory && t_.PriceCategoryPage() == 0;
  const std::string label = Cap(pageOne ? "tutorial_next_page" : "tutorial_got_it");
  ImGui::SetCursorPosX((kPageWidth - 200) * 0.5f);
  const bool pressed = Widgets::PillButton((label + id).c_str(), ImVec2(200, 44));
  // Asked before acting, because a card that is already closed can still be drawn and must not
  // take another press or Esc.
  const bool open = t_.PageOpen(page);
  // The button turns the first price category page, while Esc there closes the whole card without
  // showing the second.
  if (open && pressed && pageOne) {
    t_.SwitchPriceCategoryPage();
  } else if (open && (pressed || Widgets::EscapePressed())) {
    t_.ClosePage(page);
  }
  Widgets::EndModal();
}
