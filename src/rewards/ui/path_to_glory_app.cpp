// Drawing the level track and feeding its clicks to PathToGlory.
#include "rewards/ui/path_to_glory_app.h"

#include <imgui.h>

#include <algorithm>

#include "platform/ui/text_shaping.h"
#include "rewards/path_to_glory.h"
#include "rewards/ui/app_ping.h"
#include "shell/app_table.h"
#include "shell/ui_controller.h"
#include "state/data.h"
#include "state/gem_wallet.h"
#include "state/language_controller.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/icons.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace {

namespace Pal = Theme::Palette;

std::string Cap(const char* key) { return LanguageController::GetCapString(key); }
std::string Cap(const std::string& key) { return LanguageController::GetCapString(key); }

// The app slot a reward unlocks ("AppUnlocked" + slot), -1 for other rewards.
int UnlockedApp(const PathToGlory::Reward& r) {
  constexpr std::string_view prefix = "AppUnlocked";
  // The prefix alone, with no digits after it, names no slot.
  if (r.key.rfind(prefix, 0) != 0 || r.key.size() == prefix.size()) return -1;
  int slot = 0;
  for (size_t i = prefix.size(); i < r.key.size(); ++i) {
    // The size check comes before the next digit is added, so slot cannot grow past 1000 * 10 + 9
    // and never overflows. "AppUnlocked12" passes through 1 to 12; a character that is no digit
    // refuses the key.
    if (r.key[i] < '0' || r.key[i] > '9' || slot > 1000) return -1;
    slot = slot * 10 + (r.key[i] - '0');
  }
  // A slot the table does not know also counts as no app, so callers may use the found entry
  // without checking it again.
  return AppTable::Find(slot) ? slot : -1;
}

// A reward's state line is as tall as its Collect button whatever it shows,
// so taking one reward moves nothing under the cursor.
constexpr float kStateHeight = 36.0f;
// `top` is the cursor's height before the state line was drawn. ImGui adds the item spacing after
// a line, so it is counted in: with a text 20 high and a spacing of 8, the cursor stands at top +
// 28 and is moved 16 further, to top + 44. It is never moved up.
void KeepSlotHeight(float top) {
  const float missing = top + kStateHeight + ImGui::GetStyle().ItemSpacing.y - ImGui::GetCursorPosY();
  if (missing > 0) ImGui::SetCursorPosY(ImGui::GetCursorPosY() + missing);
}

// What a reward row reads: its gems, the app it unlocks, or its own name.
std::string RewardText(const PathToGlory::Reward& r) {
  if (r.key == "Gems") return "+" + std::to_string(r.value) + "^";
  const int app = UnlockedApp(r);
  if (app >= 0) return Cap(std::string(AppTable::TitleKey(app)));
  return Cap(r.titleKey);
}

Icon RewardIcon(const PathToGlory::Reward& r) {
  if (r.key == "Gems") return Icon::Gem;
  const int app = UnlockedApp(r);
  // Find cannot come back empty here, because UnlockedApp returns only slots the table holds.
  if (app >= 0) return Icons::FromName(AppTable::Find(app)->iconName);
  return r.iconName.empty() ? Icon::Check : Icons::FromName(r.iconName);
}

}  // namespace

// Connects the track to the desktop through its hooks. The app's id is set first because the ping
// hook is made from it. The levelReached hook keeps a pointer to this object, so the destructor
// has to take it back.
PathToGloryApp::PathToGloryApp(PathToGlory& track, DailyQuests& wallet) : track_(track), wallet_(wallet) {
  appID = AppTable::kLevelTrack;
  appKey = std::string(AppTable::TitleKey(appID));
  hasInfoPanel = true;
  wallet_.gemTexts.push_back({"^", {}});
  track_.hooks.showPing = RewardsUi::PingHook(appID);
  track_.hooks.levelReached = [this](int level) {
    // With no hub there is nowhere to show the notification, and the level-up passes without one.
    if (!UIController::Instance) return;
    UIController::Instance->ShowProgressNotification(UIController::ProgressNotification(
        Cap("level") + " " + std::to_string(level), UIController::kIconLevelTrack,
        Color{57 / 255.0f, 209 / 255.0f, 44 / 255.0f, 1.0f}, Color{15 / 255.0f, 110 / 255.0f, 0.0f, 1.0f},
        [this] { ClickLevelUpNotification(); }));
  };
  // The new offices and the factory are sections of the upgrades app.
  track_.hooks.follow = [](const std::string&) {
    // The reward's key is not looked at: whichever reward is followed, the upgrades app opens. The
    // app on top is closed and the hub's delay set to zero before that.
    UIController* hub = UIController::Instance;
    if (!hub) return;
    hub->CloseApp();
    hub->_appDelay = 0;
    hub->OpenMarketApp(AppTable::kUpgrades);
  };
}

