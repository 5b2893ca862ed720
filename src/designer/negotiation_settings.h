// How the company answers rivals who ask to buy one of its products as a part
// of their laptops and PCs: the record the designer edits on the price page
// and stores with each product, and which the purchase requests read back.
// The partnership code knows it as PartnershipController::NegotiationsSettings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct NegotiationsSettings {
  bool enabled = false;                     // requests are answered automatically
  bool denyAll = false;                     // with `enabled`: every request is refused
  float minimalAcceptedMult = 0.75f;        // accept a first offer of at least this share of the price
  float negotiationsRequestedMult = 0.75f;  // otherwise ask for this share instead
  bool operator==(const NegotiationsSettings&) const = default;

  // The stored form: one JSON object with the four members in this order.
  std::string ToJson() const;
  // Reads a stored text. An empty, absent or unreadable text (a damaged save)
  // means no settings, which is the same as settings switched off.
  static std::optional<NegotiationsSettings> FromJson(std::string_view text);
};

// The lowest share the two sliders offer for a product of `price` and
// `productionCost`: just above the cost (never below half the price), or 1
// for a product without a price, so that an accepted deal never sells a part
// below what it costs to make.
float NegotiationLowerBound(int price, int productionCost);
// The highest share the sliders offer: the full price.
inline constexpr float kNegotiationUpperBound = 1.0f;
// `settings` with both shares kept within the sliders' range for this price.
NegotiationsSettings ClampNegotiationsSettings(NegotiationsSettings settings, int price, int productionCost);
