#pragma once

#include <cstdint>

/// The frame's clocks, in seconds. They hold still during a frame.
namespace vornly::Time {

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kLongestFrame = 1 / 3.f;

/// Scaled time since the game started; in a physics step, the time of that step.
float Now();
/// `Now` without the rounding, for long sums.
double PreciseNow();
/// Scaled time of this frame; in a physics step, `kPhysicsStep`.
float Delta();
double UnscaledNow();
float UnscaledDelta();
int64_t FrameCount();

float Scale();
/// Counts from the next frame. At 0 frames still run, with no time and no physics step.
void SetScale(float scale);

/// Above 0, every frame lasts 1 / `frames_per_second` of game time, however long it really takes: for a
/// film made of every frame. 0 gives back real time.
void SetCaptureRate(int frames_per_second);

/// Stops scaled time, whatever its scale, until each hold is released: for what covers the whole game.
void Hold();
void Release();

bool InPhysicsStep();

// For the frame only.

void BeginFrame(float real_seconds);
/// Enters the next physics step, if one is due.
bool BeginPhysicsStep();
void EndPhysicsStep();
/// How far the frame is past the last physics step, as a fraction of a step.
float PhysicsFraction();

}  // namespace vornly::Time
