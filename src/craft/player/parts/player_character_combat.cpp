/*
 * Handles both sides of a fight: the player's attacks and the blows the player takes. OnFrame
 * watches the auto-attack target and starts a routine when it is in reach and the cooldown is
 * over; the routine then waits through the windup, strikes one or more times and waits through the
 * windout. The character's action flag is held for that whole time, which keeps a second attack
 * from starting. Damage taken only lowers health here, and dying is a separate step that runs
 * once.
 */
#include "craft/player/parts/player_character_combat.h"

#include "craft/core/save/player_data.h"
#include "craft/core/the_audio.h"
#include "craft/player/parts/player_character_attribute.h"
#include "craft/player/parts/player_character_inventory.h"
#include "craft/player/projectile.h"
#include "craft/player/the_camera.h"
#include "craft/world/objects/destructible.h"
#include "craft/world/selectable.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr float kAimDistance = 10;

}  // namespace

const ItemData* PlayerCharacterCombat::Weapon() const {
  return character->EquipData().GetEquippedWeaponData();
}

// With no target the weapon counts as it is, which is what a free shot needs. Against a target it
// cannot hit the result is null, meaning bare hands.
const ItemData* PlayerCharacterCombat::WeaponAgainst(const Destructible* target) const {
  return !target || CanWeaponHitTarget(target) ? Weapon() : nullptr;
}

bool PlayerCharacterCombat::CanAttack(const Destructible* target) const {
  if (!can_attack || !target || !target->CanBeAttacked()) return false;
  // A required item decides alone: with it equipped even an ally can be attacked, and without it
  // nobody can.
  return target->required_item ? character->EquipData().HasItemInGroup(target->required_item, 1)
                               : target->attack_group != AttackGroup::Ally;
}

// Stricter than CanAttack: a target that is neither an enemy nor tied to an item is attacked
// unasked only if it offers no automatic interaction.
bool PlayerCharacterCombat::CanAutoAttack(const Destructible* target) const {
  return CanAttack(target) && (target->required_item || target->attack_group == AttackGroup::Enemy ||
                               !target->GetSelectable()->CanAutoInteract());
}

bool PlayerCharacterCombat::HasRangedProjectile() const {
  return HasRangedWeapon() && character->GetInventoryData().HasItemInGroup(Weapon()->projectile_group, 1);
}

bool PlayerCharacterCombat::CanWeaponAttackRanged(const Destructible* target) const {
  return target && target->CanAttackRanged() && HasRangedProjectile();
}

bool PlayerCharacterCombat::CanWeaponHitTarget(const Destructible* target) const {
  // A melee weapon passes for any target, while a ranged one also needs ammunition and a target
  // that allows ranged attacks.
  return Weapon() && (Weapon()->IsMeleeWeapon() || CanWeaponAttackRanged(target));
}

float PlayerCharacterCombat::GetTargetAttackRange(const Destructible* target) const {
  return GetAttackRange(target) + target->hit_range;
}

bool PlayerCharacterCombat::IsAttackTargetInRange(const Destructible* target) const {
  return target && Distance(object().position(), target->object().position()) < GetTargetAttackRange(target);
}

int PlayerCharacterCombat::GetAttackDamage(const Destructible* target) const {
  const int damage = CanWeaponHitTarget(target) ? Weapon()->damage : hand_damage;
  // The boost is a fraction on top: 10 damage with a boost of 0.5 gives 15.
  return RoundToInt((1 + character->Attributes()->GetBonusEffectTotal(BonusType::AttackBoost)) * damage);
}

int PlayerCharacterCombat::GetArmor() const {
  int armor = base_armor;
  for (const auto& [slot, stack] : character->EquipData().items)
    armor += stack.GetItem() ? stack.GetItem()->armor : 0;
  // The boost is a share of the summed armor, so 10 with 0.2 gives 12. The clamp keeps an extreme
  // product within what an int can hold.
  return armor +
         RoundToInt(std::clamp(character->Attributes()->GetBonusEffectTotal(BonusType::ArmorBoost) * armor,
                               -1e6f, 1e6f));
}

float PlayerCharacterCombat::GetAttackCooldown() const {
  // Divided, so a weaker multiplier means a longer wait: 1 second at 0.5 becomes 2. GetAttackMult
  // is at least 0.01, so this never divides by zero.
  return (Weapon() ? Weapon()->attack_cooldown : attack_cooldown) / character->Attributes()->GetAttackMult();
}

