#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/puzzles/shared/puzzle_backgrounds.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// A look table of three pictures: level 3 stands in two entries, level 5 twice in one.
struct Looks {
  engine::testing::TestWorld tw;
  std::vector<SpritePtr> pictures{std::make_shared<Sprite>(), std::make_shared<Sprite>(), std::make_shared<Sprite>()};
  SpritePtr own = std::make_shared<Sprite>();

  std::vector<PuzzleBackgrounds> Table() const {
    return {{pictures[0], {{1, false}, {3, true}}},
            {pictures[1], {{3, false}, {5, true}, {5, false}}},
            {pictures[2], {{7, false}}}};
  }
  // A scene's background image with its chooser, created for a delivery level.
  customBackground* Open(int level, Image*& image, GameObject*& night) {
    tw->assets().Register<DeliveryDataTransferObj>("Data");
    auto record = tw->assets().Load<DeliveryDataTransferObj>("Data");
    record->level = level;
    night = GameObject::Create("Night");
    GameObject* go = GameObject::Create("Background");
    go->SetActive(false);  // filled in before it is created, as a scene's data is
    image = go->AddComponent<Image>();
    image->SetSprite(own);
    auto* looks = go->AddComponent<customBackground>();
    looks->dataLevel = record;
    looks->nightMode = night;
    looks->background = Table();
    go->AddComponent<changeBackground>()->customSkin = looks;
    go->SetActive(true);
    tw.Step();
    return looks;
  }
};

TEST(PuzzleBackgroundsTest, TheFirstEntryListingTheLevelGivesThePictureAndTheNightLook) {
  struct Case {
    int level;
    int picture;  // -1: the scene's own
    bool night;
  };
  const Case cases[] = {
      {1, 0, false},
      {3, 0, true},    // in two entries: the first wins
      {5, 1, true},    // twice in one entry: the first record's mark
      {7, 2, false},
      {9, -1, false},  // in no entry
  };
  for (const Case& c : cases) {
    Looks looks;
    Image* image = nullptr;
    GameObject* night = nullptr;
    customBackground* chooser = looks.Open(c.level, image, night);
    const SpritePtr expected = c.picture < 0 ? looks.own : looks.pictures[static_cast<size_t>(c.picture)];
    EXPECT_EQ(image->sprite(), expected) << c.level;
    EXPECT_EQ(chooser->enterBg == nullptr, c.picture < 0) << c.level;
    EXPECT_EQ(night->activeSelf(), c.night) << c.level;
    EXPECT_EQ(looks.tw.log().Contains("No puzzle background for level " + std::to_string(c.level)), c.picture < 0)
        << c.level;
  }
}

}  // namespace
}  // namespace game
