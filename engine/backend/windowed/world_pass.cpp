/*
 * Draws the 3D view of the cameras in turn: opaque meshes first as instanced groups, then
 * everything translucent sorted and blended over them. Draw decides which views can be seen at
 * all, renders the sun's shadow map once for all of them, clears the target and calls DrawCamera
 * per visible view. DrawCamera culls the scene, sets up the lit programs through UseLit and turns
 * sprites, lines, trails and particles into batch triangles through AddUnlit. The instance batch,
 * the vertex batch and the scratch lists are reused from view to view, so their contents hold for
 * one view only.
 */
#include "engine/backend/windowed/world_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/windowed/gl_program.h"
#include "engine/backend/windowed/mesh_cache.h"
#include "engine/backend/windowed/ribbon_builder.h"
#include "engine/backend/windowed/scene_collector.h"
#include "engine/backend/windowed/shadow_map.h"
#include "engine/backend/windowed/sprite_uv.h"
#include "engine/backend/windowed/texture_cache.h"
#include "engine/backend/windowed/vertex_batch.h"
#include "engine/core/object/game_object.h"
#include "engine/render/camera/camera.h"
#include "engine/render/light/light.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer/line_renderer.h"
#include "engine/render/renderer/sprite_renderer.h"
#include "engine/render/renderer/trail_renderer.h"
#include "engine/render/visibility/frustum.h"

namespace engine {

namespace {

constexpr int kParticleTextureSize = 32;

// A soft white disc for particle billboards.
GLuint MakeParticleTexture() {
  // Every texel is white and only alpha varies, so linear filtering cannot pull a dark rim into
  // the disc's edge.
  std::vector<uint8_t> rgba(kParticleTextureSize * kParticleTextureSize * 4, 255);
  for (int y = 0; y < kParticleTextureSize; ++y) {
    for (int x = 0; x < kParticleTextureSize; ++x) {
      // Texel centres mapped to -1..1: x = 0 gives -0.96875 and x = 31 gives 0.96875, so the disc
      // is symmetric.
      const float dx = (static_cast<float>(x) + 0.5f) / kParticleTextureSize * 2 - 1;
      const float dy = (static_cast<float>(y) + 0.5f) / kParticleTextureSize * 2 - 1;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
      // Squaring makes the falloff softer towards the rim: halfway out a is 0.5 and the stored
      // alpha 63. In the corners r exceeds 1 and the clamp gives 0.
      rgba[static_cast<size_t>((y * kParticleTextureSize + x) * 4 + 3)] = static_cast<uint8_t>(a * a * 255.0f);
    }
  }
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kParticleTextureSize, kParticleTextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               rgba.data());
  // Only level 0 is uploaded, and the default minifying filter expects mipmaps; without this line
  // the texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return id;
}

bool Seen(const Camera& camera, const Frustum& frustum, const Renderer& r) {
  return camera.cullingMask().Contains(r.gameObject()->layer()) && frustum.Intersects(r.bounds());
}

Color MaterialTint(const MaterialPtr& material) { return material ? material->color() : Color::white(); }

}  // namespace

// One entry of the back-to-front list. The sorting order decides first; distance, measured along
// the camera's forward axis, only breaks ties between equal orders.
struct WorldPass::Translucent {
  enum class Kind { Mesh, Sprite, Line, Trail, Particles } kind;
  size_t index;  // in the scene's list, or the mesh's draw in the instance batch
  int order;
  float distance;
};

WorldPass::WorldPass(TextureCache& textures, MeshCache& meshes, VertexBatch& batch, ShadowMap& shadows,
                     Programs programs)
    : textures_(textures), meshes_(meshes), batch_(batch), shadows_(shadows), programs_(programs) {
  // Creates a GL texture, so a context must be current when the pass is constructed, and again
  // when it is destroyed.
  particleTexture_ = MakeParticleTexture();
}

WorldPass::~WorldPass() { glDeleteTextures(1, &particleTexture_); }

