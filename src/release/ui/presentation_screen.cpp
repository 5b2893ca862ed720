// Drawing the release screen's pages; see presentation_screen.h.
#include "release/ui/presentation_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "release/copies_panel.h"
#include "release/presentation.h"
#include "release/ui/release_art.h"
#include "release/ui/release_ui_common.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"

using ReleaseArt::R;
using ReleaseArt::S;
using namespace ReleaseUi;

namespace {

// Where the overview's stripes stop either side of the product in the middle
// (the product with its glow fills about 580..1020).
constexpr float kStripeInnerLeft = 570.0f;
// Both limits lie 230 units from 800, the middle of the 1600-unit layout, so the stripes leave an
// even gap.
constexpr float kStripeInnerRight = 1030.0f;

// Positions are in the 1600 by 900 layout that R maps to the screen. The subtitle sits 52 units
// below the top of the 40-unit title, so a heading at 145 has its subtitle at 197.
void DrawHeading(ImDrawList* dl, float x, float y, const std::string& title, const std::string& subtitle, float alpha) {
  dl->AddText(ReleaseArt::Font(Fonts::Large), S(40), R(x, y), Col(Theme::Palette::Text, alpha), Shaped(title.c_str()));
  dl->AddText(ReleaseArt::Font(Fonts::Regular), S(20), R(x, y + 52), Col(Theme::Palette::TextDim, alpha),
              Shaped(subtitle.c_str()));
}

}  // namespace

// Both views are given the same panel: copiesView_ draws its production stage, and revealView_ its
// rating and benchmark stages.
PresentationScreen::PresentationScreen(Presentation& presentation, CopiesPanel& copies)
    : presentation_(presentation), copies_(copies), copiesView_(copies), revealView_(copies) {}

// The copies panel can be open while the presentation's page is closed, so either one keeps the
// screen active.
bool PresentationScreen::Active() const {
  return presentation_.page != Presentation::Page::Closed || copies_.stage != CopiesPanel::Stage::Closed;
}

void PresentationScreen::Draw(float dt) {
  time_ += dt;
  // Both models advance before anything is drawn, so the checks and the page below see this
  // frame's state.
  presentation_.Update(dt);
  copies_.Update(dt);
  // Zero in lastPage_ records that nothing was on screen, which makes the next opening fade in
  // from transparent.
  if (!Active()) {
    pageAlpha_ = 0.0f;
    lastPage_ = 0;
    return;
  }
  const int page = static_cast<int>(presentation_.page);
  // A change between the show's pages cuts through black.
  if (presentation_.pageChanges != lastPageChanges_) {
    // The test above compares a change counter instead of the page, so a change that lands on the
    // same page value, such as one highlight after another, can still be noticed.
    const bool showPage =
        presentation_.page == Presentation::Page::Highlight || presentation_.page == Presentation::Page::Overview;
    // The cut needs the previous page to be Highlight or a later one in the enum, so entering the
    // show from the tier page brings no black. This relies on the order of the Page values.
    if (showPage && lastPage_ >= static_cast<int>(Presentation::Page::Highlight)) black_ = 1.0f;
    if (lastPage_ == 0) pageAlpha_ = 0.0f;
    lastPageChanges_ = presentation_.pageChanges;
  }
  lastPage_ = page;
  // The fade takes half a second: a frame of 0.1 s adds 0.2. DrawSelection is the page that uses
  // it; the tiers are drawn at full strength and the show pages time their own fades.
  pageAlpha_ = std::min(1.0f, pageAlpha_ + dt / 0.5f);

  switch (presentation_.page) {
    case Presentation::Page::Selection:
      DrawSelection(pageAlpha_);
      break;
    case Presentation::Page::Tiers:
      DrawTiers(1.0f);
      break;
    case Presentation::Page::Highlight:
      DrawHighlight();
      break;
    case Presentation::Page::Overview:
      DrawOverview();
      break;
    default:
      break;
  }
  // The panel's views come after the page, and the black cover below comes last.
  if (copies_.stage == CopiesPanel::Stage::Production) copiesView_.Draw(dt);
  if (copies_.stage == CopiesPanel::Stage::Rating || copies_.stage == CopiesPanel::Stage::Benchmarks)
    revealView_.Draw(dt);

  if (black_ > 0.0f) {
    ImDrawList* fg = ImGui::GetForegroundDrawList();
    // The foreground list lies above all windows, so the cover hides the overlays too. It is drawn
    // before it is reduced, so the first frame of a cut is fully black, and it clears in 0.4 s.
    fg->AddRectFilled(ImVec2(0, 0), ImGui::GetIO().DisplaySize, Col(ImVec4(0, 0, 0, 1), black_));
    black_ = std::max(0.0f, black_ - dt / 0.4f);
  }
}

