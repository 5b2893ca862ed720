/*
 * Runs the main menu from the intro to the choice of a game. The constructor wires the menu logic,
 * the settings and the new game panel together through callbacks, Start() starts the parts, and
 * Frame() advances them before it draws. Draw() reads the state they hold and layers it: the
 * backdrop and title on ImGui's background list, the buttons and panels in one full-screen window,
 * and notices and black fades on the foreground list. Clicks go back to the menu logic, which
 * opens panels by number through its hook. An open panel disables the menu buttons through
 * ModalOpen().
 */
#include "shell/ui/main_menu.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/device.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "shell/ui/menu_art.h"
#include "simulation/ui/new_game_panel.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "ui_kit/builtin_logos.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {
using namespace MenuArt::Colors;

// Returns the text by value, so a c_str() taken from the result is valid only to the end of that
// statement. Callers use it directly inside a call or keep the string in a local.
std::string Tr(const char* key) { return LanguageController::GetCapString(key); }
using MenuArt::BeginCard;
using MenuArt::CardButton;
using MenuArt::Dimmer;
using MenuArt::EndCard;

}  // namespace

// Only wires the parts and remembers the intro choice; nothing runs until Start(). The callbacks
// hold `this`, so they are valid only while this object stays alive at the same address.
MainMenuScreen::MainMenuScreen(bool withIntro) : withIntro_(withIntro) {
  newGame_ = std::make_unique<NewGamePanel>();
  newGame_->Controller().loadScene = [](const std::string& scene) { SceneController::LoadScene(scene); };
  menu_.onPlayClick = [this] { newGame_->OnPlayClick(); };
  // Turns the menu logic's panel number into the object that owns that panel, so the logic needs
  // to know neither the new game panel nor the settings. A number not listed here does nothing.
  menu_.openPanel = [this](int id) {
    if (id == MainMenuUI::kNewGame)
      newGame_->Open();
    else if (id == MainMenuUI::kRivalNames)
      newGame_->OpenRivalNames();
    else if (id == MainMenuUI::kSaveSlots)
      settings_.OpenSaves();
    else if (id == MainMenuUI::kSettings)
      settings_.OpenSettings();
  };
  // The logo editor belongs to the new game panel, so a request from the settings for a save slot
  // is passed across here.
  settings_.editLogo = [this](int slot) { newGame_->OpenEditLogo(slot); };
}

// A destructor's body runs before the members are destroyed, so the routines end while everything
// they might use still exists.
MainMenuScreen::~MainMenuScreen() { routines_.StopAll(); }

void MainMenuScreen::Start() {
  audio_.Start();
  menu_.Start(withIntro_);
  settings_.Start();
  halloween_.Start();
  input_.Start();
  ShowFPS::Shared().UpdateFPS();
}

// All logic moves forward before Draw(), so the picture shows this frame's state. The optional
// overlay draws after the menu.
void MainMenuScreen::Frame(float dt) {
  time_ += dt;
  input_.Update(dt);
  menu_.Update(dt);
  settings_.Update(dt);
  halloween_.Update(dt);
  animations_.Update(dt);
  routines_.Update(dt);
  for (float& h : hover_) h = std::clamp(h, 0.0f, 1.0f);
  // Moves by 6 per second, so a full fade takes about 0.17 seconds. It keeps falling after
  // infoPanel is cleared, which lets Draw() show the card fading out.
  infoAlpha_ = std::clamp(infoAlpha_ + (menu_.infoPanel ? dt : -dt) * 6.0f, 0.0f, 1.0f);
  Draw();
  if (overlay.draw) overlay.draw(dt);
  ShowFPS::Shared().Frame(dt);
}

// True while a panel or the overlay holds the menu; DrawButtons() then disables its buttons. The
// info panel counts by its flag and not by its fade, so the buttons come back as soon as it is
// closed. The overlay's hook may be unset and is tested before the call.
bool MainMenuScreen::ModalOpen() const {
  return newGame_->IsOpen() || menu_.infoPanel || menu_.languagePanel.active || menu_.saveFileTooBigPanel.active ||
         menu_.storageNoticePanel.active || menu_.pollPanel.active || settingsPanel_.IsOpen() ||
         (overlay.open && overlay.open());
}

