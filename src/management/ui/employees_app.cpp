// Drawing the Employees app and turning clicks into staff operations.
#include "management/ui/employees_app.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "management/employees.h"
#include "management/ui/portrait.h"
#include "management/ui/staff_ui_common.h"
#include "platform/numbers.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "shell/ui_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/gem_wallet.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/icons.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

using namespace StaffUi;
using Theme::Palette::Accent;

// Draws the staff window anew each frame and passes clicks on to the Employees object held by
// reference. Draw first runs down the timers, then lays out the sidebar and, beside it, the search
// settings, the empty notice, or the strip with the card. The section and an index choose a person
// from lists owned elsewhere, so a hire or dismissal changes whom the index names; a copied,
// marked person covers the card until the page is reset. ChangePage is the shared reset and does
// nothing while the _delay lock runs, so code that starts the lock must call it first.
EmployeesApp::EmployeesApp(Employees& staff) : staff_(staff) {
  appID = Employees::kAppId;
  appKey = "employees";
  hasInfoPanel = true;
  vacationSlider_.minValue = 0;
  vacationSlider_.maxValue = static_cast<float>(Employees::kMaxAutoVacation);
  vacationSlider_.wholeNumbers = true;
  searchSlider_.minValue = 0;
  searchSlider_.maxValue = 100;
  searchSlider_.wholeNumbers = true;
  vacationButtons_.addValue = 5;
  searchButtons_.addValue = 5;
}

void EmployeesApp::Start() {
  App::Start();
  // The staff's own start step is the game screen's; the window only sets
  // up what it shows.
  SelectSection(0);
  // SelectSection has just started the half-second lock. Clearing it lets an Open that follows at
  // once get through ChangePage, which returns early under the lock.
  _delay = 0;
  vacationSlider_.Set(static_cast<float>(Data::GetIntSetting("AutoVacation", 20)));
  vacationButtons_.Awake(vacationSlider_);
}

// Reopening on the paid search lands on its settings, not on the candidates that were showing; the
// other two sections keep their place.
void EmployeesApp::Open() {
  if (_selectedSection == 2) {
    _payedSearchListOpened = false;
    _studyOpen = false;
  }
  // Step 0 keeps the index but drops the mark, the signature, the armed fire button and the study
  // offer, and pulls the index back into range if the list has shrunk.
  ChangePage(0);
  vacationSlider_.Set(static_cast<float>(Data::GetIntSetting("AutoVacation", 20)));
  const int64_t cap = Employees::PayedSearchMaxExpenses();
  // The saved value is an amount of money, the slider a whole percentage of the cap: 12,500 saved
  // under a cap of 50,000 gives 12,500 * 100 / 50,000 = 25. Multiplying first matters, since
  // integer 12,500 / 50,000 would be 0. A cap of zero sets the slider to 0 instead of dividing by
  // it.
  searchSlider_.Set(cap > 0 ? static_cast<float>(Data::GetLong("PayedSearchExpenses", 0) * 100 / cap) : 0.0f);
}

// The text is a snapshot: DrawInfo prints the stored string, so hires and salary changes made
// after this call do not show in it by themselves.
void EmployeesApp::OpenInfo() {
  infoText = std::to_string(EmployeeLists::MyEmployees.size()) + "/" + std::to_string(Employees::OfficeCapacity()) +
             "  |  -" + CustomMath::MoneyShort(Employees::GetTotalSalary()) + " " +
             LanguageController::GetString("per_month");
}

void EmployeesApp::DrawInfo() { ImGui::TextUnformatted(Shaped(infoText.c_str())); }

int EmployeesApp::ListCount() const {
  const auto* list = Employees::List(_selectedSection);
  return list ? static_cast<int>(list->size()) : 0;
}

