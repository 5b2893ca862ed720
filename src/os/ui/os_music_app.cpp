// The music app's window and its player rules: a song plays by filling its
// bar over its length and the next one follows, wrapping at both ends;
// picking a song while paused keeps the player paused; likes mark the rows
// and fill the liked view. While a song plays the app holds it on the music
// player every frame, so the song is heard and stops by itself when the
// desktop stops updating the app.
#include "os/ui/os_music_app.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "os/os_look.h"
#include "os/ui/os_player_controls.h"
#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "ui_kit/music_composer.h"
#include "ui_kit/music_controller.h"
#include "ui_kit/ui_probe.h"

namespace {
using namespace OsPlayerControls;
// Keeps a current song, a playing flag, a clock and one row state per song, and lets both the
// drawing and the frame update change them through the same few methods. PlaySong sets the current
// song and ClickPlayButton flips the flag, and both bring the rows and the widget along. Update
// moves the clock and the marks; Draw reads the state and turns presses into those calls. Songs,
// likes and rows are parallel lists indexed by song id and must keep equal lengths.
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSectionColumn = 60;  // reference pixels left for the section buttons

std::string T(const char* key) { return LanguageController::GetCapString(key); }

// The song's title doubles as the composer's piece name. A piece's length is rounded up to whole
// seconds, so 41.2 becomes 42 and the bar does not end before the music; an unknown title counts
// as 30 seconds.
int LengthOf(const std::string& piece) {
  const MusicComposer::Piece* p = MusicComposer::Find(piece);
  return p ? std::max(1, static_cast<int>(std::ceil(MusicComposer::LengthSeconds(*p)))) : 30;
}

std::string MinutesSeconds(float seconds) {
  const int s = std::max(0, static_cast<int>(seconds));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d", s / 60, s % 60);
  return buf;
}

ImU32 Ink(bool light, int alpha = 255) { return light ? Grey(0, alpha) : Grey(255, alpha); }
}  // namespace

const std::vector<OsSong>& OsSongs() {
  // Built once, at the first call, so the lengths are those the composer gives then. An entry's
  // place in the table is also its cover number and its text key: the fourth, Slow Orbit, gets
  // cover 3 and os_song_text_3, so moving an entry changes its picture and its text too.
  static const std::vector<OsSong> songs = [] {
    struct Entry {
      const char* title;
      const char* author;
      ImU32 a, b;
    };
    static const Entry kEntries[] = {
        {"Paper Lanterns", "The Paper Kestrels", IM_COL32(255, 176, 92, 255), IM_COL32(214, 64, 96, 255)},
        {"Glass Harbour", "Mira Solenne", IM_COL32(72, 170, 214, 255), IM_COL32(30, 52, 120, 255)},
        {"Lemon Static", "Sunday Transistors", IM_COL32(250, 226, 90, 255), IM_COL32(96, 190, 110, 255)},
        {"Slow Orbit", "Aster and the Moths", IM_COL32(120, 96, 220, 255), IM_COL32(20, 18, 60, 255)},
        {"Cardboard Castle", "Little Lantern Club", IM_COL32(220, 170, 120, 255), IM_COL32(150, 96, 64, 255)},
        {"Velvet Modem", "Nova Hollisway", IM_COL32(200, 60, 140, 255), IM_COL32(60, 20, 80, 255)},
        {"Tiny Parade", "The Paper Kestrels", IM_COL32(120, 220, 200, 255), IM_COL32(240, 120, 160, 255)},
        {"North Window", "Juniper Static", IM_COL32(180, 210, 240, 255), IM_COL32(70, 100, 140, 255)},
    };
    std::vector<OsSong> list;
    int i = 0;
    for (const Entry& e : kEntries) {
      list.push_back({e.title, e.author, "os_song_text_" + std::to_string(i), i, e.a, e.b, LengthOf(e.title)});
      ++i;
    }
    return list;
  }();
  return songs;
}

