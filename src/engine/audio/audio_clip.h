#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/resources/cache.h"

namespace vornly {

/// The rate that the mixer and the speaker run at.
inline constexpr int kMixRate = 44100;

/// A sound in memory.
struct AudioClip {
  std::string name;
  int rate = kMixRate;
  int channels = 1;            // 1 or 2
  std::vector<float> samples;  // channels interleaved

  /// "Sounds/Click". None, with a logged error, when it is missing or damaged.
  static Asset<AudioClip> Load(std::string_view name);
  /// From a WAV file of 16-bit or float samples.
  static std::optional<AudioClip> DecodeWav(std::string_view bytes);
  /// As 16-bit samples.
  std::string EncodeWav() const;

  int frame_count() const { return static_cast<int>(samples.size()) / channels; }
  float length() const { return static_cast<float>(frame_count()) / rate; }

  /// (left, right) at a place between frames. Outside the clip it wraps, or is silent.
  Vec2 Sample(double frame, bool wraps) const;
};

}  // namespace vornly
