#pragma once

#include "engine/render/camera.h"

namespace vornly::runner {

/// The player's animal on the end screen, seen through a camera of its own: it cheers a new best and is
/// knocked flat by any other end.
class EndAnimal : public Component {
 public:
  std::vector<std::string> animals;  // templates, by `PlayerType`
  Ref<Object> stand;
  Ref<Camera> eye;  // off until there is something to see

  void Show(bool newBest);
};

}  // namespace vornly::runner
