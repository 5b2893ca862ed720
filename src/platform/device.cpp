/*
 * Answers questions about the Linux machine and starts the desktop's link opener. The window
 * functions are replaceable callbacks whose defaults do nothing or return an empty value, so
 * callers can use them before a window layer fills them in. The data folder and reachability
 * checks consult an override first and only then ask the system.
 */
#include "platform/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/sysinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace fs = std::filesystem;

std::function<std::string()> Device::GetClipboard = [] { return std::string(); };
std::function<void(const std::string&)> Device::SetClipboard = [](const std::string&) {};
std::function<void(bool)> Device::SetFullScreen = [](bool) {};
std::function<bool()> Device::IsFullScreen = [] { return false; };
std::function<void(int, int)> Device::SetWindowSize = [](int, int) {};

namespace {
fs::path& DataOverride() {
  static fs::path dir;
  return dir;
}
// -1 means no override; 1 forces reachable and any other value from 0 up forces unreachable.
int& ForcedReach() {
  static int v = -1;
  return v;
}
}  // namespace

std::string Device::ApplicationVersion() { return SD_APP_VERSION; }

int64_t Device::MemoryMegabytes() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 4096;
  // totalram counts blocks of mem_unit bytes. Widening before the multiplication avoids overflow
  // where long has 32 bits.
  return static_cast<int64_t>(info.totalram) * info.mem_unit / (1024 * 1024);
}

fs::path Device::DataFolder() {
  if (!DataOverride().empty()) return DataOverride();
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "silicon-dynasty";
  // An empty variable counts as unset; without HOME the path starts at the current directory.
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "silicon-dynasty";
}

void Device::SetDataFolder(const fs::path& dir) { DataOverride() = dir; }

bool Device::IsInternetReachable() {
  if (ForcedReach() >= 0) return ForcedReach() == 1;
  struct ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (auto* a = list; a; a = a->ifa_next) {
    if (!a->ifa_addr) continue;
    if ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && !(a->ifa_flags & IFF_LOOPBACK)) {
      up = true;
      break;
    }
  }
  freeifaddrs(list);
  return up;
}

void Device::ForceInternetReachable(int value) { ForcedReach() = value; }

// True means the opener was started, not that the link opened.
bool Device::OpenURL(const std::string& url) {
  // The link goes to the opener as one argument, never through a shell.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0 && url.rfind("mailto:", 0) != 0) return false;
  // The variable's mere presence, even when empty, reports success without starting anything.
  if (std::getenv("SD_NO_URL_OPEN")) return true;
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
  // Reap it without blocking the frame loop for long.
  int status = 0;
  waitpid(pid, &status, WNOHANG);
  return true;
}
