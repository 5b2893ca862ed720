// Drawing of the new-game panel, step by step.
#include "simulation/ui/new_game_panel.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "state/data.h"
#include "state/gem_wallet.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {

// Time of a step's fade-in. The card highlights run on five times this value.
constexpr float kFadeTime = 0.25f;
constexpr float kRestAlpha = 15.0f / 255.0f;
constexpr float kHighlightAlpha = 50.0f / 255.0f;

// Answers a string by value, so a T(...).c_str() pointer lives only to the end of the statement it
// is written in. Use it inside the call and never store it.
std::string T(const char* key) { return LanguageController::GetString(key); }

// Falls back to 1 when the theme has no positive scale, so sizes multiplied by it cannot shrink to
// nothing or turn negative.
float S() { return Theme::Scale() > 0 ? Theme::Scale() : 1.0f; }

// Moves `value` toward `target` at a speed that covers the whole 0..1 range
// in `time` seconds.
void Approach(float& value, float target, float dt, float time) {
  // A zero or negative time gives a step of 1, which crosses the whole range at once. With dt
  // 0.016 and time 0.25 the step is 0.064.
  const float step = time > 0 ? dt / time : 1.0f;
  if (value < target) {
    value = std::min(target, value + step);
  } else {
    // Equal values also come this way, and the max keeps them on the target. The clamp in both
    // branches stops an overshoot, so a value that has arrived does not tremble.
    value = std::max(target, value - step);
  }
}

// A large choice card (mode, length): title, description, highlight and an
// optional lock line. Answers true when clicked.
bool ChoiceCard(const char* id, const std::string& title, const std::string& text, float highlight, ImVec2 size,
                bool locked, const std::string& lockText) {
  // Each card's button is called "card", so the pushed id is what keeps the cards of one panel
  // apart for ImGui.
  ImGui::PushID(id);
  const ImVec2 min = ImGui::GetCursorScreenPos();
  const bool clicked = ImGui::InvisibleButton("card", size);
  UiProbe::RecordLastItem(title);
  // These queries are about the last item, the invisible button. The rest of the card is painted
  // through the draw list, so the button is still the last item for a caller that asks about focus
  // after this returns, as DrawMode and DrawLength do.
  const bool hovered = ImGui::IsItemHovered();
  const bool focused = ImGui::IsItemFocused();
  ImGui::PopID();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 max(min.x + size.x, min.y + size.y);
  // Draw-list colours do not pick up the style's alpha on their own. It is passed to every colour
  // here so that the card fades together with its panel.
  const float alpha = ImGui::GetStyle().Alpha;
  const float rounding = Theme::PanelRounding * S();
  dl->AddRectFilled(min, max, Theme::ToU32(ImVec4(1, 1, 1, highlight + (hovered ? 0.04f : 0.0f)), alpha), rounding);
  dl->AddRect(min, max, Theme::ToU32(focused ? Theme::Palette::Accent : Theme::Palette::Border, alpha), rounding, 0,
              focused ? 2.0f : 1.0f);
  const float pad = 20 * S();
  ImFont* titleFont = Fonts::Large ? Fonts::Large : ImGui::GetFont();
  ImFont* bodyFont = Fonts::Regular ? Fonts::Regular : ImGui::GetFont();
  float y = min.y + pad;
  dl->AddText(titleFont, titleFont->FontSize, ImVec2(min.x + pad, y),
              Theme::ToU32(locked ? Theme::Palette::TextDisabled : Theme::Palette::Text, alpha), Shaped(title.c_str()));
  y += titleFont->FontSize + 12 * S();
  const float wrap = size.x - 2 * pad;
  TextShaping::AddTextWrapped(dl, bodyFont, bodyFont->FontSize, ImVec2(min.x + pad, y),
                              Theme::ToU32(Theme::Palette::TextDim, alpha), text, wrap);
  if (locked) {
    // The lock text is measured first so that its last line ends one pad above the card's lower
    // edge, however many lines it wraps to.
    const ImVec2 ls = TextShaping::MeasureWrapped(bodyFont, bodyFont->FontSize, lockText, wrap);
    TextShaping::AddTextWrapped(dl, bodyFont, bodyFont->FontSize, ImVec2(min.x + pad, max.y - pad - ls.y),
                                Theme::ToU32(Theme::Palette::Warning, alpha), lockText, wrap);
  }
  // A locked card still reports its click. The lock only changes the look, and the caller decides
  // what a click on it means.
  return clicked;
}

}  // namespace

