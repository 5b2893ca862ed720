// Drawing the research app and feeding its clicks and holds to Learning.
#include "management/ui/learning_app.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "designer/characteristic_text.h"
#include "designer/ui/closed_office_panel.h"
#include "management/learning.h"
#include "management/ui/portrait.h"
#include "management/ui/staff_ui_common.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "shell/ui_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/icons.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

using namespace StaffUi;
using Theme::Palette::Accent;

namespace {

// A window of its own over the current (research) window, dimmed, whose
// backdrop takes every click meant for the rows and tiles under it, with a
// panel of `size` (its width kept inside the window) drawn in its middle.
// Answers the panel's top-left corner; end it with ImGui::End().
}  // namespace

// The research object is held by reference and written to again in the destructor, so it must
// outlive this app.
LearningApp::LearningApp(Learning& research) : research_(research) {
  appID = Learning::kAppId;
  appKey = "research";
  hasInfoPanel = true;
}

// The handler set in Start captures this object, so it has to go before the object does, or
// Learning would call into freed memory.
LearningApp::~LearningApp() { research_.hooks.showClosedOfficePanel = nullptr; }

// The research's own start step is the game screen's.
void LearningApp::Start() {
  App::Start();
  // The handler that was there before is captured first and called first, so setting this one does
  // not silence it.
  research_.hooks.showClosedOfficePanel = [this, before = research_.hooks.showClosedOfficePanel](int kind) {
    if (before) before(kind);
    // A kind of zero or more makes Draw show the closed-office panel. The description is closed
    // with it so that the two do not lie over each other.
    closedKind = kind;
    infoRow = -1;
  };
}

void LearningApp::Open() {
  research_.appOpen = true;
  research_.OpenApp();
  // Minus one means no panel; both are reset so that a panel left over from the last visit does
  // not return.
  infoRow = -1;
  closedKind = -1;
}

void LearningApp::Close() { research_.appOpen = false; }

void LearningApp::OpenInfo() {
  // Counted once when the info panel opens. DrawInfo only prints the stored text, so the number
  // stands still while the panel is up.
  infoText = Cap("upgrades_available") + ": x" + std::to_string(research_.CountAffordableUpgrades());
}

void LearningApp::DrawInfo() { ImGui::TextUnformatted(Shaped(infoText.c_str())); }

void LearningApp::Draw() {
  // Learning's timing advances by the frame time before anything is drawn, so the rows below show
  // the state after this step.
  research_.Update(ImGui::GetIO().DeltaTime);
  // Esc answers the description or the closed-office panel first, when one is up.
  const bool panelOpen = infoRow >= 0 || closedKind >= 0;
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  DrawKindButtons(avail.x);
  ImGui::Dummy(ImVec2(0, 4));
  DrawReadouts();
  ImGui::Dummy(ImVec2(0, 4));

  // Height kept free under the grid for DrawConfirm: its buttons, its spacer of 4 and three item
  // spacings. It must follow any change of the sizes there, or the buttons would run out of the
  // window.
  const float confirmH = ImGui::GetFrameHeight() * 1.4f + 4.0f + ImGui::GetStyle().ItemSpacing.y * 3.0f;
  const float gridH = ImGui::GetContentRegionAvail().y - confirmH;
  // Three rows share the grid after the scrollbar and, for each row, a gap of 10 and one item
  // spacing. A grid of 420 with a scrollbar of 14 and a spacing of 4 gives about 121 each; under
  // 90 they stop shrinking.
  const float rowH = std::max(
      90.0f, (gridH - ImGui::GetStyle().ScrollbarSize - 3.0f * (10.0f + ImGui::GetStyle().ItemSpacing.y)) / 3.0f);
  // A third of the width less the gap, kept from 240 to 340: 900 gives 288. More columns than fit
  // are reached with the horizontal scrollbar.
  const float colW = std::clamp(avail.x / 3.0f - 12.0f, 240.0f, 340.0f);
  ImGui::BeginChild("##research_grid", ImVec2(avail.x, gridH), false,
                    ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NavFlattened);
  const int n = research_.RowCount();
  // Rounds up, so seven rows make three columns. They fill from top to bottom, which puts row 5
  // third in the second column.
  const int columns = (n + 2) / 3;
  for (int c = 0; c < columns; ++c) {
    if (c > 0) ImGui::SameLine(0, 12);
    ImGui::BeginGroup();
    for (int r = 0; r < 3; ++r) {
      const int row = c * 3 + r;
      if (row >= n) break;
      DrawRow(row, colW, rowH);
    }
    ImGui::EndGroup();
  }
  ImGui::EndChild();
  // Drawn outside the scrolling child, so the buttons stay in place while the grid moves.
  DrawConfirm(avail.x);
  if (infoRow >= 0) DrawInfoPanel();
  // The panel answers false once it is done, and that clears the kind.
  if (closedKind >= 0 && !ClosedOfficePanel::Draw(closedKind)) closedKind = -1;
  // Uses the panel state taken before drawing. A panel closed by Esc in this frame has already
  // reset its field, so testing the fields here would let the same key press close the app as
  // well.
  if (!panelOpen && ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) && Widgets::EscapePressed() &&
      UIController::Instance && UIController::Instance->IsOnTop(appID))
    UIController::Instance->CloseApp();
}

