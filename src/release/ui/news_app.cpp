// The news app's screens: the feed, the item view and the rival-product
// preview's state; the drawing of the feed and the item view. The preview's
// drawing is in news_preview.cpp.
#include "release/ui/news_app.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "designer/product_formulas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "release/text_format.h"
#include "release/ui/release_art.h"
#include "shell/app_table.h"
#include "shell/ui_controller.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "ui_kit/builtin_logos.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {

// Runs the news app: a feed on the left, the chosen item on the right, and a preview of a rival's
// product that takes the place of both. OpenNew turns the stored record of an item into title,
// text and product lines, and a click on a rival's line opens the preview through
// OpenComponentPreview. Requests from outside are first stored in fields and carried out by Open.
// Product numbers from the records are checked against the stored counts before use, since an item
// may name a product that is not there.
std::string Key(const char* name, int i) { return std::string(name) + std::to_string(i); }
std::string Cap(const char* key) { return LanguageController::GetCapString(key); }
bool ValidKind(int k) { return k >= 0 && k < Variables::KIND_COUNT; }
// The player's own company is written as -1 and so does not count as a rival.
bool ValidRival(int c) { return c >= 0 && c < Data::COMPANY_COUNT; }
// The clamp makes the lookup valid for a bad kind too, so callers may take the key before they
// check the kind: -1 gives the key of kind 0, 12 that of kind 9.
const std::string& KindKey(int k) { return Variables::OfficeKeys[static_cast<size_t>(std::clamp(k, 0, 9))]; }

// Whether the catalogue holds product `id` of a rival.
bool RivalProductExists(int kind, int company, int id) {
  return ValidKind(kind) && ValidRival(company) && id >= 0 && id < Data::GetComponentsNumber(kind, company);
}

// An unknown key gives -1, which RivalProductExists then turns down.
int KindOfKey(const std::string& key) {
  for (int k = 0; k < Variables::KIND_COUNT; ++k)
    if (Variables::OfficeKeys[static_cast<size_t>(k)] == key) return k;
  return -1;
}

// The line break separates the name from the price and rating; DrawItemView splits the title there
// to draw two lines in different colours.
std::string LineTitle(const std::string& name, int64_t price, float rating) {
  return name + "\n" + CustomMath::Money(price) + "  |  " + CustomMath::DecimalText(CustomMath::Round(rating, 1)) +
         "\xE2\x98\x85";
}

// A negative number means the player's company, and a number past the last rival gives an empty
// name.
std::string CompanyName(int company) {
  if (company < 0) return Data::GetString("CompanyName", "");
  return ValidRival(company) ? Data::COMPANY_NAMES[static_cast<size_t>(company)] : std::string();
}

}  // namespace

NewsApp::NewsApp() {
  appID = AppTable::kNews;
  appKey = std::string(AppTable::TitleKey(AppTable::kNews));
  hasInfoPanel = true;
  Instance = this;
}

NewsApp::~NewsApp() {
  // Cleared only while it still points here, so destroying an old app does not unset a newer one.
  if (Instance == this) Instance = nullptr;
}

void NewsApp::Start() {
  App::Start();
  feed.GenerateNews();
}

// Carries out what OpenNewFromMenu or OpenComponentPreviewFromMenu has left, the item before the
// preview. Each request is cleared as it is taken, so opening the app without one leaves the last
// view as it was. The other view is closed because Draw shows an open preview in place of the feed
// and item.
void NewsApp::Open() {
  if (_newFromMenu >= 0) {
    previewOpen = false;
    OpenNew(_newFromMenu);
    _newFromMenu = -1;
  } else if (_openMenuPreview) {
    newOpen = false;
    _openMenuPreview = false;
    OpenComponentPreview(_officeID, _companyID, _id, 0, 1, true);
  }
}

void NewsApp::OpenInfo() {
  lastNewInfoText.clear();
  // The stored number is one past the newest item: 5 means that item 4 is shown. With 0 there is
  // no item, and the text stays empty, which DrawInfo replaces by the "news_empty" caption.
  const int i = Data::GetInt("NewId", 0) - 1;
  if (i < 0) return;
  const NewsFeedItem item = feed.Initialize(i);
  lastNewInfoText = item.date + "  ||  " + item.title;
}

