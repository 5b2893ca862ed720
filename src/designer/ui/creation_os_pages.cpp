// The designer's operating-system pages: the name panel (a new system or an
// update of a series), the system-requirements view, the licence and price
// page, and the preview of the system's desktop and boot card.
#include <algorithm>
#include <cmath>

#include "designer/characteristic_text.h"
#include "designer/creation_tables.h"
#include "designer/ui/component_looks.h"
#include "designer/ui/creation_app.h"
#include "os/os_utility.h"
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

// Draws the designer's operating-system pages in immediate mode and hands input to creation_,
// which holds the name, series, version, licence, price and levels. Each page reads that state
// again on every frame, so a click or a typed letter changes creation_ and the drawing follows
// from it. The preview is fed from the same state: ShowOsStartLook loads a starting design into
// preview_, and DrawOsPreview combines that design with the current levels. Two results are kept
// between frames, the system requirements and a key of the last look shown, so that hooks are not
// called without need.
constexpr int OS = 6;

std::string Cap(std::string_view key) { return LanguageController::GetCapString(key); }

ImVec4 ToVec(const Color& c) { return ImVec4(c.r, c.g, c.b, c.a); }

}  // namespace

// ---- Operations -----------------------------------------------------------------

void CreationApp::ChooseOsPath(int path) { creation_.SelectOSCreationType(path); }

// The arrows pass -1 or 1. No bounds are checked here, so what happens at either end of the list
// is decided by ChangeOSSeries.
void CreationApp::StepOsSeries(int step) { creation_.ChangeOSSeries(step); }

// Taken by value and moved on, so the text field's local string in DrawOsNamePanel stays intact.
void CreationApp::TypeOsName(std::string text) { creation_.SetOsNameText(std::move(text)); }

void CreationApp::TypeOsVersion(std::string text) { creation_.SetOsVersionText(std::move(text)); }

void CreationApp::ChooseLicense(int type) { creation_.SelectOSLicenseType(type); }

void CreationApp::StepOsPrice(int dollars) { creation_.AddOSPrice(dollars); }

void CreationApp::SetOsPrice(float dollars) {
  // This must come before the clamp: NaN fails both comparisons in std::clamp and would come out
  // unchanged as a price.
  if (!std::isfinite(dollars)) return;
  creation_.OsPriceSliderChanged(
      std::clamp(dollars, static_cast<float>(Creation::kOsMinPrice), static_cast<float>(Creation::kOsMaxPrice)));
}

void CreationApp::OpenSystemRequirements() { creation_.ClickOsSystemRequirements(); }

// Joins the design on the preview with the name and levels. While a creation is under way the
// levels come from creation_, so changes show at once; otherwise the preview design's own
// addValues are used.
OsLook CreationApp::DesignedOsLook() const {
  const ProductDesign& d = preview_.Design();
  // An incomplete name falls back to the general title for systems, so the look has a title while
  // the player is still typing.
  const std::string title = creation_.OsNameCorrect() ? creation_.OsSeriesName() + " " + creation_.OsVersionName()
                                                      : Variables::ComponentTitle(OS, true);
  return MakeOsLook(title, creation_.InCreation() ? creation_.Values() : d.addValues, d.designValues, d.colors, -1);
}

// Builds a name and a design string, then loads them into the preview if the system shown there is
// a different one. It can therefore be called repeatedly without reloading the same system.
void CreationApp::ShowOsStartLook() {
  // The look this system would start from: an update its series' latest,
  // a new system the last system's look.
  const std::string series = creation_.OsNameCorrect() ? creation_.OsSeriesName() : Variables::ComponentTitle(OS, true);
  const std::string version = creation_.OsNameCorrect() ? creation_.OsVersionName() : "1";
  std::string design;
  // The key is tested as a flag first. When it is unset, design stays empty and the default
  // further down applies.
  if (Data::GetBool("OSDesign")) {
    const std::vector<std::string> designs = Data::GetStringArray("OSSeriesDesigns");
    const int s = creation_.OsSelected();
    // The index is checked before use, since the selection may lie outside the stored list. With
    // three designs, selection 2 takes the third one, while 3 or -1 falls back to the last
    // system's design.
    design = creation_.OsCreationType() == 1 && s >= 0 && s < static_cast<int>(designs.size())
                 ? designs[static_cast<size_t>(s)]
                 : Data::GetString("OSDesign");
  }
  // Covers both a missing saved design and a stored string that is empty.
  if (design.empty()) design = CreationTables::DefaultDesignString(OS);
  const std::string name = series + " " + version;
  // Leaves the design on the preview alone while the system is the same. The series is compared as
  // well as the full name because different splits can join to the same text: "Nova X" with "1"
  // and "Nova" with "X 1" both give "Nova X 1".
  if (preview_.OfficeID() == OS && preview_.Name() == name && preview_.osSeries == series) return;
  // Series and version are stored first, so they already match the new name when UpdateDesign
  // runs.
  preview_.osSeries = series;
  preview_.osVersion = version;
  preview_.UpdateDesign(OS, name, design, nullptr);
}

