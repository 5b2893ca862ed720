// The rules of continuing a slot and of creating a new one, and the choices
// of the new-game panel.
#include "simulation/initialization.h"

#include <algorithm>
#include <cctype>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "simulation/rival_start_table.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/gem_wallet.h"
#include "state/language_controller.h"
#include "state/variables.h"

namespace {

// Start money and the first office of a new company.
constexpr int64_t kStartBalance = 15'000'000;
// The usual ratio of price to production cost; rival products are priced at it.
constexpr float kStartAverageExtraCharge = 2.0f;
// Hard mode is offered above this level of the level track, the length
// choice above the next one.
constexpr int kHardModeLevel = 12;
constexpr int kLengthChoiceLevel = 13;
// Mode and length choices.
constexpr int kModeCount = 3;
constexpr int kHardMode = 2;
constexpr int kLengthCount = 2;

// An empty text counts as blank too, since all_of holds for an empty range. The cast is needed
// because isspace is undefined for negative char values.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// At most nine digits, so the later std::stoi cannot overflow an int. Signs and spaces are refused
// as well.
bool IsWholeNumber(std::string_view part) {
  return !part.empty() && part.size() <= 9 &&
         std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ValidKind(int id) { return id >= 0 && id < Variables::KIND_COUNT; }

// The same key text is used in two places: in the settings it marks a kind that may be chosen for
// a new game, in the slot the kind that this game starts with.
std::string KindUnlockedKey(int id) { return Variables::OfficeKeys[static_cast<size_t>(id)] + "Unlocked"; }

// Shares of the cheap, medium and expensive price categories of one kind:
// about half cheap, a third medium, each at least a fifth.
void DrawCategoryShares(const std::string& kind) {
  const std::string key = kind + "CategoryPopularity";
  Data::SetInt(key + "0", std::clamp(50 + Random::RangeInclusive(-10, 10), 20, 60));
  const int32_t c0 = Data::GetInt(key + "0");
  int32_t c1 = 30 + Random::RangeInclusive(-10, 10);
  if (c1 < 20) {
    // The cheap share is 40 to 60, so 80 - c0 is 20 to 40 and the two limits on the medium share
    // cannot conflict. With c0 = 58 a draw of 37 is cut to 22, which leaves 20 for the expensive
    // category; the three add up to 100.
    c1 = 20;
  } else if (c1 > 80 - c0) {
    c1 = 80 - c0;
  }
  Data::SetInt(key + "1", c1);
  Data::SetInt(key + "2", 100 - c0 - c1);
}

}  // namespace

// ---- Start of the main menu -------------------------------------------------

void Initialization::Start(int logoCount) {
  // Resets the panel's choices for a fresh menu. The logo count is raised to at least 1 so that
  // logo 0 exists, and _logoId is set to -1 because SelectLogo ignores the logo already chosen.
  _step = Step::Closed;
  _logoCount = std::max(1, logoCount);
  _fromGallery = false;
  _galleryImage.reset();
  _editLogo = false;
  _nameError = false;
  _selectedMode = -1;
  _selLength = -1;
  _selectedComponent = -1;
  // Read once here and kept; ClickMode relies on this copy, while the length choice is looked up
  // each time it is asked for.
  _hardModeAvailable = Data::GetBoolSetting("HardModeUnlocked") || Data::GetIntSetting("PTGLevel") > kHardModeLevel;
  _logoId = -1;
  SelectLogo(0);
}

// ---- Continue and new game --------------------------------------------------

bool Initialization::IsRefusedSaveVersion(std::string_view version) {
  if (IsBlank(version)) return true;
  std::vector<std::string_view> parts;
  size_t begin = 0;
  // Empty pieces are kept, so "2.1." splits into three parts and is refused for its empty last
  // one.
  while (true) {
    size_t dot = version.find('.', begin);
    parts.push_back(version.substr(begin, dot == std::string_view::npos ? std::string_view::npos : dot - begin));
    if (dot == std::string_view::npos) break;
    begin = dot + 1;
  }
  // Every build writes major.minor.patch; anything else is not a version this
  // game wrote, and reading on would be a guess.
  if (parts.size() < 3 || !std::all_of(parts.begin(), parts.end(), IsWholeNumber)) return true;
  // Saves of x.1.0 to x.1.32 predate the rivals' start floors and the
  // current save layout.
  return parts[1] == "1" && std::stoi(std::string(parts[2])) <= 32;
}

// Decides between continuing, opening the new-game panel and refusing the slot. The damage check
// has to come first, because the later ones read the slot's values and would take an unreadable
// slot for an empty or old game.
Initialization::PlayResult Initialization::OnPlayClick() {
  if (Data::LoadedSlotUnreadable()) {
    // An unreadable slot is not an old one: say what it is, and never play
    // (or save) an empty game in its place.
    CustomDebug::Log("Damaged save refused: " + Data::LoadError());
    return PlayResult::RefusedDamagedSave;
  }
  if (Data::GetIntSetting("SavesAmount") == 0 || Data::GetInt("GameFinished") == 1) {
    OpenNewGame();
    return PlayResult::OpenedNewGame;
  }
  if (IsRefusedSaveVersion(Data::GetString("SaveVersion", ""))) {
    CustomDebug::Log("Old save refused: " + Data::GetString("SaveVersion", ""));
    return PlayResult::RefusedOldSave;
  }
  // A slot without the rivals' start values gets them once, and the flag prevents a second run.
  // New games set the same flag in InitializeCompanies.
  if (!Data::GetBool("StartCompaniesValuesSet")) {
    Data::SetBool("StartCompaniesValuesSet", true);
    SetStartCompaniesValues();
  }
  Data::Save();
  if (loadScene) loadScene("MainScene");
  return PlayResult::Continued;
}

// Creates the game in a slot after the existing ones: with two saves, 0 and 1, it uses 2. The
// order is strict: clear the slot's leftovers, load it so that it becomes the current one, then
// write into it, and save before the scene changes.
void Initialization::ApplyNewGame(int component) {
  if (!ValidKind(component)) component = 0;
  const int slot = Data::GetIntSetting("SavesAmount");
  // A slot number can have held a game before (one deleted at the end of
  // the list, or left over from an adopted cloud copy): nothing of it may
  // reach the new game, neither its text nor its month backup nor its logo.
  KeyValueStore& store = KeyValueStore::Instance();
  if (store.HasKey(Data::SaveKey(slot))) store.DeleteKey(Data::SaveKey(slot));
  if (store.HasKey(Data::MonthBackupKey(slot))) store.DeleteKey(Data::MonthBackupKey(slot));
  Files::Delete(Data::LogoFilePath(slot));

  Data::LoadSave(slot);
  Data::AddIntSetting("SavesAmount", 1);
  Data::SetFloat("AverageExtraCharge", kStartAverageExtraCharge);
  // Must be set before ResetAll, which picks the office rent by the mode. Without a selection the
  // game gets mode 0.
  Data::SetInt("GameMode", _selectedMode < 0 ? 0 : _selectedMode);
  // Both 0 and the unset -1 mean the normal length.
  const bool isLong = _selLength == 1;
  Data::SetBool("IsLongMode", isLong);
  Data::InitializeComponentsDatabase(isLong);
  Data::SetBool(KindUnlockedKey(component), true);
  Data::SetInt("FirstComponent", component);
  // SaveLogo writes to the file of the current slot, so it can run only after LoadSave above.
  SaveLogo();
  ResetAll();

  _step = Step::Closed;
  Data::Save();
  if (loadScene) loadScene("MainScene");
}

// Writes the opening state of a game into the loaded slot. It expects GameMode to be set there and
// the company name to have been accepted by ApplyCompanyName.
void Initialization::ResetAll() {
  Data::SetLong("Balance", kStartBalance);
  Data::SetInt("ResearchPoints", 0);
  Data::SetString("CompanyName", _companyName);
  Data::SetInt("OfficeCapacity", 1);
  Data::SetLong("OfficeRent", Data::GetInt("GameMode") == kHardMode ? Variables::HadrModeOfficeExpenses()[0]
                                                                    : Variables::DefaultOfficeExpenses()[0]);
  Data::SetInt("OfficesUnlocked", 1);
  InitializeCompanies();
  // OnPlayClick opens the new-game panel instead of continuing while this is 1.
  Data::SetInt("GameFinished", 0);
  for (int i = 0; i < 4; ++i) Data::SetBoolSetting("AppUnlocked" + std::to_string(i), true);
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    Data::SetInt(Variables::OfficeKeys[static_cast<size_t>(k)] + "MaxPrice",
                 RivalStartTable::StartMaxPrices[static_cast<size_t>(k)]);
  }
  Data::SetInt("CpuMaxHeatRelease", RivalStartTable::StartCpuMaxHeatRelease);
  Data::SetInt("GpuMaxHeatRelease", RivalStartTable::StartGpuMaxHeatRelease);
  Data::SetInt("PCCharLevel0", 1);
  // This stamp is what IsRefusedSaveVersion checks when the slot is continued.
  Data::SetString("SaveVersion", Device::ApplicationVersion());
  for (const std::string& kind : Variables::OfficeKeys) DrawCategoryShares(kind);
}

