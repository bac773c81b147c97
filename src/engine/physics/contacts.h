#pragma once

#include "engine/physics/collider.h"

/// Keeps which colliders touch, and tells the listeners how that changes.
namespace vornly::Contacts {

/// Neither the layers nor an exception nor a common body keeps them apart.
bool CanMeet(const Collider& a, const Collider& b);

/// The normal points at `a`.
void NoteCollision(Collider& a, Collider& b, Vec3 point, Vec3 normal);
/// Ends a physics step: looks around the colliders that changed, for triggers and for bodies to wake.
void Report();

}  // namespace vornly::Contacts
