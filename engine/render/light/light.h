#pragma once
#include "engine/core/math/color.h"
#include "engine/core/object/behaviour.h"
#include "engine/core/object/layers.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

// A light's settings, for the backend to draw with. It shines along its object's forward
// (directional and spot lights). The headless backend only stores them.
class Light : public Behaviour {
 public:
  LightType type() const { return type_; }
  void SetType(LightType type) { type_ = type; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  // Reach of point and spot lights, in world units.
  float range() const { return range_; }
  void SetRange(float range) { range_ = range; }
  // Full cone angle of a spot light, in degrees.
  float spotAngle() const { return spotAngle_; }
  void SetSpotAngle(float degrees) { spotAngle_ = degrees; }
  LayerMask cullingMask() const { return cullingMask_; }
  void SetCullingMask(LayerMask mask) { cullingMask_ = mask; }

  LightShadows shadows() const { return shadows_; }
  void SetShadows(LightShadows shadows) { shadows_ = shadows; }
  float shadowStrength() const { return shadowStrength_; }
  void SetShadowStrength(float strength) { shadowStrength_ = strength; }
  float shadowBias() const { return shadowBias_; }
  void SetShadowBias(float bias) { shadowBias_ = bias; }
  float shadowNormalBias() const { return shadowNormalBias_; }
  void SetShadowNormalBias(float bias) { shadowNormalBias_ = bias; }
  float shadowNearPlane() const { return shadowNearPlane_; }
  void SetShadowNearPlane(float distance) { shadowNearPlane_ = distance; }

 private:
  LightType type_ = LightType::Point;
  Color color_ = Color::white();
  float intensity_ = 1.0f;
  float range_ = 10.0f;
  float spotAngle_ = 30.0f;
  LayerMask cullingMask_ = LayerMask::Everything();
  LightShadows shadows_ = LightShadows::None;
  float shadowStrength_ = 1.0f;
  float shadowBias_ = 0.05f;
  float shadowNormalBias_ = 0.4f;
  float shadowNearPlane_ = 0.2f;
};

}  // namespace engine
