// Drawing one product; see product_view.h. The view is laid out in shares
// of the window's content, and every text that comes from the
// save (names, prices, figures) is cut or shrunk to the box it sits in.
#include "release/ui/product_view.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "designer/creation_tables.h"
#include "designer/product_formulas.h"
#include "os/os_utility.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "release/phrase_grammar.h"
#include "release/rating.h"
#include "release/ui/release_art.h"
#include "release/ui/release_ui_common.h"
#include "release/ui/reveal_view.h"
#include "simulation/time_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/variables.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/game_art.h"
#include "ui_kit/icons.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

using ReleaseArt::S;
using ReleaseUi::Cap;
namespace Pal = Theme::Palette;

namespace {

// Draws one product from the state that CreatedList prepares: a card with its look on the left and
// the tabs with the chosen section on the right. ProductView::Draw runs once a frame, advances the
// timers, and picks the layer to show: the rating analysis, the PC preview, the full screen look
// or the normal layout. Clicks call back into the list, which changes the state read by the
// drawing. Designs, requirements and test results are kept between frames and rebuilt only when
// their source differs. Sizes go through S, and texts are fitted to their boxes.
ImU32 Col(ImVec4 c, float a = 1.0f) { return Theme::ToU32(c, a); }
// A colour whose alpha is zero or less is drawn opaque, so a colour set without an alpha does not
// vanish.
ImVec4 ToVec(const Color& c) { return ImVec4(c.r, c.g, c.b, c.a <= 0.0f ? 1.0f : c.a); }
ImFont* F(ImFont* f) { return ReleaseArt::Font(f); }

// A text cut to `width` pixels.
void Line(ImDrawList* dl, ImFont* font, float size, ImVec2 pos, ImU32 col, const std::string& text, float width) {
  // The text is measured with the same font and size it is drawn with, otherwise the cut would
  // miss the width.
  const std::string fitted = Widgets::FitText(F(font), size, text, width);
  dl->AddText(F(font), size, pos, col, Shaped(fitted.c_str()));
}

// A number shrunk (never cut) to `width` pixels.
void Number(ImDrawList* dl, ImFont* font, float size, ImVec2 pos, ImU32 col, const std::string& text, float width) {
  const float fs = Widgets::FitFontSize(F(font), size, text, width);
  // A shrunk number moves down by half of what it lost, so it stays centred on its line: fitted
  // from 20 to 16, it sits 2 pixels lower.
  dl->AddText(F(font), fs, ImVec2(pos.x, pos.y + (size - fs) * 0.5f), col, Shaped(text.c_str()));
}

// A rounded button drawn on the draw list with its label fitted; answers a click.
bool Tab(const std::string& label, ImVec2 min, ImVec2 max, bool selected, const char* id = nullptr) {
  // Without an id the label identifies the button, so buttons that share a label within one ID
  // scope, such as the arrows, need ids of their own.
  ImGui::SetCursorScreenPos(min);
  ImGui::PushID(id ? id : label.c_str());
  // ImGui does not accept an invisible button of zero size, so a box squeezed to nothing still
  // gets one pixel each way.
  const bool clicked =
      ImGui::InvisibleButton("##tab", ImVec2(std::max(1.0f, max.x - min.x), std::max(1.0f, max.y - min.y)));
  ImGui::PopID();
  // The probe and the hover test both refer to the last item, so they must come before another
  // item is submitted.
  UiProbe::RecordLastItem(label);
  const bool hovered = ImGui::IsItemHovered();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float r = (max.y - min.y) * 0.5f;
  dl->AddRectFilled(min, max, Col(selected ? ImVec4(1, 1, 1, 1) : ImVec4(1, 1, 1, hovered ? 0.14f : 0.07f)), r);
  const float size = std::min(S(15), (max.y - min.y) * 0.5f);
  const std::string text = Widgets::FitText(F(Fonts::Bold), size, label, max.x - min.x - S(12));
  const ImVec2 ts = F(Fonts::Bold)->CalcTextSizeA(size, 1e6f, 0, Shaped(text.c_str()));
  dl->AddText(F(Fonts::Bold), size, ImVec2((min.x + max.x - ts.x) * 0.5f, (min.y + max.y - ts.y) * 0.5f),
              Col(selected ? ImVec4(0.05f, 0.06f, 0.09f, 1) : Pal::Text), Shaped(text.c_str()));
  if (clicked) AudioController::PlaySound("select");
  return clicked;
}

// A bar with its fill and colour, and its text right of it.
void Bar(ImDrawList* dl, ImVec2 min, ImVec2 max, float fill, ImVec4 color) {
  dl->AddRectFilled(min, max, Col(ImVec4(1, 1, 1, 0.08f)), (max.y - min.y) * 0.5f);
  // The fill is held to 0..1 here, so callers may pass a share above the maximum without the bar
  // leaving its track.
  const float f = std::clamp(fill, 0.0f, 1.0f);
  if (f > 0.0f) dl->AddRectFilled(min, ImVec2(min.x + (max.x - min.x) * f, max.y), Col(color), (max.y - min.y) * 0.5f);
}

}  // namespace

ProductView::ProductView(CreatedList& list) : list_(list) {
  chart_.useTexts = true;
  chart_.labelCount = 9;
  chart_.isCurve = true;
}