void LearningApp::DrawKindButtons(float width) {
  // Room for ten tiles and nine gaps of 8 after 80 is set aside: a width of 600 gives 44.8, and
  // 900 would give 74.8 but is capped at 58.
  const float size = std::min(58.0f, (width - 9 * 8.0f - 80.0f) / 10.0f);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    if (k > 0) ImGui::SameLine(0, 8);
    const ImVec2 p = ImGui::GetCursorScreenPos();
    const std::string kindId = "##kind" + std::to_string(k);
    const bool clicked = ImGui::InvisibleButton(kindId.c_str(), ImVec2(size, size));
    UiProbe::RecordLastItem(kindId);
    const bool hovered = ImGui::IsItemHovered();
    if (hovered) Widgets::Tooltip(Variables::OfficeTitle(k, true).c_str());
    const bool unlocked = Data::GetBool(Variables::OfficeKeys[static_cast<size_t>(k)] + "Unlocked", false);
    // Read before the click is handled, so the highlight moves to a newly chosen kind in the next
    // frame.
    const bool selected = research_._selectedOffice == k;
    const ImVec4 kc = Portrait::KindColor(k);
    const ImVec2 q(p.x + size, p.y + size);
    if (selected) {
      dl->AddRectFilled(p, q, Theme::ToU32(ImVec4(1, 1, 1, 0.95f), a), 12.0f);
    } else {
      // Hovering brightens only an unlocked tile; a locked one keeps its faint colours.
      Theme::DrawGradientPanel(dl, p, q, Theme::WithAlpha(kc, unlocked ? (hovered ? 0.55f : 0.38f) : 0.12f),
                               Theme::WithAlpha(kc, unlocked ? (hovered ? 0.35f : 0.22f) : 0.08f), 12.0f, a);
    }
    // The short kind label: the full kind names are too long for a tile and
    // show in its tooltip.
    const std::string label = Portrait::KindShortName(k);
    ImFont* f = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
    // A longer translation shrinks to the tile rather than spill over it.
    const float fs = Widgets::FitFontSize(f, size * 0.3f, label, size - 8.0f);
    const ImVec2 ts = f->CalcTextSizeA(fs, 1e9f, 0, Shaped(label));
    const ImVec4 fg = selected   ? ImVec4(0.07f, 0.08f, 0.11f, 1)
                      : unlocked ? Theme::Palette::Text
                                 : Theme::Palette::TextDisabled;
    // On a locked tile the label moves up by 0.12 of the size to make room for the padlock: on a
    // tile of 50 that is 6 up, with the padlock centred 36 down.
    dl->AddText(f, fs, ImVec2(p.x + (size - ts.x) * 0.5f, p.y + (size - ts.y) * 0.5f - (unlocked ? 0 : size * 0.12f)),
                Theme::ToU32(fg, a), Shaped(label));
    if (!unlocked)
      Icons::DrawPadlock(dl, ImVec2(p.x + size * 0.5f, p.y + size * 0.72f), size * 0.32f, Theme::ToU32(fg, a));
    // Locked tiles pass their click on too, leaving the decision to SelectOffice. The description
    // is closed first because its row number belongs to the list of the old kind.
    if (clicked && closedKind < 0) {
      infoRow = -1;
      research_.SelectOffice(k);
    }
    // The surcharge label follows the kind it applies to.
    if (selected && Learning::Multiplier(k) > 100) {
      ImGui::SameLine(0, 6);
      const std::string s = "+" + std::to_string(Learning::Multiplier(k) - 100) + "%";
      const ImVec2 lp = ImGui::GetCursorScreenPos();
      const ImVec2 ls = ImGui::CalcTextSize(Shaped(s.c_str()));
      dl->AddRectFilled(ImVec2(lp.x, lp.y + size * 0.5f - ls.y * 0.5f - 4),
                        ImVec2(lp.x + ls.x + 12, lp.y + size * 0.5f + ls.y * 0.5f + 4),
                        Theme::ToU32(Theme::WithAlpha(Theme::Palette::Negative, 0.85f), a), 8.0f);
      dl->AddText(ImVec2(lp.x + 6, lp.y + size * 0.5f - ls.y * 0.5f), IM_COL32(255, 255, 255, 255), Shaped(s.c_str()));
      // The label is only painted, so this empty item claims its space; otherwise the next tile
      // would be drawn over it.
      ImGui::Dummy(ImVec2(ls.x + 12, size));
    }
  }
}

