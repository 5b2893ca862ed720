// The file explorer's tree and listings; see os_file_tree.h.
#include "os/os_file_tree.h"

#include <algorithm>

namespace {
using T = OsFileType;
}  // namespace

// The tree is stored flat, and nesting comes only from row order and the layer number, so an
// entry's number is its position here. Rows, favourites and folder ordinals all build on these
// positions, so inserting a row renumbers everything after it. kEntryCount and kFolderCount have
// to change with the table: with fewer rows than kEntryCount the rest would be zero-filled folders
// with null names, and ClickFolder treats ordinals from kFolderCount up as no folder.
const std::array<OsFileEntry, OsFileTree::kEntryCount>& OsFileTree::Entries() {
  // Depth-first: a folder's children follow it one layer deeper. Every name
  // of an app, a band or a song is made up for this game.
  static const std::array<OsFileEntry, kEntryCount> kTree = {{
      {T::Folder, "Disk (C:)", "?", 0},
      {T::Folder, "Applications", "?", 1},
      {T::Folder, "Rigmaster", "?", 2},
      {T::Image, "app_icon.png", "3,01mb", 3},
      {T::Application, "Rigmaster.exe", "30,24mb", 3},
      {T::Archive, "resources.zip", "174,91mb", 3},
      {T::Folder, "Rigmaster 2", "?", 2},
      {T::Image, "app_icon.png", "2,45mb", 3},
      {T::Application, "Rigmaster 2.exe", "34,46mb", 3},
      {T::Archive, "resources.zip", "260,01mb", 3},
      {T::Folder, "Emberfold", "?", 2},
      {T::Image, "app_icon.png", "1,90mb", 3},
      {T::Application, "Emberfold.exe", "75mb", 3},
      {T::Folder, "Quorvane Studio", "?", 2},
      {T::Image, "app_icon.png", "2,13mb", 3},
      {T::Application, "Quorvane Studio.exe", "1010,05mb", 3},
      {T::Folder, "Kioskly", "?", 2},
      {T::Image, "app_icon.png", "1,87mb", 3},
      {T::Application, "Kioskly.exe", "34,21mb", 3},
      {T::Folder, "Downloads", "?", 1},
      {T::Image, "image_493724.jpg", "1,21mb", 2},
      {T::Folder, "Wirelet Desktop", "?", 2},
      {T::Image, "photo_345729.jpg", "1,21mb", 3},
      {T::Image, "photo_572451.jpg", "0,72mb", 3},
      {T::Text, "document_156452.pdf", "3,20mb", 3},
      {T::Image, "photo_878452.jpg", "1,50mb", 3},
      {T::Image, "photo_214572.png", "1,13mb", 3},
      {T::Image, "photo_214646.jpg", "0.96mb", 3},
      {T::Text, "document_424571.docx", "4,16mb", 3},
      {T::Image, "photo_454765.png", "0,78mb", 3},
      {T::Image, "image_142454.jpg", "1,78mb", 2},
      {T::Image, "image_534447.png", "3,15mb", 2},
      {T::Text, "document_124539.pdf", "3,43mb", 2},
      {T::Image, "image_417562.jpg", "2,10mb", 2},
      {T::Folder, "Music", "?", 1},
      {T::Music, "Стеклянный сад - Полночь.mp3", "3,40mb", 2},
      {T::Music, "The Paper Moths - Glass Harbour.wav", "15,12mb", 2},
      {T::Music, "Copper Lanterns - Slow Orbit.wav", "12,78mb", 2},
      {T::Music, "Neon Orchard - Midnight Circuit.mp3", "4,22mb", 2},
      {T::Music, "Hollow Signal - Empty Stations.wav", "13,64mb", 2},
      {T::Music, "Quiet Engines - Тихий город.mp3", "3,04mb", 2},
      {T::Folder, "Files", "?", 1},
      {T::Text, "document_545341.pdf", "3,43mb", 2},
      {T::Text, "text.txt", "0,11mb", 2},
      {T::Folder, "Images", "?", 1},
      {T::Image, "photo_000.jpg", "1,21mb", 2},
      {T::Image, "photo_001.jpg", "1,12mb", 2},
      {T::Image, "photo_002.jpg", "1,54mb", 2},
      {T::Image, "photo_003.jpg", "1,87mb", 2},
      {T::Image, "photo_004.jpg", "0,78mb", 2},
      {T::Folder, "Documents", "?", 1},
      {T::Folder, "Quorvane Games", "?", 2},
      {T::Text, "rigmaster_save.json", "0,13mb", 3},
      {T::Text, "rigmaster_2_save.json", "0,32mb", 3},
      {T::Folder, "Disk (D:)", "?", 0},
      {T::Folder, "Videos", "?", 1},
      {T::Video, "clip_000.mp4", "10,21mb", 2},
      {T::Video, "clip_001.mp4", "18,38mb", 2},
      {T::Video, "clip_002.mp4", "13,54mb", 2},
      {T::Video, "clip_003.mp4", "12,34mb", 2},
      {T::Folder, "Backups", "?", 1},
      {T::Archive, "system_backup_08_09_2023", "12,03gb", 2},
      {T::Archive, "system_backup_15_09_2023", "12,12gb", 2},
      {T::Archive, "system_backup_22_09_2023", "12,21gb", 2},
      {T::Folder, "Harbor City VI", "?", 1},
      {T::Image, "app_icon.png", "3,13mb", 2},
      {T::Application, "Harbor City VI.exe", "512,29mb", 2},
  }};
  return kTree;
}