// Brings a drawing in line with the wanted look and does the rebuild only when the look differs
// from the one shown. Each ComponentDesigns goes with a `shown` of its own; sharing one between
// two drawings would make the second skip its rebuild.
void ProductView::Apply(ComponentDesigns& designs, CreatedList::Look& shown, const CreatedList::Look& wanted) {
  if (shown == wanted) return;
  shown = wanted;
  // A look without a kind is remembered but leaves the old drawing in place, so callers must test
  // shown.kind before they draw.
  if (wanted.kind < 0) return;
  // A system is named by series and version, or by the version alone when it has no series; other
  // products use their own name.
  const std::string name =
      wanted.os ? (wanted.osSeries.empty() ? wanted.osVersion : wanted.osSeries + " " + wanted.osVersion) : wanted.name;
  designs.backlightAnimation = wanted.backlight;
  // A rival's product carries its maker's logo and name, not the player's.
  designs.logoCompany = wanted.company;
  designs.UpdateDesign(wanted.kind, name, wanted.design, wanted.hasAddValues ? &wanted.addValues : nullptr);
}

// Closes one layer for each press, the PC preview before full screen, and answers whether there
// was one to close. FullScreen() is a toggle, so it must be called only while full screen is on.
bool ProductView::TakeEscape() {
  if (list_.power.pcPreviewOn) {
    list_.ClosePcPreview();
  } else if (list_.power.fullScreen) {
    list_.FullScreen();
  } else {
    return false;
  }
  return true;
}

// Draws the frame and answers true only when Esc was pressed and no layer inside the view used it,
// which tells the caller to close the window.
bool ProductView::Draw(ImVec2 min, ImVec2 max, const Frame& frame) {
  const float dt = ImGui::GetIO().DeltaTime;
  time_ += dt;
  chart_.Update(dt);
  // The marker covers a share of the remaining way each frame, 12 * dt: at 60 frames a second that
  // is a fifth. The limit of 1 keeps a long frame from carrying it past its target.
  markerX_ += (list_.graphMarkerX - markerX_) * std::min(1.0f, dt / 0.25f * 3.0f);
  if (analysis_) {
    // The analysis lies over everything and takes the Esc of this frame.
    if (RevealView::DrawAnalysisPanel(*analysis_)) analysis_.reset();
    // Holds the view's area in the layout while the normal content is not drawn.
    ImGui::Dummy(ImVec2(max.x - min.x, max.y - min.y));
    // False even if Esc was pressed, so that the press meant for the analysis does not close the
    // window as well.
    return false;
  }
  // The installed system is handed over only when it differs from the one the device already has.
  if (!(device_.System() == list_.installedOs)) device_.SetSystem(list_.installedOs);
  list_.power.Update(dt);
  if (list_.power.pcPreviewOn) {
    device_.DrawPcSystem(list_.power, min, max, time_);
    // Drawing the system can switch the preview off from inside, so the flag is read again and the
    // list does its part of the closing.
    if (!list_.power.pcPreviewOn) list_.ClosePcPreview();
  } else if (list_.power.fullScreen) {
    DrawFullScreen(min, max);
  } else {
    // Without a drawTop callback the strip and the gap below it take no height, and the card
    // starts at the very top.
    const float topH = frame.drawTop ? frame.topHeight : 0.0f;
    if (frame.drawTop) frame.drawTop(min, ImVec2(max.x, min.y + topH));
    const float top = min.y + topH + (topH > 0.0f ? S(8) : 0.0f);
    const float cardW = (max.x - min.x) * 0.47f;
    DrawCard(ImVec2(min.x, top), ImVec2(min.x + cardW, max.y), frame);
    DrawSections(ImVec2(min.x + cardW + S(16), top), max);
  }
  // The order matters: TakeEscape changes state, so it may run only when Esc was really pressed.
  return Widgets::EscapePressed() && !TakeEscape();
}

void ProductView::DrawNoProducts(ImVec2 min, ImVec2 max) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
  ReleaseArt::DrawKindBadge(dl, 0, ImVec2(c.x - S(40), c.y - S(120)), S(80), 0.5f);
  const std::string text = Cap("browser_no_products");
  // The notice wraps at 520 units, or earlier in a narrow window so that it keeps a margin at both
  // sides.
  const float wrap = std::min(S(520), max.x - min.x - S(40));
  TextShaping::AddTextCentred(dl, F(Fonts::Regular), S(19), c.x, c.y - S(10), Col(Pal::TextDim), text, wrap);
}

// ---- Kind buttons -------------------------------------------------------------------------

