#pragma once

#include <gtest/gtest.h>

#include "engine/core/file.h"
#include "support/sound_analysis.h"

namespace vornly::testing {

/// A spoken sentence on one pitch, so that a shift can be measured.
inline AudioClip Speech(const std::filesystem::path& folder) {
  const std::string file = folder / "speech.wav";
  const std::string sentence = "<prosody range=\"0\">Hello my lovely yellow llama. One, nine.</prosody>";
  EXPECT_EQ(std::system(("espeak-ng -m -p 80 -a 60 -w " + file + " '" + sentence + "'").c_str()), 0);
  return AudioClip::DecodeWav(ReadFile(file).value_or("")).value_or(AudioClip{});
}

/// How many semitones higher a span of `heard` is than `said`.
inline float SemitonesBetween(const AudioClip& said, const AudioClip& heard, Span in_heard) {
  return 12 * std::log2(PitchOf(heard, in_heard) / PitchOf(said, *LoudSpan(said)));
}

}  // namespace vornly::testing
