/*
 * Keeps the rules on which colliders may meet, and runs the step: bodies move first, then contacts
 * are reported.
 */
#include "engine/physics/physics.h"

#include <array>

#include "engine/physics/broadphase.h"
#include "engine/physics/contacts.h"
#include "engine/physics/dynamics.h"

namespace vornly::Physics {
namespace {

// Bit b of entry a is set when the two layers do not meet; both directions are kept equal.
std::array<LayerMask, kLayerCount> kept_apart{};

}  // namespace

void SetLayersCollide(int a, int b, bool collide) {
  if (LayersCollide(a, b) == collide) return;
  kept_apart[a] ^= MaskOf(b);
  // For a single layer, a second flip would undo the first.
  if (a != b) kept_apart[b] ^= MaskOf(a);
  for (Collider& mover : Broadphase::Movers()) Broadphase::NoteRevised(mover);
}

bool LayersCollide(int a, int b) { return !HasLayer(kept_apart.at(a), b); }

void IgnoreCollision(Collider& a, Collider& b) {
  a.proxy().ignored.emplace_back(b);
  b.proxy().ignored.emplace_back(a);
}

void ResetLayers() { kept_apart = {}; }

void Step() {
  Dynamics::Step();
  Contacts::Report();
}

}  // namespace vornly::Physics
