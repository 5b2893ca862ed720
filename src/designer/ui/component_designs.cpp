// The product preview panel: layout of the boards, the movable texts and
// logos with their drag handles, the text styles and the company mark.
#include "designer/ui/component_designs.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "designer/ui/component_looks.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "ui_kit/builtin_logos.h"
#include "ui_kit/icons.h"

namespace {
// The logo company of the look being drawn (DrawLogoMark is called from deep
// inside the looks, which know nothing of companies).
int s_logoCompany = -1;
constexpr float kPi = 3.14159265f;

// Falls back to ImGui's current font when the wanted one is null.
ImFont* FontOr(ImFont* f) { return f ? f : ImGui::GetFont(); }

// Changes only the letters a to z, so the bytes of multi-byte UTF-8 characters pass through
// intact.
std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string Spaced(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (i) out += ' ';
    out += s[i];
  }
  return out;
}
}  // namespace

// Frame of one draw: the looks' canvas plus the panel rectangle.
struct ComponentDesigns::Frame {
  Looks::Canvas cv;
  ImVec2 min, max;
};

// Gives the highest value of each design value, in the order the look stores them; choices count
// from 0, hence the "- 1". UpdateHandles depends on these positions: entry 7 of kind 6 is the
// title style 0..4, entry 1 of kind 8 the chin layout 0..3. An unknown kind has no values.
std::vector<int> ComponentDesigns::DesignMaxValues(int kind, int pcType) {
  const int fonts = kFonts - 1, box = kBoxDesigns - 1;
  switch (kind) {
    case 0:
      return {kChipDesigns - 1, fonts, box, fonts};
    case 1:
      return {kCardDesigns - 1, 1, 360, fonts, 50, box, fonts};
    case 2:
      return {box, fonts};
    case 3:
      return {kModuleDesigns - 1, 1, 360, fonts, box, fonts};
    case 4:
      return {box, fonts};
    case 5:
      return {box, fonts};
    case 6:
      // Theme and wallpaper follow the system's levels (the designer sets
      // them); logo background shapes 0..8 and 9 for none.
      return {0, 0, fonts, 9, 360, kOsLogos, 360, 4, fonts};
    case 7:
      return {kCoverDesigns - 1, fonts, 1, 1, box, fonts};
    case 8:
      return {kStandDesigns - 1, 3, fonts};
    case 9:
      return {pcType == 2 ? 0 : kCaseDesigns - 1};
    default:
      return {};
  }
}

// Parses the text and hands over to the other overload. Given `addValues` replace the parsed ones,
// and the geometry is taken from the text even when the kind stays the same.
void ComponentDesigns::UpdateDesign(int officeID, std::string name, std::string_view text,
                                    const std::vector<int>* addValues) {
  ProductDesign d = DesignString::ParseForKind(officeID, text);
  if (addValues) d.addValues = *addValues;
  UpdateDesign(officeID, std::move(name), d, true);
}

