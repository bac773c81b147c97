#pragma once

#include "craft/core/chance.h"
#include "craft/world/creatures/steering.h"
#include "craft/world/objects/s_object.h"
#include "engine/physics/rigid_body.h"

namespace vornly::QuarrowEngine {

/// The legs and teeth of a creature. It has no will of its own: an `AnimalWild`, a `Bird`, a `Pet` or a rider
/// gives it orders. It needs a `Destructible` and a collider; it sets up its own body.
class Character : public Kind<Character, CharacterData> {
 public:
  bool move_enabled = true;
  float move_speed = 2;  // below 1 it takes itself for stuck
  float rotate_speed = 250;
  float moving_threshold = 0.15f;
  bool avoid_obstacles = true;
  bool use_navmesh = false;

  float fall_speed = 20;  // 0 for what flies
  float slope_angle_max = 45;
  float ground_detect_dist = 0.1f;
  LayerMask ground_layer = kAllLayers;
  float ground_refresh_rate = 0.2f;

  bool attack_enabled = true;
  int attack_damage = 10;
  float attack_range = 1;
  float attack_cooldown = 3;
  float attack_windup = 0.5f;
  float attack_duration = 1;
  Asset<AudioClip> attack_audio;
  float follow_distance = 3;

  Event<> onAttack, onDamaged, onDeath;

  static Character* CreateBuildMode(const CharacterData* data, Vec3 pos);
  static Character* Create(const CharacterData* data, Vec3 pos, Quat rot = Euler(0, 180, 0));
  static Character* Spawn(const std::string& uid, Object* parent = nullptr);
  TrainedCharacterData* SaveData() const { return PlayerData::Get().GetCharacter(GetUID()); }
  /// Gives one that its scene placed a record and a new uid, so that it can leave the scene.
  void Adopt();

  void MoveTo(Vec3 pos);
  /// These two go straight, with no path and around nothing.
  void DirectMoveTo(Vec3 pos);
  void DirectMoveToward(Vec3 dir);
  void Follow(Object* target);
  void Escape(Object* target);
  void Attack(PlayerCharacter* target);
  void Attack(Destructible* target);
  void Stop();
  /// Keeps its target.
  void StopMove();
  void FaceTorward(Vec3 pos);

  bool IsMoving() const { return is_moving_ && Length(Flattened(moving_)) > moving_threshold; }
  bool IsTryMoving() const { return is_moving_; }
  bool IsStuck() const { return is_stuck_; }
  bool IsGrounded() const { return is_grounded_; }
  bool HasReachedMoveTarget() const { return Distance(GetPosition(), move_target_) < 2 * moving_threshold; }
  bool HasAttackTarget() const;
  /// Its target is within reach.
  bool IsAttacking() const;
  float GetAttackTargetHitRange() const;
  Vec3 GetMove() const { return moving_; }
  Vec3 GetFacing() const { return facing_; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnBuild() override;
  void OnDeath();

  enum class Way { Planned, Direct, Away };
  void Order(Vec3 destination, Way way);
  void SetTarget(Object* target, Destructible* attack_target = nullptr,
                 PlayerCharacter* attack_player = nullptr);
  void UpdateFollow();
  void UpdateAttack();
  void Strike();

  void DetectGround();
  Vec3 FindSteeringPoint();
  Vec3 FindWantedVelocity() const;

  Ref<RigidBody> rigid_;
  Vec3 bounds_extent_ = kZero, bounds_center_offset_ = kZero;

  Ref<Object> target_;  // what it follows, flees or attacks
  Ref<Destructible> attack_target_;
  Ref<PlayerCharacter> attack_player_;
  Vec3 move_target_ = kZero;
  Vec3 move_target_avoid_ = kZero;  // where it heads for now
  Way way_ = Way::Planned;
  PathFollower path_;
  Feelers feelers_;

  Vec3 moving_ = kZero, facing_ = kForward;
  Vec3 move_average_ = kZero, prev_pos_ = kZero;
  Vec3 ground_normal_ = kUp;
  float move_timer_ = 0, attack_timer_ = 0;
  SlowTimer ground_timer_{0.02f};
  bool is_moving_ = false, is_stuck_ = false, is_grounded_ = false;
  bool is_attacking_ = false, attack_hit_ = false;
};

}  // namespace vornly::QuarrowEngine
