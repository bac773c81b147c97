#pragma once

#include "services/camera_rig/virtual_camera.h"

namespace vornly::app {

/// The family's other animals, one at a time where the pet stood, each with a way to its app's store page.
class UIMore : public Component {
 public:
  std::vector<Ref<Object>> AnimalList;  // by build index
  Ref<VirtualCamera> CameraSet;
  int CurrentIndex = 0;
  int BuildIndex = -1;  // not yet known
  Vec3 defaultOffset{};

  void Previous();
  void Next();
  void OpenUrl();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Show(int step);
};

}  // namespace vornly::app
