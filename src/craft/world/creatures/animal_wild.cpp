/*
 * Drives a creature that wanders, notices threats and then flees or fights. Frames advance a timer
 * and run UpdateState, which continues or ends the present state, while SlowUpdate looks for
 * threats at longer intervals. Sight, damage and outside orders meet in Act: SetThreat names the
 * target first, then Act changes the state and gives the character its order. StopAction is the
 * way back to wandering and forgets the target. Death is final, because ChangeState doesn't leave
 * it.
 */
#include "craft/world/creatures/animal_wild.h"

#include "craft/core/the_game.h"
#include "craft/player/player_character.h"
#include "craft/world/devices/influences.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kFreshLureInterest = 8;

}  // namespace

void AnimalWild::OnCreate() {
  CreatureBrain::OnCreate();
  update_timer_ = SlowTimer(0.1f, Jitter(1));
  if (wander != WanderBehavior::None) FaceAnywhere();

  character_->onAttack.Add(this, [this] { SetTrigger("Attack"); });
  destruct_->onDamaged.Add(this, [this] {
    onDamaged();
    SetTrigger("Damaged");
  });
  destruct_->onDamagedByPlayer.Add(this, [this](PlayerCharacter* player) { OnHurt(player, nullptr); });
  destruct_->onDamagedByCharacter.Add(
      this, [this](Character* other) { OnHurt(nullptr, other ? other->GetDestructible() : nullptr); });
  destruct_->onDeath.Add(this, [this] {
    state_ = AnimalState::Dead;
    onDeath();
    SetTrigger("Death");
  });
}

void AnimalWild::OnFrame() {
  // Set before the early return, so that a pause freezes the animation too.
  if (animator_) animator_->SetEnabled(!TheGame::Paused());
  if (TheGame::Paused() || state_ == AnimalState::Dead || behavior == AnimalBehavior::None ||
      character_->IsBuilding())
    return;

  if (IsActive()) {
    state_timer_ += Time::Delta();
    // MoveTo keeps the gait that MoveToTarget chose.
    if (state_ != AnimalState::MoveTo)
      is_running_ = state_ == AnimalState::Escape || state_ == AnimalState::Attack;
    character_->move_speed = is_running_ ? run_speed : wander_speed;
    UpdateState();
    if (update_timer_.Tick(Time::Delta(), 0.5f)) SlowUpdate();
  }
  SetBool("Move", IsMoving());
  SetBool("Run", IsMoving() && is_running_);
}

bool AnimalWild::IsActive() const {
  // A standing wanderer far from the camera isn't updated. With a detect_range of 5 and an
  // active_range of 20, the limit is the larger of 10 and 16.
  return state_ != AnimalState::Wander || IsMoving() ||
         select_->IsNearCamera(std::max(2 * detect_range, 0.8f * select_->active_range));
}

void AnimalWild::UpdateState() {
  if (state_ == AnimalState::Wander) {
    if (state_timer_ > wander_interval && wander != WanderBehavior::None) {
      // A random start varies the pauses: with an interval of 10, a start at -1 gives 11 seconds
      // until the next move.
      state_timer_ = Jitter(1);
      character_->MoveTo(FindWanderTarget());
    }
    if (character_->IsStuck()) character_->Stop();
    return;
  }
  const Object* threat = GetTarget();
  // MoveTo ends on arrival and needs no threat; the other states end once their target is dead or
  // gone.
  if (state_ == AnimalState::MoveTo ? character_->HasReachedMoveTarget() : !threat) return StopAction();
  if (!threat) return;

  const Vec3 toward = threat->position() - GetPosition();
  // A forced action doesn't end by time or distance, but the check above still stops it when the
  // target is lost.
  const bool may_end = !force_action_ && state_timer_ > action_duration;
  if (state_ == AnimalState::Alerted) {
    character_->FaceTorward(threat->position());
    if (state_timer_ > reaction_time) ReactToThreat();
  } else if (state_ == AnimalState::Escape) {
    if (may_end && Length(Flattened(toward)) > detect_range) StopAction();
  } else if (state_ == AnimalState::Attack && may_end && behavior != AnimalBehavior::VeryAggressive) {
    // Either distance can end the chase: with a detect_range of 10, prey 3 away is dropped once
    // the animal is 12 from its start.
    if (std::max(Length(toward), Distance(GetPosition(), start_pos_)) > detect_range) StopAction();
  }
}

void AnimalWild::SlowUpdate() {
  const bool is_watchful =
      behavior != AnimalBehavior::PassiveEscape && behavior != AnimalBehavior::PassiveDefense;
  if (state_ == AnimalState::Wander && is_watchful) {
    DetectThreat(detect_range);
    if (!GetTarget()) return;
    character_->Stop();
    ChangeState(AnimalState::Alerted);
  } else if (state_ == AnimalState::Attack && character_->IsStuck() && !character_->IsAttacking() &&
             state_timer_ > 1) {
    // A stuck attacker picks again, perhaps something nearer. If nothing is seen the old threat
    // stays, as DetectThreat doesn't clear it. ReactToThreat then gives the order anew and keeps
    // force_action_.
    DetectThreat(detect_range);
    ReactToThreat();
  }
}

