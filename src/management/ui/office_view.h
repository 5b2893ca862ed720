// The office on the main screen: the room of the company's office level
// (each level its own, larger office with more windows and furniture), a
// desk per seat of the office, the person hired for that seat at it, a small status bar under each desk (low energy,
// study or holiday progress) with a quick holiday button, and the floating
// bubbles of the development and research points each person produced today.
// Fed by the staff's point hook; draws into any rectangle the screen gives it.
#pragma once

#include <imgui.h>

#include <utility>
#include <vector>

class Employees;

class OfficeView {
 public:
  // Sets the staff's point hook to this view (and clears it when destroyed).
  explicit OfficeView(Employees& staff);
  ~OfficeView();
  OfficeView(const OfficeView&) = delete;
  OfficeView& operator=(const OfficeView&) = delete;

  // Bubbles for seat `seat`: development and research amounts (0 shows none).
  // Seats beyond the office's desks make points without bubbles.
  void GeneratePoints(int seat, int devAmount, int resAmount);
  // Advances the bubbles and the holiday buttons by the real frame time.
  void Update(float deltaSeconds);
  // Draws the office into the rectangle at `min` of `size` pixels.
  void Draw(ImVec2 min, ImVec2 size);
  // The room of office level `level` (0..9) with its empty desks, as the
  // upgrades app previews it.
  static void DrawPreview(ImDrawList* dl, ImVec2 min, ImVec2 size, int level, float alpha);

  // A tap on a seat's indicator shows its holiday button (again: hides it);
  // it hides itself after 5 s. The button sends the person on holiday.
  void ClickLowEnergy(int seat);
  void HolidayClick(int seat);

  // Scale of the bubbles of this office.
  float sizeMultiplier = 1.0f;
  size_t BubbleCount() const { return bubbles_.size(); }
  bool HolidayButtonShown(int seat) const {
    return seat >= 0 && seat < static_cast<int>(seats_.size()) && seats_[static_cast<size_t>(seat)].holidayButton;
  }

 private:
  struct Bubble {
    int seat = 0;
    int type = 0;  // 0 development, 1 research
    int amount = 0;
    float addX = 0;
    float rise = 60;
    float duration = 1;
    float time = 0;
  };
  struct Seat {
    bool holidayButton = false;
    float buttonTime = 0;
  };
  Employees& staff_;
  std::vector<Bubble> bubbles_;
  std::vector<Seat> seats_;
  std::vector<ImVec2> seatPositions_;  // last drawn, for the bubbles
  float seatSize_ = 60.0f;
  Seat& SeatAt(int seat);

  // The room of `level` inside the rectangle; answers the floor where the
  // desks stand (its min and max).
  static std::pair<ImVec2, ImVec2> DrawRoom(ImDrawList* dl, ImVec2 min, ImVec2 size, int level, float alpha);
  // Rows and columns of `seats` desks.
  static std::pair<int, int> Grid(int seats);
  // A desk with its monitor under a seat's centre; `lit` lights the screen.
  static void DrawDesk(ImDrawList* dl, ImVec2 center, float cell, float seatSize, bool lit, float alpha);
};
