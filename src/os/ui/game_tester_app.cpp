/*
 * Draws the game tester window of the simulated desktop and passes its clicks to a GameTesting
 * object, which holds the selections, phases, timers and results. On each frame Draw copies the
 * desktop's style into members, picks one page from the tester's flags (results, running game,
 * game page or list), lays the cover and fade over it and then handles Escape. A click changes the
 * tester's flags, so the page it leads to appears on the next frame. The drawing helpers rely on
 * the style and draw list that Draw has just set, so they may be called only from within it.
 */
#include "os/ui/game_tester_app.h"

#include <algorithm>
#include <string>

#include "designer/product_formulas.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "ui_kit/game_art.h"
#include "ui_kit/icons.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {

std::string Cap(const char* key) { return LanguageController::GetCapString(key); }
std::string Num1(float v) { return ProductFormulas::FloatText(v); }

ImVec4 ToVec(ImU32 c) { return ImGui::ColorConvertU32ToFloat4(c); }
// Scales the alpha the colour already has instead of replacing it: 0.5 turns an opaque colour into
// alpha 128 and halves one that is already translucent.
ImU32 Fade(ImU32 c, float alpha) {
  ImVec4 v = ToVec(c);
  v.w *= alpha;
  return ImGui::ColorConvertFloat4ToU32(v);
}

// Apart from the style copied for the frame, the one piece of state kept here is the timer of the
// "no ad" notice; everything else is read from the tester each time.
class GameTesterApp : public OsAppContent {
 public:
  explicit GameTesterApp(GameTesting& tester) : t_(tester) {}

  int AppIndex() const override { return OsApps::kGameTester; }
  std::string Title() const override { return Cap("game_manager"); }
  ImVec2 MinSize() const override { return {560, 380}; }

  void OnAppOpened(int /*appsDesignLevel*/, bool /*isLight*/) override { t_.OpenGameManager(true); }
  void OnAppClosed() override {
    // Closing the window stops whatever runs in it; nothing is stored.
    t_.ForceStopGameTesting();
    t_.CloseResults();
    // These flags live in the tester, not in this object, so they would keep their values after
    // the window is gone.
    t_._infoOpened = false;
    t_.managerOpen = false;
  }
  void Update(OsDesktop& /*desktop*/, float dt) override {
    t_.Update(dt);
    // Stops at exactly 0, which is the value DrawPage takes as "no notice".
    noAdTime_ = std::max(0.0f, noAdTime_ - dt);
  }

  void Draw(OsDesktop& desktop, ImVec2 size) override {
    const OsAppStyle& st = desktop.Style();
    // A scale of 0 would make every size 0, and DrawList divides by a tile width; a missing scale
    // therefore counts as 1.
    s_ = st.scale > 0 ? st.scale : 1.0f;
    text_ = st.text;
    muted_ = st.mutedText;
    accent_ = st.accent;
    panel_ = st.backgroundElements;
    rounding_ = st.rounding;
    // The push and the pop at the end test the same condition, so an early return added between
    // them would leave the font stack unbalanced.
    if (st.font) ImGui::PushFont(st.font);
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 max(min.x + size.x, min.y + size.y);
    // The list belongs to the current window and frame, so it is fetched anew on every call.
    dl_ = ImGui::GetWindowDrawList();
    // The order is the priority: results hide a run, and a run hides the game's page, even when
    // several flags are set. HandleEscape tests the flags in the same order and must be kept in
    // step.
    if (t_.resultsOpen) {
      DrawResults(min, max);
    } else if (t_.gameRunning) {
      DrawRunning(min, max);
    } else if (t_._infoOpened) {
      DrawPage(min, max);
    } else {
      DrawList(min, max);
    }
    if (t_.coverShown) DrawCover(min, max);
    // A quit run fades out under a quarter second of black.
    if (t_.phase == GameTesting::Phase::Ending && !t_.gameRunning) {
      // The black thins from 1 at endingTime 0 through 0.5 halfway to 0 at kEndingSeconds. While
      // gameRunning is still set, DrawRunning draws the opposite fade from the same clock.
      const float a = 1.0f - std::clamp(t_.endingTime / GameTesting::kEndingSeconds, 0.0f, 1.0f);
      dl_->AddRectFilled(min, max, Fade(IM_COL32(8, 8, 12, 255), a));
    }
    HandleEscape();
    if (st.font) ImGui::PopFont();
  }