void DrawOsSongCover(ImDrawList* dl, const OsSong& song, ImVec2 min, ImVec2 max, float rounding) {
  const float w = max.x - min.x, h = max.y - min.y;
  if (w <= 1 || h <= 1) return;
  dl->AddRectFilled(min, max, song.coverB, rounding);
  // Keeps shapes that reach past the edge, such as confetti near the right side, inside the cover.
  // Every case ends in a break, so the matching pop is always reached.
  dl->PushClipRect(min, max, true);
  dl->AddRectFilledMultiColor(min, max, song.coverA, song.coverA, song.coverB, song.coverB);
  const ImU32 light = IM_COL32(255, 255, 255, 150), soft = IM_COL32(255, 255, 255, 60), dark = IM_COL32(0, 0, 0, 70);
  // Maps 0..1 coordinates to the cover, so one drawing serves the large cover and the small one in
  // the list. Radii and line widths come from the width alone, so discs stay round on a cover that
  // is not square.
  auto P = [&](float x, float y) { return ImVec2(min.x + x * w, min.y + y * h); };
  switch (song.cover % 8) {
    case 0:  // lanterns hanging on a line
      dl->AddLine(P(0, 0.2f), P(1, 0.3f), soft, w * 0.01f);
      for (int i = 0; i < 3; ++i) {
        const ImVec2 c = P(0.22f + i * 0.28f, 0.45f + 0.05f * i);
        dl->AddLine(ImVec2(c.x, c.y - h * 0.22f), ImVec2(c.x, c.y - h * 0.1f), soft, w * 0.01f);
        dl->AddCircleFilled(c, w * 0.1f, light, 24);
        dl->AddCircleFilled(c, w * 0.05f, IM_COL32(255, 240, 180, 220), 24);
      }
      break;
    case 1:  // waves under a pale sun
      dl->AddCircleFilled(P(0.7f, 0.3f), w * 0.13f, light, 32);
      for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 8; ++i) {
          const float x0 = i / 8.0f, x1 = (i + 1) / 8.0f, y = 0.6f + k * 0.1f;
          dl->AddBezierQuadratic(P(x0, y), P((x0 + x1) / 2, y - 0.05f), P(x1, y), k % 2 ? soft : light, w * 0.012f);
        }
      break;
    case 2:  // a lemon slice
      dl->AddCircleFilled(P(0.5f, 0.5f), w * 0.32f, IM_COL32(255, 250, 220, 230), 48);
      dl->AddCircleFilled(P(0.5f, 0.5f), w * 0.28f, IM_COL32(250, 220, 60, 255), 48);
      for (int i = 0; i < 8; ++i) {
        const float a = i * kPi / 4;
        dl->AddLine(P(0.5f, 0.5f),
                    ImVec2(min.x + w * (0.5f + 0.28f * std::cos(a)), min.y + h * (0.5f + 0.28f * std::sin(a))),
                    IM_COL32(255, 250, 220, 230), w * 0.015f);
      }
      break;
    case 3:  // a planet with its ring and moons
      dl->AddCircleFilled(P(0.5f, 0.5f), w * 0.2f, light, 40);
      for (int i = 0; i <= 40; ++i) {  // the ring, tilted
        // Forty steps of pi / 20 bring the ellipse back to its start, which is why the stroke
        // below needs no closed flag. The factors 0.955 and 0.296 are the cosine and sine of about
        // 17 degrees and turn each point round the centre.
        const float a = i * kPi / 20, rx = w * 0.36f * std::cos(a), ry = h * 0.1f * std::sin(a);
        dl->PathLineTo(
            ImVec2(min.x + w * 0.5f + rx * 0.955f - ry * 0.296f, min.y + h * 0.5f + rx * 0.296f + ry * 0.955f));
      }
      dl->PathStroke(soft, 0, w * 0.02f);
      dl->AddCircleFilled(P(0.2f, 0.25f), w * 0.03f, light);
      dl->AddCircleFilled(P(0.82f, 0.78f), w * 0.02f, light);
      break;
    case 4:  // a castle of boxes
      dl->AddRectFilled(P(0.2f, 0.45f), P(0.8f, 0.85f), light);
      for (int i = 0; i < 4; ++i) dl->AddRectFilled(P(0.2f + i * 0.16f, 0.36f), P(0.28f + i * 0.16f, 0.45f), light);
      dl->AddRectFilled(P(0.43f, 0.62f), P(0.57f, 0.85f), dark);
      break;
    case 5:  // stacked velvet stripes
      for (int i = 0; i < 6; ++i)
        dl->AddRectFilled(P(0, 0.12f + i * 0.14f), P(1, 0.18f + i * 0.14f), i % 2 ? soft : dark);
      dl->AddCircle(P(0.5f, 0.5f), w * 0.22f, light, 40, w * 0.03f);
      break;
    case 6:  // confetti
      for (int i = 0; i < 18; ++i) {
        // Nothing is random, so the cover looks the same in each frame. The two steps add up to 1,
        // so x + y comes to 0.1 or 1.1 and the pieces lie along two diagonals: i = 3 gives 0.146
        // and 0.954.
        const float x = std::fmod(i * 0.381966f, 1.0f), y = std::fmod(i * 0.618034f + 0.1f, 1.0f);
        dl->AddRectFilled(P(x, y), P(x + 0.06f, y + 0.03f), i % 3 ? light : dark, w * 0.01f);
      }
      break;
    default:  // a window with its frame
      dl->AddRect(P(0.25f, 0.2f), P(0.75f, 0.8f), light, 0, 0, w * 0.03f);
      dl->AddLine(P(0.5f, 0.2f), P(0.5f, 0.8f), light, w * 0.02f);
      dl->AddLine(P(0.25f, 0.5f), P(0.75f, 0.5f), light, w * 0.02f);
      dl->AddCircleFilled(P(0.62f, 0.34f), w * 0.05f, soft, 20);
      break;
  }
  dl->PopClipRect();
}

