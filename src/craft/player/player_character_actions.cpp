/*
 * Runs the timed actions, in which the character is busy for a while and a callback follows.
 * TriggerAction sets the busy flag and starts a routine, which waits, clears the flag and then
 * calls back. Fishing chains two routines: a short cast as an action, then a wait that movement
 * can break. Sleep has no routine; it holds a target and changes the game speed until StopSleep.
 */
#include "craft/core/the_data.h"
#include "craft/core/the_game.h"
#include "craft/player/player_character.h"
#include "craft/ui/hud/world_bars.h"
#include "craft/world/actions/action_sleep.h"
#include "craft/world/devices/item_provider.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kCastTime = 0.4f;
constexpr float kBiteTime = 3;
constexpr float kFishingTick = 0.02f;

}  // namespace

void PlayerCharacter::TriggerAnim(const std::string& anim, Vec3 face_at, float duration) {
  FaceTorward(face_at);
  onTriggerAnim(anim, duration);
}

void PlayerCharacter::TriggerAction(float duration, std::function<void()> callback) {
  if (is_action) return;
  SetDoingAction(true);
  action_routine = StartRoutine(RunAction(duration, std::move(callback)));
}

void PlayerCharacter::TriggerProgressAction(float duration, std::function<void()> callback) {
  if (is_action) return;
  action_progress = ShowProgress(duration);
  TriggerAction(duration, std::move(callback));
  // Must follow TriggerAction, which clears this flag through SetDoingAction.
  can_cancel_action = true;
  StopMove();
}

Routine PlayerCharacter::RunAction(float duration, std::function<void()> callback) {
  co_await Seconds(duration);
  // Freed before the callback runs, so that the callback can start an action of its own.
  SetDoingAction(false);
  if (callback) callback();
}

void PlayerCharacter::CancelAction() {
  // Stops the routine before its end, so the callback of a cancelled action does not run.
  StopRoutine(action_routine);
  if (action_progress) action_progress->Destroy();
  SetDoingAction(false);
  is_fishing = false;
}

void PlayerCharacter::SetDoingAction(bool doing) {
  is_action = doing;
  can_cancel_action = false;
}

Object* PlayerCharacter::ShowProgress(float duration) {
  const Template& bar = AssetData::Get().action_progress;
  if (duration <= 0.1f || !bar) return nullptr;
  return &bar.Instantiate(&object(),
                          [duration](Object& made) { Ref(made.Get<ActionProgress>())->duration = duration; });
}

void PlayerCharacter::Sleep(const ActionSleep* bed) {
  if (IsSleeping() || !IsMovementEnabled()) return;
  sleep_target = bed;
  // The selected object is kept, so ResumeAutoMove can still continue towards it.
  auto_move.active = false;
  auto_move.attack = nullptr;
  TheGame::Get()->SetGameSpeedMultiplier(bed->sleep_speed_mult);
}

void PlayerCharacter::StopSleep() {
  if (std::exchange(sleep_target, nullptr)) TheGame::Get()->SetGameSpeedMultiplier(1);
}

void PlayerCharacter::FishItem(ItemProvider* source, int quantity) {
  if (!source || !source->HasItem() || is_action || is_fishing) return;
  is_fishing = true;
  FaceTorward(source->object().position());
  TriggerAction(kCastTime, [this, pond = Ref(source), quantity] {
    // Takes over the handle of the finished cast, so CancelAction stops the wait as well.
    action_routine = StartRoutine(Fish(pond, quantity));
  });
}

Routine PlayerCharacter::Fish(Ref<ItemProvider> source, int quantity) {
  // About 150 ticks of 0.02 seconds make up the 3 seconds; the short tick lets a step end the
  // fishing quickly.
  for (float timer = 0; is_fishing && timer < kBiteTime; timer += kFishingTick) {
    co_await Seconds(kFishingTick);
    if (IsMoving()) is_fishing = false;
  }
  // Tested again because the source may have been emptied or removed during the wait.
  if (!std::exchange(is_fishing, false) || !source || !source->HasItem()) co_return;
  source->RemoveItem();
  source->GainItem(this, quantity);
}

}  // namespace vornly::QuarrowEngine
