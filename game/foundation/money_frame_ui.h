#pragma once
#include "engine/ui/ui.h"
#include "game/foundation/money_display_data.h"

namespace game {

// The money bar of a screen: shows the wallet's cash and coins and refreshes on every change.
class MoneyFrameUI : public Behaviour {
 public:
  Ref<MoneyDisplayData> m_moneyData;
  Ref<Text> m_coinValue;
  Ref<Text> m_cashValue;

  void Awake() override;
  void OnDestroy() override;
  void Refresh();

 private:
  Ref<RectTransform> _rectTransform;
};

// Shows the application's version on the label of its own object.
class VersionDisplay : public Behaviour {
 public:
  void Awake() override;
};

}  // namespace game
