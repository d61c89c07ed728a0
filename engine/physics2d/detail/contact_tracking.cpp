// Which collider pairs touch, and the callbacks that tell them.
#include <algorithm>

#include "engine/core/object/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/detail/physics2d_engine.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine::detail {

namespace {

Vector2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

// A collider without a Rigidbody2D gives zero however fast its transform moves, because its hidden
// body is placed and never given a velocity.
Vector2 VelocityOf(const ColliderEntry& e) { return e.body ? FromBox2D(e.body->GetLinearVelocity()) : Vector2::zero(); }

// The manifold of two solid fixtures, as Box2D's own contacts compute it. True when it had to
// take them the other way round (its normal then points from b to a).
bool Collide(const b2Fixture* a, const b2Transform& xa, const b2Fixture* b, const b2Transform& xb, b2Manifold& m) {
  const bool circleA = a->GetType() == b2Shape::e_circle;
  const bool circleB = b->GetType() == b2Shape::e_circle;
  auto circle = [](const b2Fixture* f) { return static_cast<const b2CircleShape*>(f->GetShape()); };
  auto polygon = [](const b2Fixture* f) { return static_cast<const b2PolygonShape*>(f->GetShape()); };
  if (circleA && circleB) {
    b2CollideCircles(&m, circle(a), xa, circle(b), xb);
  } else if (!circleA && circleB) {
    b2CollidePolygonAndCircle(&m, polygon(a), xa, circle(b), xb);
  } else if (circleA && !circleB) {
    // Box2D has the mixed case only with the polygon first, so the arguments are swapped and the
    // caller is told.
    b2CollidePolygonAndCircle(&m, polygon(b), xb, circle(a), xa);
    return true;
  } else {
    b2CollidePolygons(&m, polygon(a), xa, polygon(b), xb);
  }
  return false;
}

}  // namespace

// The lower id always comes first, so both argument orders reach the same state: ids 7 and 3 give
// the key {3, 7}, with collider 3 as first. An existing pair is returned as it is.
PairState& Physics2DEngine::PairFor(const ColliderEntry& a, const ColliderEntry& b) {
  const ColliderEntry& lo = a.id < b.id ? a : b;
  const ColliderEntry& hi = a.id < b.id ? b : a;
  auto [it, inserted] = pairs_.try_emplace(PairKey{lo.id, hi.id});
  if (inserted) {
    it->second.first = lo.collider;
    it->second.second = hi.collider;
  }
  return it->second;
}

PairState* Physics2DEngine::FindPair(uint64_t a, uint64_t b) {
  auto it = pairs_.find(a < b ? PairKey{a, b} : PairKey{b, a});
  return it == pairs_.end() ? nullptr : &it->second;
}

// Used by the Box2D filter and by FindOverlaps, so both ways of finding pairs follow the same
// rules.
bool Physics2DEngine::Pairable(const ColliderEntry& a, const ColliderEntry& b) const {
  if (a.id == b.id || !a.body || !b.body || a.body == b.body) return false;
  if (!a.owner && !b.owner && a.collider->gameObject() == b.collider->gameObject()) return false;
  // Both need an owner here: a hidden body is kinematic, so a collider without a Rigidbody2D still
  // pairs with a static body.
  if (a.owner && b.owner && a.body->GetType() == b2_staticBody && b.body->GetType() == b2_staticBody) return false;
  return LayersCollide(a.layer, b.layer);
}

// The id can be on either side of a key, so the whole table is searched. No event is made for the
// pairs that go.
void Physics2DEngine::Forget(uint64_t colliderId) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.first == colliderId || it->first.second == colliderId) {
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
}

