// The app store's catalogue and its pretend installations; see os_app_store.h.
#include "os/os_app_store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/ease.h"

namespace {
constexpr const char* kRigmasterText =
    "Manage your computer company and develop your PC components, create your own laptop, monitor, develop an "
    "interactive operating system or build your PC. Research new technologies, improve your office and your "
    "factory, hire the best employees, buy other companies and build your computer empire!";

// Linear 0..1 between two moments of the timeline.
float Ramp(float t, float start, float length) {
  if (length <= 0) return t >= start ? 1.0f : 0.0f;
  return std::clamp((t - start) / length, 0.0f, 1.0f);
}
}  // namespace

const char* const OsAppStore::kCategories[kCategoryCount] = {"Apps", "Games"};

const std::array<OsStoreEntry, OsAppStore::kAppCount>& OsAppStore::Catalogue() {
  // Every name is made up for this game.
  static const std::array<OsStoreEntry, kAppCount> kApps = {{
      {"Rigmaster 2", kRigmasterText, "Quorvane Games", 1, 9.8f, "Free"},
      {"Rigmaster", kRigmasterText, "Quorvane Games", 1, 9.4f, "Free"},
      {"Wirelet", "Secure messenger", "Wirelet Labs", 0, 9.5f, "Free"},
      {"Tubeway", "Video hosting", "Nimbus Corp", 0, 9.0f, "Free"},
      {"Postbird", "Mailing client", "Nimbus Corp", 0, 8.5f, "Free"},
      {"Orbit Browser", "Web browser", "Nimbus Corp", 0, 8.0f, "Free"},
      {"Soundmere", "Streaming service", "Soundmere", 0, 9.4f, "Free"},
      {"Blockfall", "Blockfall", "Brightplay Studios", 1, 8.2f, "Free"},
      {"Meadowrun Farm", "", "Hollowpine", 1, 9.6f, "4,99$"},
      {"Pulse Runner", "", "Kestrel Byte", 1, 9.2f, "2,99$"},
  }};
  return kApps;
}

void OsAppStore::Open(int level) {
  level_ = level;
  infoId_ = -1;
  selCategory_ = -1;
}

std::string OsAppStore::RatingText(float rating) {
  char buffer[32];
  for (int digits = 0; digits < 7; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, static_cast<double>(rating));
    if (std::strtof(buffer, nullptr) == rating) return buffer;
  }
  return buffer;
}

std::string OsAppStore::AdditionalInfo(int id) const {
  if (!Valid(id)) return {};
  const OsStoreEntry& app = Catalogue()[static_cast<size_t>(id)];
  std::string text = std::string(app.developer) + " \u2022 " + kCategories[app.category];
  if (level_ >= 3) text += " \u2022 " + RatingText(app.rating) + "\u2605";
  return text;
}

void OsAppStore::SelectCategory(int id) {
  if (id == selCategory_) id = -1;
  if (id < -1 || id >= kCategoryCount) return;
  selCategory_ = id;
}

bool OsAppStore::Shown(int id) const {
  if (!Valid(id)) return false;
  return selCategory_ < 0 || Catalogue()[static_cast<size_t>(id)].category == selCategory_;
}

void OsAppStore::OpenInfo(int id) {
  if (!HasInfoPages() || !Valid(id)) return;
  infoId_ = id;
}

void OsAppStore::Install(int id) {
  if (!Valid(id) || installed_[static_cast<size_t>(id)]) return;
  installed_[static_cast<size_t>(id)] = true;
  clock_[static_cast<size_t>(id)] = 0;
}

void OsAppStore::Remove(int id) {
  if (!Valid(id)) return;
  installed_[static_cast<size_t>(id)] = false;
  clock_[static_cast<size_t>(id)] = -1;
}

bool OsAppStore::Installed(int id) const { return Valid(id) && installed_[static_cast<size_t>(id)]; }

float OsAppStore::InstallClock(int id) const { return Valid(id) ? clock_[static_cast<size_t>(id)] : -1.0f; }

float OsAppStore::Fill(int id) const {
  const float t = InstallClock(id);
  if (t < 0) return Installed(id) ? 1.0f : 0.0f;
  return ApplyEase(Ease::Smooth, Ramp(t, kFillStart, kFillTime));
}

float OsAppStore::BarAlpha(int id) const {
  const float t = InstallClock(id);
  if (t < 0) return 0;
  return Ramp(t, 0, kFade) * (1.0f - Ramp(t, kBarHide, kFade));
}

float OsAppStore::GetButtonAlpha(int id) const {
  if (!Installed(id)) return 1;
  const float t = InstallClock(id);
  return t < 0 ? 0.0f : 1.0f - Ramp(t, 0, kFade);
}

float OsAppStore::InstalledButtonsAlpha(int id) const {
  if (!Installed(id)) return 0;
  const float t = InstallClock(id);
  return t < 0 ? 1.0f : Ramp(t, kDone, kFade);
}

void OsAppStore::Update(float dt) {
  if (!(dt > 0)) return;
  for (float& t : clock_)
    if (t >= 0) {
      t += dt;
      if (t >= kDone + kFade) t = -1;  // settled: installed, buttons shown
    }
}