 private:
  float S(float v) const { return v * s_; }

  bool Button(const std::string& label, ImVec2 at, ImVec2 size, bool enabled = true,
              Widgets::ButtonKind kind = Widgets::ButtonKind::Primary) {
    ImGui::SetCursorScreenPos(at);
    return Widgets::PillButton(label.c_str(), size, kind, enabled);
  }

  void Text(ImFont* font, float size, ImVec2 at, ImU32 color, const std::string& text, float maxWidth) {
    // A null font means the current one, which is the desktop's font when Draw has pushed it.
    ImFont* f = font ? font : ImGui::GetFont();
    // The cut is made on the plain text and the result is shaped afterwards. The text goes
    // straight to the draw list, so it takes no room in ImGui's layout.
    const std::string fitted = Widgets::FitText(f, size, text, maxWidth);
    dl_->AddText(f, size, at, color, Shaped(fitted.c_str()));
  }

  void HandleEscape() {
    // One press leaves one level: results, then the run, then the page. On the list it does
    // nothing, and on a page still hidden by the cover it is ignored.
    if (!Widgets::EscapePressed()) return;
    if (t_.resultsOpen) {
      t_.CloseResults();
    } else if (t_.gameRunning) {
      t_.QuitGameTesting();
    } else if (t_._infoOpened && !t_.coverShown) {
      t_.CloseGameManager();
    }
  }

  // ---- The list ----------------------------------------------------------------------------

  void DrawList(ImVec2 min, ImVec2 max) {
    const float pad = S(16);
    Text(Fonts::Bold, S(24), ImVec2(min.x + pad, min.y + pad), text_, Cap("game_manager"), max.x - min.x - 2 * pad);
    const std::vector<int> released = GameTesting::ReleasedGames();
    const std::vector<GameTesting::Game>& games = GameTesting::Games();
    ImGui::SetCursorScreenPos(ImVec2(min.x, min.y + pad + S(40)));
    ImGui::BeginChild("##tester_games", ImVec2(max.x - min.x, max.y - min.y - pad - S(40)), false,
                      ImGuiWindowFlags_NoBackground);
    // Inside the child this is the child's own list, which clips to the scrolling area; dl_
    // belongs to the window around it and would draw the tiles over the title.
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 o = ImGui::GetCursorScreenPos();
    const float w = ImGui::GetContentRegionAvail().x - 2 * pad;
    const float tile = S(150), gap = S(14);
    // n tiles need n x 150 + (n - 1) x 14 pixels at scale 1, hence the gap added to both sides: a
    // width of 500 gives 514 / 164, so 3 tiles. The minimum of 1 keeps the division and remainder
    // below valid in a very narrow window.
    const int perRow = std::max(1, static_cast<int>((w + gap) / (tile + gap)));
    int placed = 0;
    for (int id : released) {
      const GameTesting::Game& g = games[static_cast<size_t>(id)];
      const int r = placed / perRow, c = placed % perRow;
      // A row is 46 taller than the logo: 32 for the title, which is part of the clickable area,
      // and 14 of space before the next row.
      const ImVec2 a(o.x + pad + static_cast<float>(c) * (tile + gap), o.y + static_cast<float>(r) * (tile + S(46)));
      ImGui::SetCursorScreenPos(a);
      // Every tile's button has the same label, so the game's id is what keeps them apart for
      // ImGui.
      ImGui::PushID(id);
      const bool clicked = ImGui::InvisibleButton("##game", ImVec2(tile, tile + S(32)));
      const bool hovered = ImGui::IsItemHovered();
      ImGui::PopID();
      // Refers to the item submitted last, so it must stay ahead of any further widget.
      UiProbe::RecordLastItem(g.title);
      GameArt::DrawLogo(dl, id, g.title, a, ImVec2(a.x + tile, a.y + tile));
      if (hovered) dl->AddRect(a, ImVec2(a.x + tile, a.y + tile), accent_, 0, 0, S(3));
      const std::string title = Widgets::FitText(ImGui::GetFont(), S(16), g.title, tile);
      dl->AddText(ImGui::GetFont(), S(16), ImVec2(a.x, a.y + tile + S(6)), text_, Shaped(title.c_str()));
      if (clicked) t_.ClickGame(id);
      ++placed;
    }
    // Rounds up: 7 games at 3 per row make 3 rows, and no games make 0.
    const int rows = (placed + perRow - 1) / perRow;
    ImGui::SetCursorScreenPos(o);
    // The tiles were placed by hand, so one blank item from the origin gives the child its full
    // scroll height, including the space under the last row.
    ImGui::Dummy(ImVec2(w, static_cast<float>(rows) * (tile + S(46))));
    ImGui::EndChild();
  }

