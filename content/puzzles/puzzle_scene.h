#pragma once
#include <string>
#include <vector>

#include "engine/render/particles/particle_system.h"
#include "engine/ui/ui.h"
#include "game/puzzles/shared/play_again.h"
#include "game/puzzles/shared/puzzle_backgrounds.h"
#include "game/puzzles/shared/test_puzzle.h"
#include "game/puzzles/shared/x2_cash.h"

// What every puzzle scene has, built once here: its own camera tagged "MainCamera" (world units
// are screen pixels, see PixelCamera; it sees only the puzzle layer, so only the pieces put on
// it can be pressed), a canvas above the delivery scene's, the background chosen by level with
// its night look, the board that the puzzle fills with its pieces, the hint board, the start
// button whose caption becomes the countdown, the dimming image, the victory and defeat panels
// waiting off screen with their buttons wired to the result hooks, and TestPuzzle with the
// hand-over record. Positions are canvas units of the portrait reference screen, from its centre.
namespace content::puzzles {

// The layer of the pieces that the pointer may press.
inline constexpr int kPuzzleLayer = 12;
inline constexpr const char* kPuzzleLayerName = "Puzzle";
// Above the delivery scene's canvas.
inline constexpr int kPuzzleCanvasOrder = 20;

inline constexpr engine::Vector2 kHintOnScreen{0, 330};
inline constexpr engine::Vector2 kHintAway{0, 820};
inline constexpr engine::Vector2 kStartOnScreen{0, -380};
inline constexpr engine::Vector2 kStartSize{260, 110};
inline constexpr engine::Vector2 kStartPlaying{0, 410};
inline constexpr engine::Vector2 kPanelOnScreen{0, 40};
inline constexpr engine::Vector2 kVictoryAway{0, 1150};
inline constexpr engine::Vector2 kDefeatAway{0, -1150};

struct PuzzleText {
  std::string title;        // the hint board's heading
  std::string instructions;  // its lines
};

struct PuzzleScene {
  engine::GameObject* canvas = nullptr;
  engine::Transform* board = nullptr;  // full-screen; the pieces go here
  engine::GameObject* manager = nullptr;  // "LevelManager": the rules and the presentation
  game::customBackground* looks = nullptr;
  engine::GameObject* nightLook = nullptr;
  engine::RectTransform* hint = nullptr;
  engine::Text* hintText = nullptr;
  engine::Button* start = nullptr;
  engine::RectTransform* startRect = nullptr;
  engine::Text* countdown = nullptr;  // the start button's caption
  engine::Image* dim = nullptr;
  engine::RectTransform* victory = nullptr;
  engine::RectTransform* defeat = nullptr;
  engine::Button* done = nullptr;
  engine::Button* doubleCash = nullptr;
  engine::Button* failed = nullptr;
  engine::Button* again = nullptr;
  game::TestPuzzle* result = nullptr;
  game::x2Cash* x2 = nullptr;
  game::playAgain* replay = nullptr;
};

PuzzleScene BuildPuzzleScene(const PuzzleText& text, std::vector<game::PuzzleBackgrounds> backgrounds);

// The victory's particles on the board, played by a disabled m04_winEffect on the level manager's
// object when the rules enable it.
void WinEffect(const PuzzleScene& s);
// The result panels' slide-ins with their music (m05_victoryAnim, m05_defeatAnim), disabled until
// the rules enable them; m05 and m07 share them.
void ResultPresenters(const PuzzleScene& s);

// The start animation of m04, m05 or m07 (they share these fields) on the level manager's object,
// wired to the hint board and the start button, disabled until the start button is pressed.
template <class StartAnim>
StartAnim* StartAnimation(const PuzzleScene& s) {
  auto* start = s.manager->AddComponent<StartAnim>();
  start->rect_hintBoard = s.hint;
  start->rect_startBtn = s.startRect;
  start->text_startBtn = s.countdown;
  start->pos_startBtn = kStartPlaying;
  start->SetEnabled(false);
  return start;
}

// A particle system that plays once for 2 s when asked, on a new UI object under `parent`.
engine::ParticleSystem* OneShotParticles(const std::string& name, engine::Transform* parent);

// Pieces of the board.
// An image of a painted sprite at a place and size, under `parent`.
engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite,
                       engine::Vector2 position, engine::Vector2 size);
// A centred label.
engine::Text* Caption(const std::string& name, engine::Transform* parent, const std::string& text,
                      engine::Vector2 position, engine::Vector2 size, float fontSize, engine::Color color);
// A button with a painted face and a white caption.
engine::Button* PuzzleButton(const std::string& name, engine::Transform* parent, const std::string& caption,
                             engine::Vector2 position, engine::Vector2 size, engine::SpritePtr face);
// Puts the object on the puzzle layer: the pointer can press its colliders.
void Pressable(engine::GameObject* go);

}  // namespace content::puzzles
