// Drawing the companies app and the quarterly report, and feeding their
// clicks to CompaniesRating.
#include "simulation/ui/companies_rating_app.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "shell/app_table.h"
#include "shell/ui_controller.h"
#include "simulation/companies_rating.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/builtin_logos.h"
#include "ui_kit/icons.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace Pal = Theme::Palette;

namespace {

std::string Cap(std::string_view key) { return LanguageController::GetCapString(key); }
// Colours handed straight to a draw list get no fading from ImGui, so the current style alpha is
// multiplied in here: 0.08 under a style alpha of 0.5 goes on as 0.04. This is how the fade in
// DrawRanking reaches the hand-drawn rows.
ImU32 Col(const ImVec4& c, float alpha = 1.0f) { return Theme::ToU32(c, alpha * ImGui::GetStyle().Alpha); }
// Falls back to the current font when no bold one is loaded, so callers may use the result without
// a null test.
ImFont* Bold() { return Fonts::Bold ? Fonts::Bold : ImGui::GetFont(); }

// A line of text that never runs past `maxX`: cut with "..." when too long.
void FittedText(ImDrawList* dl, ImFont* font, ImVec2 pos, float maxX, const ImVec4& color, std::string_view text) {
  // GetColorU32 applies the style alpha itself, so the colour must not go through Col as well or
  // it would fade twice.
  Widgets::LineText(dl, font, 0, pos, maxX, ImGui::GetColorU32(color), text);
}

// The same as an item on its own line at the cursor.
void FittedLine(ImFont* font, const ImVec4& color, std::string_view text, float width) {
  // The font is pushed only to learn its size; the text itself goes to the draw list with the font
  // given explicitly.
  ImGui::PushFont(font);
  const float h = ImGui::GetFontSize();
  ImGui::PopFont();
  const ImVec2 p = ImGui::GetCursorScreenPos();
  FittedText(ImGui::GetWindowDrawList(), font, p, p.x + width, color, text);
  // Drawing through the draw list does not move the cursor, so this reserves the line. It takes
  // the full width even for short text, which keeps the group around it equally wide.
  ImGui::Dummy(ImVec2(width, h));
}

// A rival's mark: a tile in a colour of its own with the initial of its name.
void DrawRivalMark(ImDrawList* dl, int company, ImVec2 min, float size) {
  float r, g, b;
  // The hue comes from the index alone, so a rival keeps its colour from frame to frame. Each step
  // adds 0.161 and fmod wraps the sum into 0..1: company 6 gets 0.966, company 7 gets 1.127 and so
  // 0.127.
  ImGui::ColorConvertHSVtoRGB(std::fmod(static_cast<float>(company) * 0.161f, 1.0f), 0.55f, 0.85f, r, g, b);
  const ImVec4 base(r, g, b, 1);
  const ImVec2 max(min.x + size, min.y + size);
  Theme::DrawGradientPanel(dl, min, max, Theme::Lighten(base, 0.15f), Theme::Mix(base, ImVec4(0, 0, 0, 1), 0.35f),
                           size * 0.24f, ImGui::GetStyle().Alpha);
  // The index must be a valid, non-negative position in COMPANY_NAMES; the cast would turn -1 into
  // a huge one. DrawLogo keeps negative ids away from here.
  const std::string& name = Data::COMPANY_NAMES[static_cast<size_t>(company)];
  const std::string letter = name.empty() ? "?" : name.substr(0, 1);
  ImFont* f = Bold();
  // The letter is measured at the same size it is drawn with, and half of the space left over on
  // each axis centres it in the tile.
  const float fs = size * 0.55f;
  const ImVec2 ts = f->CalcTextSizeA(fs, 1e9f, 0, Shaped(letter.c_str()));
  dl->AddText(f, fs, ImVec2(min.x + (size - ts.x) * 0.5f, min.y + (size - ts.y) * 0.5f), Col(ImVec4(1, 1, 1, 0.95f)),
              Shaped(letter.c_str()));
}

// An invisible button over a rectangle of the window, recorded under `label`.
bool ClickArea(const std::string& id, const std::string& label, ImVec2 size) {
  // The id must be unique within the window and the size non-zero, as ImGui asks of an invisible
  // button. The probe call has to follow at once because it records the last item submitted.
  const bool clicked = ImGui::InvisibleButton(id.c_str(), size);
  UiProbe::RecordLastItem(label);
  return clicked;
}

const ImVec4 kOwned(1.0f, 0.80f, 0.35f, 1.0f);  // the title colour of owned companies

}  // namespace

