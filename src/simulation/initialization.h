// The main menu's way into a game. `Initialization` decides whether the
// continue button may open the current save slot, walks the player through
// the new-game choices (company name, logo, mode, length, first office) and
// turns them into a new save slot holding every start value of the company
// and of the 23 rivals. It also changes the logo of an existing slot and
// renames rivals. The windows that show these steps live in
// simulation/ui/new_game_panel; this half holds the rules and the choices,
// so it runs without a window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/image_file.h"
#include "state/data.h"

class Initialization {
 public:
  // The one controller of the main menu; set by the screen that owns it.
  static inline Initialization* Instance = nullptr;

  // Where the new-game panel is in its sequence of choices.
  enum class Step { Closed, Name, Logo, Mode, Length, Component };
  // What the continue button did.
  enum class PlayResult { OpenedNewGame, RefusedOldSave, RefusedDamagedSave, Continued };
  // What a click on a mode or length button did.
  enum class ClickResult { Ignored, Highlighted, Confirmed };
  // Keyboard directions in the logo grid.
  enum class Direction { Up, Down, Left, Right };

  // Built-in logos of the grid, in rows of five.
  static constexpr int LOGO_COLUMNS = 5;
  // Gems a first office of a kind costs per open multiplier of the kind.
  static constexpr int GEMS_PER_OFFICE_MULTIPLIER = 25;

  // Changes the screen; the main menu points this at the scene switcher
  // ("MainScene" is the game screen). Without it nothing changes screen.
  std::function<void(const std::string& scene)> loadScene;

  // ---- Start of the main menu ---------------------------------------------

  // Starts the choices over for a new menu screen with `logoCount` built-in
  // logos: nothing highlighted, logo 0 selected, and whether hard mode may
  // be chosen decided from the settings.
  void Start(int logoCount);

  // ---- Continue and new game ------------------------------------------------

  // The continue button. Refuses a slot whose stored text cannot be read
  // (it stays as it is). Opens the new-game panel when there is no slot or
  // the current one is finished; refuses (and changes nothing) when the slot
  // was written by a version whose saves are no longer read; otherwise makes
  // sure the rivals' start floors exist, saves and opens the game screen.
  PlayResult OnPlayClick();
  // Whether a slot written by `version` must be refused: an empty text, one
  // that is not three or more dot-separated whole numbers, or x.1.0 to x.1.32.
  static bool IsRefusedSaveVersion(std::string_view version);

  // Creates the next save slot from the choices, with the first office of
  // product kind `component`, saves it and opens the game screen. A slot
  // number that held an older game is cleared first (its save text, month
  // backup and logo file).
  void ApplyNewGame(int component);
  // Writes the company's start values and the rivals' start table into the
  // loaded slot.
  void ResetAll();
  // Writes the rivals' start table into the loaded slot.
  static void InitializeCompanies();
  // Writes only the rivals' start prices and start monthly revenues (the
  // floors of their value and revenue), for a slot that lacks them.
  static void SetStartCompaniesValues();

  // ---- The panel's choices --------------------------------------------------

  Step CurrentStep() const { return _step; }
  // Opens the panel at the name step (the new-game button).
  void OpenNewGame();
  // Closes the panel; the choices made so far stay until the next Start.
  void Close();
  // Goes one step back (the panel's back button); from the name step, closes.
  void Back();

  // The name step's confirm button. An empty name is refused (false) and the
  // panel stays; any other text, spaces included, is kept and the logo step
  // opens.
  bool ApplyCompanyName(std::string_view text);
  const std::string& CompanyName() const { return _companyName; }
  // Set when the last name was refused, until a name is typed or accepted.
  bool NameError() const { return _nameError; }
  // The name field changed: a text that is not empty ends the refusal.
  void NameTyped(std::string_view text) {
    if (!text.empty()) _nameError = false;
  }

  // A built-in logo button. Selecting the logo already selected changes
  // nothing (the panel moves the focus to the confirm button): answers false.
  bool SelectLogo(int id);
  // Takes an image picked from the computer as the logo.
  void SetGalleryLogo(RgbaImage image);
  // Loads an image file as the logo; on any error nothing changes and the
  // reason comes back.
  ImageError LoadLogo(const std::filesystem::path& path);
  // The logo step's confirm button: in edit mode stores the logo of the
  // current slot and closes; otherwise opens the mode step.
  void ConfirmLogo();
  // Opens the logo step to change the logo of slot `slot` (loading that slot
  // when another one is loaded). The current logo of the slot is preselected.
  void EditLogoClick(int slot);
  // Stores the chosen logo in the current slot: a gallery image as the slot's
  // logo file, a built-in one by number. False when the logo file could not
  // be written; the slot then keeps the selected built-in logo.
  bool SaveLogo();
  int LogoId() const { return _logoId; }
  int LogoCount() const { return _logoCount; }
  bool FromGallery() const { return _fromGallery; }
  bool EditLogo() const { return _editLogo; }
  const std::optional<RgbaImage>& GalleryImage() const { return _galleryImage; }
  // Rises each time another gallery image is taken, so its picture can refresh.
  int GalleryRevision() const { return _galleryRevision; }
  // The grid neighbour of logo `i` among `count` logos (whole rows of five),
  // wrapping round at the edges.
  static int LogoGridNeighbour(int i, int count, Direction direction);

  bool HardModeAvailable() const { return _hardModeAvailable; }
  // Whether the length step is offered after the mode.
  static bool LengthChoiceUnlocked();
  // The mode buttons: a first click highlights, a second confirms. Hard mode
  // (2) is ignored while locked.
  ClickResult ClickMode(int id);
  // The keyboard selection moved onto a mode button: highlights it.
  void SelectMode(int id);
  void DeselectMode();
  int SelectedMode() const { return _selectedMode; }

  ClickResult ClickLength(int id);
  void SelectLength(int id);
  // Back from the length step to the mode step.
  void CloseLengthSelection();
  int SelectedLength() const { return _selLength; }

  // Highlights product kind `id` on the first-office step.
  void SelectComponent(int id);
  // The first-office confirm button. A kind not unlocked before costs gems;
  // without enough gems nothing happens (false). Otherwise the game starts.
  bool SelectComponentClick();
  int SelectedComponent() const { return _selectedComponent; }
  // Gems the first office of kind `id` costs when it is not unlocked.
  static int ComponentGemPrice(int id);
  // Whether kind `id` was unlocked in some earlier game (setting K + "Unlocked").
  static bool ComponentUnlocked(int id);
  // The confirm button's text for kind `id`: "Select", or the gem price and
  // the player's gems, the price in red when the gems do not cover it.
  static std::string ComponentConfirmText(int id);

  // Renames rival `id` for every slot unless `text` is empty or only white
  // space (false then).
  static bool RenameRival(int id, std::string_view text);

 private:
  void FirstOfficeStep();

  Step _step = Step::Closed;
  std::string _companyName;
  bool _nameError = false;
  int _logoCount = 1;
  int _logoId = -1;
  bool _fromGallery = false;
  std::optional<RgbaImage> _galleryImage;
  int _galleryRevision = 0;
  bool _editLogo = false;
  bool _hardModeAvailable = false;
  int _selectedMode = -1;
  int _selLength = -1;
  int _selectedComponent = -1;
};
