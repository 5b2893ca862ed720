// Demo states of the game desktop for the screenshot gallery: a small
// company with two products in development and three on sale, then the
// add-apps list open, an app window open, or messages showing. Each call
// works on the live game screen's hub (after its start step) and advances
// the hub's own animations so that the picture shows the settled state.
#pragma once

class UIController;

namespace DesktopGallery {
// Readouts, developments and products on sale of the demo company.
void ShowDesktop(UIController& ui);
// The desktop with the add-apps list open.
void ShowAddApps(UIController& ui);
// The desktop with app `id` open in its window (the research app by default;
// an empty slot leaves the desktop as it is).
void ShowAppWindow(UIController& ui, int id = 1);
// The desktop with a plain notification, an app notification and an
// expense line showing.
void ShowNotification(UIController& ui);
}  // namespace DesktopGallery
