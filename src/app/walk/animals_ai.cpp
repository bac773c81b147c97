/*
 * Runs each animal as a small state machine: idling times out into a stroll, a stroll ends close
 * to its destination, and a bump from the player causes a flinch that leads back to idle. The
 * Enter methods do a state's one-time work and set CurrentState, which OnFrame then polls.
 * VisibleControl starts and cancels the Invisible state from outside; when that state times out
 * the object is switched off, and switching it on again goes through OnEnable.
 */
#include "app/walk/animals_ai.h"

#include "app/shell/audio_manager.h"
#include "app/walk/character_move_controller.h"
#include "engine/core/random.h"
#include "engine/physics/queries.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"

namespace vornly::app {

void AnimalsAI::OnStart() {
  Agent = object().Get<NavAgent>();
  Aniset = object().Get<Animator>();
  MeshRender = object().GetInChildren<SkinnedMeshRenderer>();
  PlaerMove = FindInScene<CharacterMoveController>(Search::All);
  started_ = true;
  EnterIdle();
}

void AnimalsAI::OnEnable() {
  // Before OnStart has found the components there is nothing to reset, and OnStart enters Idle
  // itself.
  if (!started_) return;
  if (Agent) EnterIdle();
  if (IsRandomSkin && MeshRender && !SkinList.empty())
    MeshRender->material = SkinList[Random::Shared().Range(0, static_cast<int>(SkinList.size()))];
}

void AnimalsAI::Halt() {
  if (Agent && Agent->live()) Agent->stopped = true;
  if (Aniset) Aniset->SetFloat("MoveSpeed", 0);
}

void AnimalsAI::EnterIdle() {
  IdleTime = 0;
  Halt();
  if (Aniset) Aniset->SetTrigger("Idle");
  CurrentState = AIState::Idle;
}

void AnimalsAI::EnterMove() {
  Random& random = Random::Shared();
  const Vec3 middle = Parent ? Parent->position() : object().position();
  // The ray starts 10 above the middle and reaches 50 down, so it finds ground from 10 above to 40
  // below. A MoveAreaX of 10 gives offsets from -5 to 5.
  const Vec3 from = middle + Vec3{random.Range(-MoveAreaX / 2, MoveAreaX / 2), 10,
                                  random.Range(-MoveAreaZ / 2, MoveAreaZ / 2)};
  const auto hit = Physics::RayCast({from, -kUp}, 50, {MaskOf(kDefaultLayer)});
  // A miss, ground of another tag or a refused destination costs a whole new idle wait before the
  // next try, since EnterIdle resets IdleTime.
  if (!hit || hit->object().tag != "Land" || !Agent || !Agent->IsOnMesh() ||
      !Agent->SetDestination(hit->point))
    return EnterIdle();
  Agent->stopped = false;
  const bool brisk = random.Range(0, 2) == 0;
  Agent->speed = brisk ? MoveSpeed : MoveSpeed * 0.5f;
  if (Aniset) Aniset->SetFloat("MoveSpeed", brisk ? 1 : 0.2f);
  CurrentState = AIState::Move;
}

void AnimalsAI::EnterHit() {
  Halt();
  CurrentState = AIState::Hit;
  if (Aniset) Aniset->SetTrigger("Hit");
  if (AudioManager::Instance && HitClip) AudioManager::Instance->PlaySound(HitClip);
}

void AnimalsAI::EnterInvisible() {
  Halt();
  InvisibleTime = 0;
  CurrentState = AIState::Invisible;
}

void AnimalsAI::OnFrame() {
  switch (CurrentState) {
    case AIState::Idle:
      IdleTime += Time::Delta();
      if (IdleTime >= MaxIdleTime) EnterMove();
      break;
    case AIState::Move:
      if (Agent && Agent->RemainingDistance() <= Agent->stopping_distance) EnterIdle();
      break;
    case AIState::Hit:
      // The animator takes the trigger after this, so the flinch has not begun while it is still set.
      if (Aniset && !Aniset->GetBool("Hit") && !Aniset->IsIn("Get_Hit")) EnterIdle();
      break;
    case AIState::Invisible:
      InvisibleTime += Time::Delta();
      if (InvisibleTime >= MaxInvisibleTime) object().SetActive(false);
      break;
    case AIState::Death: break;
  }
}

void AnimalsAI::OnCollisionEnter(const Hit& hit) {
  if (hit.collider) Bumped(hit.object());
}

void AnimalsAI::Bumped(const Object& by) {
  if (by.tag != "Player") return;
  // Contacts come every physics step: one that keeps pushing, or rests against it, bumps it once.
  const bool fresh = Time::Now() - touched_at_ > kApart;
  // Refreshed by touches that do not count too, so steady contact stays one bump: touches at 0,
  // 0.2 and 0.4 seconds are one, and the next at 0.8 is a new one.
  touched_at_ = Time::Now();
  if (!fresh || CurrentState == AIState::Death || CurrentState == AIState::Hit) return;
  if (PlaerMove && PlaerMove->enabled()) EnterHit();
}

void VisibleControl::OnBecameVisible() {
  if (!AISet) return;
  Object& animal = AISet->object();
  if (!animal.active_self()) {
    animal.SetActive(true);
  } else if (AISet->CurrentState == AIState::Invisible) {
    // Seen again before it went: it carries on, rather than freeze and vanish in plain view.
    AISet->EnterIdle();
  }
}

void VisibleControl::OnBecameInvisible() {
  if (AISet && AISet->object().active_self()) AISet->EnterInvisible();
}

}  // namespace vornly::app
