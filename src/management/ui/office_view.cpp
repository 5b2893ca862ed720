// Drawing the office, its seat bars and the point bubbles.
#include "management/ui/office_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "management/employees.h"
#include "management/ui/portrait.h"
#include "management/ui/staff_ui_common.h"
#include "management/upgrades.h"
#include "platform/random.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/variables.h"
#include "ui_kit/theme.h"
#include "ui_kit/tween.h"

namespace {
// Back ease-in: pulls back a little before it goes.
float BackIn(float t) {
  // With t from 0 to 1 the curve dips to about -0.1 near t = 0.42, crosses zero near 0.63 and ends
  // at exactly 1. Draw uses 1 - BackIn(t), so a bubble first swells to about 1.1 of its size and
  // then vanishes.
  const float c1 = 1.70158f, c3 = c1 + 1.0f;
  return c3 * t * t * t - c1 * t * t;
}
}  // namespace

// The hook captures this, so the view has to stay at one address while it is registered, and staff
// has to outlive it because the destructor writes to it again.
OfficeView::OfficeView(Employees& staff) : staff_(staff) {
  staff_.hooks.generatePoints = [this](int seat, int dev, int res) { GeneratePoints(seat, dev, res); };
}

// Clears the hook so that staff cannot call into a destroyed view. It clears whatever is set, so
// only one view at a time may serve the same Employees.
OfficeView::~OfficeView() { staff_.hooks.generatePoints = nullptr; }

// Seat state is created on first use, so seats_ may be shorter than the office. A call for a
// higher seat can reallocate the vector and invalidate references returned earlier. The seat must
// not be negative.
OfficeView::Seat& OfficeView::SeatAt(int seat) {
  if (seat >= static_cast<int>(seats_.size())) seats_.resize(static_cast<size_t>(seat) + 1);
  return seats_[static_cast<size_t>(seat)];
}

// Only queues bubbles; Update ages them and Draw places them. A seat outside the current capacity
// is ignored, and an amount of zero or less makes no bubble.
void OfficeView::GeneratePoints(int seat, int devAmount, int resAmount) {
  if (seat < 0 || seat >= Employees::OfficeCapacity()) return;
  // At this speed bubbles live shorter. The whole life is 1.75 durations, so about 0.9 to 1.6
  // seconds here against 1.4 to 2.1 otherwise.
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
  // The limit below has to match the phases in Draw: growth ends at 1 duration, shrinking starts
  // at 1.25 and takes 0.5. With a duration of 0.8 that is 0.8, 1.0 and gone at 1.4 seconds.
  for (auto& b : bubbles_) b.time += deltaSeconds;
  // A bubble grows, waits a quarter of its time and shrinks in half of it.
  std::erase_if(bubbles_, [](const Bubble& b) { return b.time >= b.duration * 1.75f; });
  // An opened holiday button closes by itself after five seconds. The timer runs only while the
  // button is open, and ClickLowEnergy resets it.
  for (auto& s : seats_) {
    if (!s.holidayButton) continue;
    s.buttonTime += deltaSeconds;
    if (s.buttonTime >= 5.0f) s.holidayButton = false;
  }
}

// A second click closes the button again. Resetting the time on each click gives every new opening
// its full five seconds.
void OfficeView::ClickLowEnergy(int seat) {
  Seat& s = SeatAt(seat);
  s.holidayButton = !s.holidayButton;
  s.buttonTime = 0;
}

// Closes the button, then hands the seat index to Employees. The index is also the person's
// position in MyEmployees, as Draw pairs them.
void OfficeView::HolidayClick(int seat) {
  SeatAt(seat).holidayButton = false;
  staff_.EmployeeHoliday(seat);
}