NewGamePanel::NewGamePanel() {
  // The global pointer refers to a member of this panel, so the panel has to stay at one address
  // for as long as the pointer is in use; the deleted copy operations help to keep that so.
  Initialization::Instance = &init_;
  init_.Start(BuiltinLogos::COUNT);
  modeAlpha_.fill(kRestAlpha);
  lengthAlpha_.fill(kRestAlpha);
}

NewGamePanel::~NewGamePanel() {
  // Clears the pointer only while it is still this panel's own. If another panel was made before
  // this one is destroyed, the pointer already belongs to that one and must stay.
  if (Initialization::Instance == &init_) Initialization::Instance = nullptr;
}

void NewGamePanel::Open() {
  // The rival editor and the notice have flags of their own, apart from the step in init_. Left
  // set, they would be drawn along with the step that opens now.
  rivalNamesOpen_ = false;
  oldSaveNotice_ = false;
  logoMessage_.clear();
  init_.OpenNewGame();
}

void NewGamePanel::OpenEditLogo(int slot) {
  rivalNamesOpen_ = false;
  oldSaveNotice_ = false;
  logoMessage_.clear();
  init_.EditLogoClick(slot);
}

void NewGamePanel::OpenRivalNames() {
  // The rows are working copies of the names in Data. They are rebuilt at each opening, so text
  // that was never accepted does not come back, and without the clear the list would grow by a
  // full set each time.
  rivalRows_.clear();
  for (int i = 0; i < Data::COMPANY_COUNT; ++i) rivalRows_.push_back(Data::COMPANY_NAMES[static_cast<size_t>(i)]);
  rivalNamesOpen_ = true;
}

void NewGamePanel::OnPlayClick() {
  const Initialization::PlayResult result = init_.OnPlayClick();
  // Only the two refusals need work here. For other results the panel follows init_, whose current
  // step Draw reads each frame.
  if (result == Initialization::PlayResult::RefusedOldSave ||
      result == Initialization::PlayResult::RefusedDamagedSave) {
    oldSaveNotice_ = true;
    // The key is a prefix: DrawOldSaveNotice adds "_title" and "_text" to it to find its texts.
    noticeKey_ = result == Initialization::PlayResult::RefusedOldSave ? "old_save" : "damaged_save";
  }
}

bool NewGamePanel::IsOpen() const {
  // The step, the notice, the rival editor and the file chooser open and close independently, so
  // all four are asked. A new overlay with its own flag has to be added here too, or the menu
  // would react beneath it.
  return init_.CurrentStep() != Initialization::Step::Closed || oldSaveNotice_ || rivalNamesOpen_ || chooser_.IsOpen();
}

void NewGamePanel::SyncGalleryPicture() {
  // The revision tells whether the image changed since it was last taken over, so the picture is
  // rebuilt on a change and not on every frame. The stored number starts at -1, so any revision
  // from 0 up counts as new on the first call.
  if (shownGalleryRevision_ == init_.GalleryRevision()) return;
  shownGalleryRevision_ = init_.GalleryRevision();
  if (init_.GalleryImage()) {
    galleryPicture_.Set(*init_.GalleryImage());
  } else {
    galleryPicture_.Clear();
  }
}

void NewGamePanel::AnimateHighlights(float dt) {
  // The time given is for the whole 0..1 range, here 5 * 0.25 = 1.25 seconds. The way from 15/255
  // to 50/255 is only about 0.137 of it, so a highlight takes about 0.17 seconds.
  for (int i = 0; i < 3; ++i) {
    Approach(modeAlpha_[static_cast<size_t>(i)], init_.SelectedMode() == i ? kHighlightAlpha : kRestAlpha, dt,
             kFadeTime * 5);
  }
  for (int i = 0; i < 2; ++i) {
    Approach(lengthAlpha_[static_cast<size_t>(i)], init_.SelectedLength() == i ? kHighlightAlpha : kRestAlpha, dt,
             kFadeTime * 5);
  }
}

