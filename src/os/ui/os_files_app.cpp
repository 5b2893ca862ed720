// The file explorer's window; see os_files_app.h.
#include "os/ui/os_files_app.h"

#include <algorithm>
#include <string>

#include "os/os_look.h"
#include "os/ui/os_apps2_widgets.h"
#include "platform/ui/text_shaping.h"
#include "state/custom_math.h"
#include "state/language_controller.h"
#include "ui_kit/widgets.h"

using namespace OsApps2;

namespace {
// Draws a file tree as up to three linked parts: a folder pane, a bar of section buttons and the
// listing they control. The parts share only `tree`: clicks change its selection, mode or marks,
// and the listing draws whatever rows it then holds. Opened sets the tree's level, which decides
// the parts DrawClient lays out, and Tick passes the frame time on to the tree. The pane and bar
// are drawn before the listing because they set the room left for it.
constexpr float kPaneWidth = 250.0f;
constexpr float kRowHeight = 50.0f;
constexpr ImU32 kFavouriteColor = IM_COL32(255, 190, 40, 255);
// The sections bar's tooltips: favourites, then the six file types.
const char* const kSectionKeys[OsFileTree::kTypeCount] = {"os_files_favourites", "os_files_images", "os_files_texts",
                                                          "os_files_music",      "os_files_videos", "os_files_apps",
                                                          "os_files_archives"};

// Design level 2 uses plain white in either theme. The callers pass the same level test to
// DrawFileIcon, so the two must change together.
ImU32 IconTint(const OsAppStyle& s) { return s.appsDesignLevel == 2 ? IM_COL32(255, 255, 255, 255) : TextColor(s); }
}  // namespace

std::string OsFileSizeText(std::string_view kept) {
  std::string size(kept);
  // The comma becomes a point first because LocalDecimals puts in the player's own separator at
  // the end: "1,21mb" turns into "1.21mb", then "1.21 MB", and in German "1,21 MB".
  std::replace(size.begin(), size.end(), ',', '.');
  // The length test keeps size() - 2 from wrapping round on very short texts, which would make
  // compare throw. A text without the "mb" ending keeps its unit as it is.
  if (size.size() > 2 && size.compare(size.size() - 2, 2, "mb") == 0) size.replace(size.size() - 2, 2, " MB");
  return CustomMath::LocalDecimals(size);
}

int OsFilesApp::AppIndex() const { return OsApps::kFiles; }
std::string OsFilesApp::Title() const { return LanguageController::GetString("os_files_title"); }
void OsFilesApp::Opened(OsDesktop& desktop) { tree.Open(std::max(1, desktop.AppLevel(OsApps::kFiles))); }

void OsFilesApp::Tick(float dt) { tree.Update(dt); }

void OsFilesApp::DrawPane(const OsAppStyle& s, float height) {
  // The pane is 10 units narrower than its 250-unit column, which leaves the gap before the
  // listing.
  ImGui::BeginChild("##folderPane", ImVec2(kPaneWidth * s.scale - 10 * s.scale, height), false);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Rows are 240 units wide less 40 a layer, in whatever width the scroll bar leaves.
  const float unit = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ScrollbarSize) / 240.0f;
  for (int k = 0; k < OsFileTree::kFolderCount; ++k) {
    const OsFileEntry& folder = OsFileTree::Entries()[static_cast<size_t>(OsFileTree::FolderEntry(k))];
    // Indent and width add up to 240 units, so the right edges line up: layer 2 is indented by 80
    // and is 160 wide.
    const float indent = 40.0f * static_cast<float>(folder.layer) * unit;
    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    const ImVec2 p(cursor.x + indent, cursor.y);
    const ImVec2 size((240.0f - 40.0f * static_cast<float>(folder.layer)) * unit, 30 * s.scale);
    ImGui::SetCursorScreenPos(p);
    const std::string label = std::string(folder.name) + "##folder" + std::to_string(k);
    if (HitArea(label.c_str(), size)) tree.ClickFolder(k);
    // Read after the click is handled, so a newly chosen folder can be highlighted in the same
    // frame.
    const bool selected = tree.SelectedFolder() == k;
    const ImU32 base = s.isLight ? IM_COL32(255, 255, 255, 255) : IM_COL32(255, 255, 255, 20);
    const ImU32 chosen = s.isLight ? IM_COL32(200, 200, 200, 255) : IM_COL32(255, 255, 255, 50);
    dl->AddRectFilled(p, ImVec2(p.x + size.x, p.y + size.y), selected ? chosen : base,
                      s.appsDesignLevel == 0 ? 0.0f : 6 * s.scale);
    DrawFileIcon(dl, ImVec2(p.x + 4 * s.scale, p.y + 3 * s.scale), size.y - 6 * s.scale, OsFileType::Folder,
                 IconTint(s), s.appsDesignLevel == 2);
    const std::string name =
        Widgets::FitText(ImGui::GetFont(), ImGui::GetFontSize(), folder.name, size.x - size.y - 8 * s.scale);
    dl->AddText(ImVec2(p.x + size.y + 4 * s.scale, p.y + (size.y - ImGui::GetFontSize()) * 0.5f), TextColor(s),
                Shaped(name.c_str()));
    // Goes back to the unindented left edge; starting from p.x would add this folder's indent to
    // the next one's.
    ImGui::SetCursorScreenPos(ImVec2(cursor.x, p.y + size.y + 4 * s.scale));
  }
  ImGui::Dummy(ImVec2(1, 1));
  ImGui::EndChild();
}