// Copies the rivals' start table into the slot: company figures first, then the start values
// derived from them, then research per kind and the list of makers of each kind.
void Initialization::InitializeCompanies() {
  const auto& rivals = RivalStartTable::Rivals();
  for (int c = 0; c < RivalStartTable::COMPANY_COUNT; ++c) {
    const RivalStart& r = rivals[static_cast<size_t>(c)];
    const std::string n = std::to_string(c);
    Data::SetLong("CompanyPrice" + n, r.price);
    // The company number stands in the middle of these keys but at the end of CompanyPrice. Other
    // code builds the same text, such as StartConcurentPopularity for the fans, so the spelling
    // must match exactly.
    Data::SetLong("Company" + n + "Fans", r.fans);
    Data::SetLong("Company" + n + "AddFans", r.addFans);
    Data::SetFloat("Company" + n + "FactoryMultiplier", r.factoryMultiplier);
    Data::SetLongArray("CompanyMonthlyRevenue" + n,
                       std::vector<int64_t>(r.monthlyRevenue.begin(), r.monthlyRevenue.end()));
  }
  for (int c = 0; c < RivalStartTable::COMPANY_COUNT; ++c) {
    const std::string n = std::to_string(c);
    Data::SetLong("CompanyStartPrice" + n, Data::GetLong("CompanyPrice" + n));
    // The best month of the start table becomes the start revenue, not the latest or the average.
    Data::SetLong("CompanyStartMonthlyRevenue" + n, CustomMath::Max(Data::GetLongArray("CompanyMonthlyRevenue" + n)));
  }
  Data::SetBool("StartCompaniesValuesSet", true);
  for (const RivalKindStart& s : RivalStartTable::KindStarts()) {
    const std::string prefix =
        "Company" + std::to_string(s.company) + Variables::OfficeKeys[static_cast<size_t>(s.kind)];
    Data::SetInt(prefix + "AddResearchPoints", s.addResearchPoints);
    Data::SetInt(prefix + "ResearchPoints", s.researchPoints);
    Data::SetIntArray(prefix + "Values", s.levels);
  }
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    Data::SetIntArray(Variables::OfficeKeys[static_cast<size_t>(k)] + "Companies", RivalStartTable::Makers(k));
  }
}

