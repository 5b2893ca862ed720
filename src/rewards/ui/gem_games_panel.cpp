/*
 * Draws the modal window in which gems are staked on a slot machine or a lottery, and passes the
 * presses on to the two games held by wallet_. The games keep the reels, tickets, prizes and
 * flashes; the panel reads them anew each frame and does not advance them. Open picks the tab and
 * Draw has to run every frame, also after closing, because the fade is counted there. Draw lays
 * out the balance and the tabs, hands the middle to the chosen game's method and puts a shared
 * message and the close button at the foot. A press first clears that message, and a refused stake
 * fills it again.
 */
#include "rewards/ui/gem_games_panel.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "rewards/daily_quests.h"
#include "rewards/gem_games.h"
#include "state/gem_wallet.h"
#include "state/language_controller.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {

namespace Pal = Theme::Palette;

// The modal's size in pixels. The footer and the right edge are counted from it, with 28 kept free
// on the left and right.
constexpr float kWidth = 940.0f, kHeight = 600.0f;

std::string Cap(const char* key) { return LanguageController::GetCapString(key); }
// Draw-list text needs a font pointer, so the current ImGui font stands in while the bold or huge
// one is not loaded.
ImFont* Bold() { return Fonts::Bold ? Fonts::Bold : ImGui::GetFont(); }
ImFont* Huge() { return Fonts::Huge ? Fonts::Huge : ImGui::GetFont(); }

// Colours put straight into a draw list do not follow the style's alpha by themselves; without
// this factor the shapes would stay solid while the window fades.
ImU32 Col(const ImVec4& c, float a = 1.0f) { return Theme::ToU32(c, a * ImGui::GetStyle().Alpha); }

// The colour a flash gives a readout or a ticket on top of `rest`.
ImVec4 Flashed(const GemFlash& f, ImVec4 rest) {
  static const ImVec4 kRed{1.0f, 100 / 255.0f, 100 / 255.0f, 1};
  static const ImVec4 kGreen{100 / 255.0f, 1.0f, 150 / 255.0f, 1};
  static const ImVec4 kTicketGreen{100 / 255.0f, 1.0f, 100 / 255.0f, 1};
  static const ImVec4 kGrey{0.55f, 0.58f, 0.64f, 1};
  switch (f.color) {
    case GemFlash::Red:
      return Theme::Mix(rest, kRed, f.Strength());
    case GemFlash::Green:
      // Two greens share one flash colour: a negative hold picks the ticket's tone, any other hold
      // the readout's.
      return Theme::Mix(rest, f.hold < 0 ? kTicketGreen : kGreen, f.Strength());
    case GemFlash::Grey:
      return Theme::Mix(rest, kGrey, f.Strength());
    default:
      return rest;
  }
}

// Approximates the ellipse by 28 points, about 12.9 degrees apart; point 7 lies at 90 degrees,
// straight below the centre, as y grows downwards. The fill closes the outline itself, so the
// first point is not repeated.
void EllipseFilled(ImDrawList* dl, ImVec2 c, ImVec2 radius, ImU32 col) {
  constexpr int kSegments = 28;
  ImVec2 pts[kSegments];
  for (int i = 0; i < kSegments; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / kSegments;
    pts[i] = ImVec2(c.x + std::cos(a) * radius.x, c.y + std::sin(a) * radius.y);
  }
  dl->AddConvexPolyFilled(pts, kSegments, col);
}

// Lists a drawn area under `label` for the interface tests, leaving the
// layout cursor where it was.
void ProbeArea(const std::string& label, ImVec2 a, ImVec2 b) {
  if (!UiProbe::Enabled()) return;
  const ImVec2 keep = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos(a);
  // Painted shapes are not ImGui items, so an invisible one of the same size gives the probe a
  // rectangle to record.
  ImGui::Dummy(ImVec2(b.x - a.x, b.y - a.y));
  UiProbe::RecordLastItem(label);
  ImGui::SetCursorScreenPos(keep);
}

