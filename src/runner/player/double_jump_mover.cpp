/*
 * Launches the runner from a pad: the trigger sets PlayerController::doubleJump, and RunAlive
 * turns it into a jump on its next grounded step.
 */
#include "runner/player/double_jump_mover.h"

#include "runner/control/input_controller.h"
#include "runner/core/sound_controller.h"
#include "runner/core/tags.h"
#include "runner/player/player_controller.h"

namespace vornly::runner {

void DoubleJumpMover::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.object().tag;
  if (!TagHas(tag, kPlayerTag) && !TagHas(tag, "coinTrigger")) return;
  if (DoubleJumpTriggerAnim) DoubleJumpTriggerAnim->SetTrigger("DoubleJumpTrigger");
  PlayerController::doubleJump = true;
  if (InputController::Static) InputController::Static->isJump = true;
  PlaySound("jumpTrigger");
  // Switched off so that one pad launches once.
  if (auto* pad = object().Get<Collider>()) pad->SetEnabled(false);
}

}  // namespace vornly::runner
