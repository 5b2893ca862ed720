// The per-frame item list of interface tests; see ui_probe.h.
#include "ui_kit/ui_probe.h"

#include <imgui_internal.h>

#include <algorithm>

namespace UiProbe {
namespace {
bool g_enabled = false;
std::vector<Item> g_items;
struct WatchedItem {
  std::string id;
  ImVec2 min, max;
  // Far enough back that an item never drawn fails the age test in Watched, even at frame 0.
  int frame = -10;
};
std::vector<WatchedItem> g_watched;
}  // namespace

void Enable(bool on) {
  g_enabled = on;
  g_items.clear();
}

bool Enabled() { return g_enabled; }

void BeginFrame() { g_items.clear(); }

void RecordLastItem(std::string_view label, bool enabled, bool cut) {
  // Recording is needed by two users, the test list and the watched ids; with neither there is
  // nothing to do.
  if (!g_enabled && g_watched.empty()) return;
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  // Only the part a mouse can reach: what its window does not clip away.
  const ImRect clip = window->ClipRect;
  min = ImVec2(std::max(min.x, clip.Min.x), std::max(min.y, clip.Min.y));
  max = ImVec2(std::min(max.x, clip.Max.x), std::min(max.y, clip.Max.y));
  // An item clipped away entirely gets a negative extent: one starting at x 100 in a window
  // clipped at 90 comes out as -10 and is dropped.
  if (max.x - min.x < 1.0f || max.y - min.y < 1.0f) return;
  // "Save##ok" gives "Save"; without "##" the search finds nothing and the whole label is kept.
  const std::string_view shown = label.substr(0, label.find("##"));
  for (WatchedItem& w : g_watched) {
    if (w.id != label && w.id != shown) continue;
    w.min = min;
    w.max = max;
    w.frame = ImGui::GetFrameCount();
  }
  if (!g_enabled) return;
  Item item;
  item.id = std::string(label);
  item.label = std::string(label.substr(0, label.find("##")));
  item.window = window->Name;
  item.imguiId = ImGui::GetItemID();
  item.min = min;
  item.max = max;
  item.cut = cut;
  // Items inside BeginDisabled() take no clicks either.
  item.enabled = enabled && (ImGui::GetItemFlags() & ImGuiItemFlags_Disabled) == 0;
  g_items.push_back(std::move(item));
}

void RecordShown(std::string_view label, ImVec2 min, ImVec2 max) {
  if (!g_enabled) return;
  Item item;
  item.id = std::string(label);
  item.label = std::string(label.substr(0, label.find("##")));
  item.window = "##foreground";
  item.min = min;
  item.max = max;
  item.enabled = false;
  g_items.push_back(std::move(item));
}

const std::vector<Item>& Items() { return g_items; }

void Watch(std::vector<std::string> ids) {
  // Ids watched already keep their last rectangle.
  std::vector<WatchedItem> next;
  next.reserve(ids.size());
  for (std::string& id : ids) {
    // Replaces the whole set: ids missing from the new list are forgotten, and new ones start as
    // not yet drawn.
    auto it = std::find_if(g_watched.begin(), g_watched.end(), [&](const WatchedItem& w) { return w.id == id; });
    next.push_back(it != g_watched.end() ? *it : WatchedItem{std::move(id), {}, {}, -10});
  }
  g_watched = std::move(next);
}

bool Watched(std::string_view id, ImVec2& min, ImVec2& max) {
  for (const WatchedItem& w : g_watched) {
    // One frame of age is accepted because the asker may run before the item is drawn in the
    // current frame.
    if (w.id != id || ImGui::GetFrameCount() - w.frame > 1) continue;
    min = w.min;
    max = w.max;
    return true;
  }
  return false;
}

}  // namespace UiProbe
