// Demo states of the random events for the screenshot gallery: a tax refund
// in the plain-event panel, and a data leak asking its four questions. Each
// forces its event through the engine's own draw on the loaded save slot.
#pragma once

class RandomEvents;

namespace EventsGallery {

void ShowPlainEvent(RandomEvents& e);
void ShowDilemma(RandomEvents& e);

}  // namespace EventsGallery