void NewGamePanel::Draw() {
  const float dt = ImGui::GetIO().DeltaTime;
  // The step is read once and used for the whole call. When Esc changes it below, the old step is
  // still drawn for this frame, and the next call notices the change and starts the new step's
  // fade.
  const Initialization::Step step = init_.CurrentStep();
  if (step != lastStep_) {
    panelAlpha_ = 0;  // each step fades in
    lastStep_ = step;
  }
  // At 60 frames a second the alpha grows by about 0.067 a frame and is full after 15. The rival
  // editor and the notice share this alpha; opening them does not restart it, since only a change
  // of step does.
  Approach(panelAlpha_, 1.0f, dt, kFadeTime);
  AnimateHighlights(dt);
  SyncGalleryPicture();
  // Esc answers the panel in front as its way back does (the file chooser
  // handles its own Esc).
  if (Widgets::EscapePressed() && !chooser_.IsOpen()) {
    // One press closes one layer: the notice first, then the rival editor, then the step. The else
    // chain keeps a single Esc from closing several at once.
    if (oldSaveNotice_) {
      oldSaveNotice_ = false;
    } else if (rivalNamesOpen_) {
      rivalNamesOpen_ = false;
    } else if (step == Initialization::Step::Length) {
      // The length choice has its own way back, the same call as its back button; the other steps
      // use Back().
      init_.CloseLengthSelection();
    } else if (step != Initialization::Step::Closed) {
      init_.Back();
    }
  }

  switch (step) {
    case Initialization::Step::Closed:
      break;
    case Initialization::Step::Name:
      DrawName();
      break;
    case Initialization::Step::Logo:
      DrawLogo();
      break;
    case Initialization::Step::Mode:
      DrawMode();
      break;
    case Initialization::Step::Length:
      DrawLength();
      break;
    case Initialization::Step::Component:
      DrawComponent();
      break;
  }
  if (rivalNamesOpen_) DrawRivalNames();
  if (oldSaveNotice_) DrawOldSaveNotice();
  // The chooser is drawn whatever the step is, and hands over an image only on the frame it was
  // picked. The step was drawn above already, so the new picture appears in the logo preview from
  // the next frame.
  if (std::optional<RgbaImage> picked = chooser_.Draw()) {
    init_.SetGalleryLogo(std::move(*picked));
    logoMessage_.clear();
    SyncGalleryPicture();
  }
}

bool NewGamePanel::BeginPanel(const char* id, float width, float height, std::string_view title) {
  // A window over the whole screen: it dims the menu and takes every click
  // meant for it, so the panel is modal. The card sits in its middle.
  ImGuiIO& io = ImGui::GetIO();
  // Begin and BeginChild must be closed even when they answer false, so every caller runs EndPanel
  // outside its if. The answer only says whether the card's content is worth drawing.
  ImGui::SetNextWindowPos(ImVec2(0, 0), ImGuiCond_Always);
  ImGui::SetNextWindowSize(io.DisplaySize, ImGuiCond_Always);
  // This alpha stays pushed while the caller draws the content and is popped in EndPanel. The
  // padding pushed after it is needed only by Begin and is popped right after, which leaves the
  // alpha on top of the stack.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, panelAlpha_);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::Begin(Widgets::DialogWindowName(id, title).c_str(), nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PopStyleVar();
  Widgets::Dimmer(panelAlpha_);
  // Width and height are given for scale 1. At scale 1.5 a width of 1100 becomes 1650, and on a
  // display 1280 wide it is cut to 1280, so the card never reaches past the screen.
  const ImVec2 size(std::min(width * S(), io.DisplaySize.x), std::min(height * S(), io.DisplaySize.y));
  const ImVec2 min((io.DisplaySize.x - size.x) * 0.5f, (io.DisplaySize.y - size.y) * 0.5f);
  Theme::DrawPanel(ImGui::GetWindowDrawList(), min, ImVec2(min.x + size.x, min.y + size.y), Theme::Palette::PanelNoBlur,
                   Theme::PanelRounding * S(), panelAlpha_);
  ImGui::SetCursorScreenPos(min);
  // A child without a border ignores the window padding unless AlwaysUseWindowPadding is set, so
  // the push and that flag belong together. NavFlattened lets keyboard navigation pass between the
  // card and its parent.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(28 * S(), 24 * S()));
  const bool open = ImGui::BeginChild("##card", size, false,
                                      ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_AlwaysUseWindowPadding |
                                          ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse |
                                          ImGuiWindowFlags_NavFlattened);
  ImGui::PopStyleVar();
  return open;
}

void NewGamePanel::EndPanel() {
  // Undoes BeginPanel in reverse: the card, the window, then the one style variable still pushed.
  // An early return in a caller that skips this would leave ImGui's stacks unbalanced.
  ImGui::EndChild();
  ImGui::End();
  ImGui::PopStyleVar();
}

