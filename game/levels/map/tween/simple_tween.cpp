/*
 * Runs float and point tweens out of a shared pool of reusable records. Value and Move fetch a
 * free record from Take, wipe it with Build and set its end points, after which the caller chains
 * its settings; Update then calls Step on the records each frame, and Step reports a value and
 * ends or restarts the tween. Callbacks run in the middle of this and may cancel, rebuild or add
 * records, so Step, Invoke and Cancel compare ids around them, and loops that go on after a
 * callback use an index.
 */
#include "game/levels/map/tween/simple_tween.h"

#include <algorithm>
#include <climits>

namespace Tarnix {

namespace {
constexpr size_t kPoolKeep = 50;

// Counts up from 1, so the -1 that SoundMaster starts with matches no tween.
int NextId() {
  if (SimpleTweenObject::lastID == INT_MAX) SimpleTweenObject::lastID = 0;  // ids stay positive
  return ++SimpleTweenObject::lastID;
}
}  // namespace

SimpleTweenObject& SimpleTweenObject::SetEase(EaseAnim ease) {
  easeAnim = ease;
  EaseFunc = EaseOf(ease);
  return *this;
}

SimpleTweenObject& SimpleTweenObject::SetDelay(float seconds) {
  delay = seconds;
  return *this;
}

SimpleTweenObject& SimpleTweenObject::SetCycled() {
  IsCycled = true;
  return *this;
}

SimpleTweenObject& SimpleTweenObject::SetOnUpdate(FloatCallback callback) {
  UpdateCallBack = std::move(callback);
  return *this;
}

// Report calls this one for the two point kinds and the float one for float tweens, so a callback
// of the other type stays unused.
SimpleTweenObject& SimpleTweenObject::SetOnUpdate(PointCallback callback) {
  UpdateCallBackV3 = std::move(callback);
  return *this;
}

SimpleTweenObject& SimpleTweenObject::AddCompleteCallBack(std::function<void()> callback) {
  if (callback) completeCallBack.Add(std::move(callback));
  return *this;
}

void SimpleTweenObject::Build(GameObject* owner, STT kind, float time) {
  gameObject = owner;
  tweenTime = time;
  // The fresh id cuts off holders of the record's former tween: their cancels no longer match.
  id_ = NextId();
  easeAnim = EaseAnim::EaseLinear;
  EaseFunc = EaseOf(easeAnim);
  stt = kind;
  // Until this is cleared, Take could hand out the same record again.
  IsFree = false;
  IsCycled = false;
  timeLeft = false;
  currTime = 0;
  delay = 0;
  completeCallBack.Clear();
  UpdateCallBack = nullptr;
  UpdateCallBackV3 = nullptr;
}

void SimpleTweenObject::SetFloats(float start, float end) {
  startValue = start;
  endValue = end;
  dValue = end - start;
  currValue = start;
  minValue = std::min(start, end);
  maxValue = std::max(start, end);
}

void SimpleTweenObject::SetPoints(Vector3 start, Vector3 end) {
  startPosition = start;
  endPosition = end;
  dPosition = end - start;
  currPosition = start;
}

SimpleTweenObject& SimpleTweenObject::Restart() {
  currTime = 0;
  // A cycled tween therefore waits for its delay before the first round only.
  delay = 0;
  if (stt == STT::FloatTween) {
    SetFloats(startValue, endValue);
  } else {
    SetPoints(startPosition, endPosition);
  }
  return *this;
}

// The callback is moved out while it runs, so that it may rebuild or replace its own record
// without destroying itself; it goes back unless the record was given another tween or callback.
template <class Callback, class Value>
void SimpleTweenObject::Invoke(Callback& slot, Value value) {
  if (!slot) return;
  Callback running = std::move(slot);
  // A moved-from std::function may still hold something, and the test after the call relies on an
  // empty slot to see whether a new callback was set.
  slot = nullptr;
  const int id = id_;
  running(value);
  if (id_ == id && !slot) slot = std::move(running);
}

void SimpleTweenObject::Report() {
  if (stt == STT::FloatTween) {
    Invoke(UpdateCallBack, currValue);
    return;
  }
  if (stt == STT::Vector3TweenMove) {
    if (GameObject* owner = gameObject.get()) owner->transform()->SetPosition(currPosition);
  }
  Invoke(UpdateCallBackV3, currPosition);
}

void SimpleTweenObject::Step(float dt) {
  if (IsFree) return;
  if (delay > 0) {
    // The overshoot isn't carried over: a delay of 0.05 at steps of 0.02 takes three steps (0.03,
    // 0.01, -0.01), and the fourth is the first to move the value.
    delay -= dt;
    return;
  }
  currTime += dt;
  timeLeft = currTime >= tweenTime;
  if (stt == STT::FloatTween) {
    // The end is assigned and not eased, which lands on it exactly and keeps a tweenTime of 0 from
    // being divided by.
    currValue = timeLeft ? endValue : startValue + EaseFunc(currTime, dValue, tweenTime);
  } else if (timeLeft) {
    currPosition = endPosition;
  } else {
    currPosition = startPosition + Vector3(EaseFunc(currTime, dPosition.x, tweenTime), EaseFunc(currTime, dPosition.y, tweenTime),
                                           EaseFunc(currTime, dPosition.z, tweenTime));
  }
  const int id = id_;
  Report();
  if (!timeLeft || id_ != id || IsFree) return;
  // The record isn't free yet, so a tween started by one of these callbacks goes into another
  // record.
  completeCallBack.Raise();
  if (id_ != id) return;
  if (IsCycled && !IsFree) {
    Restart();
  } else {
    IsFree = true;
  }
}

SimpleTweenObject& SimpleTweenObject::Cancel(bool OnComplete, CancelCondition cancelCondition) {
  if (IsFree) return *this;
  // Freed before the callbacks, so a cancel from inside them returns at once; a tween started
  // there may reuse this record, hence the id test below.
  IsFree = true;
  IsCycled = false;
  if (cancelCondition == CancelCondition::SetStartValue) {
    currValue = startValue;
    currPosition = startPosition;
  } else if (cancelCondition == CancelCondition::SetEndValue) {
    currValue = endValue;
    currPosition = endPosition;
  }
  const int id = id_;
  Report();
  if (OnComplete && id_ == id) completeCallBack.Raise();
  return *this;
}

SimpleTweenObject& SimpleTween::Take() {
  if (!Instance) {
    GameObject* engineObject = GameObject::Create("SimpleTween");
    Instance = engineObject->AddComponent<SimpleTween>();
    // The pool is static and may still hold records from an engine object that is gone.
    tweenObjects.clear();
    Object::DontDestroyOnLoad(engineObject);
  }
  for (auto& record : tweenObjects) {
    if (record->IsFree) return *record;
  }
  // Held by pointer so that references to records outlast the vector's growth.
  tweenObjects.push_back(std::make_unique<SimpleTweenObject>());
  return *tweenObjects.back();
}

SimpleTweenObject& SimpleTween::Value(GameObject* gO, float start, float end, float time) {
  SimpleTweenObject& record = Take();
  record.Build(gO, SimpleTweenObject::STT::FloatTween, time);
  record.SetFloats(start, end);
  return record;
}

SimpleTweenObject& SimpleTween::Value(GameObject* gO, Vector3 startPosition, Vector3 endPosition, float time) {
  SimpleTweenObject& record = Take();
  record.Build(gO, SimpleTweenObject::STT::Vector3Tween, time);
  record.SetPoints(startPosition, endPosition);
  return record;
}

SimpleTweenObject& SimpleTween::Move(GameObject* gO, Vector3 startPosition, Vector3 endPosition, float time) {
  SimpleTweenObject& record = Take();
  record.Build(gO, SimpleTweenObject::STT::Vector3TweenMove, time);
  record.SetPoints(startPosition, endPosition);
  return record;
}

// The records of owner gO as the pool stands when the cancel starts (callbacks may add more).
template <class Fn>
void SimpleTween::ForOwner(GameObject* gO, Fn fn) {
  // A null owner has to stop here, or it would match the records whose owner is gone.
  if (!gO || !Instance) return;
  const size_t count = tweenObjects.size();
  for (size_t i = 0; i < count && i < tweenObjects.size(); ++i) {
    SimpleTweenObject& record = *tweenObjects[i];
    if (!record.IsFree && record.gameObject.get() == gO) fn(record);
  }
}

void SimpleTween::Cancel(GameObject* gO, bool OnComplete) { Cancel(gO, OnComplete, CancelCondition::AsIs); }

void SimpleTween::Cancel(GameObject* gO, bool OnComplete, CancelCondition cancelCondition) {
  ForOwner(gO, [&](SimpleTweenObject& record) { record.Cancel(OnComplete, cancelCondition); });
}

void SimpleTween::Cancel(GameObject* gO, bool OnComplete, float val) {
  ForOwner(gO, [&](SimpleTweenObject& record) {
    record.startValue = record.endValue = record.currValue = val;
    record.Cancel(OnComplete, CancelCondition::AsIs);
  });
}

void SimpleTween::Cancel(GameObject* gO, bool OnComplete, Vector3 val) {
  ForOwner(gO, [&](SimpleTweenObject& record) {
    record.currPosition = val;
    record.Cancel(OnComplete, CancelCondition::AsIs);
  });
}

void SimpleTween::Cancel(int id, bool OnComplete) { Cancel(id, OnComplete, CancelCondition::AsIs); }

void SimpleTween::Cancel(int id, bool OnComplete, CancelCondition cancelCondition) {
  if (!Instance) return;
  for (auto& record : tweenObjects) {
    if (record->ID() == id) {
      record->Cancel(OnComplete, cancelCondition);
      // The callbacks may have grown the vector and left the loop's iterators invalid, so it must
      // not go on.
      return;
    }
  }
}

void SimpleTween::ForceCancelAll() {
  if (!Instance) return;
  const size_t count = tweenObjects.size();
  for (size_t i = 0; i < count && i < tweenObjects.size(); ++i) tweenObjects[i]->Cancel(false, CancelCondition::AsIs);
}

void SimpleTween::ForceCancel(GameObject* gO) { Cancel(gO, false, CancelCondition::AsIs); }

void SimpleTween::Update() {
  if (Instance.get() != this) return;  // one engine steps the pool
  length = static_cast<int>(tweenObjects.size());
  if (length == 0) return;
  freeInd = -1;
  const float dt = Time::deltaTime();
  for (int i = 0; i < length && i < static_cast<int>(tweenObjects.size()); ++i) {
    SimpleTweenObject& record = *tweenObjects[static_cast<size_t>(i)];
    record.Step(dt);
    if (record.IsFree) freeInd = i;
  }
  const auto at = static_cast<size_t>(freeInd);
  // Tested again, because a callback later in the loop may have taken the record for a new tween.
  if (tweenObjects.size() > kPoolKeep && freeInd >= 0 && at < tweenObjects.size() && tweenObjects[at]->IsFree) {
    // One record a frame at most: a pool of 53 needs at least three frames to get down to 50.
    tweenObjects.erase(tweenObjects.begin() + freeInd);
  }
}

}  // namespace Tarnix