// Draws one menu button and returns true in the frame it is clicked. `pos` and `size` are layout
// units that the canvas turns into pixels. `slot` is the button's identity for ImGui and for its
// hover value, so it must be unique among the buttons and stay the same between frames. `sub` may
// be null or empty for a one-line button.
bool MainMenuScreen::MenuButton(int slot, const char* label, const char* sub, ImVec2 pos, ImVec2 size, bool primary,
                                float alpha) {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  ImVec2 min = c.Ref(pos), max = c.Ref(ImVec2(pos.x + size.x, pos.y + size.y));
  ImGui::SetCursorScreenPos(min);
  ImGui::PushID(slot);
  // The item is submitted at every alpha, but clicks count only above half opacity, so a menu that
  // is still fading in cannot be pressed by accident.
  bool clicked = ImGui::InvisibleButton("##menu", ImVec2(max.x - min.x, max.y - min.y)) && alpha > 0.5f;
  // Leaves 12 units free at each side of the label; a longer label is fitted to the width that
  // remains.
  const float textSize = c.S(22), textWidth = max.x - min.x - c.S(24);
  const Widgets::LabelFit fit = Widgets::FitLabel(Fonts::Bold, textSize, label, ImVec2(textWidth, max.y - min.y));
  UiProbe::RecordLastItem(label, true, fit.cut);
  // Keyboard or gamepad focus lights the button as the mouse does. ImGui reports a disabled item
  // as not hovered, so the mouse glow fades out while a panel is open.
  bool hovered = ImGui::IsItemHovered() || ImGui::IsItemFocused();
  ImGui::PopID();
  if (clicked) AudioController::PlaySound("select");
  // The modulo keeps the index inside the array whatever slot is passed.
  float& h = hover_[static_cast<size_t>(slot) % hover_.size()];
  // The glow takes an eighth of a second to run fully in or out, whatever the frame rate.
  h += (hovered ? 1.0f : -1.0f) * ImGui::GetIO().DeltaTime * 8.0f;
  h = std::clamp(h, 0.0f, 1.0f);

  // The drawn button rises by up to 3 units, while the clickable rectangle set above stays in
  // place. If it rose too, a pointer on the lower edge would lose the button and make it flicker.
  float lift = c.S(3.0f) * h;
  min.y -= lift;
  max.y -= lift;
  float r = c.S(14);
  // Shadow, body and a glowing edge on hover.
  dl->AddRectFilled(ImVec2(min.x + c.S(2), min.y + c.S(6)), ImVec2(max.x + c.S(2), max.y + c.S(8)),
                    MenuArt::Col(ImVec4(0, 0, 0, 0.35f), alpha), r);
  ImVec4 top = primary ? ImVec4(0.16f, 0.58f, 0.86f, 1) : ImVec4(0.15f, 0.18f, 0.26f, 0.92f);
  ImVec4 bottom = primary ? ImVec4(0.10f, 0.40f, 0.70f, 1) : ImVec4(0.11f, 0.13f, 0.19f, 0.92f);
  if (h > 0) {
    top = ImVec4(top.x + 0.06f * h, top.y + 0.06f * h, top.z + 0.06f * h, top.w);
    bottom = ImVec4(bottom.x + 0.04f * h, bottom.y + 0.04f * h, bottom.z + 0.04f * h, bottom.w);
  }
  // Rounded ends in the two colours, the gradient between them.
  dl->AddRectFilled(min, max, MenuArt::Col(bottom, alpha), r);
  // AddRectFilledMultiColor cannot round corners, so a rounded cap in the top colour goes over the
  // body first and the gradient then covers only the span between the corners. With r = 14 and a
  // height of 58, the cap is 28 high and the gradient runs from 14 to 44, leaving the body's
  // rounded bottom visible.
  dl->AddRectFilled(min, ImVec2(max.x, min.y + r * 2), MenuArt::Col(top, alpha), r, ImDrawFlags_RoundCornersTop);
  dl->AddRectFilledMultiColor(ImVec2(min.x, min.y + r), ImVec2(max.x, max.y - r), MenuArt::Col(top, alpha),
                              MenuArt::Col(top, alpha), MenuArt::Col(bottom, alpha), MenuArt::Col(bottom, alpha));
  dl->AddRect(min, max,
              MenuArt::Col(primary ? ImVec4(0.55f, 0.88f, 1.0f, 0.55f + 0.4f * h)
                                   : ImVec4(Accent.x, Accent.y, Accent.z, 0.10f + 0.55f * h),
                           alpha),
              r, 0, c.S(1.5f));

  // Taken after the lift, so the text rises with the button.
  float cy = (min.y + max.y) * 0.5f;
  if (slot == 0 && Data::GetIntSetting("SavesAmount", 0) > 0) {
    // The continue button carries the current slot's company logo.
    float logo = (max.y - min.y) - c.S(16);
    CompanyLogo::Draw(dl, ImVec2(min.x + c.S(8), min.y + c.S(8)), logo, alpha);
  }
  if (sub && *sub) {
    const float labelSize = Widgets::FitFontSize(Fonts::Bold, textSize, label, textWidth);
    const float subSize = Widgets::FitFontSize(Fonts::Small, c.S(14), sub, textWidth);
    ImVec2 ls = Fonts::Bold->CalcTextSizeA(labelSize, 1e6f, 0, Shaped(label));
    ImVec2 ss = Fonts::Small->CalcTextSizeA(subSize, 1e6f, 0, Shaped(sub));
    float total = ls.y + ss.y;
    dl->AddText(Fonts::Bold, labelSize, ImVec2((min.x + max.x - ls.x) * 0.5f, cy - total * 0.5f),
                MenuArt::Col(Text, alpha), Shaped(label));
    dl->AddText(Fonts::Small, subSize, ImVec2((min.x + max.x - ss.x) * 0.5f, cy - total * 0.5f + ls.y),
                MenuArt::Col(primary ? ImVec4(0.85f, 0.94f, 1, 0.85f) : TextDim, alpha), Shaped(sub));
  } else if (!fit.Unchanged()) {
    // The label did not fit at its normal size, so the fitted version measured above is drawn.
    Widgets::DrawLabel(dl, Fonts::Bold, fit, min, max, MenuArt::Col(Text, alpha));
  } else {
    MenuArt::CenteredText(dl, Fonts::Bold, textSize, ImVec2((min.x + max.x) * 0.5f, cy), MenuArt::Col(Text, alpha),
                          label);
  }
  return clicked;
}

