// The in-game desktop drawn small, as on a laptop's screen or the designer's
// system page: the apps' text shrinks with the desktop, and a window behind
// another takes no clicks through it.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <memory>
#include <string>

#include "os/os_look.h"
#include "os/ui/os_calendar_app.h"
#include "os/ui/os_music_app.h"
#include "os_desktop_fixture.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/fresh_game.h"
#include "test_support/ui_harness.h"
#include "ui_kit/ui_probe.h"

namespace {

bool Within(const UiProbe::Item& inner, ImVec2 min, ImVec2 max) {
  const float slack = 0.5f;
  return inner.min.x >= min.x - slack && inner.max.x <= max.x + slack && inner.min.y >= min.y - slack &&
         inner.max.y <= max.y + slack;
}

ImVec2 Mid(const UiProbe::Item& i) { return ImVec2((i.min.x + i.max.x) * 0.5f, (i.min.y + i.max.y) * 0.5f); }

bool Covers(const ImDrawVert& a, const ImDrawVert& b, const ImDrawVert& c, ImVec2 p) {
  auto side = [p](const ImDrawVert& u, const ImDrawVert& v) {
    return (v.pos.x - u.pos.x) * (p.y - u.pos.y) - (v.pos.y - u.pos.y) * (p.x - u.pos.x);
  };
  const float d0 = side(a, b), d1 = side(b, c), d2 = side(c, a);
  return !((d0 < 0 || d1 < 0 || d2 < 0) && (d0 > 0 || d1 > 0 || d2 > 0));
}

// What a player sees at one point of the last frame: walking every triangle
// in drawing order, the step of the last one of draw lists named `behind`
// painting there, and of the last opaque one of lists named `front`.
struct PointPaint {
  long behind = -1, frontOpaque = -1;
};
PointPaint PaintAt(ImVec2 p, const std::string& behind, const std::string& front) {
  PointPaint out;
  const ImDrawData* drawn = ImGui::GetDrawData();
  long step = 0;
  for (int i = 0; drawn && i < drawn->CmdListsCount; ++i) {
    const ImDrawList* list = drawn->CmdLists[i];
    const std::string owner = list->_OwnerName ? list->_OwnerName : "";
    const bool isBehind = owner.find(behind) != std::string::npos, isFront = owner.find(front) != std::string::npos;
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) continue;
      const ImVec4 r = cmd.ClipRect;
      const bool clipped = p.x < r.x || p.y < r.y || p.x >= r.z || p.y >= r.w;
      for (unsigned e = 0; e + 2 < cmd.ElemCount; e += 3, ++step) {
        if (clipped || !(isBehind || isFront)) continue;
        const ImDrawVert* v[3];
        int minAlpha = 255, maxAlpha = 0;
        for (int k = 0; k < 3; ++k) {
          v[k] = &list->VtxBuffer[static_cast<int>(cmd.VtxOffset +
                                                   list->IdxBuffer[static_cast<int>(cmd.IdxOffset + e) + k])];
          const int alpha = static_cast<int>((v[k]->col >> IM_COL32_A_SHIFT) & 0xFF);
          minAlpha = std::min(minAlpha, alpha);
          maxAlpha = std::max(maxAlpha, alpha);
        }
        if (maxAlpha == 0 || !Covers(*v[0], *v[1], *v[2], p)) continue;
        if (isBehind) out.behind = step;
        if (isFront && minAlpha == 255) out.frontOpaque = step;
      }
    }
  }
  return out;
}