// ---- Selection page ----------------------------------------------------------------------

void PresentationScreen::DrawSelection(float alpha) {
  // Under the drop question the page takes no input, nor the focus that
  // would end a press on the question's buttons.
  ImDrawList* dl = BeginOverlay("##release_selection", !CancelConfirmOpen());
  ReleaseArt::DrawDim(dl, 0.86f * alpha);
  // Widgets take their opacity from the style, while the shapes and texts added to the draw list
  // get alpha passed in. Both are needed for the page to fade as one.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, alpha);
  const ImVec2 pmin = R(160, 110), pmax = R(1440, 800);
  Theme::DrawPanel(dl, pmin, pmax, Theme::Palette::Panel, S(Theme::PanelRounding), alpha);
  DrawHeading(dl, 210, 145, Cap("release_title"), Text("release_subtitle"), alpha);
  const std::string count = Format(Text("release_selected"), std::to_string(presentation_.selectedComponents.size()));
  dl->AddText(ReleaseArt::Font(Fonts::Bold), S(20), R(1240, 165), Col(Theme::Palette::Accent, alpha),
              Shaped(count.c_str()));

  // The strip from 235 to 275 fits between the heading and the cards at 290, so the cards stay in
  // place whether or not it shows.
  if (presentation_.presentationNoMoney) {
    const ImVec2 a = R(210, 235), b = R(1390, 275);
    dl->AddRectFilled(a, b, Col(Theme::WithAlpha(Theme::Palette::Warning, 0.15f), alpha), S(10));
    Icons::Draw(dl, Icon::Warning, R(222, 243), S(24), Col(Theme::Palette::Warning, alpha));
    dl->AddText(ReleaseArt::Font(Fonts::Regular), S(18), R(258, 245), Col(Theme::Palette::Warning, alpha),
                Shaped(Text("release_low_money").c_str()));
  }

  // The cards, three to a row, scrolling when there are many.
  ImGui::SetCursorScreenPos(R(200, 290));
  ImGui::BeginChild("##cards", ImVec2(S(1200), S(400)), false,
                    ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NavFlattened);
  // The child window has its own draw list. Cards drawn there are clipped to the scrolling area,
  // which dl would not do.
  ImDrawList* cl = ImGui::GetWindowDrawList();
  // Read inside the child, the cursor position already includes the scroll offset, so the cards
  // and their click areas move together.
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  // Three cards of 380 and two gaps of 30 fill the child's width of 1200 exactly.
  const float cw = S(380), ch = S(180), gap = S(30);
  for (size_t i = 0; i < presentation_._components.size(); ++i) {
    const PresentationComponent& c = presentation_._components[i];
    // Columns come from the remainder and rows from the quotient: card 4 is in column 1 of row 1,
    // offset by 410 across and 210 down.
    const ImVec2 a(origin.x + static_cast<float>(i % 3) * (cw + gap),
                   origin.y + static_cast<float>(i / 3) * (ch + gap));
    const ImVec2 b(a.x + cw, a.y + ch);
    // The index on the id stack keeps the "##delete" and "##card" buttons of different cards
    // apart.
    ImGui::PushID(static_cast<int>(i));
    // The panel's colour is needed before the card's button exists, so the mouse is tested against
    // the rectangle. The window test stops a card from lighting up when the mouse is outside the
    // child or another window covers it.
    const bool hovered = ImGui::IsMouseHoveringRect(a, b) && ImGui::IsWindowHovered();
    const ImVec4 kind = ReleaseArt::KindColor(c._officeID);
    Theme::DrawPanel(cl, a, b, hovered ? Theme::Palette::PanelLight : Theme::Palette::PanelNoBlur, S(16), alpha);
    if (c._selected) {
      Theme::DrawGlow(cl, ImVec2(a.x + cw * 0.5f, a.y + ch * 0.5f), cw * 0.45f, kind, 0.25f * alpha);
      cl->AddRect(a, b, Col(kind, alpha), S(16), 0, S(3));
    }
    ReleaseArt::DrawProduct(cl, c._officeID, ImVec2(a.x + S(80), a.y + ch * 0.5f), S(120), "", time_, alpha);
    ImFont* bold = ReleaseArt::Font(Fonts::Bold);
    cl->AddText(bold, S(22), ImVec2(a.x + S(160), a.y + S(28)), Col(Theme::Palette::Text, alpha),
                Shaped(c.title.c_str()));
    cl->AddText(ReleaseArt::Font(Fonts::Small), S(15), ImVec2(a.x + S(160), a.y + S(60)), Col(kind, alpha),
                Shaped(Variables::ComponentTitle(c._officeID, true).c_str()));
    Icons::Draw(cl, Icon::Money, ImVec2(a.x + S(160), a.y + S(96)), S(20), Col(Theme::Palette::Money, alpha));
    cl->AddText(bold, S(20), ImVec2(a.x + S(188), a.y + S(95)), Col(Theme::Palette::Money, alpha),
                Shaped(c.price.c_str()));
    cl->AddText(ReleaseArt::Font(Fonts::Regular), S(16), ImVec2(a.x + S(160), a.y + S(130)),
                Col(Theme::Palette::TextDim, alpha), Shaped(c.technologyRate.c_str()));
    if (c._selected) {
      Icons::Draw(cl, Icon::Check, ImVec2(b.x - S(40), b.y - S(40)), S(26), Col(kind, alpha));
    }
    // The cancel button in the corner.
    ImGui::SetCursorScreenPos(ImVec2(b.x - S(42), a.y + S(10)));
    const bool deleted = Widgets::IconButton("##delete", Icon::Close, S(30), Text("release_cancel_product").c_str());
    // The card's own click area comes after the cancel button, which keeps its clicks.
    ImGui::SetCursorScreenPos(a);
    const bool clicked = ImGui::InvisibleButton("##card", ImVec2(cw, ch));
    // The probe records the last submitted item, so this has to follow the card's button directly.
    UiProbe::RecordLastItem(c.title);
    ImGui::PopID();
    // A finished product is work the player paid for: the cross only asks.
    if (deleted) confirmCancelDev_ = c._devID;
    // The click is handled as the card's last step, after the final use of c, because ClickCard
    // works on the presentation that owns the list.
    if (clicked) presentation_.ClickCard(i);
  }
  ImGui::EndChild();

  // Esc leaves the selection as its close button does, unless the drop
  // question above it is open: then Esc only answers that question.
  if (Button(Cap("close").c_str(), 210, 720, 220, 54, Widgets::ButtonKind::Secondary) ||
      (!CancelConfirmOpen() && Widgets::EscapePressed()))
    presentation_.CloseComponentSelection();
  // The last argument is true once at least one product is selected.
  if (Button(Cap("release_continue").c_str(), 1170, 720, 220, 54, Widgets::ButtonKind::Primary,
             !presentation_.selectedComponents.empty()))
    presentation_.ContinueClick();
  // The style alpha is popped before the drop question is drawn, so the question appears at full
  // strength even while the page is fading in.
  ImGui::PopStyleVar();
  EndOverlay();
  DrawCancelConfirm();
}

