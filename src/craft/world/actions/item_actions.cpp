/*
 * Turns what a player does with one inventory slot into effects such as building, eating,
 * equipping or splitting. The shared base makes a HeldItem from the slot, checks that the item is
 * there and that the subclass's Can agrees, and then calls Do with that snapshot. Effects that
 * come later, such as paying for a placed building or finishing a dig, copy the snapshot and ask
 * it again before they act. The map at the end ties class names to factories, so a new class has
 * to be entered there.
 */
#include "craft/core/the_audio.h"
#include "craft/player/parts/player_character_craft.h"
#include "craft/ui/crafting/craft_sub_panel.h"
#include "craft/ui/menus/read_panel.h"
#include "craft/world/actions/action_parts.h"
#include "craft/world/objects/buildable.h"
#include "craft/world/objects/destructible.h"
#include "craft/world/objects/plant.h"

namespace vornly::QuarrowEngine {
namespace {

// Can and Do receive a HeldItem rather than the ItemSlot, since it copies the inventory, index and
// item, and a callback may run when the slot shows something else.
class ItemAction : public SAction {
  using SAction::CanDoAction;
  using SAction::DoAction;

  void DoAction(PlayerCharacter& character, ItemSlot& slot) const final {
    if (CanDoAction(character, slot)) Do(character, HeldItem(slot));
  }
  bool CanDoAction(PlayerCharacter& character, ItemSlot& slot) const final {
    const HeldItem held(slot);
    // Can is asked after IsThere, so subclasses may use held.item and held.inventory without a
    // null test.
    return held.IsThere() && Can(character, held);
  }

  virtual void Do(PlayerCharacter& character, const HeldItem& held) const = 0;
  virtual bool Can(PlayerCharacter&, const HeldItem&) const { return true; }
};

/// For the preview that was just started: it is paid for with the item when it is placed, and only with that.
void TiePreviewTo(PlayerCharacter& character, const HeldItem& held) {
  Buildable* preview = character.Crafting()->GetCurrentBuildable();
  if (!preview) return;
  // The item is captured by value because the preview outlives this call. Once the item leaves its
  // slot, the condition turns false.
  preview->build_condition = [held] { return held.IsThere(); };
  TheAudio::SFX("craft", held.item->craft_sound);
}

class ActionBuild : public ItemAction {
  void Do(PlayerCharacter& character, const HeldItem& held) const override {
    const auto pay = [held](Buildable* built) {
      // Durability goes to the building's record before the item is taken, since the slot may be
      // empty afterwards. An item with 40 left gives a building with 40, not a fresh one.
      BuiltConstructionData* record = PlayerData::Get().GetConstructed(built->GetUID());
      if (record && held.IsThere() && held.item->HasDurability())
        record->durability = held.inventory->GetItem(held.index)->durability;
      held.TakeOne();
    };
    // One build mode at a time: an item that could place both places its creature.
    if (held.item->character_data) {
      character.Crafting()->CraftCharacterBuildMode(held.item->character_data, false, pay);
    } else if (held.item->construction_data) {
      character.Crafting()->CraftConstructionBuildMode(held.item->construction_data, false, pay);
    } else {
      // Nothing was started, and TiePreviewTo would otherwise bind whatever preview is already up
      // to this item.
      return;
    }
    TiePreviewTo(character, held);
  }
};

class ActionPlant : public ItemAction {
  bool Can(PlayerCharacter&, const HeldItem& held) const override { return held.item->plant_data; }
  void Do(PlayerCharacter& character, const HeldItem& held) const override {
    character.Crafting()->CraftPlantBuildMode(held.item->plant_data, 0, false,
                                              [held](Buildable*) { held.TakeOne(); });
    TiePreviewTo(character, held);
  }
};

class ActionDig : public ItemAction {
  bool Can(PlayerCharacter&, const HeldItem& held) const override { return held.IsEquipped(); }
  void Do(PlayerCharacter& character, const HeldItem& held) const override {
    const Vec3 pos = character.object().position();
    const Ref<DigSpot> spot = DigSpot::GetNearest(pos, dig_range_);
    // A dig spot wins over a plant: plants are searched when no spot lies in range, so one dig
    // never hits both.
    const Ref<Plant> plant = spot ? nullptr : Plant::GetNearest(pos, dig_range_);
    PlayAnim(character, &PlayerCharacterAnim::dig_anim,
             spot    ? spot->GetPosition()
             : plant ? plant->GetPosition()
                     : pos);
    // Nothing is dug until the 1.5 seconds are over. The item, spot and plant may be gone by then,
    // so each is tested again.
    character.TriggerProgressAction(1.5f, [held, spot, plant] {
      if (!held.IsThere()) return;
      if (spot) spot->Dig();
      if (plant) plant->Kill();
      held.inventory->AddItemDurability(held.index, -1);
    });
  }
  void Read(Fields& fields) override {
    SAction::Read(fields);
    fields("dig_range", dig_range_);
  }

