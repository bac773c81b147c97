/*
 * Sends a player to sleep on an object that has a Construction and does nothing on others. The
 * player gets this action itself, not a copy, so it has to live while the sleeper reads its rates.
 */
#include "craft/world/actions/action_sleep.h"

#include "craft/core/catalogue/fields.h"
#include "craft/player/player_character.h"
#include "craft/world/objects/construction.h"

namespace vornly::QuarrowEngine {

void ActionSleep::DoAction(PlayerCharacter& character, Selectable& select) const {
  if (select.object().Get<Construction>()) character.Sleep(this);
}

void ActionSleep::Read(Fields& fields) {
  SAction::Read(fields);
  fields("sleep_hp_hour", sleep_hp_hour);
  fields("sleep_hunger_hour", sleep_hunger_hour);
  fields("sleep_thirst_hour", sleep_thirst_hour);
  fields("sleep_hapiness_hour", sleep_hapiness_hour);
  fields("sleep_speed_mult", sleep_speed_mult);
}

}  // namespace vornly::QuarrowEngine
