#pragma once
#include "engine/render/mesh/mesh_filter.h"
#include "game/base/game_namespace.h"

namespace game {

// Markers for the map builders' mesh clean-up: their work is done in the authoring tools, so in
// the game they only carry their fields.
class RenameToMeshFilterName : public Behaviour {
 public:
  Ref<MeshFilter> meshFilter;
};

class ReplaceMeshToPrefabs : public Behaviour {};

}  // namespace game