void NewsApp::DrawInfo() {
  ImGui::TextUnformatted(Shaped(lastNewInfoText.empty() ? Cap("news_empty").c_str() : lastNewInfoText.c_str()));
}

// ---- Item view ----------------------------------------------------------------

void NewsApp::OpenNew(int id) {
  _selNew = id;
  newOpen = true;
  newDate = Data::GetString(Key("NewDate", id), "");
  // The former item's content is cleared before the switch, so an unknown type or an invalid
  // company shows the date without old text or lines.
  newTitle.clear();
  newText.clear();
  lines.clear();
  _newComponents.clear();
  newLogoCompany = -1;
  switch (Data::GetInt(Key("NewType", id), 0)) {
    case 0: {
      const int c = Data::GetInt(Key("NewCompany", id), 0);
      if (!ValidRival(c)) break;
      _companyID = c;
      newLogoCompany = c;
      for (const std::string& entry : Data::GetStringArray(Key("NewComponents", id))) {
        // An entry is a kind's key, a semicolon and a product number: "Cpu;3" is product 3 of that
        // kind. Entries without a semicolon are skipped.
        const size_t semi = entry.find(';');
        if (semi == std::string::npos) continue;
        const int kind = KindOfKey(entry.substr(0, semi));
        int m = -1;
        try {
          // stoi throws when there is no number or it does not fit an int; -1 then fails the check
          // below, and one bad entry does not stop the others.
          m = std::stoi(entry.substr(semi + 1));
        } catch (...) {
          m = -1;
        }
        // A product the catalogue does not hold is left out.
        if (!RivalProductExists(kind, c, m)) continue;
        const NewsComponent& r = Data::GetNewComponent(kind, c, m);
        _newComponents.push_back({kind, c, m, LineTitle(r.name, r.price, r.rating)});
      }
      if (!_newComponents.empty()) {
        _officeID = _newComponents.front().kind;
        _id = _newComponents.front().id;
      }
      const std::string company = CompanyName(c);
      newTitle = TextFormat::FormatOrRaw(Cap("presentation"), {company});
      std::string names;
      for (const ProductLine& l : _newComponents) {
        const NewsComponent& r = Data::GetNewComponent(l.kind, c, l.id);
        names += (names.empty() ? "" : ", ") + r.name;
      }
      // The singular sentence takes no count. Other numbers, 0 among them, choose their wording
      // through CountKey.
      if (_newComponents.size() == 1)
        newText = TextFormat::FormatOrRaw(Cap("company_presented_product"), {company, names});
      else
        newText = TextFormat::FormatOrRaw(LanguageController::GetCapString(LanguageController::CountKey(
                                              "presented_products", static_cast<int64_t>(_newComponents.size()))),
                                          {company, std::to_string(_newComponents.size()), names});
      // The text names all the products, but at most kLines of them get a line. Line j is product
      // j of _newComponents, which lets a click pass its index straight to OpenComponentPreview.
      for (size_t j = 0; j < _newComponents.size() && j < kLines; ++j) lines.push_back(_newComponents[j]);
      break;
    }
    case 1: {
      const std::string company = CompanyName(-1);
      const std::vector<int32_t> offices = Data::GetIntArray(Key("NewOfficeIDs", id));
      const std::vector<int32_t> ids = Data::GetIntArray(Key("NewComponentIDs", id));
      std::string names;
      int count = 0;
      // Offices and product numbers are parallel arrays; the loop ends with the shorter one.
      for (size_t j = 0; j < offices.size() && j < ids.size(); ++j) {
        const int kind = offices[j];
        const std::string& K = KindKey(kind);
        // A product number the company never made is left out.
        if (!ValidKind(kind) || ids[j] < 0 || ids[j] >= Data::GetInt(K + "Amount", 0)) continue;
        const std::string n = std::to_string(ids[j]);
        const std::string name = Data::GetString(K + "Name" + n, "");
        names += (names.empty() ? "" : ", ") + name;
        ++count;
        // Products past the limit still count and are named in the text. Company -1 marks the line
        // as the player's own, which DrawItemView makes unclickable.
        if (static_cast<int>(lines.size()) < kLines)
          lines.push_back({kind, -1, ids[j],
                           LineTitle(name, Data::GetInt(K + "Price" + n, 0), Data::GetFloat(K + "Rating" + n, 0))});
      }
      newTitle = TextFormat::FormatOrRaw(Cap("presentation"), {company});
      newText = TextFormat::FormatOrRaw(
          LanguageController::GetCapString(LanguageController::CountKey("presented_products", count)),
          {company, std::to_string(count), names});
      break;
    }
    case 2: {
      const int c = Data::GetInt(Key("NewCompany", id), -1);
      // An invalid company becomes -1, so both the logo and the name in the text fall back to the
      // player's.
      newLogoCompany = ValidRival(c) ? c : -1;
      newTitle = Cap("new_ram_type_title");
      newText = TextFormat::FormatOrRaw(
          Cap("new_ram_type_text"),
          {CompanyName(newLogoCompany), Data::ComponentStringValue(3, 0, Data::GetInt(Key("NewRAMType", id), 0))});
      break;
    }
    default:
      break;
  }
}

