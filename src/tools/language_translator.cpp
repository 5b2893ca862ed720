/*
 * Builds a language file for each chosen target from the source file's entries, copying the texts
 * the target already has and fetching the rest. Run drives it all: it reads files through
 * ParseRaw, asks the given Fetch for each text, keeps the results in memory and writes them with
 * LanguageText only when nothing failed. WebFetch supplies a Fetch that makes the web request and
 * hands the body to ParseReply. Run may work on another thread, so it shares only the two atomic
 * counters and returns its messages in the Outcome.
 */
#include "tools/language_translator.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/http_client.h"
#include "platform/safe_json.h"
#include "state/data.h"
#include "tools/tool_secrets.h"

namespace {
std::filesystem::path LangFile(const std::filesystem::path& folder, int number) {
  return folder / ("lang-" + std::to_string(number) + ".json");
}

// A file that is missing or cannot be read gives no entries.
LanguageController::Language ReadLanguage(const std::filesystem::path& file, bool& readable) {
  LanguageController::Language lang;
  readable = false;
  if (std::optional<std::string> text = Files::ReadText(file)) readable = LanguageTranslator::ParseRaw(*text, lang);
  if (!readable) lang.values.clear();
  return lang;
}

std::string WithoutPluses(std::string id) {
  std::erase(id, '+');
  return id;
}

// The target's existing texts by id, merged as old files were: an id written
// with or without the new-entry mark lands on the entry already there.
std::map<std::string, std::string> ExistingTexts(const LanguageController::Language& lang) {
  // The spelling met first stays the key and the later value wins: "a" then "+a" ends as "a" with
  // the second text, while "+a" then "a" ends as "+a". WithoutPluses drops every plus in the id,
  // not just a leading one.
  std::map<std::string, std::string> map;
  for (const auto& e : lang.values) {
    if (map.count(e.id)) {
      map[e.id] = e.value;
    } else if (std::string bare = WithoutPluses(e.id); map.count(bare)) {
      map[bare] = e.value;
    } else if (map.count("+" + e.id)) {
      map["+" + e.id] = e.value;
    } else {
      map[e.id] = e.value;
    }
  }
  return map;
}
}  // namespace

LanguageTranslator::Service LanguageTranslator::ConfiguredService() {
  return {Data::GetStringSetting(kAddressSetting, ""), ToolSecrets::Get(ToolSecrets::kTranslatorKey)};
}

bool LanguageTranslator::ParseRaw(std::string_view text, LanguageController::Language& out) {
  nlohmann::json doc;
  std::string error;
  if (!SafeJson::Parse(text, doc, error) || !doc.is_object() || !doc.contains("values") || !doc["values"].is_array())
    return false;
  // Filled aside and moved out at the end, so a refused file leaves `out` untouched. One row
  // without a text id refuses the whole file, while a missing or non-text value becomes "".
  LanguageController::Language lang;
  for (const auto& row : doc["values"]) {
    if (!row.is_object() || !row.contains("id") || !row["id"].is_string()) return false;
    std::string value = row.contains("value") && row["value"].is_string() ? row["value"].get<std::string>() : "";
    lang.values.push_back({row["id"].get<std::string>(), std::move(value)});
  }
  out = std::move(lang);
  return true;
}

std::optional<std::string> LanguageTranslator::ParseReply(std::string_view body, std::string& error) {
  nlohmann::json reply;
  if (!SafeJson::Parse(body, reply, error)) return std::nullopt;
  // A long text comes back in several pieces: [[["Hallo ","Hello "],["Welt","World"]]] gives
  // "Hallo Welt". Whatever follows the first element is ignored.
  if (!reply.is_array() || reply.empty() || !reply[0].is_array()) {
    error = "the reply is not a list of translated pieces";
    return std::nullopt;
  }
  std::string text;
  for (const auto& piece : reply[0]) {
    if (!piece.is_array() || piece.empty() || !piece[0].is_string()) {
      error = "a translated piece is not a text";
      return std::nullopt;
    }
    text += piece[0].get<std::string>();
  }
  return text;
}

LanguageTranslator::Fetch LanguageTranslator::WebFetch(Service service) {
  // The service is captured by value, so the function stays usable after the caller's copy is
  // gone.
  return [service](const std::string& text, std::string_view from, std::string_view to,
                   std::string& error) -> std::optional<std::string> {
    // Trailing slashes are dropped because the path added below starts with its own.
    std::string address = service.address;
    while (!address.empty() && address.back() == '/') address.pop_back();
    std::string url = address + "/translate_a/single?client=gtx&sl=" + std::string(from) + "&tl=" + std::string(to) +
                      "&dt=t&q=" + HttpClient::Escape(text);
    std::vector<std::string> headers;
    if (!service.key.empty()) headers.push_back("Authorization: Bearer " + service.key);
    HttpClient::Reply reply = HttpClient::Get(url, headers);
    if (!reply.ok) {
      error = reply.error;
      return std::nullopt;
    }
    return ParseReply(reply.body, error);
  };
}

