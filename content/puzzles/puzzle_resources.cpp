/*
 * Makes the puzzles' sounds and animator controllers in code and puts them into Resources under
 * the keys the scenes load them by. Sounds are computed sample by sample by Chime and Rumble.
 * Controllers are put together from clips, parameters and transitions, with sprite clips cut from
 * the first skin of each set. The strings are the contract with the rest of the program:
 * parameter, state, event and child names have to match what the scenes and game components use.
 * RegisterPuzzleResources runs it all and must come before a scene that loads these keys.
 */
#include "content/puzzles/puzzle_resources.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "content/puzzles/cat_paw_look.h"
#include "content/puzzles/road_crossing_look.h"
#include "content/puzzles/robber_look.h"
#include "content/puzzles/street_pictures.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets/resources.h"

namespace content::puzzles {

using namespace engine;

namespace {

// Samples per second. It can carry tones up to about 5500 Hz, well above the highest note used
// here, 1568.
constexpr int kRate = 11025;

// A short chime: the notes one after the other, each with a quick attack and a fading tail.
AudioClipPtr Chime(const std::string& name, std::initializer_list<float> notes, float noteLength) {
  // Time starts again at 0 for each note, so each one begins at silence and the notes join without
  // a loud click. At 0.12 s a note takes about 1323 samples.
  std::vector<float> samples;
  for (float hz : notes) {
    const int count = static_cast<int>(noteLength * kRate);
    for (int i = 0; i < count; ++i) {
      const float t = static_cast<float>(i) / kRate;
      // The attack reaches full level after 1/80 s, while the tail falls to e^-4, about 2 percent,
      // by the note's end whatever its length.
      const float envelope = std::min(1.0f, t * 80) * std::exp(-4.0f * t / noteLength);
      samples.push_back(0.3f * envelope * std::sin(2 * 3.14159265f * hz * t));
    }
  }
  return AudioClip::FromSamples(name, std::move(samples), kRate, 1);
}

// A low rumble of that length.
AudioClipPtr Rumble(const std::string& name, float length, float hz) {
  std::vector<float> samples;
  const int count = static_cast<int>(length * kRate);
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Fades in over the first 0.05 s and out over the last 0.1 s. The 0.18 s bonk is thus at full
    // level just from 0.05 to 0.08 s.
    const float envelope = std::min(1.0f, t * 20) * std::min(1.0f, (length - t) * 10);
    // The second tone is slightly off the octave, so the two drift against each other and the
    // sound throbs: at 70 Hz it is 141.4 and not 140. Together they peak at no more than 0.35.
    samples.push_back(0.25f * envelope * (std::sin(2 * 3.14159265f * hz * t) + 0.4f * std::sin(2 * 3.14159265f * hz * 2.02f * t)));
  }
  return AudioClip::FromSamples(name, std::move(samples), kRate, 1);
}

// The clip's own name is its key, so the name given to Chime or Rumble is the one to load it by.
void AddClip(AudioClipPtr clip) { Resources::Add<AudioClip>(clip->name, clip); }

// A one-step clip for a speed-driven state: it rests from kRest of its length to its end, where
// the event that ends the step is sent, so that a state held at speed 0 after the event shows
// the rest pose.
constexpr float kRest = 0.85f;

AnimatorControllerPtr StepController(const std::string& name, const std::string& state, float length, float squash,
                                     const std::string& event) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name + "_" + state;
  clip->length = length;
  clip->loop = true;
  // For the 0.6 s scoop the rest pose begins at 0.51 s and the event comes at 0.57 s, inside the
  // rest and before the loop starts again.
  const float rest = length * kRest;
  // Width and height move in opposite directions, which reads as squashing. With squash 0.12 the
  // width goes 1, 1.12, 0.952, 1 while the height goes 1, 0.88, 1.06, 1.
  clip->AddCurve("", AnimatedProperty::LocalScaleX,
                 AnimationCurve{{{0, 1}, {rest * 0.4f, 1 + squash}, {rest * 0.75f, 1 - squash * 0.4f}, {rest, 1}}});
  clip->AddCurve("", AnimatedProperty::LocalScaleY,
                 AnimationCurve{{{0, 1}, {rest * 0.4f, 1 - squash}, {rest * 0.75f, 1 + squash * 0.5f}, {rest, 1}}});
  clip->AddEvent(length * 0.95f, event);
  auto controller = std::make_shared<AnimatorController>(name);
  // Speed starts at 0, so the step stands still until a component raises it. As the clip loops, a
  // speed that stays up runs one step after another.
  controller->AddFloat("speed", 0);
  controller->AddState(state, clip).speedParameter = "speed";
  return controller;
}

