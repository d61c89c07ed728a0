#pragma once
#include <vector>

#include "sdk/purchasing/purchasing_store.h"

namespace content {

// The store's eight products: the coin packs' payouts and every product's USD price.
std::vector<sdk::ProductDefinition> StoreCatalogue();

}  // namespace content
