#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets/sprite.h"
#include "engine/core/object/named_operations.h"

namespace engine {

// What a curve of a clip writes on the object it is bound to (the animator's object, or a
// descendant named by a relative path such as "body/arm").
enum class AnimatedProperty {
  LocalPositionX, LocalPositionY, LocalPositionZ,
  LocalEulerX, LocalEulerY, LocalEulerZ,  // degrees; unkeyed axes keep the object's current angles
  LocalScaleX, LocalScaleY, LocalScaleZ,
  Active,                          // the object's own active flag: on while the value is above 0.5
  ColorR, ColorG, ColorB, ColorA,  // of the object's first ColorProperty component
  NamedFloat,                      // a float a component publishes by name (AnimatedFloatProperties)
};

struct Keyframe {
  float time = 0;
  float value = 0;
};

// Keys in time order. Linear between keys, or stepped (each key holds until the next). Before
// the first key (and at a NaN time) it reads the first value, after the last key the last value.
struct AnimationCurve {
  std::vector<Keyframe> keys;
  bool stepped = false;

  float Evaluate(float time) const;
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float value);
  static AnimationCurve Steps(std::vector<Keyframe> keys);
};

struct CurveBinding {
  std::string path;          // relative to the animator's object; "" is the object itself
  AnimatedProperty property = AnimatedProperty::LocalPositionX;
  std::string propertyName;  // for NamedFloat
  AnimationCurve curve;
};

struct SpriteKeyframe {
  float time = 0;
  SpritePtr sprite;
};

// Sprite of the bound object's first SpriteProperty component; keys are always stepped.
struct SpriteCurveBinding {
  std::string path;
  std::vector<SpriteKeyframe> keys;  // in time order

  SpritePtr Evaluate(float time) const;
};

// At `time` seconds into the clip the animator sends `function` to its object's behaviours
// (GameObject::SendMessage), with `argument`.
struct AnimationEvent {
  float time = 0;
  std::string function;
  OperationArg argument;
};

// Keyed data that an animator state plays. Shared and immutable once built (AnimationClipPtr).
// Events are kept in time order by AddEvent.
struct AnimationClip {
  std::string name;
  float length = 0;  // seconds; 0 plays and ends at once
  bool loop = false;
  std::vector<CurveBinding> curves;
  std::vector<SpriteCurveBinding> spriteCurves;
  std::vector<AnimationEvent> events;

  AnimationClip& AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
  AnimationClip& AddFloatCurve(std::string path, std::string propertyName, AnimationCurve curve);
  AnimationClip& AddSpriteCurve(std::string path, std::vector<SpriteKeyframe> keys);
  AnimationClip& AddEvent(float time, std::string function, OperationArg argument = {});
};
using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
