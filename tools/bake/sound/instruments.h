#pragma once

#include <string_view>

#include "bake/sound/synth.h"

namespace vornly::bake {

/// Plays one note. It may ring on past `seconds`; drums ignore both numbers, and their note is written "x".
using Instrument = Signal (*)(float hertz, float seconds);

Signal Marimba(float hertz, float seconds);
Signal Bell(float hertz, float seconds);
Signal Pluck(float hertz, float seconds);
Signal Flute(float hertz, float seconds);
Signal Horn(float hertz, float seconds);
Signal Bass(float hertz, float seconds);
Signal Pad(float hertz, float seconds);
Signal Kick(float hertz, float seconds);
Signal Snare(float hertz, float seconds);
Signal Shaker(float hertz, float seconds);
Signal Woodblock(float hertz, float seconds);

/// By its name in lower case; none for another name.
Instrument FindInstrument(std::string_view name);

}  // namespace vornly::bake
