#pragma once

#include "craft/core/save/player_data.h"
#include "craft/player/player_character.h"
#include "craft/world/devices/firepit.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/item.h"
#include "support/play_test.h"

namespace vornly::testing {

using namespace QuarrowEngine;

/// The crafting game, played by taps on what a player sees.
class CraftPlayTest : public PlayTest {
 protected:
  static PlayerCharacter& Player() { return *PlayerCharacter::GetFirst(); }
  static InventoryData& Bar() { return Player().GetInventoryData(); }
  static InventoryData& Worn() { return *InventoryData::GetEquip(InventoryType::Equipment, 0); }

  /// The nearest piece of that kind that lies in the world.
  static Item* NearestItem(std::string_view id) {
    const Vec3 from = Player().GetPosition();
    Item* best = nullptr;
    for (Item& item : Item::GetAll()) {
      if (item.IsBuilt() && item.data && item.data->id == id &&
          (!best || Distance(item.object().position(), from) < Distance(best->object().position(), from)))
        best = &item;
    }
    return best;
  }

  static int CountInTheWorld(std::string_view id) {
    int count = 0;
    for (const Item& item : Item::GetAll()) count += item.IsBuilt() && item.data && item.data->id == id;
    return count;
  }

  /// Taps the nearest piece, and waits while the player walks there and takes it.
  void Gather(std::string_view id) {
    const Item* item = NearestItem(id);
    ASSERT_TRUE(item) << "no " << id << " to gather";
    const int before = Bar().CountItem(std::string(id));
    TapWorld(item->object().position());
    ASSERT_TRUE(Until([&] { return Bar().CountItem(std::string(id)) > before; }, 20)) << id;
  }

  /// A campfire just built beside the player, already burning.
  Firepit& FireBeside() {
    Firepit& fire =
        *Construction::Create(ConstructionData::Get("campfire"), Player().GetPosition() + Vec3{-1.5f, 0, 1})
             ->object()
             .Get<Firepit>();
    Wait(1);
    return fire;
  }

  /// Drags the bar's stack of that kind onto a thing in the world.
  void DragOnto(std::string_view id, const Object& thing) {
    driver->Drag(drive::ScreenPositionOf(SlotOf(id)), drive::ScreenPositionOf(thing.position()), 0.5f);
  }

  /// Walks there by taps on the ground, a few steps at a time, until it is near. A tap that lands on a tree
  /// or a bush does not walk, so a player who is held up turns aside a little and tries again.
  void Approach(Vec3 target, float near = 4) {
    constexpr float kTurns[] = {0, 50, -50, 100, -100};
    int turn = 0;
    for (int tries = 0; tries < 40 && Distance(Flattened(Player().GetPosition()), Flattened(target)) > near;
         ++tries) {
      const Vec3 from = Player().GetPosition(), step = Flattened(target - from);
      TapWorld(from + Euler(0, kTurns[turn], 0) * Normalized(step) * std::min(Length(step), 2.5f));
      Wait(1);
      const bool held_up = Distance(Player().GetPosition(), from) < 0.5f;
      if (held_up && Distance(Flattened(from), Flattened(target)) < near + 1.5f) return;  // it is in the way
      turn = held_up ? (turn + 1) % std::size(kTurns) : 0;
    }
  }

  /// The bar's slot that holds the item, as the interface names it.
  static std::string SlotOf(std::string_view id) {
    for (int slot = 0; slot < 12; ++slot) {
      if (Bar().IsItemIn(std::string(id), slot)) return fmt::format("Inventory/Slot{}", slot + 1);
    }
    return "none";
  }
};

}  // namespace vornly::testing