OsMusicApp::OsMusicApp(std::vector<OsSong> songs) : songs_(std::move(songs)) {
  // A list needs at least one song of a length above 0.
  if (songs_.empty()) songs_ = OsSongs();
  for (OsSong& s : songs_) s.length = std::max(1, s.length);
  // Both lists must have their size before the PlaySong call below, which indexes rows_.
  likes_.assign(songs_.size(), false);
  rows_.assign(songs_.size(), Row{});
  PlaySong(0);  // song 0 in the player, paused
}

int OsMusicApp::AppIndex() const { return OsApps::kMusic; }
std::string OsMusicApp::Title() const { return T("music_app"); }

bool OsMusicApp::Liked(int id) const {
  return id >= 0 && static_cast<size_t>(id) < likes_.size() && likes_[static_cast<size_t>(id)];
}
bool OsMusicApp::RowShown(int id) const {
  return id >= 0 && static_cast<size_t>(id) < rows_.size() && rows_[static_cast<size_t>(id)].shown;
}
float OsMusicApp::RowMarkScale(int id) const {
  if (id < 0 || static_cast<size_t>(id) >= rows_.size() || !rows_[static_cast<size_t>(id)].markShown) return 0;
  return rows_[static_cast<size_t>(id)].scale;
}

void OsMusicApp::UpdateWidgets() {
  const OsSong& s = songs_[static_cast<size_t>(currentSong_)];
  nowPlaying_ = {s.title, s.author, isPlaying_};
  if (widgetChanged) widgetChanged(nowPlaying_);
}

void OsMusicApp::PlaySong(int id) {
  // Switches the player to a song and rewinds it without touching the playing flag. The
  // constructor, the arrows, the end of a song and the list all come through here; an id outside
  // the list changes nothing.
  if (id < 0 || static_cast<size_t>(id) >= songs_.size()) return;
  if (id != currentSong_ && currentSong_ >= 0) {
    Row& old = rows_[static_cast<size_t>(currentSong_)];
    old.playing = false;
    // The old mark shrinks away in UpdateRows rather than vanishing; a row whose mark is already
    // gone has nothing to shrink.
    old.shrinking = old.markShown;
  }
  Row& row = rows_[static_cast<size_t>(id)];
  // Restarting the current song skips this, so its mark goes on from its present size instead of
  // jumping to 0.
  if (!row.playing) {
    row.playing = true;
    row.markShown = true;
    row.shrinking = false;
    row.growing = true;
    row.scale = 0;
  }
  // The row follows the player: its mark rests while the player is paused.
  row.paused = !isPlaying_;
  currentSong_ = id;
  songTime_ = 0;
  // A new id for each start, so HoldSong gets a different value even when the same title starts
  // again.
  ++playId_;
  UpdateWidgets();
}