// The rating is kept by reference and must outlive the app. The slider gets its range and value
// before Awake receives it, so the buttons start from a filled-in slider.
CompaniesRatingApp::CompaniesRatingApp(CompaniesRating& rating) : rating_(rating) {
  appID = AppTable::kCompaniesRating;
  appKey = std::string(AppTable::TitleKey(appID));
  hasInfoPanel = true;
  slider_.minValue = CompaniesRating::kSliderMin;
  slider_.maxValue = CompaniesRating::kSliderMax;
  slider_.value = rating_.sliderValue;
  sliderButtons_.addValue = 0.05f;
  sliderButtons_.Awake(slider_);
}

void CompaniesRatingApp::Start() { App::Start(); }

// The scroll request is only noted here, since scrolling needs the row's position. DrawRow carries
// it out when it next submits the player's row, then clears it.
void CompaniesRatingApp::Open() {
  rating_.Open();
  scrollToPlayer_ = true;
}

void CompaniesRatingApp::Close() { rating_.CloseCompanyInfo(); }

// The text is taken once when the info panel opens, and DrawInfo repeats that stored copy each
// frame.
void CompaniesRatingApp::OpenInfo() { infoText = rating_.OpenInfo(); }

// Unformatted output prints a percent sign in the text as it is instead of reading it as a format
// code.
void CompaniesRatingApp::DrawInfo() { ImGui::TextUnformatted(Shaped(infoText.c_str())); }

// The rating is advanced first so that the frame draws its current state. The offer panel and the
// Esc handling come last, after the buttons and rows have had their clicks.
void CompaniesRatingApp::Draw() {
  rating_.Update(ImGui::GetIO().DeltaTime);
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  DrawSections(avail.x);
  ImGui::Dummy(ImVec2(0, 4));
  // The body takes the height left under the section buttons, but at least 120, so the lists keep
  // a usable size in a low window.
  const float bodyH = std::max(120.0f, ImGui::GetContentRegionAvail().y - 8.0f);
  const float gap = 14.0f;
  // The right panel takes 40% of the width within 300 to 560: 1000 gives 400, 600 gives 300 and
  // 1600 gives 560. At 1000 the ranking keeps 1000 - 400 - 14 = 586, and all of it while no
  // details are open.
  const float rightW = rating_.detailsOpen ? std::clamp(avail.x * 0.4f, 300.0f, 560.0f) : 0.0f;
  DrawRanking(ImVec2(avail.x - (rightW > 0 ? rightW + gap : 0.0f), bodyH));
  if (rating_.detailsOpen) {
    ImGui::SameLine(0, gap);
    if (rating_.componentsOpen)
      DrawProducts(ImVec2(rightW, bodyH));
    else
      DrawDetails(ImVec2(rightW, bodyH));
  }
  // The offer panel covers the app's whole area.
  if (rating_.buyState != CompaniesRating::BuyState::Closed)
    DrawBuyPanel(ImGui::GetWindowPos(), ImGui::GetWindowSize());
  HandleEscape();
}

void CompaniesRatingApp::HandleEscape() {
  // The report over the desktop takes Esc first.
  if (CompaniesRating::ReportPending() || rating_.buyState != CompaniesRating::BuyState::Closed ||
      !Widgets::EscapePressed())
    return;
  // The offer panel is a separate window. When Esc has just closed it in this frame, buyState may
  // already be Closed, but the focus is still on that window and this test fails. Without it one
  // key press could close the offer and step back here too.
  if (!ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows)) return;
  // Esc steps back one panel at a time, then closes the app.
  if (rating_.componentsOpen) {
    // The products list is tested first because it shows only while detailsOpen is set as well; in
    // the other order Esc would skip the step back to the details.
    rating_.CloseCompanyComponents();
  } else if (rating_.detailsOpen) {
    rating_.CloseCompanyInfo();
  } else if (UIController::Instance) {
    UIController::Instance->CloseApp();
  }
}

