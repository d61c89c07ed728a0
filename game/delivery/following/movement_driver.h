#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/base/static_instance.h"

namespace game {

// The player's single-finger touch as the run's driving inputs. Holding a finger is the throttle:
// the speed value climbs from 0 to 1 over timeToMaxSpeed while the finger is down and falls back
// over timeToStop once it is lifted. Dragging sideways moves two screen markers; while the
// trailing one catches up with the finger, `left` or `right` is up for the animations. It also
// holds the run's driving gate `canMove` and the crash side `crashDir`, and drops a coin behind
// the vehicle now and then above 50 km/h. Only the first touch is read.
class MovementDriver : public StaticInstance<MovementDriver> {
 public:
  // Markers, positioned in screen pixels (x from the touch, y pinned to kMarkerY, depth 0).
  Ref<Transform> touchGO;   // where the touch began
  Ref<Transform> followGO;  // trails the drag marker
  Ref<Transform> dragGO;    // jumps to the finger's horizontal position
  bool followGOmove = false;
  bool following = false;
  float timeToMaxSpeed = 2;
  float timeToStop = 1;
  float curTimeSpeed = 0;  // the throttle counter, in seconds
  bool canMove = false;    // the driving gate
  bool move = false;       // a finger is on the screen
  bool left = false;
  bool right = false;
  // 0 no crash; 1 cause ahead; 2 cause on the right (thrown left); 3 cause on the left (thrown right).
  int crashDir = 0;
  float speed = 100;  // of the trailing marker, pixels per second; 0.75 x screen width once started
  float touchDist = 0;
  Vector2 startPos;
  Vector2 curPos;
  Vector2 direction;  // written, not read
  AudioClipPtr TiengPhanh;  // brake sound
  bool canSpawn = false;
  const Template* coinPrefab = nullptr;

  static constexpr float kMarkerY = 100;
  static constexpr float kDragStepOfWidth = 0.02f;
  static constexpr float kMarkerSpeedOfWidth = 0.75f;
  static constexpr float kMarkerArrival = 0.1f;
  static constexpr float kCoinKmH = 50;
  static constexpr float kCoinInterval = 0.5f;

  // The throttle from 0 to 1: the counter over timeToMaxSpeed while a finger is down, over
  // timeToStop otherwise.
  float _GetSpeedValue() const;
  // Level set-up: the throttle counter goes back to 0, and room for the screens that hold the run.
  void _GameplaySetup() {
    curTimeSpeed = 0;
    runHolders_.reserve(8);
  }
  // Drops a coin at the spawned vehicle and allows the next one after `time` seconds.
  Coroutine AnimateCoin(float time);

  // A screen that covers the run (win, fail, puzzle offer, pause) holds it while it is shown, as
  // well as shutting the gate: a crash's return to the checkpoint reopens the gate only while
  // nothing holds the run. Holding twice counts once; a destroyed holder, or one that is not
  // active (a game object, or a component's object, inactive in the hierarchy), holds nothing.
  void _HoldRun(Object* holder, bool hold);
  bool _IsRunHeld() const;

 protected:
  void OnEnable() override { move = false; }
  void Start() override;
  // Every physics step: the touch, the trailing marker, the throttle. A release with the counter
  // above timeToStop cuts it to timeToStop, with the brake sound while the gate is open.
  void FixedUpdate() override;
  void Update() override;

 private:
  void _Touch();
  void _Follow();
  void _Throttle();

  std::vector<Ref<Object>> runHolders_;
};

}  // namespace game