// The marked copy wins over the list, because after a hire or dismissal the index already names
// somebody else. Returns null when the index is out of range. The pointer leads into the mark or
// the live list, so it holds only until either one changes.
const Employee* EmployeesApp::ShownEmployee() const {
  if (_markedEmployee) return &*_markedEmployee;
  const auto* list = Employees::List(_selectedSection);
  if (!list || _selectedEmployee < 0 || _selectedEmployee >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[static_cast<size_t>(_selectedEmployee)];
}

void EmployeesApp::SelectSection(int id) {
  // Tested ahead of the lock, so this way back works even in the half second after a change; the
  // general test below would drop the click, as the section is already 2.
  if (id == 2 && _selectedSection == 2 && _payedSearchListOpened) {
    // Back from the found candidates to the search settings.
    _payedSearchListOpened = false;
    _markedEmployee.reset();
    return;
  }
  if (id == _selectedSection || _delay > 0 || id < 0 || id > 2) return;
  _actionMade = false;
  _studyOpen = false;
  _markedEmployee.reset();
  _selectedSection = id;
  _payedSearchListOpened = false;
  if (id == 2) {
    const int64_t cap = Employees::PayedSearchMaxExpenses();
    searchSlider_.Set(cap > 0 ? static_cast<float>(Data::GetLong("PayedSearchExpenses", 0) * 100 / cap) : 0.0f);
    searchButtons_.Awake(searchSlider_);
  }
  _selectedEmployee = 0;
  ChangePage(0);
  // Must follow ChangePage, which would return without resetting if the lock were already on. Draw
  // subtracts the frame time, so at 60 frames a second the lock lasts about 30 frames.
  _delay = 0.5f;
}

void EmployeesApp::ChangePage(int step) {
  if (_delay > 0) return;
  signature_ = -1.0f;
  _markedEmployee.reset();
  // After a hire or dismissal the next person has already slid into the current index, so a step
  // of +1 must not move it. With five candidates and index 2 hired, the one from index 3 now sits
  // at 2; adding 1 would skip that person. A step of -1 moves as usual, to index 1.
  if (!(step == 1 && _actionMade)) _selectedEmployee += step;
  _actionMade = false;
  _fireCompensationShown = false;
  _studyOpen = false;
  // The inner max keeps the upper bound from becoming -1 for an empty list, since std::clamp needs
  // low <= high; the index is then 0. With two people left and index 2, it becomes 1.
  _selectedEmployee = std::clamp(_selectedEmployee, 0, std::max(ListCount() - 1, 0));
}

void EmployeesApp::HireEmployee() {
  const auto* list = Employees::List(_selectedSection);
  if (!list || _selectedEmployee >= static_cast<int>(list->size())) return;
  // Copied by value before the call: a successful hire takes the candidate out of the list, and
  // the index then names another person or nobody.
  const Employee candidate = (*list)[static_cast<size_t>(_selectedEmployee)];
  switch (staff_.HireEmployee(_selectedSection, _selectedEmployee)) {
    case Employees::HireResult::Hired:
      AudioController::PlaySound("sign");
      _markedEmployee = candidate;
      _markedEmployee->hired = true;
      _markedHired = true;
      _actionMade = true;  // the next candidate moved into this place
      // Starts the signature; Draw adds the frame time up to 1, so it takes one second and then
      // stays complete until the page is reset.
      signature_ = 0.0f;
      break;
    case Employees::HireResult::OfficeFull:
      capacityFlash_ = 1.0f;
      AudioController::PlaySound("error");
      break;
    case Employees::HireResult::NotEnoughGems:
      AudioController::PlaySound("error");
      break;
    case Employees::HireResult::NoCandidate:
      break;
  }
}

void EmployeesApp::FireEmployee() {
  if (_selectedSection != 0 || _selectedEmployee >= static_cast<int>(EmployeeLists::MyEmployees.size())) return;
  // The first press only arms the button, whose label then changes from the word to the
  // compensation. ChangePage disarms it, so turning to another person calls for two presses again.
  if (!_fireCompensationShown) {
    _fireCompensationShown = true;
    return;
  }
  const Employee leaving = EmployeeLists::MyEmployees[static_cast<size_t>(_selectedEmployee)];
  if (!staff_.FireEmployee(_selectedEmployee)) {
    AudioController::PlaySound("error");
    return;
  }
  AudioController::PlaySound("fire_employee");
  // Keeps the person on the card after they have left the list. The list may even be empty now;
  // Draw still shows the card while a mark is set.
  _markedEmployee = leaving;
  _markedHired = false;
  _actionMade = true;
  _fireCompensationShown = false;
  _studyOpen = false;
}

void EmployeesApp::OpenStudy() {
  if (_selectedSection != 0 || _delay > 0) return;
  _studyOpen = true;
  // Course rows ignore clicks while the lock runs, so a quick second click cannot buy a course by
  // accident.
  _delay = 0.5f;
}

// Ignores the lock, so Back and Esc work at once, but starts it again, which holds off section
// changes, paging and the portraits for half a second.
void EmployeesApp::CloseStudy() {
  if (!_studyOpen) return;
  _studyOpen = false;
  _delay = 0.5f;
}

void EmployeesApp::OpenPayedSearchEmployees() {
  if (EmployeeLists::PayedSearchEmployees.empty()) return;
  _payedSearchListOpened = true;
  _selectedEmployee = 0;
  ChangePage(0);
}

// ---- Drawing ------------------------------------------------------------------

void EmployeesApp::Draw() {
  const float dt = ImGui::GetIO().DeltaTime;
  _delay = std::clamp(_delay - dt, 0.0f, 10.0f);
  capacityFlash_ = std::max(0.0f, capacityFlash_ - dt);
  // The test for 0 leaves the -1 of a switched-off signature alone; adding time to it would in the
  // end start one unasked.
  if (signature_ >= 0.0f) signature_ = std::min(1.0f, signature_ + dt);

  const ImVec2 avail = ImGui::GetContentRegionAvail();
  // Takes 27% of the width within 230 to 300: 1000 gives 270, 800 would give 216 and is raised to
  // 230, 1200 would give 324 and is cut to 300.
  const float sideW = std::clamp(avail.x * 0.27f, 230.0f, 300.0f);
  ImGui::BeginChild("##staff_side", ImVec2(sideW, avail.y), false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NavFlattened);
  DrawSidebar(sideW, avail.y);
  ImGui::EndChild();
  ImGui::SameLine(0, Theme::Padding);
  const float mainW = avail.x - sideW - Theme::Padding;
  ImGui::BeginChild("##staff_main", ImVec2(mainW, avail.y), false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NavFlattened);
  // The order of the cases matters. The empty notice also requires that nobody is marked, so
  // firing the last employee still leaves their stamped card on screen.
  if (_selectedSection == 2 && !_payedSearchListOpened) {
    DrawSearchSettings(mainW, avail.y);
  } else if (ListCount() == 0 && !_markedEmployee) {
    DrawEmpty(mainW, avail.y);
  } else {
    DrawStrip(mainW);
    // Read after the strip, so the card gets the height the strip left over, or the full height if
    // the list is empty and no strip was drawn.
    DrawCard(mainW, ImGui::GetContentRegionAvail().y);
  }
  ImGui::EndChild();
  // Esc closes the study offer first, then the window.
  if (ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) && Widgets::EscapePressed()) {
    // CloseApp takes no id, so it is called only when this app is the one on top.
    if (_studyOpen)
      CloseStudy();
    else if (UIController::Instance && UIController::Instance->IsOnTop(appID))
      UIController::Instance->CloseApp();
  }
}

