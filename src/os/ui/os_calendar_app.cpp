// The calendar's window; see os_calendar_app.h.
#include "os/ui/os_calendar_app.h"

#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "os/os_look.h"
#include "os/ui/os_apps2_widgets.h"
#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/ui_probe.h"

using namespace OsApps2;

namespace {
// Two-letter headings in Monday-first order, one for each of the seven grid columns.
const char* const kWeekdays[7] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};

// The default source of today's date. The C library counts years from 1900 and months from 0, so
// both are shifted to calendar numbers here.
OsDate LocalToday() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
}  // namespace

// Members are built in declaration order, so `calendar` reads `today` before `today_` moves from
// it. Declaring `today_` ahead of `calendar` in the class would leave the calendar asking an
// emptied function.
OsCalendarApp::OsCalendarApp(TodayFn today)
    : calendar((today ? today : TodayFn(LocalToday))()), today_(today ? std::move(today) : TodayFn(LocalToday)) {
  notes.Load();
}

int OsCalendarApp::AppIndex() const { return OsApps::kCalendar; }
std::string OsCalendarApp::Title() const { return LanguageController::GetString("os_cal_title"); }

void OsCalendarApp::OnAppClosed() {
  if (editing_) HideNotes();
}

// Reads the level again on opening and puts the page at rest, so a drag cut short by closing does
// not carry over. An open editor keeps the notebook from being reloaded under it.
void OsCalendarApp::Opened(OsDesktop& desktop) {
  level_ = desktop.AppLevel(OsApps::kCalendar);
  // The slot's notebook as stored (another slot may have been loaded meanwhile).
  if (!editing_) notes.Load();
  dragX_ = 0;
  dragging_ = false;
}

void OsCalendarApp::Tick(float dt) {
  // The page springs back to rest once let go.
  if (!dragging_ && dragX_ != 0) {
    // 1200 units a second: a frame of 0.016 s moves the page 19.2. A negative `dt` counts as zero,
    // so the page cannot move further out.
    const float step = std::max(0.0f, dt) * 1200.0f;
    // The last step lands exactly on zero instead of overshooting, otherwise the page would swing
    // from side to side without coming to rest.
    dragX_ = std::abs(dragX_) <= step ? 0.0f : dragX_ - (dragX_ > 0 ? step : -step);
    calendar.ScrollViewChanged(dragX_);
  }
}

// Starts editing: the day's note is copied into `editorText_`, or an empty text if it has none,
// and DrawClient shows the editor from the next frame. The notebook itself is untouched until
// HideNotes.
void OsCalendarApp::ClickCell(int index) {
  const auto& cells = calendar.Cells();
  if (level_ < 3 || index < 0 || index >= static_cast<int>(cells.size())) return;
  // The date is kept rather than the cell index, which would mean another day once the grid shows
  // another month.
  editDate_ = cells[static_cast<size_t>(index)];
  const std::string* note = notes.Find(editDate_);
  editorText_ = note ? *note : std::string();
  editing_ = true;
}

// The single way out of the editor, used by its back button and by closing the window. Clearing
// `editing_` first makes a second call do nothing, so leaving and then closing commits once.
void OsCalendarApp::HideNotes() {
  if (!editing_) return;
  editing_ = false;
  notes.Commit(editDate_, editorText_);
  editorText_.clear();
}

