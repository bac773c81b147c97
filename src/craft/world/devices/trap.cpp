/*
 * Springs once on a fitting creature, then waits for Activate. SetTriggered swaps the models and
 * stamps the time at each change, and Trigger measures its two seconds from that stamp.
 */
#include "craft/world/devices/trap.h"

#include "craft/world/creatures/character.h"
#include "craft/world/objects/buildable.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/destructible.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {

void Trap::Activate() {
  // Setting a trap that is already set would restart its two seconds.
  if (triggered_) SetTriggered(false);
}

void Trap::Trigger(Character& character) {
  const Buildable* buildable = object().Get<Buildable>();
  if (triggered_ || (buildable && buildable->IsBuilding()) || Time::PreciseNow() - set_at_ <= 2) return;
  // The state changes before the event and the damage, so a handler that calls Trigger again is
  // turned away.
  SetTriggered(true);
  const Construction* construction = object().Get<Construction>();
  BuiltConstructionData* record = construction ? construction->SaveData() : nullptr;
  // Only constructions whose durability counts uses wear out here, by one for each time it
  // springs.
  if (record && construction->data->durability_type == DurabilityType::UsageCount) record->durability -= 1;
  onTrigger();
  if (Destructible* body = character.GetDestructible()) body->TakeDamage(damage);
}

void Trap::OnStart() {
  SetTriggered(false);
  if (Buildable* buildable = object().Get<Buildable>())
    buildable->onBuild.Add(this, [this] { SetTriggered(false); });
}

void Trap::OnTriggerEnter(Collider& other) {
  Character* character = other.object().GetInParents<Character>();
  if (character && character->IsBuilt() && (!target_group || character->HasGroup(target_group)))
    Trigger(*character);
}

void Trap::SetTriggered(bool triggered) {
  triggered_ = triggered;
  set_at_ = Time::PreciseNow();
  SetShown(active_model, !triggered);
  SetShown(triggered_model, triggered);
}

}  // namespace vornly::QuarrowEngine
