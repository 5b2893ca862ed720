// Drag and resize handles; see navigation_drag_handles.h.
#include "ui_kit/navigation_drag_handles.h"

#include <algorithm>
#include <cmath>

#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"

namespace {
// The handle's place on one axis: beyond the upper edge, the lower edge or in the middle.
float Place(float centre, float extent, float offset) {
  // The sign of the offset picks the edge and its size sets the gap: with centre 100 and extent
  // 40, an offset of 10 gives 130, -10 gives 70 and 0 gives 100.
  if (offset > 0) return centre + extent / 2 + offset;
  if (offset < 0) return centre - extent / 2 + offset;
  return centre;
}

void Fade(const std::vector<UiGroup*>& groups, bool in) {
  for (UiGroup* g : groups) {
    if (!g) continue;
    if (in)
      Animations::OpenCG(*g, 0.25f);
    else
      Animations::CloseCG(*g, 0.25f);
  }
}

// With no Animations instance the colour is set at once; otherwise it blends from whatever the
// guide shows now.
void Tint(UiImage* guide, const ImVec4& color) {
  if (!guide) return;
  if (Animations::Instance)
    Animations::Instance->Tweens().To(*guide, guide->color, color, 0.25f);
  else
    guide->color = color;
}
}  // namespace

void DraggableObject::UpdateSize() {
  if (!_rt) return;
  // The two lists pair up by index, so the shorter one sets the count and a handle without an
  // offset stays where it is.
  const size_t n = std::min(handles.size(), positions.size());
  for (size_t i = 0; i < n; ++i) {
    if (!handles[i]) continue;
    handles[i]->position = ImVec2(Place(_rt->position.x, _rt->size.x, positions[i].x),
                                  Place(_rt->position.y, _rt->size.y, positions[i].y));
  }
}

// ---- DragScript -------------------------------------------------------------------

void DragScript::StartOnce() {
  // Until both elements are set this leaves _started false, so a later call tries again. Once it
  // succeeds, the offset and the original bounds are never captured again.
  if (_started || !_rt || !moveChild) return;
  _add = ImVec2(moveChild->position.x - _rt->position.x, moveChild->position.y - _rt->position.y);
  _startMinX = minX;
  _startMinY = minY;
  _startMaxX = maxX;
  _startMaxY = maxY;
  _started = true;
}

void DragScript::ShrinkBounds() {
  if (!costSize || !moveChild) return;
  // Always computed from the saved original bounds, so repeated calls don't shrink them further.
  // The limits apply to the child's centre: bounds 0 to 200 with a width of 50 become 25 to 175.
  minX = _startMinX + moveChild->size.x / 2;
  maxX = _startMaxX - moveChild->size.x / 2;
  minY = _startMinY + moveChild->size.y / 2;
  maxY = _startMaxY - moveChild->size.y / 2;
}

void DragScript::Clamp() {
  // An element larger than its bounds sits at their lower end rather than
  // jumping between the two.
  moveChild->position.x = std::max(minX, std::min(moveChild->position.x, maxX));
  moveChild->position.y = std::max(minY, std::min(moveChild->position.y, maxY));
  // The handle is placed from the clamped child, so it stops at the bounds too and their offset
  // stays the same.
  _rt->position = ImVec2(moveChild->position.x - _add.x, moveChild->position.y - _add.y);
}

void DragScript::BeginDrag() {
  StartOnce();
  ShrinkBounds();
}

void DragScript::Drag(ImVec2 pointer) {
  StartOnce();
  if (!_started) return;
  // A switched-off axis keeps the handle's coordinate, though Clamp still limits the child on both
  // axes.
  if (x) _rt->position.x = pointer.x;
  if (y) _rt->position.y = pointer.y;
  moveChild->position = ImVec2(_rt->position.x + _add.x, _rt->position.y + _add.y);
  Clamp();
}

