#pragma once

#include "app/shell/ui_main_scene.h"
#include "app/talk/player_sound_control.h"
#include "app/talk/repeat_state_machine.h"

namespace vornly::app {

/// Switches a scene that holds several animals between them, remembering the choice under "CurrentPlayer".
class SelectPlayer : public Component {
 public:
  std::vector<Ref<Object>> Players;
  Ref<Object> SelectPanel;
  Ref<VirtualCamera> Camera1, Camera2;  // talking and walking
  Ref<UIMainScene> UISet;

  void ChangePlayer(int Id);
  void ShowSelect();
  void HideSelect();
  void InitPlayer(int id);
  void ReferencePlayer(Object& animal);

 private:
  void OnStart() override;
};

/// Makes a bare animal model a pet like another: it gives it what it lacks to listen, talk, feel touches and
/// walk, and takes over the other's sounds and effects.
class SetPlayer : public Component {
 public:
  Ref<Object> OldPlayer, NewPlayer;
  bool IsSet = false;
  Ref<AudioSource> AudioSet;
  Ref<PlayerAniController> AniControl;
  Ref<RepeatStateMachine> RepeatSet;
  Ref<PlayerSoundControl> SoundControl;
  Ref<CharacterMoveController> MoveControl;
  Ref<Object> CameraOne, CameraTwo;

 private:
  void OnFrame() override;
  void Complete(Object& pet);
  void CopyFrom(Object& old_pet);
};

}  // namespace vornly::app
