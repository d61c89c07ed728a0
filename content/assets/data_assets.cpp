#include "content/assets/data_assets.h"

#include "content/templates/vehicles.h"
#include "engine/core/world/world.h"
#include "game/foundation/money_display_data.h"
#include "game/services/user_data_scriptable_object.h"
#include "game/shared/delivery_data_transfer_obj.h"

namespace content {

void RegisterDataAssets(engine::AssetRegistry& assets) {
  assets.Register(kMoneyData, [] {
    auto money = std::make_unique<game::MoneyDisplayData>();
    money->cashPrefKey = kCashPrefKey;
    money->coinPrefKey = kCoinPrefKey;
    return money;
  });
  // Start-up fills it; every launch begins from these empty values.
  assets.Register(kUserData, [] { return std::make_unique<game::UserDataScriptableObject>(); });
  // Its tables point at the vehicle, driver and skin templates, looked up when it first loads.
  assets.Register(kDeliveryData, [] {
    auto record = std::make_unique<game::DeliveryDataTransferObj>();
    FillDeliveryTables(*record, engine::World::current()->templates());
    return record;
  });
}

}  // namespace content
