#include "tests/content/driving/puzzle_play.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/api/scenes.h"
#include "engine/core/api/time.h"
#include "game/delivery/following/delivery_movement.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/run/delivery_ui_manager.h"
#include "game/delivery/traffic/road_pass/road_pass_duck_trap.h"
#include "game/delivery/traffic/road_pass/road_pass_duck_trap_hit.h"
#include "game/delivery/triggers/trap_hit.h"
#include "game/delivery/triggers/way3_trap.h"
#include "game/puzzles/cat_paw/m07_level_manager.h"
#include "game/puzzles/cat_paw/m07_paws.h"
#include "game/puzzles/road_crossing/m05_figures.h"
#include "game/puzzles/robber/m04_bar.h"
#include "game/puzzles/robber/m04_figures.h"
#include "game/puzzles/robber/m04_level_manager.h"
#include "game/puzzles/shared/m05_move.h"
#include "game/puzzles/shared/puzzle_ui.h"
#include "game/services/ads_manager.h"

namespace content::driving {

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector2;

// On the puzzle's pixel camera and the run's screen canvas alike, a piece's world position is
// its screen point.
Vector2 ScreenOf(const GameObject& go) {
  const engine::Vector3 p = go.transform()->position();
  return {p.x, p.y};
}

// One press and release with the driving finger's id, the finger lifted: down in the next frame,
// up in the one after.
void Press(LevelDrive& drive, Vector2 at) {
  drive.world().input().Down(engine::Time::frameCount() + 1, 0, at);
  drive.Step();
  drive.world().input().Up(engine::Time::frameCount() + 1, 0, at);
  drive.Step();
}

// A press, after closing the idle banner, which comes up over everything after a while with no
// finger down, as a player would.
void Tap(LevelDrive& drive, Vector2 at) {
  const game::AdsManager* ads = game::AdsManager::Instance();
  if (ads && ads->AFKBannerUI && ads->AFKBannerUI->activeInHierarchy()) {
    if (engine::Transform* close = ads->AFKBannerUI->transform()->Find("AFKClose"))
      Press(drive, ScreenOf(*close->gameObject()));
  }
  Press(drive, at);
}

bool WaitFor(LevelDrive& drive, const std::function<bool()>& done, float seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    if (done()) return true;
    drive.Step();
  }
  return done();
}

void Steps(LevelDrive& drive, int frames) {
  for (int i = 0; i < frames; ++i) drive.Step();
}

void Wait(LevelDrive& drive, float seconds) {
  WaitFor(
      drive, [] { return false; }, seconds);
}

GameObject* FindIn(const Scene& scene, const char* path, std::string& failure) {
  GameObject* go = scene.Find(path);
  if (!go) failure = std::string("no ") + path + " in " + scene.name();
  return go;
}

// A player's eye on the ducks, which walk back and forth across some roads.
constexpr float kKerb = 5;         // how far to either side a duck is watched
constexpr float kLook = 10;        // and how far ahead
constexpr float kBehind = -1.6f;   // and behind: the vehicle's rear, with a duck's length
constexpr float kCommitted = 3;    // a duck nearer than this ahead is driven past, never stopped for
constexpr float kPath = 1.6f;      // half the width a duck on its way is kept out of while it comes
constexpr float kSweep = 1.2f;     // half the width the vehicle sweeps, with a duck's
constexpr float kSettingOff = 1;   // seconds left of a duck's wait that count as setting off
constexpr float kDuckSpeed = 2;    // units a second
constexpr float kDriveOff = 1.5f;  // seconds a vehicle stopped on a crossing needs to clear it

// Each duck near the vehicle, at its place in the vehicle's frame (x across, z ahead), with its
// heading there.
template <class Visit>
void ForDucksNear(const engine::Transform& vehicle, Visit visit) {
  const engine::Quaternion toLocal = engine::Quaternion::Inverse(vehicle.rotation());
  for (const game::RoadPassDuckTrap* duck : GameObject::FindObjectsOfType<game::RoadPassDuckTrap>()) {
    const engine::Transform* body = duck->meshContainer ? duck->meshContainer.get() : duck->transform();
    const engine::Vector3 at = toLocal * (body->position() - vehicle.position());
    if (std::fabs(at.x) > kKerb || at.z > kLook || at.z < kBehind) continue;
    visit(*duck, at, toLocal * body->forward());
  }
}

