// The in-game system's browser; see os_browser_app.h.
#include "os/ui/os_browser_app.h"

#include <algorithm>
#include <cmath>

#include "os/ui/os_icons.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "ui_kit/ui_probe.h"

namespace {
// Runs a pretend browser in which entered text leads to a no-internet page. Tab slots, a count and
// a selected index hold the tabs, while one search text is shared by them and swapped as the
// selection moves. Typing, a favourite and a switch to a page tab all go through SearchEnter,
// which makes the selected tab a page and restarts the fade. Draw lays out the strip, then the
// page or the search field, and handles clicks as it goes; after closing a tab or changing the
// page it returns, leaving the result to the next frame.
std::string Cap(const char* key) { return LanguageController::GetCapString(key); }
ImU32 Rgba(int r, int g, int b, int a) { return IM_COL32(r, g, b, a); }

struct Favourite {
  const char* key;
  int icon;  // an app icon to picture it
};
constexpr Favourite kFavourites[] = {{"os_fav_news", 4},  {"os_fav_maps", 11}, {"os_fav_videos", 10},
                                     {"os_fav_music", 7}, {"os_fav_shop", 6},  {"os_fav_games", 12}};

// ImGui hashes the whole label into the item's ID, so the callers' "##" suffix with an index keeps
// two tabs of the same title apart.
bool Button(const std::string& label, ImVec2 a, ImVec2 b) {
  ImGui::SetCursorScreenPos(a);
  const bool clicked =
      ImGui::InvisibleButton(label.c_str(), ImVec2(std::max(1.0f, b.x - a.x), std::max(1.0f, b.y - a.y)));
  UiProbe::RecordLastItem(label);
  return clicked;
}
}  // namespace

int OsBrowserApp::AppIndex() const { return OsApps::kBrowser; }
std::string OsBrowserApp::Title() const { return Cap("web_browser"); }
std::string OsBrowserApp::NewTabTitle() { return Cap("new_tab"); }

void OsBrowserApp::ResetTabs() {
  tabs_ = 1;
  sel_ = 0;
  for (Tab& t : tab_) t = Tab{NewTabTitle(), "", false};
  search_.clear();
  pageFade_ = 0.0f;
}

void OsBrowserApp::OnAppOpened(int appsDesignLevel, bool isLight) {
  designLevel_ = appsDesignLevel;
  isLight_ = isLight;
  // The first tab stays as it was; the others close.
  tabs_ = 1;
  sel_ = 0;
  if (tab_[0].title.empty()) tab_[0].title = NewTabTitle();
}

void OsBrowserApp::OnAppClosed() { ResetTabs(); }

// Empty text does nothing, though spaces count as text. The text moves into the selected tab as
// both title and link, and the field is left empty for a later return to the new tab page.
void OsBrowserApp::SearchEnter() {
  if (search_.empty()) return;
  Tab& t = tab_[static_cast<size_t>(sel_)];
  t.title = search_;
  t.link = search_;
  t.page = true;
  search_.clear();
  pageFade_ = 0.0f;
}

void OsBrowserApp::BackButtonClick() {
  Tab& t = tab_[static_cast<size_t>(sel_)];
  t.title = NewTabTitle();
  // The link goes too, or switching away and back would put the old text in the field.
  t.link.clear();
  t.page = false;
  pageFade_ = 0.0f;
}

void OsBrowserApp::ClickTab(int id) {
  if (id < 0 || id >= tabs_ || id == sel_) return;
  Tab& old = tab_[static_cast<size_t>(sel_)];
  // Text typed on a new tab stays with it.
  const bool blank = std::all_of(search_.begin(), search_.end(), [](char c) { return c == ' '; });
  // `link` has two uses: on a new tab it keeps the unfinished text, on a page the entered one. A
  // page tab is skipped here because its link must survive.
  if (!old.page && !blank) old.link = search_;
  sel_ = id;
  Tab& now = tab_[static_cast<size_t>(sel_)];
  search_ = now.link;
  // Entering the stored link again keeps the page's title and link, clears the field and replays
  // the fade; `sel_` has to be set first, as SearchEnter works on the selected tab.
  if (now.page) {
    SearchEnter();
  }
}

void OsBrowserApp::AddTabClick() {
  if (tabs_ >= kMaxTabs) return;
  tab_[static_cast<size_t>(tabs_)] = Tab{NewTabTitle(), "", false};
  // The count goes up before ClickTab, which refuses an id not below it and also saves the old
  // tab's text.
  ++tabs_;
  ClickTab(tabs_ - 1);
}

