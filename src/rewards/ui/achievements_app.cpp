// Drawing the achievements and feeding the collect buttons to Achievements.
#include "rewards/ui/achievements_app.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/text_shaping.h"
#include "rewards/achievements.h"
#include "rewards/sandbox_use.h"
#include "rewards/ui/app_ping.h"
#include "shell/app_table.h"
#include "shell/ui_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/icons.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace {
namespace Pal = Theme::Palette;
std::string Cap(std::string_view key) { return LanguageController::GetCapString(key); }

const ImVec4 kGold{226 / 255.0f, 182 / 255.0f, 78 / 255.0f, 1.0f};
const ImVec4 kCopper{221 / 255.0f, 120 / 255.0f, 80 / 255.0f, 1.0f};

// A medal: a ribbon of two tails, a ring and the goal's glyph; gold once
// reached, grey while open, a question mark for a secret goal.
void DrawMedal(ImDrawList* dl, ImVec2 min, float size, Icon glyph, bool reached, bool secret, float alpha) {
  // The disc sits above the middle so that the tails show below it: at size 58 its centre is 24.4
  // down and its radius 20.9, so it ends near 45 and the tails run on to 58.
  const ImVec2 c(min.x + size * 0.5f, min.y + size * 0.42f);
  const float r = size * 0.36f;
  const ImVec4 ring = reached ? kGold : Pal::TextDisabled;
  const ImVec4 ribbon = reached ? kCopper : Theme::WithAlpha(Pal::TextDisabled, 0.6f);
  // The two tails mirror each other around the centre. They come first because the disc painted
  // after them hides their upper ends.
  for (float side : {-1.0f, 1.0f})
    dl->AddTriangleFilled(ImVec2(c.x + side * r * 0.15f, c.y), ImVec2(c.x + side * r * 0.85f, min.y + size),
                          ImVec2(c.x + side * r * 0.05f, min.y + size * 0.9f), Theme::ToU32(ribbon, alpha));
  dl->AddCircleFilled(c, r, Theme::ToU32(Theme::Mix(ring, Pal::Panel, reached ? 0.0f : 0.5f), alpha), 32);
  dl->AddCircle(c, r * 0.82f, Theme::ToU32(Theme::Lighten(ring, 0.35f), alpha), 32, size * 0.04f);
  const float g = r * 1.1f;
  const ImU32 ink = Theme::ToU32(reached ? ImVec4(0.25f, 0.16f, 0.05f, 1) : Pal::Text, alpha);
  if (secret && !reached) {
    ImFont* f = ImGui::GetFont();
    const float fs = r * 1.3f;
    const ImVec2 ts = f->CalcTextSizeA(fs, 1e9f, 0, "?");
    dl->AddText(f, fs, ImVec2(c.x - ts.x / 2, c.y - ts.y / 2), ink, "?");
  } else {
    Icons::Draw(dl, glyph, ImVec2(c.x - g / 2, c.y - g / 2), g, ink);
  }
}
}  // namespace

// Installs both hooks on Achievements. appID is set first because the title key and the ping hook
// are made from it. The reached hook captures this object, so the destructor has to take it out
// again.
AchievementsApp::AchievementsApp(Achievements& achievements) : achievements_(achievements) {
  appID = AppTable::kAchievements;
  appKey = std::string(AppTable::TitleKey(appID));
  hasInfoPanel = true;
  achievements_.hooks.showPing = RewardsUi::PingHook(appID);
  achievements_.hooks.reached = [this](const std::string& title) {
    if (!UIController::Instance) return;
    UIController::Instance->ShowProgressNotification(
        UIController::ProgressNotification(title, UIController::kIconAchievement, Color{kGold.x, kGold.y, kGold.z, 1},
                                           Color{kCopper.x, kCopper.y, kCopper.z, 1}, [this] {
                                             // The hub is looked up again at the click, since the
                                             // game screen may have gone after the notification
                                             // was made.
                                             if (UIController::Instance) UIController::Instance->OpenMarketApp(appID);
                                           }));
  };
}

// Achievements is held by reference and can outlive this window; a hook left in place would then
// call into a destroyed app.
AchievementsApp::~AchievementsApp() {
  achievements_.hooks.showPing = nullptr;
  achievements_.hooks.reached = nullptr;
}

void AchievementsApp::ClosePing() { achievements_.CheckPing(); }

void AchievementsApp::Open() { order_ = achievements_.RowOrder(); }

// DrawInfo repeats this text as it stands, so the count shown is the one from the moment the info
// panel opened.
void AchievementsApp::OpenInfo() {
  shortInfoText = Cap("achievements_collected") + ": " + std::to_string(achievements_.ReachedCount()) + " / " +
                  std::to_string(achievements_.Count());
}

void AchievementsApp::DrawInfo() { ImGui::TextUnformatted(Shaped(shortInfoText.c_str())); }

// CloseApp takes no id, so the check makes sure that this window, and not another one lying over
// it, is closed.
void AchievementsApp::CloseWindow() {
  if (UIController::Instance && UIController::Instance->IsOnTop(appID)) UIController::Instance->CloseApp();
}

