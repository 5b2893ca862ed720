// The product browser: the company's own products of one kind, one per
// page, from the moment the designer stored them (so products in
// development and cancelled ones too). The card shows the product's name,
// page, performance and look, and one of seven sections below: info,
// characteristics, statistics, the weekly sales graph, the parts of a
// laptop or PC, an operating system's requirements and the game tests of a
// laptop or PC. Other screens open it on a given product, also on a rival's
// product from the market catalogue. The browser only reads the save.
//
// This object holds the browser's screen state and works out every text,
// bar and look the screen shows; the window (release/ui/product_browser)
// draws it and feeds the clicks back.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "designer/device_power.h"
#include "state/value_types.h"

class CreatedList {
 public:
  static inline CreatedList* Instance = nullptr;
  static constexpr int kAppId = 2;  // the product list's taskbar slot

  // The sections, in their order on screen.
  enum Section { kInfo = 0, kChars = 1, kStatistics = 2, kGraph = 3, kParts = 4, kRequirements = 5, kTesting = 6 };
  static constexpr int kSectionCount = 7;

  // What the browser asks of the rest of the game; empty hooks do nothing.
  struct Hooks {
    std::function<void(int appId)> openApp;  // UIController.OpenApp
    // A laptop's or PC's screen came on: it becomes the game tester's device
    // (`company` -1 for the player's own product).
    std::function<void(int office, int company, int id)> deviceOn;
    // Its screen went off: a game running on it stops.
    std::function<void()> deviceOff;
  };
  Hooks hooks;

  // One characteristic row (or the technology, heat or bandwidth row).
  struct Row {
    bool shown = false;
    std::string title;
    std::string progressText;
    float fill = 0.0f;
    Color color{1, 1, 1, 1};
  };

  // What the product's drawing is made of.
  struct Look {
    int kind = -1;  // -1: nothing to draw
    std::string name;
    std::string design;
    bool hasAddValues = false;
    std::vector<int> addValues;
    bool os = false;  // drawn as an operating system
    std::string osSeries, osVersion;
    int company = -1;  // whose logo (-1 the player)
    bool backlight = false;
    bool operator==(const Look&) const = default;
  };

  CreatedList();
  // A second list for another screen's product view: it is not the browser's
  // `Instance`, and its performance bar reaches down to `minPerformanceFill`.
  struct Unlisted {
    float minPerformanceFill = 0.1f;
  };
  explicit CreatedList(Unlisted unlisted);
  ~CreatedList();
  CreatedList(const CreatedList&) = delete;
  CreatedList& operator=(const CreatedList&) = delete;

  // ---- Entry points ------------------------------------------------------------

  // When the game screen starts: the first kind with products is chosen.
  void Start();
  // Every time the window opens.
  void Open();
  // Opens the browser on product `id` of kind `office`: the player's own
  // (`company` -1) or rival `company`'s (0..22) from the market catalogue.
  // A product that does not exist opens the browser as the taskbar does.
  void OpenAppComponent(int office, int id, int company = -1);

  // ---- The player's choices ---------------------------------------------------------

  void SelectOffice(int id);
  // -1 and +1 turn the page; 0 redraws the card.
  void SwitchPage(int step);
  void SelectSection(int id);
  // 0 weekly revenue, 1 weekly copies sold.
  void SelectGraphType(int id);
  void ShowGraphs();
  void FullScreen();
  void FullScreenEvent(bool on);
  void ClickLaptopFullScreen();
  void ClickMonitorFullScreen();
  void ClickLaptopPowerButton();
  void ClickMonitorPowerButton();
  void ClickPcPowerButton();
  // Closes the full-screen system started by the PC's power button.
  void ClosePcPreview();
  void SelectLaptopComponent(int id);
  void SelectPcComponent(int id);
  // The disk arrows: -1 and +1.
  void ClickNameSwitchButton(int id);

  // ---- Filling the sections ---------------------------------------------------------

  void ShowInfo();
  void ShowChars();
  void ShowStatistics();
  void ShowComponents();

  // Does kind `id` have products to browse (the player's, or in rival mode
  // the rival's)?
  bool HasProducts(int id) const;
  // The number of products of kind `id` the pages run through.
  int Amount(int id) const;
  bool RivalShown() const { return _company >= 0; }
  // Part slots of the shown laptop (8) or PC (10); 0 for other kinds.
  int SlotCount() const;
  // Whether the part button of slot `slot` is shown.
  bool SlotButtonShown(int slot) const;
  int FirstDiskSlot() const;
  // The shown product's characteristic levels.
  std::vector<int32_t> ShownLevels() const { return Levels(); }
  // The shown product's release date ("dd.MM.yyyy"; empty before its release).
  std::string ShownReleaseDate() const;

