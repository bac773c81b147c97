#pragma once

#include <functional>
#include <span>

#include "engine/audio/biquad.h"

namespace vornly {

/// Changes (left, right) frames in place and keeps its own state between blocks. Runs on the mixer's thread.
using Effect = std::function<void(std::span<Vec2>)>;

namespace Effects {

/// Keeps the duration. The result is mono, and comes about a tenth of a second late.
Effect PitchShift(float semitones);
Effect Filter(Pass pass, float hertz, float sharpness = Biquad::kFlat);
/// Each repeat is `feedback` times the one before. A delay of a few milliseconds rings like metal.
Effect Echo(float seconds, float feedback);
/// `seconds` is how long the tail takes to fall by 60 dB.
Effect Reverb(float seconds, float wet);
/// Multiplies by a tone: slowly it trembles, quickly it buzzes.
Effect Modulate(float hertz, float depth);
/// Bends the pitch up and down; with `wet` below 1 it sounds like several voices.
Effect Vibrato(float hertz, float semitones, float wet = 1);
Effect Distort(float drive);
Effect Gain(float decibels);
/// Turns the sound down at once where it would pass `ceiling`, and slowly up again.
Effect Limiter(float ceiling);

}  // namespace Effects

/// -80 dB and below is silence.
inline float DecibelsToGain(float decibels) { return decibels > -80 ? std::pow(10.f, decibels / 20) : 0; }

}  // namespace vornly
