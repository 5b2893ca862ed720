// The game screen: the company's desktop. It creates the screen's managers
// (the hub, the clock, the money) and its apps, runs them every frame, and
// draws the desktop behind the app windows: the wallpaper, the top bar with
// the company, its balance and the date, and the taskbar.
#pragma once

#include <imgui.h>

#include <functional>
#include <memory>

#include "shell/scene_controller.h"
#include "ui_kit/animations.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/navigation.h"

class UIController;
class AppsManager;
class TimeController;
class FinanceController;
class Employees;
class Learning;
class EmployeesApp;
class LearningApp;
class Upgrades;
class UpgradesApp;
class OfficeView;
class Rating;
class BenchmarksController;
class News;
class PartnershipController;
class PartnershipPanel;
class DesktopView;
class CopiesPanel;
class Creation;
class CreationApp;
class Presentation;
class PresentationScreen;
class Marketing;
class MarketingApp;
class StatisticsApp;
class Factory;
class FactoryShopsView;
class DailyQuests;
class PathToGlory;
class PathToGloryApp;
class CompaniesRating;
class CompaniesRatingApp;
class CreatedList;
class CreatedListApp;
class NewsApp;
class BenchmarksApp;
class RandomEvents;
class RandomEventsPanel;
class MiniGamesController;
class HackerAttackView;
class GemGamesPanel;
class LeaderboardsController;
class LeaderboardsPanel;
class TrainingController;
class InvitationController;
class InvitationPanel;
class TutorialView;
class GameTesting;
class OSPreview;
class DevicePower;
class ShopController;
class ShopApp;
class Achievements;
class AchievementsApp;
class Sandbox;
class SandboxApp;
class ToolsLayer;

class GameScreen : public Screen {
 public:
  // The creation step: every manager and app of the screen.
  GameScreen();
  // Destroys the apps and managers; each clears its Instance.
  ~GameScreen() override;
  void Start() override;
  void Frame(float dt) override;
  // The office drawn in the middle of the desktop.
  OfficeView& Office() { return *office_; }

 private:
  // The constructor's steps, one per subsystem, in the order it runs them.
  void MakeHubAndClock();
  void ConnectStaff();
  void ConnectRivalsAndNews();
  void ConnectDesigner();
  void ConnectRelease();
  void ConnectStaffApps();
  void ConnectUpgrades();
  void ConnectCompanies();
  void ConnectOfficeAndMarketing();
  void ConnectFactory();
  void ConnectProductLists();
  void ConnectRewards();
  void ConnectAppsManager();
  void ConnectDesktop();
  void ConnectRandomEvents();
  void ConnectTutorial();
  void ConnectInvitation();
  void ConnectGameTester();
  void ConnectOs();
  void ConnectTools();
  void Draw(float dt);
  // The in-game system's desktop into a screen of the interface.
  void DrawOsPreview(ImVec2 min, ImVec2 max, float rounding);

  // First: the screen's focus scopes use it as they are made.
  InputController input_;
  Animations animations_;
  AudioController audio_{routines_};
  std::unique_ptr<UIController> ui_;
  std::unique_ptr<TimeController> time_;
  std::unique_ptr<FinanceController> finance_;
  std::unique_ptr<Employees> employees_;
  std::unique_ptr<Learning> learning_;
  std::unique_ptr<Rating> rating_;
  std::unique_ptr<BenchmarksController> benchmarks_;
  std::unique_ptr<PartnershipController> partnership_;
  std::unique_ptr<News> news_;
  std::unique_ptr<Creation> creation_;
  std::unique_ptr<CreationApp> creationApp_;
  std::unique_ptr<CopiesPanel> copies_;
  std::unique_ptr<Presentation> presentation_;
  std::unique_ptr<PresentationScreen> presentationScreen_;
  std::unique_ptr<EmployeesApp> employeesApp_;
  std::unique_ptr<LearningApp> learningApp_;
  std::unique_ptr<Upgrades> upgrades_;
  std::unique_ptr<UpgradesApp> upgradesApp_;
  std::unique_ptr<CompaniesRating> companies_;
  std::unique_ptr<CompaniesRatingApp> companiesApp_;
  std::unique_ptr<CreatedList> createdList_;
  std::unique_ptr<CreatedListApp> createdListApp_;
  std::unique_ptr<OfficeView> office_;
  std::unique_ptr<Marketing> marketing_;
  std::unique_ptr<MarketingApp> marketingApp_;
  std::unique_ptr<StatisticsApp> statisticsApp_;
  std::unique_ptr<Factory> factory_;
  std::unique_ptr<FactoryShopsView> factoryShopsView_;
  std::unique_ptr<NewsApp> newsApp_;
  std::unique_ptr<BenchmarksApp> benchmarksApp_;
  std::unique_ptr<DailyQuests> wallet_;
  std::unique_ptr<PathToGlory> levelTrack_;
  std::unique_ptr<PathToGloryApp> levelTrackApp_;
  std::unique_ptr<ShopController> shop_;
  std::unique_ptr<ShopApp> shopApp_;
  std::unique_ptr<Achievements> achievements_;
  std::unique_ptr<AchievementsApp> achievementsApp_;
  std::unique_ptr<Sandbox> sandbox_;
  std::unique_ptr<SandboxApp> sandboxApp_;
  std::unique_ptr<AppsManager> apps_;
  std::unique_ptr<DesktopView> desktop_;
  std::unique_ptr<PartnershipPanel> partnershipPanel_;
  std::unique_ptr<MiniGamesController> miniGames_;
  std::unique_ptr<RandomEvents> randomEvents_;
  std::unique_ptr<RandomEventsPanel> randomEventsPanel_;
  std::unique_ptr<HackerAttackView> hackerView_;
  std::unique_ptr<GemGamesPanel> gemGames_;
  std::unique_ptr<LeaderboardsController> leaderboards_;
  std::unique_ptr<LeaderboardsPanel> leaderboardsPanel_;
  std::unique_ptr<TrainingController> training_;
  std::unique_ptr<TutorialView> tutorialView_;
  std::unique_ptr<InvitationController> invitation_;
  std::unique_ptr<InvitationPanel> invitationPanel_;
  std::unique_ptr<GameTesting> gameTesting_;
  // The in-game operating system's desktop, shown in the devices' screens.
  std::unique_ptr<OSPreview> osPreview_;
  DevicePower* osPower_ = nullptr;  // the device whose screen shows it
  std::unique_ptr<ToolsLayer> tools_;
};