// Draws the column of buttons and the footer and passes each click to the menu logic. `alpha` is
// the fade of the whole group.
void MainMenuScreen::DrawButtons(float alpha) {
  // Under "continue": the date and balance of the current slot, as the slot list shows them.
  std::string sub;
  if (Data::GetIntSetting("SavesAmount", 0) > 0) {
    int slot = Data::GetIntSetting("SaveId", 0);
    // A damaged slot shows a warning in place of its stored date and balance.
    if (Data::SlotDamaged(slot))
      sub = Tr("menu_save_damaged");
    else
      sub = Data::GetStringSetting("SaveDate" + std::to_string(slot), "01.01.2012") + "   \xC2\xB7   " +
            Data::GetStringSetting("SaveBalance" + std::to_string(slot), CustomMath::Money(0));
  } else {
    sub = Tr("menu_no_save");
  }
  // The column is centred on x = 800, since 590 + 420 / 2 = 800.
  const float x = 590, w = 420, h = 58, gap = 14;
  float y = 420;
  // The scene controller may not exist, so it is tested before it is asked.
  bool changing = SceneController::Instance && SceneController::Instance->IsChanging();
  bool enabled = !ModalOpen() && !menu_.blackHider.active && !changing;
  // Gives the place of the next row and moves on by 58 + 14 = 72 units. It must be called once for
  // each row, in drawing order.
  auto next = [&] {
    float v = y;
    y += h + gap;
    return ImVec2(x, v);
  };
  // Decides whether "continue" or "new game" is drawn in the bright primary colours.
  const int highlighted = MainMenuUI::HighlightedButton();
  ImGui::BeginDisabled(!enabled);
  if (MenuButton(0, Tr("menu_continue").c_str(), sub.c_str(), next(), ImVec2(w, h + 8),
                 highlighted == MainMenuUI::kContinue, alpha))
    menu_.MenuButtonClick(MainMenuUI::kContinue);
  // The first button is 8 units taller than the step allows for, so this keeps the gap below it at
  // 14: it covers 420 to 486 and the next one starts at 500.
  y += 8;
  if (MenuButton(1, Tr("menu_new_game").c_str(), nullptr, next(), ImVec2(w, h), highlighted == MainMenuUI::kNewGame,
                 alpha))
    menu_.MenuButtonClick(MainMenuUI::kNewGame);
  if (MenuButton(2, Tr("menu_rival_names").c_str(), nullptr, next(), ImVec2(w, h), false, alpha))
    menu_.MenuButtonClick(MainMenuUI::kRivalNames);
  float half = (w - gap) / 2;
  // Taken once because two buttons share the row. Each is (420 - 14) / 2 = 203 wide, so the right
  // one starts at 590 + 203 + 14 = 807 and ends at 1010, level with the full-width buttons.
  ImVec2 row = next();
  if (MenuButton(5, Tr("menu_save_slots").c_str(), nullptr, row, ImVec2(half, h), false, alpha))
    menu_.MenuButtonClick(MainMenuUI::kSaveSlots);
  if (MenuButton(6, Tr("menu_settings").c_str(), nullptr, ImVec2(row.x + half + gap, row.y), ImVec2(half, h), false,
                 alpha))
    menu_.MenuButtonClick(MainMenuUI::kSettings);
  row = next();
  if (MenuButton(3, Tr("menu_info").c_str(), nullptr, row, ImVec2(half, h), false, alpha)) menu_.InfoClick();
  if (MenuButton(4, Tr("menu_quit").c_str(), nullptr, ImVec2(row.x + half + gap, row.y), ImVec2(half, h), false, alpha))
    menu_.QuitButtonClick();
  ImGui::EndDisabled();

  // Footer: the rating link and the version.
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  std::string rate = Tr("menu_rate");
  ImVec2 rs = Fonts::Small->CalcTextSizeA(c.S(15), 1e6f, 0, Shaped(rate.c_str()));
  ImVec2 rp(c.S(28), c.display.y - c.S(24) - rs.y);
  ImGui::SetCursorScreenPos(rp);
  ImGui::BeginDisabled(!enabled);
  if (ImGui::InvisibleButton("##rate", rs) && alpha > 0.5f) menu_.RatingClick();
  UiProbe::RecordLastItem(rate);
  ImGui::EndDisabled();
  // ImGui keeps the disabled state with the last item, so this still reports false for a disabled
  // link although EndDisabled() has been called.
  bool rh = ImGui::IsItemHovered();
  dl->AddText(Fonts::Small, c.S(15), rp, MenuArt::Col(rh ? Accent : TextDim, alpha), Shaped(rate.c_str()));
  if (rh) dl->AddLine(ImVec2(rp.x, rp.y + rs.y), ImVec2(rp.x + rs.x, rp.y + rs.y), MenuArt::Col(Accent, alpha));
  std::string ver = LanguageController::GetString("menu_version");
  // A translation without the placeholder is shown as it stands.
  size_t at = ver.find("{0}");
  if (at != std::string::npos) ver.replace(at, 3, Device::ApplicationVersion());
  ImVec2 vs = Fonts::Small->CalcTextSizeA(c.S(15), 1e6f, 0, Shaped(ver.c_str()));
  dl->AddText(Fonts::Small, c.S(15), ImVec2(c.display.x - c.S(28) - vs.x, c.display.y - c.S(24) - vs.y),
              MenuArt::Col(TextDisabled, alpha), Shaped(ver.c_str()));
}

