#pragma once

#include "engine/audio/audio_clip.h"

/// The default microphone. A headless run has one that hears a silent room. Main thread only.
namespace vornly::Microphone {

inline constexpr char kPermission[] = "android.permission.RECORD_AUDIO";

bool Exists();

/// Captures into a new mono clip, which fills between frames; a looping one is overwritten from its start.
/// None when there is no microphone.
Asset<AudioClip> Start(bool loop, int seconds, int rate);
void End();
bool IsCapturing();
/// Where in the clip the next sample goes; 0 when nothing is captured.
int Position();

// For headless runs.

/// Starts a sound in the room. It goes by whether or not anything captures.
void PlayInRoom(AudioClip sound);
void Unplug();

/// For the engine: how many frames of the mixer's rate have passed.
void RunFrame(int frames);

}  // namespace vornly::Microphone