// Whether a duck crosses, or is about to cross, the road some way ahead of the vehicle, as a
// player would see it: one walking toward or in the vehicle's path, or one waiting at the kerb
// that is about to set off. Ducks already close are driven past.
bool DuckAhead(const engine::Transform& vehicle) {
  bool ahead = false;
  ForDucksNear(vehicle, [&](const game::RoadPassDuckTrap& duck, engine::Vector3 at, engine::Vector3 heading) {
    if (at.z < kCommitted) return;
    if (duck.move) {
      const bool leaving = std::fabs(at.x) > kPath && at.x * heading.x > 0;
      ahead = ahead || !leaving;
    } else {
      ahead = ahead || duck.curDelay < kSettingOff;
    }
  });
  return ahead;
}

// Whether a vehicle stopped on a duck crossing (by a customer) can drive off now: no duck near
// it is in its way or reaches its way within kDriveOff.
bool ClearToDriveOff(const engine::Transform& vehicle) {
  bool clear = true;
  ForDucksNear(vehicle, [&](const game::RoadPassDuckTrap& duck, engine::Vector3 at, engine::Vector3 heading) {
    if (at.z > kCommitted) return;
    const float walk = (std::fabs(at.x) - kSweep) / kDuckSpeed;  // to the vehicle's way
    if (walk <= 0) {
      clear = false;
    } else if (duck.move) {
      clear = clear && !(at.x * heading.x < 0 && walk < kDriveOff);
    } else {
      clear = clear && duck.curDelay + walk >= kDriveOff;
    }
  });
  return clear;
}

// The robber: a throw each time the marker is in the zone, then the marker's recovery, until
// the required hits are in.
bool PlayRobber(LevelDrive& drive, Scene& scene, std::string& failure) {
  GameObject* marker = FindIn(scene, "Marker", failure);
  if (!marker) return false;
  const engine::Ref<game::m04_checkCorrect> check = marker->GetComponent<game::m04_checkCorrect>();
  GameObject* button = FindIn(scene, "TapButton", failure);  // shown by the first game check
  if (!button) return false;
  while (!game::m04_levelManager::_victory) {
    if (game::m04_levelManager::_defeat || !check) {
      failure = "the time ran out with " + std::to_string(game::m04_batonFly::_currentHit) + " hits";
      return false;
    }
    if (!WaitFor(
            drive, [&] { return !check || check->_correctPointTouch; }, 5)) {
      failure = "the marker never reached the zone";
      return false;
    }
    if (!check) continue;
    Tap(drive, ScreenOf(*button));
    WaitFor(
        drive, [] { return game::m04_levelManager::_victory; }, game::m04_checkCorrect::kRecovery + 0.1f);
  }
  return true;
}

// The cat: every paw that is out and not yet tapped is tapped where it is, until the time is up.
bool PlayCatPaw(LevelDrive& drive, Scene& scene, std::string& failure) {
  GameObject* manager = FindIn(scene, "LevelManager", failure);
  if (!manager) return false;
  const auto* rules = manager->GetComponent<game::m07_levelManager>();
  const std::vector<engine::Ref<GameObject>> paws = rules->pussyHand;
  while (!game::m07_levelManager::_victory) {
    if (game::m07_levelManager::_defeat) {
      failure = "a paw took the food";
      return false;
    }
    const GameObject* out = nullptr;
    for (const engine::Ref<GameObject>& paw : paws) {
      if (!paw || !paw->activeInHierarchy()) continue;
      const auto* mouse = paw->GetComponent<game::m07_pointMouseDown>();
      if (mouse && !mouse->_isActive) out = paw.get();
    }
    if (out) {
      Tap(drive, ScreenOf(*out));
    } else {
      drive.Step();
    }
  }
  return true;
}