// Draws the whole screen from back to front. The order within each draw list decides what covers
// what.
void MainMenuScreen::Draw() {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  ImGuiIO& io = ImGui::GetIO();
  ImDrawList* bg = ImGui::GetBackgroundDrawList();
  // The theme supplies the accent colour of the backdrop, so a change of theme recolours the
  // circuit lines.
  const Color& g = halloween_.graphicsColor;
  const ImVec4 accent(g.r, g.g, g.b, g.a);
  MenuArt::DrawCircuitBackdrop(bg, ImVec2(0, 0), io.DisplaySize, c.scale, time_, 1.0f, &accent);
  // Must come before the title, because the seasonal shadow lies underneath it.
  DrawSeasonal(bg);

  // The hero: logo, title and tagline stay through the intro and the menu.
  float pulse = 0.5f + 0.5f * std::sin(time_ * 1.6f);
  // The pulse runs between 0 and 1 about every 3.9 seconds, which moves the last argument between
  // 0.3 and 0.65.
  MenuArt::DrawLogo(bg, c.Ref(ImVec2(800, 190)), c.S(170), 1.0f, 0.3f + 0.35f * pulse);
  MenuArt::CenteredText(bg, Fonts::Huge, c.S(66), c.Ref(ImVec2(800, 335)), MenuArt::Col(Text), "SILICON DYNASTY");
  MenuArt::CenteredText(bg, Fonts::Regular, c.S(21), c.Ref(ImVec2(800, 385)), MenuArt::Col(TextDim),
                        Tr("menu_tagline").c_str());

  if (menu_.splashPanel) {
    // The intro: the board powers up under the title.
    float t = std::fmod(time_, 1.2f) / 1.2f;
    // Three dots pulse in a 1.2 second cycle, each 0.18 of a cycle ahead of the one on its left,
    // so the wave runs from right to left. Their opacity stays between 0.3 and 1.
    for (int i = 0; i < 3; ++i) {
      float phase = std::clamp(std::sin((t + i * 0.18f) * 3.14159f * 2) * 0.5f + 0.5f, 0.0f, 1.0f);
      bg->AddCircleFilled(c.Ref(ImVec2(780.0f + 20.0f * i, 520)), c.S(5), MenuArt::Col(Accent, 0.3f + 0.7f * phase));
    }
  }

  // The window covers the display without padding, and NoBringToFrontOnFocus keeps a click on it
  // from raising it above the panels' windows.
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::Begin(Widgets::WindowName(Tr("game_main_menu"), "main_menu").c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
  if (menu_.menuGroups.active && menu_.menuGroups.alpha > 0.001f) {
    DrawButtons(menu_.menuGroups.alpha);
    DrawThemeButtons(menu_.menuGroups.alpha);
  }
  // The panels draw their dimmer into this window, over the menu's buttons,
  // and open their own windows above it.
  DrawNotices();
  // Tests the fade and not the flag, so the card stays until it has faded out.
  if (infoAlpha_ > 0) DrawInfoPanel();
  // The settings and slot panels lie under the panels they open (language,
  // logo) and under the notices, and take no input while those show.
  settingsPanel_.Draw(newGame_->IsOpen() || menu_.languagePanel.active || menu_.storageNoticePanel.active ||
                      menu_.saveFileTooBigPanel.active);
  if (menu_.pollPanel.active) DrawPollPanel();
  if (menu_.saveFileTooBigPanel.active) DrawSaveTooBigPanel();
  if (menu_.storageNoticePanel.active) DrawStorageNoticePanel();
  if (menu_.languagePanel.active) DrawLanguagePanel();
  newGame_->Draw();
  ImGui::End();
  ImGui::PopStyleVar();

  // Added to the foreground list after the notices, so the fade to black covers them and every
  // window too.
  if (menu_.blackHider.active && menu_.blackHider.alpha > 0)
    ImGui::GetForegroundDrawList()->AddRectFilled(ImVec2(0, 0), io.DisplaySize,
                                                  MenuArt::Col(ImVec4(0, 0, 0, 1), menu_.blackHider.alpha));
  animations_.DrawBlackHider();
}

// Draws on the foreground list, so the hint and the cloud stay visible above open panels.
void MainMenuScreen::DrawNotices() {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  ImDrawList* fg = ImGui::GetForegroundDrawList();
  if (menu_.logoHint.active && menu_.logoHint.alpha > 0) {
    // Points at the continue button, whose slot the logo belongs to.
    fg->AddText(Fonts::Bold, c.S(17), c.Ref(ImVec2(1030, 462)), MenuArt::Col(Warning, menu_.logoHint.alpha),
                Shaped(menu_.logoNotLoadedText.c_str()));
  }
  if (menu_.cloudSaveIconActive) {
    const Color& k = menu_.cloudSaveIconColor;
    MenuArt::DrawCloud(fg, ImVec2(c.display.x - c.S(60), c.S(50)), c.S(44),
                       ImGui::ColorConvertFloat4ToU32(ImVec4(k.r, k.g, k.b, std::clamp(k.a, 0.0f, 1.0f))));
  }
}

// Closing only clears the flag; Frame() then lowers infoAlpha_ and Draw() stops calling this at
// zero. EndCard() is called whatever BeginCard() returned, as in the other panels.
void MainMenuScreen::DrawInfoPanel() {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  Dimmer(infoAlpha_);
  if (BeginCard("##info", c, ImVec2(640, 420), infoAlpha_, Tr("menu_info_title"))) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    ImVec2 p = ImGui::GetCursorScreenPos();
    MenuArt::DrawLogo(dl, ImVec2(p.x + c.S(36), p.y + c.S(36)), c.S(72), 1.0f, 0.4f);
    ImGui::SetCursorScreenPos(ImVec2(p.x + c.S(96), p.y + c.S(14)));
    ImGui::PushFont(Fonts::Large);
    ImGui::TextUnformatted(Shaped(Tr("menu_info_title").c_str()));
    ImGui::PopFont();
    ImGui::SetCursorScreenPos(ImVec2(p.x + c.S(96), ImGui::GetCursorScreenPos().y));
    std::string ver = LanguageController::GetString("menu_version");
    size_t at = ver.find("{0}");
    if (at != std::string::npos) ver.replace(at, 3, Device::ApplicationVersion());
    ImGui::TextColored(TextDim, "%s", Shaped(ver.c_str()));
    ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + c.S(100)));
    // The text width is the card's 640 less a margin of 32 at each side.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + c.S(576));
    TextShaping::TextWrapped(Tr("menu_info_text").c_str());
    ImGui::PopTextWrapPos();
    ImGui::SetCursorPosY(c.S(420 - 28 - 46));
    // Puts the 160 wide button against the right margin: 640 - 32 - 160 = 448.
    ImGui::SetCursorPosX(c.S(640 - 32 - 160));
    if (CardButton(Tr("menu_close").c_str(), c, 160) || Widgets::EscapePressed()) menu_.infoPanel = false;
  }
  EndCard();
}