// The question remembers the product's _devID instead of its position, so a list that changes
// while it is open cannot make it point at another card. A negative value means that no question
// is open.
void PresentationScreen::DrawCancelConfirm() {
  if (confirmCancelDev_ < 0) return;
  const auto card = std::find_if(presentation_._components.begin(), presentation_._components.end(),
                                 [this](const PresentationComponent& c) { return c._devID == confirmCancelDev_; });
  // The close or continue button may have changed the page earlier in this frame, and the product
  // may have left the list. Either one withdraws the question.
  if (presentation_.page != Presentation::Page::Selection || card == presentation_._components.end()) {
    confirmCancelDev_ = -1;
    return;
  }
  // Its own window above the selection, so the cards behind take no clicks.
  ImDrawList* dl = BeginOverlay("##release_cancel_confirm");
  ReleaseArt::DrawDim(dl, 0.5f);
  const ImVec2 a = R(550, 330), b = R(1050, 580);
  Theme::DrawPanel(dl, a, b, Theme::Palette::PanelNoBlur, S(Theme::PanelRounding), 1.0f);
  Icons::Draw(dl, Icon::Warning, R(590, 370), S(32), Col(Theme::Palette::Warning));
  dl->AddText(ReleaseArt::Font(Fonts::Bold), S(24), R(636, 372), Col(Theme::Palette::Text),
              Shaped(Cap("release_cancel_product_title").c_str()));
  ImGui::SetCursorScreenPos(R(590, 420));
  // The text starts at 590 and wraps at 1010, which leaves 40 units to each side of the panel from
  // 550 to 1050.
  ImGui::PushTextWrapPos(R(1010, 0).x);
  ImGui::PushStyleColor(ImGuiCol_Text, Theme::Palette::TextDim);
  TextShaping::TextWrapped(Format(Text("release_cancel_product_question"), card->title).c_str());
  ImGui::PopStyleColor();
  ImGui::PopTextWrapPos();
  // Each array holds the x, y, width and height of its button in layout units.
  const float* keep = kConfirmKeep;
  const float* drop = kConfirmDrop;
  // The cancel button and Esc both keep the product. A click on the button is enough, and Esc is
  // then not asked for.
  const bool leave =
      Button(Cap("cancel").c_str(), keep[0], keep[1], keep[2], keep[3], Widgets::ButtonKind::Secondary) ||
      Widgets::EscapePressed();
  const bool confirmed = Button(Cap("release_cancel_product_drop").c_str(), drop[0], drop[1], drop[2], drop[3],
                                Widgets::ButtonKind::Danger);
  EndOverlay();
  // If both answers arrive in one frame, keeping the product wins.
  if (confirmed && !leave) {
    // The index is worked out while the iterator is still valid, since DeleteClick may change the
    // list. The question is closed first so that it does not outlive its product.
    const size_t index = static_cast<size_t>(card - presentation_._components.begin());
    confirmCancelDev_ = -1;
    presentation_.DeleteClick(index);
  } else if (leave) {
    confirmCancelDev_ = -1;
  }
}