void LearningApp::DrawReadouts() {
  // Staged costs are taken off for display, while Data keeps the full amounts: 500 points with 120
  // staged read as 380.
  const int64_t rp = static_cast<int64_t>(Data::GetInt("ResearchPoints", 0)) - research_.neededResearchPoints;
  const int64_t money = Data::GetLong("Balance", 0) - research_.neededMoney;
  if (research_._selectedOffice >= 0) {
    Widgets::RowHeading(Variables::OfficeTitle(research_._selectedOffice, true).c_str());
    ImGui::SameLine(0, 30);
  }
  ImGui::AlignTextToFramePadding();
  Widgets::IconValue(Icon::ResearchPoints, Theme::Palette::Research, CustomMath::FormatInt(rp).c_str());
  ImGui::SameLine(0, 24);
  Widgets::IconValue(Icon::Money, Theme::Palette::Money, (CustomMath::Money(money)).c_str());
}

void LearningApp::DrawRow(int row, float width, float height) {
  TechnologyItem& item = research_.technologyItems[static_cast<size_t>(row)];
  const int kind = item.officeID;
  const auto& keys = Variables::ComponentKeys(kind);
  // The lookups of the characteristic's name further down rely on this check. A row that fails it
  // draws nothing and takes no space.
  if (item.id < 0 || item.id >= static_cast<int>(keys.size())) return;
  const int maxLevel = std::max(Data::ComponentMaxLevel(kind, item.id), 0);
  const bool atMax = research_.IsAtMaximum(row);
  const bool locked = research_.IsUnavailable(row);

  const ImVec2 p = ImGui::GetCursorScreenPos();
  ImGui::PushID(row);
  // The info button lies on the row and takes its own clicks.
  const bool clicked = ImGui::InvisibleButton("##row", ImVec2(width, height), ImGuiButtonFlags_AllowItemOverlap);
  // Lets the info button, submitted later on top of this row, take the mouse from it.
  ImGui::SetItemAllowOverlap();
  // The tutorial's spotlight finds the rows by these names.
  UiProbe::RecordLastItem("##tech_row" + std::to_string(row));
  // Press, click and release are passed on separately so that Learning can tell a hold from a tap.
  // On release the click arrives before PointerUp.
  if (ImGui::IsItemActivated()) research_.PointerDown(row);
  // Kept to see whether the click staged anything. The error sound plays only if the count is
  // unchanged and no level was staged during the press either.
  const int before = item.upgrades;
  if (clicked) research_.OnClick(row);
  // Also fires when the mouse is let go outside the row, where no click is reported, so a hold
  // does not carry on.
  if (ImGui::IsItemDeactivated()) research_.PointerUp(row);
  if (clicked && item.upgrades == before && !item._upgradedDuringClick) AudioController::PlaySound("error");
  // Must be asked while the row is still the last item, before the info button is submitted.
  const bool hovered = ImGui::IsItemHovered();
  ImGui::PopID();

  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const ImVec2 q(p.x + width, p.y + height);
  Theme::DrawPanel(dl, p, q, hovered ? Theme::Palette::PanelLight : Theme::Palette::Panel, 12.0f, a);
  // The flash of a freshly staged level fades out over its length.
  if (item.flash > 0) {
    // Brightness holds until 0.3 seconds are left and then falls evenly: at 0.15 left, the white
    // is half as strong, 0.07.
    dl->AddRectFilled(p, q, Theme::ToU32(ImVec4(1, 1, 1, 0.14f * std::min(item.flash / 0.3f, 1.0f)), a), 12.0f);
    item.flash = std::max(0.0f, item.flash - ImGui::GetIO().DeltaTime);
  }
  // A white outline marks rows with levels staged but not yet confirmed.
  if (item.upgrades > 0) dl->AddRect(p, q, Theme::ToU32(ImVec4(1, 1, 1, 0.9f), a), 12.0f, 0, 2.0f);

  const float pad = 12.0f;
  const ImVec4 kc = Portrait::KindColor(kind);
  dl->AddRectFilled(ImVec2(p.x, p.y + 10), ImVec2(p.x + 4, q.y - 10), Theme::ToU32(kc, a), 2.0f);
  // Title: the characteristic and the value the designer offers now.
  // A long one (a long characteristic name in some languages) is drawn
  // smaller, and cut with "..." only past that, never clipped mid-letter
  // under the info button.
  const std::string title = RowTitle(row);
  ImFont* bold = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  const ImVec2 titleAt(p.x + pad + 4, p.y + pad);
  // Ends where the info button begins, 30 from the right edge, and never goes below zero on a
  // narrow row.
  const float titleRoom = std::max(0.0f, q.x - 30 - titleAt.x);
  // Shrinks to fit but not below 80% of the bold size; FitText then cuts whatever is still too
  // long.
  const float titleSize = std::max(Widgets::FitFontSize(bold, bold->FontSize, title, titleRoom), bold->FontSize * 0.8f);
  const std::string shownTitle = Widgets::FitText(bold, titleSize, title, titleRoom);
  const ImVec2 titleExtent = bold->CalcTextSizeA(titleSize, FLT_MAX, 0.0f, Shaped(shownTitle.c_str()));
  // Half of the lost height is added on top, so a smaller title stays centred in its line: size 16
  // in place of 20 moves down by 2.
  dl->AddText(bold, titleSize, ImVec2(titleAt.x, titleAt.y + (bold->FontSize - titleSize) * 0.5f),
              Theme::ToU32(Theme::Palette::Text, a), Shaped(shownTitle.c_str()));
  UiProbe::RecordShown(shownTitle + "##tech_title" + std::to_string(row), titleAt,
                       ImVec2(titleAt.x + titleExtent.x, titleAt.y + titleExtent.y));
  const std::string level = RowLevelText(row);
  const float lh = ImGui::GetTextLineHeight();
  dl->AddText(ImVec2(p.x + pad + 4, p.y + pad + bold->FontSize + 4),
              Theme::ToU32(item.upgrades > 0 ? Accent : Theme::Palette::TextDim, a), Shaped(level.c_str()));
  // What the next research gives, apart from what the player has.
  const std::string next = RowNextText(row);
  if (!next.empty()) {
    // This text starts behind the level text and is not shortened, so the clip keeps a long one
    // inside the row.
    dl->PushClipRect(p, ImVec2(q.x - 8, q.y), true);
    dl->AddText(
        ImVec2(p.x + pad + 4 + ImGui::CalcTextSize(Shaped(level.c_str())).x + 14, p.y + pad + bold->FontSize + 4),
        Theme::ToU32(Accent, a), Shaped(next.c_str()));
    dl->PopClipRect();
  }
  // The research progress of this characteristic.
  const float barY = p.y + pad + bold->FontSize + lh + 12;
  // A characteristic without levels counts as full, which also avoids dividing by zero.
  const float stored =
      maxLevel > 0 ? static_cast<float>(Learning::ResearchedLevel(kind, item.id)) / static_cast<float>(maxLevel) : 1.0f;
  const float staged = maxLevel > 0 ? static_cast<float>(item._level) / static_cast<float>(maxLevel) : 1.0f;
  const float bw = width - pad * 2 - 4;
  dl->AddRectFilled(ImVec2(p.x + pad + 4, barY), ImVec2(p.x + pad + 4 + bw, barY + 6),
                    Theme::ToU32(ImVec4(1, 1, 1, 0.08f), a), 3.0f);
  // The pale staged bar goes first and the researched one over it, so the part left showing is
  // what confirming would add. With 2 of 8 researched and a staged level of 4, the solid bar
  // covers a quarter and the pale one reaches half.
  dl->AddRectFilled(ImVec2(p.x + pad + 4, barY), ImVec2(p.x + pad + 4 + bw * staged, barY + 6),
                    Theme::ToU32(Theme::WithAlpha(Accent, 0.45f), a), 3.0f);
  dl->AddRectFilled(ImVec2(p.x + pad + 4, barY), ImVec2(p.x + pad + 4 + bw * stored, barY + 6), Theme::ToU32(kc, a),
                    3.0f);

  // Prices, or the maximum text.
  const float priceY = q.y - pad - lh;
  // Being at the maximum comes before being locked: such a row shows its check mark and neither
  // prices nor the locked cover.
  if (atMax) {
    const std::string m = LanguageController::GetCapString(item._isToggle ? "unlocked" : "maximum");
    Icons::Draw(dl, Icon::Check, ImVec2(p.x + pad + 4, priceY), lh, Theme::ToU32(Theme::Palette::Positive, a));
    dl->AddText(ImVec2(p.x + pad + 8 + lh, priceY), Theme::ToU32(Theme::Palette::Positive, a), Shaped(m.c_str()));
  } else if (!locked) {
    const std::string rp = CustomMath::FormatInt(research_.NextResearchPrice(row));
    const std::string money = CustomMath::Money(research_.NextMoneyPrice(row));
    // Points and money are judged separately, so only the one that falls short changes colour.
    const ImVec4 rpc = research_.CanAffordResearch(row) ? kCovered : kShort;
    const ImVec4 mc = research_.CanAffordMoney(row) ? kCovered : kShort;
    float x = p.x + pad + 4;
    Icons::Draw(dl, Icon::ResearchPoints, ImVec2(x, priceY), lh, Theme::ToU32(rpc, a));
    x += lh + 4;
    dl->AddText(ImVec2(x, priceY), Theme::ToU32(rpc, a), Shaped(rp.c_str()));
    x += ImGui::CalcTextSize(Shaped(rp.c_str())).x + 18;
    Icons::Draw(dl, Icon::Money, ImVec2(x, priceY), lh, Theme::ToU32(mc, a));
    x += lh + 4;
    dl->AddText(ImVec2(x, priceY), Theme::ToU32(mc, a), Shaped(money.c_str()));
  }
  // Behind a feature that is not researched yet.
  if (locked && !atMax) {
    // Painted after the row's contents to dim them, and before the padlock and the requirement
    // text, which must stay bright. That text uses the line where the prices would stand, and
    // these are not drawn for a locked row.
    dl->AddRectFilled(p, q, Theme::ToU32(ImVec4(0.03f, 0.04f, 0.06f, 0.55f), a), 12.0f);
    Icons::DrawPadlock(dl, ImVec2(q.x - 28, p.y + height * 0.5f), 26.0f, Theme::ToU32(Theme::Palette::TextDim, a));
    // A negative answer means there is no such characteristic; the sentence is then filled with an
    // empty name instead of reading outside the list.
    const int required = Learning::RequiredCharacteristic(kind, item.id);
    const std::string need =
        Format(LanguageController::GetCapString("requires_feature"),
               required >= 0 ? LanguageController::GetString(keys[static_cast<size_t>(required)]) : std::string());
    dl->AddText(ImVec2(p.x + pad + 4, priceY), Theme::ToU32(Theme::Palette::Warning, a), Shaped(need.c_str()));
  }
  // The description button when the characteristic has one.
  if (!Learning::DescriptionKey(kind, item.id).empty()) {
    const ImVec2 ip(q.x - 30, p.y + 8);
    ImGui::SetCursorScreenPos(ip);
    // Draw looks at this field after the grid, so the description opens in the same frame.
    if (Widgets::IconButton(("##info" + std::to_string(row)).c_str(), Icon::Info, 22.0f)) infoRow = row;
  }
  // The info button has moved the cursor, so it is put back under the row with a gap of 10. The
  // empty item holds the row's width for the column group.
  ImGui::SetCursorScreenPos(ImVec2(p.x, q.y + 10));
  ImGui::Dummy(ImVec2(width, 0));
}