void Physics2DEngine::BeginContact(b2Contact* contact) {
  ColliderEntry* a = EntryOf(contact->GetFixtureA());
  ColliderEntry* b = EntryOf(contact->GetFixtureB());
  if (!a || !b) return;
  PairState& p = PairFor(*a, *b);
  // The increment stands first so that it runs whatever the other tests say. Box2D reports a
  // contact per pair of fixtures, so colliders of several pieces can have more than one, and the
  // pair touches until the count is back at zero. Only the first touch of an unreported pair
  // records the velocities.
  if (p.touchingContacts++ == 0 && !p.reported && !p.hasImpact) {
    // Velocities as they meet, before the solver separates them.
    const ColliderEntry& lo = a->id < b->id ? *a : *b;
    const ColliderEntry& hi = a->id < b->id ? *b : *a;
    p.hasImpact = true;
    p.impactFirst = VelocityOf(lo);
    p.impactSecond = VelocityOf(hi);
  }
}

void Physics2DEngine::EndContact(b2Contact* contact) {
  ColliderEntry* a = EntryOf(contact->GetFixtureA());
  ColliderEntry* b = EntryOf(contact->GetFixtureB());
  if (!a || !b) return;
  // A forgotten pair has no state left to update.
  if (PairState* p = FindPair(a->id, b->id); p && p->touchingContacts > 0) --p->touchingContacts;
}

// Box2D asks this before it makes a contact, and again after Refilter. A fixture without an entry
// collides with nothing.
bool Physics2DEngine::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  ColliderEntry* a = EntryOf(fa);
  ColliderEntry* b = EntryOf(fb);
  return a && b && Pairable(*a, *b);
}

// Empties the points of all pairs before filling them, so it has to run before FindOverlaps, which
// appends to the same lists.
void Physics2DEngine::CollectContactPoints() {
  for (auto& [key, p] : pairs_) p.points.clear();
  for (b2Contact* c = b2_->GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
    ColliderEntry* a = EntryOf(c->GetFixtureA());
    ColliderEntry* b = EntryOf(c->GetFixtureB());
    PairState* p = a && b ? FindPair(a->id, b->id) : nullptr;
    if (!p) continue;
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    // Box2D's normal points from fixture A to fixture B, while pairs keep it from the lower id to
    // the higher. If A has id 9 and B has id 4, a normal of (0, 1) is stored as (0, -1).
    const float sign = a->id < b->id ? 1.0f : -1.0f;
    for (int i = 0; i < c->GetManifold()->pointCount; ++i) {
      p->points.push_back({FromBox2D(wm.points[i]), sign * FromBox2D(wm.normal), wm.separations[i]});
    }
  }
}

// Box2D makes no contacts between bodies that are not dynamic, so pairs of transform-moved,
// kinematic and static colliders are tested here with Box2D's own overlap and manifold code.
void Physics2DEngine::FindOverlaps() {
  for (auto& [key, p] : pairs_) p.overlapping = false;
  for (auto& [id, entry] : colliders_) {
    ColliderEntry& e = *entry;
    // Fixtures of a disabled body have no broad-phase box, and GetAABB below needs one.
    if (!e.body || !e.body->IsEnabled() || e.body->GetType() == b2_dynamicBody) continue;
    for (b2Fixture* f : e.fixtures) {
      FixtureQuery& query = overlapQuery_;
      query.found.clear();
      // Circles and polygons have a single child, number 0. The query goes by enlarged boxes, so
      // what it finds are candidates that still need the exact tests below.
      b2_->QueryAABB(&query, f->GetAABB(0));
      for (b2Fixture* g : query.found) {
        ColliderEntry* o = EntryOf(g);
        // Each pair of fixtures turns up from both sides; keeping the higher id as the partner
        // handles it once and fixes the direction of the normal.
        if (!o || o->id <= e.id || o->body->GetType() == b2_dynamicBody || !Pairable(e, *o)) continue;
        const b2Transform& xa = e.body->GetTransform();
        const b2Transform& xb = o->body->GetTransform();
        b2WorldManifold wm;
        int pointCount = 0;
        if (f->IsSensor() || g->IsSensor()) {
          // A trigger needs just a yes or no, so pointCount stays zero.
          if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, xa, xb)) continue;
        } else {
          b2Manifold m;
          const bool flipped = Collide(f, xa, g, xb, m);
          if (m.pointCount == 0) continue;
          pointCount = m.pointCount;
          if (flipped) {
            // The manifold was computed with g first, so its transform and radius must come first
            // here as well. The normal then runs from o to e and is turned round.
            wm.Initialize(&m, xb, g->GetShape()->m_radius, xa, f->GetShape()->m_radius);
            wm.normal = -wm.normal;
          } else {
            wm.Initialize(&m, xa, f->GetShape()->m_radius, xb, g->GetShape()->m_radius);
          }
        }
        PairState& p = PairFor(e, *o);  // e has the lower id: normals from e to o
        // The same rule as in BeginContact: velocities are taken at the first touch of an
        // unreported pair. Testing overlapping as well keeps further pieces of the same colliders
        // from recording them again.
        if (!p.overlapping && !p.reported && p.touchingContacts == 0 && !p.hasImpact) {
          p.hasImpact = true;
          p.impactFirst = VelocityOf(e);
          p.impactSecond = VelocityOf(*o);
        }
        p.overlapping = true;
        for (int i = 0; i < pointCount; ++i) {
          p.points.push_back({FromBox2D(wm.points[i]), FromBox2D(wm.normal), wm.separations[i]});
        }
      }
    }
  }
}