// ---- Tier page ----------------------------------------------------------------------------

void PresentationScreen::DrawTiers(float alpha) {
  ImDrawList* dl = BeginOverlay("##release_tiers");
  ReleaseArt::DrawDim(dl, 0.9f);
  ReleaseArt::DrawStage(dl, R(0, 0), R(1600, 900), time_, Theme::Palette::Accent, 0.5f);
  DrawHeading(dl, 210, 145, Cap("presentation_tiers_title"), Text("presentation_tiers_subtitle"), alpha);
  const char* names[4] = {"presentation_tier_0", "presentation_tier_1", "presentation_tier_2", "presentation_tier_3"};
  const char* descs[4] = {"presentation_tier_desc_0", "presentation_tier_desc_1", "presentation_tier_desc_2",
                          "presentation_tier_desc_3"};
  // The balance is read on each drawing, so the price colours follow the money as it changes.
  const int64_t balance = Data::GetLong("Balance", 0);
  for (int t = 0; t < 4; ++t) {
    // Cards are 270 wide at a step of 300, so the four cover 210 to 1380 with gaps of 30.
    const float x = 210 + static_cast<float>(t) * 300;
    const ImVec2 a = R(x, 260), b = R(x + 270, 640);
    ImGui::PushID(t);
    // The click area comes before the drawing because the panel's colour and border depend on
    // whether it is hovered.
    const bool clicked = ClickArea("##tier", a, b);
    UiProbe::RecordLastItem(Cap(names[t]));
    const bool hovered = ImGui::IsItemHovered();
    const int64_t price = Presentation::_presentationPrices[static_cast<size_t>(t)];
    // This decides just the hover border and the price colour. A click goes to PresentationClick
    // whatever the balance.
    const bool affordable = price == 0 || balance >= price;
    // The tint runs from the accent colour at tier 0 to the gem colour at tier 3 in thirds.
    const ImVec4 tint = Theme::Mix(Theme::Palette::Accent, Theme::Palette::Gem, static_cast<float>(t) / 3.0f);
    Theme::DrawPanel(dl, a, b, hovered ? Theme::Palette::PanelLight : Theme::Palette::Panel, S(18), alpha);
    if (hovered && affordable) dl->AddRect(a, b, Col(tint, alpha), S(18), 0, S(2.5f));
    // Spotlights for the show's size.
    for (int l = 0; l < std::max(1, t); ++l) {
      // Tiers 0 and 1 get one lamp, tier 2 two and tier 3 three. They are spread evenly about 135,
      // the middle of the card: tier 3 has offsets of -50, 0 and 50, tier 2 of -25 and 25.
      const ImVec2 top(a.x + S(135) + S(50) * (static_cast<float>(l) - (std::max(1, t) - 1) * 0.5f), a.y + S(30));
      const ImVec4 beam = t == 0 ? ImVec4(0.5f, 0.5f, 0.55f, 1) : tint;
      // Each beam widens to the same patch from 95 to 175, so several lamps light one spot in the
      // middle of the card.
      dl->AddTriangleFilled(top, ImVec2(a.x + S(95), a.y + S(150)), ImVec2(a.x + S(175), a.y + S(150)),
                            Col(Theme::WithAlpha(beam, 0.18f), alpha));
      dl->AddCircleFilled(top, S(8), Col(beam, alpha));
    }
    ReleaseArt::CenteredText(dl, ImVec2((a.x + b.x) * 0.5f, a.y + S(200)), Cap(names[t]),
                             Col(Theme::Palette::Text, alpha), ReleaseArt::Font(Fonts::Bold), S(24));
    const std::string priceText = price == 0 ? Cap("free") : CustomMath::Money(price);
    ReleaseArt::CenteredText(dl, ImVec2((a.x + b.x) * 0.5f, a.y + S(250)), priceText,
                             Col(affordable ? Theme::Palette::Money : ImVec4(1.0f, 0.48f, 0.48f, 1), alpha),
                             ReleaseArt::Font(Fonts::Large), S(28));
    ReleaseArt::CenteredText(dl, ImVec2((a.x + b.x) * 0.5f, a.y + S(310)), Text(descs[t]),
                             Col(Theme::Palette::TextDim, alpha), ReleaseArt::Font(Fonts::Regular), S(17));
    // The id is popped before the click is acted on, so the id stack is balanced whatever
    // PresentationClick changes.
    ImGui::PopID();
    if (clicked) presentation_.PresentationClick(t);
  }
  if (Button(Cap("back").c_str(), 210, 700, 220, 54, Widgets::ButtonKind::Secondary) || Widgets::EscapePressed())
    presentation_.ClosePresentationSelection();
  EndOverlay();
}

