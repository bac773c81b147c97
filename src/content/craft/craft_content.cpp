/*
 * Registers the crafting game's effects, things, creatures, player and interface, then its meadow,
 * wilds and cave scenes. The scenes come last, so the templates are in place before a scene is
 * registered.
 */
#include "content/craft/craft_content.h"

#include "content/craft/creatures/creatures.h"
#include "content/craft/effects/effects.h"
#include "content/craft/player/player.h"
#include "content/craft/scenes/scenes.h"
#include "content/craft/things/things.h"
#include "content/craft/ui/interface.h"

namespace vornly::content {

void RegisterCraftContent() {
  RegisterCraftEffects();
  RegisterCraftThings();
  RegisterCraftCreatures();
  RegisterCraftPlayer();
  RegisterCraftInterface();
  Scenes::Register(MeadowScene());
  Scenes::Register(WildsScene());
  Scenes::Register(CaveScene());
}

}  // namespace vornly::content
