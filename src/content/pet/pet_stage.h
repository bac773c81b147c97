#pragma once

#include "services/camera_rig/virtual_camera.h"

namespace vornly::content {

struct PetRig {
  VirtualCamera &talk, &walk;
};

/// The main camera over a talking and a walking view. Talking, it stands before the pet; walking, it trails
/// behind it; the view swings between the two.
PetRig AddPetCameras();
/// The pet scene's `AudioManager` and music, muted for talking.
void AddPetAudio();

}  // namespace vornly::content
