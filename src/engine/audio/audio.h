#pragma once

#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"

namespace vornly {

struct Voice;

/// What reaches the speaker. Main thread only.
namespace Audio {

/// A sound that belongs to no object: it plays to its end, even across a scene change.
void Play(Asset<AudioClip> clip, float volume = 1);

/// Scales all that the speaker plays, for a game that hushes everything; whoever sets it sets it back. 1 at
/// first.
void SetVolume(float volume);

/// The strength of what the listener hears on the left just now, in equal bands from 0 Hz to half the mixer's
/// rate, through a rectangular window. At most 512 bands.
void Spectrum(std::span<float> bands);

/// Keeps what the speaker would play from now on. Only a run without a speaker can.
void StartRecording();
const AudioClip& Recording();

// For the engine.

void Start();
/// Without a speaker this does the mixing, so that sounds still take their time.
void RunFrame(float real_seconds);
void Stop();
void Add(std::shared_ptr<Voice> voice);

}  // namespace Audio
}  // namespace vornly