// For a slot that is being continued. The price comes from the start table rather than from the
// slot's own CompanyPrice, which may have moved during play.
void Initialization::SetStartCompaniesValues() {
  const auto& rivals = RivalStartTable::Rivals();
  for (int c = 0; c < RivalStartTable::COMPANY_COUNT; ++c) {
    const std::string n = std::to_string(c);
    Data::SetLong("CompanyStartPrice" + n, rivals[static_cast<size_t>(c)].price);
    Data::SetLong("CompanyStartMonthlyRevenue" + n, RivalStartTable::StartMonthlyRevenue(c));
  }
}

// ---- Panel steps -----------------------------------------------------------

void Initialization::OpenNewGame() {
  _editLogo = false;
  _nameError = false;
  _step = Step::Name;
}

void Initialization::Close() {
  _step = Step::Closed;
  _editLogo = false;
}

// Each step returns to the one that led to it. The logo step has two ways in: as an edit of an
// existing slot it closes the panel, as part of a new game it returns to the name.
void Initialization::Back() {
  switch (_step) {
    case Step::Name:
    case Step::Closed:
      Close();
      break;
    case Step::Logo:
      if (_editLogo) {
        Close();
      } else {
        _step = Step::Name;
      }
      break;
    case Step::Mode:
      // Dropping the highlight means the player needs two clicks again to pass the mode step.
      DeselectMode();
      _step = Step::Logo;
      break;
    case Step::Length:
      CloseLengthSelection();
      break;
    case Step::Component:
      // Uses the same test as ClickMode, so the way back skips the length step whenever the way
      // forward did.
      _step = LengthChoiceUnlocked() ? Step::Length : Step::Mode;
      break;
  }
}