void ComponentDesigns::UpdateDesign(int officeID, std::string name, const ProductDesign& design, bool changePositions) {
  // Copied before `_design` is overwritten, so that a change of style can keep what the player has
  // moved and resized. After a change of kind the old geometry is not put back, because the
  // movables are different ones.
  const std::vector<Vector2> sizes = _design.sizes, positions = _design.positions;
  const bool sameKind = officeID == _officeID;
  _officeID = officeID;
  _componentName = std::move(name);
  _design = design;
  if (!changePositions && sameKind) {
    _design.sizes = sizes;
    _design.positions = positions;
  }
  const int movables = DesignString::Shape(officeID).movables;
  // Geometry missing from the look starts at the built-in one.
  const ProductDesign builtIn = DesignString::ParseForKind(officeID, "");
  // Only appends, so entries the look does have are kept. With four movables and two stored sizes,
  // sizes 2 and 3 come from the built-in look, or are 100 x 40 if that lacks them too.
  for (int i = static_cast<int>(_design.sizes.size()); i < movables; ++i)
    _design.sizes.push_back(i < static_cast<int>(builtIn.sizes.size()) ? builtIn.sizes[i] : Vector2{100, 40});
  for (int i = static_cast<int>(_design.positions.size()); i < movables; ++i)
    _design.positions.push_back(i < static_cast<int>(builtIn.positions.size()) ? builtIn.positions[i] : Vector2{});
  // These lists run parallel to the movables, and DrawHandles reads them with one index. All
  // handles start hidden until UpdateHandles is called for a page.
  _handles.assign(static_cast<size_t>(movables), false);
  _movableMin.assign(static_cast<size_t>(movables), ImVec2(0, 0));
  _movableMax.assign(static_cast<size_t>(movables), ImVec2(0, 0));
  _dragging = -1;
  _drags.clear();
  // Each drag is allocated on its own because it holds pointers to its own members and must keep
  // its address. Rebuilding the list also ends a drag in progress.
  for (int i = 0; i < movables; ++i) _drags.push_back(std::make_unique<MovableDrag>());
  // Only the designer asks whether the look is unlocked: elsewhere a product
  // keeps the look it was designed with.
  RefreshUnlocks();
  compatible = true;
  _incompatibilities.clear();
  // Devices take their shape from their levels; the corrections (a keypad
  // lowered to fit, corners the border cannot hold) stay in the look.
  if (officeID == 7) {
    _laptop = DeviceGeometry::ComputeLaptop(_design.addValues);
    for (const std::string& key : _laptop.problems) _incompatibilities.push_back(LanguageController::GetCapString(key));
  } else if (officeID == 8) {
    _monitor = DeviceGeometry::ComputeMonitor(_design.addValues);
    compatible = _monitor.compatible;
  }
}

// Works out the locked parts again and keeps the result until the next call, so it has to run
// after the design values or `isCreation` change. Outside creation the check is not run at all,
// which leaves the list empty and the design available. Only kind 9 has a PC type, held in its
// first add value.
void ComponentDesigns::RefreshUnlocks() {
  _lockedParts.clear();
  const int pcType = _officeID == 9 && !_design.addValues.empty() ? _design.addValues[0] : 0;
  designAvailable = !isCreation || DesignUnlocks::Check(_officeID, pcType, _design.designValues, &_lockedParts);
}

void ComponentDesigns::DrawLockMarks(Frame& f) {
  // A padlock badge in the top corner of the board the locked look is on:
  // the retail box for a box look, the product for its own look.
  for (DesignUnlocks::Part part : _lockedParts) {
    // A box part is marked on board 1 only when a second board is drawn; otherwise the badge goes
    // on board 0.
    const bool box = DesignUnlocks::Info(part).box && f.cv.sizes.size() > 1;
    const int b = box ? 1 : 0;
    const Looks::BoardSize bs = f.cv.sizes[static_cast<size_t>(b)];
    const ImVec2 corner = f.cv.P(b, bs.w * 0.5f, bs.h * 0.5f);
    // Nine percent of the board's shorter side, held between 12 and 30 pixels so that the badge
    // stays legible on a small preview and modest on a large one.
    const float r = std::clamp(f.cv.S(std::min(bs.w, bs.h) * 0.09f), 12.0f, 30.0f);
    // Moves the badge inwards from the corner. Screen y grows downwards, so adding to y lowers it.
    const ImVec2 c(corner.x - r * 1.2f, corner.y + r * 1.2f);
    ImDrawList* dl = f.cv.dl;
    // Painted from back to front: shadow, disc, rim, padlock.
    dl->AddCircleFilled(ImVec2(c.x, c.y + r * 0.12f), r * 1.08f, f.cv.U(ImVec4(0, 0, 0, 0.35f)), 32);
    dl->AddCircleFilled(c, r, f.cv.U(ImVec4(0.98f, 0.76f, 0.22f, 1)), 32);
    dl->AddCircle(c, r, f.cv.U(ImVec4(1, 1, 1, 0.8f)), 32, std::max(1.5f, r * 0.08f));
    Icons::DrawPadlock(dl, c, r * 1.1f, f.cv.U(ImVec4(0.16f, 0.12f, 0.05f, 1)));
  }
}

// Reports what the last completed Draw found. The outputs are written even when the answer is
// false, so check the answer before using them.
bool ComponentDesigns::ScreenRect(ImVec2& min, ImVec2& max, float& rounding) const {
  min = _screenMin;
  max = _screenMax;
  rounding = _screenRounding;
  return _hasScreen;
}

