/*
 * Turns a click into a new block beside the clicked object. Update finds the hit, and Build chains
 * the steps: the hit point gives a side, the side gives a neighbouring cell, and a ray towards
 * that cell decides whether the block is made. Sides are worked out in the hit object's local
 * space, so its rotation is taken into account.
 */
#include "game/delivery/devtools/test_build_script.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera/camera.h"
#include "game/delivery/devtools/dev_log.h"
#include "game/delivery/devtools/test_spline_preview.h"

namespace game {

Vector3 TestBuildScript::SideOffset(SideEnum side) {
  switch (side) {
    case SideEnum::up: return {0, 1, 0};
    case SideEnum::down: return {0, -1, 0};
    case SideEnum::left: return {-1, 0, 0};
    case SideEnum::right: return {1, 0, 0};
    // Front is negative z here, and _GetSide uses the same sign; the two must stay in step or
    // blocks appear on the opposite side.
    case SideEnum::front: return {0, 0, -1};
    case SideEnum::back: return {0, 0, 1};
    case SideEnum::empty: break;
  }
  return {0, 0, 0};
}

std::string_view TestBuildScript::SideName(SideEnum side) {
  switch (side) {
    case SideEnum::up: return "Up";
    case SideEnum::down: return "Down";
    case SideEnum::left: return "Left";
    case SideEnum::right: return "Right";
    case SideEnum::front: return "Front";
    case SideEnum::back: return "Back";
    case SideEnum::empty: break;
  }
  return "";
}

TestBuildScript::SideEnum TestBuildScript::_GetSide(Vector3 hitPoint, const Transform& hitObject) {
  // Local coordinates let fixed limits of 0.5 stand for the faces of a unit cube centred on the
  // object, however it is turned or scaled.
  const Vector3 p = hitObject.InverseTransformPoint(hitPoint);
  SideEnum side = SideEnum::empty;
  // The order of the tests settles edges and corners: a local point (0.5, 0.5, 0) meets both the
  // up and right limits and counts as up.
  if (p.y >= 0.5f) side = SideEnum::up;
  else if (p.y <= -0.5f) side = SideEnum::down;
  else if (p.x <= -0.5f) side = SideEnum::left;
  else if (p.x >= 0.5f) side = SideEnum::right;
  else if (p.z >= 0.5f) side = SideEnum::back;
  else if (p.z <= -0.5f) side = SideEnum::front;
  if (side != SideEnum::empty) Debug::Log(SideName(side));
  return side;
}

Vector3 TestBuildScript::_GetSpawnPosWorld(SideEnum side, const Transform& hitObject) {
  // The offset is one local unit, so the object's scale stretches it: at a uniform scale of 2 the
  // cell centre lies two world units away.
  return hitObject.TransformPoint(SideOffset(side));
}

bool TestBuildScript::_CheckCanSpawn(Vector3 spawnPos, const Transform& hitObject) const {
  // Towards the cell: the spawn position taken as a direction would look wherever the world
  // origin happens to put it.
  const Vector3 origin = hitObject.position();
  const Vector3 direction = spawnPos - origin;
  RaycastHit hit;
  // Finding nothing within one unit counts as a free cell.
  if (!Physics::Raycast(origin, direction, hit, 1.0f, layerMask)) return true;
  Debug::DrawRay(origin, direction, Color::red());
  GameObject* other = hit.collider()->gameObject();
  Debug::Log("Did Hit GO = " + other->name());
  // Only an object with the block marker prevents building; any other hit is logged and the cell
  // still counts as free.
  if (other->GetComponent<TestBuildBlock>()) {
    Debug::Log("Can not spawn");
    return false;
  }
  return true;
}

void TestBuildScript::Start() {
  if (!blockGO) {
    DevLog::MissingField(*this, "TestBuildScript", "blockGO");
    // Disabling the component stops Update, so clicks do not reach Build without a template.
    SetEnabled(false);
  }
}

void TestBuildScript::Update() {
  if (!Input::GetMouseButtonDown(0)) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  const Vector2 pointer = Input::mousePosition();
  const Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
  RaycastHit hit;
  // This cast passes no layer mask; layerMask narrows only the cell check.
  if (!Physics::Raycast(ray.origin, ray.direction, hit)) return;
  const Transform* hitObject = hit.transform();
  Debug::Log("Hit GO = " + hitObject->gameObject()->name());
  Build(hit.point, *hitObject);
}

void TestBuildScript::Build(Vector3 hitPoint, const Transform& hitObject) {
  // The side is found first because the spawn position depends on it, and the position is then
  // used for both the check and the new block.
  const Vector3 spawnPos = _GetSpawnPosWorld(_GetSide(hitPoint, hitObject), hitObject);
  if (!_CheckCanSpawn(spawnPos, hitObject)) return;
  GameObject::Instantiate(blockGO, spawnPos, Quaternion::identity(), transform());
}

}  // namespace game