  // ---- A game's page -----------------------------------------------------------------------

  // A choice between arrows: answers the step pressed (-1, 0, +1).
  int Selector(const char* id, const std::string& label, ImVec2 at, float width, bool first, bool last) {
    // Both selectors use the same arrow labels; the caller's id keeps their buttons distinct.
    ImGui::PushID(id);
    const float h = S(36);
    int step = 0;
    // Drawn arrows, not text: a small device screen has no room for a
    // label's padding, which cut "<" to "...".
    ImGui::SetCursorScreenPos(at);
    // The end of the range is tested again on the result, so the step stays 0 there and cannot
    // move the index out of its list.
    if (Widgets::IconButton("##prev", Icon::ArrowLeft, h, nullptr, !first) && !first) step = -1;
    UiProbe::RecordLastItem(std::string(id) + " <", !first);
    ImGui::SetCursorScreenPos(ImVec2(at.x + width - h, at.y));
    if (Widgets::IconButton("##next", Icon::ArrowRight, h, nullptr, !last) && !last) step = 1;
    UiProbe::RecordLastItem(std::string(id) + " >", !last);
    ImGui::PopID();
    const float fs = S(17);
    // What the two square arrows and 16 pixels of air leave: 300 wide at scale 1 leaves 212. The
    // label is then centred on the full width, using the size of its shaped form.
    const float inner = width - 2 * h - S(16);
    const std::string fitted = Widgets::FitText(ImGui::GetFont(), fs, label, inner);
    const ImVec2 ts = ImGui::GetFont()->CalcTextSizeA(fs, 1e9f, 0, Shaped(fitted.c_str()));
    dl_->AddText(ImGui::GetFont(), fs, ImVec2(at.x + (width - ts.x) * 0.5f, at.y + (h - ts.y) * 0.5f), text_,
                 Shaped(fitted.c_str()));
    return step;
  }

