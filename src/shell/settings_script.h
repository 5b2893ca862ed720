// The settings screen and the save-slot list of the main menu, as logic: the
// rows that each step one setting through its choices, the menu's start step
// (the first-run language choice, the welcome page, the recorded profile
// version), full screen and the window size, deleting everything, and the
// slot list (choose, copy, rename, delete). The menu's view draws the state
// kept here and calls these operations on clicks; which row a view shows and
// what runs after a row changed is the view's (Setting::changedEvent).
#pragma once

#include <functional>
#include <string>
#include <vector>

class MainMenuUI;

class SettingsScript {
 public:
  // The settings screen of the menu shown; nullptr on the other screens.
  static SettingsScript* Instance;

  // One settings row: a key and its choices, stepped with the arrows.
  struct Setting {
    enum class Type { Bool, Int, Float, String };
    std::string key;
    Type type = Type::Bool;
    std::string titleKey;                   // text key of the row's name
    std::vector<std::string> valueStrings;  // label of each choice
    bool useKeys = true;                    // the labels are text keys
    std::vector<float> values;              // value of each choice (Bool, Int, Float)
    std::vector<std::string> stringValues;  // value of each choice (String)
    float defaultValue = 0;
    std::string defaultStringValue;
    std::function<void()> changedEvent;
    int _selValue = -1;
    std::string valueText;  // the shown label of the chosen value

    // Reads the stored value, selects its choice (the last one when it is
    // none of them) and stores it.
    void Start();
    // Steps the choice by `add`, wrapping around, shows and stores it.
    void ChangeSetting(int add);
    size_t Count() const { return values.size(); }
  };

  // One row of the save-slot list.
  struct SaveRow {
    int id = 0;
    std::string titleText, dateText, balanceText;
    int gameMode = 0;
    bool selected = false;  // the slot the player continues
    bool damaged = false;   // its stored text cannot be read
    bool inEdit = false;    // the rename face is open
    std::string companyName;
    float blankFlash = 0;  // seconds left of the red hint after a blank name
  };

  explicit SettingsScript(MainMenuUI& menu);
  ~SettingsScript();
  SettingsScript(const SettingsScript&) = delete;
  SettingsScript& operator=(const SettingsScript&) = delete;

  // The menu's start step: the gameplay-video default, the first-run
  // language choice or the welcome page, the language, the slot list, the
  // blur switch (blurChanged) and the full-screen mode.
  void Start();
  void Update(float dt);

  // ---- Settings side ----
  std::vector<Setting> rows;
  // Opens the settings panel: every row reads (and stores) its value.
  void OpenSettings();
  void CloseSettings();
  bool settingsOpen = false;
  void SelectLanguage(int id);
  void UpdateLanguage();
  // "v" and the version, unless it is a beta or alfa version.
  static std::string VersionText();
  // Desktop: the setting "FullScreen" (default on) is applied to the window
  // and kept as the preference read before the next start's window opens;
  // a window takes the size of "WindowSize".
  static void UpdateFullScreenMode();
  // F11, on any screen: full screen on or off, stored.
  static void ToggleFullScreen();
  // The window sizes offered, "WIDTHxHEIGHT"; the first is the default.
  static const std::vector<std::string>& WindowSizes();
  // Reads "1280x720"; false for anything else.
  static bool ParseSize(const std::string& text, int& w, int& h);
  // Asks for confirmation first (deleteAllConfirm), then deletes the cloud
  // copy, every stored key, and quits.
  void DeleteAllData();
  // The settings' "Save to cloud": writes the cloud copy, or tells the player
  // that a profile without a game has none to write.
  static void SaveToCloudNow();
  bool deleteAllConfirm = false;
  // Runs the blur switch's check; set by the view.
  std::function<void()> blurChanged;

  // The welcome page of a profile from before the version was recorded.
  bool welcomePage = false;
  std::string updateWelcomeText;  // typed out over 3 s
  void ClickUpdateWelcomeButton();

  // ---- Save slots ----
  std::vector<SaveRow> _savePrefabsList;
  bool savesOpen = false;
  void OpenSaves();
  void CloseSaves();
  void InitializeSaveButtons();
  void OnSaveClick(int id);
  // Copies the slot into a new last row; false when it could not.
  bool OnCopySaveClick(int id);
  // Deletes the slot (never the last one left); the slot the player
  // continues stays the one they chose. Ask pendingDelete first.
  bool OnSaveDeleteClick(int id);
  int pendingDelete = -1;  // the slot whose deletion waits for confirmation
  // The kept cloud copies the list offers after the slots (filled when it opens).
  std::vector<std::string> keptCopies;
  // The kept copy whose restoring (or deletion) waits for confirmation.
  std::string pendingKept;
  bool pendingKeptRestore = false;
  // Does what waits in pendingKept: restoring adds the copy's games as new
  // rows; false when it could not be done. Either way nothing waits after.
  bool ConfirmKeptCopy();
  void EditClick(int id);
  // Stores the typed name; a blank one is refused with the red hint.
  bool ConfirmEditClick(int id);
  // The logo button of the rename face: opens the logo panel for the slot
  // (set by the view).
  std::function<void(int slot)> editLogo;
  void EditLogoClick(int id);

 private:
  void FillRow(SaveRow& row, int i) const;
  SaveRow* Row(int id);
  MainMenuUI& menu_;
  bool _welcomeBonusClicked = false;
  float welcomeTime_ = -1;
};
