/*
 * Makes a set of button groups from one template and hands them out by scanning the list in order.
 * Nothing marks a group as taken: it is free while inactive, so a caller must activate the one it
 * gets before asking for another.
 */
#include "game/town/buttons/building_interactions_pool.h"

namespace game {

void BuildingInteractionsPool::InitPool(int amount) {
  pooledObjects.clear();
  if (!pooledObject) {
    Debug::LogError("BuildingInteractionsPool: no button group template");
    return;
  }
  for (int i = 0; i < amount; ++i) {
    GameObject* copy = Object::Instantiate(pooledObject.tmpl, transform());
    if (!copy) continue;
    auto* group = copy->GetComponent<BuildingInteractionsButton>();
    if (!group) {
      Debug::LogError("BuildingInteractionsPool: the template \"" + pooledObject.tmpl->name() +
                      "\" carries no BuildingInteractionsButton");
      // A copy without the component is dropped, so the list can be shorter than amount.
      Object::Destroy(copy);
      continue;
    }
    copy->SetActive(false);
    pooledObjects.emplace_back(group);
  }
}

BuildingInteractionsButton* BuildingInteractionsPool::GetPooledObject() {
  for (const Ref<BuildingInteractionsButton>& group : pooledObjects) {
    if (group && !group->Active()) return group.get();
  }
  return nullptr;
}

BuildingInteractionsButton* BuildingInteractionsPool::GetPooledObject(const std::string& id) {
  for (const Ref<BuildingInteractionsButton>& group : pooledObjects) {
    // Setup's id outlives Activate(false), so a hidden group is still found.
    if (group && group->m_buildingId == id) return group.get();
  }
  return nullptr;
}

void BuildingInteractionsPool::DeactivateAllPooledObjects() {
  for (const Ref<BuildingInteractionsButton>& group : pooledObjects) {
    if (group) group->Activate(false);
  }
}

}  // namespace game
