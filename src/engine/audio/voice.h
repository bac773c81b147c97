#pragma once

#include <atomic>

#include "engine/audio/audio_clip.h"

namespace vornly {

struct MixerGroup;

/// One playing of one clip, shared between its source on the main thread and the mixer's thread.
struct Voice {
  Asset<AudioClip> clip;
  float volume_scale = 1;

  // Steered by the main thread.
  std::atomic<MixerGroup*> group = nullptr;
  std::atomic<float> left_gain = 0, right_gain = 0, pitch = 1;
  std::atomic<bool> loops = false;
  std::atomic<bool> ended = false;  // set by either side

  // Written by the mixer.
  std::atomic<double> frame = 0;
  Vec2 gain{};  // glides toward the two above, so that changes do not click
};

}  // namespace vornly
