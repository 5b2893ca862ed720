/*
 * Builds the table of setting rows once, in the constructor, and then redraws whichever of three
 * cards is open in every frame. Open flags, pending choices and slot lists all live in the shared
 * script object: a button only calls the script or sets one of its fields, and the drawing follows
 * from that state. Confirmation cards work the same way, since a pending field makes the card
 * under them inert and brings up the question. Setting rows are found by their position in the
 * table, so the order of the pushes and the section ranges have to agree.
 */
#include "shell/ui/settings_panel.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "shell/main_menu_ui.h"
#include "shell/ui/menu_art.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/social_platforms_controller.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/blur_switch.h"
#include "ui_kit/builtin_logos.h"
#include "ui_kit/music_controller.h"
#include "ui_kit/navigation.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {
using namespace MenuArt::Colors;
using MenuArt::BeginCard;
using MenuArt::CardButton;
using MenuArt::EndCard;
using Type = SettingsScript::Setting::Type;

std::string Tr(const std::string& key) { return LanguageController::GetCapString(key); }

// The first choice is "on" with value 1, the second "off" with value 0, and the two lists run in
// parallel. A row with nothing to do after a change leaves `changed` empty.
SettingsScript::Setting OnOff(const char* key, const char* title, bool def, std::function<void()> changed = {}) {
  SettingsScript::Setting s;
  s.key = key;
  s.type = Type::Bool;
  s.titleKey = title;
  s.valueStrings = {"setting_on", "setting_off"};
  s.values = {1, 0};
  s.defaultValue = def ? 1.0f : 0.0f;
  s.changedEvent = std::move(changed);
  return s;
}

// Five steps from 0 to 1 that start at full volume. With useKeys off the labels are shown as they
// stand, because "25%" is not a language key.
SettingsScript::Setting Volume(const char* key, const char* title, std::function<void()> changed) {
  SettingsScript::Setting s;
  s.key = key;
  s.type = Type::Float;
  s.titleKey = title;
  s.useKeys = false;
  s.valueStrings = {"0%", "25%", "50%", "75%", "100%"};
  s.values = {0, 0.25f, 0.5f, 0.75f, 1};
  s.defaultValue = 1;
  s.changedEvent = std::move(changed);
  return s;
}

// The sections of the settings panel: rows [first, end) of the table.
struct Section {
  // A language key, translated when the section is drawn.
  const char* title;
  size_t first, end;
};
// The ranges are positions in the table the constructor fills, with the end excluded: sound is {3,
// 6}, so rows 3, 4 and 5. A row inserted or removed there shifts every later range, in both
// columns. The controls are pushed last, as rows 18 to 21, yet stand in the left column, which
// gives twelve rows on the left and ten on the right.
constexpr Section kLeft[] = {
    {"settings_game", 0, 3}, {"settings_sound", 3, 6}, {"settings_cloud", 6, 8}, {"settings_controls", 18, 22}};
constexpr Section kRight[] = {{"settings_display", 8, 18}};
}  // namespace

