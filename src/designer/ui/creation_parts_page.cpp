// The designer's part-picking page of a laptop or PC: the slots, the
// suppliers of the open slot, their offers, the chosen part's details, the
// heat-cap and count sliders, the disk buttons and the price haggle.
#include <algorithm>
#include <cmath>

#include "designer/creation_tables.h"
#include "designer/ui/creation_app.h"
#include "platform/numbers.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "release/release_reveal.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "ui_kit/builtin_logos.h"
#include "ui_kit/icons.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {

// Draws the part-picking page, where each choice narrows the next: a slot decides the suppliers, a
// supplier the offers, and an offer the details, sliders and haggle. Clicks go to creation_
// through small forwarding methods, and the drawing methods read the result back from it, so the
// page keeps no selection of its own. DrawPartsPage sets the order and shares out the height.
// Slots are identified by their index in the component tables, while suppliers, offers and disks
// are identified by their position in the list on screen.
std::string Cap(std::string_view key) { return LanguageController::GetCapString(key); }

constexpr int LAPTOP = 7, PC = 9;

// Alpha is fixed at 1 because the window's fade is applied later by Theme::ToU32.
ImVec4 ScoreColor(float score) {
  const Color c = ReleaseReveal::GetRatingColor(score, 1.0f);
  return ImVec4(c.r, c.g, c.b, 1.0f);
}

// A rival's mark: a tile in the rival's own colour with its initial.
void DrawSupplierMark(ImDrawList* dl, int company, ImVec2 min, float size, float alpha) {
  // A negative id has no rival behind it and gets the player's own company logo.
  if (company < 0) {
    CompanyLogo::Draw(dl, min, size, alpha);
    return;
  }
  // The hue depends on the id alone, so a rival keeps its colour everywhere. Id 3 gives 0.411; id
  // 8 gives 1.096, which wraps round to 0.096.
  const float hue = std::fmod(static_cast<float>(company) * 0.137f, 1.0f);
  ImVec4 col;
  ImGui::ColorConvertHSVtoRGB(hue, 0.55f, 0.85f, col.x, col.y, col.z);
  // The conversion fills in red, green and blue alone. Without this line alpha would stay at 0 and
  // the tile would be invisible.
  col.w = 1.0f;
  const ImVec2 max(min.x + size, min.y + size);
  dl->AddRectFilled(min, max, Theme::ToU32(col, alpha), size * 0.22f);
  const std::string name = Creation::SupplierName(company);
  // An empty name shows a question mark, so the tile is not left blank.
  const std::string initial = name.empty() ? std::string("?") : name.substr(0, 1);
  ImFont* font = Fonts::Large ? Fonts::Large : ImGui::GetFont();
  // Limits the letter to 60 percent of the tile, 26.4 for a tile of 44. The text is then measured
  // at this same size, which the centring depends on.
  const float fs = std::min(font->FontSize, size * 0.6f);
  const ImVec2 ts = font->CalcTextSizeA(fs, 1000.0f, 0.0f, Shaped(initial.c_str()));
  dl->AddText(font, fs, ImVec2(min.x + (size - ts.x) * 0.5f, min.y + (size - ts.y) * 0.5f),
              Theme::ToU32(ImVec4(0.05f, 0.06f, 0.09f, 1), alpha), Shaped(initial.c_str()));
}

}  // namespace

// The buttons of the page.
void CreationApp::OpenParts() { creation_.ClickComponentsButton(); }
// Takes a slot index of the component tables, not the button's place in the row; the two differ
// once PartSlotButtons has skipped a slot.
void CreationApp::OpenPartSlot(int slot) { creation_.SelectComponentSlot(slot); }
// Takes a position in ComponentTypeCompanies, not a company id.
void CreationApp::ChooseSupplier(int index) { creation_.SelectComponentCompany(index); }
void CreationApp::ChoosePart(int index) { creation_.SelectComponent(index); }
void CreationApp::ChooseDisk(int index) { creation_.ClickDiskButton(index); }
void CreationApp::NegotiatePart() { creation_.PartnershipClick(); }

