#pragma once
#include <string_view>

#include "engine/core/assets/template.h"
#include "game/base/game_namespace.h"

namespace game {

// Builds blocks by clicking: a press of the primary button casts a ray from the main camera
// through the pointer; on a hit ("Hit GO = <name>") the side of the hit object that was clicked
// picks the cell next to it, and a block from blockGO is made there, unrotated, as a child of this
// object, unless a TestBuildBlock already fills that cell ("Can not spawn").
//
// The cell check casts a ray of length 1 on layerMask from the hit object's centre towards the
// cell. Without blockGO the script says so once and does nothing.
class TestBuildScript : public Behaviour {
 public:
  enum class SideEnum { empty = 0, up = 1, down = 2, left = 3, right = 4, front = 5, back = 6 };

  LayerMask layerMask = LayerMask::Everything();
  const Template* blockGO = nullptr;

  // The side of `hitObject` that `hitPoint` (world) lies on, in the object's local coordinates:
  // up for y ≥ 0.5, else down for y ≤ −0.5, left x ≤ −0.5, right x ≥ 0.5, back z ≥ 0.5,
  // front z ≤ −0.5, else empty. Logs the side's name ("Up", ..., nothing for empty).
  static SideEnum _GetSide(Vector3 hitPoint, const Transform& hitObject);
  // The centre of the cell on `side` of `hitObject`, in world coordinates (its own centre for empty).
  static Vector3 _GetSpawnPosWorld(SideEnum side, const Transform& hitObject);
  // Whether the cell at `spawnPos` next to `hitObject` is free of blocks; a hit is drawn as a red
  // debug ray and logged ("Did Hit GO = <name>").
  bool _CheckCanSpawn(Vector3 spawnPos, const Transform& hitObject) const;

  static Vector3 SideOffset(SideEnum side);
  static std::string_view SideName(SideEnum side);  // "" for empty

 protected:
  void Start() override;
  void Update() override;

 private:
  void Build(Vector3 hitPoint, const Transform& hitObject);
};

}  // namespace game