std::string ComponentDesigns::GetDesignString() const { return DesignString::Write(_officeID, _design); }

// Hides every handle and then shows those that belong to the given designer page. It only sets
// flags; DrawHandles reads them on the next Draw. For kind 7 it also turns the preview to the side
// where the shown movable can be seen.
void ComponentDesigns::UpdateHandles(int page) {
  const int n = static_cast<int>(_handles.size());
  std::fill(_handles.begin(), _handles.end(), false);
  const auto show = [&](int i, bool on) {
    // Ignores indexes beyond the movables this kind has.
    if (i < n) _handles[static_cast<size_t>(i)] = on;
  };
  switch (_officeID) {
    case 0:
      show(0, page == 4);
      show(1, page == 5);
      show(2, page == 5);
      break;
    case 1:
    case 2:
      show(0, page == 8);
      show(1, page == 8);
      break;
    case 3:
      show(0, page == 4);
      show(1, page == 4);
      show(2, page == 5);
      show(3, page == 5);
      break;
    case 4:
    case 5:
      show(0, page == 4);
      show(1, page == 4);
      break;
    case 6: {
      // The logo on its page, and each title text its style shows on the
      // title page.
      const int style = _design.designValues.size() > 7 ? _design.designValues[7] : 0;
      show(0, page == 11);
      show(1, page == 12 && style == 1);
      show(2, page == 12 && (style == 2 || style == 4));
      show(3, page == 12 && (style == 3 || style == 4));
      break;
    }
    case 7:
      show(0, page == 9);
      show(1, page == 10);
      show(2, page == 11);
      show(3, page == 11);
      // The title and logo are on the back, the box texts on the box.
      if (HandleShown(0) || HandleShown(1)) laptopView = kBack;
      if (HandleShown(2)) laptopView = kBox;
      break;
    case 8: {
      // Only the chin's shown title and logo can be moved.
      const int bottom = _design.designValues.size() > 1 ? ((_design.designValues[1] % 4) + 4) % 4 : 0;
      show(0, page == 6 && (bottom == 2 || bottom == 3));
      show(1, page == 6 && (bottom == 1 || bottom == 3));
      break;
    }
    default:
      break;
  }
}

bool ComponentDesigns::HandleShown(int index) const {
  return index >= 0 && index < static_cast<int>(_handles.size()) && _handles[static_cast<size_t>(index)];
}

// Screen pixels as of the last Draw. An index out of range gives (0, 0), as does MovableMax, so
// the rectangle is empty.
ImVec2 ComponentDesigns::MovableMin(int index) const {
  return index >= 0 && index < static_cast<int>(_movableMin.size()) ? _movableMin[static_cast<size_t>(index)]
                                                                    : ImVec2(0, 0);
}

ImVec2 ComponentDesigns::MovableMax(int index) const {
  return index >= 0 && index < static_cast<int>(_movableMax.size()) ? _movableMax[static_cast<size_t>(index)]
                                                                    : ImVec2(0, 0);
}

