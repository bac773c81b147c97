#pragma once

#include "craft/core/catalogue/catalogue.h"
#include "craft/core/catalogue/enums.h"
#include "engine/scene/template.h"

namespace vornly::QuarrowEngine {

/// One of the player's needs. Rates are for a game hour.
struct AttributeData : Catalogued<AttributeData> {
  AttributeType type = AttributeType::None;
  std::string title;
  float start_value = 100;
  float max_value = 100;
  float value_per_hour = -100;
  float deplete_hp_loss = -100;  // these three count while it is empty
  float deplete_move_mult = 1;
  float deplete_attack_mult = 1;

  void Read(Fields& fields) override;
};

struct BonusEffectData : Catalogued<BonusEffectData> {
  static constexpr bool kMayStandInPlace = true;

  BonusType type = BonusType::None;
  float value = 0;

  /// The bonus that raises an attribute.
  static BonusType GetAttributeBonusType(AttributeType attribute);

  void Read(Fields& fields) override;
};

struct WeatherData : Catalogued<WeatherData> {
  float probability = 1;
  WeatherEffect effect = WeatherEffect::None;
  Template weather_fx;
  float light_mult = 1;

  void Read(Fields& fields) override;
};

}  // namespace vornly::QuarrowEngine
