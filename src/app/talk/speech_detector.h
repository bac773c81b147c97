#pragma once

#include <array>

#include "engine/audio/audio_clip.h"

namespace vornly::app {

/// The microphone's level, and a threshold for speech that follows the room's noise.
class SpeechDetector {
 public:
  /// Measures the samples just before `position`. The threshold only moves while `adapts`.
  void Measure(const AudioClip& capture, int position, float seconds, bool adapts);
  void ForgetLevel() { _AvgVol = 0; }

  float level() const { return _AvgVol; }
  float threshold() const { return _RecCurrent; }

 private:
  static constexpr float _RecLowLimit = 0.1f;

  float _AvgVol = 0;
  float _RecCurrent = _RecLowLimit;

  // The peaks of the last five half seconds, and the one that is being gathered.
  std::array<float, 5> _RecArray{_RecLowLimit, _RecLowLimit, _RecLowLimit, _RecLowLimit, _RecLowLimit};
  size_t ArrayIndex = 0;
  float ArrayTime = 0;
  float MaxAvgVol = _RecLowLimit;
};

}  // namespace vornly::app
