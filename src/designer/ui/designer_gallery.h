// Demo states of the designer for the screenshot gallery: a company that
// has researched a few processor characteristics, two rival processors on
// sale, and a processor "Falcon X200" under design, shown on the name page,
// a characteristics page, a look page and the price page. Each call runs the
// designer's own operations (as the buttons do) on the loaded save slot; the
// component database should be loaded.
#pragma once

#include <string>

class CreationApp;

namespace DesignerGallery {

// Unlocks the processor and graphics-card offices, researches some levels
// and puts rival processors on the market; safe to call more than once.
void PrepareDemo();
// The name page with the demo name typed in.
void ShowNamePage(CreationApp& app);
// The second characteristics page of the demo processor.
void ShowCharacteristicsPage(CreationApp& app);
// The processor's second look page (box), with a recoloured box.
void ShowDesignPage(CreationApp& app);
// The price page at 1.6 times the production cost.
void ShowPricePage(CreationApp& app);
// The part picker of a laptop (processor slot, heat limit) and of a PC (memory slot, module count).
void ShowLaptopParts(CreationApp& app);
void ShowPcParts(CreationApp& app);
// The operating-system path: the name panel of a new system, the boot-card
// look page with its desktop, the system requirements and the paid licence.
void ShowOsNamePage(CreationApp& app);
void ShowOsDesignPage(CreationApp& app);
void ShowOsRequirements(CreationApp& app);
void ShowOsPricePage(CreationApp& app);
// The demo processor with a chip look this profile has not unlocked (its
// padlock, its unlock row, and with `panel` the unlock panel open), or the
// same look once it has been bought.
void ShowLockedLook(CreationApp& app, bool panel);
void ShowUnlockedLook(CreationApp& app);
// Any of the designer's demo states by its gallery name ("designer-...");
// false for a name it does not know.
bool Show(CreationApp& app, const std::string& name);

}  // namespace DesignerGallery
