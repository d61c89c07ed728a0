#include "engine/backend/windowed/shadow_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "engine/backend/windowed/gl_program.h"
#include "engine/backend/windowed/mesh_cache.h"
#include "engine/backend/windowed/scene_collector.h"
#include "engine/core/object/transform.h"
#include "engine/render/camera/camera.h"
#include "engine/render/light/light.h"
#include "engine/render/renderer/renderer.h"

namespace engine {

namespace {
constexpr float kCasterReach = 150.0f;  // how far up-light casters are looked for
}

ShadowMap::ShadowMap(int size) {
  glGenTextures(1, &texture_);
  glGenFramebuffers(1, &framebuffer_);
  glGenSamplers(1, &hardSampler_);
  glSamplerParameteri(hardSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(hardSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(hardSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(hardSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(hardSampler_, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glSamplerParameteri(hardSampler_, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  Resize(size);
}

void ShadowMap::Resize(int size) {
  if (size == size_) return;
  size_ = size;
  drawnValid_ = false;
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool ShadowMap::SameAsDrawn() const {
  const auto same = [](const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m, b.m, sizeof(a.m)) == 0; };
  if (now_.size() != drawn_.size() || !same(viewProjection_, drawnViewProjection_)) return false;
  for (size_t i = 0; i < now_.size(); ++i) {
    if (now_[i].mesh != drawn_[i].mesh || !same(now_[i].model, drawn_[i].model)) return false;
  }
  return true;
}

int ShadowMap::SizeFor(int width, int height, int largest) {
  constexpr int kStep = 256, kSmallest = 512;
  const int longer = std::max(width, height);
  const int rounded = (longer + kStep - 1) / kStep * kStep;
  return std::clamp(rounded, kSmallest, std::max(kSmallest, largest));
}

ShadowMap::~ShadowMap() {
  glDeleteSamplers(1, &hardSampler_);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

void ShadowMap::Render(const Light& light, const Camera& camera, float distance, const std::vector<MeshItem>& casters,
                       MeshCache& meshes, const GlProgram& depth) {
  const Matrix4x4 rotation = Matrix4x4::Rotate(Quaternion::Inverse(light.transform()->rotation()));
  const float nearZ = camera.nearClipPlane();
  const float farZ = std::max(nearZ + 0.01f, std::min(camera.farClipPlane(), distance));
  Vector3 lo{INFINITY, INFINITY, INFINITY}, hi{-INFINITY, -INFINITY, -INFINITY};
  for (float z : {nearZ, farZ}) {
    for (float x : {0.0f, 1.0f}) {
      for (float y : {0.0f, 1.0f}) {
        const Vector3 p = rotation.MultiplyPoint3x4(camera.ViewportToWorldPoint({x, y, z}));
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
      }
    }
  }
  // A square box snapped to whole texels.
  const float extent = std::max(hi.x - lo.x, hi.y - lo.y);
  worldTexel_ = extent / static_cast<float>(size_);
  const float cx = (lo.x + hi.x) * 0.5f, cy = (lo.y + hi.y) * 0.5f;
  const float x0 = std::floor((cx - extent * 0.5f) / worldTexel_) * worldTexel_;
  const float y0 = std::floor((cy - extent * 0.5f) / worldTexel_) * worldTexel_;
  const float z0 = lo.z - kCasterReach;
  const Matrix4x4 view = Matrix4x4::Translate({0, 0, -z0}) * rotation;
  viewProjection_ = Matrix4x4::Ortho(x0, x0 + extent, y0, y0 + extent, 0.0f, hi.z - z0) * view;

  // A caster whose bounds miss the light's box casts onto nothing in view: skipping it spares the
  // vertex work of the whole level's meshes.
  const auto inBox = [&](const Bounds& b) {
    const Vector3 c = rotation.MultiplyPoint3x4(b.center);
    Vector3 e;
    for (int row = 0; row < 3; ++row) {
      e[row] = std::abs(rotation(row, 0)) * b.extents.x + std::abs(rotation(row, 1)) * b.extents.y +
               std::abs(rotation(row, 2)) * b.extents.z;
    }
    return c.x + e.x >= x0 && c.x - e.x <= x0 + extent && c.y + e.y >= y0 && c.y - e.y <= y0 + extent &&
           c.z + e.z >= z0 && c.z - e.z <= hi.z;
  };
  casters_.Clear();
  now_.clear();
  for (const MeshItem& item : casters) {
    if (item.material && item.material->color().a < 0.5f) continue;
    if (item.renderer && !inBox(item.renderer->bounds())) continue;
    const MeshCache::Entry mesh = meshes.Get(item.mesh);
    if (!mesh.indexCount) continue;
    casters_.Add({mesh.vao, mesh.indexCount, 0}, item.model, Color::white());
    now_.push_back({mesh.serial, item.model});
  }
  drawCalls_ = 0;
  if (drawnValid_ && SameAsDrawn()) return;
  drawn_.swap(now_);
  drawnViewProjection_ = viewProjection_;
  drawnValid_ = true;

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  depth.Use();
  glUniformMatrix4fv(depth.Uniform("uViewProj"), 1, GL_FALSE, viewProjection_.m);
  casters_.Upload();
  casters_.DrawGroups(nullptr);
  drawCalls_ = casters_.drawCalls();
  glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace engine
