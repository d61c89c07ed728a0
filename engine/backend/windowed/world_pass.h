#pragma once
#include <functional>
#include <vector>

#include "engine/backend/windowed/gl.h"
#include "engine/backend/windowed/instance_batch.h"
#include "engine/backend/windowed/particle_visuals.h"
#include "engine/core/math/color.h"

namespace engine {

class Camera;
class GlProgram;
class MeshCache;
class ShadowMap;
class TextureCache;
class VertexBatch;
struct MeshItem;
struct SceneContents;

// How the 3D view looks where the scene itself says nothing.
struct WorldLook {
  Color ambient{0.42f, 0.44f, 0.50f, 1.0f};
  Color sky{0.55f, 0.73f, 0.92f, 1.0f};  // what a Skybox clear shows
  float shadowDistance = 40.0f;          // how far from the main camera shadows reach
};

// Draws the scene through every enabled camera, lowest depth first, into each camera's pixel
// rectangle: the camera's clear, then opaque meshes lit by the scene's directional light (with
// its shadow when the light casts one), then, back to front, translucent meshes, sprites, lines,
// trails and particle billboards. Opaque meshes are drawn as instances, one call per mesh and
// texture. A renderer is drawn by a camera whose culling mask holds its layer and whose view
// volume its bounds meet. Without a directional light meshes show their colours unlit. After each
// camera, `afterCamera` (when given) draws what goes with it, such as the canvases that camera
// renders, so that cameras of higher depth draw over them. `covered(camera)` (when given) says
// whether what goes with that camera (none: with no camera, after them all) covers the whole
// screen: the views drawn before it are then skipped.
class WorldPass {
 public:
  struct Programs {
    const GlProgram* lit[3][2];  // by shadow mode (none, hard, soft), then textured
    const GlProgram* unlit;
    const GlProgram* depth;
    GLuint spriteSampler;  // clamps, for everything drawn through the batch
  };
  WorldPass(TextureCache& textures, MeshCache& meshes, VertexBatch& batch, ShadowMap& shadows, Programs programs);
  ~WorldPass();

  // `clearTarget` (when given) is called once the shadow map is drawn, before the first view:
  // a software rasteriser then clears the target in the same pass as the views, not in one of its own.
  void Draw(const SceneContents& scene, float gameTime, int width, int height, const WorldLook& look,
            const std::function<void()>& clearTarget = {}, const std::function<void(const Camera&)>& afterCamera = {},
            const std::function<bool(const Camera*)>& covered = {});
  // Mesh draw calls of the last Draw, shadow pass included.
  int drawCalls() const { return drawCalls_; }

 private:
  struct Translucent;
  void DrawCamera(const Camera& camera, const SceneContents& scene, float gameTime, int width, int height,
                  const WorldLook& look, bool shadowed);
  // Sets up the lit programs for the camera and the scene's light; puts the untextured one in use.
  InstanceBatch::Texturing UseLit(const Camera& camera, const SceneContents& scene, const WorldLook& look,
                                  bool shadowed);
  void AddUnlit(const Translucent& t, const Camera& camera, const SceneContents& scene, float gameTime);

  TextureCache& textures_;
  MeshCache& meshes_;
  VertexBatch& batch_;
  ShadowMap& shadows_;
  Programs programs_;
  ParticleVisuals particles_;
  GLuint particleTexture_ = 0;
  InstanceBatch instances_;
  std::vector<Translucent> later_;
  std::vector<ParticleVisuals::Drawn> scratch_;
  int drawCalls_ = 0;
};

}  // namespace engine
