// The app store's catalogue and its pretend installations; see os_app_store.h.
#include "os/os_app_store.h"

#include <algorithm>

#include "platform/ease.h"
#include "state/custom_math.h"
#include "state/language_controller.h"

namespace {
// Serves a fixed list of apps and plays their installation as pure timing. An app's id is its
// place in Catalogue, and the same index finds its installed mark and its clock. Install sets
// both, Update moves the clock, and the fill and opacity getters work out their values from those
// two, so no fade has state of its own. A clock of -1 means that nothing plays and the mark alone
// decides.
constexpr const char* kRigmasterKey = "os_store_description_rigmaster";

// Linear 0..1 between two moments of the timeline.
float Ramp(float t, float start, float length) {
  // A zero length becomes a plain step instead of a division by zero. Otherwise, a moment of 1.25
  // s on a ramp from 0.25 lasting 2 gives 0.5.
  if (length <= 0) return t >= start ? 1.0f : 0.0f;
  return std::clamp((t - start) / length, 0.0f, 1.0f);
}
}  // namespace

const char* const OsAppStore::kCategoryKeys[kCategoryCount] = {"os_store_category_apps", "os_store_category_games"};

const std::array<OsStoreEntry, OsAppStore::kAppCount>& OsAppStore::Catalogue() {
  // Every name is made up for this game.
  static const std::array<OsStoreEntry, kAppCount> kApps = {{
      {"Rigmaster 2", kRigmasterKey, "Quorvane Games", 1, 9.8f, 0},
      {"Rigmaster", kRigmasterKey, "Quorvane Games", 1, 9.4f, 0},
      {"Wirelet", "os_store_description_messenger", "Wirelet Labs", 0, 9.5f, 0},
      {"Tubeway", "os_store_description_video", "Nimbus Corp", 0, 9.0f, 0},
      {"Postbird", "os_store_description_mail", "Nimbus Corp", 0, 8.5f, 0},
      {"Orbit Browser", "os_store_description_browser", "Nimbus Corp", 0, 8.0f, 0},
      {"Soundmere", "os_store_description_streaming", "Soundmere", 0, 9.4f, 0},
      {"Blockfall", "os_store_description_blockfall", "Brightplay Studios", 1, 8.2f, 0},
      {"Meadowrun Farm", "", "Hollowpine", 1, 9.6f, 499},
      {"Pulse Runner", "", "Kestrel Byte", 1, 9.2f, 299},
  }};
  return kApps;
}

// Installed marks and clocks stay as they are, so reopening the window neither removes an app nor
// restarts its bar.
void OsAppStore::Open(int level) {
  level_ = level;
  infoId_ = -1;
  selCategory_ = -1;
}

std::string OsAppStore::CategoryName(int category) {
  if (category < 0 || category >= kCategoryCount) return {};
  return LanguageController::GetString(kCategoryKeys[category]);
}

std::string OsAppStore::PriceText(int id) {
  if (!Valid(id)) return {};
  const int cents = Catalogue()[static_cast<size_t>(id)].priceCents;
  return cents > 0 ? CustomMath::MoneyCents(cents) : LanguageController::GetString("free");
}

std::string OsAppStore::Description(int id) {
  if (!Valid(id)) return {};
  const char* key = Catalogue()[static_cast<size_t>(id)].descriptionKey;
  return LanguageController::GetString(*key ? key : "os_store_no_description");
}

std::string OsAppStore::AdditionalInfo(int id) const {
  if (!Valid(id)) return {};
  const OsStoreEntry& app = Catalogue()[static_cast<size_t>(id)];
  std::string text = std::string(app.developer) + " \u2022 " + CategoryName(app.category);
  if (level_ >= 3) text += " \u2022 " + CustomMath::DecimalText(app.rating) + "\u2605";
  return text;
}

void OsAppStore::SelectCategory(int id) {
  // Turned into -1 before the range check, which is why that check lets -1 through.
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

// Also cuts short an installation in progress: with the clock at -1 and the mark gone, the bar
// vanishes and the get button is back at full opacity.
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
  // The product joins both fades: at 2.6 s the first ramp is 1 and the second 0.4, leaving 0.6.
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
  // The bar has faded out by kDone, so the two do not overlap; at 2.875 s the buttons are at 0.5.
  return t < 0 ? 1.0f : Ramp(t, kDone, kFade);
}

void OsAppStore::Update(float dt) {
  // Phrased as a negation to turn away NaN too, which would stick in a running clock.
  if (!(dt > 0)) return;
  for (float& t : clock_)
    if (t >= 0) {
      t += dt;
      // At 3 s each ramp has reached its end, so the switch to -1 makes no visible jump.
      if (t >= kDone + kFade) t = -1;  // settled: installed, buttons shown
    }
}
