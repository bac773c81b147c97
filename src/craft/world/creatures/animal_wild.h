#pragma once

#include "craft/world/creatures/creature_brain.h"

namespace vornly::QuarrowEngine {

enum class AnimalState { Wander = 0, Alerted = 2, Escape = 4, Attack = 6, MoveTo = 10, Dead = 20 };
/// The passive ones react only when they are hurt.
enum class AnimalBehavior {
  None = 0,
  Escape = 5,
  PassiveEscape = 10,
  PassiveDefense = 15,
  Aggressive = 20,
  VeryAggressive = 25
};
enum class WanderBehavior { None = 0, WanderNear = 10, WanderFar = 20 };

/// Wanders, and flees or attacks what it notices. Its animator has the bools "Move" and "Run" and the
/// triggers "Attack", "Damaged" and "Death". Times are seconds.
class AnimalWild : public CreatureBrain {
 public:
  WanderBehavior wander = WanderBehavior::WanderNear;
  AnimalBehavior behavior = AnimalBehavior::PassiveEscape;
  float wander_speed = 2;
  float run_speed = 5;
  float wander_range = 10;
  float wander_interval = 10;
  float detect_range = 5;
  float detect_angle = 360;
  float detect_360_range = 1;
  float reaction_time = 0.5f;
  float action_duration = 10;  // the least that a flight or an attack lasts
  Event<> onDamaged, onDeath;

  /// Orders from outside, which time does not end.
  void AttackTarget(PlayerCharacter* target);
  void AttackTarget(Destructible* target);
  void EscapeTarget(PlayerCharacter* target);
  void EscapeTarget(Destructible* target);
  void MoveToTarget(Vec3 pos, bool run);
  void StopAction();

  AnimalState state() const { return state_; }
  Object* GetTarget() const;
  bool HasAttackBehavior() const { return behavior >= AnimalBehavior::PassiveDefense; }
  bool HasEscapeBehavior() const { return behavior != AnimalBehavior::None && !HasAttackBehavior(); }

 private:
  void OnCreate() override;
  void OnFrame() override;

  bool IsActive() const;
  void UpdateState();
  void SlowUpdate();
  Vec3 FindWanderTarget();
  void DetectThreat(float range);
  void SetThreat(PlayerCharacter* player, Destructible* other);
  void ReactToThreat();
  void Act(AnimalState how, bool forced);
  void OnHurt(PlayerCharacter* player, Destructible* other);
  void ChangeState(AnimalState state);

  AnimalState state_ = AnimalState::Wander;
  Ref<PlayerCharacter> player_target_;
  Ref<Destructible> attack_target_;
  float state_timer_ = 99;
  float lure_interest_ = 8;
  bool is_running_ = false;
  bool force_action_ = false;
  SlowTimer update_timer_{0.1f};
};

}  // namespace vornly::QuarrowEngine
