/*
 * Synthesises a voice from a source and filters. A buzz made from the slope of the airflow, plus
 * noise for breath, runs through a low-pass and three band-passes at the mouth's formants. Letters
 * become target mouths up front, and the current mouth glides towards the target of the moment.
 * Filters, phase and random numbers carry over between samples, so samples must be made in order.
 */
#include "bake/sound/vocal.h"

#include <array>
#include <map>
#include <utility>

#include "engine/core/random.h"

namespace vornly::bake {
namespace {

struct Mouth {
  Vec3 formants;
  float voice = 1;
  float breath = 0.03f;
};

Mouth MouthFor(std::string_view letters, size_t index) {
  static const std::map<char, Mouth> kMouths{
      {'a', {{780, 1250, 2600}}},       {'e', {{560, 1850, 2600}}},       {'i', {{320, 2300, 3000}}},
      {'o', {{500, 880, 2500}}},        {'u', {{340, 780, 2350}}},        {'l', {{350, 1150, 2800}, 0.5f}},
      {'m', {{260, 1000, 2200}, 0.4f}}, {'r', {{400, 1150, 1600}, 0.7f}}, {'w', {{300, 620, 2200}, 0.5f}},
      {'y', {{280, 2250, 3050}, 0.6f}}};
  const char letter = letters[index];
  // A letter outside the table makes `at` throw. An 'h' or a space borrows the formants of what
  // follows, or a neutral mouth at the end.
  if (letter != 'h' && letter != ' ') return kMouths.at(letter);
  // The mouth already has the shape of what follows.
  const Vec3 next =
      index + 1 < letters.size() ? MouthFor(letters, index + 1).formants : Vec3{500, 1500, 2500};
  return {next, 0, letter == 'h' ? 0.4f : 0};
}

/// The air through the vocal folds over one cycle: they open slowly and snap shut.
float Airflow(float phase) {
  if (phase < 0.45f) return 0.5f - 0.5f * std::cos(kPi * phase / 0.45f);
  return phase < 0.62f ? std::cos(kPi / 2 * (phase - 0.45f) / 0.17f) : 0;
}

}  // namespace

Signal Say(std::string_view letters, const Sweep& hertz, float seconds, Throat throat) {
  std::vector<Mouth> mouths;
  for (size_t i = 0; i < letters.size(); ++i) mouths.push_back(MouthFor(letters, i));

  constexpr std::array kStrengths{1.f, 0.9f, 0.45f}, kSharpness{4.5f, 7.f, 9.f};
  std::array<Biquad, 3> resonators;
  Biquad chest(Pass::Low, 500);
  Random random;
  Mouth mouth = mouths[0];
  float phase = 0, flow = 0, unsteadiness = 0;

  return Normalize(Generate(seconds, [&](float time, float fraction) {
    // `fraction` stays below 1, which keeps the index in range; `letters` must not be empty. At
    // 0.5, "heloo" is at index 2, the 'l'.
    const Mouth& target = mouths[static_cast<size_t>(fraction * mouths.size())];
    mouth.formants = Lerp(mouth.formants, target.formants, 1 / (0.03f * kMixRate));
    mouth.voice = Lerp(mouth.voice, target.voice, 1 / (0.01f * kMixRate));
    mouth.breath = Lerp(mouth.breath, target.breath, 1 / (0.01f * kMixRate));

    const float wobble = throat.wobble.depth * std::sin(2 * kPi * throat.wobble.hertz * time);
    const float step = hertz(fraction) * (1 + wobble + unsteadiness) / kMixRate;
    // A new pitch error is drawn once per cycle: up to 0.6% either way at roughness 0, 25% at 1.
    if ((phase += step) >= 1) {
      phase -= 1;
      unsteadiness = random.Range(-1.f, 1.f) * Lerp(0.006f, 0.25f, throat.roughness);
    }
    const float before = std::exchange(flow, Airflow(phase));
    // Dividing by `step` gives the slope per cycle, so loudness does not grow with pitch.
    const float source =
        (flow - before) / step * 0.12f * mouth.voice + random.Range(-1.f, 1.f) * mouth.breath;

    float out = chest(source) * 0.25f;
    for (int i = 0; i < 3; ++i) {
      // A smaller throat raises the formants: at 0.78 the 780 Hz of 'a' becomes 1000.
      resonators[i].Tune(Pass::Band, mouth.formants[i] / throat.size, kSharpness[i]);
      // Between two peaks, neighbouring bands have opposite phases; flipping the middle one keeps
      // them from cancelling there.
      out += resonators[i](source) * kStrengths[i] * (i == 1 ? -1 : 1);
    }
    return out * Envelope{0.015f, 0.4f, std::min(0.09f, seconds / 3)}.At(time, seconds);
  }));
}

}  // namespace vornly::bake
