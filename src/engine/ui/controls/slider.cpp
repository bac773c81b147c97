/*
 * Keeps the value within its range and turns pointer positions into values along the track.
 * Presses and drags both end in SetValue, which moves the fill and knob before it raises Changed,
 * and does neither when the value stays the same.
 */
#include "engine/ui/controls/slider.h"

namespace vornly {

void Slider::SetValue(float value) {
  if (std::isnan(value)) return;
  // Rounding comes before the limits, so an end that is not whole can still be reached: with a max
  // of 2.5, 2.6 rounds to 3 and becomes 2.5.
  value = std::max(min, std::min(max, whole_numbers ? std::round(value) : value));
  if (std::exchange(value_, value) == value) return;
  ShowValue();
  Changed(value);
}

void Slider::OnCreate() {
  value_ = std::max(min, std::min(max, value_));
  ShowValue();
}

void Slider::OnPointerDown(const Pointer& pointer) {
  Control::OnPointerDown(pointer);
  OnPointerDrag(pointer);
}

void Slider::OnPointerDrag(const Pointer& pointer) {
  if (!Responds()) return;
  const Element* follower = knob ? knob : fill;
  Element& track = (follower ? *follower->object().parent() : object()).GetOrAdd<Element>();
  const float along = track.ScreenToLocal(pointer.position).x;
  SetValue(Lerp(min, max, InverseLerp(track.rect().x, track.rect().max().x, along)));
}

void Slider::ShowValue() {
  const float fraction = InverseLerp(min, max, value_);
  if (fill) fill->SetAnchors({0, 0}, {fraction, 1});
  if (knob) knob->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

}  // namespace vornly
