/*
 * Creates actions by class name and supplies the shared part of those that use one item on
 * something else. For a merge, the two-argument calls find the nearest object of the group and
 * hand over to the overloads that take a target.
 */
#include "craft/world/actions/action.h"

#include "craft/world/actions/action_parts.h"

namespace vornly::QuarrowEngine {

std::unique_ptr<SAction> SAction::Make(const Json& json) {
  // Built once, on the first call, and reused after that.
  static const ActionClasses classes = [] {
    ActionClasses all;
    for (const auto list :
         {ObjectActionClasses, CreatureActionClasses, ItemActionClasses, MergeActionClasses})
      all.merge(list());
    return all;
  }();
  const auto found = classes.find(json["class"].As<std::string>());
  // `Refuse` has to leave the function, since the next line would otherwise dereference the end.
  if (found == classes.end()) json["class"].Refuse("names no class of action");
  return found->second();
}

void SAction::Read(Fields& fields) { fields("title", title); }

void MAction::DoAction(PlayerCharacter& character, ItemSlot& slot) const {
  // The range is not tested here, only in `CanDoAction`, so callers have to ask that first.
  if (Selectable* nearest = Selectable::GetNearestGroup(merge_target, character.object().position()))
    DoAction(character, slot, *nearest);
}

bool MAction::CanDoAction(PlayerCharacter& character, ItemSlot& slot) const {
  const Vec3 pos = character.object().position();
  Selectable* nearest = Selectable::GetNearestGroup(merge_target, pos);
  // Only the nearest object counts: if it is out of range or refuses, no farther one is tried.
  return nearest && nearest->IsInUseRange(pos) && CanDoAction(character, slot, *nearest);
}

bool MAction::CanDoAction(PlayerCharacter&, ItemSlot&, ItemSlot& slot_other) const {
  return slot_other.GetItem() && slot_other.GetItem()->HasGroup(merge_target);
}

bool MAction::CanDoAction(PlayerCharacter&, ItemSlot&, Selectable& select) const {
  return select.HasGroup(merge_target);
}

void MAction::Read(Fields& fields) {
  SAction::Read(fields);
  fields("merge_target", merge_target);
}

}  // namespace vornly::QuarrowEngine
