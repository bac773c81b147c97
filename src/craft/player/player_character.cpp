/*
 * Ties the player's parts together and turns input into orders. Creation looks up the parts on the
 * same object, and start subscribes to the mouse and pause events. Each frame then stores the
 * position, checks whether a walk has arrived, drops an attack target that is no longer valid, and
 * reads the keys last. Clicks come in through events instead, and set a destination that later
 * frames carry out. Combat, attributes, crafting and inventory are used without a test, while the
 * movement parts may be absent.
 */
#include "craft/player/player_character.h"

#include "craft/core/save/player_data.h"
#include "craft/core/the_game.h"
#include "craft/player/parts/player_character_anim.h"
#include "craft/player/parts/player_character_attribute.h"
#include "craft/player/parts/player_character_climb.h"
#include "craft/player/parts/player_character_combat.h"
#include "craft/player/parts/player_character_craft.h"
#include "craft/player/parts/player_character_inventory.h"
#include "craft/player/parts/player_character_jump.h"
#include "craft/player/parts/player_character_ride.h"
#include "craft/player/parts/player_character_swim.h"
#include "craft/player/player_controls.h"
#include "craft/player/player_controls_mouse.h"
#include "craft/ui/player_ui.h"
#include "craft/ui/slots/key_controls_ui.h"
#include "craft/ui/the_ui.h"
#include "craft/world/creatures/animal_ride.h"
#include "craft/world/selectable.h"