AnimatorControllerPtr ShovelController() {
  auto pour = std::make_shared<AnimationClip>();
  pour->name = "m01_shovel_pour";
  pour->length = 0.35f;
  pour->AddCurve("", AnimatedProperty::LocalEulerZ, AnimationCurve::Linear(0, 0, 0.35f, 60));
  auto controller = std::make_shared<AnimatorController>(kShovelController);
  controller->AddBool("pouring");
  controller->AddState("Idle");
  controller->AddState("Pour", pour);
  // This is the only transition, so clearing "pouring" does not by itself bring the shovel back to
  // Idle.
  controller->AddTransition("Idle", "Pour").If("pouring");
  return controller;
}

AnimatorControllerPtr RollerController() {
  auto roll = std::make_shared<AnimationClip>();
  roll->name = "m01_roller_roll";
  roll->length = 0.6f;
  roll->loop = true;
  // The curve turns a child that must be named "Drum", not the whole roller. It makes one full
  // turn per loop, so the jump from -360 back to 0 cannot be seen.
  roll->AddCurve("Drum", AnimatedProperty::LocalEulerZ, AnimationCurve::Linear(0, 0, 0.6f, -360));
  auto controller = std::make_shared<AnimatorController>(kRollerController);
  controller->AddBool("isMoving");
  controller->AddState("Idle");
  controller->AddState("Roll", roll);
  controller->AddTransition("Idle", "Roll").If("isMoving");
  controller->AddTransition("Roll", "Idle").IfNot("isMoving");
  return controller;
}

AnimatorControllerPtr CarController() {
  auto drive = std::make_shared<AnimationClip>();
  drive->name = "m02_car_drive";
  drive->length = 1.4f;
  // The car first rolls back 12, then speeds away to 700. The values are local positions and not
  // offsets, so the car has to rest at its parent's origin or it would jump there as the clip
  // starts.
  drive->AddCurve("", AnimatedProperty::LocalPositionX,
                  AnimationCurve{{{0, 0}, {0.3f, -12}, {0.6f, 40}, {1.0f, 260}, {1.4f, 700}}});
  // Two small bumps of 6 and 5 as the car starts; it is level again from 0.4 s on.
  drive->AddCurve("", AnimatedProperty::LocalPositionY, AnimationCurve{{{0, 0}, {0.1f, 6}, {0.2f, 0}, {0.3f, 5}, {0.4f, 0}}});
  auto controller = std::make_shared<AnimatorController>(kCarController);
  controller->AddState("Drive", drive);
  return controller;
}

// Sprite keys stepping through those frames, each held for `hold` s.
std::vector<SpriteKeyframe> Frames(const std::vector<SpritePtr>& skin, std::initializer_list<int> numbers, float hold) {
  std::vector<SpriteKeyframe> keys;
  float t = 0;
  for (int n : numbers) {
    // The numbers are not checked against the skin, so a skin must have a picture for the highest
    // number used with it.
    keys.push_back({t, skin[static_cast<size_t>(n)]});
    t += hold;
  }
  return keys;
}