SettingsPanel::SettingsPanel(SettingsScript& script, MainMenuUI& menu) : script_(script), menu_(menu) {
  // The lambdas capture nothing, so the copies kept in the rows stay valid after the constructor
  // returns.
  auto fullScreen = [] { SettingsScript::UpdateFullScreenMode(); };
  auto blur = [] { BlurDisabler::CheckBlurDisable(); };
  // The script gets the same blur check that the two blur rows run after a change.
  script_.blurChanged = blur;
  std::vector<SettingsScript::Setting>& rows = script_.rows;
  // The table belongs to the script and may outlive this panel. Without the clear, a second panel
  // on the same script would append all rows again.
  rows.clear();
  // Game.
  rows.push_back(OnOff("AutoResuming", "setting_auto_resuming", true));
  rows.push_back(OnOff("Notifications", "setting_notifications", true));
  {
    SettingsScript::Setting s;
    s.key = "number_separator";
    s.type = Type::String;
    s.titleKey = "setting_number_separator";
    s.useKeys = false;
    // First the language's own way (nothing stored), then the fixed choices.
    s.valueStrings = {LanguageController::GetCapString("setting_number_separator_language"), "1,000,000", "1.000.000",
                      "1 000 000", "1'000'000"};
    // Choice i takes its label from valueStrings[i], its text from stringValues[i] and its number
    // from values[i]. A separator added to one list has to be added to all three at the same
    // place.
    s.stringValues = {"", ",", ".", " ", "'"};
    s.values = {0, 1, 2, 3, 4};
    s.defaultStringValue = "";
    rows.push_back(s);
  }
  // Sound.
  rows.push_back(Volume("SoundsVolume", "setting_sounds_volume", [] {
    // There may be no audio controller at the moment of the change, and then nothing is told.
    if (AudioController* audio = AudioController::Current()) audio->UpdateSounds();
  }));
  rows.push_back(Volume("MusicVolume", "setting_music_volume", [] { AudioController::MusicVolumeChanged().Invoke(); }));
  {
    // Whether the soundtracks play: off stops the track now, on starts the next one shortly.
    SettingsScript::Setting s = OnOff("Music", "setting_music_on", true, [] {
      if (MusicController::Instance) MusicController::Instance->UpdateMusicSetting();
    });
    // Keeps the on and off choices of OnOff with their values 1 and 0, and changes only the type
    // from Bool to Int.
    s.type = Type::Int;
    rows.push_back(s);
  }
  // Cloud.
  {
    SettingsScript::Setting s;
    s.key = "cloud_saves";
    s.type = Type::Int;
    s.titleKey = "setting_cloud_saves";
    s.valueStrings = {"setting_cloud_never", "setting_cloud_on_quit", "setting_cloud_every_save"};
    s.values = {0, 1, 2};
    s.defaultValue = 1;
    rows.push_back(s);
  }
  rows.push_back(OnOff("load_cloud_save_on_startup", "setting_load_cloud_on_start", true));
  // Display.
  {
    SettingsScript::Setting s = OnOff("FullScreen", "setting_full_screen", true, fullScreen);
    // Only the labels are replaced. The values stay 1 and 0, so the full-screen label has to
    // remain the first of the two.
    s.valueStrings = {"setting_full_screen_on", "setting_window"};
    rows.push_back(s);
    SettingsScript::Setting size;
    size.key = "WindowSize";
    size.type = Type::String;
    size.titleKey = "setting_window_size";
    size.useKeys = false;
    // Each size comes as text such as "1600x900". That text goes unchanged into stringValues,
    // while a copy is split at the "x" to build the label.
    for (const std::string& v : SettingsScript::WindowSizes()) {
      size.stringValues.push_back(v);
      std::string label = v;
      std::replace(label.begin(), label.end(), 'x', ' ');
      // Isolated as left-to-right, so that a right-to-left language still
      // reads "1600 × 900" (the marks are not drawn).
      size.valueStrings.push_back("\xE2\x81\xA6" + label.substr(0, label.find(' ')) + " \xC3\x97 " +
                                  label.substr(label.find(' ') + 1) + "\xE2\x81\xA9");
      // The size is read before the push, so the choices are numbered 0, 1, 2 and so on, in step
      // with the other two lists.
      size.values.push_back(static_cast<float>(size.values.size()));
    }
    // The first size is the default, so the list of sizes must hold at least one entry.
    size.defaultStringValue = SettingsScript::WindowSizes().front();
    // A new size runs the same update as the full-screen row, which covers both the mode and the
    // size.
    size.changedEvent = fullScreen;
    rows.push_back(size);
    SettingsScript::Setting fps;
    fps.key = "Fps";
    fps.type = Type::Int;
    fps.titleKey = "setting_fps";
    fps.useKeys = false;
    fps.valueStrings = {"30", "60", "90", "120", "144", "240"};
    fps.values = {30, 60, 90, 120, 144, 240};
    fps.defaultValue = 60;
    rows.push_back(fps);
  }
  // The frame-rate counter shows or hides at once.
  auto frameRate = [] { ShowFPS::Shared().UpdateFPS(); };
  rows.push_back(OnOff("ShowFps", "setting_show_fps", false, frameRate));
  rows.push_back(OnOff("count_average_fps", "setting_average_fps", false, frameRate));
  rows.push_back(OnOff("disable_blur", "setting_disable_blur", false, blur));
  rows.push_back(OnOff("dynamic_blur_refresh_rate", "setting_dynamic_blur", true, blur));
  rows.push_back(OnOff("disable_app_open_animation", "setting_no_open_animation", false));
  rows.push_back(OnOff("use_new_graphs", "setting_new_graphs", true));
  rows.push_back(OnOff("OptimizedGraphAnimations", "setting_optimized_graphs", true));
  // Controls: the keys and the gamepad take a change at once.
  auto navigation = [] {
    if (InputController::Instance) InputController::Instance->UpdateKeypadNavigationState();
  };
  rows.push_back(OnOff("keypad_navigation", "setting_keypad_navigation", true, navigation));
  rows.push_back(OnOff("hide_cursor", "setting_hide_cursor", true, navigation));
  rows.push_back(OnOff("selection_sound", "setting_selection_sound", true));
  rows.push_back(OnOff("select_on_hover", "setting_select_on_hover", true));
}

