#pragma once

#include "services/camera_rig/virtual_camera.h"

namespace vornly::app {

/// Spawns the chosen animal as its scene is created: the pet, the runner's two showpieces or its character,
/// by the scene's name. The lists are by `PlayerType` and hold names of templates; a scene fills only its
/// own.
class PlayerChange : public Component {
 public:
  std::vector<std::string> Players_Main;
  Ref<VirtualCamera> virtualCamera;
  std::vector<Vec3> FollowOffsets, TrackedOffsets;

  /// The pose that each of these templates gives itself becomes its pose under its parent.
  std::vector<std::string> Players_RunIdle, Players_RunUI;
  Ref<Object> IdlePos, UIPos;

  /// Spawned beside this object, at its parent's origin.
  std::vector<std::string> Players_Run;

 private:
  void OnCreate() override;
  void SpawnPet(int selectIndex);
};

}  // namespace vornly::app
