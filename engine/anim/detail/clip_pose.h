#pragma once
// Engine-internal: a clip's curves bound to the objects below one animator.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/object/ref.h"

namespace engine {
class GameObject;
class Component;
class Transform;
class ColorProperty;
class SpriteProperty;
class AnimatedFloatProperties;
}  // namespace engine

namespace engine::detail {

class ClipPose {
 public:
  // Finds each curve's target below `root`; curves whose path, component or property is
  // missing are left out, as the editor's animation does.
  void Bind(AnimationClipPtr clip, GameObject& root);
  void Clear();
  // Writes every bound curve at `time` seconds into the clip (targets destroyed since are skipped).
  // Activation comes last and may run callbacks that bind or clear this pose: the rest of the old
  // pose is then left unwritten.
  void Apply(float time) const;
  // Bumped by every Bind and Clear.
  uint64_t binding() const { return binding_; }

 private:
  struct TransformTrack {
    Ref<Transform> transform;
    const AnimationCurve* position[3] = {};
    const AnimationCurve* euler[3] = {};
    const AnimationCurve* scale[3] = {};
  };
  struct ColorTrack {
    Ref<Component> component;
    ColorProperty* property = nullptr;
    const AnimationCurve* channel[4] = {};
  };
  struct FloatTrack {
    Ref<Component> component;
    AnimatedFloatProperties* property = nullptr;
    std::string_view name;
    const AnimationCurve* curve = nullptr;
  };
  struct SpriteTrack {
    Ref<Component> component;
    SpriteProperty* property = nullptr;
    const SpriteCurveBinding* curve = nullptr;
  };
  struct ActiveTrack {
    Ref<GameObject> object;
    const AnimationCurve* curve = nullptr;
  };

  AnimationClipPtr clip_;  // the tracks point into it
  uint64_t binding_ = 0;
  std::vector<TransformTrack> transforms_;
  std::vector<ColorTrack> colors_;
  std::vector<FloatTrack> floats_;
  std::vector<SpriteTrack> sprites_;
  std::vector<ActiveTrack> actives_;
};

}  // namespace engine::detail