// The order is fixed: particle update, choice of visible views, shadow map, clearTarget, then the
// cameras in the order of Camera::allCameras(), each followed by afterCamera. Either callback may
// be empty, and so may covered, in which case no view is skipped.
void WorldPass::Draw(const SceneContents& scene, float gameTime, int width, int height, const WorldLook& look,
                     const std::function<void()>& clearTarget, const std::function<void(const Camera&)>& afterCamera,
                     const std::function<bool(const Camera*)>& covered) {
  drawCalls_ = 0;
  particles_.Update(scene.particles, gameTime);
  const std::vector<Camera*> cameras = Camera::allCameras();
  if (cameras.empty()) {
    if (clearTarget) clearTarget();
    return;
  }

  // The cameras from `first` on are drawn; the view of `first` itself too unless its own canvases
  // cover it.
  size_t first = 0;
  bool firstViewShown = true;
  // Something drawn after all cameras hides the whole screen, so no camera is drawn and
  // afterCamera is not called; the target is still cleared.
  if (covered && covered(nullptr)) {
    first = cameras.size();
  } else if (covered) {
    // Searches from the last camera back, since the last cover hides everything before it. With
    // three cameras and a cover on the middle one, first is 1: camera 0 is skipped altogether,
    // camera 1 gets only its afterCamera call, and camera 2 is drawn in full.
    for (size_t i = cameras.size(); i-- > 0;) {
      if (!covered(cameras[i])) continue;
      first = i;
      firstViewShown = false;
      break;
    }
  }
  // False when the covering camera is the last one (2 + 1 < 3 fails with three cameras), which
  // also saves the shadow map.
  const bool anyView = first + (firstViewShown ? 0 : 1) < cameras.size();

  bool shadowed = false;
  if (anyView && scene.sun && scene.sun->shadows() != LightShadows::None && scene.sun->shadowStrength() > 0) {
    const Camera* main = Camera::main();
    // The caller's target is read here and bound again after the shadow map is rendered, so the
    // views land in it whichever framebuffer the map used.
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    // One map serves all the views. It is rendered for the main camera, or for the first camera
    // when there is no main one.
    shadows_.Render(*scene.sun, main ? *main : *cameras.front(), look.shadowDistance, scene.meshes, meshes_,
                    *programs_.depth);
    drawCalls_ += shadows_.drawCalls();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    shadowed = true;
  }
  if (clearTarget) clearTarget();
  for (size_t i = first; i < cameras.size(); ++i) {
    const Camera* camera = cameras[i];
    if (i != first || firstViewShown) {
      // Culling differs from camera to camera, so the instances of the previous view must not
      // carry over.
      instances_.Clear();
      DrawCamera(*camera, scene, gameTime, width, height, look, shadowed);
      drawCalls_ += instances_.drawCalls();
    }
    if (!afterCamera) continue;
    // DrawCamera leaves the viewport and scissor at the camera's rectangle, while afterCamera is
    // given the whole target.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    afterCamera(*camera);
  }
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
}

