// The company at a glance behind the windows: the start step of the game
// screen, the daily refresh of the readouts and lists, the colours of the
// office level, and the in-game menu with its ways out.
#include <array>
#include <cmath>
#include <cstdio>

#include "designer/developments_list.h"
#include "platform/device.h"
#include "release/menu_development.h"
#include "release/presentation.h"
#include "release/selling_component.h"
#include "shell/scene_controller.h"
#include "shell/ui_controller.h"
#include "simulation/time_controller.h"
#include "state/custom_math.h"
#include "state/data.h"

namespace {
// Panel colours by office level: a bigger office gets a warmer, richer desk.
// Translucent for blurred panels, nearly opaque without blur.
constexpr std::array<Color, 10> kPanelColors = {{
    {0.10f, 0.12f, 0.17f, 0.78f},
    {0.10f, 0.13f, 0.19f, 0.78f},
    {0.09f, 0.14f, 0.20f, 0.78f},
    {0.09f, 0.15f, 0.21f, 0.78f},
    {0.10f, 0.14f, 0.23f, 0.78f},
    {0.12f, 0.13f, 0.24f, 0.78f},
    {0.14f, 0.12f, 0.24f, 0.78f},
    {0.16f, 0.12f, 0.22f, 0.78f},
    {0.17f, 0.13f, 0.19f, 0.78f},
    {0.18f, 0.14f, 0.16f, 0.78f},
}};
constexpr float kNoBlurAlpha = 0.95f;
// Expense lines: a red that stays readable on every panel colour.
constexpr std::array<Color, 10> kExpenseColors = {{
    {1.00f, 0.42f, 0.42f, 1},
    {1.00f, 0.42f, 0.42f, 1},
    {1.00f, 0.44f, 0.40f, 1},
    {1.00f, 0.44f, 0.40f, 1},
    {1.00f, 0.46f, 0.42f, 1},
    {1.00f, 0.46f, 0.46f, 1},
    {1.00f, 0.48f, 0.48f, 1},
    {1.00f, 0.50f, 0.46f, 1},
    {1.00f, 0.52f, 0.44f, 1},
    {1.00f, 0.54f, 0.42f, 1},
}};

// Does nothing when no TimeController exists. Callers must pair each true with one false; the menu
// methods do so by testing menuPanelOpen before they call it.
void PausePanel(bool open) {
  if (TimeController::Instance) TimeController::Instance->Panel(open);
}
}  // namespace

// The order matters: both lists must exist before DailyUpdate, which skips a null list without any
// error, so rows made later would miss the first refresh. A second call keeps the existing lists
// and does not run Start on them again.
void UIController::StartScreen() {
  officeLevel = Data::GetInt("OfficeLevel", 0);
  UpdateBackgroundElementsColor(officeLevel);
  if (!developments) {
    developments = std::make_unique<DevelopmentsPanel>();
    // A finished job's row opens the release screen of its product.
    developments->hooks.openRelease = [] {
      if (Presentation::Instance) Presentation::Instance->ReleaseComponent();
    };
    developments->Start();
  }
  if (!sellings) sellings = std::make_unique<SellingsPanel>();
  DailyUpdate();
  StartApps();
}

// Takes a fraction, not a percentage: 0.3077 becomes 30.77, rounds to 30.8 and gives "30.8%",
// while 0.5 gives "50%".
std::string UIController::PercentText(float p) {
  const float v = CustomMath::Round(p * 100.0f, 1);
  // The game's language decides the decimal mark, never the system's locale: "30.8%", "50%".
  char buf[32];
  // A tolerance rather than an exact test, since the rounded float may sit a hair off the whole
  // number; whole values then drop their ".0".
  if (std::fabs(v - std::round(v)) < 1e-4f)
    std::snprintf(buf, sizeof buf, "%.0f%%", static_cast<double>(v));
  else
    std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(v));
  return CustomMath::LocalDecimals(buf);
}

std::string UIController::DevelopmentsBonusText(int running) {
  if (running < 2) return "";
  // Ten percent for each job beyond the first, capped at 50: 2 jobs give 10, 3 give 20, and 7
  // would give 60 but stay at 50.
  return "+" + std::to_string(std::max(10, std::min(10 * running - 10, 50))) + "%";
}

std::string UIController::SellingsPenaltyText(int sellingsCount) {
  if (sellingsCount <= 5) return "";
  // Ten percent for each product beyond the fifth, capped at 50: 6 give 10, 10 give 50, and 11
  // would give 60 but stay at 50.
  return "-" + std::to_string(std::max(10, std::min(10 * sellingsCount - 50, 50))) + "%";
}

