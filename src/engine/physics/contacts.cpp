/*
 * Remembers touching pairs between physics steps and turns them into enter, stay and exit calls.
 * During a step `NoteCollision` records solid contacts; `Report` then looks around the changed
 * colliders for trigger overlaps, settles the phase of each touch, and only afterwards calls the
 * listeners. A touch not seen in the step is kept only if `StillHolds` finds that it was simply
 * not looked for. Bodies are woken when something near them changed or their support went away.
 */
#include "engine/physics/contacts.h"

#include <map>

#include "engine/core/log.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"

namespace vornly::Contacts {
namespace {

// The order matches the method tables in `Tell`, which are indexed by it.
enum class Phase { Enter, Stay, Exit };

struct Touch {
  Ref<Collider> a, b;
  bool is_trigger = false;
  Vec3 point = kZero, normal = kUp;  // the normal points at `a`
  Phase phase = Phase::Enter;
  bool seen = false;  // in this step
};

// Ordered by serial, so the news comes out in the same order on every run.
std::map<std::tuple<uint64_t, uint64_t, bool>, Touch> touches;
uint64_t listeners_generation = 1;  // moves on whenever a listener is made

Touch& See(Collider& a, Collider& b, bool is_trigger) {
  // Serials 7 and 3 give the key {3, 7} whichever comes first. `a` and `b` are still stored as
  // passed, because the normal points at `a`. A new entry starts as `Enter`, while a known one
  // keeps its phase.
  const auto [first, second] = std::minmax(a.proxy().serial, b.proxy().serial);
  Touch& touch = touches[{first, second, is_trigger}];
  touch.a = a;
  touch.b = b;
  touch.is_trigger = is_trigger;
  touch.seen = true;
  return touch;
}

void Wake(const Collider* collider) {
  if (collider && collider->proxy().body) collider->proxy().body->Wake();
}

void LookAround(Collider& collider) {
  if (collider.proxy().body && collider.proxy().body->is_resting()) Wake(&collider);
  for (Collider* other : Broadphase::Find(collider.shape().bounds().Grown(0.02f))) {
    // Two colliders that are both no movers, such as a trigger and a wall, never make a touch
    // here.
    if (!(collider.proxy().is_mover || other->proxy().is_mover) || !CanMeet(collider, *other)) continue;
    if (!collider.is_trigger() && !other->is_trigger()) {
      Wake(other);
    } else if (collider.shape().Overlaps(other->shape())) {
      See(collider, *other, true);
    }
  }
}

/// For a touch that was not seen in this step: true when nobody looked, and nothing else has ended it.
bool StillHolds(const Touch& touch) {
  if (!touch.a || !touch.b || !touch.a->live() || !touch.b->live() || !CanMeet(*touch.a, *touch.b))
    return false;
  const Proxy &a = touch.a->proxy(), &b = touch.b->proxy();
  // If either had changed, `LookAround` would have seen an overlap that still exists.
  if (touch.is_trigger) return !a.changed && !b.changed;
  // Being unseen proves the end only if a side's body had its contacts looked for. A resting
  // body's touch lives on.
  return (a.dynamic_body() || b.dynamic_body()) && !(a.body && a.simulated) && !(b.body && b.simulated);
}

void Tell(ContactListener& listener, const Touch& touch, const Hit& hit) {
  static constexpr std::array kTrigger{&ContactListener::OnTriggerEnter, &ContactListener::OnTriggerStay,
                                       &ContactListener::OnTriggerExit};
  static constexpr std::array kCollision{&ContactListener::OnCollisionEnter,
                                         &ContactListener::OnCollisionStay,
                                         &ContactListener::OnCollisionExit};
  const int phase = static_cast<int>(touch.phase);
  touch.is_trigger ? (listener.*kTrigger[phase])(*hit.collider) : (listener.*kCollision[phase])(hit);
}

bool HasListeners(const Object* object) {
  bool found = false;
  if (object) object->ForEach<ContactListener>([&](ContactListener&) { found = true; });
  return found;
}

// Most of what touches, such as a creature on the ground far off, has nobody listening, and looking for
// listeners on every step would cost more than all the rest of the contacts.
bool IsHeard(Proxy& proxy, const Object* holder, const Object* owner) {
  // Proxies start at generation 0 and the counter at 1, so the first call always looks. Destroying
  // a listener does not renew the answer; a stale yes only costs an empty walk.
  if (proxy.listeners_generation != listeners_generation || proxy.listened_body != proxy.body.get()) {
    proxy.listeners_generation = listeners_generation;
    proxy.listened_body = proxy.body.get();
    proxy.has_listeners = HasListeners(holder) || HasListeners(owner);
  }
  return proxy.has_listeners;
}

// `own` and both objects are held as `Ref`, since a listener may destroy them; they are tested
// again on the way.
void TellSide(const Touch& touch, Ref<Collider> own, const Hit& hit) {
  if (!own) return;
  const Ref<Object> holder = own->object();
  const RigidBody* body = own->proxy().body;
  // None when the body sits on the collider's own object, which would otherwise hear everything
  // twice.
  const Ref<Object> owner = body && &body->object() != holder ? &body->object() : nullptr;
  if (!IsHeard(own->proxy(), holder, owner)) return;
  for (const Object* object : {holder, owner}) {
    if (!object || !object->active()) continue;
    object->ForEach<ContactListener>([&](ContactListener& listener) {
      if (own && hit.collider) Guarded([&] { Tell(listener, touch, hit); });
    });
  }
}

}  // namespace

bool CanMeet(const Collider& a, const Collider& b) {
  const Proxy& proxy = a.proxy();
  // Two colliders without a body pass the body test. Only the ignore list of `a` is searched, so
  // an exception must stand in both lists to hold in either order.
  return &a != &b && (!proxy.body || proxy.body != b.proxy().body) &&
         Physics::LayersCollide(a.object().layer(), b.object().layer()) &&
         std::ranges::find(proxy.ignored, &b, &Ref<Collider>::get) == proxy.ignored.end();
}

void NoteCollision(Collider& a, Collider& b, Vec3 point, Vec3 normal) {
  // Several contacts of one pair in a step share an entry, and the last point and normal stay.
  Touch& touch = See(a, b, false);
  touch.point = point;
  touch.normal = normal;
}

void Report() {
  const std::vector<Ref<Collider>> changed = Broadphase::TakeChanged();
  for (Collider* collider : changed) {
    if (collider && collider->live()) LookAround(*collider);
  }

  // Listeners may change anything, so the news is gathered first.
  std::vector<Touch> news;
  // A trigger overlap, for example, is seen and told as `Enter`, then kept as `Stay`. If nothing
  // moves, it is unseen but holds, and `Stay` is told again. Once one side moves out, it is unseen
  // and changed, so `Exit` is told and the entry erased.
  for (auto entry = touches.begin(); entry != touches.end();) {
    Touch& touch = entry->second;
    const bool seen = std::exchange(touch.seen, false), holds = seen || StillHolds(touch);
    if (!holds) touch.phase = Phase::Exit;
    // A solid touch that holds unseen gives no news, which is why stay calls pause at rest.
    if (seen || touch.is_trigger || !holds) news.push_back(touch);
    // A body at rest would not notice that its support moved or vanished. Testing `!holds` first
    // matters, as either `Ref` may then be null.
    if (!touch.is_trigger && !seen && (!holds || touch.a->proxy().changed || touch.b->proxy().changed)) {
      Wake(touch.a);
      Wake(touch.b);
    }
    touch.phase = Phase::Stay;
    entry = holds ? std::next(entry) : touches.erase(entry);
  }
  // `StillHolds` needs the marks, so they are cleared after the loop, yet before the listeners
  // run. A mark set by a listener's own search must last, or that change would be missed in the
  // next step.
  for (Collider* collider : changed) {
    if (collider) collider->proxy().changed = false;
  }

  for (const Touch& touch : news) {
    // What an earlier listener switched off, such as a coin just taken, touches nothing more.
    if (!touch.a || !touch.b || (touch.phase != Phase::Exit && !(touch.a->live() && touch.b->live())))
      continue;
    TellSide(touch, touch.a, {touch.b, touch.point, touch.normal});
    TellSide(touch, touch.b, {touch.a, touch.point, -touch.normal});
  }
}

}  // namespace vornly::Contacts

namespace vornly {

ContactListener::ContactListener() { ++Contacts::listeners_generation; }

}  // namespace vornly
