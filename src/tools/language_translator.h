// The language-file translator of the developer screen: fills the language
// files of the ticked target languages from a source language by machine
// translation of every text a target file lacks (or of every text). The
// translation service is a setting (its address, and its key kept as a
// secret); with none set the translator says so and contacts nobody. Every
// reply is read defensively: a reply that is not the expected JSON is
// reported, its entry stays untranslated, and then no file is written, so a
// bad run never replaces a good language file.
#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/language_controller.h"

class LanguageTranslator {
 public:
  static constexpr int kLanguages = LanguageController::kLanguageCount;
  // The service's address ("https://host" or, for a local service, "http://127.0.0.1:port").
  static constexpr std::string_view kAddressSetting = "TranslatorAddress";

  struct Job {
    std::filesystem::path folderInput;    // language files read (lang-N.json)
    std::filesystem::path langSaveInput;  // where translated files are written
    std::string sourceLangInput;          // the source language number, as typed
    bool rewrite = false;                 // translate every text, not only missing ones
    std::array<bool, kLanguages> languagesForTranslation{};
    std::array<bool, kLanguages> markNewStrings{};
  };

  struct Service {
    std::string address;
    std::string key;
  };
  // The configured service; an empty address when none is set.
  static Service ConfiguredService();

  // Asks for one translation; nothing (with the reason) when it failed.
  using Fetch = std::function<std::optional<std::string>(const std::string& text, std::string_view from,
                                                         std::string_view to, std::string& error)>;
  // The web request to `service`: GET <address>/translate_a/single?... with
  // the key as a bearer token, so it never shows in an address or a log.
  static Fetch WebFetch(Service service);
  // The translation in a reply: the first element of every element of the
  // reply's first element, joined. Nothing for any other shape.
  static std::optional<std::string> ParseReply(std::string_view body, std::string& error);

  struct Outcome {
    bool ok = false;
    int needed = 0;
    int finished = 0;
    int filesWritten = 0;
    std::vector<std::string> messages;
  };
  // Runs a whole translation. `finished` and `needed`, when given, follow
  // the progress (another thread may read them).
  Outcome Run(const Job& job, const Fetch& fetch, std::atomic<int>* finished = nullptr,
              std::atomic<int>* needed = nullptr) const;

  // A language file's entries with their ids as written (the game's own
  // reader drops the new-entry mark "+", which the translator must see).
  static bool ParseRaw(std::string_view text, LanguageController::Language& out);
  // A language record as the game's language files are written: one entry per line.
  static std::string LanguageText(const LanguageController::Language& language);
};
