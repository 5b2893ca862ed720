// Drawing the office, its seat bars and the point bubbles.
#include "management/ui/office_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "management/employees.h"
#include "management/ui/portrait.h"
#include "management/ui/staff_ui_common.h"
#include "platform/random.h"
#include "platform/ui/fonts.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "ui_kit/theme.h"
#include "ui_kit/tween.h"

namespace {
// Back ease-in: pulls back a little before it goes.
float BackIn(float t) {
  const float c1 = 1.70158f, c3 = c1 + 1.0f;
  return c3 * t * t * t - c1 * t * t;
}
}  // namespace

OfficeView::OfficeView(Employees& staff) : staff_(staff) {
  staff_.hooks.generatePoints = [this](int seat, int dev, int res) { GeneratePoints(seat, dev, res); };
}

OfficeView::~OfficeView() { staff_.hooks.generatePoints = nullptr; }

OfficeView::Seat& OfficeView::SeatAt(int seat) {
  if (seat >= static_cast<int>(seats_.size())) seats_.resize(static_cast<size_t>(seat) + 1);
  return seats_[static_cast<size_t>(seat)];
}

void OfficeView::GeneratePoints(int seat, int devAmount, int resAmount) {
  if (seat < 0 || seat >= Employees::OfficeCapacity()) return;
  const bool fast = TimeController::TactSpeed == 2;
  auto add = [&](int type, int amount, float addX) {
    Bubble b;
    b.seat = seat;
    b.type = type;
    b.amount = amount;
    b.addX = addX;
    b.rise = static_cast<float>(Random::RangeExclusive(60, 90));
    b.duration = fast ? Random::RangeInclusive(0.5f, 0.9f) : Random::RangeInclusive(0.8f, 1.2f);
    bubbles_.push_back(b);
  };
  // Two bubbles of one person drift apart.
  if (devAmount > 0) add(0, devAmount, resAmount > 0 ? -25.0f : 0.0f);
  if (resAmount > 0) add(1, resAmount, devAmount > 0 ? 25.0f : 0.0f);
}

void OfficeView::Update(float deltaSeconds) {
  for (auto& b : bubbles_) b.time += deltaSeconds;
  // A bubble grows, waits a quarter of its time and shrinks in half of it.
  std::erase_if(bubbles_, [](const Bubble& b) { return b.time >= b.duration * 1.75f; });
  for (auto& s : seats_) {
    if (!s.holidayButton) continue;
    s.buttonTime += deltaSeconds;
    if (s.buttonTime >= 5.0f) s.holidayButton = false;
  }
}

void OfficeView::ClickLowEnergy(int seat) {
  Seat& s = SeatAt(seat);
  s.holidayButton = !s.holidayButton;
  s.buttonTime = 0;
}

void OfficeView::HolidayClick(int seat) {
  SeatAt(seat).holidayButton = false;
  staff_.EmployeeHoliday(seat);
}

