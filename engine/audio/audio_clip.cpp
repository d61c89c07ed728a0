/*
 * Builds clips from a bare length, PCM samples or a file path. The other factories go through
 * Create, which sets the name and the length, and then add their own source data.
 */
#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

// The integer division drops an incomplete last frame: 44101 samples in 2 channels are 22050
// frames, or 0.5 s at 44100 per second. A rate or channel count of zero or less gives length 0
// instead of a division by zero.
float LengthOf(size_t sampleCount, int frequency, int channels) {
  if (frequency <= 0 || channels <= 0) return 0.0f;
  return static_cast<float>(static_cast<double>(sampleCount / static_cast<size_t>(channels)) / frequency);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float length) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  // A negative or NaN length becomes 0.
  clip->length = length > 0 ? length : 0.0f;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved, int frequency,
                                                  int channels) {
  auto clip = Create(std::move(name), LengthOf(interleaved.size(), frequency, channels));
  clip->frequency = frequency;
  clip->channels = channels;
  clip->samples = std::move(interleaved);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples16(std::string name, std::vector<int16_t> interleaved, int frequency,
                                                    int channels) {
  auto clip = Create(std::move(name), LengthOf(interleaved.size(), frequency, channels));
  clip->frequency = frequency;
  clip->channels = channels;
  clip->samples16 = std::move(interleaved);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string name, std::string path, float length) {
  auto clip = Create(std::move(name), length);
  clip->path = std::move(path);
  return clip;
}

}  // namespace engine
