#include "content/puzzles/puzzle_resources.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/assets/resources.h"

namespace content::puzzles {

using namespace engine;

namespace {

constexpr int kRate = 11025;

// A short chime: the notes one after the other, each with a quick attack and a fading tail.
AudioClipPtr Chime(const std::string& name, std::initializer_list<float> notes, float noteLength) {
  std::vector<float> samples;
  for (float hz : notes) {
    const int count = static_cast<int>(noteLength * kRate);
    for (int i = 0; i < count; ++i) {
      const float t = static_cast<float>(i) / kRate;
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
    const float envelope = std::min(1.0f, t * 20) * std::min(1.0f, (length - t) * 10);
    samples.push_back(0.25f * envelope * (std::sin(2 * 3.14159265f * hz * t) + 0.4f * std::sin(2 * 3.14159265f * hz * 2.02f * t)));
  }
  return AudioClip::FromSamples(name, std::move(samples), kRate, 1);
}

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
  const float rest = length * kRest;
  clip->AddCurve("", AnimatedProperty::LocalScaleX,
                 AnimationCurve{{{0, 1}, {rest * 0.4f, 1 + squash}, {rest * 0.75f, 1 - squash * 0.4f}, {rest, 1}}});
  clip->AddCurve("", AnimatedProperty::LocalScaleY,
                 AnimationCurve{{{0, 1}, {rest * 0.4f, 1 - squash}, {rest * 0.75f, 1 + squash * 0.5f}, {rest, 1}}});
  clip->AddEvent(length * 0.95f, event);
  auto controller = std::make_shared<AnimatorController>(name);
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
  controller->AddTransition("Idle", "Pour").If("pouring");
  return controller;
}

AnimatorControllerPtr RollerController() {
  auto roll = std::make_shared<AnimationClip>();
  roll->name = "m01_roller_roll";
  roll->length = 0.6f;
  roll->loop = true;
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
  drive->AddCurve("", AnimatedProperty::LocalPositionX,
                  AnimationCurve{{{0, 0}, {0.3f, -12}, {0.6f, 40}, {1.0f, 260}, {1.4f, 700}}});
  drive->AddCurve("", AnimatedProperty::LocalPositionY, AnimationCurve{{{0, 0}, {0.1f, 6}, {0.2f, 0}, {0.3f, 5}, {0.4f, 0}}});
  auto controller = std::make_shared<AnimatorController>(kCarController);
  controller->AddState("Drive", drive);
  return controller;
}

}  // namespace

void RegisterPuzzleResources() {
  AddClip(Chime("correct", {784, 1047}, 0.12f));
  AddClip(Chime("incorrect", {330, 262}, 0.16f));
  AddClip(Chime("win", {523, 659, 784, 1047}, 0.14f));
  AddClip(Chime("button", {880}, 0.08f));
  AddClip(Chime("next", {659, 988}, 0.1f));
  AddClip(Chime(kWinMusic, {523, 659, 784, 659, 784, 1047}, 0.16f));
  AddClip(Chime(kLoseMusic, {392, 370, 349, 262}, 0.22f));
  AddClip(Rumble(kRollerSound, 0.5f, 70));
  AddClip(Rumble(kCarStartSound, 1.2f, 95));

  Resources::Add<AnimatorController>(kSandController, StepController(kSandController, "Scoop", 0.6f, 0.12f, "_checkSand"));
  Resources::Add<AnimatorController>(kHoleController, StepController(kHoleController, "Settle", 0.5f, 0.07f, "_checkShovel"));
  Resources::Add<AnimatorController>(kShovelController, ShovelController());
  Resources::Add<AnimatorController>(kRollerController, RollerController());
  Resources::Add<AnimatorController>(kCarController, CarController());
}

}  // namespace content::puzzles