void MainMenuScreen::DrawSaveTooBigPanel() {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  float a = menu_.saveFileTooBigPanel.alpha;
  Dimmer(a);
  if (BeginCard("##too_big", c, ImVec2(560, 230), a)) {
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + c.S(496));
    TextShaping::TextWrapped(Tr("menu_save_too_big").c_str());
    ImGui::PopTextWrapPos();
    ImGui::SetCursorPosY(c.S(230 - 28 - 46));
    ImGui::SetCursorPosX(c.S(560 - 32 - 160));
    if (CardButton(Tr("menu_close").c_str(), c, 160) || Widgets::EscapePressed()) {
      // `active` is cleared only by the tween's callback, so the panel is still drawn and the menu
      // buttons stay disabled until the tween ends.
      menu_.saveFileTooBigPanel.tween.Start(0.0f, 0.25f, 0, Ease::Smooth,
                                            [this] { menu_.saveFileTooBigPanel.active = false; });
    }
  }
  EndCard();
}

// Asks for a rating. Either button closes the panel at once, without a fade, and Esc acts as the
// close button.
void MainMenuScreen::DrawPollPanel() {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  float a = menu_.pollPanel.alpha;
  Dimmer(a);
  if (BeginCard("##poll", c, ImVec2(600, 280), a, Tr("poll_title"))) {
    ImGui::PushFont(Fonts::Large);
    ImGui::TextUnformatted(Shaped(Tr("poll_title").c_str()));
    ImGui::PopFont();
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + c.S(536));
    TextShaping::TextWrapped(Tr("poll_text").c_str());
    ImGui::PopTextWrapPos();
    ImGui::SetCursorPos(ImVec2(c.S(32), c.S(280 - 28 - 46)));
    if (CardButton(Tr("menu_rate").c_str(), c, 260)) {
      menu_.RatingClick();
      menu_.pollPanel.active = false;
    }
    ImGui::SameLine();
    ImGui::SetCursorPosX(c.S(600 - 32 - 160));
    if (CardButton(Tr("menu_close").c_str(), c, 160, false) || Widgets::EscapePressed()) menu_.pollPanel.active = false;
  }
  EndCard();
}