void CompaniesRatingApp::DrawSections(float width) {
  // The order is tied to the section numbers: index s picks the label here and is also what
  // SelectSection receives. A larger kSectionCount needs a key for each new section, or the entry
  // would be a null pointer.
  static constexpr const char* kKeys[CompaniesRating::kSectionCount] = {"company_price", "annual_revenue",
                                                                        "monthly_revenue", "fans"};
  const float gap = 10.0f;
  // Four buttons share the width left by three gaps: 800 gives (800 - 30) / 4 = 192.5 each. From a
  // width of 1070 on they stay at 260.
  const float w = std::min(260.0f, (width - gap * 3) / 4);
  for (int s = 0; s < CompaniesRating::kSectionCount; ++s) {
    if (s > 0) ImGui::SameLine(0, gap);
    const bool selected = rating_._selSection == s;
    if (Widgets::PillButton(Cap(kKeys[s]).c_str(), ImVec2(w, ImGui::GetFrameHeight() * 1.3f),
                            selected ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Secondary)) {
      AudioController::PlaySound("select");
      rating_.SelectSection(s);
    }
  }
}

void CompaniesRatingApp::DrawRanking(ImVec2 size) {
  ImGui::BeginChild("##ranking", size, false, ImGuiWindowFlags_NavFlattened);
  // The fade multiplies the alpha already in force instead of replacing it, so an outer fade still
  // counts. It is pushed inside the child and must be popped before EndChild.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * std::clamp(rating_.rowsAlpha, 0.0f, 1.0f));
  const float width = ImGui::GetContentRegionAvail().x;
  // The place shown is simply the position in _rows plus one, so that list has to be in ranking
  // order already.
  for (size_t i = 0; i < rating_._rows.size(); ++i) DrawRow(rating_._rows[i], static_cast<int>(i) + 1, width);
  ImGui::PopStyleVar();
  ImGui::EndChild();
}

