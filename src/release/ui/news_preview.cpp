// Drawing the news app's rival-product preview: a row with the maker, the
// product's kind and the way back, above the product's view (the browser's
// card and sections, product_view.h) paged through the presentation.
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "release/ui/news_app.h"
#include "release/ui/release_art.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "ui_kit/builtin_logos.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace {
std::string Cap(const char* key) { return LanguageController::GetCapString(key); }
}  // namespace

bool NewsApp::DrawPreview(float width, float height) {
  // Without a record there is nothing for view_ to draw, so the button and the Esc answer returned
  // to the caller are the ways out.
  if (!previewValid) {
    ImGui::TextColored(Theme::Palette::TextDim, "%s", Shaped(Cap("news_product_missing").c_str()));
    if (Widgets::PillButton(Cap("back").c_str(), ImVec2(160, ImGui::GetFrameHeight() * 1.3f),
                            Widgets::ButtonKind::Secondary))
      ClosePreview();
    return Widgets::EscapePressed();
  }
  const ImVec2 o = ImGui::GetCursorScreenPos();
  ProductView::Frame frame;
  // Pages count from 0 inside and from 1 on screen: page 0 with maxPage 4 reads "1 / 4".
  frame.pageText = std::to_string(page + 1) + " / " + std::to_string(maxPage);
  frame.turnPage = [this](int step) { SwitchPreviewPage(step); };
  frame.topHeight = ReleaseArt::S(56);
  // The view calls back with the rectangle of its top row, and DrawPreviewTop fills it.
  frame.drawTop = [this](ImVec2 min, ImVec2 max) { DrawPreviewTop(min, max); };
  const bool escape = view_.Draw(o, ImVec2(o.x + width, o.y + height), frame);
  // The view was given absolute corners. Putting the cursor back at the origin and adding a tiny
  // item leaves the window's layout in a known place.
  ImGui::SetCursorScreenPos(o);
  ImGui::Dummy(ImVec2(1, 1));
  return escape;
}

void NewsApp::DrawPreviewTop(ImVec2 min, ImVec2 max) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const float h = max.y - min.y;
  CompanyLogo::DrawCompany(dl, ImVec2(min.x, min.y + 4), h - 8, _companyID, a);
  // On a narrow preview the back button shrinks to 30 % of the row, which leaves space for the
  // title.
  const float backW = std::min(ReleaseArt::S(160), (max.x - min.x) * 0.3f);
  // The logo is a square of side h - 8, so h + 8 leaves 16 pixels between it and the text.
  const float x = min.x + h + 8, right = max.x - backW - 16;
  // The range check guards the array index; a company outside the table gets an empty name.
  const std::string company = _companyID >= 0 && _companyID < Data::COMPANY_COUNT
                                  ? Data::COMPANY_NAMES[static_cast<size_t>(_companyID)]
                                  : std::string();
  const std::string who = company + "  |  " + Variables::OfficeTitle(_officeID, true);
  ImFont* bold = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  const float size = std::min(ReleaseArt::S(20), h * 0.45f);
  // The floor of 10 keeps the width given to FitText positive when logo and button use up the row.
  const std::string fitted = Widgets::FitText(bold, size, who, std::max(right - x, 10.0f));
  dl->AddText(bold, size, ImVec2(x, min.y + (h - size) * 0.5f), Theme::ToU32(Theme::Palette::Text, a),
              Shaped(fitted.c_str()));
  ImGui::SetCursorScreenPos(ImVec2(max.x - backW, min.y + (h - ImGui::GetFrameHeight() * 1.3f) * 0.5f));
  // Its own id: a laptop's view tabs have a "back" of their own.
  if (Widgets::PillButton((Cap("back") + "##news_back").c_str(), ImVec2(backW, ImGui::GetFrameHeight() * 1.3f),
                          Widgets::ButtonKind::Secondary))
    ClosePreview();
}
