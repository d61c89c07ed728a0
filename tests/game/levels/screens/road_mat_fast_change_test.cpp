/*
 * Runs the road material tool's commands on a small road piece, first through their menu names and
 * then by direct calls. Finding the mesh comes first, since the other two commands work on the
 * target it stores.
 */
#include "game/levels/screens/tools/road_mat_fast_change.h"

#include <gtest/gtest.h>

#include "engine/render/mesh/mesh_filter.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// A road piece with its model two levels down.
struct RoadPiece {
  // Members are initialised in the order declared, so the world is up before the objects are
  // created in it.
  engine::testing::TestWorld tw;
  GameObject* root = GameObject::Create("Road");
  GameObject* model = GameObject::Create("Model", GameObject::Create("Visual", root->transform())->transform());
  MeshRenderer* renderer = model->AddComponent<MeshRenderer>();
  MeshFilter* filter = model->AddComponent<MeshFilter>();
  RoadMatFastChange* tool = root->AddComponent<RoadMatFastChange>();
};

TEST(RoadMatFastChangeTest, TheMenuCommandsFindTheChildrensMeshAndPutTheMaterialAndMeshOnIt) {
  RoadPiece road;
  road.tool->roadMat = std::make_shared<Material>("Asphalt");
  road.tool->changeMesh = std::make_shared<Mesh>();
  ASSERT_TRUE(road.tool->CallOperation("Get children mesh"));
  EXPECT_EQ(road.tool->targetMesh.get(), road.renderer);
  ASSERT_TRUE(road.tool->CallOperation("Change material"));
  EXPECT_EQ(road.renderer->sharedMaterial(), road.tool->roadMat);
  ASSERT_TRUE(road.tool->CallOperation("Change mesh use"));
  EXPECT_EQ(road.filter->sharedMesh(), road.tool->changeMesh);
}

TEST(RoadMatFastChangeTest, WithoutAModelTheCommandsChangeNothing) {
  RoadPiece road;
  // Destroyed at once rather than at the end of a frame, so the search below cannot still find it.
  Object::DestroyImmediate(road.model);
  road.tool->roadMat = std::make_shared<Material>("Asphalt");
  road.tool->GetTargetMesh();
  EXPECT_FALSE(road.tool->targetMesh);
  // With no target stored, both calls have to return without touching a renderer or filter.
  road.tool->ChangeMat();
  road.tool->ChangeTargetMesh();
}

}  // namespace
}  // namespace game