// ---- Name panel ---------------------------------------------------------------------

void CreationApp::DrawOsNamePanel(float width, float height) {
  // Lays the panel out from top to bottom: the path buttons, then a name field or a series
  // stepper, the version field and the create button. Typed text goes through creation_, which
  // also judges whether the name is complete.
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  // The two paths; an update only once a system exists.
  const int path = creation_.OsCreationType();
  const bool update = creation_.OsUpdateOffered();
  // Two buttons and their gap of 10 fill the same width as a single one. At width 400 each is 193
  // wide, and 193 + 10 + 193 = 396.
  const float bw = update ? (width - 4 - 10) * 0.5f : width - 4;
  if (Widgets::PillButton(Cap("designer.os_new").c_str(), ImVec2(bw, 46),
                          path == 0 ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Secondary))
    ChooseOsPath(0);
  if (update) {
    ImGui::SameLine(0, 10);
    if (Widgets::PillButton(Cap("designer.os_update").c_str(), ImVec2(bw, 46),
                            path == 1 ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Secondary))
      ChooseOsPath(1);
  }
  ImGui::Dummy(ImVec2(0, 8));
  // A negative path means nothing is chosen yet. The hint is shown and the fields and the create
  // button are left out.
  if (path < 0) {
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - 8);
    TextShaping::TextWrapped(Cap("designer.os_path_hint").c_str(), Theme::Palette::TextDim);
    ImGui::PopTextWrapPos();
    return;
  }
  if (path == 0) {
    Widgets::Caption(Cap("designer.os_name").c_str());
    // The field edits a local copy, which is written back when TextField reports a change. Next
    // frame the copy is taken from creation_ again, so any correction made there shows up.
    std::string name = creation_.OsNameText();
    if (Widgets::TextField("##os_name", name, width - 4, Cap("designer.os_name_hint").c_str(), 24)) TypeOsName(name);
  } else {
    // The series to continue, stepped through with the arrows.
    Widgets::Caption(Cap("designer.series").c_str());
    const float arrow = ImGui::GetFrameHeight() * 1.3f;
    // With a single series there is nothing to step to, so both arrows are disabled.
    const bool several = creation_.OsSeriesCount() > 1;
    if (Widgets::IconButton("##os_series_back", Icon::ArrowLeft, arrow, nullptr, several)) StepOsSeries(-1);
    ImGui::SameLine();
    // The row holds three items, hence two arrows and two spacings are taken off. At width 400
    // with arrows of 30 and a spacing of 8 the field gets 400 - 60 - 16 - 4 = 320.
    const float fieldW = width - arrow * 2 - ImGui::GetStyle().ItemSpacing.x * 2 - 4;
    const ImVec2 p = ImGui::GetCursorScreenPos();
    // Drawing through the draw list does not move the layout cursor, so the Dummy reserves the
    // room, and p has to be read before it.
    ImGui::Dummy(ImVec2(fieldW, arrow));
    dl->AddRectFilled(p, ImVec2(p.x + fieldW, p.y + arrow), Theme::ToU32(ImVec4(1, 1, 1, 0.06f), a), 10.0f);
    dl->AddText(ImVec2(p.x + 12, p.y + (arrow - ImGui::GetFontSize()) * 0.5f), Theme::ToU32(Theme::Palette::Text, a),
                Shaped(creation_.OsSeriesDisplay().c_str()));
    ImGui::SameLine();
    if (Widgets::IconButton("##os_series_next", Icon::ArrowRight, arrow, nullptr, several)) StepOsSeries(1);
  }
  ImGui::Dummy(ImVec2(0, 6));
  Widgets::Caption(Cap("designer.os_version").c_str());
  std::string version = creation_.OsVersionText();
  if (Widgets::TextField("##os_version", version, width - 4, Cap("designer.os_version_hint").c_str(), 16))
    TypeOsVersion(version);

  // The create button names the system, or says what the name still needs.
  ImGui::SetCursorPosY(std::max(ImGui::GetCursorPosY() + 16.0f, height - 60.0f));
  const bool ok = creation_.OsNameCorrect();
  std::string label = creation_.OsConfirmButtonText();
  // Once a creation has started, the button offers to continue it under its present name instead
  // of using the usual confirm text.
  if (creation_.CreationStarted() && ok)
    label = Cap("designer.continue") + " " + creation_.OsSeriesName() + " " + creation_.OsVersionName();
  // The same check sets the colour and enables the button, so Confirm is not reached from here
  // with an incomplete name.
  if (Widgets::PillButton(label.c_str(), ImVec2(width - 4, 50),
                          ok ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Ghost, ok))
    Confirm();
}

