// The clock app's window: the section column, the clock face drawn with its
// hands, the stopwatch and timer readouts with their round buttons, and the
// alarm rows (time fields, a title and a switch). Colours follow the
// system's apps design and theme; the alarms and the timer ring through the
// desktop's notification with the repeating sound.
#include "os/ui/os_clock_app.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <numbers>

#include "os/os_look.h"
#include "os/ui/os_player_controls.h"
#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "ui_kit/ui_probe.h"

namespace {
using namespace OsPlayerControls;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSectionColumn = 60;  // reference pixels left for the section buttons

std::string T(const char* key) { return LanguageController::GetCapString(key); }

// The colours of the look's parts.
struct ClockColors {
  ImU32 text, startFill, resetFill, glyph, selected;
};
// Picks the colours by design level, with levels outside 0 to 2 taking the nearest. Level 0 is
// plain ink with the glyph in the opposite shade, level 1 uses greys, and level 2 brings in the
// accent for the start button and the selected section.
ClockColors ColorsFor(const OsAppStyle& s) {
  const ImU32 ink = s.isLight ? IM_COL32(0, 0, 0, 255) : IM_COL32(255, 255, 255, 255);
  ClockColors c;
  switch (std::clamp(s.appsDesignLevel, 0, 2)) {
    case 0:
      // The values follow the order of the struct's fields: text, start fill, reset fill, glyph,
      // selected. Reordering the fields would silently swap colours, as they share one type.
      c = {ink, ink, ink, s.isLight ? IM_COL32(255, 255, 255, 255) : IM_COL32(0, 0, 0, 255), ink};
      break;
    case 1:
      c = {s.isLight ? Grey(50) : ink, Grey(100), Grey(100), IM_COL32(255, 255, 255, 255), s.isLight ? Grey(50) : ink};
      break;
    default:
      c = {s.isLight ? Grey(50) : ink, s.accent, Grey(100), IM_COL32(255, 255, 255, 255), s.accent};
      break;
  }
  return c;
}

ImFont* FontOf(const OsAppStyle& s) { return s.font ? s.font : ImGui::GetFont(); }

// Text centred on `c` at `size` pixels.
void CenteredText(ImDrawList* dl, ImFont* font, float size, ImVec2 c, ImU32 col, const std::string& text) {
  // The huge width limit and zero wrap width keep the text on one line, so half of the measured
  // size is the offset from the centre.
  const ImVec2 ts = font->CalcTextSizeA(size, 1e9f, 0, Shaped(text.c_str()));
  dl->AddText(font, size, ImVec2(c.x - ts.x * 0.5f, c.y - ts.y * 0.5f), col, Shaped(text.c_str()));
}

// The round buttons under the stopwatch and the timer: start or pause, and
// reset beside them while shown. Answers the button pressed.
enum class Transport { None, Start, Pause, Reset };
// Only reports the press; the caller changes the clock and decides when reset is shown. Start and
// pause take the same place, so one button appears to switch its glyph.
Transport TransportButtons(const char* owner, bool running, bool resetShown, const ClockColors& colors, ImVec2 origin,
                           ImVec2 size, float s) {
  const float d = 56 * s;
  // The row is centred as a whole: at scale 1 it is 56 wide alone and 132 with reset, so the first
  // button shifts left when reset appears.
  const float rowWidth = resetShown ? d * 2 + 20 * s : d;
  ImGui::SetCursorScreenPos(ImVec2(origin.x + (size.x - rowWidth) * 0.5f, origin.y + size.y * 0.62f));
  Transport pressed = Transport::None;
  // ImGui hides what follows `##` but uses it in the id, which keeps the stopwatch's buttons apart
  // from the timer's under the same captions.
  const std::string suffix = std::string("##") + owner;
  if (!running) {
    if (RoundButton((T("os_clock_start") + suffix).c_str(), Glyph::Play, d, colors.startFill, colors.glyph))
      pressed = Transport::Start;
  } else if (RoundButton((T("os_clock_pause") + suffix).c_str(), Glyph::Pause, d, colors.startFill, colors.glyph)) {
    pressed = Transport::Pause;
  }
  if (resetShown) {
    ImGui::SameLine(0, 20 * s);
    if (RoundButton((T("os_clock_reset") + suffix).c_str(), Glyph::Reset, d, colors.resetFill, colors.glyph))
      pressed = Transport::Reset;
  }
  return pressed;
}

// Writes a value as two digits, so 5 becomes "05". Values outside 0 to 99 are clamped, since
// anything else would not give two digit characters.
void CopyTo(std::array<char, 8>& field, int value) {
  // Two digits and the terminator always fit the field.
  const int v = std::clamp(value, 0, 99);
  field[0] = static_cast<char>('0' + v / 10);
  field[1] = static_cast<char>('0' + v % 10);
  field[2] = '\0';
}
}  // namespace

