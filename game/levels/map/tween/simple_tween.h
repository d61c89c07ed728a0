#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/levels/map/tarnix.h"
#include "game/levels/map/tween/ease_anim.h"

namespace Tarnix {

// What a cancel leaves as the current value: the start, the end, or the value as it stands.
enum class CancelCondition { SetStartValue, SetEndValue, AsIs };

// One tween record of SimpleTween's pool: a float or a 3D point eased from a start to an end value
// over tweenTime seconds, reported to its update callback every step; a move tween also sets its
// owner's world position. Records are recycled: ID names one start of a tween, so holding the ID
// (rather than the record) is how a caller refers to its tween later. A record handed out by
// SimpleTween stays valid while the tween runs; once it is free it may be rebuilt for another
// tween or, when the pool is trimmed, deleted.
//
// Stepping by dt: a free record does nothing; while delay > 0 the whole step goes to the delay;
// else currTime += dt and timeLeft = currTime >= tweenTime; the value becomes the end value when
// timeLeft, else start + ease; the update callback gets it; when timeLeft the completion callbacks
// run, then a cycled record restarts (time and delay 0, value back to the start) and any other
// becomes free. Callbacks may cancel their own record and start new tweens: the record is freed or
// restarted only if it still holds the same tween (the same ID) after them.
//
// Records outlive their owner: a move tween whose owner is gone keeps running and reporting
// without moving anything, so callbacks must test the objects they touch.
class SimpleTweenObject {
 public:
  enum class STT { FloatTween, Vector3Tween, Vector3TweenMove };
  using FloatCallback = std::function<void(float)>;
  using PointCallback = std::function<void(Vector3)>;

  static inline int lastID = 0;

  Ref<GameObject> gameObject;
  int ID() const { return id_; }
  EaseAnim easeAnim = EaseAnim::EaseLinear;
  bool IsFree = false;
  bool IsCycled = false;
  float startValue = 0, endValue = 0, dValue = 0, currValue = 0;
  Vector3 startPosition, endPosition, dPosition, currPosition;
  float tweenTime = 0, currTime = 0, delay = 0;
  Event<> completeCallBack;
  FloatCallback UpdateCallBack;
  PointCallback UpdateCallBackV3;
  EaseFunction EaseFunc = EaseOf(EaseAnim::EaseLinear);
  float minValue = 0, maxValue = 0;
  STT stt = STT::FloatTween;
  bool timeLeft = false;

  // Each returns the record, for chaining.
  // Values outside the list pick EaseLinear (easeAnim keeps what was asked).
  SimpleTweenObject& SetEase(EaseAnim ease);
  SimpleTweenObject& SetDelay(float seconds);
  SimpleTweenObject& SetCycled();
  SimpleTweenObject& SetOnUpdate(FloatCallback callback);
  SimpleTweenObject& SetOnUpdate(PointCallback callback);
  // Appends; an empty action is ignored.
  SimpleTweenObject& AddCompleteCallBack(std::function<void()> callback);
  // A free record is left alone. Otherwise it becomes free and not cycled, its value is set as
  // cancelCondition says, the update callback (and a move tween's owner) get it once more, and
  // then, only with OnComplete, the completion callbacks run.
  SimpleTweenObject& Cancel(bool OnComplete, CancelCondition cancelCondition);
  // From the start again: time and delay 0, the value at the start.
  SimpleTweenObject& Restart();

 private:
  friend class SimpleTween;
  void Build(GameObject* owner, STT kind, float time);
  void SetFloats(float start, float end);
  void SetPoints(Vector3 start, Vector3 end);
  void Step(float dt);
  // The kind's update: a move tween's owner, then the callback.
  void Report();
  template <class Callback, class Value>
  void Invoke(Callback& slot, Value value);

  int id_ = 0;
};

// The level-map package's own tween engine: a pool of records stepped every frame by the engine
// component, which the first tween creates on an object "SimpleTween" kept across scene loads.
// Each frame every record is stepped in pool order, up to the pool's size at the start of the
// frame (tweens started meanwhile step from the next frame); a pool of more than 50 records then
// drops one free record, the last one found.
//
// Cancelling by an owner that is absent, before the engine exists, or by an id that no record holds
// does nothing.
class SimpleTween : public Behaviour {
 public:
  static inline std::vector<std::unique_ptr<SimpleTweenObject>> tweenObjects;
  static inline Ref<SimpleTween> Instance;
  static constexpr float PI = Mathf::PI;
  static constexpr float PId2 = PI / 2;

  int length = 0;
  int freeInd = -1;

  // A float tween of gO from start to end over time seconds.
  static SimpleTweenObject& Value(GameObject* gO, float start, float end, float time);
  // A point tween that only reports.
  static SimpleTweenObject& Value(GameObject* gO, Vector3 startPosition, Vector3 endPosition, float time);
  // A point tween that also sets gO's world position every step.
  static SimpleTweenObject& Move(GameObject* gO, Vector3 startPosition, Vector3 endPosition, float time);

  // Every running record of owner gO.
  static void Cancel(GameObject* gO, bool OnComplete);
  static void Cancel(GameObject* gO, bool OnComplete, CancelCondition cancelCondition);
  // After setting start, end and current value (or the current point) to val; reported as is.
  static void Cancel(GameObject* gO, bool OnComplete, float val);
  static void Cancel(GameObject* gO, bool OnComplete, Vector3 val);
  // The first record with that id.
  static void Cancel(int id, bool OnComplete);
  static void Cancel(int id, bool OnComplete, CancelCondition cancelCondition);
  // Every record, without completion, as is.
  static void ForceCancelAll();
  static void ForceCancel(GameObject* gO);

  void Update() override;

 private:
  // A free record of the pool or a new one; creates the engine first when there is none.
  static SimpleTweenObject& Take();
  template <class Fn>
  static void ForOwner(GameObject* gO, Fn fn);
};

}  // namespace Tarnix
