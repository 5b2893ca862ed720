// The support tools over the game screen, as one layer the game screen owns:
// the developer console and the developer screen (reached with the console
// key while the developer setting is on), the feedback form, and the
// beta-test panels with the year report of a test build.
#pragma once

#include <functional>
#include <string>

#include "tools/developing_utile.h"
#include "tools/testing_tools.h"
#include "tools/ui/beta_panels.h"
#include "tools/ui/developer_console_view.h"
#include "tools/ui/developer_tools_panel.h"
#include "tools/ui/feedback_panel.h"

class ToolsLayer {
 public:
  static inline ToolsLayer* Instance = nullptr;

  ToolsLayer();
  ~ToolsLayer();
  ToolsLayer(const ToolsLayer&) = delete;
  ToolsLayer& operator=(const ToolsLayer&) = delete;

  // What the tools ask of the game; empty hooks do nothing.
  struct Hooks {
    std::function<void(const std::string& scene)> loadScene;
    std::function<void(const std::string& key)> playSound;
    std::function<void()> quit;
  };
  void Connect(Hooks hooks);

  void Start();
  // Once a frame, over everything of the desktop.
  void Draw(float dt);

  DevellopingUtile console;
  DeveloperConsoleView consoleView{console};
  DeveloperToolsPanel toolsPanel;
  FeedbackPanel feedback;
  TestingTools testing;
  BetaPanels beta{testing};
  bool logPanelOpen = false;
};
