#pragma once

#include <string_view>

#include "app/talk/player_ani_controller.h"
#include "app/talk/ui_mixer.h"
#include "app/walk/character_move_controller.h"
#include "app/walk/ui_new_friends.h"
#include "services/camera_rig/mixing_camera.h"

namespace vornly::app {

enum class PlayerState { Talking, Walking };

/// A pet scene's controller: its buttons call these.
class UIMainScene : public Component {
 public:
  static constexpr float kFadeTime = 0.5f;

  Ref<CharacterMoveController> PlayerMove;
  Ref<PlayerAniController> PlayerControl;
  Ref<MixingCamera> vcam;
  Ref<VirtualCamera> CameraSet1, CameraSet2;
  Ref<UINewFriends> FriendsSet;
  std::vector<Ref<Collider>> PlayerColliders;
  PlayerState CurrentState = PlayerState::Talking;
  Ref<Object> TalkingPanel, MovePanel, RatePanel, MorePanel;
  Ref<UIMixer> MixSet;

  void SmallGames();
  void RunnerGames();
  void ChangeScene(std::string_view sceneName);

  void ShowRatePanel();
  void CloseRatePanel();
  void Rate();

  void GoWalkState();
  void GoTalkingState();

  /// The family's animals take the pet's place.
  void ShowMore();
  void CloseMorePanel();

 private:
  void OnStart() override;
  void EnterWalkState();
  void EnterTalkingState();
  /// The pet's touch colliders, which walking would catch on.
  void SetColliderState(bool on);
  /// Its renderers, the touch colliders' excepted.
  void SetRenderState(bool shown);
  void Fade();
};

}  // namespace vornly::app