// The three flags are independent. If more than one is set, the cards are drawn in this order,
// each with its own dimming beneath it.
void SettingsPanel::Draw(bool blocked) {
  if (script_.settingsOpen) DrawSettings(blocked);
  if (script_.savesOpen) DrawSaves(blocked);
  if (script_.welcomePage) DrawWelcome(blocked);
}

// A row's arrows and the step to the next row: twenty-two rows in two
// columns fit above the bottom buttons.
constexpr float kRowButton = 36, kRowPitch = 39;

// Lays out one row from its right edge inwards: an arrow of 44 units, the value field of 190, and
// the other arrow. For a width of 640 this leaves the title 640 - 88 - 190 - 12 = 350 units. The
// arrows step the setting by -1 and +1 through ChangeSetting, and the cursor ends at the start of
// the next row.
void SettingsPanel::DrawRow(SettingsScript::Setting& row, float width) {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  ImGui::PushID(row.key.c_str());
  const float y = ImGui::GetCursorPosY();
  const float x = ImGui::GetCursorPosX();
  const float arrows = c.S(44), value = c.S(190);
  const float right = x + c.S(width);
  // A long title shrinks (then ends in "...") rather than running under the arrows.
  const std::string title = Tr(row.titleKey);
  const float titleWidth = right - arrows * 2 - value - x - c.S(12);
  ImFont* font = ImGui::GetFont();
  const float normal = ImGui::GetFontSize();
  // The title shrinks to 80% of the normal size at most, for example from 20 to 16 pixels. If it
  // is still too wide at that size, FitText cuts it below.
  const float size = std::max(Widgets::FitFontSize(font, normal, title, titleWidth), normal * 0.8f);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Half of the lost height is added to the top, so a title shrunk from 20 to 16 pixels sits 2
  // pixels lower and stays level with its value. Drawing through the draw list adds no layout
  // item, so the cursor has not moved.
  ImGui::GetWindowDrawList()->AddText(font, size, ImVec2(at.x, at.y + c.S(9) + (normal - size) * 0.5f),
                                      ImGui::GetColorU32(ImGuiCol_Text),
                                      Shaped(Widgets::FitText(font, size, title, titleWidth)));
  ImGui::SetCursorPos(ImVec2(right - arrows * 2 - value, y));
  // Only the "<" is visible; the part after "##" goes into the ImGui id. The key also makes the
  // label that CardButton passes to the UI probe different for each row.
  if (CardButton(("<##" + row.key).c_str(), c, 44, false, kRowButton)) {
    AudioController::PlaySound("select");
    row.ChangeSetting(-1);
  }
  ImGui::SameLine(0, 0);
  const ImVec2 p = ImGui::GetCursorScreenPos();
  // Reserves the value's place in the line, so that the right arrow lands behind it. The text
  // itself is drawn over this empty item.
  ImGui::Dummy(ImVec2(value, c.S(kRowButton)));
  MenuArt::CenteredText(ImGui::GetWindowDrawList(), Fonts::Bold, c.S(18),
                        ImVec2(p.x + value / 2, p.y + c.S(kRowButton / 2)), MenuArt::Col(Accent),
                        row.valueText.c_str());
  ImGui::SameLine(0, 0);
  if (CardButton((">##" + row.key).c_str(), c, 44, false, kRowButton)) {
    AudioController::PlaySound("select");
    row.ChangeSetting(1);
  }
  // Sets the next row from the saved start instead of the cursor ImGui left behind. Rows are thus
  // exactly 39 units apart, 3 more than the 36 of the arrows, whatever the item spacing is.
  ImGui::SetCursorPos(ImVec2(x, y + c.S(kRowPitch)));
  ImGui::PopID();
}