std::string GemsText(int n) { return std::to_string(n) + " " + LanguageController::GetString("gem_games.gems"); }

bool TabButton(const char* label, bool selected, float w) {
  return Widgets::PillButton(label, ImVec2(w, 40),
                             selected ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Secondary);
}

}  // namespace

// Draws one symbol centred on c. Shapes are given as fractions of half the size, so the same code
// serves the reels at 100 pixels and the pay table at 28. Numbers outside 0 to 4 fall through to
// the cherries, so a caller must filter out a value that means no symbol.
void DrawGemGameSymbol(ImDrawList* dl, int symbol, ImVec2 c, float size, float alpha) {
  const float r = size * 0.5f;
  auto col = [alpha](float R, float G, float B, float A = 1.0f) {
    return ImGui::GetColorU32(ImVec4(R, G, B, A * alpha));
  };
  switch (symbol) {
    case 0: {  // a cut gem, the rarest
      const ImVec2 top(c.x - r * 0.55f, c.y - r * 0.45f), top2(c.x + r * 0.55f, c.y - r * 0.45f);
      const ImVec2 left(c.x - r * 0.85f, c.y - r * 0.1f), right(c.x + r * 0.85f, c.y - r * 0.1f);
      const ImVec2 tip(c.x, c.y + r * 0.85f);
      // The points go once around the outline; the convex fill and the closed line both depend on
      // that order.
      const ImVec2 pts[] = {top, top2, right, tip, left};
      dl->AddConvexPolyFilled(pts, 5, col(0.35f, 0.85f, 1.0f));
      dl->AddTriangleFilled(left, right, tip, col(0.15f, 0.55f, 0.95f));
      dl->AddTriangleFilled(top, ImVec2(c.x, c.y - r * 0.1f), left, col(0.7f, 0.95f, 1.0f));
      // The line scales with the symbol but stays at least one pixel wide: 3 at size 100, and 1
      // instead of 0.84 at size 28.
      dl->AddPolyline(pts, 5, col(1, 1, 1, 0.8f), ImDrawFlags_Closed, std::max(1.0f, size * 0.03f));
      break;
    }
    case 1: {  // a lucky seven
      const float fs = size * 0.95f;
      const ImVec2 ts = Huge()->CalcTextSizeA(fs, 1e6f, 0, "7");
      const ImVec2 p(c.x - ts.x * 0.5f, c.y - ts.y * 0.5f);
      // The dark copy goes first, shifted by 4% of the size, so that it shows as a shadow behind
      // the red digit.
      dl->AddText(Huge(), fs, ImVec2(p.x + size * 0.04f, p.y + size * 0.04f), col(0.3f, 0, 0, 0.6f), "7");
      dl->AddText(Huge(), fs, p, col(1.0f, 0.25f, 0.3f), "7");
      break;
    }
    case 2: {  // a bell
      const ImVec2 pts[] = {ImVec2(c.x - r * 0.75f, c.y + r * 0.45f), ImVec2(c.x - r * 0.5f, c.y - r * 0.2f),
                            ImVec2(c.x - r * 0.3f, c.y - r * 0.6f),   ImVec2(c.x + r * 0.3f, c.y - r * 0.6f),
                            ImVec2(c.x + r * 0.5f, c.y - r * 0.2f),   ImVec2(c.x + r * 0.75f, c.y + r * 0.45f)};
      dl->AddConvexPolyFilled(pts, 6, col(1.0f, 0.78f, 0.2f));
      // The rim starts at 0.4 r, above the body's lower edge at 0.45 r, so no gap opens between
      // them.
      dl->AddRectFilled(ImVec2(c.x - r * 0.85f, c.y + r * 0.4f), ImVec2(c.x + r * 0.85f, c.y + r * 0.58f),
                        col(0.9f, 0.62f, 0.1f), r * 0.08f);
      dl->AddCircleFilled(ImVec2(c.x, c.y + r * 0.7f), r * 0.16f, col(0.9f, 0.62f, 0.1f));
      dl->AddCircleFilled(ImVec2(c.x, c.y - r * 0.7f), r * 0.12f, col(0.9f, 0.62f, 0.1f));
      dl->AddLine(ImVec2(c.x - r * 0.25f, c.y - r * 0.35f), ImVec2(c.x - r * 0.4f, c.y + r * 0.25f),
                  col(1, 1, 1, 0.55f), std::max(1.0f, r * 0.1f));
      break;
    }
    case 3: {  // grapes
      const float g = r * 0.24f;
      // Berry centres in units of the berry radius g, in rows of three, two and one. Neighbours
      // are 1.5 g apart and so overlap. At size 100, g is 12 and the first berry lies 18 left of
      // and 16.4 above the centre.
      const ImVec2 o[] = {{-1.5f, -1}, {0, -1}, {1.5f, -1}, {-0.75f, 0.3f}, {0.75f, 0.3f}, {0, 1.6f}};
      dl->AddLine(ImVec2(c.x, c.y - r * 0.55f), ImVec2(c.x + r * 0.2f, c.y - r * 0.85f), col(0.4f, 0.7f, 0.3f),
                  std::max(1.0f, r * 0.08f));
      for (const ImVec2& q : o) {
        const ImVec2 p(c.x + q.x * g, c.y + q.y * g * 0.95f - r * 0.1f);
        dl->AddCircleFilled(p, g, col(0.58f, 0.3f, 0.85f));
        dl->AddCircleFilled(ImVec2(p.x - g * 0.3f, p.y - g * 0.3f), g * 0.3f, col(1, 1, 1, 0.35f));
      }
      break;
    }
    case 4: {  // a lemon
      EllipseFilled(dl, c, ImVec2(r * 0.78f, r * 0.55f), col(1.0f, 0.9f, 0.25f));
      // Small discs on both ends of the ellipse make the lemon's tips.
      dl->AddCircleFilled(ImVec2(c.x + r * 0.78f, c.y), r * 0.12f, col(1.0f, 0.9f, 0.25f));
      dl->AddCircleFilled(ImVec2(c.x - r * 0.78f, c.y), r * 0.12f, col(1.0f, 0.9f, 0.25f));
      EllipseFilled(dl, ImVec2(c.x - r * 0.25f, c.y - r * 0.2f), ImVec2(r * 0.25f, r * 0.12f), col(1, 1, 1, 0.4f));
      break;
    }
    default: {  // cherries
      const ImVec2 a(c.x - r * 0.35f, c.y + r * 0.35f), b(c.x + r * 0.35f, c.y + r * 0.4f),
          top(c.x + r * 0.15f, c.y - r * 0.75f);
      const float w = std::max(1.0f, r * 0.08f);
      // Each stem starts 0.25 r above its cherry's centre, inside the fruit's radius of 0.32 r, so
      // the fruits drawn later cover the stem ends.
      dl->AddBezierQuadratic(ImVec2(a.x, a.y - r * 0.25f), ImVec2(c.x - r * 0.2f, c.y - r * 0.4f), top,
                             col(0.35f, 0.65f, 0.25f), w);
      dl->AddBezierQuadratic(ImVec2(b.x, b.y - r * 0.25f), ImVec2(c.x + r * 0.3f, c.y - r * 0.3f), top,
                             col(0.35f, 0.65f, 0.25f), w);
      EllipseFilled(dl, ImVec2(top.x + r * 0.2f, top.y + r * 0.05f), ImVec2(r * 0.22f, r * 0.1f),
                    col(0.4f, 0.75f, 0.3f));
      for (const ImVec2& p : {a, b}) {
        dl->AddCircleFilled(p, r * 0.32f, col(0.85f, 0.1f, 0.2f));
        dl->AddCircleFilled(ImVec2(p.x - r * 0.1f, p.y - r * 0.1f), r * 0.09f, col(1, 1, 1, 0.45f));
      }
      break;
    }
  }
}