void ProductView::DrawKinds(ImVec2 min, ImVec2 max) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Each square takes at most a tenth of 60% of the width, so in a strip 1000 pixels wide it is no
  // larger than 60. The rest is left for the gaps and a rival's name.
  const float size = std::min(max.y - min.y - S(8), (max.x - min.x) * 0.6f / 10.0f);
  float x = min.x;
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    const ImVec2 a(x, min.y), b(x + size, min.y + size);
    const bool has = list_.HasProducts(k);
    ImGui::SetCursorScreenPos(a);
    ImGui::PushID(k);
    const bool clicked = ImGui::InvisibleButton("##kind", ImVec2(size, size));
    ImGui::PopID();
    UiProbe::RecordLastItem(Variables::OfficeTitle(k, true) + "##kind", has);
    // No button is marked while a rival's product is shown, because the buttons stand for the
    // player's own kinds.
    const bool selected = k == list_._officeID && !list_.RivalShown();
    if (selected)
      dl->AddRectFilled(ImVec2(a.x - S(3), a.y - S(3)), ImVec2(b.x + S(3), b.y + S(3)), Col(ImVec4(1, 1, 1, 0.9f)),
                        S(12));
    ReleaseArt::DrawKindBadge(dl, k, a, size, has ? 1.0f : 0.25f);
    if (!has) Icons::DrawPadlock(dl, ImVec2(a.x + size * 0.5f, a.y + size * 0.55f), size * 0.5f, Col(Pal::Text));
    if (ImGui::IsItemHovered()) Widgets::Tooltip(Variables::OfficeTitle(k, true).c_str());
    // A kind without products still answers the mouse with its tooltip, but its click does
    // nothing.
    if (clicked && has) {
      AudioController::PlaySound("select");
      // The rival is dropped before SelectOffice runs, so the new selection is not made for the
      // rival's company.
      list_._company = -1;
      list_.SelectOffice(k);
    }
    x += size + S(8);
  }
  if (list_.RivalShown()) {
    // The company is used as an index into the names only here, behind RivalShown().
    const std::string who =
        Cap("browser_rival_product") + " " + Data::COMPANY_NAMES[static_cast<size_t>(list_._company)];
    Line(dl, Fonts::Bold, S(18), ImVec2(x + S(12), min.y + (size - S(18)) * 0.5f), Col(Pal::Accent), who,
         max.x - x - S(12));
  }
}

// ---- The card -------------------------------------------------------------------------------

void ProductView::DrawCard(ImVec2 min, ImVec2 max, const Frame& frame) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  Theme::DrawPanel(dl, min, max, Pal::PanelTranslucent, S(14));
  const float pad = S(14), w = max.x - min.x - 2 * pad;
  // Name, then the page switcher and the performance bar.
  Line(dl, Fonts::Large, S(26), ImVec2(min.x + pad, min.y + pad), Col(Pal::Text), list_.nameText, w);
  const float rowY = min.y + pad + S(38);
  const float bs = S(34);
  // The page arrows carry fixed ids, since their labels "<" and ">" are used again by the disk
  // arrows in the parts section.
  if (Tab("<", ImVec2(min.x + pad, rowY), ImVec2(min.x + pad + bs, rowY + bs), false, "##prev_page"))
    frame.turnPage(-1);
  // Tab has already recorded the button under its bare arrow; this second record gives the same
  // item a name that tells what it does.
  UiProbe::RecordLastItem(Cap("browser_previous"));
  // The page text shrinks to 90 units, which fits the 104 units between the two arrows after the
  // gap of 8.
  Number(dl, Fonts::Bold, S(17), ImVec2(min.x + pad + bs + S(8), rowY + S(8)), Col(Pal::Text), frame.pageText, S(90));
  const float nx = min.x + pad + bs + S(104);
  if (Tab(">", ImVec2(nx, rowY), ImVec2(nx + bs, rowY + bs), false, "##next_page")) frame.turnPage(1);
  UiProbe::RecordLastItem(Cap("browser_next"));
  if (list_.performanceBarBg || list_._officeID == 9) {
    const float bx = nx + bs + S(16), bx1 = max.x - pad - S(64);
    // In a narrow card the bar is left out altogether once 20 units or less remain for it.
    if (bx1 > bx + S(20)) {
      // The bar is the product's technology rate against the best of its
      // kind so far; its caption says so.
      const std::string caption = Cap("technology_rate");
      Line(dl, Fonts::Regular, S(13), ImVec2(bx, rowY), Col(Pal::TextDim), caption, bx1 - bx);
      Bar(dl, ImVec2(bx, rowY + S(19)), ImVec2(bx1, rowY + S(29)), list_.performanceFill,
          ToVec(list_.performanceColor));
      Number(dl, Fonts::Bold, S(16), ImVec2(bx1 + S(8), rowY + S(12)), Col(ToVec(list_.performanceColor)),
             list_.performanceText, S(56));
      ImGui::SetCursorScreenPos(ImVec2(bx, rowY));
      // The bar is only painted, so this item gives the probe a rectangle to record.
      ImGui::Dummy(ImVec2(bx1 - bx, S(29)));
      UiProbe::RecordLastItem(caption + "##performance");
    }
  }
  // The look, with its part counts and buttons under it.
  const float buttonsH = S(44);
  // The look gets whatever height is left between the switcher row and the buttons; DrawLook
  // itself skips a box that became too small.
  const ImVec2 lookMin(min.x + pad, rowY + bs + S(12)), lookMax(max.x - pad, max.y - pad - buttonsH - S(8));
  DrawLook(lookMin, lookMax, false);
  float x = min.x + pad;
  const float y = max.y - pad - buttonsH;
  const int kind = list_._officeID;
  // DeviceButtons answers the width it used, and the part counts go on from there.
  x += DeviceButtons(ImVec2(x, y), buttonsH);
  // Part counts: "x2" beside small kind badges.
  auto count = [&](int k, const std::string& text) {
    // A count that would pass the card's edge is dropped, and x stays where it was.
    if (x + S(70) > max.x - pad) return;
    ReleaseArt::DrawKindBadge(dl, k, ImVec2(x, y + S(6)), S(32));
    Number(dl, Fonts::Bold, S(16), ImVec2(x + S(36), y + S(13)), Col(Pal::Text), text, S(32));
    x += S(76);
  };
  // A PC shows graphics cards, memory and disks, a laptop only the last two.
  if (kind == 9) count(1, list_.gpuNumberText);
  if (kind == 7 || kind == 9) {
    count(3, list_.ramNumberText);
    count(5, list_.disksNumberText);
  }
}