void OfficeView::Draw(ImVec2 min, ImVec2 size) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const int capacity = std::max(Employees::OfficeCapacity(), 1);
  const int columns = std::min(capacity, 6);
  const int rows = (capacity + columns - 1) / columns;
  // Headroom above the first row for the rising bubbles.
  const float headroom = 70.0f * sizeMultiplier;
  min.y += headroom;
  size.y = std::max(size.y - headroom, 1.0f);
  const float cell = std::min(size.x / static_cast<float>(columns), size.y / static_cast<float>(rows));
  seatSize_ = cell * 0.52f;
  seatPositions_.assign(static_cast<size_t>(capacity), ImVec2());
  const float a = ImGui::GetStyle().Alpha;
  for (int i = 0; i < capacity; ++i) {
    const int r = i / columns, c = i % columns;
    const ImVec2 cellMin(min.x + (size.x - cell * static_cast<float>(columns)) * 0.5f + cell * static_cast<float>(c),
                         min.y + cell * static_cast<float>(r));
    const ImVec2 center(cellMin.x + cell * 0.5f, cellMin.y + cell * 0.42f);
    seatPositions_[static_cast<size_t>(i)] = ImVec2(center.x, center.y - seatSize_ * 0.5f);
    const bool taken = i < static_cast<int>(EmployeeLists::MyEmployees.size());
    // The person behind the desk, or an empty chair.
    const ImVec2 pMin(center.x - seatSize_ * 0.5f, center.y - seatSize_ * 0.62f);
    if (taken)
      Portrait::Draw(dl, EmployeeLists::MyEmployees[static_cast<size_t>(i)], pMin, seatSize_, a);
    else
      dl->AddRectFilled(ImVec2(pMin.x + seatSize_ * 0.2f, pMin.y + seatSize_ * 0.25f),
                        ImVec2(pMin.x + seatSize_ * 0.8f, pMin.y + seatSize_ * 0.9f),
                        Theme::ToU32(ImVec4(1, 1, 1, 0.06f), a), seatSize_ * 0.12f);
    // Desk with a glowing monitor. The monitor stands on the desk beside the
    // person's card, never over the shoulder.
    const float dw = cell * 0.9f, dh = cell * 0.12f;
    const ImVec2 d0(center.x - dw * 0.5f, center.y + seatSize_ * 0.32f);
    dl->AddRectFilled(d0, ImVec2(d0.x + dw, d0.y + dh), Theme::ToU32(ImVec4(0.36f, 0.28f, 0.22f, 1), a), 4.0f);
    const float mw = cell * 0.15f, mh = cell * 0.11f, stand = cell * 0.03f;
    const float mx = std::min(center.x + seatSize_ * 0.5f + cell * 0.02f, d0.x + dw - mw - cell * 0.01f);
    const ImVec2 m0(mx, d0.y - stand - mh);
    const ImU32 frame = Theme::ToU32(ImVec4(0.24f, 0.27f, 0.34f, 1), a);
    dl->AddRectFilled(ImVec2(m0.x + mw * 0.44f, m0.y + mh), ImVec2(m0.x + mw * 0.56f, d0.y), frame);
    dl->AddRectFilled(ImVec2(m0.x + mw * 0.3f, d0.y - 2.0f), ImVec2(m0.x + mw * 0.7f, d0.y), frame, 1.0f);
    dl->AddRectFilled(m0, ImVec2(m0.x + mw, m0.y + mh), frame, 3.0f);
    dl->AddRectFilled(ImVec2(m0.x + 2, m0.y + 2), ImVec2(m0.x + mw - 2, m0.y + mh - 2),
                      Theme::ToU32(Theme::WithAlpha(Theme::Palette::Accent, taken ? 0.55f : 0.12f), a), 2.0f);
    if (!taken) continue;

    // The seat's status bar: holiday, else study, else low energy.
    const Employee& e = EmployeeLists::MyEmployees[static_cast<size_t>(i)];
    float fill = -1;
    ImVec4 color;
    if (e.holiday_total > 0) {
      fill = static_cast<float>(e.holiday_spent) / static_cast<float>(e.holiday_total);
      color = Theme::Palette::Research;
    } else if (e.study >= 0) {
      fill = e.study_needed > 0 ? static_cast<float>(e.study_spent) / static_cast<float>(e.study_needed) : 0.0f;
      color = Theme::Palette::Accent;
    } else if (e.energy < 30) {
      fill = std::clamp(e.energy, 0.0f, 100.0f) / 100.0f;
      color = e.energy > 20   ? ImVec4(1, 150 / 255.0f, 0, 1)
              : e.energy > 10 ? ImVec4(1, 50 / 255.0f, 0, 1)
                              : ImVec4(200 / 255.0f, 0, 0, 1);
    }
    if (fill < 0) continue;
    const ImVec2 b0(center.x - cell * 0.32f, d0.y + dh + 6), b1(center.x + cell * 0.32f, d0.y + dh + 14);
    dl->AddRectFilled(b0, b1, Theme::ToU32(ImVec4(0, 0, 0, 0.45f), a), 4.0f);
    dl->AddRectFilled(b0, ImVec2(b0.x + (b1.x - b0.x) * std::clamp(fill, 0.0f, 1.0f), b1.y), Theme::ToU32(color, a),
                      4.0f);
    ImGui::SetCursorScreenPos(ImVec2(b0.x, b0.y - 4));
    ImGui::PushID(i);
    if (ImGui::InvisibleButton("##seat", ImVec2(b1.x - b0.x, 16)) && e.holiday_total <= 0 && e.study < 0)
      ClickLowEnergy(i);
    Seat& s = SeatAt(i);
    if (s.holidayButton && e.holiday_total <= 0 && e.study < 0) {
      ImGui::SetCursorScreenPos(ImVec2(center.x - 50, b1.y + 4));
      if (ImGui::Button(StaffUi::Cap("holiday").c_str(), ImVec2(100, 0))) HolidayClick(i);
    }
    ImGui::PopID();
  }

  // Bubbles over the seats.
  ImFont* font = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  for (const Bubble& b : bubbles_) {
    if (b.seat >= static_cast<int>(seatPositions_.size())) continue;
    const ImVec2 start = seatPositions_[static_cast<size_t>(b.seat)];
    const float grow = std::min(b.time / b.duration, 1.0f);
    float scale = ApplyEase(Ease::Elastic, grow);
    const float shrinkStart = b.duration * 1.25f;
    if (b.time > shrinkStart) scale *= 1.0f - BackIn(std::min((b.time - shrinkStart) / (b.duration * 0.5f), 1.0f));
    scale = std::max(scale, 0.0f) * sizeMultiplier;
    const float move = ApplyEase(Ease::Elastic, grow);
    const ImVec2 c(start.x + b.addX * sizeMultiplier * move, start.y - b.rise * sizeMultiplier * move);
    const float r = 18.0f * scale;
    if (r < 1.0f) continue;
    const ImVec4 col = b.type == 0 ? Theme::Palette::Accent : Theme::Palette::Research;
    dl->AddCircleFilled(c, r, Theme::ToU32(col, a), 24);
    const std::string t = std::to_string(b.amount);
    const float fs = font->FontSize * scale * 0.9f;
    const ImVec2 ts = font->CalcTextSizeA(fs, 1e9f, 0, t.c_str());
    dl->AddText(font, fs, ImVec2(c.x - ts.x * 0.5f, c.y - ts.y * 0.5f), IM_COL32(10, 14, 22, 255), t.c_str());
  }
}
