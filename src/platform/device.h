// Facts about the machine the game runs on, and the few things it asks of the
// desktop (open a link, the clipboard, full screen). The window layer plugs
// in the parts that need SDL; the logic only sees this interface.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

class Device {
 public:
  // "Desktop": the only platform kind this build runs on.
  static std::string PlatformKind() { return "Desktop"; }
  static bool IsDesktop() { return true; }
  static std::string ApplicationVersion();
  static std::string ApplicationIdentifier() { return "com.silicondynasty.game"; }
  // Installed memory in megabytes.
  static int64_t MemoryMegabytes();
  // The per-user data folder: $XDG_DATA_HOME/silicon-dynasty, else ~/.local/share/silicon-dynasty.
  static std::filesystem::path DataFolder();
  // Overrides the data folder (tests and the screenshot run use a throw-away one).
  static void SetDataFolder(const std::filesystem::path& dir);
  // True when a network interface other than loopback is up. It never contacts a host.
  static bool IsInternetReachable();
  // Test hook: forces the answer of IsInternetReachable (-1 clears it).
  static void ForceInternetReachable(int value);
  // Opens a link with the desktop's opener; only http(s) and mailto links are passed on.
  static bool OpenURL(const std::string& url);

  // Filled in by the window layer; harmless no-ops without a window.
  static std::function<std::string()> GetClipboard;
  static std::function<void(const std::string&)> SetClipboard;
  static std::function<void(bool)> SetFullScreen;
  static std::function<bool()> IsFullScreen;
  // The window's size when it is not full screen.
  static std::function<void(int width, int height)> SetWindowSize;
  // Asks the frame loop to end the program after this frame.
  static void Quit() { quitRequested_ = true; }
  static bool QuitRequested() { return quitRequested_; }

 private:
  static inline bool quitRequested_ = false;
};
