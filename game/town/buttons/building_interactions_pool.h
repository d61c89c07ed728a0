#pragma once
#include <string>
#include <vector>

#include "game/base/static_instance.h"
#include "game/town/buttons/building_interactions_button.h"

namespace game {

// The pool of button groups, one per building, filled when the town loads. The building
// manager reaches it while it is being created, so the pool's object must be created first.
class BuildingInteractionsPool : public StaticInstance<BuildingInteractionsPool> {
 public:
  TemplateRef<BuildingInteractionsButton> pooledObject;  // the group's template
  std::vector<Ref<BuildingInteractionsButton>> pooledObjects;

  // A new list of `amount` inactive copies of the template under the pool's object, each keeping
  // the template's local placement.
  void InitPool(int amount);
  // The first group whose object is not active in the scene, or none.
  BuildingInteractionsButton* GetPooledObject();
  // The first group of that exact building id, or none.
  BuildingInteractionsButton* GetPooledObject(const std::string& id);
  void DeactivateAllPooledObjects();
};

}  // namespace game
