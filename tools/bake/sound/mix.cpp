/*
 * Adds signals into a buffer of stereo frames and turns it into a clip. `Through` and `Loop`
 * change only what has been added before them, so their place in a chain of calls matters, whereas
 * `Level` just stores a number that `ToClip` applies.
 */
#include "bake/sound/mix.h"

#include <sstream>

namespace vornly::bake {
namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; std::getline(stream, word, separator);) {
    // Bars and the empty words between doubled spaces take no step, so `Play` and `CountSteps`
    // agree on the length.
    if (!word.empty() && word != "|") words.push_back(word);
  }
  return words;
}

size_t FramesIn(float seconds) { return RoundToInt(seconds * kMixRate); }

}  // namespace

Mix& Mix::Add(float time, const Signal& signal, float gain, float pan) {
  const size_t start = FramesIn(time);
  frames_.resize(std::max(frames_.size(), start + signal.size()), Vec2{});
  // The near side stays at full gain and only the far one fades: a pan of 0.5 gives 0.5 left and 1
  // right.
  const Vec2 sides = Vec2{Clamp01(1 - pan), Clamp01(1 + pan)} * gain;
  for (size_t i = 0; i < signal.size(); ++i) frames_[start + i] += sides * signal[i];
  return *this;
}

Mix& Mix::Play(float time, Instrument instrument, std::string_view notes, float step, float gain, float pan) {
  const auto words = Split(notes, ' ');
  for (size_t i = 0; i < words.size(); ++i) {
    // A hold was already counted into the length of its note: "E5 - -" at a step of 0.25 sounds
    // for 0.75 seconds.
    if (words[i] == "." || words[i] == "-") continue;
    size_t steps = 1;
    while (i + steps < words.size() && words[i + steps] == "-") ++steps;
    // A player leans on the beat.
    const float accent = i % 2 == 0 ? 1 : 0.82f;
    for (const std::string& note : Split(words[i], '+')) {
      Add(time + i * step, instrument(Hertz(note == "x" ? "C4" : note), steps * step), gain * accent, pan);
    }
  }
  return *this;
}

int Mix::CountSteps(std::string_view notes) { return static_cast<int>(Split(notes, ' ').size()); }

Mix& Mix::Through(Effect effect, float tail) {
  const size_t extra = FramesIn(tail);
  frames_.resize(frames_.size() + extra, Vec2{});
  effect(frames_);
  // Fades the added tail from its end backwards, so the last frame is silent and the effect isn't
  // cut off with a click.
  for (size_t i = 0; i < extra; ++i) frames_[frames_.size() - 1 - i] *= static_cast<float>(i) / extra;
  return *this;
}

Mix& Mix::Loop(float seconds) {
  const size_t length = FramesIn(seconds);
  // The remainder wraps a tail longer than the loop as often as needed. `length` must be above 0
  // if there are frames.
  for (size_t i = length; i < frames_.size(); ++i) frames_[i % length] += frames_[i];
  frames_.resize(length, Vec2{});
  return *this;
}

Mix& Mix::Level(float peak) {
  peak_ = peak;
  return *this;
}

AudioClip Mix::ToClip() const {
  // Above 0 so that a silent mix isn't divided by zero.
  float loudest = 1e-9f;
  for (Vec2 frame : frames_) loudest = std::max({loudest, std::abs(frame.x), std::abs(frame.y)});
  AudioClip clip{.channels =
                     std::ranges::all_of(frames_, [](Vec2 frame) { return frame.x == frame.y; }) ? 1 : 2};
  for (Vec2 frame : frames_) {
    for (int side = 0; side < clip.channels; ++side) clip.samples.push_back(frame[side] * peak_ / loudest);
  }
  return clip;
}

}  // namespace vornly::bake
