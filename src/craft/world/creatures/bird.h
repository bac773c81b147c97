#pragma once

#include "craft/world/creatures/creature_brain.h"

namespace vornly::QuarrowEngine {

enum class BirdState { Sit = 0, Fly = 2, FlyDown = 4, Alerted = 5, Dead = 10 };

/// Sits, flies off when disturbed or bored, and comes down again near its home. Its `Character` needs a
/// `fall_speed` of 0. The sitting model's animator has the trigger "Death". Times are seconds.
class Bird : public CreatureBrain {
 public:
  float wander_radius = 10;
  float fly_duration = 20;
  float sit_duration = 20;
  float detect_range = 5;
  float detect_angle = 360;
  float detect_360_range = 1;
  float reaction_time = 0.2f;
  Ref<Object> sit_model, fly_model;

  BirdState state() const { return state_; }
  void FlyAway();
  /// Starts down, when it finds ground.
  void StopFly();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void Enter(BirdState state);
  bool DetectThreat() const;

  BirdState state_ = BirdState::Sit;
  float state_timer_ = 99;
  bool stays_on_ = false;
  SlowTimer update_timer_{0.1f};
};

}  // namespace vornly::QuarrowEngine