void SettingsPanel::DrawSettings(bool blocked) {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  // Has to come before BeginCard: it paints into the window that is current now, so the dimming
  // lies behind the card and not over its contents.
  MenuArt::Dimmer(1.0f);
  // Read once, before any button. The Esc that cancels the confirmation further down therefore
  // cannot also close the settings in the same frame, because this value still says the card was
  // covered.
  const bool modal = blocked || script_.deleteAllConfirm;
  if (BeginCard("##settings", c, ImVec2(1440, 820), 1.0f, Tr("settings_title"))) {
    ImGui::BeginDisabled(modal);
    ImGui::PushFont(Fonts::Large);
    ImGui::TextUnformatted(Shaped(Tr("settings_title").c_str()));
    ImGui::PopFont();
    const float top = ImGui::GetCursorPosY() + c.S(8);
    const float colWidth = 640;
    // Draws one column from the shared top line down, a heading and then its rows for each
    // section. The check against rows.size() keeps a range that reaches past the table from
    // reading beyond it.
    auto column = [&](float x, const Section* sections, size_t n) {
      ImGui::SetCursorPos(ImVec2(x, top));
      for (size_t s = 0; s < n; ++s) {
        ImGui::SetCursorPosX(x);
        // The text goes in as an argument to "%s", since a percent sign in a translation would
        // otherwise be taken for a format.
        ImGui::TextColored(TextDim, "%s", Shaped(Tr(sections[s].title).c_str()));
        for (size_t i = sections[s].first; i < sections[s].end && i < script_.rows.size(); ++i) {
          ImGui::SetCursorPosX(x);
          DrawRow(script_.rows[i], colWidth);
        }
        ImGui::Dummy(ImVec2(0, c.S(6)));
      }
    };
    column(c.S(32), kLeft, std::size(kLeft));
    // The right column starts at 32 + 640 + 96 = 768 and ends at 1408, which is the card's width
    // of 1440 less its padding of 32. It has to be drawn after the left one, because the cloud
    // buttons continue from where its cursor stops.
    column(c.S(32 + colWidth + 96), kRight, std::size(kRight));
    // The cloud copy: sign in, or write, read and pick it now.
    ImGui::SetCursorPosX(c.S(32 + colWidth + 96));
    if (!SocialPlatformsController::Authentificated) {
      // The button stands first in the condition so that it is drawn even without a platform
      // controller; a click then does nothing.
      if (CardButton(Tr("cloud_sign_in").c_str(), c, 220, false) && SocialPlatformsController::Instance)
        SocialPlatformsController::Instance->ManuallySignIn();
    } else {
      if (CardButton(Tr("cloud_save_now").c_str(), c, 200, false)) SettingsScript::SaveToCloudNow();
      ImGui::SameLine();
      if (CardButton(Tr("cloud_load").c_str(), c, 200, false) && SocialPlatformsController::Instance)
        SocialPlatformsController::Instance->OpenSavedGameForLoading(SocialPlatformsController::kSavedGameName);
      ImGui::SameLine();
      if (CardButton(Tr("cloud_pick").c_str(), c, 220, false) && SocialPlatformsController::Instance)
        SocialPlatformsController::Instance->ShowSelectUI();
    }
    ImGui::SetCursorPosX(c.S(32 + colWidth + 96));
    ImGui::TextColored(TextDisabled, "%s", Shaped(Tr("settings_full_screen_key").c_str()));
    ImGui::SetCursorPosX(c.S(32 + colWidth + 96));
    // Wraps at the right edge of the right column, 32 + 1280 + 96 = 1408 units from the window's
    // left.
    ImGui::PushTextWrapPos(c.S(32 + 2 * colWidth + 96));
    ImGui::PushStyleColor(ImGuiCol_Text, TextDisabled);
    TextShaping::TextWrapped(Tr("settings_window_switch_key").c_str());
    ImGui::PopStyleColor();
    ImGui::PopTextWrapPos();

    // Bottom row: language, feedback (in a game), delete everything, the version, close.
    ImGui::SetCursorPos(ImVec2(c.S(32), ImGui::GetWindowHeight() - c.S(28 + 46)));
    if (CardButton(Tr("settings_language").c_str(), c, 220, false)) menu_.ShowLanguagePanel();
    ImGui::SameLine();
    // The button exists only while a screen has set the callback. The settings close first, so the
    // form does not open beneath them.
    if (openFeedback) {
      if (CardButton(Tr("settings_feedback").c_str(), c, 220, false)) {
        script_.CloseSettings();
        openFeedback();
      }
      ImGui::SameLine();
    }
    // The confirmation card's button makes this same call, so telling the first request from the
    // confirmed one is up to the script.
    if (CardButton(Tr("settings_delete_all").c_str(), c, 260, false)) script_.DeleteAllData();
    ImGui::SameLine();
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + c.S(12));
    ImGui::TextColored(TextDisabled, "%s", Shaped(SettingsScript::VersionText().c_str()));
    ImGui::SetCursorPos(ImVec2(c.S(1440 - 32 - 160), ImGui::GetWindowHeight() - c.S(28 + 46)));
    const bool close = CardButton(Tr("menu_close").c_str(), c, 160);
    ImGui::EndDisabled();
    // BeginDisabled stops the buttons but not this key test, hence the separate check of `modal`.
    // The close button was already drawn above, so it appears whether or not Esc is pressed.
    if (!modal && (close || Widgets::EscapePressed())) script_.CloseSettings();
  }
  // Runs even when BeginCard returned false: ImGui wants an End for each Begin, and the styles
  // pushed by BeginCard have to be popped.
  EndCard();
  if (script_.deleteAllConfirm && !blocked) DrawDeleteAllConfirm();
}