// Fills the canvas, lays out the boards, lets the look draw itself and then puts lock marks and
// handles on top. The order matters: Boards needs the kind, the device geometry and the view, and
// the handles need the rectangles measured after the layout. A panel under 4 pixels wide or high
// is skipped, and the results of the previous draw remain.
void ComponentDesigns::Draw(ImVec2 min, ImVec2 max, float time, bool interactive) {
  if (_officeID < 0 || max.x - min.x < 4 || max.y - min.y < 4) return;
  Frame f;
  f.min = min;
  f.max = max;
  f.cv.dl = ImGui::GetWindowDrawList();
  f.cv.alpha = ImGui::GetStyle().Alpha;
  f.cv.time = time;
  f.cv.design = &_design;
  f.cv.name = _componentName;
  // An index outside the company table means the player's own company, whose name is in the game
  // data.
  f.cv.maker = logoCompany >= 0 && logoCompany < Data::COMPANY_COUNT
                   ? Data::COMPANY_NAMES[static_cast<size_t>(logoCompany)]
                   : Data::GetString("CompanyName");
  f.cv.diskType = diskType;
  f.cv.logoCompany = logoCompany;
  f.cv.osSeries = osSeries;
  f.cv.osVersion = osVersion;
  f.cv.kind = _officeID;
  f.cv.animate = backlightAnimation;
  f.cv.laptop = &_laptop;
  f.cv.monitor = &_monitor;
  // Corrects the member itself, before Boards picks a board size by it.
  laptopView = std::clamp(laptopView, 0, kLaptopViews - 1);
  f.cv.laptopView = laptopView;
  f.cv.sizes = Looks::Boards(f.cv);
  if (f.cv.sizes.empty()) return;
  // Boards side by side with a gap, scaled to fit with a margin.
  const float gap = 70.0f;
  // Starting at minus one gap leaves a gap only between boards: for widths 400 and 500 the sum is
  // -70 + 470 + 570 = 970.
  float totalW = -gap, maxH = 0;
  for (const Looks::BoardSize& b : f.cv.sizes) {
    totalW += b.w + gap;
    maxH = std::max(maxH, b.h);
  }
  const float w = max.x - min.x, h = max.y - min.y;
  // The tighter direction decides. Those two boards, 500 high, in a 1000 x 600 panel allow 920 /
  // 970 = 0.95 across and 528 / 500 = 1.06 down, so the scale is 0.95.
  f.cv.scale = std::min(w * 0.92f / std::max(totalW, 1.0f), h * 0.88f / std::max(maxH, 1.0f));
  float x = (min.x + max.x) * 0.5f - totalW * f.cv.scale * 0.5f;
  const float cy = (min.y + max.y) * 0.5f;
  for (const Looks::BoardSize& b : f.cv.sizes) {
    // One centre for each board, in the order of `sizes`; both lists are read with the same board
    // index.
    f.cv.centres.push_back(ImVec2(x + b.w * f.cv.scale * 0.5f, cy));
    x += (b.w + gap) * f.cv.scale;
  }
  // The handles move ImGui's cursor, so it is put back at the end for the caller's own layout.
  const ImVec2 cursor = ImGui::GetCursorScreenPos();
  f.cv.dl->PushClipRect(min, max, true);
  // Set only while the look is drawn, so that a logo drawn outside this call does not pick up this
  // company.
  s_logoCompany = logoCompany;
  DrawKind(f, time);
  s_logoCompany = -1;
  // The look reports its screen area in the canvas while drawing, so it can be copied only now.
  _hasScreen = f.cv.hasScreen;
  _screenMin = f.cv.screenMin;
  _screenMax = f.cv.screenMax;
  _screenRounding = f.cv.screenRounding;
  for (size_t i = 0; i < _movableMin.size(); ++i)
    Looks::MovableRect(f.cv, static_cast<int>(i), _movableMin[i], _movableMax[i]);
  if (isCreation) DrawLockMarks(f);
  // Handles that cannot be dragged are still drawn as outlines.
  DrawHandles(f, interactive && isCreation);
  f.cv.dl->PopClipRect();
  ImGui::SetCursorScreenPos(cursor);
}

// The time parameter is unused because the looks get the time through the canvas. The default case
// draws nothing, and Draw has already returned for such kinds since they have no boards.
void ComponentDesigns::DrawKind(Frame& f, float) {
  switch (_officeID) {
    case 0:
      Looks::DrawCpu(f.cv);
      break;
    case 1:
      Looks::DrawGpu(f.cv);
      break;
    case 2:
      Looks::DrawMotherboard(f.cv);
      break;
    case 3:
      Looks::DrawRam(f.cv);
      break;
    case 4:
      Looks::DrawPowerSupply(f.cv);
      break;
    case 5:
      Looks::DrawDisk(f.cv);
      break;
    case 6:
      Looks::DrawOs(f.cv);
      break;
    case 7:
      Looks::DrawLaptop(f.cv);
      break;
    case 8:
      Looks::DrawMonitor(f.cv);
      break;
    case 9:
      Looks::DrawPc(f.cv);
      break;
    default:
      break;
  }
}

