/*
 * Makes mono signals sample by sample: pitched waves, filtered noise and struck tones. Each
 * generator hands `Generate` a function of time and of the fraction of the length; sweeps are read
 * by the fraction, envelopes by time. Noise and strikes are scaled to their peak at the end, while
 * tones rely on the fixed factors in `Shape`.
 */
#include "bake/sound/synth.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/random.h"

namespace vornly::bake {
namespace {

constexpr int kOvertones = 9;
constexpr float kHighest = 0.4f * kMixRate;

float Shape(Wave wave, float phase, float hertz) {
  const float angle = 2 * kPi * phase;
  float sum = std::sin(angle);
  if (wave == Wave::Sine) return sum;
  // Overtones stop below 0.4 of the mix rate, short of the half above which they would fold back
  // as false pitches.
  for (int n = 2; n <= kOvertones && n * hertz < kHighest; ++n) {
    if (wave != Wave::Saw && n % 2 == 0) continue;
    // A triangle's odd overtones fall with the square of `n` and alternate in sign: -1/9 for 3,
    // +1/25 for 5. The other waves fall as 1/n.
    const float strength = wave == Wave::Triangle ? (n % 4 == 1 ? 1.f : -1.f) / (n * n) : 1.f / n;
    sum += strength * std::sin(n * angle);
  }
  return sum * (wave == Wave::Saw ? 0.6f : 0.85f);
}

}  // namespace

Sweep::Sweep(std::initializer_list<float> values) {
  std::vector<Vec2> points;
  // `points.size()` is read before the point is added, so it is the value's own index: {200, 800,
  // 600} lands at 0, 0.5 and 1.
  for (float value : values) points.emplace_back(InverseLerp(0, values.size() - 1, points.size()), value);
  curve_ = values.size() == 2 ? Curve::Linear(points[0].y, points[1].y) : Curve::Through(points);
}

float Envelope::At(float time, float seconds) const {
  return SmoothStep(0, attack, time) * std::exp(-decay * time / seconds) *
         SmoothStep(0, release, seconds - time);
}

Signal Tone(Wave wave, const Sweep& hertz, float seconds, Envelope envelope, Wobble wobble) {
  float phase = 0;
  return Generate(seconds, [&](float time, float fraction) {
    const float pitch = hertz(fraction) * (1 + wobble.depth * std::sin(2 * kPi * wobble.hertz * time));
    // Phase is summed step by step, so a changing pitch bends the wave without a jump.
    phase = glm::fract(phase + pitch / kMixRate);
    return Shape(wave, phase, pitch) * envelope.At(time, seconds);
  });
}

Signal Hiss(Pass pass, const Sweep& hertz, float seconds, Envelope envelope, float sharpness, int seed) {
  Random random(seed);
  Biquad filter;
  return Normalize(Generate(seconds, [&](float time, float fraction) {
    filter.Tune(pass, hertz(fraction), sharpness);
    return filter(random.Range(-1.f, 1.f)) * envelope.At(time, seconds);
  }));
}

Signal Strike(float hertz, float seconds, const std::vector<Partial>& partials) {
  return Normalize(Generate(seconds, [&](float time, float) {
    float sum = 0;
    for (const auto& [ratio, strength, decay] : partials) {
      if (hertz * ratio > kHighest) continue;
      sum += strength * std::sin(2 * kPi * hertz * ratio * time) * Envelope{0.002f, decay}.At(time, seconds);
    }
    return sum;
  }));
}

float Hertz(std::string_view note) {
  constexpr std::string_view kScale = "C.D.EF.G.A.B";
  const bool is_note = note.size() >= 2 && note.size() <= 3 && note[0] >= 'A' && note[0] <= 'G' &&
                       std::isdigit(note.back()) && (note.size() == 2 || note[1] == '#' || note[1] == 'b');
  if (!is_note) throw std::invalid_argument(fmt::format("\"{}\" is not a note", note));
  // A letter's place in `kScale` is its semitones above C. F#3 gives 5 + 1 = 6, so 440 * 2^(-1 -
  // 3/12), about 185.
  const int semitones = static_cast<int>(kScale.find(note[0])) + (note[1] == '#') - (note[1] == 'b');
  return 440 * std::exp2(note.back() - '4' + (semitones - 9) / 12.f);
}

Signal Normalize(Signal signal) {
  // The tiny floor keeps silence at zero instead of dividing by zero.
  float peak = 1e-9f;
  for (float sample : signal) peak = std::max(peak, std::abs(sample));
  for (float& sample : signal) sample /= peak;
  return signal;
}

}  // namespace vornly::bake
