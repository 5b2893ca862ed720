// Silicon Dynasty: opens the window and runs the frame loop.
//
// Flags (`--help` lists them; for players, CI and the screenshot gallery):
//   --help                 print the options and end
//   --quit-after SECONDS   end the game by itself after this much real time
//   --frames N             end the game by itself after N frames
//   --data-dir DIR         keep saves and settings in DIR instead of the user's data folder
//   --size WxH             play in a window of this size (never full screen) for this run
//   --screenshot FILE      write the last frame as a PNG before quitting
//   --language N           play in language N (0 English, 1 Russian, ... 14 Arabic), kept
//   --developer            turn the developer tools on (kept in the settings)
//   --screen NAME          start on another screen with a prepared state:
//                          boot (default), menu, newgame (the menu with the
//                          new-game panel open), game (a fresh company) or
//                          loading (the loading screen on the way from the
//                          menu to the game), or one of the game screen's
//                          demo states (see app/gallery_states.cpp)
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/gallery_states.h"
#include "app/screen_factory.h"
#include "platform/device.h"
#include "platform/frame_pacer.h"
#include "platform/game_service.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/ui/window.h"
#include "shell/initialization_controller.h"
#include "shell/main_menu_ui.h"
#include "shell/scene_controller.h"
#include "shell/settings_script.h"
#include "shell/ui/boot_screen.h"
#include "shell/ui/loading_cover.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/menu_gallery.h"
#include "shell/ui_controller.h"
#include "simulation/initialization.h"
#include "simulation/ui/new_game_panel.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/social_platforms_controller.h"
#include "tools/developing_utile.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/music_controller.h"
#include "ui_kit/navigation.h"
#include "ui_kit/screen_fit.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace {
struct Options {
  double quitAfter = -1;
  long frames = -1;
  std::string dataDir;
  std::string screenshot;
  std::string screen = "boot";
  int width = 1600;
  int height = 900;
  bool sizeGiven = false;
  bool developer = false;
  int language = -1;
};

constexpr const char* kHelp =
    "Usage: silicon-dynasty [OPTIONS]\n"
    "\n"
    "  --help                 print these options and end\n"
    "  --size WxH             play in a window of WIDTHxHEIGHT pixels for this run,\n"
    "                         never full screen (F11 and the settings still switch)\n"
    "  --data-dir DIR         keep saves and settings in DIR instead of the user's data folder\n"
    "  --quit-after SECONDS   end the game by itself after this much real time\n"
    "  --frames N             end the game by itself after N frames\n"
    "  --screenshot FILE      write the last frame as a PNG before quitting\n"
    "  --language N           play in language N (0 English, 1 Russian, 10 Chinese,\n"
    "                         7 Hindi, 14 Arabic, ...), kept as the chosen language\n"
    "  --developer            turn the developer tools on: the console opens with the ` key\n"
    "                         on the game screen (kept; setboolsetting.DeveloperTools.false ends it)\n"
    "  --screen NAME          start on another screen with a prepared state: boot (default),\n"
    "                         menu, newgame, settings, saves, game, loading, or a demo state\n"
    "                         of the game screen\n"
    "\n"
    "In the game, F11 switches between full screen and a window; the settings\n"
    "(Display) choose the window's size, and the choice is kept for the next start.\n";

// Exit code of a --help run: printed, nothing else to do.
constexpr int kHelpShown = -1;

int Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kHelp, stdout);
      return kHelpShown;
    }
    auto next = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", what);
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--quit-after") {
      const char* v = next("--quit-after");
      if (!v) return 0;
      o.quitAfter = std::atof(v);
    } else if (a == "--frames") {
      const char* v = next("--frames");
      if (!v) return 0;
      o.frames = std::atol(v);
      if (o.frames < 1) {
        std::fprintf(stderr, "--frames wants a number of frames above 0\n");
        return 0;
      }
    } else if (a == "--developer") {
      o.developer = true;
    } else if (a == "--data-dir") {
      const char* v = next("--data-dir");
      if (!v) return 0;
      o.dataDir = v;
    } else if (a == "--screenshot") {
      const char* v = next("--screenshot");
      if (!v) return 0;
      o.screenshot = v;
    } else if (a == "--screen") {
      const char* v = next("--screen");
      if (!v) return 0;
      o.screen = v;
      if (o.screen != "boot" && o.screen != "menu" && o.screen != "newgame" && o.screen != "game" &&
          o.screen != "loading" && o.screen != "settings" && o.screen != "saves" && !GalleryStates::Has(o.screen)) {
        std::string names;
        for (const std::string& g : GalleryStates::Names()) names += ", " + g;
        std::fprintf(stderr, "--screen wants boot, menu, newgame, settings, saves, game, loading%s\n", names.c_str());
        return 0;
      }
    } else if (a == "--language") {
      const char* v = next("--language");
      if (!v) return 0;
      char* end = nullptr;
      const long n = std::strtol(v, &end, 10);
      if (end == v || *end != '\0' || n < 0 || n >= LanguageController::kLanguageCount) {
        std::fprintf(stderr, "--language wants a language number from 0 to %d\n",
                     LanguageController::kLanguageCount - 1);
        return 0;
      }
      o.language = static_cast<int>(n);
    } else if (a == "--size") {
      const char* v = next("--size");
      if (!v || std::sscanf(v, "%dx%d", &o.width, &o.height) != 2 || o.width < 320 || o.height < 240) {
        std::fprintf(stderr, "--size wants WIDTHxHEIGHT\n");
        return 0;
      }
      o.sizeGiven = true;
    } else {
      std::fprintf(stderr, "Unknown option %s\n", a.c_str());
      return 0;
    }
  }
  return 1;
}

// Before any window exists: full screen when the stored preference
// "FullScreen" (default 1) is 1. A window size asked for on the command line wins.
bool PreloadFullScreen(const Options& o) {
  if (o.sizeGiven) return false;
  return KeyValueStore::Instance().GetInt("FullScreen", 1) == 1;
}

// The window's size: the command line's, else the stored preference "WindowSize".
void PreloadWindowSize(Options& o) {
  if (o.sizeGiven) return;
  int w = 0, h = 0;
  if (SettingsScript::ParseSize(KeyValueStore::Instance().GetString("WindowSize", ""), w, h)) {
    o.width = w;
    o.height = h;
  }
}

// What the store and the sign-in ask of the screens.
void ConnectShell() {
  Data::hooks.loadScene = [](const std::string& scene) { SceneController::LoadScene(scene); };
  Data::hooks.currentScene = [] { return SceneController::CurrentScene; };
  Data::hooks.sceneChanging = [] { return SceneController::Instance && SceneController::Instance->IsChanging(); };
  Data::hooks.mainMenuExists = [] { return MainMenuUI::Instance != nullptr; };
  Data::hooks.showCloudSaveIcon = [](bool success) {
    if (MainMenuUI::Instance) MainMenuUI::Instance->ShowCloudSaveIcon(success);
  };
  Data::hooks.showLogoNotLoaded = [] { MainMenuUI::ShowLogoNotLoaded(); };
  Data::hooks.showSaveFileTooBig = [] { MainMenuUI::ShowSaveFileTooBig(); };

  // The sign-in reports its steps to the boot screen's status line and cloud icon.
  SocialPlatformsController::hooks.setStatus = [](const std::string& text) {
    InitializationController::ConnectionStatus = text;
  };
  SocialPlatformsController::hooks.cloudStep = [](SocialPlatformsController::CloudStep step) {
    using Step = SocialPlatformsController::CloudStep;
    switch (step) {
      case Step::Started:
        InitializationController::CloudConnectionStarted = true;
        break;
      case Step::Succeeded:
        InitializationController::CloudConnectionSucceded = true;
        break;
      case Step::Failed:
        InitializationController::CloudConnectionFailed = true;
        break;
      case Step::Canceled:
        InitializationController::CloudConnectionCanceled = true;
        break;
    }
  };
}

// The gallery's "game" start: a company founded just now, when the profile has none.
void PrepareGame() {
  if (Data::GetIntSetting("SavesAmount", 0) > 0 && Data::HasSaveRecord()) return;
  MenuGallery::FoundCompany();
}