// A row is one invisible item with its looks painted over it. The item comes first because the
// hover test and the scroll both refer to the last item submitted; the draw list calls after it
// submit none.
void CompaniesRatingApp::DrawRow(const CompanyRow& row, int place, float width) {
  const float lh = ImGui::GetTextLineHeight();
  const float h = lh * 3.0f;
  const ImVec2 p = ImGui::GetCursorScreenPos();
  // The id is built from the company and not from its place, so a row stays the same item for
  // ImGui when the ranking reorders. Two rows must not share an id.
  const bool clicked = ClickArea("##row" + std::to_string(row.id), row.title, ImVec2(width, h));
  // A negative id marks the player's company. The scroll centres the item just submitted, and
  // clearing the flag keeps later frames from pulling the list back while the player scrolls.
  if (row.id < 0 && scrollToPlayer_) {
    ImGui::SetScrollHereY(0.5f);
    scrollToPlayer_ = false;
  }
  const bool hovered = ImGui::IsItemHovered();
  if (clicked) {
    AudioController::PlaySound("select");
    // The player's own row opens details too, so the details can carry a negative id; DrawLogo
    // handles both kinds.
    rating_.OpenCompanyInfo(row.id);
  }
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // The panel ends 6 above the bottom of the item, which leaves the visible gap between rows, so
  // vertical centring uses h - 6. With a line height of 20 the item is 60 high, the panel 54 and
  // the logo 34.
  const ImVec2 q(p.x + width, p.y + h - 6);
  const bool selected = rating_.detailsOpen && rating_._selCompany == row.id;
  Theme::DrawPanel(dl, p, q, selected || hovered ? Pal::PanelLight : Pal::Panel, 12.0f, ImGui::GetStyle().Alpha);
  if (row.id < 0) dl->AddRect(p, q, Col(Theme::WithAlpha(Pal::Accent, 0.7f)), 12.0f, 0, 1.5f);

  const float pad = 10.0f;
  const std::string placeText = std::to_string(place);
  // Room for two digits is reserved whatever the place is, so the logos line up for places 1 to
  // 99.
  const float placeW = ImGui::CalcTextSize("00").x + pad;
  dl->AddText(Bold(), Bold()->FontSize, ImVec2(p.x + pad, p.y + (h - 6 - Bold()->FontSize) * 0.5f), Col(Pal::TextDim),
              Shaped(placeText.c_str()));
  const float logo = h - 6 - pad * 2;
  const ImVec2 lp(p.x + pad + placeW, p.y + pad);
  DrawLogo(dl, row.id, lp, logo);

  // The value at the right, the name beside the logo, the bar under the name.
  const ImVec4 valueColor = row.budjet < 0 ? Pal::Negative : Pal::Text;
  const ImVec2 vs = Bold()->CalcTextSizeA(Bold()->FontSize, 1e9f, 0, Shaped(row.budjetText.c_str()));
  const float valueX = q.x - pad - vs.x;
  dl->AddText(Bold(), Bold()->FontSize, ImVec2(valueX, p.y + (h - 6 - vs.y) * 0.5f), Col(valueColor),
              Shaped(row.budjetText.c_str()));
  const float textX = lp.x + logo + pad;
  // Name and bar stop 20 before the value, but keep at least 10 of width, so a long value in a
  // narrow window cannot give the bar a negative length.
  const float textMax = std::max(textX + 10.0f, valueX - pad * 2);
  FittedText(dl, Bold(), ImVec2(textX, p.y + pad - 1), textMax, row.bought ? kOwned : Pal::Text, row.title);
  const float barY = q.y - pad - 6;
  dl->AddRectFilled(ImVec2(textX, barY), ImVec2(textMax, barY + 6), Col(ImVec4(1, 1, 1, 0.08f)), 3.0f);
  // The clamp keeps the bar inside its track. From textX 100 to textMax 500, a progress of 0.25
  // fills up to 200, and zero or less leaves the track empty.
  const float fill = std::clamp(row.progressBar, 0.0f, 1.0f);
  if (fill > 0)
    dl->AddRectFilled(ImVec2(textX, barY), ImVec2(textX + (textMax - textX) * fill, barY + 6),
                      Col(row.id < 0 ? Pal::Accent : (row.bought ? kOwned : Pal::AccentDark)), 3.0f);
}

// Negative ids get the player's own logo; the others are taken as indexes of rivals and get a
// generated mark.
void CompaniesRatingApp::DrawLogo(ImDrawList* dl, int company, ImVec2 min, float size) const {
  if (company < 0)
    CompanyLogo::Draw(dl, min, size, ImGui::GetStyle().Alpha);
  else
    DrawRivalMark(dl, company, min, size);
}

