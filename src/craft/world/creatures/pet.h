#pragma once

#include "craft/world/creatures/creature_brain.h"

namespace vornly::QuarrowEngine {

enum class PetState { Idle = 0, Follow = 2, Attack = 5, Dig = 8, Pet = 10, MoveTo = 15, Dead = 20 };

/// A creature that can be tamed, and then follows its master, fights and digs. After a fight or a dig it
/// stays until told to follow. Its animator has the bool "Move" and the triggers "Attack", "Dig", "Pet" and
/// "Death".
class Pet : public CreatureBrain {
 public:
  float follow_range = 3;
  float detect_range = 5;
  float wander_range = 4;
  float action_duration = 10;  // the seconds that an attack lasts at least
  bool can_attack = false;
  bool can_dig = false;
  Event<> onAttack, onDamaged, onDeath;

  void TamePet(PlayerCharacter* player);
  void UntamePet();
  void Follow();
  void StopFollow() { StopAction(); }
  void PetPet();
  void AttackTarget(Destructible* target);
  void MoveToTarget(Vec3 pos);
  void StopAction();

  PetState state() const { return state_; }
  bool HasMaster() const { return master_player_ >= 0; }
  PlayerCharacter* GetMaster() const;
  bool IsFollow() const { return follow_; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void UpdateIdle();
  void UpdateFollow();
  void UpdateDig();
  void UpdateAttack();
  void FindAction();
  void SetMaster(int player_id);
  bool PlayerIsFar(float distance) const;
  void ChangeState(PetState state);

  PetState state_ = PetState::Idle;
  Ref<Destructible> attack_target_;
  Ref<DigSpot> action_target_;
  int master_player_ = -1;
  float state_timer_ = 0;
  bool follow_ = false;
  bool force_action_ = false;
};

}  // namespace vornly::QuarrowEngine
