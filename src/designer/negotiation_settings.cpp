// The negotiation-settings record and its stored JSON form.
#include "designer/negotiation_settings.h"

#include <algorithm>
#include <cmath>

#include "state/json_fields.h"

// Stores the negotiation settings as JSON, reads them back and bounds their shares. Reading
// rejects malformed members and non-finite shares but does not check their range;
// ClampNegotiationsSettings does that separately, since the range depends on the product's price
// and cost.
std::string NegotiationsSettings::ToJson() const {
  Json j = Json::object();
  j["enabled"] = enabled;
  j["denyAll"] = denyAll;
  j["minimalAcceptedMult"] = JsonFields::FloatValue(minimalAcceptedMult);
  j["negotiationsRequestedMult"] = JsonFields::FloatValue(negotiationsRequestedMult);
  return j.dump();
}

std::optional<NegotiationsSettings> NegotiationsSettings::FromJson(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
  Json j;
  std::string error;
  if (!JsonFields::ParseText(text, j, error) || !j.is_object()) return std::nullopt;
  NegotiationsSettings s;
  const auto read = [&](const char* name, auto& field) {
    auto it = j.find(name);
    // A missing member keeps its default; one that is present but cannot be read rejects the whole
    // text.
    return it == j.end() || ReadJson(*it, field, error, name);
  };
  if (!read("enabled", s.enabled) || !read("denyAll", s.denyAll) ||
      !read("minimalAcceptedMult", s.minimalAcceptedMult) ||
      !read("negotiationsRequestedMult", s.negotiationsRequestedMult))
    return std::nullopt;
  // A NaN would pass through std::clamp unchanged.
  if (!std::isfinite(s.minimalAcceptedMult) || !std::isfinite(s.negotiationsRequestedMult)) return std::nullopt;
  return s;
}

float NegotiationLowerBound(int price, int productionCost) {
  // Also guards the division below. At price 200, cost 120 gives 0.601, and cost 80 gives 0.401,
  // raised to 0.5.
  if (price <= 0) return 1.0f;
  return std::max(static_cast<float>(productionCost) / static_cast<float>(price) + 0.001f, 0.5f);
}

NegotiationsSettings ClampNegotiationsSettings(NegotiationsSettings settings, int price, int productionCost) {
  const float low = NegotiationLowerBound(price, productionCost);
  // Cost 250 at price 200 gives a low of 1.251; std::clamp requires high not to be below low, so
  // both become 1.251.
  const float high = std::max(kNegotiationUpperBound, low);
  settings.minimalAcceptedMult = std::clamp(settings.minimalAcceptedMult, low, high);
  settings.negotiationsRequestedMult = std::clamp(settings.negotiationsRequestedMult, low, high);
  return settings;
}