// ---- The show -------------------------------------------------------------------------------

void PresentationScreen::UpdateShowDesign() {
  // The design is loaded once for each kind and product shown. DrawShowProduct calls this on each
  // drawing, and the pair in designFor_ saves reading the store and rebuilding the design every
  // time.
  const int k = presentation_.showOfficeID;
  const int n = presentation_.showID;
  if (designFor_[0] == k && designFor_[1] == n) return;
  designFor_[0] = k;
  designFor_[1] = n;
  // The clamp keeps the index within the ten keys even if the kind is out of range.
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(std::clamp(k, 0, 9))];
  const std::string id = std::to_string(n);
  // A PC whose PCType is 2 is shown with the design of kind 8 and needs its additional values as
  // well. The array is local, so the pointer to it is good only during the call.
  if (k == 9 && Data::GetInt("PCType" + id, 0) == 2) {
    const std::vector<int> add = Data::GetIntArray("PCAddValues" + id);
    design_.UpdateDesign(8, presentation_.productName, Data::GetString("PCDesign" + id), &add);
  } else if (k != 6) {
    // Kind 6 has no design to load here, because DrawShowProduct draws operating systems itself
    // and returns before this method is called.
    design_.UpdateDesign(k, presentation_.productName, Data::GetString(K + "Design" + id));
  }
}

