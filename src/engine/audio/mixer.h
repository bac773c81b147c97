#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/effects.h"

namespace vornly {

class AudioMixer;

/// Sums the sources routed to it, runs its effects and sets their volume.
struct MixerGroup {
  AudioMixer* mixer;
  std::string volume_parameter;
  std::vector<Effect> effects;  // only the mixer's thread touches them once sound flows
  std::atomic<float> decibels = 0;
};

/// A set of groups whose volumes are exposed by name. Main thread only.
class AudioMixer {
 public:
  static constexpr float kSilent = -80, kLoudest = 20;

  /// Shared by name for the whole process, and empty at first.
  static AudioMixer& Named(std::string_view name);

  /// The group whose volume has this name. It is made, with these effects, when first asked for.
  MixerGroup& Group(std::string_view volume_parameter, std::vector<Effect> effects = {});

  /// Clamps to what the mixer can do. False when it has no such parameter.
  bool SetDecibels(std::string_view parameter, float decibels);

 private:
  MixerGroup* Find(std::string_view parameter) const;

  std::vector<std::unique_ptr<MixerGroup>> groups_;
};

}  // namespace vornly
