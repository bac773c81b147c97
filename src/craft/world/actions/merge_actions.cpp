/*
 * Applies an inventory item to an object in the world, such as a fire, a well or a furnace, or to
 * a second item. For objects, the base checks the part, the group, the item and the subclass's
 * Can, and then hands Do the resolved part and a snapshot of the item. Filling, cooking and
 * cutting take the source item and give the player a product, whereas fuel and furnace loads go
 * into the object.
 */
#include "craft/core/the_audio.h"
#include "craft/world/actions/action_parts.h"
#include "craft/world/devices/firepit.h"
#include "craft/world/devices/furnace.h"
#include "craft/world/devices/item_provider.h"

namespace vornly::QuarrowEngine {
namespace {

/// Uses an item on an object of the group that has a `Part`.
template <class Part>
class MergeOn : public MAction {
  using MAction::CanDoAction;
  using MAction::DoAction;

  void DoAction(PlayerCharacter& character, ItemSlot& slot, Selectable& select) const final {
    if (CanDoAction(character, slot, select)) Do(character, HeldItem(slot), *select.object().Get<Part>());
  }
  bool CanDoAction(PlayerCharacter&, ItemSlot& slot, Selectable& select) const final {
    const Part* part = select.object().Get<Part>();
    return part && select.HasGroup(merge_target) && !select.IsDestroyed() && HeldItem(slot).IsThere() &&
           Can(*part);
  }

  virtual void Do(PlayerCharacter& character, const HeldItem& held, Part& part) const = 0;
  virtual bool Can(const Part&) const { return true; }
};

class ActionAddFuel : public MergeOn<Firepit> {
  void Do(PlayerCharacter&, const HeldItem& held, Firepit& fire) const override {
    held.TakeOne();
    // The amount is the firepit's own, whatever the item is.
    fire.AddFuel(fire.wood_add_fuel);
  }
};

// Selectable as the part sets no demand of its own, so the group decides where cooking works.
class ActionCook : public MergeOn<Selectable> {
  bool Can(const Selectable&) const override { return cooked_item_; }
  void Do(PlayerCharacter& character, const HeldItem& held, Selectable& fire) const override {
    character.TriggerAnim("Craft", fire.GetPosition(), 0);
    TheAudio::SFX("cook", cook_audio_);
    // The callback runs later and reads cooked_item_ through this, so the action has to outlive
    // the wait. The item stays in its slot until then.
    character.TriggerProgressAction(duration_, [this, &character, held, fire = Ref(fire)] {
      // The fire is tested first, since TakeOne has an effect: a fire that has gone costs no item,
      // and an item that has gone gives no food.
      if (fire && held.TakeOne()) character.Inventory()->GainItem(cooked_item_, 1);
    });
  }
  void Read(Fields& fields) override {
    MAction::Read(fields);
    fields("cooked_item", cooked_item_);
    fields("duration", duration_);
    fields("cook_audio", cook_audio_);
  }

  const ItemData* cooked_item_ = nullptr;
  float duration_ = 0.5f;  // seconds
  Asset<AudioClip> cook_audio_;
};

class ActionCut : public MAction {
  using MAction::DoAction;

  void DoAction(PlayerCharacter& character, ItemSlot& slot, ItemSlot& tool) const override {
    // TakeOne stands last because it changes the inventory, so a missing product or tool costs
    // nothing. The tool itself isn't used up.
    if (cut_item_ && HeldItem(tool).IsThere() && HeldItem(slot).TakeOne())
      character.Inventory()->GainItem(cut_item_, 1);
  }
  void Read(Fields& fields) override {
    MAction::Read(fields);
    fields("cut_item", cut_item_);
  }

  const ItemData* cut_item_ = nullptr;
};

template <class Part>
class FillFrom : public MergeOn<Part> {
 protected:
  bool Can(const Part&) const override { return filled_item_; }
  void Do(PlayerCharacter& character, const HeldItem& held, Part&) const override {
    // Frees the slot first when it held a single item. The snapshot's inventory and index stay
    // usable below, although IsThere may now be false.
    held.TakeOne();
    // Only what is worn in the same place can take the empty one's place there.
    if (held.inventory->type == InventoryType::Equipment &&
        filled_item_->equip_slot != EquipSlot{held.index}) {
      character.Inventory()->GainItem(filled_item_, 1);
    } else {
      character.Inventory()->GainItem(*held.inventory, filled_item_, 1);
    }
  }

 private:
  void Read(Fields& fields) override {
    MAction::Read(fields);
    fields("filled_item", filled_item_);
  }

  const ItemData* filled_item_ = nullptr;
};

using ActionFill = FillFrom<Selectable>;

class ActionFillProvider : public FillFrom<ItemProvider> {
  bool Can(const ItemProvider& well) const override { return FillFrom::Can(well) && well.HasItem(); }
  void Do(PlayerCharacter& character, const HeldItem& held, ItemProvider& well) const override {
    // DoAction has just confirmed HasItem through Can, so there is one to remove.
    well.RemoveItem();
    well.PlayTakeSound();
    FillFrom::Do(character, held, well);
  }
};

class ActionFurnace : public MergeOn<Furnace> {
  bool Can(const Furnace& furnace) const override {
    // The quantity test guards the division in Do against zero.
    return furnace.CountItemSpace() >= 1 && melt_item_quantity_ > 0;
  }
  void Do(PlayerCharacter&, const HeldItem& held, Furnace& furnace) const override {
    // Works in whole products: with 7 items at 3 for each, 2 are offered. If the furnace accepts 1
    // of them, 3 items go and 4 stay.
    const int accepted = furnace.PutItem(melt_item_, duration_, held.quantity() / melt_item_quantity_);
    held.inventory->RemoveItemAt(held.index, accepted * melt_item_quantity_);
  }
  void Read(Fields& fields) override {
    MAction::Read(fields);
    fields("melt_item", melt_item_);
    fields("melt_item_quantity", melt_item_quantity_);
    fields("duration", duration_);
  }

  const ItemData* melt_item_ = nullptr;
  int melt_item_quantity_ = 1;  // for each product
  float duration_ = 1;          // game hours
};

}  // namespace

ActionClasses MergeActionClasses() {
  return {
      {"ActionAddFuel", MakeAction<ActionAddFuel>},
      {"ActionCook", MakeAction<ActionCook>},
      {"ActionCut", MakeAction<ActionCut>},
      {"ActionFill", MakeAction<ActionFill>},
      {"ActionFillProvider", MakeAction<ActionFillProvider>},
      {"ActionFurnace", MakeAction<ActionFurnace>},
  };
}

}  // namespace vornly::QuarrowEngine