void PresentationScreen::DrawShowProduct(ImVec2 center, float size, float alpha) {
  if (presentation_.showOfficeID == 6) {
    // An operating system shows its series and version on its window.
    const std::string id = std::to_string(presentation_.showID);
    std::string label = Data::GetString("OSSeries" + id);
    const std::string version = Data::GetString("OSVersionName" + id);
    // The space goes in only when there is a series: "A" and "2" give "A 2", while a version alone
    // gives "2". With neither, the product's name is the label.
    if (!version.empty()) label += (label.empty() ? "" : " ") + version;
    if (label.empty()) label = presentation_.productName;
    ReleaseArt::DrawProduct(ImGui::GetWindowDrawList(), 6, center, size, label, time_, alpha);
    return;
  }
  UpdateShowDesign();
  // design_.Draw takes no opacity of its own, so the fade reaches it through the style.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, alpha);
  Theme::DrawGlow(ImGui::GetWindowDrawList(), center, size * 0.6f, ReleaseArt::KindColor(presentation_.showOfficeID),
                  0.3f * alpha);
  // The design's box is as wide as size and 0.8 times as high: a size of 520 gives 520 by 416,
  // centred on the given point.
  design_.Draw(ImVec2(center.x - size * 0.5f, center.y - size * 0.4f),
               ImVec2(center.x + size * 0.5f, center.y + size * 0.4f), time_);
  ImGui::PopStyleVar();
}

