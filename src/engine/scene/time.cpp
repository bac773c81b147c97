/*
 * Keeps a scaled and an unscaled clock for the frame, and a third that follows the scaled one in
 * fixed physics steps. BeginFrame moves the first two. BeginPhysicsStep then succeeds until the
 * physics clock is less than a step behind, and while `in_step` is set, Now and Delta answer for
 * that step rather than the frame.
 */
#include "engine/scene/time.h"

#include "engine/core/math.h"

namespace vornly::Time {
namespace {

double now = 0;
double unscaled_now = 0;
double physics_now = 0;
float delta = 0;
float unscaled_delta = 0;
float scale = 1;
int holds = 0;
int capture_rate = 0;
int64_t frames = 0;
bool in_step = false;

}  // namespace

float Now() { return static_cast<float>(PreciseNow()); }
double PreciseNow() { return in_step ? physics_now : now; }
float Delta() { return in_step ? kPhysicsStep : delta; }
double UnscaledNow() { return unscaled_now; }
float UnscaledDelta() { return unscaled_delta; }
int64_t FrameCount() { return frames; }
float Scale() { return scale; }
void SetScale(float value) { scale = value > 0 ? std::min(value, 100.f) : 0; }
void SetCaptureRate(int frames_per_second) { capture_rate = std::max(frames_per_second, 0); }
void Hold() { ++holds; }
void Release() { --holds; }
bool InPhysicsStep() { return in_step; }

void BeginFrame(float real_seconds) {
  if (capture_rate > 0) real_seconds = 1.f / static_cast<float>(capture_rate);
  unscaled_delta = std::clamp(real_seconds, 0.f, kLongestFrame);
  delta = holds > 0 ? 0 : unscaled_delta * scale;
  unscaled_now += unscaled_delta;
  now += delta;
  ++frames;
}

bool BeginPhysicsStep() {
  // What is left over waits for later frames: 0.05 s of new time on level clocks gives two steps
  // of 0.02 s and keeps 0.01 s.
  in_step = physics_now + kPhysicsStep <= now;
  if (in_step) physics_now += kPhysicsStep;
  return in_step;
}

void EndPhysicsStep() { in_step = false; }

float PhysicsFraction() { return Clamp01(static_cast<float>(now - physics_now) / kPhysicsStep); }

}  // namespace vornly::Time
