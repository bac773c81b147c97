/*
 * Watches the particles after each frame and plays sounds at their birth and death.
 */
#include "app/puzzle/particle_system_sound.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace vornly::DDP {

void ParticleSystemSound::OnLateFrame() {
  for (const ParticleSystem::Particle& rocket : object().Get<ParticleSystem>()->particles()) {
    // Younger than one frame means newly launched; less than one frame left means it ends now.
    if (rocket.age < Time::Delta()) Play(shoot);
    if (rocket.lifetime - rocket.age >= Time::Delta()) continue;
    Exploded(rocket.position);
    // Without an explosion clip the crackle is skipped too, though listeners have been told.
    if (explosion.clips.empty()) continue;
    Play(explosion);
    // The defaults crackle after 0.25, 0.35 and 0.45 seconds.
    for (int i = 0; i < _crackleMultiplier; ++i)
      Schedule("Crackle", _crackleDelay + 0.1f * i, [this] { Play(crackle); });
  }
}

void ParticleSystemSound::Play(const Sounds& sounds) {
  if (sounds.clips.empty()) return;
  const float volume = random_.Range(sounds.volume_min, sounds.volume_max);
  AudioSet->PlayOnce(random_.Pick(sounds.clips), volume);
}

}  // namespace vornly::DDP
