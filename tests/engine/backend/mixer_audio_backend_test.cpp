#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/backend/windowed/mixer_audio_backend.h"

namespace engine::testing {
namespace {

// SDL's dummy audio driver mixes without a sound card, so the mapping of voices to mixer
// channels can be checked anywhere.
class MixerAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    backend_ = MixerAudioBackend::Open(&error);
    if (!backend_) GTEST_SKIP() << error;
    std::vector<float> tone(22050);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = (i / 50) % 2 ? 0.3f : -0.3f;
    clip_ = AudioClip::FromSamples("tone", tone, 22050, 1);
  }
  void TearDown() override { backend_.reset(); }

  std::unique_ptr<MixerAudioBackend> backend_;
  AudioClipPtr clip_;
};

TEST_F(MixerAudioBackendTest, VoicesPlayPauseAndStopOnTheirOwnChannels) {
  backend_->Play(1, clip_, 1.0f, 1.0f, true, 0);
  backend_->Play(2, clip_, 0.5f, 1.5f, false, 0.25f);  // part-way and re-pitched: its own copy
  EXPECT_TRUE(backend_->IsSounding(1));
  EXPECT_TRUE(backend_->IsSounding(2));

  backend_->Pause(1);
  EXPECT_TRUE(backend_->IsPaused(1));
  EXPECT_FALSE(backend_->IsPaused(2));
  backend_->Resume(1);
  EXPECT_FALSE(backend_->IsPaused(1));

  backend_->SetLoop(2, true);  // restarts where it had got to, still sounding
  EXPECT_TRUE(backend_->IsSounding(2));
  backend_->Stop(1);
  EXPECT_FALSE(backend_->IsSounding(1));
  EXPECT_TRUE(backend_->IsSounding(2));
  backend_->Stop(1);  // again: nothing to stop

  // More voices than the mixer starts with get channels too.
  for (VoiceId v = 10; v < 60; ++v) backend_->Play(v, clip_, 1.0f, 1.0f, true, 0);
  for (VoiceId v = 10; v < 60; ++v) EXPECT_TRUE(backend_->IsSounding(v)) << v;

  // A start past the end of a clip sounds nothing.
  backend_->Play(100, clip_, 1.0f, 1.0f, false, 5.0f);
  EXPECT_FALSE(backend_->IsSounding(100));
}

}  // namespace
}  // namespace engine::testing
