#pragma once
#include <string>

#include "game/foundation/static_instance.h"

namespace game {

class RealtimeDatabaseRef;

// The persistent analytics manager. Its company log writers write a record only when the
// database is available (DBreference set); otherwise they skip it without a trace.
class DataLogManager : public StaticInstance<DataLogManager> {
 public:
  // Set once the realtime database is ready; none until then.
  RealtimeDatabaseRef* DBreference = nullptr;

  // Attribution events; sent and forgotten. The attribution service comes with the services.
  virtual void SendLevelAchievedEvent(int /*level*/) {}
  virtual void SendAchievedLevelEvent(int /*level*/) {}
  virtual void SendGamePlaySelectionEvent(const std::string& /*mode*/) {}

  virtual void SendOndrelMoneyFlowLog(const std::string& _flowType, const std::string& _moneyType,
                              const std::string& _moneyValue, const std::string& _beforeValue,
                              const std::string& _afterValue, const std::string& _actionId);
};

}  // namespace game
