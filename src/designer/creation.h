// The product designer's logic: the product on the designer's screen from the
// choice of kind and name to the stored product and its development job.
// The designer app draws this state and calls its operations; nothing here
// draws or animates. One object lives with the game screen (`Instance`).
//
// A design goes: kind and name chosen (name page), design set up
// (ConfirmName), pages edited (levels, look, parts, price), stored by
// FinishCreation. Every change of a level recomputes the product's cost, heat
// and technology rate and runs the compatibility rules, so what the screen
// shows, and what is stored, always belongs to the levels on the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "designer/compatibility_rules.h"
#include "designer/contracts.h"
#include "designer/negotiation_settings.h"
#include "designer/product_formulas.h"
#include "platform/event.h"
#include "state/news_component.h"

class Creation {
 public:
  // The designer of the running game screen, or null.
  static inline Creation* Instance = nullptr;

  // What the designer asks of the rest of the game. Each is optional; an
  // unset one does nothing (paying for an operating system is then refused).
  struct Hooks {
    std::function<void()> addDevelopment;                       // a development row for the newest job
    std::function<void()> closeApp;                             // close the designer app
    std::function<void(int)> addXp;                             // level-track experience
    std::function<bool(int64_t)> payOsDevelopment;              // answers whether the price was paid
    std::function<void()> clearFreeDesign;                      // a free look lasts one design
    std::function<void(int)> showClosedOfficePanel;             // a locked kind was chosen
    std::function<bool()> isTraining;                           // the tutorial runs
    std::function<void()> showHeatReleaseInfo;                  // the once-only heat explanation
    std::function<void()> showPriceCategoryInfo;                // the once-only price-category explanation
    std::function<int(int)> osRecommendedPrice;                 // by technology rate
    std::function<std::vector<int>(int, int)> designMaxValues;  // by kind and PC type
    // The haggle over rival `company`'s part `id` of kind `kind`; the callback
    // adds the agreed price to the part's price text.
    std::function<void(int, int, int, std::function<void(const std::string&)>)> startPartConversation;
    // Levels an operating system asks of processor, graphics card, memory and disk.
    std::function<std::vector<std::vector<int>>(const std::vector<int>&)> osSystemRequirements;
    // The once-only page that explains operating systems.
    std::function<void()> showOsInfo;
  };

  enum class SelectResult { Unchanged, Locked, Selected };
  enum class ConfirmResult { NameNotCorrect, ProcessorSelected, Continued, Started };
  enum class FinishResult { Stored, NotInCreation, PartsMissing, CompatibilityError, PaymentRefused };
  // Sections of the design pages: none (the name page), characteristics, look, price.
  enum Section { SectionNone = -1, SectionCharacteristics = 0, SectionDesign = 1, SectionPrice = 2 };

  // One row of a look page: its row type (0 choice, 1/4/2 one/two/three
  // colour swatches, 5 switch), the design value or first colour slot it
  // edits and the index of its label in the kind's design keys.
  struct DesignRow {
    int type = 0;
    int id = 0;
    int label = 0;
    bool operator==(const DesignRow&) const = default;
  };

  // One line of the competitors list on the price page.
  struct Competitor {
    std::string name;
    int price = 0;
    float rate = 0.0f;
  };

  Creation();
  ~Creation();
  Creation(const Creation&) = delete;
  Creation& operator=(const Creation&) = delete;

  Hooks hooks;

  // The product formulas under the designer's name, as the rest of the game
  // calls them (see ProductFormulas).
  static ProductParametrs GetParametrs(const std::vector<int32_t>& values, int officeID, float factoryMultiplier) {
    return ProductFormulas::GetParametrs(values, officeID, factoryMultiplier);
  }
  static int32_t GetComponentTechRate(int officeId, const std::vector<int32_t>& values) {
    return ProductFormulas::GetComponentTechRate(officeId, values);
  }
  static int32_t GetLockedProductTechnologyRateDecrease(int officeId, const std::vector<int32_t>& values,
                                                        int maxHeatRelease, int technologyRate) {
    return ProductFormulas::GetLockedProductTechnologyRateDecrease(officeId, values, maxHeatRelease, technologyRate);
  }
  template <typename... Args>
  static AssembledParametrs GetLaptopParametrs(Args&&... args) {
    return ProductFormulas::GetLaptopParametrs(std::forward<Args>(args)...);
  }
  template <typename... Args>
  static AssembledParametrs GetPcParametrs(Args&&... args) {
    return ProductFormulas::GetPcParametrs(std::forward<Args>(args)...);
  }

