#pragma once

// The stored resources of the puzzles: their sounds and the animator controllers of their
// pieces, generated in code and put in the current World's Resources by name.
namespace content::puzzles {

// Sound player clips (soundManager): "correct", "incorrect", "win", "button", "next".
// Result music of the panels.
inline constexpr const char* kWinMusic = "puzzle_win";
inline constexpr const char* kLoseMusic = "puzzle_lose";
inline constexpr const char* kRollerSound = "m01_roll";
inline constexpr const char* kCarStartSound = "m02_engine";

// Controllers. The sand pile and the hole play their clip once while float "speed" is 1; the
// clip's event (_checkSand, _checkShovel) where the step ends sets it back to 0.
inline constexpr const char* kSandController = "m01_sand";
inline constexpr const char* kHoleController = "m01_hole";
// The filled shovel tips over while bool "pouring" stands.
inline constexpr const char* kShovelController = "m01_shovel";
// The roller's drum (child "Drum") turns while bool "isMoving" stands.
inline constexpr const char* kRollerController = "m01_roller";
// The car drives off to the right: the final slot's completion.
inline constexpr const char* kCarController = "m02_car";

// The robber puzzle. The thrower walks (sprites "0"-"3" of the first skin), throws ("hit": "5",
// then "6" with the _activeBonk event) and knocks the robber down ("hitRobber"); the robber runs,
// flinches ("hit", back to running) and falls over ("fall"); the baton spins and, once bool
// "isDisappearing" stands, shrinks away. The thrower's frames are on her child kThrowerPicture.
inline constexpr const char* kThrowerController = "m04_thrower";
inline constexpr const char* kThrowerPicture = "Figure";
inline constexpr const char* kRobberController = "m04_robber";
inline constexpr const char* kBatonController = "m04_baton";
inline constexpr const char* kStartWhistle = "m04_whistle";
inline constexpr const char* kBatonHitSound = "m04_hit";
inline constexpr const char* kBonkSound = "m04_bonk";

// The road crossing. The walker walks (frames "0"-"3") while bool "isMoving" stands and lies
// down (frame "6", then faded by the rules) once "isDead" does; "grandfaController" is the same
// walk, slower. The cars' wheels turn while "isMoving" stands; the traffic light shows green
// while "switchLight_green" stands.
inline constexpr const char* kWalkerController = "m05_walker";
inline constexpr const char* kGrandfaController = "grandfaController";
inline constexpr const char* kCrossingCarController = "m05_car";
inline constexpr const char* kTrafficLightController = "m05_traffic_light";
inline constexpr const char* kWalkerHitSound = "m05_hit";

// The cat paw. The cat sits (frame "2", its child "Tail" hidden) and prowls (frames "0", "1",
// tail shown) by bool "showTail"; "happy" and "angry" show frames "3" and "4" and meow
// (_meomeoSound).
inline constexpr const char* kCatController = "m07_cat";
inline constexpr const char* kCatTail = "Tail";
inline constexpr const char* kMeowSound = "m07_meow";

void RegisterPuzzleResources();

}  // namespace content::puzzles
