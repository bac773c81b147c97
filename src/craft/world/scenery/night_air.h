#pragma once

#include "engine/scene/component.h"

namespace vornly::QuarrowEngine {

/// Cools the open air after dusk and warms it after dawn, so that a fire or a tent is what gets a player
/// through the night. Heats are those of the player's surroundings.
class NightAir : public Component {
 public:
  float day_heat = 25, night_heat = 2;
  // Game hours: the air cools from dusk until it is coldest, and warms from its warming until morning.
  float dusk = 18, coldest = 22, warming = 4, morning = 7;

  /// The air's heat at this hour of the day.
  float HeatAt(float hour) const;

 private:
  void OnFrame() override;
};

}  // namespace vornly::QuarrowEngine
