// The deals' gallery states; see deals_gallery.h.
#include "simulation/ui/deals_gallery.h"

#include <string>

#include "platform/routine.h"
#include "simulation/partnership_controller.h"
#include "state/data.h"
#include "state/ui/demo_save.h"

namespace DealsGallery {
namespace {

// The player's products that the rivals ask for.
void PrepareProducts() {
  const char* names[] = {"Falcon X200", "Falcon X300", "Vortex G5"};
  const int prices[] = {420, 560, 310};
  const int costs[] = {180, 250, 290};
  for (int n = 0; n < 3; ++n) {
    const std::string id = std::to_string(n);
    Data::SetString("CpuName" + id, names[n]);
    Data::SetInt("CpuPrice" + id, prices[n]);
    Data::SetInt("CpuProductionCost" + id, costs[n]);
    Data::SetFloat("CpuRating" + id, 7.5f);
  }
  DemoSave::AtLeast("CpuAmount", 3);
}

// The request's routine waits on a scheduler of the gallery's own: the
// picture shows the request as the rival waits for it.
Scheduler& Waiting() {
  static Scheduler scheduler;
  return scheduler;
}

Routine Ask(PartnershipController& c, int id, int64_t copies, float wanted, float minimum) {
  co_await c.RequestPartnership(4, 0, id, copies, wanted, minimum, false);
}

}  // namespace

void ShowRequest(PartnershipController& c) {
  PrepareProducts();
  Waiting().Start(Ask(c, 0, 120000, 0.82f, 0.93f));
}

void ShowConversation(PartnershipController& c) {
  ShowRequest(c);
  c.ConversationClick();
  c.OnConversationSliderChanged(380);
  c.ConfirmConversationOffer();
}

void ShowReport(PartnershipController& c) {
  PrepareProducts();
  const NegotiationsSettings automatic{true, false, 0.75f, 0.8f};
  for (int n = 0; n < 3; ++n) Data::SetString("CpuNegotiationSettings" + std::to_string(n), automatic.ToJson());
  Waiting().Start(Ask(c, 0, 90000, 0.9f, 1.0f));
  Waiting().Start(Ask(c, 1, 60000, 0.7f, 0.95f));
  // Priced before the cost rose: the counter-offer sells below it.
  Data::SetString("CpuNegotiationSettings2", NegotiationsSettings{true, false, 0.95f, 0.85f}.ToJson());
  Waiting().Start(Ask(c, 2, 40000, 0.94f, 0.95f));
  c.UpdateDealReports();
}

void ShowPartNegotiation(PartnershipController& c) {
  NewsComponent part;
  part.name = "Mvidia Ray 7";
  part.price = 540;
  part.add_values_arr.value = {480};
  part.rating = 9.1f;
  part.popularity = 85;
  if (Data::GetComponentsNumber(1, 2) == 0) Data::SetNewComponent(1, 2, 0, part);
  c.StartCreationConversation(1, 2, 0);
  c.CreationConversationSliderChanged(0.7f);
  c.ConfirmCreationOffer();
}

}  // namespace DealsGallery
