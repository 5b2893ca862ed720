#include "shell/scene_controller.h"

#include "platform/numbers.h"
#include "state/custom_debug.h"
#include "state/data.h"

SceneController* SceneController::Instance = nullptr;
int SceneController::CurrentScene = 0;

SceneController::SceneController(ScreenFactory factory) : factory_(std::move(factory)) {
  if (!Instance) Instance = this;
}

SceneController::~SceneController() {
  // The screen goes first: its objects may still look at the controller.
  routines_.StopAll();
  screen_.reset();
  if (Instance == this) Instance = nullptr;
}

int SceneController::SceneIndex(std::string_view scene) {
  for (size_t i = 0; i < _scenesList.size(); ++i)
    if (_scenesList[i] == scene) return static_cast<int>(i);
  return -1;
}

void SceneController::LoadScene(std::string_view scene) {
  SceneController* self = Instance;
  int index = SceneIndex(scene);
  if (!self || index < 0) {
    CustomDebug::PlatformLog("Unknown screen: " + std::string(scene));
    return;
  }
  if (self->loadRunning_) return;
  Data::Save();
  self->loadRunning_ = true;
  self->routines_.Start(self->LoadRoutine(index));
}

void SceneController::ShowDirectly(int index) {
  if (index < 0 || index >= static_cast<int>(_scenesList.size())) return;
  if (inScreenFrame_) {
    pendingDirect_ = index;
    return;
  }
  Build(index);
  CurrentScene = index;
}

void SceneController::Build(int index) {
  // The old screen's objects clear their Instance pointers as they go, before
  // the new screen's objects set theirs.
  screen_.reset();
  if (factory_) screen_ = factory_(index);
  if (screen_) screen_->Start();
}

Routine SceneController::LoadRoutine(int index) {
  // Cover fades in; the bar starts once it is opaque.
  coverVisible = true;
  coverAlpha = 0;
  coverTween_.Start(1.0f, 0.25f, 0, Ease::Smooth, [this] { _isLoading = true; });
  progressFill = 0;
  labelAnchor = 0;
  labelOffset = -35;
  co_await WaitSeconds(0.25f);

  // Building a screen is quick here, so the next screen is made at once,
  // behind the cover; the bar still runs its course.
  loadDone_ = false;
  loadProgress_ = 0;
  Build(index);
  loadProgress_ = 1.0f;
  loadDone_ = true;

  while (!(loadDone_ && progressFill >= 1.0f)) {
    _targetProgress = loadProgress_ / 0.9f;
    co_await NextFrame();
  }
  co_await WaitSeconds(0.25f);
  coverTween_.Start(0.0f, 0.25f, 0, Ease::Smooth, [this] { coverVisible = false; });
  CurrentScene = index;
  _isLoading = false;
  loadRunning_ = false;
}

void SceneController::Frame(float dt) {
  if (screen_) {
    inScreenFrame_ = true;
    screen_->Frame(dt);
    inScreenFrame_ = false;
  }
  if (_isLoading && (progressFill < _targetProgress || _targetProgress == 0)) {
    progressFill = std::clamp(progressFill + dt, 0.0f, 1.0f);
    labelAnchor = progressFill;
    labelOffset = -50;
    progressText = std::to_string(Num::FloatToInt(progressFill * 100.0f)) + "%";
  }
  routines_.Update(dt);
  coverTween_.Advance(dt, coverAlpha);
  if (pendingDirect_ >= 0) {
    int index = pendingDirect_;
    pendingDirect_ = -1;
    ShowDirectly(index);
  }
}
