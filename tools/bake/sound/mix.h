#pragma once

#include "bake/sound/instruments.h"
#include "engine/audio/effects.h"

namespace vornly::bake {

/// Signals laid out in time, on their way to becoming a clip.
class Mix {
 public:
  Mix() = default;
  Mix(const Signal& signal) { Add(0, signal); }

  /// `pan` goes from -1, left, to 1.
  Mix& Add(float time, const Signal& signal, float gain = 1, float pan = 0);
  /// A phrase: "C5 E5 G5 - . C4+E4 |". Each word lasts `step` seconds; "." rests, "-" holds the note before,
  /// "+" joins a chord and "|" only helps the eye.
  Mix& Play(float time, Instrument instrument, std::string_view notes, float step, float gain = 1,
            float pan = 0);
  /// Runs all that is there so far through an effect, which may ring on for `tail` seconds.
  Mix& Through(Effect effect, float tail = 0);
  /// Cuts it to a length and lays what rings on over the start, so that it loops without a seam.
  Mix& Loop(float seconds);
  /// Its loudest sample becomes `peak`. Unless set, that is 0.6.
  Mix& Level(float peak);

  /// Mono, unless the two sides differ.
  AudioClip ToClip() const;

  static int CountSteps(std::string_view notes);

 private:
  std::vector<Vec2> frames_;
  float peak_ = 0.6f;
};

}  // namespace vornly::bake