// Sets the uniforms and texture units shared by all lit draws of one view and returns the program
// pair for the instance batch to choose from. The uniforms are set on both programs because they
// belong to a program, not to the context.
InstanceBatch::Texturing WorldPass::UseLit(const Camera& camera, const SceneContents& scene, const WorldLook& look,
                                           bool shadowed) {
  const Light* sun = scene.sun;
  // 0 is without shadows, 1 hard, 2 soft. Draw sets shadowed only when there is a sun, which is
  // what makes the dereference valid.
  const int mode = !shadowed ? 0 : (sun->shadows() == LightShadows::Soft ? 2 : 1);
  const Matrix4x4 viewProj = camera.viewProjectionMatrix();
  const InstanceBatch::Texturing texturing{programs_.lit[mode][0], programs_.lit[mode][1], textures_.white()};
  // Textured last, so the untextured program is left in use.
  for (const GlProgram* lit : {texturing.textured, texturing.untextured}) {
    lit->Use();
    glUniformMatrix4fv(lit->Uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
    glUniformMatrix4fv(lit->Uniform("uLightViewProj"), 1, GL_FALSE, shadows_.lightViewProjection().m);
    glUniform1i(lit->Uniform("uTexture"), 0);
    glUniform1i(lit->Uniform("uShadowMap"), 1);
    if (sun) {
      const Vector3 toLight = -sun->transform()->forward();
      const Color c = sun->color() * sun->intensity();
      glUniform3f(lit->Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
      glUniform3f(lit->Uniform("uLightColor"), c.r, c.g, c.b);
      glUniform3f(lit->Uniform("uAmbient"), look.ambient.r, look.ambient.g, look.ambient.b);
    } else {
      // Without a sun the light is black and the ambient white, so look.ambient is not used.
      glUniform3f(lit->Uniform("uToLight"), 0, 1, 0);
      glUniform3f(lit->Uniform("uLightColor"), 0, 0, 0);
      glUniform3f(lit->Uniform("uAmbient"), 1, 1, 1);
    }
    glUniform1f(lit->Uniform("uShadowStrength"), sun ? std::clamp(sun->shadowStrength(), 0.0f, 1.0f) : 0.0f);
    glUniform1f(lit->Uniform("uShadowTexel"), 1.0f / static_cast<float>(shadows_.size()));
    // The offset grows with the world size of a shadow texel: a texel of 0.05 and a bias of 0.4
    // give 0.07, and a bias of 0 still gives one full texel.
    glUniform1f(lit->Uniform("uNormalOffset"), sun ? shadows_.worldTexel() * (1.0f + sun->shadowNormalBias()) : 0.0f);
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadows_.texture());
  // A sampler object overrides the texture's own parameters; binding 0 for the other modes brings
  // those back.
  glBindSampler(1, mode == 1 ? shadows_.hardSampler() : 0);
  // Unit 0 is made active again so that later texture binds do not replace the shadow map on unit
  // 1.
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, 0);
  return texturing;
}

// Only appends triangles to batch_; they reach the screen when DrawCamera flushes. Positions are
// put in world space here, so the unlit program needs just the view-projection matrix.
void WorldPass::AddUnlit(const Translucent& t, const Camera& camera, const SceneContents& scene, float gameTime) {
  const Vector3 eye = camera.transform()->position();
  const Vector3 view = camera.transform()->forward();
  switch (t.kind) {
    case Translucent::Kind::Sprite: {
      const SpriteRenderer& r = *scene.sprites[t.index];
      const SpritePtr sprite = r.sprite();
      if (!sprite) return;
      const Bounds local = r.localBounds();
      const Matrix4x4 m = r.transform()->localToWorldMatrix();
      const Vector3 lo = local.min(), hi = local.max();
      const Color c = r.color() * MaterialTint(r.sharedMaterial());
      // Flipping swaps the texture coordinates and leaves the corners in place: with flipX the
      // left edge reads u = 1 and the right edge u = 0.
      const float u0 = r.flipX() ? 1.0f : 0.0f, u1 = 1.0f - u0;
      const float v0 = r.flipY() ? 1.0f : 0.0f, v1 = 1.0f - v0;
      const GLuint tex = textures_.Get(sprite->texture).id;
      batch_.AddQuad(BatchVertex::Make(m.MultiplyPoint3x4({lo.x, lo.y, 0}), SpriteTexCoord(sprite.get(), {u0, v0}), c),
                     BatchVertex::Make(m.MultiplyPoint3x4({lo.x, hi.y, 0}), SpriteTexCoord(sprite.get(), {u0, v1}), c),
                     BatchVertex::Make(m.MultiplyPoint3x4({hi.x, hi.y, 0}), SpriteTexCoord(sprite.get(), {u1, v1}), c),
                     BatchVertex::Make(m.MultiplyPoint3x4({hi.x, lo.y, 0}), SpriteTexCoord(sprite.get(), {u1, v0}), c),
                     tex);
      break;
    }
    case Translucent::Kind::Line: {
      const LineRenderer& r = *scene.lines[t.index];
      const int n = r.positionCount();
      std::vector<RibbonPoint> points(static_cast<size_t>(n));
      float total = 0;
      std::vector<float> along(static_cast<size_t>(n), 0.0f);
      for (int i = 0; i < n; ++i) {
        points[static_cast<size_t>(i)].position = r.WorldPosition(i);
        if (i > 0) {
          total +=
              Vector3::Distance(points[static_cast<size_t>(i - 1)].position, points[static_cast<size_t>(i)].position);
          along[static_cast<size_t>(i)] = total;
        }
      }
      const Color tint = MaterialTint(r.sharedMaterial());
      for (size_t i = 0; i < points.size(); ++i) {
        // Width and colour follow the distance along the line, not the point's index. Points at
        // distances 0, 1 and 4 get f = 0, 0.25 and 1, so a width going from 1 to 3 is 1.5 at the
        // middle point. When all points coincide total is 0 and the start values are used.
        const float f = total > 0 ? along[i] / total : 0.0f;
        points[i].width = r.startWidth() + (r.endWidth() - r.startWidth()) * f;
        points[i].color = Color::LerpUnclamped(r.startColor(), r.endColor(), f) * tint;
      }
      const GLuint tex = textures_.Get(r.sharedMaterial() ? r.sharedMaterial()->mainTexture() : nullptr).id;
      AddRibbon(batch_, points, r.loop(), eye, view, camera.orthographic(), tex);
      break;
    }
    case Translucent::Kind::Trail: {
      const TrailRenderer& r = *scene.trails[t.index];
      // Head first: the object's own position, then the recorded points from newest to oldest.
      std::vector<RibbonPoint> points;
      // The live position joins the trail to its object and makes one recorded point enough for a
      // segment. Being first, it gets the start width and colour, and the oldest point gets the
      // end ones.
      points.push_back({r.transform()->position()});
      for (int i = r.positionCount() - 1; i >= 0; --i) points.push_back({r.GetPosition(i)});
      float total = 0;
      std::vector<float> along(points.size(), 0.0f);
      for (size_t i = 1; i < points.size(); ++i) {
        total += Vector3::Distance(points[i - 1].position, points[i].position);
        along[i] = total;
      }
      const Color tint = MaterialTint(r.sharedMaterial());
      for (size_t i = 0; i < points.size(); ++i) {
        const float f = total > 0 ? along[i] / total : 0.0f;
        points[i].width = r.startWidth() + (r.endWidth() - r.startWidth()) * f;
        points[i].color = Color::LerpUnclamped(r.startColor(), r.endColor(), f) * tint;
      }
      const GLuint tex = textures_.Get(r.sharedMaterial() ? r.sharedMaterial()->mainTexture() : nullptr).id;
      AddRibbon(batch_, points, false, eye, view, camera.orthographic(), tex);
      break;
    }
    case Translucent::Kind::Particles: {
      particles_.ForEach(scene.particles[t.index], gameTime, scratch_);
      const Vector3 right = camera.transform()->right();
      const Vector3 up = camera.transform()->up();
      for (const ParticleVisuals::Drawn& p : scratch_) {
        // Half the size along the camera's right and up axes, so the quad is parallel to the view
        // plane: a size of 2 reaches 1 unit to each side of the centre.
        const Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        const Color c{1, 1, 1, p.alpha};
        batch_.AddQuad(BatchVertex::Make(p.position - r - u, {0, 0}, c),
                       BatchVertex::Make(p.position - r + u, {0, 1}, c),
                       BatchVertex::Make(p.position + r + u, {1, 1}, c),
                       BatchVertex::Make(p.position + r - u, {1, 0}, c), particleTexture_);
      }
      break;
    }
    // Meshes are drawn by the instance batch; DrawCamera does not pass them here.
    case Translucent::Kind::Mesh: break;
  }
}

void WorldPass::DrawCamera(const Camera& camera, const SceneContents& scene, float gameTime, int width, int height,
                           const WorldLook& look, bool shadowed) {
  const Rect px = camera.pixelRect();
  // The edges are rounded rather than the size, so neighbouring cameras meet without a gap or
  // overlap: in a 101-pixel target split in half, the left view ends and the right one starts at
  // 51. Clamping keeps the box inside the target.
  const int x0 = std::clamp(static_cast<int>(std::lround(px.x)), 0, width);
  const int y0 = std::clamp(static_cast<int>(std::lround(px.y)), 0, height);
  const int x1 = std::clamp(static_cast<int>(std::lround(px.xMax())), 0, width);
  const int y1 = std::clamp(static_cast<int>(std::lround(px.yMax())), 0, height);
  if (x1 <= x0 || y1 <= y0) return;
  glViewport(x0, y0, x1 - x0, y1 - y0);
  // glClear ignores the viewport but obeys the scissor box, so this is what keeps one camera's
  // clear out of another's area.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x0, y0, x1 - x0, y1 - y0);
  // With depth writes off, glClear would leave the depth buffer untouched.
  glDepthMask(GL_TRUE);
  switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox:
      glClearColor(look.sky.r, look.sky.g, look.sky.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::SolidColor: {
      const Color c = camera.backgroundColor();
      glClearColor(c.r, c.g, c.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    // Keeps the colours already drawn, so this view is layered over the earlier cameras' pictures.
    case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
  }

  const Matrix4x4 viewProj = camera.viewProjectionMatrix();
  const Frustum frustum = camera.frustum();
  const Vector3 eye = camera.transform()->position();
  const Vector3 forward = camera.transform()->forward();
  // Depth along the view direction, not straight-line distance; it is negative behind the camera.
  const auto depthOf = [&](Vector3 p) { return Vector3::Dot(p - eye, forward); };

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  const InstanceBatch::Texturing texturing = UseLit(camera, scene, look, shadowed);
  std::vector<Translucent>& later = later_;
  later.clear();
  for (const MeshItem& item : scene.meshes) {
    const Bounds bounds = item.renderer->bounds();
    if (!camera.cullingMask().Contains(item.layer) || !frustum.Intersects(bounds)) continue;
    const MeshCache::Entry mesh = meshes_.Get(item.mesh);
    if (!mesh.indexCount) continue;
    const TextureCache::Entry texture = textures_.Get(item.material ? item.material->mainTexture() : nullptr);
    const Color tint = MaterialTint(item.material);
    const InstanceBatch::Key key{mesh.vao, mesh.indexCount, texture.id};
    // Nearly opaque tints stay in the instanced path: an alpha of 0.9995 counts as opaque, 0.99
    // does not. A translucent texture sends even an opaque tint to the sorted list.
    if (tint.a < 0.999f || texture.translucent) {
      later.push_back({Translucent::Kind::Mesh, instances_.AddSingle(key, item.model, tint),
                       item.renderer->sortingOrder(), depthOf(bounds.center)});
    } else {
      instances_.Add(key, item.model, tint, depthOf(bounds.center));
    }
  }
  // Comes after the last Add and AddSingle and before the first draw, because the opaque groups
  // and the single translucent meshes share this batch.
  instances_.Upload();
  // Opaque meshes: one instanced draw per mesh and texture (the depth test sorts them out).
  instances_.DrawGroups(&texturing);

  for (size_t i = 0; i < scene.sprites.size(); ++i) {
    const SpriteRenderer& r = *scene.sprites[i];
    if (r.sprite() && Seen(camera, frustum, r))
      later.push_back({Translucent::Kind::Sprite, i, r.sortingOrder(), depthOf(r.bounds().center)});
  }
  for (size_t i = 0; i < scene.lines.size(); ++i) {
    const LineRenderer& r = *scene.lines[i];
    // A single point has no length to draw.
    if (r.positionCount() > 1 && Seen(camera, frustum, r))
      later.push_back({Translucent::Kind::Line, i, r.sortingOrder(), depthOf(r.bounds().center)});
  }
  for (size_t i = 0; i < scene.trails.size(); ++i) {
    const TrailRenderer& r = *scene.trails[i];
    if (r.positionCount() > 0 && Seen(camera, frustum, r))
      later.push_back({Translucent::Kind::Trail, i, r.sortingOrder(), depthOf(r.bounds().center)});
  }
  for (size_t i = 0; i < scene.particles.size(); ++i) {
    const ParticleSystem& ps = *scene.particles[i];
    // Particle systems are culled by layer alone, not by the frustum. Each is sorted as one unit
    // by its transform's position, with sorting order 0.
    if (camera.cullingMask().Contains(ps.gameObject()->layer())) {
      later.push_back({Translucent::Kind::Particles, i, 0, depthOf(ps.transform()->position())});
    }
  }
  if (later.empty()) return;
  // Lower orders come first, then the farther ones: order 0 at distance 5, order 0 at 9 and order
  // 1 at 20 are drawn as 9, 5, 20. Full ties keep the order of gathering: meshes, sprites, lines,
  // trails, particles.
  std::stable_sort(later.begin(), later.end(), [](const Translucent& a, const Translucent& b) {
    return a.order != b.order ? a.order < b.order : a.distance > b.distance;
  });

  // Translucent things, back to front; runs of unlit ones share one batch.
  glEnable(GL_BLEND);
  // Alpha has its own factors so that blending does not thin out the target: a source alpha of 0.5
  // over 1 stays 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The depth test stays on, so opaque meshes still hide what is behind them, but translucent
  // things do not hide one another.
  glDepthMask(GL_FALSE);
  // Ribbons, flipped sprites and translucent meshes are drawn from both sides.
  glDisable(GL_CULL_FACE);
  const auto flush = [&] {
    if (batch_.empty()) return;
    // The program is chosen at every flush because a mesh drawn in between uses a lit one. The
    // sprite sampler is bound only around the draw, so meshes keep their textures' own filtering.
    programs_.unlit->Use();
    glUniformMatrix4fv(programs_.unlit->Uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
    glUniform1i(programs_.unlit->Uniform("uTexture"), 0);
    glBindSampler(0, programs_.spriteSampler);
    batch_.Draw();
    glBindSampler(0, 0);
  };
  for (const Translucent& t : later) {
    if (t.kind == Translucent::Kind::Mesh) {
      // What was gathered so far lies behind this mesh in the sorted order and must be drawn
      // first. For sprite, sprite, mesh, sprite this makes two batches with the mesh between them.
      flush();
      instances_.DrawSingle(t.index, &texturing);
    } else {
      AddUnlit(t, camera, scene, gameTime);
    }
  }
  // Draws the unlit things gathered since the last mesh; without it they would stay in the batch
  // and appear in a later draw.
  flush();
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace engine
