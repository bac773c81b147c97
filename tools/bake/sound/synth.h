#pragma once

#include <vector>

#include "engine/audio/biquad.h"
#include "engine/core/curve.h"

// The raw materials of every sound. Each is mono, at the mixer's rate, and peaks near 1.
namespace vornly::bake {

using Signal = std::vector<float>;

/// A value that eases through evenly spaced points over a sound's length: 440, or {200, 800, 600}.
class Sweep {
 public:
  Sweep(float value) : Sweep({value}) {}
  Sweep(std::initializer_list<float> values);
  float operator()(float fraction) const { return curve_.Evaluate(fraction); }

 private:
  Curve curve_;
};

struct Envelope {
  float attack = 0.004f;  // seconds
  float decay = 4;        // it ends at e^-decay of its start; 0 holds
  float release = 0.02f;  // seconds

  float At(float time, float seconds) const;
};

/// Rises and falls, for whooshes and gusts.
inline Envelope Swell(float seconds) { return {seconds * 0.4f, 0, seconds * 0.6f}; }

enum class Wave { Sine, Triangle, Square, Saw };

struct Wobble {
  float hertz = 0;
  float depth = 0;  // as a fraction of the pitch
};

/// The bright waves hold only their first overtones, which keeps them soft.
Signal Tone(Wave wave, const Sweep& hertz, float seconds, Envelope envelope = {}, Wobble wobble = {});
Signal Hiss(Pass pass, const Sweep& hertz, float seconds, Envelope envelope = {}, float sharpness = 1,
            int seed = 0);

struct Partial {
  float ratio, strength, decay;
};
/// Something struck: sine partials that each die away at their own pace.
Signal Strike(float hertz, float seconds, const std::vector<Partial>& partials);

/// "A4" is 440; "F#3" and "Bb5" work too. Throws on anything else.
float Hertz(std::string_view note);

/// Fills `seconds` with `sample(time, fraction)`.
template <class Function>
Signal Generate(float seconds, Function&& sample) {
  Signal signal(RoundToInt(seconds * kMixRate));
  for (size_t i = 0; i < signal.size(); ++i) {
    signal[i] = sample(static_cast<float>(i) / kMixRate, static_cast<float>(i) / signal.size());
  }
  return signal;
}

Signal Normalize(Signal signal);

}  // namespace vornly::bake