// An invisible button takes the click and the hover, and the shapes are then drawn over its
// rectangle. The selected state is read before the click, so a new highlight appears in the next
// frame.
void EmployeesApp::DrawSectionButton(int id, const char* label, int count, float width) {
  const bool selected = _selectedSection == id;
  const float h = ImGui::GetFrameHeight() * 1.7f;
  const ImVec2 p = ImGui::GetCursorScreenPos();
  // The section buttons share the label ##section, so the pushed id is what tells them apart to
  // ImGui.
  ImGui::PushID(id);
  if (ImGui::InvisibleButton("##section", ImVec2(width, h))) SelectSection(id);
  const bool hovered = ImGui::IsItemHovered();
  ImGui::PopID();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const ImVec2 q(p.x + width, p.y + h);
  if (selected)
    dl->AddRectFilled(p, q, Theme::ToU32(ImVec4(1, 1, 1, 0.95f), a), Theme::ButtonRounding);
  else
    dl->AddRectFilled(p, q, Theme::ToU32(ImVec4(1, 1, 1, hovered ? 0.10f : 0.04f), a), Theme::ButtonRounding);
  const ImVec4 fg = selected ? ImVec4(0.08f, 0.09f, 0.12f, 1) : Theme::Palette::Text;
  const Icon icon = id == 0 ? Icon::Employees : id == 1 ? Icon::Plus : Icon::Settings;
  Icons::Draw(dl, icon, ImVec2(p.x + h * 0.25f, p.y + h * 0.25f), h * 0.5f, Theme::ToU32(fg, a));
  const ImVec2 ts = ImGui::CalcTextSize(Shaped(label));
  dl->AddText(ImVec2(p.x + h * 0.95f, p.y + (h - ts.y) * 0.5f), Theme::ToU32(fg, a), Shaped(label));
  if (count >= 0) {
    const std::string c = std::to_string(count);
    const ImVec2 cs = ImGui::CalcTextSize(Shaped(c.c_str()));
    const ImVec2 b0(q.x - cs.x - h * 0.55f, p.y + h * 0.22f), b1(q.x - h * 0.2f, q.y - h * 0.22f);
    dl->AddRectFilled(b0, b1, Theme::ToU32(selected ? Accent : ImVec4(1, 1, 1, 0.12f), a), h * 0.3f);
    dl->AddText(ImVec2(b0.x + (b1.x - b0.x - cs.x) * 0.5f, b0.y + (b1.y - b0.y - cs.y) * 0.5f),
                Theme::ToU32(selected ? ImVec4(0.05f, 0.06f, 0.09f, 1) : Theme::Palette::Text, a), Shaped(c.c_str()));
  }
}