void CompaniesRatingApp::DrawDetails(ImVec2 size) {
  const CompanyDetails& d = rating_.details;
  Widgets::BeginCard("##company_details", size);
  const float w = ImGui::GetContentRegionAvail().x;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float logo = std::min(84.0f, w * 0.25f);
  const ImVec2 p = ImGui::GetCursorScreenPos();
  DrawLogo(dl, d.id, p, logo);
  ImGui::SetCursorScreenPos(ImVec2(p.x + logo + 14, p.y + 4));
  ImGui::BeginGroup();
  const float textW = w - logo - 14;
  FittedLine(Fonts::Large ? Fonts::Large : Bold(), d.ownedShown ? kOwned : Pal::Text, d.title, textW);
  FittedLine(ImGui::GetFont(), Pal::TextDim, d.home, textW);
  if (d.ownedShown) {
    Icons::Inline(Icon::Check, ImGui::GetTextLineHeight(), Col(Pal::Positive));
    ImGui::SameLine();
    ImGui::TextColored(Pal::Positive, "%s", Shaped(Cap("companies_owned").c_str()));
  }
  ImGui::EndGroup();
  // The next block starts below whichever reaches lower, the logo or the text group, as the group
  // grows by a line when the company is owned.
  ImGui::SetCursorScreenPos(ImVec2(p.x, std::max(ImGui::GetCursorScreenPos().y, p.y + logo) + 12));
  for (const std::string* line : {&d.priceLine, &d.annualLine, &d.monthlyLine, &d.fansLine}) {
    FittedLine(ImGui::GetFont(), Pal::Text, *line, w);
    ImGui::Dummy(ImVec2(0, 2));
  }
  const float bh = ImGui::GetFrameHeight() * 1.35f;
  // The button block is sized before it is drawn so that it can sit at the card's bottom. With bh
  // 27 and spacing 8, three buttons need 105, and a card 500 high starts them at 500 - 105 - 16 =
  // 379. In a low card they follow the text instead of covering it.
  const float buttons = (d.buyShown ? 3 : 2) * (bh + ImGui::GetStyle().ItemSpacing.y);
  ImGui::SetCursorPosY(std::max(ImGui::GetCursorPosY() + 8, ImGui::GetWindowHeight() - buttons - 16));
  if (d.buyShown && Widgets::PillButton(Cap("companies_buy").c_str(), ImVec2(w, bh))) {
    AudioController::PlaySound("select");
    rating_.ClickBuyCompany();
    // The slider holds its own copy of the value. It is reloaded after the rating has handled the
    // click, or the panel could open with the position left from an earlier offer; the buttons are
    // then told of the change.
    slider_.value = rating_.sliderValue;
    sliderButtons_.OnValueChanged(slider_, false);
  }
  if (Widgets::PillButton(Cap("companies_products").c_str(), ImVec2(w, bh), Widgets::ButtonKind::Secondary)) {
    AudioController::PlaySound("select");
    rating_.OpenCompanyComponents();
  }
  if (Widgets::PillButton(Cap("close").c_str(), ImVec2(w, bh), Widgets::ButtonKind::Ghost)) {
    AudioController::PlaySound("select");
    rating_.CloseCompanyInfo();
  }
  Widgets::EndCard();
}