void NewsApp::CloseNew() { newOpen = false; }

void NewsApp::OpenNewFromMenu(int newID) {
  // The request is stored before the app is asked to open, because Open looks for it there.
  _newFromMenu = newID;
  if (UIController::Instance) UIController::Instance->OpenMarketApp(appID);
}

// ---- Preview state ------------------------------------------------------------

void NewsApp::OpenComponentPreview(int j, bool openPanel) {
  if (j < 0 || j >= static_cast<int>(_newComponents.size())) return;
  // Marks the preview as opened from an item: paging is then allowed, and ClosePreview returns to
  // the item instead of closing the app. The company is the one OpenNew has set.
  _previewFromApp = true;
  _openedPreview = j;
  const ProductLine& l = _newComponents[static_cast<size_t>(j)];
  OpenComponentPreview(l.kind, _companyID, l.id, j, static_cast<int>(_newComponents.size()), openPanel);
}

// Used for the first opening and for paging. A page change passes openPanel as false, which leaves
// previewOpen and the power state alone at this point.
void NewsApp::OpenComponentPreview(int officeID, int company, int id, int pageIndex, int pages, bool openPanel) {
  _companyID = company;
  _id = id;
  _officeID = officeID;
  if (openPanel) {
    previewOpen = true;
    preview_.power.Reset();
  }
  page = pageIndex;
  maxPage = pages;
  previewValid = RivalProductExists(officeID, company, id);
  // preview_ is left untouched here and may still hold the product shown before, so previewValid
  // has to be checked before it is used.
  if (!previewValid) {
    // Nothing to show of a product that no longer exists.
    _previewComponent = NewsComponent{};
    return;
  }
  _previewComponent = Data::GetNewComponent(officeID, company, id);
  // The list opens on the product with its info section, screens off.
  preview_.OpenAppComponent(officeID, id, company);
}

void NewsApp::OpenComponentPreviewFromMenu(int officeID, int id, int company) {
  _openMenuPreview = true;
  // Without an item behind it the preview has no pages to switch, and closing it closes the app.
  _previewFromApp = false;
  _officeID = officeID;
  _id = id;
  _companyID = company;
  if (UIController::Instance) UIController::Instance->OpenMarketApp(appID);
}

void NewsApp::ClosePreview() {
  previewOpen = false;
  // A screen left on would keep its system and game test running unseen.
  preview_.power.Reset();
  if (!_previewFromApp && UIController::Instance) UIController::Instance->CloseApp();
}

// Steps beyond either end keep the page: with 3 products, +1 from page 2 would give 3 and is
// dropped. A preview from the menu ignores the call, since _newComponents does not belong to it.
void NewsApp::SwitchPreviewPage(int step) {
  if (step == 0 || !_previewFromApp) return;
  const int j = _openedPreview + step;
  if (j >= 0 && j < static_cast<int>(_newComponents.size())) _openedPreview = j;
  OpenComponentPreview(_openedPreview, false);
}

