/*
 * Resolves a clip's curves to live objects once, so that playing the clip is a walk over
 * ready-made lists. Bind looks up paths and components and sorts the curves into tracks by the
 * kind of thing they drive; Apply evaluates those tracks at a given time and writes the results.
 * The tracks point straight into the clip, which clip_ keeps alive, and hold their targets through
 * Refs that Apply tests before writing. The binding counter lets an Apply in progress notice that
 * a callback has bound or cleared the pose.
 */
#include "engine/anim/detail/clip_pose.h"

#include "engine/anim/animated_float_properties.h"
#include "engine/core/object/game_object.h"
#include "engine/core/object/graphic_properties.h"

namespace engine::detail {
namespace {

GameObject* Resolve(GameObject& root, const std::string& path) {
  if (path.empty()) return &root;
  Transform* t = root.transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

// Finds the track whose `field` equals `key`, or appends one, so that curves for the same target
// share a single read and write in Apply. The reference is good until the next append to `tracks`.
template <class Track, class Key>
Track& TrackFor(std::vector<Track>& tracks, const Key& key, Key Track::*field) {
  for (auto& t : tracks) {
    if (t.*field == key) return t;
  }
  tracks.emplace_back();
  tracks.back().*field = key;
  return tracks.back();
}

}  // namespace

void ClipPose::Clear() {
  ++binding_;
  clip_.reset();
  transforms_.clear();
  colors_.clear();
  floats_.clear();
  sprites_.clear();
  actives_.clear();
}

// The clip comes by value, so it survives the Clear even when it is the one already bound. A null
// clip leaves an empty pose.
void ClipPose::Bind(AnimationClipPtr clip, GameObject& root) {
  Clear();
  clip_ = std::move(clip);
  if (!clip_) return;
  for (const CurveBinding& c : clip_->curves) {
    GameObject* target = Resolve(root, c.path);
    if (!target) continue;
    const auto p = c.property;
    // These range tests and the `% 3` rely on the enum's order: position, euler and scale in X, Y,
    // Z triples starting at a multiple of 3. Counted from 0, LocalEulerY would be 4, giving axis
    // 1. A second curve for the same axis replaces the first.
    if (p <= AnimatedProperty::LocalScaleZ) {
      auto& track = TrackFor(transforms_, Ref<Transform>(target->transform()), &TransformTrack::transform);
      const int axis = static_cast<int>(p) % 3;
      if (p <= AnimatedProperty::LocalPositionZ) {
        track.position[axis] = &c.curve;
      } else if (p <= AnimatedProperty::LocalEulerZ) {
        track.euler[axis] = &c.curve;
      } else {
        track.scale[axis] = &c.curve;
      }
    } else if (p == AnimatedProperty::Active) {
      actives_.push_back({Ref<GameObject>(target), &c.curve});
    } else if (p == AnimatedProperty::NamedFloat) {
      // The first component that recognises the name takes the curve; the value read into `probe`
      // is not used. The track's name is a view of the string inside the clip.
      for (auto* props : target->GetComponents<AnimatedFloatProperties>()) {
        float probe = 0;
        if (!props->GetAnimatedFloat(c.propertyName, probe)) continue;
        floats_.push_back({Ref<Component>(dynamic_cast<Component*>(props)), props, c.propertyName, &c.curve});
        break;
      }
    } else if (auto* property = target->GetComponent<ColorProperty>()) {
      // The property pointer can't tell when its component dies, so a Ref to the same object as a
      // Component is kept beside it for Apply to test.
      Ref<Component> owner(dynamic_cast<Component*>(property));
      auto& track = TrackFor(colors_, owner, &ColorTrack::component);
      track.property = property;
      track.channel[static_cast<int>(p) - static_cast<int>(AnimatedProperty::ColorR)] = &c.curve;
    }
  }
  for (const SpriteCurveBinding& c : clip_->spriteCurves) {
    GameObject* target = Resolve(root, c.path);
    if (!target) continue;
    if (auto* property = target->GetComponent<SpriteProperty>()) {
      sprites_.push_back({Ref<Component>(dynamic_cast<Component*>(property)), property, &c});
    }
  }
}

void ClipPose::Apply(float time) const {
  for (const auto& track : transforms_) {
    Transform* t = track.transform.get();
    if (!t) continue;
    // Starts from the current vector and replaces just the axes that have a curve, so a clip that
    // moves only x leaves y and z as other code set them.
    auto write = [time](Vector3 v, const AnimationCurve* const (&curves)[3]) {
      for (int i = 0; i < 3; ++i) {
        if (curves[i]) v[i] = curves[i]->Evaluate(time);
      }
      return v;
    };
    if (track.position[0] || track.position[1] || track.position[2]) t->SetLocalPosition(write(t->localPosition(), track.position));
    if (track.euler[0] || track.euler[1] || track.euler[2]) t->SetLocalEulerAngles(write(t->localEulerAngles(), track.euler));
    if (track.scale[0] || track.scale[1] || track.scale[2]) t->SetLocalScale(write(t->localScale(), track.scale));
  }
  for (const auto& track : colors_) {
    if (!track.component) continue;
    Color c = track.property->GetColor();
    float* channels[4] = {&c.r, &c.g, &c.b, &c.a};
    for (int i = 0; i < 4; ++i) {
      if (track.channel[i]) *channels[i] = track.channel[i]->Evaluate(time);
    }
    track.property->SetColor(c);
  }
  for (const auto& track : floats_) {
    if (track.component) track.property->SetAnimatedFloat(track.name, track.curve->Evaluate(time));
  }
  for (const auto& track : sprites_) {
    if (!track.component) continue;
    SpritePtr sprite = track.curve->Evaluate(time);
    if (track.property->GetSprite() != sprite) track.property->SetSprite(std::move(sprite));
  }
  // Last: activation runs callbacks that may change anything, this pose included; the tracks and
  // the clip they point into are held until the pass ends.
  if (actives_.empty()) return;
  const AnimationClipPtr clip = clip_;
  const std::vector<ActiveTrack> actives = actives_;
  const uint64_t binding = binding_;
  for (const auto& track : actives) {
    GameObject* go = track.object.get();
    if (!go) continue;
    // A curve value of exactly 0.5 counts as off.
    const bool on = track.curve->Evaluate(time) > 0.5f;
    if (go->activeSelf() != on) go->SetActive(on);
    if (binding_ != binding) return;
  }
}

}  // namespace engine::detail
