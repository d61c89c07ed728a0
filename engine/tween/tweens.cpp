/*
 * Builds tweens from small drivers and hands each, with a duration and a target, to the current
 * World's TweenSystem. Capture settles a driver's start and end values and Apply writes the value
 * for a progress k, so Capture has to run first. Position, scale, colour and alpha share To with
 * its getter and setter, while rotations have their own drivers because they blend as quaternions.
 */
#include "engine/tween/tweens.h"

#include <memory>

#include "engine/core/log/debug.h"
#include "engine/core/object/graphic_properties.h"
#include "engine/core/object/object.h"
#include "engine/tween/detail/tween_record.h"

namespace engine {
namespace {

// q or -q (the same rotation), whichever lies on the side of `reference`, so a finished tween
// compares equal to the rotation it was asked for.
Quaternion SameSideAs(Quaternion q, Quaternion reference) {
  // A negative dot product means opposite sides: (0, 0, 0, -1) against (0, 0, 0, 1) gives -1 and
  // comes back as (0, 0, 0, 1).
  return Quaternion::Dot(q, reference) < 0.0f ? Quaternion(-q.x, -q.y, -q.z, -q.w) : q;
}

// k is not clamped here, so an overshooting ease carries past the end: 10 to 20 at k = 1.1 gives
// 21.
template <class T>
T LerpValue(const T& a, const T& b, float k) {
  return a + (b - a) * k;
}

// A property read through a getter and written through a setter.
template <class T>
class PropertyDriver final : public detail::TweenDriver {
 public:
  PropertyDriver(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), to_(end) {}
  void Capture(bool relative) override {
    from_ = getter_();
    // A relative end is an offset until this point: start 3 and end 5 make 8. A second capture
    // would add the start again.
    if (relative) to_ = from_ + to_;
  }
  void Apply(float k) override { setter_(LerpValue(from_, to_, k)); }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T from_{};
  T to_;
};

// A float with an explicit start.
class ValueDriver final : public detail::TweenDriver {
 public:
  ValueDriver(float from, float to, std::function<void(float)> setter) : from_(from), to_(to), setter_(std::move(setter)) {}
  void Capture(bool relative) override {
    if (relative) to_ = from_ + to_;
  }
  void Apply(float k) override {
    // An empty setter is allowed: calling one would throw, so the step is skipped.
    if (setter_) setter_(from_ + (to_ - from_) * k);
  }

 private:
  float from_;
  float to_;
  std::function<void(float)> setter_;
};

class RotationDriver final : public detail::TweenDriver {
 public:
  RotationDriver(Transform* transform, Vector3 euler, bool local) : transform_(transform), euler_(euler), local_(local) {}
  void Capture(bool relative) override {
    from_ = local_ ? transform_->localRotation() : transform_->rotation();
    // The angles are kept until now because a relative end depends on the start. Multiplying on
    // the right turns about the start rotation's own axes.
    to_ = relative ? from_ * Quaternion::Euler(euler_) : Quaternion::Euler(euler_);
  }
  void Apply(float k) override {
    // The sign is matched at every step, since a slerp along the shorter way may finish on -to_.
    const Quaternion q = SameSideAs(Quaternion::SlerpUnclamped(from_, to_, k), to_);
    local_ ? transform_->SetLocalRotation(q) : transform_->SetRotation(q);
  }

 private:
  Transform* transform_;  // the tween's target: only applied while it lives
  Vector3 euler_;
  bool local_;
  Quaternion from_;
  Quaternion to_;
};

// Scales the angle instead of blending two end rotations, which could not tell 720 degrees from
// none. For 720, k = 0.25 is half a turn and k = 0.5 a full one.
class SpinDriver final : public detail::TweenDriver {
 public:
  SpinDriver(Transform* transform, Vector3 axis, float degrees, Space space)
      : transform_(transform), axis_(axis), degrees_(degrees), space_(space) {}
  void Capture(bool /*relative: always*/) override {
    from_ = space_ == Space::Self ? transform_->localRotation() : transform_->rotation();
  }
  void Apply(float k) override {
    const Quaternion turn = Quaternion::AngleAxis(degrees_ * k, axis_);
    if (space_ == Space::Self) {
      // The turn goes on the right for the object's own axes and on the left, below, for the
      // world's. A full turn's quaternion is minus identity, hence the sign match with the start.
      transform_->SetLocalRotation(SameSideAs(from_ * turn, from_));
    } else {
      transform_->SetRotation(SameSideAs(turn * from_, from_));
    }
  }

