// The one-time haggle over the price of a rival's part in the designer: the
// player offers a share of the part's price and the rival takes it or not;
// the answer goes into the designer's contracts, from which the designer
// prices the part. See partnership_controller.h.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "designer/creation.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "simulation/partnership_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"

namespace {
constexpr int kGpu = 1;
}  // namespace

int32_t PartnershipController::CreationBasePrice(int officeID, const NewsComponent& component) {
  if (officeID == kGpu) {
    const std::vector<int32_t>& add = component.add_values_arr.value;
    return add.empty() ? component.price : add.front();
  }
  return component.price;
}

float PartnershipController::CreationThreshold(float R, float rating, int32_t popularity, int64_t fans) {
  // A company with more fans pays less, up to a quarter of the price.
  float F = Num::Pow(static_cast<float>(std::max<int64_t>(fans, 0)), 0.25f);
  F = std::clamp(std::isfinite(F) ? F : 0.0f, 0.0f, 25.0f);
  return R + rating / 100.0f + 0.85f + static_cast<float>(popularity) / 1000.0f - F / 100.0f;
}

void PartnershipController::StartCreationConversation(int officeID, int companyID, int id,
                                                      std::function<void(const std::string&)> appendPriceText) {
  _creatonOffice = officeID;
  _creationCompany = companyID;
  _creationID = id;
  _creationText = std::move(appendPriceText);
  _creationComponent = Data::GetNewComponent(officeID, companyID, id);
  _creationTitle =
      _creationComponent.name + "  |  " + CustomMath::Money(CreationBasePrice(officeID, _creationComponent));
  _creationResultText.clear();
  _creationOutcome = Outcome::None;
  _creationCloseShown = false;
  _creationSliderUsable = true;
  CreationConversationSliderChanged(_creationSliderValue);
  _creationConversationOpen = true;
}

void PartnershipController::CreationConversationSliderChanged(float share) {
  if (!std::isfinite(share)) share = kCreationSliderMax;
  // The slider moves in whole percent.
  _creationSliderValue = std::clamp(std::round(share * 100.0f) / 100.0f, kCreationSliderMin, kCreationSliderMax);
  const float B = static_cast<float>(CreationBasePrice(_creatonOffice, _creationComponent));
  _creationOfferText = LanguageController::GetCapString("your_offer") + ": " +
                       CustomMath::Money(Num::FloatToInt(_creationSliderValue * B)) + " (" +
                       std::to_string(Num::FloatToInt(_creationSliderValue * 100.0f)) + "%)";
}

void PartnershipController::ConfirmCreationOffer() {
  if (!_creationConversationOpen || !_creationSliderUsable) return;
  _creationSliderUsable = false;
  const float v = _creationSliderValue;
  const float T = CreationThreshold(Random::RangeInclusive(-0.1f, 0.1f), _creationComponent.rating,
                                    _creationComponent.popularity, Data::GetLong("Fans", 0));
  const ContractKey key{_creatonOffice, _creationCompany, _creationID};
  Creation* designer = Creation::Instance;
  if (v >= T) {
    _creationOutcome = Outcome::Accepted;
    if (designer) designer->Contracts.Set(key, v);
    _creationResultText = LanguageController::GetCapString("offer_accepted");
    const int32_t B = CreationBasePrice(_creatonOffice, _creationComponent);
    if (_creationText) _creationText(" (" + CustomMath::Money(Num::FloatToInt(v * static_cast<float>(B))) + ")");
    if (designer) designer->UpdateParametrs();
  } else {
    _creationOutcome = Outcome::Denied;
    // A refusal keeps a price agreed before; otherwise the full price stands.
    if (designer && !designer->Contracts.Contains(key)) designer->Contracts.Set(key, 1.0f);
    _creationResultText = LanguageController::GetCapString("offer_denied");
  }
  if (hooks.hidePartnershipButton) hooks.hidePartnershipButton();
  _creationCloseShown = true;
}

void PartnershipController::CloseCreationConversation() {
  _creationCloseShown = false;
  _creationConversationOpen = false;
  _creationText = {};
}
