// What the desktop draws above the windows: the message banners, the
// expense lines, the in-game menu, the loan and bankrupt panels and the
// sale dialog of a product on sale.
#include <algorithm>
#include <memory>
#include <string>

#include "platform/ui/text_shaping.h"
#include "release/selling_component.h"
#include "release/ui/release_art.h"
#include "release/ui/sale_dialog.h"
#include "shell/ui/desktop_common.h"
#include "shell/ui/desktop_view.h"
#include "shell/ui_controller.h"
#include "simulation/finance_controller.h"
#include "state/data.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/icons.h"
#include "ui_kit/music_controller.h"
#include "ui_kit/navigation.h"
#include "ui_kit/widgets.h"

using namespace DesktopDraw;
namespace Pal = Theme::Palette;

namespace {
ImVec4 ToVec(const Color& c, float a = 1.0f) { return ImVec4(c.r, c.g, c.b, c.a * a); }

// The picture of a message: a product kind's badge or a drawn symbol.
void MessageIcon(ImDrawList* dl, int icon, ImVec2 min, float size, float alpha) {
  if (icon >= 0 && icon <= 9) {
    ReleaseArt::DrawKindBadge(dl, icon, min, size, alpha);
    return;
  }
  const Icon glyph = icon == UIController::kIconError         ? Icon::Warning
                     : icon == UIController::kIconMoney       ? Icon::Money
                     : icon == UIController::kIconAchievement ? Icon::Achievements
                     : icon == UIController::kIconLevelTrack  ? Icon::LevelTrack
                                                              : Icon::Info;
  const ImVec4 tint = icon == UIController::kIconError        ? Pal::Negative
                      : icon == UIController::kIconMoney      ? Pal::Money
                      : icon == UIController::kIconLevelTrack ? Pal::Positive
                                                              : Pal::Accent;
  dl->AddRectFilled(min, ImVec2(min.x + size, min.y + size), Col(tint, 0.18f * alpha), size * 0.28f);
  Icons::Draw(dl, glyph, ImVec2(min.x + size * 0.18f, min.y + size * 0.18f), size * 0.64f, Col(tint, alpha));
}

// A centred modal card over a dark backdrop. Backdrop and card are one
// window (the card is its child), so a click on the card is never taken
// from it by the backdrop; the backdrop holds every click meant for what
// lies under the panel. The window list (Ctrl+Tab) shows it as `title`.
void ModalCard(const char* id, const std::string& title, ImVec2 size, float alpha) {
  const ImVec2 d = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(d);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  const std::string_view key = std::string_view(id).substr(std::string_view(id).starts_with("##") ? 2 : 0);
  const std::string backdrop = Widgets::WindowName(title, std::string(key) + "_backdrop");
  ImGui::Begin(backdrop.c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PopStyleVar();
  Widgets::KeepModalOnTop();
  ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(0, 0), d, Col(ImVec4(0, 0, 0, 0.55f), alpha));
  Navigation::BackgroundButton("##block", d);
  const ImVec2 p((d.x - size.x) * 0.5f, (d.y - size.y) * 0.5f);
  Glass(ImGui::GetWindowDrawList(), p, ImVec2(p.x + size.x, p.y + size.y), Pal::Panel, S(18), alpha);
  ImGui::SetCursorScreenPos(p);
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, alpha);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(S(28), S(24)));
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0));
  ImGui::BeginChild(id, size, false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                        ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NavFlattened);
}
void EndModalCard() {
  ImGui::EndChild();
  ImGui::PopStyleColor();
  ImGui::PopStyleVar(2);
  ImGui::End();
}
}  // namespace

void DesktopView::DrawOverlays() {
  // The toasts lie over every window, so they wait while a dialog is up
  // rather than cover it.
  if (!Widgets::ModalShown()) {
    DrawExpenses();
    DrawNotifications();
  }
  DrawSaleDialog();
  DrawMenuPanel();
  DrawFinancePanels();
}

