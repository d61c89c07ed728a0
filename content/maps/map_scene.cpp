/*
 * Turns a map description into a scene builder that builds and checks the road network afresh on
 * each scene load.
 */
#include "content/maps/map_scene.h"

#include <memory>
#include <utility>

#include "content/maps/built_map_check.h"
#include "content/maps/map_loader.h"
#include "engine/core/log/debug.h"

namespace content::maps {

engine::SceneBuilder MapSceneBuilder(const std::string& name, DetailTemplates details) {
  return MapSceneBuilder(LoadEmbeddedMap(name), std::move(details));
}

engine::SceneBuilder MapSceneBuilder(MapDesc map, DetailTemplates details) {
  // Copies of the returned function share this one read-only description, which lives as long as
  // the last of them.
  auto kept = std::make_shared<const MapDesc>(std::move(map));
  return [kept, details = std::move(details)](engine::Scene&) { BuildMapScene(*kept, details); };
}

game::Map* BuildMapScene(const MapDesc& map, const DetailTemplates& details) {
  Problems problems;
  BuiltMap built = BuildMap(map, problems);
  CheckBuiltMap(map, built, problems);
  // Problems BuildMap adds count as well, since both steps write to the same list.
  if (!problems.empty()) {
    for (const Problem& problem : problems) engine::Debug::LogError(problem.text());
    engine::Object::DestroyImmediate(built.map->gameObject());
    return nullptr;
  }
  if (details) {
    for (const engine::TemplateRef<game::MapDetail>& detail : details()) built.map->mapDetailPrefabs.push_back(detail);
  }
  return built.map.get();
}

}  // namespace content::maps
