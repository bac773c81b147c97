/*
 * Plays the head sounds when the animator reaches a marker of the matching name, all of them
 * through PlayerAniController's PlayAudio and its one audio source.
 */
#include "app/talk/player_sound_control.h"

#include "app/talk/repeat_state_machine.h"
#include "engine/scene/object.h"

namespace vornly::app {

void PlayerSoundControl::OnStart() {
  if (!PlayerControl) PlayerControl = object().Get<PlayerAniController>();
  Ref(object().Get<Animator>())->MarkerReached.Add(this, [this](const std::string& marker) {
    if (marker == "ClickHeadSound") ClickHeadSound();
    if (marker == "HeadSound") HeadSound();
    if (marker == "HeadStarSound") HeadStarSound();
  });
}

void PlayerSoundControl::ClickHeadSound() {
  PlayerControl->repeatSet->SetCurrentState(RepeatStates::PlayAction);
  PlayerControl->PlayAudio(ClickHeadAudio, false, true);
}

void PlayerSoundControl::HeadSound() {
  const AudioSource& source = *PlayerControl->AudioSet;
  // The star sound is left to finish, while another sound, even HeadAudio itself, gives way to a
  // fresh start of HeadAudio.
  if (!source.IsPlaying() || source.clip != HeadStarAudio) PlayerControl->PlayAudio(HeadAudio, true, false);
}

void PlayerSoundControl::HeadStarSound() { PlayerControl->PlayAudio(HeadStarAudio, false, false); }

}  // namespace vornly::app
