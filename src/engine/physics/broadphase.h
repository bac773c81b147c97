#pragma once

#include <functional>
#include <vector>

#include "engine/core/registry.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/shape.h"

struct btDbvtNode;

namespace vornly {

class Collider;

/// What the physics keeps about one collider.
struct Proxy {
  uint64_t serial = 0;  // rises in order of making; whatever must repeat exactly is sorted by it

  std::unique_ptr<Shape> shape;
  Mat4 shaped_at = kIdentity;
  bool reshape = true;

  btDbvtNode* leaf = nullptr;
  Mat4 indexed_at = kIdentity;
  bool queued = false;
  bool revised = false;  // more than its pose may have changed

  Ref<RigidBody> body;
  bool is_mover = false;  // it has a body, or is a character controller
  std::vector<Ref<Collider>> ignored;

  bool changed = false;    // in this physics step, or since the last
  bool simulated = false;  // its contacts were looked for in this physics step

  // Whether its object or its body's has a `ContactListener`, as of a generation of them.
  uint64_t listeners_generation = 0;
  const RigidBody* listened_body = nullptr;
  bool has_listeners = false;

  RigidBody* dynamic_body() const { return body && !body->is_kinematic() ? body.get() : nullptr; }
};

/// Finds live colliders by place. Changes are only noted, and caught up with by the next search, so what
/// stands still costs nothing.
namespace Broadphase {

void NoteMoved(Collider& collider);
/// For any other change, a new collider included.
void NoteRevised(Collider& collider);
void Remove(Collider& collider);

/// Those whose bounds overlap `region`, in order of making.
std::vector<Collider*> Find(const Bounds& region);
/// Those whose bounds the ray passes, in no order.
void ForEachAlong(const Ray& ray, float distance, const std::function<void(Collider&)>& visit);
const Registry<Collider>& Movers();
/// Those marked as changed since the last call; the caller clears the marks.
std::vector<Ref<Collider>> TakeChanged();

}  // namespace Broadphase
}  // namespace vornly
