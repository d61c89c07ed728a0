/*
 * Records lifecycle callbacks as strings in a vector supplied by the caller, which several
 * behaviours can share so that a test can compare the order of calls across objects.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/object/behaviour.h"
#include "engine/core/object/game_object.h"

namespace engine::testing {

// Appends "<name>.<callback>" to a shared trace for every lifecycle callback.
class TraceBehaviour : public Behaviour {
 public:
  explicit TraceBehaviour(std::vector<std::string>* trace, std::string label = "")
      : trace_(trace), label_(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("OnApplicationQuit"); }

  // With no label the object's name is read at each call, so a rename shows in later entries. On
  // an object named "a", Note("Update") appends "a.Update".
  void Note(const std::string& what) {
    trace_->push_back((label_.empty() ? gameObject()->name() : label_) + "." + what);
  }

 private:
  // Not owned. Copying the behaviour copies the pointer, so an instantiated copy writes into the
  // same vector.
  std::vector<std::string>* trace_;
  std::string label_;
};

}  // namespace engine::testing