void UIController::DailyUpdate() {
  // Left side: a running patch or order replaces the developments list.
  const int patchNeeded = Data::GetInt("OSPatchNeeded", 0);
  const int orderNeeded = Data::GetInt("GovernmentalOrderNeeded", 0);
  // The text jumps to the new value at once while the bar takes half a second to follow. A needed
  // amount of zero counts as no progress instead of dividing by it.
  auto showProgress = [this](LeftPanel panel, int generated, int needed) {
    leftPanel = panel;
    const float p = needed > 0 ? static_cast<float>(generated) / static_cast<float>(needed) : 0.0f;
    progressPanelText = PercentText(p);
    progressPanelTween.Start(p, 0.5f, 0, Ease::Linear);
  };
  // A patch wins when an order is running too; the order shows up on the first refresh after the
  // patch's needed amount is back to 0.
  if (patchNeeded > 0) {
    showProgress(LeftPanel::OSPatch, Data::GetInt("OSPatchGenerated", 0), patchNeeded);
  } else if (orderNeeded > 0) {
    showProgress(LeftPanel::GovernmentalOrder, Data::GetInt("GovernmentalOrderGenerated", 0), orderNeeded);
  } else {
    leftPanel = LeftPanel::Developments;
    int running = 0;
    const int jobs = Data::GetInt("Developments", 0);
    for (int i = 0; i < jobs; ++i) {
      const std::string n = std::to_string(i);
      if (!Data::GetBool("DevelopmentPaused" + n, false) && !Data::GetBool("DevelopmentFinished" + n, false)) ++running;
    }
    developmentsSpeedText = DevelopmentsBonusText(running);
    developmentsSpeedShown = !developmentsSpeedText.empty();
  }
  sellingsSpeedText = SellingsPenaltyText(Data::GetInt("Sellings", 0));
  sellingsSpeedShown = !sellingsSpeedText.empty();

  UpdateMoney();
  fansText = CustomMath::FormatInt(Data::GetLong("Fans", 0));
  dateText = TimeController::GetDateString();
  // The second modulo keeps the index in 0..6 for negative day counts as well: day 0 lights 1, day
  // 6 lights 0, and day -3 gives -2, then 5.
  weekdayLit = ((TimeController::TotalDays + 1) % 7 + 7) % 7;
  UpdateResearchPoints();

  SyncDevelopmentRows();
  if (developments) developments->UpdateProgressBars();
  if (officeUpdateProgressBars) officeUpdateProgressBars();
  // Inverse of the game speed, so speed 4 passes 0.25; a speed of zero or less falls back to 1 and
  // avoids the division.
  const float t = TimeController::TactSpeed > 0 ? 1.0f / static_cast<float>(TimeController::TactSpeed) : 1.0f;
  if (sellings) sellings->DailyUpdate(t);
}

// Only requests a refresh of the balance text. Each further call sets the wait back to 0.1 s.
void UIController::UpdateMoney() {
  if (!Instance) return;
  Instance->_balanceUpdateDelay = 0.1f;
  Instance->_balanceUpdate = true;
}

void UIController::UpdateMoneyText() { balanceText = CustomMath::Money(Data::GetLong("Balance", 0)); }

void UIController::UpdateFans() {
  if (Instance) Instance->fansText = CustomMath::FormatInt(Data::GetLong("Fans", 0));
}

void UIController::UpdateResearchPoints() {
  researchPointsText = CustomMath::FormatInt(Data::GetInt("ResearchPoints", 0));
}

void UIController::UpdateBackgroundElementsColor(int level) {
  // One clamped index serves both colour tables, so they must keep the same length. Level 12 uses
  // the last entry, level -1 the first.
  const size_t i = static_cast<size_t>(std::clamp(level, 0, static_cast<int>(kPanelColors.size()) - 1));
  Color c = kPanelColors[i];
  if (Data::GetBoolSetting("disable_blur", false)) c.a = kNoBlurAlpha;
  _backgroundElementsColor = c;
  expensesColor = kExpenseColors[i];
}

void UIController::ClickMenuButton() {
  if (menuPanelOpen) return;  // a second click must not pause twice
  menuPanelOpen = true;
  PausePanel(true);
  // A menu reopened during its fade-out is still active, so its opacity carries on from the
  // current value instead of jumping to 0.
  if (!menuPanelActive) {
    menuPanelActive = true;
    menuPanelAlpha = 0;
  }
  menuPanelTween.Start(1.0f, 0.25f, 0, Ease::Smooth);
}

void UIController::CloseMenuPanel() {
  if (!menuPanelOpen) return;
  // Cleared before the fade ends: time is released at once, and a click during the fade can open
  // the menu again.
  menuPanelOpen = false;
  PausePanel(false);
  menuPanelTween.Start(0.0f, 0.25f, 0, Ease::Smooth, [this] {
    // Checked again because the menu may have been reopened during the fade; it must then stay
    // active.
    if (!menuPanelOpen) menuPanelActive = false;
  });
}

void UIController::MainMenu() {
  if (loadScene)
    loadScene("SampleScene");
  else
    SceneController::LoadScene("SampleScene");
}

// Both saves come before the exit, since nothing placed after it can be relied on to run.
void UIController::QuitApp() {
  Data::Save();
  Data::SaveToCloud();
  if (quit)
    quit();
  else
    Device::Quit();
}
