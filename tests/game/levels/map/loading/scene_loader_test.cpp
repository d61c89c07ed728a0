#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/ui_objects.h"
#include "game/levels/map/loading/scene_loader.h"
#include "tests/harness/test_world.h"

namespace Tarnix {
namespace {

// Scenes "Menu" (0) and "Level" (1), each with one object named after it; a loader kept across
// loads with its group and bar; loads take 10 frames of 0.05 s before they can activate.
class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.SetFrameTime(0.05f);
    for (const char* name : {"Menu", "Level"}) {
      tw->scenes().AddToBuildList(name, [name](Scene&) { GameObject::Create(name); });
    }
    tw->scenes().SetLoadLatencyFrames(10);
    tw->scenes().LoadScene("Menu");
    tw.Step();
    loader = MakeLoader(true);
  }

  SceneLoader* MakeLoader(bool withGroupAndBar) {
    GameObject* root = GameObject::Create("SceneLoader");
    root->AddComponent<DontDestroyObj>();
    auto* made = root->AddComponent<SceneLoader>();
    if (withGroupAndBar) {
      GameObject* group = CreateUIObject("LoadGroup", root->transform());
      group->SetActive(false);
      made->LoadGroup = group;
      made->loadingBar = CreateUIObject<Slider>("Bar", group->transform());
    }
    return made;
  }

  // Steps until the load's callback or maxFrames, recording the bar's values.
  void Run(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      tw.Step();
      if (loader->loadingBar) bar.push_back(loader->loadingBar->value());
    }
  }
  static bool Loaded(const char* name) { return GameObject::Find(name) != nullptr; }

  engine::testing::TestWorld tw;
  SceneLoader* loader = nullptr;
  std::vector<float> bar;
  int callbacks = 0;
};

TEST_F(SceneLoaderTest, ALoadHoldsAtNineTenthsThenSwitchesAndCallsBackOnce) {
  EXPECT_EQ(SceneLoader::Instance.get(), loader);
  loader->LoadScene(1, [this] { ++callbacks; });
  EXPECT_TRUE(loader->LoadGroup->activeSelf());
  Run(8);  // the 0.2 s wait, then the load under way
  EXPECT_TRUE(Loaded("Menu"));
  EXPECT_FALSE(Loaded("Level"));
  Run(30);
  EXPECT_TRUE(Loaded("Level"));
  EXPECT_FALSE(Loaded("Menu"));
  EXPECT_TRUE(loader);  // kept across the load
  EXPECT_FALSE(loader->LoadGroup->activeSelf());
  EXPECT_EQ(callbacks, 1);
  EXPECT_NEAR(*std::max_element(bar.begin(), bar.end()), 0.9f, 1e-5);

  loader->LoadScene(0);  // the callback was used up
  Run(40);
  EXPECT_TRUE(Loaded("Menu"));
  EXPECT_EQ(callbacks, 1);
}

TEST_F(SceneLoaderTest, AFailedLoadDropsItsCallbackUnrun) {
  loader->LoadScene(99, [this] { ++callbacks; });
  Run(10);
  EXPECT_FALSE(loader->LoadGroup->activeSelf());
  EXPECT_TRUE(tw.log().Contains("SceneLoader: scene 99 could not be loaded", LogLevel::Error));
  loader->LoadScene("Nowhere");
  Run(10);
  loader->LoadScene("Level");
  Run(40);
  EXPECT_TRUE(Loaded("Level"));
  EXPECT_EQ(callbacks, 0);
}

TEST_F(SceneLoaderTest, TwoLoadsRunTheirOwnRoutinesAndTheCallbackOnce) {
  loader->LoadScene(1, [this] { ++callbacks; });
  loader->LoadScene(0);
  Run(60);
  EXPECT_TRUE(Loaded("Menu"));  // the later single load replaced the earlier
  EXPECT_FALSE(Loaded("Level"));
  EXPECT_EQ(callbacks, 1);
}

TEST_F(SceneLoaderTest, WithoutAGroupOrABarItStillLoads) {
  Object::DestroyImmediate(loader->gameObject());
  loader = MakeLoader(false);
  EXPECT_EQ(SceneLoader::Instance.get(), loader);
  GameObject::Create("Button")->AddComponent<LoadScene>()->Load(1);
  Run(40);
  EXPECT_TRUE(Loaded("Level"));
}

TEST_F(SceneLoaderTest, ALaterLoaderDestroysItsOwnObject) {
  SceneLoader* second = MakeLoader(false);
  Ref<GameObject> secondObject = second->gameObject();
  tw.Step();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(SceneLoader::Instance.get(), loader);
}

TEST(SceneLoaderHookTest, LoadDoesNothingWithoutALoader) {
  engine::testing::TestWorld tw;
  tw->scenes().AddToBuildList("Only", [](Scene&) {});
  GameObject::Create("Button")->AddComponent<LoadScene>()->Load(0);
  tw.Step(3);
  EXPECT_EQ(tw->scenes().sceneCount(), 1);  // the implicit scene of the button alone
  EXPECT_EQ(Scenes::GetSceneByName("Only"), nullptr);
}

}  // namespace
}  // namespace Tarnix
