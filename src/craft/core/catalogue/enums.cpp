/*
 * Holds the tables that turn the text of data files into enum values. Fields asks NamesOf for the
 * table of a member's enum, searches it for the exact text and casts the number it finds back to
 * the enum. Nothing checks a table against its enum, so a new enumerator is refused in data files
 * until it is added here as well.
 */
#include "craft/core/catalogue/enums.h"

namespace vornly::QuarrowEngine {

template <>
std::span<const EnumName> NamesOf<ItemType>() {
  using enum ItemType;
  // Static, because the returned span only points at the table and must not outlive it.
  static constexpr EnumName kNames[] = {
      {"Basic", Basic}, {"Consumable", Consumable}, {"Equipment", Equipment}};
  return kNames;
}

template <>
std::span<const EnumName> NamesOf<DurabilityType>() {
  using enum DurabilityType;
  // "Spoilage" finds 10, which Fields casts to DurabilityType::Spoilage. Changing the text here
  // breaks the data files that use it.
  static constexpr EnumName kNames[] = {
      {"None", None}, {"UsageCount", UsageCount}, {"UsageTime", UsageTime}, {"Spoilage", Spoilage}};
  return kNames;
}

template <>
std::span<const EnumName> NamesOf<EquipSide>() {
  using enum EquipSide;
  // Default can be written out, and it is also what an item has when the key is absent.
  static constexpr EnumName kNames[] = {{"Default", Default}, {"Right", Right}, {"Left", Left}};
  return kNames;
}

template <>
std::span<const EnumName> NamesOf<WeaponType>() {
  using enum WeaponType;
  // The prefix is part of the text: "Melee" alone is refused.
  static constexpr EnumName kNames[] = {
      {"None", None}, {"WeaponMelee", WeaponMelee}, {"WeaponRanged", WeaponRanged}};
  return kNames;
}

template <>
std::span<const EnumName> NamesOf<WeatherEffect>() {
  using enum WeatherEffect;
  // Matching is by case, so "rain" is refused with "must be one of None Rain". The table's order
  // matters only for that message.
  static constexpr EnumName kNames[] = {{"None", None}, {"Rain", Rain}};
  return kNames;
}

template <>
std::span<const EnumName> NamesOf<AttributeType>() {
  using enum AttributeType;
  // The digit in a name is not its number: "Attribute5" stands for 50.
  static constexpr EnumName kNames[] = {{"None", None},
                                        {"Health", Health},
                                        {"Energy", Energy},
                                        {"Happiness", Happiness},
                                        {"Hunger", Hunger},
                                        {"Thirst", Thirst},
                                        {"Heat", Heat},
                                        {"Attribute5", Attribute5},
                                        {"Attribute6", Attribute6},
                                        {"Attribute7", Attribute7},
                                        {"Attribute8", Attribute8},
                                        {"Attribute9", Attribute9}};
  return kNames;
}

template <>
std::span<const EnumName> NamesOf<BonusType>() {
  using enum BonusType;
  static constexpr EnumName kNames[] = {{"None", None},
                                        {"SpeedBoost", SpeedBoost},
                                        {"AttackBoost", AttackBoost},
                                        {"ArmorBoost", ArmorBoost},
                                        {"HealthUp", HealthUp},
                                        {"HungerUp", HungerUp},
                                        {"ThirstUp", ThirstUp},
                                        {"HappyUp", HappyUp},
                                        {"EnergyUp", EnergyUp},
                                        {"Invulnerable", Invulnerable},
                                        {"ColdResist", ColdResist}};
  return kNames;
}

template <>
std::span<const EnumName> NamesOf<EquipSlot>() {
  using enum EquipSlot;
  // Slots are numbered in tens, so "Slot8" gives 80 and "Slot10" gives 100, whatever their place
  // in the table.
  static constexpr EnumName kNames[] = {{"None", None},           {"Hand", Hand},     {"Head", Head},
                                        {"Body", Body},           {"Feet", Feet},     {"Backpack", Backpack},
                                        {"Accessory", Accessory}, {"Shield", Shield}, {"Slot8", Slot8},
                                        {"Slot9", Slot9},         {"Slot10", Slot10}};
  return kNames;
}

}  // namespace vornly::QuarrowEngine
