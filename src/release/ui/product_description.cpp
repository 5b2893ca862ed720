// The product-describing part of the cards; see product_description.h.
#include "release/ui/product_description.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "designer/creation_tables.h"
#include "designer/product_formulas.h"
#include "platform/ui/text_shaping.h"
#include "release/phrase_grammar.h"
#include "release/ui/release_art.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/news_component.h"
#include "state/variables.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace ProductCard {
namespace {

// Turns a product's figures into the bars and text rows of the cards. A card first fills a
// ProductDescription, as DescribeRivalProduct does from a catalogue record, and then draws it
// section by section with DrawProductDescription. Bars are measured against the best values
// recorded in Data under keys built from the kind's name, so the same product can show a shorter
// bar once a better one is recorded. The drawing works in the current ImGui window and moves its
// cursor down row by row.
constexpr int kOS = 6, kGpu = 1, kDisk = 5, kPC = 9;
// Cheap, medium and expensive.
const ImVec4 kCategoryColors[3] = {{0.45f, 0.92f, 0.50f, 1}, {1.0f, 0.82f, 0.32f, 1}, {1.0f, 0.45f, 0.42f, 1}};

std::string Cap(const char* key) { return LanguageController::GetCapString(key); }
// The index is held within 0..9, so a kind out of range reads the nearest key instead of running
// past the table.
const std::string& KindKey(int k) { return Variables::OfficeKeys[static_cast<size_t>(std::clamp(k, 0, 9))]; }

// A line of text cut with "..." where it would pass `width`.
void FittedText(const std::string& text, float width, ImVec4 color) {
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const float h = ImGui::GetTextLineHeight();
  ImGui::PushStyleColor(ImGuiCol_Text, color);
  ImGui::RenderTextEllipsis(ImGui::GetWindowDrawList(), p, ImVec2(p.x + width, p.y + h), p.x + width, p.x + width,
                            text.c_str(), text.c_str() + text.size(), nullptr);
  ImGui::PopStyleColor();
  // Text put on the draw list takes no room in the layout, so this item reserves the line and
  // moves the cursor below it.
  ImGui::Dummy(ImVec2(width, h));
}

// A titled row with its bar and the bar's text at the right.
void BarRow(const std::string& title, const ProductBar& bar, float width) {
  // The width includes a gap of 12 pixels between title and text; a bar without text leaves the
  // whole row to the title.
  const float textW = bar.text.empty() ? 0.0f : ImGui::CalcTextSize(Shaped(bar.text.c_str())).x + 12.0f;
  const ImVec2 p = ImGui::GetCursorScreenPos();
  FittedText(title, std::max(width - textW, 10.0f), Theme::Palette::Text);
  if (!bar.text.empty())
    ImGui::GetWindowDrawList()->AddText(ImVec2(p.x + width - textW + 12.0f, p.y), Theme::ToU32(Theme::Palette::TextDim),
                                        Shaped(bar.text.c_str()));
  Widgets::ProgressBar(bar.fill, ImVec2(width, 8), bar.color, nullptr);
  ImGui::Dummy(ImVec2(0, 4));
}

// Tells which characteristic rows do not apply. A PC of type 1 loses the rows from index 10 on and
// one of type 2 those from index 9 on. A disk whose first level is 0 loses rows 4 to 6, and one
// with a higher first level loses rows 1 to 3.
bool RowHidden(const ProductDescription& d, size_t i) {
  if (d.kind == kPC && (d.pcType == 1 || d.pcType == 2) && static_cast<int>(i) >= 11 - d.pcType) return true;
  if (d.kind == kDisk && !d.levels.empty()) {
    if (d.levels[0] == 0 && i >= 4 && i <= 6) return true;
    if (d.levels[0] > 0 && i >= 1 && i <= 3) return true;
  }
  return false;
}

// The division is whole, so 1536 reads as "1 gb/s"; values below 1024 stay in mb/s.
std::string BandwidthText(int32_t b) {
  return b < 1024 ? CustomMath::FormatInt(b) + " mb/s" : CustomMath::FormatInt(b / 1024) + " gb/s";
}

}  // namespace

// A value of 50 against a maximum of 200 gives x = 0.25: the text "25%", a quarter of the bar and
// the colour of a rating of 2.5. The negated test for the maximum also catches NaN.
ProductBar RatingBar(float value, float maximum, float minFill) {
  // Without a recorded best the product is the best so far.
  if (!(maximum > 0.0f)) maximum = std::max(value, 1.0f);
  float x = value / maximum;
  // std::clamp would let a NaN through, and turning that into an int below is undefined.
  if (!std::isfinite(x)) x = 0.0f;
  x = std::clamp(x, 0.01f, 9.99f);
  ProductBar bar;
  bar.text = std::to_string(static_cast<int>(100.0f * x)) + "%";
  // The text can pass 100% but the bar cannot. The colour follows the held fill, so a raised
  // minFill lifts the colour too.
  bar.fill = std::clamp(x, minFill, 1.0f);
  bar.color = ReleaseArt::RatingColor(10.0f * bar.fill);
  return bar;
}