// A fresh save with the English texts, made before the desktop and its apps.
class OsSmallPreviewTest : public ::testing::Test, public FreshGame, public OsDesktopApps {
 protected:
  void SetUp() override {
    auto music = std::make_unique<OsMusicApp>();
    player = music.get();
    os.AddApp(std::move(music));
    os.AddApp(std::make_unique<OsCalendarApp>([] { return OsDate{2012, 3, 14}; }));
  }
  // Shows the desktop at `size` pixels, straight on its desktop screen.
  void Show(ImVec2 size, int windowDesign = 2) {
    ui.SetFrame([this, size](float dt) {
      os.Frame(dt);
      ImGui::SetNextWindowPos(ImVec2(0, 0));
      ImGui::SetNextWindowSize(ImVec2(1600, 900));
      ImGui::Begin("##host", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
      os.Draw(ImVec2(0, 0), size);
      ImGui::End();
    });
    OsLook look;
    look.appsDesignLevel = 2;
    look.windowDesignLevel = windowDesign;
    look.appLevels = {1, 1, 1, 1, 1, 2, 1, 2, 0, 1, 1, 1};
    os.InitializeOS(look);
    os.OpenDefaultPreview();
    ui.RunFrames(2);
  }

  OsMusicApp* player = nullptr;
  UiHarness ui;
};

// The month's heading sits between its arrows and every day number inside its
// box, at full size and on a small screen alike.
TEST_F(OsSmallPreviewTest, CalendarHeadingAndDayNumbersStayInTheirBoxes) {
  for (const ImVec2 size : {ImVec2(1600, 900), ImVec2(480, 270), ImVec2(320, 180)}) {
    SCOPED_TRACE(size.x);
    Show(size);
    os.OpenApp(OsApps::kCalendar, false);
    ui.RunFrames(3);
    const UiProbe::Item* heading = ui.Find("2012, March");
    const UiProbe::Item* prev = ui.Find("<##prevMonth");
    const UiProbe::Item* next = ui.Find(">##nextMonth");
    ASSERT_TRUE(heading && prev && next) << ui.Drawn();
    EXPECT_TRUE(Within(*heading, ImVec2(prev->max.x, prev->min.y - 2), ImVec2(next->min.x, next->max.y + 2)))
        << heading->min.x << "," << heading->min.y << " " << heading->max.x << "," << heading->max.y;
    int days = 0;
    for (const UiProbe::Item& number : UiProbe::Items()) {
      const size_t at = number.id.find("##calDay");
      if (at == std::string::npos) continue;
      const UiProbe::Item* cell = ui.Find(number.label + "##cell" + number.id.substr(at + 8));
      ASSERT_TRUE(cell) << number.id;
      EXPECT_TRUE(Within(number, cell->min, cell->max)) << number.id;
      ++days;
    }
    EXPECT_GE(days, 28);
    os.CloseApp(OsApps::kCalendar);
    ui.RunFrames(2);
  }
}

// A window in front of the music player takes the click at the place of the
// player's buttons: the player keeps its state and the front window stays in front.
TEST_F(OsSmallPreviewTest, AWindowInFrontOfTheMusicPlayerTakesTheClicksOverItsControls) {
  Show(ImVec2(800, 450));
  // The front app has been open before, so its parts are older than the player's.
  os.OpenApp(OsApps::kCalculator, false);
  ui.RunFrames(2);
  os.CloseApp(OsApps::kCalculator);
  ui.RunFrames(2);
  os.OpenApp(OsApps::kMusic, false);
  ui.RunFrames(2);
  const bool playing = player->IsPlaying();
  const UiProbe::Item* play = ui.Find(playing ? "Pause##player" : "Play##player");
  ASSERT_TRUE(play) << ui.Drawn();
  const ImVec2 at = Mid(*play);
  os.OpenApp(OsApps::kCalculator, false);
  ui.RunFrames(2);
  ASSERT_TRUE(ui.Click("Full screen##os_full_" + std::to_string(OsApps::kCalculator))) << ui.Drawn();
  ui.RunSeconds(0.5f);
  ASSERT_EQ(os.FrontWindow(), OsApps::kCalculator);
  // The player's parts are drawn before the front window, which covers them.
  const ImDrawData* drawn = ImGui::GetDrawData();
  ASSERT_TRUE(drawn);
  int panel = -1, front = -1;
  for (int i = 0; i < drawn->CmdListsCount; ++i) {
    const std::string owner = drawn->CmdLists[i]->_OwnerName ? drawn->CmdLists[i]->_OwnerName : "";
    if (owner.find("##music_panel") != std::string::npos && panel < 0) panel = i;
    if (owner.find("##os_window_" + std::to_string(OsApps::kCalculator)) != std::string::npos && front < 0) front = i;
  }
  ASSERT_GE(panel, 0);
  EXPECT_LT(panel, front);
  ui.ClickAt(at);
  ui.RunFrames(2);
  EXPECT_EQ(player->IsPlaying(), playing);
  EXPECT_EQ(os.FrontWindow(), OsApps::kCalculator);
}

// A window standing over the music player hides its controls in every
// window design: at each control's middle the last paint is the front
// window's own, opaque, after everything the player drew there. Frames may
// stay see-through; a window's inner area never is.
TEST_F(OsSmallPreviewTest, AWindowInFrontOfTheMusicPlayerHidesItsControlsInEveryWindowDesign) {
  const std::string player = "##os_window_" + std::to_string(OsApps::kMusic) + "_";
  const std::string front = "##os_window_" + std::to_string(OsApps::kCalculator) + "_";
  for (int design = 0; design <= 5; ++design) {
    for (const bool fullScreen : {false, true}) {
      SCOPED_TRACE(testing::Message() << "design " << design << (fullScreen ? ", full screen" : ", over it"));
      Show(ImVec2(800, 450), design);
      os.OpenApp(OsApps::kMusic, false);
      os.OpenApp(OsApps::kCalculator, false);
      OsWindow& cover = os.MutableWindow(OsApps::kCalculator);
      cover.pos = os.Window(OsApps::kMusic).pos;
      cover.size = os.Window(OsApps::kMusic).size;
      if (fullScreen) os.FullScreenApp(OsApps::kCalculator);
      ui.RunSeconds(0.5f);
      ASSERT_EQ(os.FrontWindow(), OsApps::kCalculator);
      for (const char* control : {"Previous##player", "Play##player", "Next##player", "Like##player"}) {
        const UiProbe::Item* item = ui.Find(control);
        ASSERT_TRUE(item) << control << " in " << ui.Drawn();
        const PointPaint paint = PaintAt(Mid(*item), player, front);
        ASSERT_GE(paint.behind, 0) << control << ": the player paints nothing there";
        EXPECT_GT(paint.frontOpaque, paint.behind) << control << " shows through the window in front";
      }
      os.CloseApp(OsApps::kCalculator);
      os.CloseApp(OsApps::kMusic);
    }
  }
}

// A device's screen zoomed past its frame is cut to the view the host cuts it
// to: neither the wallpaper nor an app window paints past that view over the
// host's own controls, nor takes the pointer there.
class OsZoomedScreenTest : public OsSmallPreviewTest {
 protected:
  const ImVec2 viewMin{100, 100}, viewMax{700, 400};
  // The desktop drawn at 800 x 450 from the top left, cut to the view like a zoomed device screen.
  void ShowZoomed() {
    ui.SetFrame([this](float dt) {
      os.Frame(dt);
      ImGui::SetNextWindowPos(ImVec2(0, 0));
      ImGui::SetNextWindowSize(ImVec2(1600, 900));
      ImGui::Begin("##host", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
      ImGui::GetWindowDrawList()->PushClipRect(viewMin, viewMax, true);
      os.Draw(ImVec2(0, 0), ImVec2(800, 450));
      ImGui::GetWindowDrawList()->PopClipRect();
      ImGui::End();
    });
    OsLook look;
    look.appLevels = {1, 1, 1, 1, 1, 2, 1, 2, 0, 1, 1, 1};
    os.InitializeOS(look);
    os.OpenDefaultPreview();
  }
};

TEST_F(OsZoomedScreenTest, ItPaintsOnlyInsideItsView) {
  ShowZoomed();
  os.OpenApp(OsApps::kMusic, false);
  os.FullScreenApp(OsApps::kMusic);
  ui.RunSeconds(0.5f);
  const ImDrawData* drawn = ImGui::GetDrawData();
  ASSERT_TRUE(drawn);
  int desktopLists = 0;
  for (int i = 0; i < drawn->CmdListsCount; ++i) {
    const ImDrawList* list = drawn->CmdLists[i];
    const std::string owner = list->_OwnerName ? list->_OwnerName : "";
    if (owner.find("##os_") == std::string::npos) continue;
    ++desktopLists;
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.ElemCount == 0 || cmd.ClipRect.z <= cmd.ClipRect.x || cmd.ClipRect.w <= cmd.ClipRect.y) continue;
      EXPECT_TRUE(cmd.ClipRect.x >= viewMin.x - 0.5f && cmd.ClipRect.y >= viewMin.y - 0.5f &&
                  cmd.ClipRect.z <= viewMax.x + 0.5f && cmd.ClipRect.w <= viewMax.y + 0.5f)
          << owner << " paints in " << cmd.ClipRect.x << "," << cmd.ClipRect.y << " - " << cmd.ClipRect.z << ","
          << cmd.ClipRect.w;
    }
  }
  EXPECT_GE(desktopLists, 3);
}

// A click beside the view, where the host's own controls are, leaves the
// windows' stacking as it was.
TEST_F(OsZoomedScreenTest, AClickBesideItsViewRaisesNoWindow) {
  ShowZoomed();
  os.OpenApp(OsApps::kCalculator, false);
  os.FullScreenApp(OsApps::kCalculator);
  os.OpenApp(OsApps::kMusic, false);
  os.MutableWindow(OsApps::kMusic).pos = ImVec2(0, 0);
  ui.RunSeconds(0.5f);
  ASSERT_EQ(os.FrontWindow(), OsApps::kMusic);
  ui.ClickAt(ImVec2(40, 225));
  EXPECT_EQ(os.FrontWindow(), OsApps::kMusic);
  ui.ClickAt(ImVec2(140, 225));  // inside the view the window behind comes to the front
  EXPECT_EQ(os.FrontWindow(), OsApps::kCalculator);
}

}  // namespace