// The road crossing: every car on the screen that is not at its touch speed is tapped where no
// other car covers it, the one nearest the walker's way first; a tapped car keeps that crawl until 3 s after the
// release, when it is tapped again. The walker crosses by itself.
bool PlayRoadCrossing(LevelDrive& drive, Scene& scene, std::string& failure) {
  GameObject* walkerObject = FindIn(scene, "Walker", failure);
  if (!walkerObject) return false;
  const auto* walker = walkerObject->GetComponent<game::m05_character>();
  std::vector<const game::m05_car*> cars;
  for (const char* name : {"CarA", "CarB", "CarC"}) {
    GameObject* car = FindIn(scene, name, failure);
    if (!car) return false;
    cars.push_back(car->GetComponent<game::m05_car>());
  }
  constexpr float kScreenWidth = 1080, kEdge = 8, kReach = 110;  // a car is 260 pixels long
  constexpr float kLane = 40, kStep = 10;
  // A point on the car, on the screen and clear of any other car in its lane, nearest its middle.
  auto pointOn = [&](const game::m05_car* car) -> std::optional<Vector2> {
    const Vector2 at = ScreenOf(*car->gameObject());
    for (float off = 0; off <= kReach; off += kStep) {
      for (float x : {at.x - off, at.x + off}) {
        if (x < kEdge || x > kScreenWidth - kEdge) continue;
        const bool covered = std::any_of(cars.begin(), cars.end(), [&](const game::m05_car* other) {
          const Vector2 o = ScreenOf(*other->gameObject());
          return other != car && std::fabs(o.y - at.y) < kLane && std::fabs(o.x - x) < kReach + kStep;
        });
        if (!covered) return Vector2{x, at.y};
      }
    }
    return std::nullopt;
  };
  while (!walker->_victory) {
    if (walker->_defeat) {
      failure = "a car touched the walker";
      return false;
    }
    const float walkerX = ScreenOf(*walkerObject).x;
    std::optional<Vector2> tap;
    float nearest = kScreenWidth;
    for (const game::m05_car* car : cars) {
      if (!car->carMoveScript || car->carMoveScript->_speed == car->_carSpeedWhenTourch) continue;
      const float away = std::fabs(ScreenOf(*car->gameObject()).x - walkerX);
      if (away >= nearest) continue;
      if (const std::optional<Vector2> point = pointOn(car)) {
        nearest = away;
        tap = point;
      }
    }
    if (tap) {
      Tap(drive, *tap);
    } else {
      drive.Step();
    }
  }
  return true;
}

struct Player {
  const char* id;
  bool (*play)(LevelDrive&, Scene&, std::string&);
};
constexpr Player kPlayers[] = {{"m04", PlayRobber}, {"m05", PlayRoadCrossing}, {"m07", PlayCatPaw}};

const Player* PlayerOf(const std::string& id) {
  for (const Player& player : kPlayers) {
    if (id == player.id) return &player;
  }
  return nullptr;
}

game::PuzzleUI* Offer() {
  const game::DeliveryUIManager* ui = game::DeliveryUIManager::Instance();
  return ui ? dynamic_cast<game::PuzzleUI*>(ui->puzzleUI.get()) : nullptr;
}

