#pragma once
#include <memory>
#include <string>

#include "engine/core/event/event.h"
#include "engine/core/object/ref.h"
#include "engine/core/scene/scene.h"

namespace engine {

// A scene load or unload in progress. Loads report progress up to 0.9 while loading; with
// allowSceneActivation false they stay at 0.9 (and hold back every later operation) until it is
// set; on activation progress is 1 and isDone true. A failed operation (unknown scene) is done
// at once with failed() true.
class AsyncOperation {
 public:
  enum class Kind { Load, Unload };

  Kind kind() const { return kind_; }
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  bool allowSceneActivation = true;
  int priority = 0;
  // The scene being loaded or unloaded; none once it is gone.
  Scene* scene() const { return scene_.get(); }
  // Raised once when the operation is done (also for a failed one).
  Event<AsyncOperation*> completed;

 private:
  friend class SceneManager;
  Kind kind_ = Kind::Load;
  Ref<Scene> scene_;
  int mode_ = 0;  // LoadSceneMode
  int framesElapsed_ = 0;
  int latencyFrames_ = 0;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