void AchievementsApp::Draw() {
  const float width = ImGui::GetContentRegionAvail().x;
  // A missing setting counts as 0 and gets the normal list. Esc is handled after both branches, so
  // it works in either mode.
  if (Data::GetInt("GameMode", 0) == 1) {
    Widgets::Heading(Cap("achievements").c_str());
    ImGui::Dummy(ImVec2(0, 40));
    Icons::Inline(Icon::Achievements, 64, Theme::ToU32(Pal::TextDisabled));
    ImGui::TextColored(Pal::TextDim, "%s", Shaped(Cap("achievements_vantor").c_str()));
  } else {
    Widgets::RowHeading((Cap("achievements_collected") + ": " + std::to_string(achievements_.ReachedCount()) + " / " +
                         std::to_string(achievements_.Count()))
                            .c_str());
    if (openLeaderboards) {
      ImGui::SameLine(std::max(ImGui::GetCursorPosX() + 16, width - 200));
      if (Widgets::PillButton(Cap("leaderboards.title").c_str(), ImVec2(190, 40), Widgets::ButtonKind::Secondary))
        openLeaderboards();
    }
    // The warning stands outside the scrolling child, so it stays in view while the rows move.
    if (!SandboxUse::SlotCounts()) {
      Icons::Inline(Icon::Warning, ImGui::GetTextLineHeight(), Theme::ToU32(Pal::Warning));
      ImGui::SameLine(0, 6);
      ImGui::TextColored(Pal::Warning, "%s", Shaped(Cap("achievements_sandbox").c_str()));
    }
    ImGui::BeginChild("##achievements_list", ImVec2(width, ImGui::GetContentRegionAvail().y), false);
    // Fills the order if Draw runs before Open has, or if the number of goals differs. An order of
    // the right size is kept even when a goal's state has changed since.
    if (order_.size() != static_cast<size_t>(achievements_.Count())) order_ = achievements_.RowOrder();
    for (int i : order_) DrawRow(i, width - 24);
    ImGui::EndChild();
  }
  // The list is a child window and takes the focus when clicked; without the child flag Esc would
  // then do nothing.
  if (ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) && Widgets::EscapePressed()) CloseWindow();
}

// Here i is the goal's index, not its place in the list. The state is read anew each frame, so a
// row changes from bar to button to check mark in place.
void AchievementsApp::DrawRow(int i, float width) {
  const Achievements::Entry& e = achievements_.At(i);
  const bool reached = Achievements::Reached(i);
  const bool collected = Achievements::Collected(i);
  const std::string id = "##ach_row" + std::to_string(i);
  const float h = 86;
  Widgets::BeginCard(id.c_str(), ImVec2(width, h), reached ? Theme::WithAlpha(kGold, 0.07f) : ImVec4(0, 0, 0, 0));
  const ImVec2 at = ImGui::GetCursorScreenPos();
  DrawMedal(ImGui::GetWindowDrawList(), ImVec2(at.x, at.y - 4), 58, Icons::FromName(e.iconName), reached, e.secret,
            ImGui::GetStyle().Alpha);
  // The medal is only painted and does not move the layout cursor, so the text is shifted by hand:
  // 58 for the medal and a gap of 12.
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + 70);
  ImGui::BeginGroup();
  // What the medal (70), the reward column (230) and the card's padding leave over; FitText and
  // the bar both keep to it.
  const float textW = width - 70 - 230 - 2 * Theme::Padding;
  ImGui::TextUnformatted(
      Shaped(Widgets::FitText(ImGui::GetFont(), ImGui::GetFontSize(), achievements_.Title(i), textW).c_str()));
  if (!reached && !e.secret) {
    const float p = Achievements::Progress(i);
    // Rounded down so that an unfinished goal does not read as finished: 99.7 gives "99%", while
    // the bar is filled to 0.997.
    const std::string text = std::to_string(static_cast<int>(std::floor(p))) + "%";
    Widgets::ProgressBar(p / 100.0f, ImVec2(textW, 18), Pal::Accent, text.c_str());
  } else if (reached) {
    ImGui::TextColored(kGold, "%s", Shaped(Cap("reached").c_str()));
  }
  ImGui::EndGroup();
  // The reward: shown unless collected (and, for a secret goal, until reached).
  const float right = width - 2 * Theme::Padding - 220;
  ImGui::SameLine(right);
  ImGui::BeginGroup();
  if (!collected && (reached || !e.secret)) RichText::Draw("+" + std::to_string(e.rewardGems) + "^");
  if (reached && !collected) {
    // ImGui hides what follows ## but counts it in the button's identity, which keeps the equal
    // labels of several rows apart.
    const std::string label = Cap("collect") + "##ach_collect" + std::to_string(i);
    // The sound needs both the press and a successful collection. The flags above were read before
    // the press, so the check mark appears on the next frame.
    if (Widgets::PillButton(label.c_str(), ImVec2(140, 36)) && achievements_.GetAchievementGem(i))
      AudioController::PlaySound("success");
  } else if (collected) {
    Icons::Inline(Icon::Check, 22, Theme::ToU32(Pal::Positive));
    ImGui::SameLine(0, 6);
    ImGui::TextColored(Pal::Positive, "%s", Shaped(Cap("collected").c_str()));
  }
  ImGui::EndGroup();
  Widgets::EndCard();
}