// ---- System requirements ------------------------------------------------------------

void CreationApp::DrawSystemRequirementsPage(float width, float height) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  Widgets::Heading(Cap("designer.system_requirements").c_str());
  Widgets::Caption(Cap("designer.system_requirements_caption").c_str());
  ImGui::Dummy(ImVec2(0, 4));
  // Worked out again when the levels change, and once a second for the market.
  const double now = ImGui::GetTime();
  // A negative time forces a calculation whatever the clock says, and a clock that has gone
  // backwards does too; otherwise the old result could stay until the clock caught up.
  if (osNeedsTime_ < 0 || now - osNeedsTime_ >= 1.0 || now < osNeedsTime_ || osNeedsLevels_ != creation_.Values()) {
    // The levels are copied first and the hook gets that copy, so the stored result belongs to the
    // levels it is later compared by.
    osNeedsLevels_ = creation_.Values();
    osNeedsTime_ = now;
    // Without a hook the list is empty and the loop below draws no panels.
    osNeeds_ = creation_.hooks.osSystemRequirements ? creation_.hooks.osSystemRequirements(osNeedsLevels_)
                                                    : std::vector<std::vector<int>>{};
  }
  const std::vector<std::vector<int>>& needs = osNeeds_;
  const auto& chars = OSUtility::RequirementChars();
  ImGui::BeginChild("##requirements", ImVec2(width, std::max(100.0f, height - ImGui::GetCursorPosY())), false);
  // needs, RequirementKinds and chars run in parallel: index k means the same kind of part in all
  // three. chars must have an entry for each kind, as its outer size is not tested here.
  for (size_t k = 0; k < needs.size() && k < OSUtility::RequirementKinds.size(); ++k) {
    const int kind = OSUtility::RequirementKinds[k];
    const std::vector<std::string>& keys = Variables::ComponentKeys(kind);
    // Uses the shorter of the two lists, the same limit as the inner loop, so the panel fits its
    // lines. Three rows give a height of 40 + 3 * 24 = 112.
    const float rows = static_cast<float>(std::min(needs[k].size(), chars[k].size()));
    const ImVec2 p = ImGui::GetCursorScreenPos(), q(p.x + width - 8, p.y + 40 + rows * 24);
    Theme::DrawGradientPanel(dl, p, q, ImVec4(1, 1, 1, 0.07f), ImVec4(1, 1, 1, 0.035f), 12.0f, a);
    dl->AddText(Fonts::Bold ? Fonts::Bold : ImGui::GetFont(), 0.0f, ImVec2(p.x + 14, p.y + 10),
                Theme::ToU32(Theme::Palette::Accent, a), Shaped(Variables::OfficeTitle(kind, true).c_str()));
    for (size_t j = 0; j < needs[k].size() && j < chars[k].size(); ++j) {
      const int ch = chars[k][j];
      // An index outside the key list gives an empty key instead of reading past the end.
      const std::string key = ch >= 0 && ch < static_cast<int>(keys.size()) ? keys[static_cast<size_t>(ch)] : "";
      const std::string line = Cap(key) + ": " + CharacteristicText::Value(kind, ch, needs[k][j]);
      dl->AddText(ImVec2(p.x + 24, p.y + 38 + static_cast<float>(j) * 24), Theme::ToU32(Theme::Palette::Text, a),
                  Shaped(line.c_str()));
    }
    // Reserves the panel's height plus a gap of 8, which also lets the child window know how far
    // it can scroll.
    ImGui::Dummy(ImVec2(width - 8, q.y - p.y + 8));
  }
  ImGui::EndChild();
}

