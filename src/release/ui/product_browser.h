// The product browser's window: the kind buttons above the product's view
// (the card and its sections, product_view.h). Esc closes the innermost
// layer: the rating analysis, the booted system, full screen, and last the
// window itself.
#pragma once

#include "release/created_list.h"
#include "release/ui/product_view.h"
#include "shell/app.h"

class CreatedListApp : public App {
 public:
  explicit CreatedListApp(CreatedList& list);

  void Start() override;
  void Open() override;
  void Close() override {}
  void Draw() override;

  CreatedList& List() { return list_; }
  // The device view: the game screen lets the in-game system draw into it.
  DeviceView& Device() { return view_.Device(); }
  // The product's look on the card (the gallery turns a laptop's view).
  ComponentDesigns& CardLook() { return view_.CardLook(); }
  const GraphChartController& Chart() const { return view_.Chart(); }
  bool AnalysisOpen() const { return view_.AnalysisOpen(); }
  using Requirements = ProductView::Requirements;
  static Requirements RequirementsOf(const std::vector<int32_t>& levels, int year) {
    return ProductView::RequirementsOf(levels, year);
  }
  const std::vector<GameTestingUtility::GameTestResult>& ShownGameTests() const { return view_.ShownGameTests(); }

 private:
  CreatedList& list_;
  ProductView view_;
};
