#include "content/assets/data_assets.h"

#include "game/delivery/delivery_data_transfer_obj.h"
#include "game/foundation/money_display_data.h"

namespace content {

void RegisterDataAssets(engine::AssetRegistry& assets) {
  assets.Register(kMoneyData, [] {
    auto money = std::make_unique<game::MoneyDisplayData>();
    money->cashPrefKey = kCashPrefKey;
    money->coinPrefKey = kCoinPrefKey;
    return money;
  });
  // The vehicle and driver tables are filled with the delivery content.
  assets.Register(kDeliveryData, [] { return std::make_unique<game::DeliveryDataTransferObj>(); });
}

}  // namespace content