void MainMenuScreen::DrawStorageNoticePanel() {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  float a = menu_.storageNoticePanel.alpha;
  Dimmer(a);
  const bool choice = menu_.CloudWriteHeldNotice();
  // The card grows by 78 units for each notice, counts at least one and stops at 760. Two notices
  // give 170 + 156 = 326; eight would give 794 and are held to 760.
  const float height = 170 + 78.0f * static_cast<float>(std::max<size_t>(menu_.storageNotices.size(), 1));
  if (BeginCard("##storage_notice", c, ImVec2(640, std::min(height, 760.0f)), a, Tr("notice_title"))) {
    ImGui::PushFont(Fonts::Large);
    ImGui::TextUnformatted(Shaped(Tr("notice_title").c_str()));
    ImGui::PopFont();
    ImGui::Dummy(ImVec2(0, c.S(6)));
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + c.S(576));
    // The list holds translation keys, not finished text, so the notices follow the current
    // language.
    for (const std::string& key : menu_.storageNotices) {
      TextShaping::TextWrapped(Tr(key.c_str()).c_str());
      ImGui::Dummy(ImVec2(0, c.S(6)));
    }
    ImGui::PopTextWrapPos();
    // This card's height varies, so the button row is placed from the window's real height and not
    // from a constant.
    ImGui::SetCursorPosY(ImGui::GetWindowHeight() - c.S(28 + 46));
    // The button that uses this profile for the cloud appears only when the menu logic reports a
    // held cloud write; otherwise closing is the only choice.
    if (choice) {
      ImGui::SetCursorPosX(c.S(32));
      if (CardButton(Tr("notice_use_this_profile").c_str(), c, 360, false)) menu_.UseThisProfileForCloud();
      ImGui::SameLine();
    }
    ImGui::SetCursorPosX(c.S(640 - 32 - 160));
    // Esc closes the notice as its button does; it never chooses this profile.
    if (CardButton(Tr("menu_close").c_str(), c, 160) || Widgets::EscapePressed()) menu_.CloseStorageNotices();
  }
  EndCard();
}

