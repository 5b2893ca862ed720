// The in-game desktop drawn small, as on a laptop's screen or the designer's
// system page: the apps' text shrinks with the desktop, and a window behind
// another takes no clicks through it.
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>

#include "os/os_look.h"
#include "os/ui/os_calendar_app.h"
#include "os/ui/os_music_app.h"
#include "os_desktop_fixture.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/ui_harness.h"
#include "ui_kit/ui_probe.h"

namespace {

bool Within(const UiProbe::Item& inner, ImVec2 min, ImVec2 max) {
  const float slack = 0.5f;
  return inner.min.x >= min.x - slack && inner.max.x <= max.x + slack && inner.min.y >= min.y - slack &&
         inner.max.y <= max.y + slack;
}

ImVec2 Mid(const UiProbe::Item& i) { return ImVec2((i.min.x + i.max.x) * 0.5f, (i.min.y + i.max.y) * 0.5f); }

class OsSmallPreviewTest : public ::testing::Test, public OsDesktopApps {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    languageWasLoaded = LanguageController::Inited();
    LanguageController::UpdateLanguage();
    auto music = std::make_unique<OsMusicApp>();
    player = music.get();
    os.AddApp(std::move(music));
    os.AddApp(std::make_unique<OsCalendarApp>([] { return OsDate{2012, 3, 14}; }));
  }
  void TearDown() override {
    Data::ResetAll();
    if (!languageWasLoaded) LanguageController::Reset();
  }
  // Shows the desktop at `size` pixels, straight on its desktop screen.
  void Show(ImVec2 size) {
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
    look.windowDesignLevel = 2;
    look.appLevels = {1, 1, 1, 1, 1, 2, 1, 2, 0, 1, 1, 1};
    os.InitializeOS(look);
    os.OpenDefaultPreview();
    ui.RunFrames(2);
  }

  OsMusicApp* player = nullptr;
  bool languageWasLoaded = false;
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

}  // namespace
