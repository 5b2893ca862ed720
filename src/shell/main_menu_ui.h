// The main menu's logic: its notices (the logo hint, the cloud-too-big
// notice, the cloud icon), the reveal of its parts after the intro, the
// first-run language panel, the sign-in buttons and what its buttons do. The
// main-menu view draws from the state kept here and calls these operations
// on clicks; the notices can be raised from anywhere, also while no menu
// exists, and then show when the next menu starts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/routine.h"
#include "platform/value_tween.h"
#include "state/value_types.h"

class MainMenuUI {
 public:
  // The menu of the screen shown; nullptr on the other screens.
  static MainMenuUI* Instance;
  // True while the first-run language panel is open.
  static bool FirstOpen;
  // Notices raised while no menu existed, shown by the next menu that starts.
  static bool _showLogoNotLoaded;
  static bool _showSaveFileTooBig;

  // Menu button ids of MenuButtonClick.
  static constexpr int kContinue = 0;
  static constexpr int kNewGame = 1;
  static constexpr int kRivalNames = 2;
  static constexpr int kSaveSlots = 3;
  static constexpr int kSettings = 4;

  // The creation step: sets Instance, the black cover opaque.
  MainMenuUI();
  // Clears Instance and drops the sign-in subscription.
  ~MainMenuUI();
  MainMenuUI(const MainMenuUI&) = delete;
  MainMenuUI& operator=(const MainMenuUI&) = delete;

  // The start step: uncovers the menu, shows pending notices and follows the
  // sign-in state. With `withIntro` the reveal routine runs (the menu's parts
  // appear after the intro); otherwise they show at once.
  void Start(bool withIntro);
  // One frame of real time: fades and the menu's routines.
  void Update(float dt);

  // ---- Buttons ----
  // Opens a part of the menu by the button's id (see the k* ids).
  void MenuButtonClick(int id);
  void InfoClick();
  // The button drawn as the one to press: "Continue" while there is a game to
  // continue, "New game" on a profile without one.
  static int HighlightedButton();
  // Opens the game's store page.
  void RatingClick();
  // Saves, writes the cloud copy, quits.
  void QuitButtonClick();
  void CloseLanguagePanel();

  // ---- Called from elsewhere ----
  // Flashes the cloud icon in the success or the failure colour.
  void ShowCloudSaveIcon(bool success);
  // The hint that a slot's logo failed to load; remembered while no menu exists.
  static void ShowLogoNotLoaded();
  // The notice that the cloud copy was too large to write; remembered likewise.
  static void ShowSaveFileTooBig();
  // The store's notices about the profile (Data::Notices: an unreadable
  // store, settings or slot, a cloud copy kept aside, refused or not written
  // over) join the notice panel, which opens; raised during play, they show
  // when the next menu starts.
  void PullStorageNotices();
  void CloseStorageNotices();
  // Whether a cloud write was held, so the panel offers the choice.
  bool CloudWriteHeldNotice() const;
  // The player's choice: this profile is written over the cloud copy now.
  void UseThisProfileForCloud();
  void ShowLanguageAfterSplash();
  void ShowLanguagePanel();
  struct Fade;
  // Opens a menu group (0.25 s fade) unless the first-run language panel is
  // open. The group must live as long as the menu.
  void ShowCgAfterLanguage(Fade& cg);
  void ShowPollAfterSplash() { _showPoll = true; }
  // Shows or hides the sign-in and cloud buttons for the sign-in state.
  void ChangeAuthStatus(bool signedIn);

  // What the screen does for a button: open a panel (new game, info...), or
  // continue the current slot (Initialization::OnPlayClick). The view sets
  // these; unset, the button does nothing.
  std::function<void(int id)> openPanel;
  std::function<void()> onPlayClick;
  // The store page the rating button opens.
  static std::string RatingUrl();

  // ---- What the view draws ----
  struct Fade {
    bool active = false;
    float alpha = 0;
    ValueTween<float> tween;
  };
  bool _showLanguage = false;
  bool _showPoll = false;
  Fade blackHider;          // the black cover at the menu's start
  bool splashPanel = true;  // the intro, removed by the reveal
  Fade menuGroups;          // the menu's parts
  Fade logoHint;            // "< " + the logo_not_loaded text
  std::string logoNotLoadedText;
  Fade saveFileTooBigPanel;
  Fade storageNoticePanel;
  std::vector<std::string> storageNotices;  // text keys, in the order raised
  Fade languagePanel;
  Fade pollPanel;
  bool cloudSaveIconActive = false;
  Color cloudSaveIconColor{1, 1, 1, 0};
  Color cloudSaveSuccessColor{0.35f, 0.85f, 0.55f, 1.0f};
  Color cloudSaveFailColor{0.95f, 0.35f, 0.35f, 1.0f};
  bool cloudSaveButtons = false;
  bool androidSignInButton = false;
  bool iphoneSignInButton = false;
  // Opened by InfoClick; the view draws it and closes it.
  bool infoPanel = false;

  Scheduler& Routines() { return routines_; }

 private:
  Routine ShowMenu();
  Routine LogoHintRoutine();
  Routine CloudIconRoutine(Color target);
  void ShowLogoHint();
  void OpenCG(Fade& f, float time = 0.25f);
  void CloseCG(Fade& f, float time = 0.25f);
  void Track(Fade& f);

  Scheduler routines_;
  ValueTween<Color> cloudTween_;
  std::vector<Fade*> fades_;
  Subscription authSubscription_;
  bool started_ = false;
};
