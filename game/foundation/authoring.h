#pragma once
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material/material.h"
#include "engine/render/mesh/mesh.h"
#include "game/base/game_namespace.h"

// Small builders for the templates and scenes that content (and test fixtures) author in code.
namespace game::authoring {

// A child object of `parent` at a local position.
GameObject* Child(Transform* parent, const std::string& name, Vector3 localPosition = {});
// A kinematic body without gravity: what moves by its transform yet reports contacts.
Rigidbody* KinematicBody(GameObject* go);
BoxCollider* Box(GameObject* go, Vector3 size, Vector3 center, bool trigger, bool enabled = true);
// A material of one colour.
MaterialPtr Paint(const std::string& name, Color color);
// A visible child: `mesh` drawn with `material`, centred at `localPosition`; no collider.
GameObject* Shape(Transform* parent, const std::string& name, MeshPtr mesh, Vector3 localPosition, const MaterialPtr& material);

}  // namespace game::authoring
