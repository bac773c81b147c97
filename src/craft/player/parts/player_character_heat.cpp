/*
 * Moves the player's heat each frame toward a weighted average of the global heat and the sources
 * in range, and takes health while it is too low. The parts register themselves on creation, which
 * is how Get and SetGlobalHeat reach them.
 */
#include "craft/player/parts/player_character_heat.h"

#include "craft/core/the_game.h"
#include "craft/player/parts/player_character_attribute.h"
#include "craft/world/devices/influences.h"

namespace vornly::QuarrowEngine {
namespace {

Registry<PlayerCharacterHeat> heat_parts;

}  // namespace

PlayerCharacterHeat* PlayerCharacterHeat::Get(int player_id) {
  return heat_parts.Find(
      [player_id](const PlayerCharacterHeat& part) { return part.character->player_id == player_id; });
}

const Registry<PlayerCharacterHeat>& PlayerCharacterHeat::GetAll() { return heat_parts; }

void PlayerCharacterHeat::SetGlobalHeat(float value) {
  for (PlayerCharacterHeat& part : heat_parts) part.global_heat = value;
}

void PlayerCharacterHeat::OnCreate() {
  PlayerPart::OnCreate();
  heat_parts.Add(this);
}

float PlayerCharacterHeat::Heat() const {
  return character->Attributes()->GetAttributeValue(AttributeType::Heat);
}

float PlayerCharacterHeat::SurroundingHeat() const {
  // Global heat 25 with weight 1 and one source of heat 60 with weight 4 give (25 + 240) / 5 = 53.
  float sum = global_heat * global_heat_weight, weight = global_heat_weight;
  for (const HeatSource& source : HeatSource::GetAll()) {
    if (!source.enabled() || Distance(source.object().position(), object().position()) >= source.heat_range)
      continue;
    sum += source.heat * source.heat_weight;
    weight += source.heat_weight;
  }
  return weight > 0 ? sum / weight : global_heat;
}

void PlayerCharacterHeat::OnFrame() {
  if (TheGame::Paused()) return;
  PlayerCharacterAttribute& needs = *character->Attributes();
  const float gap = SurroundingHeat() - Heat();
  // Resistance slows cooling only: a total of 1 halves the speed, from 25 to 12.5 an hour.
  const float resistance = gap < 0 ? cold_resist + needs.GetBonusEffectTotal(BonusType::ColdResist) : 0;
  // The dead band stops the heat from flickering around its goal.
  if (std::abs(gap) > 0.1f)
    needs.AddHourly(AttributeType::Heat, Sign(gap) * heat_change_speed / (1 + resistance));
  if (IsColdDamage()) needs.AddHourly(AttributeType::Health, damage_hp_loss);
}

}  // namespace vornly::QuarrowEngine
