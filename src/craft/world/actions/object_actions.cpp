/*
 * Acts on objects in the world: plants, dig spots, ponds, shoals, traps, storage and things that
 * can be picked up. ActionOn resolves the part and asks Can once more, and Do then either acts at
 * once or starts an animation with a callback for its end. Callbacks that need the target hold it
 * as a Ref and test it, since the object may go in the meantime. Classes built on ToolAction also
 * need an item of a given group among the equipment.
 */
#include "craft/core/the_audio.h"
#include "craft/player/parts/player_character_attribute.h"
#include "craft/world/actions/action_parts.h"
#include "craft/world/actions/action_sleep.h"
#include "craft/world/creatures/character.h"
#include "craft/world/devices/item_provider.h"
#include "craft/world/devices/stations.h"
#include "craft/world/devices/trap.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/destructible.h"
#include "craft/world/objects/plant.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kReachTime = 0.5f, kDigTime = 1.5f;

class ActionCutPlant : public ActionOn<Plant, AAction> {
  void Do(PlayerCharacter& character, Plant& plant) const override {
    PlayAnim(character, &PlayerCharacterAnim::take_anim, plant.GetPosition());
    character.TriggerAction(kReachTime, [plant = Ref(plant)] {
      // Half a second has passed, so the plant may have been destroyed or killed by something
      // else. A dead one is left alone and isn't looted here as well.
      if (!plant || !plant->GetDestructible() || plant->IsDead()) return;
      TheAudio::SFX("destruct", plant->GetDestructible()->death_sound);
      plant->GetDestructible()->SpawnLoots();
      // The plant lives on: its loot is spawned without killing it, and GrowPlant(0) follows.
      plant->GrowPlant(0);
    });
  }
};

class ActionHarvest : public ActionOn<Plant, AAction> {
  bool Can(PlayerCharacter&, const Plant& plant) const override { return plant.HasFruit(); }
  void Do(PlayerCharacter& character, Plant& plant) const override {
    PlayAnim(character, &PlayerCharacterAnim::take_anim, plant.GetPosition());
    character.TriggerAction(kReachTime, [&character, plant = Ref(plant)] {
      if (plant) plant->Harvest(character);
    });
  }
};

/// An automatic action that needs a tool to be equipped.
template <class Part>
class ToolAction : public ActionOn<Part, AAction> {
 protected:
  /// -1 without one.
  int ToolSlot(PlayerCharacter& character) const {
    return character.EquipData().GetFirstSlotInGroup(required_item_);
  }

 private:
  // Slot 0 is a valid find, hence the comparison with zero and not a truth test.
  bool Can(PlayerCharacter& character, const Part&) const override { return ToolSlot(character) >= 0; }
  void Read(Fields& fields) override {
    SAction::Read(fields);
    fields("required_item", required_item_);
  }

  const GroupData* required_item_ = nullptr;
};

class ActionWaterPlant : public ToolAction<Plant> {
  void Do(PlayerCharacter& character, Plant& plant) const override {
    const int slot = ToolSlot(character);
    // A tool counted by uses loses one; with another durability type the item itself is spent.
    // ToolSlot can't be -1 here, as Can has just passed.
    if (character.EquipData().GetItemData(slot)->durability_type == DurabilityType::UsageCount) {
      character.EquipData().AddItemDurability(slot, -1);
    } else {
      character.Inventory()->RemoveEquipItem(EquipSlot{slot});
    }
    plant.Water();
    PlayAnim(character, &PlayerCharacterAnim::water_anim, plant.GetPosition(), 1);
    // The watering is already done, so the progress has no callback and merely takes its second.
    character.TriggerProgressAction(1, nullptr);
  }
};

class ActionDigAuto : public ToolAction<DigSpot> {
  void Do(PlayerCharacter& character, DigSpot& spot) const override {
    PlayAnim(character, &PlayerCharacterAnim::dig_anim, spot.GetPosition());
    character.TriggerProgressAction(kDigTime, [this, &character, spot = Ref(spot)] {
      // Looked up again because the tool may have been taken off or moved to another slot during
      // the wait. Without one nothing is dug and nothing is worn.
      const int slot = ToolSlot(character);
      if (!spot || slot < 0) return;
      spot->Dig();
      character.EquipData().AddItemDurability(slot, -1);
    });
  }
};

class ActionDestroy : public ActionOn<Destructible, AAction> {
  void Do(PlayerCharacter& character, Destructible& destruct) const override {
    // KillIn carries the delay itself, so the player's action below lasts equally long and needs
    // no callback.
    destruct.KillIn(kReachTime);
    character.TriggerAnim(animation_, destruct.GetPosition(), 0);
    character.TriggerAction(kReachTime, nullptr);
  }
  void Read(Fields& fields) override {
    SAction::Read(fields);
    fields("animation", animation_);
  }

