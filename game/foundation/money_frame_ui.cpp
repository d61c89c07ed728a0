/*
 * Paints the wallet's balances in Awake and again whenever the wallet raises its change event,
 * until OnDestroy unsubscribes; a second behaviour writes the version once.
 */
#include "game/foundation/money_frame_ui.h"

#include "game/foundation/number_format.h"

namespace game {

void MoneyFrameUI::Awake() {
  _rectTransform = GetComponent<RectTransform>();
  Refresh();
  if (m_moneyData) m_moneyData->OnMoneyChange.Add(this, &MoneyFrameUI::Refresh);
}

void MoneyFrameUI::OnDestroy() {
  if (m_moneyData) m_moneyData->OnMoneyChange.Remove(this, &MoneyFrameUI::Refresh);
}

void MoneyFrameUI::Refresh() {
  if (!m_moneyData) return;
  if (m_cashValue) m_cashValue->SetText(FormatN0(m_moneyData->cash));
  if (m_coinValue) m_coinValue->SetText(FormatN0(m_moneyData->coin));
  // Comes after both texts are set, so the layout is measured with the new strings.
  if (_rectTransform) LayoutRebuilder::ForceRebuildLayoutImmediate(_rectTransform.get());
}

void VersionDisplay::Awake() {
  if (auto* label = GetComponent<Text>()) label->SetText(Application::version());
}

}  // namespace game
