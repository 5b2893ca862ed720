// Drawing the sale dialog; see sale_dialog.h.
#include "release/ui/sale_dialog.h"

#include <algorithm>
#include <string>

#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "release/selling_component.h"
#include "release/ui/release_art.h"
#include "release/ui/release_ui_common.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "ui_kit/theme.h"

using ReleaseArt::R;
using ReleaseArt::S;
using namespace ReleaseUi;

void SaleDialog::Draw(float dt) {
  // The index is checked before the row is taken from the list below. Resetting alpha here makes
  // the next opening fade in from nothing.
  if (!panel_.saleDialogOpen || panel_._saleComponent < 0 ||
      panel_._saleComponent >= static_cast<int>(panel_._sellingComponents.size())) {
    alpha_ = 0.0f;
    return;
  }
  // The fade takes a quarter of a second whatever the frame rate: at 60 frames a second it is full
  // after about 15 frames.
  alpha_ = std::min(1.0f, alpha_ + dt / 0.25f);
  const float a = alpha_;
  const SellingComponent& row = panel_._sellingComponents[static_cast<size_t>(panel_._saleComponent)];
  const std::string n = std::to_string(row._id);
  // Price and popularity are read from the save under the row's key and id, with 0 and 1 as
  // defaults. They are copies, so a click on a discount doesn't change the figures used for the
  // rest of this frame.
  const int32_t price = Data::GetInt(row._key + "Price" + n, 0);
  const int32_t popularity = Data::GetInt(row._key + "Popularity" + n, 1);

  ImDrawList* dl = BeginOverlay("##sale_dialog");
  ReleaseArt::DrawDim(dl, 0.7f * a);
  // This alpha fades the ImGui widgets; what goes straight to the draw list takes `a` in its own
  // colour instead.
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, a);
  const ImVec2 pa = R(450, 220), pb = R(1150, 690);
  Theme::DrawPanel(dl, pa, pb, Theme::Palette::PanelNoBlur, S(Theme::PanelRounding), a);
  ReleaseArt::DrawProduct(dl, row._officeID, R(560, 330), S(150), "", 0.0f, a);
  dl->AddText(ReleaseArt::Font(Fonts::Large), S(32), R(660, 255), Col(Theme::Palette::Text, a),
              Shaped(Cap("sale_dialog_title").c_str()));
  dl->AddText(ReleaseArt::Font(Fonts::Bold), S(22), R(660, 300), Col(ReleaseArt::KindColor(row._officeID), a),
              Shaped(row.title.c_str()));
  dl->AddText(ReleaseArt::Font(Fonts::Bold), S(22), R(660, 338), Col(Theme::Palette::Money, a),
              Shaped((CustomMath::Money(price)).c_str()));
  ImGui::SetCursorScreenPos(R(500, 420));
  ImGui::PushTextWrapPos(R(1100, 0).x);
  ImGui::PushStyleColor(ImGuiCol_Text, Theme::Palette::TextDim);
  TextShaping::TextWrapped(Text("sale_dialog_text").c_str());
  ImGui::PopStyleColor();
  ImGui::PopTextWrapPos();

  for (size_t i = 0; i < SellingsPanel::kSalePercents.size(); ++i) {
    const int p = SellingsPanel::kSalePercents[i];
    const SaleDiscount d = SellingsPanel::Discount(price, popularity, p);
    // Buttons are 140 wide with a gap of 15, so they start at 500, 655, 810 and so on; x + 70
    // centres the price under its button.
    const float x = 500 + static_cast<float>(i) * 155;
    ImGui::PushID(p);
    const std::string label = "-" + std::to_string(p) + "%";
    if (Button(label.c_str(), x, 510, 140, 60)) panel_.SelectSalePercent(p);
    ReleaseArt::CenteredText(dl, R(x + 70, 590), CustomMath::Money(d.price), Col(Theme::Palette::Money, a),
                             ReleaseArt::Font(Fonts::Small), S(15));
    ImGui::PopID();
  }
  // Escape cancels just as the button does. The frame is still finished below, so the style and
  // overlay calls stay paired.
  if (Button(Cap("cancel").c_str(), 830, 620, 280, 50, Widgets::ButtonKind::Secondary) || Widgets::EscapePressed())
    panel_.CloseSaleDialog();
  ImGui::PopStyleVar();
  EndOverlay();
}
