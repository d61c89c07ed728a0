/*
 * Synthesises three short mono clips in code. Tones renders a list of notes into one run of float
 * samples and wraps it as a clip, and MakeScreenSounds calls it once per sound.
 */
#include "content/assets/screen_sounds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/core/math/mathf.h"

namespace content {

namespace {

constexpr int kRate = 22050;

struct Note {
  float hertz;
  float seconds;
};

// The notes one after another, each a sine with its first overtone, a quick attack and a decay.
engine::AudioClipPtr Tones(const char* name, std::initializer_list<Note> notes, float volume) {
  std::vector<float> samples;
  for (const Note& note : notes) {
    const int count = static_cast<int>(note.seconds * kRate);
    for (int i = 0; i < count; ++i) {
      const float t = static_cast<float>(i) / kRate;
      // The attack climbs from zero over 5 ms, so a note starts without a click; the decay falls
      // to e^-3, about 5%, at the note's end whatever its length.
      const float envelope = std::min(1.0f, t / 0.005f) * std::exp(-3.0f * t / note.seconds);
      const float phase = 2 * engine::Mathf::PI * note.hertz * t;
      // The weights add up to 1, so no sample exceeds volume.
      samples.push_back(volume * envelope * (0.8f * std::sin(phase) + 0.2f * std::sin(2 * phase)));
    }
  }
  return engine::AudioClip::FromSamples(name, std::move(samples), kRate, 1);
}

}  // namespace

ScreenSounds MakeScreenSounds() {
  ScreenSounds s;
  s.win = Tones("win", {{523.25f, 0.12f}, {659.25f, 0.12f}, {783.99f, 0.12f}, {1046.5f, 0.45f}}, 0.6f);
  s.lose = Tones("lose", {{392.0f, 0.22f}, {311.13f, 0.22f}, {261.63f, 0.6f}}, 0.6f);
  s.cash = Tones("cash", {{1318.5f, 0.09f}, {1760.0f, 0.25f}}, 0.5f);
  return s;
}

}  // namespace content
