#pragma once

#include "craft/core/catalogue/item_data.h"

namespace vornly {
class Json;
}

namespace vornly::QuarrowEngine {

/// A verb of the game, offered on a world object or on an item. One is shared by all that list it, and keeps
/// nothing of a use. Ask `CanDoAction` first; an action whose target has gone or lacks a part does nothing.
class SAction : public Catalogued<SAction> {
 public:
  static constexpr bool kMayStandInPlace = true;

  std::string title;

  /// An empty action of the class that `json` names.
  static std::unique_ptr<SAction> Make(const Json& json);

  virtual void DoAction(PlayerCharacter&, Selectable&) const {}
  virtual void DoAction(PlayerCharacter&, ItemSlot&) const {}
  virtual bool CanDoAction(PlayerCharacter&, Selectable&) const { return true; }
  virtual bool CanDoAction(PlayerCharacter&, ItemSlot&) const { return true; }

  /// What its button reads on an item's menu.
  virtual std::string TitleFor(PlayerCharacter&, ItemSlot&) const { return title; }

  virtual bool IsAuto() const { return false; }
  virtual bool IsMerge() const { return false; }

  void Read(Fields& fields) override;
};

/// Runs without a menu.
class AAction : public SAction {
 public:
  bool IsAuto() const final { return true; }

  /// The first automatic one of `actions` that can be done on an object or a slot.
  template <class Target>
  static const AAction* FirstPossible(const std::vector<const SAction*>& actions, PlayerCharacter& character,
                                      Target& target) {
    for (const SAction* action : actions) {
      if (action && action->IsAuto() && action->CanDoAction(character, target))
        return static_cast<const AAction*>(action);
    }
    return nullptr;
  }
};

/// Uses the item in `slot` on another item or on an object, of the group `merge_target`.
class MAction : public SAction {
 public:
  const GroupData* merge_target = nullptr;

  using SAction::CanDoAction;
  using SAction::DoAction;

  /// From the item's own menu it aims at the nearest such object.
  void DoAction(PlayerCharacter& character, ItemSlot& slot) const final;
  bool CanDoAction(PlayerCharacter& character, ItemSlot& slot) const final;

  virtual void DoAction(PlayerCharacter&, ItemSlot& /*slot*/, ItemSlot& /*slot_other*/) const {}
  virtual void DoAction(PlayerCharacter&, ItemSlot& /*slot*/, Selectable&) const {}
  virtual bool CanDoAction(PlayerCharacter& character, ItemSlot& slot, ItemSlot& slot_other) const;
  virtual bool CanDoAction(PlayerCharacter& character, ItemSlot& slot, Selectable& select) const;

  bool IsMerge() const final { return true; }

  void Read(Fields& fields) override;
};

}  // namespace vornly::QuarrowEngine
