#pragma once

#include "engine/scene/object.h"

namespace vornly::app {

/// Hides its object a while after it is shown.
class DelayHide : public Component {
 public:
  float DelayTime = 3;  // seconds

 private:
  void OnEnable() override {
    if (!IsScheduled("HideObj")) Schedule("HideObj", DelayTime, [this] { HideObj(); });
  }
  void HideObj() { object().SetActive(false); }
};

}  // namespace vornly::app
