// The company's staff: making new people (the first employee of a game, free
// candidates every week and the paid search), the daily work that turns the
// staff into development and research points, and the operations the
// Employees app offers the player (hire, fire, study, holiday, the paid
// search budget). One object lives with the game screen and is reached
// through Instance; the generators and sums that need no object are static.
//
// The three lists themselves are EmployeeLists' (employee_lists.h): the
// staff and the free and paid-search candidates.
//
// What this object needs from the screen (point bubbles, notifications,
// expense lines, experience on the level track) goes through Hooks; an empty
// hook does nothing, which is what tests and the headless game want.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "management/employee.h"
#include "management/employee_lists.h"

struct DayTickSteps;
struct FinanceHooks;

class Employees {
 public:
  // The Employees app's slot on the taskbar.
  static constexpr int kAppId = 3;
  // Candidate lists keep this many people, newest first.
  static constexpr size_t kMaxCandidates = 20;
  // Gems it costs to sign a candidate who has a special skill.
  static constexpr int kSpecialSkillGems = 10;

  // The staff of the game screen, or nullptr.
  static inline Employees* Instance = nullptr;

  // Text keys of the special skills (each text has one {0} for the value).
  static inline const std::array<std::string, 4> SPECIAL_SKILLS_KEYS = {"development_boost", "researches_boost",
                                                                        "power_boost", "hacker_attack_defence"};
  // How much each point of a special skill raises the salary.
  static constexpr std::array<float, 4> SPECIAL_SKILL_SALARY_FACTORS = {0.1f, 0.1f, 0.02f, 0.03f};
  // Research and development points by game mode (normal, easy, hard).
  static constexpr std::array<float, 3> _researchPointsDifficultyMultipliers = {1.0f, 1.5f, 0.8f};
  static constexpr std::array<float, 3> _devPointsDifficultyMultipliers = {1.0f, 1.1f, 0.85f};

  // The name tables: first names by gender and family names (none empty).
  static const std::vector<std::string> menNames;
  static const std::vector<std::string> womenNames;
  static const std::vector<std::string> families;

  // What the staff asks of the screen. Every hook may be empty.
  struct Hooks {
    // Point bubbles over office seat `seat` (rounded amounts of one employee).
    std::function<void(int seat, int devAmount, int resAmount)> generatePoints;
    // The main screen shows development job `d` as finished.
    std::function<void(int d)> developmentFinished;
    // A plain notification (title text key, text already built).
    std::function<void(const std::string& titleKey, const std::string& text)> showNotification;
    // A notification of the Employees app whose click opens the app.
    std::function<void(const std::string& textKey)> showAppNotification;
    // An expense line: title text, amount.
    std::function<void(const std::string& title, int64_t amount)> showExpenses;
    // Experience on the level track.
    std::function<void(int amount)> addXp;
    // The office seats changed (a holiday was granted): redraw them.
    std::function<void()> refreshOffice;
  };
  Hooks hooks;

  // Makes this the Instance. The staff-energy multiplier starts at 1.
  Employees();
  // Clears Instance and the day-tick hooks it filled.
  ~Employees();
  Employees(const Employees&) = delete;
  Employees& operator=(const Employees&) = delete;

  // Fills the day tick's staff and history steps (daily and weekly staff,
  // weekly, monthly and yearly statistics) with this object's steps.
  void ConnectDayTick(DayTickSteps& steps);
  // Lets the monthly finances read the salary bill (GetTotalSalary).
  static void ConnectFinance(FinanceHooks& hooks);

  // ---- Making people -------------------------------------------------------

  // A new record with every draw of a new person: potentials from the age,
  // a rare special skill, the salary, full energy and a first research delay.
  static Employee CreateEmployee(const std::string& name, float development, float researching, int age, int portrait,
                                 int skill, float skillPower);
  // Monthly salary in whole thousands, 10,000..15,000,000 (one random draw).
  static int32_t GetSalary(int developing, int research, int age, bool hasSkill, float skillPower, int specialSkill,
                           int specialSkillValue);
  // "First Family"; gender 0 draws a man's first name, any other a woman's.
  static std::string GetRandomName(int gender);
  // The first employee of a game (always a processor specialist) and the first
  // five free candidates. The first employee joins only an empty staff.
  static void StartEmployeesGeneration();
  // One new free candidate at the front of the free list (at most 20 kept).
  static void AddFreeSearchEmployee();
  // One new paid-search candidate for a search effectiveness of 1..100.
  static void AddPayedSearchEmployee(int effectivity);

