// The image file chooser window.
#include "simulation/ui/image_file_chooser.h"

#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace {

// An unset or empty HOME falls back to the folder the program runs in, so there is still a place
// to start from.
std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home);
  return std::filesystem::current_path();
}

// Prefers the Pictures folder. The error code overload reports a missing or inaccessible folder as
// false instead of throwing, and the home folder is used then.
std::filesystem::path DefaultFolder() {
  std::error_code ec;
  const std::filesystem::path home = HomeFolder();
  const std::filesystem::path pictures = home / "Pictures";
  if (std::filesystem::is_directory(pictures, ec)) return pictures;
  return home;
}

std::string T(const char* key) { return LanguageController::GetString(key); }

}  // namespace

std::string ImageFileChooser::ErrorText(ImageError error) {
  switch (error) {
    case ImageError::None:
      return {};
    case ImageError::Unreadable:
      return T("image_chooser_unreadable");
    case ImageError::FileTooBig:
      return T("image_chooser_file_too_big");
    case ImageError::NotAnImage:
      return T("image_chooser_not_image");
    case ImageError::TooManyPixels:
      return T("image_chooser_too_many_pixels");
  }
  return {};
}

// Clears the earlier pick and message, so an old image cannot be returned for a new request. The
// start is the given folder, else the last one visited, else the default; a path that is not a
// folder also gives way to the default.
void ImageFileChooser::Open(const std::filesystem::path& folder) {
  open_ = true;
  justOpened_ = true;
  picked_.reset();
  message_.clear();
  std::error_code ec;
  std::filesystem::path start = folder;
  if (start.empty()) start = lastFolder_;
  if (start.empty() || !std::filesystem::is_directory(start, ec)) start = DefaultFolder();
  // An existing folder may still refuse to be listed, so the home folder is the second try.
  if (!Navigate(start)) Navigate(HomeFolder());
}

// Lists the target before touching any member, so a failure leaves the current folder and its
// entries on show and only sets the message.
bool ImageFileChooser::Navigate(const std::filesystem::path& folder) {
  std::error_code ec;
  // Resolves dots and links, and accepts a path whose last parts do not exist. If that fails the
  // path is tried as given, and the listing decides.
  std::filesystem::path target = std::filesystem::weakly_canonical(folder, ec);
  if (ec || target.empty()) target = folder;
  bool readable = false;
  std::vector<ImageFolderEntry> entries = ImageFile::ListFolder(target, readable);
  if (!readable) {
    message_ = T("image_chooser_folder_unreadable");
    return false;
  }
  folder_ = target;
  entries_ = std::move(entries);
  // The index referred to the old entries and could point at the wrong file or past the end of the
  // new list.
  selected_ = -1;
  message_.clear();
  pathInput_ = folder_.string();
  lastFolder_ = folder_;
  return true;
}

void ImageFileChooser::GoUp() {
  // The parent of a root folder is that folder itself, so the comparison stops the climb there.
  if (folder_.has_parent_path() && folder_.parent_path() != folder_) Navigate(folder_.parent_path());
}

// Takes a folder or a file. True for a folder means only that it was entered; the window closes
// only once an image has loaded, and a failed load keeps it open with a message.
bool ImageFileChooser::Choose(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return Navigate(path);
  ImageLoadResult result = ImageFile::Load(path);
  // A result with neither an error nor an image is reported as not an image, because the text for
  // None is empty and the failure would go unexplained.
  if (result.error != ImageError::None || !result.image) {
    message_ = ErrorText(result.error == ImageError::None ? ImageError::NotAnImage : result.error);
    return false;
  }
  picked_ = std::move(result.image);
  message_.clear();
  open_ = false;
  return true;
}

std::optional<RgbaImage> ImageFileChooser::TakePicked() {
  std::optional<RgbaImage> out = std::move(picked_);
  // A moved-from optional still counts as holding a value, so without the reset the next call
  // would return an emptied image.
  picked_.reset();
  return out;
}