// Where the saves live, and the random numbers: the gallery's demo states
// look the same on every run.
void PrepareRun(const Options& options) {
  if (!options.dataDir.empty()) Device::SetDataFolder(options.dataDir);
  Random::SeedFromClock();
  if (GalleryStates::Has(options.screen)) Random::Seed(2012);
}

// Opens the window at its stored or given size, the sound device and the look.
bool StartWindow(Window& window, Options& options) {
  PreloadWindowSize(options);
  if (!window.Open("Silicon Dynasty", options.width, options.height, PreloadFullScreen(options))) return false;
  if (options.sizeGiven) {
    // A run in a window of a given size (the gallery, CI) keeps that window
    // whatever the stored settings say.
    Device::SetFullScreen = [](bool) {};
    Device::SetWindowSize = [](int, int) {};
  }
  AudioController::OpenDevice();
  Theme::Apply();
  return true;
}

// The store: the screens' hooks, the cloud copy, the settings and the
// current slot, and the options that the command line keeps in it.
void OpenStore(const Options& options) {
  ConnectShell();
  // The cloud copy lives in the data folder's cloud/ on the desktop.
  GameService::Install(FolderGameService::InDataFolder());
  // The store's start-up: settings, the current slot, the language, the rival names.
  Data::Initialize();
  if (options.developer) Data::SetBoolSetting(DevellopingUtile::kDeveloperSetting, true);
  // The fonts follow at the first frame.
  if (options.language >= 0) Data::SetLanguage(options.language);
}

// The sign-in and the music, which live for the whole run.
std::unique_ptr<MusicController> StartSignInAndMusic() {
  // The sign-in lives for the whole run and signs in as the boot screen starts.
  static SocialPlatformsController social(true);
  // The music lives for the whole run and plays through every screen; a new
  // track is announced on the game screen's banner.
  auto music = std::make_unique<MusicController>();
  music->hooks.showBanner = [](const std::string& name) {
    if (UIController::Instance) UIController::Instance->ShowMusic(name);
  };
  music->Start();
  return music;
}

// The first screen: the boot screen, or for the gallery and CI a screen
// further on with a prepared state. Answers false when a demo state cannot
// be shown.
bool ShowFirstScreen(SceneController& scenes, const Options& options) {
  if (options.screen == "boot") {
    scenes.ShowDirectly(SceneController::kBootScene);
  } else {
    // Gallery starts: jump past the boot screen (as if it had handed over),
    // with the language of a profile that has chosen one.
    SceneController::CurrentScene = SceneController::kMenuScene;
    if (Data::GetIntSetting("Language", -1) == -1 || options.language >= 0) {
      Data::SetLanguage(std::max(0, options.language));
      Data::SetStringSetting("ProfileVersion", Device::ApplicationVersion());
    }
    if (options.screen == "game") {
      PrepareGame();
      scenes.ShowDirectly(SceneController::kGameScene);
    } else if (GalleryStates::Has(options.screen)) {
      PrepareGame();
      // The tutorial's pictures run it from its start; every other picture
      // shows a profile that has been through it.
      const bool tutorialShot = options.screen.rfind("tutorial-", 0) == 0;
      Data::SetBoolSetting("TrainingFinished", !tutorialShot);
      Data::SetBoolSetting("BaseTrainingPassed", !tutorialShot);
      scenes.ShowDirectly(SceneController::kGameScene);
      if (!GalleryStates::Prepare(options.screen)) {
        std::fprintf(stderr, "The game screen cannot show %s yet\n", options.screen.c_str());
        return false;
      }
    } else if (options.screen == "loading") {
      PrepareGame();
      scenes.ShowDirectly(SceneController::kMenuScene);
      SceneController::LoadScene("MainScene");
    } else {
      scenes.ShowDirectly(SceneController::kMenuScene);
      if (auto* menu = dynamic_cast<MainMenuScreen*>(scenes.CurrentScreen())) {
        if (options.screen == "newgame") menu->NewGame().Open();
        if (options.screen == "settings") menu->Menu().MenuButtonClick(MainMenuUI::kSettings);
        if (options.screen == "saves") {
          MenuGallery::PrepareSlots();
          menu->Menu().MenuButtonClick(MainMenuUI::kSaveSlots);
        }
      }
    }
  }
  return true;
}