void OsBrowserApp::CloseTabClick(int id, OsDesktop& desktop) {
  if (id < 0 || id >= tabs_) return;
  // The last tab is not removed here; the app is asked to close instead, so a selected tab remains
  // for Draw.
  if (tabs_ == 1) {
    desktop.CloseApp(OsApps::kBrowser);
    return;
  }
  // Each tab after the closed one moves one place forward.
  for (int i = id; i + 1 < tabs_; ++i) tab_[static_cast<size_t>(i)] = tab_[static_cast<size_t>(i + 1)];
  --tabs_;
  tab_[static_cast<size_t>(tabs_)] = Tab{NewTabTitle(), "", false};
  // The selection goes to the last tab left; a selected tab behind the
  // closed one moved forward with it.
  const bool selectedGone = sel_ == id;
  // Closing tab 0 of three with tab 2 selected gives index 1, the same tab in its new place and
  // already the last, so the ClickTab below changes nothing. With tab 0 selected and tab 1 closed,
  // ClickTab moves the selection to index 1 and saves tab 0's text first.
  if (sel_ > id) --sel_;
  const int last = tabs_ - 1;
  // ClickTab can't serve when the selected tab is gone: it could store the closed tab's text in
  // the tab that took its index. The new selection's text is loaded directly instead.
  if (selectedGone || sel_ > last) {
    sel_ = last;
    const Tab& now = tab_[static_cast<size_t>(sel_)];
    search_ = now.page ? std::string() : now.link;
  } else {
    ClickTab(last);
  }
}

void OsBrowserApp::FavouriteClick(const std::string& link) {
  search_ = link;
  SearchEnter();
}

