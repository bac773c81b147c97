/*
 * Turns the saved hour into a share of night, and each frame sets the players' global heat from
 * it.
 */
#include "craft/world/scenery/night_air.h"

#include "craft/core/save/player_data.h"
#include "craft/player/parts/player_character_heat.h"

namespace vornly::QuarrowEngine {

float NightAir::NightAt(float hour) const {
  // Evening is tested first, so a later test for a small hour means after midnight. With the
  // defaults, 20 and 5.5 both give 0.5.
  if (hour >= dusk) return InverseLerp(dusk, coldest, hour);
  if (hour < warming) return 1;
  return hour < morning ? 1 - InverseLerp(warming, morning, hour) : 0;
}

void NightAir::OnFrame() { PlayerCharacterHeat::SetGlobalHeat(HeatAt(PlayerData::Get().day_time)); }

}  // namespace vornly::QuarrowEngine
