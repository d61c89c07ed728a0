/*
 * Covers the component bases that publish an instance through a static accessor, and the
 * bootstrapper that creates persistent objects at startup. The first tests add small components to
 * objects and check what Instance() returns after a duplicate, a scene change or a quit. The
 * bootstrapper tests register templates under names, call Execute and look for the resulting
 * clones. Scene loads and object destruction are checked after a step, except on quit, where the
 * result is read at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/static_instance.h"
#include "game/foundation/bootstrapper.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// Each class passes itself as the type parameter and so gets an Instance() of its own.
class SceneManagerLike : public StaticInstance<SceneManagerLike> {};
class OnlyOne : public Singleton<OnlyOne> {};
class Kept : public PersistentSingleton<Kept> {};
class Other : public Behaviour {};
// Names Other as its parameter without being an Other, so it cannot serve as that type's instance.
class Mismatched : public StaticInstance<Other> {};

TEST(StaticInstanceTest, NewestWinsAndADestroyedInstanceReadsNone) {
  engine::testing::TestWorld tw;
  tw->scenes().AddToBuildList("Delivery", [](Scene&) { GameObject::Create("mgr")->AddComponent<SceneManagerLike>(); });
  tw->scenes().AddToBuildList("Menu", [](Scene&) {});
  tw->scenes().LoadScene("Delivery");
  tw.Step();
  SceneManagerLike* first = SceneManagerLike::Instance();
  ASSERT_NE(first, nullptr);
  // Added to the Delivery scene, so loading Menu takes both components away and Instance() has to
  // read null, not a dangling pointer or the first one.
  auto* second = GameObject::Create("again")->AddComponent<SceneManagerLike>();
  EXPECT_EQ(SceneManagerLike::Instance(), second);  // no duplicate test
  tw->scenes().LoadScene("Menu");
  tw.Step();
  EXPECT_EQ(SceneManagerLike::Instance(), nullptr);  // destroyed with its scene
  tw->scenes().LoadScene("Delivery");
  tw.Step();
  EXPECT_NE(SceneManagerLike::Instance(), nullptr);  // the reloaded scene's component
}

TEST(StaticInstanceTest, SingletonDestroysTheSecondObject) {
  engine::testing::TestWorld tw;
  auto* first = GameObject::Create("a")->AddComponent<OnlyOne>();
  GameObject* second = GameObject::Create("b");
  second->AddComponent<OnlyOne>();
  // A raw pointer cannot tell that its object is gone; the Ref turns false once it is destroyed.
  Ref<GameObject> secondRef(second);
  tw.Step();
  EXPECT_EQ(OnlyOne::Instance(), first);
  EXPECT_FALSE(secondRef);
}

TEST(StaticInstanceTest, AnotherTypeParameterLeavesInstanceEmpty) {
  engine::testing::TestWorld tw;
  GameObject::Create("m")->AddComponent<Mismatched>();
  // The base asked here is the very one Mismatched derives from, and it has to stay empty instead
  // of handing out an object of the wrong type.
  EXPECT_EQ(StaticInstance<Other>::Instance(), nullptr);
}

TEST(StaticInstanceTest, QuitClearsInstanceAndDestroysTheObject) {
  engine::testing::TestWorld tw;
  GameObject* go = GameObject::Create("k");
  go->AddComponent<Kept>();
  Ref<GameObject> ref(go);
  // Checked before the quit: the object lives in the persistent scene, so a scene change would not
  // be what removes it.
  EXPECT_TRUE(go->scene()->isPersistent());
  tw->Quit();
  EXPECT_EQ(Kept::Instance(), nullptr);
  EXPECT_FALSE(ref);
}

TEST(BootstrapperTest, CreatesTheFourPersistentObjectsInOrderBeforeTheFirstScene) {
  engine::testing::TestWorld tw;
  std::vector<std::string> order;
  for (const char* name : {"SoundManager", "AdsManager", "LevelManager", "DataLog"}) {
    // Each template callback notes its name when it is instantiated. It owns a copy of the name
    // but refers to the local order list, so the list must outlive the instantiations.
    Resources::Register(name, [&order, n = std::string(name)](GameObject&) { order.push_back(n); });
  }
  bool seenAll = false;
  tw->scenes().AddToBuildList("Loading", [&](Scene&) {
    // Runs while the Loading scene is being built, so finding the first and last clones here
    // proves that they came before it.
    seenAll = GameObject::Find("SoundManager(Clone)") && GameObject::Find("DataLog(Clone)");
  });
  Bootstrapper::Execute();
  tw->scenes().LoadScene(0);
  tw.Step(2);
  EXPECT_EQ(order, (std::vector<std::string>{"SoundManager", "AdsManager", "LevelManager", "DataLog"}));
  EXPECT_TRUE(seenAll);
  ASSERT_NE(GameObject::Find("LevelManager(Clone)"), nullptr);
  EXPECT_TRUE(GameObject::Find("LevelManager(Clone)")->scene()->isPersistent());
}

TEST(BootstrapperTest, AMissingTemplateIsLoggedAndSkipped) {
  engine::testing::TestWorld tw;
  Resources::Register("SoundManager", [](GameObject&) {});
  // One of the four templates is registered; Execute must carry on past the absent ones and leave
  // an error naming what it could not find.
  Bootstrapper::Execute();
  EXPECT_NE(GameObject::Find("SoundManager(Clone)"), nullptr);
  EXPECT_TRUE(tw.log().Contains("AdsManager", LogLevel::Error));
}

}  // namespace
}  // namespace game
