#pragma once

#include "app/talk/player_ani_controller.h"

namespace vornly::app {

/// Plays the sounds that the pet's clips ask for: each marker is named after one of these methods.
class PlayerSoundControl : public Component {
 public:
  Ref<PlayerAniController> PlayerControl;
  Asset<AudioClip> ClickHeadAudio, HeadAudio, HeadStarAudio;

  void ClickHeadSound();
  void HeadSound();
  void HeadStarSound();

 private:
  void OnStart() override;
};

}  // namespace vornly::app
