/*
 * Returns the store's fixed product table by value, for RegisterContent to hand to the purchasing
 * services at start-up.
 */
#include "content/assets/store_catalogue.h"

namespace content {

std::vector<sdk::ProductDefinition> StoreCatalogue() {
  using sdk::ProductType;
  // Only consumables carry a payout; the two non-consumables, item00 and item07, have 0 there.
  // Prices are text, not numbers to calculate with.
  return {
      {"com.ondrel.kerbsprint.item00", ProductType::NonConsumable, 0, "2.99"},
      {"com.ondrel.kerbsprint.item01", ProductType::Consumable, 80, "0.99"},
      {"com.ondrel.kerbsprint.item02", ProductType::Consumable, 180, "1.99"},
      {"com.ondrel.kerbsprint.item03", ProductType::Consumable, 300, "2.99"},
      {"com.ondrel.kerbsprint.item04", ProductType::Consumable, 500, "4.99"},
      {"com.ondrel.kerbsprint.item05", ProductType::Consumable, 1100, "9.99"},
      {"com.ondrel.kerbsprint.item06", ProductType::Consumable, 3000, "24.99"},
      {"com.ondrel.kerbsprint.item07", ProductType::NonConsumable, 0, "4.99"},
  };
}

}  // namespace content
