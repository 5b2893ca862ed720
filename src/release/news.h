// The rivals' side of the market: the yearly release calendar, checked once a
// game day from the day tick; each due presentation releases one product per
// series taking part (shaped from the rival's technology, assembled from
// parts for laptops and PCs, named, priced, rated and put in the market
// catalogue) and is written to the news feed. A new game's first release puts
// the whole calendar on the market at once. The object also keeps the pool of
// contract multipliers that the laptop and PC assembly draws from.
//
// One object lives on the game screen (`Instance`).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "market/components_presentation.h"
#include "platform/routine.h"
#include "release/rival_assembly.h"

struct DayTickSteps;
class CopiesPanel;
class Presentation;

class News {
 public:
  static inline News* Instance = nullptr;

  // What the rivals need from parts of the game built elsewhere; empty hooks
  // do nothing (a purchase request without one is refused).
  struct Hooks {
    // PartnershipController.RequestPartnership: answers 0 (refused) or the agreed multiplier.
    std::function<Task<float>(int company, int officeID, int id, int64_t copies, float wanted, float minimum,
                              bool isPc)>
        requestPartnership;
    std::function<void()> closePartnership;       // PartnershipController.ClosePartnership
    std::function<void()> forceClosePartnership;  // PartnershipController.ForceClosePartnership
    // FinanceController.UpgradeCompaniesTechnologies: raises a rival's levels
    // of a kind toward a technology rate; answers the raised levels.
    std::function<std::vector<int32_t>(int company, int office, std::vector<int32_t> levels, int target)>
        upgradeCompaniesTechnologies;
    // Whether the news app is unlocked (setting "AppUnlocked<appID>").
    std::function<bool()> appUnlocked;
    // An app notification of the news app; clicking it opens feed item `item`.
    std::function<void(const std::string& text, int item)> showNotification;
    // The feed list shows item `item` at its top: the player's presentation
    // at once, the others in the frame after they were written.
    std::function<void(int item)> feedAddNew;
  };
  Hooks hooks;
  // Extra lines in the debug log (set by hand; no step of the game sets it).
  bool debug = false;

  News();
  ~News();
  News(const News&) = delete;
  News& operator=(const News&) = delete;

  // Fills the day tick's rival steps: the daily check, whether a day may
  // wait for the player, and the calendar's reset at the year's end.
  void ConnectDayTick(DayTickSteps& steps);
  // The player's presentations and new memory types go to the feed.
  void ConnectRelease(CopiesPanel& copies, Presentation& presentation);

  // When the game screen starts: the calendar position from "ReleaseId",
  // and the first release when this save has not had it (run on `scheduler`).
  void Start(Scheduler& scheduler);
  // Each frame: the feed rows written since the last frame, and the contract pool.
  void Update();

  // The day tick's step with the new date's month and day.
  Task<void> DailyUpdate(int month, int day);
  // Whether DailyUpdate(month, day) will present a laptop or PC whose
  // assembly may wait for the player's answer to a purchase request.
  bool MayWait(int month, int day) const;
  // Runs calendar entry `presentationID`.
  Task<void> MakePresentation(int presentationID);
  // The whole calendar at once, parts first, then laptops and PCs.
  Routine FirstReleaseCompetitors();
  // Releases one product of series `release`.
  Task<void> ReleaseComponent(ComponentRelease release, std::string releaseDate, float maxPerformanceMult);
  // The product's name; advances the series' counter.
  static std::string GetComponentName(const ComponentRelease& release, const std::vector<int32_t>& values);
  // The next value of the contract pool (0.75..1.1).
  float GetContractValue();
  // The year's end: the calendar starts again from its first entry.
  void ResetCalendar();

  // Mean sales strength of a rival's products on sale (popularity x price x
  // rating), at least 1; the sum saturates.
  static int32_t RevenueValue(int company);

  // The feed's writers that other parts of the game call.
  void AddPlayerPresentationNew(const std::vector<int>& officeIds, const std::vector<int>& componentIds);
  void AddRamTypeNew(int ramType, int company);

  // The feed rows waiting for the next frame.
  int NewsOnUpdate() const { return _newsOnUpdate; }
  int ReleaseID() const { return releaseID; }
  bool FirstReleaseRunning() const { return _firstRelease; }
  size_t ContractPoolSize() const { return _contractValues.size(); }

  static constexpr size_t kContractPoolSize = 10000;

 private:
  void SetReleaseDate();
  void TopUpContractPool();
  bool ShowsNotifications() const;

  int releaseID = 0;
  int releaseDay = 0;
  int releaseMonth = 0;
  bool _firstRelease = false;
  bool _techUpgraded = false;
  int _amount = 0;
  int _newsOnUpdate = 0;
  std::deque<float> _contractValues;
  bool _getContractMult = true;
  Scheduler* scheduler_ = nullptr;
  Scheduler::RoutineId firstReleaseId_ = 0;
  RivalAssembly assembly_;
};
