#pragma once
#include <functional>
#include <string>
#include <vector>

#include "content/maps/map_desc.h"
#include "engine/core/scene/scene_manager.h"
#include "game/delivery/road/map.h"
#include "game/delivery/road/map_detail.h"

namespace content::maps {

// The level detail templates a map scene serves (its Map's mapDetailPrefabs), asked for each
// time the scene is built, so that they may be registered after the build list.
using DetailTemplates = std::function<std::vector<engine::TemplateRef<game::MapDetail>>()>;

// The builder of the map scene `name`, from the map file built in under that name. The file is
// read and checked now (MapError when it does not check out); each load runs BuildMapScene.
engine::SceneBuilder MapSceneBuilder(const std::string& name, DetailTemplates details = {});
// The same for a map already read and checked (one a tool or a bench made).
engine::SceneBuilder MapSceneBuilder(MapDesc map, DetailTemplates details = {});

// A map scene's content: the map with its road network (BuildMap), then the check of the built
// network (CheckBuiltMap). On success the map gets its detail templates and is returned. Should
// the check fail, every problem is logged as an error and the map is removed again, so that the
// scene stays empty rather than half-built; the result is then none.
game::Map* BuildMapScene(const MapDesc& map, const DetailTemplates& details = {});

}  // namespace content::maps