void OsBrowserApp::Draw(OsDesktop& desktop, ImVec2 size) {
  const OsAppStyle& st = desktop.Style();
  level_ = std::clamp(desktop.AppLevel(OsApps::kBrowser), 1, 3);
  const float u = st.scale;
  const bool dark = !st.isLight;
  const ImU32 tabColor = dark ? Rgba(255, 255, 255, 15) : Rgba(0, 0, 0, 20);
  const ImU32 tabSelect = dark ? Rgba(255, 255, 255, 40) : Rgba(0, 0, 0, 50);
  const ImU32 fieldBg = dark ? Rgba(255, 255, 255, 20) : Rgba(0, 0, 0, 30);
  const ImU32 ink = dark ? IM_COL32_WHITE : (designLevel_ == 0 ? IM_COL32_BLACK : Rgba(50, 50, 50, 255));
  const ImU32 placeholder = (ink & ~IM_COL32_A_MASK) | (static_cast<ImU32>(170) << IM_COL32_A_SHIFT);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  ImFont* font = ImGui::GetFont();
  const ImVec2 o = ImGui::GetCursorScreenPos();
  float y = o.y;
  // Reaches 1 a quarter of a second after a reset: at 60 frames a second a step is about 0.067, so
  // it takes 15 frames.
  pageFade_ = std::min(1.0f, pageFade_ + ImGui::GetIO().DeltaTime / 0.25f);

  // The tab strip from level 2.
  if (level_ > 1) {
    const float th = (designLevel_ == 2 ? 40 : 50) * u * 0.8f;
    // Divided by the largest number of tabs, not the present one, so tabs keep their width as
    // others open and close; 60 units stay free for the add button.
    const float tw = std::min(250 * u, (size.x - 60 * u) / kMaxTabs);
    const float r = designLevel_ == 2 ? 10 * u : 0.0f;
    dl->AddRectFilled(ImVec2(o.x, y), ImVec2(o.x + size.x, y + th), tabColor, r);
    for (int i = 0; i < tabs_; ++i) {
      const ImVec2 a(o.x + i * tw, y), b(a.x + tw, y + th);
      dl->AddRectFilled(a, b, i == sel_ ? tabSelect : tabColor, r);
      const Tab& t = tab_[static_cast<size_t>(i)];
      // The tab's click area stops 30 units short of its right edge, where the close button
      // begins, so the two don't overlap.
      if (Button(t.title + "##os_tab_" + std::to_string(i), a, ImVec2(b.x - 30 * u, b.y))) ClickTab(i);
      const float fs = 14 * u;
      if (fs >= 3) {
        const std::string shown = t.title.empty() ? NewTabTitle() : t.title;
        dl->PushClipRect(a, ImVec2(b.x - 30 * u, b.y), true);
        dl->AddText(font, fs, ImVec2(a.x + 12 * u, (a.y + b.y - fs) * 0.5f), ink, Shaped(shown.c_str()));
        dl->PopClipRect();
      }
      const ImVec2 c(b.x - 16 * u, (a.y + b.y) * 0.5f);
      dl->AddLine(ImVec2(c.x - 4 * u, c.y - 4 * u), ImVec2(c.x + 4 * u, c.y + 4 * u), ink, 1.6f * u);
      dl->AddLine(ImVec2(c.x + 4 * u, c.y - 4 * u), ImVec2(c.x - 4 * u, c.y + 4 * u), ink, 1.6f * u);
      if (Button(Cap("os_close_tab") + "##os_close_tab_" + std::to_string(i), ImVec2(b.x - 30 * u, a.y), b)) {
        CloseTabClick(i, desktop);
        // The tabs have shifted or the app was asked to close, so the loop's index and `t` may no
        // longer fit; the rest of this frame is skipped.
        return;
      }
    }
    if (tabs_ < kMaxTabs) {
      const ImVec2 a(o.x + tabs_ * tw + 4 * u, y), b(a.x + th, y + th);
      const ImVec2 c((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
      dl->AddLine(ImVec2(c.x - 7 * u, c.y), ImVec2(c.x + 7 * u, c.y), ink, 2 * u);
      dl->AddLine(ImVec2(c.x, c.y - 7 * u), ImVec2(c.x, c.y + 7 * u), ink, 2 * u);
      if (Button(Cap("os_add_tab") + "##os_add_tab", a, b)) AddTabClick();
    }
    y += th + 10 * u;
  }

  // Taken after the strip, because a click there may have changed the selection.
  const Tab& cur = tab_[static_cast<size_t>(sel_)];
  if (cur.page) {
    // Back, and the no-internet page titled with what was entered.
    const ImVec2 ba(o.x, y), bb(o.x + 40 * u, y + 36 * u);
    dl->AddRectFilled(ba, bb, fieldBg, 18 * u);
    const ImVec2 c((ba.x + bb.x) * 0.5f, (ba.y + bb.y) * 0.5f);
    dl->AddLine(ImVec2(c.x + 4 * u, c.y - 7 * u), ImVec2(c.x - 3 * u, c.y), ink, 2.5f * u);
    dl->AddLine(ImVec2(c.x - 3 * u, c.y), ImVec2(c.x + 4 * u, c.y + 7 * u), ink, 2.5f * u);
    // The button isn't submitted until the fade has ended, so a click can't leave the page while
    // it is still appearing.
    if (pageFade_ >= 1.0f && Button(Cap("back") + "##os_browser_back", ba, bb)) {
      BackButtonClick();
      return;
    }
    const float fs = 15 * u;
    if (fs >= 3)
      dl->AddText(font, fs, ImVec2(bb.x + 12 * u, (ba.y + bb.y - fs) * 0.5f), placeholder, Shaped(cur.link.c_str()));
    const ImVec2 mid(o.x + size.x * 0.5f, y + (o.y + size.y - y) * 0.42f);
    const ImU32 pic = dark ? IM_COL32_WHITE : (designLevel_ == 0 ? IM_COL32_BLACK : Rgba(50, 50, 50, 255));
    // Replaces the alpha byte alone: half-way through the fade it is 127.
    const ImU32 faded = (pic & ~IM_COL32_A_MASK) | (static_cast<ImU32>(255 * pageFade_) << IM_COL32_A_SHIFT);
    // A globe with a cut cable.
    const float r = 46 * u;
    dl->AddCircle(mid, r, faded, 40, 3 * u);
    dl->AddLine(ImVec2(mid.x - r, mid.y), ImVec2(mid.x + r, mid.y), faded, 2 * u);
    dl->AddBezierCubic(ImVec2(mid.x, mid.y - r), ImVec2(mid.x - r * 0.7f, mid.y - r * 0.5f),
                       ImVec2(mid.x - r * 0.7f, mid.y + r * 0.5f), ImVec2(mid.x, mid.y + r), faded, 2 * u);
    dl->AddBezierCubic(ImVec2(mid.x, mid.y - r), ImVec2(mid.x + r * 0.7f, mid.y - r * 0.5f),
                       ImVec2(mid.x + r * 0.7f, mid.y + r * 0.5f), ImVec2(mid.x, mid.y + r), faded, 2 * u);
    dl->AddLine(ImVec2(mid.x - r * 1.1f, mid.y + r * 1.1f), ImVec2(mid.x + r * 1.1f, mid.y - r * 1.1f),
                IM_COL32(230, 70, 60, static_cast<int>(255 * pageFade_)), 4 * u);
    const std::string head = Cap("os_no_internet"), hint = Cap("os_no_internet_hint");
    ImFont* bold = Fonts::Bold ? Fonts::Bold : font;
    const float hs = 22 * u, ts = 15 * u;
    if (hs >= 3) {
      const ImVec2 hsz = bold->CalcTextSizeA(hs, FLT_MAX, 0, Shaped(head.c_str()));
      dl->AddText(bold, hs, ImVec2(mid.x - hsz.x * 0.5f, mid.y + r + 20 * u), faded, Shaped(head.c_str()));
      const ImVec2 tsz = font->CalcTextSizeA(ts, FLT_MAX, 0, Shaped(hint.c_str()));
      dl->AddText(font, ts, ImVec2(mid.x - tsz.x * 0.5f, mid.y + r + 52 * u), placeholder, Shaped(hint.c_str()));
    }
    return;
  }

  // A new tab: the search field (raised below the favourites at level 3).
  const float fieldW = std::min(size.x - 20 * u, 620 * u), fieldH = 40 * u;
  // At level 3 the field sits near the top to leave room for the favourites under it; at lower
  // levels it stands 32% down the free height.
  const float fy = level_ >= 3 ? y + 20 * u : y + (o.y + size.y - y) * 0.32f;
  const ImVec2 fa(o.x + (size.x - fieldW) * 0.5f, fy), fb(fa.x + fieldW, fy + fieldH);
  dl->AddRectFilled(fa, fb, fieldBg, fieldH * 0.5f);
  const ImVec2 sc(fa.x + 22 * u, (fa.y + fb.y) * 0.5f);
  dl->AddCircle(ImVec2(sc.x - 2 * u, sc.y - 2 * u), 7 * u, ink, 16, 2 * u);
  dl->AddLine(ImVec2(sc.x + 3 * u, sc.y + 3 * u), ImVec2(sc.x + 8 * u, sc.y + 8 * u), ink, 2 * u);
  ImGui::SetCursorScreenPos(ImVec2(fa.x + 40 * u, fa.y + (fieldH - ImGui::GetFrameHeight()) * 0.5f));
  ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_Text, ink);
  ImGui::PushStyleColor(ImGuiCol_TextDisabled, placeholder);
  ImGui::SetNextItemWidth(std::max(10.0f, fieldW - 56 * u));
  char buf[256];
  const size_t n = std::min(search_.size(), sizeof buf - 1);
  // std::string::copy adds no terminator, so the next line writes it; the text is cut at 255 bytes
  // to leave room.
  search_.copy(buf, n);
  buf[n] = 0;
  const std::string hint = Cap("os_search_hint");
  const bool entered =
      ImGui::InputTextWithHint("##os_search", hint.c_str(), buf, sizeof buf, ImGuiInputTextFlags_EnterReturnsTrue);
  UiProbe::RecordLastItem("##os_search");
  // With EnterReturnsTrue the call reports Enter, while the buffer also changes during typing.
  // Copying it back each frame keeps the typed text, and SearchEnter below needs the newest.
  search_ = buf;
  ImGui::PopStyleColor(3);
  if (entered) {
    SearchEnter();
    return;
  }
  if (level_ < 3) return;
  // The favourites under the field.
  const float tile = 92 * u, gap = 16 * u;
  const int count = static_cast<int>(std::size(kFavourites));
  // A row of n tiles has n - 1 gaps, so one gap is added to the width before dividing. At scale 1
  // and width 500, 516 / 108 gives 4 columns, 416 wide, and the six favourites take (6 + 3) / 4 =
  // 2 rows.
  const int cols = std::max(1, std::min(count, static_cast<int>((size.x + gap) / (tile + gap))));
  const float rowW = cols * tile + (cols - 1) * gap;
  const float panelY = fb.y + 24 * u;
  const ImVec2 pa(o.x + (size.x - rowW) * 0.5f - 14 * u, panelY);
  const int rows = (count + cols - 1) / cols;
  const ImVec2 pb(pa.x + rowW + 28 * u, panelY + rows * (tile + gap) + 14 * u);
  dl->AddRectFilled(pa, pb, fieldBg, 14 * u);
  for (int i = 0; i < count; ++i) {
    // With 4 columns, favourite 5 lands in column 1 of row 1, both counted from 0.
    const ImVec2 a(pa.x + 14 * u + (i % cols) * (tile + gap), panelY + 14 * u + (i / cols) * (tile + gap));
    const ImVec2 b(a.x + tile, a.y + tile);
    const std::string name = Cap(kFavourites[i].key);
    DrawOsAppIcon(dl, kFavourites[i].icon, designLevel_, ImVec2((a.x + b.x) * 0.5f, a.y + 34 * u), 48 * u);
    const float fs = 13 * u;
    if (fs >= 3) {
      const ImVec2 ts = font->CalcTextSizeA(fs, FLT_MAX, 0, Shaped(name.c_str()));
      dl->AddText(font, fs, ImVec2((a.x + b.x - ts.x) * 0.5f, a.y + 68 * u), ink, Shaped(name.c_str()));
    }
    if (Button(name + "##os_fav_" + std::to_string(i), a, b)) {
      // The translated name is what gets entered, so it becomes the tab's title and link.
      FavouriteClick(name);
      return;
    }
  }
}
