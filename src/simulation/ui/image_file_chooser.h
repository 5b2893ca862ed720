// The file chooser in which the player picks an image for the company logo
// (on a phone this was the photo gallery): a window that browses the
// computer's folders and lists the PNG and JPEG files in them. A chosen file
// is checked and decoded before it is handed on; a file that is not an
// image, or too large, gets a clear message and nothing changes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/image_file.h"

class ImageFileChooser {
 public:
  // Opens the chooser in `folder`, or, when empty, the folder used last, the
  // Pictures folder or the home folder.
  void Open(const std::filesystem::path& folder = {});
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }

  // Draws the chooser while it is open. Answers the image the player picked,
  // once, on the frame it was picked (the chooser then closes).
  std::optional<RgbaImage> Draw();

  // ---- What the window's controls do (tests call these directly) ----
  // Shows `folder`; false (with a message) when it cannot be read.
  bool Navigate(const std::filesystem::path& folder);
  void GoUp();
  // Tries to take `path` as the image: on success the image is kept for
  // Draw() to hand on and the chooser closes; otherwise the message says why
  // and the chooser stays open.
  bool Choose(const std::filesystem::path& path);
  // Takes the picked image (empty when none is waiting).
  std::optional<RgbaImage> TakePicked();

  const std::filesystem::path& Folder() const { return folder_; }
  const std::vector<ImageFolderEntry>& Entries() const { return entries_; }
  // The message shown under the list (empty when none).
  const std::string& Message() const { return message_; }
  // The player-facing text for a refused file.
  static std::string ErrorText(ImageError error);

 private:
  bool open_ = false;
  bool justOpened_ = false;
  std::filesystem::path folder_;
  std::vector<ImageFolderEntry> entries_;
  int selected_ = -1;
  std::string message_;
  std::string pathInput_;
  std::optional<RgbaImage> picked_;
  static inline std::filesystem::path lastFolder_;
};