void EmployeesApp::DrawSidebar(float width, float /*height*/) {
  DrawSectionButton(0, Cap("my_employees").c_str(), static_cast<int>(EmployeeLists::MyEmployees.size()), width);
  DrawSectionButton(1, Cap("free_candidates").c_str(), static_cast<int>(EmployeeLists::FreeSearchEmployees.size()),
                    width);
  DrawSectionButton(2, Cap("payed_search").c_str(), static_cast<int>(EmployeeLists::PayedSearchEmployees.size()),
                    width);
  ImGui::Dummy(ImVec2(0, Theme::Padding * 0.5f));

  const ImVec2 p = ImGui::GetCursorScreenPos();
  // Fixed in advance because the panel has to be drawn before the text that lies on it: eight text
  // lines plus 56. Another row in the group needs a larger height here.
  const float boxH = ImGui::GetTextLineHeightWithSpacing() * 8.0f + 56.0f;
  Theme::DrawPanel(ImGui::GetWindowDrawList(), p, ImVec2(p.x + width, p.y + boxH), Theme::Palette::PanelLight, 12.0f,
                   ImGui::GetStyle().Alpha);
  ImGui::SetCursorScreenPos(ImVec2(p.x + 12, p.y + 10));
  ImGui::BeginGroup();
  const float inner = width - 24;
  // Seats: flashes red when a hire found the office full.
  Caption(Cap("office_seats"));
  // Doubling holds full red for the first half second, then fades it: a flash of 1.0 or 0.5 gives
  // 1, and 0.25 gives 0.5.
  const ImVec4 seatColor =
      Theme::Mix(Theme::Palette::Text, Theme::Palette::Negative, std::min(capacityFlash_ * 2, 1.0f));
  if (Fonts::Bold) ImGui::PushFont(Fonts::Bold);
  ImGui::TextColored(
      seatColor, "%s",
      ShapedF("%d / %d", static_cast<int>(EmployeeLists::MyEmployees.size()), Employees::OfficeCapacity()));
  if (Fonts::Bold) ImGui::PopFont();
  Caption(Cap("salaries"));
  ImGui::TextColored(Theme::Palette::Money, "%s",
                     ShapedF("-%s %s", CustomMath::MoneyShort(Employees::GetTotalSalary()).c_str(),
                             LanguageController::GetString("per_month").c_str()));
  ImGui::Dummy(ImVec2(0, 4));
  Caption(Cap("team_average"));
  SkillBar(Cap("development"), Employees::GetAverageSkill(true), -1, Theme::Palette::Accent, inner);
  SkillBar(Cap("researching"), Employees::GetAverageSkill(false), -1, Theme::Palette::Research, inner);
  ImGui::EndGroup();
  ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + boxH + Theme::Padding * 0.5f));

  // Automatic holiday threshold.
  const int threshold = Data::GetIntSetting("AutoVacation", 20);
  const std::string vac =
      threshold > 0 ? Format(Cap("auto_vacation"), std::to_string(threshold)) : Cap("manual_vacation");
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
  TextShaping::TextWrapped(vac.c_str(), Theme::Palette::TextDim);
  ImGui::PopTextWrapPos();
  if (GameSlider("##vacation", vacationSlider_, &vacationButtons_, &sliderSound_, width - 12.0f, "%.0f%%"))
    staff_.SettingsVacationSliderChanged(vacationSlider_.value);
}

void EmployeesApp::DrawStrip(float width) {
  const auto* list = Employees::List(_selectedSection);
  if (!list || list->empty()) return;
  const float size = 46.0f;
  ImGui::BeginChild("##strip", ImVec2(width, size + 18), false,
                    ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NavFlattened);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  for (size_t i = 0; i < list->size(); ++i) {
    if (i > 0) ImGui::SameLine(0, 8);
    const ImVec2 p = ImGui::GetCursorScreenPos();
    ImGui::PushID(static_cast<int>(i));
    // The button stands before the lock test so that it is submitted in every frame; the other way
    // round, && would skip it during the lock and the portraits would lose their place in the row.
    if (ImGui::InvisibleButton("##thumb", ImVec2(size, size)) && _delay <= 0) {
      _markedEmployee.reset();
      _actionMade = false;
      _selectedEmployee = static_cast<int>(i);
      ChangePage(0);
    }
    const bool hovered = ImGui::IsItemHovered();
    if (hovered) Widgets::Tooltip((*list)[i].name.c_str());
    ImGui::PopID();
    // While somebody is marked no portrait is outlined, because the index no longer names the
    // person on the card.
    const bool sel = static_cast<int>(i) == _selectedEmployee && !_markedEmployee;
    Portrait::Draw(dl, (*list)[i], p, size, sel || hovered ? 1.0f : 0.75f);
    if (sel)
      dl->AddRect(ImVec2(p.x - 2, p.y - 2), ImVec2(p.x + size + 2, p.y + size + 2), Theme::ToU32(Accent), 10.0f, 0,
                  2.5f);
    // Tired staff get a small warning dot.
    const Employee& e = (*list)[i];
    // Own staff only. The colour goes by precedence, holiday, then study, then low energy: someone
    // on holiday with energy 20 gets the holiday colour, not the warning.
    if (_selectedSection == 0 && (e.holiday_total > 0 || e.study >= 0 || e.energy < 30))
      dl->AddCircleFilled(ImVec2(p.x + size - 6, p.y + 6), 5.0f,
                          Theme::ToU32(e.holiday_total > 0 ? Theme::Palette::Research
                                       : e.study >= 0      ? Accent
                                                           : Theme::Palette::Warning));
  }
  ImGui::EndChild();
}

