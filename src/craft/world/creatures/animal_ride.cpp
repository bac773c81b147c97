/*
 * Carries a player: while ridden, the creature's own behavior is switched off, and the rider's
 * controls, joystick or clicks become moves of its character. Mounting saves the character's speed
 * and path settings and dismounting restores them, so the two have to pair. A long or right click
 * ends the ride through the rider's riding part.
 */
#include "craft/world/creatures/animal_ride.h"

#include "craft/core/the_game.h"
#include "craft/player/parts/player_character_ride.h"
#include "craft/player/player_character.h"
#include "craft/player/player_controls.h"
#include "craft/player/player_controls_mouse.h"
#include "craft/player/the_camera.h"
#include "craft/world/creatures/animal_wild.h"

namespace vornly::QuarrowEngine {

void AnimalRide::OnStart() {
  character_->onDeath.Add(this, [this] { SetTrigger("Death"); });
  PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  if (!mouse) return;
  mouse->onClickFloor.Add(this, [this](Vec3 pos) {
    if (rider_) character_->MoveTo(pos);
  });
  mouse->onClickObject.Add(this, [this](Selectable* select, Vec3) {
    if (rider_) character_->MoveTo(select->GetPosition());
  });
  mouse->onLongClick.Add(this, [this](Vec3 pos) {
    if (Distance(pos, GetPosition()) < 2) RemoveRider();
  });
  mouse->onRightClick.Add(this, [this](Vec3) { RemoveRider(); });
}

void AnimalRide::OnFrame() {
  if (!is_ridden_ || TheGame::Paused() || IsDead()) return;
  // is_ridden_ stays true when the Ref goes empty, so a vanished rider is noticed here and the
  // creature gets its settings back.
  if (!rider_) return StopRide();

  PlayerControls* controls = PlayerControls::Get(rider_->player_id);
  PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  Vec3 input = controls ? controls->GetMove() : kZero;
  if (mouse && mouse->IsJoystickActive()) input = {mouse->GetJoystickDir().x, 0, mouse->GetJoystickDir().y};
  if (TheCamera* camera = TheCamera::Get()) input = camera->GetRotation() * input;

  // At a ride_speed of 5, input longer than 0.02 counts. Lack of input doesn't stop the creature,
  // so a move begun by a click goes on unless it gets stuck.
  if (Length(input) * ride_speed > 0.1f) {
    character_->DirectMoveToward(input);
  } else if (character_->IsStuck()) {
    character_->Stop();
  }
  SetGait(IsMoving());
}

void AnimalRide::SetRider(PlayerCharacter* player) {
  // A second rider is turned away before the saves below, which would otherwise store the riding
  // values as the creature's own.
  if (!player || std::exchange(is_ridden_, true)) return;
  rider_ = player;
  if (AnimalWild* wild = object().Get<AnimalWild>()) {
    wild->StopAction();
    // While enabled, AnimalWild sets move_speed in its own frames, which would undo the ride
    // speed.
    wild->SetEnabled(false);
  }
  regular_speed_ = std::exchange(character_->move_speed, ride_speed);
  default_avoid_ = std::exchange(character_->avoid_obstacles, false);
  default_navmesh_ = std::exchange(character_->use_navmesh, use_navmesh);
  character_->Stop();
}

void AnimalRide::StopRide() {
  // Guards against restoring values that no SetRider has saved.
  if (!std::exchange(is_ridden_, false)) return;
  rider_ = nullptr;
  character_->move_speed = regular_speed_;
  character_->avoid_obstacles = default_avoid_;
  character_->use_navmesh = default_navmesh_;
  character_->Stop();
  SetGait(false);
  if (AnimalWild* wild = object().Get<AnimalWild>()) wild->SetEnabled(true);
}

void AnimalRide::RemoveRider() {
  if (rider_ && rider_->Riding()) rider_->Riding()->StopRide();
}

void AnimalRide::SetGait(bool moving) {
  SetBool("Move", moving);
  SetBool("Run", moving);
}

}  // namespace vornly::QuarrowEngine
