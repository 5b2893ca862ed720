// The interface transitions every screen shares: showing and hiding panels by
// fading their opacity, fading images, switching panels behind a short black
// screen, moving fill bars, resizing, rounding corners and typing texts out.
// Every screen that uses them owns one Animations object (its creation sets
// Animations::Instance) and calls Update(dt) once a frame with the real frame
// time and DrawBlackHider() last, above everything else.
//
// The elements these transitions work on are the small state structs below:
// a screen keeps them as members (or in row vectors) and draws from them:
// `if (group.active) { ImGui::PushStyleVar(ImGuiStyleVar_Alpha, group.alpha); ... }`.
#pragma once

#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

#include "ui_kit/tween.h"

// Anything that can be shown or removed with all its children.
struct UiObject : Animatable {
  bool active = true;
};

// A group whose opacity applies to all its children (0 invisible, 1 opaque).
struct UiGroup : UiObject {
  float alpha = 1.0f;
};

// An image: tint (0..1 channels), fill amount of a fill bar and the corner
// multiplier of a rounded image (3 gives rounded corners, 100 nearly square).
struct UiImage : UiObject {
  ImVec4 color{1, 1, 1, 1};
  float fillAmount = 1.0f;
  float pixelsPerUnitMultiplier = 3.0f;
};

// A rectangle relative to its anchors: offset, size and scale in layout units.
struct UiRect : UiObject {
  ImVec2 position{0, 0};
  ImVec2 size{0, 0};
  ImVec2 scale{1, 1};
};

// A text element; its text may carry rich-text colour tags.
struct UiText : UiObject {
  std::string text;
};

// A separately drawn part of the screen that can stop being drawn without
// being deactivated.
struct UiLayer : Animatable {
  bool drawn = true;
};

// Corner radius in pixels for a rounded image of `height` pixels drawn with a
// corner multiplier (smaller multiplier, larger corners).
float CornerRadius(float pixelsPerUnitMultiplier, float basePixels = 30.0f);

class Animations : public Animatable {
 public:
  // The screen's Animations: set by the constructor, cleared by the destructor.
  static Animations* Instance;

  Animations();
  ~Animations();
  Animations(const Animations&) = delete;
  Animations& operator=(const Animations&) = delete;

  // Advances every tween and routine by one frame of real time.
  void Update(float deltaSeconds);
  // Draws the black screen over the whole display while one runs.
  void DrawBlackHider();
  TweenManager& Tweens() { return tweens_; }

  // Group fades. OpenCG activates an inactive group at opacity 0 first; an
  // active one fades from where it is.
  static void OpenCG(UiGroup& cg, float time = 0.25f);
  static void OpenCG(UiGroup& cg, float time, float delay);
  // Fades to 0, then deactivates the group.
  static void CloseCG(UiGroup& cg, float time = 0.25f, float delay = 0.0f);
  // Image fades; only alpha changes, the colour channels stay.
  static void OpenImage(UiImage& img, float time, float startDelay, float targetAlpha);
  // Only for an active image: fades to 0, then deactivates it.
  static void CloseImage(UiImage& img, float time = 0.25f, float startDelay = 0.0f);
  // Colour held within 0..1 and rounded to 1/255, alpha value/255 (value 0..255).
  static void ImageAlphaTransition(UiImage& img, float value, float time);
  // Fill bar routine (linear); time 0 sets the fill at once.
  static void FillAmountAnimation(UiImage& img, float targetValue, float time, float startDelay);
  // Corner rounding routine (linear); waits a frame before the first change.
  static void PixelsPerUnitMultiplierTransition(UiImage& img, float value, float time, float delay);
  // Typewriter: lays out all of `s` transparent and reveals it character by character.
  static void TextAnim(UiText& t, std::string s, float time, float startDelay);

  // Fades a group to `opacity`; never activates it. Then runs `action`, then
  // deactivates the group when `disableOnEnd`.
  void CanvasGroupOpacityTransition(UiGroup& cg, float opacity, float time, float startDelay,
                                    std::function<void()> action = {}, bool disableOnEnd = false);
  void OpenImageTransition(UiImage& img) { OpenImage(img, 0.25f, 0.0f, 1.0f); }
  void OpenImageTransition50(UiImage& img) { OpenImage(img, 0.25f, 0.0f, 0.2f); }
  void SizeDeltaTransition(UiRect& target, ImVec2 size, float time, float delay);

  // The black screen: 0.25 s to black (accelerating), the change step, 0.25 s
  // back (decelerating). A call while one runs is dropped entirely.
  void BlackTransition(std::vector<UiObject*> active, std::vector<UiObject*> inactive,
                       std::function<void()> changeAction = {});
  // Like BlackTransition, but a call during a running black screen is kept and
  // runs as its own black screen once the screen is clear. For changes that must
  // not be lost (a window that would otherwise stay open but invisible).
  void BlackTransitionQueued(std::vector<UiObject*> active, std::vector<UiObject*> inactive,
                             std::function<void()> changeAction = {});
  // The change step: activates `active` in order, deactivates `inactive`, runs the action.
  static void InvokeChange(const std::vector<UiObject*>& active, const std::vector<UiObject*>& inactive,
                           const std::function<void()>& changeAction);
  bool BlackRunning() const { return blackHider_.active; }
  float BlackAlpha() const { return blackHider_.active ? blackHider_.color.w : 0.0f; }

  // Black-screen variants (static, on Instance).
  static void OpenBlack(UiObject& g);
  static void CloseBlack(UiObject& g);
  static void CloseBlack(UiLayer& c);
  static void ChangeBlack(UiObject& active, UiObject& inactive);
  static void ChangeBlack(UiObject& active, UiObject& inactive, std::function<void()> changeAction);
  static void ChangeBlack(std::vector<UiObject*> active, std::vector<UiObject*> inactive);
  static void ChangeBlack(UiLayer& active, UiObject& inactive);
  static void ChangeBlack(std::vector<UiLayer*> active, std::vector<UiLayer*> inactive);
  static void ChangeBlack(UiObject& active, std::vector<UiLayer*> inactive);

  // Routines still running (fill, corner, typewriter), for tests.
  size_t RoutineCount() const { return routines_.size(); }

 private:
  struct FrameRoutine {
    std::weak_ptr<Animatable::Anchor> owner;
    std::function<bool(float)> step;  // answers true when finished
  };
  void StartRoutine(Animatable& owner, std::function<bool(float)> step, bool runNow);
  void StartBlack(std::vector<UiObject*> active, std::vector<UiObject*> inactive, std::function<void()> changeAction);

  TweenManager tweens_;
  UiImage blackHider_;
  std::vector<FrameRoutine> routines_;
  std::vector<FrameRoutine> newRoutines_;
  struct QueuedBlack {
    std::vector<ElementRef<UiObject>> active, inactive;
    std::function<void()> action;
  };
  std::vector<QueuedBlack> queued_;
  float lastDelta_ = 1.0f / 60.0f;
  bool updatingRoutines_ = false;
};
