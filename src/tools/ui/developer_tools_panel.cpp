/*
 * Gathers three content tools on one modal screen: a database build and a file import that run
 * inside the frame, and a translation that runs on its own thread. Translation state crosses
 * threads through three atomics and a future: the worker moves the counters and reads the stop
 * flag, while the frame side polls the future and fetches the outcome. The future's validity
 * doubles as the busy flag, from the start until the outcome is collected. Messages are added on
 * the frame side only, so the list needs no lock.
 */
#include "tools/ui/developer_tools_panel.h"

#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/key_value_store.h"
#include "platform/resources.h"
#include "platform/safe_json.h"
#include "platform/ui/text_shaping.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "tools/tool_secrets.h"
#include "tools/ui/tools_fields.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {
constexpr float kWidth = 1240;
constexpr float kHeight = 820;
// A text larger than any slot the game writes is not a preference.
constexpr size_t kMaxImport = 64u << 20;

std::string Cap(const char* key) { return LanguageController::GetCapString(key); }

// Tells the keys whose value has to be JSON. A prefix is enough, so "save-3" and "month_backup-1"
// both match, while "settings" must match whole.
bool StoredRecordKey(const std::string& key) {
  return key == "settings" || key.rfind("save-", 0) == 0 || key.rfind("month_backup-", 0) == 0;
}
}  // namespace

DeveloperToolsPanel::DeveloperToolsPanel() {
  Instance = this;
  serviceAddress = Data::GetStringSetting(LanguageTranslator::kAddressSetting, "");
}

DeveloperToolsPanel::~DeveloperToolsPanel() {
  // The texts not yet asked for are given up, so leaving the screen waits
  // for one request at most.
  stop_ = true;
  // The worker holds this and writes to the counters, so it must have ended before the members are
  // destroyed. A future already collected is no longer valid, and waiting on it would be
  // undefined.
  if (translation_.valid()) translation_.wait();
  if (Instance == this) Instance = nullptr;
}

void DeveloperToolsPanel::Open() {
  open_ = true;
  // Reads the stored address again, so an edit that was typed but not saved is dropped when the
  // screen is reopened.
  serviceAddress = Data::GetStringSetting(LanguageTranslator::kAddressSetting, "");
}

void DeveloperToolsPanel::Say(const std::string& message, bool error) {
  if (error)
    CustomDebug::PlatformLogError(message);
  else
    CustomDebug::PlatformLog(message);
  messages.push_back(message);
  // Drops the oldest entry once the list has passed 200, one for each call, so a long session does
  // not grow it with every line said.
  if (messages.size() > 200) messages.erase(messages.begin());
}

std::filesystem::path DeveloperToolsPanel::ContentFolder(const std::string& typed) {
  // A typed relative folder names a place in the game's content, wherever the
  // game was started from: "assets/..." is read inside the content folder.
  const std::filesystem::path p(typed);
  // An empty path stays empty and does not turn into the content folder itself, which the joins
  // below would make of it.
  if (p.is_absolute() || p.empty()) return p;
  auto it = p.begin();
  // A path without the leading "assets" is taken from the folder that holds the content folder:
  // "mods/de" becomes a sibling of it.
  if (*it != "assets") return Resources::AssetsDir().parent_path() / p;
  std::filesystem::path rest;
  // Drops the first part and joins the others, so "assets/tables/normal" becomes tables/normal
  // inside AssetsDir(), whatever that folder is called on the platform.
  for (++it; it != p.end(); ++it) rest /= *it;
  return Resources::AssetsDir() / rest;
}

// Runs to its end inside the frame that the button was pressed in, so the screen stands still
// meanwhile. The builder's own lines go straight into the list, since Say would log them a second
// time; only the closing line goes through Say.
void DeveloperToolsPanel::BuildDatabase() {
  DatabaseInitializer builder;
  builder.resourcesFolderInput = ContentFolder(resourcesFolderInput);
  builder.pathInput = ContentFolder(pathInput);
  bool ok = builder.InitializeDatabase();
  // The builder has logged its own lines; the list shows them too.
  for (const std::string& m : builder.messages) messages.push_back(m);
  Say(ok ? Cap("tools.build_done") : Cap("tools.build_failed"), !ok);
}

void DeveloperToolsPanel::SaveService() {
  Data::SetStringSetting(LanguageTranslator::kAddressSetting, serviceAddress);
  // An empty field means the key was not retyped, so the stored one is kept; the address, by
  // contrast, is written even when empty.
  if (!serviceKey.empty()) ToolSecrets::Set(ToolSecrets::kTranslatorKey, serviceKey);
  // Cleared at once, so the key does not stay in the input after it has been stored.
  serviceKey.clear();
  Say(Cap("tools.service_saved"), false);
}