// Draws the page and handles its input in the same pass: arrows, heading, weekday row, cells, then
// the drag. The arrows come before the heading and the cells are read, so a click shows the new
// month in the same frame.
void OsCalendarApp::DrawMonth(const OsAppStyle& s, ImVec2 size) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float pad = 14 * s.scale;
  const ImVec2 top = ImGui::GetCursorScreenPos();
  // Heading with the arrows on both sides (from level 2).
  const float arrow = 30 * s.scale;
  if (level_ >= 2) {
    ImGui::SetCursorScreenPos(ImVec2(top.x + pad, top.y + pad * 0.5f));
    if (TextButton("<##prevMonth", ImVec2(arrow, arrow), s)) calendar.ChangeMonth(-1);
    ImGui::SetCursorScreenPos(ImVec2(top.x + size.x - pad - arrow, top.y + pad * 0.5f));
    if (TextButton(">##nextMonth", ImVec2(arrow, arrow), s)) calendar.ChangeMonth(1);
  }
  const std::string heading = calendar.Heading();
  ScaleAppText(s, 1.25f);
  const ImVec2 hs = ImGui::CalcTextSize(Shaped(heading.c_str()));
  const ImVec2 headingAt(top.x + (size.x - hs.x) * 0.5f, top.y + pad * 0.5f + (arrow - hs.y) * 0.5f);
  dl->AddText(ImGui::GetFont(), ImGui::GetFontSize(), headingAt, TextColor(s), Shaped(heading.c_str()));
  UiProbe::RecordShown(heading + "##calHeading", headingAt, ImVec2(headingAt.x + hs.x, headingAt.y + hs.y));
  ScaleAppText(s);

  // The grid, moved sideways by the drag.
  const float gridTop = top.y + arrow + pad * 1.5f;
  const float gap = 20 * s.scale * 0.3f;
  // Seven columns share what is left after two margins and six gaps. At scale 1 a 420 wide page
  // gives (420 - 28 - 36) / 7, about 50.9.
  const float cellW = (size.x - 2 * pad - 6 * gap) / 7.0f;
  const auto& cells = calendar.Cells();
  // Rounds up to whole weeks: 35 cells make 5 rows, 36 make 6.
  const int rows = static_cast<int>((cells.size() + 6) / 7);
  const float rowGap = calendar.RowSpacing() * s.scale;
  const float labelH = ImGui::GetFontSize() + 6 * s.scale;
  // The rows share the height left under the weekday labels, but never fall below 18 scaled
  // pixels, so in a very low window they run past the bottom. The inner maximum avoids dividing by
  // zero when there are no cells.
  const float cellH =
      std::max(18.0f * s.scale, (size.y - (gridTop - top.y) - labelH - pad - rowGap * static_cast<float>(rows - 1)) /
                                    static_cast<float>(std::max(rows, 1)));
  // The drag offset enters here alone, so labels and cells slide together while the heading and
  // arrows stay put.
  const float x0 = top.x + pad + dragX_;
  for (int d = 0; d < 7; ++d)
    dl->AddText(
        ImVec2(x0 + static_cast<float>(d) * (cellW + gap) + cellW * 0.5f - ImGui::CalcTextSize(kWeekdays[d]).x * 0.5f,
               gridTop),
        TextColor(s, 0.6f), Shaped(kWeekdays[d]));
  // Asked again each frame, so the mark moves on when midnight passes with the window open.
  const OsDate today = today_();
  const float y0 = gridTop + labelH;
  for (size_t i = 0; i < cells.size(); ++i) {
    const OsDate& date = cells[i];
    const int col = static_cast<int>(i % 7), row = static_cast<int>(i / 7);
    const ImVec2 p(x0 + static_cast<float>(col) * (cellW + gap), y0 + static_cast<float>(row) * (cellH + rowGap));
    ImGui::SetCursorScreenPos(p);
    // The cell index keeps the id unique, since a day number can appear twice when days of a
    // neighbouring month are shown.
    const std::string label = std::to_string(date.day) + "##cell" + std::to_string(i);
    // `dragX_` still holds the drag's offset on the frame the button is released, because it is
    // let go further down. That stops the end of a drag from opening a note.
    if (HitArea(label.c_str(), ImVec2(cellW, cellH), true) && level_ >= 3 && std::abs(dragX_) < 2)
      ClickCell(static_cast<int>(i));
    const bool hovered = ImGui::IsItemHovered();
    const float corner = s.appsDesignLevel == 0 ? 0.0f : (s.appsDesignLevel == 1 ? 4.0f : 9.0f) * s.scale;
    dl->AddRectFilled(p, ImVec2(p.x + cellW, p.y + cellH), Shade(s, hovered && level_ >= 3 ? 35.0f : 18.0f), corner);
    ImU32 number = TextColor(s);
    if (date < OsDate{calendar.Year(), calendar.Month(), 1}) number = IM_COL32(128, 128, 128, 255);
    // Today is red only within its own month; as a leading day of the next month's grid it stays
    // grey.
    if (calendar.InShownMonth(date) && date == today) number = IM_COL32(255, 0, 0, 255);
    const std::string n = std::to_string(date.day);
    const ImVec2 ns = ImGui::CalcTextSize(Shaped(n.c_str()));
    const ImVec2 numberAt(p.x + (cellW - ns.x) * 0.5f, p.y + (cellH - ns.y) * 0.5f);
    dl->AddText(numberAt, number, Shaped(n.c_str()));
    UiProbe::RecordShown(n + "##calDay" + std::to_string(i), numberAt, ImVec2(numberAt.x + ns.x, numberAt.y + ns.y));
    const std::string* note = notes.Find(date);
    if (note) {
      dl->AddCircleFilled(ImVec2(p.x + cellW * 0.5f, p.y + cellH - 6 * s.scale), 3 * s.scale, s.accent);
      // The note's text, as typed: escaped so that no tag in it takes effect.
      if (hovered) {
        ImGui::BeginTooltip();
        ImGui::PushTextWrapPos(ImGui::GetFontSize() * 22.0f);
        RichText::Draw(EscapeRichText(*note), ImGui::GetFontSize() * 22.0f);
        ImGui::PopTextWrapPos();
        ImGui::EndTooltip();
      }
    }
  }

  // Dragging the page sideways changes the month (from level 2).
  if (level_ >= 2) {
    const ImVec2 min(top.x, gridTop), max(top.x + size.x, top.y + size.y);
    // Pressing a cell makes it the active item, which would normally stop the window from counting
    // as hovered. The flag lets a drag begin on a cell.
    const bool inside =
        ImGui::IsMouseHoveringRect(min, max) && ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    // Six scaled pixels of travel are needed, so a slightly unsteady click still counts as a
    // click. Once begun, the drag goes on even outside the grid.
    if (!dragging_ && inside && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 6 * s.scale)) dragging_ = true;
    if (dragging_) {
      if (ImGui::IsMouseDown(ImGuiMouseButton_Left)) {
        dragX_ = ImGui::GetMouseDragDelta(ImGuiMouseButton_Left).x / std::max(s.scale, 0.01f);
        calendar.ScrollViewChanged(dragX_);
      } else {
        // From here Tick brings the page back to rest.
        dragging_ = false;
      }
    }
  }
}

