#pragma once

#include "engine/audio/audio_clip.h"

namespace vornly {

enum class Pass { Low, High, Band };

/// A two-pole filter of one channel at the mixer's rate. It may be retuned while it runs.
class Biquad {
 public:
  static constexpr float kFlat = 0.7071f;

  Biquad() = default;
  Biquad(Pass pass, float hertz, float sharpness = kFlat) { Tune(pass, hertz, sharpness); }

  void Tune(Pass pass, float hertz, float sharpness = kFlat) {
    const float angle = 2 * kPi * std::clamp(hertz / kMixRate, 2e-4f, 0.49f);
    const float cosine = std::cos(angle), width = std::sin(angle) / (2 * sharpness);
    if (pass == Pass::Low) forward_ = Vec3{1, 2, 1} * ((1 - cosine) / 2);
    if (pass == Pass::High) forward_ = Vec3{1, -2, 1} * ((1 + cosine) / 2);
    if (pass == Pass::Band) forward_ = Vec3{1, 0, -1} * width;
    forward_ /= 1 + width;
    back_ = Vec2{-2 * cosine, 1 - width} / (1 + width);
  }

  float operator()(float in) {
    // The tiny offset keeps a dying tail out of the denormal numbers, which are very slow.
    const float out = forward_.x * in + state_.x + 1e-18f;
    state_ = {forward_.y * in - back_.x * out + state_.y, forward_.z * in - back_.y * out};
    return out;
  }

 private:
  Vec3 forward_{1, 0, 0};
  Vec2 back_{}, state_{};
};

}  // namespace vornly
