#pragma once

namespace vornly::content {

/// "Craft/Rabbit", and likewise Deer, Boar, Wolf, Bird, Dog and Horse.
void RegisterCraftCreatures();

}  // namespace vornly::content
