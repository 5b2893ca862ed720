// The rivals' looks in the gallery; see rival_looks_gallery.h.
#include "release/ui/rival_looks_gallery.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "designer/ui/component_designs.h"
#include "platform/ui/text_shaping.h"
#include "release/rival_designs.h"
#include "state/data.h"
#include "state/ui/demo_save.h"
#include "state/variables.h"
#include "ui_kit/theme.h"

namespace RivalLooksGallery {
namespace {

// kind and company index the market catalogue and the company name table. The series text opens
// with a space because Prepare joins it straight to the company's name.
struct Demo {
  int kind;
  int company;
  const char* series;
};
// A processor, a graphics card, a laptop and a monitor of four rivals.
constexpr std::array<Demo, 4> kDemos = {
    {{0, 1, " Vyrn 7 3020"}, {1, 2, " G 75"}, {7, 19, " Lancer 14"}, {8, 21, " Vantis 3"}}};

// Levels two thirds up every characteristic of the kind.
std::vector<int32_t> Levels(int kind) {
  // One level per characteristic, multiplied before the integer division so little is lost: a
  // maximum of 10 gives 20 / 3 = 6. A negative maximum is cut to 0.
  std::vector<int32_t> levels;
  for (size_t j = 0; j < Variables::CHAR_KEYS[static_cast<size_t>(kind)].size(); ++j)
    levels.push_back(std::max(0, Data::ComponentMaxLevel(kind, static_cast<int>(j)) * 2 / 3));
  return levels;
}

}  // namespace

void Prepare() {
  DemoSave::Ensure();
  for (const Demo& d : kDemos) {
    // A maker that already has a product of this kind keeps it, so a second call adds nothing.
    if (Data::GetComponentsNumber(d.kind, d.company) > 0) continue;
    NewsComponent record;
    record.name = Data::COMPANY_NAMES[static_cast<size_t>(d.company)] + d.series;
    record.values_arr.value = Levels(d.kind);
    // Index 14 gets the fixed value 2 instead of its two thirds; the size test keeps the write
    // inside the list.
    if (d.kind == 1 && record.values_arr.value.size() > 14) record.values_arr.value[14] = 2;
    if (d.kind == 7) {
      // The laptop's board is the market's motherboard of its maker.
      NewsComponent board;
      board.name = Data::COMPANY_NAMES[3] + " PRO 120";
      board.values_arr.value = Levels(2);
      // The current count is the first free index, so the board goes in behind those company 3
      // already has.
      Data::SetNewComponent(2, 3, Data::GetComponentsNumber(2, 3), board);
      record.laptop_component_companies.value = {1, 2, 3, 7, 12, 12, 12, 15};
      // The count is read again after the board was stored, so minus one gives its index: with 4
      // boards before, it sits at 4 and the count is now 5. The third entry here pairs with
      // company 3 in the third entry of the companies list.
      record.laptop_component_ids.value = {0, 0, Data::GetComponentsNumber(2, 3) - 1, 0, 0, 0, 0, 0};
    }
    Data::SetNewComponent(d.kind, d.company, 0, record);
  }
}

void Draw(float time) {
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  // On a 1920 by 1080 screen both caps apply: 1728 is cut to 1400 and about 670 to 520.
  const ImVec2 size(std::min(screen.x * 0.9f, 1400.0f), std::min(screen.y * 0.62f, 520.0f));
  ImGui::SetNextWindowPos(ImVec2((screen.x - size.x) * 0.5f, (screen.y - size.y) * 0.5f));
  ImGui::SetNextWindowSize(size);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, Theme::Palette::PanelNoBlur);
  ImGui::Begin("##rival-looks", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  // The pictures live on between frames, so a design is rebuilt below only when its kind or name
  // differs from the product's.
  static std::array<ComponentDesigns, kDemos.size()> pictures;
  const float pad = 16.0f;
  // Four pictures need five gaps: a 1400 wide window leaves (1400 - 80) / 4 = 330 for each.
  const float w = (size.x - pad * (kDemos.size() + 1)) / static_cast<float>(kDemos.size());
  const ImVec2 origin = ImGui::GetWindowPos();
  for (size_t i = 0; i < kDemos.size(); ++i) {
    const Demo& d = kDemos[i];
    // A missing product leaves its place empty; the others don't shift, since x comes from the
    // loop index.
    if (Data::GetComponentsNumber(d.kind, d.company) == 0) continue;
    const NewsComponent& record = Data::GetNewComponent(d.kind, d.company, 0);
    const RivalDesigns::Look look = RivalDesigns::Of(d.kind, d.company, record);
    ComponentDesigns& picture = pictures[i];
    if (picture.OfficeID() != look.kind || picture.Name() != record.name)
      picture.UpdateDesign(look.kind, record.name, look.design, &look.values);
    const float x = origin.x + pad + static_cast<float>(i) * (w + pad);
    // The 56 pixels kept free at the bottom hold the product's name, which starts 12 below the
    // picture.
    const ImVec2 min(x, origin.y + pad), max(x + w, origin.y + size.y - 56.0f);
    picture.Draw(min, max, time);
    ImGui::SetCursorScreenPos(ImVec2(x, max.y + 12.0f));
    ImGui::PushTextWrapPos(x + w);
    TextShaping::TextWrapped(record.name.c_str());
    ImGui::PopTextWrapPos();
  }
  ImGui::End();
  ImGui::PopStyleColor();
}

}  // namespace RivalLooksGallery
