#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"

namespace vornly::app {

/// While the pet talks, opens its jaw as loudly as it speaks, so that it rests in the pauses.
class MouthSync : public Component {
 public:
  Ref<AudioSource> voice;
  Ref<Object> jaw;
  float widest = 20;  // degrees

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  float Loudness() const;

  Ref<Animator> animator_;
  float opening_ = 0;
  float loudest_ = 0;
};

}  // namespace vornly::app