// Any number is accepted: below 0 gives tab 0, above 1 gives tab 1. The fade is not reset, so
// reopening during a fade-out continues from the present alpha.
void GemGamesPanel::Open(int t) {
  open_ = true;
  tab = std::clamp(t, 0, 1);
  message.clear();
}

void GemGamesPanel::Draw(float dt) {
  time_ += dt;
  // A full fade takes a quarter of a second: a frame of 0.016 s changes alpha by 0.064. After
  // closing, the panel is still drawn until alpha is back at 0.
  alpha_ = std::clamp(alpha_ + (open_ ? dt : -dt) * 4.0f, 0.0f, 1.0f);
  if (alpha_ <= 0.0f) return;
  Widgets::BeginModal("##gem_games", ImVec2(kWidth, kHeight), alpha_, Cap("gem_games.title"));
  const float w = kWidth - 56;
  Widgets::RowHeading(Cap("gem_games.title").c_str());
  // The balance, flashing with the last stake or prize.
  const std::string gems = std::to_string(GemWallet::Balance()) + "^";
  ImGui::SameLine(w - 140);
  // The readout flashes only on the slot machine's tab; the lottery shows its flashes on the
  // tickets.
  const GemFlash& flash = tab == kSlotMachine ? wallet_.slotMachine.ReadoutFlash() : GemFlash{};
  RichText::Draw(gems, 0, Flashed(flash, Pal::Text));
  // The label includes the balance, so the recorded item also tells which amount was on screen.
  UiProbe::RecordLastItem("##gem_games_balance " + gems);
  ImGui::Dummy(ImVec2(0, 4));
  if (TabButton(Cap("gem_games.slot_machine").c_str(), tab == kSlotMachine, 200)) {
    tab = kSlotMachine;
    // The message belongs to the game just left and would be misleading under the other one.
    message.clear();
  }
  ImGui::SameLine(0, 10);
  if (TabButton(Cap("gem_games.lottery").c_str(), tab == kLottery, 200)) {
    tab = kLottery;
    message.clear();
  }
  ImGui::Dummy(ImVec2(0, 8));
  const float h = kHeight - ImGui::GetCursorPosY() - 24 - 56;
  if (tab == kSlotMachine)
    DrawSlotMachine(w, h);
  else
    DrawLottery(w, h);
  // The footer has a fixed place however much the game above drew: 600 - 24 - 46 = 530, which
  // leaves 24 below the 46 high button.
  ImGui::SetCursorPosY(kHeight - 24 - 46);
  if (!message.empty()) {
    ImGui::PushStyleColor(ImGuiCol_Text, Pal::Warning);
    ImGui::TextUnformatted(Shaped(message.c_str()));
    ImGui::PopStyleColor();
    ImGui::SameLine();
  }
  // The button starts at 28 + 884 - 160 = 752 and ends at 912, 28 before the right edge, whether
  // or not a message precedes it on the line.
  ImGui::SetCursorPosX(28 + w - 160);
  // Esc counts only while the panel is open, so a press during the fade-out is not taken as a
  // second close.
  if (Widgets::PillButton(Cap("close").c_str(), ImVec2(160, 46), Widgets::ButtonKind::Secondary) ||
      (open_ && Widgets::EscapePressed()))
    Close();
  Widgets::EndModal();
}

