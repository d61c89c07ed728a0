/*
 * Holds the memoized heading turn to the result of the plain calculation, bit for bit. A
 * parameterised case changes two identical rigs in the same way before each of 400 steps; FullTurn
 * then turns one and TurnTowardHeading the other, with a single memo kept for the whole run. Each
 * turn starts from the rotation the body has by then, so an early difference would carry on, and
 * the first one ends the test with its step number. A second test passes one memo back and forth
 * between two bodies with different targets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "engine/core/math/identical_bits.h"
#include "game/delivery/road/follow_path.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// The turn as it was worked out before it kept a memo: every stage, every step.
void FullTurn(Transform& body, Vector3 target, float maxDegrees) {
  Vector3 direction = target - body.position();
  direction.y = 0;
  direction = direction.normalized();
  // atan2 takes x before z, so +z is heading 0 and +x is 90: a target 3 to the right and 3 ahead
  // gives 45.
  const float heading = std::atan2(direction.x, direction.z) * Mathf::Rad2Deg;
  body.SetRotation(Quaternion::RotateTowards(body.rotation(), Quaternion::Euler(0, heading, 0), maxDegrees));
}

// Two identical setups, a body under a parent each; before every step a case changes both the
// same way, then one turns the full way and the other with its memo. Their rotations must keep
// the same bits throughout.
struct Rig {
  GameObject* parent = GameObject::Create("parent");
  GameObject* body = GameObject::Create("body", parent->transform());
  GameObject* loose = GameObject::Create("loose");
};

// Lives across the whole run: a field that a case leaves alone keeps its last value, so a case
// that sets only a target turns by 3 degrees throughout.
struct Step {
  Vector3 target;
  float maxDegrees = 3;
};

struct TurnCase {
  std::string name;
  // Changes `rig` (and picks the step's target) before step `i`; `random` is seeded alike for both.
  std::function<void(int i, Rig& rig, Step& step, std::mt19937& random)> before;
};

float Uniform(std::mt19937& random, float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }

class HeadingTurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(HeadingTurnTest, MemoWritesTheBitsOfTheFullTurn) {
  engine::testing::TestWorld tw;
  Rig full, memoized;
  HeadingTurnMemo memo;
  // One generator per rig, seeded alike. Drawing for both rigs from a shared one would give them
  // different changes.
  std::mt19937 randomFull(7), randomMemo(7);
  Step stepFull, stepMemo;
  for (int i = 0; i < 400; ++i) {
    GetParam().before(i, full, stepFull, randomFull);
    GetParam().before(i, memoized, stepMemo, randomMemo);
    Transform& a = *full.body->transform();
    Transform& b = *memoized.body->transform();
    FullTurn(a, stepFull.target, stepFull.maxDegrees);
    TurnTowardHeading(b, stepMemo.target, stepMemo.maxDegrees, memo);
    ASSERT_TRUE(IdenticalBits(a.localRotation(), b.localRotation())) << "step " << i;
    ASSERT_TRUE(IdenticalBits(a.rotation(), b.rotation())) << "step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadingTurnTest,
    ::testing::Values(
        TurnCase{"RandomTargetEachStep",
                 [](int, Rig&, Step& s, std::mt19937& r) {
                   s.target = {Uniform(r, -50, 50), Uniform(r, -2, 2), Uniform(r, -50, 50)};
                   s.maxDegrees = Uniform(r, 0, 40);
                 }},
        TurnCase{"FixedTargetFacedThenHeld", [](int, Rig&, Step& s, std::mt19937&) { s.target = {3, 0, 7}; }},
        TurnCase{"DrivingStraightAtAPointAhead",
                 [](int i, Rig& rig, Step& s, std::mt19937&) {
                   rig.body->transform()->SetLocalPosition({0.5f, 0, 0.05f * static_cast<float>(i)});
                   s.target = {0.5f, 0, 100};
                 }},
        TurnCase{"DrivingDiagonallyPastAPoint",
                 [](int i, Rig& rig, Step& s, std::mt19937&) {
                   // The body passes z = 9 after step 128 and x = 4 after step 133, so the heading
                   // swings from ahead to behind within a few steps.
                   rig.body->transform()->SetPosition({0.03f * static_cast<float>(i), 0.2f, 0.07f * static_cast<float>(i)});
                   s.target = {4, 1, 9};
                 }},
        TurnCase{"TargetAtTheBody", [](int, Rig& rig, Step& s, std::mt19937&) { s.target = rig.body->transform()->position(); }},
        TurnCase{"ParentTurnsNowAndThen",
                 [](int i, Rig& rig, Step& s, std::mt19937& r) {
                   // Both conditions hold at step 0, where the tilt is written last and wins; step
                   // 17 brings the parent back to a turn about y alone.
                   if (i % 17 == 0) rig.parent->transform()->SetRotation(Quaternion::Euler(0, Uniform(r, -180, 180), 0));
                   if (i % 53 == 0) rig.parent->transform()->SetRotation(Quaternion::Euler(Uniform(r, -20, 20), 30, 5));
                   s.target = {-6, 0, 2};
                 }},
        TurnCase{"ParentTurnsUnderWholeTurns",  // the turn reaches its heading at once: only the write tells
                 [](int i, Rig& rig, Step& s, std::mt19937& r) {
                   // The world heading asked for is the same after the parent turns, but the local
                   // rotation that yields it is not.
                   if (i % 7 == 0) rig.parent->transform()->SetRotation(Quaternion::Euler(0, Uniform(r, -180, 180), 0));
                   s.target = {2, 0, 5};
                   s.maxDegrees = 360;
                 }},
        TurnCase{"RotationWrittenElsewhere",
                 [](int i, Rig& rig, Step& s, std::mt19937& r) {
                   if (i % 11 == 0) rig.body->transform()->SetRotation(Quaternion::Euler(0, Uniform(r, -180, 180), 0));
                   s.target = {1, 0, -8};
                 }},
        TurnCase{"ReparentedNowAndThen",
                 [](int i, Rig& rig, Step& s, std::mt19937&) {
                   rig.parent->transform()->SetRotation(Quaternion::Euler(0, 70, 0));
                   // At step 0 both lines apply and the body ends with no parent. Step 23 puts it
                   // under parent, step 31 frees it and step 46 puts it under loose.
                   if (i % 23 == 0) rig.body->transform()->SetParent(i % 46 == 0 ? rig.loose->transform() : rig.parent->transform());
                   if (i % 31 == 0) rig.body->transform()->SetParent(nullptr);
                   s.target = {9, 0, 9};
                   s.maxDegrees = i < 200 ? 3.0f : 360.0f;
                 }},
        TurnCase{"StepSizeChanges",
                 [](int i, Rig&, Step& s, std::mt19937&) {
                   s.target = {-4, 0, -4};
                   // Step 0 may turn by 0 degrees and so leaves the body as it is; step 1, allowed
                   // 180, covers the whole 135 degrees to the target. After that each step size
                   // has to hold the same heading.
                   s.maxDegrees = i % 5 == 0 ? 0.0f : (i % 3 == 0 ? 1.5f : 180.0f);
                 }}),
    [](const auto& info) { return info.param.name; });

// One memo serving two bodies in turn (it is keyed by values, not by the body).
TEST(HeadingTurnMemoTest, SharedByTwoBodiesStillWritesTheFullTurn) {
  engine::testing::TestWorld tw;
  Rig full, memoized;
  HeadingTurnMemo memo;
  for (int i = 0; i < 200; ++i) {
    // Odd steps turn body toward 45 degrees, even steps turn loose toward about -79, so each call
    // comes with a memo last used for the other body.
    const Vector3 target = i % 2 ? Vector3{5, 0, 5} : Vector3{-5, 0, 1};
    Transform& a = *(i % 2 ? full.body : full.loose)->transform();
    Transform& b = *(i % 2 ? memoized.body : memoized.loose)->transform();
    FullTurn(a, target, 4);
    TurnTowardHeading(b, target, 4, memo);
    ASSERT_TRUE(IdenticalBits(a.localRotation(), b.localRotation())) << "step " << i;
  }
}

}  // namespace
}  // namespace game