// Walks the component table of the product in hand and leaves out the slots that get no button.
// The indices that remain are not renumbered, so they can be passed straight to OpenPartSlot and
// PartSlotLabel.
std::vector<int> CreationApp::PartSlotButtons() const {
  // Disks 2 and 3 are reached through the disk buttons.
  std::vector<int> slots;
  // Whatever is not a laptop is treated as a PC, here and in PartSlotLabel.
  const bool laptop = creation_.OfficeID() == LAPTOP;
  const int count = static_cast<int>(laptop ? CreationTables::LAPTOP_COMPONENT_KEYS.size()
                                            : CreationTables::PC_COMPONENT_KEYS.size());
  const int firstDisk = laptop ? CreationTables::LAPTOP_FIRST_DISK_SLOT : CreationTables::PC_FIRST_DISK_SLOT;
  for (int s = 0; s < count; ++s) {
    // The first disk slot keeps its button and stands for all three.
    if (s == firstDisk + 1 || s == firstDisk + 2) continue;
    // A monitor slot appears for PC type 2 alone; laptops are not affected by this test.
    if (!laptop && s == CreationTables::PC_MONITOR_SLOT && creation_.PcType() != 2) continue;
    slots.push_back(s);
  }
  return slots;
}

// Translates the slot into the office id of its part and uses that office's title. The slot is not
// checked, so it must be a valid index for the current product, as those from PartSlotButtons are.
std::string CreationApp::PartSlotLabel(int slot) const {
  const bool laptop = creation_.OfficeID() == LAPTOP;
  const int kind = laptop ? CreationTables::LAPTOP_COMPONENT_OFFICE_IDS[static_cast<size_t>(slot)]
                          : CreationTables::PC_COMPONENT_OFFICE_IDS[static_cast<size_t>(slot)];
  return Variables::OfficeTitle(kind, true);
}

void CreationApp::DrawPartsPage(float width, float height) {
  Creation& c = creation_;
  // The slots and suppliers are drawn first and their height is measured from here, since the
  // number of rows varies. A click in them takes effect at once, so the heights below are already
  // worked out for the new slot.
  const float top = ImGui::GetCursorPosY();
  DrawPartSlots(width);
  DrawPartSuppliers();
  // The offers and the details share what the sliders and buttons under
  // them leave of the page.
  const float sliderH = (c.HeatCapSliderShown() || c.RamSliderShown() || c.DiskSliderShown() || c.GpuSliderShown())
                            ? (c.DiskSliderShown() ? 112.0f : 66.0f)
                            : 0.0f;
  // These reserves use the same conditions as DrawPartButtons. If a button's condition or height
  // changes there, this must follow, or the page will overflow or leave a gap.
  const float negotiateH = c.PartnershipButtonEnabled() ? 52.0f : 0.0f;
  const float confirmH = c.ComponentsSelected() ? 52.0f : 0.0f;
  const float used = ImGui::GetCursorPosY() - top;
  // With a height of 700, 180 used, a disk slider and both buttons, this is 700 - 180 - 112 - 52 -
  // 52 - 16 = 288. The offers then get 129.6 and the details 152.4. The minimum of 120 keeps the
  // lists usable on a short page, at the price of running past its bottom.
  const float listH = std::max(120.0f, (height - used - sliderH - negotiateH - confirmH - 16.0f));
  const float offersH = listH * 0.45f, detailsH = listH - offersH - 6.0f;
  DrawPartOffers(width, offersH);
  DrawPartDetails(width, detailsH);
  DrawPartSliders(width);
  DrawPartButtons(width);
}

// Slots, four to a row; a slot still empty is tinted.
void CreationApp::DrawPartSlots(float width) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  Creation& c = creation_;
  const std::vector<int> slots = PartSlotButtons();
  const float gap = 8.0f;
  // Four buttons, three gaps and a margin of 4 make up the width. At 428 each button is 100 wide.
  const float bw = (width - gap * 3 - 4) / 4.0f;
  for (size_t i = 0; i < slots.size(); ++i) {
    const int s = slots[i];
    // Every fourth button skips SameLine and so starts a new row.
    if (i % 4) ImGui::SameLine(0, gap);
    const bool open = c.SelButton() == s;
    // Indexed by the slot s, not by the loop counter i, because skipped slots make them differ.
    const bool filled = c.ComponentsSelectedArr()[static_cast<size_t>(s)];
    const std::string label = PartSlotLabel(s);
    ImGui::PushID(s);
    const ImVec2 p = ImGui::GetCursorScreenPos(), q(p.x + bw, p.y + 40);
    // The button is invisible and supplies just the input; the pill is painted over its area
    // afterwards. The probe and the hover test refer to the last item, so they must come before
    // any other widget.
    const bool clicked = ImGui::InvisibleButton("##slot", ImVec2(bw, 40));
    UiProbe::RecordLastItem(label);
    const bool hovered = ImGui::IsItemHovered();
    ImGui::PopID();
    const ImVec4 fill = open ? ImVec4(1, 1, 1, 1) : ImVec4(1, 1, 1, hovered ? 0.16f : 0.08f);
    dl->AddRectFilled(p, q, Theme::ToU32(fill, a), 20.0f);
    // Being open takes precedence over being empty: the open slot has dark text on white, and the
    // reddish tint marks empty slots that are not open.
    const ImVec4 ink = open ? ImVec4(0.05f, 0.06f, 0.09f, 1) : filled ? ImVec4(1, 1, 1, 1) : ImVec4(1, 0.59f, 0.59f, 1);
    ImFont* small = Fonts::Small ? Fonts::Small : ImGui::GetFont();
    const ImVec2 ts = small->CalcTextSizeA(small->FontSize, bw, 0.0f, Shaped(label.c_str()));
    // Centres the label but starts it at least 6 from the left edge, so a long one does not begin
    // right at the border.
    dl->AddText(small, small->FontSize, ImVec2(p.x + std::max(6.0f, (bw - ts.x) * 0.5f), p.y + (40 - ts.y) * 0.5f),
                Theme::ToU32(ink, a), Shaped(label.c_str()));
    // The click is handled after the button is painted, so the highlight moves in the next frame.
    if (clicked) OpenPartSlot(s);
  }
  ImGui::Dummy(ImVec2(0, 6));
}