void LearningApp::DrawConfirm(float width) {
  // Taken once before the buttons, so both share one state and the fade below matches whether they
  // can be pressed.
  const bool staged = research_.StagedLevels() > 0;
  const float h = ImGui::GetFrameHeight() * 1.4f;
  ImGui::Dummy(ImVec2(0, 4));
  // Multiplies the current alpha rather than replacing it, so a fading window still fades its
  // buttons. The pop comes before the costs, which are drawn only when something is staged.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * (staged ? 1.0f : 0.35f));
  const float bw = 200.0f;
  // Moves the pair to the right edge: in a width of 900 the first button starts at 480, and two of
  // 200 with a gap of 12 end at 892.
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + width - bw * 2 - 20);
  if (Widgets::PillButton(Cap("cancel").c_str(), ImVec2(bw, h), Widgets::ButtonKind::Secondary, staged))
    research_.CancelUpdates();
  ImGui::SameLine(0, 12);
  if (Widgets::PillButton(Cap("confirm").c_str(), ImVec2(bw, h), Widgets::ButtonKind::Primary, staged)) {
    // ApplyUpgrades may refuse, so the sound follows its answer and not the click.
    if (research_.ApplyUpgrades())
      AudioController::PlaySound("success");
    else
      AudioController::PlaySound("error");
  }
  ImGui::PopStyleVar();
  if (staged) {
    // The last item is the confirm button, and the costs are placed from its corner. An item added
    // between the two would shift them.
    const ImVec2 p = ImGui::GetItemRectMin();
    // What confirming takes: research points, then money.
    const std::string rp = "-" + CustomMath::FormatInt(research_.neededResearchPoints);
    const std::string money = "-" + CustomMath::Money(research_.neededMoney);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float lh = ImGui::GetTextLineHeight();
    const float y = p.y + (h - lh) * 0.5f;
    // Placed from right to left. The cancel button starts 212 left of the confirm button and the
    // text ends 12 before it: with confirm at 700 and a text 60 wide, x is 416.
    float x = p.x - bw - 24 - ImGui::CalcTextSize(Shaped(money.c_str())).x;
    dl->AddText(ImVec2(x, y), Theme::ToU32(Theme::Palette::Money), Shaped(money.c_str()));
    Icons::Draw(dl, Icon::Money, ImVec2(x - lh - 4, y), lh, Theme::ToU32(Theme::Palette::Money));
    // Steps over the money icon and leaves a gap of 20 before the research points end.
    x -= lh + 24 + ImGui::CalcTextSize(Shaped(rp.c_str())).x;
    dl->AddText(ImVec2(x, y), Theme::ToU32(Theme::Palette::Research), Shaped(rp.c_str()));
    Icons::Draw(dl, Icon::ResearchPoints, ImVec2(x - lh - 4, y), lh, Theme::ToU32(Theme::Palette::Research));
  }
}

