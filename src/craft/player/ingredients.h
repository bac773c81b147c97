#pragma once

#include "craft/core/catalogue/item_data.h"

namespace vornly::QuarrowEngine {

/// Whether a cost's items and fillers are there, given how to count an item and a group. An item that is
/// asked for by name does not also count as a filler.
template <class CountItem, class CountGroup>
bool HoldsIngredients(const CraftCostData& cost, CountItem count_item, CountGroup count_group) {
  for (const auto& [item, count] : cost.craft_items) {
    if (count_item(item) < count) return false;
  }
  for (const auto& [group, count] : cost.craft_fillers) {
    int claimed = 0;
    for (const auto& [item, named] : cost.craft_items) claimed += item->HasGroup(group) ? named : 0;
    if (count_group(group) < count + claimed) return false;
  }
  return true;
}

}  // namespace vornly::QuarrowEngine