bool DeveloperToolsPanel::StartTranslation() {
  // The future stays valid until PollTranslation collects it, so a second run is refused even in
  // the moment between the worker's end and the next poll.
  if (translation_.valid()) return false;
  LanguageTranslator::Service service = LanguageTranslator::ConfiguredService();
  if (service.address.empty()) {
    Say(Cap("tools.no_service"), true);
    return false;
  }
  LanguageTranslator::Job job;
  // The job is filled by value from the inputs, and edits made on the screen during a run do not
  // reach the worker.
  job.folderInput = ContentFolder(folderInput);
  job.langSaveInput = ContentFolder(langSaveInput);
  job.sourceLangInput = sourceLangInput;
  job.rewrite = rewrite;
  job.languagesForTranslation = languagesForTranslation;
  job.markNewStrings = markNewStrings;
  // Both counters are reset before the thread starts; afterwards a reset could wipe out progress
  // the worker had already counted.
  finished_ = 0;
  needed_ = 0;
  LanguageTranslator::Fetch web = LanguageTranslator::WebFetch(service);
  // Wraps the web request with a look at stop_ before each text. A request under way is not cut
  // short, but later ones fail at once, which lets the destructor's wait end soon. The web
  // function is captured by value because this local is gone while the worker still runs.
  LanguageTranslator::Fetch fetch = [this, web](const std::string& text, std::string_view from, std::string_view to,
                                                std::string& error) -> std::optional<std::string> {
    if (stop_) {
      error = "the developer screen was closed";
      return std::nullopt;
    }
    return web(text, from, to, error);
  };
  // The async policy forces a separate thread; the default one could put the work off until the
  // future is waited on, and the zero-time poll would then never see it ready.
  translation_ = std::async(std::launch::async,
                            [this, job, fetch] { return LanguageTranslator().Run(job, fetch, &finished_, &needed_); });
  return true;
}

