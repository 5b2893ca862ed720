// Moving and resizing an element with the pointer: a text or a logo placed
// on a product's picture. Elements and their handles are UiRects that share
// a parent, so their anchored positions (centres, in layout units) compare
// directly; the pointer is given in the same units.
//
// - DraggableObject keeps handles on the edges and corners of its element.
// - DragScript drags an element within fixed bounds.
// - DragScript2 moves an element by a handle, snapping to the centre lines.
// - DragSize resizes an element by a handle.
// While a handle is dragged its overlays (guide lines, frames) fade in.
#pragma once

#include <imgui.h>

#include <vector>

#include "ui_kit/animations.h"

struct DraggableObject {
  UiObject handlesObject;         // shows or hides all the handles
  std::vector<UiRect*> handles;   // one per offset
  std::vector<ImVec2> positions;  // the offset of each handle (see UpdateSize)
  UiRect* _rt = nullptr;          // the element

  // Places every handle: an offset's sign chooses the edge (above 0 right or
  // top, below 0 left or bottom, exactly 0 the middle), its size the distance beyond it.
  void UpdateSize();
  // A tap on the element shows the handles, or hides them when shown.
  void Click() { handlesObject.active = !handlesObject.active; }
};

struct DragScript {
  bool x = true, y = true;
  bool costSize = false;  // keep the whole moved element inside the bounds
  UiRect* moveChild = nullptr;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  float _startMinX = 0, _startMinY = 0, _startMaxX = 0, _startMaxY = 0;
  ImVec2 _add{0, 0};
  UiRect* _rt = nullptr;  // the handle
  bool _started = false;
  bool disableOnEnd = false;
  std::vector<UiObject*> disableChildren;

  void BeginDrag();
  void Drag(ImVec2 pointer);
  void EndDrag();
  // Pulls the moved element back inside its bounds (after the bounds or sizes changed).
  void CorrectPosition();

 private:
  void StartOnce();
  void ShrinkBounds();
  void Clamp();
};

struct DragScript2 {
  std::vector<UiGroup*> showOnMoveObjects;
  UiRect* moveObject = nullptr;
  DraggableObject* dObg = nullptr;
  bool x = true;
  float _addX = 0;
  bool y = true;
  float _addY = 0;
  float allign = 0;  // snapping distance; 0 or less: no snapping
  UiImage* allignXAxis = nullptr;
  UiImage* allignYAxis = nullptr;
  ImVec4 allignColor{0.25f, 0.79f, 1.0f, 1.0f};
  ImVec4 allignDefaultColor{1, 1, 1, 0.25f};
  UiRect* _rt = nullptr;  // the handle

  void BeginDrag();
  void Drag(ImVec2 pointer);
  void EndDrag();
};

struct DragSize {
  std::vector<UiGroup*> showOnMoveObjects;
  UiRect* moveObject = nullptr;
  DraggableObject* dObg = nullptr;
  float x = 0, y = 0;     // how much of the pointer's movement goes into the width and the height
  UiRect* _rt = nullptr;  // the handle
  // The element never shrinks below this (a drag past its other edge would turn it inside out).
  static constexpr float kMinSize = 8.0f;

  void BeginDrag();
  void Drag(ImVec2 pointer);
  void EndDrag();
};

namespace DragHandles {
// What the pointer did with a handle this frame.
struct Input {
  bool began = false, held = false, ended = false;
};
// A handle knob drawn in the game's colours with its middle at `centre`
// (screen pixels), `size` pixels across; the caller runs the drag steps.
Input Handle(const char* id, ImVec2 centre, float size);
}  // namespace DragHandles
