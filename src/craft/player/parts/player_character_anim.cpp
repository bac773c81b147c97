/*
 * Turns what the character does into animator parameters by two routes. One-off events from the
 * inventory, crafting, combat and character fire triggers, wired up once in OnStart, while lasting
 * states such as moving or sleeping are written again every frame. Attacks take a route of their
 * own, because the weapon in hand may bring its own animation.
 */
#include "craft/player/parts/player_character_anim.h"

#include "craft/core/the_game.h"
#include "craft/player/parts/player_character_combat.h"
#include "craft/player/parts/player_character_craft.h"
#include "craft/player/parts/player_character_inventory.h"

namespace vornly::QuarrowEngine {

void PlayerCharacterAnim::OnCreate() {
  PlayerPart::OnCreate();
  animator = object().GetInChildren<Animator>();
  // OnFrame uses the animator unchecked, so the part turns itself off when there is none.
  if (!animator) SetEnabled(false);
}

void PlayerCharacterAnim::OnStart() {
  const auto trigger = [this](const std::string& name) {
    // The name is held by reference to the field, so a later change to the field is picked up. The
    // open parameter list lets one helper serve events with different arguments.
    return [this, &name](auto...) { animator->SetTrigger(name); };
  };
  character->Inventory()->onTakeItem.Add(this, trigger(take_anim));
  character->Crafting()->onBuild.Add(this, trigger(build_anim));
  character->Combat()->onDamaged.Add(this, trigger(damaged_anim));
  character->Combat()->onDeath.Add(this, trigger(death_anim));
  character->Combat()->onAttack.Add(this, [this](Destructible*, bool ranged) { OnAttack(ranged); });
  character->onTriggerAnim.Add(this, [this](const std::string& name, float) {
    if (!name.empty()) animator->SetTrigger(name);
  });
}

void PlayerCharacterAnim::OnAttack(bool ranged) {
  const EquipItem* weapon = character->Inventory()->GetEquippedWeaponMesh();
  const std::string own = !weapon ? "" : ranged ? weapon->attack_ranged_anim : weapon->attack_melee_anim;
  // The speed goes in before the trigger, so the attack starts at the right pace.
  animator->SetFloat(attack_speed, character->Combat()->GetAttackAnimSpeed());
  animator->SetTrigger(own.empty() ? attack_anim : own);
}

void PlayerCharacterAnim::OnFrame() {
  const TheGame& game = *TheGame::Get();
  // A pause by the player stops the animator itself. A pause by script leaves it running and only
  // clears the move and craft flags.
  animator->SetEnabled(!game.IsPausedByPlayer());
  animator->SetBool(move_anim, !game.IsPausedByScript() && character->IsMoving());
  animator->SetBool(craft_anim, !game.IsPausedByScript() && character->Crafting()->IsCrafting());
  animator->SetBool(sleep_anim, character->IsSleeping());
  animator->SetBool(fish_anim, character->IsFishing());
  animator->SetBool(ride_anim, character->IsRiding());
  animator->SetBool(swim_anim, character->IsSwimming());
  animator->SetBool(climb_anim, character->IsClimbing());

  const Vec3 move = character->GetMoveNormalized();
  // Splits the movement into parts across and along the facing. At full length and 60 degrees off,
  // the side part is about 0.87 in size and the forward part 0.5.
  const float angle = Radians(SignedAngle(character->GetFacing(), move, kUp));
  animator->SetFloat(move_side_x, Length(move) * std::sin(angle));
  animator->SetFloat(move_side_z, Length(move) * std::cos(angle));
}

}  // namespace vornly::QuarrowEngine