void NewsApp::SelectPreviewSection(int id) {
  if (debug) CustomDebug::Log("Section selected: " + std::to_string(id));
  // Maps the tab's position to the list's section; the clamp makes a position of 7 open the last
  // entry.
  static constexpr int kSections[] = {CreatedList::kInfo, CreatedList::kChars, CreatedList::kParts,
                                      CreatedList::kRequirements, CreatedList::kTesting};
  // A section the kind does not have shows the info.
  preview_.SelectSection(kSections[std::clamp(id, 0, 4)]);
}

// ---- Drawing: feed and item view -------------------------------------------------

void NewsApp::Draw() {
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  bool escape = false;
  if (previewOpen) {
    escape = DrawPreview(avail.x, avail.y);
  } else {
    // The feed takes 42 % of the width within limits: 1000 gives 420, 600 gives 320 and 1600 gives
    // 560. The item view gets the rest less the gap of 16.
    const float feedW = std::clamp(avail.x * 0.42f, 320.0f, 560.0f);
    DrawFeed(feedW, avail.y);
    ImGui::SameLine(0, 16);
    DrawItemView(avail.x - feedW - 16, avail.y);
    escape = Widgets::EscapePressed();
  }
  // Esc steps back: the preview's own layers, the preview, the item, the window.
  if (escape && ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows)) {
    if (previewOpen) {
      ClosePreview();
    } else if (newOpen) {
      CloseNew();
    } else if (UIController::Instance) {
      UIController::Instance->CloseApp();
    }
  }
}

void NewsApp::DrawFeed(float width, float height) {
  ImGui::BeginGroup();
  // The kind filter and the jump to the newest item.
  const std::string all = Cap("all");
  // Filter 0 stands for all kinds, so filter n means kind n - 1.
  const std::string current = feed.filter == 0 ? all : Variables::OfficeTitle(feed.filter - 1, true);
  const float buttonW = 130.0f;
  ImGui::SetNextItemWidth(width - buttonW - 10);
  if (ImGui::BeginCombo("##news_filter", Shaped(current.c_str()), ImGuiComboFlags_HeightLargest)) {
    for (int option = 0; option <= Variables::KIND_COUNT; ++option) {
      const std::string label = option == 0 ? all : Variables::OfficeTitle(option - 1, true);
      // The number after ## keeps the options' IDs apart without being shown.
      if (ImGui::Selectable(Shaped((label + "##filter" + std::to_string(option)).c_str()), feed.filter == option))
        feed.FilterDropdownValueChanged(option);
      UiProbe::RecordLastItem(label);
    }
    ImGui::EndCombo();
  }
  UiProbe::RecordLastItem("##news_filter " + current);
  ImGui::SameLine(0, 10);
  if (Widgets::PillButton(Cap("newest").c_str(), ImVec2(buttonW, 0), Widgets::ButtonKind::Secondary)) feed.OpenNews();

  const float rowH = 64.0f;
  // What is left below the filter row, so that the group fills the given height.
  const float listH = height - ImGui::GetFrameHeight() - ImGui::GetStyle().ItemSpacing.y;
  ImGui::BeginChild("##news_feed", ImVec2(width, listH), false, ImGuiWindowFlags_NavFlattened);
  // The request to scroll up is used once and then cleared; otherwise the player could not scroll
  // away from the top.
  if (feed.scrollToTop) {
    ImGui::SetScrollY(0);
    feed.scrollToTop = false;
  }
  const std::vector<int>& rows = feed.ShownRows();
  if (rows.empty()) {
    ImGui::TextColored(Theme::Palette::TextDim, "%s", Shaped(Cap("news_empty").c_str()));
  } else {
    // Only the rows in view are drawn, however long the feed has grown.
    ImGuiListClipper clipper;
    // The clipper works out the visible range from this height, so it must equal what DrawFeedRow
    // takes up: the row and the spacing after it.
    clipper.Begin(static_cast<int>(rows.size()), rowH + ImGui::GetStyle().ItemSpacing.y);
    while (clipper.Step())
      for (int r = clipper.DisplayStart; r < clipper.DisplayEnd; ++r)
        DrawFeedRow(feed.items[static_cast<size_t>(rows[static_cast<size_t>(r)])], width - 14, rowH);
    clipper.End();
  }
  // Near the bottom (or with nothing to scroll) older items are added.
  const float maxY = ImGui::GetScrollMaxY();
  const float position = maxY > 0 ? 1.0f - ImGui::GetScrollY() / maxY : 0.0f;
  ImGui::EndChild();
  // Called after the rows are drawn, because it can add items while the loop above still uses
  // references into the feed.
  feed.OnScrollViewValueChanged(position);
  ImGui::EndGroup();
}

