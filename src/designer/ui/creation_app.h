// The product designer app window: the name page (kind, series and model),
// the characteristic pages, the look pages with the live preview and the
// colour picker, and the price page with the competitors and the
// negotiation settings. Every rule is Creation's; this window draws its
// state, keeps only presentation state (fades, the open colour picker) and
// turns clicks into Creation's operations. The public operations below are
// the ones the buttons call, so tests and the gallery drive the window the
// way a player does.
#pragma once

#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

#include "designer/creation.h"
#include "designer/ui/component_designs.h"
#include "designer/ui/device_view.h"
#include "os/os_look.h"
#include "shell/app.h"

class CreationApp : public App {
 public:
  static constexpr int kAppId = 0;

  explicit CreationApp(Creation& creation);
  ~CreationApp() override;

  // A laptop's or PC's screen came on (its parts become the game tester's
  // device) and went off (a game running on it stops).
  std::function<void()> deviceSwitchedOn, deviceSwitchedOff;

  // Wires the designer's hooks (development list, closing, look ranges) and
  // starts the designer.
  void Start() override;
  void Open() override;
  void Close() override;
  void Draw() override;

  // ---- What the buttons do --------------------------------------------------
  void SelectKind(int kind);
  void TypeSeries(std::string text);
  void TypeModel(std::string text);
  // The confirm button of the name page; a started design loads its look.
  Creation::ConfirmResult Confirm();
  void Next();
  void Cancel();
  void OpenSection(int section);
  // A page button of the open section (from 0).
  void OpenPage(int index);
  void SetLevel(int id, int level);
  void SetDesignValue(int id, int value);
  void SetColor(int slot, const Color& color);
  void SetPriceMultiple(float multiple);
  void StepPrice(int dollars);
  void SetBacklightAnimation(bool on);
  // A colour swatch: opens the colour picker on colour slot `slot`.
  void OpenColorPicker(int slot);
  // The negotiation-settings button of the price page.
  void OpenNegotiationSettings();
  bool ColorPickerOpen() const { return colorSlot_ >= 0; }
  bool NegotiationSettingsOpen() const { return negotiationOpen_; }
  // The start-development button: stores the product and its job.
  Creation::FinishResult StartDevelopment();
  // Loads a look into the design under way (the preview reads it and the
  // designer takes its choices); a malformed look gives the built-in one.
  void LoadLook(const std::string& designString);

  // The part picker of a laptop or PC: its button, a slot, a supplier, an
  // offer, a disk button and the price haggle.
  void OpenParts();
  void OpenPartSlot(int slot);
  void ChooseSupplier(int index);
  void ChoosePart(int index);
  void ChooseDisk(int index);
  void NegotiatePart();
  // The slots that have a button of their own (disks 2 and 3 have disk buttons).
  std::vector<int> PartSlotButtons() const;
  std::string PartSlotLabel(int slot) const;
  // The lowest heat cap the slider offers, in percent.
  static constexpr int kMinHeatCap = 10;

  // The operating-system path: the develop / update buttons, the series
  // arrows, the name and version fields, the licence buttons, the price
  // steps of a paid system and the system-requirements button.
  void ChooseOsPath(int path);
  void StepOsSeries(int step);
  void TypeOsName(std::string text);
  void TypeOsVersion(std::string text);
  void ChooseLicense(int type);
  void StepOsPrice(int dollars);
  void SetOsPrice(float dollars);
  void OpenSystemRequirements();
  // The system being designed as its desktop shows it.
  OsLook DesignedOsLook() const;

  // A locked look: its unlock panel, the purchase with gems and the close
  // button. The panel shows the price, or that the look cannot be bought.
  void OpenUnlock(DesignUnlocks::Part part);
  bool UnlockOpen() const { return unlockPart_ >= 0; }
  // Answers whether the look was bought.
  bool BuyUnlock();
  void CloseUnlock() { unlockPart_ = -1; }

  // What the game screen wires to the in-game operating system: the
  // designed system's desktop drawn into the preview, and news of every
  // change of its look or levels. While unset the preview draws a plain
  // desktop of its own.
  struct UiHooks {
    std::function<void(const OsLook&, ImVec2 min, ImVec2 max)> drawOsPreview;
    std::function<void(const OsLook&)> osPreviewChanged;
  };
  UiHooks uiHooks;

  // Hides the short notice line (a locked kind, a started development).
  void DismissNotice() { noticeTime_ = 0; }