 private:
  Transform* transform_;
  Vector3 axis_;
  float degrees_;
  Space space_;
  Quaternion from_;
};

TweenHandle Inert(const char* what) {
  Debug::LogError(std::string("Tween::") + what + ": no target");
  return TweenHandle{};
}

}  // namespace

template <class T>
TweenHandle Tween::To(Object* target, std::type_identity_t<std::function<T()>> getter,
                      std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
  // A null target is accepted here; only a missing getter or setter is refused.
  if (!getter || !setter) return Inert("To");
  return TweenSystem::Current().Start(std::make_unique<PropertyDriver<T>>(std::move(getter), std::move(setter), end),
                                      duration, target);
}

// The template's body is in this file, so only these four types link elsewhere. A new T needs a
// line here and an extern one in the header.
template TweenHandle Tween::To<float>(Object*, std::function<float()>, std::function<void(float)>, float, float);
template TweenHandle Tween::To<Vector2>(Object*, std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template TweenHandle Tween::To<Vector3>(Object*, std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template TweenHandle Tween::To<engine::Color>(Object*, std::function<engine::Color()>,
                                              std::function<void(engine::Color)>, engine::Color, float);

TweenHandle Tween::Value(float from, float to, float duration, std::function<void(float)> setter, Object* owner) {
  return TweenSystem::Current().Start(std::make_unique<ValueDriver>(from, to, std::move(setter)), duration, owner);
}

TweenHandle Tween::Move(Transform* t, Vector3 to, float duration) {
  if (!t) return Inert("Move");
  // The lambdas hold a bare pointer; passing t as the target too is what ends the tween when the
  // transform is destroyed.
  return To<Vector3>(t, [t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, to, duration);
}

TweenHandle Tween::LocalMove(Transform* t, Vector3 to, float duration) {
  if (!t) return Inert("LocalMove");
  return To<Vector3>(t, [t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, to, duration);
}

TweenHandle Tween::Scale(Transform* t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }

TweenHandle Tween::Scale(Transform* t, Vector3 to, float duration) {
  if (!t) return Inert("Scale");
  return To<Vector3>(t, [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, to, duration);
}

TweenHandle Tween::Rotate(Transform* t, Vector3 eulerAngles, float duration) {
  if (!t) return Inert("Rotate");
  return TweenSystem::Current().Start(std::make_unique<RotationDriver>(t, eulerAngles, false), duration, t);
}

TweenHandle Tween::LocalRotate(Transform* t, Vector3 eulerAngles, float duration) {
  if (!t) return Inert("LocalRotate");
  return TweenSystem::Current().Start(std::make_unique<RotationDriver>(t, eulerAngles, true), duration, t);
}

TweenHandle Tween::RotateAround(Transform* t, Vector3 axis, float degrees, float duration, Space space) {
  if (!t) return Inert("RotateAround");
  return TweenSystem::Current().Start(std::make_unique<SpinDriver>(t, axis, degrees, space), duration, t);
}

TweenHandle Tween::Color(ColorProperty* graphic, engine::Color to, float duration) {
  // The tween needs an Object as its target, and the cast finds the one behind the interface. A
  // null graphic also casts to null, so one test covers both cases.
  auto* object = dynamic_cast<Object*>(graphic);
  if (!object) return Inert("Color");
  return To<engine::Color>(
      object, [graphic] { return graphic->GetColor(); }, [graphic](engine::Color c) { graphic->SetColor(c); }, to,
      duration);
}

TweenHandle Tween::Fade(ColorProperty* graphic, float alpha, float duration) {
  auto* object = dynamic_cast<Object*>(graphic);
  if (!object) return Inert("Fade");
  return To<float>(
      object, [graphic] { return graphic->GetColor().a; },
      [graphic](float a) {
        // The colour is read afresh at each update, so changes others make to red, green or blue
        // survive; a colour captured at the start would undo them.
        engine::Color c = graphic->GetColor();
        c.a = a;
        graphic->SetColor(c);
      },
      alpha, duration);
}

int Tween::KillAll(bool complete) { return TweenSystem::Current().KillAll(complete); }
int Tween::Kill(const Object* target, bool complete) { return TweenSystem::Current().KillAll(target, complete); }
void Tween::SetDefaultEase(Ease ease) { TweenSystem::Current().SetDefaultEase(ease); }
Ease Tween::defaultEase() { return TweenSystem::Current().defaultEase(); }

}  // namespace engine