  float dig_range_ = 2;
};

class ActionDrop : public ItemAction {
  void Do(PlayerCharacter& character, const HeldItem& held) const override {
    character.Inventory()->DropItem(*held.inventory, held.index);
  }
};

class ActionEat : public ItemAction {
  bool Can(PlayerCharacter&, const HeldItem& held) const override {
    return held.item->type == ItemType::Consumable;
  }
  void Do(PlayerCharacter& character, const HeldItem& held) const override {
    character.Inventory()->EatItem(*held.inventory, held.index);
  }
};

class ActionEquip : public ItemAction {
  bool Can(PlayerCharacter&, const HeldItem& held) const override {
    return held.item->type == ItemType::Equipment;
  }
  // The same button takes off what is worn.
  std::string TitleFor(PlayerCharacter&, ItemSlot& slot) const override {
    return HeldItem(slot).IsEquipped() ? "Unequip" : title;
  }
  void Do(PlayerCharacter& character, const HeldItem& held) const override {
    if (held.IsEquipped()) {
      // Within the equipment inventory the index of an item is its equip slot, hence the
      // conversion.
      character.Inventory()->UnequipItem(EquipSlot{held.index});
    } else {
      character.Inventory()->EquipItem(*held.inventory, held.index);
    }
  }
};

class ActionLearn : public ItemAction {
  void Do(PlayerCharacter& character, const HeldItem& held) const override {
    for (const CraftData* recipe : learn_list_) character.Crafting()->LearnCraft(recipe->id);
    TheAudio::SFX("learn", learn_audio_);
    if (destroy_on_learn_) held.TakeOne();
    // Comes after the learning, so that the refreshed panel can show the new recipes.
    if (CraftSubPanel* panel = CraftSubPanel::Get(character.player_id)) panel->RefreshCraftPanel();
  }
  void Read(Fields& fields) override {
    SAction::Read(fields);
    fields("learn_audio", learn_audio_);
    fields("destroy_on_learn", destroy_on_learn_);
    fields("learn_list", learn_list_);
  }

  Asset<AudioClip> learn_audio_;
  bool destroy_on_learn_ = true;
  std::vector<const CraftData*> learn_list_;
};

class ActionOpen : public ItemAction {
  void Do(PlayerCharacter& character, const HeldItem& held) const override {
    // Taken before the contents are given, so that the last of a stack has freed its slot when
    // room is sought for them.
    held.TakeOne();
    for (const ItemData* item : items_) character.Inventory()->GainItem(item, 1);
  }
  void Read(Fields& fields) override {
    SAction::Read(fields);
    fields("items", items_);
  }

  std::vector<const ItemData*> items_;
};

class ActionRead : public ItemAction {
  void Do(PlayerCharacter&, const HeldItem& held) const override {
    if (ReadPanel* panel = ReadPanel::Get(0)) panel->ShowPanel(held.item->title, held.item->desc);
  }
};

class ActionReadImage : public ItemAction {
  void Do(PlayerCharacter&, const HeldItem& held) const override {
    if (ReadPanel* panel = ReadPanel::Get(1)) panel->ShowPanel(held.item->title, image_);
  }
  void Read(Fields& fields) override {
    SAction::Read(fields);
    fields("image", image_);
  }

  Asset<Sprite> image_;
};

class ActionSplit : public ItemAction {
  static InventoryData* FindRoom(PlayerCharacter& character, const HeldItem& held) {
    // The stack's own inventory comes first, then the main one, then the bag, whose pointer may be
    // null. Equipment is passed over, because an index there stands for an equip slot.
    for (InventoryData* inventory :
         {held.inventory, &character.GetInventoryData(), character.Inventory()->BagData()}) {
      if (inventory && inventory->type != InventoryType::Equipment && inventory->HasEmptySlot())
        return inventory;
    }
    return nullptr;
  }

  bool Can(PlayerCharacter& character, const HeldItem& held) const override {
    // Two is the least that gives both halves at least one. The room found here is what lets Do
    // dereference FindRoom unchecked.
    return held.quantity() >= 2 && FindRoom(character, held);
  }
  void Do(PlayerCharacter& character, const HeldItem& held) const override {
    InventoryData& target = *FindRoom(character, held);
    // A copy, because RemoveItemAt changes the record it was read from.
    const InventoryItemData stack = *held.inventory->GetItem(held.index);
    // Rounds down, so 5 splits into 2 moved and 3 left. At least one stays, so the old slot can't
    // be the empty one used below.
    const int half = stack.quantity / 2;
    held.inventory->RemoveItemAt(held.index, half);
    target.AddItemAt(stack.item_id, target.GetFirstEmptySlot(), half, stack.durability,
                     UniqueID::GenerateUniqueID());
  }
};

}  // namespace

ActionClasses ItemActionClasses() {
  return {
      {"ActionBuild", MakeAction<ActionBuild>}, {"ActionPlant", MakeAction<ActionPlant>},
      {"ActionDig", MakeAction<ActionDig>},     {"ActionDrop", MakeAction<ActionDrop>},
      {"ActionEat", MakeAction<ActionEat>},     {"ActionEquip", MakeAction<ActionEquip>},
      {"ActionLearn", MakeAction<ActionLearn>}, {"ActionOpen", MakeAction<ActionOpen>},
      {"ActionRead", MakeAction<ActionRead>},   {"ActionReadImage", MakeAction<ActionReadImage>},
      {"ActionSplit", MakeAction<ActionSplit>},
  };
}

}  // namespace vornly::QuarrowEngine
