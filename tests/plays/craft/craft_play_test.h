#pragma once

#include "craft/core/save/player_data.h"
#include "craft/player/player_character.h"
#include "craft/world/devices/firepit.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/item.h"
#include "craft/world/objects/plant.h"
#include "engine/scene/find.h"
#include "engine/ui/text.h"
#include "plays/play_test.h"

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

  /// The nearest plant of that kind that stands and fits.
  static const Plant* NearestPlant(std::string_view id, const std::function<bool(const Plant&)>& fits) {
    const Vec3 from = Player().GetPosition();
    const Plant* best = nullptr;
    for (const Plant& plant : Plant::GetAll()) {
      if (plant.data->id == id && plant.IsBuilt() && fits(plant) &&
          (!best || Distance(plant.object().position(), from) < Distance(best->object().position(), from)))
        best = &plant;
    }
    return best;
  }

  /// Walks to the nearest grown plant of that kind, fells it with what the player holds, and gathers the
  /// wood that it drops.
  void Fell(std::string_view id) {
    const Plant* tree = NearestPlant(id, &Plant::IsFullyGrown);
    ASSERT_TRUE(tree) << "no " << id;
    const Ref<Object> trunk = tree->object();
    Approach(trunk->position());
    TapWorld(trunk->position() + kUp);
    ASSERT_TRUE(Until([&] { return !trunk || !trunk->active(); }, 30)) << "the " << id << " falls";
    Wait(1);
    while (NearestItem("wood") &&
           Distance(NearestItem("wood")->object().position(), Player().GetPosition()) < 8)
      Gather("wood");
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

  /// The button of the open menu that reads so.
  void TapAction(std::string_view title) {
    for (int i = 1; i <= 6; ++i) {
      for (Object* button : drive::FindActive(fmt::format("Action{}", i))) {
        const Text* words = button->GetInChildren<Text>();
        if (words && words->text == title) return driver->Tap(drive::ScreenPositionOf(button->position()));
      }
    }
    FAIL() << "no " << title << " in the menu";
  }

  /// Lets the preview of what is being built go beside the player. Where it may not stand it stays red, and
  /// the next place is tried.
  bool PlaceBeside(const std::function<bool()>& placed) {
    for (const Vec3 offset : {Vec3{2.5f, 0, -1}, Vec3{-2.5f, 0, -1}, Vec3{0, 0, -2.5f}, Vec3{0, 0, 2.5f}}) {
      if (placed()) break;
      const Vec2 site = drive::ScreenPositionOf(Player().GetPosition() + offset);
      driver->Drag(site + Vec2{0, 40}, site, 0.6f);
      (void)Until(placed, 5);
    }
    return placed();
  }

  /// Its menu's first action from a long press on its slot, then a place beside the player where it may
  /// stand.
  bool PlaceFromMenu(std::string_view id, const std::function<bool()>& placed) {
    const Vec2 slot = drive::ScreenPositionOf(SlotOf(id));
    driver->Drag(slot, slot, 1);
    Play("wait 0.5\ntap Action1\nwait 0.5");
    return PlaceBeside(placed);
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