namespace {

// How each office level looks: floor and wall colours, windows on the back
// wall, and the furniture it adds. A higher level keeps what the ones below
// had, so each office reads as a bigger step of the same company.
struct RoomStyle {
  // The back wall fades from wall at the top to wallLow at the floor; floorLine colours the
  // joints.
  ImVec4 wall, wallLow, floor, floorLine;
  int windows;
  bool skyline;  // tall windows over a city
};
// Indexed by office level, so the order of rows matters. If kLevels grew without a new row here,
// the added levels would be zero-filled: fully transparent colours and no windows.
const RoomStyle kRooms[Upgrades::kLevels] = {
    // 0: a garage with one small window and a bare bulb.
    {{0.30f, 0.28f, 0.27f, 1}, {0.22f, 0.21f, 0.21f, 1}, {0.36f, 0.36f, 0.37f, 1}, {0.30f, 0.30f, 0.31f, 1}, 1, false},
    // 1: a rented room with a wooden floor.
    {{0.34f, 0.36f, 0.42f, 1}, {0.26f, 0.28f, 0.33f, 1}, {0.45f, 0.33f, 0.24f, 1}, {0.38f, 0.27f, 0.19f, 1}, 2, false},
    // 2: a bright studio.
    {{0.78f, 0.80f, 0.84f, 1}, {0.64f, 0.67f, 0.72f, 1}, {0.55f, 0.42f, 0.30f, 1}, {0.47f, 0.35f, 0.24f, 1}, 3, false},
    // 3: an office floor with carpet tiles.
    {{0.25f, 0.33f, 0.43f, 1}, {0.19f, 0.26f, 0.35f, 1}, {0.28f, 0.31f, 0.36f, 1}, {0.24f, 0.27f, 0.31f, 1}, 3, false},
    // 4: a floor with a meeting room.
    {{0.24f, 0.38f, 0.40f, 1}, {0.18f, 0.30f, 0.32f, 1}, {0.33f, 0.35f, 0.38f, 1}, {0.28f, 0.30f, 0.33f, 1}, 4, false},
    // 5: a loft with a lounge.
    {{0.86f, 0.82f, 0.74f, 1}, {0.74f, 0.70f, 0.62f, 1}, {0.40f, 0.30f, 0.22f, 1}, {0.34f, 0.25f, 0.18f, 1}, 5, false},
    // 6: a tower floor with its own servers.
    {{0.20f, 0.22f, 0.30f, 1}, {0.15f, 0.17f, 0.24f, 1}, {0.24f, 0.25f, 0.30f, 1}, {0.20f, 0.21f, 0.26f, 1}, 5, true},
    // 7: high up, windows to the floor.
    {{0.18f, 0.24f, 0.36f, 1}, {0.13f, 0.18f, 0.28f, 1}, {0.30f, 0.30f, 0.34f, 1}, {0.26f, 0.26f, 0.30f, 1}, 6, true},
    // 8: a head office with a reception.
    {{0.84f, 0.85f, 0.88f, 1}, {0.72f, 0.74f, 0.78f, 1}, {0.26f, 0.24f, 0.26f, 1}, {0.22f, 0.20f, 0.22f, 1}, 6, true},
    // 9: the top floor of the company's own tower.
    {{0.14f, 0.12f, 0.22f, 1}, {0.10f, 0.08f, 0.17f, 1}, {0.20f, 0.18f, 0.24f, 1}, {0.17f, 0.15f, 0.21f, 1}, 7, true},
};

// Linear blend of all four channels, alpha included: t = 0 gives a and t = 1 gives b. t is not
// clamped, so callers keep it in that range.
ImVec4 Mix(ImVec4 a, ImVec4 b, float t) {
  return ImVec4(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t);
}

// base is the bottom centre of the pot. The leaves reach 0.86 h above it and about 0.34 h to
// either side, which is wider than the pot; DrawRoom's insets have to leave room for that.
void DrawPlant(ImDrawList* dl, ImVec2 base, float h, float a) {
  const float w = h * 0.42f;
  dl->AddRectFilled(ImVec2(base.x - w * 0.5f, base.y - h * 0.32f), ImVec2(base.x + w * 0.5f, base.y),
                    Theme::ToU32(ImVec4(0.62f, 0.36f, 0.24f, 1), a), 3.0f);
  const ImU32 leaf = Theme::ToU32(ImVec4(0.22f, 0.58f, 0.32f, 1), a);
  const ImU32 leaf2 = Theme::ToU32(ImVec4(0.30f, 0.70f, 0.38f, 1), a);
  dl->AddCircleFilled(ImVec2(base.x, base.y - h * 0.62f), h * 0.24f, leaf, 16);
  dl->AddCircleFilled(ImVec2(base.x - h * 0.16f, base.y - h * 0.46f), h * 0.18f, leaf2, 16);
  dl->AddCircleFilled(ImVec2(base.x + h * 0.17f, base.y - h * 0.48f), h * 0.17f, leaf2, 16);
}

// Paints from back to front: sky, then towers or glazing bars, then the frame over their edges.
// The level matters only with a skyline, where it sets the blend towards evening: level 6 is two
// thirds of the way, level 9 all of it.
void DrawWindow(ImDrawList* dl, ImVec2 p0, ImVec2 p1, bool skyline, int level, float a) {
  const ImU32 frame = Theme::ToU32(ImVec4(0.85f, 0.87f, 0.92f, 1), a);
  // The sky darkens into the evening of the higher floors.
  const ImVec4 top = skyline ? Mix(ImVec4(0.35f, 0.55f, 0.85f, 1), ImVec4(0.55f, 0.30f, 0.55f, 1), level / 9.0f)
                             : ImVec4(0.55f, 0.75f, 0.95f, 1);
  const ImVec4 bottom = skyline ? Mix(ImVec4(0.70f, 0.82f, 0.95f, 1), ImVec4(0.98f, 0.62f, 0.40f, 1), level / 9.0f)
                                : ImVec4(0.80f, 0.90f, 0.98f, 1);
  dl->AddRectFilledMultiColor(p0, p1, Theme::ToU32(top, a), Theme::ToU32(top, a), Theme::ToU32(bottom, a),
                              Theme::ToU32(bottom, a));
  const float w = p1.x - p0.x, h = p1.y - p0.y;
  if (skyline) {
    // Towers of the city below, in the window's own light.
    const ImU32 city = Theme::ToU32(ImVec4(0.16f, 0.18f, 0.28f, 0.9f), a);
    // Heights are fractions of the window. Towers are 0.15 wide at steps of 0.19 from 0.04, so the
    // fifth spans 0.80 to 0.95 and stays inside the frame.
    const float heights[5] = {0.45f, 0.7f, 0.35f, 0.58f, 0.4f};
    for (int i = 0; i < 5; ++i) {
      const float x0 = p0.x + w * (0.04f + 0.19f * static_cast<float>(i)), x1 = x0 + w * 0.15f;
      dl->AddRectFilled(ImVec2(x0, p1.y - h * heights[i]), ImVec2(x1, p1.y), city);
    }
  } else {
    dl->AddLine(ImVec2(p0.x + w * 0.5f, p0.y), ImVec2(p0.x + w * 0.5f, p1.y), frame, 2.0f);
    dl->AddLine(ImVec2(p0.x, p0.y + h * 0.5f), ImVec2(p1.x, p0.y + h * 0.5f), frame, 2.0f);
  }
  dl->AddRect(p0, p1, frame, 2.0f, 0, 3.0f);
}

}  // namespace