void MainMenuScreen::DrawLanguagePanel() {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  float a = menu_.languagePanel.alpha;
  Dimmer(a);
  const std::vector<int>& langs = LanguageController::AvailableLanguages();
  // Two columns, so that every language fits on the screen.
  const float rows = std::ceil(static_cast<float>(langs.size()) / 2.0f);
  if (BeginCard("##language", c, ImVec2(760, 140 + 56.0f * rows), a, Tr("menu_language_title"))) {
    ImGui::PushFont(Fonts::Large);
    ImGui::TextUnformatted(Shaped(Tr("menu_language_title").c_str()));
    ImGui::PopFont();
    ImGui::Dummy(ImVec2(0, c.S(10)));
    for (size_t i = 0; i < langs.size(); ++i) {
      const int id = langs[i];
      bool current = id == Data::Language;
      // Entries with an odd index join the row of the one before. Two buttons of 340 and the gap
      // of 16 make 696, exactly the card's width of 760 less its two margins of 32.
      if (i % 2 == 1) ImGui::SameLine(0, c.S(16));
      if (CardButton(std::string(LanguageController::LanguageName(id)).c_str(), c, 340, current)) {
        // The settings apply the choice, then the panel closes; picking the current language takes
        // the same path.
        settings_.SelectLanguage(id);
        menu_.CloseLanguagePanel();
      }
    }
    // Esc keeps the language as it is.
    if (Widgets::EscapePressed()) menu_.CloseLanguagePanel();
  }
  EndCard();
}