void OsMusicApp::ChangeSong(int step) {
  const int n = static_cast<int>(songs_.size());
  int next = currentSong_ + step;
  // Past either end it lands on the opposite end, whatever the step: with 8 songs 7 + 1 gives 0
  // and 0 - 1 gives 7.
  if (next < 0) next = n - 1;
  if (next >= n) next = 0;
  PlaySong(next);
}

void OsMusicApp::ClickPlayButton() {
  isPlaying_ = !isPlaying_;
  rows_[static_cast<size_t>(currentSong_)].paused = !isPlaying_;
  // Pausing lets go of the song at once; resuming needs no call here, as the next Update holds it
  // again. The clock is left alone, so the bar goes on from the same second.
  if (!isPlaying_ && MusicController::Instance) MusicController::Instance->ReleaseSong();
  UpdateWidgets();
}

void OsMusicApp::ListLikeClick(int id) {
  if (id < 0 || static_cast<size_t>(id) >= likes_.size()) return;
  likes_[static_cast<size_t>(id)] = !likes_[static_cast<size_t>(id)];
}

void OsMusicApp::LikeClick() { ListLikeClick(currentSong_); }

void OsMusicApp::RowLikeClick(int id) {
  ListLikeClick(id);
  Row& row = rows_[static_cast<size_t>(id)];
  // Unliking in the liked view takes the row out at once. The player's own like button goes
  // through LikeClick and leaves the rows to the next SelectSection.
  if (row.inLikedView && !Liked(id)) row.shown = false;
}

void OsMusicApp::RowClick(int id) {
  if (id < 0 || static_cast<size_t>(id) >= rows_.size()) return;
  // A row stays marked as playing while the player is paused, so clicking the current song's row
  // toggles play and pause and does not rewind it.
  if (rows_[static_cast<size_t>(id)].playing)
    ClickPlayButton();
  else
    PlaySong(id);
}

void OsMusicApp::SelectSection(int id) {
  if (id < kPlayer || id > kSongText || id == selSection_) return;
  if (id == kAllSongs || id == kLiked) {
    for (size_t i = 0; i < rows_.size(); ++i) {
      rows_[i].inLikedView = id == kLiked;
      rows_[i].shown = id == kAllSongs || likes_[i];
    }
  }
  selSection_ = id;
}

void OsMusicApp::OnAppOpened(int appsDesignLevel, bool isLight) {
  appsDesignLevel_ = std::clamp(appsDesignLevel, 0, 2);
  isLight_ = isLight;
  // A paused player comes back at the start of its song.
  if (!isPlaying_) PlaySong(currentSong_);
}

void OsMusicApp::OnAppClosed() {
  SelectSection(kPlayer);
  // The button toggles, so the check is needed: without it, closing a paused player would start
  // it.
  if (isPlaying_) ClickPlayButton();
}

void OsMusicApp::UpdateRows(float dt) {
  for (Row& row : rows_) {
    // Comes before the paused test, so an old mark still shrinks away when songs are switched in a
    // paused player. At dt / 0.1 a full mark is gone in a tenth of a second.
    if (row.shrinking) {
      row.scale -= dt / 0.1f;
      if (row.scale <= 0) {
        row.scale = 0;
        row.shrinking = false;
        row.markShown = false;
      }
      continue;
    }
    // A paused mark keeps its size. One started while paused sits at scale 0 and so has no height
    // until play begins.
    if (!row.playing || row.paused) continue;
    // The mark breathes between full size and 0.3.
    if (row.growing) {
      row.scale += kAnimSpeed * dt;
      if (row.scale >= 1) row.scale = 1, row.growing = false;
    } else {
      row.scale -= kAnimSpeed * dt;
      if (row.scale <= 0.3f) row.scale = 0.3f, row.growing = true;
    }
  }
}

void OsMusicApp::Update(OsDesktop&, float dt) {
  // Written as a negated test so that NaN becomes 0 along with negative steps.
  if (!(dt >= 0)) dt = 0;
  UpdateRows(dt);
  if (!isPlaying_) return;
  const OsSong& song = songs_[static_cast<size_t>(currentSong_)];
  if (MusicController::Instance) MusicController::Instance->HoldSong(song.title, playId_);
  songTime_ += dt;
  // Reached at most once per frame, and the clock restarts at 0: a 30 second song at 29.9 with a
  // step of 0.3 hands over and drops the 0.2 left. The constructor keeps lengths at 1 or more, so
  // the division holds.
  if (songTime_ / static_cast<float>(song.length) >= 1.0f) ChangeSong(+1);
}

