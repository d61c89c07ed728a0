#pragma once
#include <functional>
#include <type_traits>

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object/transform.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_system.h"

namespace engine {

class ColorProperty;
class Object;

// Factories of the tweens of the current World (UI ones are in ui_tweens.h). Each starts at
// once and returns its handle for options. The tweened component is the tween's target: when
// it is destroyed the tween ends silently. A null target logs an error and returns an inert
// handle. A duration of 0 (or a negative or NaN one) lands on the end value in the first update.
struct Tween {
  // Any property reached through a getter and a setter, T one of float, Vector2, Vector3, Color.
  // `target` (may be none) is the object whose death ends the tween.
  template <class T>
  static TweenHandle To(Object* target, std::type_identity_t<std::function<T()>> getter,
                        std::type_identity_t<std::function<void(T)>> setter, T end, float duration);

  // A float from `from` to `to`, handed to `setter` at every update. With an owner, the tween
  // ends silently when the owner is destroyed (and KillAll(owner) finds it).
  static TweenHandle Value(float from, float to, float duration, std::function<void(float)> setter,
                           Object* owner = nullptr);

  // World position; local position.
  static TweenHandle Move(Transform* transform, Vector3 to, float duration);
  static TweenHandle LocalMove(Transform* transform, Vector3 to, float duration);
  // Local scale, to a uniform scale or to a vector.
  static TweenHandle Scale(Transform* transform, float to, float duration);
  static TweenHandle Scale(Transform* transform, Vector3 to, float duration);
  // To an absolute rotation given as Euler angles (world; local), the shorter way round. With
  // SetRelative the angles are a turn added to the start rotation (less than half a turn).
  static TweenHandle Rotate(Transform* transform, Vector3 eulerAngles, float duration);
  static TweenHandle LocalRotate(Transform* transform, Vector3 eulerAngles, float duration);
  // A turn of `degrees` (any amount: 720 spins twice) about `axis`, in the object's own axes
  // (Space::Self) or the world's, added to the rotation at the start.
  static TweenHandle RotateAround(Transform* transform, Vector3 axis, float degrees, float duration,
                                  Space space = Space::Self);

  // Colour of any image, label or sprite renderer (a component implementing ColorProperty).
  static TweenHandle Color(ColorProperty* graphic, engine::Color to, float duration);
  // Its alpha only; the other channels stay as they are at each update.
  static TweenHandle Fade(ColorProperty* graphic, float alpha, float duration);

  // Shortcuts to the current World's TweenSystem.
  static int KillAll(bool complete = false);
  static int Kill(const Object* target, bool complete = false);
  static void SetDefaultEase(Ease ease);
  static Ease defaultEase();
};

extern template TweenHandle Tween::To<float>(Object*, std::function<float()>, std::function<void(float)>, float, float);
extern template TweenHandle Tween::To<Vector2>(Object*, std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
extern template TweenHandle Tween::To<Vector3>(Object*, std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
extern template TweenHandle Tween::To<engine::Color>(Object*, std::function<engine::Color()>,
                                                     std::function<void(engine::Color)>, engine::Color, float);

}  // namespace engine