// Draws the room back to front and returns the top left and bottom right of the floor left free by
// the furniture, in screen coordinates. Draw and DrawPreview lay their seats into that rectangle,
// so new furniture has to narrow it too.
std::pair<ImVec2, ImVec2> OfficeView::DrawRoom(ImDrawList* dl, ImVec2 min, ImVec2 size, int level, float a) {
  level = std::clamp(level, 0, Upgrades::kLevels - 1);
  const RoomStyle& st = kRooms[level];
  const float grow = static_cast<float>(level) / static_cast<float>(Upgrades::kLevels - 1);
  // A bigger office fills more of the desk; the garage sits small in the middle.
  const float w = size.x * (0.46f + 0.54f * grow), h = size.y * (0.62f + 0.38f * grow);
  // The room is centred sideways but stands on the bottom edge of the area, so a small office
  // leaves its spare height above.
  const ImVec2 r0(min.x + (size.x - w) * 0.5f, min.y + size.y - h), r1(r0.x + w, min.y + size.y);
  const float wallH = h * (st.skyline ? 0.42f : 0.36f);
  const ImVec2 f0(r0.x, r0.y + wallH);
  // Wall and floor.
  dl->AddRectFilledMultiColor(r0, ImVec2(r1.x, f0.y), Theme::ToU32(st.wall, a), Theme::ToU32(st.wall, a),
                              Theme::ToU32(st.wallLow, a), Theme::ToU32(st.wallLow, a));
  dl->AddRectFilled(f0, r1, Theme::ToU32(st.floor, a));
  const ImU32 line = Theme::ToU32(st.floorLine, a);
  // The floor of 8 pixels keeps the joints apart in a small preview and keeps the step of the
  // loops below above zero.
  const float plank = std::max(h * 0.07f, 8.0f);
  for (float y = f0.y + plank; y < r1.y; y += plank) dl->AddLine(ImVec2(r0.x, y), ImVec2(r1.x, y), line, 1.0f);
  if (level >= 3) {
    // Carpet tiles and stone floors have joints both ways.
    for (float x = r0.x + plank * 2; x < r1.x; x += plank * 2) dl->AddLine(ImVec2(x, f0.y), ImVec2(x, r1.y), line);
  }
  // A skirting strip drawn after wall and floor to cover the seam between them.
  dl->AddRectFilled(ImVec2(r0.x, f0.y - 4), ImVec2(r1.x, f0.y + 2), Theme::ToU32(Mix(st.wallLow, st.floor, 0.5f), a));
  if (level == 0) {
    // The garage's brick courses and its bulb.
    const ImU32 brick = Theme::ToU32(ImVec4(0, 0, 0, 0.12f), a);
    for (float y = r0.y + wallH * 0.18f; y < f0.y; y += wallH * 0.18f)
      dl->AddLine(ImVec2(r0.x, y), ImVec2(r1.x, y), brick);
    const ImVec2 bulb(r0.x + w * 0.5f, r0.y + wallH * 0.36f);
    dl->AddLine(ImVec2(bulb.x, r0.y), bulb, Theme::ToU32(ImVec4(0.1f, 0.1f, 0.1f, 1), a), 2.0f);
    Theme::DrawGlow(dl, bulb, wallH * 0.7f, ImVec4(1.0f, 0.85f, 0.5f, 1), 0.35f * a);
    dl->AddCircleFilled(bulb, std::max(wallH * 0.05f, 3.0f), Theme::ToU32(ImVec4(1, 0.92f, 0.7f, 1), a));
  }
  // Windows along the back wall.
  const int n = st.windows;
  // Dividing by n + 1 puts window centres at slot, 2 slot and so on, with equal margins at both
  // ends. For w = 800 and three windows the slot is 200 and a plain window is 120 wide, unless the
  // wall height caps it.
  const float slot = w / static_cast<float>(n + 1);
  const float ww = std::min(slot * (st.skyline ? 0.78f : 0.6f), wallH * 1.6f);
  const float wy0 = r0.y + wallH * (st.skyline ? 0.1f : 0.18f), wy1 = f0.y - wallH * (st.skyline ? 0.08f : 0.26f);
  for (int i = 0; i < n; ++i) {
    // The garage window is smaller and stands at 78% of the width, because its regular slot would
    // be the middle, where the bulb hangs.
    if (level == 0) {
      const float cx = r0.x + w * 0.78f;
      DrawWindow(dl, ImVec2(cx - ww * 0.3f, wy0), ImVec2(cx + ww * 0.3f, wy0 + (wy1 - wy0) * 0.6f), false, 0, a);
      break;
    }
    const float cx = r0.x + slot * static_cast<float>(i + 1);
    DrawWindow(dl, ImVec2(cx - ww * 0.5f, wy0), ImVec2(cx + ww * 0.5f, wy1), st.skyline, level, a);
  }
  // The furniture each level adds.
  const float u = wallH;
  // The wall beside the outer windows holds a whiteboard and a clock.
  const float side = std::max(slot - ww * 0.5f, 0.0f);
  if (level >= 2) {
    // Limited by the wall height and by 80% of the gap, then centred in the gap, so the board
    // never runs into the window.
    const float bw = std::min(u * 0.55f, side * 0.8f), bh = bw * 0.65f;
    const ImVec2 b0(r0.x + (side - bw) * 0.5f, r0.y + u * 0.3f);
    dl->AddRectFilled(b0, ImVec2(b0.x + bw, b0.y + bh), Theme::ToU32(ImVec4(0.96f, 0.97f, 0.98f, 1), a), 2.0f);
    dl->AddRect(b0, ImVec2(b0.x + bw, b0.y + bh), Theme::ToU32(ImVec4(0.5f, 0.52f, 0.56f, 1), a), 2.0f);
    dl->AddBezierCubic(ImVec2(b0.x + bw * 0.1f, b0.y + bh * 0.75f), ImVec2(b0.x + bw * 0.35f, b0.y + bh * 0.1f),
                       ImVec2(b0.x + bw * 0.55f, b0.y + bh * 0.9f), ImVec2(b0.x + bw * 0.88f, b0.y + bh * 0.25f),
                       Theme::ToU32(ImVec4(0.2f, 0.45f, 0.9f, 1), a), 2.0f);
  }
  if (level >= 3) {
    // A radius of at most 30% of the gap leaves at least a fifth of it free on either side of the
    // clock.
    const float cr = std::min(u * 0.12f, side * 0.3f);
    const ImVec2 c(r1.x - side * 0.5f, r0.y + u * 0.32f);
    dl->AddCircleFilled(c, cr, Theme::ToU32(ImVec4(0.97f, 0.97f, 0.95f, 1), a), 20);
    dl->AddCircle(c, cr, Theme::ToU32(ImVec4(0.2f, 0.2f, 0.22f, 1), a), 20, 2.0f);
    // The hands are fixed at three o'clock: the long one up, the short one to the right.
    dl->AddLine(c, ImVec2(c.x, c.y - cr * 0.7f), Theme::ToU32(ImVec4(0.1f, 0.1f, 0.1f, 1), a), 2.0f);
    dl->AddLine(c, ImVec2(c.x + cr * 0.5f, c.y), Theme::ToU32(ImVec4(0.1f, 0.1f, 0.1f, 1), a), 2.0f);
  }
  // Bounds of the free floor, starting at a 3% margin. The furniture below moves them inwards, and
  // they become the sides of the returned rectangle.
  float left = r0.x + w * 0.03f, right = r1.x - w * 0.03f;
  if (level >= 1) {
    DrawPlant(dl, ImVec2(r0.x + u * 0.3f, f0.y + u * 0.5f), u * 0.7f, a);
    // The plant's centre is at 0.3 u and its leaves reach about 0.24 u further, so 0.6 u clears
    // it.
    left = r0.x + u * 0.6f;
  }
  if (level >= 2) {
    DrawPlant(dl, ImVec2(r1.x - u * 0.3f, f0.y + u * 0.5f), u * 0.7f, a);
    right = r1.x - u * 0.6f;
  }
  if (level >= 4) {
    // The glass meeting room on the left, with its table.
    const ImVec2 m0(r0.x, f0.y + (r1.y - f0.y) * 0.45f), m1(r0.x + w * 0.13f, r1.y);
    dl->AddRectFilled(m0, m1, Theme::ToU32(ImVec4(0.6f, 0.8f, 0.95f, 0.22f), a));
    dl->AddRect(m0, m1, Theme::ToU32(ImVec4(0.8f, 0.9f, 1.0f, 0.6f), a), 0, 0, 2.0f);
    const ImVec2 tc((m0.x + m1.x) * 0.5f, (m0.y + m1.y) * 0.5f);
    dl->AddCircleFilled(tc, (m1.x - m0.x) * 0.28f, Theme::ToU32(ImVec4(0.85f, 0.85f, 0.88f, 1), a), 24);
    // max keeps whichever reaches further in, the plant or the meeting room. The inset holds for
    // the full depth of the floor, though the room takes only its front 55%.
    left = std::max(left, m1.x + w * 0.01f);
  }
  if (level >= 5) {
    // A lounge sofa on the right.
    const float sw = w * 0.11f, sh = u * 0.3f;
    const ImVec2 s0(r1.x - sw - w * 0.01f, r1.y - sh - u * 0.1f);
    const ImU32 sofa = Theme::ToU32(ImVec4(0.82f, 0.36f, 0.30f, 1), a);
    dl->AddRectFilled(s0, ImVec2(s0.x + sw, s0.y + sh), sofa, 6.0f);
    // The back of the sofa is drawn over the seat and overlaps its top 30%, so the two join
    // without a gap.
    dl->AddRectFilled(ImVec2(s0.x, s0.y - sh * 0.5f), ImVec2(s0.x + sw, s0.y + sh * 0.3f),
                      Theme::ToU32(ImVec4(0.70f, 0.28f, 0.24f, 1), a), 6.0f);
    right = std::min(right, s0.x - w * 0.01f);
  }
  if (level >= 6) {
    // The company's own server rack against the wall, beside the plant,
    // lights blinking.
    const float rx1 = r1.x - u * 0.62f, rx0 = rx1 - w * 0.05f;
    const ImVec2 k0(rx0, f0.y - u * 0.45f), k1(rx1, f0.y + u * 0.3f);
    dl->AddRectFilled(k0, k1, Theme::ToU32(ImVec4(0.08f, 0.09f, 0.12f, 1), a), 3.0f);
    for (int i = 0; i < 6; ++i) {
      const float y = k0.y + (k1.y - k0.y) * (0.1f + 0.14f * static_cast<float>(i));
      dl->AddLine(ImVec2(k0.x + 3, y), ImVec2(k1.x - 3, y), Theme::ToU32(ImVec4(0.25f, 0.27f, 0.33f, 1), a));
      // The colour depends on the row alone: odd rows use Positive, even rows Accent.
      dl->AddCircleFilled(ImVec2(k1.x - 6, y + 3), 2.0f,
                          Theme::ToU32(i % 2 ? Theme::Palette::Positive : Theme::Palette::Accent, a));
    }
    // The rack and the sofa both claim the right side; min keeps the tighter limit.
    right = std::min(right, rx0 - w * 0.01f);
  }
  if (level >= 8) {
    // Pendant lamps over the floor of a head office.
    for (int i = 0; i < n; ++i) {
      // Reuses the window slots, so each lamp hangs on the centre line of a window.
      const ImVec2 lamp(r0.x + slot * (static_cast<float>(i) + 1.0f), f0.y + u * 0.08f);
      Theme::DrawGlow(dl, lamp, u * 0.35f, ImVec4(1.0f, 0.9f, 0.65f, 1), 0.25f * a);
      dl->AddCircleFilled(lamp, std::max(u * 0.03f, 3.0f), Theme::ToU32(ImVec4(1, 0.95f, 0.8f, 1), a));
    }
  }
  if (level >= 9) {
    // Trophies on a shelf: the company has won.
    const ImVec2 sh0(r0.x + w * 0.04f, r0.y + u * 0.72f);
    dl->AddRectFilled(sh0, ImVec2(sh0.x + w * 0.1f, sh0.y + 4), Theme::ToU32(ImVec4(0.6f, 0.5f, 0.4f, 1), a));
    for (int i = 0; i < 3; ++i) {
      // Cups stand at 0.018, 0.050 and 0.082 of the room's width along a shelf of 0.1, each a
      // triangle pointing down onto a short stem.
      const ImVec2 t(sh0.x + w * (0.018f + 0.032f * static_cast<float>(i)), sh0.y);
      dl->AddTriangleFilled(ImVec2(t.x - u * 0.05f, t.y - u * 0.16f), ImVec2(t.x + u * 0.05f, t.y - u * 0.16f),
                            ImVec2(t.x, t.y - u * 0.04f), Theme::ToU32(ImVec4(1.0f, 0.8f, 0.25f, 1), a));
      dl->AddRectFilled(ImVec2(t.x - 2, t.y - u * 0.05f), ImVec2(t.x + 2, t.y),
                        Theme::ToU32(ImVec4(1.0f, 0.8f, 0.25f, 1), a));
    }
  }
  dl->AddRect(r0, r1, Theme::ToU32(ImVec4(0, 0, 0, 0.35f), a), 0, 0, 3.0f);
  // The extra inset of 6% at the back and 4% at the front keeps seats off the wall seam and the
  // room's edge.
  return {ImVec2(left, f0.y + (r1.y - f0.y) * 0.06f), ImVec2(right, r1.y - (r1.y - f0.y) * 0.04f)};
}

