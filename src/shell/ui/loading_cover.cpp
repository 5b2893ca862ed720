#include "shell/ui/loading_cover.h"

#include <imgui.h>

#include <algorithm>

#include "platform/ui/fonts.h"
#include "shell/scene_controller.h"
#include "shell/ui/menu_art.h"
#include "state/language_controller.h"
#include "ui_kit/widgets.h"

void LoadingCover::Draw(const SceneController& scenes, float time) {
  if (!scenes.coverVisible || scenes.coverAlpha <= 0) return;
  const float a = std::clamp(scenes.coverAlpha, 0.0f, 1.0f);
  const MenuArt::Canvas canvas = MenuArt::CurrentCanvas();
  ImDrawList* dl = ImGui::GetForegroundDrawList();
  ImVec2 display = ImGui::GetIO().DisplaySize;
  MenuArt::DrawCircuitBackdrop(dl, ImVec2(0, 0), display, canvas.scale, time, a);

  MenuArt::DrawLogo(dl, canvas.Ref(ImVec2(800, 360)), canvas.S(150), a, 0.5f);
  MenuArt::CenteredText(dl, Fonts::Large, canvas.S(30), canvas.Ref(ImVec2(800, 490)),
                        MenuArt::Col(MenuArt::Colors::Text, a),
                        LanguageController::GetCapString("loading_screen").c_str());

  // The bar: 600 units wide, the label above its fill edge.
  const float barW = 600, barH = 14;
  ImVec2 bmin = canvas.Ref(ImVec2(800 - barW / 2, 560));
  ImVec2 bmax = canvas.Ref(ImVec2(800 + barW / 2, 560 + barH));
  float r = canvas.S(barH / 2);
  dl->AddRectFilled(bmin, bmax, MenuArt::Col(ImVec4(1, 1, 1, 0.10f), a), r);
  float fill = std::clamp(scenes.progressFill, 0.0f, 1.0f);
  if (fill > 0) {
    // Rounded fill with a lighter upper half for a little depth.
    ImVec2 fmax(bmin.x + (bmax.x - bmin.x) * fill, bmax.y);
    dl->AddRectFilled(bmin, fmax, MenuArt::Col(MenuArt::Colors::AccentDark, a), r);
    dl->AddRectFilled(bmin, ImVec2(fmax.x, (bmin.y + bmax.y) * 0.5f), MenuArt::Col(MenuArt::Colors::Accent, a), r,
                      ImDrawFlags_RoundCornersTop);
  }
  if (!scenes.progressText.empty()) {
    // The label's anchor is the fill edge; its position lies left of it.
    float x = 800 - barW / 2 + barW * scenes.labelAnchor + scenes.labelOffset + 50;
    MenuArt::CenteredText(dl, Fonts::Bold, canvas.S(18), canvas.Ref(ImVec2(x, 540)),
                          MenuArt::Col(MenuArt::Colors::Text, a), scenes.progressText.c_str());
  }
  // The frame-rate counter stays in front of the cover.
  ShowFPS::Shared().Draw();
}