// ---- Name ---------------------------------------------------------------------

void NewGamePanel::DrawName() {
  if (BeginPanel("##new_game_name", 640, 290, T("new_game_title"))) {
    Widgets::Heading(T("new_game_title").c_str());
    Widgets::Caption(T("new_game_name_caption").c_str());
    ImGui::Spacing();
    // Typing may end the refusal during this frame: pop what was pushed.
    const bool refused = init_.NameError();
    if (refused) ImGui::PushStyleColor(ImGuiCol_TextDisabled, ImVec4(1, 0, 0, 1));
    // Focus is asked for only on the frame the window appears. Asking every frame would pull the
    // keyboard back from the buttons.
    if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
    if (Widgets::TextField("##company_name", nameInput_, ImGui::GetContentRegionAvail().x,
                           T("new_game_name_hint").c_str(), 40))
      init_.NameTyped(nameInput_);
    // Must stay directly after the field, since it asks about the last item. Leaving the field by
    // a click also deactivates it, so the Enter key is checked as well.
    const bool enter = ImGui::IsItemDeactivated() && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter));
    if (refused) ImGui::PopStyleColor();
    // Asks again instead of using the value from before the field: when typing has just ended the
    // refusal, the message goes in the same frame.
    if (init_.NameError()) ImGui::TextColored(Theme::Palette::Negative, "%s", Shaped(T("new_game_name_error").c_str()));
    ImGui::SetCursorPosY(ImGui::GetWindowHeight() - ImGui::GetFrameHeight() - 28 * S());
    if (Widgets::PillButton(T("new_game_back").c_str(), ImVec2(150 * S(), 0), Widgets::ButtonKind::Ghost)) {
      init_.Back();
    }
    // 178 is the button's width of 150 plus a right margin of 28, the same 28 that is kept below
    // the button row. Change the width and this number together.
    ImGui::SameLine(ImGui::GetWindowWidth() - 178 * S());
    if (Widgets::PillButton(T("new_game_next").c_str(), ImVec2(150 * S(), 0)) || enter) {
      // Enter and the button take the same path. The answer decides the sound: false means the
      // name was refused.
      if (init_.ApplyCompanyName(nameInput_)) {
        AudioController::PlaySound("select");
      } else {
        AudioController::PlaySound("error");
      }
    }
  }
  EndPanel();
}

// ---- Logo ---------------------------------------------------------------------