void CompaniesRatingApp::DrawProducts(ImVec2 size) {
  Widgets::BeginCard("##company_products", size);
  const float w = ImGui::GetContentRegionAvail().x;
  FittedLine(Bold(), Pal::Text, Cap("companies_products") + ": " + rating_.details.title, w);
  ImGui::Dummy(ImVec2(0, 4));
  const float bh = ImGui::GetFrameHeight() * 1.35f;
  // The list leaves room below for the back button: 400 free with bh 27 gives 361. Longer lists
  // scroll inside the child, and the minimum of 60 holds in a low window.
  const float listH = std::max(60.0f, ImGui::GetContentRegionAvail().y - bh - 12);
  ImGui::BeginChild("##products_list", ImVec2(w, listH), false, ImGuiWindowFlags_NavFlattened);
  const float lw = ImGui::GetContentRegionAvail().x;
  if (rating_.components.empty()) ImGui::TextColored(Pal::TextDim, "%s", Shaped(Cap("companies_no_products").c_str()));
  const float lh = ImGui::GetTextLineHeight();
  const float rowH = lh * 2.2f;
  for (size_t i = 0; i < rating_.components.size(); ++i) {
    const CompanyComponentButton& b = rating_.components[i];
    const ImVec2 p = ImGui::GetCursorScreenPos();
    // The index makes the id, since two products may have the same title.
    if (ClickArea("##product" + std::to_string(i), b.title, ImVec2(lw, rowH))) {
      AudioController::PlaySound("select");
      // The rest of the row still reads b after this call, so ClickComponent has to leave the
      // components list in place.
      rating_.ClickComponent(i);
    }
    const bool hovered = ImGui::IsItemHovered();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 q(p.x + lw, p.y + rowH - 4);
    Theme::DrawPanel(dl, p, q, hovered ? Pal::PanelLight : Pal::Panel, 10.0f, ImGui::GetStyle().Alpha);
    // The badge is 14 less than the row and the panel 4 less, which leaves a margin of 5 above and
    // below it. A line height of 20 gives a row of 44, a panel of 40 and a badge of 30.
    const float badge = rowH - 14;
    const ImVec2 bp(p.x + 6, p.y + 5);
    // Calling an empty std::function throws, so the plain tile stands in until a drawing function
    // is set.
    if (drawKindBadge) {
      drawKindBadge(dl, b._officeID, bp, badge);
    } else {
      Icons::DrawAppTile(dl, Icon::Products, bp, badge, ImGui::GetStyle().Alpha);
    }
    const ImVec2 ps = ImGui::CalcTextSize(Shaped(b.price.c_str()));
    const float priceX = q.x - 10 - ps.x;
    dl->AddText(ImVec2(priceX, p.y + (rowH - 4 - ps.y) * 0.5f), Col(Pal::Money), Shaped(b.price.c_str()));
    const float tx = bp.x + badge + 10;
    FittedText(dl, ImGui::GetFont(), ImVec2(tx, p.y + 4), std::max(tx + 10, priceX - 12), Pal::Text, b.title);
    FittedText(dl, ImGui::GetFont(), ImVec2(tx, p.y + 4 + lh), std::max(tx + 10, priceX - 12), Pal::TextDim,
               Variables::OfficeTitle(b._officeID, true));
  }
  ImGui::EndChild();
  ImGui::Dummy(ImVec2(0, 4));
  if (Widgets::PillButton(Cap("back").c_str(), ImVec2(w, bh), Widgets::ButtonKind::Secondary)) {
    AudioController::PlaySound("select");
    rating_.CloseCompanyComponents();
  }
  Widgets::EndCard();
}

