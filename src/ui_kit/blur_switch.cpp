// Blur switches in the no-blur build: plain panels and the refresh-rate rules.
#include "ui_kit/blur_switch.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "platform/routine.h"
#include "state/data.h"
#include "ui_kit/theme.h"

bool BlurDisabler::DisableBlur = false;
BlurController* BlurController::_instance = nullptr;
int BlurController::_activeStaticImages = 0;
int BlurController::_activeDynamicImages = 0;
bool BlurController::_isEnabled = false;

void BlurDisabler::CheckBlurDisable() { DisableBlur = Data::GetBoolSetting("disable_blur", false); }

void BlurDisabler::Awake() {
  if (checkBlurOnAwake) CheckBlur();
}

void BlurDisabler::CheckBlur() {
  if (DisableBlur) {
    if (disableWithoutBlur) {
      SetEnabled(false);
      active = false;
    } else if (hasTranslucentImage) {
      // The blurred image gives way to a plain one in imageColor, for the element's life.
      hasTranslucentImage = false;
      hasImage = true;
    }
  }
}

void BlurDisabler::SetColor(ImVec4 color) {
  if (hasTranslucentImage) translucentColor = color;
  if (hasImage) imageColor = color;
}

void BlurDisabler::SetColor(ImVec4 translucent, ImVec4 noBlur) {
  if (hasTranslucentImage) translucentColor = translucent;
  if (hasImage) imageColor = noBlur;
}

void BlurDisabler::SetEnabled(bool on) {
  if (on == counted_) return;
  counted_ = on;
  if (on)
    BlurController::EnableImage(isDynamic);
  else
    BlurController::DisableImage(isDynamic);
}

void BlurDisabler::Draw(ImDrawList* dl, ImVec2 min, ImVec2 max, float rounding) const {
  if (!active) return;
  ImVec4 c = Color();
  // This build renders no blur: the translucent colour is drawn as a plain panel.
  Theme::DrawGradientPanel(dl, min, max, Theme::Lighten(c, 0.04f), c, rounding, ImGui::GetStyle().Alpha);
}

namespace {
uint64_t g_nextId = 0;
std::unordered_map<uint64_t, BlurController*>& Live();
}  // namespace

BlurController::BlurController(Scheduler& scheduler) : scheduler_(scheduler), id_(++g_nextId) { Live()[id_] = this; }

BlurController::~BlurController() {
  Live().erase(id_);
  if (_instance == this) _instance = nullptr;
}

void BlurController::Start() {
  _isEnabled = Data::GetBoolSetting("dynamic_blur_refresh_rate", true);
  if (!_isEnabled) return;
  _instance = this;
  _activeStaticImages = 0;
  _activeDynamicImages = 0;
  refreshRate = 30.0f;
  StartRefresh(0.5f);
}

namespace {
// Live controllers by id. The refresh routine holds only the id (a plain
// number), so it never touches a controller that is gone.
std::unordered_map<uint64_t, BlurController*>& Live() {
  static std::unordered_map<uint64_t, BlurController*> live;
  return live;
}
BlurController* FindLive(uint64_t id) {
  auto it = Live().find(id);
  return it == Live().end() ? nullptr : it->second;
}

Routine RefreshWindow(uint64_t id, float window) {
  co_await WaitUntil([id] {
    BlurController* c = FindLive(id);
    return !c || c->blurCanvasActive;
  });
  BlurController* c = FindLive(id);
  if (!c) co_return;
  c->BeginRefreshWindow();
  co_await WaitSeconds(window);
  if (BlurController* after = FindLive(id)) after->EndRefreshWindow();
}
}  // namespace

void BlurController::BeginRefreshWindow() {
  _inUpdate = true;
  refreshRate = 1.0f;
}

void BlurController::EndRefreshWindow() {
  _inUpdate = false;
  UpdateRefreshRate();
}

void BlurController::StartRefresh(float window) { scheduler_.Start(RefreshWindow(id_, window)); }

void BlurController::UpdateRefreshRate() {
  if (BlurDisabler::DisableBlur) {
    refreshRate = 0;
    return;
  }
  if (!_isEnabled) return;
  staticImages = _activeStaticImages;
  dynamicImages = _activeDynamicImages;
  if (_activeDynamicImages > 0)
    refreshRate = 30.0f;
  else if (_inUpdate)
    return;
  else
    refreshRate = 0;
}

void BlurController::EnableImage(bool isDynamic) {
  if (!_isEnabled) return;
  ++(isDynamic ? _activeDynamicImages : _activeStaticImages);
  if (_instance) _instance->UpdateRefreshRate();
}

void BlurController::DisableImage(bool isDynamic) {
  if (!_isEnabled) return;
  int& count = isDynamic ? _activeDynamicImages : _activeStaticImages;
  // Images switched on before the controller started were not counted; never go below 0.
  count = std::max(0, count - 1);
  if (_instance) _instance->UpdateRefreshRate();
}

void BlurController::UpdateBlur() {
  if (!_isEnabled || !_instance) return;
  if (_instance->refreshRate <= 0) _instance->StartRefresh(1.0f);
}
