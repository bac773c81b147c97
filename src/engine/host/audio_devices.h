#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace vornly {

/// The default speaker or microphone, open for as long as this lives.
class AudioDevice {
 public:
  /// Fills (left, right) frames, on the device's own thread.
  using Feed = std::function<void(std::span<Vec2>)>;

  /// These two give none when there is no such device.
  static std::unique_ptr<AudioDevice> OpenSpeaker(int rate, Feed feed);
  static std::unique_ptr<AudioDevice> OpenMicrophone(int rate);
  static bool HasMicrophone();

  AudioDevice(const AudioDevice&) = delete;
  ~AudioDevice();

  /// The mono samples that a microphone has heard since the last call.
  std::vector<float> TakeHeard();

 private:
  AudioDevice() = default;
  static std::unique_ptr<AudioDevice> Open(int rate, Feed feed);

  uint32_t id_ = 0;
  Feed feed_;
};

}  // namespace vornly
