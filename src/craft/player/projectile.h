#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/contact_listener.h"

namespace vornly::QuarrowEngine {

class PlayerCharacter;

/// A shot in flight. It passes through everything but what can be hurt from afar.
class Projectile : public Component, public ContactListener {
 public:
  int damage = 1;
  float speed = 10;
  float duration = 10;
  float gravity = 0.2f;
  Asset<AudioClip> shoot_sound;

  Vec3 dir{};
  Ref<PlayerCharacter> shooter;

  /// It sets out along `direction`, and bends into `dir` over about `dist`.
  void SetInitialCurve(Vec3 direction, float dist);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  Vec3 curve_dir{};
  float curve_dist = 0;
  float timer = 0;
};

}  // namespace vornly::QuarrowEngine
