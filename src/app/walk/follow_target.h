#pragma once

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace vornly::app {

/// Eases its object after another, to give the talking camera something calm to follow.
class FollowTarget : public Component {
 public:
  Ref<Object> TargetTrans;
  float Speed = 2;

 private:
  void OnFrame() override {
    object().SetPosition(Lerp(object().position(), TargetTrans->position(), Time::Delta() * Speed));
  }
};

}  // namespace vornly::app
