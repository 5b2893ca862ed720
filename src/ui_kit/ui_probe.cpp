// The per-frame item list of interface tests; see ui_probe.h.
#include "ui_kit/ui_probe.h"

#include <imgui_internal.h>

#include <algorithm>

namespace UiProbe {
namespace {
bool g_enabled = false;
std::vector<Item> g_items;
}  // namespace

void Enable(bool on) {
  g_enabled = on;
  g_items.clear();
}

bool Enabled() { return g_enabled; }

void BeginFrame() { g_items.clear(); }

void RecordLastItem(std::string_view label, bool enabled) {
  if (!g_enabled) return;
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  // Only the part a mouse can reach: what its window does not clip away.
  const ImRect clip = window->ClipRect;
  min = ImVec2(std::max(min.x, clip.Min.x), std::max(min.y, clip.Min.y));
  max = ImVec2(std::min(max.x, clip.Max.x), std::min(max.y, clip.Max.y));
  if (max.x - min.x < 1.0f || max.y - min.y < 1.0f) return;
  Item item;
  item.id = std::string(label);
  item.label = std::string(label.substr(0, label.find("##")));
  item.window = window->Name;
  item.imguiId = ImGui::GetItemID();
  item.min = min;
  item.max = max;
  // Items inside BeginDisabled() take no clicks either.
  item.enabled = enabled && (ImGui::GetItemFlags() & ImGuiItemFlags_Disabled) == 0;
  g_items.push_back(std::move(item));
}

const std::vector<Item>& Items() { return g_items; }

}  // namespace UiProbe
