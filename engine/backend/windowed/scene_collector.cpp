/*
 * Gathers what a frame draws by walking each loaded scene from its roots down, parents before
 * children. Meshes are stored with their matrix, material and layer as they are at this moment,
 * while sprites, lines, trails and particle systems are stored as bare pointers, which are usable
 * only as long as the components live.
 */
#include "engine/backend/windowed/scene_collector.h"

#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/render/light/light.h"
#include "engine/render/mesh/mesh_filter.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer/line_renderer.h"
#include "engine/render/renderer/mesh_renderer.h"
#include "engine/render/renderer/skinned_mesh_renderer.h"
#include "engine/render/renderer/sprite_renderer.h"
#include "engine/render/renderer/trail_renderer.h"

namespace engine {

namespace {

// An inactive or dying object ends the walk here, so its whole subtree is left out.
void Visit(const GameObject& go, SceneContents& out, Light*& firstSun) {
  if (!go.activeSelf() || go.isBeingDestroyed()) return;
  for (const auto& owned : go.components()) {
    Component* c = owned.get();
    auto* behaviour = dynamic_cast<Behaviour*>(c);
    if (!behaviour || !behaviour->enabled()) continue;
    if (auto* mr = dynamic_cast<MeshRenderer*>(c)) {
      if (auto* filter = go.GetComponent<MeshFilter>(); filter && filter->sharedMesh()) {
        out.meshes.push_back({mr, filter->sharedMesh(), mr->sharedMaterial(), go.transform()->localToWorldMatrix(), go.layer()});
      }
    } else if (auto* smr = dynamic_cast<SkinnedMeshRenderer*>(c)) {
      if (smr->sharedMesh()) {
        out.meshes.push_back({smr, smr->sharedMesh(), smr->sharedMaterial(), go.transform()->localToWorldMatrix(), go.layer()});
      }
    } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) {
      out.sprites.push_back(sprite);
    } else if (auto* line = dynamic_cast<LineRenderer*>(c)) {
      out.lines.push_back(line);
    } else if (auto* trail = dynamic_cast<TrailRenderer*>(c)) {
      out.trails.push_back(trail);
    } else if (auto* particles = dynamic_cast<ParticleSystem*>(c)) {
      out.particles.push_back(particles);
    } else if (auto* light = dynamic_cast<Light*>(c); light && light->type() == LightType::Directional) {
      // The choice runs across all scenes: if light A has no shadows and a later light B has them,
      // firstSun is A but out.sun becomes B. A is used only if no light with shadows turns up.
      if (!firstSun) firstSun = light;
      if (!out.sun && light->shadows() != LightShadows::None) out.sun = light;
    }
  }
  for (const auto& child : go.children()) Visit(*child, out, firstSun);
}

}  // namespace

// Clearing the vectors keeps their capacity, so reusing one SceneContents saves allocations.
void SceneContents::Clear() {
  meshes.clear();
  sprites.clear();
  lines.clear();
  trails.clear();
  particles.clear();
  sun = nullptr;
}

void CollectScene(World& world, SceneContents& out) {
  out.Clear();
  Light* firstSun = nullptr;
  for (Scene* scene : world.scenes().LoadedScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) Visit(*root, out, firstSun);
  }
  if (!out.sun) out.sun = firstSun;
}

}  // namespace engine
