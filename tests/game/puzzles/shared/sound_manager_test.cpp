/*
 * Checks the puzzle sound player by counting the plays that reach the null audio backend. The
 * clips are registered by name before a player is made, and sounds are asked for through a static
 * call that needs no pointer to the player. A second player has to remove itself and leave the
 * first one working.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_engine.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/assets/resources.h"
#include "game/puzzles/shared/sound_manager.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// The five stored clips, and sound players made on demand.
struct SoundPlayers {
  engine::testing::TestWorld tw;
  SoundPlayers() {
    for (const char* name : {"correct", "incorrect", "win", "button", "next"}) {
      Resources::Add<AudioClip>(name, AudioClip::Create(name, 0.5f));
    }
  }
  // None when the new player destroyed itself.
  Ref<GameObject> Make() {
    // Held by a Ref, as the step below may destroy the object and the caller must be able to tell.
    Ref<GameObject> go(GameObject::Create("SoundEffect"));
    go->SetTag(soundManager::kTag);
    go->AddComponent<AudioSource>();
    go->AddComponent<soundManager>();
    tw.Step();
    return go;
  }
  int Plays(const std::string& clip) { return AudioEngine::Current().nullBackend()->PlayCount(clip); }
};

TEST(SoundManagerTest, PlaysItsFiveClipsByNameAndNextOnlyThroughNextLevel) {
  SoundPlayers s;
  Ref<GameObject> first = s.Make();
  EXPECT_TRUE(first->scene()->isPersistent());
  struct Case {
    const char* asked;
    const char* clip;  // what plays, or nullptr
  };
  const Case cases[] = {{"correct", "correct"}, {"incorrect", "incorrect"}, {"win", "win"}, {"button", "button"},
                        {"nextLevel", "next"},   {"next", nullptr},           {"boom", nullptr}};
  for (const Case& c : cases) {
    // For names that must stay silent the "next" clip is watched: it is stored under that very
    // name, yet only "nextLevel" may play it. The counts carry over between cases, so "next"
    // starts from 1 here and has to stay at 1.
    const int before = c.clip ? s.Plays(c.clip) : s.Plays("next");
    soundManager::PlaySound(c.asked);
    s.tw.Step();
    if (c.clip) { EXPECT_EQ(s.Plays(c.clip), before + 1) << c.asked; }
    if (!c.clip) { EXPECT_EQ(s.Plays("next"), before) << c.asked; }
  }
}

TEST(SoundManagerTest, ASecondPlayerDestroysItselfAndTheFirstPlaysOn) {
  SoundPlayers s;
  Ref<GameObject> first = s.Make();
  Ref<GameObject> second = s.Make();
  EXPECT_FALSE(static_cast<bool>(second));
  soundManager::PlaySound("win");
  s.tw.Step();
  EXPECT_EQ(s.Plays("win"), 1);
  EXPECT_TRUE(first->activeInHierarchy());
}

}  // namespace
}  // namespace game