// Wires the drag helpers to this object's own members. A copied or moved object would still point
// into the old one, so it has to stay where it was built.
ComponentDesigns::MovableDrag::MovableDrag() {
  // The move handle sits in the middle, the resize handle just beyond the
  // lower right corner (y points up).
  handles._rt = &element;
  handles.handles = {&moveHandle, &sizeHandle};
  handles.positions = {ImVec2(0, 0), ImVec2(0.01f, -0.01f)};
  move.moveObject = &element;
  move._rt = &moveHandle;
  move.dObg = &handles;
  move.allign = 6.0f;
  move.allignXAxis = &guideX;
  move.allignYAxis = &guideY;
  move.showOnMoveObjects = {&guides};
  // The element grows about its centre: twice the pointer's movement keeps
  // the corner under the pointer.
  resize.moveObject = &element;
  resize._rt = &sizeHandle;
  resize.dObg = &handles;
  resize.x = 2.0f;
  // Negative because y points up: pulling the corner down 10 units is a change of -10, which makes
  // the element 20 higher, 10 on each side of its centre.
  resize.y = -2.0f;
  resize.showOnMoveObjects = {&guides};
  // Invisible until a drag fades the guides in; moving and resizing share them.
  guides.alpha = 0.0f;
  guideX.color = guideY.color = move.allignDefaultColor;
}

