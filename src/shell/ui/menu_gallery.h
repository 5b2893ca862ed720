// Demo state of the main menu for the screenshot gallery: a profile of three
// save slots, one of them damaged, for the save-slot panel.
#pragma once

namespace MenuGallery {
// Founds the demo company "Nova Computing" in a new slot, as the new-game
// panel does.
void FoundCompany();
// Stores the three slots (a fresh company, a later copy of it, a slot whose
// text cannot be read) and checks the profile again, as a start would.
void PrepareSlots();
}  // namespace MenuGallery
