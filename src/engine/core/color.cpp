/*
 * Converts colours between their sRGB encoding and linear light, one channel at a time through the
 * two-part sRGB curve; alpha passes across unchanged.
 */
#include "engine/core/color.h"

namespace vornly {
namespace {

float Decode(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }
float Encode(float v) { return v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f; }

}  // namespace

Color Color::FromLinear(Vec4 light) { return {Encode(light.r), Encode(light.g), Encode(light.b), light.a}; }

Vec4 Color::ToLinear() const { return {Decode(r), Decode(g), Decode(b), a}; }

}  // namespace vornly