// Draws the buttons under the look and returns the width they take, gap included, so that DrawCard
// can place the counts after them. Laptops and PCs have the device view's own buttons, the other
// kinds a single one for full screen.
float ProductView::DeviceButtons(ImVec2 at, float h) {
  const int kind = list_._officeID;
  if (kind == 7 || kind == 9) return device_.Buttons(list_.power, kind, list_._pcType, at, h);
  const std::string label = Cap(list_.power.fullScreen ? "browser_leave_full_screen" : "browser_full_screen");
  // The same call enters and leaves full screen; only the label tells the two apart.
  if (Tab(label, at, ImVec2(at.x + S(200), at.y + h), false)) list_.FullScreen();
  return S(210);
}

// Draws the product's look in the card or over the whole view. Both places use the same card_ and
// its cached look, so changing between them does not rebuild the design.
void ProductView::DrawLook(ImVec2 min, ImVec2 max, bool fullScreen) {
  if (max.x - min.x < 8 || max.y - min.y < 8) return;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  if (list_.osBackground && list_._section != CreatedList::kParts)
    Theme::DrawAngledGradient(dl, min, max, ImVec4(0.10f, 0.30f, 0.55f, 0.6f), ImVec4(0.25f, 0.10f, 0.45f, 0.6f), 135,
                              S(12));
  // Must come before the test of cardShown_ below, which would otherwise judge the look of the
  // frame before.
  Apply(card_, cardShown_, list_.look);
  if (cardShown_.kind >= 0) {
    // The two places get separate ID scopes, so the widgets of the card and of full screen do not
    // share their state.
    ImGui::PushID(fullScreen ? "full" : "card");
    // A laptop or PC is drawn with its lit screen and zoom; a laptop has its views.
    const bool device = list_._officeID == 7 || list_._officeID == 9;
    // The view tabs take 32 units off the top of the box for a laptop, unless its own screen fills
    // the view; the device is then drawn below them.
    const float tabsH = card_.OfficeID() == 7 && !list_.power.laptopFullScreen ? S(32) : 0.0f;
    if (tabsH > 0) DeviceView::ViewTabs(card_, min, tabsH);
    const ImVec2 lookMin(min.x, min.y + tabsH);
    if (device)
      device_.Draw(card_, list_.power, lookMin, max, time_);
    else
      card_.Draw(lookMin, max, time_);
    ImGui::PopID();
  } else {
    const std::string t = Cap("browser_part_missing");
    Line(dl, Fonts::Regular, S(17), ImVec2(min.x + S(10), (min.y + max.y) * 0.5f), Col(Pal::TextDim), t,
         max.x - min.x - S(20));
  }
}

void ProductView::DrawFullScreen(ImVec2 min, ImVec2 max) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  Theme::DrawPanel(dl, min, max, Pal::PanelNoBlur, S(14));
  const float bh = S(44);
  DrawLook(ImVec2(min.x + S(20), min.y + S(20)), ImVec2(max.x - S(20), max.y - bh - S(30)), true);
  // The returned width is not needed here, as no part counts follow the buttons in full screen.
  DeviceButtons(ImVec2(min.x + S(20), max.y - bh - S(14)), bh);
}

// ---- Sections ---------------------------------------------------------------------------------

