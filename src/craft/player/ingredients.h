#pragma once

#include "craft/core/item_data.h"

namespace vornly::QuarrowEngine {

/// Whether something that counts items holds a cost's items and fillers. An item that is asked for by name
/// does not also count as a filler.
template <class Holder>
bool HoldsIngredients(const Holder& holder, const CraftCostData& cost) {
  for (const auto& [item, count] : cost.craft_items) {
    if (!holder.HasItem(item, count)) return false;
  }
  for (const auto& [group, count] : cost.craft_fillers) {
    int claimed = 0;
    for (const auto& [item, named] : cost.craft_items) claimed += item->HasGroup(group) ? named : 0;
    if (!holder.HasItemInGroup(group, count + claimed)) return false;
  }
  return true;
}

}  // namespace vornly::QuarrowEngine