namespace vornly::QuarrowEngine {
namespace {

// The created player with the lowest number, kept up to date by OnCreate.
Ref<PlayerCharacter> player_first;

}  // namespace

PlayerCharacter* PlayerCharacter::Get(int player_id) {
  return GetAll().Find([player_id](const PlayerCharacter& player) { return player.player_id == player_id; });
}

PlayerCharacter* PlayerCharacter::GetFirst() { return player_first; }

PlayerCharacterAttribute* PlayerCharacter::Attributes() const { return character_attr; }
PlayerCharacterCombat* PlayerCharacter::Combat() const { return character_combat; }
PlayerCharacterCraft* PlayerCharacter::Crafting() const { return character_craft; }
PlayerCharacterInventory* PlayerCharacter::Inventory() const { return character_inventory; }
PlayerCharacterAnim* PlayerCharacter::Animation() const { return character_anim; }
PlayerCharacterClimb* PlayerCharacter::Climbing() const { return character_climb; }
PlayerCharacterJump* PlayerCharacter::Jumping() const { return character_jump; }
PlayerCharacterRide* PlayerCharacter::Riding() const { return character_ride; }
PlayerCharacterSwim* PlayerCharacter::Swimming() const { return character_swim; }
const PlayerControls& PlayerCharacter::Controls() const { return *Ref(PlayerControls::Get(player_id)); }

PlayerCharacterData& PlayerCharacter::Data() const { return PlayerCharacterData::Get(player_id); }
InventoryData& PlayerCharacter::GetInventoryData() const { return character_inventory->GetInventoryData(); }
InventoryData& PlayerCharacter::EquipData() const { return character_inventory->EquipData(); }

// The part is tested first because it may be absent; a character without it reports false. The
// next three work the same way.
bool PlayerCharacter::IsJumping() const { return character_jump && character_jump->IsJumping(); }
bool PlayerCharacter::IsSwimming() const { return character_swim && character_swim->IsSwimming(); }
bool PlayerCharacter::IsRiding() const { return character_ride && character_ride->IsRiding(); }
bool PlayerCharacter::IsClimbing() const { return character_climb && character_climb->IsClimbing(); }
bool PlayerCharacter::IsDead() const { return character_combat->IsDead(); }
bool PlayerCharacter::IsPlaying() const { return !TheGame::Paused() && !IsDead(); }
void PlayerCharacter::Kill() { character_combat->Kill(); }

bool PlayerCharacter::IsControlsEnabled() const {
  // A missing UI counts as no panel open.
  return controls_enabled && !(TheUI::Get() && TheUI::Get()->IsFullPanelOpened());
}

bool PlayerCharacter::IsMoving() const {
  if (IsRiding() && character_ride->GetAnimal()) return character_ride->GetAnimal()->IsMoving();
  if (IsClimbing()) return character_climb->IsMoving();
  // Height is left out, so falling alone is not moving. With a speed of 4 and a threshold of 0.15,
  // the player moves above 0.6.
  return Length(Flattened(move)) > GetMoveSpeed() * moving_threshold;
}

Vec3 PlayerCharacter::GetPosition() const {
  const AnimalRide* mount = IsRiding() ? character_ride->GetAnimal() : nullptr;
  return (mount ? mount->object() : object()).position();
}

float PlayerCharacter::GetMoveSpeed() const {
  // The bonus is a share on top of 1: a total of 0.5 makes a speed of 4 into 6, before the
  // attribute multiplier. In water, the swim speed takes the place of the walking speed but gets
  // the same factors.
  const float boost = 1 + character_attr->GetBonusEffectTotal(BonusType::SpeedBoost);
  return boost * (IsSwimming() ? character_swim->swim_speed : move_speed) * character_attr->GetSpeedMult();
}

bool PlayerCharacter::IsNearGroup(const GroupData* group) const {
  // Only the nearest member of the group is tested, against its own use range; the 999 merely
  // bounds the search.
  const Selectable* nearest = Selectable::GetNearestGroup(group, object().position(), 999);
  return nearest && nearest->IsInUseRange(object().position());
}

void PlayerCharacter::OnCreate() {
  // Creation order does not matter: players 2, 0 and 1 leave player 0 here. On equal numbers the
  // earlier one stays.
  if (!player_first || player_id < player_first->player_id) player_first = this;
  Listed::OnCreate();
  rigid = object().Get<RigidBody>();
  collide = object().GetInChildren<CapsuleCollider>();
  character_attr = object().Get<PlayerCharacterAttribute>();
  character_combat = object().Get<PlayerCharacterCombat>();
  character_craft = object().Get<PlayerCharacterCraft>();
  character_inventory = object().Get<PlayerCharacterInventory>();
  character_anim = object().Get<PlayerCharacterAnim>();
  character_climb = object().Get<PlayerCharacterClimb>();
  character_jump = object().Get<PlayerCharacterJump>();
  character_ride = object().Get<PlayerCharacterRide>();
  character_swim = object().Get<PlayerCharacterSwim>();
  facing = object().forward();
  prev_pos = object().position();
  // Starts out falling at full speed, 20 downwards by default.
  fall_vect = -kUp * fall_speed;
}

void PlayerCharacter::OnStart() {
  if (player_id < 0)
    Log::Error("Player ID should be 0 or more: -1 is reserved to indicate neutral (no player)");
  PlayerControlsMouse& mouse = *Ref(PlayerControlsMouse::Get());
  mouse.onClickFloor.Add(this, &PlayerCharacter::OnClickFloor);
  mouse.onClickObject.Add(this, &PlayerCharacter::OnClickObject);
  mouse.onRelease.Add(this, [this](Vec3 pos) {
    if (IsPlaying()) character_craft->TryBuildAt(pos);
  });
  TheGame::Get()->onPause.Add(this, [this](bool paused) {
    // The frame update does nothing during a pause, so the last velocity is cleared here to keep
    // the body from carrying it on.
    if (paused) rigid->SetVelocity(kZero);
  });
}

void PlayerCharacter::OnFrame() {
  if (!IsPlaying()) return;
  // While riding this is the mount's position, so that is what the data holds.
  Data().position = GetPosition();
  // A running action holds the arrival back; the destination stays set and is tested again once
  // the action ends.
  if (auto_move.active && !is_action) Arrive();
  // Checked every frame, because a target can stop being valid while the player is still on the
  // way.
  if (!character_combat->CanAttack(auto_move.attack)) auto_move.attack = nullptr;
  if (IsControlsEnabled()) ReadKeys();
}

void PlayerCharacter::ReadKeys() {
  const PlayerControls& keys = Controls();
  // With a game pad, the same buttons also drive a focused key panel, so the character ignores
  // them then.
  if (!is_action && !(keys.IsGamePad() && KeyControlsUI::IsPanelFocus())) {
    if (keys.IsPressAction())
      character_craft->CanBuild() ? character_craft->StartCraftBuilding() : InteractWithNearest();
    if (keys.IsPressAttack() && character_combat->can_attack) AttackNearest();
    if (keys.IsPressJump() && character_jump) character_jump->Jump();
  }
  // Stands outside the block above, so a game pad can confirm a building even while a panel has
  // the focus.
  if (keys.IsPressUISelect() && !is_action && character_craft->CanBuild())
    character_craft->StartCraftBuilding();
}

void PlayerCharacter::OnClickFloor(Vec3 pos) {
  if (!controls_enabled || !IsPlaying()) return;
  // Only an action with a progress bar can be cancelled; others run on while the new destination
  // is set.
  if (can_cancel_action) CancelAction();
  // A building already placed by a click is given up when the player clicks elsewhere. If build
  // mode is still on after that, the click belongs to the placing and must not start a walk.
  if (character_craft->ClickedBuild()) character_craft->CancelCrafting();
  if (character_craft->IsBuildMode()) return;
  MoveTo(pos);
  const PlayerUI* hud = PlayerUI::Get(player_id);
  if (!hud) return;
  // Set after MoveTo, which clears the drop. The selected slot is remembered now and dropped on
  // arrival, even if the selection changes on the way.
  auto_move.drop = hud->GetSelectedSlotIndex();
  auto_move.drop_inventory = hud->GetSelectedSlotInventory();
}

void PlayerCharacter::OnClickObject(Selectable* selectable, Vec3 pos) {
  if (!controls_enabled || !IsPlaying() || !selectable) return;
  // While building, an object under the cursor is just a place, so the click is handled as one on
  // the floor.
  if (character_craft->IsBuildMode()) return OnClickFloor(pos);
  if (can_cancel_action) CancelAction();
  selectable->Select();
  Destructible* target = selectable->GetDestructible();
  // Both choices first walk to the object; the attack or the use follows from later frames.
  character_combat->CanAutoAttack(target) ? Attack(target) : InteractWith(selectable, pos);
}

}  // namespace vornly::QuarrowEngine
