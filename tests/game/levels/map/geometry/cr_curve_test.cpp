/*
 * Checks CRCurve, a curve through a list of handles that is read by distance along it, and the few
 * things its base MCurve does alone. The tests build curves from literal handles, read positions
 * back by distance or by count, and compare them within a tolerance. They also cover curves too
 * short to have a length, edits of the handles, and the pieces used for display. After an edit the
 * control points and the length must match those of a curve built afresh from the expected
 * handles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/map/geometry/cr_curve.h"
#include "tests/harness/test_world.h"

namespace Tarnix {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST(CRCurveTest, AStraightCurveThroughThreeHandles) {
  CRCurve curve({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  EXPECT_EQ(curve.HandlesCount(), 3);
  EXPECT_EQ(curve.controlPositions.size(), 5u);  // both ends twice
  EXPECT_FLOAT_EQ(curve.Length(), 2);
  struct Case {
    float dist;
    Vector3 expected;
  };
  // Distance 4 is twice the length of 2 and wraps to the start, while 2 itself gives the end: a
  // distance equal to the length must not wrap to 0.
  const Case cases[] = {{0, {0, 0, 0}}, {1, {1, 0, 0}}, {2, {2, 0, 0}}, {4, {0, 0, 0}}};
  for (const Case& c : cases) ExpectNear(curve.GetPosition(c.dist), c.expected, "at " + std::to_string(c.dist));
  // Distances wrap round the length, backwards too.
  ExpectNear(curve.GetPosition(2.5f), curve.GetPosition(0.5f), "past the end");
  // One length is added to a negative distance: -0.5 + 2 = 1.5.
  ExpectNear(curve.GetPosition(-0.5f), curve.GetPosition(1.5f), "before the start");
}

TEST(CRCurveTest, ABentCurvePassesThroughEveryHandle) {
  const std::vector<Vector3> handles = {{0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {4, 2, 1}};
  CRCurve curve(handles);
  for (size_t i = 0; i < handles.size(); ++i) {
    // The first handle is doubled in the control list, so the distance of handle i stands at index
    // i + 1.
    ExpectNear(curve.GetPosition(curve.distances[i + 1]), handles[i], "handle " + std::to_string(i));
  }
  ExpectNear(curve.GetPosition(curve.Length()), handles.back(), "at the length");
  const std::vector<Vector3> five = curve.GetPositions(5);
  ASSERT_EQ(five.size(), 5u);
  ExpectNear(five.front(), handles.front(), "first of five");
  ExpectNear(five.back(), handles.back(), "last of five");
  // Counts below two cannot hold both ends; they give one point, the last handle, and not an empty
  // list.
  for (int count : {1, 0, -3}) {
    const std::vector<Vector3> one = curve.GetPositions(count);
    ASSERT_EQ(one.size(), 1u) << count;
    ExpectNear(one[0], handles.back(), "count " + std::to_string(count));
  }
}

TEST(CRCurveTest, CurvesOfNoneOrOneHandle) {
  CRCurve none;
  EXPECT_EQ(none.Length(), 0);
  ExpectNear(none.GetPosition(3), {0, 0, 0}, "no handles");
  // Without handles the requested count is still honoured, unlike in the plain MCurve below, which
  // returns an empty list.
  EXPECT_EQ(none.GetPositions(3).size(), 3u);
  EXPECT_TRUE(none.Display(nullptr).empty());
  ExpectNear(none.GetHandlePosition(0), {0, 0, 0}, "no handle 0");

  CRCurve one({{2, 3, 4}});
  EXPECT_EQ(one.Length(), 0);
  // With a length of 0 there is nothing to wrap round, so whatever the distance, the result is the
  // handle itself.
  for (float d : {0.0f, 1.0f, -7.0f}) ExpectNear(one.GetPosition(d), {2, 3, 4}, "one handle at " + std::to_string(d));
  EXPECT_TRUE(one.Display(nullptr).empty());

  MCurve base;  // no curve of its own
  base.AddPoint(Vector3{1, 1, 1});
  EXPECT_EQ(base.HandlesCount(), 0);
  EXPECT_TRUE(base.GetPositions(4).empty());
}

TEST(CRCurveTest, ClampListPosWrapsIndices) {
  struct Case {
    int pos, count, expected;
  };
  // This is not a modulo. A negative index gives the last one, the count itself gives 0 and
  // anything larger gives 1; a modulo would turn -3 into 2 and 9 into 4.
  const Case cases[] = {{-1, 5, 4}, {-3, 5, 4}, {5, 5, 0}, {6, 5, 1}, {9, 5, 1}, {0, 5, 0}, {4, 5, 4}};
  for (const Case& c : cases) EXPECT_EQ(MCurve::ClampListPos(c.pos, c.count), c.expected) << c.pos << " of " << c.count;
}

TEST(CRCurveTest, EditsKeepTheirLimitsAndRebuildTheCurve) {
  engine::testing::TestWorld tw;
  struct Case {
    const char* what;
    std::vector<Vector3> handles;
    // A plain function pointer is enough because the edits capture nothing. AddPoint has two forms
    // in them: an int inserts halfway to the next handle, so after index 0 between x = 0 and x = 2
    // comes x = 1, while a Vector3 appends.
    void (*edit)(CRCurve&);
    std::vector<Vector3> expected;
    const char* log;  // "" for none
  };
  const std::vector<Vector3> three = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
  const std::vector<Vector3> four = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  // Three handles are the minimum, so removing from three is refused without a message. A bad
  // index given to RemovePoint or AddPoint is still logged but changes nothing, and ChangePoint
  // stays silent in both cases.
  const Case cases[] = {
      {"remove from three", three, [](CRCurve& c) { c.RemovePoint(1); }, three, ""},
      {"remove from four", four, [](CRCurve& c) { c.RemovePoint(1); }, {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}}, "Remove point: 1"},
      {"remove no handle", four, [](CRCurve& c) { c.RemovePoint(7); }, four, "Remove point: 7"},
      {"add after the first", three, [](CRCurve& c) { c.AddPoint(0); }, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}}, "Add point: 0"},
      {"add after the last", three, [](CRCurve& c) { c.AddPoint(2); }, three, "Add point: 2"},
      {"add before the first", three, [](CRCurve& c) { c.AddPoint(-1); }, three, "Add point: -1"},
      {"change", three, [](CRCurve& c) { c.ChangePoint(2, {5, 0, 0}); }, {{0, 0, 0}, {2, 0, 0}, {5, 0, 0}}, ""},
      {"change no handle", three, [](CRCurve& c) { c.ChangePoint(3, {5, 0, 0}); }, three, ""},
      {"append", three, [](CRCurve& c) { c.AddPoint(Vector3{2, 5, 0}); }, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {2, 5, 0}}, ""},
  };
  for (const Case& c : cases) {
    // The world is shared by the cases; without this, a message from an earlier case would spoil
    // the check for a silent log.
    tw.log().ClearCapture();
    CRCurve curve(c.handles);
    c.edit(curve);
    EXPECT_EQ(curve.handlesPositions, c.expected) << c.what;
    EXPECT_EQ(curve.controlPositions.size(), c.expected.size() + 2) << c.what;
    // Comparing with a fresh curve shows that the edit rebuilt the distances too, and not just the
    // handles.
    EXPECT_FLOAT_EQ(curve.Length(), CRCurve(c.expected).Length()) << c.what;
    if (*c.log) {
      EXPECT_TRUE(tw.log().Contains(c.log)) << c.what;
    } else {
      EXPECT_TRUE(tw.log().Snapshot().empty()) << c.what;
    }
  }
}

TEST(CRCurveTest, DisplayGivesFivePiecesPerSegmentInWorldSpace) {
  engine::testing::TestWorld tw;
  CRCurve curve({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  Transform* frame = GameObject::Create("frame")->transform();
  frame->SetPosition({10, 0, 0});
  const std::vector<CurvePiece> pieces = curve.Display(frame);
  // Three handles make two segments of five pieces, so piece 4 ends on the middle handle. The
  // frame adds 10 to x.
  ASSERT_EQ(pieces.size(), 10u);
  ExpectNear(pieces.front().first, {10, 0, 0}, "start");
  ExpectNear(pieces[4].second, {11, 0, 0}, "end of the first segment");
  ExpectNear(pieces.back().second, {11, 1, 0}, "end");
  for (size_t i = 1; i < pieces.size(); ++i) ExpectNear(pieces[i].first, pieces[i - 1].second, "joined " + std::to_string(i));
}

}  // namespace
}  // namespace Tarnix
