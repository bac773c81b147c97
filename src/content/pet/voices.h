#pragma once

#include "engine/audio/mixer.h"

namespace vornly::content {

/// The mixer group that makes a voice preset sound as its name says.
MixerGroup& VoiceGroup(std::string_view preset);

}  // namespace vornly::content