// Turns the state of the pairs into events by comparing whether they touch now with what was last
// reported. It needs the contacts of the step and the results of FindOverlaps, and it consumes the
// recorded impact velocities.
void Physics2DEngine::GatherEvents() {
  std::vector<ContactEvent>& exits = exits_;
  std::vector<ContactEvent>& enters = enters_;
  std::vector<ContactEvent>& stays = stays_;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    PairState& p = it->second;
    ColliderEntry* a = FindCollider(it->first.first);
    ColliderEntry* b = FindCollider(it->first.second);
    if (!a || !b) {
      // One side is no longer registered, so the pair goes without an Exit.
      it = pairs_.erase(it);
      continue;
    }
    const bool touching = p.touchingContacts > 0 || p.overlapping;
    const bool trigger = a->trigger || b->trigger;
    auto event = [&](ContactEvent::Phase phase, bool kind, Vector2 va, Vector2 vb) {
      ContactEvent ev;
      ev.phase = phase;
      ev.trigger = kind;
      ev.first = p.first;
      ev.second = p.second;
      if (phase != ContactEvent::Phase::Exit && !kind) ev.points = p.points;
      ev.velocityFirst = va;
      ev.velocitySecond = vb;
      return ev;
    };
    const Vector2 va = VelocityOf(*a), vb = VelocityOf(*b);
    if (p.reported && !touching) {
      // Uses the kind that was reported, so an Exit matches the Enter before it.
      exits.push_back(event(ContactEvent::Phase::Exit, p.reportedTrigger, va, vb));
      p.reported = false;
    }
    if (touching && !p.reported) {
      // After the step the solver has already changed the velocities. A body that hit the floor at
      // (0, -5) may be at rest by now, yet its Enter still carries (0, -5).
      enters.push_back(p.hasImpact ? event(ContactEvent::Phase::Enter, trigger, p.impactFirst, p.impactSecond)
                                   : event(ContactEvent::Phase::Enter, trigger, va, vb));
      p.reported = true;
      p.reportedTrigger = trigger;
    } else if (touching) {
      stays.push_back(event(ContactEvent::Phase::Stay, trigger, va, vb));
    }
    p.hasImpact = false;
    // This also drops a pair that touched and parted within a single step: it was never reported,
    // so it gets neither Enter nor Exit.
    if (!touching && !p.reported) {
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  // The order of the groups sets the order of delivery: exits, enters, stays.
  for (auto* group : {&exits, &enters, &stays}) {
    for (ContactEvent& ev : *group) pending_.push_back(std::move(ev));
    group->clear();
  }
}

void Physics2DEngine::Deliver() {
  // The lists are kept from step to step; a delivery started from inside a callback gets lists
  // of its own.
  DeliveryScratch local;
  DeliveryScratch& scratch = delivering_ ? local : deliveryScratch_;
  // Only the outermost call resets the flag. If a nested one did, the next nested call would take
  // the shared lists while the outer loop still walks them.
  const bool outer = !delivering_;
  delivering_ = true;
  // Leaves pending_ empty before the first callback, so events gathered during delivery don't
  // disturb this loop and none is delivered twice.
  scratch.events.swap(pending_);
  for (const ContactEvent& ev : scratch.events) {
    DeliverSide(ev, true, scratch);
    DeliverSide(ev, false, scratch);
  }
  scratch.events.clear();
  if (outer) delivering_ = false;
}

void Physics2DEngine::DeliverSide(const ContactEvent& ev, bool firstReceives, DeliveryScratch& scratch) {
  const Ref<Collider2D>& self = firstReceives ? ev.first : ev.second;
  const Ref<Collider2D>& other = firstReceives ? ev.second : ev.first;
  if (!self || !other) return;
  // Receivers are fixed before any of them runs: the collider's object, then its body's.
  std::vector<Ref<Behaviour>>& receivers = scratch.receivers;
  receivers.clear();
  auto collect = [&receivers](const GameObject* go) {
    for (const auto& c : go->components()) {
      if (c->isBeingDestroyed()) continue;
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.emplace_back(b);
    }
  };
  GameObject* go = self->gameObject();
  collect(go);
  // The body's object is added only when it differs, or its behaviours would be told twice.
  if (Rigidbody2D* body = self->attachedRigidbody(); body && body->gameObject() != go) collect(body->gameObject());
  const Vector2 selfVelocity = firstReceives ? ev.velocityFirst : ev.velocitySecond;
  const Vector2 otherVelocity = firstReceives ? ev.velocitySecond : ev.velocityFirst;
  for (const Ref<Behaviour>& ref : receivers) {
    Behaviour* receiver = ref.get();
    Collider2D* me = self.get();
    Collider2D* them = other.get();
    // Tested again for each receiver, because the callback before it may have destroyed any of the
    // three.
    if (!receiver || !me || !them) continue;
    if (ev.trigger) {
      switch (ev.phase) {
        case ContactEvent::Phase::Enter: receiver->OnTriggerEnter2D(them); break;
        case ContactEvent::Phase::Stay: receiver->OnTriggerStay2D(them); break;
        case ContactEvent::Phase::Exit: receiver->OnTriggerExit2D(them); break;
      }
      continue;
    }
    // Filled again for each receiver, so bodies and velocities are right even if an earlier
    // callback changed the attachment or the shared struct.
    Collision2D& collision = scratch.collision;
    collision.collider = them;
    collision.otherCollider = me;
    collision.rigidbody = them->attachedRigidbody();
    collision.otherRigidbody = me->attachedRigidbody();
    collision.gameObject = them->gameObject();
    collision.transform = them->transform();
    // A partner falling at (0, -5) onto a resting receiver gives (0, -5); the partner's own
    // callback gets (0, 5).
    collision.relativeVelocity = otherVelocity - selfVelocity;
    // Stored normals point from first to second; each side sees them coming from the partner.
    collision.contacts.assign(ev.points.begin(), ev.points.end());
    if (firstReceives) {
      // For the first collider the stored normal points away from it, so it is reversed. The
      // second one already sees it coming from its partner.
      for (ContactPoint2D& cp : collision.contacts) cp.normal = -cp.normal;
    }
    switch (ev.phase) {
      case ContactEvent::Phase::Enter: receiver->OnCollisionEnter2D(collision); break;
      case ContactEvent::Phase::Stay: receiver->OnCollisionStay2D(collision); break;
      case ContactEvent::Phase::Exit: receiver->OnCollisionExit2D(collision); break;
    }
  }
}

}  // namespace engine::detail
