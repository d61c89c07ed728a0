/*
 * Turns a transform and projection settings into matrices, a frustum and conversions between
 * world, viewport and screen points. The matrices are cached: each getter compares the current
 * inputs with those of the last build and rebuilds only on a difference, so setters just store
 * values. Screen conversions go through viewport space. Enabling and disabling report to the
 * current RenderSystem, whose list main() and allCameras() read.
 */
#include "engine/render/camera/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/api/application.h"
#include "engine/core/math/identical_bits.h"
#include "engine/core/math/mathf.h"
#include "engine/core/object/game_object.h"
#include "engine/core/object/transform.h"
#include "engine/render/visibility/render_system.h"

namespace engine {

// At 0 the tangent of the half angle would be 0, and towards 180 it grows without bound; the clamp
// keeps clear of both.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 1e-5f, 179.0f); }

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

// Rounds to nearest, halves upward: half of a 1001 pixel display is 500.5 and gives 501.
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  // Zero or a negative override means not set, so the pixel rect decides; a rect without height
  // gives 1.
  if (aspectOverride_ > 0) return aspectOverride_;
  const Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

// Bit for bit: -0 and NaN are told apart, so a kept matrix is the one these values give.
bool Camera::Same(const ProjectionKey& a, const ProjectionKey& b) {
  // With plain == on the floats, a NaN would never match itself and the matrix would be rebuilt on
  // every call.
  return a.orthographic == b.orthographic && IdenticalBits(a.fieldOfView, b.fieldOfView) &&
         IdenticalBits(a.orthographicSize, b.orthographicSize) && IdenticalBits(a.near, b.near) &&
         IdenticalBits(a.far, b.far) && IdenticalBits(a.aspect, b.aspect);
}

Matrix4x4 Camera::projectionMatrix() const {
  // aspect() is evaluated on every call, so a resized display is noticed without any setter being
  // called.
  const ProjectionKey key{orthographic_, fieldOfView_, orthographicSize_, near_, far_, aspect()};
  if (projectionKept_ && Same(key, projectionKey_)) return projection_;
  if (orthographic_) {
    const float h = orthographicSize_;
    // Size 5 with aspect 2 spans -10..10 across and -5..5 up.
    const float w = h * key.aspect;
    projection_ = Matrix4x4::Ortho(-w, w, -h, h, near_, far_);
  } else {
    projection_ = Matrix4x4::Perspective(fieldOfView_, key.aspect, near_, far_);
  }
  projectionKey_ = key;
  projectionKept_ = true;
  ++matricesMade_;
  return projection_;
}

void Camera::KeepPoseCurrent() const {
  const Transform* t = transform();
  const PoseKey key{t->GetInstanceID(), t->worldVersion()};
  if (key.transform == poseKey_.transform && key.version == poseKey_.version) return;
  // Unit scale keeps a scaled object from stretching the view, so view-space depth stays in world
  // units.
  cameraToWorld_ = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
  worldToCamera_ = cameraToWorld_.inverse();
  poseKey_ = key;
  ++matricesMade_;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  KeepPoseCurrent();
  return cameraToWorld_;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  KeepPoseCurrent();
  return worldToCamera_;
}

void Camera::KeepViewCurrent() const {
  (void)projectionMatrix();
  // Both refreshes must come before the comparison below, since either may raise matricesMade_.
  // The first call always builds: the first projection has raised the counter to at least 1, while
  // viewMadeAt_ starts at 0.
  KeepPoseCurrent();
  if (viewMadeAt_ == matricesMade_) return;
  viewProjection_ = projection_ * worldToCamera_;
  frustum_ = Frustum::FromMatrix(viewProjection_);
  viewMadeAt_ = matricesMade_;
}

Matrix4x4 Camera::viewProjectionMatrix() const {
  KeepViewCurrent();
  return viewProjection_;
}

// The reference is to the cached member, which a later call may overwrite; copy it to keep a
// snapshot.
const Frustum& Camera::frustum() const {
  KeepViewCurrent();
  return frustum_;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
  float w = clip.w;
  // A point in the camera's plane has no projection; nudge it so the result stays finite.
  if (std::fabs(w) < 1e-7f) w = w < 0 ? -1e-7f : 1e-7f;
  // Maps -1..1 to 0..1. The z is the view-space depth, not the clip one, which is what
  // ViewportToWorldPoint expects back.
  return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const float nx = viewport.x * 2.0f - 1.0f;
  const float ny = viewport.y * 2.0f - 1.0f;
  const float d = viewport.z;
  float halfH, halfW;
  if (orthographic_) {
    halfH = orthographicSize_;
  } else {
    // In perspective the visible half height grows with depth. With a 90 degree field of view,
    // aspect 2 and depth 10, halfH is 10 and halfW 20, so viewport x 0.75 (nx 0.5) lies 10 units
    // to the right.
    halfH = d * std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
  }
  halfW = halfH * aspect();
  return cameraToWorldMatrix().MultiplyPoint3x4({nx * halfW, ny * halfH, d});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect r = pixelRect();
  // A rect without width or height yields 0 on that axis instead of dividing by zero.
  return {r.width != 0 ? (screen.x - r.x) / r.width : 0.0f, r.height != 0 ? (screen.y - r.y) / r.height : 0.0f,
          screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, near_});
  // A second point one unit deeper gives the direction. In perspective the rays fan out; in
  // orthographic x and y do not depend on depth, so they all run along the camera's forward.
  const Vector3 further = ViewportToWorldPoint({viewport.x, viewport.y, near_ + 1.0f});
  return Ray(onNear, further - onNear);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Camera* Camera::main() {
  RenderSystem* system = RenderSystem::Current();
  if (!system) return nullptr;
  const std::vector<Camera*> cameras = system->enabledCameras();
  // Walks the list backwards so that the camera enabled last wins.
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    if ((*it)->CompareTag("MainCamera")) return *it;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  RenderSystem* system = RenderSystem::Current();
  if (!system) return {};
  std::vector<Camera*> cameras = system->enabledCameras();
  // The sort must be stable to keep enabling order among equal depths: A, B, C with depths 1, 0, 1
  // become B, A, C.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  return cameras;
}

void Camera::OnEnable() {
  // Without a current RenderSystem the camera is not registered.
  if (RenderSystem* system = RenderSystem::Current()) system->CameraEnabled(*this);
}

void Camera::OnDisable() {
  if (RenderSystem* system = RenderSystem::Current()) system->CameraDisabled(*this);
}

}  // namespace engine
