#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace vornly::QuarrowEngine {

class NightAir;

/// A loop that swells as the night of its object's `NightAir` deepens, and dies away by morning: the
/// crickets of the open air.
class NightSounds : public Component {
 public:
  Asset<AudioClip> night_loop;
  float volume = 1;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<NightAir> air_;
  Ref<AudioSource> source_;
};

}  // namespace vornly::QuarrowEngine
