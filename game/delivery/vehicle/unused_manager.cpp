/*
 * Keeps out-of-use vehicles and drivers for reuse. Adding hides an object and re-parents it under
 * the pool; taking removes the entry from its list and returns the object as it is, so the caller
 * has to place, re-parent and activate it.
 */
#include "game/delivery/vehicle/unused_manager.h"

#include "game/delivery/following/delivery_movement.h"

namespace game {

namespace {
// Null entries are skipped and stay in the list. With ids a, b, b, a request for b takes the
// second entry and the next request the third.
template <class T, class IdOf>
T* TakeFirst(std::vector<Ref<T>>& pool, const std::string& id, IdOf idOf) {
  for (auto it = pool.begin(); it != pool.end(); ++it) {
    T* item = it->get();
    if (!item || idOf(*item) != id) continue;
    pool.erase(it);
    return item;
  }
  return nullptr;
}
}  // namespace

void UnusedManager::_AddVehicleToUnused(Vehicles* vehicles) {
  if (!vehicles) return;
  // The seated driver is looked up before the vehicle goes inactive, which would hide it.
  std::vector<Player*> seated;
  if (const DeliveryMovement* follower = vehicles->GetComponent<DeliveryMovement>(); follower && follower->playerContainer) {
    seated = follower->playerContainer->gameObject()->GetComponentsInChildren<Player>();
  }
  vehicles->gameObject()->SetActive(false);
  vehicles->transform()->SetParent(transform());
  // The driver leaves the vehicle for the pool itself, so either can be taken out without the
  // other.
  for (Player* player : seated) _AddPlayerToUnused(player);
  unusedVehicles.emplace_back(vehicles);
}

void UnusedManager::_AddPlayerToUnused(Player* player) {
  if (!player) return;
  player->gameObject()->SetActive(false);
  player->transform()->SetParent(transform());
  unusedPlayers.emplace_back(player);
}

Vehicles* UnusedManager::_GetVehicle(const std::string& vehiID) {
  return TakeFirst(unusedVehicles, vehiID, [](const Vehicles& v) { return v.vehicleID; });
}

Player* UnusedManager::_GetPlayer(const std::string& playerID) {
  return TakeFirst(unusedPlayers, playerID, [](const Player& p) { return p.playerID; });
}

}  // namespace game
