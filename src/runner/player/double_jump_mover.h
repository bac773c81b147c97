#pragma once

#include "engine/anim/animator.h"
#include "engine/physics/contact_listener.h"

namespace vornly::runner {

/// A jump pad on the road, which launches whoever runs onto it.
class DoubleJumpMover : public Component, public ContactListener {
 public:
  Ref<Animator> DoubleJumpTriggerAnim;

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace vornly::runner
