#pragma once

#include "craft/world/selectable.h"

namespace vornly::QuarrowEngine {

enum class AttackGroup { Neutral = 0, Ally = 10, Enemy = 20, CantAttack = 50 };

/// Hit points, and a death that drops loot.
class Destructible : public SelectablePart {
 public:
  int hp = 100;  // as first set, it is also the most
  int armor = 0;
  float hp_regen = 0;  // any at all gives back one point a game hour

  AttackGroup attack_group = AttackGroup::Neutral;
  const GroupData* team_group = nullptr;
  const GroupData* required_item = nullptr;  // the tool that it takes
  bool attack_melee_only = true;
  float hit_range = 1;

  int xp = 0;
  std::vector<const SData*> loots;

  bool shake_on_hit = true;  // it draws the object back to where it was hit, so it suits what stands still
  float destroy_delay = 0;   // seconds
  Ref<Object> attack_center;
  Template hp_bar, hit_fx, death_fx;
  Asset<AudioClip> hit_sound, death_sound;

  Event<Character*> onDamagedByCharacter;
  Event<PlayerCharacter*> onDamagedByPlayer;
  Event<> onDamaged, onDeath;

  static Destructible* GetNearestAutoAttack(PlayerCharacter* character, Vec3 pos, float range = 999);

  /// Every hit takes at least one point.
  void TakeDamage(int damage);
  void TakeDamage(Character* attacker, int damage);
  void TakeDamage(PlayerCharacter* attacker, int damage);
  void Heal(int value);
  void Kill();
  void KillNoLoot();
  void KillIn(float delay);
  void SpawnLoots();
  /// Empties the object's storage onto the ground around `select`.
  static void DropStorage(const Selectable& select);

  bool IsDead() const { return dead_; }
  int GetMaxHP() const { return max_hp_; }
  Vec3 GetCenter() const { return attack_center ? attack_center->position() : GetPosition() + kUp * 0.1f; }
  bool CanBeAttacked() const { return attack_group != AttackGroup::CantAttack && !dead_; }
  bool CanAttackRanged() const { return CanBeAttacked() && !attack_melee_only; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void ApplyDamage(int damage, const std::function<void()>& announce);
  void SpawnLoot(const SData* entry, int quantity);
  void PlayEffect(const Template& effect, const Asset<AudioClip>& sound) const;
  void Shake();

  int max_hp_ = 0;
  float hp_regen_val_ = 0;
  bool dead_ = false;
  bool has_bar_ = false;
  bool is_shaking_ = false;
  float shake_timer_ = 0;
  Vec3 shake_center_ = kZero;
};

class DigSpot : public Listed<DigSpot, SelectablePart> {
 public:
  /// Kills its `Destructible`.
  void Dig();
};

}  // namespace vornly::QuarrowEngine