// Ordinals count folders alone, in table order, and are what the folder pane uses. Ordinal 7 is
// entry 19, Downloads, because seven folders stand above it. FolderOrdinal is the inverse.
int OsFileTree::FolderEntry(int ordinal) {
  if (ordinal < 0) return -1;
  int seen = 0;
  // The count rises only on folder rows, because the type test short-circuits before seen++.
  for (int i = 0; i < kEntryCount; ++i)
    if (Entries()[static_cast<size_t>(i)].type == OsFileType::Folder && seen++ == ordinal) return i;
  return -1;
}

// Counts the folders above the entry, so entry 19 gives 7 and entry 0 gives 0. ClickRow relies on
// the -1 for files to tell them from folders.
int OsFileTree::FolderOrdinal(int entry) {
  if (entry < 0 || entry >= kEntryCount || Entries()[static_cast<size_t>(entry)].type != OsFileType::Folder) return -1;
  int ordinal = 0;
  for (int i = 0; i < entry; ++i)
    if (Entries()[static_cast<size_t>(i)].type == OsFileType::Folder) ++ordinal;
  return ordinal;
}

// For entry 0, Disk (C:), this gives 1, 19, 34, 41, 44 and 50. A file gives an empty list, since
// no row after it lies deeper.
std::vector<int> OsFileTree::Children(int entry) {
  std::vector<int> children;
  if (entry < 0 || entry >= kEntryCount) return children;
  const int layer = Entries()[static_cast<size_t>(entry)].layer;
  // The subtree ends at the first row that is not deeper than the entry, so the scan from Disk
  // (C:) stops at entry 54, Disk (D:). Deeper descendants are passed over and only those exactly
  // one layer down are taken.
  for (int i = entry + 1; i < kEntryCount && Entries()[static_cast<size_t>(i)].layer > layer; ++i)
    if (Entries()[static_cast<size_t>(i)].layer == layer + 1) children.push_back(i);
  return children;
}

std::string OsFileTree::FlatLabel(int entry) {
  if (entry < 0 || entry >= kEntryCount) return {};
  std::string folder;
  for (int i = entry - 1; i >= 0; --i)
    if (Entries()[static_cast<size_t>(i)].type == OsFileType::Folder) {
      folder = Entries()[static_cast<size_t>(i)].name;
      break;
    }
  return folder + " / " + Entries()[static_cast<size_t>(entry)].name;
}

// Replaces the whole listing with fully shown rows. A collapse still under way is lost with the
// old rows, and row numbers held from before no longer match.
void OsFileTree::List(std::vector<int> entries) {
  rows_.clear();
  for (int e : entries) rows_.push_back({e, true, -1});
}

