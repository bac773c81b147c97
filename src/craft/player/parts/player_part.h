#pragma once

#include "craft/player/player_character.h"

namespace vornly::QuarrowEngine {

/// A component beside a `PlayerCharacter`. An override of `OnCreate` chains to this one.
class PlayerPart : public Component {
 public:
  PlayerCharacter* GetCharacter() const { return character; }

 protected:
  void OnCreate() override { character = object().Get<PlayerCharacter>(); }

  Ref<PlayerCharacter> character;
};

}  // namespace vornly::QuarrowEngine
