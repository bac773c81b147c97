/*
 * Pairs the fields of attributes, bonus effects and weather with the text keys that `Fields` knows
 * them by, and maps a player's need to the bonus that raises it.
 */
#include "craft/core/catalogue/rule_data.h"

#include "craft/core/catalogue/fields.h"

namespace vornly::QuarrowEngine {

void AttributeData::Read(Fields& fields) {
  fields("type", type);
  fields("title", title);
  fields("start_value", start_value);
  fields("max_value", max_value);
  fields("value_per_hour", value_per_hour);
  fields("deplete_hp_loss", deplete_hp_loss);
  fields("deplete_move_mult", deplete_move_mult);
  fields("deplete_attack_mult", deplete_attack_mult);
}

BonusType BonusEffectData::GetAttributeBonusType(AttributeType attribute) {
  switch (attribute) {
    case AttributeType::Health: return BonusType::HealthUp;
    case AttributeType::Energy: return BonusType::EnergyUp;
    case AttributeType::Happiness: return BonusType::HappyUp;
    case AttributeType::Hunger: return BonusType::HungerUp;
    case AttributeType::Thirst: return BonusType::ThirstUp;
    // Heat has no bonus named after it; resistance to cold takes that place.
    case AttributeType::Heat: return BonusType::ColdResist;
    // `AttributeType::None` and whatever has no case above end here, so a caller has to be ready
    // for `BonusType::None`.
    default: return BonusType::None;
  }
}

void BonusEffectData::Read(Fields& fields) {
  fields("type", type);
  fields("value", value);
}

void WeatherData::Read(Fields& fields) {
  fields("probability", probability);
  fields("effect", effect);
  fields("weather_fx", weather_fx);
  fields("light_mult", light_mult);
}

}  // namespace vornly::QuarrowEngine