std::string LearningApp::RowTitle(int row) const {
  if (row < 0 || row >= research_.RowCount()) return {};
  const TechnologyItem& item = research_.technologyItems[static_cast<size_t>(row)];
  std::string title =
      LanguageController::GetCapString(Variables::ComponentKeys(item.officeID)[static_cast<size_t>(item.id)]);
  // A toggle is either there or not, so it has no value to show. For the others the researched
  // level is used, so staging does not change the title.
  if (!item._isToggle)
    title +=
        ": " + CharacteristicText::Value(item.officeID, item.id, Learning::ResearchedLevel(item.officeID, item.id));
  return title;
}

std::string LearningApp::RowLevelText(int row) const {
  if (row < 0 || row >= research_.RowCount()) return {};
  const TechnologyItem& item = research_.technologyItems[static_cast<size_t>(row)];
  // Levels are stored from zero and shown from one: a stored 0 with two staged levels reads as
  // level 1 with "(+2)" behind it.
  std::string level = LanguageController::GetCapString("level") + " " +
                      std::to_string(Learning::ResearchedLevel(item.officeID, item.id) + 1);
  if (item.upgrades > 0) level += " (+" + std::to_string(item.upgrades) + ")";
  return level;
}

std::string LearningApp::RowNextText(int row) const {
  if (row < 0 || row >= research_.RowCount()) return {};
  const TechnologyItem& item = research_.technologyItems[static_cast<size_t>(row)];
  if (item._isToggle) return {};
  // Staged levels are what confirming gives; otherwise one more level.
  int next = item._level + 1;
  // Staged levels are tested before the maximum, so a row staged right up to its maximum still
  // shows what confirming brings. Only a row at the maximum with nothing staged stays empty.
  if (item.upgrades > 0)
    next = item._level;
  else if (research_.IsAtMaximum(row))
    return {};
  return Format(LanguageController::GetString("research_next"),
                CharacteristicText::Value(item.officeID, item.id, next));
}