// Takes two clocks at once: a steady one for measuring elapsed time, which does not jump when the
// device's time is changed, and the local wall clock for the time of day.
OsClockNow DeviceClockNow() {
  OsClockNow now;
  now.steadySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&t, &tm);
  now.hour = tm.tm_hour;
  now.minute = tm.tm_min;
  now.second = tm.tm_sec;
  return now;
}

// An empty source falls back to the device's clock. The ring callback captures `this`, so the app
// must stay at the same address while `clock_` can call it.
OsClockApp::OsClockApp(OsClockSource source) : source_(source ? std::move(source) : OsClockSource(DeviceClockNow)) {
  clock_.ring = [this](const std::string& title, const std::string& description) {
    // The notification stays until clicked and repeats its sound meanwhile.
    if (desktop_) desktop_->ShowNotification(title, description, OsApps::kClock, false, true, {});
  };
}

int OsClockApp::AppIndex() const { return OsApps::kClock; }
std::string OsClockApp::Title() const { return T("clock_app"); }

// The timer fields get their 00:05:00 preset only when the app was closed. A repeated call while
// it is open refreshes the look and keeps what was typed, though it still returns to the face.
void OsClockApp::OnAppOpened(int appsDesignLevel, bool isLight) {
  appsDesignLevel_ = std::clamp(appsDesignLevel, 0, 2);
  isLight_ = isLight;
  if (!open_) {
    CopyTo(timerInputs_[0], 0);
    CopyTo(timerInputs_[1], 5);
    CopyTo(timerInputs_[2], 0);
  }
  open_ = true;
  OpenSection(kFace);
}

// Dropping the rows makes DrawAlarms build them afresh from the alarm records next time, so
// half-typed times do not survive closing.
void OsClockApp::OnAppClosed() {
  open_ = false;
  clock_.Close();
  rows_.clear();
  stopwatchResetShown_ = timerResetShown_ = false;
  section_ = kFace;
}

// Clamped because the id also comes from callers that pass a plain number; Draw may still turn the
// section down for the current level.
void OsClockApp::OpenSection(int id) { section_ = std::clamp(id, 0, 3); }

// Advances the clock whichever section is shown, so a timer can ring while the face is on screen.
// `desktop_` is set first because `clock_.Update` may call the ring callback, which needs it.
void OsClockApp::Update(OsDesktop& desktop, float) {
  if (!open_) return;
  desktop_ = &desktop;
  // The timer can go from set to unset inside the update, so the state before it has to be
  // remembered to notice the change.
  const bool wasSet = clock_.TimerSet();
  clock_.Update(source_());
  if (wasSet && !clock_.TimerSet()) timerResetShown_ = false;  // rang: back to the fields
}

// Settles the section, draws the column, then the chosen panel in a child window. A press in the
// column changes `section_` before the switch below, so the new section appears in the same frame.
void OsClockApp::Draw(OsDesktop& desktop, ImVec2 size) {
  desktop_ = &desktop;
  const OsAppStyle& style = desktop.Style();
  const int level = std::clamp(desktop.AppLevel(OsApps::kClock), 1, 3);
  // A section the level does not offer falls back to the face.
  if ((level == 1 && section_ != kFace) || (level == 2 && section_ == kAlarms)) section_ = kFace;
  const float left = level > 1 ? kSectionColumn * style.scale : 0.0f;
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  if (level > 1) DrawSections(style, level, left, size.y);
  ImGui::SetCursorScreenPos(ImVec2(origin.x + left, origin.y));
  // Kept at one pixel or more, because ImGui reads a zero or negative child size as a request to
  // fill the remaining space.
  const ImVec2 panel(std::max(1.0f, size.x - left), size.y);
  ImGui::BeginChild("##clock_panel", panel, false, ImGuiWindowFlags_NoBackground);
  // Read once, so the drawing and any button pressed in this frame work from the same moment.
  const OsClockNow now = source_();
  switch (section_) {
    case kStopwatch:
      DrawStopwatch(style, now, panel);
      break;
    case kTimer:
      DrawTimer(style, now, panel);
      break;
    case kAlarms:
      DrawAlarms(style, panel);
      break;
    default:
      DrawFace(style, now, panel);
      break;
  }
  ImGui::EndChild();
}