// ---- Drawing ---------------------------------------------------------------------

void OsMusicApp::Draw(OsDesktop& desktop, ImVec2 size) {
  const OsAppStyle& style = desktop.Style();
  isLight_ = style.isLight;
  appsDesignLevel_ = std::clamp(style.appsDesignLevel, 0, 2);
  level_ = std::clamp(desktop.AppLevel(OsApps::kMusic), 1, 3);
  // Level 1 has the player alone, level 2 adds the two lists and level 3 the song text. A section
  // that the present level lacks is left before anything is drawn from it.
  if ((level_ == 1 && selSection_ != kPlayer) || (level_ == 2 && selSection_ == kSongText)) SelectSection(kPlayer);
  const float left = level_ > 1 ? kSectionColumn * style.scale : 0.0f;
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  if (level_ > 1) DrawSectionColumn(style, left);
  ImGui::SetCursorScreenPos(ImVec2(origin.x + left, origin.y));
  // ImGui reads a child width of 0 or less as relative to the space left, so a narrow window gets
  // 1 pixel instead.
  const ImVec2 panel(std::max(1.0f, size.x - left), size.y);
  ImGui::BeginChild("##music_panel", panel, false, ImGuiWindowFlags_NoBackground);
  if (selSection_ == kAllSongs || selSection_ == kLiked)
    DrawList(style, panel);
  else
    DrawPlayer(style, panel);
  ImGui::EndChild();
}

void OsMusicApp::DrawSectionColumn(const OsAppStyle& style, float width) {
  static constexpr SectionEntry kEntries[] = {{"os_music_player", Glyph::Note},
                                              {"os_music_all_songs", Glyph::List},
                                              {"os_music_liked", Glyph::Heart},
                                              {"os_music_song_text", Glyph::Text}};
  // An entry's index is passed on as the section id, so the table must keep the order of the
  // sections. The song text stands last so that levels below 3 drop it by a smaller count.
  const int pressed = SectionColumn(kEntries, level_ == 3 ? 4 : 3, selSection_, width, style.scale,
                                    Ink(isLight_, isLight_ ? 100 : 255), style.accent, Ink(isLight_, 20));
  if (pressed >= 0) SelectSection(pressed);
}

