// The three screens of the game and the change from one to the next.
//
// The game shows one screen at a time: the boot screen, the main menu or the
// game screen. `SceneController` lives for the whole run; every change of
// screen but the first saves the game, covers everything with a loading
// screen whose bar fills for at least a second, builds the next screen under
// the cover and uncovers it. The boot screen hands over to the menu directly.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/routine.h"
#include "platform/value_tween.h"

// One screen. Its objects are made in the constructor (their creation step),
// `Start` runs once after all of them exist, and `Frame` runs every frame to
// advance and draw it. Destroying a screen destroys its routines.
class Screen {
 public:
  virtual ~Screen() = default;
  // The start step of the screen's objects.
  virtual void Start() {}
  // One frame of `dt` real seconds: the screen's logic, then its drawing.
  virtual void Frame(float dt) = 0;
  // The routines that belong to the screen; the screen advances them in Frame.
  Scheduler& Routines() { return routines_; }

 protected:
  Scheduler routines_;
};

class SceneController {
 public:
  // Builds the screen with the given index of _scenesList.
  using ScreenFactory = std::function<std::unique_ptr<Screen>(int index)>;

  // Screen names, in the order of CurrentScene's values.
  static constexpr std::array<std::string_view, 3> _scenesList = {"InitializationScene", "SampleScene", "MainScene"};
  static constexpr int kBootScene = 0;
  static constexpr int kMenuScene = 1;
  static constexpr int kGameScene = 2;

  // The living controller (one per run).
  static SceneController* Instance;
  // Index in _scenesList of the screen shown: 0 at the start of the run.
  static int CurrentScene;

  explicit SceneController(ScreenFactory factory);
  ~SceneController();
  SceneController(const SceneController&) = delete;
  SceneController& operator=(const SceneController&) = delete;

  // Index of a screen name, -1 for an unknown one.
  static int SceneIndex(std::string_view scene);

  // Saves (Data::Save, which writes nothing while saving is locked), then
  // starts the loading routine on Instance. Returns at once; the screen
  // changes some frames later. A call while a load runs is ignored, so a
  // double click neither saves twice nor builds two screens.
  static void LoadScene(std::string_view scene);

  // Shows a screen at once, without saving and without the loading screen:
  // the first screen of the run, and the boot screen's hand-over to the menu.
  // Called from inside a screen's frame the change waits until that frame
  // has ended, so a screen is never destroyed while it runs.
  void ShowDirectly(int index);

  // One frame: the current screen, the loading bar, the loading routine, then
  // a pending direct change.
  void Frame(float dt);

  Screen* CurrentScreen() const { return screen_.get(); }
  // Whether a load (from its save to its uncovering) is running.
  bool IsChanging() const { return loadRunning_; }

  // ---- The loading screen, as the view draws it ----
  bool coverVisible = false;
  float coverAlpha = 0;      // opacity of the whole loading screen
  float progressFill = 0;    // the bar, 0..1
  std::string progressText;  // "0%".."100%"; rides on the fill edge
  float labelAnchor = 0;     // horizontal anchor of the label on the bar, 0..1
  float labelOffset = 0;     // its position left of the anchor, in canvas units
  float _targetProgress = 0;
  bool _isLoading = false;

 private:
  Routine LoadRoutine(int index);
  void Build(int index);

  ScreenFactory factory_;
  std::unique_ptr<Screen> screen_;
  Scheduler routines_;
  ValueTween<float> coverTween_;
  bool loadRunning_ = false;
  bool loadDone_ = false;
  float loadProgress_ = 0;
  int pendingDirect_ = -1;
  bool inScreenFrame_ = false;
};
