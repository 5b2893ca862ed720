// Drawing the products on sale; see sellings_view.h.
#include "release/ui/sellings_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "release/selling_component.h"
#include "release/ui/release_art.h"
#include "release/ui/release_ui_common.h"
#include "simulation/sellings_list.h"
#include "state/custom_math.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

using ReleaseArt::R;
using ReleaseArt::S;
using namespace ReleaseUi;

namespace {
ImVec4 ToVec(const Color& c) { return ImVec4(std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), c.b, c.a); }
}  // namespace

void SaleRowGraphs::Follow(const SellingComponent& row, bool animated) {
  Graph& g = graphs_[{row._officeID, row._id}];
  // The list calls this every frame, so an unchanged row must leave here; otherwise its animation
  // would start over each time.
  if (g.taken && g.history == row.history && g.line == row._isNewGraph) return;
  // On first sight, or after a switch between line and columns, the chart about to show has no
  // earlier values to move from, so it takes the history with no animation time.
  const bool fresh = !g.taken || g.line != row._isNewGraph;
  g.line = row._isNewGraph;
  // A week gone by: the first value changed and the next one had sales.
  const bool moved = !fresh && animated && !row.history.empty() && !g.history.empty() &&
                     row.history[0] != g.history[0] && row.history.size() > 1 && row.history[1] > 0;
  // A history going from [5, 3] to [7, 5] scrolls. From [5, 0] to [7, 0] it glides to the new
  // values, because the second entry is zero. The line chart takes one second for either, the
  // columns half a second.
  if (g.line) {
    if (moved) {
      g.chart.MoveAnimation(row.history, 1.0f);
    } else {
      g.chart.values = row.history;
      g.chart.UpdateGraph(animated && !fresh ? 1.0f : 0.0f);
    }
  } else {
    if (moved) {
      g.columns.NewGraphAnimation(row.history, 0.5f);
    } else {
      g.columns.values = row.history;
      g.columns.SmoothUpdateGraph(animated && !fresh ? 0.5f : 0.0f);
    }
  }
  // The copy is taken last because the tests above compare the new history with the one shown
  // before.
  g.history = row.history;
  g.taken = true;
}

void SaleRowGraphs::Draw(const SellingComponent& row, ImDrawList* dl, ImVec2 min, ImVec2 max, ImVec4 color,
                         float alpha) {
  // The lookup adds no entry, so a row that Follow has not yet seen draws nothing.
  auto it = graphs_.find({row._officeID, row._id});
  if (it == graphs_.end()) return;
  ChartStyle style;
  style.color = color;
  style.alpha = alpha;
  // The line never gets thinner than 1.5 pixels, however small the interface scale.
  style.thickness = std::max(1.5f, S(1.8f));
  if (it->second.line)
    it->second.chart.Draw(dl, min, max, style);
  else
    it->second.columns.Draw(dl, min, max, style);
}

void SaleRowGraphs::Update(const SellingsPanel& panel, float dt) {
  // The iterator moves on only for a kept graph, since erase already returns the next one. A
  // product that comes back later starts with a fresh graph.
  for (auto it = graphs_.begin(); it != graphs_.end();) {
    const bool kept = std::any_of(panel._sellingComponents.begin(), panel._sellingComponents.end(), [&](const auto& r) {
      return r._officeID == it->first.first && r._id == it->first.second;
    });
    if (!kept) {
      it = graphs_.erase(it);
      continue;
    }
    // Both charts are advanced, though Draw shows only the one picked by `line`.
    it->second.chart.Update(dt);
    it->second.columns.Update(dt);
    ++it;
  }
}