void SettingsPanel::DrawDeleteAllConfirm() {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  if (BeginCard("##delete_all", c, ImVec2(600, 260), 1.0f, Tr("settings_delete_all_title"))) {
    ImGui::PushFont(Fonts::Large);
    ImGui::TextUnformatted(Shaped(Tr("settings_delete_all_title").c_str()));
    ImGui::PopFont();
    // The card is 600 units wide with 32 of padding on each side, which leaves 536 for the text.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + c.S(536));
    TextShaping::TextWrapped(Tr("settings_delete_all_text").c_str());
    ImGui::PopTextWrapPos();
    ImGui::SetCursorPos(ImVec2(c.S(32), c.S(260 - 28 - 46)));
    if (CardButton(Tr("settings_delete_all_confirm").c_str(), c, 300)) script_.DeleteAllData();
    ImGui::SameLine();
    if (CardButton(Tr("menu_cancel").c_str(), c, 200, false) || Widgets::EscapePressed())
      script_.deleteAllConfirm = false;
  }
  EndCard();
}

// ---- Save slots ---------------------------------------------------------------------

void SettingsPanel::DrawSaveRow(SettingsScript::SaveRow& row, float width) {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  const std::string n = std::to_string(row.id);
  ImGui::PushID(row.id);
  ImGui::BeginGroup();
  // Whether the keys came to one of the row's buttons this frame.
  bool arrived = false;
  // Has to wrap each button directly, because it asks about the last item submitted. `arrived`
  // collects the answers of all buttons in the row and is used once the group is closed.
  auto button = [&](bool clicked) {
    arrived |= Navigation::SelectionArrivedAtLastItem();
    return clicked;
  };
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 min = ImGui::GetCursorScreenPos();
  // The taller box makes room for the damage text or for the rename line, which starts at 72 units
  // and whose 46-unit logo reaches 118 of the 132.
  const float h = c.S(row.damaged || row.inEdit ? 132 : 104);
  const ImVec2 max(min.x + c.S(width), min.y + h);
  dl->AddRectFilled(min, max, MenuArt::Col(row.selected ? ImVec4(0.12f, 0.30f, 0.46f, 0.9f) : Panel), c.S(12));
  if (row.selected) dl->AddRect(min, max, MenuArt::Col(Accent), c.S(12), 0, c.S(2));
  const float x0 = ImGui::GetCursorPosX(), y0 = ImGui::GetCursorPosY();
  ImGui::SetCursorPos(ImVec2(x0 + c.S(20), y0 + c.S(14)));
  ImGui::PushFont(Fonts::Bold);
  ImGui::TextUnformatted(Shaped(row.titleText.c_str()));
  ImGui::PopFont();
  if (row.selected) {
    ImGui::SameLine();
    ImGui::TextColored(Accent, "%s", ShapedF("  %s", Tr("save_current").c_str()));
  }
  static const char* const kModes[3] = {"mode_normal", "mode_vantor", "mode_hard"};
  ImGui::SetCursorPosX(x0 + c.S(20));
  if (row.damaged) {
    ImGui::TextColored(Negative, "%s", Shaped(Tr("save_damaged").c_str()));
    ImGui::SetCursorPosX(x0 + c.S(20));
    // The buttons start at width - 600 and the text wraps at width - 620, so 20 units stay free
    // between them.
    ImGui::PushTextWrapPos(x0 + c.S(width - 620));
    TextShaping::TextWrapped(Tr("save_damaged_text").c_str(), TextDim);
    ImGui::PopTextWrapPos();
  } else {
    const std::string line = (row.dateText.empty() ? Tr("save_not_played") : row.dateText) + "   \xC2\xB7   " +
                             row.balanceText + "   \xC2\xB7   " + Tr(kModes[row.gameMode]);
    ImGui::TextColored(TextDim, "%s", Shaped(line.c_str()));
  }
  if (row.inEdit) {
    // The rename face: the logo, the name field and its buttons.
    ImGui::SetCursorPos(ImVec2(x0 + c.S(20), y0 + c.S(72)));
    const ImVec2 lp = ImGui::GetCursorScreenPos();
    CompanyLogo::Draw(dl, lp, c.S(46));
    ImGui::SetCursorPos(ImVec2(x0 + c.S(80), y0 + c.S(80)));
    const bool flash = row.blankFlash > 0;
    // The field's hint takes the TextDisabled colour in ImGui, so a name left blank flashes its
    // hint in red. The pop below tests the saved `flash`, which keeps push and pop paired.
    if (flash) ImGui::PushStyleColor(ImGuiCol_TextDisabled, ImVec4(1, 0, 0, 1));
    Widgets::TextField(("##company_name" + n).c_str(), row.companyName, c.S(360), Tr("save_company_name").c_str(), 32);
    if (flash) ImGui::PopStyleColor();
    ImGui::SameLine();
    ImGui::SetCursorPosY(y0 + c.S(72));
    if (button(CardButton((Tr("save_logo") + "##" + n).c_str(), c, 120, false))) script_.EditLogoClick(row.id);
    ImGui::SameLine();
    if (button(CardButton((Tr("save_confirm_name") + "##" + n).c_str(), c, 120))) script_.ConfirmEditClick(row.id);
  }
  // The row's buttons on the right.
  const bool single = script_._savePrefabsList.size() < 2;
  // At 29 units a 46-unit button is centred in a row of 104, as (104 - 46) / 2 = 29. In the rename
  // state the buttons move up to 14, clear of the name field.
  ImGui::SetCursorPos(ImVec2(x0 + c.S(width - 600), y0 + c.S(row.inEdit ? 14 : 29)));
  if (!row.selected) {
    if (button(CardButton((Tr("save_choose") + "##" + n).c_str(), c, 130))) script_.OnSaveClick(row.id);
  } else {
    // Holds the place of the missing choose button, so copy, rename and delete stay in the same
    // columns on every row.
    ImGui::Dummy(ImVec2(c.S(130), c.S(46)));
  }
  ImGui::SameLine();
  if (button(CardButton((Tr("save_copy") + "##" + n).c_str(), c, 130, false))) script_.OnCopySaveClick(row.id);
  ImGui::SameLine();
  ImGui::BeginDisabled(row.damaged || row.inEdit);
  if (button(CardButton((Tr("save_rename") + "##" + n).c_str(), c, 150, false))) script_.EditClick(row.id);
  ImGui::EndDisabled();
  ImGui::SameLine();
  // The last remaining slot cannot be deleted.
  ImGui::BeginDisabled(single);
  // Nothing is deleted yet: the id makes DrawSaves put up the confirmation card.
  if (button(CardButton((Tr("save_delete") + "##" + n).c_str(), c, 130, false))) script_.pendingDelete = row.id;
  ImGui::EndDisabled();
  ImGui::SetCursorPos(ImVec2(x0, y0 + h / c.scale * c.scale));
  // A moved cursor alone does not enlarge a group. This item of no height at the bottom edge
  // stretches it to the full width and height of the box, which is what is scrolled into sight.
  ImGui::Dummy(ImVec2(c.S(width), 0));
  ImGui::EndGroup();
  // The whole row comes into sight, a little inside the list's edges.
  ScrollViewNavigation{.topBorder = 10, .bottomBorder = 10}.FollowRow(arrived);
  ImGui::SetCursorPos(ImVec2(x0, y0 + h / c.scale * c.scale + c.S(10)));
  ImGui::PopID();
}