void EmployeesApp::DrawCard(float width, float height) {
  const Employee* shown = ShownEmployee();
  if (!shown) return;
  const Employee& e = *shown;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const float cardH = height - ImGui::GetFrameHeight() * 1.6f;
  const ImVec2 q(p.x + width, p.y + cardH);
  const bool special = e.special_skill >= 0;
  Theme::DrawPanel(dl, p, q,
                   special ? Theme::Mix(Theme::Palette::Panel, Theme::Palette::Money, 0.10f) : Theme::Palette::Panel,
                   Theme::PanelRounding, ImGui::GetStyle().Alpha);

  // Portrait with name under it.
  const float pad = Theme::Padding;
  const float portrait = std::min(190.0f, width * 0.3f);
  Portrait::Draw(dl, e, ImVec2(p.x + pad, p.y + pad), portrait, _markedEmployee && !_markedHired ? 0.45f : 1.0f);
  if (e.skill >= 0) {
    const float bh = 24.0f;
    Portrait::DrawKindBadge(dl, e.skill, ImVec2(p.x + pad + 8, p.y + pad + portrait - bh - 8), bh);
  }
  // Hired / fired stamp across the portrait.
  if (_markedEmployee) {
    const char* stamp = _markedHired ? "hired" : "fired";
    const std::string s = LanguageController::GetUpperString(stamp);
    ImFont* f = Fonts::Large ? Fonts::Large : ImGui::GetFont();
    // Measured with the stamp's own font, since ImGui::CalcTextSize would use the current one and
    // the stamp could sit off centre.
    const ImVec2 ts = f->CalcTextSizeA(f->FontSize, 1e9f, 0, Shaped(s.c_str()));
    const ImVec2 c(p.x + pad + portrait * 0.5f, p.y + pad + portrait * 0.5f);
    const ImVec4 col = _markedHired ? Theme::Palette::Positive : Theme::Palette::Negative;
    dl->AddRectFilled(ImVec2(c.x - ts.x * 0.5f - 12, c.y - ts.y * 0.5f - 6),
                      ImVec2(c.x + ts.x * 0.5f + 12, c.y + ts.y * 0.5f + 6), Theme::ToU32(Theme::WithAlpha(col, 0.9f)),
                      8.0f);
    dl->AddText(f, f->FontSize, ImVec2(c.x - ts.x * 0.5f, c.y - ts.y * 0.5f), IM_COL32(255, 255, 255, 255),
                Shaped(s.c_str()));
  }
  // The signature grows under the portrait after a hire.
  if (signature_ >= 0.0f && _markedHired)
    DrawSignature(dl, ImVec2(p.x + pad, p.y + pad + portrait + 8), portrait, signature_);

  const float infoX = p.x + pad * 2 + portrait;
  const float infoW = q.x - infoX - pad;
  ImGui::SetCursorScreenPos(ImVec2(infoX, p.y + pad));
  ImGui::BeginGroup();
  ImGui::PushItemWidth(infoW);
  // The study offer belongs to a current employee only, so a mark brings back the plain details.
  if (_studyOpen && _selectedSection == 0 && !_markedEmployee)
    DrawStudyPanel(e, infoW);
  else
    DrawCardDetails(e, infoW);
  ImGui::PopItemWidth();
  ImGui::EndGroup();

  // Actions along the bottom of the card.
  ImGui::SetCursorScreenPos(ImVec2(infoX, q.y - pad - ImGui::GetFrameHeight() * 1.4f));
  DrawActions(e, infoW);
  ImGui::SetCursorScreenPos(ImVec2(p.x, q.y + 6));
  DrawPager(width);
}