void SellingsView::Draw(ImVec2 pos, ImVec2 size, float dt) {
  time_ += dt;
  // The panel goes first so that the graphs are matched against this frame's rows, and both are
  // settled before the cards are drawn.
  panel_.Update(dt);
  graphs_.Update(panel_, dt);
  ImGui::SetCursorScreenPos(R(pos.x, pos.y));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(S(8), S(8)));
  ImGui::BeginChild("##sellings", ImVec2(S(size.x), S(size.y)), false,
                    ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NavFlattened);
  ImGui::PopStyleVar();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  // The 16 taken off is the window padding of 8 on either side.
  const float width = S(size.x) - S(16);
  dl->AddText(ReleaseArt::Font(Fonts::Bold), S(22), origin, Col(Theme::Palette::Text),
              Shaped(Cap("sellings_title").c_str()));
  // Text on the draw list takes no room in the layout, so an empty item reserves the heading's
  // height. The empty-list card below does the same.
  ImGui::Dummy(ImVec2(width, S(36)));
  if (panel_._sellingComponents.empty()) {
    const ImVec2 a = ImGui::GetCursorScreenPos();
    Theme::DrawPanel(dl, a, ImVec2(a.x + width, a.y + S(90)), Theme::Palette::PanelTranslucent, S(14));
    dl->AddText(ReleaseArt::Font(Fonts::Regular), S(17), ImVec2(a.x + S(20), a.y + S(34)), Col(Theme::Palette::TextDim),
                Shaped(Text(SellingsList::AnyReleased() ? "sellings_empty_now" : "sellings_empty").c_str()));
    ImGui::Dummy(ImVec2(width, S(90)));
  }
  const float rowH = S(118);
  // displayOrder holds indices into the panel's rows. One that no longer fits the list is skipped,
  // and the rows themselves are never reordered here.
  for (int index : panel_.displayOrder) {
    if (index < 0 || index >= static_cast<int>(panel_._sellingComponents.size())) continue;
    SellingComponent& row = panel_._sellingComponents[static_cast<size_t>(index)];
    ImGui::PushID(index);
    const ImVec2 a = ImGui::GetCursorScreenPos();
    const float sc = std::clamp(row.scale, 0.0f, 1.0f);
    const ImVec2 mid(a.x + width * 0.5f, a.y + rowH * 0.5f);
    // The card scales around its centre while its slot keeps the full height. At a scale of 0.5 it
    // is half as wide and half as high, and the rows below stay put.
    const ImVec2 ra(mid.x - width * 0.5f * sc, mid.y - (rowH - S(10)) * 0.5f * sc);
    const ImVec2 rb(mid.x + width * 0.5f * sc, mid.y + (rowH - S(10)) * 0.5f * sc);
    const bool hovered = ImGui::IsMouseHoveringRect(ra, rb) && ImGui::IsWindowHovered();
    const ImVec4 kc = ReleaseArt::KindColor(row._officeID);
    Theme::DrawPanel(dl, ra, rb, hovered ? Theme::Palette::PanelLight : Theme::Palette::PanelTranslucent, S(14) * sc,
                     sc);
    // The contents wait until the card is over 60 percent of its size, then fade in over the rest:
    // a scale of 0.8 gives an alpha of 0.5.
    if (sc > 0.6f) {
      const float al = (sc - 0.6f) / 0.4f;
      ReleaseArt::DrawKindBadge(dl, row._officeID, ImVec2(ra.x + S(12), ra.y + S(12)), S(46), al);
      dl->AddText(ReleaseArt::Font(Fonts::Bold), S(19), ImVec2(ra.x + S(70), ra.y + S(12)),
                  Col(Theme::Palette::Text, al), Shaped(row.title.c_str()));
      dl->AddText(ReleaseArt::Font(Fonts::Regular), S(16), ImVec2(ra.x + S(70), ra.y + S(38)),
                  Col(Theme::Palette::Money, al), Shaped(row.RevenueText().c_str()));
      dl->AddText(ReleaseArt::Font(Fonts::Bold), S(16), ImVec2(ra.x + S(12), ra.y + S(68)),
                  Col(ToVec(row.popularityColor), al), Shaped(row.PopularityText().c_str()));
      if (row.saleLabel) {
        const ImVec2 la(rb.x - S(70), ra.y + S(10));
        dl->AddRectFilled(la, ImVec2(la.x + S(58), la.y + S(24)), Col(Theme::Palette::Negative, al), S(12));
        ReleaseArt::CenteredText(dl, ImVec2(la.x + S(29), la.y + S(12)), row.saleText, Col(ImVec4(1, 1, 1, 1), al),
                                 ReleaseArt::Font(Fonts::Bold), S(15));
      }
      // Stock bar under the figures.
      if (row.stockShown) {
        // At full scale the bar ends at 55 percent of the width and the graph starts at 64
        // percent, so the two don't meet.
        const ImVec2 sa(ra.x + S(70), ra.y + S(72)), sb(ra.x + width * 0.55f, ra.y + S(84));
        dl->AddRectFilled(sa, sb, Col(ImVec4(1, 1, 1, 0.08f), al), S(6));
        // The fill is clamped, so a share outside 0 to 1 can't draw past the bar's ends.
        dl->AddRectFilled(sa, ImVec2(sa.x + (sb.x - sa.x) * std::clamp(row.stockFill, 0.0f, 1.0f), sb.y), Col(kc, al),
                          S(6));
        dl->AddText(ReleaseArt::Font(Fonts::Small), S(13), ImVec2(sa.x, sb.y + S(3)), Col(Theme::Palette::TextDim, al),
                    Shaped(Text("sellings_stock").c_str()));
      }
      // The last ten weeks.
      graphs_.Follow(row, true);
      // Follow has to come first: it creates the entry that Draw looks up.
      graphs_.Draw(row, dl, ImVec2(rb.x - width * 0.36f, ra.y + S(40)), ImVec2(rb.x - S(14), rb.y - S(12)), kc, al);
    }
    // The cursor returns to the slot's corner, so the click area covers the full row even while
    // the card is still scaled down.
    ImGui::SetCursorScreenPos(a);
    const bool rowClicked = ImGui::InvisibleButton("##row", ImVec2(width, rowH - S(10)));
    // This must directly follow the button, because it records whichever item came last.
    UiProbe::RecordLastItem(row.title);
    // A row already on its way out ignores clicks.
    if (rowClicked && !row.removing) row.Click();
    ImGui::SetCursorScreenPos(ImVec2(a.x, a.y + rowH));
    // The side panel waits until the card has its full size.
    if (row._sidePanelActive && sc >= 1.0f) {
      // The side panel: discount, the product list (systems), stop selling.
      const ImVec2 p = ImGui::GetCursorScreenPos();
      Theme::DrawPanel(dl, ImVec2(p.x + S(20), p.y - S(8)), ImVec2(p.x + width - S(20), p.y + S(52)),
                       Theme::Palette::PanelLight, S(12));
      float bx = p.x + S(32);
      // Margins of 32 on both sides and two gaps of 12 make the 88 that is taken off before the
      // width is split in three.
      const float bw = (width - S(88)) / 3.0f;
      ImGui::SetCursorScreenPos(ImVec2(bx, p.y));
      // A button that is not offered still keeps its third, since bx moves on either way and the
      // others stay in place.
      if (row.saleButton && Widgets::PillButton(Cap("sale_button").c_str(), ImVec2(bw, S(38))))
        panel_.OpenSaleComponent(index);
      bx += bw + S(12);
      ImGui::SetCursorScreenPos(ImVec2(bx, p.y));
      if (row.listButton &&
          Widgets::PillButton(Cap("open_in_list").c_str(), ImVec2(bw, S(38)), Widgets::ButtonKind::Secondary) &&
          panel_.hooks.openInBrowser)
        panel_.hooks.openInBrowser(row._officeID, row._id);
      bx += bw + S(12);
      ImGui::SetCursorScreenPos(ImVec2(bx, p.y));
      // The click is only remembered here, so the cursor and the ID stack are put in order before
      // the row is removed.
      const bool remove =
          Widgets::PillButton(Cap("remove_from_sale").c_str(), ImVec2(bw, S(38)), Widgets::ButtonKind::Danger);
      ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + S(60)));
      ImGui::PopID();
      if (remove) {
        // Removing changes the panel's state, so the loop ends at once and neither `row` nor the
        // display order is touched again this frame.
        SellingsPanel::RemoveSelling(index);
        break;
      }
      // The row's ID was already popped above; going on to the PopID below would unbalance the
      // stack.
      continue;
    }
    ImGui::PopID();
  }
  // Moving the cursor alone doesn't extend the scroll area, so a last small item marks where the
  // content ends.
  ImGui::Dummy(ImVec2(1, 1));
  ImGui::EndChild();
}