std::string LanguageTranslator::LanguageText(const LanguageController::Language& language) {
  std::string out = "{\"values\": [";
  for (size_t i = 0; i < language.values.size(); ++i) {
    nlohmann::ordered_json entry;
    entry["id"] = language.values[i].id;
    entry["value"] = language.values[i].value;
    // The separator goes before every entry but the first, which avoids a trailing comma. With the
    // replace handler, bytes that are not valid UTF-8 become replacement characters; the default
    // handler would throw.
    out += (i ? ",\n  " : "\n  ") + entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  out += "\n]}\n";
  return out;
}

LanguageTranslator::Outcome LanguageTranslator::Run(const Job& job, const Fetch& fetch, std::atomic<int>* finished,
                                                    std::atomic<int>* needed) const {
  Outcome outcome;
  // The run may be on a worker thread: its messages are collected and the
  // screen logs them when it ends.
  auto say = [&](std::string message, bool error) {
    outcome.messages.push_back(std::string(error ? "Error: " : "") + std::move(message));
  };
  say("Translation started", false);
  // An empty Fetch is how the caller says that no service is set. WebFetch returns a callable one
  // even for an empty address, so the address has to be tested before calling it.
  if (!fetch) {
    say("No translation service is set: enter its address in the translator's settings", true);
    return outcome;
  }
  int source = -1;
  const std::string& typed = job.sourceLangInput;
  // The whole input must be the number: "3x" stops before the end, "" and " 3" do not parse, and
  // "-1" parses but falls to the range check.
  auto [ptr, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), source);
  if (ec != std::errc() || ptr != typed.data() + typed.size() || source < 0 || source >= kLanguages) {
    say("The source language must be a number from 0 to " + std::to_string(kLanguages - 1), true);
    return outcome;
  }
  bool readable = false;
  LanguageController::Language sourceLang = ReadLanguage(LangFile(job.folderInput, source), readable);
  if (!readable) {
    say("Cannot read the source language file " + LangFile(job.folderInput, source).string(), true);
    return outcome;
  }
  std::vector<int> targets;
  for (int t = 0; t < kLanguages; ++t)
    if (t != source && job.languagesForTranslation[static_cast<size_t>(t)]) targets.push_back(t);
  // Counts every entry for every target, copied ones included: 2 targets and 300 entries make 600.
  // It is published before the first fetch so that progress has its total from the start.
  outcome.needed = static_cast<int>(targets.size() * sourceLang.values.size());
  if (needed) *needed = outcome.needed;
  std::string from(LanguageController::LanguageCode(source));

  std::vector<LanguageController::Language> results;
  int failures = 0;
  for (int target : targets) {
    std::string to(LanguageController::LanguageCode(target));
    std::map<std::string, std::string> existing;
    // A target file that is missing or cannot be read counts as empty, so all its texts are
    // fetched.
    if (!job.rewrite) {
      bool targetReadable = false;
      existing = ExistingTexts(ReadLanguage(LangFile(job.folderInput, target), targetReadable));
    }
    LanguageController::Language lang;
    // The source decides the entries and their order; an id found only in the target file is not
    // carried over.
    for (const auto& entry : sourceLang.values) {
      LanguageController::LangString out{entry.id, ""};
      // With `rewrite` the map is empty and this is its end, so every text takes the fetch branch.
      auto found = job.rewrite ? existing.end() : existing.find(entry.id);
      if (found != existing.end()) {
        out.value = found->second;
      } else {
        // Only a text fetched now gets the mark; a copied one keeps the source's id.
        if (!job.rewrite && job.markNewStrings[static_cast<size_t>(target)]) out.id = "+" + entry.id;
        std::string error;
        std::optional<std::string> text = fetch(entry.value, from, to, error);
        if (!text) {
          // The run goes on after a failure, so one pass reports every text that failed. Failed
          // entries do not count as finished, which leaves `finished` below `needed`.
          ++failures;
          say("No translation of \"" + entry.id + "\" into " + to + ": " + error, true);
          lang.values.push_back(std::move(out));
          continue;
        }
        out.value = std::move(*text);
      }
      lang.values.push_back(std::move(out));
      ++outcome.finished;
      if (finished) *finished = outcome.finished;
    }
    results.push_back(std::move(lang));
  }
  // A single failure in one target holds back the files of all targets.
  if (failures > 0) {
    say(std::to_string(failures) + " texts were not translated; no language file was written", true);
    return outcome;
  }
  std::error_code dirError;
  // The error code is there to keep a failure from throwing; a folder that could not be made shows
  // up as a failed write below.
  if (!targets.empty()) std::filesystem::create_directories(job.langSaveInput, dirError);
  for (size_t i = 0; i < targets.size(); ++i) {
    std::filesystem::path file = LangFile(job.langSaveInput, targets[i]);
    // results[i] belongs to targets[i], since each target added exactly one result. A failed write
    // ends the run but leaves the earlier files in place, and filesWritten tells how many.
    if (!Files::WriteAtomic(file, LanguageText(results[i]))) {
      say("Cannot write " + file.string(), true);
      return outcome;
    }
    ++outcome.filesWritten;
  }
  // A run with no target ticked also ends here, with nothing needed and no file written.
  outcome.ok = true;
  say("Success", false);
  return outcome;
}
