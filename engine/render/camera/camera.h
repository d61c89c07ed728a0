#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/ray.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object/behaviour.h"
#include "engine/core/object/layers.h"
#include "engine/render/visibility/frustum.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the world from its object's transform, looking along the object's forward (+z)
// with its up (+y); the object's scale is ignored.
//
// Spaces:
//   screen    pixels of the display (Screen::width() x Screen::height()), origin bottom-left,
//             y up; the camera covers pixelRect(), its normalized rect() scaled to the display;
//   viewport  0..1 across the camera's own rect, (0, 0) bottom-left;
//   the z of a screen or viewport point is the distance along the camera's view axis (its
//   forward) in world units: a point behind the camera has a negative z, and in perspective its
//   x and y come out mirrored through the centre (the projection divides by that depth).
// Matrices follow the core conventions (matrix4x4.h): view space looks along +z, clip space is
// OpenGL's.
class Camera : public Behaviour {
 public:
  // Projection. The field of view is vertical, in degrees; the orthographic size is half the
  // view's height in world units.
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool value) { orthographic_ = value; }
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);  // kept within (0, 179]
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }

  // Width over height of pixelRect(), unless set explicitly.
  float aspect() const;
  void SetAspect(float aspect) { aspectOverride_ = aspect; }
  void ResetAspect() { aspectOverride_ = 0; }

  // Normalized viewport on the display; defaults to the whole of it.
  Rect rect() const { return rect_; }
  void SetRect(Rect normalized) { rect_ = normalized; }
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  // Drawing order (lower first), the layers it sees, and how it clears; stored for the backend.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  LayerMask cullingMask() const { return cullingMask_; }
  void SetCullingMask(LayerMask mask) { cullingMask_ = mask; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }

  // Kept once worked out: each is worked out again only when the transform's world pose, or
  // what the projection is made of (the aspect included), changed since the last call.
  Matrix4x4 projectionMatrix() const;
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;
  // Projection x world-to-camera, and the view volume in world space it bounds, kept like the
  // matrices.
  Matrix4x4 viewProjectionMatrix() const;
  const Frustum& frustum() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // z of the argument is the distance along the view axis.
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the point; z of the argument is ignored.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // The most recently enabled of the enabled cameras tagged "MainCamera", or none.
  static Camera* main();
  // Every enabled camera of the current World, by depth, then in the order they were enabled.
  static std::vector<Camera*> allCameras();

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool orthographic_ = false;
  float fieldOfView_ = 60.0f;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  float aspectOverride_ = 0.0f;  // 0 = from the pixel rect
  Rect rect_{0, 0, 1, 1};
  float depth_ = 0.0f;
  LayerMask cullingMask_ = LayerMask::Everything();
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 0.0f};

  // What the kept matrices were worked out from.
  struct ProjectionKey {
    bool orthographic = false;
    float fieldOfView = 0, orthographicSize = 0, near = 0, far = 0, aspect = 0;
  };
  struct PoseKey {
    int64_t transform = -1;  // the transform's instance id: a replaced transform counts as moved
    uint64_t version = 0;
  };
  static bool Same(const ProjectionKey& a, const ProjectionKey& b);
  void KeepPoseCurrent() const;  // works the pose matrices out again if the pose moved
  void KeepViewCurrent() const;  // the same for the view-projection and the frustum
  mutable bool projectionKept_ = false;
  mutable ProjectionKey projectionKey_;
  mutable Matrix4x4 projection_;
  mutable PoseKey poseKey_;
  mutable Matrix4x4 cameraToWorld_;
  mutable Matrix4x4 worldToCamera_;
  mutable uint64_t matricesMade_ = 0;     // grows each time a kept matrix is worked out again
  mutable uint64_t viewMadeAt_ = 0;       // matricesMade_ when the two below were worked out
  mutable Matrix4x4 viewProjection_;
  mutable Frustum frustum_;
};

}  // namespace engine
