// The app store of the in-game operating system: a fixed catalogue of ten
// made-up apps with a category filter, an information page per app and a
// pretend installation that fills a bar for a few seconds. Installing
// changes nothing else in the system and nothing is saved; the marks last
// as long as the app object. The logos are drawn by the window, so there is
// nothing to fetch and the store opens straight on its list.
#pragma once

#include <array>
#include <string>

// Titles and developers are made-up names and show as they stand; the
// description is a text key ("" for an app that has none yet) and the price
// an amount in cents, 0 for a free app.
struct OsStoreEntry {
  const char* title;
  const char* descriptionKey;
  const char* developer;
  int category;  // index into OsAppStore::kCategoryKeys
  float rating;
  int priceCents;
};

class OsAppStore {
 public:
  static constexpr int kAppCount = 10;
  static constexpr int kCategoryCount = 2;
  static const char* const kCategoryKeys[kCategoryCount];
  // The category's name in the player's language.
  static std::string CategoryName(int category);
  // The get button's text: "Free", or the price as the language writes money.
  static std::string PriceText(int id);
  // The information page's text, or the language's "no description yet".
  static std::string Description(int id);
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

  // The row's "developer • category" text, with " • 9.5★" from level 3
  // (the rating with the language's decimal mark).
  std::string AdditionalInfo(int id) const;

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