void OsClockApp::DrawSections(const OsAppStyle& style, int level, float width, float) {
  // The order is the section ids: the index pressed goes straight to OpenSection. Alarms come last
  // so that level 2 can leave them out by passing a count of 3.
  static constexpr SectionEntry kEntries[] = {{"os_clock_face", Glyph::Clock},
                                              {"stopwatch", Glyph::Stopwatch},
                                              {"timer", Glyph::Timer},
                                              {"alarms", Glyph::Bell}};
  const int pressed = SectionColumn(kEntries, level == 3 ? 4 : 3, section_, width, style.scale, Grey(150),
                                    ColorsFor(style).selected, Fade(style.isLight ? Grey(0) : Grey(255), 0.08f));
  if (pressed >= 0) OpenSection(pressed);
}

void OsClockApp::DrawFace(const OsAppStyle& style, const OsClockNow& now, ImVec2 size) {
  const ClockColors colors = ColorsFor(style);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 o = ImGui::GetCursorScreenPos();
  // The radius is 36 percent of the width or of 78 percent of the height, whichever is smaller. A
  // panel of 400 by 500 gives 390 * 0.36, about 140. The centre sits above the middle to leave
  // room for the digits below.
  const float r = std::max(10.0f, std::min(size.x, size.y * 0.78f) * 0.36f);
  const ImVec2 c(o.x + size.x * 0.5f, o.y + size.y * 0.42f);
  dl->AddCircleFilled(c, r, Fade(colors.text, 0.06f), 64);
  dl->AddCircle(c, r, Fade(colors.text, 0.5f), 64, std::max(1.5f, r * 0.025f));
  for (int i = 0; i < 60; ++i) {
    // Six degrees a mark, clockwise from the top. Sine goes to x and negative cosine to y because
    // screen y grows downwards, so mark 15 points right, at three o'clock.
    const float a = i * kPi / 30.0f;
    const float inner = i % 5 == 0 ? r * 0.84f : r * 0.92f;
    dl->AddLine(ImVec2(c.x + std::sin(a) * inner, c.y - std::cos(a) * inner),
                ImVec2(c.x + std::sin(a) * r * 0.97f, c.y - std::cos(a) * r * 0.97f),
                Fade(colors.text, i % 5 == 0 ? 0.8f : 0.3f), i % 5 == 0 ? std::max(1.5f, r * 0.03f) : 1.0f);
  }
  // Takes the angle as a fraction of a full turn and starts the line a tenth of the radius behind
  // the centre, which gives each hand a short tail.
  auto hand = [&](float turns, float length, float width, ImU32 col) {
    const float a = turns * 2 * kPi;
    dl->AddLine(ImVec2(c.x - std::sin(a) * r * 0.1f, c.y + std::cos(a) * r * 0.1f),
                ImVec2(c.x + std::sin(a) * length, c.y - std::cos(a) * length), col, width);
  };
  const float seconds = static_cast<float>(now.second);
  // The smaller units are carried into the larger ones so the hands creep instead of jumping. At
  // 15:30:00 the hour hand stands at (3 + 0.5) / 12 of a turn, or 105 degrees. The second hand
  // moves in whole seconds.
  const float minutes = now.minute + seconds / 60.0f;
  hand(((now.hour % 12) + minutes / 60.0f) / 12.0f, r * 0.5f, std::max(2.0f, r * 0.06f), colors.text);
  hand(minutes / 60.0f, r * 0.75f, std::max(2.0f, r * 0.04f), colors.text);
  hand(seconds / 60.0f, r * 0.85f, std::max(1.0f, r * 0.015f), style.accent);
  dl->AddCircleFilled(c, std::max(2.0f, r * 0.05f), style.accent);
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour, now.minute, now.second);
  CenteredText(dl, FontOf(style), 30 * style.scale, ImVec2(c.x, c.y + r + 30 * style.scale), colors.text, text);
  // Drawing through the draw list takes up no layout space, so the panel's area is claimed
  // explicitly.
  ImGui::Dummy(size);
}

