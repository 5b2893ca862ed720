/*
 * Turns calls and sign-in events into plain fields for the view to draw, and moves those fields
 * over time. Starting a fade registers it in fades_, and Update then writes the tween's value into
 * its alpha; timed sequences are routines driven by the same Update. Before Start, the static Show
 * functions only set flags, which Start picks up. Storage notices wait in Data instead and are
 * pulled at Start and on later frames.
 */
#include "shell/main_menu_ui.h"

#include <algorithm>

#include "platform/device.h"
#include "platform/game_service.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/social_platforms_controller.h"

MainMenuUI* MainMenuUI::Instance = nullptr;
bool MainMenuUI::FirstOpen = false;
bool MainMenuUI::_showLogoNotLoaded = false;
bool MainMenuUI::_showSaveFileTooBig = false;

MainMenuUI::MainMenuUI() {
  FirstOpen = false;
  Instance = this;
  // The cover hides the menu while it sets itself up, unless the game
  // reports itself ready before the menu.
  blackHider.active = !CustomMath::Initialized;
  blackHider.alpha = 1.0f;
  for (Fade* f :
       {&blackHider, &menuGroups, &logoHint, &saveFileTooBigPanel, &storageNoticePanel, &languagePanel, &pollPanel})
    Track(*f);
}

// Instance is cleared only while it still points here, so a newer menu that has already registered
// itself stays registered.
MainMenuUI::~MainMenuUI() {
  routines_.StopAll();
  authSubscription_.Reset();
  if (Instance == this) Instance = nullptr;
}

void MainMenuUI::OpenCG(Fade& f, float time) {
  Track(f);
  // Alpha restarts at 0 only for an inactive group; one still fading out climbs from where it
  // stands.
  if (!f.active) {
    f.active = true;
    f.alpha = 0;
  }
  f.tween.Start(1.0f, time);
}

void MainMenuUI::CloseCG(Fade& f, float time) {
  Track(f);
  // The group stays active until the fade ends, so it is still drawn meanwhile. The callback holds
  // a reference, so the Fade must outlive its tween.
  f.tween.Start(0.0f, time, 0, Ease::Smooth, [&f] { f.active = false; });
}

void MainMenuUI::Start(bool withIntro) {
  started_ = true;
  // The cover waits half a second, then fades away.
  if (blackHider.active) blackHider.tween.Start(0.0f, 0.5f, 0.5f, Ease::Smooth, [this] { blackHider.active = false; });
  if (_showLogoNotLoaded) {
    _showLogoNotLoaded = false;
    ShowLogoHint();
  }
  if (_showSaveFileTooBig) {
    _showSaveFileTooBig = false;
    OpenCG(saveFileTooBigPanel);
  }
  PullStorageNotices();
  authSubscription_ = GameService::Current().OnAuthAction.Subscribe([this](bool b) { ChangeAuthStatus(b); });
  ChangeAuthStatus(SocialPlatformsController::Authentificated);
  if (withIntro) {
    routines_.Start(ShowMenu());
  } else {
    splashPanel = false;
    menuGroups.active = true;
    menuGroups.alpha = 1.0f;
  }
}

// Lists each Fade once, since a second entry would advance its tween twice a frame. The list keeps
// addresses, so a tracked Fade must not move.
void MainMenuUI::Track(Fade& f) {
  if (std::find(fades_.begin(), fades_.end(), &f) == fades_.end()) fades_.push_back(&f);
}

void MainMenuUI::Update(float dt) {
  if (started_) PullStorageNotices();
  // Tweens advance before the routines, so a fade started by a routine takes its first step in the
  // next frame.
  for (Fade* f : fades_) f->tween.Advance(dt, f->alpha);
  cloudTween_.Advance(dt, cloudSaveIconColor);
  routines_.Update(dt);
}

Routine MainMenuUI::ShowMenu() {
  menuGroups.active = true;
  menuGroups.alpha = 0;
  co_await WaitSeconds(4.0f);
  splashPanel = false;
  // The language panel wins over the poll and holds the menu groups back until CloseLanguagePanel
  // clears the flag. The poll holds nothing back.
  if (_showLanguage) {
    languagePanel.active = true;
    languagePanel.alpha = 1.0f;
    while (_showLanguage) co_await NextFrame();
  } else if (_showPoll) {
    pollPanel.active = true;
    pollPanel.alpha = 1.0f;
  }
  menuGroups.tween.Start(1.0f, 0.25f);
}

void MainMenuUI::MenuButtonClick(int id) {
  switch (id) {
    case kContinue:
      // The new-game flow owns Continue (the version check, the rivals' start).
      if (onPlayClick) onPlayClick();
      break;
    case kNewGame:
    case kRivalNames:
    case kSaveSlots:
    case kSettings:
      if (openPanel) openPanel(id);
      break;
    default:
      break;
  }
}

