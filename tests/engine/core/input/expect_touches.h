/*
 * Compares the touches an InputState currently reads with an expected list, field by field and
 * with exact float equality.
 */
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/input/input_state.h"

namespace engine {

struct ExpectedTouch {
  int fingerId;
  TouchPhase phase;
  Vector2 position;
  Vector2 delta;
};

// The touches `state` reads now, against `want`, in order.
inline void ExpectTouches(const InputState& state, const std::vector<ExpectedTouch>& want) {
  // A failed ASSERT returns from this function only, so the loop can't index past the shorter
  // list, but the calling test carries on.
  ASSERT_EQ(state.touchCount(), static_cast<int>(want.size()));
  for (std::size_t i = 0; i < want.size(); ++i) {
    const Touch& t = state.GetTouch(static_cast<int>(i));
    EXPECT_EQ(t.fingerId, want[i].fingerId) << "touch " << i;
    EXPECT_EQ(t.phase, want[i].phase) << "touch " << i;
    EXPECT_EQ(t.position.x, want[i].position.x) << "touch " << i;
    EXPECT_EQ(t.position.y, want[i].position.y) << "touch " << i;
    EXPECT_EQ(t.deltaPosition.x, want[i].delta.x) << "touch " << i;
    EXPECT_EQ(t.deltaPosition.y, want[i].delta.y) << "touch " << i;
  }
}

}  // namespace engine