  // ---- Life cycle ------------------------------------------------------------
  // When the game screen starts: series order, first kind, the contracts.
  void Start();
  // The taskbar opened / closed the app.
  void Open();
  void Close();
  // Per frame: the short input locks count down.
  void Update(float deltaSeconds);

  // ---- Name page --------------------------------------------------------------
  SelectResult SelectOffice(int id);
  void SelectPCType(int id);
  // -1 back, +1 forward, 0 refresh.
  void ChangeSeries(int id);
  void SetSeriesText(std::string text);
  void SetModelText(std::string text);
  void UpdateName();
  ConfirmResult ConfirmName();

  // ---- Pages ------------------------------------------------------------------
  int CharacteristicPagesCount() const { return static_cast<int>(_pageChars.size()); }
  int DesignPagesCount() const { return static_cast<int>(_designChars.size()); }
  int PricePage() const { return CharacteristicPagesCount() + DesignPagesCount() + 1; }
  // Characteristic indexes shown on the current page (empty off those pages).
  std::vector<int> CharacteristicRows() const;
  // Rows of the current look page (empty off those pages).
  std::vector<DesignRow> DesignRows() const;
  // The navigation buttons. Each is ignored within the short lock after a
  // change; each makes exactly one change.
  void ClickCharacteristicPage(int id);
  void ClickDesignPage(int id);
  void ClickCreationSectionButton(int id);
  void ClickNextPage();
  void ClickCancelCreation();
  // The next button's one transition, without the input lock.
  void NextPage();

  // ---- Levels and live numbers --------------------------------------------------
  void SetValue(int id, int value);
  int GetValue(int id) const;
  // The range a characteristic's level may take now: the researched level
  // (and for an operating-system update its previous level as the floor).
  int MinLevel(int id) const;
  int MaxLevel(int id) const;
  void UpdateParametrs();
  // Technology bar: fill 0.01..1 and rating colour score 1..10.
  float TechnologyBarFill() const;
  float TechnologyBarScore() const;
  // A processor that runs hotter than the market's threshold.
  bool HeatIconRed() const { return _heatIconRed; }
  // Graphics card bandwidth in mb/s: memory bus width times memory clock,
  // over 8 bits a byte.
  int64_t Bandwidth() const;
  // Graphics card bandwidth ("1023mb/s", "1gb/s"); empty for other kinds.
  std::string BandwidthText() const;

  // ---- Look -----------------------------------------------------------------------
  // Picks the look a new design starts from (the series' last look, the kind's
  // last look or the built-in one) into DesignString().
  void LoadDesign();
  void SetDesignString(std::string design) { _designString = std::move(design); }
  const std::string& DesignString() const { return _designString; }
  void SetDesignValue(int id, int value);
  // The design values the preview read from the loaded look.
  // An operating system's choices are kept within its highest ones.
  void SetDesignValues(std::vector<int> values);
  // Flags the preview reports after each redraw; the rules read them.
  void SetPreviewFlags(bool designAvailable, bool compatible);
  void OnDesignAnimationToggle(bool on) { _backlightAnimation = on; }
  void SetPcMonitorDesign(std::string design, std::vector<int> addValues);

  // ---- Parts of laptops and PCs ---------------------------------------------------
  // One entry of the open slot's offer list.
  struct PartOffer {
    int id = 0;              // the product number within its kind and supplier
    std::string name;        // white when it fits, red (a motherboard that does not) otherwise
    std::string priceText;   // "120$", "120$ (60$)" with a contract, then " | 4.5★"
    float techFill = 0.01f;  // the technology bar against the best of the kind
    bool fits = true;
  };
  // One row of the chosen part's details: its title ("Cores: 4"), the share
  // of the best of the kind ("87%"), the bar's fill and its rating score.
  struct PartDetail {
    std::string title;
    std::string percent;
    float fill = 0.1f;
    float score = 1.0f;
  };

