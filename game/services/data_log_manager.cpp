#include "game/services/data_log_manager.h"

namespace game {

void DataLogManager::Awake() {
  StaticInstance<DataLogManager>::Awake();
  SetWriter(this);
}

void DataLogManager::SendOndrelMoneyFlowLog(const std::string&, const std::string&, const std::string&,
                                            const std::string&, const std::string&, const std::string&) {
  if (!DBreference) return;
}

Coroutine DataLogManager::SendOndrelRegisterLog() { co_return; }
Coroutine DataLogManager::SendOndrelLoginLog() { co_return; }
Coroutine DataLogManager::SendOndrelLogoutLog() { co_return; }
Coroutine DataLogManager::SendOndrelRechargeLog(const std::string&, const std::string&, const std::string&,
                                                const std::string&, const std::string&, const std::string&,
                                                const std::string&) {
  co_return;
}
Coroutine DataLogManager::SendOndrelItemFlowLog(const std::string&, const std::string&, const std::string&) {
  co_return;
}
Coroutine DataLogManager::SendOndrelBalanceSnapshotLog() { co_return; }
Coroutine DataLogManager::SendOndrelMissonLog(const std::string&, const std::string&) { co_return; }
Coroutine DataLogManager::SendOndrelLevelSumaryLog(int, const std::string&, const std::string&, const std::string&,
                                                   const std::string&, const std::string&, const std::string&,
                                                   const std::string&, const std::string&, const std::string&) {
  co_return;
}
Coroutine DataLogManager::SendOndrelAdvertisingRevenueLog(const std::string&, const std::string&) { co_return; }
Coroutine DataLogManager::SendOndrelAdvertisingPerformanceLog(const std::string&, const std::string&,
                                                              const std::string&) {
  co_return;
}

}  // namespace game