// The track and the wallet are only referenced and may live on. A hook left in place could call
// into this object after it is gone.
PathToGloryApp::~PathToGloryApp() {
  track_.hooks.showPing = nullptr;
  track_.hooks.levelReached = nullptr;
  track_.hooks.follow = nullptr;
  wallet_.gemTexts.clear();
}

void PathToGloryApp::Start() {
  App::Start();
  // Never locked: the hub places it on the taskbar once.
  Data::SetBoolSetting("AppUnlocked" + std::to_string(appID), true);
}

void PathToGloryApp::ClosePing() { track_.CheckPing(); }

// Prepares the view for a fresh look: no explanation open and the track scrolled to the level
// reached. The scroll is only noted here, since it can be set only inside the track's child
// window; DrawTrack applies it.
void PathToGloryApp::Open() {
  rewardInfoKey.clear();
  const int L = PathToGlory::CurrentLevel();
  // Limiting the level to the number of cards keeps the last card as the goal once the player is
  // past the table. At level 5 of a longer track the scroll is (5 - 2) = 3 cards, which puts level
  // 4 at the left edge and level 5 beside it.
  const int n = PathToGlory::LevelCount();
  // The level reached stands second from the left.
  pendingScroll = L < 3 ? 0.0f : static_cast<float>(std::min(L, n) - 2) * (kCardWidth + 12.0f);
}

// The text is made once, on opening, while the bar in DrawInfo reads the current progress each
// frame.
void PathToGloryApp::OpenInfo() {
  infoText = Cap("level") + " " + std::to_string(PathToGlory::CurrentLevel()) + " > " +
             std::to_string(PathToGlory::CurrentLevel() + 1);
}

void PathToGloryApp::DrawInfo() {
  ImGui::TextUnformatted(Shaped(infoText.c_str()));
  // The limits keep a negative count from giving a negative bar and a needed amount of 0 from
  // dividing by zero.
  const float fill = static_cast<float>(std::max(Data::GetIntSetting("PTGCollected", 0), 0)) /
                     static_cast<float>(std::max(PathToGlory::_needed, 1));
  Widgets::ProgressBar(std::min(fill, 1.0f), ImVec2(360, 12), Pal::Positive);
}

// When the app is already on top there is nothing to open, so the view is only reset to the
// current level.
void PathToGloryApp::ClickLevelUpNotification() {
  UIController* hub = UIController::Instance;
  if (!hub) return;
  if (hub->IsOnTop(appID)) {
    rewardInfoKey.clear();
    Open();
    return;
  }
  hub->OpenMarketApp(appID);
}

// An empty key means that no explanation is open. The info buttons set it while the track is
// drawn, and Draw looks at it afterwards, so the window appears in the same frame.
void PathToGloryApp::ShowRewardInfo(const std::string& key) { rewardInfoKey = key; }

void PathToGloryApp::ScrollBy(int cards) {
  // The lower limit is needed because a negative pendingScroll means nothing is waiting. Three
  // cards back from the second card would otherwise be dropped instead of going to the start.
  pendingScroll = std::max(0.0f, scrollX + static_cast<float>(cards) * (kCardWidth + 12.0f));
}

void PathToGloryApp::CloseWindow() {
  // CloseApp is not told which app to close, so this one first makes sure that it is on top.
  if (UIController::Instance && UIController::Instance->IsOnTop(appID)) UIController::Instance->CloseApp();
}

