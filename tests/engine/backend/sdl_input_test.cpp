/*
 * Checks how SDL mouse, finger and key events become the engine's touches, mouse buttons and keys.
 * Helpers build raw events, the fixture's translator writes them into an InputState, and Latch
 * then turns what has gathered into one frame of input. Assertions therefore come after a Latch,
 * and the order of sends and latches is part of each test.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/windowed/sdl_input.h"
#include "engine/core/input/input_state.h"

namespace engine::testing {
namespace {

// Motion events carry no button, so that argument is dropped for them; callers still pass it to
// reach `which`.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

// Finger positions are fractions of the window, not points: 0.25, 0.25 lands at pixel (100, 150)
// in the fixture's 400 x 200 drawable.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A 200 x 100 window drawn at twice the pixels: positions come out in pixels, y up.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override { translator.SetSizes(200, 100, 400, 200); }
  void Send(const SDL_Event& e) { translator.Translate(e, input); }
  SdlInputTranslator translator;
  InputState input;
};

TEST_F(SdlInputTest, TheLeftButtonIsTheFirstTouchAndSynthesisedMouseEventsAreIgnored) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 50, 25));
  input.Latch(1 / 60.0f);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  // x is 50 * 2 = 100; y is doubled and flipped, 200 - 25 * 2 = 150.
  EXPECT_EQ(input.GetTouch(0).position, (Vector2{100, 150}));
  EXPECT_TRUE(input.GetMouseButtonDown(0));

  Send(Mouse(SDL_MOUSEMOTION, 60, 25));
  Send(Mouse(SDL_MOUSEMOTION, 0, 0, 0, SDL_TOUCH_MOUSEID));  // made up by SDL from a touch
  input.Latch(1 / 60.0f);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  // Had the synthesised motion to 0, 0 counted, the touch would have ended up at (0, 200).
  EXPECT_EQ(input.GetTouch(0).position, (Vector2{120, 150}));
  EXPECT_TRUE(input.GetMouseButton(0));

  Send(Mouse(SDL_MOUSEBUTTONUP, 60, 25));
  input.Latch(1 / 60.0f);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.GetMouseButtonUp(0));

  // Without a press the mouse only moves; the right button is mouse button 1.
  Send(Mouse(SDL_MOUSEMOTION, 10, 90));
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 90, SDL_BUTTON_RIGHT));
  input.Latch(1 / 60.0f);
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.mousePosition(), (Vector2{20, 20}));
  EXPECT_TRUE(input.GetMouseButtonDown(1));
}

TEST_F(SdlInputTest, TouchFingersTakeTheLowestFreeIdsAndKeysIgnoreRepeats) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));  // the mouse holds finger 0
  Send(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
  Send(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
  input.Latch(1 / 60.0f);
  ASSERT_EQ(input.touchCount(), 3);
  EXPECT_EQ(input.GetTouch(1).fingerId, 1);
  EXPECT_EQ(input.GetTouch(1).position, (Vector2{100, 150}));
  EXPECT_EQ(input.GetTouch(2).fingerId, 2);

  Send(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
  Send(Finger(SDL_FINGERDOWN, 5, 1.0f, 1.0f));  // reuses the freed id
  input.Latch(1 / 60.0f);
  input.Latch(1 / 60.0f);
  bool reused = false;
  // Window corner (1, 1) is bottom right, hence (400, 0). The search goes by id and position, so
  // the order of touches does not matter.
  for (const Touch& t : input.touches()) reused = reused || (t.fingerId == 1 && t.position == Vector2{400, 0});
  EXPECT_TRUE(reused);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_a;
  Send(key);
  input.Latch(1 / 60.0f);
  EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
  key.key.repeat = 1;
  Send(key);
  input.Latch(1 / 60.0f);
  EXPECT_FALSE(input.GetKeyDown(KeyCode::A));
  // No key-up was sent, so the key stays held although the repeat raises no new press.
  EXPECT_TRUE(input.GetKey(KeyCode::A));
  EXPECT_EQ(SdlInputTranslator::KeyFromSdl(SDLK_F12), KeyCode::F12);
  EXPECT_EQ(SdlInputTranslator::KeyFromSdl(SDLK_7), KeyCode::Alpha7);
}

}  // namespace
}  // namespace engine::testing
