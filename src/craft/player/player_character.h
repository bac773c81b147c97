#pragma once

#include <functional>

#include "craft/player/auto_move.h"
#include "craft/world/world_script.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace vornly::QuarrowEngine {

class ActionSleep;
class ItemProvider;
class PlayerCharacterAnim;
class PlayerCharacterAttribute;
class PlayerCharacterClimb;
class PlayerCharacterCombat;
class PlayerCharacterCraft;
class PlayerCharacterInventory;
class PlayerCharacterJump;
class PlayerCharacterRide;
class PlayerCharacterSwim;
class PlayerControls;
struct GroupData;
struct InventoryData;
struct PlayerCharacterData;

/// The player's body and the hub of its parts: it walks by hand or by itself, uses what it arrives at, and
/// runs the timed actions of the world.
class PlayerCharacter : public Listed<PlayerCharacter, Component> {
 public:
  int player_id = 0;  // -1 means no player everywhere
  float move_speed = 4;
  float move_accel = 8;
  float rotate_speed = 180;
  float fall_speed = 20;
  float fall_gravity = 40;
  float slope_angle_max = 45;
  float moving_threshold = 0.15f;  // as a share of its speed
  float ground_detect_dist = 0.1f;
  LayerMask ground_layer = kAllLayers;
  bool use_navmesh = false;

  /// An animation's name and its duration.
  Event<const std::string&, float> onTriggerAnim;

  static PlayerCharacter* Get(int player_id);
  /// The one with the lowest number.
  static PlayerCharacter* GetFirst();

  // Its parts. Those after the inventory may be absent.

  PlayerCharacterAttribute* Attributes() const;
  PlayerCharacterCombat* Combat() const;
  PlayerCharacterCraft* Crafting() const;
  PlayerCharacterInventory* Inventory() const;
  PlayerCharacterAnim* Animation() const;
  PlayerCharacterClimb* Climbing() const;
  PlayerCharacterJump* Jumping() const;
  PlayerCharacterRide* Riding() const;
  PlayerCharacterSwim* Swimming() const;
  const PlayerControls& Controls() const;

  PlayerCharacterData& Data() const;
  InventoryData& GetInventoryData() const;
  InventoryData& EquipData() const;

  // Walking by itself.

  void MoveTo(Vec3 pos);
  /// Changes where it is going, without asking for a new path.
  void UpdateMoveTo(Vec3 pos);
  void InteractWith(Selectable* selectable, Vec3 pos);
  void InteractWithNearest();
  void Attack(Destructible* target);
  void AttackNearest();
  void AttackRanged();
  void StopAutoMove();
  void StopMove();
  void PauseAutoMove() { auto_move.active = false; }
  void ResumeAutoMove();

  bool IsAutoMove() const { return auto_move.active; }
  Vec3 GetAutoMoveTarget() const { return auto_move.target; }
  /// What it is following, if that can move.
  Object* GetAutoTarget() const;
  Selectable* GetAutoSelectTarget() const;
  Destructible* GetAutoAttackTarget() const;
  InventoryData* GetAutoDropInventory() const { return auto_move.drop_inventory; }

  // The body.

  void FaceTorward(Vec3 pos);
  void SetFallVect(Vec3 velocity) { fall_vect = velocity; }
  void EnableControls() { controls_enabled = true; }
  void DisableControls();
  void EnableMovement() { movement_enabled = true; }
  void DisableMovement();
  void EnableCollider() { collide->SetEnabled(true); }
  void DisableCollider() { collide->SetEnabled(false); }

  /// Its mount's while it rides.
  Vec3 GetPosition() const;
  Vec3 GetFacing() const { return facing; }
  Vec3 GetMove() const { return move; }
  Vec3 GetMoveNormalized() const { return ClampLength(move / GetMoveSpeed(), 1); }
  float GetMoveSpeed() const;
  Vec3 GetColliderCenter() const;
  float GetColliderHeightRadius() const { return ground_detect_dist + HalfHeight(); }
  float GetColliderRadius() const;

  bool IsControlsEnabled() const;
  bool IsMovementEnabled() const { return movement_enabled && !is_action && !IsRiding() && !IsClimbing(); }
  bool IsMoving() const;
  bool IsGrounded() const { return is_grounded; }
  bool IsFronted() const { return is_fronted; }
  bool IsJumping() const;
  bool IsSwimming() const;
  bool IsRiding() const;
  bool IsClimbing() const;
  bool IsDead() const;
  /// Alive, in a game that is not paused: its parts do nothing otherwise.
  bool IsPlaying() const;
  bool IsNearGroup(const GroupData* group) const;
  void Kill();

  // Timed actions. They wait on the engine's clock, so they go on while the game is paused.

  void TriggerAnim(const std::string& anim, Vec3 face_at, float duration = 0);
  /// Ignored, callback and all, while another action runs.
  void TriggerAction(float duration, std::function<void()> callback = {});
  /// The same with a progress bar; moving or tapping cancels it.
  void TriggerProgressAction(float duration, std::function<void()> callback = {});
  void CancelAction();
  void SetDoingAction(bool doing);
  bool IsDoingAction() const { return is_action; }
  /// A bar over its head that removes itself; none for a wait too short to see.
  Object* ShowProgress(float duration);

  void Sleep(const ActionSleep* bed);
  void StopSleep();
  bool IsSleeping() const { return sleep_target != nullptr; }
  const ActionSleep* GetSleepTarget() const { return sleep_target; }
  void FishItem(ItemProvider* source, int quantity);
  bool IsFishing() const { return is_fishing; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void OnClickFloor(Vec3 pos);
  void OnClickObject(Selectable* selectable, Vec3 pos);
  void ReadKeys();

  void FollowAutoTarget();
  void Arrive();

  void SenseSurroundings();
  Vec3 WantedVelocity();
  Vec3 ManualDirection() const;
  void YieldToInput();
  float HalfHeight() const;

  Routine RunAction(float duration, std::function<void()> callback);
  Routine Fish(Ref<ItemProvider> source, int quantity);

  Ref<RigidBody> rigid;
  Ref<CapsuleCollider> collide;
  Ref<PlayerCharacterAttribute> character_attr;
  Ref<PlayerCharacterCombat> character_combat;
  Ref<PlayerCharacterCraft> character_craft;
  Ref<PlayerCharacterInventory> character_inventory;
  Ref<PlayerCharacterAnim> character_anim;
  Ref<PlayerCharacterClimb> character_climb;
  Ref<PlayerCharacterJump> character_jump;
  Ref<PlayerCharacterRide> character_ride;
  Ref<PlayerCharacterSwim> character_swim;

  AutoMove auto_move;
  Vec3 move{}, facing = kForward, fall_vect{}, ground_normal = kUp;
  Vec3 move_average{}, prev_pos{};  // tell when it is stuck
  bool controls_enabled = true, movement_enabled = true;
  bool is_grounded = false, is_fronted = false;

  RoutineId action_routine = 0;
  Ref<Object> action_progress;
  const ActionSleep* sleep_target = nullptr;
  bool is_action = false, can_cancel_action = false, is_fishing = false;
};

}  // namespace vornly::QuarrowEngine
