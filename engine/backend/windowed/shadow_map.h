#pragma once
#include <cstdint>
#include <vector>

#include "engine/backend/windowed/gl.h"
#include "engine/backend/windowed/instance_batch.h"
#include "engine/core/math/matrix4x4.h"

namespace engine {

class Camera;
class GlProgram;
class Light;
class MeshCache;
struct MeshItem;

// The depth of the scene as a directional light sees it. Its orthographic view is a box around
// the part of the camera's view volume nearer than `distance` (everything up-light of that part
// casts into it), with room to spare: the box stays put while that part stays inside it and
// fills enough of it, so a moving camera keeps the same light view for many frames (and shadows
// do not shimmer); a new box starts on whole texels.
// While the light view stays put, the casters that stood still are drawn once into a depth of
// their own; a frame then copies that back where the moving casters were and draws them where they
// are (a copy of the whole depth when it held something else), and a frame
// whose casters are all where they were keeps the last depth.
class ShadowMap {
 public:
  explicit ShadowMap(int size);
  // Re-makes the depth texture at `size` texels square when that differs.
  void Resize(int size);
  // A size for a view of width x height pixels: about one texel per pixel across the view's
  // longer side, rounded up to a multiple of 256, from 512 to `largest`.
  static int SizeFor(int width, int height, int largest);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Renders the casters with `depth` (leaves the framebuffer and viewport for the caller to
  // restore).
  void Render(const Light& light, const Camera& camera, float distance, const std::vector<MeshItem>& casters,
              MeshCache& meshes, const GlProgram& depth);

  GLuint texture() const { return main_.texture; }
  // Bound over the texture for hard shadows: the same comparison, nearest texel only (the
  // texture's own filtering compares four texels and blends them, for soft ones).
  GLuint hardSampler() const { return hardSampler_; }
  int size() const { return size_; }
  const Matrix4x4& lightViewProjection() const { return viewProjection_; }
  // World units one texel covers.
  float worldTexel() const { return worldTexel_; }
  // Of the last Render: 0 when it kept the last depth.
  int drawCalls() const { return drawCalls_; }

 private:
  struct TexelRect {
    int x0, y0, x1, y1;  // x1 and y1 past the last
  };
  struct Caster {
    const void* renderer;
    uint64_t mesh;
    InstanceBatch::Key key;
    Matrix4x4 model;
    TexelRect area;  // what its depth can cover
  };
  using Casters = std::vector<Caster>;
  struct Target {
    GLuint texture = 0;
    GLuint framebuffer = 0;
  };
  // The light's view, in the light's rotated space.
  struct Box {
    int size = 0;  // of the map it was fitted for; 0: none yet
    Matrix4x4 rotation;
    float x0 = 0, y0 = 0, extent = 0;
    float z0 = 0, z1 = 0;
  };
  static void MakeTarget(Target& target, int size);
  // Keeps box_ when it still holds the view's part between `lo` and `hi`, else fits a new one.
  void FitBox(const Matrix4x4& rotation, Vector3 lo, Vector3 hi);
  // Draws `list` into `target`'s depth, cleared first or not.
  void Draw(const Target& target, const Casters& list, bool clear, const GlProgram& depth);

  int size_ = 0;
  Target main_;   // what the lit pass samples
  Target still_;  // only the casters that stood still, for stillViewProjection_
  GLuint hardSampler_ = 0;
  Box box_;
  Matrix4x4 viewProjection_;
  float worldTexel_ = 0;

  InstanceBatch batch_;
  // Each sorted by renderer: this frame's casters, the last frame's, those in still_, and the
  // others as last drawn over them into main_.
  Casters now_, last_, stillCasters_, moving_, movingDrawn_;
  Matrix4x4 lastViewProjection_, stillViewProjection_;
  bool lastValid_ = false, stillValid_ = false, mainValid_ = false;
  int drawCalls_ = 0;
};

}  // namespace engine
