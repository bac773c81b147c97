#pragma once

#include "bake/sound/mix.h"
#include "engine/core/json.h"

namespace vornly::bake {

/// Plays a score from data/tunes as a seamless loop. Shorter parts repeat until the longest ends.
///
///     {"tempo": 100, "reverb": 0.2, "parts": [
///       {"instrument": "marimba", "beats": 0.5, "volume": 1, "pan": 0, "bars": ["C5 E5 G5 - . . . ."]}]}
Mix PlayTune(const Json& score);

}  // namespace vornly::bake
