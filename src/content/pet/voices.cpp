/*
 * Turns the name of a voice preset into a chain of audio effects and puts that chain on a group of
 * the "Voices" mixer.
 */
#include "content/pet/voices.h"

namespace vornly::content {
namespace {

using namespace Effects;

// Each ends at about the same loudness.
std::vector<Effect> EffectsOf(std::string_view preset) {
  // Names are matched exactly, capitals included. The order within a list matters: distortion
  // placed before a filter has its added overtones filtered too.
  if (preset == "Robot")
    return {Modulate(55, 1), Echo(0.0085f, 0.72f), Distort(2.5f), Filter(Pass::High, 220), Gain(-2)};
  if (preset == "Zombie")
    return {PitchShift(-6), Vibrato(3.5f, 0.9f),     Modulate(27, 0.35f),
            Distort(7),     Filter(Pass::Low, 2200), Gain(-1)};
  if (preset == "Child") return {PitchShift(6), Filter(Pass::High, 180)};
  if (preset == "Deep") return {PitchShift(-4), Filter(Pass::Low, 3200)};
  if (preset == "Giant") return {PitchShift(-9), Echo(0.11f, 0.25f), Reverb(1.1f, 0.25f), Gain(-1)};
  if (preset == "Echo") return {Echo(0.3f, 0.48f), Gain(-1)};
  if (preset == "Ghost")
    return {PitchShift(3),           Vibrato(5.5f, 1.8f), Vibrato(0.8f, 0.5f, 0.5f),
            Filter(Pass::High, 380), Reverb(2, 0.55f),    Gain(1)};
  if (preset == "Cave") return {Filter(Pass::Low, 2600), Echo(0.14f, 0.3f), Reverb(2.6f, 0.8f), Gain(-5)};
  if (preset == "Chipmunk") return {PitchShift(12), Filter(Pass::High, 300)};
  // Any other name, misspelled ones included, ends here and gets only a gentle low cut.
  return {Filter(Pass::High, 70)};
}

}  // namespace

// The group's name is the preset plus "Volume", so "Robot" gives "RobotVolume".
MixerGroup& VoiceGroup(std::string_view preset) {
  return AudioMixer::Named("Voices").Group(std::string(preset) + "Volume", EffectsOf(preset));
}

}  // namespace vornly::content