void CompaniesRatingApp::DrawBuyPanel(ImVec2 origin, ImVec2 area) {
  // A window of its own over the app's area, kept in front of it: the rows
  // under it take no clicks while the offer is open.
  ImGui::SetNextWindowPos(origin);
  ImGui::SetNextWindowSize(area);
  // The zero padding is meant for this window alone: it must be set before Begin, which reads it,
  // and is popped right after so that the card inside keeps its own.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::Begin(Widgets::WindowName(Cap("companies_buy"), "companies_offer").c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PopStyleVar();
  Widgets::KeepModalOnTop();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled(origin, ImVec2(origin.x + area.x, origin.y + area.y), Col(ImVec4(0, 0, 0, 0.55f)), 12.0f);
  // This button fills the whole area to swallow clicks beside the card. It also moves the cursor
  // past the area, which is why the card's position is set explicitly afterwards.
  ImGui::InvisibleButton("##buy_block", area);
  // The card shrinks with the app: an area of 800 by 600 gives 620 by 440, one of 500 by 400 gives
  // 460 by 380.
  const ImVec2 size(std::min(620.0f, area.x - 40), std::min(440.0f, area.y - 20));
  ImGui::SetCursorScreenPos(ImVec2(origin.x + (area.x - size.x) * 0.5f, origin.y + (area.y - size.y) * 0.5f));
  Widgets::BeginCard("##buy_panel", size, Pal::PanelLight, false);
  const CompanyDetails& d = rating_.details;
  const float w = ImGui::GetContentRegionAvail().x;
  const float logo = 64.0f;
  const ImVec2 p = ImGui::GetCursorScreenPos();
  DrawLogo(ImGui::GetWindowDrawList(), d.id, p, logo);
  ImGui::SetCursorScreenPos(ImVec2(p.x + logo + 14, p.y));
  ImGui::BeginGroup();
  FittedLine(Bold(), Pal::Text, d.title, w - logo - 14);
  FittedLine(ImGui::GetFont(), Pal::TextDim, d.home, w - logo - 14);
  FittedLine(ImGui::GetFont(), Pal::Text, d.priceLine, w - logo - 14);
  ImGui::EndGroup();
  ImGui::SetCursorScreenPos(ImVec2(p.x, std::max(ImGui::GetCursorScreenPos().y, p.y + logo) + 10));
  // The predicted profit carries the research-point sign.
  ImGui::PushClipRect(ImGui::GetCursorScreenPos(), ImVec2(p.x + w, p.y + size.y), true);
  // The clip rectangle pushed before this cuts a long line at the card's inner edge; it must be
  // popped before the controls below are drawn.
  RichText::Draw(rating_.profitLine, w);
  ImGui::PopClipRect();
  ImGui::Dummy(ImVec2(0, 8));

  const float bh = ImGui::GetFrameHeight() * 1.35f;
  using State = CompaniesRating::BuyState;
  if (rating_.buyState == State::Negotiating) {
    // The slider runs before the chance, the balance test and the offer text are read, so whatever
    // BuySliderChanged does to them shows in the same frame.
    if (GameSlider("offer_slider", slider_, &sliderButtons_, &sliderSound_, w, nullptr))
      rating_.BuySliderChanged(slider_.value);
    FittedLine(ImGui::GetFont(), Pal::TextDim, rating_.chanceText, w);
    ImGui::Dummy(ImVec2(0, 6));
    // Over the balance the offer shows red and cannot be made.
    const bool affordable = !rating_.offerAboveBalance;
    if (!affordable)
      FittedLine(ImGui::GetFont(), ImVec4(1, 100 / 255.0f, 100 / 255.0f, 1), Cap("companies_not_enough_money"), w);
    // Two button rows are held at the bottom: a card of 440 with bh 27 starts them at 440 - 54 -
    // 40 = 346, or lower if the content above reaches further.
    ImGui::SetCursorPosY(std::max(ImGui::GetCursorPosY(), size.y - bh * 2 - 40));
    if (Widgets::PillButton(rating_.offerText.c_str(), ImVec2(w, bh), Widgets::ButtonKind::Primary, affordable)) {
      rating_.ConfirmBuyOffer();
    }
  } else {
    // The answer: accepted, refused, or come back later.
    const bool accepted = rating_.buyState == State::Accepted;
    // Every answer other than Accepted is shown as negative. Closed does not reach this point,
    // because Draw calls the panel only in the other states.
    const ImVec4 c = accepted ? Pal::Positive : Pal::Negative;
    Icons::Inline(accepted ? Icon::Check : Icon::Close, ImGui::GetTextLineHeight() * 1.4f, Col(c));
    ImGui::SameLine();
    // The wrap position is relative to the window, so it starts from the cursor beside the icon.
    // Two line heights are taken off for the icon and its gap.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + w - ImGui::GetTextLineHeight() * 2);
    TextShaping::TextWrapped(rating_.resultText.c_str(), c);
    UiProbe::RecordLastItem(rating_.resultText);
    ImGui::PopTextWrapPos();
    ImGui::SetCursorPosY(std::max(ImGui::GetCursorPosY(), size.y - bh * 2 - 40));
    // An empty space as large as the offer button takes its place, so the button below stays where
    // it was when the answer arrives.
    ImGui::Dummy(ImVec2(w, bh));
  }
  // The state is read again because ConfirmBuyOffer may have changed it in this frame; the label
  // then already fits the new state.
  const bool answered = rating_.buyState != State::Negotiating;
  // Esc answers as this button does.
  if (Widgets::PillButton(Cap(answered ? "close" : "cancel").c_str(), ImVec2(w, bh), Widgets::ButtonKind::Secondary) ||
      (Widgets::EscapePressed() && ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows))) {
    AudioController::PlaySound("select");
    rating_.CloseBuyPanel();
  }
  Widgets::EndCard();
  ImGui::End();
}

