#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace vornly {

/// Loads its model below its object the first time the object is shown, so that a scene which could show many
/// models holds only those it has shown. The loaded model stays until the scene ends.
class ModelOnShow : public Component {
 public:
  std::string model;
  /// Once the model stands below the object, so that what dresses it can follow.
  Event<> Loaded;

 private:
  void OnEnable() override;

  bool loaded_ = false;
};

}  // namespace vornly