// Shows the reading, then applies the button pressed, so the effect of a press is seen on the next
// frame.
void OsClockApp::DrawStopwatch(const OsAppStyle& style, const OsClockNow& now, ImVec2 size) {
  const ClockColors colors = ColorsFor(style);
  const float s = style.scale;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 o = ImGui::GetCursorScreenPos();
  CenteredText(dl, FontOf(style), 46 * s, ImVec2(o.x + size.x * 0.5f, o.y + size.y * 0.38f), colors.text,
               OsClock::StopwatchText(clock_.StopwatchSeconds(now)));
  // Reset is offered only while paused: pausing raises the flag, and starting or resetting lowers
  // it.
  switch (TransportButtons("stopwatch", clock_.StopwatchRunning(), stopwatchResetShown_ && !clock_.StopwatchRunning(),
                           colors, o, size, s)) {
    case Transport::Start:
      clock_.StopwatchStart(now);
      stopwatchResetShown_ = false;
      break;
    case Transport::Pause:
      clock_.StopwatchPause(now);
      stopwatchResetShown_ = true;
      break;
    case Transport::Reset:
      clock_.StopwatchReset();
      stopwatchResetShown_ = false;
      break;
    case Transport::None:
      break;
  }
}

// Shows the remaining time while a timer is set, paused or running, and the three entry fields
// otherwise. After a reset or a ring the fields come back with the text last typed, as nothing
// here clears it.
void OsClockApp::DrawTimer(const OsAppStyle& style, const OsClockNow& now, ImVec2 size) {
  const ClockColors colors = ColorsFor(style);
  const float s = style.scale;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 o = ImGui::GetCursorScreenPos();
  if (clock_.TimerSet()) {
    CenteredText(dl, FontOf(style), 46 * s, ImVec2(o.x + size.x * 0.5f, o.y + size.y * 0.38f), colors.text,
                 OsClock::TimerText(clock_.TimerLeft(now)));
  } else {
    // The three fields: hours, minutes, seconds.
    static const char* const kUnits[3] = {"os_clock_hours", "os_clock_minutes", "os_clock_seconds"};
    const float w = 64 * s, gap = 14 * s;
    // Centres the three fields with their two gaps: at scale 1 they span 220, so a 360 wide panel
    // leaves 70 on each side.
    const float x0 = o.x + (size.x - (3 * w + 2 * gap)) * 0.5f;
    ImGui::PushStyleColor(ImGuiCol_FrameBg, Fade(colors.text, 0.08f));
    ImGui::PushStyleColor(ImGuiCol_Text, colors.text);
    for (int i = 0; i < 3; ++i) {
      const float x = x0 + i * (w + gap);
      ImGui::SetCursorScreenPos(ImVec2(x, o.y + size.y * 0.3f));
      ImGui::SetNextItemWidth(w);
      const std::string id = T(kUnits[i]) + "##timer_field";
      // The leading `##` hides the caption, which is drawn above the field instead. The decimal
      // filter also admits signs and points, so the raw text is handed to TimerStart to be judged
      // there.
      ImGui::InputText(("##" + id).c_str(), timerInputs_[static_cast<size_t>(i)].data(), timerInputs_[0].size(),
                       ImGuiInputTextFlags_CharsDecimal);
      UiProbe::RecordLastItem(id);
      CenteredText(dl, FontOf(style), 14 * s, ImVec2(x + w * 0.5f, o.y + size.y * 0.3f - 12 * s),
                   Fade(colors.text, 0.7f), T(kUnits[i]));
    }
    ImGui::PopStyleColor(2);
  }
  // Besides being paused, the timer must still be set for reset to show, since there is nothing to
  // reset while the entry fields are up.
  switch (TransportButtons("timer", clock_.TimerRunning(),
                           timerResetShown_ && clock_.TimerSet() && !clock_.TimerRunning(), colors, o, size, s)) {
    case Transport::Start:
      // A start can be refused, and then the reset flag keeps its value. Resuming a paused timer
      // takes this path too, with the field texts passed along.
      if (clock_.TimerStart(now, timerInputs_[0].data(), timerInputs_[1].data(), timerInputs_[2].data()))
        timerResetShown_ = false;
      break;
    case Transport::Pause:
      clock_.TimerPause(now);
      timerResetShown_ = true;
      break;
    case Transport::Reset:
      clock_.TimerReset();
      timerResetShown_ = false;
      break;
    case Transport::None:
      break;
  }
}

