// The product preview panel: draws the look of a product of any kind from
// its design (choices, colours, the geometry of its texts and logos and the
// characteristic levels that shape it) with ImGui draw lists. Every screen
// that shows a product owns one. In the designer the player drags and
// resizes the texts and logos of the page on screen (its handles), and the
// panel writes the look back as a design string.
//
// A look is drawn as one or two "boards" side by side (the product itself
// and, for components, its retail box), each in its own layout units with
// the origin at its centre and y pointing up, scaled to fit the panel.
#pragma once

#include <imgui.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "designer/creation_tables.h"
#include "designer/design_unlocks.h"
#include "designer/device_geometry.h"
#include "designer/ui/design_string.h"
#include "ui_kit/navigation_drag_handles.h"

class ComponentDesigns {
 public:
  // Number of looks offered per lockable part (chip, card, module, box,
  // stand, case, cover) and of text styles; the designer's highest choices.
  static constexpr int kChipDesigns = DesignUnlocks::kChipDesigns;
  static constexpr int kCardDesigns = DesignUnlocks::kCardDesigns;
  static constexpr int kModuleDesigns = DesignUnlocks::kModuleDesigns;
  static constexpr int kBoxDesigns = DesignUnlocks::kBoxDesigns;
  static constexpr int kStandDesigns = DesignUnlocks::kStandDesigns;
  static constexpr int kCaseDesigns = DesignUnlocks::kCaseDesigns;
  static constexpr int kCoverDesigns = DesignUnlocks::kCoverDesigns;
  static constexpr int kFonts = 10;
  // The built-in operating-system logos (a system's logo choice 1..n).
  static constexpr int kOsLogos = CreationTables::OS_BUILT_IN_LOGOS;
  // The designer's highest choice of each design value of a kind (PC by type).
  static std::vector<int> DesignMaxValues(int kind, int pcType);

  // The panel belongs to the designer (only there are handles shown).
  bool isCreation = false;
  // The look last drawn uses only available looks / the monitor could take
  // its corner rounding.
  bool designAvailable = true;
  bool compatible = true;
  // In the designer: the lockable parts of the look drawn that this profile
  // has not unlocked (each shows a padlock).
  const std::vector<DesignUnlocks::Part>& LockedParts() const { return _lockedParts; }
  // Runs the unlock test again on the look as it stands (a choice changed).
  void RefreshUnlocks();
  // For a disk: the drive drawn is a hard disk (0) or a solid-state one.
  int diskType = 0;
  // Graphics-card and memory backlights turn.
  bool backlightAnimation = false;
  // Whose logo the product carries: the player's below 0, else the rival's.
  int logoCompany = -1;
  // An operating system's series and version, for its title styles.
  std::string osSeries, osVersion;
  // The laptop's view: front, top, side, back (title and logo) or box.
  enum LaptopView { kFront = 0, kTop = 1, kSide = 2, kBack = 3, kBox = 4 };
  static constexpr int kLaptopViews = 5;
  int laptopView = kFront;
  // What of the laptop shown does not fit (camera, speakers, keypad), as the
  // player reads it; the shown look already carries the corrected keypad.
  const std::vector<std::string>& Incompatibilities() const { return _incompatibilities; }
  // Where the device's screen was drawn last (a laptop's front view or a
  // monitor); false when the look shows no screen.
  bool ScreenRect(ImVec2& min, ImVec2& max, float& rounding) const;

  // Reads `text` (a malformed one gives the kind's built-in look) and shows
  // it for kind `officeID`; `addValues`, when given, replace the string's.
  void UpdateDesign(int officeID, std::string name, std::string_view text, const std::vector<int>* addValues = nullptr);
  // Shows the arrays; with `changePositions` false the texts and logos keep
  // the place and size they have on the panel now (the designer's redraw).
  void UpdateDesign(int officeID, std::string name, const ProductDesign& design, bool changePositions);
  // The look on the panel as a design string (the geometry as dragged).
  std::string GetDesignString() const;

  // Shows the drag handles that belong to designer page `page`.
  void UpdateHandles(int page);
  bool HandleShown(int index) const;

  // Draws the look into the rectangle; with `interactive` the shown handles
  // can be dragged (inside an ImGui window). `time` drives the backlights.
  void Draw(ImVec2 min, ImVec2 max, float time, bool interactive = false);

  int OfficeID() const { return _officeID; }
  const std::string& Name() const { return _componentName; }
  const ProductDesign& Design() const { return _design; }
  ProductDesign& MutableDesign() { return _design; }
  // Where movable `index` was drawn last frame (screen pixels).
  ImVec2 MovableMin(int index) const;
  ImVec2 MovableMax(int index) const;

  // Draws one text in one of the look's text styles fitted into the
  // rectangle (screen pixels) and rotated by `degrees` around its centre.
  static void DrawStyledText(ImDrawList* dl, int style, std::string_view text, ImVec2 min, ImVec2 max, ImU32 color,
                             float degrees = 0.0f, float maxFontSize = 0.0f);
  // The company's chosen logo as the product's logo, tinted by `color`.
  static void DrawLogoMark(ImDrawList* dl, ImVec2 min, ImVec2 max, ImU32 color);

 private:
  struct Board;
  struct Frame;
  void DrawKind(Frame& f, float time);
  void DrawHandles(Frame& f, bool interactive);
  void DrawLockMarks(Frame& f);

  int _officeID = -1;
  std::string _componentName;
  ProductDesign _design;
  std::vector<bool> _handles;
  // Per movable: its parent board and the pixel rectangle it was drawn at.
  std::vector<int> _movableBoard;
  std::vector<ImVec2> _movableMin, _movableMax;
  int _dragging = -1;
  // Per movable: the element, its move and resize handles and the centre
  // lines that fade in while it is dragged, in the units of its position
  // (y up, from the point the movable counts from).
  struct MovableDrag {
    UiRect element, moveHandle, sizeHandle;
    DraggableObject handles;
    DragScript2 move;
    DragSize resize;
    UiGroup guides;
    UiImage guideX, guideY;
    MovableDrag();
    MovableDrag(const MovableDrag&) = delete;
    MovableDrag& operator=(const MovableDrag&) = delete;
  };
  std::vector<std::unique_ptr<MovableDrag>> _drags;
  DeviceGeometry::Laptop _laptop;
  DeviceGeometry::Monitor _monitor;
  std::vector<std::string> _incompatibilities;
  std::vector<DesignUnlocks::Part> _lockedParts;
  bool _hasScreen = false;
  ImVec2 _screenMin{0, 0}, _screenMax{0, 0};
  float _screenRounding = 0.0f;
};