std::shared_ptr<AnimationClip> SpriteClip(const std::string& name, const std::vector<SpritePtr>& skin, std::initializer_list<int> numbers,
                            float hold, bool loop, const std::string& path = kThrowerPicture) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  // The length counts the last frame's hold too. Four frames at 0.14 s have keys at 0, 0.14, 0.28
  // and 0.42 in a clip of 0.56 s, so a loop gives each frame the same time. The default path is
  // the thrower's picture; clips for other objects pass their own.
  clip->length = hold * static_cast<float>(numbers.size());
  clip->loop = loop;
  clip->AddSpriteCurve(path, Frames(skin, numbers, hold));
  return clip;
}

AnimatorControllerPtr WalkerController(const char* name, float hold) {
  // Used for both walkers, which differ in name and pace: four frames at 0.16 s make a cycle of
  // 0.64 s, at 0.22 s one of 0.88 s. The skin needs at least seven pictures, since the dead pose
  // is number 6.
  const std::vector<SpritePtr> skin = WalkerSkins().front().characterSprites;
  auto controller = std::make_shared<AnimatorController>(name);
  controller->AddBool("isMoving");
  controller->AddBool("isDead");
  controller->AddState("stand", SpriteClip(std::string(name) + "_stand", skin, {4}, 0.2f, true, ""));
  controller->AddState("walk", SpriteClip(std::string(name) + "_walk", skin, {0, 1, 2, 3}, hold, true, ""));
  controller->AddState("dead", SpriteClip(std::string(name) + "_dead", skin, {6}, 0.2f, true, ""));
  controller->AddTransition("stand", "walk").If("isMoving");
  // Reached from any state, so a walker can be hit while standing or walking. Without the
  // self-transition switched off, "dead" would be entered again and again for as long as isDead
  // stays set.
  controller->AddAnyStateTransition("dead").If("isDead").canTransitionToSelf = false;
  return controller;
}

AnimatorControllerPtr CrossingCarController() {
  const std::vector<SpritePtr> skin = CrossingCarSkins().front().carSprites;
  auto controller = std::make_shared<AnimatorController>(kCrossingCarController);
  controller->AddBool("isMoving");
  controller->AddState("park", SpriteClip("m05_car_park", skin, {0}, 0.2f, true, ""));
  // Parked shows the first of the two driving frames, so starting and stopping cause no jump in
  // the picture.
  controller->AddState("drive", SpriteClip("m05_car_drive", skin, {0, 1}, 0.1f, true, ""));
  controller->AddTransition("park", "drive").If("isMoving");
  controller->AddTransition("drive", "park").IfNot("isMoving");
  return controller;
}

AnimatorControllerPtr CatController() {
  const std::vector<SpritePtr> skin = CatPawSkins().front().catSprites;
  auto withTail = [](std::shared_ptr<AnimationClip> clip, bool shown) {
    // Each of the four states sets the tail, shown or hidden, so none inherits what the state
    // before it left. The helper changes the clip it is given and returns it, which lets the calls
    // nest.
    clip->AddCurve(kCatTail, AnimatedProperty::Active, AnimationCurve::Constant(shown ? 1.0f : 0.0f));
    return clip;
  };
  auto meow = [](std::shared_ptr<AnimationClip> clip) {
    // Sent by name near the start of the clip. The happy and angry clips do not loop, so one
    // showing meows once.
    clip->AddEvent(0.05f, "_meomeoSound");
    return clip;
  };
  auto controller = std::make_shared<AnimatorController>(kCatController);
  controller->AddBool("showTail");
  controller->AddState("sit", withTail(SpriteClip("m07_cat_sit", skin, {2}, 0.3f, true, ""), false));
  controller->AddState("prowl", withTail(SpriteClip("m07_cat_prowl", skin, {0, 1}, 0.25f, true, ""), true));
  // No transition leads to happy or angry, so they have to be played by name, and the bool cannot
  // bring the cat out of them.
  controller->AddState("happy", meow(withTail(SpriteClip("m07_cat_happy", skin, {3}, 0.6f, false, ""), true)));
  controller->AddState("angry", meow(withTail(SpriteClip("m07_cat_angry", skin, {4}, 0.6f, false, ""), true)));
  controller->AddTransition("sit", "prowl").If("showTail");
  controller->AddTransition("prowl", "sit").IfNot("showTail");
  return controller;
}