// From the open offer to the run shown again, the puzzle won and done pressed.
bool TakeOffer(LevelDrive& drive, PuzzlePlay& play) {
  game::PuzzleUI* offer = Offer();
  play.puzzle = offer->puzzleID;
  const Player* player = PlayerOf(play.puzzle);
  if (!player) {
    play.failure = "no player for puzzle '" + play.puzzle + "'";
    return false;
  }
  if (drive.fingerDown()) drive.FingerUp();
  drive.Step();
  if (!WaitFor(
          drive, [&] { return offer->okBttn && offer->okBttn->activeInHierarchy(); }, 5)) {
    play.failure = "the offer's OK never came";
    return false;
  }
  Tap(drive, ScreenOf(*offer->okBttn));
  Scene* scene = nullptr;
  if (!WaitFor(
          drive, [&] { return (scene = engine::Scenes::GetSceneByName(play.puzzle)) != nullptr; }, 2)) {
    play.failure = "OK loaded no scene " + play.puzzle;
    return false;
  }
  Steps(drive, 2);
  GameObject* start = FindIn(*scene, "StartButton", play.failure);
  if (!start) return false;
  Tap(drive, ScreenOf(*start));
  Wait(drive, 1.1f);  // the hint goes, the pieces come in
  if (!player->play(drive, *scene, play.failure)) return false;

  // Done once the victory panel has come to rest on the screen.
  GameObject* panel = FindIn(*scene, "VictoryPanel", play.failure);
  engine::Transform* lower = panel ? panel->transform()->Find("LowerButton") : nullptr;
  if (!lower) {
    play.failure = "no done button on the victory panel of " + play.puzzle;
    return false;
  }
  GameObject* done = lower->gameObject();
  const engine::Ref<GameObject> button = done;
  Vector2 last = ScreenOf(*done);
  int still = 0;
  const bool rests = WaitFor(
      drive,
      [&] {
        const Vector2 at = ScreenOf(*button);
        still = at.x == last.x && at.y == last.y ? still + 1 : 0;
        last = at;
        return still >= 10 && at.y > 0 && at.y < 1920;
      },
      10);
  if (!rests) {
    play.failure = "the victory panel never came";
    return false;
  }
  play.puzzleWon = true;
  // The vehicle waits where the customer stopped it: a player who sees ducks crossing there
  // returns to the run once they have gone by.
  const engine::Transform* vehicle = drive.follower().transform();
  WaitFor(
      drive, [&] { return ClearToDriveOff(*vehicle); }, 10);
  Tap(drive, last);
  if (!WaitFor(
          drive, [&] { return !offer->puzzlePlaying() && !engine::Scenes::GetSceneByName(play.puzzle); }, 3)) {
    play.failure = "done did not take the run back";
    return false;
  }
  drive.FingerDown();
  return true;
}

// The traps within reach of a point, by name and distance.
std::string TrapsNear(engine::Vector3 at) {
  constexpr float kReach = 6;
  std::string near;
  auto note = [&](const engine::Component* trap) {
    const float d = engine::Vector3::Distance(trap->transform()->position(), at);
    if (d < kReach) near += (near.empty() ? "" : ", ") + trap->gameObject()->name() + " at " + std::to_string(d);
  };
  for (const game::TrapHit* trap : GameObject::FindObjectsOfType<game::TrapHit>()) note(trap);
  for (const game::RoadPassDuckTrapHit* duck : GameObject::FindObjectsOfType<game::RoadPassDuckTrapHit>()) note(duck);
  for (const game::Way3Trap* trap : GameObject::FindObjectsOfType<game::Way3Trap>()) note(trap);
  return near.empty() ? "no trap near" : near;
}

}  // namespace

bool PuzzlePlayable(const std::string& puzzleID) { return PlayerOf(puzzleID) != nullptr; }

PuzzlePlay PlayWithPuzzle(LevelDrive& drive, engine::InputRecorder& recorder, const std::vector<Pause>& pauses,
                          float maxSeconds) {
  PuzzlePlay play;
  drive.world()->input().SetEventListener(recorder.Listener());
  const engine::Transform* vehicle = drive.follower().transform();
  engine::Vector3 last = vehicle->position();
  PlanHooks hooks;
  hooks.onOffer = [&] { return TakeOffer(drive, play); };
  hooks.beforeFrame = [&] {
    if (play.firstCrashFrame < 0) {
      if (drive.run().crashCount > 0) {
        play.firstCrashFrame = engine::Time::frameCount();
        play.crash = TrapsNear(vehicle->position());
      } else {
        play.distanceToCrash += engine::Vector3::Distance(vehicle->position(), last);
        last = vehicle->position();
      }
    }
    const int next = engine::Time::frameCount() + 1;
    const bool paused = DuckAhead(*vehicle) || std::any_of(pauses.begin(), pauses.end(), [&](const Pause& p) {
                          return next >= p.from && next < p.from + p.frames;
                        });
    if (paused && drive.fingerDown()) drive.FingerUp();
    if (!paused && !drive.fingerDown()) drive.FingerDown();
  };
  play.drive = DriveByPlan(drive, maxSeconds, std::move(hooks));
  if (play.drive.won) {
    if (drive.fingerDown()) drive.FingerUp();
    drive.Step();
  } else if (play.failure.empty()) {
    play.failure = "the end of the road was not reached: " + drive.Summary();
  }
  return play;
}

}  // namespace content::driving
