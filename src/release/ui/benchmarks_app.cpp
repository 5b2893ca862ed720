// Drawing the benchmarks app and filling its rows from the rankings.
#include "release/ui/benchmarks_app.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "release/benchmarks_controller.h"
#include "release/ui/release_art.h"
#include "shell/app_table.h"
#include "shell/ui_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {
// Text cut with "..." to end at `right`.
void Cell(ImDrawList* dl, ImVec2 pos, float right, const std::string& text, ImVec4 color) {
  // The right edge is a screen position, not a width, so callers add their column offsets to the
  // row's own corner.
  Widgets::LineText(dl, nullptr, 0, pos, right, ImGui::GetColorU32(color), text);
}
}  // namespace

BenchmarksApp::BenchmarksApp() {
  appID = AppTable::kBenchmarks;
  appKey = std::string(AppTable::TitleKey(AppTable::kBenchmarks));
}

void BenchmarksApp::Open() {
  // The first opening chooses kind 0. Later ones must refill the rows directly, because
  // SelectOffice returns early for the kind already shown and the ranking would stay old.
  if (_selOffice < 0)
    SelectOffice(0);
  else
    UpdateBenchmark(_selOffice);
}

void BenchmarksApp::SelectOffice(int id) {
  if (id == _selOffice || id < 0 || id >= Variables::KIND_COUNT) return;
  // The old button fades out while the new one fades in, over the same quarter second. On the
  // first choice there is no old button, and -1 must not be used as an index.
  if (_selOffice >= 0) highlightTweens[_selOffice].Start(0.0f, 0.25f);
  _selOffice = id;
  highlightTweens[id].Start(1.0f, 0.25f);
  UpdateBenchmark(id);
}

void BenchmarksApp::UpdateBenchmark(int officeId) {
  ++refreshes;
  // Cleared before the controller is checked, so without a controller the list is empty and
  // DrawRows shows its "empty" text rather than another kind's rows.
  rows.clear();
  if (!BenchmarksController::Instance) return;
  const std::vector<BenchmarkEntry> list = BenchmarksController::Instance->GetBenchmarksList(officeId);
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(std::clamp(officeId, 0, 9))];
  rows.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const BenchmarkProduct* e = list[i].get();
    if (!e) continue;
    Row row;
    // Counted from the rows kept, not from i, so a skipped null entry leaves no gap: with the
    // second of three entries null, the places are #1 and #2.
    row.place = "#" + std::to_string(rows.size() + 1);
    row.score = CustomMath::FormatInt(e->score);
    // Tested before the company, because a calibration entry is titled by its own label and its
    // company column stays blank.
    if (e->calibration) {
      row.title = e->label;
    } else if (e->company < 0) {
      row.player = true;
      row.title = Data::GetString(K + "Name" + std::to_string(e->id), "");
      row.company = Data::GetString("CompanyName", "");
    } else if (e->company < Data::COMPANY_COUNT) {
      row.company = Data::COMPANY_NAMES[static_cast<size_t>(e->company)];
      // A rival product the catalogue no longer holds shows no name.
      if (e->id >= 0 && e->id < Data::GetComponentsNumber(officeId, e->company))
        row.title = Data::GetNewComponent(officeId, e->company, e->id).name;
    }
    rows.push_back(std::move(row));
  }
}

void BenchmarksApp::Draw() {
  const float dt = ImGui::GetIO().DeltaTime;
  for (int k = 0; k < Variables::KIND_COUNT; ++k) highlightTweens[k].Advance(dt, highlight[k]);
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  DrawKindButtons(avail.x);
  ImGui::Dummy(ImVec2(0, 6));
  DrawRows(avail.x);
  // The rows sit in a child window, so the focus test includes children; otherwise Escape would
  // stop working once the list had been clicked. The app is closed only after everything has been
  // drawn.
  if (ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) && Widgets::EscapePressed() &&
      UIController::Instance)
    UIController::Instance->CloseApp();
}

