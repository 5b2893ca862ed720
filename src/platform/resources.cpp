#include "platform/resources.h"

#include <unistd.h>

#include <cstdlib>

#include "build_paths.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {
fs::path& OverrideDir() {
  static fs::path dir;
  return dir;
}

fs::path ExecutableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}
}  // namespace

fs::path Resources::AssetsDir() {
  if (!OverrideDir().empty()) return OverrideDir();
  if (const char* env = std::getenv("SILICON_DYNASTY_ASSETS"); env && *env) return fs::path(env);
  std::error_code ec;
  fs::path beside = ExecutableDir() / "assets";
  if (!beside.empty() && fs::is_directory(beside, ec)) return beside;
  return fs::path(SD_DEFAULT_ASSETS_DIR);
}

void Resources::SetAssetsDir(const fs::path& dir) { OverrideDir() = dir; }

std::optional<std::string> Resources::LoadText(const std::string& name, const std::string& extension) {
  // Resource names are ours, but they are built from numbers read from saves:
  // refuse anything that would step outside the content folder.
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return std::nullopt;
  return Files::ReadText(AssetsDir() / (name + extension));
}
