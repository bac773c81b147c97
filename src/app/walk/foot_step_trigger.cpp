#include "app/walk/foot_step_trigger.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace vornly::app {

void FootStepTrigger::OnStart() {
  object().GetOrAdd<RigidBody>().SetKinematic(true);
  Collider* own = object().Get<Collider>();
  if (!own) return;
  for (const Ref<Collider>& collider : object().root().GetAllInChildren<Collider>(Search::All)) {
    if (&collider->object() != &object()) Physics::IgnoreCollision(*own, *collider);
  }
}

void FootStepTrigger::OnTriggerEnter(Collider& other) {
  if (!enabled() || other.object().layer() != kDefaultLayer || !Source || !ClipStep) return;
  Source->pitch = random_.Range(0.75f, 1.25f);
  Source->PlayOnce(ClipStep, random_.Range(0.5f, 0.8f));
}

}  // namespace vornly::app