// A heat of 50 against 200 shows "25%", a quarter of the bar and the colour of a rating of 8.5,
// from 10 * (1.1 - 0.25). The fill stays within 0.1 and 1, which keeps that rating between 10 and
// 1. The text is not held, so a heat above the maximum reads as more than 100%.
ProductBar HeatBar(int32_t heat, int32_t maximum) {
  const float m = maximum > 0 ? static_cast<float>(maximum) : 100.0f;
  const float y = static_cast<float>(heat) / m;
  ProductBar bar;
  bar.text = CustomMath::FormatInt(static_cast<int64_t>(100.0f * y)) + "%";
  bar.fill = std::clamp(y, 0.1f, 1.0f);
  bar.color = ReleaseArt::RatingColor(10.0f * (1.1f - bar.fill));
  return bar;
}

ProductDescription DescribeRivalProduct(int kind, const NewsComponent& r) {
  ProductDescription d;
  d.kind = std::clamp(kind, 0, Variables::KIND_COUNT - 1);
  d.name = r.name;
  d.price = r.price;
  d.releaseDate = r.release_date;
  d.rating = r.rating;
  d.popularity = r.popularity;
  d.levels = r.values_arr.value;
  d.technologyRate = r.technology_rate;
  d.heatRelease = r.heat_release;
  const std::vector<int32_t>& e = r.add_values_arr.value;
  if (d.kind == kPC && !e.empty()) d.pcType = e[0];
  // Only a record with exactly two added values carries a bandwidth; otherwise it stays -1 and the
  // card draws no bandwidth row.
  if (d.kind == kGpu && e.size() == 2) d.bandwidth = e[1];
  // A rival's bar reaches down to 1%, so even a product without technology shows a sliver.
  d.performance = RatingBar(static_cast<float>(r.technology_rate),
                            static_cast<float>(Data::GetInt(KindKey(d.kind) + "MaxTechRate", 0)), 0.01f);
  return d;
}

void DrawPriceLine(const ProductDescription& d) {
  const std::string price = CustomMath::FormatInt(d.price) + "$";
  ImGui::TextUnformatted(Shaped(price.c_str()));
  if (d.kind == kOS) return;
  ImGui::SameLine(0, 0);
  ImGui::TextUnformatted("  |  ");
  // The category held to 0..2 picks the colour and also the number of signs, one to three.
  const int c = std::clamp(Variables::PriceCategory(d.kind, d.price), 0, 2);
  ImGui::SameLine(0, 0);
  ImGui::TextColored(kCategoryColors[c], "%s", Shaped(std::string(static_cast<size_t>(c + 1), '$').c_str()));
}

void DrawProductDescription(const ProductDescription& d, int section, float width) {
  if (section == 0) {
    DrawPriceLine(d);
    FittedText(d.releaseDate, width, Theme::Palette::TextDim);
    ImGui::Dummy(ImVec2(0, 6));
    const float rating = CustomMath::Round(d.rating, 1);
    ProductBar ratingBar;
    // The bar uses the exact rating while the text shows it rounded to one decimal.
    ratingBar.fill = std::clamp(d.rating / 10.0f, 0.0f, 1.0f);
    ratingBar.color = ReleaseArt::RatingColor(d.rating);
    BarRow(Cap("rating") + ": " + ProductFormulas::FloatText(rating), ratingBar, width);
    ProductBar popularity;
    popularity.fill = std::clamp(static_cast<float>(d.popularity) / 100.0f, 0.0f, 1.0f);
    popularity.color = Theme::Palette::Accent;
    BarRow(Cap("popularity") + ": " + CustomMath::FormatInt(d.popularity) + "%", popularity, width);
    return;
  }
  const std::string& K = KindKey(d.kind);
  const auto& keys = Variables::ComponentKeys(d.kind);
  // Stops at the shorter of the two lists, so a record with more or fewer levels than the kind has
  // keys still draws.
  for (size_t i = 0; i < d.levels.size() && i < keys.size(); ++i) {
    // Hidden rows are skipped without renumbering, because i also picks the key, the value's text
    // and the recorded maximum.
    if (RowHidden(d, i)) continue;
    const int ch = static_cast<int>(i);
    const std::string title = Cap(keys[i].c_str()) + ": " + PhraseGrammar::ValueText(d.kind, ch, d.levels[i]);
    BarRow(title,
           RatingBar(static_cast<float>(Data::ComponentTechnologyRate(d.kind, ch, d.levels[i])),
                     static_cast<float>(Data::GetInt(K + "MaxTechRate" + std::to_string(i), 0)), 0.1f),
           width);
  }
  BarRow(Cap("technology_rate") + ": " + CustomMath::FormatInt(d.technologyRate), d.performance, width);
  if (d.heatRelease > 0 && CreationTables::HAS_HEAT_RELEASE[static_cast<size_t>(d.kind)])
    BarRow(Cap("heat_release") + ": " + CustomMath::WattsString(d.heatRelease),
           HeatBar(d.heatRelease, Data::GetInt(K + "MaxHeatRelease", 100)), width);
  if (d.bandwidth >= 0) {
    // Without a recorded best the product is measured against itself and fills the bar; the lower
    // bound of 1 avoids dividing by zero.
    const int32_t best = std::max(Data::GetInt("GpuMaxBandwidth", d.bandwidth), 1);
    ProductBar bar;
    bar.fill = std::clamp(static_cast<float>(d.bandwidth) / static_cast<float>(best), 0.0f, 1.0f);
    bar.color = ReleaseArt::RatingColor(10.0f * bar.fill);
    BarRow(Cap("bandwidth") + ": " + BandwidthText(d.bandwidth), bar, width);
  }
}

}  // namespace ProductCard
