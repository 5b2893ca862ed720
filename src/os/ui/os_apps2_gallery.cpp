// The gallery's pictures of the system's small apps; see os_apps2_gallery.h.
#include "os/ui/os_apps2_gallery.h"

#include <imgui.h>

#include <algorithm>
#include <memory>

#include "os/ui/os_antivirus_app.h"
#include "os/ui/os_app_store_app.h"
#include "os/ui/os_calendar_app.h"
#include "os/ui/os_email_app.h"
#include "os/ui/os_files_app.h"

namespace OsApps2Gallery {

PlainDesktop::PlainDesktop() {
  // Every app is present at level 3 unless SetLevel changes it.
  look.appLevels.assign(OsApps::kCount, 3);
  look.animationsLevel = 2;
  SetTheme(true, 2);
}

// An index outside the list answers 0, which the desktop's contract reads as an absent app.
int PlainDesktop::AppLevel(int appIndex) const {
  if (appIndex < 0 || appIndex >= static_cast<int>(look.appLevels.size())) return 0;
  return look.appLevels[static_cast<size_t>(appIndex)];
}

// The list grows to reach the index, and the entries in between become 0, so absent: with five
// entries, setting index 7 makes eight and leaves 5 and 6 at 0. A negative index is ignored.
void PlainDesktop::SetLevel(int appIndex, int level) {
  if (appIndex < 0) return;
  if (look.appLevels.size() <= static_cast<size_t>(appIndex))
    look.appLevels.resize(static_cast<size_t>(appIndex) + 1, 0);
  look.appLevels[static_cast<size_t>(appIndex)] = level;
}

// The theme and design are kept twice, in the look and in the style, and apps can read either, so
// both are written together here.
void PlainDesktop::SetTheme(bool isLight, int design) {
  look.isLight = isLight;
  look.appsDesignLevel = design;
  style.isLight = isLight;
  style.appsDesignLevel = design;
  style.windowBackground = isLight ? IM_COL32(246, 247, 250, 255) : IM_COL32(32, 34, 40, 255);
  style.text = isLight ? IM_COL32(50, 50, 50, 255) : IM_COL32(255, 255, 255, 255);
  style.mutedText = isLight ? IM_COL32(110, 110, 120, 255) : IM_COL32(170, 175, 185, 255);
  // Copies the text colour just chosen, so it must come after that line.
  style.textAndIcons = style.text;
  style.backgroundElements = isLight ? IM_COL32(255, 255, 255, 255) : IM_COL32(48, 50, 58, 255);
  style.accent = IM_COL32(60, 120, 230, 255);
  style.rounding = design == 0 ? 0.0f : 6.0f;
}

void DrawAppWindow(OsAppContent& app, OsDesktop& desktop, ImVec2 pos, ImVec2 size, float dt) {
  app.Update(desktop, dt);
  const OsAppStyle& s = desktop.Style();
  ImGui::SetNextWindowPos(pos, ImGuiCond_Always);
  ImGui::SetNextWindowSize(size, ImGuiCond_Always);
  // Pushed before Begin, which is where the window's background and title bar take their colours.
  // The four pushes match the PopStyleColor(4) at the end.
  ImGui::PushStyleColor(ImGuiCol_WindowBg, s.windowBackground);
  ImGui::PushStyleColor(ImGuiCol_TitleBg, s.backgroundElements);
  ImGui::PushStyleColor(ImGuiCol_TitleBgActive, s.backgroundElements);
  ImGui::PushStyleColor(ImGuiCol_Text, s.text);
  const std::string title = app.Title() + "##osApp" + std::to_string(app.AppIndex());
  if (ImGui::Begin(title.c_str(), nullptr, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings)) {
    const ImVec2 client = ImGui::GetContentRegionAvail();
    ImGui::BeginChild("##client", client, false, ImGuiWindowFlags_NoBackground);
    app.Draw(desktop, client);
    ImGui::EndChild();
  }
  // ImGui needs End whether or not Begin returned true, so it stands outside the condition.
  ImGui::End();
  ImGui::PopStyleColor(4);
}

namespace {
// Keeps the app together with the desktop it was prepared on. Members are destroyed in reverse
// order, so the app goes before its desktop.
struct Picture {
  PlainDesktop desktop;
  OsAppPtr app;
};
// At most one picture is kept: Prepare replaces it and TakeApp empties it.
std::unique_ptr<Picture> g_picture;

// Runs the app's routines as if `seconds` of play had passed.
void Settle(Picture& p, float seconds) {
  // Time passes in small steps, as in play, and not in one jump: 3.5 seconds is about 70 updates.
  for (float t = 0; t < seconds; t += 0.05f) p.app->Update(p.desktop, 0.05f);
}

void PrepareStore(Picture& p, bool info) {
  p.desktop.SetTheme(!info, 2);
  auto app = std::make_unique<OsAppStoreApp>();
  app->Update(p.desktop, 0);
  app->store.Install(2);
  app->store.Install(6);
  app->store.Install(8);
  if (info) app->store.OpenInfo(0);
  if (!info) app->store.SelectCategory(1);  // the games, two of them paid
  // Settle works through the picture's app, so the app is handed over first. The local pointer is
  // empty from here on, and later calls go through `p.app`.
  p.app = std::move(app);
  Settle(p, 3.5f);
  if (!info) {
    // One more caught halfway through its installation.
    static_cast<OsAppStoreApp&>(*p.app).store.Install(9);
    Settle(p, 1.1f);
  }
}

void PrepareAntivirus(Picture& p, bool cloud) {
  p.desktop.SetTheme(false, 2);
  auto app = std::make_unique<OsAntivirusApp>();
  app->Update(p.desktop, 0);
  if (cloud) {
    app->antivirus.SelectSection(OsAntivirus::kCloudSection);
    app->antivirus.CloudSecurity();
  } else {
    app->antivirus.FastScan();
  }
  p.app = std::move(app);
  // The scan caught while it types its fifth line.
  Settle(p, cloud ? 1.5f : 3.25f);
}

void PrepareCalendar(Picture& p, bool editor) {
  p.desktop.SetTheme(true, 2);
  // A fixed clock, so the picture shows the same day and month on whatever date it is taken.
  auto app = std::make_unique<OsCalendarApp>([] { return OsDate{2026, 12, 17}; });
  app->Update(p.desktop, 0);
  app->notes.Commit({2026, 12, 4}, "Pick up the new dev kits from the courier.");
  app->notes.Commit({2026, 12, 17}, "Board meeting at 10:00 - bring the quarterly sales charts.");
  app->notes.Commit({2026, 12, 24}, "Office party! Order the cake.");
  app->notes.Commit({2026, 11, 30}, "Ship the beta of the new operating system.");
  // Cells count from 0, so cell 0 is 30 November, cell 1 is 1 December and cell 17 is the 17th.
  if (editor) app->ClickCell(17);  // the 17th: the grid starts on Monday 30 November
  p.app = std::move(app);
}

void PrepareFiles(Picture& p, bool section) {
  p.desktop.SetTheme(!section, section ? 1 : 2);
  auto app = std::make_unique<OsFilesApp>();
  app->Update(p.desktop, 0);
  app->tree.ClickFolder(7);  // Downloads
  app->tree.ToggleFavourite(1);
  app->tree.ToggleFavourite(4);
  if (section) app->tree.ClickSection(1);
  p.app = std::move(app);
}

void PrepareEmail(Picture& p, bool preview) {
  p.desktop.SetTheme(!preview, 2);
  auto app = std::make_unique<OsEmailApp>();
  app->Update(p.desktop, 0);
  app->mailbox.ToggleFavourite(0);
  app->mailbox.ToggleFavourite(2);
  if (preview) {
    app->mailbox.SelectSection(OsMailbox::kSent);
    app->mailbox.OpenMail(0);
  }
  p.app = std::move(app);
}
}  // namespace

const std::vector<std::string>& States() {
  static const std::vector<std::string> kStates = {
      "os-app-store", "os-app-store-info", "os-antivirus",    "os-antivirus-cloud", "os-calendar",
      "os-notes",     "os-files",          "os-files-images", "os-email",           "os-email-preview",
  };
  return kStates;
}

bool IsState(const std::string& name) {
  const auto& states = States();
  return std::find(states.begin(), states.end(), name) != states.end();
}

bool Prepare(const std::string& name) {
  // An unknown name returns before anything is replaced, so a picture prepared earlier survives.
  if (!IsState(name)) return false;
  g_picture = std::make_unique<Picture>();
  Picture& p = *g_picture;
  if (name == "os-app-store" || name == "os-app-store-info") PrepareStore(p, name == "os-app-store-info");
  if (name == "os-antivirus" || name == "os-antivirus-cloud") PrepareAntivirus(p, name == "os-antivirus-cloud");
  if (name == "os-calendar" || name == "os-notes") PrepareCalendar(p, name == "os-notes");
  if (name == "os-files" || name == "os-files-images") PrepareFiles(p, name == "os-files-images");
  if (name == "os-email" || name == "os-email-preview") PrepareEmail(p, name == "os-email-preview");
  return p.app != nullptr;
}

// Hands the app over and drops the rest of the picture. The design and theme are copied out first
// because the reset destroys the desktop that holds them. With nothing prepared it returns null
// and leaves both arguments as they were, and so does a second call until Prepare runs again.
OsAppPtr TakeApp(int& design, bool& isLight) {
  if (!g_picture || !g_picture->app) return nullptr;
  design = g_picture->desktop.style.appsDesignLevel;
  isLight = g_picture->desktop.style.isLight;
  OsAppPtr app = std::move(g_picture->app);
  g_picture.reset();
  return app;
}

}  // namespace OsApps2Gallery
