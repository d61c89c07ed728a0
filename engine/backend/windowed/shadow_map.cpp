#include "engine/backend/windowed/shadow_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>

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
// The light's box is this much wider than the part of the view it must hold, and is kept while
// it holds that part and is at most kBoxLargest times as wide as needed.
constexpr float kBoxRoom = 1.15f;
constexpr float kBoxLargest = 1.4f;

bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m, b.m, sizeof(a.m)) == 0; }

bool SameCaster(const auto& a, const auto& b) { return a.mesh == b.mesh && SameMatrix(a.model, b.model); }

bool SameCasters(const auto& a, const auto& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].renderer != b[i].renderer || !SameCaster(a[i], b[i])) return false;
  }
  return true;
}

// Walks two lists sorted by renderer: `both(x, y)` for each renderer in both, `onlyA(x)` for the
// rest of `a`.
template <typename List, typename Both, typename OnlyA>
void Match(const List& a, const List& b, Both both, OnlyA onlyA) {
  size_t j = 0;
  for (const auto& x : a) {
    while (j < b.size() && std::less<const void*>()(b[j].renderer, x.renderer)) ++j;
    if (j < b.size() && b[j].renderer == x.renderer) {
      both(x, b[j]);
    } else {
      onlyA(x);
    }
  }
}