// Each wander near a lure ends closer to it, until the animal loses interest and starts far out again.
Vec3 AnimalWild::FindWanderTarget() {
  const Vec3 position = GetPosition();
  const Lure* lure = Lure::GetNearestInRange(position);
  if (!lure)
    return RandomPointAround(wander == WanderBehavior::WanderFar ? position : start_pos_, 0, wander_range);

  // Interest runs 8, 4, 2, 1, 0.5, 0.25 over six wanders. The first two aim halfway to the lure
  // and the rest at the lure itself, with a radius that shrinks to 1 and no further. The next
  // halving gives 0.125, which starts it over at 8.
  const Vec3 center =
      lure_interest_ < 4 ? lure->GetPosition() : position + Flattened(lure->GetPosition() - position) / 2.f;
  const float radius = std::max(1.f, std::min(lure_interest_, wander_range));
  if ((lure_interest_ /= 2) <= 0.2f) lure_interest_ = kFreshLureInterest;
  return center + RandomHeading() * radius;
}

void AnimalWild::DetectThreat(float range) {
  const auto sees = [&](const Object& other) {
    return CanSee(object(), other.position(), range, detect_angle, detect_360_range);
  };
  for (PlayerCharacter& player : PlayerCharacter::GetAll()) {
    if (player.IsDead() || !sees(player.object())) continue;
    // The range shrinks to each find, so the nearest one seen wins across both loops: with a
    // player at 6, a creature at 8 is too far and one at 4 replaces the player.
    range = Distance(player.object().position(), GetPosition());
    SetThreat(&player, nullptr);
  }
  for (const Selectable& other : Selectable::GetAllActive()) {
    Destructible* body = other.GetDestructible();
    if (!body || body == destruct_ || body->IsDead() || !other.enabled()) continue;
    // Animals that attack look for foes: the Ally group, or the Enemy group of another team. The
    // others look for what IsDanger names.
    const bool is_foe =
        body->attack_group == AttackGroup::Ally ||
        (body->attack_group == AttackGroup::Enemy && body->team_group != destruct_->team_group);
    if (!(HasAttackBehavior() ? is_foe : IsDanger(other)) || !sees(other.object())) continue;
    range = Distance(other.GetPosition(), GetPosition());
    SetThreat(nullptr, body);
  }
}

// At least one of the two is null in each call, so an old target of the other kind doesn't linger.
void AnimalWild::SetThreat(PlayerCharacter* player, Destructible* other) {
  player_target_ = player;
  attack_target_ = other;
}

Object* AnimalWild::GetTarget() const {
  if (player_target_ && !player_target_->IsDead()) return &player_target_->object();
  return attack_target_ && !attack_target_->IsDead() ? &attack_target_->object() : nullptr;
}

void AnimalWild::ReactToThreat() {
  if (behavior != AnimalBehavior::None)
    Act(HasAttackBehavior() ? AnimalState::Attack : AnimalState::Escape, force_action_);
}

void AnimalWild::Act(AnimalState how, bool forced) {
  if (!GetTarget() || IsDead()) return;
  ChangeState(how);
  force_action_ = forced;
  if (how == AnimalState::Escape) return character_->Escape(GetTarget());
  player_target_ ? character_->Attack(player_target_) : character_->Attack(attack_target_);
}

// A mount leaves it to its rider. A reaction that has just begun is not replaced; a wanderer reacts at once,
// since its timer starts anew, from as low as -1, at each move and would shrug off hits for up to 3 s.
void AnimalWild::OnHurt(PlayerCharacter* player, Destructible* other) {
  if (!enabled() || (state_ != AnimalState::Wander && state_timer_ < 2)) return;
  SetThreat(player, other);
  ReactToThreat();
}

void AnimalWild::AttackTarget(PlayerCharacter* target) {
  SetThreat(target, nullptr);
  Act(AnimalState::Attack, true);
}

void AnimalWild::AttackTarget(Destructible* target) {
  SetThreat(nullptr, target);
  Act(AnimalState::Attack, true);
}

void AnimalWild::EscapeTarget(PlayerCharacter* target) {
  SetThreat(target, nullptr);
  Act(AnimalState::Escape, true);
}

void AnimalWild::EscapeTarget(Destructible* target) {
  SetThreat(nullptr, target);
  Act(AnimalState::Escape, true);
}

void AnimalWild::MoveToTarget(Vec3 pos, bool run) {
  ChangeState(AnimalState::MoveTo);
  is_running_ = run;
  force_action_ = true;
  character_->MoveTo(pos);
}

void AnimalWild::StopAction() {
  character_->Stop();
  is_running_ = force_action_ = false;
  SetThreat(nullptr, nullptr);
  ChangeState(AnimalState::Wander);
}

void AnimalWild::ChangeState(AnimalState state) {
  if (state_ != AnimalState::Dead) state_ = state;
  // The timer restarts even when the state stays the same, so a repeated order gets its full
  // action_duration.
  state_timer_ = 0;
  lure_interest_ = kFreshLureInterest;
}

}  // namespace vornly::QuarrowEngine
