/*
 * Measures sounds so that tests can make claims about them. LoudSpan and Onsets scan the first
 * channel of the clip directly, and Peak scans all samples. PitchOf and RhythmLikeness work on
 * excerpts resampled to kRate: the first looks for a period in short windows, the second compares
 * loudness curves, and both rest on Likeness.
 */
#include "support/sound_analysis.h"

#include <numeric>

namespace vornly::testing {
namespace {

constexpr int kRate = 11025;
constexpr float kWindow = 0.04f;

std::vector<float> Excerpt(const AudioClip& clip, float begin, float seconds) {
  std::vector<float> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = clip.Sample((begin + static_cast<double>(i) / kRate) * clip.rate, false).x;
  }
  return samples;
}

// 1 for the same shape at any volume. The small term keeps silence from dividing 0 by 0. The
// length comes from `a`, so `b` must be at least as long.
float Likeness(std::span<const float> a, std::span<const float> b) {
  const auto dot = [](auto x, auto y) { return std::inner_product(x.begin(), x.end(), y.begin(), 0.f); };
  return dot(a, b) / std::sqrt(dot(a, a) * dot(b, b) + 1e-9f);
}

/// The first strong peak of the autocorrelation.
std::optional<float> PitchOfWindow(std::span<const float> samples) {
  // The first half is compared with an equally long piece further on. A window of 441 samples
  // gives lags from 8 to 218, so pitches from about 1378 down to 51 Hz.
  const size_t half = samples.size() / 2;
  const auto at = [&](size_t lag) { return Likeness(samples.first(half), samples.subspan(lag, half)); };
  for (size_t lag = 8; lag + 1 < half; ++lag) {
    const float before = at(lag - 1), here = at(lag), after = at(lag + 1);
    if (here < 0.85f || here <= before || here < after) continue;
    // A parabola through the three points places the peak between samples. With 0.90, 0.96 and
    // 0.94 the shift is 0.04 / 0.16 = 0.25, so lag 25 gives 11025 / 25.25, about 437 Hz.
    return kRate / (lag + (after - before) / (2 * (2 * here - before - after)));
  }
  return std::nullopt;
}

std::vector<float> Loudness(const AudioClip& clip, float begin, float seconds) {
  std::vector<float> levels;
  for (float time = 0; time < seconds; time += kWindow) {
    const auto samples = Excerpt(clip, begin + time, 2 * kWindow);
    levels.push_back(std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.f)));
  }
  // Without the mean, only rise and fall count; otherwise any two steady sounds would seem alike.
  const float mean = std::reduce(levels.begin(), levels.end()) / levels.size();
  for (float& level : levels) level -= mean;
  return levels;
}

}  // namespace

AudioClip Tone(float hertz, float seconds, float amplitude) {
  AudioClip clip{.samples = std::vector<float>(RoundToInt(seconds * kMixRate))};
  for (int i = 0; i < clip.frame_count(); ++i)
    clip.samples[i] = amplitude * std::sin(2 * kPi * hertz * i / kMixRate);
  return clip;
}

std::optional<Span> LoudSpan(const AudioClip& clip, float after, float level) {
  std::optional<Span> span;
  for (int i = RoundToInt(after * clip.rate); i < clip.frame_count(); ++i) {
    const float time = static_cast<float>(i) / clip.rate;
    // The begin is kept from the first loud frame, and the end moves with each later one.
    if (std::abs(clip.samples[i * clip.channels]) > level) span = Span{span ? span->begin : time, time};
  }
  return span;
}

int Onsets(const AudioClip& clip, float quiet, float level) {
  const int gap = RoundToInt(quiet * clip.rate);
  int onsets = 0;
  // Starting a full gap back lets a sound that is loud from frame 0 count. Dips shorter than the
  // gap, such as zero crossings, start nothing new.
  for (int i = 0, last_loud = -gap; i < clip.frame_count(); ++i) {
    if (std::abs(clip.samples[i * clip.channels]) <= level) continue;
    if (i - last_loud >= gap) ++onsets;
    last_loud = i;
  }
  return onsets;
}

float Peak(const AudioClip& clip) {
  return std::accumulate(clip.samples.begin(), clip.samples.end(), 0.f,
                         [](float peak, float sample) { return std::max(peak, std::abs(sample)); });
}

float PitchOf(const AudioClip& clip, Span span) {
  std::vector<float> pitches;
  for (float time = span.begin; time + kWindow <= span.end; time += kWindow / 2) {
    if (const auto pitch = PitchOfWindow(Excerpt(clip, time, kWindow))) pitches.push_back(*pitch);
  }
  // The median shrugs off a few windows that locked onto a wrong period. The result is 0 when no
  // window had a pitch.
  std::ranges::sort(pitches);
  return pitches.empty() ? 0 : pitches[pitches.size() / 2];
}

float RhythmLikeness(const AudioClip& a, Span in_a, const AudioClip& b, float begin_in_b) {
  return Likeness(Loudness(a, in_a.begin, in_a.length()), Loudness(b, begin_in_b, in_a.length()));
}

}  // namespace vornly::testing