// Returns rows first, then columns, aiming at about 2.2 columns per row. Columns round up so that
// every seat has a cell: 10 seats give 2 rows of 5, and 20 give 3 rows of 7 with one cell empty.
// Counts below 1 are treated as 1, so neither result is zero.
std::pair<int, int> OfficeView::Grid(int seats) {
  seats = std::max(seats, 1);
  const int rows = std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<float>(seats) / 2.2f))));
  return {rows, (seats + rows - 1) / rows};
}

// center is the seat's centre, not the desk's. Draw repeats the desk's top and height to place the
// status bar, so these proportions have to change in both places.
void OfficeView::DrawDesk(ImDrawList* dl, ImVec2 center, float cell, float seatSize, bool lit, float a) {
  // Desk with a glowing monitor. The monitor stands on the desk beside the
  // person's card, never over the shoulder.
  const float dw = cell * 0.9f, dh = cell * 0.12f;
  const ImVec2 d0(center.x - dw * 0.5f, center.y + seatSize * 0.32f);
  dl->AddRectFilled(d0, ImVec2(d0.x + dw, d0.y + dh), Theme::ToU32(ImVec4(0.36f, 0.28f, 0.22f, 1), a), 4.0f);
  const float mw = cell * 0.15f, mh = cell * 0.11f, stand = cell * 0.03f;
  // The monitor starts just right of the card, but never so far that it leaves the desk. With a
  // seat of 0.52 cell the first value is 0.28 cell from the centre and the limit 0.29, so the card
  // decides.
  const float mx = std::min(center.x + seatSize * 0.5f + cell * 0.02f, d0.x + dw - mw - cell * 0.01f);
  const ImVec2 m0(mx, d0.y - stand - mh);
  const ImU32 frame = Theme::ToU32(ImVec4(0.24f, 0.27f, 0.34f, 1), a);
  dl->AddRectFilled(ImVec2(m0.x + mw * 0.44f, m0.y + mh), ImVec2(m0.x + mw * 0.56f, d0.y), frame);
  dl->AddRectFilled(ImVec2(m0.x + mw * 0.3f, d0.y - 2.0f), ImVec2(m0.x + mw * 0.7f, d0.y), frame, 1.0f);
  dl->AddRectFilled(m0, ImVec2(m0.x + mw, m0.y + mh), frame, 3.0f);
  dl->AddRectFilled(ImVec2(m0.x + 2, m0.y + 2), ImVec2(m0.x + mw - 2, m0.y + mh - 2),
                    Theme::ToU32(Theme::WithAlpha(Theme::Palette::Accent, lit ? 0.55f : 0.12f), a), 2.0f);
}