void PathToGloryApp::Draw() {
  // The gem texts are brought up to date before DrawHeader reads the first of them.
  wallet_.UpdateGems();
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  DrawHeader(avail.x);
  ImGui::Dummy(ImVec2(0, 8));
  DrawTrack(avail.x, ImGui::GetContentRegionAvail().y);
  // Focus is read before the explanation is drawn and matters only for closing the app. The
  // explanation is a window of its own and takes Esc without this check.
  const bool focused = ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows);
  // Esc first closes an open explanation, then the window.
  if (!rewardInfoKey.empty()) {
    DrawRewardInfo();
    if (Widgets::EscapePressed()) rewardInfoKey.clear();
  } else if (focused && Widgets::EscapePressed()) {
    CloseWindow();
  }
}

void PathToGloryApp::DrawHeader(float width) {
  const int L = PathToGlory::CurrentLevel();
  Widgets::RowHeading((Cap("level") + " " + std::to_string(L)).c_str());
  ImGui::SameLine(0, 24);
  const int collected = std::max(Data::GetIntSetting("PTGCollected", 0), 0);
  const int needed = std::max(PathToGlory::_needed, 1);
  const std::string overlay = std::to_string(collected) + " / " + std::to_string(needed);
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 6);
  // The bar takes what the heading, the gems and the buttons leave, but at least 200 pixels. Its
  // fill stops at 1, while the text over it shows the real count.
  Widgets::ProgressBar(std::min(static_cast<float>(collected) / static_cast<float>(needed), 1.0f),
                       ImVec2(std::max(200.0f, width - 560), 22), Pal::Positive, overlay.c_str());
  ImGui::SameLine(std::max(ImGui::GetCursorPosX() + 20, width - 230));
  ImGui::AlignTextToFramePadding();
  // The wallet's own text is preferred; the plain balance stands in when the wallet has no text
  // entry.
  const std::string gems =
      wallet_.gemTexts.empty() ? std::to_string(GemWallet::Balance()) + "^" : wallet_.gemTexts.front().text;
  RichText::Draw(gems);
  // The games button appears only when a callback has been set for it.
  if (openGemGames) {
    ImGui::SameLine(0, 10);
    if (Widgets::IconButton("##gem_games", Icon::Gem, 40, Cap("gem_games.title").c_str())) openGemGames();
  }
  ImGui::SameLine(width - 100);
  if (Widgets::IconButton("##track_left", Icon::ArrowLeft, 40)) ScrollBy(-3);
  ImGui::SameLine(0, 8);
  if (Widgets::IconButton("##track_right", Icon::ArrowRight, 40)) ScrollBy(3);
}

void PathToGloryApp::DrawTrack(float width, float height) {
  ImGui::BeginChild("##track", ImVec2(width, height), false,
                    ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NavFlattened);
  // A waiting scroll is applied once and then marked as done, which leaves the player free to
  // scroll by hand afterwards.
  if (pendingScroll >= 0) {
    ImGui::SetScrollX(pendingScroll);
    pendingScroll = -1;
  }
  const float cardH = std::max(320.0f, ImGui::GetContentRegionAvail().y - 24);
  const int n = PathToGlory::LevelCount();
  for (int i = 0; i < n; ++i) {
    if (i > 0) ImGui::SameLine(0, 12);
    DrawLevelCard(i, cardH);
  }
  ImGui::SameLine(0, 12);
  DrawExtraCard(cardH);
  // Saved for ScrollBy, which runs in the header, outside this child window, and cannot read its
  // scroll there.
  scrollX = std::min(ImGui::GetScrollX(), ImGui::GetScrollMaxX());
  ImGui::EndChild();
}