// Suppliers of the open slot.
void CreationApp::DrawPartSuppliers() {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  Creation& c = creation_;
  // The list belongs to the open slot and is empty when nobody offers such a part, in which case a
  // note takes the place of the logos.
  const std::vector<int>& suppliers = c.ComponentTypeCompanies();
  if (suppliers.empty()) {
    Widgets::IconValue(Icon::Info, Theme::Palette::TextDim, Cap("designer.no_supplier").c_str());
  } else {
    Widgets::Caption(c.PartCaption().c_str());
    const float logo = 44.0f;
    for (size_t i = 0; i < suppliers.size(); ++i) {
      if (i) ImGui::SameLine(0, 8);
      ImGui::PushID(static_cast<int>(100 + i));
      const ImVec2 p = ImGui::GetCursorScreenPos();
      const bool clicked = ImGui::InvisibleButton("##supplier", ImVec2(logo + 8, logo + 8));
      const std::string name = Creation::SupplierName(suppliers[i]);
      // An entry without a name is recorded as the player's own company, so the probe has a label
      // to find it by.
      UiProbe::RecordLastItem(name.empty() ? Cap("designer.your_company") : name);
      const bool hovered = ImGui::IsItemHovered();
      ImGui::PopID();
      // The selection is compared by position in the list, matching what ChooseSupplier passes on.
      const bool sel = c.SelCompanyButton() == static_cast<int>(i);
      dl->AddRectFilled(p, ImVec2(p.x + logo + 8, p.y + logo + 8),
                        Theme::ToU32(ImVec4(1, 1, 1,
                                            sel       ? 1.0f
                                            : hovered ? 0.3f
                                                      : 50.0f / 255.0f),
                                     a),
                        12.0f);
      // The mark of 44 sits in a button of 52 with a margin of 4 all round, and the button's
      // brightness shows in that margin.
      DrawSupplierMark(dl, suppliers[i], ImVec2(p.x + 4, p.y + 4), logo, a);
      if (hovered) Widgets::Tooltip(name.c_str());
      if (clicked) ChooseSupplier(static_cast<int>(i));
    }
  }
}

