#pragma once
// Small builders and a callback recorder shared by the 3D physics tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object/game_object.h"
#include "engine/physics/physics3d.h"
#include "tests/harness/test_world.h"

namespace engine::testing {

// Notes every contact callback as "<callback> <other object>"; collision callbacks also keep the
// last Collision's data.
class ContactRecorder : public Behaviour {
 public:
  std::vector<std::string> events;
  Vector3 lastNormal;
  Vector3 lastRelativeVelocity;
  Vector3 lastImpulse;
  int lastContactCount = 0;
  Rigidbody* lastOtherBody = nullptr;
  GameObject* lastOtherObject = nullptr;

  void OnTriggerEnter(Collider* other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(Collider* other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override { Keep("CollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override { Keep("CollisionStay", c); }
  void OnCollisionExit(const Collision& c) override { Keep("CollisionExit", c); }

  // Runs of the same event folded into "<event>+": "TriggerEnter TriggerStay+ TriggerExit".
  std::string Summary() const {
    std::string out;
    for (size_t i = 0; i < events.size();) {
      size_t end = i + 1;
      while (end < events.size() && events[end] == events[i]) ++end;
      if (!out.empty()) out += " ";
      out += events[i].substr(0, events[i].find(' ')) + (end - i > 1 ? "+" : "");
      i = end;
    }
    return out;
  }

 private:
  void Note(const char* what, Collider* other) {
    events.push_back(std::string(what) + " " + (other ? other->gameObject()->name() : "?"));
  }
  void Keep(const char* what, const Collision& c) {
    Note(what, c.collider());
    if (c.contactCount() > 0) lastNormal = c.contacts()[0].normal;
    lastContactCount = c.contactCount();
    lastRelativeVelocity = c.relativeVelocity();
    lastImpulse = c.impulse();
    lastOtherBody = c.rigidbody();
    lastOtherObject = c.gameObject();
  }
};

inline GameObject* MakeBox(const std::string& name, Vector3 position, Vector3 size = Vector3::one(),
                           bool trigger = false, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetPosition(position);
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return go;
}

inline Rigidbody* AddBody(GameObject* go, bool kinematic, bool gravity = true, float mass = 1) {
  auto* body = go->AddComponent<Rigidbody>();
  body->SetIsKinematic(kinematic);
  body->SetUseGravity(gravity);
  body->SetMass(mass);
  return body;
}

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance) {
  if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
                                       << tolerance << " of (" << expected.x << ", " << expected.y << ", " << expected.z
                                       << ")";
}

// A TestWorld whose every frame is exactly one fixed step.
struct StepWorld {
  TestWorld tw;
  StepWorld() {
    // Frame time and fixed step of the same float value add up alike: one step per frame.
    tw.SetFrameTime(0.02f);
    tw->time().fixedDeltaTime = 0.02f;
  }
  void Steps(int n) { tw.Step(n); }
};

}  // namespace engine::testing