void DragScript::EndDrag() {
  if (!disableOnEnd) return;
  for (UiObject* o : disableChildren)
    if (o) o->active = false;
  if (_rt) _rt->active = false;
}

// Applies the bounds without a pointer, reading the child's current size again first.
void DragScript::CorrectPosition() {
  StartOnce();
  if (!_started) return;
  ShrinkBounds();
  Clamp();
}

// ---- DragScript2 ------------------------------------------------------------------

void DragScript2::BeginDrag() {
  Fade(showOnMoveObjects, true);
  if (!moveObject || !_rt) return;
  // Taken afresh at each drag, so changes to either position between drags are kept.
  _addX = moveObject->position.x - _rt->position.x;
  _addY = moveObject->position.y - _rt->position.y;
}

void DragScript2::Drag(ImVec2 pointer) {
  if (!moveObject || !_rt) return;
  auto axis = [&](float pointerValue, float add, float& handle, float& moved, UiImage* guide) {
    handle = pointerValue;
    moved = handle + add;
    // An allign of 0 turns snapping off. With allign 10, offset 4 and pointer 3, the object would
    // land at 7 and goes to 0; at pointer 6 it reaches 10 and moves freely.
    if (allign > 0 && std::abs(moved) < allign) {
      // Snapped onto the centre line, the handle with it.
      moved = 0;
      handle = 0;
      Tint(guide, allignColor);
    } else {
      Tint(guide, allignDefaultColor);
    }
  };
  if (x) axis(pointer.x, _addX, _rt->position.x, moveObject->position.x, allignXAxis);
  if (y) axis(pointer.y, _addY, _rt->position.y, moveObject->position.y, allignYAxis);
  // Must follow the move, because UpdateSize reads the current position and size.
  if (dObg) dObg->UpdateSize();
}

void DragScript2::EndDrag() { Fade(showOnMoveObjects, false); }

// ---- DragSize ---------------------------------------------------------------------

void DragSize::BeginDrag() { Fade(showOnMoveObjects, true); }

void DragSize::Drag(ImVec2 pointer) {
  if (!moveObject || !_rt) return;
  // The sign of x says which way grows the object, and its magnitude scales the step: a pointer 6
  // beyond the handle adds 6 for 1 and removes 6 for -1, down to kMinSize.
  if (x != 0) moveObject->size.x = std::max(kMinSize, moveObject->size.x + x * (pointer.x - _rt->position.x));
  if (y != 0) {
    // Saved before the handle moves, or the difference below would be zero.
    const float before = _rt->position.y;
    _rt->position.y = pointer.y;
    moveObject->size.y = std::max(kMinSize, moveObject->size.y + y * (pointer.y - before));
  }
  if (dObg) dObg->UpdateSize();
}

void DragSize::EndDrag() { Fade(showOnMoveObjects, false); }

// ---- The knob -----------------------------------------------------------------------

namespace DragHandles {
Input Handle(const char* id, ImVec2 centre, float size) {
  Input in;
  const ImVec2 min(centre.x - size / 2, centre.y - size / 2), max(centre.x + size / 2, centre.y + size / 2);
  ImGui::SetCursorScreenPos(min);
  ImGui::InvisibleButton(id, ImVec2(size, size));
  UiProbe::RecordLastItem(id);
  in.began = ImGui::IsItemActivated();
  in.held = ImGui::IsItemActive();
  in.ended = ImGui::IsItemDeactivated();
  // Held counts as well, so the knob stays lit when the pointer outruns it during a drag.
  const bool hot = in.held || ImGui::IsItemHovered();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const float r = size * 0.3f;
  dl->AddRectFilled(min, max, Theme::ToU32(hot ? Theme::Palette::Accent : Theme::Palette::Text, a), r);
  dl->AddRect(min, max, Theme::ToU32(Theme::Palette::AccentDark, a), r, 0, std::max(1.0f, size * 0.12f));
  return in;
}
}  // namespace DragHandles
