#pragma once
#include <string>

#include "game/base/game_namespace.h"

namespace game {

// Where the wallet sends its money-flow records. The analytics manager, which sits above the
// foundation, is the writer: the newest one takes the place when it is created, as its Instance
// does, and a destroyed writer reads as none.
class MoneyFlowLog {
 public:
  virtual ~MoneyFlowLog() = default;

  virtual void SendOndrelMoneyFlowLog(const std::string& _flowType, const std::string& _moneyType,
                                      const std::string& _moneyValue, const std::string& _beforeValue,
                                      const std::string& _afterValue, const std::string& _actionId) = 0;

  // The current writer, or none.
  static MoneyFlowLog* Writer() { return writer_.get(); }

 protected:
  static void SetWriter(MoneyFlowLog* writer) { writer_ = writer; }

 private:
  static inline Ref<MoneyFlowLog> writer_;
};

}  // namespace game
