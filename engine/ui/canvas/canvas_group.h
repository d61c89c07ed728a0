#pragma once
#include "engine/core/object/behaviour.h"
#include "engine/ui/canvas/raycast_filter.h"

namespace engine {

class GameObject;

// Opacity and input settings for everything at and below its object. The effective values for an
// object combine the enabled groups on it and its ancestors (alphas multiply, flags must all
// allow), stopping after the first group that ignores its parents.
class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // clamped to 0..1
  // False: selectables below do not react (they still catch the pointer).
  bool interactable = true;
  // False: the pointer passes through the graphics below to whatever lies under them.
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  bool IsRaycastLocationValid(Vector2, const Camera*) const override { return blocksRaycasts; }

  static float EffectiveAlpha(const GameObject* object);
  static bool AllowsInteraction(const GameObject* object);
  static bool BlocksRaycasts(const GameObject* object);

 private:
  float alpha_ = 1.0f;
};

}  // namespace engine