void NewGamePanel::DrawLogo() {
  if (BeginPanel("##new_game_logo", 880, 620,
                 T(init_.EditLogo() ? "new_game_logo_edit_title" : "new_game_logo_title"))) {
    Widgets::Heading(T(init_.EditLogo() ? "new_game_logo_edit_title" : "new_game_logo_title").c_str());
    Widgets::Caption(T("new_game_logo_caption").c_str());
    ImGui::Spacing();

    // The preview on the left, the grid on the right.
    const float previewSize = 220 * S();
    // The preview, the name, the grid and the file button are all placed from this point, because
    // the cursor moves on with each item. The draw list is the card's; the grid below is a child
    // window and takes its own.
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float alpha = ImGui::GetStyle().Alpha;
    dl->AddRectFilled(ImVec2(origin.x - 8 * S(), origin.y - 8 * S()),
                      ImVec2(origin.x + previewSize + 8 * S(), origin.y + previewSize + 8 * S()),
                      Theme::ToU32(Theme::Palette::PanelLight, alpha), Theme::PanelRounding * S());
    // The picture from file is shown only when it really holds an image; otherwise the built-in
    // logo stands in.
    if (init_.FromGallery() && !galleryPicture_.Empty()) {
      galleryPicture_.Draw(dl, origin, previewSize, alpha);
    } else {
      BuiltinLogos::Draw(dl, origin, previewSize, init_.LogoId(), alpha);
    }
    // When a slot's logo is edited no name was typed in this panel, so the name comes from Data.
    const std::string& name = init_.EditLogo() ? Data::GetString("CompanyName") : init_.CompanyName();
    const ImVec2 textSize = ImGui::CalcTextSize(Shaped(name.c_str()));
    dl->AddText(
        ImVec2(origin.x + (previewSize - std::min(textSize.x, previewSize)) * 0.5f, origin.y + previewSize + 18 * S()),
        Theme::ToU32(Theme::Palette::Text, alpha), Shaped(name.c_str()));

    const float gridX = origin.x + previewSize + 48 * S();
    const float cell = 96 * S();
    const float gap = 12 * S();
    // Four rows are visible, at scale 1 4 * 96 + 3 * 12 = 420 high. Further rows are reached by
    // scrolling the child.
    const float gridHeight = 4 * cell + 3 * gap;
    ImGui::SetCursorScreenPos(ImVec2(gridX, origin.y));
    if (ImGui::BeginChild("##logo_grid", ImVec2(Initialization::LOGO_COLUMNS * (cell + gap), gridHeight + gap), false,
                          ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NavFlattened)) {
      ImDrawList* gdl = ImGui::GetWindowDrawList();
      int focusedLogo = -1;
      for (int i = 0; i < init_.LogoCount(); ++i) {
        if (i % Initialization::LOGO_COLUMNS != 0) ImGui::SameLine(0, gap);
        ImGui::PushID(i);
        const ImVec2 min = ImGui::GetCursorScreenPos();
        // SetKeyboardFocusHere acts on the next item, so it has to come before the button. The
        // request is cleared at once, or the focus would be held on this logo.
        if (focusLogo_ == i) {
          ImGui::SetKeyboardFocusHere();
          focusLogo_ = -1;
        }
        const bool logoClicked = ImGui::InvisibleButton("logo", ImVec2(cell, cell));
        UiProbe::RecordLastItem("##logo" + std::to_string(i));
        if (logoClicked) {
          // A second press on the chosen logo moves on to the confirm button.
          if (!init_.SelectLogo(i)) focusConfirm_ = true;
          AudioController::PlaySound("select");
        }
        if (ImGui::IsItemFocused()) focusedLogo = i;
        // While the picture from file is the choice no built-in logo is marked; the ring is then
        // drawn round the file button below.
        const bool selected = !init_.FromGallery() && init_.LogoId() == i;
        const bool hovered = ImGui::IsItemHovered() || ImGui::IsItemFocused();
        const float inset = 6 * S();
        BuiltinLogos::Draw(gdl, ImVec2(min.x + inset, min.y + inset), cell - 2 * inset, i, alpha);
        if (selected) {
          gdl->AddRect(min, ImVec2(min.x + cell, min.y + cell),
                       Theme::ToU32(ImVec4(0, 229.0f / 255.0f, 254.0f / 255.0f, 1), alpha), 18 * S(), 0, 3 * S());
        } else if (hovered) {
          gdl->AddRect(min, ImVec2(min.x + cell, min.y + cell), Theme::ToU32(ImVec4(1, 1, 1, 0.35f), alpha), 18 * S(),
                       0, 2 * S());
        }
        ImGui::PopID();
      }
      // Arrow keys wrap round the grid's edges.
      if (focusedLogo >= 0 && ImGui::GetIO().NavVisible) {
        static const std::pair<ImGuiKey, Initialization::Direction> kKeys[] = {
            {ImGuiKey_UpArrow, Initialization::Direction::Up},
            {ImGuiKey_DownArrow, Initialization::Direction::Down},
            {ImGuiKey_LeftArrow, Initialization::Direction::Left},
            {ImGuiKey_RightArrow, Initialization::Direction::Right}};
        for (const auto& [key, direction] : kKeys) {
          if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(key))) {
            focusLogo_ = Initialization::LogoGridNeighbour(focusedLogo, init_.LogoCount(), direction);
          }
        }
      }
    }
    ImGui::EndChild();

    ImGui::SetCursorScreenPos(ImVec2(origin.x, origin.y + previewSize + 60 * S()));
    if (Widgets::PillButton(T("new_game_logo_from_file").c_str(), ImVec2(previewSize, 0),
                            Widgets::ButtonKind::Secondary)) {
      chooser_.Open();
    }
    if (init_.FromGallery()) {
      // The gallery highlight: the picture from file is the chosen logo.
      const ImVec2 bmin = ImGui::GetItemRectMin(), bmax = ImGui::GetItemRectMax();
      dl->AddRect(ImVec2(bmin.x - 3 * S(), bmin.y - 3 * S()), ImVec2(bmax.x + 3 * S(), bmax.y + 3 * S()),
                  Theme::ToU32(ImVec4(0, 229.0f / 255.0f, 254.0f / 255.0f, 1), alpha), 20 * S(), 0, 2 * S());
    }
    if (!logoMessage_.empty()) ImGui::TextColored(Theme::Palette::Negative, "%s", Shaped(logoMessage_.c_str()));

    ImGui::SetCursorPosY(ImGui::GetWindowHeight() - ImGui::GetFrameHeight() - 28 * S());
    if (Widgets::PillButton(T("new_game_back").c_str(), ImVec2(150 * S(), 0), Widgets::ButtonKind::Ghost)) {
      init_.Back();
    }
    ImGui::SameLine(ImGui::GetWindowWidth() - 178 * S());
    // Set in the grid loop earlier in this same call, so a second press on a logo moves the focus
    // without a frame's delay.
    if (focusConfirm_) {
      ImGui::SetKeyboardFocusHere();
      focusConfirm_ = false;
    }
    if (Widgets::PillButton(T(init_.EditLogo() ? "new_game_save" : "new_game_next").c_str(), ImVec2(150 * S(), 0))) {
      AudioController::PlaySound("select");
      // Read before confirming, since ConfirmLogo may change what EditLogo answers. The callback
      // runs after it, so that its listener finds the work done, and is tested first because
      // calling an empty std::function throws.
      const bool editing = init_.EditLogo();
      init_.ConfirmLogo();
      if (editing && onLogoSaved) onLogoSaved();
    }
  }
  EndPanel();
}