// Draws the outline of each shown movable and, when interactive, turns mouse input into new
// geometry in `_design`. The look has already been drawn by then, so a change becomes visible on
// the next frame.
void ComponentDesigns::DrawHandles(Frame& f, bool interactive) {
  ImDrawList* dl = f.cv.dl;
  const ImU32 line = ImGui::ColorConvertFloat4ToU32(ImVec4(0.25f, 0.79f, 1.0f, 0.95f * f.cv.alpha));
  const ImU32 fill = ImGui::ColorConvertFloat4ToU32(ImVec4(1, 1, 1, f.cv.alpha));
  // The lower bound keeps `toUnits` from dividing by zero.
  const float s = std::max(f.cv.scale, 0.0001f);
  for (int i = 0; i < static_cast<int>(_handles.size()) && i < static_cast<int>(_drags.size()); ++i) {
    const size_t k = static_cast<size_t>(i);
    if (!_handles[k]) continue;
    const ImVec2 a = _movableMin[k], b = _movableMax[k];
    if (b.x - a.x < 1 && b.y - a.y < 1) continue;  // not in the view shown
    MovableDrag& d = *_drags[k];
    // UpdateDesign fills positions and sizes up to the number of movables, which is what makes
    // this index valid.
    Vector2& pos = _design.positions[k];
    Vector2& size = _design.sizes[k];
    // Screen pixels and the movable's units: the element's centre on screen is its position.
    const ImVec2 centre((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
    // The screen point of unit (0, 0). At scale 0.5, an element at (40, 20) with its centre at
    // pixel (300, 200) has its origin at (280, 210); y is added because units point up and pixels
    // down.
    const ImVec2 origin(centre.x - pos.x * s, centre.y + pos.y * s);
    auto toScreen = [&](ImVec2 u) { return ImVec2(origin.x + u.x * s, origin.y - u.y * s); };
    auto toUnits = [&](ImVec2 p) { return ImVec2((p.x - origin.x) / s, (origin.y - p.y) / s); };
    // Reloaded from the design each frame, so the drag helpers start from the clamped values and
    // from changes made elsewhere. UpdateSize follows because the resize knob's position is read
    // further down.
    d.element.position = ImVec2(pos.x, pos.y);
    d.element.size = ImVec2(size.x, size.y);
    d.handles.UpdateSize();

    // A kind may show fewer boards than it has places for movables, so the board index is held
    // within those drawn.
    const int board = std::clamp(Looks::MovableBoards(_officeID)[k], 0, static_cast<int>(f.cv.sizes.size()) - 1);
    const Looks::BoardSize bs = f.cv.sizes[static_cast<size_t>(board)];
    const ImVec2 boardCentre = f.cv.centres[static_cast<size_t>(board)];
    // The centre lines fade in while the element is dragged and light up
    // when it snaps onto them; they span the element's board.
    if (d.guides.alpha > 0.01f) {
      const float alpha = d.guides.alpha * f.cv.alpha;
      auto tint = [&](const UiImage& guide) {
        return ImGui::ColorConvertFloat4ToU32(
            ImVec4(guide.color.x, guide.color.y, guide.color.z, guide.color.w * alpha));
      };
      const float halfW = bs.w * 0.5f * s, halfH = bs.h * 0.5f * s;
      // The guides run through the origin of the movable's units, which need not be the middle of
      // the board; only their length comes from the board.
      dl->AddLine(ImVec2(origin.x, boardCentre.y - halfH), ImVec2(origin.x, boardCentre.y + halfH), tint(d.guideX),
                  1.5f);
      dl->AddLine(ImVec2(boardCentre.x - halfW, origin.y), ImVec2(boardCentre.x + halfW, origin.y), tint(d.guideY),
                  1.5f);
    }
    // Dashed outline with a square mark at each corner.
    const float dash = 6.0f;
    // Each step is a dash and an equal blank, and the last dash is cut at the edge: a side of 15
    // pixels gets 0 to 6 and 12 to 15.
    for (float x = a.x; x < b.x; x += dash * 2) {
      dl->AddLine(ImVec2(x, a.y), ImVec2(std::min(x + dash, b.x), a.y), line, 1.5f);
      dl->AddLine(ImVec2(x, b.y), ImVec2(std::min(x + dash, b.x), b.y), line, 1.5f);
    }
    for (float y = a.y; y < b.y; y += dash * 2) {
      dl->AddLine(ImVec2(a.x, y), ImVec2(a.x, std::min(y + dash, b.y)), line, 1.5f);
      dl->AddLine(ImVec2(b.x, y), ImVec2(b.x, std::min(y + dash, b.y)), line, 1.5f);
    }
    const float g = 5.0f;
    // The lower right corner is left out: it holds the resize knob, or the plain square below when
    // not interactive.
    for (const ImVec2& c : {a, ImVec2(b.x, a.y), ImVec2(a.x, b.y)}) {
      dl->AddRectFilled(ImVec2(c.x - g, c.y - g), ImVec2(c.x + g, c.y + g), fill, 2.0f);
      dl->AddRect(ImVec2(c.x - g, c.y - g), ImVec2(c.x + g, c.y + g), line, 2.0f);
    }
    if (!interactive) {
      dl->AddRectFilled(ImVec2(b.x - g, b.y - g), ImVec2(b.x + g, b.y + g), fill, 2.0f);
      continue;
    }
    // Dragging the body moves the element, dragging the corner knob resizes it.
    ImGui::PushID(i);
    const DragHandles::Input resizing = DragHandles::Handle("##resize", toScreen(d.sizeHandle.position), g * 2.8f);
    ImGui::SetCursorScreenPos(a);
    // Kept 10 pixels short of the right and bottom edges to leave room for the resize knob. The
    // minimum of 4 matters because ImGui does not accept a button of size zero.
    ImGui::InvisibleButton("##move", ImVec2(std::max(b.x - a.x - g * 2, 4.0f), std::max(b.y - a.y - g * 2, 4.0f)));
    const DragHandles::Input moving{ImGui::IsItemActivated(), ImGui::IsItemActive(), ImGui::IsItemDeactivated()};
    ImGui::PopID();
    const ImVec2 pointer = toUnits(ImGui::GetIO().MousePos);
    if (moving.began) {
      // The element keeps its distance from where it was taken hold of.
      d.moveHandle.position = pointer;
      d.move.BeginDrag();
    }
    if (resizing.began) d.resize.BeginDrag();
    if (moving.held) d.move.Drag(pointer);
    if (resizing.held) d.resize.Drag(pointer);
    if (moving.ended) d.move.EndDrag();
    if (resizing.ended) d.resize.EndDrag();
    // On the frame of release nothing is held any more, so the design keeps the values of the last
    // held frame.
    if (!moving.held && !resizing.held) continue;
    // Limits the element by its board: on a 500 x 500 box the width stays within 20..500 and the
    // centre within -250..250. Since only the centre is limited, part of the element may reach
    // over the edge.
    size.x = std::clamp(d.element.size.x, 20.0f, bs.w);
    size.y = std::clamp(d.element.size.y, 10.0f, bs.h);
    pos.x = std::clamp(d.element.position.x, -bs.w * 0.5f, bs.w * 0.5f);
    pos.y = std::clamp(d.element.position.y, -bs.h * 0.5f, bs.h * 0.5f);
    _dragging = i;
  }
}

// Fits one line of text into the rectangle and centres it. The text is first added upright;
// stretch, slant and rotation are then applied to the vertices it produced, so shadow and glow
// copies follow along. A `maxFontSize` of 0 or less sets no limit.
void ComponentDesigns::DrawStyledText(ImDrawList* dl, int style, std::string_view text, ImVec2 min, ImVec2 max,
                                      ImU32 color, float degrees, float maxFontSize) {
  if (text.empty() || max.x - min.x < 1 || max.y - min.y < 1) return;
  // Wraps any number, negative ones included, into the range of styles.
  style = ((style % kFonts) + kFonts) % kFonts;
  ImFont* font = FontOr(style == 1 || style == 3 || style == 5 || style == 6 || style == 8 ? Fonts::Bold
                        : style == 9                                                       ? Fonts::Large
                                                                                           : Fonts::Regular);
  std::string s(text);
  if (style == 2) s = Spaced(Upper(s));
  if (style == 3 || style == 8) s = Upper(s);
  const float stretch = style == 7 ? 1.35f : style == 8 ? 0.78f : 1.0f;
  const float shear = (style == 4 || style == 5) ? 0.22f : 0.0f;
  const float boxW = max.x - min.x, boxH = max.y - min.y;
  float size = boxH * 0.78f;
  if (maxFontSize > 0) size = std::min(size, maxFontSize);
  ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, 0.0f, Shaped(s.c_str()));
  const float fitW = boxW * 0.96f;
  // The font size alone makes the text fit, counting the later stretch. In a 200 x 50 box the size
  // starts at 39; a text 240 wide with stretch 1.35 would take 324, so the size is multiplied by
  // 192 / 324 and becomes about 23.
  if (ts.x * stretch > fitW && ts.x > 0) {
    size *= fitW / (ts.x * stretch);
    // Measured again because the centring below needs the final size.
    ts = font->CalcTextSizeA(size, FLT_MAX, 0.0f, Shaped(s.c_str()));
  }
  if (size < 2.0f) return;
  const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
  const ImVec2 at(c.x - ts.x * 0.5f, c.y - ts.y * 0.5f);
  // Everything from this vertex on belongs to this text; earlier drawing must not be bent.
  const int first = dl->VtxBuffer.Size;
  // The shadow takes over the text's opacity so that both fade together.
  const float a = static_cast<float>((color >> IM_COL32_A_SHIFT) & 0xFF) / 255.0f;
  if (style == 6) {  // embossed: a dark copy under the text
    const ImU32 dark = ImGui::ColorConvertFloat4ToU32(ImVec4(0, 0, 0, 0.45f * a));
    dl->AddText(font, size, ImVec2(at.x + size * 0.06f, at.y + size * 0.07f), dark, Shaped(s.c_str()));
  }
  if (style == 9) {  // a soft glow around the text
    ImVec4 g = ImGui::ColorConvertU32ToFloat4(color);
    g.w *= 0.22f;
    const ImU32 glow = ImGui::ColorConvertFloat4ToU32(g);
    // Four faint copies, offset diagonally by a twentieth of the font size.
    for (int k = 0; k < 4; ++k) {
      const float ang = static_cast<float>(k) * kPi * 0.5f + kPi * 0.25f;
      dl->AddText(font, size, ImVec2(at.x + std::cos(ang) * size * 0.05f, at.y + std::sin(ang) * size * 0.05f), glow,
                  Shaped(s.c_str()));
    }
  }
  dl->AddText(font, size, at, color, Shaped(s.c_str()));
  const float rad = degrees * kPi / 180.0f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  if (stretch == 1.0f && shear == 0.0f && degrees == 0.0f) return;
  for (int v = first; v < dl->VtxBuffer.Size; ++v) {
    ImVec2& p = dl->VtxBuffer[v].pos;
    float dx = p.x - c.x;
    const float dy = p.y - c.y;
    // Slants to the right: above the centre `dy` is negative, so a point 10 pixels up moves 2.2
    // pixels right at a shear of 0.22. This comes before the rotation so that stretch and slant
    // follow the text's own axes.
    dx = dx * stretch - dy * shear;
    // Positive degrees turn the text counter-clockwise on screen: at 90, a point 10 to the right
    // of the centre ends up 10 above it.
    p = ImVec2(c.x + dx * cs + dy * sn, c.y - dx * sn + dy * cs);
  }
}

// Relies on `s_logoCompany`, which Draw sets around the look; at other times it is -1.
void ComponentDesigns::DrawLogoMark(ImDrawList* dl, ImVec2 min, ImVec2 max, ImU32 color) {
  const float side = std::min(max.x - min.x, max.y - min.y);
  if (side < 2) return;
  // The company's own logo, fitted into the square in the middle of the
  // place and tinted by the look's logo colour the way a coloured print
  // would be: white shows it as the player chose it.
  const int first = dl->VtxBuffer.Size;
  CompanyLogo::DrawCompany(dl, ImVec2((min.x + max.x - side) * 0.5f, (min.y + max.y - side) * 0.5f), side,
                           s_logoCompany);
  const ImVec4 tint = ImGui::ColorConvertU32ToFloat4(color);
  // Multiplies each new vertex colour by the tint, opacity included. A white vertex takes on the
  // tint, while a black one stays black.
  for (int v = first; v < dl->VtxBuffer.Size; ++v) {
    ImVec4 c = ImGui::ColorConvertU32ToFloat4(dl->VtxBuffer[v].col);
    c = ImVec4(c.x * tint.x, c.y * tint.y, c.z * tint.z, c.w * tint.w);
    dl->VtxBuffer[v].col = ImGui::ColorConvertFloat4ToU32(c);
  }
}

namespace Looks {

// Sizes are in design units, which Draw scales to the panel. For kinds 0 to 5 board 0 is the
// product and board 1 its retail box; the other known kinds have a single board.
std::vector<BoardSize> Boards(const Canvas& cv) {
  switch (cv.kind) {
    case 0:
      return {{400, 400}, {500, 500}};
    case 1:
      return {{1000, 400}, {600, 600}};
    case 2:
      return {{560, 640}, {500, 500}};
    case 3:
      return {{880, 240}, {800, 400}};
    case 4:
      return {{540, 420}, {500, 500}};
    case 5:
      return {{420, 560}, {500, 500}};
    case 6:
      return {{640, 480}};
    case 7: {
      static const DeviceGeometry::Laptop kNone;
      // Without valid laptop geometry a default one stands in, so the board still has a usable
      // size.
      const DeviceGeometry::Laptop& g = cv.laptop && cv.laptop->valid ? *cv.laptop : kNone;
      // The lower bounds stop a small laptop from shrinking the board, which would make Draw
      // enlarge it to fill the panel.
      const float W = std::max(g.W, 1115.0f), H = std::max(g.H, 649.0f);
      switch (cv.laptopView) {
        case 0:
          return {{W * 1.25f + 60.0f, H + 2.0f * g.T + 80.0f}};
        case 1:
          return {{W + 60.0f, H + g.L + 80.0f}};
        case 2:
          return {{H + 260.0f, H + g.T + 120.0f}};
        case 3:
          return {{W + 60.0f, H + 60.0f}};
        default:
          return {{1300, 860}};
      }
    }
    case 8: {
      static const DeviceGeometry::Monitor kDefault;
      const DeviceGeometry::Monitor& g = cv.monitor ? *cv.monitor : kDefault;
      // The board grows with the monitor and its surroundings, so a larger device is scaled down
      // to fit.
      return {{g.w + 2.0f * g.c + 120.0f, g.h + g.c + g.d + 380.0f}};
    }
    case 9:
      return {{500, 680}};
    default:
      return {};
  }
}

// Entry i is the board that movable i lies on. DrawHandles indexes the list by movable, so it
// needs an entry for each one the kind has. In kind 3 the first two are on the product and the
// last two on the box.
std::vector<int> MovableBoards(int kind) {
  switch (kind) {
    case 0:
      return {0, 1, 1};
    case 1:
      return {1, 1};
    case 2:
    case 4:
    case 5:
      return {1, 1};
    case 3:
      return {0, 0, 1, 1};
    case 6:
      return {0, 0, 0, 0};
    case 7:
      // All on board 0, even the box texts, because a laptop view shows one board at a time.
      return {0, 0, 0, 0};
    case 8:
      return {0, 0};
    default:
      return {};
  }
}

}  // namespace Looks