  void DrawPage(ImVec2 min, ImVec2 max) {
    const GameTesting::Game* g = t_.OpenGame();
    if (!g) {
      // With no open game there is nothing to draw; this frame stays empty and the list can follow
      // on the next.
      t_.CloseGameManager();
      return;
    }
    const float pad = S(16);
    if (Button("< " + Cap("back"), ImVec2(min.x + pad, min.y + pad), ImVec2(S(110), S(34)), true,
               Widgets::ButtonKind::Secondary))
      t_.CloseGameManager();
    Text(Fonts::Bold, S(24), ImVec2(min.x + pad + S(124), min.y + pad + S(2)), text_, g->title, max.x - min.x - S(150));
    const float top = min.y + pad + S(52);
    // A narrow window shrinks the logo so that the controls beside it keep their room: 560 wide at
    // scale 1 gives 190.4 instead of 200.
    const float logo = std::min(S(200), (max.x - min.x) * 0.34f);
    GameArt::DrawLogo(dl_, t_._runningGameId, g->title, ImVec2(min.x + pad, top),
                      ImVec2(min.x + pad + logo, top + logo));
    const float x = min.x + pad * 2 + logo, w = max.x - pad - x;
    float y = top;
    Text(nullptr, S(15), ImVec2(x, y), muted_, Cap("game_tester_graphics"), w);
    y += S(22);
    const int levels = static_cast<int>(GameTesting::GRAPHICS_LEVELS.size());
    const int res = static_cast<int>(GameTesting::RESOLUTIONS.size());
    // The selected indices are used unchecked, so the tester must keep them within the two lists.
    const int ls =
        Selector("graphics", std::string(GameTesting::GRAPHICS_LEVELS[static_cast<size_t>(t_._selGraphicsLevel)]),
                 ImVec2(x, y), w, t_._selGraphicsLevel == 0, t_._selGraphicsLevel == levels - 1);
    if (ls != 0) t_.ClickGraphicsLevelButton(ls);
    y += S(48);
    Text(nullptr, S(15), ImVec2(x, y), muted_, Cap("game_tester_resolution"), w);
    y += S(22);
    const int rs = Selector("resolution", std::string(GameTesting::RESOLUTIONS[static_cast<size_t>(t_._selResolution)]),
                            ImVec2(x, y), w, t_._selResolution == 0, t_._selResolution == res - 1);
    if (rs != 0) t_.ClickResolutionButton(rs);
    y += S(56);
    const float bw = std::min(w, S(220)), bh = S(42);
    if (t_.RunOffered()) {
      // Outside the idle phase the button is disabled, so a run cannot be asked for while another
      // is starting or ending.
      if (Button(Cap("game_tester_run"), ImVec2(x, y), ImVec2(bw, bh), t_.phase == GameTesting::Phase::Idle))
        t_.ClickRunButton();
    } else {
      RichText::DrawAt(dl_, ImVec2(x, y + S(8)), std::to_string(g->price) + "^", ToVec(text_), 0.0f, Fonts::Bold,
                       S(22));
      const float px = x + S(80);
      // The 90 is the 80 kept for the price plus the 10 between the buttons. With w = 321.6 each
      // button gets 115.8, and 80 + 115.8 + 10 + 115.8 fills the column exactly.
      const float half = std::min((w - S(90)) * 0.5f, S(170));
      if (Button(Cap("game_tester_buy"), ImVec2(px, y), ImVec2(half, bh))) t_.ClickBuyGame();
      if (Button(Cap("game_tester_free_run"), ImVec2(px + half + S(10), y), ImVec2(half, bh), true,
                 Widgets::ButtonKind::Secondary)) {
        // RunOffered is asked again after the click: if the run is now offered, the page changes
        // by itself and needs no notice.
        t_.ClickFreeRun();
        // No advertisement ever plays, so the player hears why nothing happened.
        if (!t_.RunOffered()) noAdTime_ = 2.0f;
      }
    }
    y += bh + S(14);
    if (!t_.errorText.empty()) {
      // Fully visible until the last quarter second, then fading: 0.1 s before the end the alpha
      // is 0.4. An error takes the place of the notice below.
      const float a = std::clamp((GameTesting::kErrorSeconds - t_.errorTime) / 0.25f, 0.0f, 1.0f);
      Text(Fonts::Bold, S(16), ImVec2(x, y), Fade(IM_COL32(220, 60, 60, 255), a), t_.errorText, w);
      y += S(26);
    } else if (noAdTime_ > 0) {
      Text(nullptr, S(16), ImVec2(x, y), Fade(muted_, std::min(1.0f, noAdTime_ / 0.25f)), Cap("game_tester_no_ad"), w);
      y += S(26);
    }
    // Starts below whichever reaches lower, the controls or the logo, and is left out when a 20
    // pixel line no longer fits.
    const float noteY = std::max(y, top + logo) + S(16);
    if (noteY + S(20) < max.y)
      Text(nullptr, S(14), ImVec2(min.x + pad, noteY), muted_, Cap("game_tester_picture_notice"),
           max.x - min.x - 2 * pad);
  }

  // ---- The run -----------------------------------------------------------------------------