// The chosen supplier's offers for the open slot, with price and tech bar.
void CreationApp::DrawPartOffers(float width, float offersH) {
  // Draws one clickable row per offer in a scrolling child window of the height DrawPartsPage
  // worked out.
  const float a = ImGui::GetStyle().Alpha;
  Creation& c = creation_;
  const std::vector<int>& suppliers = c.ComponentTypeCompanies();
  ImGui::BeginChild("##offers", ImVec2(width - 4, offersH), false, ImGuiWindowFlags_NavFlattened);
  const std::vector<Creation::PartOffer>& offers = c.PartOffers();
  // The note appears when a slot has suppliers but no offers. With no suppliers, DrawPartSuppliers
  // has already said so.
  if (offers.empty() && !suppliers.empty())
    Widgets::IconValue(Icon::Info, Theme::Palette::TextDim, Cap("designer.no_offers").c_str());
  for (size_t i = 0; i < offers.size(); ++i) {
    const Creation::PartOffer& o = offers[i];
    // Inside the child this returns the child's own draw list, so the rows are clipped to it; the
    // parent's list would paint over the rest of the page.
    ImDrawList* odl = ImGui::GetWindowDrawList();
    ImGui::PushID(static_cast<int>(200 + i));
    const float rowW = ImGui::GetContentRegionAvail().x;
    const ImVec2 p = ImGui::GetCursorScreenPos(), q(p.x + rowW, p.y + 54);
    const bool clicked = ImGui::InvisibleButton("##offer", ImVec2(rowW, 54));
    UiProbe::RecordLastItem(o.name);
    const bool hovered = ImGui::IsItemHovered();
    ImGui::PopID();
    const bool sel = c.SelComponentButton() == static_cast<int>(i);
    odl->AddRectFilled(p, q, Theme::ToU32(ImVec4(1, 1, 1, sel ? 50.0f / 255.0f : hovered ? 0.1f : 0.04f), a), 10.0f);
    // A part that does not fit is named in red, but its row still reacts to clicks.
    odl->AddText(ImVec2(p.x + 12, p.y + 6), Theme::ToU32(o.fits ? Theme::Palette::Text : ImVec4(1, 0, 0, 1), a),
                 Shaped(o.name.c_str()));
    odl->AddText(Fonts::Small ? Fonts::Small : ImGui::GetFont(), 0.0f, ImVec2(p.x + 12, p.y + 28),
                 Theme::ToU32(Theme::Palette::TextDim, a), Shaped(o.priceText.c_str()));
    const ImVec2 b0(q.x - 130, p.y + 34), b1(q.x - 12, p.y + 42);
    odl->AddRectFilled(b0, b1, Theme::ToU32(ImVec4(1, 1, 1, 0.08f), a), 3.0f);
    // The bar is 118 wide, so a fill of 0.5 paints 59. The clamp keeps values outside 0 to 1 from
    // running past either end.
    odl->AddRectFilled(b0, ImVec2(b0.x + (b1.x - b0.x) * std::clamp(o.techFill, 0.0f, 1.0f), b1.y),
                       Theme::ToU32(Theme::Palette::Research, a), 3.0f);
    if (clicked) ChoosePart(static_cast<int>(i));
    ImGui::Dummy(ImVec2(0, 2));
  }
  ImGui::EndChild();
}

// The chosen part's details.
void CreationApp::DrawPartDetails(float width, float detailsH) {
  // Paints a title, a bar and a percentage for each detail. The score sets the colour and the fill
  // sets the length, so the two can vary independently.
  const float a = ImGui::GetStyle().Alpha;
  ImGui::BeginChild("##part_details", ImVec2(width - 4, detailsH), false, ImGuiWindowFlags_NavFlattened);
  for (const Creation::PartDetail& d : creation_.PartDetails()) {
    ImDrawList* ddl = ImGui::GetWindowDrawList();
    const float rowW = ImGui::GetContentRegionAvail().x;
    const ImVec2 p = ImGui::GetCursorScreenPos();
    // Reserves the row and gives the probe an item to record, since the text and bars are drawn
    // directly and are not widgets.
    ImGui::Dummy(ImVec2(rowW, 34));
    UiProbe::RecordLastItem(d.title);
    const ImVec4 col = ScoreColor(d.score);
    ddl->AddText(ImVec2(p.x + 4, p.y + 2), Theme::ToU32(Theme::Palette::Text, a), Shaped(d.title.c_str()));
    // The bar ends 60 before the right edge and the percentage begins at 52, which leaves 8
    // between them.
    const ImVec2 b0(p.x + 4, p.y + 24), b1(p.x + rowW - 60, p.y + 30);
    ddl->AddRectFilled(b0, b1, Theme::ToU32(ImVec4(1, 1, 1, 0.08f), a), 3.0f);
    ddl->AddRectFilled(b0, ImVec2(b0.x + (b1.x - b0.x) * std::clamp(d.fill, 0.0f, 1.0f), b1.y), Theme::ToU32(col, a),
                       3.0f);
    ddl->AddText(Fonts::Small ? Fonts::Small : ImGui::GetFont(), 0.0f, ImVec2(p.x + rowW - 52, p.y + 18),
                 Theme::ToU32(col, a), Shaped(d.percent.c_str()));
  }
  ImGui::EndChild();
}

