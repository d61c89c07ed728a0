/*
 * Checks the asset store behind Resources: adding, replacing, removing and looking up assets by
 * type and name. The calls are static but work on the store of the current TestWorld, so each test
 * creates one first. Templates registered by name are loaded through the overload without a type
 * argument.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/assets/resources.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

// Same shape as Controller on purpose: only the type tells the two assets named "win" apart.
struct Clip {
  std::string name;
};
struct Controller {
  std::string name;
};

TEST(ResourcesTest, AssetsAreFoundByTypeAndName) {
  TestWorld tw;
  auto win = std::make_shared<const Clip>(Clip{"win"});
  Resources::Add<Clip>("win", win);
  Resources::Add<Controller>("win", std::make_shared<const Controller>(Controller{"win controller"}));

  // Compares shared pointers, so Load must hand back the very object that was added and not an
  // equal copy.
  EXPECT_EQ(Resources::Load<Clip>("win"), win);
  ASSERT_NE(Resources::Load<Controller>("win"), nullptr);
  EXPECT_EQ(Resources::Load<Controller>("win")->name, "win controller");
  // A missing name gives none, silently; so does a name stored only for another type.
  EXPECT_EQ(Resources::Load<Clip>("lose"), nullptr);
  EXPECT_EQ(Resources::Load<std::string>("win"), nullptr);
  EXPECT_TRUE(tw.log().Snapshot().empty());
}

TEST(ResourcesTest, AddingAgainReplacesAndNoneRemoves) {
  TestWorld tw;
  Resources::Add<Clip>("win", std::make_shared<const Clip>(Clip{"first"}));
  Resources::Add<Clip>("win", std::make_shared<const Clip>(Clip{"second"}));
  EXPECT_EQ(Resources::Load<Clip>("win")->name, "second");
  Resources::Add<Clip>("win", nullptr);
  EXPECT_EQ(Resources::Load<Clip>("win"), nullptr);
}

TEST(ResourcesTest, EachWorldHasItsOwnStore) {
  {
    // The inner scope ends this world before the next one starts, so anything found later would
    // have leaked between them.
    TestWorld first;
    Resources::Add<Clip>("win", std::make_shared<const Clip>(Clip{"win"}));
  }
  TestWorld second;
  EXPECT_EQ(Resources::Load<Clip>("win"), nullptr);
}

TEST(ResourcesTest, TemplatesStillLoadByName) {
  TestWorld tw;
  Resources::Register("Thing", [](GameObject&) {});
  ASSERT_NE(Resources::Load("Thing"), nullptr);
  EXPECT_EQ(Resources::Load("Thing")->name(), "Thing");
}

}  // namespace
}  // namespace engine::testing
