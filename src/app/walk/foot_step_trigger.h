#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/contact_listener.h"

namespace vornly::app {

/// A trigger on a foot that plays a step, a little different each time, when it meets the ground.
class FootStepTrigger : public Component, public ContactListener {
 public:
  Ref<AudioSource> Source;
  Asset<AudioClip> ClipStep;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  Random random_ = Random::Fresh();
};

}  // namespace vornly::app
