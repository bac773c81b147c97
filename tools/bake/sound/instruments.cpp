/*
 * Plays notes by calling `Strike`, `Tone` or `Hiss` with fixed settings for each instrument, and
 * finds an instrument by name. All share one signature so that a plain function pointer can stand
 * for any of them; a parameter left unnamed is ignored.
 */
#include "bake/sound/instruments.h"

#include <map>

namespace vornly::bake {

Signal Marimba(float hertz, float) {
  return Strike(hertz, 0.7f, {{1, 1, 5}, {4, 0.3f, 18}, {9.2f, 0.06f, 45}});
}

Signal Bell(float hertz, float) {
  return Strike(hertz, 1.1f, {{1, 1, 5}, {2, 0.25f, 8}, {3.01f, 0.14f, 12}, {5.4f, 0.06f, 22}});
}

Signal Pluck(float hertz, float seconds) {
  // Asks for more than the note's own length, so that it rings on into the next: a note of 0.5
  // seconds lasts 0.85.
  return Strike(hertz, seconds + 0.35f,
                {{1, 1, 4}, {2, 0.6f, 6}, {3, 0.35f, 9}, {4, 0.2f, 13}, {5, 0.12f, 18}, {6, 0.06f, 24}});
}

Signal Flute(float hertz, float seconds) {
  return Tone(Wave::Triangle, hertz, seconds + 0.05f, {0.035f, 0.5f, 0.09f}, {5.2f, 0.004f});
}

Signal Horn(float hertz, float seconds) {
  Signal signal = Tone(Wave::Saw, hertz, seconds + 0.02f, {0.015f, 0.8f, 0.06f}, {5.5f, 0.003f});
  // The cutoff follows the pitch, 1540 Hz for a note at 440, so high and low notes are dulled
  // alike. One filter serves the whole note because it carries state from sample to sample.
  Biquad mellow(Pass::Low, hertz * 3.5f);
  for (float& sample : signal) sample = mellow(sample);
  return signal;
}

// Overtones carry it on a phone's small speaker.
Signal Bass(float hertz, float seconds) {
  return Strike(hertz, seconds + 0.05f, {{1, 1, 1.8f}, {2, 0.5f, 3}, {3, 0.2f, 5}, {4, 0.08f, 8}});
}

Signal Pad(float hertz, float seconds) {
  return Tone(Wave::Triangle, hertz, seconds + 0.4f, {0.35f, 0.4f, 0.6f}, {0.7f, 0.002f});
}

Signal Kick(float, float) { return Tone(Wave::Sine, {150, 70, 52, 46}, 0.2f, {0.002f, 4}); }

Signal Snare(float, float) { return Hiss(Pass::Band, {2600, 1700}, 0.14f, {0.001f, 6}, 0.7f); }

Signal Shaker(float, float) { return Hiss(Pass::Band, 6500, 0.08f, {0.012f, 4}, 1.2f); }

Signal Woodblock(float, float) { return Strike(880, 0.09f, {{1, 1, 7}, {2.4f, 0.4f, 12}}); }

Instrument FindInstrument(std::string_view name) {
  // Built on the first call. The keys view string literals, which last as long as the program.
  static const std::map<std::string_view, Instrument> kInstruments{
      {"marimba", Marimba},    {"bell", Bell}, {"pluck", Pluck}, {"flute", Flute}, {"horn", Horn},
      {"bass", Bass},          {"pad", Pad},   {"kick", Kick},   {"snare", Snare}, {"shaker", Shaker},
      {"woodblock", Woodblock}};
  const auto found = kInstruments.find(name);
  // Null for an unknown name, so test the result before giving it to `Mix::Play`, which calls it
  // directly.
  return found == kInstruments.end() ? nullptr : found->second;
}

}  // namespace vornly::bake