  // Makes a record read from a save safe to show and use: portrait 0 or 1,
  // specialisation -1..9, special skill -1..3 with a positive value (else
  // none), energy and skills finite, age and the day counters within sound
  // ranges. Answers true when anything changed.
  static bool NormaliseRecord(Employee& e);
  // The start-up pass over the three lists: NormaliseRecord on every record
  // and candidates already marked hired (older saves kept a copy of each hire
  // in the candidate list) leave the candidate lists.
  static void NormaliseLists();

  // The game screen's start step: normalisation, the first people of a new
  // game ("EmployeesGenerated"), and the automatic-holiday setting written.
  void Start();
  // How often Start has run: once per game screen.
  int StartCount() const { return _startCount; }

  // ---- The working day ------------------------------------------------------

  // One day of work: growth, study, holiday and energy of every employee,
  // research points, and development points for a due OS patch, else a due
  // governmental order, else shared equally by the running jobs.
  void DailyUpdate();
  // Once a week: hiring reminder, a new free candidate, the paid search.
  void WeeklyUpdate();
  // Job `d` gets all the points it needs and is marked finished.
  void FinishDevelopment(int d);
  // Today's multiplier of every employee's energy drain (power boosts).
  float TeamEnergyMult() const { return _teamEnergyMult; }

  // ---- The app's operations -------------------------------------------------

  // The list shown by app section 0 (staff), 1 (free) or 2 (paid search); null otherwise.
  static std::vector<Employee>* List(int section);
  // Employees the office holds ("OfficeCapacity"; without it, the capacity of
  // the current office level).
  static int OfficeCapacity();
  static bool OfficeFull();

  enum class HireResult { Hired, OfficeFull, NotEnoughGems, NoCandidate };
  // Signs candidate `index` of section 1 or 2: needs a free seat and, for a
  // special skill, 10 gems. The person moves to the end of the staff.
  HireResult HireEmployee(int section, int index);
  // Five monthly salaries (ten in hard mode), as 64-bit dollars.
  static int64_t FireCompensation(const Employee& e);
  // Pays the compensation and lets staff member `index` go; false when the
  // money is short or the index is wrong (then nothing changes).
  bool FireEmployee(int index);

  // Days of holiday the employee needs to be rested: (100 - energy) x (age + 10) / 350.
  static int HolidayDays(const Employee& e);
  // Sends staff member `index` on holiday now (energy 100 at once).
  bool EmployeeHoliday(int index);

  // One study course for one employee: course ids 0..2 add 3/5/10 to
  // development, 3..5 the same to research.
  struct StudyCourse {
    int id = 0;
    int add = 0;
    int64_t money = 0;
    int weeks = 1;
  };
  static constexpr std::array<int, 6> kCourseAdds = {3, 5, 10, 3, 5, 10};
  static StudyCourse PriceCourse(const Employee& e, int id);
  // Whether course `id` is offered: the skill still has room for its gain.
  static bool CourseOffered(const Employee& e, int id);
  // Whether the study button shows: working, no study cooldown, room to grow.
  static bool CanStudy(const Employee& e);
  // Pays and starts course `id` for staff member `index`; false when refused.
  bool ConfirmStudy(int index, int id);

  // The automatic-holiday slider: stores "AutoVacation".
  static constexpr int kMaxAutoVacation = 50;
  void SettingsVacationSliderChanged(float value);
  // The paid-search slider (0..100): stores the weekly budget (its percent of
  // the cap, whole thousands) and the effectiveness.
  void PayedSearchSliderChanged(float slider);
  // trunc(slider^0.8 x 2.52): 2 at 1, 15 at 10, 57 at 50, 100 at 100.
  static int GetEffectiveness(float slider);
  // The weekly budget cap of the paid search (the marketing budget's cap).
  static int64_t PayedSearchMaxExpenses();

  // The monthly salary bill of the staff.
  static int64_t GetTotalSalary();
  // Mean development (true) or research skill of the staff; 0 without staff.
  static float GetAverageSkill(bool development);

 private:
  int _startCount = 0;
  float _teamEnergyMult = 1.0f;
  DayTickSteps* _steps = nullptr;

  static void InsertCandidate(std::vector<Employee>& list, Employee e);
  static int RunningJobs();
};
