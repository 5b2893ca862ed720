// The developer screen: the component-database builder (tables folder to
// database folder), the language-file translator (its service's address and
// key, the source language, the targets, the folders) and the store
// importer (a file's text stored under a key). The translator runs off the
// frame loop and its bar fills as texts come back; every tool's messages
// are listed under it and go to the platform's log. Close or Esc leaves.
#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "tools/database_initializer.h"
#include "tools/language_translator.h"

class DeveloperToolsPanel {
 public:
  static inline DeveloperToolsPanel* Instance = nullptr;

  DeveloperToolsPanel();
  ~DeveloperToolsPanel();
  DeveloperToolsPanel(const DeveloperToolsPanel&) = delete;
  DeveloperToolsPanel& operator=(const DeveloperToolsPanel&) = delete;

  void Open();
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }
  void Draw(float dt);

  // The tools, as their buttons run them.
  void BuildDatabase();
  // Starts a translation; false (with a message) when none can start.
  bool StartTranslation();
  bool Translating() const { return translation_.valid(); }
  void ImportPreference();
  // Stores the service's address and, when typed, its key.
  void SaveService();

  // A folder as typed on the screen, resolved against the game's content
  // folder (an absolute one as it stands).
  static std::filesystem::path ContentFolder(const std::string& typed);

  // The screen's inputs.
  std::string resourcesFolderInput = "assets/tables/normal";
  std::string pathInput = "assets/Database";
  std::string folderInput = "assets/Languages";
  std::string sourceLangInput = "0";
  std::string langSaveInput = "assets/Languages";
  std::string serviceAddress;
  std::string serviceKey;  // typed only; the stored key is never shown
  std::string importKey;
  std::string importPath;
  bool rewrite = false;
  std::array<bool, LanguageTranslator::kLanguages> languagesForTranslation{};
  std::array<bool, LanguageTranslator::kLanguages> markNewStrings{};

  std::vector<std::string> messages;
  float Progress() const;

 private:
  void Say(const std::string& message, bool error);
  void PollTranslation();
  void DrawBuilder(float width);
  void DrawTranslator(float width);
  void DrawImporter(float width);

  bool open_ = false;
  float alpha_ = 0;
  std::atomic<int> finished_{0};
  std::atomic<int> needed_{0};
  std::atomic<bool> stop_{false};
  std::future<LanguageTranslator::Outcome> translation_;
};