  const ComponentDesigns& Preview() const { return preview_; }
  // The picture of the part chosen in the picker's open slot.
  const ComponentDesigns& PartLook() const { return partLook_; }
  // The power buttons and full screen of the laptop or PC being designed.
  DevicePower& Power() { return power_; }
  // The device view: the game screen lets the in-game system draw into it.
  DeviceView& Device() { return device_; }
  Creation& Designer() { return creation_; }

  // Runs after a finished design was stored (the main screen adds its row).
  std::function<void()> onDevelopmentAdded;
  // Asks the hub to close this window.
  std::function<void()> onCloseRequested;
  // The window asked to be closed (a finished design, Cancel on the name page).
  bool closeRequested = false;

 private:
  // Pages, each in its own file.
  void DrawNamePage(float width, float height);
  void DrawPartsPage(float width, float height);
  // The parts page's steps, top to bottom.
  void DrawPartSlots(float width);
  void DrawPartSuppliers();
  void DrawPartOffers(float width, float offersH);
  void DrawPartDetails(float width, float detailsH);
  void DrawPartSliders(float width);
  void DrawPartButtons(float width);
  void DrawCharacteristicsPage(float width, float height);
  void DrawCharacteristicRow(int id, float width);
  void DrawDesignPage(float width, float height);
  void DrawDesignRow(const Creation::DesignRow& row, float width);
  void DrawColorPicker();
  void DrawPricePage(float width, float height);
  void DrawNegotiationPanel();
  // The price page's foot: negotiation settings, cancel and the start button.
  void DrawPriceFooter(float width, float height, const std::string& startLabel);
  void DrawOsNamePanel(float width, float height);
  void DrawSystemRequirementsPage(float width, float height);
  void DrawOsPricePage(float width, float height);
  void DrawOsPreview(ImVec2 min, ImVec2 max, bool interactive);
  // A system's running desktop in the screen d0..d1, in its dark frame.
  void DrawOsScreen(const OsLook& look, ImVec2 d0, ImVec2 d1);
  void DrawLockedLooks(float width);
  void DrawUnlockPanel();
  // The preview shows the look this system would start from on the name page.
  void ShowOsStartLook();
  // Shared parts of the window.
  void DrawSectionBar(float width);
  void DrawPreviewColumn(float width, float height);
  // The device over the whole window (full screen, or a PC's booted system).
  void DrawFullScreen(ImVec2 size);
  // The chosen part's picture; a laptop's adds its price line and technology bar.
  void DrawChosenPart(ImVec2 min, ImVec2 max);
  void DrawChosenSystem(const Creation::PartPreview& part, ImVec2 min, ImVec2 max);
  float DesignTipHeight(float width) const;
  void DrawDesignTip(float width, float height);
  void DrawPreviewLook(ImVec2 min, ImVec2 max, bool interactive);
  void DrawLiveParameters(float width);
  void DrawProblems(float width);
  void DrawBottomButtons(float width);
  // The preview follows the designer's levels (fan count, monitor size...).
  void RefreshPreview(bool keepGeometry = true);
  void SyncDesignString();
  void ReportPreviewFlags();
  std::vector<int> AddValuesFromLevels() const;

  Creation& creation_;
  ComponentDesigns preview_;
  // The part chosen in the open slot of the picker, drawn in the preview's
  // place, and which part it was made for (kind, company, number).
  ComponentDesigns partLook_;
  int partLookKind_ = -1, partLookCompany_ = -1, partLookId_ = -1;
  // The chosen system the desktop was last booted with ("" while the
  // picker shows no system), so it boots once per choice.
  std::string partOsShown_;
  DevicePower power_;
  DeviceView device_;
  bool lastInComponents_ = false;
  int lastKind_ = -1;
  float time_ = 0;
  int lastPage_ = -1;
  float pageAlpha_ = 1.0f;
  // Colour picker: the slot being picked (-1 closed), whether it may be
  // transparent and the colour shown.
  int colorSlot_ = -1;
  bool colorAlpha_ = false;
  ImVec4 pickerColor_{1, 1, 1, 1};
  bool negotiationOpen_ = false;
  bool backlightAnimation_ = false;
  std::string notice_;
  int closedKind_ = -1;  // the kind whose closed-office notice is open, or -1
  float noticeTime_ = 0;
  int unlockPart_ = -1;  // the part whose unlock panel is open (-1 none)
  int unlockValue_ = 0;
  std::string lastOsLook_;  // what the desktop was last told of
  // The system requirements shown, and the levels and time they were worked
  // out for: they scan the market, so they are not worked out every frame.
  std::vector<std::vector<int>> osNeeds_;
  std::vector<int> osNeedsLevels_;
  double osNeedsTime_ = -1.0;
};
