#pragma once
#include <string>
#include <vector>

#include "game/base/game_namespace.h"
#include "game/delivery/road/map_detail.h"
#include "game/delivery/road/road_path.h"
#include "game/delivery/road/way_detector.h"

namespace game {

// The root of a map scene: the road network (road pieces and their lane entries, found by
// wayID), the scene's lights, and one level detail template per level it serves. It sets the
// level up each time the level flow raises OnLevelChanged while the map scene is loaded.
class Map : public Behaviour {
 public:
  std::string mapName;  // not read by the code
  Ref<WayDetector> startWayDetector;  // the current level's start lane
  std::vector<Ref<WayDetector>> wayDetectors;  // filled by "Generate ID"
  std::vector<Ref<RoadPath>> roadPaths;        // filled by "Generate ID"
  // Scene Light Setting
  Color dayLightColor = Color::white();
  Color nightLightColor = Color::white();
  LayerMask lightTargetMask;
  Ref<Transform> mapDetailContainer;
  std::vector<TemplateRef<MapDetail>> mapDetailPrefabs;
  Ref<MapDetail> spawnedMapDetail;

  // The level set-up, in this order whatever each step finds: registers this map with the
  // delivery map manager, creates the level's detail, finds the start lane (which sets up the
  // run), marks a returning puzzle's customer and sets up the traffic.
  void _GameplaySetup();
  // Destroys the detail of an earlier set-up and creates the current level's: the last template
  // whose level matches, else the first. Then lights the scene for its day or night.
  void _SpawnMapDetail();
  // The first lane entry whose wayID is the detail's start id becomes startWayDetector and the
  // run is set up; with no match nothing changes and no run is set up.
  void _GetStartWayDetector();

  // Authoring, editor command "Generate ID": collects every road piece and lane entry on this
  // object and its active descendants and gives each its id; warns about each id that is not
  // unique.
  void _SetIndex();
  // Authoring, editor command "Set light": the night lighting on every light.
  void SetLightData();

  const NamedOperations* Operations() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Every light on this object or its active descendants: soft shadows of strength 0.5, no bias,
  // near plane 0.2, the day or night colour and lightTargetMask.
  void SetLightColor(bool isNight);
};

}  // namespace game
