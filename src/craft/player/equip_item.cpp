/*
 * Keeps a worn model, and the two halves of a pair, on their body places every late frame, and
 * destroys the model's object once its main place is gone.
 */
#include "craft/player/equip_item.h"

#include "craft/player/player_character.h"

namespace vornly::QuarrowEngine {

PlayerCharacter* EquipAttach::GetCharacter() const { return object().GetInParents<PlayerCharacter>(); }

void EquipItem::OnLateFrame() {
  if (!target) return object().Destroy();
  Hold(&object(), target);
  Hold(child_right, target_right);
  Hold(child_left, target_left);
}

void EquipItem::Hold(Object* held, const EquipAttach* place) const {
  if (!held || !place) return;
  held->SetPosition(place->object().position()).SetRotation(place->object().rotation());
  // Worked out afresh from the starting scale, so it never compounds: 1.5 at a place of 2 stays 3.
  held->SetLocalScale(start_scale * place->scale);
}

}  // namespace vornly::QuarrowEngine
