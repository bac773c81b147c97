/*
 * Keeps live colliders in a Bullet bounding-box tree and answers searches by region and by ray.
 * Notes only put a collider in `queue`; each search, and each reader of `movers` or `changed`,
 * first runs `CatchUp`, which passes the queued ones to `Index`. That refreshes the tree leaf, the
 * cached body and the mover list, and marks the collider as changed until the caller of
 * `TakeChanged` clears the mark. The state is global and has no lock.
 */
#include "engine/physics/broadphase.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/character_controller.h"

namespace vornly::Broadphase {
namespace {

constexpr float kSlack = 0.25f;  // around what moves, so that small moves leave the tree alone
constexpr int kRebalanceAfter = 500;

btDbvt tree;
// Scratch space shared by both searches, so a `visit` function must not start another search.
btAlignedObjectArray<const btDbvtNode*> stack;
int inserted = 0;
std::vector<Ref<Collider>> queue, changed;
Registry<Collider> movers;

btDbvtVolume VolumeOf(const Bounds& bounds) {
  return btDbvtVolume::FromMM(FromVec3<btVector3>(bounds.min), FromVec3<btVector3>(bounds.max));
}

template <class Function>
struct Visitor : btDbvt::ICollide {
  explicit Visitor(const Function& function) : visit(function) {}
  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override { visit(*static_cast<Collider*>(leaf->data)); }

  const Function& visit;
};

void Index(Collider& collider) {
  Proxy& proxy = collider.proxy();
  const Mat4& pose = collider.object().local_to_world();
  // Moving away and back between two searches ends here, with nothing marked as changed.
  if (!proxy.revised && pose == proxy.indexed_at) return;
  proxy.indexed_at = pose;
  if (!std::exchange(proxy.changed, true)) changed.emplace_back(collider);

  const Bounds& bounds = collider.shape().bounds();
  // Bounds like these would spoil the boxes above them in the tree. `revised` stays set, so the
  // next note gets past the early return and restores the mover entry that `Remove` drops.
  if (bounds.empty() || !IsFinite(bounds.size()) || !IsFinite(pose[3])) {
    proxy.revised = true;
    return Remove(collider);
  }
  // Finding the body climbs the parents, so it is done only after a revision, not after a plain
  // move.
  if (std::exchange(proxy.revised, false)) {
    proxy.body = collider.body();
    proxy.is_mover = proxy.body || dynamic_cast<CharacterController*>(&collider);
    proxy.is_mover ? movers.Add(&collider) : movers.Remove(&collider);
  }
  btDbvtVolume volume = VolumeOf(bounds.Grown(1e-3f));
  if (proxy.leaf) {
    // Does nothing while the leaf's box still contains the new one; otherwise the box is stored
    // again, widened by `kSlack`.
    tree.update(proxy.leaf, volume, kSlack);
  } else {
    proxy.leaf = tree.insert(volume, &collider);
    ++inserted;
  }
}

void CatchUp() {
  for (Collider* collider : queue) {
    if (!collider) continue;
    collider->proxy().queued = false;
    if (collider->live()) Index(*collider);
  }
  queue.clear();
  // Things are added row by row or zone by zone, which grows a lopsided tree.
  if (inserted > kRebalanceAfter + tree.m_leaves / 2) {
    tree.optimizeTopDown(4);
    inserted = 0;
  }
}

}  // namespace

void NoteMoved(Collider& collider) {
  if (collider.live() && !std::exchange(collider.proxy().queued, true)) queue.emplace_back(collider);
}

void NoteRevised(Collider& collider) {
  collider.proxy().revised = true;
  NoteMoved(collider);
}

void Remove(Collider& collider) {
  if (btDbvtNode* leaf = std::exchange(collider.proxy().leaf, nullptr)) tree.remove(leaf);
  movers.Remove(&collider);
}

std::vector<Collider*> Find(const Bounds& region) {
  CatchUp();
  std::vector<Collider*> found;
  const auto gather = [&](Collider& collider) {
    // Leaf boxes may be wider than the collider by the slack, so the real bounds decide.
    if (collider.proxy().shape->bounds().Overlaps(region)) found.push_back(&collider);
  };
  Visitor visitor(gather);
  tree.collideTVNoStackAlloc(tree.m_root, VolumeOf(region), stack, visitor);
  std::ranges::sort(found, {}, [](Collider* collider) { return collider->proxy().serial; });
  return found;
}

void ForEachAlong(const Ray& ray, float distance, const std::function<void(Collider&)>& visit) {
  CatchUp();
  btVector3 inverse(0, 0, 0);
  unsigned signs[3];
  for (int axis = 0; axis < 3; ++axis) {
    // A zero component gets a huge finite inverse, since an infinite one times zero would give NaN
    // in the box test. `distance` is measured in lengths of `ray.direction`.
    inverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
    signs[axis] = inverse[axis] < 0;
  }
  Visitor visitor(visit);
  const btVector3 from = FromVec3<btVector3>(ray.origin), none(0, 0, 0);
  tree.rayTestInternal(tree.m_root, from, from, inverse, signs, distance, none, none, stack, visitor);
}

const Registry<Collider>& Movers() {
  CatchUp();
  return movers;
}

std::vector<Ref<Collider>> TakeChanged() {
  CatchUp();
  return std::exchange(changed, {});
}

}  // namespace vornly::Broadphase