void OsMusicApp::DrawPlayer(const OsAppStyle& style, ImVec2 size) {
  const float s = style.scale;
  const bool flat = appsDesignLevel_ == 0;
  const ImU32 title = flat ? Ink(isLight_) : Ink(isLight_, isLight_ ? 200 : 255);
  const ImU32 author = flat ? Ink(isLight_) : Ink(isLight_, isLight_ ? 150 : 200);
  const ImU32 glyphs = flat ? Ink(isLight_) : Ink(isLight_, isLight_ ? 150 : 255);
  const OsSong& song = songs_[static_cast<size_t>(currentSong_)];
  ImFont* font = style.font ? style.font : ImGui::GetFont();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 o = ImGui::GetCursorScreenPos();
  const float pad = 16 * s;
  const float controlsH = 150 * s;
  // A square that fits both the width and the height left by the controls, never under 20: at
  // scale 1 a 400 x 500 panel gives min(368, 318) = 318.
  const float art = std::max(20.0f, std::min(size.x - 2 * pad, size.y - controlsH - 2 * pad));
  const ImVec2 artMin(o.x + (size.x - art) * 0.5f, o.y + pad);
  const ImVec2 artMax(artMin.x + art, artMin.y + art);
  if (selSection_ == kSongText) {
    // The song's text where the cover stood.
    ImGui::SetCursorScreenPos(ImVec2(o.x + pad, o.y + pad));
    // Same height as the cover, so the title and controls below stay put when the section changes.
    ImGui::BeginChild("##song_text", ImVec2(size.x - 2 * pad, art), false, ImGuiWindowFlags_NoBackground);
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(title));
    ImGui::PushTextWrapPos(0);
    TextShaping::TextWrapped(LanguageController::GetString(song.textKey).c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ImGui::EndChild();
  } else {
    DrawOsSongCover(dl, song, artMin, artMax, flat ? 0.0f : art * 0.06f);
  }
  // Title and author.
  float y = artMax.y + 10 * s;
  auto centered = [&](float px, ImU32 col, const std::string& text) {
    const std::string fit = text;
    const ImVec2 ts = font->CalcTextSizeA(px, 1e9f, 0, Shaped(fit.c_str()));
    // The text's width is capped at the panel's, so an overlong title starts at the left edge
    // rather than outside it. y is captured by reference and steps down for the next line.
    dl->AddText(font, px, ImVec2(o.x + (size.x - std::min(ts.x, size.x)) * 0.5f, y), col, Shaped(fit.c_str()));
    y += ts.y + 2 * s;
  };
  centered(20 * s, title, song.title);
  centered(15 * s, author, song.author);
  // The progress bar with the time played and the length.
  const float fill = std::clamp(songTime_ / static_cast<float>(song.length), 0.0f, 1.0f);
  const float barX0 = o.x + pad * 2, barX1 = o.x + size.x - pad * 2, barY = y + 8 * s;
  dl->AddRectFilled(ImVec2(barX0, barY), ImVec2(barX1, barY + 5 * s), Ink(isLight_, 40), 3 * s);
  dl->AddRectFilled(ImVec2(barX0, barY), ImVec2(barX0 + (barX1 - barX0) * fill, barY + 5 * s), style.accent, 3 * s);
  dl->AddText(font, 12 * s, ImVec2(barX0, barY + 8 * s), author, Shaped(MinutesSeconds(songTime_).c_str()));
  const std::string total = MinutesSeconds(static_cast<float>(song.length));
  dl->AddText(font, 12 * s, ImVec2(barX1 - font->CalcTextSizeA(12 * s, 1e9f, 0, total.c_str()).x, barY + 8 * s), author,
              Shaped(total.c_str()));
  // Previous, play or pause, next; the like button at the right.
  const float d = 48 * s, small = 36 * s;
  const float rowY = barY + 28 * s;
  const float cx = o.x + size.x * 0.5f;
  const ImU32 none = IM_COL32(0, 0, 0, 0);
  // The side buttons are 12 smaller than the middle one, and half of that, 6 at scale 1, lowers
  // them onto the same centre line.
  ImGui::SetCursorScreenPos(ImVec2(cx - d * 0.5f - small - 18 * s, rowY + (d - small) * 0.5f));
  if (RoundButton((T("os_music_previous") + "##player").c_str(), Glyph::Previous, small, none, glyphs)) ChangeSong(-1);
  ImGui::SetCursorScreenPos(ImVec2(cx - d * 0.5f, rowY));
  const ImU32 playFill = flat ? Ink(isLight_) : style.accent;
  const ImU32 playGlyph = flat ? Ink(!isLight_) : IM_COL32(255, 255, 255, 255);
  if (RoundButton((T(isPlaying_ ? "os_clock_pause" : "os_music_play") + "##player").c_str(),
                  isPlaying_ ? Glyph::Pause : Glyph::Play, d, playFill, playGlyph))
    ClickPlayButton();
  ImGui::SetCursorScreenPos(ImVec2(cx + d * 0.5f + 18 * s, rowY + (d - small) * 0.5f));
  if (RoundButton((T("os_music_next") + "##player").c_str(), Glyph::Next, small, none, glyphs)) ChangeSong(+1);
  ImGui::SetCursorScreenPos(ImVec2(barX1 - small, rowY + (d - small) * 0.5f));
  if (RoundButton((T("os_music_like") + "##player").c_str(), Glyph::Heart, small, none,
                  Liked(currentSong_) ? style.accent : Grey(isLight_ ? 0 : 255, isLight_ ? 60 : 50)))
    LikeClick();
}

