/*
 * Seats the player on a mount and keeps it there until the player asks to get off or the mount
 * dies or is gone. Mounting marks the player as busy and switches off its own movement and
 * collider, and StopRide undoes all three. In between, the frame update looks for a reason to
 * stop, and the late update copies the mount's seat and heading.
 */
#include "craft/player/parts/player_character_ride.h"

#include "craft/player/player_controls.h"
#include "craft/world/creatures/animal_ride.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {

AnimalRide* PlayerCharacterRide::GetAnimal() const { return riding_animal; }

void PlayerCharacterRide::RideAnimal(AnimalRide* animal) {
  if (is_riding || !animal || !character->IsMovementEnabled()) return;
  is_riding = true;
  riding_animal = animal;
  // Remembered so that the key press that mounted the animal cannot also dismount it within the
  // same frame.
  mounted_in_frame_ = Time::FrameCount();
  character->SetDoingAction(true);
  character->DisableMovement();
  character->DisableCollider();
  Sit();
  animal->SetRider(character);
}

void PlayerCharacterRide::RideNearest() { RideAnimal(AnimalRide::GetNearest(object().position(), 2)); }

void PlayerCharacterRide::StopRide() {
  // Clears the flag first, so a nested or repeated call returns here and the steps below run once
  // per ride.
  if (!std::exchange(is_riding, false)) return;
  if (AnimalRide* animal = std::exchange(riding_animal, nullptr)) animal->StopRide();
  character->SetDoingAction(false);
  character->EnableMovement();
  character->EnableCollider();
}

void PlayerCharacterRide::OnFrame() {
  if (!is_riding || !character->IsPlaying()) return;
  if (!riding_animal || riding_animal->IsDead()) return StopRide();
  const PlayerControls& keys = character->Controls();
  const bool asks_to_get_off = keys.IsPressJump() || keys.IsPressAction() || keys.IsPressUICancel();
  if (asks_to_get_off && character->IsControlsEnabled() && Time::FrameCount() != mounted_in_frame_)
    StopRide();
}

// Late, because the mount is then where it will be drawn.
void PlayerCharacterRide::OnLateFrame() {
  if (riding_animal) Sit();
}

void PlayerCharacterRide::Sit() {
  const Vec3 ahead = riding_animal->object().forward();
  object().SetPosition(riding_animal->GetRideRoot()).SetRotation(LookRotation(ahead));
  character->FaceTorward(object().position() + ahead);
}

}  // namespace vornly::QuarrowEngine