void SettingsPanel::DrawSaves(bool blocked) {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  MenuArt::Dimmer(1.0f);
  // Slot ids start at 0, so -1 stands for no pending deletion, while the kept copies are named by
  // key and use an empty string for none.
  const bool modal = blocked || script_.pendingDelete >= 0 || !script_.pendingKept.empty();
  if (BeginCard("##saves", c, ImVec2(1100, 800), 1.0f, Tr("saves_title"))) {
    ImGui::BeginDisabled(modal);
    ImGui::PushFont(Fonts::Large);
    ImGui::TextUnformatted(Shaped(Tr("saves_title").c_str()));
    ImGui::PopFont();
    ImGui::TextColored(TextDim, "%s", Shaped(Tr("saves_text").c_str()));
    ImGui::Dummy(ImVec2(0, c.S(6)));
    // The height is 800 - 56 - 46 - 130 = 568 units, and the rest is left for the heading and the
    // close button. NavFlattened lets the keys move between the rows and that button as if they
    // were in one window.
    ImGui::BeginChild("##save_rows", ImVec2(0, c.S(800 - 28 * 2 - 46 - 130)), false, ImGuiWindowFlags_NavFlattened);
    if (script_._savePrefabsList.empty()) ImGui::TextColored(TextDim, "%s", Shaped(Tr("saves_none").c_str()));
    // Rows of 1020 units leave 16 of the inner 1036 free at the right of the list.
    for (size_t i = 0; i < script_._savePrefabsList.size(); ++i) DrawSaveRow(script_._savePrefabsList[i], 1020);
    for (const std::string& key : script_.keptCopies) DrawKeptCopyRow(key, 1020);
    ImGui::EndChild();
    ImGui::SetCursorPos(ImVec2(c.S(1100 - 32 - 160), ImGui::GetWindowHeight() - c.S(28 + 46)));
    const bool close = CardButton(Tr("menu_close").c_str(), c, 160);
    ImGui::EndDisabled();
    if (!modal && (close || Widgets::EscapePressed())) script_.CloseSaves();
  }
  EndCard();
  if (script_.pendingDelete >= 0 && !blocked) DrawDeleteSlotConfirm();
  if (!script_.pendingKept.empty() && !blocked) DrawKeptCopyConfirm();
}