  void SetComponent(int slot, int company, int id);
  void SetRamNumber(int n);
  void SetDisksNumber(int n);
  void SetGpuNumber(int n);
  void SetHeatCaps(int maxCpu, int maxGpu);
  // Whether every required slot has a part.
  bool CheckComponentsSelected();

  // The part picker. Opening a slot for the first time fills it with the
  // first product of its first supplier; opening it again shows what it holds.
  void ClickComponentsButton();
  void SelectComponentSlot(int id);
  void ClickDiskButton(int id);
  // A supplier button (index into ComponentTypeCompanies) and an offer entry.
  void SelectComponentCompany(int id);
  void SelectComponent(int id);
  // The haggle over the chosen rival part's price.
  void PartnershipClick();
  // A haggle has been had: the part offers no second one.
  void HidePartnershipButton() { _partnershipButtonEnabled = false; }
  // Slider handlers: the open slot's heat cap in percent, the memory slider's
  // index into the kind's module counts, the disk and graphics-card counts.
  void MaxHeatReleaseSliderChanged(int cap);
  void RAMSliderChanged(int index);
  void DiskSliderChanged(int count);
  void GpuSliderChanged(int count);

  int SelComponentOffice() const { return _selComponentOffice; }
  const std::vector<int>& ComponentTypeCompanies() const { return _componentTypeCompanies; }
  int SelCompanyButton() const { return _selCompanyButton; }
  int SelComponentButton() const { return _selComponentButton; }
  int SelDiskButton() const { return _selDiskButton; }
  const std::vector<PartOffer>& PartOffers() const { return _partOffers; }
  const std::vector<PartDetail>& PartDetails() const { return _partDetails; }
  // The part chosen in the open slot, for its picture beside the picker: a
  // laptop's part preview adds its price line ("$$  |  250$") and its
  // technology bar, which follows the heat cap.
  struct PartPreview {
    bool shown = false;
    int kind = -1, company = -1, id = -1;  // company -1: the player's own
    std::string name;
    std::string priceLine;
    float techFill = 0.1f;
  };
  const PartPreview& ChosenPart() const { return _chosenPart; }
  // "Manufacturer: Name" (for an operating system "Developer: Name").
  const std::string& PartCaption() const { return _partCaption; }
  bool PartnershipButtonEnabled() const { return _partnershipButtonEnabled; }
  // Which sliders the open slot shows.
  bool HeatCapSliderShown() const;
  bool RamSliderShown() const;
  bool DiskSliderShown() const;
  bool GpuSliderShown() const;
  int HeatCapSliderValue() const;
  int RamSliderValue() const { return _ramSliderValue; }
  // "100w (50%)": the capped heat of the open slot's part.
  std::string HeatCapText() const;
  // Supplier name: the player's company for -1.
  static std::string SupplierName(int company);

  // ---- Price --------------------------------------------------------------------
  // The price slider: the price as a multiple of the production cost.
  void SetPriceSlider(float multiple);
  void PriceSliderChanged();
  void OsPriceSliderChanged(float dollars);
  void AddPrice(int id);
  // The price a click on price category `category` (0 cheap, 1 medium, 2
  // expensive) sets: the middle of the category's prices within the price
  // range (one to five times the cost), or -1 when no price there falls in it.
  int PriceInCategory(int category) const;
  // Sets that price; answers whether the category could be reached.
  bool SelectPriceCategory(int category);
  void UpdatePriceCompetitors();
  static float GetRate(const NewsComponent& c);
  static float GetRate(const std::string& key, int id, int price);
  // The texts of the price page.
  std::string PriceText() const;
  std::string PriceAddPercentText() const;
  std::string PriceAddText() const;
  const std::string& PriceCompetitorsText() const { return _priceCompetitorsText; }
  const std::vector<Competitor>& PriceCompetitors() const { return _competitors; }
  // OS price colour score 1 (dear) to 10 (cheap) against the recommended price.
  float OsPriceScore() const { return _osPriceScore; }
  // "$ | 12%" per category for the current kind.
  std::vector<std::string> PriceCategoryTexts() const;

