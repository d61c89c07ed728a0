/*
 * Checks the shared helpers: cached waits, reading one line of a text, clearing children,
 * searching parents and copying a component. The tests are independent of each other, and those
 * that create objects open a test world first.
 */
#include <gtest/gtest.h>

#include "game/foundation/helpers.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// Compares addresses, not just values: equal durations share one object, while 0.50001 gets its
// own and is not rounded to 0.5.
TEST(HelpersTest, WaitsAreSharedPerExactDuration) {
  const WaitForSeconds& a = Helpers::NewWaitForSeconds(0.5f);
  const WaitForSeconds& b = Helpers::NewWaitForSeconds(0.5f);
  const WaitForSeconds& c = Helpers::NewWaitForSeconds(0.50001f);
  EXPECT_EQ(&a, &b);
  EXPECT_NE(&a, &c);
  EXPECT_FLOAT_EQ(c.seconds, 0.50001f);
}

TEST(HelpersTest, ReadLine) {
  struct Case {
    const char* text;
    int line;
    const char* expected;
  } cases[] = {{"a\nb\nc", 3, "c"},    {"a\nb", 3, ""},        {"a", 3, ""},         {"a\r\nb\rc", 2, "b"},
               {"a\r\nb\rc", 3, "c"},  {"a\n\nc", 2, ""},       {"a\n\nc", 3, "c"},   {"x", 0, ""},
               {"x", -1, ""},          {"", 1, ""},             {"one\n", 1, "one"},  {"one\n", 2, ""}};
  for (const Case& c : cases) EXPECT_EQ(Helpers::ReadLine(c.text, c.line), c.expected) << c.text << " / " << c.line;
}

TEST(HelpersTest, DestroyChildrenAndParentLookup) {
  engine::testing::TestWorld tw;
  GameObject* root = GameObject::Create("root");
  root->AddComponent<Behaviour>();
  GameObject* mid = GameObject::Create("mid", root->transform());
  GameObject* leaf = GameObject::Create("leaf", mid->transform());
  EXPECT_EQ(FindInParent::GetParentComponent<Behaviour>(leaf), root->GetComponent<Behaviour>());
  EXPECT_EQ(FindInParent::GetParentComponent<Behaviour>(root), nullptr);  // itself is not searched
  EXPECT_EQ(FindInParent::GetParentComponent<Behaviour>(nullptr), nullptr);
  Helpers::DestroyChildren(root->transform());
  tw.Step();
  EXPECT_EQ(root->transform()->childCount(), 0);
}

class Copyable : public Behaviour {
 public:
  int speed = 0;
  std::string label;
  // Names its fields by hand, so a field added to the class is copied only after a line is added
  // here.
  void CopyPublicState(const Copyable& other) {
    speed = other.speed;
    label = other.label;
  }
};
class DerivedCopyable : public Copyable {};

// derived is held as a Copyable pointer, but its run-time type is DerivedCopyable. GetCopyOf
// compares the exact type, so it returns null and logs an error naming both objects, d and src.
TEST(ComponentExtensionsTest, CopiesPublicStateOfTheSameTypeOnly) {
  engine::testing::TestWorld tw;
  auto* source = GameObject::Create("src")->AddComponent<Copyable>();
  source->speed = 7;
  source->label = "x";
  Copyable* copy = ComponentExtensions::AddComponent(GameObject::Create("dst"), static_cast<const Copyable*>(source));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->speed, 7);
  EXPECT_EQ(copy->label, "x");
  Copyable* derived = GameObject::Create("d")->AddComponent<DerivedCopyable>();
  EXPECT_EQ(ComponentExtensions::GetCopyOf<Copyable>(derived, source), nullptr);
  EXPECT_TRUE(tw.log().Contains("does not match the type", LogLevel::Error));
  EXPECT_TRUE(tw.log().Contains("\" of \"d\" does not match the type", LogLevel::Error));
  EXPECT_TRUE(tw.log().Contains("\" of \"src\"!", LogLevel::Error));
}

}  // namespace
}  // namespace game
