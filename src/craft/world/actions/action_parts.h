#pragma once

#include <map>

#include "craft/core/catalogue/fields.h"
#include "craft/core/save/inventory_data.h"
#include "craft/player/parts/player_character_anim.h"
#include "craft/player/parts/player_character_inventory.h"
#include "craft/player/player_character.h"
#include "craft/ui/items/item_slot.h"
#include "craft/world/actions/action.h"
#include "craft/world/selectable.h"

// What the files of concrete actions share.

namespace vornly::QuarrowEngine {

using ActionClasses = std::map<std::string_view, std::unique_ptr<SAction> (*)()>;

template <class T>
std::unique_ptr<SAction> MakeAction() {
  return std::make_unique<T>();
}

ActionClasses ObjectActionClasses();
ActionClasses CreatureActionClasses();
ActionClasses ItemActionClasses();
ActionClasses MergeActionClasses();

/// The item that a slot shows. A panel redraws only now and then, and an action may end long after it began,
/// so nothing is taken or given without asking whether the item is still there.
struct HeldItem {
  explicit HeldItem(ItemSlot& slot)
      : inventory(slot.GetInventory()), index(slot.index), item(slot.GetItem()) {}

  bool IsThere() const { return inventory && item && inventory->IsItemIn(item->id, index); }
  bool IsEquipped() const { return IsThere() && inventory->type == InventoryType::Equipment; }
  int quantity() const { return IsThere() ? inventory->GetItem(index)->quantity : 0; }

  /// False when it has gone.
  bool TakeOne() const {
    if (!IsThere()) return false;
    inventory->RemoveItemAt(index, 1);
    return true;
  }

  InventoryData* inventory;
  int index;
  const ItemData* item;
};

/// Turns to a point and plays one of the animations that the player's animation part names.
inline void PlayAnim(PlayerCharacter& character, std::string PlayerCharacterAnim::*name, Vec3 face_at,
                     float duration = 0) {
  const PlayerCharacterAnim* names = character.Animation();
  character.TriggerAnim(names ? names->*name : "", face_at, duration);
}

/// An action on objects that have a `Part`.
template <class Part, class Base = SAction>
class ActionOn : public Base {
 public:
  using Base::CanDoAction;
  using Base::DoAction;

  void DoAction(PlayerCharacter& character, Selectable& select) const final {
    if (CanDoAction(character, select)) Do(character, *select.object().Get<Part>());
  }
  bool CanDoAction(PlayerCharacter& character, Selectable& select) const final {
    const Part* part = select.object().Get<Part>();
    return part && !select.IsDestroyed() && Can(character, *part);
  }

 private:
  virtual void Do(PlayerCharacter& character, Part& part) const = 0;
  virtual bool Can(PlayerCharacter&, const Part&) const { return true; }
};

}  // namespace vornly::QuarrowEngine