void DesktopView::DrawNotifications() {
  ImDrawList* fg = ImGui::GetForegroundDrawList();
  // The plain banner slides in at the top right, under the readouts.
  if (ui_.notificationBanner.active) {
    const float a = ui_.notificationBanner.Alpha();
    const auto& n = ui_.shownNotification;
    const float w = S(420);
    const float slide = (1.0f - a) * S(40);
    const ImVec2 min(display_.x - w - S(24) + slide, S(82));
    const ImVec2 ts = TextSize(Fonts::Regular, 15, n.Text, w - S(96));
    const ImVec2 max(min.x + w, min.y + std::max(S(84), ts.y + S(52)));
    Glass(fg, min, max, Pal::PanelLight, S(16), a);
    fg->AddRectFilled(min, ImVec2(min.x + S(5), max.y), Col(Pal::Accent, a), S(16), ImDrawFlags_RoundCornersLeft);
    MessageIcon(fg, n.Icon, ImVec2(min.x + S(18), min.y + S(18)), S(48), a);
    Text(fg, Fonts::Bold, 17, ImVec2(min.x + S(80), min.y + S(14)), Col(Pal::Text, a),
         Fit(Fonts::Bold, 17, n.Title, w - S(96)));
    Text(fg, Fonts::Regular, 15, ImVec2(min.x + S(80), min.y + S(40)), Col(Pal::TextDim, a), n.Text, w - S(96));
    ImGui::SetNextWindowPos(min);
    ImGui::SetNextWindowSize(ImVec2(max.x - min.x, max.y - min.y));
    ImGui::Begin("##notification_click", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing);
    if (ImGui::InvisibleButton("##n", ImVec2(max.x - min.x, max.y - min.y))) ui_.ClickNotification();
    ImGui::End();
  }
  // The progress banner: a two-colour gradient with a filling bar, top centre.
  if (ui_.progressBanner.active) {
    const float a = ui_.progressBanner.Alpha();
    const auto& n = ui_.shownProgressNotification;
    const float w = S(520);
    const ImVec2 min((display_.x - w) * 0.5f, S(84) - (1.0f - a) * S(30));
    const ImVec2 max(min.x + w, min.y + S(86));
    Theme::DrawShadow(fg, min, max, S(18), S(16), a);
    Theme::DrawAngledGradient(fg, min, max, ToVec(n.Color1), ToVec(n.Color2), 0, S(18), a);
    fg->AddRect(min, max, Col(ImVec4(1, 1, 1, 0.25f), a), S(18), 0, S(1.2f));
    MessageIcon(fg, n.Icon, ImVec2(min.x + S(18), min.y + S(16)), S(44), a);
    Text(fg, Fonts::Bold, 18, ImVec2(min.x + S(78), min.y + S(16)), Col(ImVec4(1, 1, 1, 1), a),
         Fit(Fonts::Bold, 18, n.Text, w - S(100)));
    const ImVec2 bmin(min.x + S(78), min.y + S(54)), bmax(max.x - S(22), min.y + S(64));
    fg->AddRectFilled(bmin, bmax, Col(ImVec4(0, 0, 0, 0.3f), a), S(5));
    fg->AddRectFilled(bmin, ImVec2(bmin.x + (bmax.x - bmin.x) * std::clamp(ui_.progressBarFill, 0.0f, 1.0f), bmax.y),
                      Col(ImVec4(1, 1, 1, 0.95f), a), S(5));
    ImGui::SetNextWindowPos(min);
    ImGui::SetNextWindowSize(ImVec2(w, max.y - min.y));
    ImGui::Begin("##progress_click", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing);
    if (ImGui::InvisibleButton("##p", ImVec2(w, max.y - min.y))) ui_.ClickProgressNotification();
    ImGui::End();
  }
  // The music banner, a small pill at the bottom left.
  if (ui_.musicBanner.active) {
    const float a = ui_.musicBanner.Alpha();
    const ImVec2 ts = TextSize(Fonts::Regular, 15, ui_.musicText);
    const ImVec2 min(S(24), display_.y - S(70));
    const ImVec2 max(min.x + ts.x + S(64), min.y + S(44));
    Glass(fg, min, max, Pal::PanelLight, S(22), a);
    Icons::Draw(fg, Icon::Music, ImVec2(min.x + S(14), min.y + S(10)), S(24), Col(Pal::Accent, a));
    Text(fg, Fonts::Regular, 15, ImVec2(min.x + S(48), min.y + S(12)), Col(Pal::Text, a), ui_.musicText);
  }
  // While the music is paused (a game test, an ad break), a pill that resumes it.
  if (MusicController::Instance && MusicController::Instance->musicPausedButton) {
    const std::string label = T("music_paused");
    const std::string resume = T("music_resume");
    const ImVec2 ts = TextSize(Fonts::Regular, 15, label);
    const float w = ts.x + S(196), h = S(44);
    const ImVec2 min(S(24), display_.y - S(124));
    ImGui::SetNextWindowPos(min);
    ImGui::SetNextWindowSize(ImVec2(w, h));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));  // the pill's rounded ends are not clipped
    ImGui::Begin("##music_paused", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    Glass(dl, min, ImVec2(min.x + w, min.y + h), Pal::PanelLight, S(22), 1.0f);
    Icons::Draw(dl, Icon::Music, ImVec2(min.x + S(14), min.y + S(10)), S(24), Col(Pal::TextDisabled, 1.0f));
    Text(dl, Fonts::Regular, 15, ImVec2(min.x + S(48), min.y + S(12)), Col(Pal::Text, 1.0f), label);
    ImGui::SetCursorScreenPos(ImVec2(min.x + w - S(118), min.y + S(7)));
    if (Widgets::PillButton((resume + "##music").c_str(), ImVec2(S(96), S(30)))) MusicController::Instance->UnPause();
    ImGui::End();
    ImGui::PopStyleVar();
  }
}