void ProductView::DrawSections(ImVec2 min, ImVec2 max) {
  // The titles and the `shown` flags below are both indexed by section number, so they must keep
  // the order of the sections in CreatedList.
  static const char* const kKeys[CreatedList::kSectionCount] = {
      "browser_section_info",  "browser_section_chars",        "browser_section_statistics", "browser_section_graph",
      "browser_section_parts", "browser_section_requirements", "browser_section_testing"};
  const bool shown[CreatedList::kSectionCount] = {true,
                                                  true,
                                                  list_.statisticsButton,
                                                  list_.graphsButton,
                                                  list_.componentsButton,
                                                  list_.osSystemRequirementsButton,
                                                  list_.gameTestingResultsButton};
  // The first two sections are always shown, so the count is at least 2 and the divisions below
  // never meet a zero.
  int visible = 0;
  for (bool b : shown) visible += b ? 1 : 0;
  // Two rows of tabs when one would squeeze the labels.
  const float w = max.x - min.x;
  // Seven tabs across 700 units would get 100 each, below the limit of 120, so they go to two rows
  // with (7 + 1) / 2 = 4 in the first.
  const int perRow = w / static_cast<float>(visible) < S(120) ? (visible + 1) / 2 : visible;
  const float tabW = (w - S(6) * static_cast<float>(perRow - 1)) / static_cast<float>(perRow), tabH = S(36);
  int placed = 0;
  for (int i = 0; i < CreatedList::kSectionCount; ++i) {
    if (!shown[i]) continue;
    // The place comes from the number of tabs already drawn, not from i, so a hidden section
    // leaves no gap.
    const int r = placed / perRow, c = placed % perRow;
    const ImVec2 a(min.x + (tabW + S(6)) * static_cast<float>(c), min.y + (tabH + S(6)) * static_cast<float>(r));
    if (Tab(Cap(kKeys[i]), a, ImVec2(a.x + tabW, a.y + tabH), list_._section == i)) list_.SelectSection(i);
    ++placed;
  }
  // Rounds up: seven tabs at four a row give (7 + 3) / 4 = 2 rows, and the panel starts below
  // them.
  const int rowsUsed = (placed + perRow - 1) / perRow;
  const ImVec2 pmin(min.x, min.y + (tabH + S(6)) * static_cast<float>(rowsUsed) + S(6));
  ImDrawList* dl = ImGui::GetWindowDrawList();
  Theme::DrawPanel(dl, pmin, max, Pal::PanelTranslucent, S(14));
  const ImVec2 a(pmin.x + S(16), pmin.y + S(16)), b(max.x - S(16), max.y - S(16));
  // The section is read after the tabs were handled, so a change made by a click shows in the same
  // frame.
  switch (list_._section) {
    case CreatedList::kInfo:
      DrawInfo(a, b);
      break;
    case CreatedList::kChars:
      DrawRows(a, b);
      break;
    case CreatedList::kStatistics:
      DrawStatistics(a, b);
      break;
    case CreatedList::kGraph:
      DrawGraph(a, b);
      break;
    case CreatedList::kParts:
      DrawParts(a, b);
      break;
    case CreatedList::kRequirements:
      DrawRequirements(a, b);
      break;
    case CreatedList::kTesting:
      DrawTesting(a, b);
      break;
    default:
      break;
  }
}

void ProductView::DrawInfo(ImVec2 min, ImVec2 max) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float w = max.x - min.x;
  float y = min.y;
  // The price line carries the coloured category signs.
  const float ps = Widgets::FitFontSize(F(Fonts::Bold), S(22), RichText::Strip(list_.priceText), w);
  RichText::DrawAt(dl, ImVec2(min.x, y), list_.priceText, Pal::Text, 0.0f, F(Fonts::Bold), ps);
  y += S(40);
  Line(dl, Fonts::Regular, S(18), ImVec2(min.x, y), Col(Pal::Text), list_.releaseDateText, w);
  y += S(36);
  // Without the development data the section ends after price and date; the rating, popularity,
  // profit and analysis button need it.
  if (!list_.developmentObjects) return;
  auto barLine = [&](const std::string& text, float fill) {
    Line(dl, Fonts::Regular, S(18), ImVec2(min.x, y), Col(Pal::Text), text, w);
    y += S(28);
    // The fill also sets the colour: a bar at 0.7 gets the colour of a rating of 7, for popularity
    // as well.
    Bar(dl, ImVec2(min.x, y), ImVec2(max.x, y + S(12)), fill, ReleaseArt::RatingColor(10.0f * fill));
    y += S(30);
  };
  barLine(list_.ratingText, list_.ratingFill);
  barLine(list_.popularityText, list_.popularityFill);
  if (!list_.profitText.empty()) {
    const float fs = Widgets::FitFontSize(F(Fonts::Bold), S(20), list_.profitText, w);
    dl->AddText(F(Fonts::Bold), fs, ImVec2(min.x, y), Col(ToVec(list_.profitColor)), Shaped(list_.profitText.c_str()));
    y += S(40);
  }
  // y has moved past the lines actually drawn, so the button appears only if it still fits above
  // the panel's bottom.
  if (list_.ratingAnalysisButton && y + S(44) <= max.y) {
    // The analysis was handled at the start of Draw, so one opened by this click appears from the
    // next frame on.
    if (Tab(Cap("rating_analysis_button"), ImVec2(min.x, y), ImVec2(min.x + std::min(w, S(220)), y + S(44)), false))
      analysis_ = Rating::ShowRatingAnalysis(list_._officeID, list_._page);
  }
}

// Lists the characteristic rows in a scrolling child window. The characteristics section and the
// parts section both use it, the latter with whatever height is left under the part.
void ProductView::DrawRows(ImVec2 min, ImVec2 max) {
  ImGui::SetCursorScreenPos(min);
  ImGui::BeginChild("##browser_rows", ImVec2(max.x - min.x, max.y - min.y), false,
                    ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NavFlattened);
  // Taken after BeginChild, so the rows go to the child's draw list and are clipped and scrolled
  // with it.
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float w = max.x - min.x - S(14);
  // At a scale of 1 and a width of 600 the title gets 348, the bar starts at 358 and is 180 wide,
  // and the last 62 hold the figure.
  const float textW = w * 0.58f, barX = textW + S(10), barW = w - barX - S(62);
  const ImVec2 o = ImGui::GetCursorScreenPos();
  float y = o.y;
  for (const CreatedList::Row& row : list_.rows) {
    if (!row.shown) continue;
    Line(dl, Fonts::Regular, S(16), ImVec2(o.x, y), Col(Pal::Text), row.title, textW);
    // When the bar would be 10 units or less, both bar and figure are left out and only the title
    // remains.
    if (barW > S(10)) {
      Bar(dl, ImVec2(o.x + barX, y + S(5)), ImVec2(o.x + barX + barW, y + S(15)), row.fill, ToVec(row.color));
      Number(dl, Fonts::Bold, S(15), ImVec2(o.x + barX + barW + S(8), y + S(1)), Col(ToVec(row.color)),
             row.progressText, S(54));
    }
    y += S(30);
  }
  // Painted rows do not count as content, so this item tells the child their full height; without
  // it the list would not scroll.
  ImGui::Dummy(ImVec2(w, y - o.y));
  ImGui::EndChild();
}

