/*
 * Flies a shot forward, optionally easing from a launch direction into its aim, until it damages a
 * target or its time runs out.
 */
#include "craft/player/projectile.h"

#include "craft/core/the_audio.h"
#include "craft/player/player_character.h"
#include "craft/world/objects/destructible.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {

void Projectile::SetInitialCurve(Vec3 direction, float dist) {
  curve_dir = direction;
  curve_dist = dist * 1.25f;
}

void Projectile::OnStart() { TheAudio::SFX("projectile", shoot_sound); }

void Projectile::OnFrame() {
  // With dist 4 the curve spans 5 units, so at speed 10 it lasts 0.5 s and at 0.25 s the heading
  // is halfway. Gravity starts only afterwards.
  const bool curves = curve_dist > 0.01f && timer * speed < curve_dist;
  const Vec3 heading = curves ? Lerp(curve_dir, dir, timer * speed / curve_dist) : dir;
  object().Move(heading * speed * Time::Delta());
  if (!curves) dir.y -= gravity * Time::Delta();
  object().SetRotation(LookRotation(curves ? heading : dir));
  timer += Time::Delta();
  if (timer > duration) object().Destroy();
}

void Projectile::OnTriggerEnter(Collider& other) {
  Destructible* target = other.object().Get<Destructible>();
  if (!enabled() || !target || target->attack_melee_only) return;
  target->TakeDamage(shooter.get(), damage);
  // One shot hits once, even when it enters two things in the same step.
  SetEnabled(false);
  object().Destroy();
}

}  // namespace vornly::QuarrowEngine
