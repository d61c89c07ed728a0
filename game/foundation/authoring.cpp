/*
 * Builds objects, physics parts and simple visuals from code, each helper returning what it made
 * so that the caller can configure it further. Child and Shape make the object; KinematicBody and
 * Box add components to one that must already exist.
 */
#include "game/foundation/authoring.h"

#include "engine/render/mesh/mesh_filter.h"
#include "engine/render/renderer/mesh_renderer.h"

namespace game::authoring {

GameObject* Child(Transform* parent, const std::string& name, Vector3 localPosition) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(localPosition);
  return go;
}

Rigidbody* KinematicBody(GameObject* go) {
  auto* body = go->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  return body;
}

BoxCollider* Box(GameObject* go, Vector3 size, Vector3 center, bool trigger, bool enabled) {
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetCenter(center);
  box->SetIsTrigger(trigger);
  box->SetEnabled(enabled);
  return box;
}

// Each call makes a new material; to share one among shapes, keep the result and pass it to each.
MaterialPtr Paint(const std::string& name, Color color) {
  auto material = std::make_shared<Material>(name);
  material->SetColor(color);
  return material;
}

// The mesh pointer is moved into the filter, while the material is taken by reference and can
// serve several shapes.
GameObject* Shape(Transform* parent, const std::string& name, MeshPtr mesh, Vector3 localPosition, const MaterialPtr& material) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(localPosition);
  go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  return go;
}

}  // namespace game::authoring