// A depth comparison lookup, through a texture's or a sampler's own setter.
template <typename Set>
void SetComparison(GLint filter, Set set) {
  set(GL_TEXTURE_MIN_FILTER, filter);
  set(GL_TEXTURE_MAG_FILTER, filter);
  set(GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  set(GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  set(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  set(GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
}

}  // namespace

void ShadowMap::MakeTarget(Target& target, int size) {
  if (!target.texture) glGenTextures(1, &target.texture);
  if (!target.framebuffer) glGenFramebuffers(1, &target.framebuffer);
  glBindTexture(GL_TEXTURE_2D, target.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
  SetComparison(GL_LINEAR, [](GLenum name, GLint value) { glTexParameteri(GL_TEXTURE_2D, name, value); });
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.texture, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::ShadowMap(int size) {
  glGenSamplers(1, &hardSampler_);
  SetComparison(GL_NEAREST, [this](GLenum name, GLint value) { glSamplerParameteri(hardSampler_, name, value); });
  Resize(size);
}

void ShadowMap::Resize(int size) {
  if (size == size_) return;
  size_ = size;
  MakeTarget(main_, size_);
  MakeTarget(still_, size_);
  lastValid_ = stillValid_ = mainValid_ = false;
}

int ShadowMap::SizeFor(int width, int height, int largest) {
  constexpr int kStep = 256, kSmallest = 512;
  const int longer = std::max(width, height);
  const int rounded = (longer + kStep - 1) / kStep * kStep;
  return std::clamp(rounded, kSmallest, std::max(kSmallest, largest));
}

ShadowMap::~ShadowMap() {
  glDeleteSamplers(1, &hardSampler_);
  for (const Target* t : {&main_, &still_}) {
    glDeleteFramebuffers(1, &t->framebuffer);
    glDeleteTextures(1, &t->texture);
  }
}

void ShadowMap::Draw(const Target& target, const Casters& list, bool clear, const GlProgram& depth) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, size_, size_);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (clear) glClear(GL_DEPTH_BUFFER_BIT);
  if (list.empty()) return;
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  depth.Use();
  glUniformMatrix4fv(depth.Uniform("uViewProj"), 1, GL_FALSE, viewProjection_.m);
  batch_.Clear();
  for (const Caster& c : list) batch_.Add(c.key, c.model, Color::white());
  batch_.Upload();
  batch_.DrawGroups(nullptr);
  drawCalls_ += batch_.drawCalls();
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::FitBox(const Matrix4x4& rotation, Vector3 lo, Vector3 hi) {
  const float needed = std::max(hi.x - lo.x, hi.y - lo.y);
  const float zLo = lo.z - kCasterReach;
  const Box& b = box_;
  const bool holds = b.size == size_ && SameMatrix(b.rotation, rotation) && lo.x >= b.x0 && hi.x <= b.x0 + b.extent &&
                     lo.y >= b.y0 && hi.y <= b.y0 + b.extent && zLo >= b.z0 && hi.z <= b.z1 &&
                     needed * kBoxLargest >= b.extent;
  if (holds) return;
  // A square box with room around what is needed, its corner on whole texels.
  const float extent = needed * kBoxRoom;
  const float texel = extent / static_cast<float>(size_);
  const float spare = (extent - needed) * 0.5f;
  const float cx = (lo.x + hi.x) * 0.5f, cy = (lo.y + hi.y) * 0.5f;
  box_ = {size_,
          rotation,
          std::floor((cx - extent * 0.5f) / texel) * texel,
          std::floor((cy - extent * 0.5f) / texel) * texel,
          extent,
          zLo - spare,
          hi.z + spare};
  worldTexel_ = texel;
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
  FitBox(rotation, lo, hi);
  const float x0 = box_.x0, y0 = box_.y0, extent = box_.extent, z0 = box_.z0;
  const Matrix4x4 view = Matrix4x4::Translate({0, 0, -z0}) * rotation;
  viewProjection_ = Matrix4x4::Ortho(x0, x0 + extent, y0, y0 + extent, 0.0f, box_.z1 - z0) * view;

  // The texels a caster's bounds fall on, with a texel to spare; none when they miss the light's
  // box: it casts onto nothing in view, and skipping it spares the vertex work of the whole level.
  const TexelRect whole{0, 0, size_, size_};
  const auto footprint = [&](const Bounds& b) -> std::optional<TexelRect> {
    const Vector3 c = rotation.MultiplyPoint3x4(b.center);
    Vector3 e;
    for (int row = 0; row < 3; ++row) {
      e[row] = std::abs(rotation(row, 0)) * b.extents.x + std::abs(rotation(row, 1)) * b.extents.y +
               std::abs(rotation(row, 2)) * b.extents.z;
    }
    if (c.x + e.x < x0 || c.x - e.x > x0 + extent || c.y + e.y < y0 || c.y - e.y > y0 + extent || c.z + e.z < z0 ||
        c.z - e.z > box_.z1) {
      return std::nullopt;
    }
    const auto texel = [&](float v, float origin, int more) {
      return std::clamp(static_cast<int>(std::floor((v - origin) / worldTexel_)) + more, 0, size_);
    };
    return TexelRect{texel(c.x - e.x, x0, -1), texel(c.y - e.y, y0, -1), texel(c.x + e.x, x0, 2),
                     texel(c.y + e.y, y0, 2)};
  };
  now_.clear();
  for (const MeshItem& item : casters) {
    if (item.material && item.material->color().a < 0.5f) continue;
    const std::optional<TexelRect> area = item.renderer ? footprint(item.renderer->bounds()) : whole;
    if (!area) continue;
    const MeshCache::Entry mesh = meshes.Get(item.mesh);
    if (!mesh.indexCount) continue;
    now_.push_back({item.renderer, mesh.serial, {mesh.vao, mesh.indexCount, 0}, item.model, *area});
  }
  std::stable_sort(now_.begin(), now_.end(),
                   [](const Caster& a, const Caster& b) { return std::less<const void*>()(a.renderer, b.renderer); });
  drawCalls_ = 0;
  const bool viewKept = lastValid_ && SameMatrix(viewProjection_, lastViewProjection_);

  // The still depth holds while the view does and each caster in it is where it was drawn.
  bool stillHolds = stillValid_ && SameMatrix(viewProjection_, stillViewProjection_);
  if (stillHolds) {
    size_t found = 0;
    Match(
        stillCasters_, now_, [&](const Caster& a, const Caster& b) { found += SameCaster(a, b); },
        [](const Caster&) {});
    stillHolds = found == stillCasters_.size();
  }
  if (!stillHolds && viewKept) {
    // Those that did not move since the last frame go into the still depth.
    stillCasters_.clear();
    Match(
        now_, last_,
        [&](const Caster& a, const Caster& b) {
          if (SameCaster(a, b)) stillCasters_.push_back(a);
        },
        [](const Caster&) {});
    stillViewProjection_ = viewProjection_;
    Draw(still_, stillCasters_, true, depth);
    stillValid_ = stillHolds = true;
    mainValid_ = false;
  }
  if (stillHolds) {
    moving_.clear();
    Match(
        now_, stillCasters_,
        [&](const Caster& a, const Caster& b) {
          if (!SameCaster(a, b)) moving_.push_back(a);
        },
        [&](const Caster& a) { moving_.push_back(a); });
    if (!mainValid_ || !SameCasters(moving_, movingDrawn_)) {
      // Back to the still depth where the moving casters were drawn (everywhere when the depth
      // holds something else), then the moving casters where they are now.
      glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, main_.framebuffer);
      glDisable(GL_SCISSOR_TEST);
      const auto restore = [](const TexelRect& r) {
        if (r.x1 <= r.x0 || r.y1 <= r.y0) return;
        glBlitFramebuffer(r.x0, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
      };
      if (mainValid_) {
        for (const Caster& c : movingDrawn_) restore(c.area);
      } else {
        restore(whole);
      }
      Draw(main_, moving_, false, depth);
      movingDrawn_.swap(moving_);
      mainValid_ = true;
    }
  } else {
    // The view moves: everything, every frame.
    stillValid_ = false;
    Draw(main_, now_, true, depth);
    mainValid_ = false;
  }
  last_.swap(now_);
  lastViewProjection_ = viewProjection_;
  lastValid_ = true;
}

}  // namespace engine