// Resets the selection and the section but leaves favourites_ alone, so marks outlive closing and
// reopening the window.
void OsFileTree::Open(int level) {
  level_ = level;
  section_ = -1;
  // The flat list has to be built here, because ClickFolder returns at once at level 1.
  if (level_ <= 1) {
    mode_ = Mode::Flat;
    selFolder_ = -1;
    std::vector<int> files;
    for (int i = 0; i < kEntryCount; ++i)
      if (Entries()[static_cast<size_t>(i)].type != OsFileType::Folder) files.push_back(i);
    List(std::move(files));
  } else {
    selFolder_ = -1;
    ClickFolder(-1);
  }
}

// Leaves any section and shows either one folder's direct children or the two disks. Clicking
// ordinal 7 twice lists Downloads, then the disks again.
void OsFileTree::ClickFolder(int ordinal) {
  if (level_ <= 1) return;
  section_ = -1;
  // Ordinals out of range share the path of the toggle, so FolderEntry below always gets a folder
  // that exists and never hands -1 to Children.
  if (ordinal < 0 || ordinal >= kFolderCount || ordinal == selFolder_) {
    selFolder_ = -1;
    mode_ = Mode::Disks;
    std::vector<int> disks;
    for (int i = 0; i < kEntryCount; ++i)
      if (Entries()[static_cast<size_t>(i)].layer == 0) disks.push_back(i);
    List(std::move(disks));
    return;
  }
  selFolder_ = ordinal;
  mode_ = Mode::Folder;
  List(Children(FolderEntry(ordinal)));
}

// The row number is turned into an entry and then into a folder ordinal, so opening from a listing
// goes through the same code as the folder pane.
void OsFileTree::ClickRow(int row) {
  if (level_ <= 1 || row < 0 || row >= static_cast<int>(rows_.size())) return;
  const int entry = rows_[static_cast<size_t>(row)].entry;
  const int ordinal = FolderOrdinal(entry);
  if (ordinal < 0) return;
  selFolder_ = -1;  // opening it from a section or a listing always opens, never toggles back
  ClickFolder(ordinal);
}

// Builds the listing by scanning the whole tree, so favourites appear in tree order and not in the
// order they were marked.
void OsFileTree::ClickSection(int id) {
  if (level_ < 3 || id < 0 || id >= kTypeCount) return;
  mode_ = Mode::Section;
  section_ = id;
  selFolder_ = -1;
  std::vector<int> entries;
  for (int i = 0; i < kEntryCount; ++i) {
    // Section ids double as OsFileType values: id 3 is Music and lists entries 35 to 40. Value 0
    // is Folder, which has no section of its own, so id 0 is free for the favourites. Reordering
    // the enum would change what each section lists.
    const bool listed = id == 0 ? IsFavourite(i) : static_cast<int>(Entries()[static_cast<size_t>(i)].type) == id;
    if (listed) entries.push_back(i);
  }
  List(std::move(entries));
}

bool OsFileTree::IsFavourite(int entry) const {
  return std::find(favourites_.begin(), favourites_.end(), entry) != favourites_.end();
}

// Marks are stored by entry number and not by row, so they hold across every listing that shows
// the same entry.
void OsFileTree::ToggleFavourite(int row) {
  if (level_ < 3 || row < 0 || row >= static_cast<int>(rows_.size())) return;
  Row& r = rows_[static_cast<size_t>(row)];
  // A row that is collapsing or already hidden takes no clicks, so a second click within the
  // quarter second cannot mark the entry again while its row disappears.
  if (!r.shown || r.collapse >= 0) return;
  if (!IsFavourite(r.entry)) {
    favourites_.push_back(r.entry);
    return;
  }
  std::erase(favourites_, r.entry);
  // The row is only set to collapse and stays in rows_, so the numbers of the rows below it do not
  // shift. Folder and disk listings keep the row as it is.
  if (mode_ == Mode::Section) r.collapse = kCollapseSeconds;
}

// Runs the collapse timers down. With steps of 0.1 a row goes from 0.25 to 0.15 to 0.05 and is
// hidden on the third call.
void OsFileTree::Update(float dt) {
  // Written as a negation so that a NaN step is turned away along with zero and negative ones.
  if (!(dt > 0)) return;
  for (Row& r : rows_)
    if (r.collapse >= 0) {
      r.collapse -= dt;
      if (r.collapse <= 0) {
        // Back to -1, because a value of exactly 0 would still count as collapsing.
        r.collapse = -1;
        r.shown = false;
      }
    }
}