// Shows the parts of a laptop or PC: a button for each filled place, the chosen part's name with
// arrows for the disks, and its rows below. A laptop's part also gets a small preview with price
// and bar.
void ProductView::DrawParts(ImVec2 min, ImVec2 max) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const bool laptop = list_._officeID == 7;
  const int slots = list_.SlotCount();
  float x = min.x;
  const float bs = S(44);
  for (int slot = 0; slot < slots; ++slot) {
    // Skipped before x moves on, so the remaining buttons close up.
    if (!list_.SlotButtonShown(slot)) continue;
    // The slot order differs between laptop and PC, so each has its own table from slot to kind.
    const int kind = laptop ? CreationTables::LAPTOP_COMPONENT_OFFICE_IDS[static_cast<size_t>(slot)]
                            : CreationTables::PC_COMPONENT_OFFICE_IDS[static_cast<size_t>(slot)];
    const bool disk = slot == list_.FirstDiskSlot();
    // The disk button stands for three slots in a row, so it stays marked while the arrows move
    // from the first disk to the second or third.
    const bool selected =
        list_._selComponent == slot || (disk && list_._selComponent >= slot && list_._selComponent <= slot + 2);
    const ImVec2 a(x, min.y);
    ImGui::SetCursorScreenPos(a);
    ImGui::PushID(slot);
    const bool clicked = ImGui::InvisibleButton("##part", ImVec2(bs, bs));
    ImGui::PopID();
    UiProbe::RecordLastItem("##part " + Variables::OfficeTitle(kind, true));
    dl->AddRectFilled(ImVec2(a.x - S(2), a.y - S(2)), ImVec2(a.x + bs + S(2), a.y + bs + S(2)),
                      Col(ImVec4(1, 1, 1, selected ? 1.0f : 0.0f)), S(10));
    ReleaseArt::DrawKindBadge(dl, kind, a, bs);
    if (ImGui::IsItemHovered()) Widgets::Tooltip(Variables::OfficeTitle(kind, true).c_str());
    if (clicked) {
      AudioController::PlaySound("select");
      if (laptop)
        list_.SelectLaptopComponent(slot);
      else
        list_.SelectPcComponent(slot);
    }
    x += bs + S(8);
  }
  float y = min.y + bs + S(10);
  // The disk arrows beside the part's name.
  if (list_.nameSwitchButtons) {
    if (Tab("<", ImVec2(min.x, y), ImVec2(min.x + S(34), y + S(30)), false, "##prev_disk"))
      list_.ClickNameSwitchButton(-1);
    UiProbe::RecordLastItem(Cap("browser_previous_disk"));
    // A cover in the panel's colour fades the arrow: at an alpha of 1 it is invisible, at 0 it
    // hides the arrow. It is paint only, so a click still reaches the list.
    dl->AddRectFilled(ImVec2(min.x, y), ImVec2(min.x + S(34), y + S(30)), Col(Pal::Panel, 1.0f - list_.prevDiskAlpha),
                      S(15));
    if (Tab(">", ImVec2(max.x - S(34), y), ImVec2(max.x, y + S(30)), false, "##next_disk"))
      list_.ClickNameSwitchButton(1);
    UiProbe::RecordLastItem(Cap("browser_next_disk"));
    dl->AddRectFilled(ImVec2(max.x - S(34), y), ImVec2(max.x, y + S(30)), Col(Pal::Panel, 1.0f - list_.nextDiskAlpha),
                      S(15));
  }
  // The name gives up 42 units at each side only while the arrows stand there.
  const float nameX0 = min.x + (list_.nameSwitchButtons ? S(42) : 0),
              nameX1 = max.x - (list_.nameSwitchButtons ? S(42) : 0);
  Line(dl, Fonts::Bold, S(19), ImVec2(nameX0, y + S(4)), Col(Pal::Accent),
       list_.nameText.empty() ? Cap("browser_part_missing") : list_.nameText, nameX1 - nameX0);
  y += S(40);
  if (laptop) {
    // The laptop's part has a preview of its own with its price and bar.
    const float ph = std::min(S(150), (max.y - y) * 0.35f);
    // The part has its own drawing and its own remembered look, so it does not disturb the
    // product's look on the card.
    Apply(part_, partShown_, list_.partLook);
    if (partShown_.kind >= 0 && ph > S(40)) {
      ImGui::PushID("part_look");
      part_.Draw(ImVec2(min.x, y), ImVec2(min.x + (max.x - min.x) * 0.45f, y + ph), time_);
      ImGui::PopID();
    }
    const float tx = min.x + (max.x - min.x) * 0.48f, tw = max.x - tx;
    Number(dl, Fonts::Bold, S(17), ImVec2(tx, y + S(10)), Col(Pal::Money), list_.partPriceText, tw);
    Bar(dl, ImVec2(tx, y + S(46)), ImVec2(max.x, y + S(58)), list_.partFill, ToVec(list_.partColor));
    // The price and bar beside the preview reach down to 58 units, so at least 70 are reserved
    // even if the preview is smaller or missing.
    y += std::max(ph, S(70)) + S(10);
  }
  DrawRows(ImVec2(min.x, y), max);
}