  void DrawRunning(ImVec2 min, ImVec2 max) {
    const int game = t_._runGame;
    const std::vector<GameTesting::Game>& games = GameTesting::Games();
    // An index outside the table gives an empty title instead of a read past its end.
    const std::string title =
        game >= 0 && game < static_cast<int>(games.size()) ? games[static_cast<size_t>(game)].title : "";
    // The scene fills the window and later calls paint over it, so it has to come first.
    GameArt::DrawScene(dl_, game, min, max, t_.pictureFrame);
    const float pad = S(14);
    const float logo = S(64);
    GameArt::DrawLogo(dl_, game, title, ImVec2(min.x + pad, min.y + pad),
                      ImVec2(min.x + pad + logo, min.y + pad + logo));
    // The readouts in a dark box at the top right.
    const float bw = S(150), bhh = S(92);
    const ImVec2 b0(max.x - pad - bw, min.y + pad);
    dl_->AddRectFilled(b0, ImVec2(b0.x + bw, b0.y + bhh), IM_COL32(0, 0, 0, 150), S(8));
    // Drawn without fitting, so the tester has to keep the lines within the 140 pixels right of
    // the margin.
    dl_->AddText(Fonts::Bold ? Fonts::Bold : ImGui::GetFont(), S(16), ImVec2(b0.x + S(10), b0.y + S(8)),
                 IM_COL32(255, 255, 255, 240), Shaped(t_.statisticsText.c_str()));
    // The progress of the nominal time.
    const float barY = max.y - pad - S(44);
    // The 300 leaves room for both buttons: 136 + 10 + 136 = 282, and 18 of space beside the bar.
    const float barX1 = max.x - pad - S(300);
    dl_->AddRectFilled(ImVec2(min.x + pad, barY), ImVec2(barX1, barY + S(14)), IM_COL32(0, 0, 0, 140), S(7));
    dl_->AddRectFilled(ImVec2(min.x + pad, barY),
                       ImVec2(min.x + pad + (barX1 - min.x - pad) * t_.progressFill, barY + S(14)), accent_, S(7));
    dl_->AddText(ImGui::GetFont(), S(15), ImVec2(min.x + pad, barY + S(18)), IM_COL32(255, 255, 255, 230),
                 Shaped(t_.progressText.c_str()));
    const ImVec2 bs(S(136), S(40));
    // Needs a full second between the two times: 60 and 59 leave the button enabled, 60 and 59.5
    // disable it.
    const bool quitAllowed = t_.phase == GameTesting::Phase::Running && t_.totalTestingTime - t_._testingTime >= 1.0f;
    if (Button(Cap("game_tester_quit"), ImVec2(max.x - pad - bs.x * 2 - S(10), max.y - pad - bs.y), bs, quitAllowed,
               Widgets::ButtonKind::Secondary))
      t_.QuitGameTesting();
    // Until the flag is set the button is not submitted at all, so its place stays empty.
    if (t_._finishButtonShown && Button(Cap("game_tester_finish"), ImVec2(max.x - pad - bs.x, max.y - pad - bs.y), bs,
                                        t_.phase == GameTesting::Phase::Running))
      t_.FinishGameTesting();
    if (t_.phase == GameTesting::Phase::Ending) {
      // The clamp also protects the colour: an alpha above 255 would not fit its byte in the
      // packed value.
      const float a = std::clamp(t_.endingTime / GameTesting::kEndingSeconds, 0.0f, 1.0f);
      dl_->AddRectFilled(min, max, IM_COL32(0, 0, 0, static_cast<int>(255 * a)));
    }
  }

  // The cover over the start of a run: in over half a second, the game's logo
  // from 0.75 s to 3 s, out from 3.25 s.
  void DrawCover(ImVec2 min, ImVec2 max) {
    const float t = t_.coverTime;
    // At 0.25 s the black is at 0.5, from 0.5 s to 3.25 s it is full, at 3.375 s it is back at 0.5
    // and from 3.5 s it is gone.
    const float a = t < 0.5f ? t / 0.5f : t < 3.25f ? 1.0f : std::max(0.0f, 1.0f - (t - 3.25f) / 0.25f);
    dl_->AddRectFilled(min, max, Fade(IM_COL32(8, 8, 12, 255), a));
    // At 0.875 s the logo is at 0.5. It has vanished by 3.25 s, just as the black begins to thin,
    // so it never shows over a half-visible page.
    const float la = t < 0.75f  ? 0.0f
                     : t < 1.0f ? (t - 0.75f) / 0.25f
                     : t < 3.0f ? 1.0f
                                : std::max(0.0f, 1.0f - (t - 3.0f) / 0.25f);
    if (la <= 0) return;
    // There may be no open game here; the logo is then drawn with an empty title.
    const GameTesting::Game* g = t_.OpenGame();
    const float side = std::min(max.x - min.x, max.y - min.y) * 0.3f;
    const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    GameArt::DrawLogo(dl_, t_._runningGameId, g ? g->title : "", ImVec2(c.x - side * 0.5f, c.y - side * 0.5f),
                      ImVec2(c.x + side * 0.5f, c.y + side * 0.5f), la * a);
  }

