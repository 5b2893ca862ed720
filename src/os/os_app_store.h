// The app store of the in-game operating system: a fixed catalogue of ten
// made-up apps with a category filter, an information page per app and a
// pretend installation that fills a bar for a few seconds. Installing
// changes nothing else in the system and nothing is saved; the marks last
// as long as the app object. The logos are drawn by the window, so there is
// nothing to fetch and the store opens straight on its list.
#pragma once

#include <array>
#include <string>

struct OsStoreEntry {
  const char* title;
  const char* description;
  const char* developer;
  int category;  // index into OsAppStore::kCategories
  float rating;
  const char* price;  // shown unchanged
};

class OsAppStore {
 public:
  static constexpr int kAppCount = 10;
  static constexpr int kCategoryCount = 2;
  static const char* const kCategories[kCategoryCount];
  static const std::array<OsStoreEntry, kAppCount>& Catalogue();

  // The installation's timeline in seconds: the bar fills from kFillStart for
  // kFillTime, fades out at kBarHide and the installed buttons appear at kDone.
  static constexpr float kFillStart = 0.25f;
  static constexpr float kFillTime = 2.0f;
  static constexpr float kBarHide = 2.5f;
  static constexpr float kDone = 2.75f;
  static constexpr float kFade = 0.25f;

  // The window opened with the store's level (the information page closes,
  // the category filter is cleared).
  void Open(int level);
  int Level() const { return level_; }
  // Rating and category filter are offered from level 3, the page from level 2.
  bool HasCategories() const { return level_ >= 3; }
  bool HasInfoPages() const { return level_ >= 2; }

  // The row's "developer • category" text, with " • 9.5★" from level 3.
  std::string AdditionalInfo(int id) const;
  // A rating as its shortest decimal text: 9, 9.8.
  static std::string RatingText(float rating);

  // Choosing the selected category again shows every app.
  void SelectCategory(int id);
  int SelectedCategory() const { return selCategory_; }
  bool Shown(int id) const;

  // Does nothing below level 2 or for an unknown app.
  void OpenInfo(int id);
  void CloseInfo() { infoId_ = -1; }
  int InfoId() const { return infoId_; }

  // Marks the app installed at once and starts its bar; an installed app is left alone.
  void Install(int id);
  void Remove(int id);
  bool Installed(int id) const;
  // Seconds since the installation started; below 0 when none runs.
  float InstallClock(int id) const;
  // The bar's fill (0..1) and the opacity of the bar, of the get button and
  // of the installed app's buttons at this point of the installation.
  float Fill(int id) const;
  float BarAlpha(int id) const;
  float GetButtonAlpha(int id) const;
  float InstalledButtonsAlpha(int id) const;

  void Update(float dt);

 private:
  static bool Valid(int id) { return id >= 0 && id < kAppCount; }
  int level_ = 1;
  int selCategory_ = -1;
  int infoId_ = -1;
  std::array<bool, kAppCount> installed_{};
  std::array<float, kAppCount> clock_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};
