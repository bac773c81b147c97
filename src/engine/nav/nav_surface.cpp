/*
 * Gathers the colliders that count as ground or obstacles, builds a mesh from them and makes this
 * surface the current one.
 */
#include "engine/nav/nav_surface.h"

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/queries.h"

namespace vornly {
namespace {

Ref<NavSurface> current;

}  // namespace

void NavSurface::Build() {
  std::vector<NavSource> sources;
  for (const Collider* collider : Broadphase::Find(Bounds::Around(kZero, Vec3{Physics::kAnyDistance}))) {
    const Object& holder = collider->object();
    if (collider->is_trigger() || collider->proxy().is_mover || !HasLayer(layers, holder.layer())) continue;
    if (holder.GetInParents<NavAgent>()) continue;
    // The shapes are borrowed, and the mesh reads them only while it is constructed.
    sources.push_back({&collider->shape(), !HasLayer(unwalkable_layers, holder.layer())});
  }
  // A rebuild frees the old mesh, so a pointer from `CurrentMesh` must not be kept across it.
  mesh_ = std::make_shared<NavMesh>(*this, sources);
  current = this;
}

NavMesh* NavSurface::CurrentMesh() { return current ? current->mesh_.get() : nullptr; }

void NavSurface::OnStart() {
  if (!mesh_) Build();
}

}  // namespace vornly