  // ---- Negotiation settings -----------------------------------------------------
  // Puts the record within the sliders' range for the current price.
  void UpdateNegotiationSettingsPanel();
  void SetNegotiationsEnabled(bool on);
  void SetDenyAll(bool on);
  void SetMinimalAcceptedMult(float v);
  void SetNegotiationsRequestedMult(float v);
  float NegotiationSlidersMin() const { return NegotiationLowerBound(_price, _productionCost); }
  bool DenyToggleUsable() const { return _currentNegotiationsSettings.enabled; }
  bool NegotiationSlidersUsable() const {
    return _currentNegotiationsSettings.enabled && !_currentNegotiationsSettings.denyAll;
  }
  // "{price x share}$ ({share x 100}%)".
  std::string NegotiationMultText(float v) const;
  const NegotiationsSettings& CurrentNegotiationsSettings() const { return _currentNegotiationsSettings; }
  bool NegotiationButtonShown() const { return _negotiationButtonShown; }

  // ---- Rules ------------------------------------------------------------------
  // Runs the kind's rules; true when the design has an error.
  bool CheckCompatibility();
  const std::vector<std::string>& Errors() const { return _compatibility.errors; }
  const std::vector<std::string>& Warnings() const { return _compatibility.warnings; }
  // The warning panel lists the errors, the attention panel the warnings.
  std::string WarningText() const { return _compatibility.ErrorText(); }
  std::string AttentionText() const { return _compatibility.WarningText(); }

  // ---- Storing ----------------------------------------------------------------
  FinishResult FinishCreation();

  // ---- Contracts ----------------------------------------------------------------
  ContractMap Contracts;
  void LoadContracts();
  void SaveContracts() const;

  // ---- Operating-system path ----------------------------------------------------
  // An operating system is named by its path: a new system (a series name and
  // its first version) or an update of a series (a new version that starts
  // from the series' latest levels and may only improve on them).
  // The develop (0) and update (1) buttons; pressing the chosen one again
  // clears the choice.
  void SelectOSCreationType(int id);
  // The series arrows of an update: -1, +1 (wrapping around), 0 refreshes.
  void ChangeOSSeries(int id);
  void SetOsNameText(std::string text);
  void SetOsVersionText(std::string text);
  // Validates the name; the reason, if any, goes on the create button.
  void UpdateOSName();
  // Path, series and typed texts at once (as the name page would set them).
  void SetOsCreation(int creationType, int selected, std::string seriesName, std::string versionName);
  // The create button: sets an operating-system design up from the path
  // chosen; false while the name is not correct. An update starts from its
  // series' latest levels, which are also its floor; a new system from zeros.
  bool StartOSCreation();
  // The three licence buttons: 0 private (only in the player's own devices,
  // never sold), 1 free, 2 paid (the only one with a price).
  void SelectOSLicenseType(int id);
  void SetOsLicenseType(int type) { SelectOSLicenseType(type); }
  // The price step buttons of a paid system.
  void AddOSPrice(int add);
  // The system-requirements view, between the look and the price.
  void ClickOsSystemRequirements();
  // The OS price slider's range, in dollars.
  static constexpr int kOsMinPrice = 1;
  static constexpr int kOsMaxPrice = 500;

