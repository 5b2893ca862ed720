/*
 * Ties the support tools together: the constructor links them by callbacks, Connect hands the
 * game's hooks on, and Draw goes through the panels in a fixed order, the log panel last.
 */
#include "tools/ui/tools_layer.h"

#include "state/ui/debug_console.h"

ToolsLayer::ToolsLayer() {
  Instance = this;
  // These callbacks hold `this`, so the layer has to stay at one address; its copying is deleted.
  consoleView.openTools = [this] { toolsPanel.Open(); };
  consoleView.openFeedback = [this] { feedback.Open(); };
  console.hooks.showLogPanel = [this] { logPanelOpen = true; };
}

ToolsLayer::~ToolsLayer() {
  if (Instance == this) Instance = nullptr;
}

void ToolsLayer::Connect(Hooks hooks) {
  console.hooks.loadScene = hooks.loadScene;
  testing.hooks.playSound = hooks.playSound;
  testing.hooks.quit = hooks.quit;
}

void ToolsLayer::Start() {
  console.Start();
  testing.Start();
}

void ToolsLayer::Draw(float dt) {
  consoleView.Draw(dt);
  toolsPanel.Draw(dt);
  feedback.Draw(dt);
  beta.Draw(dt);
  if (logPanelOpen) DebugConsole::Draw(&logPanelOpen);
}
