#pragma once
#include "engine/core/scene/scene_manager.h"

namespace content {

// Build indices and names of the scenes.
inline constexpr int kLoadingScene = 0;
inline constexpr int kMainMenuScene = 1;
inline constexpr int kDeliveryScene = 2;
inline constexpr const char* kDeliverySceneName = "Delivery";
inline constexpr const char* kTownSceneName = "MyTown";
// The puzzle scenes, named by the puzzle ids customers carry.
inline constexpr const char* kPuzzleIds[] = {"m01", "m02", "m04", "m05", "m07"};
inline constexpr int kMapSceneCount = 1;

void RegisterBuildList(engine::SceneManager& scenes);

}  // namespace content
