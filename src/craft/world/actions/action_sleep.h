#pragma once

#include "craft/world/actions/action.h"

namespace vornly::QuarrowEngine {

/// The sleeping player reads its gains, which are for a game hour.
class ActionSleep : public SAction {
 public:
  float sleep_hp_hour = 0, sleep_hunger_hour = 0, sleep_thirst_hour = 0, sleep_hapiness_hour = 0;
  float sleep_speed_mult = 8;

  void DoAction(PlayerCharacter& character, Selectable& select) const override;
  void Read(Fields& fields) override;
};

}  // namespace vornly::QuarrowEngine