// Draws the moon, the smoke and the title shadow, each under its own condition, so they can appear
// separately.
void MainMenuScreen::DrawSeasonal(ImDrawList* bg) {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  if (halloween_.haloweenObjects) {
    // A low autumn moon in the upper right, with its glow.
    ImVec2 moon = c.Ref(ImVec2(1390, 150));
    // The discs shrink from a radius of 188 to 76 and overlap, so the glow grows stronger towards
    // the moon. Each is only 2.5% opaque; where all eight lie on each other they reach about 18%.
    for (int i = 8; i >= 1; --i)
      bg->AddCircleFilled(moon, c.S(60.0f + 16.0f * static_cast<float>(i)), MenuArt::Col(ImVec4(1, 0.6f, 0.2f, 0.025f)),
                          48);
    bg->AddCircleFilled(moon, c.S(60), MenuArt::Col(ImVec4(1.0f, 0.80f, 0.48f, 0.95f)), 64);
    bg->AddCircleFilled(ImVec2(moon.x - c.S(18), moon.y - c.S(10)), c.S(10),
                        MenuArt::Col(ImVec4(0.9f, 0.66f, 0.35f, 0.6f)));
    bg->AddCircleFilled(ImVec2(moon.x + c.S(20), moon.y + c.S(16)), c.S(7),
                        MenuArt::Col(ImVec4(0.9f, 0.66f, 0.35f, 0.6f)));
  }
  if (halloween_.smokeRunning || halloween_.IsHaloweenTheme()) {
    // The smoke drifts from lower left to upper right (layout units from the
    // centre, y up).
    ImVec2 centre = c.Ref(ImVec2(800 + halloween_.smoke.x, 450 - halloween_.smoke.y));
    // Many faint puffs of falling size make a soft cloud.
    for (int i = 0; i < 14; ++i) {
      // Each puff turns 0.9 radians further while its distance from the centre falls from full to
      // about 0.19 and its radius from 460 to 148. The factor 1.3 in the sine keeps the puffs off
      // a plain ellipse, so the cloud looks irregular.
      float a = static_cast<float>(i) * 0.9f;
      float spread = 1.0f - static_cast<float>(i) / 16.0f;
      ImVec2 p(centre.x + c.S(300) * spread * std::cos(a), centre.y + c.S(200) * spread * std::sin(a * 1.3f));
      bg->AddCircleFilled(p, c.S(460.0f - 24.0f * static_cast<float>(i)),
                          MenuArt::Col(ImVec4(0.75f, 0.72f, 0.80f, 0.018f)), 64);
    }
  }
  if (halloween_.haloweenShadows) {
    // A warm shadow under the title.
    MenuArt::CenteredText(bg, Fonts::Huge, c.S(66), c.Ref(ImVec2(804, 341)),
                          MenuArt::Col(ImVec4(0.55f, 0.18f, 0.02f, 0.75f)), "SILICON DYNASTY");
  }
}

// Shows a single button that offers the other theme, and nothing at all until the themes are
// unlocked.
void MainMenuScreen::DrawThemeButtons(float alpha) {
  if (!halloween_.Unlocked()) return;
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  // One flag picks both the label and the argument of the click, so the button does what it says.
  const bool offerSeasonal = halloween_.haloweenThemeButtons[0];
  std::string label = Tr(offerSeasonal ? "menu_theme_seasonal" : "menu_theme_default");
  ImGui::SetCursorScreenPos(c.Ref(ImVec2(28, 24)));
  // The card button is given no alpha of its own, so the group's fade reaches it through ImGui's
  // style.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, alpha);
  if (CardButton(label.c_str(), c, 220, false)) halloween_.ClickThemeButton(offerSeasonal);
  ImGui::PopStyleVar();
}