// The heat-cap and count sliders of the open slot, and the disk buttons.
void CreationApp::DrawPartSliders(float width) {
  Creation& c = creation_;
  // One shared row for all four sliders: title and value on top, then minus, slider and plus. It
  // keeps no value itself; each control passes the wanted number to changed, and the next frame
  // reads v afresh.
  const auto slider = [&](const char* id, const std::string& title, const std::string& value, int v, int lo, int hi,
                          auto&& changed) {
    const float h = ImGui::GetFrameHeight();
    ImGui::TextUnformatted(Shaped(title.c_str()));
    ImGui::SameLine(width - ImGui::CalcTextSize(value.c_str()).x - 12);
    ImGui::TextColored(Theme::Palette::Accent, "%s", Shaped(value.c_str()));
    ImGui::PushID(id);
    // Minus works above lo and plus below hi, so the buttons cannot ask for a value outside the
    // range.
    if (Widgets::IconButton("##down", Icon::Minus, h, nullptr, v > lo)) changed(v - 1);
    ImGui::SameLine();
    SliderState s;
    s.minValue = static_cast<float>(lo);
    // Guards against an upper limit below the lower one, which would give the slider an inverted
    // range.
    s.maxValue = static_cast<float>(std::max(hi, lo));
    s.wholeNumbers = true;
    s.value = static_cast<float>(v);
    if (hi > lo) {
      // The position is rounded before it is converted, so 2.9999 counts as 3 and is not cut to 2.
      if (GameSlider("##slider", s, nullptr, nullptr, width - 2 * h - 30, nullptr))
        changed(Num::FloatToInt(std::round(s.value)));
    } else {
      // With a single possible value there is nothing to drag, and an empty space keeps the plus
      // button in its place.
      ImGui::Dummy(ImVec2(width - 2 * h - 30 - ImGui::GetStyle().ItemSpacing.x, h));
    }
    ImGui::SameLine();
    if (Widgets::IconButton("##up", Icon::Plus, h, nullptr, v < hi)) changed(v + 1);
    ImGui::PopID();
  };
  if (c.HeatCapSliderShown()) {
    slider("heat_cap", Cap("designer.heat_cap"), c.HeatCapText(), c.HeatCapSliderValue(), kMinHeatCap, 100,
           [&](int v) { c.MaxHeatReleaseSliderChanged(v); });
  }
  // The slider moves over positions from 0 to RamSliderMax, while the text shows RamNumber. Plus
  // therefore goes one position further, which need not mean one more module.
  if (c.RamSliderShown()) {
    slider("ram_count", Cap("designer.ram_count"), "x" + std::to_string(c.RamNumber()), c.RamSliderValue(), 0,
           c.RamSliderMax(), [&](int v) { c.RAMSliderChanged(v); });
  }
  // The upper limit is held between 1 and 4: a GpuMax of 0 becomes 1 and one of 6 becomes 4.
  if (c.GpuSliderShown()) {
    slider("gpu_count", Cap("designer.gpu_count"), "x" + std::to_string(c.GpuNumber()), c.GpuNumber(), 1,
           std::clamp(c.GpuMax(), 1, 4), [&](int v) { c.GpuSliderChanged(v); });
  }
  if (c.DiskSliderShown()) {
    slider("disk_count", Cap("designer.disk_count"), "x" + std::to_string(c.DisksNumber()), c.DisksNumber(), 1,
           std::max(1, c.DisksMax()), [&](int v) { c.DiskSliderChanged(v); });
    // The count is read after the slider has run, so a change made in this frame already shows the
    // right number of buttons. Disks count from 0 inside and from 1 on the label. This extra row
    // is why DrawPartsPage reserves 112 for disks and 66 for the other sliders.
    for (int i = 0; i < c.DisksNumber(); ++i) {
      if (i) ImGui::SameLine(0, 8);
      const std::string label = Cap("disk") + " " + std::to_string(i + 1);
      const bool sel = c.SelDiskButton() == i;
      if (Widgets::PillButton(label.c_str(), ImVec2(110, 36),
                              sel ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Secondary))
        ChooseDisk(i);
    }
  }
}

// The price haggle with the part's maker, and the way on once every slot is filled.
void CreationApp::DrawPartButtons(float width) {
  Creation& c = creation_;
  // Creation decides when a haggle is possible; the button is left out entirely otherwise, and
  // DrawPartsPage gives its space to the lists.
  if (c.PartnershipButtonEnabled()) {
    if (Widgets::PillButton(Cap("designer.negotiate_price").c_str(), ImVec2(width - 4, 44),
                            Widgets::ButtonKind::Secondary))
      NegotiatePart();
  }
  // The way on to the characteristics is missing until Creation reports the parts as selected, so
  // this button cannot be used to skip an empty slot.
  if (c.ComponentsSelected()) {
    if (Widgets::PillButton(Cap("designer.parts_done").c_str(), ImVec2(width - 4, 44)))
      OpenSection(Creation::SectionCharacteristics);
  }
}
