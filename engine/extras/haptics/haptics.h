#pragma once
#include <memory>
#include <vector>

#include "engine/core/world/world_system.h"

namespace engine {

class World;

// Preset haptic effects: impacts of several strengths and the notification patterns.
enum class HapticType { Selection, Success, Warning, Failure, Light, Medium, Heavy, Rigid, Soft };

// Where haptic effects go: the device's vibration motor, or a recorder.
class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  virtual void Play(HapticType type) = 0;
};

// The headless backend: remembers what was played, oldest first.
class RecordingHaptics : public HapticsBackend {
 public:
  // Room for a long run's effects, so a crash's effect allocates nothing.
  RecordingHaptics() { played_.reserve(1024); }
  void Play(HapticType type) override { played_.push_back(type); }
  const std::vector<HapticType>& played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  std::vector<HapticType> played_;
};

// The World's haptics backend; a RecordingHaptics until another one is set.
class HapticsSystem : public WorldSystem {
 public:
  explicit HapticsSystem(World&) : backend_(std::make_shared<RecordingHaptics>()) {}
  HapticsBackend& backend() { return *backend_; }
  // None restores a fresh recorder.
  void SetBackend(std::shared_ptr<HapticsBackend> backend);
  // The recorder, while it is the backend; none otherwise.
  RecordingHaptics* recorder() { return dynamic_cast<RecordingHaptics*>(backend_.get()); }

 private:
  std::shared_ptr<HapticsBackend> backend_;
};

// Static face for game code, on the current World (nothing happens without one).
struct Haptics {
  static void Play(HapticType type);
  // Makes the current World's haptics system ahead of its first effect, so that the first
  // effect (a crash in play) allocates nothing.
  static void Prepare();
};

}  // namespace engine