void DeveloperToolsPanel::PollTranslation() {
  // A wait of zero seconds only asks for the state, so a running translation does not hold up the
  // frame.
  if (!translation_.valid() || translation_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  // Taking the result makes the future invalid, which is what allows the next translation to
  // start.
  LanguageTranslator::Outcome outcome = translation_.get();
  // The worker's messages come back as plain texts, and the "Error: " at the start is what sends
  // one to the error log.
  for (const std::string& m : outcome.messages) Say(m, m.rfind("Error: ", 0) == 0);
}

float DeveloperToolsPanel::Progress() const {
  // Read once into a local, because the worker may change it between the test for zero and the
  // division. With 30 of 120 texts done the bar stands at 0.25; before the need is known it stays
  // at 0.
  int n = needed_;
  return n > 0 ? std::clamp(static_cast<float>(finished_) / static_cast<float>(n), 0.0f, 1.0f) : 0.0f;
}

void DeveloperToolsPanel::ImportPreference() {
  // With no key given the file is not read at all. A file that cannot be read and one over the
  // size limit end in the same message, and nothing is stored.
  std::optional<std::string> text = importKey.empty() ? std::nullopt : Files::ReadText(importPath);
  if (importKey.empty() || !text || text->size() > kMaxImport) {
    Say(Cap("tools.import_failed"), true);
    return;
  }
  // A slot or the settings must at least be JSON, or the game could not read
  // them back; the store's own keys are written whole, as any save is.
  nlohmann::json parsed;
  std::string error;
  // Parsing serves only as a check for the record keys; the text is stored as it was read, not
  // written out again from the parsed value. Other keys skip the check and may hold plain text.
  if (StoredRecordKey(importKey) && !SafeJson::Parse(*text, parsed, error)) {
    Say(Cap("tools.import_not_json") + ": " + error, true);
    return;
  }
  if (!KeyValueStore::Instance().SetString(importKey, *text)) {
    Say(Cap("tools.import_failed"), true);
    return;
  }
  Say("Success: \"" + importKey + "\"", false);
}

void DeveloperToolsPanel::DrawBuilder(float width) {
  Widgets::Heading(Cap("tools.builder").c_str());
  ToolsFields::Label(Cap("tools.tables_folder").c_str());
  ImGui::SameLine();
  Widgets::TextField("##tables_folder", resourcesFolderInput, width * 0.32f, nullptr, 512);
  ImGui::SameLine();
  ToolsFields::Label(Cap("tools.database_folder").c_str());
  ImGui::SameLine();
  Widgets::TextField("##database_folder", pathInput, width * 0.28f, nullptr, 512);
  ImGui::SameLine();
  if (Widgets::PillButton(Cap("tools.build").c_str(), ImVec2(180, 0))) BuildDatabase();
}

void DeveloperToolsPanel::DrawTranslator(float width) {
  Widgets::Heading(Cap("tools.translator").c_str());
  ToolsFields::Label(Cap("tools.service_address").c_str());
  ImGui::SameLine();
  Widgets::TextField("##service_address", serviceAddress, width * 0.38f, "https://", 256);
  ImGui::SameLine();
  ToolsFields::Label(Cap("tools.service_key").c_str());
  ImGui::SameLine();
  ToolsFields::Password("##service_key", serviceKey, width * 0.2f);
  ImGui::SameLine();
  if (Widgets::PillButton(Cap("tools.save_service").c_str(), ImVec2(160, 0), Widgets::ButtonKind::Secondary))
    SaveService();
  // Looks at the stored address, not the typed one, so the warning stays until the service has
  // been saved.
  if (Data::GetStringSetting(LanguageTranslator::kAddressSetting, "").empty()) {
    ToolsFields::Note(Cap("tools.no_service"), Theme::Palette::Warning);
  }
  ToolsFields::Label(Cap("tools.language_folder").c_str());
  ImGui::SameLine();
  Widgets::TextField("##language_folder", folderInput, width * 0.3f, nullptr, 512);
  ImGui::SameLine();
  ToolsFields::Label(Cap("tools.source_language").c_str());
  ImGui::SameLine();
  Widgets::TextField("##source_language", sourceLangInput, 60, nullptr, 3);
  ImGui::SameLine();
  ToolsFields::Label(Cap("tools.save_folder").c_str());
  ImGui::SameLine();
  Widgets::TextField("##save_folder", langSaveInput, width * 0.3f, nullptr, 512);
  // One tick per language to fill, one to mark its new entries with "+".
  for (int i = 0; i < LanguageTranslator::kLanguages; ++i) {
    // Starts a new row after eight languages: entries 0, 8 and 16 do not continue the line before
    // them.
    if (i % 8) ImGui::SameLine(0, 18);
    // The "+" boxes all carry the same label, and without an ID of their own for each language
    // ImGui would take them for one widget.
    ImGui::PushID(i);
    std::string code(LanguageController::LanguageCode(i));
    ImGui::Checkbox(Shaped(code.c_str()), &languagesForTranslation[static_cast<size_t>(i)]);
    UiProbe::RecordLastItem("##target " + code);
    ImGui::SameLine(0, 2);
    ImGui::Checkbox("+", &markNewStrings[static_cast<size_t>(i)]);
    UiProbe::RecordLastItem("##mark " + code);
    ImGui::PopID();
  }
  ImGui::Checkbox(Shaped(Cap("tools.rewrite").c_str()), &rewrite);
  UiProbe::RecordLastItem("##rewrite");
  ImGui::SameLine(0, 24);
  if (Widgets::PillButton(Cap("tools.translate").c_str(), ImVec2(180, 0), Widgets::ButtonKind::Primary, !Translating()))
    StartTranslation();
  ImGui::SameLine();
  // Takes the width left on the line after the button.
  Widgets::ProgressBar(Progress(), ImVec2(width - ImGui::GetCursorPosX(), 14));
}

void DeveloperToolsPanel::DrawImporter(float width) {
  Widgets::Heading(Cap("tools.importer").c_str());
  ToolsFields::Label(Cap("tools.store_key").c_str());
  ImGui::SameLine();
  Widgets::TextField("##import_key", importKey, width * 0.2f, nullptr, 128);
  ImGui::SameLine();
  ToolsFields::Label(Cap("tools.file_path").c_str());
  ImGui::SameLine();
  Widgets::TextField("##import_path", importPath, width * 0.4f, nullptr, 512);
  ImGui::SameLine();
  if (Widgets::PillButton(Cap("tools.import").c_str(), ImVec2(160, 0))) ImportPreference();
}

void DeveloperToolsPanel::Draw(float dt) {
  // Polled before the early return, so a translation that ends while the screen is closed is still
  // collected and logged, and a new one can start.
  PollTranslation();
  alpha_ = std::clamp(alpha_ + (open_ ? dt : -dt) * 5.0f, 0.0f, 1.0f);
  if (alpha_ <= 0) return;
  Widgets::BeginModal("##developer_tools", ImVec2(kWidth, kHeight), alpha_, Cap("tools.developer_screen"));
  const float w = kWidth - 56;
  Widgets::Heading(Cap("tools.developer_screen").c_str());
  ImGui::Separator();
  DrawBuilder(w);
  ImGui::Separator();
  DrawTranslator(w);
  ImGui::Separator();
  DrawImporter(w);
  ImGui::Separator();
  // Takes the height left under the tools, less 90 kept free for the close button.
  ImGui::BeginChild("##tool_messages", ImVec2(w, kHeight - ImGui::GetCursorPosY() - 90), true);
  for (const std::string& m : messages) TextShaping::TextWrapped(m.c_str());
  if (!messages.empty()) UiProbe::RecordLastItem("##tool_message " + messages.back());
  // Set every frame, so the list stays at its newest line.
  ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
  if (ToolsFields::CloseButton(w) && open_) Close();
  Widgets::EndModal();
}
