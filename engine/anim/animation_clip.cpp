/*
 * Samples keyed curves at a given time and builds clips out of curves, sprite keys and events.
 * Both Evaluate methods find their key by binary search, so keys must be in ascending time; the
 * curve factories and Add methods store them in the order given. Only AddEvent sorts what it
 * receives. The Add methods return the clip so that calls can be chained.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace engine {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (!(time > keys.front().time)) return keys.front().value;  // NaN too: no key lies after it
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key later than time. The checks above leave time strictly between the first
  // and last keys, so both next and the key before it exist.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  auto prev = next - 1;
  if (stepped) return prev->value;
  const float span = next->time - prev->time;
  if (span <= 0.0f) return next->value;
  // Between keys (0, 10) and (2, 20), time 0.5 gives u 0.25 and the value 12.5.
  const float u = (time - prev->time) / span;
  return prev->value + (next->value - prev->value) * u;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve{{{timeStart, valueStart}, {timeEnd, valueEnd}}, false};
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve{{{0.0f, value}}, false}; }

AnimationCurve AnimationCurve::Steps(std::vector<Keyframe> keys) { return AnimationCurve{std::move(keys), true}; }

// Sprites are held, not blended: the latest key at or before time wins. Before the first key its
// sprite already shows, and without keys the result is null.
SpritePtr SpriteCurveBinding::Evaluate(float time) const {
  if (keys.empty()) return nullptr;
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const SpriteKeyframe& k) { return t < k.time; });
  return next == keys.begin() ? keys.front().sprite : (next - 1)->sprite;
}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
  // The empty third field is the property name, which only AddFloatCurve fills in. Entries are
  // appended without looking for an existing curve on the same path and property.
  curves.push_back({std::move(path), property, {}, std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::AddFloatCurve(std::string path, std::string propertyName, AnimationCurve curve) {
  curves.push_back({std::move(path), AnimatedProperty::NamedFloat, std::move(propertyName), std::move(curve)});
  return *this;
}

AnimationClip& AnimationClip::AddSpriteCurve(std::string path, std::vector<SpriteKeyframe> keys) {
  spriteCurves.push_back({std::move(path), std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string function, OperationArg argument) {
  AnimationEvent e{time, std::move(function), std::move(argument)};
  // The new event goes after those with an equal time, so events at the same moment stay in the
  // order they were added.
  auto at = std::upper_bound(events.begin(), events.end(), time, [](float t, const AnimationEvent& x) { return t < x.time; });
  events.insert(at, std::move(e));
  return *this;
}

}  // namespace engine
