// Drawing the news app's rival-product preview: the product's drawing with
// its name, page switcher and performance bar on the left, the sections on
// the right (info, characteristics, and the parts of a laptop or PC), and
// the drawing alone in full screen.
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
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {
constexpr int kLaptop = 7, kPC = 9;
std::string Cap(const char* key) { return LanguageController::GetCapString(key); }

void Ellipsis(ImDrawList* dl, ImVec2 pos, float right, const std::string& text, ImFont* font, ImVec4 color) {
  ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, color);
  ImGui::RenderTextEllipsis(dl, pos, ImVec2(right, pos.y + font->FontSize), right, right, text.c_str(),
                            text.c_str() + text.size(), nullptr);
  ImGui::PopStyleColor();
  ImGui::PopFont();
}
}  // namespace

void NewsApp::DrawPreview(float width, float height) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  ImFont* bold = Fonts::Bold ? Fonts::Bold : ImGui::GetFont();
  const float buttonH = ImGui::GetFrameHeight() * 1.3f;

  if (!previewValid) {
    ImGui::TextColored(Theme::Palette::TextDim, "%s", Shaped(Cap("news_product_missing").c_str()));
    if (Widgets::PillButton(Cap("back").c_str(), ImVec2(160, buttonH), Widgets::ButtonKind::Secondary)) ClosePreview();
    return;
  }

  if (_fullScreen) {
    Theme::DrawPanel(dl, origin, ImVec2(origin.x + width, origin.y + height), Theme::Palette::PanelNoBlur, 14.0f, a);
    design_.Draw(ImVec2(origin.x + 20, origin.y + 20), ImVec2(origin.x + width - 20, origin.y + height - 80), time_);
    ImGui::SetCursorScreenPos(ImVec2(origin.x + width - 220, origin.y + height - buttonH - 14));
    if (Widgets::PillButton(Cap("full_screen_exit").c_str(), ImVec2(200, buttonH), Widgets::ButtonKind::Secondary))
      FullScreen();
    return;
  }

  // ---- The card: name, pages, drawing, performance ----
  const float cardW = std::clamp(width * 0.55f, 360.0f, width - 340.0f);
  const ImVec2 cq(origin.x + cardW, origin.y + height);
  Theme::DrawPanel(dl, origin, cq, Theme::Palette::PanelLight, 14.0f, a);
  const float logo = 44.0f;
  CompanyLogo::DrawCompany(dl, ImVec2(origin.x + 16, origin.y + 14), logo, _companyID, a);
  Ellipsis(dl, ImVec2(origin.x + 28 + logo, origin.y + 16), cq.x - 16, _previewComponent.name, bold,
           Theme::Palette::Text);
  const std::string company = _companyID >= 0 && _companyID < Data::COMPANY_COUNT
                                  ? Data::COMPANY_NAMES[static_cast<size_t>(_companyID)]
                                  : std::string();
  Ellipsis(dl, ImVec2(origin.x + 28 + logo, origin.y + 20 + bold->FontSize), cq.x - 16,
           company + "  |  " + Variables::OfficeTitle(_officeID, true), ImGui::GetFont(), Theme::Palette::TextDim);

  // The page switcher under the name.
  const float top = origin.y + 24 + logo;
  const std::string pageText = std::to_string(page + 1) + " / " + std::to_string(maxPage);
  const float pw = ImGui::CalcTextSize(Shaped(pageText.c_str())).x;
  const float mid = origin.x + cardW * 0.5f;
  ImGui::SetCursorScreenPos(ImVec2(mid - pw * 0.5f - 50, top));
  if (Widgets::IconButton("##prev_page", Icon::ArrowLeft, 34.0f)) SwitchPreviewPage(-1);
  UiProbe::RecordLastItem(Cap("previous") + "##prev_page");
  dl->AddText(ImVec2(mid - pw * 0.5f, top + 17 - ImGui::GetTextLineHeight() * 0.5f),
              Theme::ToU32(Theme::Palette::Text, a), Shaped(pageText.c_str()));
  ImGui::SetCursorScreenPos(ImVec2(mid + pw * 0.5f + 16, top));
  if (Widgets::IconButton("##next_page", Icon::ArrowRight, 34.0f)) SwitchPreviewPage(1);
  UiProbe::RecordLastItem(Cap("next") + "##next_page");

  // The drawing.
  const float perfH = 56.0f;
  const ImVec2 dmin(origin.x + 16, top + 44), dmax(cq.x - 16, cq.y - perfH - buttonH - 24);
  if (_officeID == 6)
    dl->AddRectFilled(dmin, dmax, Theme::ToU32(Theme::WithAlpha(ReleaseArt::KindColor(6), 0.12f), a), 12.0f);
  design_.Draw(dmin, dmax, time_);

  // The performance bar.
  const float py = cq.y - perfH - buttonH - 16;
  const std::string perfTitle = Cap("performance");
  dl->AddText(ImVec2(origin.x + 16, py), Theme::ToU32(Theme::Palette::TextDim, a), Shaped(perfTitle.c_str()));
  const float tw = ImGui::CalcTextSize(Shaped(description.performance.text.c_str())).x;
  dl->AddText(ImVec2(cq.x - 16 - tw, py), Theme::ToU32(description.performance.color, a),
              Shaped(description.performance.text.c_str()));
  ImGui::SetCursorScreenPos(ImVec2(origin.x + 16, py + ImGui::GetTextLineHeight() + 6));
  Widgets::ProgressBar(description.performance.fill, ImVec2(cardW - 32, 12), description.performance.color, nullptr);
  ImGui::SetCursorScreenPos(ImVec2(origin.x + 16, cq.y - buttonH - 12));
  if (Widgets::PillButton(Cap("full_screen").c_str(), ImVec2(std::min(220.0f, cardW - 32), buttonH),
                          Widgets::ButtonKind::Secondary))
    FullScreen();

  // ---- The sections ----
  const float sx = origin.x + cardW + 16, sw = width - cardW - 16;
  ImGui::SetCursorScreenPos(ImVec2(sx, origin.y));
  ImGui::BeginGroup();
  const bool hasParts = _officeID == kLaptop || _officeID == kPC;
  const char* keys[3] = {"info", "characteristics", "parts"};
  const int sections = hasParts ? 3 : 2;
  const float gap = 8.0f;
  const float backW = 110.0f;
  const float bw = std::max((sw - backW - gap * static_cast<float>(sections)) / static_cast<float>(sections), 60.0f);
  for (int s = 0; s < sections; ++s) {
    if (s > 0) ImGui::SameLine(0, gap);
    ImGui::PushID(s);
    if (Widgets::PillButton(Cap(keys[s]).c_str(), ImVec2(bw, buttonH),
                            _section == s ? Widgets::ButtonKind::Primary : Widgets::ButtonKind::Ghost))
      SelectPreviewSection(s);
    ImGui::PopID();
  }
  ImGui::SameLine(0, gap);
  if (Widgets::PillButton(Cap("back").c_str(), ImVec2(backW, buttonH), Widgets::ButtonKind::Secondary)) ClosePreview();
  ImGui::Dummy(ImVec2(0, 6));
  ImGui::BeginChild("##preview_section", ImVec2(sw, height - buttonH - 14), false, ImGuiWindowFlags_NavFlattened);
  const float cw = ImGui::GetContentRegionAvail().x - 6;
  if (_section == 2)
    DrawParts(cw);
  else
    ProductCard::DrawProductDescription(description, _section, cw);
  ImGui::EndChild();
  ImGui::EndGroup();
}

