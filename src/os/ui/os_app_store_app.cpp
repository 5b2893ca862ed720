// The app store's window; see os_app_store_app.h.
#include "os/ui/os_app_store_app.h"

#include <algorithm>
#include <string>

#include "os/os_look.h"
#include "os/ui/os_apps2_widgets.h"
#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

using namespace OsApps2;

int OsAppStoreApp::AppIndex() const { return OsApps::kAppStore; }
std::string OsAppStoreApp::Title() const { return LanguageController::GetString("os_store_title"); }

// The store opens at the level the desktop gives this app.
void OsAppStoreApp::Opened(OsDesktop& desktop) { store.Open(desktop.AppLevel(OsApps::kAppStore)); }

void OsAppStoreApp::Tick(float dt) { store.Update(dt); }

namespace {
// A button wide enough for its text with the usual margins, and never
// narrower than `minimum`: the longer words of some languages must fit.
float ButtonWidth(const OsAppStyle& s, const std::string& text, float minimum) {
  // At scale 1 a text 60 wide needs 84, so a minimum of 110 wins; a text 100 wide gets 124. The
  // text is measured shaped, since shaping can change its width.
  return std::max(minimum, ImGui::CalcTextSize(Shaped(text)).x + 24 * s.scale);
}

// The row's Open and Remove buttons share its controls' width equally.
float RowControlsWidth(const OsAppStyle& s) {
  // Both buttons take the wider word's width, because DrawInstallControls splits the space evenly.
  // If the wider needs 90, the result is 186, and (186 - 6) / 2 gives 90 back. Short words stop at
  // 150, or 72 each.
  const float button = std::max(ButtonWidth(s, LanguageController::GetString("os_store_open"), 0),
                                ButtonWidth(s, LanguageController::GetString("os_store_remove"), 0));
  return std::max(150 * s.scale, 2 * button + 6 * s.scale);
}
}  // namespace

void OsAppStoreApp::DrawCategories(const OsAppStyle& s) {
  for (int c = 0; c < OsAppStore::kCategoryCount; ++c) {
    if (c > 0) ImGui::SameLine();
    const std::string name = OsAppStore::CategoryName(c);
    const std::string label = name + "##category";
    if (TextButton(label.c_str(), ImVec2(ButtonWidth(s, name, 110 * s.scale), 30 * s.scale), s,
                   store.SelectedCategory() == c))
      store.SelectCategory(c);
  }
}

// Get (the price), the bar while installing, then Open and Remove.
void OsAppStoreApp::DrawInstallControls(const OsAppStyle& s, int id, const char* suffix, float width, bool removable) {
  // The id and suffix go into every label after ##, so equal words in different rows, or in a row
  // and on the information page, stay separate buttons.
  const std::string n = std::to_string(id) + suffix;
  const ImVec2 button(width, 30 * s.scale);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Only one set of buttons is drawn at a time, and Get comes first: while it is still fading out,
  // Open and Remove wait. The bar below is tested separately and can overlap either fade.
  if (store.GetButtonAlpha(id) > 0.01f) {
    if (TextButton((OsAppStore::PriceText(id) + "##get" + n).c_str(), button, s, false, true, store.GetButtonAlpha(id)))
      store.Install(id);
  } else if (store.InstalledButtonsAlpha(id) > 0.01f) {
    // The row offers Open and Remove, the information page Open alone.
    const float open = removable ? (width - 6 * s.scale) * 0.5f : width;
    const float a = store.InstalledButtonsAlpha(id);
    TextButton((LanguageController::GetString("os_store_open") + "##open" + n).c_str(), ImVec2(open, button.y), s,
               false, true, a);  // opening an installed app does nothing in this system
    if (removable) {
      ImGui::SameLine(0, 6 * s.scale);
      if (TextButton((LanguageController::GetString("os_store_remove") + "##remove" + n).c_str(),
                     ImVec2(open, button.y), s, false, false, a))
        store.Remove(id);
    }
  } else {
    // Holds the buttons' space while only the bar shows, so that whatever follows does not move.
    ImGui::Dummy(button);
  }
  const float bar = store.BarAlpha(id);
  if (bar > 0.01f) {
    // Placed from the saved corner, as the cursor has moved past the buttons by now. The bar is 6
    // reference pixels thick, centred on the button's height.
    const float y = at.y + button.y * 0.5f;
    // Masking off the top byte clears only the alpha, so the fill fades in from a transparent
    // accent without passing through another hue.
    DrawBar(dl, ImVec2(at.x, y - 3 * s.scale), ImVec2(at.x + width, y + 3 * s.scale), store.Fill(id),
            Shade(s, 50 * bar), MixColor(s.accent & 0x00FFFFFF, s.accent, bar));
  }
}

