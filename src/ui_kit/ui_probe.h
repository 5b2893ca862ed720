// A per-frame list of the interactive items the screens drew: the label a
// player reads on each, its rectangle on screen and its window. Interface
// tests switch it on to find a button by its label and click it as a mouse
// would; while it is off (always, in the game) recording costs one test.
#pragma once

#include <imgui.h>

#include <string>
#include <string_view>
#include <vector>

namespace UiProbe {

struct Item {
  std::string label;    // as shown: the part of the ImGui label before "##"
  std::string id;       // the whole label the item was made with
  std::string window;   // the window it was drawn in
  ImVec2 min, max;      // its visible rectangle (clipped by its window)
  ImGuiID imguiId = 0;  // ImGui's id of the item (the keys select by it)
  bool enabled = true;
  bool cut = false;  // its label did not fit its box even shrunk or wrapped
};

// Switches recording on or off (off clears the list).
void Enable(bool on);
bool Enabled();
// Starts a frame's list afresh (the harness calls it before every frame).
void BeginFrame();
// Records the item ImGui made last, under `label` ("Text##id" shows "Text");
// `enabled` false (or a surrounding BeginDisabled) marks it as taking no clicks;
// `cut` says its label had to be cut to fit (Widgets::FitLabel).
void RecordLastItem(std::string_view label, bool enabled = true, bool cut = false);
// Records a picture drawn outside any window (the frame-rate counter) under
// `label`, at `min`..`max`, so that tests see it shown; it takes no clicks.
void RecordShown(std::string_view label, ImVec2 min, ImVec2 max);
// The items drawn in the frame so far, in drawing order.
const std::vector<Item>& Items();

// Pointers at controls (the tutorial's spotlight) in the game, where the
// list is off: the items recorded under one of `ids` (their whole label or
// the part shown) keep their rectangle. An empty list costs one test a record.
void Watch(std::vector<std::string> ids);
// The rectangle watched item `id` had when it was last drawn, if that was in
// this frame or the one before; false otherwise.
bool Watched(std::string_view id, ImVec2& min, ImVec2& max);

}  // namespace UiProbe
