#pragma once

#include "engine/physics/queries.h"

namespace vornly::Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// Whether colliders on two layers meet; queries do not ask. Every scene starts with all layers meeting.
void SetLayersCollide(int a, int b, bool collide);
bool LayersCollide(int a, int b);
/// These two never meet again.
void IgnoreCollision(Collider& a, Collider& b);

// For the frame only.

void ResetLayers();
/// Moves the bodies, then reports contacts.
void Step();

}  // namespace vornly::Physics
