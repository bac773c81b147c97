/*
 * Picks what a character attacks and runs each strike from wind-up to recovery. Attack sets the
 * target and sends the character after it; UpdateAttack then starts a strike once the target is in
 * reach and the cooldown is over. One timer, advanced in OnFrame, measures both the cooldown and
 * the progress of a strike, so it is reset at both ends.
 */
#include "craft/core/the_audio.h"
#include "craft/player/parts/player_character_combat.h"
#include "craft/player/player_character.h"
#include "craft/world/creatures/character.h"
#include "craft/world/objects/destructible.h"

namespace vornly::QuarrowEngine {

void Character::Attack(PlayerCharacter* target) {
  if (!attack_enabled || !target || target->IsDead()) return;
  SetTarget(&target->object(), nullptr, target);
  Order(target_->position(), Way::Planned);
}

void Character::Attack(Destructible* target) {
  if (!attack_enabled || !target || target == GetDestructible() || !target->CanBeAttacked()) return;
  SetTarget(&target->object(), target);
  Order(target_->position(), Way::Planned);
}

void Character::SetTarget(Object* target, Destructible* attack_target, PlayerCharacter* attack_player) {
  target_ = target;
  attack_target_ = attack_target;
  attack_player_ = attack_player;
}

bool Character::HasAttackTarget() const {
  return attack_enabled && target_ && (attack_target_ || attack_player_);
}

bool Character::IsAttacking() const {
  return HasAttackTarget() && Distance(target_->position(), GetPosition()) < GetAttackTargetHitRange();
}

float Character::GetAttackTargetHitRange() const {
  return attack_range + (attack_target_ ? attack_target_->hit_range : 0);
}

void Character::UpdateAttack() {
  if (!HasAttackTarget()) {
    // A strike whose target has gone ends here, but an order that has replaced it stands.
    if (std::exchange(is_attacking_, false) && !is_moving_) Stop();
    return;
  }
  if (attack_target_ ? attack_target_->IsDead() : attack_player_->IsDead()) return Stop();
  const Vec3 prey = target_->position();

  if (!is_attacking_ && attack_timer_ > attack_cooldown && IsAttacking()) {
    is_attacking_ = true;
    attack_hit_ = false;
    attack_timer_ = 0;
    onAttack();
  }
  if (is_attacking_) {
    StopMove();
    FaceTorward(prey);
    // The exchange runs only once the wind-up is over, and lets Strike through a single time per
    // attack.
    if (attack_timer_ > attack_windup && !std::exchange(attack_hit_, true)) Strike();
    // With the defaults the blow falls after 0.5 seconds, the strike ends after 1 and the cooldown
    // then takes 3, so blows come about 4 seconds apart.
    if (attack_timer_ > attack_duration) {
      is_attacking_ = false;
      attack_timer_ = 0;
      Order(prey, Way::Planned);
    }
  }
  if (Distance(prey, GetPosition()) < 0.8f * GetAttackTargetHitRange()) StopMove();
}

void Character::Strike() {
  if (select_->IsNearCamera(20)) TheAudio::SFX("character", attack_audio);
  // Prey that left its reach during the wind-up is missed, though the sound may have played.
  if (!IsAttacking()) return;
  if (attack_target_) {
    attack_target_->TakeDamage(this, attack_damage);
  } else {
    attack_player_->Combat()->TakeDamage(attack_damage);
  }
}

}  // namespace vornly::QuarrowEngine
