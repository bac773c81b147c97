#pragma once

#include "engine/scene/object.h"

namespace vornly::app {

/// Shows the pet's fur model on a device that can draw it, and its plain model on one that cannot.
class FurSetting : public Component {
 public:
  static constexpr int kLeastFurLevel = 45;

  Ref<Object> FurObj, StandardObj;

 private:
  void OnStart() override;
};

}  // namespace vornly::app
