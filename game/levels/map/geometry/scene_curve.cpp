/*
 * Forwards edits to an optional curve and moves objects along it by distance. An edit that finds a
 * curve ends in Changed, so listeners are told after the new shape is in place. Both MoveAlongPath
 * forms end in PlaceAt: one is fed by a tween, the other by the MoveC coroutine, which works out
 * the distance itself.
 */
#include "game/levels/map/geometry/scene_curve.h"

#include "engine/ui/rect/rect_transform.h"
#include "game/levels/map/float_text.h"
#include "game/levels/map/tween/simple_tween.h"

namespace Tarnix {

void SceneCurve::Awake() {
  if (!created) SetInitial();
}

void SceneCurve::SetInitial() {
  if (auto* rect = GetComponent<RectTransform>()) {
    // The handles split the height into equal thirds around the centre: a height of 120 gives y =
    // -60, -20, 20 and 60.
    const float h = rect->rect().height;
    curve = CRCurve({{0, -h / 2, 0}, {0, -h / 6, 0}, {0, h / 6, 0}, {0, h / 2, 0}});
  } else {
    curve = CRCurve({{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}});
  }
  Changed();
  created = true;
  Debug::Log(std::string("created") + (created ? "True" : "False"));
}

void SceneCurve::RemovePoint(int index) {
  if (!curve) return;
  curve->RemovePoint(index);
  Changed();
}

void SceneCurve::AddPoint(int index) {
  if (!curve) return;
  curve->AddPoint(index);
  Changed();
}

void SceneCurve::ChangePoint(int index, Vector3 position) {
  if (!curve) return;
  curve->ChangePoint(index, position);
  Changed();
}

void SceneCurve::AddPoint(Vector3 position) {
  if (!curve) return;
  curve->AddPoint(position);
  Changed();
}

Vector3 SceneCurve::GetHandlePosition(int index) const { return curve ? curve->GetHandlePosition(index) : Vector3::zero(); }

std::vector<CurvePiece> SceneCurve::Display() const { return curve ? curve->Display(transform()) : std::vector<CurvePiece>{}; }

bool SceneCurve::PlaceAt(const Ref<GameObject>& gObject, const Ref<Transform>& relativeTo, bool relative, float dist) const {
  // relative is kept apart from relativeTo so that a frame that has since gone stops the move,
  // instead of its local point being taken as a world position.
  if (!gObject || (relative && !relativeTo) || !curve) return false;
  const Vector3 point = curve->GetPosition(dist);
  gObject->transform()->SetPosition(relative ? relativeTo->TransformPoint(point) : point);
  return true;
}

void SceneCurve::MoveAlongPath(GameObject* gObject, Transform* relativeTo, float time, float delay, EaseAnim easeAnim,
                               std::function<void()> completeCallBack) {
  if (!curve) return;
  Ref<SceneCurve> self(this);
  Ref<GameObject> target(gObject);
  Ref<Transform> frame(relativeTo);
  const bool relative = relativeTo != nullptr;
  // The tweened value is a distance, so the ease shapes progress along the path. Length is read
  // once here, and later edits to the curve do not change the end value.
  SimpleTween::Value(gObject, 0, Length(), time)
      .SetEase(easeAnim)
      .SetDelay(delay)
      .SetOnUpdate([self, target, frame, relative](float dist) {
        if (self) self->PlaceAt(target, frame, relative, dist);
      })
      .AddCompleteCallBack(std::move(completeCallBack));
}

void SceneCurve::MoveAlongPath(GameObject* gObject, Transform* relativeTo, float startSpeed, float endSpeed, float delay,
                               std::function<void()> completeCallBack) {
  StartCoroutine(MoveC(gObject, relativeTo, relativeTo != nullptr, startSpeed, endSpeed, delay, std::move(completeCallBack)));
}

Coroutine SceneCurve::MoveC(Ref<GameObject> gObject, Ref<Transform> relativeTo, bool relative, float startSpeed,
                            float endSpeed, float delay, std::function<void()> completeCallBack) {
  if (delay > 0) co_await WaitForSeconds{delay};
  const float length = Length();
  const float speeds = startSpeed + endSpeed;
  // Keeps both divisions below away from zero; otherwise control drops to the final placement.
  if (speeds > 0 && length > 0) {
    // Speed changing evenly from startSpeed to endSpeed over the whole length.
    const float acceleration = (endSpeed * endSpeed - startSpeed * startSpeed) / (2 * length);
    // Length over average speed: speeds 2 and 4 over length 12 give acceleration 0.5 and duration
    // 4, and at 4 s the distance is 0.5 * 16 / 2 + 2 * 4 = 12.
    const float duration = 2 * length / speeds;
    float elapsed = 0;
    float s = 0;
    while (elapsed < duration) {
      Debug::Log("move: " + FloatText(s));
      elapsed += Time::deltaTime();
      // The last frame usually carries elapsed past duration, so the distance is held to the
      // curve.
      s = Mathf::Clamp(acceleration * elapsed * elapsed / 2 + startSpeed * elapsed, 0.0f, length);
      PlaceAt(gObject, relativeTo, relative, s);
      co_await WaitForEndOfFrame{};
    }
  }
  // Lands on the exact end, also when the loop was skipped. The callback runs even if the target
  // has gone.
  PlaceAt(gObject, relativeTo, relative, length);
  if (completeCallBack) completeCallBack();
}

}  // namespace Tarnix