// The name is only held in _companyName for now; no slot exists yet, and ResetAll writes it once
// the game is created.
bool Initialization::ApplyCompanyName(std::string_view text) {
  if (text.empty()) {
    _nameError = true;
    return false;
  }
  _nameError = false;
  _companyName = std::string(text);
  _step = Step::Logo;
  return true;
}

// ---- Logo ------------------------------------------------------------------

bool Initialization::SelectLogo(int id) {
  if (id < 0 || id >= _logoCount) return false;
  // Callers that need a logo applied afresh set _logoId to -1 first, as Start and EditLogoClick
  // do.
  if (id == _logoId) return false;
  _fromGallery = false;
  _logoId = id;
  return true;
}

// Takes over the picture and makes it the current choice; an empty one leaves everything as it
// was. The revision rises with each accepted picture.
void Initialization::SetGalleryLogo(RgbaImage image) {
  if (image.Empty()) return;
  _galleryImage = std::move(image);
  ++_galleryRevision;
  _fromGallery = true;
}

// If reading the file fails, the logo chosen before stays in place.
ImageError Initialization::LoadLogo(const std::filesystem::path& path) {
  ImageLoadResult result = ImageFile::Load(path);
  if (result.error != ImageError::None || !result.image) return result.error;
  SetGalleryLogo(std::move(*result.image));
  return ImageError::None;
}

// Ends the logo step in one of two ways: an edit is written to the slot and saved at once, while
// in a new game the choice waits for ApplyNewGame.
void Initialization::ConfirmLogo() {
  if (_editLogo) {
    _editLogo = false;
    SaveLogo();
    // The slot's new logo must survive even if the player leaves the menu
    // without playing: store it now rather than at the next save.
    Data::Save();
    _step = Step::Closed;
    return;
  }
  _step = Step::Mode;
}

void Initialization::EditLogoClick(int slot) {
  // Loading comes first because the logo settings read below belong to the current slot. A
  // negative number means the slot already loaded.
  if (slot >= 0 && slot != Data::SaveId()) Data::LoadSave(slot);
  _editLogo = true;
  _step = Step::Logo;
  // Start from the slot's own logo, so confirming without a change keeps it.
  _galleryImage.reset();
  _fromGallery = false;
  if (Data::GetInt("LogoFromGallery") == 1 && !Data::LogoSprite.image.Empty()) {
    SetGalleryLogo(Data::LogoSprite.image);
    return;
  }
  // The stored number is clamped, so a slot naming a logo beyond the present count still shows one
  // that exists.
  const int id = std::clamp(Data::GetInt("LogoID"), 0, _logoCount - 1);
  _logoId = -1;
  SelectLogo(id);
}

// Stores the choice in the current slot's data without saving it; the callers do that. If the
// picture file cannot be written, the slot falls back to a built-in logo and the result is false.
bool Initialization::SaveLogo() {
  bool ok = true;
  if (_fromGallery && _galleryImage) {
    if (ImageFile::WritePng(Data::LogoFilePath(Data::SaveId()), *_galleryImage)) {
      Data::SetInt("LogoFromGallery", 1);
    } else {
      CustomDebug::LogError("Logo file not written: " + Data::LogoFilePath(Data::SaveId()).string());
      ok = false;
    }
  }
  if (!_fromGallery || !ok) {
    Data::SetInt("LogoFromGallery", 0);
    Data::SetInt("LogoID", std::max(_logoId, 0));
  }
  // Comes last, after the flag, number and file it depends on are settled.
  Data::ReloadLogo();
  return ok;
}

// Moves within the grid and wraps at its edges. With four columns and 12 logos, Up from 1 gives 9,
// Down from 9 gives 1, Left from 4 gives 7 and Right from 7 gives 4. The final clamp handles a
// short last row: with 10 logos, Right from 9 stays at 9.
int Initialization::LogoGridNeighbour(int i, int count, Direction direction) {
  if (count <= 0 || i < 0 || i >= count) return 0;
  const int cols = LOGO_COLUMNS;
  int next = i;
  switch (direction) {
    case Direction::Up:
      next = i >= cols ? i - cols : i + count - cols;
      break;
    case Direction::Down:
      next = i + cols < count ? i + cols : i % cols;
      break;
    case Direction::Left:
      next = i % cols == 0 ? i + cols - 1 : i - 1;
      break;
    case Direction::Right:
      next = i % cols == cols - 1 ? i - (cols - 1) : i + 1;
      break;
  }
  return std::clamp(next, 0, count - 1);
}

