// Demo states of the companies app for the screenshot gallery and the
// interface tests: the rivals at their start values, a company with a few
// products of its own, one rival owned, one with products on the market,
// and a quarterly report waiting to be collected.
#pragma once

class CompaniesRating;

namespace CompaniesGallery {

// The rival whose page the gallery shows (it has products on the market).
inline constexpr int kShownRival = 0;
// The rival the demo company owns.
inline constexpr int kOwnedRival = 6;

// Fills the loaded slot (a fresh one when none is loaded).
void PrepareDemo();
// The page of kShownRival; with `products` its products list.
void ShowCompanyPage(CompaniesRating& rating, bool products);
// The offer panel on kShownRival.
void ShowOffer(CompaniesRating& rating);
// A quarter's end with kOwnedRival and one more rival owned: the report waits.
void PrepareReport(CompaniesRating& rating);

}  // namespace CompaniesGallery
