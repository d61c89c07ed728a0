/*
 * Instantiates the persistent managers by name in a fixed order; one that can't be loaded or
 * created doesn't stop the rest.
 */
#include "game/foundation/bootstrapper.h"

#include "game/base/game_namespace.h"

namespace game {

void Bootstrapper::Execute() {
  for (const char* name : {"SoundManager", "AdsManager", "LevelManager", "DataLog"}) {
    const Template* tmpl = Resources::Load(name);
    if (!tmpl) continue;
    if (GameObject* go = Object::Instantiate(tmpl)) Object::DontDestroyOnLoad(go);
  }
}

}  // namespace game