void DesktopView::DrawExpenses() {
  ImDrawList* fg = ImGui::GetForegroundDrawList();
  // Under the date in the middle of the desk, the newest line last.
  float y = S(74);
  for (int i : ui_.expensesOrder) {
    const auto& line = ui_.expensesTexts[static_cast<size_t>(i)];
    if (!line.active) continue;
    const float h = std::max(0.0f, line.height);
    if (h <= 0.5f) continue;
    const float a = std::clamp(h / 40.0f, 0.0f, 1.0f);
    const ImVec2 ts = TextSize(Fonts::Bold, 15, line.text);
    const float x = (display_.x - ts.x) * 0.5f - S(14);
    const ImVec2 min(x, y), max(x + ts.x + S(28), y + S(h) - S(6));
    fg->AddRectFilled(min, max, Col(ImVec4(0.10f, 0.05f, 0.07f, 0.85f), a), S(10));
    fg->AddRect(min, max, Col(ToVec(ui_.expensesColor), 0.5f * a), S(10), 0, S(1));
    if (max.y - min.y > ts.y)
      Text(fg, Fonts::Bold, 15, ImVec2(min.x + S(14), min.y + (max.y - min.y - ts.y) * 0.5f),
           Col(ToVec(ui_.expensesColor), a), line.text);
    y += S(h);
  }
}

void DesktopView::DrawMenuPanel() {
  if (!ui_.menuPanelActive) return;
  const float a = std::clamp(ui_.menuPanelAlpha, 0.0f, 1.0f);
  ModalCard("##ingame_menu", T("menu_title"), ImVec2(S(420), S(300)), a);
  Widgets::Heading(T("menu_title").c_str());
  Widgets::Caption(Data::GetString("CompanyName", "").c_str());
  ImGui::Dummy(ImVec2(0, S(12)));
  const ImVec2 bs(ImGui::GetContentRegionAvail().x, S(46));
  if (Widgets::PillButton(T("menu_resume").c_str(), bs) && ui_.menuPanelOpen) ui_.CloseMenuPanel();
  if (Widgets::PillButton(T("game_main_menu").c_str(), bs, Widgets::ButtonKind::Secondary) && ui_.menuPanelOpen)
    ui_.MainMenu();
  if (Widgets::PillButton(T("menu_quit").c_str(), bs, Widgets::ButtonKind::Danger) && ui_.menuPanelOpen) ui_.QuitApp();
  // Esc leaves the menu as its first button does: back to the game.
  if (Widgets::EscapePressed() && ui_.menuPanelOpen) ui_.CloseMenuPanel();
  EndModalCard();
}

void DesktopView::DrawFinancePanels() {
  if (!finance_) return;
  if (finance_->loanPanelOpen) {
    ModalCard("##loan_panel", T("loan_title"), ImVec2(S(560), S(330)), 1.0f);
    Icons::Inline(Icon::Money, S(30), Col(Pal::Money));
    ImGui::SameLine();
    Widgets::Heading(T("loan_title").c_str());
    ImGui::Dummy(ImVec2(0, S(6)));
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + ImGui::GetContentRegionAvail().x);
    TextShaping::TextWrapped(finance_->loanText.c_str());
    ImGui::PopTextWrapPos();
    ImGui::SetCursorPosY(S(330) - S(24) - S(46));
    // The notice only informs, so Esc acknowledges it as its button does.
    if (Widgets::PillButton(T("loan_ok").c_str(), ImVec2(ImGui::GetContentRegionAvail().x, S(46))) ||
        Widgets::EscapePressed()) {
      AudioController::PlaySound("select");
      finance_->CloseLoanPanel();
    }
    EndModalCard();
  }
  if (finance_->bankruptPanelOpen) {
    ModalCard("##bankrupt_panel", T("bankrupt_title"), ImVec2(S(560), S(320)), 1.0f);
    Icons::Inline(Icon::Warning, S(30), Col(Pal::Negative));
    ImGui::SameLine();
    Widgets::Heading(T("bankrupt_title").c_str());
    ImGui::Dummy(ImVec2(0, S(6)));
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + ImGui::GetContentRegionAvail().x);
    TextShaping::TextWrapped(T("bankrupt_text").c_str());
    ImGui::PopTextWrapPos();
    const float bw = ImGui::GetContentRegionAvail().x;
    ImGui::SetCursorPosY(S(320) - S(24) - S(46) - (finance_->loadLastMonthButtonShown ? S(56) : 0));
    if (finance_->loadLastMonthButtonShown &&
        Widgets::PillButton(T("bankrupt_last_month").c_str(), ImVec2(bw, S(46)))) {
      finance_->LoadLastMonth();
    }
    if (Widgets::PillButton(T("bankrupt_main_menu").c_str(), ImVec2(bw, S(46)), Widgets::ButtonKind::Secondary))
      finance_->FinishGame();
    EndModalCard();
  }
}

// The sale dialog belongs to the release screens; the desktop only hosts it
// above its windows, bound to the sellings panel the controller owns now (a
// new game makes a new panel, so the dialog is made again for it).
void DesktopView::DrawSaleDialog() {
  static std::unique_ptr<SaleDialog> dialog;
  static SellingsPanel* boundPanel = nullptr;
  SellingsPanel* panel = ui_.sellings.get();
  if (panel != boundPanel) {
    dialog = panel ? std::make_unique<SaleDialog>(*panel) : nullptr;
    boundPanel = panel;
  }
  if (dialog) dialog->Draw(ImGui::GetIO().DeltaTime);
}