void ProductView::DrawStatistics(ImVec2 min, ImVec2 max) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  float y = min.y;
  for (size_t i = 0; i < list_.statisticTexts.size(); ++i) {
    // A hidden statistic takes no line, while i still matches the text; the third one is drawn in
    // the colour of money.
    if (!list_.statisticShown[i]) continue;
    const float fs = Widgets::FitFontSize(F(Fonts::Regular), S(19), list_.statisticTexts[i], max.x - min.x);
    dl->AddText(F(Fonts::Regular), fs, ImVec2(min.x, y), Col(i == 2 ? Pal::Money : Pal::Text),
                Shaped(list_.statisticTexts[i].c_str()));
    y += S(38);
  }
}

void ProductView::DrawGraph(ImVec2 min, ImVec2 max) {
  const float w = max.x - min.x;
  const float half = (w - S(10)) * 0.5f;
  if (Tab(Cap("browser_graph_revenue"), min, ImVec2(min.x + half, min.y + S(36)), list_._graphType == 0))
    list_.SelectGraphType(0);
  if (Tab(Cap("browser_graph_copies"), ImVec2(max.x - half, min.y), ImVec2(max.x, min.y + S(36)),
          list_._graphType == 1))
    list_.SelectGraphType(1);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // The marker under the chosen type slides between the two.
  const float mx = (min.x + max.x) * 0.5f + (markerX_ / 400.0f) * (half + S(10));
  dl->AddRectFilled(ImVec2(mx - S(30), min.y + S(42)), ImVec2(mx + S(30), min.y + S(46)), Col(Pal::Accent), S(2));
  // The values are copied and the curve's animation started only when the list reports a new
  // revision; doing it every frame would start the animation over and over.
  if (chartRevision_ != list_.graphRevision) {
    chartRevision_ = list_.graphRevision;
    chart_.values = list_.graphValues;
    chart_.UpdateGraph(0.25f);
  }
  ChartStyle style;
  style.color = list_._graphType == 0 ? Pal::Money : Pal::Accent;
  style.dotRadius = S(3.5f);
  style.thickness = S(2.5f);
  style.font = F(Fonts::Bold);
  style.fontSize = S(14);
  chart_.textAddPosition = ImVec2(0, -S(14));
  // The chart begins 80 units down, which leaves room for the tabs, the marker and the value texts
  // set above the dots.
  const ImVec2 a(min.x + S(24), min.y + S(80)), b(max.x - S(24), max.y - S(10));
  dl->AddLine(ImVec2(a.x, b.y), b, Col(ImVec4(1, 1, 1, 0.15f)), S(1));
  chart_.Draw(dl, a, b, style);
}

// Turns a system's levels and a year into lines of text, one group for each required kind with the
// kind's title first. It depends on no view, so CreatedListApp offers it too.
ProductView::Requirements ProductView::RequirementsOf(const std::vector<int32_t>& levels, int year) {
  Requirements out;
  const std::vector<std::vector<int32_t>> needs = OSUtility::GetOsSystemRequirements(levels, year);
  const auto& chars = OSUtility::RequirementChars();
  // Both loops stop at the shorter list, so a need without a matching kind or characteristic is
  // left out.
  for (size_t k = 0; k < needs.size() && k < OSUtility::RequirementKinds.size(); ++k) {
    const int kind = OSUtility::RequirementKinds[k];
    const std::vector<std::string>& keys = Variables::ComponentKeys(kind);
    std::vector<std::string> lines;
    for (size_t j = 0; j < needs[k].size() && j < chars[k].size(); ++j) {
      const int ch = chars[k][j];
      // A characteristic number outside the kind's keys gives an empty key instead of reading past
      // the list.
      const std::string key = ch >= 0 && ch < static_cast<int>(keys.size()) ? keys[static_cast<size_t>(ch)] : "";
      lines.push_back(Cap(key.c_str()) + ": " + PhraseGrammar::ValueText(kind, ch, needs[k][j]));
    }
    out.emplace_back(Variables::OfficeTitle(kind, true), std::move(lines));
  }
  return out;
}

