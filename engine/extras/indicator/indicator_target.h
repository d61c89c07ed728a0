#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object/behaviour.h"
#include "engine/core/object/ref.h"
#include "engine/core/world/world_system.h"

namespace engine {

class World;

// Marks an object that an off-screen indicator points at, with how to show it. Targets count
// while enabled on an active object; IndicatorTarget::Enabled() lists them in the order they
// were (last) enabled.
class IndicatorTarget : public Behaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool needBoxIndicator() const { return needBoxIndicator_; }
  void SetNeedBoxIndicator(bool value) { needBoxIndicator_ = value; }
  bool needArrowIndicator() const { return needArrowIndicator_; }
  void SetNeedArrowIndicator(bool value) { needArrowIndicator_ = value; }
  bool needDistanceText() const { return needDistanceText_; }
  void SetNeedDistanceText(bool value) { needDistanceText_ = value; }

  // From the target's position to `point` (e.g. the camera's), in world units.
  float DistanceFrom(Vector3 point) const;

  // The current World's enabled targets, oldest enabling first.
  static std::vector<IndicatorTarget*> Enabled();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_ = Color::red();
  bool needBoxIndicator_ = true;
  bool needArrowIndicator_ = true;
  bool needDistanceText_ = true;
};

// The World's list behind IndicatorTarget::Enabled().
class IndicatorTargetRegistry : public WorldSystem {
 public:
  explicit IndicatorTargetRegistry(World&) {}
  std::vector<IndicatorTarget*> targets() const;
  // The first of targets(), without building the list.
  IndicatorTarget* first() const;
  void Add(IndicatorTarget& target);
  void Remove(IndicatorTarget& target);

 private:
  std::vector<Ref<IndicatorTarget>> targets_;
};

}  // namespace engine
