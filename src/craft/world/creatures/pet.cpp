/*
 * Runs a pet as a state machine on one timer, and hands the walking and fighting to its character.
 * OnFrame calls the update of the current state; a pet that follows looks for enemies and dig
 * spots around it, and StopAction brings it back to Idle. ChangeState restarts the timer and
 * cancels a pending dig. The master's id and the list of pets are saved under the uid, so taming
 * has to settle the uid first.
 */
#include "craft/world/creatures/pet.h"

#include "craft/core/the_game.h"
#include "craft/player/player_character.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr char kDigging[] = "Dig";

}  // namespace

void Pet::OnCreate() {
  CreatureBrain::OnCreate();
  FaceAnywhere();
  character_->onAttack.Add(this, [this] {
    SetTrigger("Attack");
    onAttack();
  });
  destruct_->onDamaged.Add(this, [this] { onDamaged(); });
  destruct_->onDeath.Add(this, [this] {
    state_ = PetState::Dead;
    SetTrigger("Death");
    onDeath();
  });
  select_->onDestroy.Add(this, &Pet::UntamePet);
}

void Pet::OnStart() {
  master_player_ = PlayerData::Get().GetCustomInt(GetSubUID("master"), master_player_);
  Follow();
}

void Pet::OnFrame() {
  if (TheGame::Paused() || state_ == PetState::Dead || character_->IsBuilding()) return;
  state_timer_ += Time::Delta();
  switch (state_) {
    case PetState::Idle: UpdateIdle(); break;
    case PetState::Follow: UpdateFollow(); break;
    case PetState::Dig: UpdateDig(); break;
    case PetState::Attack: UpdateAttack(); break;
    case PetState::MoveTo:
      if (character_->HasReachedMoveTarget()) StopAction();
      break;
    case PetState::Pet:
      if (state_timer_ > 2) ChangeState(HasMaster() ? PetState::Follow : PetState::Idle);
      break;
    case PetState::Dead: break;
  }
  SetBool("Move", IsMoving());
}

void Pet::UpdateIdle() {
  if (state_timer_ > 2 && follow_ && HasMaster()) {
    ChangeState(PetState::Follow);
  } else if (state_timer_ > 5 && wander_range > 0.1f) {
    state_timer_ = Jitter(1);
    character_->MoveTo(RandomPointAround(GetPosition(), 0, wander_range));
  }
  if (character_->IsStuck()) character_->Stop();
}

void Pet::UpdateFollow() {
  if (!follow_) return ChangeState(PetState::Idle);
  // PlayerIsFar is true only when a master is present, so GetMaster cannot be null here. The
  // character halts by itself near the master, and this sends it off again.
  if (!IsMoving() && PlayerIsFar(follow_range)) character_->Follow(&GetMaster()->object());
  if ((can_attack || can_dig) && !PlayerIsFar(detect_range)) FindAction();
}

void Pet::FindAction() {
  // The first match in the list wins, not the nearest.
  for (const Selectable& other : Selectable::GetAllActive()) {
    if (&other == select_ || other.IsDestroyed() ||
        Distance(other.GetPosition(), GetPosition()) >= detect_range)
      continue;
    Destructible* enemy = can_attack ? other.GetDestructible() : nullptr;
    if (enemy && enemy->attack_group == AttackGroup::Enemy && !enemy->required_item) {
      AttackTarget(enemy);
      // AttackTarget marks the attack as ordered; clearing that lets UpdateAttack break off one
      // that the pet chose itself.
      force_action_ = false;
      return;
    }
    if (DigSpot* spot = can_dig ? other.object().Get<DigSpot>() : nullptr) {
      action_target_ = spot;
      ChangeState(PetState::Dig);
      return character_->MoveTo(spot->GetPosition());
    }
  }
}

void Pet::UpdateDig() {
  if (!action_target_ || state_timer_ > 10) return StopAction();
  if (IsScheduled(kDigging) || Distance(action_target_->GetPosition(), GetPosition()) >= 1) return;
  character_->Stop();
  character_->FaceTorward(action_target_->GetPosition());
  SetTrigger("Dig");
  Schedule(kDigging, 1, [this] {
    // The spot may have gone or the pet died within the second, and death does not cancel the dig.
    // ChangeState does, so a new order in between drops it.
    if (action_target_ && !IsDead()) action_target_->Dig();
    StopAction();
  });
}

void Pet::UpdateAttack() {
  if (!attack_target_ || attack_target_->IsDead()) return StopAction();
  const Vec3 toward = attack_target_->GetPosition() - GetPosition();
  const bool has_strayed = Length(toward) > detect_range || PlayerIsFar(2 * detect_range);
  // With a detect_range of 5, an attack of its own ends once it has outlasted action_duration and
  // the prey is over 5 away or the master over 10. Prey more than 10 higher ends even an ordered
  // one.
  if (toward.y > 10 || (!force_action_ && state_timer_ > action_duration && has_strayed)) StopAction();
}

void Pet::TamePet(PlayerCharacter* player) {
  if (!player || !character_->data || HasMaster() || !HasUID() || IsDead()) return;
  PetPet();
  // Set after PetPet, since the StopAction in there clears it.
  follow_ = true;
  // Adopt may change the uid, so it comes before the master and the pet list are saved under it.
  character_->Adopt();
  SetMaster(player->player_id);
  PlayerCharacterData::Get(master_player_).AddPet(GetUID(), character_->data->id);
}

void Pet::UntamePet() {
  if (!HasMaster() || !HasUID()) return;
  StopAction();
  PlayerCharacterData::Get(master_player_).RemovePet(GetUID());
  // The master's list has to be changed first, as this forgets who the master was.
  SetMaster(-1);
}

void Pet::SetMaster(int player_id) {
  master_player_ = player_id;
  PlayerData::Get().SetCustomInt(GetSubUID("master"), player_id);
}

PlayerCharacter* Pet::GetMaster() const {
  return HasMaster() ? PlayerCharacter::Get(master_player_) : nullptr;
}

bool Pet::PlayerIsFar(float distance) const {
  const PlayerCharacter* master = GetMaster();
  return master && Distance(master->object().position(), GetPosition()) > distance;
}

void Pet::Follow() {
  if (!HasMaster()) return;
  StopAction();
  follow_ = true;
  ChangeState(PetState::Follow);
}

void Pet::PetPet() {
  StopAction();
  ChangeState(PetState::Pet);
  SetTrigger("Pet");
}

void Pet::AttackTarget(Destructible* target) {
  if (!target) return;
  attack_target_ = target;
  force_action_ = true;
  ChangeState(PetState::Attack);
  character_->Attack(target);
}

void Pet::MoveToTarget(Vec3 pos) {
  force_action_ = true;
  ChangeState(PetState::MoveTo);
  character_->MoveTo(pos);
}

void Pet::StopAction() {
  character_->Stop();
  force_action_ = follow_ = false;
  ChangeState(PetState::Idle);
}

void Pet::ChangeState(PetState state) {
  // Death is final: StopAction and late orders still reset the timer, but cannot leave this state.
  if (state_ != PetState::Dead) state_ = state;
  state_timer_ = 0;
  Cancel(kDigging);
}

}  // namespace vornly::QuarrowEngine