// Lays out the back button, day heading and text field from `start`. After a click on the back
// button the rest is still drawn for this frame; the month returns on the next.
void OsCalendarApp::DrawEditor(const OsAppStyle& s, ImVec2 size) {
  const float pad = 14 * s.scale;
  ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x + pad, ImGui::GetCursorScreenPos().y + pad * 0.5f));
  const ImVec2 start = ImGui::GetCursorScreenPos();
  if (TextButton((LanguageController::GetString("os_cal_back") + "##noteBack").c_str(), ImVec2(0, 30 * s.scale), s))
    HideNotes();
  ImGui::SameLine(0, pad);
  ImGui::PushStyleColor(ImGuiCol_Text, TextColor(s));
  ScaleAppText(s, 1.2f);
  ImGui::SetCursorScreenPos(ImVec2(ImGui::GetCursorScreenPos().x, start.y + 4 * s.scale));
  ImGui::TextUnformatted(Shaped(OsCalendar::DayHeading(editDate_).c_str()));
  ScaleAppText(s);
  ImGui::PopStyleColor();
  ImGui::SetCursorScreenPos(ImVec2(start.x, start.y + 30 * s.scale + pad));
  ImGui::PushStyleColor(ImGuiCol_FrameBg, Shade(s, 15));
  ImGui::PushStyleColor(ImGuiCol_Text, TextColor(s));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, Rounding(s, 6));
  const ImVec2 box(size.x - 2 * pad, std::max(60.0f, size.y - 30 * s.scale - 3 * pad));
  // Longer text is cut first, because it would otherwise take up the byte meant for the terminator
  // in the buffer below.
  editorText_.resize(std::min(editorText_.size(), OsNotes::kMaxNoteBytes));
  // The buffer is the note's bound plus its end; the field refuses longer text.
  std::string buffer = editorText_;
  buffer.resize(OsNotes::kMaxNoteBytes + 1, '\0');
  // The buffer is rebuilt from `editorText_` each frame, so a change has to be copied back here or
  // the typing would be lost. Reading it as a C string drops the zero padding.
  if (ImGui::InputTextMultiline("##noteText", buffer.data(), buffer.size(), box))
    editorText_ = OsNotes::Bounded(buffer.c_str());
  UiProbe::RecordLastItem("##noteText");
  ImGui::PopStyleVar();
  ImGui::PopStyleColor(2);
  if (editorText_.empty()) {
    const ImVec2 hintAt(start.x + 8 * s.scale, start.y + 30 * s.scale + pad + 6 * s.scale);
    ImGui::GetWindowDrawList()->AddText(hintAt, TextColor(s, 0.45f),
                                        Shaped(LanguageController::GetString("os_cal_note_hint").c_str()));
  }
}

void OsCalendarApp::DrawClient(const OsAppStyle& s, ImVec2 size) {
  if (editing_)
    DrawEditor(s, size);
  else
    DrawMonth(s, size);
}

OsAppPtr MakeOsCalendarApp() { return std::make_unique<OsCalendarApp>(); }
