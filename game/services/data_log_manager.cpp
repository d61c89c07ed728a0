#include "game/services/data_log_manager.h"

namespace game {

void DataLogManager::SendOndrelMoneyFlowLog(const std::string&, const std::string&, const std::string&,
                                            const std::string&, const std::string&, const std::string&) {
  if (!DBreference) return;
}

}  // namespace game