// ---- Mode and length ------------------------------------------------------------

void NewGamePanel::DrawMode() {
  if (BeginPanel("##new_game_mode", 1040, 520, T("new_game_mode_title"))) {
    Widgets::Heading(T("new_game_mode_title").c_str());
    Widgets::Caption(T("new_game_click_again").c_str());
    ImGui::Spacing();
    static const char* const kTitles[3] = {"mode_normal", "mode_vantor", "mode_hard"};
    static const char* const kTexts[3] = {"mode_normal_text", "mode_vantor_text", "mode_hard_text"};
    // Three cards and the two gaps between them fill the width. At scale 1 the card's inner width
    // is 1040 - 56 = 984, which gives (984 - 32) / 3, about 317 each.
    const float w = (ImGui::GetContentRegionAvail().x - 2 * 16 * S()) / 3;
    for (int i = 0; i < 3; ++i) {
      if (i > 0) ImGui::SameLine(0, 16 * S());
      const bool locked = i == 2 && !init_.HardModeAvailable();
      if (ChoiceCard(kTitles[i], T(kTitles[i]), T(kTexts[i]), modeAlpha_[static_cast<size_t>(i)], ImVec2(w, 300 * S()),
                     locked, T("mode_hard_locked"))) {
        // The click goes to init_ even for a locked card, and its Ignored answer chooses the error
        // sound.
        if (init_.ClickMode(i) == Initialization::ClickResult::Ignored) {
          AudioController::PlaySound("error");
        } else {
          AudioController::PlaySound("select");
        }
      }
      // Moving the keyboard selection onto a mode highlights it.
      if (ImGui::GetIO().NavVisible && ImGui::IsItemFocused()) init_.SelectMode(i);
      // Leaves the loop so that no later card can select a mode once the step has changed. It is a
      // break and not a return because EndPanel must still run.
      if (init_.CurrentStep() != Initialization::Step::Mode) break;  // the game may have started
    }
    ImGui::SetCursorPosY(ImGui::GetWindowHeight() - ImGui::GetFrameHeight() - 28 * S());
    if (Widgets::PillButton(T("new_game_back").c_str(), ImVec2(150 * S(), 0), Widgets::ButtonKind::Ghost)) {
      init_.Back();
    }
  }
  EndPanel();
}

void NewGamePanel::DrawLength() {
  if (BeginPanel("##new_game_length", 780, 480, T("new_game_length_title"))) {
    Widgets::Heading(T("new_game_length_title").c_str());
    Widgets::Caption(T("new_game_click_again").c_str());
    ImGui::Spacing();
    static const char* const kTitles[2] = {"length_normal", "length_long"};
    static const char* const kTexts[2] = {"length_normal_text", "length_long_text"};
    // Two cards and one gap: at scale 1 (724 - 16) / 2 = 354 each.
    const float w = (ImGui::GetContentRegionAvail().x - 16 * S()) / 2;
    for (int i = 0; i < 2; ++i) {
      if (i > 0) ImGui::SameLine(0, 16 * S());
      if (ChoiceCard(kTitles[i], T(kTitles[i]), T(kTexts[i]), lengthAlpha_[static_cast<size_t>(i)],
                     ImVec2(w, 260 * S()), false, {})) {
        AudioController::PlaySound("select");
        init_.ClickLength(i);
      }
      // Asks about the card's button, still the last item after ChoiceCard returns. As with the
      // modes, only visible keyboard navigation counts.
      if (ImGui::GetIO().NavVisible && ImGui::IsItemFocused()) init_.SelectLength(i);
      if (init_.CurrentStep() != Initialization::Step::Length) break;
    }
    ImGui::SetCursorPosY(ImGui::GetWindowHeight() - ImGui::GetFrameHeight() - 28 * S());
    if (Widgets::PillButton(T("new_game_back").c_str(), ImVec2(150 * S(), 0), Widgets::ButtonKind::Ghost)) {
      init_.CloseLengthSelection();
    }
  }
  EndPanel();
}