void ProductView::DrawRequirements(ImVec2 min, ImVec2 max) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const std::vector<int32_t> levels = list_.ShownLevels();
  // A system not yet released asks for what is on sale now.
  const int year = OSUtility::YearOf(list_.ShownReleaseDate(), TimeController::Year);
  // The texts are worked out again only when the levels or the year change. For an unreleased
  // system the year follows the game's clock, so its needs move with it.
  if (levels != requirementsOf_ || year != requirementsYear_ || requirements_.empty()) {
    requirementsOf_ = levels;
    requirementsYear_ = year;
    requirements_ = RequirementsOf(levels, year);
  }
  Line(dl, Fonts::Bold, S(19), min, Col(Pal::Accent), Cap("browser_requirements_title"), max.x - min.x);
  float y = min.y + S(36);
  const float colW = (max.x - min.x) * 0.5f;
  for (size_t k = 0; k < requirements_.size(); ++k) {
    // The kinds fill two columns row by row: the fourth, k = 3, stands in the right column 130
    // units below the first row.
    const float x = min.x + colW * static_cast<float>(k % 2);
    const float y0 = y + static_cast<float>(k / 2) * S(130);
    Line(dl, Fonts::Bold, S(17), ImVec2(x, y0), Col(Pal::Text), requirements_[k].first, colW - S(10));
    float ly = y0 + S(26);
    for (const std::string& line : requirements_[k].second) {
      // Lines that would pass the panel's bottom are dropped, as this section does not scroll.
      if (ly + S(20) > max.y) break;
      Line(dl, Fonts::Regular, S(15), ImVec2(x, ly), Col(Pal::TextDim), line, colW - S(10));
      ly += S(22);
    }
  }
}

void ProductView::DrawTesting(ImVec2 min, ImVec2 max) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float w = max.x - min.x;
  Line(dl, Fonts::Bold, S(19), min, Col(Pal::Accent), Cap("browser_testing_device"), w);
  float y = min.y + S(36);
  for (const auto& [kind, name] : list_.testDevice) {
    // The kind gets 38% of the width and the name starts at 40%, so a long kind is cut before it
    // reaches the name.
    Line(dl, Fonts::Regular, S(16), ImVec2(min.x, y), Col(Pal::TextDim), kind, w * 0.38f);
    Line(dl, Fonts::Bold, S(16), ImVec2(min.x + w * 0.4f, y), Col(Pal::Text), name, w * 0.6f);
    y += S(28);
  }
  y += S(12);
  // The best average of every game, level and resolution measured on it.
  const bool pc = list_._officeID == 9;
  const std::string key = GameTestingUtility::ResultsKey(pc, list_._company, list_._page);
  const std::string text = Data::GetString(key, "");
  // The saved text is compared on each frame and read into results only when the product or the
  // text changed, so a test finished while the window is open still appears.
  if (key != testsKey_ || text != testsText_) {
    testsKey_ = key;
    testsText_ = text;
    tests_ = GameTestingUtility::GetGameTestResults(pc, list_._company, list_._page);
  }
  Line(dl, Fonts::Bold, S(19), ImVec2(min.x, y), Col(Pal::Accent), Cap("browser_testing_results"), w);
  y += S(34);
  if (tests_.empty()) {
    const std::string none = Cap("browser_testing_none") + " " + Cap("browser_testing_hint");
    TextShaping::AddTextWrapped(dl, F(Fonts::Regular), S(16), ImVec2(min.x, y), Col(Pal::TextDim), none, w);
    // Leaves before the child window is opened, so there is no EndChild to match here.
    return;
  }
  ImGui::SetCursorScreenPos(ImVec2(min.x, y));
  // ImGui reads a child height of zero or less as relative to the space left, so a minimum of 20
  // units keeps the list a real box when y has reached the bottom.
  ImGui::BeginChild("##browser_tests", ImVec2(w, std::max(S(20), max.y - y)), false, ImGuiWindowFlags_NoBackground);
  // The rows must go to the child's own draw list to be clipped to it, not to the one fetched at
  // the start.
  ImDrawList* cl = ImGui::GetWindowDrawList();
  const ImVec2 o = ImGui::GetCursorScreenPos();
  const float rowH = S(58), logo = S(48), cw = ImGui::GetContentRegionAvail().x;
  const std::vector<GameTesting::Game>& games = GameTesting::Games();
  float ry = o.y;
  for (const GameTestingUtility::GameTestResult& r : tests_) {
    const GameTesting::Game& g = games[static_cast<size_t>(r.gameId)];
    GameArt::DrawLogo(cl, r.gameId, g.title, ImVec2(o.x, ry), ImVec2(o.x + logo, ry + logo));
    const float tx = o.x + logo + S(12), fpsW = S(110);
    // The title ends before the column for the frame rate: with 500 units in all, 60 go to the
    // logo and gap and 110 to the figure, which leaves 330.
    Line(cl, Fonts::Bold, S(16), ImVec2(tx, ry + S(2)), Col(Pal::Text), g.title, cw - (tx - o.x) - fpsW);
    const std::string settings = std::string(GameTesting::GRAPHICS_LEVELS[static_cast<size_t>(r.graphicsLevel)]) +
                                 "  |  " + std::string(GameTesting::RESOLUTIONS[static_cast<size_t>(r.resolution)]);
    Line(cl, Fonts::Regular, S(14), ImVec2(tx, ry + S(26)), Col(Pal::TextDim), settings, cw - (tx - o.x) - fpsW);
    const std::string fps = CustomMath::DecimalText(CustomMath::Round(r.fps, 1)) + " fps";
    Number(cl, Fonts::Bold, S(18), ImVec2(o.x + cw - fpsW, ry + S(12)), Col(Pal::Money), fps, fpsW);
    ry += rowH;
  }
  // Gives the child the height of the painted rows, which it needs to scroll through them.
  ImGui::Dummy(ImVec2(cw, ry - o.y));
  ImGui::EndChild();
}