// Draws in a window of its own covering the display, independently of Draw, so a waiting report
// can show while the app is closed. The caller can run it each frame, as it returns at once when
// no report waits.
void CompaniesRatingApp::DrawReport() {
  if (!CompaniesRating::ReportPending()) return;
  // A modal card over everything: its backdrop holds every click meant for
  // the desktop until the report is collected.
  const ImVec2 d = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(d);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::Begin(Widgets::WindowName(Cap("companies_quarterly_report"), "quarterly_report").c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PopStyleVar();
  Widgets::KeepModalOnTop();
  Widgets::Dimmer(1.0f);
  ImGui::InvisibleButton("##report_block", d);
  const float lh = ImGui::GetTextLineHeight();
  // Only the card's height is limited to eight lines; the loop below still lists every company and
  // the child scrolls. With a line height of 20, three companies give 220 + 102 + 60 = 382, and
  // eight or more give 552 if the display allows it.
  const size_t shownLines = std::min<size_t>(rating_.reportLines.size(), 8);
  const ImVec2 size(std::min(640.0f, d.x - 40),
                    std::min(d.y - 40, lh * 11.0f + static_cast<float>(shownLines) * lh * 1.7f + 60));
  ImGui::SetCursorScreenPos(ImVec2((d.x - size.x) * 0.5f, (d.y - size.y) * 0.5f));
  Widgets::BeginCard("##report_card", size, Pal::PanelLight, false);
  const float w = ImGui::GetContentRegionAvail().x;
  Icons::Inline(Icon::CompaniesRating, lh * 1.6f, Col(Pal::Accent));
  ImGui::SameLine();
  ImGui::BeginGroup();
  FittedLine(Bold(), Pal::Text, Cap("companies_quarterly_report"), w - lh * 2.4f);
  FittedLine(ImGui::GetFont(), Pal::TextDim, rating_.reportTitle, w - lh * 2.4f);
  ImGui::EndGroup();
  ImGui::Dummy(ImVec2(0, 6));
  const float bh = ImGui::GetFrameHeight() * 1.35f;
  // Space is kept below for the total line and the collect button, while the list keeps at least
  // two lines of height.
  const float listH = std::max(lh * 2, ImGui::GetContentRegionAvail().y - bh - lh * 2.6f);
  ImGui::BeginChild("##report_lines", ImVec2(w, listH), false, ImGuiWindowFlags_NavFlattened);
  const float lw = ImGui::GetContentRegionAvail().x;
  for (const QuarterlyReportCompany& line : rating_.reportLines) {
    const ImVec2 p = ImGui::GetCursorScreenPos();
    // The amount is measured first: it sets both its own right-aligned start and where the
    // company's title is cut, 16 before it.
    const ImVec2 amount = RichText::Measure(line.revenueText);
    RichText::DrawAt(ImGui::GetWindowDrawList(), ImVec2(p.x + lw - amount.x, p.y), line.revenueText, Pal::Positive);
    FittedText(ImGui::GetWindowDrawList(), ImGui::GetFont(), p, p.x + lw - amount.x - 16, Pal::Text, line.title);
    // Neither text moved the cursor, so this advances to the next row and gives the child the
    // height it needs for scrolling.
    ImGui::Dummy(ImVec2(lw, lh * 1.5f));
  }
  ImGui::EndChild();
  ImGui::Separator();
  const ImVec2 tp = ImGui::GetCursorScreenPos();
  ImGui::PushClipRect(tp, ImVec2(tp.x + w, tp.y + lh * 2), true);
  RichText::DrawAt(ImGui::GetWindowDrawList(), tp, rating_.totalLine,
                   rating_._totalRevenue < 0 ? Pal::Negative : Pal::Money, 0.0f, Bold(), Bold()->FontSize);
  ImGui::PopClipRect();
  ImGui::Dummy(ImVec2(w, lh * 1.6f));
  // The report only pays out, so Esc collects as its button does.
  if (Widgets::PillButton(Cap("companies_collect").c_str(), ImVec2(w, bh)) || Widgets::EscapePressed())
    rating_.CollectQuarterlyRevenue();
  // The card and the window are closed even when the report was collected just now, since each
  // Begin needs its End. The test at the top decides whether the next frame draws it again.
  Widgets::EndCard();
  ImGui::End();
}
