#pragma once

namespace vornly::content {

/// The crafting game's templates and its three scenes.
void RegisterCraftContent();

}  // namespace vornly::content
