/*
 * Reduces the newest captured samples to a peak level, and averages half-second peaks into the
 * speech threshold.
 */
#include "app/talk/speech_detector.h"

#include <numeric>

namespace vornly::app {
namespace {

constexpr int kWindow = 256;
constexpr int kTooFewSamples = 100;
constexpr float kPeakSeconds = 0.5f;

}  // namespace

void SpeechDetector::Measure(const AudioClip& capture, int position, float seconds, bool adapts) {
  const int first = std::max(position - kWindow, 0);
  if (position - first <= kTooFewSamples) return;
  _AvgVol = 0;
  for (int i = first; i < position; ++i) _AvgVol = std::max(_AvgVol, std::abs(capture.samples[i]));

  if (ArrayTime < kPeakSeconds) {
    ArrayTime += seconds;
    MaxAvgVol = std::max(MaxAvgVol, _AvgVol);
    return;
  }
  // The ring is written even when `adapts` is false, so those peaks count once adapting resumes.
  // Slots of 0.1, 0.1, 0.1, 0.1 and 0.6 give a threshold of 0.2.
  ArrayIndex = (ArrayIndex + 1) % _RecArray.size();
  _RecArray[ArrayIndex] = MaxAvgVol;
  ArrayTime = 0;
  MaxAvgVol = _RecLowLimit;
  if (adapts) _RecCurrent = std::accumulate(_RecArray.begin(), _RecArray.end(), 0.f) / _RecArray.size();
}

}  // namespace vornly::app