// ---- First office ---------------------------------------------------------------

void NewGamePanel::DrawComponent() {
  if (BeginPanel("##new_game_component", 1100, 600, T("new_game_first_office_title"))) {
    Widgets::Heading(T("new_game_first_office_title").c_str());
    Widgets::Caption(T("new_game_first_office_caption").c_str());
    ImGui::Spacing();
    const float gap = 14 * S();
    // Five tiles in a row with four gaps. At scale 1 that is (1044 - 56) / 5 = 197.6 each; the 5
    // here and the one in the row test below must agree.
    const float w = (ImGui::GetContentRegionAvail().x - 4 * gap) / 5;
    const float h = 150 * S();
    const float alpha = ImGui::GetStyle().Alpha;
    for (int id = 0; id < Variables::KIND_COUNT; ++id) {
      if (id % 5 != 0) ImGui::SameLine(0, gap);
      ImGui::PushID(id);
      const ImVec2 min = ImGui::GetCursorScreenPos();
      const bool kindClicked = ImGui::InvisibleButton("kind", ImVec2(w, h));
      const std::string title = Variables::OfficeTitle(id, true);
      UiProbe::RecordLastItem(title);
      // Handled before the selection is read below, so a clicked tile changes its colours in the
      // same frame.
      if (kindClicked) {
        AudioController::PlaySound("select");
        init_.SelectComponent(id);
      }
      const bool selected = init_.SelectedComponent() == id;
      ImDrawList* dl = ImGui::GetWindowDrawList();
      const ImVec2 max(min.x + w, min.y + h);
      dl->AddRectFilled(min, max,
                        Theme::ToU32(selected ? ImVec4(1, 1, 1, 0.92f) : ImVec4(1, 1, 1, 30.0f / 255.0f), alpha),
                        Theme::PanelRounding * S());
      if (ImGui::IsItemHovered() && !selected) {
        dl->AddRect(min, max, Theme::ToU32(ImVec4(1, 1, 1, 0.3f), alpha), Theme::PanelRounding * S());
      }
      const ImVec4 ink = selected ? ImVec4(0, 0, 0, 1) : Theme::Palette::Text;
      const ImVec2 ts = ImGui::CalcTextSize(Shaped(title.c_str()));
      dl->AddText(ImVec2(min.x + (w - ts.x) * 0.5f, min.y + h * 0.42f), Theme::ToU32(ink, alpha),
                  Shaped(title.c_str()));
      // An unlocked kind shows a word, a locked one its price followed by the gem sign.
      const std::string state = Initialization::ComponentUnlocked(id)
                                    ? T("new_game_kind_unlocked")
                                    : std::to_string(Initialization::ComponentGemPrice(id)) + "^";
      // The rich-text drawer shows "^" as the gem sign.
      const ImVec2 ss = RichText::Measure(state);
      const ImVec4 stateColor = selected ? ImVec4(0.25f, 0.25f, 0.3f, 1) : Theme::Palette::TextDim;
      // The rich-text call takes a colour with separate parts, so the panel's fade is multiplied
      // into its alpha by hand.
      RichText::DrawAt(dl, ImVec2(min.x + (w - ss.x) * 0.5f, min.y + h * 0.42f + ts.y + 8 * S()), state,
                       ImVec4(stateColor.x, stateColor.y, stateColor.z, stateColor.w * alpha));
      ImGui::PopID();
    }
    ImGui::Spacing();
    ImGui::Spacing();
    // A negative number means that no kind is chosen yet; the gem line is left out then.
    if (init_.SelectedComponent() >= 0) {
      ImGui::Text("%s", Shaped(T("new_game_gems").c_str()));
      ImGui::SameLine();
      RichText::Draw(Initialization::ComponentConfirmText(init_.SelectedComponent()));
    }
    ImGui::SetCursorPosY(ImGui::GetWindowHeight() - ImGui::GetFrameHeight() - 28 * S());
    if (Widgets::PillButton(T("new_game_back").c_str(), ImVec2(150 * S(), 0), Widgets::ButtonKind::Ghost)) {
      init_.Back();
    }
    ImGui::SameLine(ImGui::GetWindowWidth() - 248 * S());
    // An unlocked kind needs no gems. For a locked one a balance equal to the price is enough: 20
    // gems pay for a price of 20.
    const bool affordable = Initialization::ComponentUnlocked(init_.SelectedComponent()) ||
                            GemWallet::Balance() >= Initialization::ComponentGemPrice(init_.SelectedComponent());
    if (Widgets::PillButton(T("new_game_start").c_str(), ImVec2(220 * S(), 0), Widgets::ButtonKind::Primary,
                            affordable)) {
      if (init_.SelectComponentClick()) {
        AudioController::PlaySound("select");
      } else {
        AudioController::PlaySound("error");
      }
    }
  }
  EndPanel();
}