// Paints the cabinet and the pay table at screen positions counted from o. Painting leaves the
// layout cursor alone, so it is moved below the cabinet by hand before the buttons are laid out.
void GemGamesPanel::DrawSlotMachine(float width, float height) {
  SlotMachine& m = wallet_.slotMachine;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 o = ImGui::GetCursorScreenPos();
  // The cabinet with its three reels, each showing one symbol at its centre line.
  const float reelW = 150, reelH = 230, gap = 14;
  // Three reels, two gaps and a margin of 20 on either side: 450 + 28 + 40 = 518.
  const float cabW = reelW * 3 + gap * 2 + 40;
  Theme::DrawGradientPanel(dl, o, ImVec2(o.x + cabW, o.y + reelH + 40), ImVec4(0.42f, 0.16f, 0.55f, 1),
                           ImVec4(0.18f, 0.07f, 0.30f, 1), 18, ImGui::GetStyle().Alpha);
  // 250 reel units span the window's 230 pixels, a factor of 0.92. An offset of 125 becomes 115
  // pixels and puts the symbol's centre on the window's upper edge.
  const float scale = reelH / 250.0f;  // reel units to pixels
  for (int i = 0; i < SlotMachine::kReels; ++i) {
    const SlotMachine::Reel& r = m.Reels()[static_cast<size_t>(i)];
    const ImVec2 a(o.x + 20 + static_cast<float>(i) * (reelW + gap), o.y + 20);
    const ImVec2 b(a.x + reelW, a.y + reelH);
    dl->AddRectFilled(a, b, Col(ImVec4(0.97f, 0.96f, 0.93f, 1)), 12);
    // Keeps symbols that are partly out of the window from spilling over the cabinet. It is popped
    // before the frame is drawn, which would otherwise be cut at its outer half.
    dl->PushClipRect(a, b, true);
    const float cy = (a.y + b.y) * 0.5f, cx = (a.x + b.x) * 0.5f;
    // A positive offset lies above the centre line. The reel's two symbols have separate offsets,
    // so one can leave the window while the other enters.
    DrawGemGameSymbol(dl, r.symbolA, ImVec2(cx, cy - r.offsetA * scale), 100, ImGui::GetStyle().Alpha);
    DrawGemGameSymbol(dl, r.symbolB, ImVec2(cx, cy - r.offsetB * scale), 100, ImGui::GetStyle().Alpha);
    // Shade at the top and the bottom, as a drum turning away.
    dl->AddRectFilledMultiColor(a, ImVec2(b.x, a.y + 50), Col(ImVec4(0, 0, 0, 0.35f)), Col(ImVec4(0, 0, 0, 0.35f)),
                                Col(ImVec4(0, 0, 0, 0)), Col(ImVec4(0, 0, 0, 0)));
    dl->AddRectFilledMultiColor(ImVec2(a.x, b.y - 50), b, Col(ImVec4(0, 0, 0, 0)), Col(ImVec4(0, 0, 0, 0)),
                                Col(ImVec4(0, 0, 0, 0.35f)), Col(ImVec4(0, 0, 0, 0.35f)));
    dl->PopClipRect();
    dl->AddRect(a, b, Col(ImVec4(1, 0.85f, 0.4f, 0.9f)), 12, 0, 3);
  }
  // The win line.
  const float ly = o.y + 20 + reelH * 0.5f;
  // The marks stay in the 20 pixel margins beside the reels, at the height of the symbols' centre
  // line, and so cover no symbol.
  dl->AddLine(ImVec2(o.x + 8, ly), ImVec2(o.x + 18, ly), Col(Pal::Money), 4);
  dl->AddLine(ImVec2(o.x + cabW - 18, ly), ImVec2(o.x + cabW - 8, ly), Col(Pal::Money), 4);

  // The pay table, the row of the last win lit.
  const float tx = o.x + cabW + 30, tw = width - cabW - 30;
  // With the gap of 4 the rows are 42 apart, and the seven of them take 290 pixels.
  const float rowH = 38;
  for (int row = 0; row < 7; ++row) {
    const ImVec2 a(tx, o.y + static_cast<float>(row) * (rowH + 4)), b(tx + tw, a.y + rowH);
    dl->AddRectFilled(a, b, Col(Pal::PanelLight), 10);
    // Fill and frame both scale with the flash's strength, so the light dies away although the row
    // stays the last one.
    if (row == m.LastRow()) {
      const float s = m.RowFlash().Strength();
      dl->AddRectFilled(a, b, Col(ImVec4(1.0f, 112 / 255.0f, 235 / 255.0f, 0.35f * s)), 10);
      dl->AddRect(a, b, Col(ImVec4(1.0f, 112 / 255.0f, 235 / 255.0f, s)), 10, 0, 3);
    }
    for (int k = 0; k < 3; ++k) {
      // Rows 0 to 5 show three of the symbol with the row's number. Row 6 gives 0, 0 and -1: two
      // gems and a question mark. The row number also indexes kRewards and is compared with
      // LastRow, so the three must keep one order.
      const int symbol = row < 6 ? row : (k < 2 ? 0 : -1);
      const ImVec2 c(a.x + 24 + static_cast<float>(k) * 34, (a.y + b.y) * 0.5f);
      if (symbol >= 0)
        DrawGemGameSymbol(dl, symbol, c, 28, ImGui::GetStyle().Alpha);
      else
        dl->AddText(Bold(), 22, ImVec2(c.x - 6, c.y - 12), Col(Pal::TextDim), "?");
    }
    const std::string prize = "+" + std::to_string(SlotMachine::kRewards[static_cast<size_t>(row)]) + "^";
    // The prize is measured first so that it can end 14 pixels before the row's right edge,
    // whatever its length.
    const ImVec2 ps = RichText::Measure(prize, 0, Bold(), 20);
    RichText::DrawAt(dl, ImVec2(b.x - ps.x - 14, a.y + (rowH - ps.y) * 0.5f), prize, Pal::Gem, 0, Bold(), 20);
  }

  ImGui::SetCursorScreenPos(ImVec2(o.x, o.y + reelH + 56));
  // Button labels are plain text: the price is written out in gems.
  const std::string spin = Cap("gem_games.spin") + "  ·  " + GemsText(SlotMachine::kSpinCost);
  // Both ways to spin are locked while the reels turn.
  ImGui::BeginDisabled(m.InSpin());
  if (Widgets::PillButton(spin.c_str(), ImVec2(cabW * 0.5f - 6, 52))) {
    message.clear();
    // A refusal can also mean that a spin is running, so the lack of gems is reported only when
    // none is.
    if (m.SpinGems())
      AudioController::PlaySound("select");
    else if (!m.InSpin())
      message = Cap("gem_games.not_enough_gems");
  }
  ImGui::SameLine(0, 12);
  if (Widgets::PillButton(Cap("gem_games.spin_for_ad").c_str(), ImVec2(cabW * 0.5f - 6, 52),
                          Widgets::ButtonKind::Secondary)) {
    m.SpinAds();
    message = Cap("gem_games.no_ad");
  }
  ImGui::EndDisabled();
  (void)height;
}

