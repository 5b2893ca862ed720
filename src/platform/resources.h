// Content shipped with the game (language tables, the component database,
// review phrases), loaded by resource name: "Languages/lang-0" reads
// <assets>/Languages/lang-0.json.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class Resources {
 public:
  // The folder the shipped content lives in: $SILICON_DYNASTY_ASSETS, else an
  // `assets` folder beside the executable, else the source tree's.
  static std::filesystem::path AssetsDir();
  // Points the game at another content folder (tests use fixtures this way).
  static void SetAssetsDir(const std::filesystem::path& dir);
  // Reads a text resource by name; a name that leaves the content folder is refused.
  static std::optional<std::string> LoadText(const std::string& name, const std::string& extension = ".json");
};