  // ---- The results -------------------------------------------------------------------------

  void DrawResults(ImVec2 min, ImVec2 max) {
    const GameTesting::Results& r = t_.results;
    const std::vector<GameTesting::Game>& games = GameTesting::Games();
    const std::string title =
        r.game >= 0 && r.game < static_cast<int>(games.size()) ? games[static_cast<size_t>(r.game)].title : "";
    const float pad = S(18);
    dl_->AddRectFilled(min, max, panel_, rounding_);
    const float logo = std::min(S(120), (max.y - min.y) * 0.3f);
    GameArt::DrawLogo(dl_, r.game, title, ImVec2(min.x + pad, min.y + pad),
                      ImVec2(min.x + pad + logo, min.y + pad + logo));
    const float x = min.x + pad * 2 + logo, w = max.x - pad - x;
    Text(Fonts::Bold, S(24), ImVec2(x, min.y + pad), text_, title, w);
    // The settings come from the tester's current selection, not from the results, so they match
    // the run only while the selection is left alone. This page offers no way to change it.
    Text(nullptr, S(16), ImVec2(x, min.y + pad + S(34)), muted_,
         std::string(GameTesting::GRAPHICS_LEVELS[static_cast<size_t>(t_._selGraphicsLevel)]) + "  |  " +
             std::string(GameTesting::RESOLUTIONS[static_cast<size_t>(t_._selResolution)]),
         w);
    // One row each for the frame rate and the two loads: average, lowest, highest.
    struct Row {
      const char* name;
      std::string avg, lo, hi;
    };
    const Row rows[] = {
        {"FPS", Num1(r.avgFps), std::to_string(r.minFps), std::to_string(r.maxFps)},
        {"CPU", Num1(r.avgCpu) + "%", std::to_string(r.minCpu) + "%", std::to_string(r.maxCpu) + "%"},
        {"GPU", Num1(r.avgGpu) + "%", std::to_string(r.minGpu) + "%", std::to_string(r.maxGpu) + "%"},
    };
    float y = min.y + pad * 2 + logo;
    // Four columns: the row's name and its three figures. The heading loop starts at 1 because the
    // first column has none.
    const float colW = (max.x - min.x - 2 * pad) / 4.0f;
    const char* heads[] = {"", "game_tester_average", "game_tester_lowest", "game_tester_highest"};
    for (int c = 1; c < 4; ++c)
      Text(nullptr, S(15), ImVec2(min.x + pad + colW * static_cast<float>(c), y), muted_, Cap(heads[c]), colW);
    y += S(26);
    for (const Row& row : rows) {
      Text(Fonts::Bold, S(18), ImVec2(min.x + pad, y), accent_, row.name, colW);
      // Points into the row instead of copying its strings; the rows outlive the loop.
      const std::string* cells[] = {&row.avg, &row.lo, &row.hi};
      for (int c = 0; c < 3; ++c)
        Text(Fonts::Bold, S(18), ImVec2(min.x + pad + colW * static_cast<float>(c + 1), y), text_, *cells[c], colW);
      y += S(32);
    }
    if (!t_._recordResults)
      Text(nullptr, S(14), ImVec2(min.x + pad, y + S(6)), muted_, Cap("game_tester_not_stored"),
           max.x - min.x - 2 * pad);
    const ImVec2 bs(S(140), S(40));
    if (Button(Cap("close"), ImVec2(max.x - pad - bs.x, max.y - pad - bs.y), bs)) t_.CloseResults();
  }

  // Not owned.
  GameTesting& t_;
  // Valid only during Draw.
  ImDrawList* dl_ = nullptr;
  float s_ = 1.0f;
  ImU32 text_ = 0, muted_ = 0, accent_ = 0, panel_ = 0;
  float rounding_ = 6.0f;
  // Seconds left of the notice, set to 2 by DrawPage and counted down by Update.
  float noAdTime_ = 0;
};

}  // namespace

// The app keeps a reference, so the tester must outlive the window made here.
OsAppPtr MakeGameTesterApp(GameTesting& tester) { return std::make_unique<GameTesterApp>(tester); }