// Shows any level with that level's own capacity, using empty chairs and dark monitors. It touches
// no view state and takes no clicks. The cell, seat and centre formulas repeat those in Draw, so
// the preview matches the office only while both stay alike.
void OfficeView::DrawPreview(ImDrawList* dl, ImVec2 min, ImVec2 size, int level, float a) {
  level = std::clamp(level, 0, Upgrades::kLevels - 1);
  const auto [f0, f1] = DrawRoom(dl, min, size, level, a);
  const int seats = Variables::OfficeCapacities[static_cast<size_t>(level)];
  const auto [rows, columns] = Grid(seats);
  const float fw = f1.x - f0.x, fh = f1.y - f0.y;
  const float cell = std::min(fw / static_cast<float>(columns), fh / static_cast<float>(rows));
  const float seat = cell * 0.52f;
  for (int i = 0; i < seats; ++i) {
    const int r = i / columns, c = i % columns;
    const ImVec2 center(f0.x + (fw - cell * static_cast<float>(columns)) * 0.5f + cell * (static_cast<float>(c) + 0.5f),
                        f0.y + (fh - cell * static_cast<float>(rows)) * 0.5f + cell * (static_cast<float>(r) + 0.42f));
    const ImVec2 p(center.x - seat * 0.5f, center.y - seat * 0.62f);
    dl->AddRectFilled(ImVec2(p.x + seat * 0.2f, p.y + seat * 0.25f), ImVec2(p.x + seat * 0.8f, p.y + seat * 0.9f),
                      Theme::ToU32(ImVec4(0.1f, 0.12f, 0.16f, 0.55f), a), seat * 0.12f);
    DrawDesk(dl, center, cell, seat, false, a);
  }
}