std::string LearningApp::DescriptionShown() const {
  // Answers an empty text when no description is open or the row has gone from the list.
  if (infoRow < 0 || infoRow >= research_.RowCount()) return {};
  const TechnologyItem& item = research_.technologyItems[static_cast<size_t>(infoRow)];
  const std::string key = Learning::DescriptionKey(item.officeID, item.id);
  return key.empty() ? std::string() : LanguageController::GetString(key);
}

void LearningApp::DrawInfoPanel() {
  // The list may have become shorter since the row was chosen. Both early exits come before the
  // window is begun, so they need no ImGui::End.
  if (infoRow >= research_.RowCount()) {
    infoRow = -1;
    return;
  }
  const TechnologyItem& item = research_.technologyItems[static_cast<size_t>(infoRow)];
  const std::string descKey = Learning::DescriptionKey(item.officeID, item.id);
  if (descKey.empty()) {
    infoRow = -1;
    return;
  }
  ImVec2 size(520.0f, 250.0f);
  // Opens a window of its own, which the ImGui::End at the bottom must close on every path from
  // here on.
  const ImVec2 p = Widgets::BeginPanelOverWindow("##characteristic_info", size);
  ImGui::SetCursorScreenPos(ImVec2(p.x + 20, p.y + 18));
  ImGui::BeginGroup();
  const auto& keys = Variables::ComponentKeys(item.officeID);
  Heading(LanguageController::GetCapString(keys[static_cast<size_t>(item.id)]));
  // The cursor is already 20 inside the panel, so taking off 40 leaves the same margin on the
  // right: a panel of 520 wraps at 480.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + size.x - 40);
  TextShaping::TextWrapped(DescriptionShown().c_str());
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();
  // How far the characteristic is researched, above the close button.
  const int maxLevel = std::max(Data::ComponentMaxLevel(item.officeID, item.id), 1);
  const float fill =
      static_cast<float>(Learning::ResearchedLevel(item.officeID, item.id)) / static_cast<float>(maxLevel);
  // Cut, not rounded: two of three levels read as 66%.
  const std::string pct = std::to_string(static_cast<int>(fill * 100.0f)) + "%";
  // Counted up from the bottom edge: a margin of 20, the close button, a gap of 12, the percentage
  // line, and 18 for the bar with its gap.
  const float barY = p.y + size.y - 20 - ImGui::GetFrameHeight() - 12 - ImGui::GetTextLineHeightWithSpacing() - 18;
  ImGui::SetCursorScreenPos(ImVec2(p.x + 20, barY));
  Widgets::ProgressBar(fill, ImVec2(size.x - 40, 14), Accent, nullptr);
  ImGui::SetCursorScreenPos(ImVec2(p.x + 20, barY + 18));
  ImGui::TextColored(Theme::Palette::TextDim, "%s", Shaped(pct.c_str()));
  ImGui::SetCursorScreenPos(ImVec2(p.x + size.x - 160, p.y + size.y - 20 - ImGui::GetFrameHeight()));
  // Esc counts as the close button here; Draw makes sure that the same press does not close the
  // app.
  if (Widgets::PillButton(Cap("close").c_str(), ImVec2(140, 0), Widgets::ButtonKind::Secondary) ||
      Widgets::EscapePressed())
    infoRow = -1;
  ImGui::End();
}