void NewsApp::DrawFeedRow(const NewsFeedItem& item, float width, float height) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const ImVec2 p = ImGui::GetCursorScreenPos();
  ImGui::PushID(item.id);
  // The invisible button reserves the space and takes the click; the row is then painted over its
  // rectangle from p.
  const bool clicked = ImGui::InvisibleButton("##news_item", ImVec2(width, height));
  const std::string label = item.title.empty() ? item.date : item.title;
  UiProbe::RecordLastItem(label + "##news" + std::to_string(item.id));
  const bool hovered = ImGui::IsItemHovered();
  ImGui::PopID();
  const ImVec2 q(p.x + width, p.y + height);
  // The player's items take the accent colour, those with a kind that kind's colour, and the rest
  // a dim one.
  const ImVec4 tint = item.background == NewsFeedList::kPlayerBackground ? Theme::Palette::Accent
                      : item.background >= 0                             ? ReleaseArt::KindColor(item.background)
                                                                         : Theme::Palette::TextDim;
  const bool selected = newOpen && _selNew == item.id;
  Theme::DrawGradientPanel(dl, p, q, Theme::WithAlpha(tint, hovered || selected ? 0.42f : 0.26f),
                           Theme::WithAlpha(tint, hovered || selected ? 0.20f : 0.10f), 12.0f, a);
  if (selected) dl->AddRect(p, q, Theme::ToU32(ImVec4(1, 1, 1, 0.8f), a), 12.0f, 0, 2.0f);
  const float badge = height - 20;
  if (item.background >= 0 && item.background < Variables::KIND_COUNT)
    ReleaseArt::DrawKindBadge(dl, item.background, ImVec2(p.x + 10, p.y + 10), badge, a);
  else
    CompanyLogo::Draw(dl, ImVec2(p.x + 10, p.y + 10), badge, a);
  // Ten units on either side of the badge: a row of 64 has a badge of 44, and the text starts at
  // 64.
  const float tx = p.x + 20 + badge;
  const float lh = ImGui::GetTextLineHeight();
  Widgets::LineText(dl, nullptr, 0, ImVec2(tx, p.y + 10), q.x - 10, ImGui::GetColorU32(Theme::Palette::Text),
                    item.title);
  Widgets::LineText(dl, nullptr, 0, ImVec2(tx, p.y + 14 + lh), q.x - 10, Theme::ToU32(Theme::Palette::TextDim, a),
                    item.date);
  if (clicked) OpenNew(item.id);
}