void SettingsPanel::DrawKeptCopyRow(const std::string& key, float width) {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  // Only this one key can be restored; a row with another key offers nothing but deletion.
  const bool readable = key == "kept-cloud";
  ImGui::PushID(key.c_str());
  const ImVec2 min = ImGui::GetCursorScreenPos();
  const ImVec2 max(min.x + c.S(width), min.y + c.S(104));
  ImGui::GetWindowDrawList()->AddRectFilled(min, max, MenuArt::Col(Panel), c.S(12));
  const float x0 = ImGui::GetCursorPosX(), y0 = ImGui::GetCursorPosY();
  ImGui::SetCursorPos(ImVec2(x0 + c.S(20), y0 + c.S(14)));
  ImGui::PushFont(Fonts::Bold);
  ImGui::TextUnformatted(Shaped(Tr(readable ? "kept_cloud_title" : "unreadable_cloud_title").c_str()));
  ImGui::PopFont();
  ImGui::SetCursorPosX(x0 + c.S(20));
  ImGui::PushTextWrapPos(x0 + c.S(width - 480));
  TextShaping::TextWrapped(Tr(readable ? "kept_cloud_text" : "unreadable_cloud_text").c_str(), TextDim);
  ImGui::PopTextWrapPos();
  ImGui::SetCursorPos(ImVec2(x0 + c.S(width - 460), y0 + c.S(29)));
  if (readable) {
    if (CardButton((Tr("kept_restore") + "##" + key).c_str(), c, 260, false)) {
      // Both buttons store the key and differ in the flag alone, which the confirmation card reads
      // to choose its texts.
      script_.pendingKept = key;
      script_.pendingKeptRestore = true;
    }
    ImGui::SameLine();
  } else {
    // Keeps the delete button in the same column as on a row that has a restore button.
    ImGui::Dummy(ImVec2(c.S(260), c.S(46)));
    ImGui::SameLine();
  }
  if (CardButton((Tr("save_delete") + "##" + key).c_str(), c, 130, false)) {
    script_.pendingKept = key;
    script_.pendingKeptRestore = false;
  }
  ImGui::SetCursorPos(ImVec2(x0, y0 + c.S(104 + 10)));
  ImGui::PopID();
}