// The frame loop, until the player quits or the run's time is up.
void RunFrames(Window& window, SceneController& scenes, MusicController& music, const Options& options) {
  // Frames come at the "Fps" cap while anything moves or the player acts,
  // and slow down while the picture stands still.
  // The frame-rate setting, whose counter the screens draw.
  ShowFPS& fpsSetting = ShowFPS::Shared();
  fpsSetting.UpdateFPS();
  FramePacer pacer;
  pacer.SetCap(fpsSetting.frameCap);
  double settingRead = 0;

  const double start = Window::Now();
  double last = start;
  long frame = 0;
  double runTime = 0;
  bool running = true;
  while (running) {
    const double now = Window::Now();
    running = window.PollEvents() && !Device::QuitRequested();
    // Real frame time; a stall (a dragged window, a slow disk) counts as a
    // quarter of a second at most so no timer leaps ahead.
    float dt = std::clamp(static_cast<float>(now - last), 0.0f, 0.25f);
    last = now;
    runTime += dt;
    ++frame;
    double elapsed = now - start;
    bool lastFrame =
        (options.quitAfter >= 0 && elapsed >= options.quitAfter) || (options.frames > 0 && frame >= options.frames);

    // The keyboard highlight's picture: the arrow keys move the selection onto the desktop.
    GalleryStates::PressKeys(options.screen, runTime);
    window.BeginFrame();
    VirtualCanvas::BeginFrame();
    Data::Update(dt);
    music.Update(dt);
    scenes.Frame(dt);
    GalleryStates::DrawOver(options.screen, dt, runTime);
    LoadingCover::Draw(scenes, static_cast<float>(runTime));
    // The highlight of the control the keys or the pad have selected, over everything drawn.
    Navigation::EndFrame();
    // A frame that looks like the one on screen is not rendered again; events
    // (a window uncovered or resized) and the last frame always are. Past the
    // boot screen (whose loading ring is drawn there) the background layer is
    // decoration: its drift alone does not keep frames at full rate, and it
    // holds still while the game idles.
    const bool backgroundIsDecoration = SceneController::CurrentScene != SceneController::kBootScene;
    const Window::Shown shown =
        window.EndFrame(window.HadEvents() || lastFrame, !backgroundIsDecoration, !pacer.Idle());
    if (lastFrame && !options.screenshot.empty() && !window.SaveScreenshot(options.screenshot))
      std::fprintf(stderr, "Could not write the screenshot %s\n", options.screenshot.c_str());
    if (shown.drawn) window.Present();

    // The player may leave at any moment once the window loses focus: keep the game safe.
    if (window.LostFocusThisFrame()) Data::OnFocusLost();
    if (window.FullScreenKeyPressed()) SettingsScript::ToggleFullScreen();
    if (lastFrame) running = false;

    // The cap follows the setting within a second of a change.
    if (runTime - settingRead >= 1.0) {
      settingRead = runTime;
      fpsSetting.UpdateFPS();
      pacer.SetCap(fpsSetting.frameCap);
    }
    double next = pacer.NextFrameAt(now, window.HadEvents(), shown.changed);
    // With vsync the display's refresh sets the beat: wake a little early so
    // the wait in Present() is the one that decides.
    if (window.HasVsync() && !pacer.Idle()) next -= 0.001;
    if (running) Window::WaitUntil(next, pacer.Idle());
  }
}

// Quitting by any way (window closed, quit button, a timed end) saves.
void ShutDown(std::unique_ptr<MusicController>& music) {
  Data::OnQuit();
  music.reset();  // its tracks go back to the mixer before the device closes
  AudioController::CloseDevice();
}
}  // namespace

int main(int argc, char** argv) {
  Options options;
  const int parsed = Parse(argc, argv, options);
  if (parsed == kHelpShown) return 0;
  if (parsed == 0) return 2;
  PrepareRun(options);
  Window window;
  if (!StartWindow(window, options)) return 1;
  OpenStore(options);
  std::unique_ptr<MusicController> music = StartSignInAndMusic();
  SceneController scenes(MakeGameScreen);
  if (!ShowFirstScreen(scenes, options)) return 1;
  RunFrames(window, scenes, *music, options);
  ShutDown(music);
  return 0;
}
