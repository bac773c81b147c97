/*
 * Short effects, each a single call to `Tone` or `Hiss` with pitches scaled from the caller's.
 */
#pragma once

#include "bake/sound/synth.h"

// The noises that every game needs some of.
namespace vornly::bake {

inline Signal Whoosh(float seconds, float from_hertz, float to_hertz) {
  // The middle pitch is 1.8 times the mean of the ends: 400 to 800 goes through 1080, overshooting
  // before it settles.
  return Hiss(Pass::Band, {from_hertz, (from_hertz + to_hertz) * 0.9f, to_hertz}, seconds, Swell(seconds), 2);
}

inline Signal Bonk(float hertz) {
  return Tone(Wave::Triangle, {hertz, hertz * 0.55f, hertz * 0.45f}, 0.18f, {0.002f, 5});
}

inline Signal Boing(float hertz) {
  return Tone(Wave::Triangle, {hertz, hertz * 2, hertz * 2.3f}, 0.4f, {0.005f, 3}, {19, 0.12f});
}

inline Signal Pop(float hertz) { return Tone(Wave::Sine, {hertz, hertz * 1.7f}, 0.07f, {0.002f, 3}); }

}  // namespace vornly::bake
