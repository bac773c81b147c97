/*
 * Fixes the numbers of the game's enums and declares the lookup from a data file's text to them.
 * NamesOf has no general body, so using it for an enum without a table in enums.cpp fails at link
 * time.
 */
#pragma once

#include <span>
#include <string_view>

// The numbers reach saved games; the names, data files.

namespace vornly::QuarrowEngine {

// Has no table of names, so it cannot be a member that Fields reads.
enum class InventoryType { None = 0, Inventory = 5, Equipment = 10, Storage = 15, Bag = 20 };
enum class ItemType { Basic = 0, Consumable = 10, Equipment = 20 };
enum class DurabilityType { None = 0, UsageCount = 5, UsageTime = 8, Spoilage = 10 };
enum class EquipSide { Default = 0, Right = 2, Left = 4 };
enum class WeaponType { None = 0, WeaponMelee = 10, WeaponRanged = 20 };
enum class WeatherEffect { None = 0, Rain = 10 };

enum class AttributeType {
  None = 0,
  Health = 2,
  Energy = 3,
  Happiness = 4,
  Hunger = 6,
  Thirst = 8,
  Heat = 10,
  Attribute5 = 50,
  Attribute6 = 60,
  Attribute7 = 70,
  Attribute8 = 80,
  Attribute9 = 90,
};

enum class BonusType {
  None = 0,
  SpeedBoost = 5,
  AttackBoost = 7,
  ArmorBoost = 8,
  HealthUp = 10,
  HungerUp = 11,
  ThirstUp = 12,
  HappyUp = 13,
  EnergyUp = 14,
  Invulnerable = 20,
  ColdResist = 30,
};

enum class EquipSlot {
  None = 0,
  Hand = 10,
  Head = 20,
  Body = 30,
  Feet = 40,
  Backpack = 50,
  Accessory = 60,
  Shield = 70,
  Slot8 = 80,
  Slot9 = 90,
  Slot10 = 100,
};

struct EnumName {
  // Takes any enum and keeps a plain int, so that one search serves them all. The text is only
  // viewed and must outlive the entry, as literals do.
  constexpr EnumName(std::string_view text, auto value) : name(text), number(static_cast<int>(value)) {}

  std::string_view name;
  int number;
};

/// For those that data files use.
template <class Enum>
std::span<const EnumName> NamesOf();

}  // namespace vornly::QuarrowEngine
