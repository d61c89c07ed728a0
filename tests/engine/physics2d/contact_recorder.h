/*
 * Records the 2D contact callbacks an object receives as lines of text, so that tests can compare
 * whole sequences. Every callback goes through Note, which appends to the log, then to an optional
 * outside list, and last runs a hook on enters. Piece and MoveTo build and move the tagged objects
 * whose tags appear in those lines.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object/behaviour.h"
#include "engine/core/object/game_object.h"
#include "engine/core/object/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"

namespace engine::testing {

// Writes every 2D contact callback as "<kind><phase>:<partner tag>", e.g. "trigger enter:b".
class ContactRecorder : public Behaviour {
 public:
  std::vector<std::string> log;
  std::vector<Collision2D> collisions;  // enters only
  // Runs for trigger and collision enters alike, inside the engine's callback, so it can disable
  // or destroy things in mid-report.
  std::function<void(Collider2D* other)> onEnter;
  std::vector<std::string>* copyTo = nullptr;  // outlives the recorder

  void OnTriggerEnter2D(Collider2D* other) override { Note("trigger enter", other); }
  void OnTriggerStay2D(Collider2D* other) override { Note("trigger stay", other); }
  void OnTriggerExit2D(Collider2D* other) override { Note("trigger exit", other); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    collisions.push_back(c);
    Note("collision enter", c.collider);
  }
  void OnCollisionStay2D(const Collision2D& c) override { Note("collision stay", c.collider); }
  void OnCollisionExit2D(const Collision2D& c) override { Note("collision exit", c.collider); }

  int Count(const std::string& entry) const {
    int n = 0;
    for (const std::string& line : log) n += line == entry;
    return n;
  }
  // Searches the whole line, tag included: "exit" finds both kinds of exit, but would also count a
  // partner whose tag contains it.
  int CountContaining(const std::string& part) const {
    int n = 0;
    for (const std::string& line : log) n += line.find(part) != std::string::npos;
    return n;
  }

 private:
  void Note(const std::string& what, Collider2D* other) {
    log.push_back(what + ":" + other->tag());
    if (copyTo) copyTo->push_back(log.back());
    // Last, because the hook may destroy the partner: its tag has been read and both lists are
    // written by then.
    if (onEnter && what.find("enter") != std::string::npos) onEnter(other);
  }
};

// A tagged object at (x, y).
inline GameObject* Piece(const std::string& name, const std::string& tag, Vector2 at, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetTag(tag);
  go->transform()->SetPosition({at.x, at.y, 0.0f});
  return go;
}

inline void MoveTo(GameObject* go, Vector2 at) { go->transform()->SetPosition({at.x, at.y, 0.0f}); }

}  // namespace engine::testing