void MainMenuUI::InfoClick() { infoPanel = true; }

std::string MainMenuUI::RatingUrl() {
  return "https://play.google.com/store/apps/details?id=" + Device::ApplicationIdentifier();
}

void MainMenuUI::RatingClick() { Device::OpenURL(RatingUrl()); }

void MainMenuUI::QuitButtonClick() {
  // The quit buttons always write the cloud copy too.
  Data::Save();
  Data::SaveToCloud();
  Device::Quit();
}

void MainMenuUI::ShowCloudSaveIcon(bool success) {
  routines_.Start(CloudIconRoutine(success ? cloudSaveSuccessColor : cloudSaveFailColor));
}

Routine MainMenuUI::CloudIconRoutine(Color c) {
  Color clear = c;
  // Only alpha differs from the target (1 - 1 = 0 for the default colours), so the icon fades
  // without changing hue.
  clear.a -= 1.0f;
  cloudSaveIconColor = clear;
  cloudSaveIconActive = true;
  cloudTween_.Start(c, 0.25f);
  co_await WaitSeconds(0.25f + 2.0f);
  cloudTween_.Start(clear, 0.5f);
  co_await WaitSeconds(0.5f);
  cloudSaveIconActive = false;
}

void MainMenuUI::ShowLogoNotLoaded() {
  // The constructor already sets Instance, so started_ is checked too: a hint raised between
  // creation and Start is kept for Start to show.
  if (Instance && Instance->started_)
    Instance->ShowLogoHint();
  else
    _showLogoNotLoaded = true;
}

void MainMenuUI::ShowSaveFileTooBig() {
  if (Instance && Instance->started_)
    Instance->OpenCG(Instance->saveFileTooBigPanel);
  else
    _showSaveFileTooBig = true;
}

void MainMenuUI::ShowLogoHint() { routines_.Start(LogoHintRoutine()); }

// Measured from the call, the hint starts to appear at 0.5 s, is full at 0.75 s, starts to fade at
// 2.25 s and is gone at 2.5 s.
Routine MainMenuUI::LogoHintRoutine() {
  logoNotLoadedText = "< " + LanguageController::GetCapString("logo_not_loaded");
  logoHint.active = true;
  logoHint.alpha = 0;
  co_await WaitSeconds(0.5f);
  logoHint.tween.Start(1.0f, 0.25f);
  co_await WaitSeconds(0.25f + 1.5f);
  logoHint.tween.Start(0.0f, 0.25f);
  co_await WaitSeconds(0.25f);
  logoHint.active = false;
}

void MainMenuUI::PullStorageNotices() {
  // Update calls this every frame; without the return an empty queue would keep reopening the
  // panel.
  if (Data::Notices().empty()) return;
  for (std::string& key : Data::TakeNotices())
    if (std::find(storageNotices.begin(), storageNotices.end(), key) == storageNotices.end())
      storageNotices.push_back(std::move(key));
  OpenCG(storageNoticePanel);
}

void MainMenuUI::CloseStorageNotices() {
  CloseCG(storageNoticePanel);
  storageNotices.clear();
}

bool MainMenuUI::CloudWriteHeldNotice() const {
  return std::find(storageNotices.begin(), storageNotices.end(), "notice_cloud_write_held") != storageNotices.end();
}

void MainMenuUI::UseThisProfileForCloud() {
  Data::AllowCloudOverwrite();
  CloseStorageNotices();
  Data::SaveToCloud();
}

// Sets two separate holds: FirstOpen blocks ShowCgAfterLanguage, and _showLanguage makes ShowMenu
// wait. CloseLanguagePanel releases both.
void MainMenuUI::ShowLanguageAfterSplash() {
  FirstOpen = true;
  languagePanel.active = true;
  languagePanel.alpha = 1.0f;
  _showLanguage = true;
}

void MainMenuUI::ShowLanguagePanel() {
  languagePanel.active = true;
  languagePanel.alpha = 1.0f;
}

void MainMenuUI::CloseLanguagePanel() {
  _showLanguage = false;
  FirstOpen = false;
  CloseCG(languagePanel);
}

void MainMenuUI::ShowCgAfterLanguage(Fade& cg) {
  // A group refused here is not queued; the caller has to ask again once the panel is closed.
  if (FirstOpen) return;
  OpenCG(cg);
}

void MainMenuUI::ChangeAuthStatus(bool signedIn) {
  if (Instance != this) return;  // a menu that is closing shows nothing more
  std::string platform = Device::PlatformKind();
  bool phone = platform == "Android" || platform == "iPhone";
  cloudSaveButtons = signedIn && phone;
  androidSignInButton = !signedIn && platform == "Android";
  iphoneSignInButton = !signedIn && platform == "iPhone";
}

int MainMenuUI::HighlightedButton() { return Data::GetIntSetting("SavesAmount", 0) > 0 ? kContinue : kNewGame; }
