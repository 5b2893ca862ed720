// The product browser's window; see product_browser.h.
#include "release/ui/product_browser.h"

#include <imgui.h>

#include "release/ui/release_art.h"
#include "shell/app_table.h"
#include "shell/ui_controller.h"
#include "ui_kit/widgets.h"

// Joins the list of products to the window that shows them. CreatedList holds the chosen product
// and its texts, ProductView draws them, and page turns come back to the list through the
// callbacks placed in the frame. Each draw shows either the notice for an empty list or the
// product's view, and an Esc that no inner layer used closes the window.
static_assert(CreatedList::kAppId == AppTable::kProductList, "the browser is the product list app");

CreatedListApp::CreatedListApp(CreatedList& list) : list_(list), view_(list) {
  appID = CreatedList::kAppId;
  appKey = "app_products";
}

void CreatedListApp::Start() {
  App::Start();
  list_.Start();
}

void CreatedListApp::Open() {
  // An analysis left over from the last visit would otherwise cover the window when it opens
  // again.
  view_.CloseAnalysis();
  list_.Open();
}

void CreatedListApp::Draw() {
  const ImVec2 o = ImGui::GetCursorScreenPos();
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  const ImVec2 end(o.x + avail.x, o.y + avail.y);
  bool escape = false;
  // With an analysis still open the view is drawn even for an empty list, since only
  // ProductView::Draw shows and closes it.
  if (list_.noComponents && !view_.AnalysisOpen()) {
    view_.DrawNoProducts(o, end);
    escape = Widgets::EscapePressed();
  } else {
    ProductView::Frame frame;
    frame.pageText = list_.pageText;
    frame.turnPage = [this](int step) { list_.SwitchPage(step); };
    frame.topHeight = ReleaseArt::S(64);
    frame.drawTop = [this](ImVec2 min, ImVec2 max) { view_.DrawKinds(min, max); };
    escape = view_.Draw(o, end, frame);
  }
  if (escape && UIController::Instance) UIController::Instance->CloseApp();
  // The view places its widgets at absolute positions, so the cursor goes back to the start and a
  // tiny item ends the layout there.
  ImGui::SetCursorScreenPos(o);
  ImGui::Dummy(ImVec2(1, 1));
}