void OsFilesApp::DrawSections(const OsAppStyle& s, float width) {
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const float h = 40 * s.scale;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled(p, ImVec2(p.x + width, p.y + h),
                    s.isLight ? IM_COL32(255, 255, 255, 255) : IM_COL32(255, 255, 255, 20),
                    s.appsDesignLevel == 0 ? 0.0f : 6 * s.scale);
  // Section 0 is the favourites; the others are cast straight to OsFileType, so the order of the
  // keys must follow that enum.
  for (int id = 0; id < OsFileTree::kTypeCount; ++id) {
    const ImVec2 at(p.x + 6 * s.scale + static_cast<float>(id) * (h + 4 * s.scale), p.y + 3 * s.scale);
    ImGui::SetCursorScreenPos(at);
    const std::string label = LanguageController::GetString(kSectionKeys[id]) + "##fileSection";
    if (HitArea(label.c_str(), ImVec2(h - 6 * s.scale, h - 6 * s.scale))) tree.ClickSection(id);
    // Kept now because the hover test refers to the last item submitted, while the tooltip comes
    // after the drawing.
    const bool hovered = ImGui::IsItemHovered();
    // The section number alone is not enough: the button is marked only while the listing really
    // shows a section.
    if (tree.ListingMode() == OsFileTree::Mode::Section && tree.Section() == id)
      dl->AddRectFilled(at, ImVec2(at.x + h - 6 * s.scale, at.y + h - 6 * s.scale), Shade(s, 40), 6 * s.scale);
    if (id == 0) {
      const ImVec2 c(at.x + (h - 6 * s.scale) * 0.5f, at.y + (h - 6 * s.scale) * 0.5f);
      DrawStar(dl, c, h * 0.32f, s.appsDesignLevel == 2 ? kFavouriteColor : IconTint(s), true);
    } else {
      DrawFileIcon(dl, ImVec2(at.x + 2 * s.scale, at.y + 2 * s.scale), h - 10 * s.scale, static_cast<OsFileType>(id),
                   IconTint(s), s.appsDesignLevel == 2);
    }
    // The text goes in through "%s" so that a percent sign in a translation is not read as a
    // format.
    if (hovered) ImGui::SetTooltip("%s", Shaped(LanguageController::GetString(kSectionKeys[id]).c_str()));
  }
  ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + h + 8 * s.scale));
}