// ---- Rival names and the old-save notice ---------------------------------------

void NewGamePanel::DrawRivalNames() {
  if (BeginPanel("##rival_names", 720, 720, T("rival_names_title"))) {
    Widgets::Heading(T("rival_names_title").c_str());
    Widgets::Caption(T("rival_names_caption").c_str());
    ImGui::Spacing();
    // Room kept for the done button. Passed as a negative height, it makes the list take all the
    // space except this.
    const float footer = ImGui::GetFrameHeight() + 40 * S();
    if (ImGui::BeginChild("##rival_rows", ImVec2(0, -footer), false, ImGuiWindowFlags_NavFlattened)) {
      for (int i = 0; i < static_cast<int>(rivalRows_.size()); ++i) {
        ImGui::PushID(i);
        ImGui::AlignTextToFramePadding();
        ImGui::TextDisabled("%s", ShapedF("%2d", i + 1));
        ImGui::SameLine(48 * S());
        std::string& row = rivalRows_[static_cast<size_t>(i)];
        Widgets::TextField("##rival", row, ImGui::GetContentRegionAvail().x, nullptr, 32);
        // True once, when the player leaves a field whose text was changed, so a name is submitted
        // when finished and not at every key. If the rename is refused, the row goes back to the
        // name in Data. The row's index is also the company's index.
        if (ImGui::IsItemDeactivatedAfterEdit()) {
          if (!Initialization::RenameRival(i, row)) row = Data::COMPANY_NAMES[static_cast<size_t>(i)];
        }
        ImGui::PopID();
      }
    }
    ImGui::EndChild();
    ImGui::SetCursorPosY(ImGui::GetWindowHeight() - ImGui::GetFrameHeight() - 28 * S());
    ImGui::SetCursorPosX(ImGui::GetWindowWidth() - 178 * S());
    if (Widgets::PillButton(T("new_game_done").c_str(), ImVec2(150 * S(), 0))) {
      AudioController::PlaySound("select");
      // Only closes the editor; accepted names were handed over row by row.
      rivalNamesOpen_ = false;
    }
  }
  EndPanel();
}

void NewGamePanel::DrawOldSaveNotice() {
  // With the key "old_save" this looks up "old_save_title" and, below, "old_save_text". Every key
  // given to noticeKey_ needs both texts.
  if (BeginPanel("##old_save_notice", 620, 260, T((noticeKey_ + "_title").c_str()))) {
    Widgets::Heading(T((noticeKey_ + "_title").c_str()).c_str());
    // A wrap position of 0 means the right edge of the content area, so the text follows the
    // card's width.
    ImGui::PushTextWrapPos(0);
    TextShaping::TextWrapped(T((noticeKey_ + "_text").c_str()).c_str());
    ImGui::PopTextWrapPos();
    ImGui::SetCursorPosY(ImGui::GetWindowHeight() - ImGui::GetFrameHeight() - 28 * S());
    ImGui::SetCursorPosX(ImGui::GetWindowWidth() - 178 * S());
    if (Widgets::PillButton(T("new_game_ok").c_str(), ImVec2(150 * S(), 0))) oldSaveNotice_ = false;
  }
  EndPanel();
}
