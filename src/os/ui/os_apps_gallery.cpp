// The clock and music apps in the gallery; see os_apps_gallery.h.
#include "os/ui/os_apps_gallery.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "os/ui/os_clock_app.h"
#include "os/ui/os_music_app.h"
#include "os/ui/os_player_controls.h"
#include "platform/ui/text_shaping.h"

OsGalleryDesktop::OsGalleryDesktop() {
  look.appLevels.assign(OsApps::kCount, 3);
  SetLook(2, true);
}

void OsGalleryDesktop::SetLook(int design, bool isLight) {
  // Apps can read the design and theme from either Look or Style, so both are written together and
  // must not drift apart.
  look.appsDesignLevel = style.appsDesignLevel = std::clamp(design, 0, 2);
  look.isLight = style.isLight = isLight;
  style.windowBackground = isLight ? IM_COL32(248, 248, 250, 255) : IM_COL32(34, 36, 42, 255);
  style.text = isLight ? IM_COL32(20, 20, 24, 255) : IM_COL32(240, 240, 244, 255);
  style.mutedText = isLight ? IM_COL32(110, 110, 120, 255) : IM_COL32(160, 160, 170, 255);
  style.rounding = design == 0 ? 0.0f : 6.0f;
}

void OsGalleryDesktop::ShowNotification(const std::string& title, const std::string& description, int iconApp,
                                        bool autoClose, bool sound, std::function<void()>) {
  notices.push_back({title, description, iconApp, autoClose, sound});
}

// An index outside the level list, negative ones included, counts as level 0.
int OsGalleryDesktop::AppLevel(int appIndex) const {
  if (appIndex < 0 || static_cast<size_t>(appIndex) >= look.appLevels.size()) return 0;
  return look.appLevels[static_cast<size_t>(appIndex)];
}

namespace OsAppsGallery {
namespace {
// One framed app of a picture.
struct Shot {
  OsAppPtr app;
  OsGalleryDesktop desktop;
};
// Held by pointer so that a Shot stays where it is while the vector grows; the reference Add
// returns relies on that.
std::vector<std::unique_ptr<Shot>>& Shots() {
  static std::vector<std::unique_ptr<Shot>> shots;
  return shots;
}
// The pictures' device time: ten past ten, the face's classic pose.
OsClockNow& Now() {
  static OsClockNow now{1000.0, 10, 9, 36};
  return now;
}

Shot& Add(OsAppPtr app, int design, bool isLight, int level) {
  auto shot = std::make_unique<Shot>();
  shot->app = std::move(app);
  shot->desktop.SetLook(design, isLight);
  shot->desktop.look.appLevels.assign(OsApps::kCount, level);
  shot->app->OnAppOpened(design, isLight);
  Shots().push_back(std::move(shot));
  return *Shots().back();
}

OsClockApp& AddClock(int design, bool isLight, int level) {
  // The app gets a function, not a copy of the time, so it can see the seconds Prepare adds later.
  Shot& s = Add(std::make_unique<OsClockApp>([] { return Now(); }), design, isLight, level);
  return static_cast<OsClockApp&>(*s.app);
}
OsMusicApp& AddMusic(int design, bool isLight, int level) {
  Shot& s = Add(std::make_unique<OsMusicApp>(), design, isLight, level);
  return static_cast<OsMusicApp&>(*s.app);
}
}  // namespace

const std::vector<std::string>& States() {
  static const std::vector<std::string> states = {"os-clock", "os-clock-alarms", "os-music", "os-music-text"};
  return states;
}

bool IsState(const std::string& name) { return std::find(States().begin(), States().end(), name) != States().end(); }

bool Prepare(const std::string& name) {
  Shots().clear();
  OsClockNow& now = Now();
  if (name == "os-clock") {
    AddClock(2, true, 3);
    // A stopwatch 1 min 23 s in, still running.
    OsClockApp& watch = AddClock(1, false, 3);
    watch.OpenSection(OsClockApp::kStopwatch);
    watch.Clock().StopwatchStart(now);
    // The time moves after the start, which puts 83.47 seconds on the stopwatch. The shared time
    // isn't set back between pictures; the difference is what counts.
    now.steadySeconds += 83.47;
  } else if (name == "os-clock-alarms") {
    OsClockApp& timer = AddClock(2, false, 3);
    timer.OpenSection(OsClockApp::kTimer);
    timer.Clock().TimerStart(now, "0", "25", "0");
    OsClockApp& alarms = AddClock(0, true, 3);
    alarms.OpenSection(OsClockApp::kAlarms);
    struct Alarm {
      const char *hours, *minutes, *title;
      bool on;
    };
    static const Alarm kAlarms[] = {{"7", "30", "Wake up", true},
                                    {"12", "45", "Lunch with the design team", false},
                                    {"18", "00", "Ship the build", true}};
    // The ids are counted here alongside AddAlarm, which relies on a new app having no alarms and
    // on a new alarm going to the end of the list.
    int id = 0;
    for (const Alarm& a : kAlarms) {
      alarms.Clock().AddAlarm(a.title);
      alarms.Clock().EditAlarmTime(id, a.hours, a.minutes);
      alarms.Clock().EditAlarmEnabled(id, a.on);
      ++id;
    }
    // 252.6 seconds after its start, a 25-minute countdown has 20 min 47.4 s left.
    now.steadySeconds += 252.6;
  } else if (name == "os-music" || name == "os-music-text") {
    const bool text = name == "os-music-text";
    OsMusicApp& player = AddMusic(text ? 1 : 2, !text, 3);
    player.PlaySong(2);
    player.LikeClick();
    player.ListLikeClick(0);
    player.ListLikeClick(5);
    player.ClickPlayButton();
    if (text) player.SelectSection(OsMusicApp::kSongText);
    OsMusicApp& list = AddMusic(text ? 2 : 0, text, 3);
    list.ListLikeClick(2);
    list.ListLikeClick(6);
    list.ListLikeClick(7);
    list.PlaySong(text ? 6 : 3);
    list.ClickPlayButton();
    list.SelectSection(text ? OsMusicApp::kLiked : OsMusicApp::kAllSongs);
    // Time played in both: the bar part filled and the marks grown.
    for (int i = 0; i < 40; ++i) {
      // Shots 0 and 1 are `player` and `list` because the list was cleared and they were added in
      // that order. Forty steps give them 20 and 2 seconds.
      player.Update(Shots()[0]->desktop, 0.5f);
      list.Update(Shots()[1]->desktop, 0.05f);
    }
    // One player is heard at a time: the list's song rests where it stands.
    list.ClickPlayButton();
  } else {
    return false;
  }
  return true;
}

OsAppPtr TakeFirstApp(int& design, bool& isLight) {
  auto& shots = Shots();
  if (shots.empty() || !shots.front()->app) return nullptr;
  // The look is read before the clear, which destroys the desktop holding it; on the early return
  // above both outputs stay untouched.
  design = shots.front()->desktop.look.appsDesignLevel;
  isLight = shots.front()->desktop.look.isLight;
  OsAppPtr app = std::move(shots.front()->app);
  shots.clear();
  return app;
}

}  // namespace OsAppsGallery