float PlayerCharacterCombat::GetAttackAnimSpeed() const {
  // A weapon with no speed set, or nearly none, plays at 1, which also keeps the windup and
  // windout divisions sound.
  const float own = Weapon() && Weapon()->attack_anim_speed > 0.01f ? Weapon()->attack_anim_speed : 1;
  return own * character->Attributes()->GetAttackMult();
}

float PlayerCharacterCombat::GetAttackWindup() const {
  const EquipItem* mesh = character->Inventory()->GetEquippedWeaponMesh();
  // Shortened by the same speed as the animation, so the strike stays in step with it: 0.7 seconds
  // at speed 2 becomes 0.35.
  return (mesh && mesh->override_timing ? mesh->attack_windup : attack_windup) / GetAttackAnimSpeed();
}

float PlayerCharacterCombat::GetAttackWindout() const {
  const EquipItem* mesh = character->Inventory()->GetEquippedWeaponMesh();
  return (mesh && mesh->override_timing ? mesh->attack_windout : attack_windout) / GetAttackAnimSpeed();
}

int PlayerCharacterCombat::GetAttackStrikes(const Destructible* target) const {
  const ItemData* weapon = WeaponAgainst(target);
  // At least one strike, for bare hands and for weapons that leave the number at 0.
  return std::max(weapon ? weapon->strike_per_attack : 0, 1);
}

float PlayerCharacterCombat::GetAttackStikesInterval(const Destructible* target) const {
  const ItemData* weapon = WeaponAgainst(target);
  return std::max(weapon ? weapon->strike_interval : 0, 0.01f);
}

Vec3 PlayerCharacterCombat::GetProjectileSpawnPos() const {
  const ItemData* weapon = Weapon();
  const EquipAttach* hand =
      weapon ? character->Inventory()->GetEquipAttachment(weapon->equip_slot, weapon->equip_side) : nullptr;
  // Without a hand place the shot starts one unit above the character's position, not at its feet.
  return hand ? hand->object().position() : object().position() + kUp;
}

void PlayerCharacterCombat::OnFrame() {
  // The cooldown stands still while the character is busy with any action.
  if (!character->IsPlaying() || character->IsDoingAction()) return;
  attack_timer += Time::Delta();
  Destructible* target = character->GetAutoAttackTarget();
  if (!IsAttackTargetInRange(target)) return;
  character->FaceTorward(target->object().position());
  // In range the walk is held even while the cooldown runs, so the character stands and waits
  // instead of pushing into the target.
  character->PauseAutoMove();
  if (attack_timer > GetAttackCooldown()) DoAttack(target);
}

void PlayerCharacterCombat::DoAttack(Destructible* target) {
  if (!character->IsDoingAction()) attack_routine = StartRoutine(RunAttack(target, true));
}

void PlayerCharacterCombat::DoAttackNoTarget() {
  // Only ranged weapons can attack without a target; a melee swing at nothing is not started.
  if (!character->IsDoingAction() && HasRangedWeapon())
    attack_routine = StartRoutine(RunAttack(nullptr, false));
}

Routine PlayerCharacterCombat::RunAttack(Ref<Destructible> target, bool aimed) {
  attack_timer = -10;
  character->SetDoingAction(true);
  is_attacking = true;
  // Settled before the windup and kept for all strikes, so the animation and the strikes agree
  // even if the ammunition runs out.
  const bool ranged = !aimed || CanWeaponAttackRanged(target);
  onAttack(target, ranged);
  if (target) character->FaceTorward(target->object().position());
  if (!aimed && TheCamera::Get()->IsFreeRotation()) {
    character->FaceTorward(object().position() + TheCamera::Get()->GetFacingFront());
  }
  co_await Seconds(GetAttackWindup());

  const float interval = GetAttackStikesInterval(target);
  const int strikes = GetAttackStrikes(target);
  // Wear is charged once per attack, however many strikes follow.
  character->Inventory()->UpdateAllEquippedItemsDurability(true, -1);
  for (int strike = 0; strike < strikes; ++strike) {
    aimed ? Strike(target, ranged) : ShootAhead();
    co_await Seconds(interval);
  }

  // The cooldown counts from the last strike, but moves on only after the windout, when the action
  // flag is cleared.
  attack_timer = 0;
  co_await Seconds(GetAttackWindout());
  character->SetDoingAction(false);
  is_attacking = false;
}