  int OsCreationType() const { return osCreationType; }
  int OsSelected() const { return _osSelected; }
  int OsLicenseType() const { return _osLicenseType; }
  // The update path is offered once a system has been designed.
  bool OsUpdateOffered() const;
  int OsSeriesCount() const;
  // "Series (latest version)" of the series chosen for an update.
  std::string OsSeriesDisplay() const;
  const std::string& OsNameText() const { return _osNameInput; }
  const std::string& OsVersionText() const { return _osVersionInput; }
  bool OsNameCorrect() const { return _osNameCorrect; }
  const std::string& OsNameMessage() const { return _osNameMessage; }
  const std::string& OsSeriesName() const { return _osSeriesName; }
  const std::string& OsVersionName() const { return _osVersionName; }
  // The create button: the reason's text, or "Create <full name>".
  std::string OsConfirmButtonText() const;
  const std::vector<int>& OsMinValues() const { return osMinValues; }

  // ---- State the screen reads -------------------------------------------------
  int OfficeID() const { return _officeID; }
  const std::string& OfficeKey() const { return _officeKey; }
  int PcType() const { return _pcType; }
  std::string SeriesPrefix() const;
  int SelSeries() const { return _selSeries; }
  int SeriesOrderID() const { return _seriesOrderID; }
  int SeriesCount() const;
  bool SeriesInputEditable() const { return _seriesEditable; }
  // The series field: the typed name, or "Name (last model)" when locked.
  std::string SeriesInputDisplay() const;
  const std::string& ModelText() const { return _modelInput; }
  bool CanGoBackSeries() const { return SeriesCount() > 0 && _seriesOrderID > 0; }
  bool CanGoForwardSeries() const { return SeriesCount() > 0 && _seriesOrderID < SeriesCount(); }
  bool NameCorrect() const { return _nameCorrect; }
  // The text key telling what is wrong with the name; empty when it is correct.
  const std::string& NameMessage() const { return _nameMessage; }
  // The confirm button: the reason's text, or "Create <name>".
  std::string ConfirmButtonText() const;
  const std::string& ProductName() const { return _productName; }
  bool CreationStarted() const { return _creationStarted; }
  bool InCreation() const { return _inCreation; }
  const std::vector<int>& Values() const { return _values; }
  const std::vector<int>& DesignValues() const { return _designValues; }
  const std::vector<int>& DesignMaxValues() const { return _designMaxValues; }
  int ProductionCost() const { return _productionCost; }
  int Price() const { return _price; }
  int HeatRelease() const { return _heatRelease; }
  int TechnologyRate() const { return _technologyRate; }
  int PriceCategory() const { return _priceCategory; }
  float PriceSliderValue() const { return _priceSliderValue; }
  int Page() const { return page; }
  int SelSection() const { return _selSection; }
  int SelButton() const { return _selButton; }
  bool InComponents() const { return _inComponents; }
  bool InSystemRequirements() const { return _inSystemRequirements; }
  const std::vector<int>& ComponentCompanies() const { return _componentCompanies; }
  const std::vector<int>& ComponentIDs() const { return _componentIDs; }
  const std::vector<bool>& ComponentsSelectedArr() const { return _componentsSelectedArr; }
  const std::vector<std::optional<std::vector<int>>>& ComponentsValues() const { return _componentsValues; }
  bool ComponentsSelected() const { return _componentsSelected; }
  int RamNumber() const { return _ramNumber; }
  int DisksNumber() const { return _disksNumber; }
  int GpuNumber() const { return _gpuNumber; }
  int DisksMax() const { return _disksMax; }
  int RamSliderMax() const { return _ramSliderMax; }
  int GpuMax() const { return _gpuMax; }
  int MaxRAMClockLevel() const { return _maxRAMClockLevel; }
  int MaxCpuHeatRelease() const { return _maxCpuHeatRelease; }
  int MaxGpuHeatRelease() const { return _maxGpuHeatRelease; }
  int AddTechRate() const { return _addTechRate; }
  int OsDevelopmentPrice() const { return _osDevelopmentPrice; }
  int LaptopTechRate() const { return _laptopTechRate; }
  int PcTechRate() const { return _pcTechRate; }
  bool DesignTip() const { return _designTip; }
  // The one-time design tip of a processor's look pages: showing until the
  // player closes it or leaves the look pages.
  bool DesignTipShowing() const { return _designTipShowing; }
  void CloseDesignTip() { _designTipShowing = false; }
  // What a page brings when it is shown; the per-frame step runs it once
  // for every page shown.
  void UpdateCreationPage();

