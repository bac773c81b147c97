/*
 * Runs the menu that a player gets at a world object. `Show` records the player, the target and
 * the spot, then has `Open` list the actions that pass `CanDoAction`. While visible it turns with
 * the camera, and it closes itself once either party is gone or the player has strayed from the
 * spot.
 */
#include "craft/ui/selectors/action_selector.h"

#include "craft/player/player_character.h"
#include "craft/player/the_camera.h"
#include "craft/world/actions/action.h"
#include "craft/world/selectable.h"

namespace vornly::QuarrowEngine {
namespace {

Registry<ActionSelector> selector_list;

}  // namespace

ActionSelector* ActionSelector::Get(int player_id) {
  // The search also claims: a menu without a character takes this player while it is being tested.
  return selector_list.Find([player_id](ActionSelector& menu) {
    if (!menu.character) menu.character = PlayerCharacter::Get(player_id);
    return menu.character && menu.character->player_id == player_id;
  });
}

const Registry<ActionSelector>& ActionSelector::GetAll() { return selector_list; }

Selectable* ActionSelector::GetSelectable() const { return select; }

PlayerCharacter* ActionSelector::GetPlayer() const { return character; }

void ActionSelector::OnCreate() {
  selector_list.Add(this);
  ActionMenu::OnCreate();
}

void ActionSelector::OnFrame() {
  ActionMenu::OnFrame();
  if (!IsVisible()) return;
  object().SetRotation(TheCamera::Get()->GetFacingRotation());
  // The extra fifth is slack for small steps: with a `use_range` of 2 the menu closes beyond 2.4.
  if (!select || !character ||
      Distance(interact_pos, character->object().position()) > 1.2f * select->use_range)
    Hide();
}

void ActionSelector::Show(PlayerCharacter& player, Selectable& target, Vec3 pos) {
  if (IsVisible() && select == &target && character == &player) return;
  character = player;
  select = target;
  interact_pos = pos;
  object().SetRotation(TheCamera::Get()->GetFacingRotation());
  Open(pos, target.actions, [&](const SAction& action) { return action.CanDoAction(player, target); });
}

void ActionSelector::Hide(bool instant) {
  ActionMenu::Hide(instant);
  // Forgetting the player here is what lets `Get` hand the menu to another one.
  character = nullptr;
  select = nullptr;
}

void ActionSelector::OnClickAction(const SAction& action) {
  if (select && character && character->IsPlaying()) {
    character->FaceTorward(interact_pos);
    // Asked again, because the answer may have changed since the buttons were made.
    if (action.CanDoAction(*character, *select)) action.DoAction(*character, *select);
  }
  // Has to come last, since it clears the two references used above.
  Hide();
}

}  // namespace vornly::QuarrowEngine