// Returns the image once, in the frame it is picked, and nothing in the other frames. The caller
// runs it every frame.
std::optional<RgbaImage> ImageFileChooser::Draw() {
  if (!open_) return TakePicked();
  ImGuiIO& io = ImGui::GetIO();
  const float s = Theme::Scale() > 0 ? Theme::Scale() : 1.0f;
  // A window over the whole screen (dimming and holding every click) with
  // the chooser's card in its middle.
  ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
  ImGui::SetNextWindowSize(io.DisplaySize, ImGuiCond_Always);
  // Focus is requested only in the first frame; doing so each frame would keep taking it away from
  // the path field and the list.
  if (justOpened_) ImGui::SetNextWindowFocus();
  justOpened_ = false;
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::Begin(Widgets::WindowName(T("image_chooser_title"), "image_file_chooser").c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBackground);
  ImGui::PopStyleVar();
  Widgets::Dimmer(1.0f);
  const ImVec2 size(std::min(820 * s, io.DisplaySize.x), std::min(600 * s, io.DisplaySize.y));
  const ImVec2 min((io.DisplaySize.x - size.x) * 0.5f, (io.DisplaySize.y - size.y) * 0.5f);
  Theme::DrawPanel(ImGui::GetWindowDrawList(), min, ImVec2(min.x + size.x, min.y + size.y),
                   Theme::Palette::PanelNoBlur);
  ImGui::SetCursorScreenPos(min);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(24 * s, 20 * s));
  if (ImGui::BeginChild("##chooser_card", size, false,
                        ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_AlwaysUseWindowPadding |
                            ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NavFlattened)) {
    Widgets::Heading(T("image_chooser_title").c_str());
    if (Widgets::PillButton(T("image_chooser_up").c_str(), ImVec2(0, 0), Widgets::ButtonKind::Secondary)) GoUp();
    ImGui::SameLine();
    if (Widgets::PillButton(T("image_chooser_home").c_str(), ImVec2(0, 0), Widgets::ButtonKind::Secondary)) {
      Navigate(HomeFolder());
    }
    ImGui::SameLine();
    ImGui::SetNextItemWidth(-1);
    char buffer[1024];
    // The field edits this temporary buffer, so it is filled from pathInput_ each frame and copied
    // back after it, or typed text would be lost.
    std::snprintf(buffer, sizeof buffer, "%s", pathInput_.c_str());
    if (ImGui::InputText("##path", buffer, sizeof buffer, ImGuiInputTextFlags_EnterReturnsTrue)) {
      pathInput_ = buffer;
      Choose(std::filesystem::path(pathInput_));
    } else {
      pathInput_ = buffer;
    }

    const float footer = ImGui::GetFrameHeightWithSpacing() * 2.2f;
    // A double click is only noted in the loop and acted on after it: Choose may replace entries_
    // through Navigate while the loop still holds a reference into it.
    std::filesystem::path open;
    if (ImGui::BeginChild("##entries", ImVec2(0, -footer), true, ImGuiWindowFlags_NavFlattened)) {
      if (entries_.empty()) ImGui::TextDisabled("%s", Shaped(T("image_chooser_empty").c_str()));
      for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        const ImageFolderEntry& e = entries_[static_cast<size_t>(i)];
        // The index after ## is not displayed but keeps the ids apart when labels are equal.
        const std::string label = (e.isFolder ? "[ ] " : "    ") + e.name + "##" + std::to_string(i);
        if (e.isFolder) ImGui::PushStyleColor(ImGuiCol_Text, Theme::Palette::Accent);
        if (ImGui::Selectable(Shaped(label.c_str()), selected_ == i, ImGuiSelectableFlags_AllowDoubleClick)) {
          selected_ = i;
          message_.clear();
          if (ImGui::IsMouseDoubleClicked(0)) open = e.path;
        }
        if (e.isFolder) ImGui::PopStyleColor();
      }
    }
    ImGui::EndChild();
    if (!open.empty()) Choose(open);

    if (!message_.empty()) {
      ImGui::TextColored(Theme::Palette::Negative, "%s", Shaped(message_.c_str()));
    } else {
      ImGui::TextDisabled("%s", Shaped(T("image_chooser_hint").c_str()));
    }
    // Nothing is selected at -1, which is also the state after each change of folder.
    const bool canOpen = selected_ >= 0 && selected_ < static_cast<int>(entries_.size());
    if (Widgets::PillButton(T("image_chooser_open").c_str(), ImVec2(160 * s, 0), Widgets::ButtonKind::Primary,
                            canOpen) &&
        canOpen) {
      Choose(entries_[static_cast<size_t>(selected_)].path);
    }
    ImGui::SameLine();
    if (Widgets::PillButton(T("image_chooser_cancel").c_str(), ImVec2(160 * s, 0), Widgets::ButtonKind::Ghost) ||
        ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape))) {
      open_ = false;
    }
  }
  // EndChild is called whatever BeginChild returned, as ImGui requires for child windows.
  ImGui::EndChild();
  ImGui::PopStyleVar();
  ImGui::End();
  return TakePicked();
}