  std::string animation_;
};

class ActionDrinkPond : public ActionOn<Selectable> {
  void Do(PlayerCharacter& character, Selectable& pond) const override {
    PlayAnim(character, &PlayerCharacterAnim::take_anim, pond.GetPosition());
    // The pond isn't captured, since the effects touch the player alone. The amounts are read
    // through this when the reach ends, so the action has to live until then.
    character.TriggerAction(kReachTime, [this, &character] {
      TheAudio::SFX("player", drink_audio_);
      PlayerCharacterAttribute& needs = *character.Attributes();
      needs.AddAttribute(AttributeType::Health, hp_);
      needs.AddAttribute(AttributeType::Hunger, hunger_);
      needs.AddAttribute(AttributeType::Thirst, thirst_);
      needs.AddAttribute(AttributeType::Happiness, happiness_);
    });
  }
  void Read(Fields& fields) override {
    SAction::Read(fields);
    fields("drink_hp", hp_);
    fields("drink_hunger", hunger_);
    fields("drink_thirst", thirst_);
    fields("drink_happiness", happiness_);
    fields("drink_audio", drink_audio_);
  }

  float hp_ = 0, hunger_ = 0, thirst_ = 0, happiness_ = 0;
  Asset<AudioClip> drink_audio_;
};

class ActionFish : public ActionOn<ItemProvider> {
  bool Can(PlayerCharacter& character, const ItemProvider& shoal) const override {
    return shoal.HasItem() && character.EquipData().HasItemInGroup(fishing_rod_) && !character.IsSwimming();
  }
  void Do(PlayerCharacter& character, ItemProvider& shoal) const override {
    character.FaceTorward(shoal.GetPosition());
    character.FishItem(&shoal, 1);
  }
  void Read(Fields& fields) override {
    SAction::Read(fields);
    fields("fishing_rod", fishing_rod_);
  }

  const GroupData* fishing_rod_ = nullptr;
};

class ActionSetTrap : public ActionOn<Trap> {
  bool Can(PlayerCharacter&, const Trap& trap) const override { return !trap.IsActive(); }
  void Do(PlayerCharacter&, Trap& trap) const override { trap.Activate(); }
};

class ActionStorage : public ActionOn<Storage, AAction> {
  void Do(PlayerCharacter& character, Storage& storage) const override { storage.OpenStorage(&character); }
};

class ActionTake : public ActionOn<Craftable> {
  void Do(PlayerCharacter& character, Craftable& thing) const override {
    const CraftData* data = thing.GetData();
    if (!data) return;
    // The item comes from the construction if there is one, otherwise from the character; with
    // neither it stays null.
    const ItemData* item = data->GetConstruction() ? data->GetConstruction()->take_item_data
                           : data->GetCharacter()  ? data->GetCharacter()->take_item_data
                                                   : nullptr;
    InventoryData* inventory = item ? character.Inventory()->GetValidInventory(item, 1) : nullptr;
    // No item or no room leaves the object standing as it was.
    if (!inventory) return;

    const BuiltConstructionData* record = PlayerData::Get().GetConstructed(thing.GetUID());
    // A durability of 40 in the record carries over to the item. With no record, or one at 0.01 or
    // below, the item starts from its own default.
    inventory->AddItem(item->id, 1,
                       record && record->durability > 0.01f ? record->durability : item->durability,
                       thing.GetUID());
    // It gets a new uid when it is placed again, which would cut it off from what it holds.
    Destructible::DropStorage(*thing.GetSelectable());
    // Destroyed last, because its uid is read above and the item has to be in the inventory before
    // the object goes.
    thing.GetSelectable()->Destroy();
  }
};

}  // namespace

ActionClasses ObjectActionClasses() {
  return {
      {"ActionCutPlant", MakeAction<ActionCutPlant>},
      {"ActionHarvest", MakeAction<ActionHarvest>},
      {"ActionWaterPlant", MakeAction<ActionWaterPlant>},
      {"ActionDigAuto", MakeAction<ActionDigAuto>},
      {"ActionDestroy", MakeAction<ActionDestroy>},
      {"ActionDrinkPond", MakeAction<ActionDrinkPond>},
      {"ActionFish", MakeAction<ActionFish>},
      {"ActionSetTrap", MakeAction<ActionSetTrap>},
      {"ActionSleep", MakeAction<ActionSleep>},
      {"ActionStorage", MakeAction<ActionStorage>},
      {"ActionTake", MakeAction<ActionTake>},
  };
}

}  // namespace vornly::QuarrowEngine