  // ---- Screen state -------------------------------------------------------------

  int _officeID = 0;
  std::string _officeKey = "Cpu";
  std::vector<std::string> _componentKeys;
  int _page = 0;
  int _section = 0;
  int _graphType = 0;
  int _pcType = 0;
  int _disksNumber = 1;
  int _maxCpuHeatRelease = 100;
  int _maxGpuHeatRelease = 100;
  int _selComponent = 0;
  int _selDisk = 0;
  // The power buttons, the lit screens and full screen.
  DevicePower power;
  bool _hasComponents = false;
  bool _openAppComponent = false;
  int _company = -1;  // the shown products' maker: -1 the player, else a rival
  // The least fill of the card's performance bar.
  float minPerformanceFill = 0.1f;

  // ---- What the screen shows --------------------------------------------------------

  bool noComponents = true;
  std::string nameText, pageText, performanceText;
  float performanceFill = 0.1f;
  Color performanceColor{1, 1, 1, 1};
  bool performanceBarBg = true;
  Look look;
  bool graphsButton = false, componentsButton = false, osSystemRequirementsButton = false,
       gameTestingResultsButton = false, ratingAnalysisButton = false, statisticsButton = true;
  bool osBackground = false;
  // Info.
  std::string priceText;  // rich text: the category signs carry a colour tag
  std::string releaseDateText, ratingText, popularityText, profitText;
  float ratingFill = 0, popularityFill = 0;
  Color profitColor{1, 1, 1, 1};
  bool developmentObjects = false;
  // Characteristics (and the parts' rows): MaxCharsNumber + 3 rows.
  std::vector<Row> rows;
  // Statistics.
  std::array<std::string, 6> statisticTexts;
  std::array<bool, 6> statisticShown{};
  bool releaseStatistics = false;
  // Sales graph: the chart's series and a count that grows with every redraw.
  std::vector<int64_t> graphValues;
  int graphRevision = 0;
  float graphMarkerX = -200.0f;
  // Part counts of a laptop or PC ("x2").
  std::string gpuNumberText, ramNumberText, disksNumberText;
  // Parts section.
  bool laptopComponentButtons = false, pcComponentButtons = false, laptopComponentPreview = false;
  bool nameSwitchButtons = false;
  float prevDiskAlpha = 1.0f, nextDiskAlpha = 1.0f;
  std::string partPriceText;
  float partFill = 0.1f;
  Color partColor{1, 1, 1, 1};
  Look partLook;
  // The operating system the power button boots: its name and look.
  std::string osPreviewName;
  Look osPreviewLook;
  bool osPreviewFound = false;
  InstalledOs installedOs;
  // The device the game tester would run on: the parts' names per slot.
  std::vector<std::pair<std::string, std::string>> testDevice;

  // The rating bar rule: a value against a best so far gives 1..999 % and a
  // fill of 0.1..1 coloured on the 0-10 scale.
  struct Bar {
    std::string text;
    float fill;
    Color color;
  };
  static Bar RatingBar(float value, float max, float minFill = 0.1f);
  // The heat bar: a cooler product fills less and scores greener.
  static Bar HeatBar(int heat, int max);

 private:
  // Fills `row` as characteristic `j` of kind `kind` at `level`.
  static void CharRow(Row& row, int kind, int j, int level);
  static void SetBar(Row& row, const Bar& bar);
  // Chooses the first kind with products; answers whether there was one.
  bool ChooseFirstKind();
  // The shown laptop's or PC's part slots: company and number of each.
  void SlotArrays(std::vector<int32_t>& companies, std::vector<int32_t>& ids) const;
  int ReadInt(const std::string& field, int def) const;
  std::string ReadString(const std::string& field, const std::string& def) const;
  std::vector<int32_t> Levels() const;
  bool Exists() const;
  void HideAllRows(size_t from);
  void SelectSlot(int id, bool laptop);
  void ReadPowerOS();
  void FillTestDevice();
  void LoadPart(int slot, int kind, int company, int number);
  void SwitchScreensOff();
};
