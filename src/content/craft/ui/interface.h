#pragma once

namespace vornly::content {

/// "Craft/Interface", and the parts of it that stand in the world: "Craft/ActionSelector",
/// "Craft/ActionProgress", "Craft/HPBar", and "Craft/ItemTakeFX", "Craft/ItemDragFX", "Craft/ItemSelectedFX"
/// and "Craft/ItemMergeFX".
void RegisterCraftInterface();

}  // namespace vornly::content