// ---- Licence and price -------------------------------------------------------------

void CreationApp::DrawOsPricePage(float width, float height) {
  // Shows the licence buttons, the price panel, the price controls of a paid system and the cost,
  // then leaves the bottom of the page to DrawPriceFooter. Licence 2 is the paid one; the other
  // two show the word for free in place of a price.
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  Widgets::Heading(Cap("license_type").c_str());
  Widgets::Caption(creation_.ProductName().c_str());
  ImGui::Dummy(ImVec2(0, 4));
  // The three licences, each with what it means for sales.
  static const char* kLicences[3] = {"private", "free", "designer.os_paid"};
  static const char* kMeanings[3] = {"designer.os_private_note", "designer.os_free_note", "designer.os_paid_note"};
  const int licence = creation_.OsLicenseType();
  const float lw = (width - 8 - 2 * 8.0f) / 3.0f;
  for (int t = 0; t < 3; ++t) {
    if (t) ImGui::SameLine(0, 8);
    ImGui::PushID(t);
    if (Widgets::PillButton(Cap(kLicences[t]).c_str(), ImVec2(lw, 44),
                            licence == t ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Secondary))
      ChooseLicense(t);
    ImGui::PopID();
  }
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - 16);
  // The clamp protects the array index. A licence of -1 shows the first note, while none of the
  // three buttons is highlighted.
  TextShaping::TextWrapped(Cap(kMeanings[std::clamp(licence, 0, 2)]).c_str(), Theme::Palette::TextDim);
  ImGui::PopTextWrapPos();
  ImGui::Dummy(ImVec2(0, 6));

  // What players would expect to pay, and for a paid system its price.
  const int recommended =
      creation_.hooks.osRecommendedPrice ? creation_.hooks.osRecommendedPrice(creation_.TechnologyRate()) : 0;
  {
    const ImVec2 p = ImGui::GetCursorScreenPos(), q(p.x + width - 8, p.y + 96);
    Theme::DrawPanel(dl, p, q, Theme::Palette::PanelLight, Theme::PanelRounding, a);
    ImFont* huge = Fonts::Huge ? Fonts::Huge : ImGui::GetFont();
    // The price takes its colour from its score, so it changes as the slider moves. The colour is
    // used for a paid system alone.
    const Color rc = ReleaseReveal::GetRatingColor(creation_.OsPriceScore(), 1.0f);
    const std::string price = licence == 2 ? creation_.PriceText() : Cap("free");
    // The font is capped at 50 so the price, starting at 12, ends at about 62, above the
    // recommended price at 68.
    dl->AddText(huge, std::min(huge->FontSize, 50.0f), ImVec2(p.x + 20, p.y + 12),
                Theme::ToU32(licence == 2 ? ToVec(rc) : Theme::Palette::Positive, a), Shaped(price.c_str()));
    const std::string rec = Cap("designer.os_recommended_price") + ": " + CustomMath::Money(recommended);
    dl->AddText(ImVec2(p.x + 22, p.y + 68), Theme::ToU32(Theme::Palette::TextDim, a), Shaped(rec.c_str()));
    ImGui::Dummy(ImVec2(width - 8, 104));
  }
  if (licence == 2) {
    // The slider state is rebuilt from creation_ every frame, so the slider and the step buttons
    // below cannot drift apart.
    SliderState s;
    s.minValue = static_cast<float>(Creation::kOsMinPrice);
    s.maxValue = static_cast<float>(Creation::kOsMaxPrice);
    s.wholeNumbers = true;
    // Keeps the handle inside the track. The stored price is not changed by this; it is written
    // when the slider is moved.
    s.value = std::clamp(static_cast<float>(creation_.Price()), s.minValue, s.maxValue);
    if (GameSlider("##os_price", s, nullptr, nullptr, width - 8, nullptr)) SetOsPrice(s.value);
    const int steps[4] = {-10, -1, 1, 10};
    const float bw = (width - 8 - 3 * 8.0f) / 4.0f;
    for (int i = 0; i < 4; ++i) {
      if (i) ImGui::SameLine(0, 8);
      const std::string label = CustomMath::SignedMoney(steps[i]);
      ImGui::PushID(100 + i);
      // Steps go to AddOSPrice as differences and do not pass through the clamp in SetOsPrice.
      if (Widgets::PillButton(label.c_str(), ImVec2(bw, 34), Widgets::ButtonKind::Secondary)) StepOsPrice(steps[i]);
      ImGui::PopID();
    }
  }
  ImGui::Dummy(ImVec2(0, 6));
  const std::string cost =
      Cap("designer.development_price") + ": " + CustomMath::MoneyShort(creation_.OsDevelopmentPrice());
  // A balance exactly equal to the cost counts as enough. The result here just turns the cost text
  // red.
  const bool short_ = Data::GetLong("Balance") < creation_.OsDevelopmentPrice();
  ImGui::TextColored(short_ ? Theme::Palette::Negative : Theme::Palette::TextDim, "%s", Shaped(cost.c_str()));

  // Negotiation settings for a system that is sold, then the create button.
  DrawPriceFooter(width, height, Cap("create") + " (-" + CustomMath::Money(creation_.OsDevelopmentPrice()) + ")");
}