void PathToGloryApp::DrawLevelCard(int id, float height) {
  const int L = PathToGlory::CurrentLevel();
  // Cards count from 0 and levels from 1: at level 3 the cards 0, 1 and 2 are reached.
  const bool reached = id < L;
  const std::string cardId = "##level" + std::to_string(id);
  const ImVec4 base = reached ? Theme::WithAlpha(Pal::Positive, 0.10f) : ImVec4(0, 0, 0, 0);
  Widgets::BeginCard(cardId.c_str(), ImVec2(kCardWidth, height), base);
  const float w = kCardWidth - 2 * Theme::Padding;
  Widgets::RowHeading((Cap("level") + " " + std::to_string(id + 1)).c_str());
  if (reached) {
    ImGui::SameLine(w - 12);
    Icons::Inline(Icon::Check, ImGui::GetTextLineHeight(), Theme::ToU32(Pal::Positive));
  }
  // The bar towards the following level: full once passed, filling on the
  // last level reached.
  float fill = reached ? 1.0f : 0.0f;
  // Only the card of the current level shows live progress: at level 3 that is card 2, with full
  // bars before it and empty ones after it. Past the end of the table the last card goes on
  // showing it.
  if (L > 0 && id == std::min(L, PathToGlory::LevelCount()) - 1)
    fill = std::min(static_cast<float>(std::max(Data::GetIntSetting("PTGCollected", 0), 0)) /
                        static_cast<float>(std::max(PathToGlory::_needed, 1)),
                    1.0f);
  Widgets::ProgressBar(fill, ImVec2(w, 8), Pal::Positive);
  ImGui::Dummy(ImVec2(0, 10));
  Widgets::Caption(Cap("reward_free").c_str());
  DrawRewardRow(id, false, w);
  ImGui::Dummy(ImVec2(0, 14));
  Widgets::Caption(Cap("reward_premium").c_str());
  DrawRewardRow(id, true, w);
  Widgets::EndCard();
}

// Draws one reward and its state: collected, ready to collect, or locked. The id indexes the level
// table directly, so it has to be a valid card number.
void PathToGloryApp::DrawRewardRow(int id, bool premium, float width) {
  const PathToGlory::Level& level = PathToGlory::Levels()[static_cast<size_t>(id)];
  const PathToGlory::Reward& r = premium ? level.premium : level.free;
  const bool reached = id < PathToGlory::CurrentLevel();
  const bool collected = premium ? PathToGlory::PremiumCollected(id) : PathToGlory::FreeCollected(id);
  // Part of the button ids, such as "premium3", so that the free and the premium row of a card do
  // not answer to the same id.
  const std::string row = (premium ? "premium" : "free") + std::to_string(id);
  const float lh = ImGui::GetTextLineHeight();
  Icons::Inline(RewardIcon(r), lh * 1.4f, Theme::ToU32(premium ? Pal::Gem : Pal::Accent));
  ImGui::SameLine(0, 8);
  RichText::Draw(RewardText(r), width - lh * 1.4f - 8);
  // Taken before the state line, so that KeepSlotHeight can fill up whatever that line leaves of
  // its height.
  const float slotTop = ImGui::GetCursorPosY();
  if (reached && collected) {
    Icons::Inline(Icon::Check, lh, Theme::ToU32(Pal::Positive));
    ImGui::SameLine(0, 6);
    ImGui::TextColored(Pal::Positive, "%s", Shaped(Cap("collected").c_str()));
  } else if (reached) {
    // The button stops 48 short of the row's end: 36 for the info button and 12 between them.
    if (Widgets::PillButton((Cap("collect") + "##" + row).c_str(), ImVec2(width - 48, kStateHeight))) {
      // The track decides whether the reward is paid, and the sound follows its answer. The row's
      // state was read before the click, so its new look comes with the next frame.
      const bool done = premium ? track_.CollectPremium(id) : track_.CollectFree(id);
      AudioController::PlaySound(done ? "success" : "error");
    }
  } else {
    ImGui::TextColored(Pal::TextDisabled, "%s", Shaped(Cap("locked").c_str()));
  }
  // The explanation stays while the reward is still to be had.
  if (!r.infoKey.empty() && !(reached && collected)) {
    ImGui::SameLine(width - 36);
    if (Widgets::IconButton(("##info_" + row).c_str(), Icon::Info, 36)) ShowRewardInfo(r.infoKey);
  }
  KeepSlotHeight(slotTop);
}

