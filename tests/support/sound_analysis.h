#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"

namespace vornly::testing {

AudioClip Tone(float hertz, float seconds, float amplitude = 0.5f);

/// When a sound first and last passes a level, in seconds.
struct Span {
  float begin, end;
  float length() const { return end - begin; }
};

std::optional<Span> LoudSpan(const AudioClip& clip, float after = 0, float level = 0.03f);
/// How many times a sound starts, after at least `quiet` seconds below the level.
int Onsets(const AudioClip& clip, float quiet = 0.005f, float level = 0.03f);

float Peak(const AudioClip& clip);
/// The median pitch, in hertz, of the voiced moments of a span.
float PitchOf(const AudioClip& clip, Span span);
/// How alike the rise and fall of two sounds is from these moments on: 1 for the same, 0 for unrelated.
float RhythmLikeness(const AudioClip& a, Span in_a, const AudioClip& b, float begin_in_b);

}  // namespace vornly::testing
