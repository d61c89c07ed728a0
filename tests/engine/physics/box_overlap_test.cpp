/*
 * Checks BoxesOverlap in two ways: against a table of hand-placed poses and against Bullet's
 * box-box detector on random ones. Overlap and BulletSaysOverlap take the same arguments, so one
 * pair of boxes can be put to both and the answers compared directly. Pose builds the transforms
 * for both tests, and Deepest gathers what Bullet's detector reports.
 */
#include "engine/physics/box_overlap.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

// Whether Bullet's own box-box contact generation finds a point at or below zero distance.
struct Deepest : btDiscreteCollisionDetectorInterface::Result {
  bool touching = false;
  void setShapeIdentifiersA(int, int) override {}
  void setShapeIdentifiersB(int, int) override {}
  // Bullet passes a signed distance here, negative when the boxes penetrate. One point at or below
  // zero settles the answer, and later points with a gap must not undo it.
  void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override { touching = touching || depth <= 0; }
};

bool Overlap(const btVector3& halfA, const btTransform& a, const btVector3& halfB, const btTransform& b) {
  return BoxesOverlap(halfA, a.getBasis(), a.getOrigin(), halfB, b.getBasis(), b.getOrigin());
}

bool BulletSaysOverlap(const btVector3& halfA, const btTransform& a, const btVector3& halfB, const btTransform& b) {
  btBoxShape boxA(halfA), boxB(halfB);
  btBoxBoxDetector detector(&boxA, &boxB);
  btDiscreteCollisionDetectorInterface::ClosestPointInput input;
  input.m_transformA = a;
  input.m_transformB = b;
  Deepest result;
  detector.getClosestPoints(input, result, nullptr);
  return result.touching;
}

// Takes degrees and an axis of any length but zero, since the axis is normalized before the
// quaternion is built. With the defaults the rotation is the identity.
btTransform Pose(btVector3 origin, btVector3 axis = {0, 1, 0}, float degrees = 0) {
  return btTransform(btQuaternion(axis.normalized(), degrees * SIMD_PI / 180), origin);
}

struct OverlapCase {
  const char* name;
  btVector3 halfA;
  btTransform a;
  btVector3 halfB;
  btTransform b;
  bool overlap;
};

TEST(BoxOverlap, AnswersAsTheTableSays) {
  const btVector3 unit(0.5f, 0.5f, 0.5f);
  // A unit box reaches 0.5 along a face axis and about 0.707 towards an edge turned 45 degrees.
  // The turned corner cases therefore change answer at 0.5 + 0.707 = 1.207, between 1.15 and 1.25,
  // and the edge cases at 2 * 0.707 = 1.414, between 1.35 and 1.45.
  const OverlapCase cases[] = {
      {"apart along x", unit, Pose({0, 0, 0}), unit, Pose({1.1f, 0, 0}), false},
      {"overlapping along x", unit, Pose({0, 0, 0}), unit, Pose({0.9f, 0, 0}), true},
      {"same place", unit, Pose({0, 0, 0}), unit, Pose({0, 0, 0}), true},
      {"small inside large", {3, 3, 3}, Pose({0, 0, 0}), {0.1f, 0.1f, 0.1f}, Pose({1, -2, 0.5f}), true},
      {"diagonal gap", unit, Pose({0, 0, 0}), unit, Pose({1.05f, 1.05f, 0}), false},
      // Only b's face along x parts these: a's faces alone would call them touching.
      {"turned corner short of a face", unit, Pose({0, 0, 0}, {0, 0, 1}, 45), unit, Pose({1.25f, 0, 0}), false},
      {"turned corner into a face", unit, Pose({0, 0, 0}, {0, 0, 1}, 45), unit, Pose({1.15f, 0, 0}), true},
      {"cube just above a slab", {2, 0.05f, 2}, Pose({0, 0, 0}), unit, Pose({0.3f, 0.56f, -0.4f}), false},
      {"cube sunk into a slab", {2, 0.05f, 2}, Pose({0, 0, 0}), unit, Pose({0.3f, 0.54f, -0.4f}), true},
      // Only the axis across a's edge along z and b's edge along x parts these.
      {"edge across edge, apart", unit, Pose({0, 0, 0}, {0, 0, 1}, 45), unit, Pose({0, 1.45f, 0}, {1, 0, 0}, 45), false},
      {"edge across edge, crossing", unit, Pose({0, 0, 0}, {0, 0, 1}, 45), unit, Pose({0, 1.35f, 0}, {1, 0, 0}, 45), true},
  };
  for (const OverlapCase& c : cases) {
    EXPECT_EQ(Overlap(c.halfA, c.a, c.halfB, c.b), c.overlap) << c.name;
    // The answer may not depend on which box comes first, though the two boxes supply different
    // axes to test.
    EXPECT_EQ(Overlap(c.halfB, c.b, c.halfA, c.a), c.overlap) << c.name << ", sides swapped";
    // Holds the table itself to account: a wrong expectation would fail here too.
    EXPECT_EQ(BulletSaysOverlap(c.halfA, c.a, c.halfB, c.b), c.overlap) << c.name << ", Bullet";
  }
}

// Random boxes near each other: the same answer as Bullet's contact generation, up to boxes
// within a hair of touching.
TEST(BoxOverlap, AgreesWithBulletsContactGeneration) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> size(0.05f, 1.5f), place(-2, 2), turn(-180, 180), axis(-1, 1);
  int overlaps = 0;
  for (int i = 0; i < 4000; ++i) {
    const btVector3 halfA(size(random), size(random), size(random));
    const btVector3 halfB(size(random), size(random), size(random));
    // Adding 1.5 keeps z between 0.5 and 2.5, so the axis can't have zero length when Pose
    // normalizes it.
    btVector3 axisA(axis(random), axis(random), axis(random) + 1.5f);
    btVector3 axisB(axis(random), axis(random), axis(random) + 1.5f);
    const btTransform a = Pose({place(random), place(random), place(random)}, axisA, turn(random));
    const btTransform b = Pose({place(random), place(random), place(random)}, axisB, turn(random));
    const bool ours = Overlap(halfA, a, halfB, b);
    overlaps += ours;
    if (ours == BulletSaysOverlap(halfA, a, halfB, b)) continue;
    // Only disagreements get this far. Shrinking both boxes by a thousandth must part them and
    // growing them by as much must make them meet, which proves the pair was on the verge of
    // touching: a half size of 1 is tried at 0.999 and 1.001.
    const float hair = 1e-3f;
    EXPECT_FALSE(Overlap(halfA * (1 - hair), a, halfB * (1 - hair), b)) << "case " << i;
    EXPECT_TRUE(Overlap(halfA * (1 + hair), a, halfB * (1 + hair), b)) << "case " << i;
  }
  // The bounds are a tenth and nine tenths of the 4000 cases.
  EXPECT_GT(overlaps, 400);  // both answers are well represented
  EXPECT_LT(overlaps, 3600);
}

}  // namespace
}  // namespace engine