void PlayerCharacterCombat::Strike(Destructible* target, bool ranged) {
  if (ranged) {
    // Asked again for each strike, because every shot uses up ammunition and a volley may outlast
    // it.
    if (CanWeaponAttackRanged(target)) Shoot(Normalized(target->GetCenter() - GetProjectileSpawnPos()));
  } else if (IsAttackTargetInRange(target)) {
    target->TakeDamage(character.get(), GetAttackDamage(target));
    onAttackHit(target);
  }
}

void PlayerCharacterCombat::ShootAhead() {
  const TheCamera& camera = *TheCamera::Get();
  Projectile* shot = Shoot(camera.IsFreeRotation() ? camera.GetFacingDir() : object().forward());
  // With a free camera the shot also gets the direction to the point aimed at, 10 units out, since
  // hand and camera look from different places.
  if (shot && camera.IsFreeRotation())
    shot->SetInitialCurve(camera.GetAimDir(character, kAimDistance), kAimDistance);
}

Projectile* PlayerCharacterCombat::Shoot(Vec3 direction) {
  const ItemData* weapon = HasRangedWeapon() ? Weapon() : nullptr;
  const auto stack =
      weapon ? character->Inventory()->GetFirstItemInGroup(weapon->projectile_group) : std::nullopt;
  const ItemData* ammo = stack ? stack->GetItem() : nullptr;
  // Everything is checked before UseItem, so a shot that cannot be made costs no ammunition.
  // Callers must expect null.
  if (!ammo || !ammo->projectile_prefab) return nullptr;
  const Vec3 origin = GetProjectileSpawnPos();
  character->Inventory()->UseItem(ammo, 1);
  auto& shot = ammo->projectile_prefab.Instantiate(origin, LookRotation(direction)).GetOrAdd<Projectile>();
  shot.shooter = character;
  shot.dir = direction;
  shot.damage = weapon->damage;
  return &shot;
}

void PlayerCharacterCombat::CancelAttack() {
  // Does nothing unless an attack is running, so another kind of action keeps its flag.
  if (!std::exchange(is_attacking, false)) return;
  attack_timer = 0;
  // The stopped routine never reaches its own last lines, so the flag is cleared here; otherwise
  // the character would stay busy.
  character->SetDoingAction(false);
  character->StopAutoMove();
  StopRoutine(attack_routine);
}

void PlayerCharacterCombat::TakeDamage(int damage) {
  PlayerCharacterAttribute& needs = *character->Attributes();
  const float shield = needs.GetBonusEffectTotal(BonusType::Invulnerable);
  // Above a half the shield blocks everything; up to there it takes off a share.
  if (is_dead || shield > 0.5f) return;
  // Armor never absorbs a blow entirely. With 10 damage, 3 armor and a shield of 0.3, the blow is
  // 7, the shield takes 2 and 5 health are lost.
  const float blow = std::max(damage - GetArmor(), 1);
  const float taken = blow - RoundToInt(shield * blow);
  if (taken < 1) return;

  needs.AddAttribute(AttributeType::Health, -taken);
  character->Inventory()->UpdateAllEquippedItemsDurability(false, -1);
  character->StopSleep();
  TheCamera::Get()->Shake(2, 0.5f);
  TheAudio::SFX("player", hit_sound);
  SpawnEffect(hit_fx, object().position());
  onDamaged();
}

void PlayerCharacterCombat::Kill() {
  // The flag is set first, so a repeated call ends here and the sound, effect and event come once.
  if (std::exchange(is_dead, true)) return;
  // The dead finish nothing that they had begun.
  CancelAttack();
  character->CancelAction();
  character->StopSleep();
  character->StopMove();
  TheAudio::SFX("player", death_sound);
  SpawnEffect(death_fx, object().position());
  onDeath();
}

int PlayerCharacterCombat::CountTotalKilled(const CraftData* recipe) const {
  return recipe ? character->Data().GetKillCount(recipe->id) : 0;
}

void PlayerCharacterCombat::ResetKillCount(const CraftData* recipe) {
  if (recipe) character->Data().ResetKillCount(recipe->id);
}

void PlayerCharacterCombat::ResetKillCount() { character->Data().ResetKillCount(); }

}  // namespace vornly::QuarrowEngine
