/*
 * Forwards taps on a building's three buttons to the town's event hub, and switches single buttons
 * or the whole group on and off. Setup has to run first, since without a hub the handlers raise
 * nothing.
 */
#include "game/town/buttons/building_interactions_button.h"

namespace game {

void BuildingInteractionsButton::Setup(const std::string& buildingId, MyTowerEventsController* eventController) {
  m_buildingId = buildingId;
  m_eventController = eventController;
}

void BuildingInteractionsButton::Activate(bool value) {
  if (gameObject()) gameObject()->SetActive(value);
}

bool BuildingInteractionsButton::Active() const { return gameObject() && gameObject()->activeInHierarchy(); }

void BuildingInteractionsButton::Show(const Ref<RectTransform>& button, bool visible) {
  if (button) button->gameObject()->SetActive(visible);
}

void BuildingInteractionsButton::UpdateView(bool canUnlock, bool canUpgrade, bool canCollect) {
  Show(m_unlockButton, canUnlock);
  // Collecting comes before upgrading: when both are possible, upgrade stays hidden.
  Show(m_upgradeButton, canUpgrade && !canCollect);
  Show(m_collectButton, canCollect);
}

void BuildingInteractionsButton::UnlockBuilding() {
  if (m_eventController) m_eventController->UnlockBuilding(m_buildingId);
}

void BuildingInteractionsButton::UpgradeBuilding() {
  if (m_eventController) m_eventController->UpgradeBuilding(m_buildingId);
}

void BuildingInteractionsButton::CollectMoney() {
  // Hidden first, so a listener that calls UpdateView during the event has the last word on the
  // button.
  Show(m_collectButton, false);
  if (m_eventController) m_eventController->CollectBuilding(m_buildingId);
}

}  // namespace game
