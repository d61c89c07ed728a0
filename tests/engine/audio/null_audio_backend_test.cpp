#include "engine/audio/null_audio_backend.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Kind = NullAudioBackend::CallKind;

// Voices start and end out of order, so the voice list's entries are reused in another order
// than they were filled; each call still names its own voice's clip.
TEST(NullAudioBackendTest, EachCallNamesItsVoicesClipWhileVoicesComeAndGo) {
  NullAudioBackend backend;
  const auto clip = [](const char* name) { return AudioClip::Create(name, 1.0f); };
  backend.Play(1, clip("a_clip_with_a_long_name"), 1, 1, false, 0);
  backend.Play(2, clip("b"), 1, 1, false, 0);
  backend.Stop(1);
  backend.SetVolume(2, 0.5f);
  backend.Play(3, clip("c_another_long_clip_name"), 1, 1, false, 0);
  backend.Stop(2);
  backend.SetPitch(3, 2);
  backend.Stop(3);
  backend.SetVolume(3, 0);  // an ended voice: nothing to name
  backend.Play(4, clip("d"), 1, 1, false, 0);
  backend.Pause(4);

  struct Expected {
    Kind kind;
    VoiceId voice;
    const char* clip;
  };
  const Expected expected[] = {
      {Kind::Play, 1, "a_clip_with_a_long_name"}, {Kind::Play, 2, "b"},
      {Kind::Stop, 1, "a_clip_with_a_long_name"}, {Kind::SetVolume, 2, "b"},
      {Kind::Play, 3, "c_another_long_clip_name"}, {Kind::Stop, 2, "b"},
      {Kind::SetPitch, 3, "c_another_long_clip_name"}, {Kind::Stop, 3, "c_another_long_clip_name"},
      {Kind::SetVolume, 3, ""}, {Kind::Play, 4, "d"}, {Kind::Pause, 4, "d"},
  };
  const auto& calls = backend.calls();
  ASSERT_EQ(calls.size(), std::size(expected));
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].kind, expected[i].kind) << i;
    EXPECT_EQ(calls[i].voice, expected[i].voice) << i;
    EXPECT_EQ(calls[i].clip, expected[i].clip) << i;
  }
  EXPECT_EQ(backend.PlayCount("d"), 1);
}

}  // namespace
}  // namespace engine