AnimatorControllerPtr TrafficLightController() {
  // A one-picture clip; the controller changes the light by changing state, not by running frames.
  auto still = [](const char* name, SpritePtr sprite) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = 0.2f;
    clip->loop = true;
    clip->AddSpriteCurve("", {{0, std::move(sprite)}});
    return clip;
  };
  auto controller = std::make_shared<AnimatorController>(kTrafficLightController);
  controller->AddBool("switchLight_green");
  controller->AddState("red", still("m05_light_red", pictures::TrafficLight(false)));
  controller->AddState("green", still("m05_light_green", pictures::TrafficLight(true)));
  // One bool drives both directions, so the light follows it and needs no separate signal for red.
  controller->AddTransition("red", "green").If("switchLight_green");
  controller->AddTransition("green", "red").IfNot("switchLight_green");
  return controller;
}

AnimatorControllerPtr ThrowerController() {
  const std::vector<SpritePtr> skin = RobberPuzzleSkins().front().characterSprites;
  auto throwClip = SpriteClip("m04_thrower_throw", skin, {5, 6}, 0.25f, false);
  // The second picture of the throw comes up at 0.25 s and the event follows at 0.3 s, so the
  // throwing pose is already showing when it is sent.
  throwClip->AddEvent(0.3f, "_activeBonk");
  auto controller = std::make_shared<AnimatorController>(kThrowerController);
  controller->AddState("walk", SpriteClip("m04_thrower_walk", skin, {0, 1, 2, 3}, 0.14f, true));
  controller->AddState("hit", throwClip);
  controller->AddState("hitRobber", SpriteClip("m04_thrower_bonk", skin, {5, 6}, 0.3f, true));
  // The throw returns to walking at the clip's end, after 0.5 s. "hitRobber" loops and has no way
  // out here, so it lasts until another state is played.
  controller->AddTransition("hit", "walk").ExitTime(1);
  return controller;
}

AnimatorControllerPtr RobberController() {
  auto run = std::make_shared<AnimationClip>();
  run->name = "m04_robber_run";
  run->length = 0.4f;
  run->loop = true;
  // Starts and ends at -5 degrees, so the rocking loops without a jerk.
  run->AddCurve("", AnimatedProperty::LocalEulerZ, AnimationCurve{{{0, -5}, {0.2f, 5}, {0.4f, -5}}});
  auto hit = std::make_shared<AnimationClip>();
  hit->name = "m04_robber_hit";
  hit->length = 0.3f;
  hit->AddCurve("", AnimatedProperty::LocalEulerZ, AnimationCurve{{{0, 0}, {0.1f, 14}, {0.3f, 0}}});
  // Green and blue drop to 0.4 and climb back to 1, which flashes the picture red. Running does
  // not touch the colour, so it is this clip's last key that restores it.
  hit->AddCurve("", AnimatedProperty::ColorG, AnimationCurve{{{0, 0.4f}, {0.3f, 1}}});
  hit->AddCurve("", AnimatedProperty::ColorB, AnimationCurve{{{0, 0.4f}, {0.3f, 1}}});
  auto fall = std::make_shared<AnimationClip>();
  fall->name = "m04_robber_fall";
  fall->length = 0.5f;
  fall->AddCurve("", AnimatedProperty::LocalEulerZ, AnimationCurve{{{0, 0}, {0.5f, -90}}});
  auto controller = std::make_shared<AnimatorController>(kRobberController);
  controller->AddState("run", run);
  controller->AddState("hit", hit);
  controller->AddState("fall", fall);
  // A hit goes back to running after its 0.3 s. Falling has no transition out, so the robber stays
  // down.
  controller->AddTransition("hit", "run").ExitTime(1);
  return controller;
}

