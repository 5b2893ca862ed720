// The developer console over the game screen: the output of every command
// above one command line. The console key (`) opens it while the developer
// setting is on; Enter or the run button runs the line, and Close or Esc
// leaves it. From it the developer screen with the database builder, the
// translator and the store importer opens.
#pragma once

#include <functional>
#include <string>

#include "tools/developing_utile.h"

class DeveloperConsoleView {
 public:
  static inline DeveloperConsoleView* Instance = nullptr;

  explicit DeveloperConsoleView(DevellopingUtile& console);
  ~DeveloperConsoleView();
  DeveloperConsoleView(const DeveloperConsoleView&) = delete;
  DeveloperConsoleView& operator=(const DeveloperConsoleView&) = delete;

  void Open();
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }
  // Once a frame over the desktop; watches the console key while closed.
  void Draw(float dt);

  // Runs the typed line as the run button does.
  void Submit();

  std::string input;
  // Open the developer screen and the feedback form (the tools layer fills them).
  std::function<void()> openTools;
  std::function<void()> openFeedback;

 private:
  DevellopingUtile& console_;
  bool open_ = false;
  float alpha_ = 0;
  bool scrollToEnd_ = false;
  size_t shownSize_ = 0;  // the output's length when it last scrolled
  bool focusInput_ = false;
};