void PresentationScreen::DrawHighlight() {
  ImDrawList* dl = BeginOverlay("##release_highlight");
  const float t = presentation_.highlightTime;
  // The first highlight fades in as a whole. Later ones start at full strength, since the black
  // cover in Draw handles their change.
  const float page = presentation_.highlightFirst ? Fade(t, 0.0f, 0.5f) : 1.0f;
  ReleaseArt::DrawDim(dl, 1.0f);
  {
    // The stage is centred on the product at the right but spans the whole
    // screen, so its floor and backdrop never stop short of an edge.
    const float centreX = R(1120, 0).x;
    // Taking the longer distance to an edge covers both sides. On a 1600-wide screen the centre is
    // at 1120, so the stage runs from 0 to 2240 and past the right edge.
    const float half = std::max(centreX, ImGui::GetIO().DisplaySize.x - centreX);
    ReleaseArt::DrawStage(dl, ImVec2(centreX - half, R(0, 0).y), ImVec2(centreX + half, R(0, 900).y), time_,
                          ReleaseArt::KindColor(presentation_.showOfficeID), page);
  }

  // Company, then the product's name; both slide aside as the product is unveiled.
  const float slide = EaseOut(Fade(t, 7.5f, 1.0f));
  const float labelsAlpha = Fade(t, 0.5f, 1.0f) * page;
  // The texts start at 400 and move left to 120 as slide goes from 0 to 1.
  const float x = 120 + (1 - slide) * 280;
  dl->AddText(ReleaseArt::Font(Fonts::Bold), S(26), R(x, 150), Col(Theme::Palette::Accent, labelsAlpha),
              Shaped(presentation_.companyName.c_str()));
  dl->AddText(ReleaseArt::Font(Fonts::Regular), S(20), R(x, 186), Col(Theme::Palette::TextDim, labelsAlpha),
              Shaped(Text("presentation_presents").c_str()));
  dl->AddText(ReleaseArt::Font(Fonts::Huge), S(64), R(x - 4, 215),
              Col(Theme::Palette::Text, Fade(t, 1.75f, 1.0f) * page), Shaped(presentation_.productName.c_str()));
  dl->AddText(ReleaseArt::Font(Fonts::Regular), S(20), R(x, 300), Col(Theme::Palette::TextDim, labelsAlpha),
              Shaped(Text("presentation_innovation").c_str()));
  const float line = Fade(t, 4.5f, 1.0f) * page;
  // The line grows to the right up to 560 units. Corner colours run clockwise from the top left,
  // so the first and last are the solid left end and the middle two the transparent right end.
  dl->AddRectFilledMultiColor(R(120, 350), R(120 + 560 * line, 353), Col(Theme::Palette::Accent, line),
                              Col(Theme::WithAlpha(Theme::Palette::Accent, 0.0f), line),
                              Col(Theme::WithAlpha(Theme::Palette::Accent, 0.0f), line),
                              Col(Theme::Palette::Accent, line));

  // The two highlight cards.
  for (int i = 0; i < 2; ++i) {
    // The cards appear at 3 and 6 seconds, both before the product is unveiled at 8.
    const float a = Fade(t, i == 0 ? 3.0f : 6.0f, 1.0f) * page;
    if (a <= 0.0f) continue;
    const std::string& text = presentation_.highlights.cards[static_cast<size_t>(i)];
    // An empty card draws no panel. Positions depend on i, so the second card stays at 550 even
    // when the first is missing.
    if (text.empty()) continue;
    const ImVec2 min = R(120, 400 + 150 * static_cast<float>(i)), max = R(700, 520 + 150 * static_cast<float>(i));
    Theme::DrawPanel(dl, min, max, Theme::Palette::PanelTranslucent, S(16), a);
    dl->AddRectFilled(min, ImVec2(min.x + S(6), max.y), Col(Theme::Palette::Accent, a), S(3));
    // The rich text is given no alpha, so the card's fade is passed on through the style.
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, a);
    RichText::DrawAt(dl, ImVec2(min.x + S(28), min.y + S(24)), text, Theme::Palette::Text, max.x - min.x - S(50),
                     ReleaseArt::Font(Fonts::Bold), S(22));
    ImGui::PopStyleVar();
  }

  // The product waits under its cover until it is unveiled.
  const ImVec2 centre = R(1120, 470);
  // The cover is solid from 2 seconds and the product is first drawn at 3, so it does not show
  // early. The design's box, 860 to 1380 by 262 to 678, lies inside the cover's 840 to 1400 by 200
  // to 740.
  if (t >= 3.0f) DrawShowProduct(centre, S(520), page);
  const float cover = t < 2.0f ? 0.0f : 1.0f - Fade(t, 8.0f, 1.0f);
  if (cover > 0.0f) {
    const ImVec2 a = R(840, 200), b = R(1400, 740);
    Theme::DrawGradientPanel(dl, a, b, ImVec4(0.05f, 0.05f, 0.09f, 1), ImVec4(0.02f, 0.02f, 0.04f, 1), S(24),
                             cover * page);
    ReleaseArt::CenteredText(dl, ImVec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f), "?",
                             Col(Theme::Palette::TextDim, cover * 0.5f), ReleaseArt::Font(Fonts::Huge), S(120));
  }
  if (presentation_.HighlightCloseHintShown()) {
    // The hint starts at 0.5 so that it is readable at once, and is capped at 0.8, which it
    // reaches when the fade is at 0.375.
    const float hint = std::min(0.8f, 0.8f * Fade(t, presentation_.kHighlightCloseHint, 0.5f) + 0.5f);
    ReleaseArt::CenteredText(dl, R(800, 850), Text("tap_to_continue"), Col(Theme::Palette::Text, hint),
                             ReleaseArt::Font(Fonts::Regular), S(20));
  }
  // The tap area spans the whole display. Taps are passed on whether or not the hint is showing,
  // so it is PresentationContinueClick that has to deal with early ones.
  if (ClickArea("##highlight_tap", ImVec2(0, 0), ImGui::GetIO().DisplaySize)) presentation_.PresentationContinueClick();
  EndOverlay();
}