 private:
  void ResetParts();
  int SlotKindOf(int slot) const;
  void EmptyOpenSlot();
  void FillPartDetails(const std::vector<int>& levels, int technologyRate, int heat);
  std::string TechRateTitle(int technologyRate, int& shownRate) const;
  void ComputeNumbers();
  void ApplyCountLimits();
  void ComputeOsNumbers();
  std::vector<float> ContractMultipliers() const;
  void ClampDependentLevels(int changed);
  int DevelopmentPointsNeeded() const;
  void StoreSeries(int n, const std::string& design);
  void StoreOs(int n, const std::string& design);
  void ClampDesignValues();

  int _officeID = -1;
  std::string _officeKey;
  int _pcType = 0;
  int _selSeries = 0;
  int _seriesOrderID = 0;
  bool _seriesEditable = true;
  std::string _seriesInput;
  std::string _modelInput;
  std::string _productName;
  std::string _nameMessage = "enter_series_name";
  bool _nameCorrect = false;
  bool _creationStarted = false;
  bool _inCreation = false;
  bool _designTip = false;
  bool _designTipShowing = false;
  int _filledPage = -1;
  bool _negotiationButtonShown = false;

  std::vector<int> _values;
  std::vector<int> _pageChars;
  std::vector<std::vector<int>> _designChars;
  std::vector<int> _designValues;
  std::vector<int> _designMaxValues;
  std::string _designString;
  bool _designAvailable = true;
  bool _designCompatible = true;
  bool _backlightAnimation = false;
  std::string _pcMonitorDesign;
  std::vector<int> _pcMonitorAddValues;

  int _productionCost = 0;
  int _price = 0;
  int _heatRelease = 0;
  int _technologyRate = 0;
  int _laptopTechRate = 0;
  int _pcTechRate = 0;
  bool _heatIconRed = false;

  std::vector<int> _componentCompanies;
  std::vector<int> _componentIDs;
  std::vector<bool> _componentsSelectedArr;
  std::vector<std::optional<std::vector<int>>> _componentsValues;
  bool _componentsSelected = false;
  std::vector<int> _componentButtonIDs;
  std::vector<int> _componentTypeCompanies;
  std::vector<PartOffer> _partOffers;
  std::vector<PartDetail> _partDetails;
  PartPreview _chosenPart;
  std::string _partCaption;
  int _selComponentOffice = -1;
  int _selCompanyButton = -1;
  int _selComponentButton = -1;
  int _selDiskButton = 0;
  bool _partnershipButtonEnabled = false;
  int _ramSliderValue = 0;
  int _disksNumber = 1;
  int _ramNumber = 1;
  int _gpuNumber = 1;
  int _disksMax = 1;
  int _ramSliderMax = 0;
  int _gpuMax = 1;
  int _maxRAMClockLevel = -1;
  int _maxCpuHeatRelease = 100;
  int _maxGpuHeatRelease = 100;

  int osCreationType = -1;
  int _osSelected = 0;
  int _osLicenseType = 0;
  std::string _osSeriesName;
  std::string _osVersionName;
  std::string _osNameInput;
  std::string _osVersionInput;
  std::string _osFullName;
  std::string _osNameMessage;
  bool _osNameCorrect = false;
  std::vector<int> osMinValues;
  int _addTechRate = 0;
  int _osDevelopmentPrice = 0;
  float _osPriceScore = 5.0f;

  NegotiationsSettings _currentNegotiationsSettings;
  float _priceSliderValue = 1.5f;
  bool _changePrice = true;
  int _priceCategory = -1;
  std::vector<Competitor> _competitors;
  std::string _priceCompetitorsText;

  CompatibilityResult _compatibility;

  int page = 0;
  int _selSection = SectionNone;
  int _selButton = -1;
  bool _inComponents = false;
  bool _inSystemRequirements = false;
  float _clickDelay = 0.0f;
  float _fullScreenCooldown = 0.0f;

  Subscription _saveSubscription;
};