void SettingsPanel::DrawKeptCopyConfirm() {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  const bool restore = script_.pendingKeptRestore;
  if (BeginCard("##kept_copy", c, ImVec2(560, 240), 1.0f)) {
    ImGui::PushFont(Fonts::Large);
    ImGui::TextUnformatted(Shaped(Tr(restore ? "kept_restore_title" : "kept_delete_title").c_str()));
    ImGui::PopFont();
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + c.S(496));
    TextShaping::TextWrapped(Tr(restore ? "kept_restore_text" : "kept_delete_text").c_str());
    ImGui::PopTextWrapPos();
    ImGui::SetCursorPos(ImVec2(c.S(32), c.S(240 - 28 - 46)));
    if (CardButton(Tr(restore ? "kept_restore_confirm" : "save_delete_confirm").c_str(), c, 220))
      script_.ConfirmKeptCopy();
    ImGui::SameLine();
    // Clearing the key is the whole cancel: the card is drawn only while a key is pending.
    if (CardButton(Tr("menu_cancel").c_str(), c, 200, false) || Widgets::EscapePressed()) script_.pendingKept.clear();
  }
  EndCard();
}

void SettingsPanel::DrawDeleteSlotConfirm() {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  if (BeginCard("##delete_slot", c, ImVec2(560, 240), 1.0f, Tr("save_delete_title"))) {
    ImGui::PushFont(Fonts::Large);
    ImGui::TextUnformatted(
        Shaped((Tr("save_delete_title") + " " + std::to_string(script_.pendingDelete + 1) + "?").c_str()));
    ImGui::PopFont();
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + c.S(496));
    TextShaping::TextWrapped(Tr("save_delete_text").c_str());
    ImGui::PopTextWrapPos();
    ImGui::SetCursorPos(ImVec2(c.S(32), c.S(240 - 28 - 46)));
    if (CardButton(Tr("save_delete_confirm").c_str(), c, 220)) script_.OnSaveDeleteClick(script_.pendingDelete);
    ImGui::SameLine();
    if (CardButton(Tr("menu_cancel").c_str(), c, 200, false) || Widgets::EscapePressed()) script_.pendingDelete = -1;
  }
  EndCard();
}

void SettingsPanel::DrawWelcome(bool blocked) {
  const MenuArt::Canvas c = MenuArt::CurrentCanvas();
  MenuArt::Dimmer(1.0f);
  if (BeginCard("##welcome", c, ImVec2(700, 380), 1.0f, Tr("welcome_title"))) {
    ImGui::PushFont(Fonts::Large);
    ImGui::TextUnformatted(Shaped(Tr("welcome_title").c_str()));
    ImGui::PopFont();
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + c.S(636));
    TextShaping::TextWrapped(script_.updateWelcomeText.c_str());
    ImGui::PopTextWrapPos();
    ImGui::SetCursorPos(ImVec2(c.S(700 - 32 - 300), c.S(380 - 28 - 46)));
    // Greys out the button while another panel is on top. Esc is not covered by this and needs its
    // own check of `blocked`.
    ImGui::BeginDisabled(blocked);
    // Esc takes the bonus too: the page has no other way out.
    if (CardButton(Tr("welcome_button").c_str(), c, 300) || (!blocked && Widgets::EscapePressed()))
      script_.ClickUpdateWelcomeButton();
    ImGui::EndDisabled();
  }
  EndCard();
}
