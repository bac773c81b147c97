#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace vornly::app {

/// Plays a step, a little different each time, as a foot of its animator's clips meets the ground.
class FootStepTrigger : public Component {
 public:
  Ref<AudioSource> Source;
  Asset<AudioClip> ClipStep;

 private:
  void OnStart() override;
  void Step();

  Random random_ = Random::Fresh();
};

}  // namespace vornly::app
