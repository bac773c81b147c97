#pragma once

#include "craft/world/creatures/creature_brain.h"

namespace vornly::QuarrowEngine {

/// Lets a player ride the creature, and turns the rider's input into orders.
class AnimalRide : public Listed<AnimalRide, CreatureBrain> {
 public:
  float ride_speed = 5;
  Ref<Object> ride_root;  // where the rider sits
  bool use_navmesh = true;

  /// For the player's riding part.
  void SetRider(PlayerCharacter* player);
  void StopRide();
  /// Asks the rider to get off.
  void RemoveRider();

  Vec3 GetRideRoot() const { return ride_root ? ride_root->position() : GetPosition(); }
  Vec3 GetMove() const { return character_->GetMove(); }
  Vec3 GetFacing() const { return character_->GetFacing(); }

 private:
  void OnStart() override;
  void OnFrame() override;

  void SetGait(bool moving);

  Ref<PlayerCharacter> rider_;
  bool is_ridden_ = false;
  float regular_speed_ = 0;
  bool default_avoid_ = false, default_navmesh_ = false;
};

}  // namespace vornly::QuarrowEngine