void OsAppStoreApp::DrawRow(const OsAppStyle& s, int id, float width) {
  // The id is used directly as an index with no range check. DrawClient passes ids from 0 up to
  // kAppCount, so the catalogue must hold at least that many entries.
  const OsStoreEntry& app = OsAppStore::Catalogue()[static_cast<size_t>(id)];
  const float h = 70 * s.scale, pad = 10 * s.scale, logo = h - 2 * pad;
  const ImVec2 p = ImGui::GetCursorScreenPos();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled(p, ImVec2(p.x + width, p.y + h), Shade(s, 20), Rounding(s, 8));
  const float controls = RowControlsWidth(s);
  // The row itself opens the information page (from level 2).
  const std::string hit = std::string(app.title) + "##row" + std::to_string(id);
  // The row's clickable area stops short of the controls, so a click on Get, Open or Remove does
  // not also open the page.
  if (HitArea(hit.c_str(), ImVec2(width - controls - 2 * pad, h))) store.OpenInfo(id);
  DrawStoreLogo(dl, ImVec2(p.x + pad, p.y + pad), logo, id, s.appsDesignLevel == 0);
  const float tx = p.x + pad * 2 + logo;
  dl->AddText(ImVec2(tx, p.y + pad + 2 * s.scale), TextColor(s), Shaped(app.title));
  // The text is cut to end one pad before the controls. At scale 1, a row 600 wide with 150 of
  // controls starts its text at 70 and allows 360, so it ends at 430 and the controls begin at
  // 440.
  const std::string info = Widgets::FitText(ImGui::GetFont(), ImGui::GetFontSize(), store.AdditionalInfo(id),
                                            width - controls - (tx - p.x) - 2 * pad);
  dl->AddText(ImVec2(tx, p.y + h * 0.5f + 2 * s.scale), TextColor(s, s.appsDesignLevel > 0 ? 200.0f / 255 : 1),
              Shaped(info.c_str()));
  ImGui::SetCursorScreenPos(ImVec2(p.x + width - controls - pad, p.y + (h - 30 * s.scale) * 0.5f));
  DrawInstallControls(s, id, "", controls, true);
  // The empty item commits the gap under the row, so the list's scroll height counts it and the
  // next row is laid out below it.
  ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + h + 8 * s.scale));
  ImGui::Dummy(ImVec2(width, 0));
}

void OsAppStoreApp::DrawInfoPage(const OsAppStyle& s, ImVec2 size) {
  // Read once, before the back button: a click there closes the page in the store, but the rest of
  // this frame still draws with a valid id.
  const int id = store.InfoId();
  const OsStoreEntry& app = OsAppStore::Catalogue()[static_cast<size_t>(id)];
  const float pad = 20 * s.scale;
  if (TextButton((LanguageController::GetString("os_store_back") + "##storeBack").c_str(), ImVec2(0, 0), s))
    store.CloseInfo();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const float logo = 110 * s.scale;
  DrawStoreLogo(dl, ImVec2(p.x + pad, p.y + pad * 0.5f), logo, id, s.appsDesignLevel == 0);
  const float tx = p.x + pad * 2 + logo;
  ImGui::SetCursorScreenPos(ImVec2(tx, p.y + pad * 0.5f));
  ImGui::PushStyleColor(ImGuiCol_Text, TextColor(s));
  ScaleAppText(s, 1.4f);
  ImGui::TextUnformatted(Shaped(app.title));
  ScaleAppText(s);
  ImGui::PopStyleColor();
  // Each text item sends the cursor back to the window's left edge, so x is set again beside the
  // logo while y is kept.
  ImGui::SetCursorScreenPos(ImVec2(tx, ImGui::GetCursorScreenPos().y));
  ImGui::PushStyleColor(ImGuiCol_Text, TextColor(s, s.appsDesignLevel > 0 ? 200.0f / 255 : 1));
  ImGui::TextUnformatted(Shaped(store.AdditionalInfo(id).c_str()));
  ImGui::PopStyleColor();
  ImGui::SetCursorScreenPos(ImVec2(tx, ImGui::GetCursorScreenPos().y + 6 * s.scale));
  DrawInstallControls(s, id, "page", 180 * s.scale, false);
  ImGui::SetCursorScreenPos(ImVec2(p.x + pad, p.y + logo + pad));
  // Plain wrapping, which also breaks Chinese text between its characters
  // and lines a right-to-left paragraph up at the right.
  const std::string description = OsAppStore::Description(id);
  // The wrap position is measured inside the window, hence GetCursorPosX and not the screen
  // position. The cursor already stands one pad in, so taking off two leaves a pad at the right:
  // 560 of text in a width of 600.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + size.x - 2 * pad);
  TextShaping::TextWrapped(description, ImGui::ColorConvertU32ToFloat4(TextColor(s, 200.0f / 255)));
  ImGui::PopTextWrapPos();
  UiProbe::RecordLastItem(description + "##storeDescription", false);  // shown to tests; takes no clicks
}

void OsAppStoreApp::DrawClient(const OsAppStyle& s, ImVec2 size) {
  // A negative id means no page is open. An open page replaces the categories and the list
  // altogether.
  if (store.InfoId() >= 0) {
    DrawInfoPage(s, size);
  } else {
    if (store.HasCategories()) DrawCategories(s);
    // The list scrolls in its own child, so the category buttons above it stay in place.
    ImGui::BeginChild("##storeList", ImVec2(0, 0), false);
    const float width = ImGui::GetContentRegionAvail().x - 4 * s.scale;
    for (int id = 0; id < OsAppStore::kAppCount; ++id)
      if (store.Shown(id)) DrawRow(s, id, width);
    ImGui::EndChild();
  }
}

OsAppPtr MakeOsAppStoreApp() { return std::make_unique<OsAppStoreApp>(); }
