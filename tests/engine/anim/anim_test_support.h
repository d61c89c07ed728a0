/*
 * Gives animator tests something to act on: components that record the events they receive or hold
 * the colour, sprite and named float a clip writes, and a helper that makes a bare clip. Tests add
 * them to the animated object or its children and read the plain public fields afterwards.
 */
#pragma once
// Components the animator tests drive: an event receiver, a graphic and named floats.
#include <string>
#include <vector>

#include "engine/anim/animated_float_properties.h"
#include "engine/anim/animator.h"
#include "engine/core/object/game_object.h"
#include "engine/core/object/graphic_properties.h"

namespace engine::anim_test {

class EventLog : public Behaviour {
 public:
  void Mark(int value) { marks.push_back(value); }
  void Ping() { ++pings; }
  const NamedOperations* Operations() const override {
    // Built once and shared by all instances, so the returned address stays valid.
    static const NamedOperations ops = NamedOperations::Of<EventLog>({
        {"Mark", &EventLog::Mark},
        {"Ping", &EventLog::Ping},
    });
    return &ops;
  }
  std::vector<int> marks;
  int pings = 0;
};

class FakeGraphic : public Behaviour, public ColorProperty, public SpriteProperty {
 public:
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  SpritePtr GetSprite() const override { return sprite; }
  void SetSprite(SpritePtr s) override { sprite = std::move(s); }
  Color color = Color::white();
  SpritePtr sprite;
};

class Door : public Behaviour, public AnimatedFloatProperties {
 public:
  bool GetAnimatedFloat(std::string_view name, float& value) const override {
    // False tells the caller that this component has no such float.
    if (name != "openness") return false;
    value = openness;
    return true;
  }
  bool SetAnimatedFloat(std::string_view name, float value) override {
    if (name != "openness") return false;
    openness = value;
    return true;
  }
  float openness = 0;
};

// Returned as AnimationClipPtr; tests that add events or curves cast the const away first.
inline AnimationClipPtr Clip(std::string name, float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->loop = loop;
  return clip;
}

}  // namespace engine::anim_test
