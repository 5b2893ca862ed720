// Fuzz target: a product's stored rating analysis ("<K>RatingAnalysis<n>").
// Reading it and building the analysis panel must never crash, hang or leak;
// an analysis that reads writes a text that reads back to the same analysis.
#include "fuzz_support.h"
#include "release/rating_analysis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  const std::optional<RatingAnalysisMap> map = RatingAnalysis::Parse(FuzzSupport::Text(data, size));
  if (!map) return 0;
  const std::optional<RatingAnalysisMap> again = RatingAnalysis::Parse(RatingAnalysis::ToString(*map));
  if (!again || !(*again == *map)) __builtin_trap();
  const RatingAnalysisPanel panel = RatingAnalysis::BuildPanel("Product", 100, 7.5f, *map);
  if (panel.rows.size() != map->size()) __builtin_trap();
  return 0;
}