void EmployeesApp::DrawCardDetails(const Employee& e, float width) {
  if (Fonts::Large) ImGui::PushFont(Fonts::Large);
  ImGui::TextUnformatted(Shaped(e.name.c_str()));
  if (Fonts::Large) ImGui::PopFont();
  ImGui::TextColored(Theme::Palette::TextDim, "%s",
                     ShapedF("%s: %d %s", Cap("age").c_str(), e.age, CustomMath::YearsString(e.age).c_str()));
  ImGui::SameLine(0, 24);
  ImGui::TextColored(Theme::Palette::Money, "%s",
                     ShapedF("%s: %s/%s", Cap("salary").c_str(), CustomMath::Money(e.salary).c_str(),
                             LanguageController::GetString("month").c_str()));
  ImGui::Dummy(ImVec2(0, 4));
  if (e.skill >= 0) {
    const int bonus = Num::FloatToInt(e.skill_power * 100.0f - 100.0f);
    ImGui::TextColored(Portrait::KindColor(e.skill), "%s",
                       ShapedF("%s  +%d%%", Variables::OfficeTitle(e.skill, true).c_str(), bonus));
  }
  if (e.special_skill >= 0 && e.special_skill < static_cast<int>(Employees::SPECIAL_SKILLS_KEYS.size())) {
    const std::string text =
        Format(LanguageController::GetCapString(Employees::SPECIAL_SKILLS_KEYS[static_cast<size_t>(e.special_skill)]),
               std::to_string(e.special_skill_value));
    const ImVec2 p = ImGui::GetCursorScreenPos();
    // Measured first because the background lies under the text. The width - 40 here must match
    // the wrap position below, or the box and the text could differ in height.
    const ImVec2 ts = TextShaping::MeasureWrapped(ImGui::GetFont(), ImGui::GetFontSize(), text, width - 40);
    ImGui::GetWindowDrawList()->AddRectFilled(p, ImVec2(p.x + width, p.y + ts.y + 12),
                                              Theme::ToU32(Theme::WithAlpha(Theme::Palette::Money, 0.18f)), 8.0f);
    Icons::Draw(ImGui::GetWindowDrawList(), Icon::Gem, ImVec2(p.x + 8, p.y + 6),
                ts.y > 0 ? std::min(ts.y, 20.0f) : 16.0f, Theme::ToU32(Theme::Palette::Gem));
    ImGui::SetCursorScreenPos(ImVec2(p.x + 34, p.y + 6));
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - 40);
    TextShaping::TextWrapped(text.c_str(), Theme::Palette::Money);
    ImGui::PopTextWrapPos();
    ImGui::Dummy(ImVec2(0, 4));
  }
  ImGui::Dummy(ImVec2(0, 6));
  SkillBar(Cap("development"), e.development, e.development_potential, Theme::Palette::Accent, width);
  SkillBar(Cap("researching"), e.researching, e.researching_potential, Theme::Palette::Research, width);
  if (_selectedSection != 0 || _markedEmployee) return;
  ImGui::Dummy(ImVec2(0, 4));
  if (e.holiday_total > 0) {
    // Floored at 0 so an overrun holiday does not show negative days. With 14 days in all and 4
    // spent, it says 10 and the bar is 4/14 full.
    const int left = std::max(e.holiday_total - e.holiday_spent, 0);
    StateBar(Cap("on_holiday"), Num::SafeDiv(static_cast<float>(e.holiday_spent), static_cast<float>(e.holiday_total)),
             Theme::Palette::Research, width,
             std::to_string(left) + " " + LanguageController::GetCountString(left, "day", "days"));
  } else if (e.study >= 0) {
    StateBar(Cap("studying"), Num::SafeDiv(static_cast<float>(e.study_spent), static_cast<float>(e.study_needed)),
             Accent, width, "+" + std::to_string(e.study_value) + "%");
  } else {
    // The bar needs a fraction from 0 to 1, so energy is clamped first; an energy of -3 gives an
    // empty bar and the text 0%.
    StateBar(Cap("energy"), std::clamp(e.energy, 0.0f, 100.0f) / 100.0f, EnergyColor(e.energy), width,
             std::to_string(std::max(Num::FloatToInt(e.energy), 0)) + "%");
  }
}

void EmployeesApp::DrawStudyPanel(const Employee& e, float width) {
  if (Fonts::Bold) ImGui::PushFont(Fonts::Bold);
  ImGui::TextUnformatted(Shaped(Cap("study_courses").c_str()));
  if (Fonts::Bold) ImGui::PopFont();
  ImGui::Dummy(ImVec2(0, 4));
  const int64_t balance = Data::GetLong("Balance", 0);
  const float rowH = ImGui::GetFrameHeight() * 1.75f;
  // Courses 0 to 2 raise development and 3 to 5 researching, a split the title and the colour
  // stripe below rely on.
  for (int id = 0; id < 6; ++id) {
    if (!Employees::CourseOffered(e, id)) continue;
    const Employees::StudyCourse c = Employees::PriceCourse(e, id);
    const int skill = Num::FloatToInt(id < 3 ? e.development : e.researching);
    const std::string title = Cap(id < 3 ? "development" : "researching") + ": " + std::to_string(skill) + "% > " +
                              std::to_string(skill + c.add) + "% (+" + std::to_string(c.add) + "%)";
    const std::string price = "-" + CustomMath::Money(c.money) + " / " + std::to_string(c.weeks) + " " +
                              LanguageController::GetCountString(c.weeks, "week", "weeks");
    const ImVec2 p = ImGui::GetCursorScreenPos();
    ImGui::PushID(id);
    const bool clicked = ImGui::InvisibleButton("##course", ImVec2(width, rowH));
    const bool hovered = ImGui::IsItemHovered();
    ImGui::PopID();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(p, ImVec2(p.x + width, p.y + rowH - 4), Theme::ToU32(ImVec4(1, 1, 1, hovered ? 0.12f : 0.06f)),
                      10.0f);
    dl->AddRectFilled(p, ImVec2(p.x + 5, p.y + rowH - 4), Theme::ToU32(id < 3 ? Accent : Theme::Palette::Research),
                      3.0f);
    const float lh = ImGui::GetTextLineHeight();
    dl->AddText(ImVec2(p.x + 16, p.y + (rowH - 4 - lh * 2) * 0.5f), Theme::ToU32(Theme::Palette::Text),
                Shaped(title.c_str()));
    // The colour is only a hint; a row that costs too much can still be clicked, and ConfirmStudy
    // decides.
    const ImVec4 priceColor =
        balance < c.money ? ImVec4(1.0f, 200 / 255.0f, 200 / 255.0f, 1) : ImVec4(200 / 255.0f, 1.0f, 200 / 255.0f, 1);
    dl->AddText(ImVec2(p.x + 16, p.y + (rowH - 4 - lh * 2) * 0.5f + lh), Theme::ToU32(priceColor),
                Shaped(price.c_str()));
    if (clicked && _delay <= 0) {
      if (staff_.ConfirmStudy(_selectedEmployee, id)) {
        AudioController::PlaySound("success");
        CloseStudy();
      } else {
        AudioController::PlaySound("error");
      }
    }
  }
}