// Refreshes a row's edit buffers from its record, so `id` must be valid in both lists. The time is
// stored as hours * 100 + minutes: 730 gives "07" and "30", and 5 gives "00" and "05". A title too
// long for the buffer is cut.
void OsClockApp::SyncAlarmRow(int id) {
  const OsAlarm& a = clock_.Alarms()[static_cast<size_t>(id)];
  AlarmRow& row = rows_[static_cast<size_t>(id)];
  CopyTo(row.hours, a.time / 100);
  CopyTo(row.minutes, a.time % 100);
  std::snprintf(row.title.data(), row.title.size(), "%s", a.title.c_str());
}

// Each row holds the text buffers ImGui edits, while the records in `clock_` stay the source of
// truth. Rows and records are matched by index, so the two lists must keep the same order.
void OsClockApp::DrawAlarms(const OsAppStyle& style, ImVec2 size) {
  const float s = style.scale;
  const bool light = style.isLight;
  const ImU32 ink = light ? IM_COL32(0, 0, 0, 255) : IM_COL32(255, 255, 255, 255);
  const ImU32 fieldText = light && appsDesignLevel_ > 0 ? Grey(50) : ink;
  const ImU32 rowBg = light ? Grey(0, 20) : Grey(255, 30);
  const ImU32 fieldBg = light ? Grey(0, 20) : Grey(255, 20);
  const ImU32 offColor = fieldBg;
  // Catches up with records that have no row yet: those present at the first draw after opening,
  // and one just added with the button below, which therefore appears on the next frame.
  while (rows_.size() < clock_.Alarms().size()) {
    rows_.emplace_back();
    SyncAlarmRow(static_cast<int>(rows_.size()) - 1);
  }
  const float rowH = 52 * s, addH = 44 * s;
  // The list scrolls in its own child window, leaving a strip at the bottom so the add button
  // stays in view however many alarms there are.
  ImGui::BeginChild("##alarm_rows", ImVec2(size.x, std::max(1.0f, size.y - addH - 14 * s)), false,
                    ImGuiWindowFlags_NoBackground);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  ImGui::PushStyleColor(ImGuiCol_FrameBg, fieldBg);
  ImGui::PushStyleColor(ImGuiCol_Text, fieldText);
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, appsDesignLevel_ == 0 ? 0.0f : 5 * s);
  for (size_t i = 0; i < rows_.size(); ++i) {
    const int id = static_cast<int>(i);
    AlarmRow& row = rows_[i];
    ImGui::PushID(id);
    const ImVec2 p = ImGui::GetCursorScreenPos();
    const float w = ImGui::GetContentRegionAvail().x - 10 * s;
    dl->AddRectFilled(ImVec2(p.x + 6 * s, p.y), ImVec2(p.x + w, p.y + rowH - 6 * s), rowBg,
                      appsDesignLevel_ == 0 ? 0.0f : 8 * s);
    const float fy = p.y + (rowH - 6 * s - ImGui::GetFrameHeight()) * 0.5f;
    const std::string n = std::to_string(i + 1);
    // Time fields: the record takes the time when editing ends.
    ImGui::SetCursorScreenPos(ImVec2(p.x + 16 * s, fy));
    ImGui::SetNextItemWidth(40 * s);
    const std::string hoursId = T("os_clock_hours") + "##alarm" + n;
    ImGui::InputText(("##" + hoursId).c_str(), row.hours.data(), row.hours.size(), ImGuiInputTextFlags_CharsDecimal);
    UiProbe::RecordLastItem(hoursId);
    // ImGui answers this for the last item drawn, so it has to be asked before the minutes field
    // takes that place.
    bool timeEdited = ImGui::IsItemDeactivatedAfterEdit();
    ImGui::SameLine(0, 4 * s);
    ImGui::TextUnformatted(":");
    ImGui::SameLine(0, 4 * s);
    ImGui::SetNextItemWidth(40 * s);
    const std::string minutesId = T("os_clock_minutes") + "##alarm" + n;
    ImGui::InputText(("##" + minutesId).c_str(), row.minutes.data(), row.minutes.size(),
                     ImGuiInputTextFlags_CharsDecimal);
    UiProbe::RecordLastItem(minutesId);
    timeEdited = timeEdited || ImGui::IsItemDeactivatedAfterEdit();
    if (timeEdited) {
      clock_.EditAlarmTime(id, row.hours.data(), row.minutes.data());
      // Writes the stored time back into both fields, so they show what the record accepted rather
      // than what was typed. A stored hour of 7 reads "07".
      SyncAlarmRow(id);
    }
    ImGui::SameLine(0, 14 * s);
    const float toggleW = 46 * s;
    // The title takes the width left between the time and the switch, but at least 40 scaled
    // pixels.
    ImGui::SetNextItemWidth(std::max(40 * s, w - (ImGui::GetCursorScreenPos().x - p.x) - toggleW - 20 * s));
    const std::string titleId = T("os_clock_alarm_title") + "##alarm" + n;
    // The title goes to the record with each change, not at the end of editing, and the row is not
    // synced afterwards since its buffer already holds the text.
    if (ImGui::InputTextWithHint(("##" + titleId).c_str(), T("os_clock_alarm_title").c_str(), row.title.data(),
                                 row.title.size()))
      clock_.EditAlarmTitle(id, row.title.data());
    UiProbe::RecordLastItem(titleId);
    // The switch.
    ImGui::SameLine(0, 10 * s);
    const ImVec2 tp = ImGui::GetCursorScreenPos();
    const float th = 24 * s;
    ImGui::SetCursorScreenPos(ImVec2(tp.x, p.y + (rowH - 6 * s - th) * 0.5f));
    const ImVec2 t0 = ImGui::GetCursorScreenPos();
    const std::string switchId = T("os_clock_alarm_switch") + "##alarm" + n;
    if (ImGui::InvisibleButton(switchId.c_str(), ImVec2(toggleW, th)))
      clock_.EditAlarmEnabled(id, !clock_.Alarms()[i].enabled);
    UiProbe::RecordLastItem(switchId);
    // Read again after the click was handled, so the switch shows its new state in the same frame.
    const bool on = clock_.Alarms()[i].enabled;
    dl->AddRectFilled(t0, ImVec2(t0.x + toggleW, t0.y + th), on ? style.accent : offColor, th * 0.5f);
    const float kr = th * 0.5f - 3 * s;
    // The knob sits half a switch height from either end. At scale 1 its centre is 12 from the
    // left when off and 34 when on, with a radius of 9.
    dl->AddCircleFilled(ImVec2(on ? t0.x + toggleW - th * 0.5f : t0.x + th * 0.5f, t0.y + th * 0.5f), kr,
                        IM_COL32(255, 255, 255, 255), 20);
    // Puts the next row exactly one row height down, whatever the heights of the items just
    // placed.
    ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + rowH));
    ImGui::PopID();
  }
  if (rows_.empty()) {
    ImGui::SetCursorPos(ImVec2(16 * s, 16 * s));
    ImGui::TextColored(ImGui::ColorConvertU32ToFloat4(Fade(fieldText, 0.6f)), "%s",
                       Shaped(T("os_clock_no_alarms").c_str()));
  }
  ImGui::PopStyleVar();
  ImGui::PopStyleColor(2);
  ImGui::EndChild();
  // The add button under the list.
  const ClockColors colors = ColorsFor(style);
  const ImVec2 o = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos(ImVec2(o.x + (size.x - addH) * 0.5f, o.y + 4 * s));
  // Only the record is made here, under the default title; the loop at the top of this method
  // gives it a row.
  if (RoundButton((T("os_clock_add_alarm") + "##alarms").c_str(), Glyph::Plus, addH, colors.startFill, colors.glyph))
    clock_.AddAlarm(T("alarm"));
}

OsAppPtr MakeOsClockApp() { return std::make_unique<OsClockApp>(); }
// An empty source is accepted, as the constructor then uses the device's clock.
OsAppPtr MakeOsClockApp(OsClockSource source) { return std::make_unique<OsClockApp>(std::move(source)); }
