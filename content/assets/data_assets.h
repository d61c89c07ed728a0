#pragma once
#include "engine/core/assets/data_asset.h"

namespace content {

// Names of the shared data assets.
inline constexpr const char* kMoneyData = "Money data";
inline constexpr const char* kDeliveryData = "Data";
inline constexpr const char* kUserData = "UserData";

// The wallet's preference keys.
inline constexpr const char* kCashPrefKey = "cash_balance";
inline constexpr const char* kCoinPrefKey = "coin_balance";

void RegisterDataAssets(engine::AssetRegistry& assets);

}  // namespace content
