#pragma once

namespace vornly::content {

/// "Craft/Player": the chosen animal with all the player's parts. It stands on its origin.
void RegisterCraftPlayer();

}  // namespace vornly::content