// ---- Mode and length ----------------------------------------------------------

bool Initialization::LengthChoiceUnlocked() { return Data::GetIntSetting("PTGLevel") > kLengthChoiceLevel; }

// The first click on a mode highlights it and a second click on the same one confirms it. Locked
// or unknown modes are ignored and leave the selection alone.
Initialization::ClickResult Initialization::ClickMode(int id) {
  if (id < 0 || id >= kModeCount) return ClickResult::Ignored;
  if (id == kHardMode && !_hardModeAvailable) return ClickResult::Ignored;
  if (id != _selectedMode) {
    _selectedMode = id;
    return ClickResult::Highlighted;
  }
  // This is the key KindUnlockedKey builds for a kind called Cpu, so the component step offers
  // that kind without asking for gems.
  Data::SetBoolSetting("CpuUnlocked", true);
  if (LengthChoiceUnlocked()) {
    _step = Step::Length;
  } else {
    // Drops any leftover length, so that ApplyNewGame creates a game of normal length.
    _selLength = -1;
    FirstOfficeStep();
  }
  return ClickResult::Confirmed;
}

// Moves the highlight without ever confirming, because it calls ClickMode only for a mode that is
// not yet selected.
void Initialization::SelectMode(int id) {
  if (id != _selectedMode) ClickMode(id);
}

void Initialization::DeselectMode() { _selectedMode = -1; }

Initialization::ClickResult Initialization::ClickLength(int id) {
  if (id < 0 || id >= kLengthCount) return ClickResult::Ignored;
  if (id != _selLength) {
    _selLength = id;
    return ClickResult::Highlighted;
  }
  FirstOfficeStep();
  return ClickResult::Confirmed;
}

void Initialization::SelectLength(int id) {
  if (id != _selLength) ClickLength(id);
}

void Initialization::CloseLengthSelection() {
  _selLength = -1;
  _step = Step::Mode;
}

// ---- First office -----------------------------------------------------------

void Initialization::FirstOfficeStep() {
  if (!Data::GetBoolSetting("NewOfficesUnlocked")) {
    ApplyNewGame(0);
    return;
  }
  _step = Step::Component;
  _selectedComponent = -1;
  SelectComponent(0);
}

void Initialization::SelectComponent(int id) {
  if (!ValidKind(id)) return;
  _selectedComponent = id;
}

int Initialization::ComponentGemPrice(int id) {
  if (!ValidKind(id)) return 0;
  return GEMS_PER_OFFICE_MULTIPLIER * Variables::OfficeOpenMultipliers[static_cast<size_t>(id)];
}

bool Initialization::ComponentUnlocked(int id) { return ValidKind(id) && Data::GetBoolSetting(KindUnlockedKey(id)); }

// For a locked kind it shows price and balance: a price of 40 with 25 gems gives "40^ / 25^", the
// price coloured because the gems fall short.
std::string Initialization::ComponentConfirmText(int id) {
  if (ComponentUnlocked(id)) return LanguageController::GetString("select");
  const int price = ComponentGemPrice(id);
  const int gems = GemWallet::Balance();
  std::string priceText = std::to_string(price) + "^";
  if (gems < price) priceText = CustomMath::ColorString(priceText, Color{1.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1.0f});
  return priceText + " / " + std::to_string(gems) + "^";
}

bool Initialization::SelectComponentClick() {
  const int id = _selectedComponent;
  if (!ValidKind(id)) return false;
  if (!ComponentUnlocked(id)) {
    // Payment comes before the unlock, so a refused payment changes nothing and no game is
    // created. The unlock goes into the settings, so later new games do not charge for this kind
    // again.
    if (!GemWallet::Remove(ComponentGemPrice(id))) return false;
    Data::SetBoolSetting(KindUnlockedKey(id), true);
  }
  ApplyNewGame(id);
  return true;
}

// Blank names are refused, so a rival keeps its present name.
bool Initialization::RenameRival(int id, std::string_view text) {
  if (id < 0 || id >= Data::COMPANY_COUNT || IsBlank(text)) return false;
  Data::SetCompanyName(id, text);
  return true;
}
