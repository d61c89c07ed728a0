/*
 * Steps a world whose behaviours each issue one label from OnGUI and checks that the labels kept
 * for the last frame follow which behaviours are enabled, active and alive.
 */
#include "engine/ui/immediate/gui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object/game_object.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

class Labeller : public GuiBehaviour {
 public:
  std::string text;
  void OnGUI() override { GUI::Label(Rect(1, 2, 30, 4), text); }
};

std::vector<std::string> Texts() {
  std::vector<std::string> out;
  for (const GuiLabel& label : GuiSystem::Current()->lastFrameLabels()) out.push_back(label.text);
  return out;
}

TEST(GuiTest, EachFrameKeepsTheLabelsOfEnabledBehavioursInTheOrderTheyJoined) {
  TestWorld tw;
  auto* a = GameObject::Create("a")->AddComponent<Labeller>();
  a->text = "a";
  GameObject* bObject = GameObject::Create("b");
  auto* b = bObject->AddComponent<Labeller>();
  b->text = "b";
  // Issued from the test body and not from an OnGUI call, so the frame stepped next must not list
  // it.
  GUI::Label(Rect(0, 0, 1, 1), "outside the pass");
  tw.Step();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(GuiSystem::Current()->lastFrameLabels()[0].position, Rect(1, 2, 30, 4));

  a->SetEnabled(false);
  tw.Step();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"b"}));
  a->SetEnabled(true);
  bObject->SetActive(false);
  tw.Step();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"a"}));
  // b's object is still inactive here, so with a destroyed no label is left.
  Object::Destroy(a->gameObject());
  tw.Step(2);
  EXPECT_TRUE(Texts().empty());
}

}  // namespace
}  // namespace engine::testing