// ---- Preview --------------------------------------------------------------------------

void CreationApp::DrawOsScreen(const OsLook& look, ImVec2 d0, ImVec2 d1) {
  // Paints the shadow, then a dark frame 6 wider on each side, then the desktop over it, so the
  // frame remains as a border. A hook may draw the desktop; without one the built-in drawing is
  // used.
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  Theme::DrawShadow(dl, d0, d1, 10.0f, 14.0f, a);
  dl->AddRectFilled(ImVec2(d0.x - 6, d0.y - 6), ImVec2(d1.x + 6, d1.y + 6),
                    Theme::ToU32(ImVec4(0.02f, 0.02f, 0.03f, 1), a), 12.0f);
  if (uiHooks.drawOsPreview) {
    uiHooks.drawOsPreview(look, d0, d1);
  } else {
    Looks::DrawOsDesktop(dl, look, d0, d1, a);
  }
}

void CreationApp::DrawOsPreview(ImVec2 min, ImVec2 max, bool interactive) {
  const float w = max.x - min.x, h = max.y - min.y;
  // The desktop on top as a 16:9 screen, the boot card under it.
  const float dh = std::min(h * 0.58f, w * 9.0f / 16.0f), dw = dh * 16.0f / 9.0f;
  const ImVec2 d0(min.x + (w - dw) * 0.5f, min.y), d1(d0.x + dw, d0.y + dh);
  const OsLook look = DesignedOsLook();
  // The desktop hears of every change of the look or levels once.
  std::string key = preview_.GetDesignString() + "|" + look.title;
  // The separator keeps level lists apart that would otherwise read the same, such as 1, 12 and
  // 11, 2.
  for (int v : creation_.Values()) key += ";" + std::to_string(v);
  // The hook is told before DrawOsScreen runs, so a desktop drawn by a hook has heard of the new
  // look by the time it is painted in this frame.
  if (key != lastOsLook_) {
    lastOsLook_ = key;
    if (uiHooks.osPreviewChanged) uiHooks.osPreviewChanged(look);
  }
  DrawOsScreen(look, d0, d1);
  const ImVec2 c0(min.x, d1.y + 14), c1 = max;
  // The card is left out when 40 or less remains under the desktop.
  if (c1.y - c0.y > 40) preview_.Draw(c0, c1, time_, interactive);
}

// ---- Locked looks -------------------------------------------------------------------------

void CreationApp::DrawLockedLooks(float width) {
  // A row per locked part of the look on screen, with its unlock button.
  for (DesignUnlocks::Part part : preview_.LockedParts()) {
    // The unlock buttons share one label, so the part number is needed to give each row its own
    // ImGui ID.
    ImGui::PushID(static_cast<int>(part));
    const DesignUnlocks::PartInfo& info = DesignUnlocks::Info(part);
    const std::string text = Cap(info.box ? "designer.box_locked" : "designer.look_locked");
    Widgets::IconValue(Icon::Warning, Theme::Palette::Warning, text.c_str());
    // Places the 140 wide button 10 short of the right edge. Below a width of 150 the offset
    // becomes 0, which ImGui takes as directly after the previous item.
    ImGui::SameLine(std::max(0.0f, width - 150.0f));
    if (Widgets::PillButton(Cap("unlock").c_str(), ImVec2(140, 32))) OpenUnlock(part);
    ImGui::PopID();
  }
}
