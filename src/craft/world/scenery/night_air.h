#pragma once

#include "engine/core/math.h"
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
  float HeatAt(float hour) const { return Lerp(day_heat, night_heat, NightAt(hour)); }
  /// 0 by day, 1 in the depth of the night, and between while it cools and warms.
  float NightAt(float hour) const;

 private:
  void OnFrame() override;
};

}  // namespace vornly::QuarrowEngine