AnimatorControllerPtr BatonController() {
  auto fly = std::make_shared<AnimationClip>();
  fly->name = "m04_baton_fly";
  fly->length = 0.4f;
  fly->loop = true;
  fly->AddCurve("", AnimatedProperty::LocalEulerZ, AnimationCurve::Linear(0, 0, 0.4f, -360));
  // Constant scale keys undo the shrinking of the vanish clip, so a baton that is used again flies
  // at full size.
  fly->AddCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::Constant(1));
  fly->AddCurve("", AnimatedProperty::LocalScaleY, AnimationCurve::Constant(1));
  auto vanish = std::make_shared<AnimationClip>();
  vanish->name = "m04_baton_vanish";
  vanish->length = 0.25f;
  vanish->AddCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0, 1, 0.25f, 0));
  vanish->AddCurve("", AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0, 1, 0.25f, 0));
  auto controller = std::make_shared<AnimatorController>(kBatonController);
  controller->AddBool("isDisappearing");
  controller->AddState("fly", fly);
  controller->AddState("vanish", vanish);
  // Flying ends when the bool is set; nothing leads back, so clearing it alone does not restart
  // the flight.
  controller->AddTransition("fly", "vanish").If("isDisappearing");
  return controller;
}

}  // namespace

void RegisterPuzzleResources() {
  // Answer and button sounds. The right answer rises in pitch and the wrong one falls.
  AddClip(Chime("correct", {784, 1047}, 0.12f));
  AddClip(Chime("incorrect", {330, 262}, 0.16f));
  AddClip(Chime("win", {523, 659, 784, 1047}, 0.14f));
  AddClip(Chime("button", {880}, 0.08f));
  AddClip(Chime("next", {659, 988}, 0.1f));
  AddClip(Chime(kWinMusic, {523, 659, 784, 659, 784, 1047}, 0.16f));
  AddClip(Chime(kLoseMusic, {392, 370, 349, 262}, 0.22f));
  AddClip(Rumble(kRollerSound, 0.5f, 70));
  AddClip(Rumble(kCarStartSound, 1.2f, 95));

  // Both controllers share one builder and differ in length, squash and the event that ends the
  // step, so each event name must match its own component's method.
  Resources::Add<AnimatorController>(kSandController, StepController(kSandController, "Scoop", 0.6f, 0.12f, "_checkSand"));
  Resources::Add<AnimatorController>(kHoleController, StepController(kHoleController, "Settle", 0.5f, 0.07f, "_checkShovel"));
  Resources::Add<AnimatorController>(kShovelController, ShovelController());
  Resources::Add<AnimatorController>(kRollerController, RollerController());
  Resources::Add<AnimatorController>(kCarController, CarController());

  AddClip(Chime(kStartWhistle, {1568, 1319, 1568}, 0.09f));
  AddClip(Chime(kBatonHitSound, {196, 147}, 0.08f));
  AddClip(Rumble(kBonkSound, 0.18f, 120));
  Resources::Add<AnimatorController>(kThrowerController, ThrowerController());
  Resources::Add<AnimatorController>(kRobberController, RobberController());
  Resources::Add<AnimatorController>(kBatonController, BatonController());

  AddClip(Chime(kWalkerHitSound, {220, 165, 110}, 0.12f));
  // The same builder serves both walkers, the second with the slower step.
  Resources::Add<AnimatorController>(kWalkerController, WalkerController(kWalkerController, 0.16f));
  Resources::Add<AnimatorController>(kGrandfaController, WalkerController(kGrandfaController, 0.22f));
  Resources::Add<AnimatorController>(kCrossingCarController, CrossingCarController());
  Resources::Add<AnimatorController>(kTrafficLightController, TrafficLightController());

  // Three falling notes of 0.1 s. The cat-paw scene loads this clip and the controller below by
  // the same constants, so a renamed key changes in both places at once.
  AddClip(Chime(kMeowSound, {740, 620, 500}, 0.1f));
  Resources::Add<AnimatorController>(kCatController, CatController());
}

}  // namespace content::puzzles
