// Demo states of the deals with rivals for the screenshot gallery: a rival's
// purchase request for one of the company's processors, the conversation
// over its price with a counter-offer the rival took, the day's deals report
// with three automatic deals (one of them at a loss), and the designer's
// haggle over the price of a rival graphics card. Each call runs the
// controller's own operations on the loaded save slot.
#pragma once

class PartnershipController;

namespace DealsGallery {

// The request panel, waiting for the player's answer.
void ShowRequest(PartnershipController& c);
// The conversation after an accepted counter-offer.
void ShowConversation(PartnershipController& c);
// The deals report, open.
void ShowReport(PartnershipController& c);
// The part-price haggle, refused.
void ShowPartNegotiation(PartnershipController& c);

}  // namespace DealsGallery
