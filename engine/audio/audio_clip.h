#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound as content: a name and a length, and for a backend that makes sound either PCM
// samples (interleaved frames, float or 16-bit) or a file path. The null backend needs only the
// length. Shared and immutable once made (AudioClipPtr).
struct AudioClip {
  std::string name;
  float length = 0;  // seconds; 0 plays and ends at once
  int frequency = 0;  // samples per second per channel
  int channels = 0;
  std::vector<float> samples;     // interleaved, -1..1
  std::vector<int16_t> samples16; // interleaved, or this instead
  std::string path;               // a file to load instead of samples

  // A clip known only by its length.
  static std::shared_ptr<AudioClip> Create(std::string name, float length);
  // Length from the number of frames.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved, int frequency,
                                                int channels);
  static std::shared_ptr<AudioClip> FromSamples16(std::string name, std::vector<int16_t> interleaved, int frequency,
                                                  int channels);
  static std::shared_ptr<AudioClip> FromFile(std::string name, std::string path, float length);
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
