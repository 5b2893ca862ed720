// The file explorer of the in-game operating system: a fixed, made-up tree
// of 67 entries (two disks, 16 further folders, 49 files) that can only be
// looked at. Level 1 lists every file flat, level 2 adds the folder pane and
// one folder's listing at a time, level 3 adds favourite marks and sections
// (favourites and one per file type). Marks last as long as the app object;
// nothing touches the device's files and nothing is saved.
#pragma once

#include <array>
#include <string>
#include <vector>

enum class OsFileType { Folder, Image, Text, Music, Video, Application, Archive };

struct OsFileEntry {
  OsFileType type;
  const char* name;
  const char* size;  // shown unchanged; "?" for folders
  int layer;         // 0 a disk, 1 to 3 below it
};

class OsFileTree {
 public:
  static constexpr int kEntryCount = 67;
  static constexpr int kFolderCount = 18;
  static constexpr int kTypeCount = 7;
  static const std::array<OsFileEntry, kEntryCount>& Entries();
  // Entry number of the folder of ordinal `ordinal` (0..17), -1 when none.
  static int FolderEntry(int ordinal);
  // The ordinal of a folder entry, -1 for a file.
  static int FolderOrdinal(int entry);
  // The entries directly inside `entry`, in tree order.
  static std::vector<int> Children(int entry);
  // Level 1's label: the nearest folder above the file, " / ", its name.
  static std::string FlatLabel(int entry);

  enum class Mode { Disks, Folder, Section, Flat };
  // One row of the listing: the entry it shows, and while it collapses (a
  // mark removed in a section) the seconds left of its collapse.
  struct Row {
    int entry = 0;
    bool shown = true;
    float collapse = -1;  // >= 0 while collapsing
  };
  static constexpr float kCollapseSeconds = 0.25f;

  // The window opened with the app's level: the flat list at level 1, else the disks.
  void Open(int level);
  int Level() const { return level_; }
  Mode ListingMode() const { return mode_; }
  const std::vector<Row>& Rows() const { return rows_; }
  // The selected folder's ordinal, -1 for none.
  int SelectedFolder() const { return selFolder_; }
  int Section() const { return section_; }

  // The folder pane: -1 or the selected folder again shows the disks.
  void ClickFolder(int ordinal);
  // A listing row: a folder opens, a file does nothing (nothing at level 1).
  void ClickRow(int row);
  // 0 favourites, 1..6 the file types.
  void ClickSection(int id);
  // Flips a row's mark (level 3 only); in a section an unmarked row collapses.
  void ToggleFavourite(int row);
  bool IsFavourite(int entry) const;
  const std::vector<int>& Favourites() const { return favourites_; }

  void Update(float dt);

 private:
  void List(std::vector<int> entries);
  int level_ = 2;
  Mode mode_ = Mode::Disks;
  int selFolder_ = -1;
  int section_ = -1;
  std::vector<Row> rows_;
  std::vector<int> favourites_;
};
