/*
 * Runs the player's needs on top of the saved values. Each frame of play drifts every listed need
 * by its hourly rate plus bonuses, then applies the penalties of empty ones, then checks for
 * death, and last adds what a bed gives. The multipliers left behind by the penalties are what
 * movement and combat read through the getters.
 */
#include "craft/player/parts/player_character_attribute.h"

#include "craft/core/save/inventory_data.h"
#include "craft/core/save/player_data.h"
#include "craft/core/the_game.h"
#include "craft/world/actions/action_sleep.h"
#include "craft/world/devices/influences.h"

namespace vornly::QuarrowEngine {
namespace {

// Needs below this count as empty, which spares the code an exact comparison with zero.
constexpr float kEmptyBelow = 0.01f;

}  // namespace

const AttributeData* PlayerCharacterAttribute::GetAttribute(AttributeType type) const {
  const auto found = std::ranges::find(attributes, type, &AttributeData::type);
  return found == attributes.end() ? nullptr : *found;
}

float PlayerCharacterAttribute::GetAttributeValue(AttributeType type) const {
  return character->Data().GetAttributeValue(type);
}

float PlayerCharacterAttribute::GetAttributeMax(AttributeType type) const {
  const AttributeData* attribute = GetAttribute(type);
  // A need that is not in the list still gets a ceiling, so it can be changed all the same.
  return attribute ? attribute->max_value : 100;
}

void PlayerCharacterAttribute::AddAttribute(AttributeType type, float value) {
  character->Data().AddAttributeValue(type, value, GetAttributeMax(type));
}

void PlayerCharacterAttribute::SetAttribute(AttributeType type, float value) {
  character->Data().SetAttributeValue(type, value, GetAttributeMax(type));
}

void PlayerCharacterAttribute::AddHourly(AttributeType type, float value_per_hour) {
  // At 6 per hour, a frame that covers 0.01 game hours adds 0.06.
  AddAttribute(type, value_per_hour * TheGame::DeltaHours());
}

void PlayerCharacterAttribute::GainXP(int xp) { character->Data().GainXP(xp); }

// Sums three sources without a cap: timed bonuses in the save, worn items and auras. Several auras
// of one type add up, and one exactly at its range no longer counts.
float PlayerCharacterAttribute::GetBonusEffectTotal(BonusType type) const {
  float total = character->Data().GetTotalTimedBonus(type);
  for (const auto& [slot, stack] : character->EquipData().items) {
    const ItemData* item = stack.GetItem();
    if (!item) continue;
    for (const BonusEffectData* bonus : item->equip_bonus) total += bonus->type == type ? bonus->value : 0;
  }
  for (const BonusAura& aura : BonusAura::GetAll()) {
    if (!aura.effect || aura.effect->type != type) continue;
    if (Distance(aura.object().position(), object().position()) < aura.range) total += aura.effect->value;
  }
  return total;
}

void PlayerCharacterAttribute::OnStart() {
  for (const AttributeData* attribute : attributes) {
    // Only needs new to the save get their starting value, so loading a game does not refill them.
    if (!character->Data().HasAttribute(attribute->type))
      SetAttribute(attribute->type, attribute->start_value);
  }
}

void PlayerCharacterAttribute::OnFrame() {
  if (!character->IsPlaying()) return;
  // A blow that took the last of its health counts, even though health grows back.
  const bool was_spent = GetAttributeValue(AttributeType::Health) < kEmptyBelow;
  for (const AttributeData* attribute : attributes) {
    // The bonus is itself an hourly rate: -2 with a bonus of 0.5 drains 1.5 per hour.
    const float bonus = GetBonusEffectTotal(BonusEffectData::GetAttributeBonusType(attribute->type));
    AddHourly(attribute->type, attribute->value_per_hour + bonus);
  }
  // Comes after the drift, so a need that ran out in this frame already hurts, and before the
  // death check, so that its health loss counts there.
  SufferEmptyNeeds();
  if (was_spent || GetAttributeValue(AttributeType::Health) < kEmptyBelow) character->Kill();

  if (const ActionSleep* bed = character->GetSleepTarget()) {
    AddHourly(AttributeType::Health, bed->sleep_hp_hour);
    AddHourly(AttributeType::Hunger, bed->sleep_hunger_hour);
    AddHourly(AttributeType::Thirst, bed->sleep_thirst_hour);
    AddHourly(AttributeType::Happiness, bed->sleep_hapiness_hour);
  }
}

void PlayerCharacterAttribute::SufferEmptyNeeds() {
  // Rebuilt from 1 each frame, so a refilled need lifts its penalty at once. Two empty needs with
  // multipliers of 0.5 and 0.8 leave 0.4.
  move_speed_mult = attack_mult = 1;
  depleting = false;
  for (const AttributeData* attribute : attributes) {
    if (GetAttributeValue(attribute->type) >= kEmptyBelow) continue;
    move_speed_mult *= attribute->deplete_move_mult;
    attack_mult *= attribute->deplete_attack_mult;
    AddHourly(AttributeType::Health, attribute->deplete_hp_loss);
    depleting |= attribute->deplete_hp_loss < 0;
  }
}

}  // namespace vornly::QuarrowEngine