void OsFilesApp::DrawListing(const OsAppStyle& s, ImVec2 size) {
  ImGui::BeginChild("##fileListing", size, false);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float width = ImGui::GetContentRegionAvail().x - 4 * s.scale;
  const auto& rows = tree.Rows();
  // Hidden rows stay in Rows, so the empty message depends on whether a row was drawn and not on
  // the size of the list.
  bool any = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    const OsFileTree::Row& row = rows[i];
    if (!row.shown) continue;
    any = true;
    const OsFileEntry& e = OsFileTree::Entries()[static_cast<size_t>(row.entry)];
    // A negative value means the row is not collapsing and has its full height. Otherwise the
    // seconds become a fraction: half of kCollapseSeconds gives 0.5, and the 44-unit row is 22
    // high.
    const float collapse = row.collapse >= 0 ? row.collapse / OsFileTree::kCollapseSeconds : 1.0f;
    const float h = (kRowHeight - 6) * s.scale * collapse;
    const ImVec2 p = ImGui::GetCursorScreenPos();
    const std::string name = tree.ListingMode() == OsFileTree::Mode::Flat ? OsFileTree::FlatLabel(row.entry) : e.name;
    const bool hasMark = tree.Level() >= 3;
    // The mark sits left of the size text, or near the right edge when the size starts with '?'
    // and is not drawn.
    const float markX = p.x + width - (e.size[0] == '?' ? 30.0f : 135.0f) * s.scale;
    const std::string label = name + "##file" + std::to_string(i);
    // The row's area ends 16 units before the mark's centre and the mark's area begins 12 before
    // it, so they never share a click. In a 600-unit row with a size, the mark is at 465, the
    // row's area ends at 449 and the mark's starts at 453.
    if (HitArea(label.c_str(), ImVec2(hasMark ? markX - p.x - 16 * s.scale : width, h)))
      tree.ClickRow(static_cast<int>(i));
    // Icon and text keep their full-height positions while the row shrinks, so the clip cuts off
    // what hangs below. The pop further down must keep the same condition.
    if (collapse < 1) dl->PushClipRect(p, ImVec2(p.x + width, p.y + h), true);
    dl->AddRectFilled(p, ImVec2(p.x + width, p.y + h),
                      Shade(s, ImGui::IsItemHovered() ? 40.0f
                               : s.isLight            ? 30.0f
                                                      : 20.0f),
                      s.appsDesignLevel == 0 ? 0.0f : 6 * s.scale);
    const float icon = 32 * s.scale;
    DrawFileIcon(dl, ImVec2(p.x + 8 * s.scale, p.y + (kRowHeight - 6) * s.scale * 0.5f - icon * 0.5f), icon, e.type,
                 IconTint(s), s.appsDesignLevel == 2);
    const float textY = p.y + ((kRowHeight - 6) * s.scale - ImGui::GetFontSize()) * 0.5f;
    // The name stops where its neighbour begins: in that 600-unit row it starts at 50 and may be
    // 403 wide, ending at 453. Without marks it ends short of the size text.
    const std::string shown =
        Widgets::FitText(ImGui::GetFont(), ImGui::GetFontSize(), name,
                         (hasMark ? markX : p.x + width - 110 * s.scale) - p.x - icon - 30 * s.scale);
    dl->AddText(ImVec2(p.x + icon + 18 * s.scale, textY), TextColor(s), Shaped(shown.c_str()));
    if (e.size[0] != '?')
      dl->AddText(ImVec2(p.x + width - 100 * s.scale, textY), TextColor(s, 0.7f), Shaped(OsFileSizeText(e.size)));
    if (collapse < 1) dl->PopClipRect();
    if (hasMark) {
      // The star is drawn after the clip is gone, so its size and click area are scaled by
      // `collapse` themselves.
      ImGui::SetCursorScreenPos(ImVec2(markX - 12 * s.scale, p.y + h * 0.5f - 12 * s.scale));
      const std::string mark = "##favourite" + std::to_string(i);
      if (HitArea(mark.c_str(), ImVec2(24 * s.scale, 24 * s.scale * collapse)))
        tree.ToggleFavourite(static_cast<int>(i));
      const bool favourite = tree.IsFavourite(row.entry);
      DrawStar(dl, ImVec2(markX, p.y + h * 0.5f), 10 * s.scale * collapse,
               favourite ? kFavouriteColor : (s.isLight ? IM_COL32(0, 0, 0, 30) : IM_COL32(255, 255, 255, 20)), true);
    }
    // The gap shrinks along with the row, so the rows below slide up without a jump at the end.
    ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + h + 6 * s.scale * collapse));
  }
  if (!any) {
    ImGui::PushStyleColor(ImGuiCol_Text, TextColor(s, 0.6f));
    ImGui::TextUnformatted(Shaped(LanguageController::GetString("os_files_empty").c_str()));
    ImGui::PopStyleColor();
  }
  ImGui::Dummy(ImVec2(1, 1));
  ImGui::EndChild();
}

void OsFilesApp::DrawClient(const OsAppStyle& s, ImVec2 size) {
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  float left = 0;
  if (tree.Level() >= 2) {
    DrawPane(s, size.y);
    left = kPaneWidth * s.scale;
  }
  // A finished child window leaves the cursor beneath it, so the cursor is put back at the top,
  // beside the pane.
  ImGui::SetCursorScreenPos(ImVec2(origin.x + left, origin.y));
  float top = 0;
  if (tree.Level() >= 3) {
    DrawSections(s, size.x - left);
    top = ImGui::GetCursorScreenPos().y - origin.y;
  }
  ImGui::SetCursorScreenPos(ImVec2(origin.x + left, origin.y + top));
  // At level 3 and scale 1, an 800 by 500 client area leaves 550 by 452: 250 goes to the pane, and
  // 48 to the bar with its gap.
  DrawListing(s, ImVec2(size.x - left, size.y - top));
}

OsAppPtr MakeOsFilesApp() { return std::make_unique<OsFilesApp>(); }
