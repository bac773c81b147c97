#pragma once

#include "craft/core/catalogue/item_data.h"
#include "craft/player/parts/player_part.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

namespace vornly::QuarrowEngine {

class Projectile;

/// The player's attacks, armour and death. The numbers here are for bare hands; a weapon brings its own.
class PlayerCharacterCombat : public PlayerPart {
 public:
  bool can_attack = true;
  int hand_damage = 5;
  int base_armor = 0;
  float attack_range = 1.2f;
  float attack_cooldown = 1;
  float attack_windup = 0.7f;
  float attack_windout = 0.4f;
  Template hit_fx, death_fx;
  Asset<AudioClip> hit_sound, death_sound;

  /// The target, which a shot may lack, and whether it is a shot.
  Event<Destructible*, bool> onAttack;
  Event<Destructible*> onAttackHit;
  Event<> onDamaged, onDeath;

  bool CanAttack(const Destructible* target) const;
  /// Whether a tap on it attacks rather than uses it.
  bool CanAutoAttack(const Destructible* target) const;
  bool HasRangedWeapon() const { return Weapon() && Weapon()->IsRangedWeapon(); }
  /// Only ammunition in the main inventory counts.
  bool HasRangedProjectile() const;
  bool CanWeaponAttackRanged(const Destructible* target) const;
  bool CanWeaponHitTarget(const Destructible* target) const;

  float GetAttackRange(const Destructible* target) const {
    return CanWeaponHitTarget(target) ? Weapon()->range : attack_range;
  }
  float GetTargetAttackRange(const Destructible* target) const;
  bool IsAttackTargetInRange(const Destructible* target) const;
  int GetAttackDamage(const Destructible* target) const;
  int GetArmor() const;
  float GetAttackCooldown() const;
  float GetAttackAnimSpeed() const;
  float GetAttackWindup() const;
  float GetAttackWindout() const;
  /// Without a target, for a shot into the blue.
  int GetAttackStrikes(const Destructible* target = nullptr) const;
  float GetAttackStikesInterval(const Destructible* target = nullptr) const;
  Vec3 GetProjectileSpawnPos() const;

  void DoAttack(Destructible* target);
  void DoAttackNoTarget();
  void CancelAttack();
  bool IsAttacking() const { return is_attacking; }

  void TakeDamage(int damage);
  void Kill();
  bool IsDead() const { return is_dead; }

  int CountTotalKilled(const CraftData* recipe) const;
  void ResetKillCount(const CraftData* recipe);
  void ResetKillCount();

 private:
  void OnFrame() override;

  const ItemData* Weapon() const;
  const ItemData* WeaponAgainst(const Destructible* target) const;
  Routine RunAttack(Ref<Destructible> target, bool aimed);
  void Strike(Destructible* target, bool ranged);
  void ShootAhead();
  Projectile* Shoot(Vec3 direction);

  RoutineId attack_routine = 0;
  float attack_timer = 0;  // since the last strike
  bool is_dead = false, is_attacking = false;
};

}  // namespace vornly::QuarrowEngine