void OsMusicApp::DrawList(const OsAppStyle& style, ImVec2 size) {
  const float s = style.scale;
  const bool flat = appsDesignLevel_ == 0;
  const ImU32 title = isLight_ ? Grey(0, flat ? 255 : 200) : Grey(255);
  const ImU32 author = isLight_ ? Grey(0, flat ? 255 : 150) : Grey(255, flat ? 255 : 200);
  const ImU32 inactive = isLight_ ? Grey(0, 30) : Grey(255, 50);
  const ImU32 rowBg = isLight_ ? Grey(0, 20) : Grey(255, 30);
  ImFont* font = style.font ? style.font : ImGui::GetFont();
  ImGui::BeginChild("##song_list", size, false, ImGuiWindowFlags_NoBackground);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float rowH = 58 * s;
  int shown = 0;
  for (size_t i = 0; i < songs_.size(); ++i) {
    if (!rows_[i].shown) continue;
    ++shown;
    const int id = static_cast<int>(i);
    const OsSong& song = songs_[i];
    const Row& row = rows_[i];
    ImGui::PushID(id);
    const ImVec2 p = ImGui::GetCursorScreenPos();
    const float w = ImGui::GetContentRegionAvail().x - 8 * s;
    const float likeSize = 34 * s;
    // The row itself picks or plays the song; its like mark sits at the right.
    const std::string rowLabel = song.title + "##row";
    // Ends short of the like button, so one press cannot both like and pick a song.
    const bool clicked =
        ImGui::InvisibleButton(rowLabel.c_str(), ImVec2(std::max(1.0f, w - likeSize - 12 * s), rowH - 6 * s));
    UiProbe::RecordLastItem(rowLabel);
    const bool hovered = ImGui::IsItemHovered();
    dl->AddRectFilled(ImVec2(p.x + 4 * s, p.y), ImVec2(p.x + w, p.y + rowH - 6 * s),
                      hovered ? Fade(rowBg, 1.8f) : rowBg, flat ? 0.0f : 8 * s);
    const float c0 = 6 * s, cs = rowH - 18 * s;
    DrawOsSongCover(dl, song, ImVec2(p.x + 4 * s + c0, p.y + c0), ImVec2(p.x + 4 * s + c0 + cs, p.y + c0 + cs),
                    flat ? 0.0f : cs * 0.12f);
    const float tx = p.x + 4 * s + c0 * 2 + cs;
    dl->AddText(font, 16 * s, ImVec2(tx, p.y + 8 * s), row.playing ? style.accent : title, Shaped(song.title.c_str()));
    dl->AddText(font, 13 * s, ImVec2(tx, p.y + 28 * s), author, Shaped(song.author.c_str()));
    // The now-playing mark: three bars that breathe with the row's scale.
    if (row.markShown) {
      const float mx = p.x + w - likeSize - 44 * s, my = p.y + (rowH - 6 * s) * 0.5f;
      for (int b = 0; b < 3; ++b) {
        // The bars grow up from a shared foot; at style scale 1 and full size the middle one is 16
        // high and the outer ones 11.2.
        const float hgt = 16 * s * row.scale * (b == 1 ? 1.0f : 0.7f);
        dl->AddRectFilled(ImVec2(mx + b * 7 * s, my + 8 * s - hgt), ImVec2(mx + b * 7 * s + 4 * s, my + 8 * s),
                          style.accent, 1.5f * s);
      }
    }
    ImGui::SetCursorScreenPos(ImVec2(p.x + w - likeSize - 4 * s, p.y + (rowH - 6 * s - likeSize) * 0.5f));
    if (RoundButton((T("os_music_like") + "##row" + std::to_string(i + 1)).c_str(), Glyph::Heart, likeSize,
                    IM_COL32(0, 0, 0, 0), Liked(id) ? style.accent : inactive))
      RowLikeClick(id);
    ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + rowH));
    // Acted on once the row is drawn, so its title colour and mark show one state throughout the
    // frame.
    if (clicked) RowClick(id);
    ImGui::PopID();
  }
  if (shown == 0) {
    ImGui::SetCursorPos(ImVec2(16 * s, 16 * s));
    // The text goes in through %s so that a percent sign in a translation is not read as a format.
    ImGui::TextColored(ImGui::ColorConvertU32ToFloat4(author), "%s", Shaped(T("os_music_no_liked").c_str()));
  }
  ImGui::EndChild();
}

OsAppPtr MakeOsMusicApp() { return std::make_unique<OsMusicApp>(); }
