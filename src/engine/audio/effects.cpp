/*
 * Builds audio effects as closures that rewrite stereo frames in place. EachFrame turns a function
 * of one frame into an effect on a block, and whatever the function captured, such as delay lines,
 * filters and gains, lives on between blocks. PitchShift works on whole blocks instead, because
 * its library takes in and gives out samples in bulk.
 */
#include "engine/audio/effects.h"

#include <SoundTouch.h>

#include <array>
#include <memory>

namespace vornly::Effects {
namespace {

class DelayLine {
 public:
  explicit DelayLine(float seconds) : frames_(std::max(2, RoundToInt(seconds * kMixRate)), Vec2{}) {}

  Vec2 Oldest() const { return frames_[next_]; }
  /// The frame written `age` frames ago.
  Vec2 Aged(float age) const {
    const size_t size = frames_.size(), whole = static_cast<size_t>(age);
    // Age 0 is the newest frame. Adding twice the size keeps the unsigned index from going below
    // zero: with 4 frames, next_ 0 and age 1.5, it blends frames 2 and 1 equally.
    return Lerp(frames_[(next_ + 2 * size - 1 - whole) % size],
                frames_[(next_ + 2 * size - 2 - whole) % size], age - whole);
  }
  // Overwrites what Oldest returns, so an effect reads that first to get the full delay.
  void Push(Vec2 frame) {
    frames_[next_] = frame + 1e-18f;  // keeps feedback out of the denormal numbers
    if (++next_ == frames_.size()) next_ = 0;
  }

 private:
  std::vector<Vec2> frames_;
  size_t next_ = 0;
};

class Oscillator {
 public:
  explicit Oscillator(float hertz) : step_(hertz / kMixRate) {}
  float operator()() { return std::sin(2 * kPi * (phase_ = glm::fract(phase_ + step_))); }

 private:
  float step_, phase_ = 0;
};

template <class Function>
Effect EachFrame(Function function) {
  return [function](std::span<Vec2> frames) mutable {
    for (Vec2& frame : frames) frame = function(frame);
  };
}

}  // namespace

Effect PitchShift(float semitones) {
  const auto shifter = std::make_shared<soundtouch::SoundTouch>();
  shifter->setSampleRate(kMixRate);
  shifter->setChannels(1);
  shifter->setPitchSemiTones(semitones);
  // Short windows suit speech.
  shifter->setSetting(SETTING_SEQUENCE_MS, 40);
  shifter->setSetting(SETTING_SEEKWINDOW_MS, 15);
  shifter->setSetting(SETTING_OVERLAP_MS, 8);

  // It hands its output over in bursts; a reserve, built up first, bridges the gaps between them.
  constexpr unsigned kReserve = kMixRate / 12;
  return [shifter, mono = std::vector<float>(), flowing = false](std::span<Vec2> frames) mutable {
    mono.clear();
    for (Vec2 frame : frames) mono.push_back((frame.x + frame.y) / 2);
    shifter->putSamples(mono.data(), mono.size());
    // Starting takes the reserve of 3675 samples plus a block; once flowing, a block is enough.
    // Running short gives a silent block and builds the reserve up again.
    flowing = shifter->numSamples() >= (flowing ? 0 : kReserve) + mono.size();
    std::ranges::fill(mono, 0.f);
    if (flowing) shifter->receiveSamples(mono.data(), mono.size());
    std::ranges::transform(mono, frames.begin(), [](float sample) { return Vec2{sample}; });
  };
}

Effect Filter(Pass pass, float hertz, float sharpness) {
  const Biquad filter(pass, hertz, sharpness);
  return EachFrame([left = filter, right = filter](Vec2 in) mutable {
    return Vec2{left(in.x), right(in.y)};
  });
}

Effect Echo(float seconds, float feedback) {
  return EachFrame([line = DelayLine(seconds), feedback](Vec2 in) mutable {
    const Vec2 out = in + line.Oldest() * feedback;
    line.Push(out);
    return out;
  });
}

// Damped echoes side by side, then smeared by all-pass stages. Swapping the sides on the way widens it.
Effect Reverb(float seconds, float wet) {
  struct Comb {
    DelayLine line;
    float feedback;
    Vec2 damped{};
  };
  std::vector<Comb> combs;
  for (float delay : {0.0297f, 0.0331f, 0.0371f, 0.0411f, 0.0437f, 0.0503f}) {
    // Chosen so that the passes within `seconds` multiply to 0.001, which is -60 dB: for 1 second,
    // a delay of 0.0503 gives about 0.71 a pass over about 20 passes.
    combs.push_back({DelayLine(delay), std::pow(0.001f, delay / seconds)});
  }
  std::array smears{DelayLine(0.0126f), DelayLine(0.0077f), DelayLine(0.0051f)};

  return EachFrame([combs, smears, wet](Vec2 in) mutable {
    Vec2 tail{}, sides{0.26f, 0.12f};
    for (Comb& comb : combs) {
      // Smooths the echo before it is fed back, so high tones die sooner than low ones.
      comb.damped += (comb.line.Oldest() - comb.damped) * 0.6f;
      comb.line.Push(in + comb.damped * comb.feedback);
      tail += comb.damped * sides;
      sides = {sides.y, sides.x};
    }
    for (DelayLine& smear : smears) {
      const Vec2 out = smear.Oldest() - tail * 0.5f;
      smear.Push(tail + out * 0.5f);
      tail = out;
    }
    return in + tail * wet;
  });
}

Effect Modulate(float hertz, float depth) {
  return EachFrame(
      [tone = Oscillator(hertz), depth](Vec2 in) mutable { return in * Lerp(1.f, tone(), depth); });
}

Effect Vibrato(float hertz, float semitones, float wet) {
  // The delay's steepest slope, swing * 2 * pi * hertz, is what bends the pitch: one semitone at 5
  // Hz needs a slope of about 0.059, and so a swing of about 1.9 ms.
  const float swing = (std::exp2(semitones / 12) - 1) / (2 * kPi * hertz);  // seconds
  return EachFrame(
      [line = DelayLine(2 * swing + 0.001f), tone = Oscillator(hertz), swing, wet](Vec2 in) mutable {
        line.Push(in);
        return Lerp(in, line.Aged((1 + tone()) * swing * kMixRate), wet);
      });
}

Effect Distort(float drive) {
  // With drive 4, quiet sound doubles and loud sound levels off at 0.5.
  return EachFrame([drive](Vec2 in) { return glm::tanh(in * drive) / std::sqrt(drive); });
}

Effect Gain(float decibels) {
  return EachFrame([gain = DecibelsToGain(decibels)](Vec2 in) { return in * gain; });
}

Effect Limiter(float ceiling) {
  constexpr float kRecovery = 1 / (0.15f * kMixRate);
  return EachFrame([ceiling, gain = 1.f](Vec2 in) mutable {
    const float peak = std::max({std::abs(in.x), std::abs(in.y), ceiling});
    // A ceiling of 0.95 and a peak of 1.9 drop the gain to 0.5 in that very frame; in quiet it
    // then covers about 63% of the way back to 1 in 0.15 s.
    gain = std::min(gain + (1 - gain) * kRecovery, ceiling / peak);
    return in * gain;
  });
}

}  // namespace vornly::Effects