void BenchmarksApp::DrawKindButtons(float width) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const float gap = 8.0f;
  // Ten squares and nine gaps share the width: 552 gives (552 - 72) / 10 = 48 each, and from 712
  // upwards they stay at 64.
  const float size = std::min(64.0f, (width - gap * 9) / 10.0f);
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    if (k > 0) ImGui::SameLine(0, gap);
    const ImVec2 p = ImGui::GetCursorScreenPos();
    // All the buttons use the same label, so the pushed number is what gives each its own ImGui
    // identity.
    ImGui::PushID(k);
    const bool clicked = ImGui::InvisibleButton("##kind", ImVec2(size, size));
    const std::string title = Variables::OfficeTitle(k, true);
    UiProbe::RecordLastItem(title + "##bench_kind");
    const bool hovered = ImGui::IsItemHovered();
    ImGui::PopID();
    if (hovered) Widgets::Tooltip(title.c_str());
    const ImVec2 q(p.x + size, p.y + size);
    dl->AddRectFilled(p, q, Theme::ToU32(ImVec4(1, 1, 1, hovered ? 0.12f : 0.06f), a), 12.0f);
    // Painted over the faint base and under the badge, its strength following the fade: a
    // highlight of 0.5 gives an alpha of 0.45.
    if (highlight[k] > 0) dl->AddRectFilled(p, q, Theme::ToU32(ImVec4(1, 1, 1, 0.9f * highlight[k]), a), 12.0f);
    ReleaseArt::DrawKindBadge(dl, k, ImVec2(p.x + size * 0.15f, p.y + size * 0.15f), size * 0.7f, a);
    // The rows are refilled before DrawRows runs, so the new ranking appears in this same frame,
    // while the highlight first moves in the next one.
    if (clicked) SelectOffice(k);
  }
}

void BenchmarksApp::DrawRows(float width) {
  if (_selOffice >= 0) {
    ImGui::PushFont(Fonts::Bold ? Fonts::Bold : ImGui::GetFont());
    ImGui::TextUnformatted(Shaped(Variables::OfficeTitle(_selOffice, true).c_str()));
    ImGui::PopFont();
  }
  const float lh = ImGui::GetTextLineHeight();
  // Column edges: place, product, company, score.
  const float placeW = std::max(ImGui::CalcTextSize("#0000").x + 16, width * 0.08f);
  // Measured from a sample of ten grouped digits, so the column grows with the font; on wide
  // windows the 16 % share takes over.
  const float scoreW = std::max(ImGui::CalcTextSize("0,000,000,000").x + 16, width * 0.16f);
  const float companyW = width * 0.26f;
  ImGui::BeginChild("##bench_rows", ImVec2(width, ImGui::GetContentRegionAvail().y), false,
                    ImGuiWindowFlags_NavFlattened);
  if (rows.empty()) {
    ImGui::TextColored(Theme::Palette::TextDim, "%s",
                       Shaped(LanguageController::GetCapString("benchmarks_empty").c_str()));
    // ImGui needs EndChild for each BeginChild, so this early return has to make the call too.
    ImGui::EndChild();
    return;
  }
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const float rowH = lh + 18;
  // Measured inside the child, so a scrollbar's width is already taken off and the score column
  // stays clear of it.
  const float w = ImGui::GetContentRegionAvail().x;
  ImGuiListClipper clipper;
  // The clipper works out the visible rows from this height, so it must equal the height of the
  // Dummy that ends each row; otherwise rows would drift while scrolling.
  clipper.Begin(static_cast<int>(rows.size()), rowH);
  while (clipper.Step()) {
    for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
      const Row& r = rows[static_cast<size_t>(i)];
      const ImVec2 p = ImGui::GetCursorScreenPos();
      const ImVec2 q(p.x + w, p.y + rowH);
      // Places #1, #3, #5 ... sit on a faint band.
      if (i % 2 == 0) dl->AddRectFilled(p, q, Theme::ToU32(ImVec4(1, 1, 1, 15.0f / 255.0f), a), 6.0f);
      if (r.player) dl->AddRectFilled(p, ImVec2(p.x + 4, q.y), Theme::ToU32(Theme::Palette::Accent, a), 2.0f);
      const float y = p.y + 9;
      const ImVec4 text = r.player ? Theme::Palette::Accent : Theme::Palette::Text;
      Cell(dl, ImVec2(p.x + 12, y), p.x + placeW, r.place, Theme::Palette::TextDim);
      Cell(dl, ImVec2(p.x + placeW, y), q.x - scoreW - companyW - 8, r.title, text);
      Cell(dl, ImVec2(q.x - scoreW - companyW, y), q.x - scoreW - 8, r.company, Theme::Palette::TextDim);
      const float sw = ImGui::CalcTextSize(Shaped(r.score.c_str())).x;
      // Right-aligns the score 12 short of the edge, but never starts left of its column. With a
      // column 100 wide, a score 60 wide starts 72 from the edge; one 95 wide would start at 107,
      // so it is held at 100 and cut.
      Cell(dl, ImVec2(std::max(q.x - 12 - sw, q.x - scoreW), y), q.x - 12, r.score, text);
      // Draw list output takes up no layout space, so this moves the cursor on to the next row.
      ImGui::Dummy(ImVec2(w, rowH));
    }
  }
  clipper.End();
  ImGui::EndChild();
}
