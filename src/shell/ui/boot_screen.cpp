#include "shell/ui/boot_screen.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "platform/device.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "shell/ui/menu_art.h"
#include "state/language_controller.h"
#include "ui_kit/blur_switch.h"
#include "ui_kit/widgets.h"

BootScreen::BootScreen() {
  controller_.onSplashFinished = [] {
    // The boot screen hands over without saving and without the loading screen.
    if (SceneController::Instance) SceneController::Instance->ShowDirectly(SceneController::kMenuScene);
  };
}

BootScreen::~BootScreen() { routines_.StopAll(); }

void BootScreen::Start() {
  BlurDisabler::CheckBlurDisable();
  controller_.Start(Device::MemoryMegabytes());
  input_.Start();
  ShowFPS::Shared().UpdateFPS();
  // The sign-in to the game service runs beside the screen (it started with
  // the run); its steps reach the controller's status statics.
}

void BootScreen::Frame(float dt) {
  time_ += dt;
  input_.Update(dt);
  controller_.Update(dt);
  animations_.Update(dt);
  routines_.Update(dt);
  Draw();
  ShowFPS::Shared().Frame(dt);
}

void BootScreen::Draw() {
  using namespace MenuArt::Colors;
  const MenuArt::Canvas canvas = MenuArt::CurrentCanvas();
  ImDrawList* dl = ImGui::GetBackgroundDrawList();
  ImVec2 display = ImGui::GetIO().DisplaySize;

  // A quiet version of the menu's board: dark, with the signals just starting.
  MenuArt::DrawCircuitBackdrop(dl, ImVec2(0, 0), display, canvas.scale, time_, 0.55f);

  // The logo breathes gently while the game starts.
  float pulse = 0.5f + 0.5f * std::sin(time_ * 2.2f);
  MenuArt::DrawLogo(dl, canvas.Ref(ImVec2(800, 320)), canvas.S(210), 1.0f, 0.35f + 0.4f * pulse);
  MenuArt::CenteredText(dl, Fonts::Huge, canvas.S(64), canvas.Ref(ImVec2(800, 500)), MenuArt::Col(Text),
                        "SILICON DYNASTY");
  MenuArt::CenteredText(dl, Fonts::Regular, canvas.S(20), canvas.Ref(ImVec2(800, 552)), MenuArt::Col(TextDim),
                        LanguageController::GetString("menu_tagline").c_str());

  // The loading ring with its tick once loading is done.
  ImVec2 ring = canvas.Ref(ImVec2(800, 690));
  float radius = canvas.S(24);
  MenuArt::DrawRing(dl, ring, radius, canvas.S(4), controller_.ringFill, controller_.ringAngle,
                    MenuArt::Col(ImVec4(1, 1, 1, 0.10f)), MenuArt::Col(Accent));
  if (controller_.checkmarkAlpha > 0)
    MenuArt::DrawCheck(dl, ring, radius * 1.1f, canvas.S(3.5f),
                       MenuArt::Col(ImVec4(1, 1, 1, controller_.checkmarkAlpha)));
  const char* phase = controller_.SplashFinished() ? "boot_ready" : "boot_loading";
  MenuArt::CenteredText(dl, Fonts::Small, canvas.S(15), canvas.Ref(ImVec2(800, 740)), MenuArt::Col(TextDim),
                        LanguageController::GetCapString(phase).c_str());

  // The game-service indicator and its status line.
  const Color& cc = controller_.cloudIconColor;
  if (cc.a > 0.001f)
    MenuArt::DrawCloud(dl, canvas.Ref(ImVec2(800, 790)), canvas.S(34),
                       ImGui::ColorConvertFloat4ToU32(ImVec4(cc.r, cc.g, cc.b, cc.a)));
  if (!controller_.statusText.empty())
    MenuArt::CenteredText(dl, Fonts::Small, canvas.S(15), canvas.Ref(ImVec2(800, 822)), MenuArt::Col(TextDim),
                          controller_.statusText.c_str());

  std::string version = Device::ApplicationVersion();
  ImVec2 vpos(display.x - canvas.S(20), display.y - canvas.S(16));
  ImVec2 vs = Fonts::Small->CalcTextSizeA(canvas.S(14), 1e6f, 0, Shaped(version.c_str()));
  dl->AddText(Fonts::Small, canvas.S(14), ImVec2(vpos.x - vs.x, vpos.y - vs.y), MenuArt::Col(TextDisabled),
              Shaped(version.c_str()));

  if (controller_.blackVisible && controller_.blackAlpha > 0)
    ImGui::GetForegroundDrawList()->AddRectFilled(
        ImVec2(0, 0), display, MenuArt::Col(ImVec4(0, 0, 0, std::clamp(controller_.blackAlpha, 0.0f, 1.0f))));
}
