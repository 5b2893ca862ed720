// Demo state of the product browser for the screenshot gallery, the
// interface tests and the frame benchmark: a company with a processor on
// sale for twelve weeks (with its rating analysis), a graphics card, an
// operating system, a laptop built from the player's and a rival's parts and
// an all-in-one PC, and a rival's processor in the market catalogue.
#pragma once

class CreatedList;

namespace BrowserGallery {

// Writes the demo products into the loaded slot (a fresh one when none is
// loaded). Answers the processor's number.
int PrepareBrowserDemo();
// Opens `list` on the demo product of `kind` (0 processor, 1 graphics card,
// 6 system, 7 laptop, 9 PC) with `section` open.
void ShowSection(CreatedList& list, int kind, int section);
// Shows a device of the demo in look `variant`: the laptop (0 a silver
// large-screen one, 1 a graphite compact one), the PC (0 the all-in-one,
// 1 a standard tower with a window, 2 a mini PC) or the monitor (kind 8,
// 0 a thin-bordered one, 1 a plain one); `on` lights its screen past its
// boot picture, `fullScreen` shows it in full screen.
void ShowDevice(CreatedList& list, int kind, int variant, bool on, bool fullScreen);

}  // namespace BrowserGallery