void EmployeesApp::DrawActions(const Employee& e, float width) {
  const float h = ImGui::GetFrameHeight() * 1.35f;
  const float right = ImGui::GetCursorPosX() + width;
  // The index no longer names the person on the card while a mark is up, so buttons that act by
  // index must not appear.
  if (_markedEmployee) {
    ImGui::TextColored(_markedHired ? Theme::Palette::Positive : Theme::Palette::Negative, "%s",
                       Shaped(Cap(_markedHired ? "hired" : "fired").c_str()));
    return;
  }
  if (_selectedSection == 0 && _studyOpen) {
    if (Widgets::PillButton(Cap("back").c_str(), ImVec2(std::min(170.0f, width / 3.2f), h),
                            Widgets::ButtonKind::Secondary))
      CloseStudy();
    return;
  }
  if (_selectedSection == 0) {
    const std::string fire =
        _fireCompensationShown ? "-" + CustomMath::MoneyShort(Employees::FireCompensation(e)) : Cap("fire");
    if (Widgets::PillButton(fire.c_str(), ImVec2(std::min(170.0f, width / 3.2f), h), Widgets::ButtonKind::Danger))
      FireEmployee();
    if (Employees::CanStudy(e)) {
      ImGui::SameLine();
      if (Widgets::PillButton(Cap("study").c_str(), ImVec2(std::min(170.0f, width / 3.2f), h),
                              Widgets::ButtonKind::Secondary))
        OpenStudy();
    }
    if (e.energy < 70 && e.holiday_total <= 0 && e.study < 0) {
      ImGui::SameLine();
      if (Widgets::PillButton(Cap("holiday").c_str(), ImVec2(std::min(170.0f, width / 3.2f), h),
                              Widgets::ButtonKind::Secondary)) {
        staff_.EmployeeHoliday(_selectedEmployee);
        ChangePage(0);
      }
    }
    return;
  }
  // Candidates: the hire button, with the gem price for a special skill.
  const std::string blocked = HireBlockedText();
  if (Widgets::PillButton(Cap("hire").c_str(), ImVec2(std::min(200.0f, width / 2.5f), h), Widgets::ButtonKind::Primary,
                          blocked.empty()))
    HireEmployee();
  if (e.special_skill >= 0) {
    ImGui::SameLine();
    ImGui::AlignTextToFramePadding();
    Widgets::IconValue(Icon::Gem, Theme::Palette::Gem, ("-" + std::to_string(Employees::kSpecialSkillGems)).c_str());
    ImGui::SameLine();
    ImGui::TextColored(Theme::Palette::TextDim, "%s", ShapedF("(%d)", GemWallet::Balance()));
  }
  if (!blocked.empty()) {
    // Beside the greyed button, wrapped into what is left of the card.
    ImGui::SameLine();
    // Wraps at the card's inner edge but leaves the text at least 120: with the cursor at 400 and
    // the edge at 450 it wraps at 520.
    ImGui::PushTextWrapPos(std::max(right, ImGui::GetCursorPosX() + 120.0f));
    TextShaping::TextWrapped(blocked.c_str(), Theme::Palette::Warning);
    ImGui::PopTextWrapPos();
  }
}

// The index counts from 0, the text from 1. After hiring number 3 of 5 it reads 3 / 4; after
// hiring number 5 of 5 the clamp turns 5 into 4, giving 4 / 4.
std::string EmployeesApp::PagerText() const {
  const int count = ListCount();
  // A fired last person stays on the card, but the list behind it is empty.
  const int shown = count > 0 ? std::clamp(_selectedEmployee + 1, 1, count) : 0;
  return std::to_string(shown) + " / " + std::to_string(count);
}

// Covers a full office only. Having too few gems leaves the button on and comes back as a result
// of the hire.
std::string EmployeesApp::HireBlockedText() const {
  return Employees::OfficeFull() ? Cap("office_full_hire") : std::string();
}

