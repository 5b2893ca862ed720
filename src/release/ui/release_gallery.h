// Demo states for the screenshot gallery: a small company whose finished
// products are on the release screen, in the middle of a presentation, in
// the production run, at the end of the rating reveal, and on sale. Each
// call writes the products it needs into the loaded save slot (a fresh one
// when none is loaded) and drives the given screen objects to the state;
// draw them afterwards with PresentationScreen, SellingsView and SaleDialog.
#pragma once

class Presentation;
class CopiesPanel;
class SellingsPanel;

#include <string>

namespace ReleaseGallery {

// A slot to put demo products in (a fresh one when none is loaded), with a
// company name and money.
void EnsureSlot();
// Stores a product the way a finished design does and answers its number.
int StoreDemoProduct(int kind, const std::string& name, int price, int cost, int techRate);

// Three finished products on the selection page, two of them selected.
void PrepareSelectionDemo(Presentation& presentation);
// The tier page of a release of two products (presentations unlocked).
void PrepareTiersDemo(Presentation& presentation);
// The highlight page of a paid presentation, its product unveiled
// (`overview` true: the overview page with every stripe in place).
void PreparePresentationDemo(Presentation& presentation, bool overview = false);
// The production run of two products with their sliders set.
void PrepareProductionRunDemo(Presentation& presentation, CopiesPanel& copies);
// The rating reveal of a product with its four reviews and the total counted up.
void PrepareRevealDemo(Presentation& presentation, CopiesPanel& copies);
// The benchmarks panel after the reveal, the count-up finished.
void PrepareBenchmarksDemo(Presentation& presentation, CopiesPanel& copies);
// The market's news: rival presentations (one of three processors, a
// laptop built from rival parts, a graphics card and more), a presentation
// of the player's and a new memory type in the feed, the rivals' products in
// the catalogue and the benchmark rankings with the player's products in them.
void PrepareNewsDemo();
// Five products on sale with ten weeks of history, one discounted; with
// `saleDialog` the sale dialog is open on the best seller.
void PrepareSellingsDemo(SellingsPanel& sellings, bool saleDialog = false);

}  // namespace ReleaseGallery