void NewsApp::DrawItemView(float width, float height) {
  ImGui::BeginChild("##news_item_view", ImVec2(width, height), false, ImGuiWindowFlags_NavFlattened);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  if (!newOpen) {
    const std::string hint = Cap("news_choose_item");
    const ImVec2 ts = TextShaping::MeasureWrapped(ImGui::GetFont(), ImGui::GetFontSize(), hint, width - 40);
    // Centred, but not left of the edge when the hint is wider than the view.
    ImGui::SetCursorPos(ImVec2(std::max((width - ts.x) * 0.5f, 0.0f), height * 0.45f));
    ImGui::PushTextWrapPos(width - 20);
    TextShaping::TextWrapped(hint.c_str(), Theme::Palette::TextDim);
    ImGui::PopTextWrapPos();
    ImGui::EndChild();
    return;
  }
  const ImVec2 p = ImGui::GetCursorScreenPos();
  Theme::DrawPanel(dl, p, ImVec2(p.x + width, p.y + height), Theme::Palette::PanelLight, 14.0f, a);
  const float logo = 72.0f;
  CompanyLogo::DrawCompany(dl, ImVec2(p.x + 20, p.y + 20), logo, newLogoCompany, a);
  // The close button of the item.
  ImGui::SetCursorScreenPos(ImVec2(p.x + width - 50, p.y + 14));
  // Closing changes only the flag, so the rest of this frame can still draw the item; the hint
  // appears in the next one.
  if (Widgets::IconButton("##close_new", Icon::Close, 34.0f, Cap("close").c_str())) CloseNew();
  UiProbe::RecordLastItem(Cap("close") + "##close_new");
  const float tx = p.x + 36 + logo;
  ImFont* bold = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  Widgets::LineText(dl, bold, 0, ImVec2(tx, p.y + 26), p.x + width - 60, ImGui::GetColorU32(Theme::Palette::Text),
                    newTitle);
  Widgets::LineText(dl, nullptr, 0, ImVec2(tx, p.y + 34 + bold->FontSize), p.x + width - 60,
                    Theme::ToU32(Theme::Palette::TextDim, a), newDate);

  ImGui::SetCursorScreenPos(ImVec2(p.x + 20, p.y + 40 + logo));
  // The wrap position is relative to the window, unlike the screen coordinates of the drawing,
  // hence GetCursorPosX.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width - 40);
  TextShaping::TextWrapped(newText.c_str());
  ImGui::PopTextWrapPos();
  ImGui::Dummy(ImVec2(0, 10));

  // The product lines: a rival's opens its preview.
  const float lineW = width - 40, lineH = 70.0f;
  for (size_t j = 0; j < lines.size(); ++j) {
    const ProductLine& l = lines[j];
    // ImGui returns to the window's left edge after an item, so the indent is set again for each
    // line while the height reached is kept.
    ImGui::SetCursorScreenPos(ImVec2(p.x + 20, ImGui::GetCursorScreenPos().y));
    const ImVec2 lp = ImGui::GetCursorScreenPos();
    ImGui::PushID(static_cast<int>(j));
    // The player's own products have company -1 and no preview: they get no hover colour and no
    // arrow, and a click on them does nothing.
    const bool clickable = l.company >= 0;
    const bool clicked = ImGui::InvisibleButton("##line", ImVec2(lineW, lineH));
    const std::string first = l.title.substr(0, l.title.find('\n'));
    UiProbe::RecordLastItem(first + "##line" + std::to_string(j), clickable);
    const bool hovered = clickable && ImGui::IsItemHovered();
    ImGui::PopID();
    const ImVec2 lq(lp.x + lineW, lp.y + lineH);
    Theme::DrawPanel(dl, lp, lq, hovered ? Theme::Palette::PanelLight : Theme::Palette::Panel, 12.0f, a);
    ReleaseArt::DrawKindBadge(dl, l.kind, ImVec2(lp.x + 10, lp.y + 10), lineH - 20, a);
    const float x = lp.x + lineH;
    // The text ends earlier on clickable lines to leave room for the arrow.
    const float right = lq.x - (clickable ? 40.0f : 12.0f);
    const size_t nl = l.title.find('\n');
    // A title without a line break leaves the second line empty.
    const std::string second = nl == std::string::npos ? std::string() : l.title.substr(nl + 1);
    Widgets::LineText(dl, nullptr, 0, ImVec2(x, lp.y + 12), right, ImGui::GetColorU32(Theme::Palette::Text), first);
    Widgets::LineText(dl, nullptr, 0, ImVec2(x, lp.y + 16 + ImGui::GetTextLineHeight()), right,
                      Theme::ToU32(Theme::Palette::Money, a), second);
    if (clickable)
      Icons::Draw(dl, Icon::ArrowRight, ImVec2(lq.x - 32, lp.y + lineH * 0.5f - 10), 20.0f,
                  Theme::ToU32(Theme::Palette::Text, a));
    // Opening the preview leaves the lines unchanged, so the loop can go on; Draw switches to the
    // preview in the next frame.
    if (clicked && clickable) OpenComponentPreview(static_cast<int>(j));
    ImGui::Dummy(ImVec2(0, 4));
  }
  ImGui::EndChild();
}