void PresentationScreen::DrawOverview() {
  ImDrawList* dl = BeginOverlay("##release_overview");
  const float t = presentation_.overviewTime;
  ReleaseArt::DrawDim(dl, 1.0f);
  ReleaseArt::DrawStage(dl, R(0, 0), R(1600, 900), time_ * 0.6f, ReleaseArt::KindColor(presentation_.showOfficeID),
                        0.6f);
  const ImVec4 kind = ReleaseArt::KindColor(presentation_.showOfficeID);
  // Six stripes slide in from alternate sides and carry the overview rows.
  for (int i = 0; i < 6; ++i) {
    // A stripe runs from its screen edge to just short of the product and
    // slides in by how far it still has to travel to its resting place.
    const bool left = i % 2 == 0;
    const float rest =
        Presentation::_backgroundPositions[static_cast<size_t>(std::clamp(presentation_.showOfficeID, 0, 9))];
    // Travel is the distance left to the resting place, the same for both sides because the sign
    // is dropped: a stripe at -900 with a rest of 500 still has 400 to go. The floor of 0 stops it
    // from going past its place.
    const float travel = std::max(0.0f, std::fabs(presentation_.StripeX(i)) - rest);
    // Stripes are 105 high at a step of 125, so the last one covers 685 to 790 and stays clear of
    // the hint at 875.
    const float y = 60 + static_cast<float>(i) * 125;
    const float screenW = ImGui::GetIO().DisplaySize.x;
    // Both ends shift by the same travel, so a stripe keeps its length while it slides. At rest a
    // left one reaches from the screen's edge to 570, and a right one from 1030 to the other edge.
    const ImVec2 a = left ? ImVec2(-S(travel), R(0, y).y) : ImVec2(R(kStripeInnerRight, y).x + S(travel), R(0, y).y);
    const ImVec2 b = left ? ImVec2(R(kStripeInnerLeft, y).x - S(travel), R(0, y + 105).y)
                          : ImVec2(screenW + S(travel), R(0, y + 105).y);
    const ImVec4 strong = Theme::WithAlpha(Theme::Mix(kind, Theme::Palette::Panel, 0.6f), 0.85f);
    const ImVec4 faint = Theme::WithAlpha(Theme::Palette::Panel, 0.25f);
    // Strong where the stripe comes from, fading towards the product in the middle.
    dl->AddRectFilledMultiColor(a, b, Col(left ? strong : faint), Col(left ? faint : strong),
                                Col(left ? faint : strong), Col(left ? strong : faint));
    // A thin bar in the kind's colour marks the inner end, where the gradient is faintest.
    dl->AddRectFilled(ImVec2(left ? b.x - S(4) : a.x, a.y), ImVec2(left ? b.x : a.x + S(4), b.y), Col(kind, 0.8f));
    // The rows' texts appear one after another, 1.5 seconds apart: the first at 1 second and the
    // last at 8.5.
    const float arrive = Fade(t, static_cast<float>(i) * 1.5f + 1.0f, 0.6f);
    const std::string& title = presentation_.highlights.titles[static_cast<size_t>(i)];
    const std::string& text = presentation_.highlights.texts[static_cast<size_t>(i)];
    ImFont* bold = ReleaseArt::Font(Fonts::Bold);
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, arrive);
    // With a width of 460 the left text ends at 550, short of the stripe's end at 570, and the
    // right text starts 30 units inside its stripe.
    const float tx = left ? 90.0f : 1060.0f;
    RichText::DrawAt(dl, R(tx, y + 18), title, Theme::Palette::TextDim, S(460), ReleaseArt::Font(Fonts::Regular),
                     S(18));
    RichText::DrawAt(dl, R(tx, y + 48), text, Theme::Palette::Text, S(460), bold, S(26));
    ImGui::PopStyleVar();
  }
  // Drawn after the stripes, the product lies on top of them. At a size of 400 its design spans
  // 600 to 1000, inside the gap they leave.
  DrawShowProduct(R(800, 450), S(400), Fade(t, 0.3f, 1.0f));
  dl->AddText(ReleaseArt::Font(Fonts::Bold), S(24), R(690, 15), Col(Theme::Palette::Text, Fade(t, 0.3f, 0.6f)),
              Shaped(presentation_.productName.c_str()));
  if (presentation_.OverviewCloseHintShown()) {
    ReleaseArt::CenteredText(dl, R(800, 875), Text("tap_to_continue"), Col(Theme::Palette::Text, 0.8f),
                             ReleaseArt::Font(Fonts::Regular), S(20));
  }
  // As on the highlight page, a tap anywhere is passed on even before the hint shows.
  if (ClickArea("##overview_tap", ImVec2(0, 0), ImGui::GetIO().DisplaySize)) presentation_.ClosePresentationClick();
  EndOverlay();
}
