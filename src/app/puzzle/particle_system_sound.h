#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/render/particle_system.h"

namespace vornly::DDP {

/// Gives each particle of the system beside it the sounds of a rocket: its launch, its bang and the crackle.
class ParticleSystemSound : public Component {
 public:
  struct Sounds {
    std::vector<Asset<AudioClip>> clips;
    float volume_min = 0.25f, volume_max = 0.75f;
  };

  Sounds shoot, explosion, crackle;
  float _crackleDelay = 0.25f;
  int _crackleMultiplier = 3;
  Ref<AudioSource> AudioSet;

  /// Where a rocket ends.
  Event<Vec3> Exploded;

 private:
  void OnLateFrame() override;
  void Play(const Sounds& sounds);

  Random random_ = Random::Fresh();
};

}  // namespace vornly::DDP