// Besides drawing, this handles the clicks on the seat bars and refreshes seatSize_ and
// seatPositions_, which the bubbles at the end of the same call rely on.
void OfficeView::Draw(ImVec2 min, ImVec2 size) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Draw list calls do not apply the style's alpha by themselves, so it is passed along to let the
  // office fade with its window.
  const float a = ImGui::GetStyle().Alpha;
  const int capacity = std::max(Employees::OfficeCapacity(), 1);
  const auto [f0, f1] = DrawRoom(dl, min, size, Upgrades::OfficeLevel(), a);
  const auto [rows, columns] = Grid(capacity);
  const float fw = std::max(f1.x - f0.x, 1.0f), fh = std::max(f1.y - f0.y, 1.0f);
  // Square cells take the tighter direction: 5 columns by 2 rows on a floor of 600 by 300 give
  // min(120, 150) = 120, and the block is centred in what remains.
  const float cell = std::min(fw / static_cast<float>(columns), fh / static_cast<float>(rows));
  seatSize_ = cell * 0.52f;
  seatPositions_.assign(static_cast<size_t>(capacity), ImVec2());
  for (int i = 0; i < capacity; ++i) {
    const int r = i / columns, c = i % columns;
    // The row offset of 0.42 instead of 0.5 lifts the person, leaving the lower part of the cell
    // for the desk and the status bar.
    const ImVec2 center(f0.x + (fw - cell * static_cast<float>(columns)) * 0.5f + cell * (static_cast<float>(c) + 0.5f),
                        f0.y + (fh - cell * static_cast<float>(rows)) * 0.5f + cell * (static_cast<float>(r) + 0.42f));
    // Bubbles start half a seat above the centre, near the top of the card.
    seatPositions_[static_cast<size_t>(i)] = ImVec2(center.x, center.y - seatSize_ * 0.5f);
    // Seats fill in list order, so employee i sits at seat i and the empty chairs come last.
    const bool taken = i < static_cast<int>(EmployeeLists::MyEmployees.size());
    // The person behind the desk, or an empty chair.
    const ImVec2 pMin(center.x - seatSize_ * 0.5f, center.y - seatSize_ * 0.62f);
    if (taken)
      Portrait::Draw(dl, EmployeeLists::MyEmployees[static_cast<size_t>(i)], pMin, seatSize_, a);
    else
      dl->AddRectFilled(ImVec2(pMin.x + seatSize_ * 0.2f, pMin.y + seatSize_ * 0.25f),
                        ImVec2(pMin.x + seatSize_ * 0.8f, pMin.y + seatSize_ * 0.9f),
                        Theme::ToU32(ImVec4(0.1f, 0.12f, 0.16f, 0.45f), a), seatSize_ * 0.12f);
    DrawDesk(dl, center, cell, seatSize_, taken, a);
    const float dh = cell * 0.12f;
    const ImVec2 d0(center.x - cell * 0.45f, center.y + seatSize_ * 0.32f);
    if (!taken) continue;

    // The seat's status bar: holiday, else study, else low energy.
    const Employee& e = EmployeeLists::MyEmployees[static_cast<size_t>(i)];
    // -1 means that no bar is due; such a seat also gets no click area and no holiday button.
    float fill = -1;
    ImVec4 color;
    if (e.holiday_total > 0) {
      fill = static_cast<float>(e.holiday_spent) / static_cast<float>(e.holiday_total);
      color = Theme::Palette::Research;
    } else if (e.study >= 0) {
      // Without a required amount the bar stays empty instead of dividing by zero.
      fill = e.study_needed > 0 ? static_cast<float>(e.study_spent) / static_cast<float>(e.study_needed) : 0.0f;
      color = Theme::Palette::Accent;
    } else if (e.energy < 30) {
      // Energy 25 gives a quarter bar in orange. The limits are strict, so exactly 20 already
      // takes the second colour and exactly 10 the darkest.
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
    // The click area is 16 pixels high around an 8 pixel bar, so it is easier to hit.
    ImGui::SetCursorScreenPos(ImVec2(b0.x, b0.y - 4));
    // Every seat uses the same button label; the pushed index keeps their ImGui ids distinct.
    ImGui::PushID(i);
    // Only the low energy bar reacts to clicks. The button comes first in the condition, so it is
    // submitted for holiday and study bars as well.
    if (ImGui::InvisibleButton("##seat", ImVec2(b1.x - b0.x, 16)) && e.holiday_total <= 0 && e.study < 0)
      ClickLowEnergy(i);
    Seat& s = SeatAt(i);
    // The flag can still be set when a holiday or study begins, so the state is checked again
    // here. Reading it after the click shows the button in the same frame.
    if (s.holidayButton && e.holiday_total <= 0 && e.study < 0) {
      ImGui::SetCursorScreenPos(ImVec2(center.x - 50, b1.y + 4));
      if (ImGui::Button(Shaped(StaffUi::Cap("holiday").c_str()), ImVec2(100, 0))) HolidayClick(i);
    }
    ImGui::PopID();
  }

  // Bubbles over the seats.
  ImFont* font = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  for (const Bubble& b : bubbles_) {
    // A bubble may outlive a change to a smaller office; its seat then has no position and it is
    // skipped.
    if (b.seat >= static_cast<int>(seatPositions_.size())) continue;
    const ImVec2 start = seatPositions_[static_cast<size_t>(b.seat)];
    const float grow = std::min(b.time / b.duration, 1.0f);
    float scale = ApplyEase(Ease::Elastic, grow);
    const float shrinkStart = b.duration * 1.25f;
    // For a duration of 0.8 shrinking starts at 1.0. At 1.2 BackIn(0.5) is about -0.09, so the
    // bubble is slightly larger than before, and at 1.4 it reaches zero.
    if (b.time > shrinkStart) scale *= 1.0f - BackIn(std::min((b.time - shrinkStart) / (b.duration * 0.5f), 1.0f));
    // A negative scale would give a negative radius and font size.
    scale = std::max(scale, 0.0f) * sizeMultiplier;
    // Movement follows growth only, so the bubble keeps its place while it waits and shrinks.
    const float move = ApplyEase(Ease::Elastic, grow);
    const ImVec2 c(start.x + b.addX * sizeMultiplier * move, start.y - b.rise * sizeMultiplier * move);
    const float r = 18.0f * scale;
    if (r < 1.0f) continue;
    const ImVec4 col = b.type == 0 ? Theme::Palette::Accent : Theme::Palette::Research;
    dl->AddCircleFilled(c, r, Theme::ToU32(col, a), 24);
    const std::string t = std::to_string(b.amount);
    const float fs = font->FontSize * scale * 0.9f;
    const ImVec2 ts = font->CalcTextSizeA(fs, 1e9f, 0, Shaped(t.c_str()));
    dl->AddText(font, fs, ImVec2(c.x - ts.x * 0.5f, c.y - ts.y * 0.5f), IM_COL32(10, 14, 22, 255), Shaped(t.c_str()));
  }
}