void NewsApp::DrawParts(float width) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const float rowH = 56.0f;
  // The counts of a device's repeated parts.
  std::string counts = Variables::OfficeTitle(3, true) + " x" + std::to_string(_previewComponent.ram_number) + "   " +
                       Variables::OfficeTitle(5, true) + " x" + std::to_string(_previewComponent.disks_number);
  if (_officeID == kPC)
    counts = Variables::OfficeTitle(1, true) + " x" + std::to_string(std::max(_previewComponent.gpuNumber, 1)) + "   " +
             counts;
  ImGui::TextColored(Theme::Palette::TextDim, "%s", Shaped(counts.c_str()));
  for (size_t i = 0; i < parts.size(); ++i) {
    const ProductLine& part = parts[i];
    const ImVec2 p = ImGui::GetCursorScreenPos();
    const ImVec2 q(p.x + width, p.y + rowH);
    Theme::DrawPanel(dl, p, q, Theme::Palette::Panel, 10.0f, a);
    ReleaseArt::DrawKindBadge(dl, part.kind, ImVec2(p.x + 8, p.y + 8), rowH - 16, a);
    const float x = p.x + rowH + 4;
    Ellipsis(dl, ImVec2(x, p.y + 8), q.x - 10, part.title, ImGui::GetFont(), Theme::Palette::Text);
    const std::string maker =
        part.company < 0 ? Data::GetString("CompanyName", "") : Data::COMPANY_NAMES[static_cast<size_t>(part.company)];
    Ellipsis(dl, ImVec2(x, p.y + 12 + ImGui::GetTextLineHeight()), q.x - 10,
             Variables::ComponentTitle(part.kind, true) + "  |  " + maker, ImGui::GetFont(), Theme::Palette::TextDim);
    ImGui::Dummy(ImVec2(width, rowH + 4));
  }
}
