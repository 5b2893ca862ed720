// The Employees app window: three sections (my staff, free candidates, the
// paid search), one large card at a time with a strip of portraits to pick
// from, and the staff operations on the card: hire, fire (two presses, the
// first shows the compensation), study courses and holidays. The side panel
// shows the office seats, the salary bill, the team's average skills and the
// automatic-holiday threshold. Only presentation state lives here; every
// rule is in Employees.
#pragma once

#include <optional>

#include "management/employee.h"
#include "shell/app.h"
#include "ui_kit/widgets.h"

class Employees;

class EmployeesApp : public App {
 public:
  explicit EmployeesApp(Employees& staff);

  void Start() override;
  void Open() override;
  void OpenInfo() override;
  void Draw() override;
  void DrawInfo() override;

  // Switches the section (0 staff, 1 free candidates, 2 paid search); ignored
  // during the short lock after a change.
  void SelectSection(int id);
  // Turns the card by `step` (-1, +1; 0 refreshes), clamped at both ends.
  void ChangePage(int step);
  // The card's buttons.
  void HireEmployee();
  void FireEmployee();
  void OpenStudy();
  void CloseStudy();
  void OpenPayedSearchEmployees();

  // The pager's "card / cards" text; "0 / 0" once the list is empty.
  std::string PagerText() const;
  // Why the hire button is off (the office is full), or empty while it works.
  std::string HireBlockedText() const;

  // Presentation state, readable for tests.
  int _selectedSection = -1;
  int _selectedEmployee = 0;
  bool _actionMade = false;
  bool _payedSearchListOpened = false;
  bool _fireCompensationShown = false;
  bool _studyOpen = false;
  float _delay = 0.0f;
  // The person just hired or fired, shown with their mark until the page turns.
  std::optional<Employee> _markedEmployee;
  bool _markedHired = false;
  std::string infoText;

 private:
  Employees& staff_;
  float signature_ = -1.0f;     // 0..1 while the signature is drawn
  float capacityFlash_ = 0.0f;  // red flash of the seat count
  SliderState vacationSlider_;
  SliderState searchSlider_;
  SliderButtons vacationButtons_, searchButtons_;
  SliderSound sliderSound_;

  const Employee* ShownEmployee() const;
  int ListCount() const;
  void DrawSidebar(float width, float height);
  void DrawSectionButton(int id, const char* label, int count, float width);
  void DrawStrip(float width);
  void DrawCard(float width, float height);
  void DrawCardDetails(const Employee& e, float width);
  void DrawStudyPanel(const Employee& e, float width);
  void DrawActions(const Employee& e, float width);
  void DrawPager(float width);
  void DrawSearchSettings(float width, float height);
  void DrawEmpty(float width, float height);
};
