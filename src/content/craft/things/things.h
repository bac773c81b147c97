#pragma once

namespace vornly {
class Object;
}

namespace vornly::content {

/// The templates of items, constructions, plants and wild resources.
void RegisterCraftThings();
/// Makes an object with a collider into water to drink, to fish in and to fill things from.
void AddWaterActions(Object& water);

}  // namespace vornly::content