// Stands for the levels beyond the table, which pay the same gems each time. Two saved counters
// hold how many such rewards wait to be collected.
void PathToGloryApp::DrawExtraCard(float height) {
  const int L = PathToGlory::CurrentLevel();
  const int n = PathToGlory::LevelCount();
  Widgets::BeginCard("##level_extra", ImVec2(kCardWidth, height), Theme::WithAlpha(Pal::Gem, 0.08f));
  const float w = kCardWidth - 2 * Theme::Padding;
  // The heading names the first level still ahead beyond the table: with 30 levels it reads 31+ up
  // to level 30, and 36+ at level 35.
  Widgets::RowHeading((Cap("level") + " " + std::to_string(std::max(n + 1, L + 1)) + "+").c_str());
  if (L >= 100) {
    ImGui::SameLine(w - 12);
    Icons::Inline(Icon::Check, ImGui::GetTextLineHeight(), Theme::ToU32(Pal::Positive));
  }
  Widgets::Caption(Cap("reward_extra").c_str());
  ImGui::Dummy(ImVec2(0, 10));
  struct Row {
    const char* captionKey;
    const char* counterKey;
    int perLevel;
    bool premium;
  };
  for (const Row& row :
       {Row{"reward_free", "ptg_free_rewards", 10, false}, Row{"reward_premium", "ptg_premium_rewards", 25, true}}) {
    Widgets::Caption(Cap(row.captionKey).c_str());
    const int64_t c = std::max(Data::GetIntSetting(row.counterKey, 0), 0);
    // Waiting rewards are shown as one sum, so 3 premium ones read +75, held at the wallet's
    // maximum. With none waiting the row shows what a single level pays. The count is 64 bits
    // wide, so the product cannot overflow.
    RichText::Draw(
        "+" + std::to_string(c > 0 ? std::min<int64_t>(c * row.perLevel, GemWallet::kMaxGems) : int64_t{row.perLevel}) +
        "^");
    const float slotTop = ImGui::GetCursorPosY();
    if (c > 0) {
      const std::string label = Cap("collect") + (row.premium ? "##premium_extra" : "##free_extra");
      if (Widgets::PillButton(label.c_str(), ImVec2(w - 8, kStateHeight))) {
        if (row.premium) {
          track_.ClickAdditionalPremiumReward();
        } else {
          track_.ClickAdditionalFreeReward();
        }
        AudioController::PlaySound("success");
      }
    } else if (L == 100) {
      ImGui::TextColored(Pal::Positive, "%s", Shaped(Cap("collected").c_str()));
    } else {
      // Once the table is finished the next level brings this reward; before that it is locked.
      ImGui::TextColored(Pal::TextDisabled, "%s", Shaped(Cap(L >= n ? "reward_next_level" : "locked").c_str()));
    }
    KeepSlotHeight(slotTop);
    ImGui::Dummy(ImVec2(0, 14));
  }
  Widgets::EndCard();
}

// Opens a separate window centred over the app's own. Position and size are read and set before
// Begin, because after it the window calls refer to the new window.
void PathToGloryApp::DrawRewardInfo() {
  const ImVec2 winPos = ImGui::GetWindowPos();
  const ImVec2 winSize = ImGui::GetWindowSize();
  const ImVec2 size(520, 260);
  ImGui::SetNextWindowPos(ImVec2(winPos.x + (winSize.x - size.x) / 2, winPos.y + (winSize.y - size.y) / 2));
  ImGui::SetNextWindowSize(size);
  ImGui::Begin(Widgets::WindowName(Cap("reward_info_title"), "reward_info").c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  Widgets::KeepModalOnTop();
  Widgets::Heading(Cap("reward_info_title").c_str());
  RichText::Draw(Cap(rewardInfoKey), size.x - 2 * Theme::Padding);
  ImGui::SetCursorPosY(size.y - 56);
  // Clearing the key closes the explanation from the next frame on; this one still reaches End.
  if (Widgets::PillButton((Cap("close") + "##reward_info_close").c_str(), ImVec2(160, 38))) rewardInfoKey.clear();
  ImGui::End();
}
