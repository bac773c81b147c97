#include "craft/world/scenery/night_air.h"

#include "craft/core/save/player_data.h"
#include "craft/player/parts/player_character_heat.h"

namespace vornly::QuarrowEngine {

float NightAir::HeatAt(float hour) const {
  float cold = 0;  // 0 by day, 1 in the depth of the night
  if (hour >= dusk) {
    cold = InverseLerp(dusk, coldest, hour);
  } else if (hour < warming) {
    cold = 1;
  } else if (hour < morning) {
    cold = 1 - InverseLerp(warming, morning, hour);
  }
  return Lerp(day_heat, night_heat, cold);
}

void NightAir::OnFrame() { PlayerCharacterHeat::SetGlobalHeat(HeatAt(PlayerData::Get().day_time)); }

}  // namespace vornly::QuarrowEngine