void GemGamesPanel::DrawLottery(float width, float height) {
  Lottery& l = wallet_.lottery;
  // Three buttons and two gaps of 12 fill the width: (884 - 24) / 3 is about 286.7 each.
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // The three games, each with its price.
  const float bw = (width - 24) / 3.0f;
  ImGui::BeginDisabled(l.InDraw());
  for (int g = 0; g < 3; ++g) {
    if (g > 0) ImGui::SameLine(0, 12);
    const int n = Lottery::kTicketsPerGame[static_cast<size_t>(g)];
    const std::string label = std::to_string(n) + " " +
                              LanguageController::GetCountString(n, "gem_games.ticket", "gem_games.tickets") + "  ·  " +
                              GemsText(n * Lottery::kTicketCost) + "##lottery" + std::to_string(g);
    // The game played last is highlighted; a negative Game() matches no button.
    if (Widgets::PillButton(label.c_str(), ImVec2(bw, 52),
                            g == l.Game() ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Secondary)) {
      message.clear();
      if (l.Play(g))
        AudioController::PlaySound("select");
      else if (!l.InDraw())
        message = Cap("gem_games.not_enough_gems");
    }
  }
  ImGui::EndDisabled();
  ImGui::Dummy(ImVec2(0, 10));
  const ImVec2 o = ImGui::GetCursorScreenPos();
  // The tickets of the game played.
  const float tw = 150, th = 96;
  const std::vector<int>& tickets = l.Tickets();
  if (tickets.empty()) {
    // The rules wrap at 55% of the width, short of the results panel, which begins at 60%.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width * 0.55f);
    TextShaping::TextWrapped(Cap("gem_games.lottery_rules").c_str(), Pal::TextDim);
    ImGui::PopTextWrapPos();
  }
  for (size_t i = 0; i < tickets.size(); ++i) {
    // Three tickets to a row: ticket 4 goes to column 1 of row 1, 162 right and 108 down. A full
    // row is 474 wide and ends before the results panel at about 530.
    const ImVec2 a(o.x + static_cast<float>(i % 3) * (tw + 12), o.y + static_cast<float>(i / 3) * (th + 12));
    const ImVec2 b(a.x + tw, a.y + th);
    // Flashes are matched to tickets by index, so the game must keep one for each ticket.
    const ImVec4 c = Flashed(l.TicketFlashes()[i], Pal::Text);
    Theme::DrawGradientPanel(dl, a, b, ImVec4(0.98f, 0.93f, 0.78f, 1), ImVec4(0.92f, 0.82f, 0.6f, 1), 12,
                             ImGui::GetStyle().Alpha);
    // The ticket's torn edge.
    for (float y = a.y + 8; y < b.y - 4; y += 12) dl->AddCircleFilled(ImVec2(a.x, y), 4, Col(Pal::PanelNoBlur));
    // Room for two digits and the end mark, with one character to spare; 7 is written as "07".
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02d", tickets[i]);
    const ImVec2 ts = Huge()->CalcTextSizeA(46, 1e6f, 0, Shaped(digits));
    // Without a flash the colour comes back as Pal::Text, and the comparison turns that into the
    // ticket's dark ink. Once its red or green differs, the flash colour replaces the ink
    // entirely.
    const ImVec4 ink = Theme::Mix(ImVec4(0.2f, 0.2f, 0.22f, 1), c, c.x == Pal::Text.x && c.y == Pal::Text.y ? 0 : 1);
    dl->AddText(Huge(), 46, ImVec2((a.x + b.x - ts.x) * 0.5f, (a.y + b.y - ts.y) * 0.5f), Col(ink), Shaped(digits));
    ProbeArea(std::string("##ticket ") + digits, a, b);
  }
  // The winning numbers, revealed digit by digit.
  const ImVec2 r(o.x + width * 0.6f, o.y);
  Theme::DrawPanel(dl, r, ImVec2(o.x + width, o.y + 170), Pal::PanelLight, 14, ImGui::GetStyle().Alpha);
  const std::string result = l.ResultText();
  RichText::DrawAt(dl, ImVec2(r.x + 22, r.y + 18), result, Pal::Text, 0, Bold(), 30);
  ProbeArea("##lottery_result " + result, r, ImVec2(o.x + width, o.y + 170));
  // The outcome waits until the draw is over, as it would otherwise give the result away while
  // digits are still being revealed. Before the first game there is nothing to report.
  if (!l.InDraw() && l.Game() >= 0) {
    const std::string won =
        l.Paid() > 0 ? Cap("gem_games.won") + " +" + std::to_string(l.Paid()) + "^" : Cap("gem_games.no_win");
    RichText::DrawAt(dl, ImVec2(r.x + 22, o.y + 186), won, l.Paid() > 0 ? Pal::Positive : Pal::TextDim, 0, Bold(), 22);
  }
  (void)height;
}
