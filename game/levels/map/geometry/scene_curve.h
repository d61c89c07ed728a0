#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/levels/map/geometry/cr_curve.h"
#include "game/levels/map/tween/ease_anim.h"

namespace Tarnix {

enum class DisplayMode { None, Display, DisplaySelected };

// A curve in a scene, in its object's local space. When created it sets up an initial curve unless
// one was authored (created). Its edits forward to the curve (nothing without one) and raise
// ChangeCurveEvent; HandlesCount and Length read 0 until it is created. Display gives the outline's
// world-space pieces for a drawer (with Display always, with DisplaySelected while selected); nothing
// in the game draws them.
class SceneCurve : public Behaviour {
 public:
  std::optional<CRCurve> curve;
  DisplayMode displayMode = DisplayMode::Display;
  Color color = Color::white();
  bool created = false;
  Event<> ChangeCurveEvent;

  bool Created() const { return created; }
  int HandlesCount() const { return created && curve ? curve->HandlesCount() : 0; }
  float Length() const { return created && curve ? curve->Length() : 0.0f; }
  const CRCurve* Curve() const { return curve ? &*curve : nullptr; }

  void Awake() override;

  // With a layout rectangle of height h: four handles (0, -h/2), (0, -h/6), (0, h/6), (0, h/2);
  // without one: (-1, 0), (0, -1), (1, 0). Logs "created" and the flag ("createdTrue").
  void SetInitial();
  void RemovePoint(int index);
  void AddPoint(int index);
  void ChangePoint(int index, Vector3 position);
  void AddPoint(Vector3 position);
  Vector3 GetHandlePosition(int index) const;
  std::vector<CurvePiece> Display() const;

  // Moves gObject along the curve over `time` seconds with an ease after `delay` (a SimpleTween of
  // gObject from 0 to Length), placing it at relativeTo's conversion of each point (the point
  // itself without relativeTo); steps after gObject (or a given relativeTo) is gone move nothing.
  // completeCallBack runs at the end.
  void MoveAlongPath(GameObject* gObject, Transform* relativeTo, float time, float delay, EaseAnim easeAnim,
                     std::function<void()> completeCallBack);
  // Moves gObject from the start to the end of the curve after `delay` seconds, its speed changing
  // evenly from startSpeed to endSpeed: it takes 2 L / (startSpeed + endSpeed) seconds and ends on
  // the curve's end, at once when the speeds add up to 0 or less. Each call runs a routine of its
  // own (MoveC) on this component.
  void MoveAlongPath(GameObject* gObject, Transform* relativeTo, float startSpeed, float endSpeed, float delay,
                     std::function<void()> completeCallBack);
  Coroutine MoveC(Ref<GameObject> gObject, Ref<Transform> relativeTo, bool relative, float startSpeed, float endSpeed,
                  float delay, std::function<void()> completeCallBack);

 private:
  void Changed() { ChangeCurveEvent.Raise(); }
  // Where the curve's point at `dist` goes in the world; false when the targets are gone.
  bool PlaceAt(const Ref<GameObject>& gObject, const Ref<Transform>& relativeTo, bool relative, float dist) const;
};

}  // namespace Tarnix