void EmployeesApp::DrawPager(float width) {
  const int count = ListCount();
  const float h = ImGui::GetFrameHeight();
  const std::string page = PagerText();
  const float textW = ImGui::CalcTextSize(Shaped(page.c_str())).x;
  const float total = h * 2 + textW + 40;
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (width - total) * 0.5f);
  // Also on at index 0 while somebody is marked: the step is clamped back to 0, but ChangePage
  // clears the mark and shows who is first now.
  if (Widgets::IconButton("##prev", Icon::ArrowLeft, h, nullptr, _selectedEmployee > 0 || _markedEmployee))
    ChangePage(-1);
  ImGui::SameLine(0, 20);
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(Shaped(page.c_str()));
  ImGui::SameLine(0, 20);
  // After a hire or dismissal the next person sits at the index itself, so it only has to lie
  // inside the list. With 4 left, index 3 still has a next, index 4 has none.
  const bool more = _actionMade ? _selectedEmployee < count : _selectedEmployee + 1 < count;
  if (Widgets::IconButton("##next", Icon::ArrowRight, h, nullptr, more)) ChangePage(1);
}

void EmployeesApp::DrawSearchSettings(float width, float height) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const ImVec2 q(p.x + width, p.y + std::min(height, 420.0f));
  Theme::DrawPanel(dl, p, q, Theme::Palette::Panel, Theme::PanelRounding, ImGui::GetStyle().Alpha);
  const float pad = Theme::Padding * 1.5f;
  ImGui::SetCursorScreenPos(ImVec2(p.x + pad, p.y + pad));
  ImGui::BeginGroup();
  const float inner = width - pad * 2;
  Icons::Draw(dl, Icon::Employees, ImGui::GetCursorScreenPos(), 40.0f, Theme::ToU32(Accent));
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + 52);
  ImGui::BeginGroup();
  Heading(Cap("payed_search"));
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + inner - 60);
  TextShaping::TextWrapped(Cap("payed_search_info").c_str(), Theme::Palette::TextDim);
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();
  ImGui::Dummy(ImVec2(0, 10));

  const int64_t expenses = Data::GetLong("PayedSearchExpenses", 0);
  const int effectiveness = Data::GetInt("PayedSearchEffectivity", 0);
  ImGui::TextColored(Theme::Palette::Money, "%s",
                     ShapedF("%s: %s/%s", Cap("expenses").c_str(), CustomMath::Money(expenses).c_str(),
                             LanguageController::GetString("week").c_str()));
  const std::string eff = Cap("effectiveness") + ": " + std::to_string(effectiveness) + "%";
  ImGui::TextUnformatted(Shaped(eff.c_str()));
  Widgets::ProgressBar(static_cast<float>(effectiveness) / 100.0f, ImVec2(inner, 14), Theme::Palette::Positive);
  ImGui::Dummy(ImVec2(0, 6));
  if (GameSlider("##search", searchSlider_, &searchButtons_, &sliderSound_, inner - 12.0f, "%.0f%%"))
    staff_.PayedSearchSliderChanged(searchSlider_.value);
  // One candidate per started 20%: adding 19 before the integer division rounds up, so 1 and 20
  // give 1, 21 gives 2 and 100 gives 5. The cap at 100 keeps it at 5, and 0 or less gives 0.
  const int perWeek = effectiveness > 0 ? (std::min(effectiveness, 100) + 19) / 20 : 0;
  ImGui::TextColored(Theme::Palette::TextDim, "%s", ShapedF("%s: %d", Cap("candidates_per_week").c_str(), perWeek));
  ImGui::Dummy(ImVec2(0, 10));
  const std::string found =
      Format(Cap("view_found") + " ({0})", std::to_string(EmployeeLists::PayedSearchEmployees.size()));
  if (Widgets::PillButton(found.c_str(), ImVec2(std::min(inner, 280.0f), ImGui::GetFrameHeight() * 1.4f),
                          Widgets::ButtonKind::Primary, !EmployeeLists::PayedSearchEmployees.empty()))
    OpenPayedSearchEmployees();
  ImGui::EndGroup();
  ImGui::SetCursorScreenPos(ImVec2(p.x, q.y + 4));
}

// Reached for an empty staff, candidate or opened paid-search list when nobody is marked.
void EmployeesApp::DrawEmpty(float width, float height) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const float size = 72.0f;
  Icons::Draw(dl, Icon::Employees, ImVec2(p.x + (width - size) * 0.5f, p.y + height * 0.3f), size,
              Theme::ToU32(Theme::Palette::TextDisabled));
  const std::string t = Cap("no_employees");
  const ImVec2 ts = ImGui::CalcTextSize(Shaped(t.c_str()));
  dl->AddText(ImVec2(p.x + (width - ts.x) * 0.5f, p.y + height * 0.3f + size + 14),
              Theme::ToU32(Theme::Palette::TextDim), Shaped(t.c_str()));
  // Draw-list shapes take no room in the layout, so this claims the area for ImGui.
  ImGui::Dummy(ImVec2(width, height));
}
